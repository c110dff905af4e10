/*
 * Virtualises the macro event list. The scroll area's contents widget is made as tall as all the
 * events, RowHeight each, and only rows inside the viewport get a DCatchKeyAndMouseItem from a
 * pool of slots. Model signals shift, free or rebind slots. Scrolling and resizes call relayout,
 * which frees slots that left the view, gives free slots to rows without one, binds stale slots
 * and places them. Slots are never deleted, and spare ones are made on idle timers until there is
 * a screenful plus two.
 */
#include "DMacroEventRows.h"

#include "DCatchKeyAndMouseItem.h"
#include "DMacroEventModel.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

DMacroEventRows::DMacroEventRows(QScrollArea *area, DMacroEventModel *model, Factory factory, QObject *parent)
    : QObject(parent)
    , m_area(area)
    , m_contents(area->widget())
    , m_model(model)
    , m_factory(std::move(factory))
{
    // Each model change maps to a slot update: a reset frees every slot, inserts and removes shift
    // slots, and data changes rebind or restyle them.
    connect(model, &QAbstractItemModel::modelReset, this, &DMacroEventRows::onReset);
    connect(model, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex &, int first, int last) { onInserted(first, last); });
    connect(model, &QAbstractItemModel::rowsRemoved, this,
            [this](const QModelIndex &, int first, int last) { onRemoved(first, last); });
    connect(model, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &top, const QModelIndex &bottom, const QVector<int> &roles) {
                onChanged(top.row(), bottom.row(), roles);
            });
    connect(area->verticalScrollBar(), &QScrollBar::valueChanged, this, &DMacroEventRows::relayout);
    // Rows sit at fixed places from the top: a taller list only draws what it adds.
    m_contents->setAttribute(Qt::WA_StaticContents);
    // Both filters catch resizes for relayout; the contents filter also paints the background and
    // keeps the opaque flag.
    m_contents->installEventFilter(this);
    area->viewport()->installEventFilter(this);
    updateHeight();
}

int DMacroEventRows::rowOf(const QObject *widget) const
{
    // Returns -1 for a widget that is not in the pool or is free.
    for (const Slot &s : m_slots) {
        if (s.widget == widget)
            return s.row;
    }
    return -1;
}

DCatchKeyAndMouseItem *DMacroEventRows::widgetFor(int row)
{
    if (row < 0 || row >= m_model->count())
        return nullptr;
    // Scrolls just far enough that the row's middle is inside the viewport with half a row of
    // margin, then binds whatever rows are now in view.
    m_area->ensureVisible(0, row * RowHeight + RowHeight / 2, 0, RowHeight / 2);
    relayout();
    auto bound = [this](int row) -> DCatchKeyAndMouseItem * {
        for (const Slot &s : qAsConst(m_slots)) {
            if (s.row == row)
                return s.widget;
        }
        return nullptr;
    };
    if (DCatchKeyAndMouseItem *w = bound(row))
        return w;
    // A viewport not laid out yet (too low for a row): the row at the top.
    m_area->verticalScrollBar()->setValue(row * RowHeight);
    relayout();
    return bound(row);
}

QVector<DCatchKeyAndMouseItem *> DMacroEventRows::visibleWidgets() const
{
    QVector<const Slot *> bound;
    for (const Slot &s : m_slots) {
        if (s.row >= 0)
            bound.append(&s);
    }
    // Slots are kept in creation order, not row order, hence the sort.
    std::sort(bound.begin(), bound.end(), [](const Slot *a, const Slot *b) { return a->row < b->row; });
    QVector<DCatchKeyAndMouseItem *> out;
    for (const Slot *s : bound)
        out.append(s->widget);
    return out;
}

void DMacroEventRows::setBackground(const QColor &colour)
{
    m_background = colour;
    // The flag is set only for a fully opaque colour, since Qt then skips erasing before the fill
    // below covers every pixel.
    m_contents->setAttribute(Qt::WA_OpaquePaintEvent, colour.isValid() && colour.alpha() == 255);
    m_contents->update();
}

void DMacroEventRows::scrollToTop() { m_area->verticalScrollBar()->setValue(0); }

void DMacroEventRows::scrollToBottom()
{
    QScrollBar *bar = m_area->verticalScrollBar();
    bar->setValue(bar->maximum());
}

bool DMacroEventRows::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize && (watched == m_contents || watched == m_area->viewport()))
        relayout();
    else if (event->type() == QEvent::Paint && watched == m_contents && m_background.isValid())
        QPainter(m_contents).fillRect(static_cast<QPaintEvent *>(event)->rect(), m_background);
    else if (watched == m_contents && (event->type() == QEvent::StyleChange || event->type() == QEvent::Polish))
        // The style-sheet style clears it whenever it styles the widget again.
        m_contents->setAttribute(Qt::WA_OpaquePaintEvent, m_background.isValid() && m_background.alpha() == 255);
    return QObject::eventFilter(watched, event);
}

void DMacroEventRows::onReset()
{
    for (Slot &s : m_slots) {
        // The rows now refer to another list, so every slot is freed and marked for rebinding.
        s.row = -1;
        s.stale = true;
    }
    updateHeight();
    // Another list is shown from its start.
    QScrollBar *bar = m_area->verticalScrollBar();
    if (bar->value() != 0)
        bar->setValue(0); // lays the rows out
    else
        relayout();
}

void DMacroEventRows::onInserted(int first, int last)
{
    const int n = last - first + 1;
    for (Slot &s : m_slots) {
        // Slots at or past the insertion point move down by n. For example, inserting rows 2 to 3
        // makes n 2: a slot on row 5 goes to 7, and row 1 stays. The new rows get slots in
        // relayout.
        if (s.row >= first)
            s.row += n;
    }
    updateHeight();
    relayout();
}

void DMacroEventRows::onRemoved(int first, int last)
{
    const int n = last - first + 1;
    for (Slot &s : m_slots) {
        // Removing rows 2 to 3 moves a slot on row 5 to row 3 and frees the slots that were on
        // rows 2 and 3.
        if (s.row > last) {
            s.row -= n;
        } else if (s.row >= first) {
            s.row = -1;
            s.stale = true;
        }
    }
    updateHeight();
    relayout();
}

void DMacroEventRows::onChanged(int top, int bottom, const QVector<int> &roles)
{
    // Only a roles list that is exactly {LookRole} counts as look-only; an empty list, as from
    // replace or swap, rebinds the text.
    const bool lookOnly = roles.size() == 1 && roles.first() == DMacroEventModel::LookRole;
    for (Slot &s : m_slots) {
        if (s.row < top || s.row > bottom)
            continue;
        if (lookOnly) {
            showLook(s);
        } else {
            s.stale = true;
            bind(s);
        }
    }
}

void DMacroEventRows::updateHeight()
{
    // As tall as the events; the scroll area lets the viewport decide above that.
    const int height = m_model->count() * RowHeight;
    if (height == m_height)
        return;
    m_height = height;
    // The minimum height keeps the scroll area's layout from shrinking the contents below the
    // events.
    m_contents->setMinimumHeight(height);
    // Resized now rather than at the next layout pass, so that the scroll
    // range (and a scroll to the bottom) is right at once.
    m_contents->resize(m_contents->width(), qMax(height, m_area->viewport()->height()));
}

void DMacroEventRows::relayout()
{
    const int count = m_model->count();
    const int top = m_area->verticalScrollBar()->value();
    // Keeping at least one pixel ensures bottom is past top. With 40-pixel rows, scroll 100 and
    // viewport 200, the range is first 2 and last 299/40 = 7.
    const int bottom = top + qMax(1, m_area->viewport()->height());
    const int first = qMax(0, top / RowHeight);
    // An empty model makes last -1, so no row is in range and the vector below has size 0.
    const int last = qMin(count - 1, (bottom - 1) / RowHeight);

    // Rows that left the view become free.
    for (Slot &s : m_slots) {
        if (s.row >= 0 && (s.row < first || s.row > last)) {
            s.row = -1;
            s.stale = true;
        }
    }
    // After the freeing above, each bound slot's row lies between first and last, so the index is
    // in range.
    QVector<bool> shown(qMax(0, last - first + 1), false);
    for (const Slot &s : qAsConst(m_slots)) {
        if (s.row >= 0)
            shown[s.row - first] = true;
    }
    int freeAt = 0;
    for (int row = first; row <= last; ++row) {
        if (shown[row - first])
            continue;
        // freeAt only moves forward, because slots filled behind it are now bound.
        while (freeAt < m_slots.size() && m_slots[freeAt].row >= 0)
            ++freeAt;
        if (freeAt == m_slots.size()) {
            Slot s;
            // When no free slot is left, freeAt equals the old size, which is the index of the
            // slot appended here.
            s.widget = makeRow();
            m_slots.append(s);
        }
        m_slots[freeAt].row = row;
        m_slots[freeAt].stale = true;
    }
    const int width = m_contents->width();
    // Geometry, show and hide are set only when they differ, so a scroll that keeps a row in place
    // does not touch its widget.
    for (Slot &s : m_slots) {
        if (s.row < 0) {
            if (!s.widget->isHidden())
                s.widget->hide();
            continue;
        }
        if (s.stale)
            bind(s);
        const QRect place(0, s.row * RowHeight, width, RowHeight);
        if (s.widget->geometry() != place)
            s.widget->setGeometry(place);
        if (s.widget->isHidden())
            s.widget->show();
    }
    scheduleSpare();
}

DCatchKeyAndMouseItem *DMacroEventRows::makeRow()
{
    DCatchKeyAndMouseItem *row = m_factory(m_contents);
    row->hide();
    // Polished now, while hidden, so showing it later does not first have to style it.
    row->ensurePolished();
    return row;
}

void DMacroEventRows::scheduleSpare()
{
    // Enough slots for the rows that fit in the viewport, plus two for rows cut off at the top and
    // bottom.
    const int screenful = m_area->viewport()->height() / RowHeight + 2;
    if (m_spareScheduled || m_slots.size() >= screenful)
        return;
    m_spareScheduled = true;
    // A zero timer makes one spare after pending events are handled; makeSpare schedules the next
    // until the pool is large enough.
    QTimer::singleShot(0, this, &DMacroEventRows::makeSpare);
}

void DMacroEventRows::makeSpare()
{
    m_spareScheduled = false;
    Slot s;
    s.widget = makeRow();
    m_slots.append(s);
    scheduleSpare();
}

void DMacroEventRows::bind(Slot &slot)
{
    if (slot.row < 0)
        return;
    const DMacroEvent &e = m_model->at(slot.row);
    slot.widget->setEvent(e.mark, e.delay, e.type, e.keyCode, e.codeName, e.operateExplain);
    // The look follows setEvent so the row's frame matches the model's state for this row.
    showLook(slot);
    slot.stale = false;
}

void DMacroEventRows::showLook(const Slot &slot)
{
    switch (m_model->look(slot.row)) {
    // Normal goes through setItemSelected(false), which applies the normal look even when the row
    // was highlighted.
    case DMacroEventModel::Normal: slot.widget->setItemSelected(false); break;
    case DMacroEventModel::Highlighted: slot.widget->setItemHighlight(true); break;
    case DMacroEventModel::Selected: slot.widget->setItemSelected(true); break;
    }
}
