/*
 * Edits a private copy of one advanced key's record through its 4 x 4 DKS matrix, rows being key
 * slots and columns travel stages. Moves without a button run hoverAt, which finds the icon under
 * the pointer and arms a drag on a Point's right-hand handle. A press then toggles a single icon
 * or, on a bar, computes the row without that bar; moves while pressed and armed run dragTo, which
 * rebuilds the row from its state at the press. Gesture edits wait in m_workRow until the release
 * writes them and signals, while icon toggles write and signal at once.
 */
#include "DDksShowWidget.h"

#include "DDataManager.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <cstring>

using DDksRowRules::Row;

namespace {
// Icons are 16 px squares centred on the grid's crossings, so each is drawn kHalfIcon left of and
// above its centre; bars take the same height and round their ends by half of it.
constexpr int kIcon = 16;
constexpr int kHalfIcon = 8;
constexpr int kBarHeight = 16;
constexpr int kBarRadius = 8;
} // namespace

DDksShowWidget::DDksShowWidget(QWidget *parent)
    : QWidget(parent)
{
    setMouseTracking(true);
    m_iconEmpty = QPixmap(QStringLiteral(":/images/DKS/addEventDef.png"));
    m_iconFilled = QPixmap(QStringLiteral(":/images/DKS/addEventSel.png"));
    m_accent = themeColorSet::colour(DDataManager::instance()->getThemeColorSet().TextCheckedColor);
    // Zeroed so that every cell reads Empty before setSeniorKeyInfo; rows are still not painted
    // until m_loaded is set.
    std::memset(&m_info, 0, sizeof m_info);
}

void DDksShowWidget::setDrawArea(int width, int height)
{
    m_w = width;
    m_h = height;
    // Each axis is cut into quarters by integer division: a 360 x 170 area gives cells of 90 x 42.
    m_cw = width / 4;
    m_ch = height / 4;
    update();
}

// Centres start 20 px from the left and 15 px from the top, one cell apart: with m_cw 90 the
// columns sit at x 20, 110, 200 and 290, and columnMidpoint(1) is 65.
int DDksShowWidget::columnCentre(int column) const { return 20 + (column - 1) * m_cw; }
int DDksShowWidget::rowCentre(int row) const { return 15 + (row - 1) * m_ch; }
int DDksShowWidget::columnMidpoint(int column) const { return columnCentre(column) + m_cw / 2; }

void DDksShowWidget::setSeniorKeyInfo(seniorKeyInfo info)
{
    m_info = info;
    m_loaded = true;
    update();
}

seniorKeyInfo DDksShowWidget::getSeniorKeyInfo() const { return m_info; }

// Row r (1..4) is dksMatrix[(r - 1) * 4] to [(r - 1) * 4 + 3], copied as stored; callers pass it
// through effectiveRow before using it.
Row DDksShowWidget::storedRow(int row) const
{
    Row r;
    for (int c = 0; c < 4; ++c)
        r[c] = m_info.dksMatrix[(row - 1) * 4 + c];
    return r;
}

void DDksShowWidget::writeRow(int row, const Row &cells)
{
    for (int c = 0; c < 4; ++c)
        m_info.dksMatrix[(row - 1) * 4 + c] = cells[c];
}

int DDksShowWidget::cellState(int row, int column) const
{
    if (row < 1 || row > 4 || column < 1 || column > 4)
        return Empty;
    return DDksRowRules::effective(m_info.dksMatrix[(row - 1) * 4 + column - 1], column);
}

// Keeps the first icon whose 16 px box strictly contains the pointer; its centre becomes both the
// hover mark and the start of any drag.
void DDksShowWidget::hoverAt(int x, int y)
{
    m_hovering = false;
    for (int c = 1; c <= 4 && !m_hovering; ++c) {
        for (int r = 1; r <= 4; ++r) {
            const int cx = columnCentre(c);
            const int cy = rowCentre(r);
            if (cx - kHalfIcon < x && x < cx + kHalfIcon && cy - kHalfIcon < y && y < cy + kHalfIcon) {
                m_hovering = true;
                m_hoverX = m_startX = cx;
                m_hoverY = m_startY = cy;
                m_hoverColumn = c;
                m_hoverRow = r;
                break;
            }
        }
    }
    m_dragArmed = false;
    // The handle is the strip 5 to 7 px right of the icon's centre (x 115..117 for a centre at
    // 110), and only on a Point outside column 4, since a bar needs a next stage; m_cellsRight
    // counts the columns it may grow into.
    if (m_hovering && m_hoverX + 4 < x && x < m_hoverX + 8 && m_hoverY - 8 < y && y < m_hoverY + 8
        && m_hoverColumn != 4 && cellState(m_hoverRow, m_hoverColumn) == Point) {
        m_dragArmed = true;
        m_cellsRight = 4 - m_hoverColumn;
        m_pointerX = x;
        setCursor(Qt::SizeHorCursor);
    } else {
        setCursor(Qt::ArrowCursor);
    }
    update();
}

// Length is the pointer's distance from the start centre plus 6. Once that distance passes
// m_cellsRight cells less 6, it is pinned to the distance to column 4's centre, and the result
// never exceeds m_maxSpan cells. With m_cw 90, start x 20 and three Empty cells after it, a
// pointer at x 200 gives 186 and one at x 400 gives 270.
int DDksShowWidget::barLength() const
{
    if (m_pointerX < m_startX || m_cellsRight < 1)
        return 0;
    int d = m_pointerX - m_startX;
    if (d > m_cellsRight * m_cw - 6)
        d = columnCentre(4) - 6 - m_startX;
    return qMin(d + 6, m_maxSpan * m_cw);
}

// The first move after a press snapshots the row as the grid treats it, along with its maxSpan.
// Every later move rebuilds m_workRow from that snapshot, so dragging back to the start undoes the
// stretch and m_changed falls to false again.
void DDksShowWidget::dragTo(int x)
{
    m_pointerX = x;
    if (!m_dragStarted) {
        m_dragStarted = true;
        m_gestureRow = m_hoverRow;
        m_rowAtPress = DDksRowRules::effectiveRow(storedRow(m_gestureRow));
        m_workRow = m_rowAtPress;
        m_changed = false;
        m_maxSpan = DDksRowRules::maxSpan(m_rowAtPress, m_hoverColumn);
        m_prevLength = 0;
    }
    const int length = barLength();
    if (length == m_prevLength)
        return;
    m_prevLength = length;
    m_workRow = DDksRowRules::stretched(m_rowAtPress, m_hoverColumn, length, m_cw);
    m_changed = m_workRow != m_rowAtPress;
}

// Every move is reported to the page; without a button only the hover changes, and hoverAt
// repaints by itself.
void DDksShowWidget::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint pos = event->pos();
    emit sigDksPageMouseMovePointXY(pos.x(), pos.y());
    if (!m_mouseDown) {
        hoverAt(pos.x(), pos.y());
        return;
    }
    if (m_dragArmed)
        dragTo(pos.x());
    update();
}

void DDksShowWidget::mousePressEvent(QMouseEvent *event)
{
    m_mouseDown = true;
    m_dragStarted = false;
    const int x = event->pos().x();
    const int y = event->pos().y();
    // A press on an icon, away from a handle, toggles Empty and Point in the record at once; Hold
    // and SeparateHold icons fall through to the bar test.
    if (m_hovering && !m_dragArmed) {
        const int state = cellState(m_hoverRow, m_hoverColumn);
        if (state == Empty || state == Point) {
            m_info.dksMatrix[(m_hoverRow - 1) * 4 + m_hoverColumn - 1] = state == Empty ? Point : Empty;
            update();
            emit sigTheSeniorKeyInfoStuNeedUpdate_DKS();
            return;
        }
    }
    if (!m_dragArmed) {
        int row = 0;
        int column = 0;
        // Bars are hit by bands rather than icons: rows 9 px either side of the centre, columns
        // from 8 px before their centre to 8 px before the next one (x 13..101 for column 1 at
        // m_cw 90). Column 4 never qualifies, because a bar there reads Empty, which keeps
        // withoutBar's 1..3 rule.
        for (int r = 1; r <= 4 && !row; ++r)
            if (rowCentre(r) - 9 < y && y < rowCentre(r) + 9)
                row = r;
        for (int c = 1; c <= 4 && !column; ++c)
            if (columnCentre(c) - 8 < x && x < columnCentre(c) + m_cw - 8)
                column = c;
        if (row && column) {
            const int state = cellState(row, column);
            if (state == Hold || state == SeparateHold) {
                m_gestureRow = row;
                m_rowAtPress = DDksRowRules::effectiveRow(storedRow(row));
                m_workRow = DDksRowRules::withoutBar(m_rowAtPress, column);
                m_changed = true;
            }
        }
    }
    update();
}

void DDksShowWidget::mouseReleaseEvent(QMouseEvent *)
{
    m_hovering = false;
    m_dragArmed = false;
    m_mouseDown = false;
    // With m_cellsRight at 0, barLength and drawDragBar give nothing until the next hover arms a
    // drag.
    m_hoverX = m_hoverY = m_startX = m_startY = m_pointerX = 0;
    m_cellsRight = 0;
    m_maxSpan = 0;
    setCursor(Qt::ArrowCursor);
    // Only a gesture that changed its row reaches the record: a drag that ends where it began
    // stores nothing and sends no signal.
    if (m_changed) {
        m_changed = false;
        writeRow(m_gestureRow, m_workRow);
        m_workRow = Row{};
        emit sigTheSeniorKeyInfoStuNeedUpdate_DKS();
    }
    update();
}

void DDksShowWidget::drawGrid(QPainter &p)
{
    p.setPen(QPen(QColor(98, 98, 98, 128), 2));
    for (int r = 1; r <= 4; ++r)
        p.drawLine(0, rowCentre(r), m_w - 50, rowCentre(r));
    for (int c = 1; c <= 4; ++c)
        p.drawLine(columnCentre(c), 0, columnCentre(c), m_h);
    // Every crossing starts with the empty icon; drawRow covers the used ones.
    for (int c = 1; c <= 4; ++c)
        for (int r = 1; r <= 4; ++r)
            p.drawPixmap(columnCentre(c) - kHalfIcon, rowCentre(r) - kHalfIcon, kIcon, kIcon, m_iconEmpty);
    if (m_hovering)
        p.drawPixmap(m_hoverX - kHalfIcon, m_hoverY - kHalfIcon, kIcon, kIcon, m_iconFilled);
}

void DDksShowWidget::drawRow(QPainter &p, int row, const Row &cells)
{
    p.setPen(Qt::NoPen);
    const int y = rowCentre(row);
    for (int c = 1; c <= 4; ++c)
        p.drawPixmap(columnCentre(c) - kHalfIcon, y - kHalfIcon, kIcon, kIcon,
                     cells[c - 1] == Empty ? m_iconEmpty : m_iconFilled);
    p.setBrush(m_accent);
    auto bar = [&](int column, int cells) {
        p.drawRoundedRect(QRectF(columnCentre(column) - kHalfIcon, y - kHalfIcon, cells * m_cw, kBarHeight),
                          kBarRadius, kBarRadius);
    };
    // Each Hold or SeparateHold in columns 1..3 first gets a one-cell bar from its icon's left
    // edge to the next icon's, and the cases below draw longer runs over them. For {Hold, Hold,
    // Point, Empty} at m_cw 90 that adds a 180 px bar from x 12 to the left edge of column 3's
    // icon.
    for (int c = 1; c <= 3; ++c)
        if (cells[c - 1] == Hold || cells[c - 1] == SeparateHold)
            bar(c, 1);
    const int a = cells[0], b = cells[1], c3 = cells[2];
    if (a == Hold && b == Hold && c3 == Hold)
        bar(1, 3);
    else if (a == Hold && b == Hold)
        bar(1, 2);
    else if (b == Hold && c3 == Hold)
        bar(2, 2);
    else if (b == SeparateHold && c3 == Hold)
        bar(2, 2);
}

void DDksShowWidget::drawDragBar(QPainter &p)
{
    if (m_pointerX < m_startX || m_cellsRight < 1)
        return;
    p.setPen(Qt::NoPen);
    const int d = barLength() - 6;
    if (m_pointerX > m_startX && m_pointerX > columnMidpoint(1)) {
        // The translucent preview snaps to whole cells, rounding up once the remainder passes half
        // a cell. With m_cw 90, barLength 146 gives d 140, which is one cell and 50 px, so two
        // cells (180 px); past m_maxSpan cells the width is capped there.
        int n = d / m_cw + ((d % m_cw) > m_cw / 2 ? 1 : 0);
        int width = n * m_cw;
        if (d + 6 > m_maxSpan * m_cw)
            width = m_maxSpan * m_cw;
        QColor preview = m_accent;
        preview.setAlpha(160);
        p.setBrush(preview);
        p.drawRoundedRect(QRectF(m_startX - kHalfIcon, m_startY - kHalfIcon, width, kBarHeight), kBarRadius,
                          kBarRadius);
    }
    p.setBrush(m_accent);
    p.drawRoundedRect(QRectF(m_startX - kHalfIcon, m_startY - kHalfIcon, barLength(), kBarHeight), kBarRadius,
                      kBarRadius);
}

void DDksShowWidget::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    drawGrid(p);
    // The live bar needs a move after the press, since only dragTo sets m_dragStarted; a press
    // alone draws none.
    const bool dragging = m_mouseDown && m_dragArmed && m_dragStarted;
    if (dragging)
        drawDragBar(p);
    if (m_loaded) {
        for (int r = 1; r <= 4; ++r) {
            // The record changes at release; until then the live bar shows the drag.
            drawRow(p, r, DDksRowRules::effectiveRow(storedRow(r)));
        }
    }
    if (m_hovering)
        p.drawPixmap(m_hoverX - kHalfIcon, m_hoverY - kHalfIcon, kIcon, kIcon, m_iconFilled);
}
