#pragma once
// The macro editor's event list as the user sees it: event rows
// (DCatchKeyAndMouseItem) inside a scroll area, one per event of the model,
// but built only for the events in sight. A row that scrolls out of sight is
// given to the event that scrolls in, so a macro of thousands of events costs
// the rows of one screen; a row is re-styled only when what it shows changes.
//
// The rows are placed by hand in the scroll area's contents widget, which is
// kept as tall as all events together, so the scroll bar is the one a row
// per event would give.
#include <QColor>
#include <QObject>
#include <QVector>

#include <functional>

class DCatchKeyAndMouseItem;
class DMacroEventModel;
class QScrollArea;

class DMacroEventRows : public QObject
{
    Q_OBJECT

public:
    static constexpr int RowHeight = 46;
    // Makes a new row in the given parent (the page connects its signals).
    using Factory = std::function<DCatchKeyAndMouseItem *(QWidget *parent)>;

    DMacroEventRows(QScrollArea *area, DMacroEventModel *model, Factory factory, QObject *parent = nullptr);

    // The model row a row widget shows now; -1 when it shows none.
    int rowOf(const QObject *widget) const;
    // The widget that shows model row `row`, scrolled into view; null when
    // there is no such row.
    DCatchKeyAndMouseItem *widgetFor(int row);
    // The row widgets that show events now, top to bottom.
    QVector<DCatchKeyAndMouseItem *> visibleWidgets() const;
    // How many row widgets exist (those in sight and spares).
    int builtRows() const { return m_slots.size(); }

    void scrollToTop();
    void scrollToBottom();

    // What shows below the last row. An opaque list is painted by this class
    // and moved on screen as it is when it scrolls, so that only the row that
    // comes into sight is drawn (a style-sheet background would make Qt draw
    // every row again).
    void setBackground(const QColor &colour);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Slot
    {
        DCatchKeyAndMouseItem *widget = nullptr;
        int row = -1; // -1: free
        bool stale = true;
    };

    void onReset();
    void onInserted(int first, int last);
    void onRemoved(int first, int last);
    void onChanged(int top, int bottom, const QVector<int> &roles);
    void updateHeight();
    void relayout();
    void bind(Slot &slot);
    void showLook(const Slot &slot);
    DCatchKeyAndMouseItem *makeRow();
    // Rows for a screenful are made ahead, one per pass of the event loop,
    // so that a list that grows (a recording) finds them ready.
    void scheduleSpare();
    void makeSpare();

    QScrollArea *m_area;
    QWidget *m_contents;
    DMacroEventModel *m_model;
    Factory m_factory;
    QVector<Slot> m_slots;
    int m_height = -1;
    QColor m_background;
    bool m_spareScheduled = false;
};
