#include "ScreenPixelReader.h"

#include <QCursor>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>

namespace {
std::unique_ptr<ScreenPixelReader> &installed()
{
    static std::unique_ptr<ScreenPixelReader> reader;
    return reader;
}
} // namespace

ScreenPixelReader::~ScreenPixelReader() = default;

ScreenPixelReader *ScreenPixelReader::instance()
{
    std::unique_ptr<ScreenPixelReader> &r = installed();
    if (!r)
        r = std::make_unique<ScreenGrabPixelReader>();
    return r.get();
}

void ScreenPixelReader::setInstance(std::unique_ptr<ScreenPixelReader> reader)
{
    installed() = std::move(reader);
}

QPoint ScreenGrabPixelReader::cursorPos()
{
    return QCursor::pos();
}

bool ScreenGrabPixelReader::pixelAt(const QPoint &globalPos, QColor *out)
{
    QScreen *screen = QGuiApplication::screenAt(globalPos);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return false;
    // grabWindow takes logical coordinates relative to the screen and scales
    // them by the screen's device pixel ratio itself; the first pixel of the
    // (possibly larger than 1 x 1) grab is the one under the position.
    const QPoint local = globalPos - screen->geometry().topLeft();
    const QPixmap grab = screen->grabWindow(0, local.x(), local.y(), 1, 1);
    if (grab.isNull())
        return false;
    const QImage image = grab.toImage();
    if (image.isNull() || image.width() < 1 || image.height() < 1)
        return false;
    if (out)
        *out = QColor(image.pixel(0, 0));
    return true;
}

bool FakeScreenPixelReader::pixelAt(const QPoint &globalPos, QColor *out)
{
    ++m_reads;
    m_lastRead = globalPos;
    return m_answer ? m_answer(globalPos, out) : false;
}
