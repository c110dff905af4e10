#pragma once
// How one row of a DKS matrix (one key slot over the four travel stages)
// changes under the grid's gestures: stretching a Point into a hold bar and
// removing a bar. Pure functions of the row, so a drag's result depends on
// where the pointer is, never on the path it took.
#include <array>

enum DksCellState { Empty = 0, Point = 1, Hold = 2, SeparateHold = 3 };

namespace DDksRowRules {

using Row = std::array<int, 4>;  // columns 1..4 at indexes 0..3

// A stored value as the grid treats it: values outside 0..3, and a bar in the
// last column (which has no next stage to reach), count as Empty.
int effective(int value, int column);
Row effectiveRow(const Row &stored);

// 1 plus the Empty cells right after the start column (1..4), up to column 4.
int maxSpan(const Row &row, int startColumn);

// The row while a bar of length L is drawn from the Point in startColumn:
// every growth step whose threshold (h, cw + h, 2cw + h with h = cw / 2 + 5)
// L passes is applied to the row as it was at the press. L is already limited
// to maxSpan cells; a length of 10 or less changes nothing.
Row stretched(const Row &atPress, int startColumn, int length, int cellWidth);

// The row after pressing the bar that covers pressedColumn (1..3): the whole
// bar as drawn goes, and a SeparateHold right after it becomes Hold.
Row withoutBar(const Row &row, int pressedColumn);

} // namespace DDksRowRules
