// The DKS grid at the editor's size (360 x 170): geometry, clicks on icons,
// the drag handle, stretching a Point into a hold bar, removing a bar, and a
// drag's result as a function of where the pointer ends, not of its path.
#include <QtTest>

#include "DDksShowWidget.h"
#include "DSeniorKeyRecord.h"

using Row = QList<int>;
// Tests the DKS grid widget through synthesized mouse events and its record. init builds a fresh
// 360 x 170 widget for every test and cleanup destroys it, so no hover, drag or cell state carries
// over between tests. load writes one slot's four cells into a new DKS record and hands it to the
// widget, and rowOf reads them back from the widget's current record. A QSignalSpy on the update
// signal checks that each edit is reported once and that a gesture changing nothing reports
// nothing.
Q_DECLARE_METATYPE(Row)

namespace {

// One-letter aliases for the cell states, so a test row reads as four letters such as {H, S, E,
// P}.
constexpr int E = Empty;
constexpr int P = Point;
constexpr int H = Hold;
constexpr int S = SeparateHold;

// `buttons` is the set held after the event and `button` is the one that changed. sendEvent
// delivers the event synchronously, so a test can check the widget's state on the next line.
void send(QWidget &w, QEvent::Type type, int x, int y, Qt::MouseButtons buttons,
          Qt::MouseButton button = Qt::NoButton)
{
    QMouseEvent ev(type, QPointF(x, y), QPointF(w.mapToGlobal(QPoint(x, y))), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(&w, &ev);
}
void hover(QWidget &w, int x, int y) { send(w, QEvent::MouseMove, x, y, Qt::NoButton); }
void dragMove(QWidget &w, int x, int y) { send(w, QEvent::MouseMove, x, y, Qt::LeftButton); }
void press(QWidget &w, int x, int y) { send(w, QEvent::MouseButtonPress, x, y, Qt::LeftButton, Qt::LeftButton); }
// The held set is NoButton because the left button has just been let go.
void release(QWidget &w, int x, int y) { send(w, QEvent::MouseButtonRelease, x, y, Qt::NoButton, Qt::LeftButton); }

} // namespace

// `grid` is created again in init and reset in cleanup, so each test starts from an empty widget.
class TstDksGrid : public QObject
{
    Q_OBJECT

    std::unique_ptr<DDksShowWidget> grid;

    // A grid holding `row` in key slot `slot`, every other cell Empty.
    void load(int slot, const Row &row)
    {
        // The record stores four cells per key slot, and slots are counted from 1. Slot 3, column
        // 2 is at index (3-1)*4+1 = 9. row.value(c) gives a default int for any column the row
        // lacks.
        seniorKeyInfo info = DSeniorKeyRecord::newRecord(DSeniorKeyRecord::Dks, {});
        for (int c = 0; c < 4; ++c)
            info.dksMatrix[(slot - 1) * 4 + c] = row.value(c);
        grid->setSeniorKeyInfo(info);
    }
    Row rowOf(int slot) const
    {
        const seniorKeyInfo info = grid->getSeniorKeyInfo();
        Row r;
        for (int c = 0; c < 4; ++c)
            r << info.dksMatrix[(slot - 1) * 4 + c];
        return r;
    }
    // A hover comes before each press, as a real pointer would move there first. drag relies on
    // this to arm the handle.
    void click(int x, int y)
    {
        hover(*grid, x, y);
        press(*grid, x, y);
        release(*grid, x, y);
    }
    // Press the handle of (slot, column) and move through the bar lengths given.
    void drag(int slot, int column, const QList<int> &lengths)
    {
        // The handle is 6 px right of the icon centre. A bar length l puts the pointer at sx + l -
        // 6. For column 1 (centre 20), l = 70 gives x = 84.
        const int sx = grid->columnCentre(column);
        const int y = grid->rowCentre(slot);
        hover(*grid, sx + 6, y);
        QVERIFY(grid->isDragArmed());
        press(*grid, sx + 6, y);
        int x = sx + 6;
        for (int l : lengths) {
            x = sx + l - 6;
            dragMove(*grid, x, y);
        }
        // With an empty list, the release happens where the press was.
        release(*grid, x, y);
    }
    // Lengths climb in 4 px steps from 12 and end exactly on `to`. steady(24) is 12, 16, 20, 24,
    // and steady(10) is just 10.
    static QList<int> steady(int to)
    {
        QList<int> ls;
        for (int l = 12; l < to; l += 4)
            ls << l;
        return ls << to;
    }

private slots:
    // Waiting for exposure makes the geometry and painting real before the first event is sent.
    void init()
    {
        grid = std::make_unique<DDksShowWidget>();
        grid->resize(360, 170);
        grid->setDrawArea(360, 170);
        grid->show();
        QVERIFY(QTest::qWaitForWindowExposed(grid.get()));
    }
    void cleanup() { grid.reset(); }

    void geometry()
    {
        // The derived values are 360 / 4 = 90 per column and centres at 20 + 90(k-1). Each
        // midpoint is a centre plus 45, halfway to the next centre. Rows step by 42 from 15, so
        // four rows take 168 of the 170 px.
        QCOMPARE(grid->cellWidth(), 90);
        QCOMPARE(grid->cellHeight(), 42);
        QCOMPARE((QList<int>{grid->columnCentre(1), grid->columnCentre(2), grid->columnCentre(3), grid->columnCentre(4)}),
                 (QList<int>{20, 110, 200, 290}));
        QCOMPARE((QList<int>{grid->rowCentre(1), grid->rowCentre(2), grid->rowCentre(3), grid->rowCentre(4)}),
                 (QList<int>{15, 57, 99, 141}));
        QCOMPARE((QList<int>{grid->columnMidpoint(1), grid->columnMidpoint(2), grid->columnMidpoint(3)}),
                 (QList<int>{65, 155, 245}));
        // The accent is the first three numbers of the theme's checked colour.
        QVERIFY(grid->accentColor().isValid());
        QCOMPARE(grid->accentColor().alpha(), 255);
    }

    void clickTogglesEmptyAndPoint()
    {
        load(2, {E, E, E, E});
        QSignalSpy changed(grid.get(), &DDksShowWidget::sigTheSeniorKeyInfoStuNeedUpdate_DKS);
        click(grid->columnCentre(3), grid->rowCentre(2));
        QCOMPARE(rowOf(2), (Row{E, E, P, E}));
        QCOMPARE(changed.count(), 1);
        // Clicks 7 px off the centre still hit the icon, while 8 px off misses it.
        click(grid->columnCentre(3) - 7, grid->rowCentre(2) + 7);  // still inside the icon box
        QCOMPARE(rowOf(2), (Row{E, E, E, E}));
        QCOMPARE(changed.count(), 2);
        // Beside the icon box: nothing.
        click(grid->columnCentre(3) - 8, grid->rowCentre(2));
        QCOMPARE(rowOf(2), (Row{E, E, E, E}));
        // A click that changes nothing emits no signal.
        QCOMPARE(changed.count(), 2);
    }

    void handleOnlyOnAPointWithRoom_data()
    {
        QTest::addColumn<Row>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("armed");
        QTest::newRow("point in column 1") << Row{P, E, E, E} << 1 << true;
        QTest::newRow("point in column 3") << Row{E, E, P, E} << 3 << true;
        // Column 4 has no column to its right, so a Point there gets no handle.
        QTest::newRow("point in column 4") << Row{E, E, E, P} << 4 << false;
        QTest::newRow("empty cell") << Row{E, E, E, E} << 2 << false;
        QTest::newRow("hold cell") << Row{H, E, E, E} << 1 << false;
        // A Point right next door does not take away the handle.
        QTest::newRow("point with a neighbour") << Row{P, P, E, E} << 1 << true;
    }

    void handleOnlyOnAPointWithRoom()
    {
        QFETCH(Row, row);
        QFETCH(int, column);
        QFETCH(bool, armed);
        load(1, row);
        hover(*grid, grid->columnCentre(column) + 6, grid->rowCentre(1));
        QCOMPARE(grid->isDragArmed(), armed);
        QCOMPARE(grid->cursor().shape(), armed ? Qt::SizeHorCursor : Qt::ArrowCursor);
        // The icon's middle is no handle.
        hover(*grid, grid->columnCentre(column), grid->rowCentre(1));
        QVERIFY(!grid->isDragArmed());
    }

    void steadyDrag_data()
    {
        QTest::addColumn<Row>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("length");
        QTest::addColumn<Row>("result");
        // The expected rows show that a bar never reaches column 4.
        QTest::newRow("to the right end") << Row{P, E, E, E} << 1 << 400 << Row{H, H, H, E};
        QTest::newRow("one cell") << Row{P, E, E, E} << 1 << 70 << Row{H, E, E, E};
        QTest::newRow("two cells") << Row{P, E, E, E} << 1 << 160 << Row{H, H, E, E};
        // These two rows put the threshold at 50: a length of 50 leaves the Point, and 51 turns it
        // into a one-cell hold.
        QTest::newRow("just past h") << Row{P, E, E, E} << 1 << 51 << Row{H, E, E, E};
        QTest::newRow("up to h") << Row{P, E, E, E} << 1 << 50 << Row{P, E, E, E};
        // A bar that starts right after a hold is expected as S rather than H.
        QTest::newRow("after a bar") << Row{H, P, E, E} << 2 << 70 << Row{H, S, E, E};
        QTest::newRow("from column 2") << Row{E, P, E, E} << 2 << 400 << Row{E, H, H, E};
        QTest::newRow("from column 3") << Row{E, E, P, E} << 3 << 400 << Row{E, E, H, E};
        QTest::newRow("column 3 after a hold") << Row{E, H, P, E} << 3 << 80 << Row{E, H, S, E};
        QTest::newRow("blocked by a point") << Row{P, P, E, E} << 1 << 400 << Row{H, P, E, E};
        QTest::newRow("up to a point") << Row{P, E, P, E} << 1 << 400 << Row{H, H, P, E};
        // Stretching over an existing hold is expected to turn that cell into S as well.
        QTest::newRow("before a hold") << Row{E, P, H, E} << 2 << 400 << Row{E, S, S, E};
    }

    void steadyDrag()
    {
        QFETCH(Row, row);
        QFETCH(int, column);
        QFETCH(int, length);
        QFETCH(Row, result);
        load(3, row);
        QSignalSpy changed(grid.get(), &DDksShowWidget::sigTheSeniorKeyInfoStuNeedUpdate_DKS);
        drag(3, column, steady(length));
        QCOMPARE(rowOf(3), result);
        // A single signal is expected exactly when the row changed. A drag that leaves the row as
        // it was emits none.
        QCOMPARE(changed.count(), result == row ? 0 : 1);
        // The same end in one move gives the same row.
        load(3, row);
        drag(3, column, {length});
        QCOMPARE(rowOf(3), result);
    }

    // A row is a function of the bar's length alone.
    void resultDoesNotDependOnThePath()
    {
        load(1, {P, P, E, E});
        // The pointer passes 80 on the way but ends at 70, which is a one-cell length.
        drag(1, 1, {30, 60, 80, 70});
        QCOMPARE(rowOf(1), (Row{H, P, E, E}));  // the user's Point in column 2 stays
        load(1, {P, E, E, E});
        drag(1, 1, {200});
        QCOMPARE(rowOf(1), (Row{H, H, E, E}));  // the skipped range is applied
        load(1, {P, E, E, E});
        drag(1, 1, {250, 160});
        QCOMPARE(rowOf(1), (Row{H, H, E, E}));  // shrinking takes back what is now passed
        load(1, {P, E, E, E});
        drag(1, 1, {250, 30});
        QCOMPARE(rowOf(1), (Row{P, E, E, E}));
    }

    void noChangeWithoutALength()
    {
        // Neither gesture below may change the row or emit the signal.
        load(2, {E, P, E, E});
        QSignalSpy changed(grid.get(), &DDksShowWidget::sigTheSeniorKeyInfoStuNeedUpdate_DKS);
        const int sx = grid->columnCentre(2);
        const int y = grid->rowCentre(2);
        // Leftwards.
        hover(*grid, sx + 6, y);
        press(*grid, sx + 6, y);
        // Pointer positions left of the handle give negative bar lengths.
        dragMove(*grid, sx - 40, y);
        dragMove(*grid, sx - 80, y);
        release(*grid, sx - 80, y);
        // Under 10 px.
        drag(2, 2, {8, 10});
        QCOMPARE(rowOf(2), (Row{E, P, E, E}));
        QCOMPARE(changed.count(), 0);
    }

    void barRemoval_data()
    {
        QTest::addColumn<Row>("row");
        QTest::addColumn<int>("pressed");
        QTest::addColumn<Row>("result");
        // Pressing any cell of a plain three-cell bar clears the whole bar.
        for (int p : {1, 2, 3})
            QTest::newRow(qPrintable(QString("HHH %1").arg(p))) << Row{H, H, H, E} << p << Row{E, E, E, E};
        QTest::newRow("HHS 1") << Row{H, H, S, P} << 1 << Row{E, E, H, P};
        QTest::newRow("HHS 2") << Row{H, H, S, E} << 2 << Row{E, E, H, E};
        QTest::newRow("HHS 3") << Row{H, H, S, E} << 3 << Row{H, H, E, E};
        // An S starts a new bar. When the bar before it is removed, the S is no longer preceded by
        // a hold and is expected to become H.
        QTest::newRow("HSH 1") << Row{H, S, H, E} << 1 << Row{E, H, H, E};
        QTest::newRow("HSH 2") << Row{H, S, H, E} << 2 << Row{H, E, E, E};
        QTest::newRow("HSH 3") << Row{H, S, H, E} << 3 << Row{H, E, E, E};
        QTest::newRow("HSS 1") << Row{H, S, S, E} << 1 << Row{E, H, S, E};
        // Removing the middle bar leaves the third cell without a hold before it, so its S is
        // expected to become H.
        QTest::newRow("HSS 2") << Row{H, S, S, E} << 2 << Row{H, E, H, E};
        QTest::newRow("HSS 3") << Row{H, S, S, E} << 3 << Row{H, S, E, E};
        QTest::newRow("HH. 1") << Row{H, H, P, E} << 1 << Row{E, E, P, E};
        QTest::newRow("HH. 2") << Row{H, H, E, E} << 2 << Row{E, E, E, E};
        QTest::newRow(".HH 2") << Row{P, H, H, E} << 2 << Row{P, E, E, E};
        QTest::newRow(".SH 3") << Row{E, S, H, E} << 3 << Row{E, E, E, E};
        QTest::newRow("H.. 1") << Row{H, P, E, E} << 1 << Row{E, P, E, E};
        QTest::newRow("HS. 1") << Row{H, S, P, E} << 1 << Row{E, H, P, E};
        QTest::newRow(".HS 2") << Row{E, H, S, E} << 2 << Row{E, E, H, E};
        QTest::newRow("..H 3") << Row{E, P, H, E} << 3 << Row{E, P, E, E};
    }

    void barRemoval()
    {
        QFETCH(Row, row);
        QFETCH(int, pressed);
        QFETCH(Row, result);
        load(4, row);
        QSignalSpy changed(grid.get(), &DDksShowWidget::sigTheSeniorKeyInfoStuNeedUpdate_DKS);
        // Icon hits reach only 7 px from the centre, so 30 px right is on the bar. The 5 px
        // vertical offset shows that hits do not need the row's exact centre.
        const int x = grid->columnCentre(pressed) + 30;  // on the bar, off the icons
        const int y = grid->rowCentre(4) + 5;
        hover(*grid, x, y);
        press(*grid, x, y);
        QCOMPARE(rowOf(4), row);  // the record changes at release
        QCOMPARE(changed.count(), 0);
        release(*grid, x, y);
        QCOMPARE(rowOf(4), result);
        QCOMPARE(changed.count(), 1);
    }

    void removalTouchesOnlyThePressedRow()
    {
        seniorKeyInfo info = DSeniorKeyRecord::newRecord(DSeniorKeyRecord::Dks, {});
        const int rows[2][4] = {{H, H, E, E}, {E, P, E, E}};
        for (int c = 0; c < 4; ++c) {
            info.dksMatrix[c] = rows[0][c];
            info.dksMatrix[4 + c] = rows[1][c];
        }
        grid->setSeniorKeyInfo(info);
        const int x = grid->columnCentre(1) + 30;
        // No hover comes first. The pointer then moves into row 2 before release, and only row 1's
        // bar may go.
        press(*grid, x, grid->rowCentre(1));
        dragMove(*grid, grid->columnCentre(2), grid->rowCentre(2));
        release(*grid, grid->columnCentre(2), grid->rowCentre(2));
        QCOMPARE(rowOf(1), (Row{E, E, E, E}));
        QCOMPARE(rowOf(2), (Row{E, P, E, E}));
    }

    void recordRoundTripAndOddCells()
    {
        seniorKeyInfo info = DSeniorKeyRecord::newRecord(DSeniorKeyRecord::Dks, {});
        // Index 5 is slot 2, column 2.
        info.dksMatrix[0] = 7;   // outside 0..3
        info.dksMatrix[3] = H;   // a bar in the last column
        info.dksMatrix[5] = -2;
        info.travel[0] = 99;
        grid->setSeniorKeyInfo(info);
        // Values outside the known states are kept as they are through set and get, and so is the
        // travel field.
        QVERIFY(DSeniorKeyRecord::sameRecord(grid->getSeniorKeyInfo(), info));
        QCOMPARE(grid->cellState(1, 1), int(E));
        // A hold in column 4 is shown as Empty, which fits the steadyDrag rows where a bar never
        // reaches that column.
        QCOMPARE(grid->cellState(1, 4), int(E));
        grid->repaint();  // drawn without trouble
        // Edited as Empty: a click makes it a Point; nothing else in the record moves.
        click(grid->columnCentre(1), grid->rowCentre(1));
        seniorKeyInfo expected = info;
        // Only cell 0 changes. The H at index 3, the -2 at index 5 and travel stay as loaded.
        expected.dksMatrix[0] = P;
        QVERIFY(DSeniorKeyRecord::sameRecord(grid->getSeniorKeyInfo(), expected));
    }

    void positionSignalOnEveryMove()
    {
        // The signal fires on moves with or without a button held, and carries the widget-local x
        // and y as its first two arguments.
        QSignalSpy moved(grid.get(), &DDksShowWidget::sigDksPageMouseMovePointXY);
        hover(*grid, 33, 44);
        dragMove(*grid, 55, 66);
        QCOMPARE(moved.count(), 2);
        QCOMPARE(moved.at(1).at(0).toInt(), 55);
        QCOMPARE(moved.at(1).at(1).toInt(), 66);
    }
};

// QTEST_MAIN creates a full QApplication, which these tests need because they show a real widget
// and wait for it to be exposed.
QTEST_MAIN(TstDksGrid)
#include "tst_dksgrid.moc"
