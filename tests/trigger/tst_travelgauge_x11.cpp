// The travel gauge of the trigger page under a real X server, clicked with
// xdotool as a user does: on a keyboard with more travel steps than the bar
// has pixel rows, every level lies inside the bar, the bar's first rows give
// the first level, its bottom rows the deepest levels, and each row below the
// first line down to the last a level of its own, and the last line lies
// high enough for the handle and its label to show whole.
#include <QtTest>
#include <QtWidgets>

#include "DDataManager.h"
#include "trigger/DSensitivityShowWidget.h"
#include "trigger/DTriggerSettingPage.h"

namespace {

// One xdotool run clicks every point in turn (the X server keeps their order).
bool clickEach(const QList<QPoint> &globals)
{
    QStringList args;
    for (const QPoint &p : globals)
        args << QStringLiteral("mousemove") << QString::number(p.x())
             << QString::number(p.y()) << QStringLiteral("click") << QStringLiteral("1");
    return QProcess::execute(QStringLiteral("xdotool"), args) == 0;
}

} // namespace

class tst_TravelGaugeX11 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server");
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty(), "xdotool is missing");
    }

    void clicksReachTheLevelsOfEveryRow_data()
    {
        QTest::addColumn<int>("steps");
        QTest::addColumn<int>("unit");
        QTest::newRow("200 steps of 0.02 mm") << 200 << 2;
        QTest::newRow("45 steps of 0.1 mm") << 45 << 10;
        QTest::newRow("40 steps of 0.1 mm") << 40 << 10;
    }

    void clicksReachTheLevelsOfEveryRow()
    {
        QFETCH(int, steps);
        QFETCH(int, unit);
        DDataManager::instance()->setJourneyRange(steps, unit);
        DDataManager::instance()->setTriggerPanelMode(0);
        DTriggerSettingPage page;
        page.resize(1288, 340);
        page.move(40, 300);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        page.loadInitData();
        DSensitivityShowWidget *gauge = page.sensitivityWidget();
        QVERIFY(gauge && gauge->isVisible());
        const int rows = gauge->height();
        QCOMPARE(rows, 140);

        // Every line on a pixel row of the bar.
        const QVector<double> lines = gauge->lines();
        QCOMPARE(lines.size(), steps);
        QString outside;
        for (int i = 0; i < lines.size(); ++i)
            if (lines.at(i) < 0 || lines.at(i) > rows - 1)
                outside += QStringLiteral(" level %1 at y %2;").arg(i + 1).arg(lines.at(i));
        QVERIFY2(outside.isEmpty(), qPrintable(QStringLiteral("%1 rows:").arg(rows) + outside));

        // Dense (fewer rows than levels): every row is clicked; otherwise the
        // first and the last rows.
        const bool dense = rows - 1 - qCeil(lines.first()) < steps - 1;
        QList<int> clicked;
        for (int y = 0; y < rows; ++y)
            if (dense || y < 12 || y >= rows - 12)
                clicked << y;
        // The level each click leaves the handle on, in the order of the clicks.
        QVector<int> level;
        connect(gauge, &DSensitivityShowWidget::sigMouseReleaseOperate, this,
                [&] { level << gauge->centerStrength(); });
        QList<QPoint> points;
        for (int y : clicked)
            points << gauge->mapToGlobal(QPoint(gauge->width() / 2, y));
        QVERIFY(clickEach(points));
        QTRY_COMPARE_WITH_TIMEOUT(level.size(), clicked.size(), 30000);

        QCOMPARE(level.first(), 1);
        QCOMPARE(level.last(), steps); // the bar's last row gives the last level
        // The last line keeps room below it for the handle and its label.
        const int lastLineRow = qFloor(lines.last());
        QVERIFY2(lastLineRow + 5 <= rows - 1, qPrintable(QString::number(lastLineRow)));
        QString order;
        for (int i = 1; i < clicked.size(); ++i) {
            // Deeper rows never give a shallower level; dense, each row
            // between the first and the last line gives a level of its own.
            const bool rising = level.at(i) > level.at(i - 1);
            if (level.at(i) < level.at(i - 1)
                || (dense && clicked.at(i) > qCeil(lines.first()) && clicked.at(i) <= lastLineRow && !rising))
                order += QStringLiteral(" rows %1,%2 give %3,%4;").arg(clicked.at(i - 1)).arg(clicked.at(i))
                             .arg(level.at(i - 1)).arg(level.at(i));
        }
        QVERIFY2(order.isEmpty(), qPrintable(order));
        // Dense, the rows just above the last line give the levels just above
        // the last; below it, the last.
        if (dense) {
            const int above = level.at(clicked.indexOf(lastLineRow - 1));
            QVERIFY2(above < steps && above >= steps - 2, qPrintable(QString::number(above)));
            for (int y = lastLineRow + 1; y < rows; ++y)
                QCOMPARE(level.at(clicked.indexOf(y)), steps);
        }
    }
};

QTEST_MAIN(tst_TravelGaugeX11)
#include "tst_travelgauge_x11.moc"
