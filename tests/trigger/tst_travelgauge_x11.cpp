// The travel gauge of the trigger page under a real X server, clicked with
// xdotool as a user does: on a keyboard with more travel steps than the bar
// has pixel rows, every level lies inside the bar, the bar's first rows give
// the first level, its bottom rows the deepest levels, and each row below the
// first line a level of its own.
#include <QtTest>
#include <QtWidgets>

#include "DDataManager.h"
#include "trigger/DSensitivityShowWidget.h"
#include "trigger/DTriggerSettingPage.h"

namespace {

bool clickAt(const QPoint &global)
{
    return QProcess::execute(QStringLiteral("xdotool"),
                             {QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(global.x()),
                              QString::number(global.y()), QStringLiteral("click"), QStringLiteral("1")}) == 0;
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
        for (int i = 0; i < lines.size(); ++i)
            QVERIFY2(lines.at(i) >= 0 && lines.at(i) <= rows - 1,
                     qPrintable(QStringLiteral("level %1 at y %2 of %3 rows").arg(i + 1).arg(lines.at(i)).arg(rows)));

        QSignalSpy released(gauge, &DSensitivityShowWidget::sigMouseReleaseOperate);
        const int x = gauge->width() / 2;
        QVector<int> levelOfRow(rows, 0);
        for (int y = 0; y < rows; ++y) {
            const int before = released.count();
            QVERIFY(clickAt(gauge->mapToGlobal(QPoint(x, y))));
            QTRY_COMPARE(released.count(), before + 1);
            levelOfRow[y] = gauge->centerStrength();
        }
        QCOMPARE(levelOfRow.first(), 1);
        QCOMPARE(levelOfRow.last(), steps);
        // Deeper rows never give a shallower level; where the bar has fewer
        // rows than levels, each row below the first line gives a new one.
        const bool dense = lines.last() - lines.first() < 2 * (steps - 1);
        for (int y = 1; y < rows; ++y) {
            QVERIFY2(levelOfRow.at(y) >= levelOfRow.at(y - 1), qPrintable(QStringLiteral("row %1").arg(y)));
            if (dense && y > qCeil(lines.first()))
                QVERIFY2(levelOfRow.at(y) > levelOfRow.at(y - 1),
                         qPrintable(QStringLiteral("rows %1 and %2 both give %3").arg(y - 1).arg(y).arg(levelOfRow.at(y))));
        }
        // Dense, the rows above the last give the levels just above the last.
        if (dense)
            QVERIFY2(levelOfRow.at(rows - 2) < steps && levelOfRow.at(rows - 2) >= steps - 2,
                     qPrintable(QString::number(levelOfRow.at(rows - 2))));
    }
};

QTEST_MAIN(tst_TravelGaugeX11)
#include "tst_travelgauge_x11.moc"
