// The moving text lines as the X server shows them: the firmware dialog's
// warning and the device page's calibration hint. The line moves on its own
// timer; a step repaints the line's own widget only (not the label, not the
// styled dialog around it); and what the screen shows is what a plain label
// at the same place shows. Set VELKAN_SHOT_DIR to keep the screenshots.
#include "CbNotice.h"
#include "DDevicePage.h"
#include "DMainWidget.h"
#include "FirmwareTestImages.h"
#include "KbSimFixture.h"
#include "TextMoveWidget.h"
#include "ui_DUpdateFirmwareDia.h"
#include "upgrade/DFirmwareUpgrader.h"
#include "upgrade/DUpdateFirmwareDia.h"

#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Paint events per widget, for the tip's window only.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget *window)
        : m_window(window)
    {
        qApp->installEventFilter(this);
    }
    ~PaintCounter() override { qApp->removeEventFilter(this); }
    QHash<QWidget *, int> counts;

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Paint && o->isWidgetType()) {
            auto *w = static_cast<QWidget *>(o);
            if (w->window() == m_window)
                ++counts[w];
        }
        return false;
    }

private:
    QWidget *m_window;
};

QImage screenOf(QWidget *w)
{
    const QPoint at = w->mapTo(w->window(), QPoint());
    return QGuiApplication::primaryScreen()
        ->grabWindow(w->window()->winId(), at.x(), at.y(), w->width(), w->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// The largest difference of one colour channel between two pictures.
int difference(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return 256;
    int most = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            most = qMax(most, qMax(qAbs(qRed(p) - qRed(q)), qMax(qAbs(qGreen(p) - qGreen(q)), qAbs(qBlue(p) - qBlue(q)))));
        }
    return most;
}

// Pixels where two pictures differ by more than `by` in some channel.
int pixelsApart(const QImage &a, const QImage &b, int by)
{
    int n = 0;
    for (int y = 0; y < qMin(a.height(), b.height()); ++y)
        for (int x = 0; x < qMin(a.width(), b.width()); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            n += qAbs(qRed(p) - qRed(q)) > by || qAbs(qGreen(p) - qGreen(q)) > by || qAbs(qBlue(p) - qBlue(q)) > by;
        }
    return n;
}

void keepShot(QWidget *w, const QString &name)
{
    const QString dir = qEnvironmentVariable("VELKAN_SHOT_DIR");
    if (!dir.isEmpty())
        QGuiApplication::primaryScreen()->grabWindow(w->winId()).save(dir + "/" + name + ".png");
}

// The checks every moving line gets.
void checkLine(TextMoveWidget *tip, const QString &shot)
{
    QVERIFY(tip->isVisible());
    // It moves on its own timer.
    QSet<int> seen;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] { seen << tip->textX(); });
    look.start(10);
    QTRY_VERIFY2(seen.size() >= 6, qPrintable(QStringLiteral("positions seen: %1").arg(seen.size())));
    look.stop();

    // Steps by hand from here: each repaints the line's widget and nothing
    // under or in it.
    tip->setInterval(24 * 3600 * 1000);
    QTest::qWait(100);
    QPointer<QWidget> window = tip->window();
    const QImage before = screenOf(tip);
    {
        PaintCounter paints(window);
        // What else the window does (a notice fading) settles first.
        const auto noticeShown = [&] {
            for (CbNotice *n : window->findChildren<CbNotice *>())
                if (n->isVisible())
                    return true;
            return false;
        };
        QTRY_VERIFY_WITH_TIMEOUT(!noticeShown(), 20000);
        const auto ancestorsPainted = [&] {
            for (QWidget *w = tip->parentWidget(); w; w = w->parentWidget())
                if (paints.counts.contains(w))
                    return true;
            return false;
        };
        for (int i = 0; i < 50; ++i) {
            paints.counts.clear();
            QTest::qWait(200);
            if (!ancestorsPainted())
                break;
        }
        paints.counts.clear();
        for (int i = 0; i < 10; ++i) {
            QMetaObject::invokeMethod(tip, "updatePos", Qt::DirectConnection);
            QTest::qWait(25);
        }
        QTRY_VERIFY(paints.counts.value(tip) >= 5);
        for (QWidget *w = tip->parentWidget(); w; w = w->parentWidget())
            QVERIFY2(!paints.counts.contains(w), qPrintable(QStringLiteral("%1 (%2) repainted %3 times")
                                                                 .arg(w->objectName(), w->metaObject()->className())
                                                                 .arg(paints.counts.value(w))));
        QCOMPARE(paints.counts.value(tip->label()), 0);
    }
    // The screen follows: the text stands elsewhere now.
    QTRY_VERIFY(difference(screenOf(tip), before) > 0);
    keepShot(window, shot);

    // And looks as a plain label with the line's text, font and colour at the
    // same place over the same dialog.
    QTest::qWait(100);
    const QImage moving = screenOf(tip);
    const QPoint at = tip->mapToParent(QPoint(tip->textX(), tip->textY()));
    QLabel plain(tip->parentWidget());
    plain.setStyleSheet(tip->label()->styleSheet());
    plain.setPalette(tip->label()->palette());
    plain.setAlignment(tip->label()->alignment());
    plain.setText(tip->label()->text());
    plain.adjustSize();
    plain.move(at);
    tip->setMoveStyle(static_cast<TextMoveWidget::MoveStyle>(-1));
    tip->setText(QString());
    QTest::qWait(100);
    QTRY_VERIFY2(pixelsApart(screenOf(tip), moving, 40) > 30, "the text was not on the screen");
    plain.show();
    plain.raise();
    QTest::qWait(100);
    // The text is smoothed into a picture of its own and then laid on the
    // dialog, so its edges may come out a few levels of 255 apart.
    QTRY_VERIFY2(difference(screenOf(tip), moving) <= 6,
                 qPrintable(QStringLiteral("the line differs from a plain label by %1").arg(difference(screenOf(tip), moving))));
}

} // namespace

class TstMovingTextX11 : public QObject
{
    Q_OBJECT

private slots:
    void firmwareWarning();
    void calibrationHint();
};

void TstMovingTextX11::firmwareWarning()
{
    // A keyboard with a newer image at hand: the dialog opens by itself.
    KbSimFixture sim;
    QVERIFY2(sim.start(), qPrintable(sim.lastError()));
    QTemporaryDir dir;
    QVERIFY(fwtest::writeFile(dir.filePath("VK61EMB-RGB.bin"), fwtest::binImage(0x80000, "VKE32,03,KB,VELKAN,VK61EMB-RGB,V1.0.1")));
    DFirmwareUpgrader::setEmbeddedImageRoot(dir.path() + "/");
    sim.plug("VK61EMB-RGB", {{"firmwareVersion", "V1.0.0"}});
    DMainWidget::setTrayAvailableOverride([] { return false; });
    DMainWidget w;
    w.endProcess = [](int) {};
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTRY_VERIFY_WITH_TIMEOUT(w.getFirmwareDialog(), 20000);
    DFirmwareUpgrader::setEmbeddedImageRoot(QString());
    DUpdateFirmwareDia *dia = w.getFirmwareDialog();
    QVERIFY(QTest::qWaitForWindowExposed(dia));
    TextMoveWidget *tip = dia->form()->widget_Tip;
    QCOMPARE(tip->text(), QStringLiteral("If the firmware is being updated, do not unplug the device!"));
    checkLine(tip, QStringLiteral("firmware-warning"));
}

void TstMovingTextX11::calibrationHint()
{
    KbSimFixture sim;
    QVERIFY2(sim.start(), qPrintable(sim.lastError()));
    sim.plug("VK75HE");
    DMainWidget::setTrayAvailableOverride([] { return false; });
    DMainWidget w;
    w.endProcess = [](int) {};
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    DDevicePage *page = w.getDevicePage();
    QVERIFY(page);
    QTRY_VERIFY_WITH_TIMEOUT(page->currentKeyboardLink(), 20000);
    QTRY_VERIFY(page->isVisible());
    page->onAllKeysCalibrationMode(0, 1);
    auto *tip = page->findChild<TextMoveWidget *>(QStringLiteral("widget_MoveTip"));
    QVERIFY(tip);
    QTRY_VERIFY(tip->isVisible());
    QVERIFY(tip->text().startsWith(QStringLiteral("All keys calibration in progress ...")));
    checkLine(tip, QStringLiteral("calibration-hint"));
    page->onAllKeysCalibrationMode(0, 0);
}

QTEST_MAIN(TstMovingTextX11)
#include "tst_movingtext_x11.moc"
