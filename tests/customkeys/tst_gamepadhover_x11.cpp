// The gamepad view on a real X server (Xvfb): the pointer moved by xdotool over
// a control shows its name in a bubble whose arrow points at it, and moving
// away hides the bubble.
#include <QLabel>
#include <QProcess>
#include <QToolButton>
#include <QtTest>

#include "ArrowWidget.h"
#include "CustomKeysFixture.h"
#include "DToolTipExplain.h"
#include "customKeys/DGamePadView.h"

namespace {

bool xdotool(const QStringList &args)
{
    QProcess p;
    p.start(QStringLiteral("xdotool"), args);
    return p.waitForFinished(10000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

bool moveTo(const QPoint &global)
{
    return xdotool({QStringLiteral("mousemove"), QString::number(global.x()), QString::number(global.y())});
}

} // namespace

class TestGamePadHoverX11 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server");
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty(), "xdotool is missing");
    }

    void pointerOverButtonA()
    {
        CustomKeysFixture fx;
        DDataManager::instance()->setGamePadMode(1);
        DGamePadView view;
        view.resize(965, 310);
        view.move(200, 300);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        fx.selectKey(58, QStringLiteral("F1"));
        view.loadCurrentKeyFunction();
        QVERIFY(moveTo(view.mapToGlobal(QPoint(view.width() - 5, view.height() - 5))));
        QTest::qWait(100);

        auto *a = view.findChild<QToolButton *>(QStringLiteral("toolButton_Xbox360_11"));
        QVERIFY(a && a->isVisible());
        const QPoint centre = a->mapToGlobal(a->rect().center());
        QVERIFY(moveTo(centre));
        QTRY_VERIFY(view.tipBubble() && view.tipBubble()->isVisible());
        ArrowWidget *bubble = view.tipBubble();
        QCOMPARE(bubble->findChild<DToolTipExplain *>()->text(), QStringLiteral("Button A"));
        QCOMPARE(bubble->size(), QSize(250, 70));
        // The bubble stands above the button and its arrow's tip points at it.
        const QPoint tip = bubble->mapToGlobal(bubble->arrowPolygon().at(1));
        const QPoint top = a->mapToGlobal(QPoint(a->width() / 2, 0));
        QVERIFY2(qAbs(tip.x() - top.x()) <= 1, qPrintable(QStringLiteral("tip x %1, button centre %2")
                                                              .arg(tip.x()).arg(top.x())));
        QVERIFY(tip.y() < top.y() && top.y() - tip.y() <= 5);
        QVERIFY(bubble->geometry().bottom() < a->mapToGlobal(QPoint(0, 0)).y());

        // Straight onto the next control: the bubble names it.
        auto *b = view.findChild<QToolButton *>(QStringLiteral("toolButton_Xbox360_12"));
        QVERIFY(moveTo(b->mapToGlobal(b->rect().center())));
        // The first bubble may be gone and a new one stand at its address:
        // what tells them apart is the control it names.
        QTRY_VERIFY(view.tipBubble() && view.tipBubble()->isVisible()
                    && view.tipBubble()->findChild<DToolTipExplain *>()->text() == QStringLiteral("Button B"));

        // Away from the controls: hidden.
        QVERIFY(moveTo(view.mapToGlobal(QPoint(view.width() - 5, view.height() - 5))));
        QTRY_VERIFY(!view.tipBubble()->isVisible());
    }
};

QTEST_MAIN(TestGamePadHoverX11)
#include "tst_gamepadhover_x11.moc"
