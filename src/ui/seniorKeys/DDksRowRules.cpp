/*
 * Pure rules for one four-column row of cell values: clamping stored values, measuring free space
 * to the right, growing holds as a drag lengthens, and removing one bar. Columns are 1-based in
 * arguments while Row indexes from 0, so column c lives in row[c - 1].
 */
#include "DDksRowRules.h"

namespace DDksRowRules {

int effective(int value, int column)
{
    // Out-of-range values read as Empty, and column 4 keeps only Point, so a hold stored there is
    // dropped.
    if (value < Empty || value > SeparateHold)
        return Empty;
    if (column == 4 && value != Point)
        return Empty;
    return value;
}

Row effectiveRow(const Row &stored)
{
    Row r;
    for (int i = 0; i < 4; ++i)
        r[i] = effective(stored[i], i + 1);
    return r;
}

int maxSpan(const Row &row, int startColumn)
{
    // Counts the start column plus each Empty column after it, stopping at the first filled one:
    // for {Point, Empty, Empty, Point} from column 1 the span is 3.
    int span = 1;
    for (int c = startColumn + 1; c <= 4; ++c) {
        if (row[c - 1] != Empty)
            break;
        ++span;
    }
    return span;
}

Row stretched(const Row &atPress, int s, int length, int cw)
{
    Row r = atPress;
    // Drags of 10 or less, or starting outside columns 1 to 3, leave the row as it was at press.
    if (length <= 10 || s < 1 || s > 3)
        return r;
    auto cell = [&r](int column) -> int & { return r[column - 1]; };
    // Stages step by one column width past half a column: with cw 40, lengths over 25, 65 and 105
    // reach the first, second and third stage.
    const int h = cw / 2 + 5;
    if (length > h) {
        if (s == 1) {
            cell(1) = Hold;
            if (cell(2) == Hold)
                cell(2) = SeparateHold;
        } else if (s == 2) {
            if (cell(1) == Hold || cell(3) == Point || cell(3) == Hold) {
                cell(2) = SeparateHold;
                if (cell(3) == Hold)
                    cell(3) = SeparateHold;
            } else {
                cell(2) = Hold;
            }
        } else {
            cell(3) = (cell(2) == Hold || cell(2) == SeparateHold) ? SeparateHold : Hold;
        }
    }
    if (length > cw + h) {
        if (s == 1) {
            cell(2) = Hold;
            if (cell(3) == Hold)
                cell(3) = SeparateHold;
        } else if (s == 2) {
            cell(3) = Hold;
        }
    }
    if (length > 2 * cw + h && s == 1 && cell(3) == Empty)
        cell(3) = Hold;
    return r;
}

Row withoutBar(const Row &row, int p)
{
    const int a = row[0];
    const int b = row[1];
    const int c = row[2];
    Row r = row;
    auto set = [&r](int x, int y, int z) {
        r[0] = x;
        r[1] = y;
        r[2] = z;
    };
    // Where a removed bar leaves a SeparateHold as the first cell of what remains, that cell
    // becomes Hold, so the remainder still begins its own bar.
    const bool bBar = b == Hold || b == SeparateHold;
    if (a == Hold && b == Hold && c == Hold) {
        set(Empty, Empty, Empty);
    } else if (a == Hold && b == Hold && c == SeparateHold) {
        if (p == 3)
            set(Hold, Hold, Empty);
        else
            set(Empty, Empty, Hold);
    } else if (a == Hold && b == SeparateHold && c == Hold) {
        if (p == 1)
            set(Empty, Hold, Hold);
        else
            set(Hold, Empty, Empty);
    } else if (a == Hold && b == SeparateHold && c == SeparateHold) {
        if (p == 1)
            set(Empty, Hold, SeparateHold);
        else if (p == 2)
            set(Hold, Empty, Hold);
        else
            set(Hold, SeparateHold, Empty);
    } else if (a == Hold && b == Hold) {
        set(Empty, Empty, c);
    } else if (a != Hold && bBar && c == Hold) {
        set(a, Empty, Empty);
    } else if (p == 1) {
        set(Empty, b == SeparateHold ? Hold : b, c);
    } else if (p == 2) {
        set(a, Empty, c == SeparateHold ? Hold : c);
    } else if (p == 3) {
        set(a, b, Empty);
    }
    return r;
}

} // namespace DDksRowRules
