// The trigger page's explanation bubbles under a real X server: the pointer,
// moved by xdotool, enters a question button (a bubble shows above it with its
// arrow on the button's centre), leaves it (the bubble hides), and enters again
// (a new bubble replaces the old one).
#include <QtTest>
#include <QtWidgets>

#include "ArrowWidget.h"
#include "DDataManager.h"
#include "trigger/DTriggerSettingPage.h"

namespace {
bool pointerTo(const QPoint &global)
{
    QProcess p;
    p.start(QStringLiteral("xdotool"),
            {QStringLiteral("mousemove"), QString::number(global.x()), QString::number(global.y())});
    return p.waitForFinished(10000) && p.exitCode() == 0;
}
} // namespace

class tst_TriggerBubbleX11 : public QObject
{
    Q_OBJECT

private slots:
    void hoverShowsAndHidesTheBubble()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
            QSKIP("xdotool is not installed");
        DDataManager::instance()->setJourneyRange(40, 10);
        DDataManager::instance()->setTriggerPanelMode(0);
        // The page sits low in a window, as in the main window: its bubbles
        // stay inside the window and need room above the buttons.
        QWidget window;
        window.resize(1288, 540);
        window.move(40, 100);
        DTriggerSettingPage page(&window);
        page.setGeometry(0, 200, 1288, 340);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        page.loadInitData();
        QVERIFY(pointerTo(QPoint(5, 5)));

        for (const char *name : {"toolButton_MagneticKeyExplain", "toolButton_Explain"}) {
            QWidget *button = page.findChild<QWidget *>(QLatin1String(name));
            QVERIFY(button && button->isVisible());
            const QPoint centre = button->mapToGlobal(button->rect().center());
            QVERIFY(pointerTo(centre));
            QTRY_VERIFY(page.explainBubble() && page.explainBubble()->isVisible());
            QPointer<ArrowWidget> first = page.explainBubble();
            // The arrow's tip points down at the button's centre.
            const QPoint tip = first->mapToGlobal(QPoint(first->arrowStartX() + 7, first->height()));
            QVERIFY2(qAbs(tip.x() - centre.x()) <= 2, qPrintable(QString("%1 vs %2").arg(tip.x()).arg(centre.x())));
            QVERIFY(tip.y() <= button->mapToGlobal(QPoint(0, 0)).y());

            QVERIFY(pointerTo(QPoint(5, 5)));
            QTRY_VERIFY(first && !first->isVisible());
            QVERIFY(pointerTo(centre));
            QTRY_VERIFY(page.explainBubble() && page.explainBubble() != first.data()
                        && page.explainBubble()->isVisible());
            QVERIFY(!first);
            QVERIFY(pointerTo(QPoint(5, 5)));
            QTRY_VERIFY(!page.explainBubble()->isVisible());
        }
    }
};

QTEST_MAIN(tst_TriggerBubbleX11)
#include "tst_triggerbubble_x11.moc"
