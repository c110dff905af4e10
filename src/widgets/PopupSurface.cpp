/*
 * Decides whether translucent popups can be shown, with a test override held in one file-level
 * flag, and builds window masks for popups when they cannot.
 */
#include "PopupSurface.h"

#include <QBitmap>
#include <QPainter>
#include <QWidget>

#ifdef VELKAN_HAVE_X11EXTRAS
#include <QX11Info>
#endif

namespace {
// -1 means ask the display; 0 and 1 force the answer.
int g_override = -1;
} // namespace

bool PopupSurface::translucentWindowsDrawn()
{
    if (g_override >= 0)
        return g_override == 1;
#ifdef VELKAN_HAVE_X11EXTRAS
    if (QX11Info::isPlatformX11())
        return QX11Info::isCompositingManagerRunning();
#endif
    return true;
}

void PopupSurface::setTranslucencyOverride(int drawn) { g_override = drawn < 0 ? -1 : (drawn ? 1 : 0); }

void PopupSurface::applyShape(QWidget *window, const QPainterPath &shape)
{
    if (!window || window->size().isEmpty())
        return;
    QBitmap bits(window->size());
    bits.fill(Qt::color0);
    {
        QPainter p(&bits);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::color1);
        p.drawPath(shape);
    }
    window->setMask(bits);
}
