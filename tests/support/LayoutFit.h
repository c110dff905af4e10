#pragma once
// Layout faults of a window as its user meets them. Every visible widget
// under the root is walked, and a fault is reported where
//  - a widget sticks out of its parent: the part outside is cut off (and a
//    check box there cannot be clicked);
//  - a widget overlaps a sibling: one of them is hidden under the other;
//  - a text the widget paints does not fit: it runs out of the widget, or
//    into or onto its border. Texts are taken from the widget's own painting
//    (where and how wide the style really draws them, elided or wrapped as
//    shown), so labels, buttons, check boxes, radio buttons, fields, combo
//    boxes and custom-painted widgets are measured alike.
//
//     for (const QString &f : layoutFaults(window))
//         qWarning() << f; // QCheckBox checkBox_X "Disable ALT+F4" at 1206,640 120x20: outside its parent frame_4 at ...
//
// What lies outside or over another widget by design is left out, by rule:
//  1. Hidden widgets are not walked: a stacked widget's other pages, panels
//     a model does not have.
//  2. A window (dialog, bubble, tool tip, menu) is a root of its own: it
//     floats over the widgets below it.
//  3. What a scroll area shows lies in its viewport and is clipped there by
//     design: the viewport's children are not held to the viewport.
//  4. A widget that its parent's layout does not place, in a parent that has
//     a layout, is put there by code to float over the others (a toast, a
//     dimming layer, a busy animation): it is not compared with its siblings.
//  5. Where no layout places them (a picture and its layers), a widget that
//     wholly contains a sibling is a layer with it; only a partial overlap
//     is a fault.
//  6. A widget's own children lie over it by design: only siblings are
//     compared, and each widget only with its own parent.
#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QFontMetricsF>
#include <QFrame>
#include <QHash>
#include <QImage>
#include <QLayout>
#include <QLineEdit>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QString>
#include <QStringList>
#include <QStyle>
#include <QStyleOption>
#include <QWidget>

#include <algorithm>

namespace LayoutFit {

// One run of text as a widget paints it, in the widget's coordinates: the
// box of its ink.
struct DrawnText
{
    QRectF box;
    QString text;
};

// A paint device that draws nothing and notes where text goes.
class TextRecorder : public QPaintDevice
{
public:
    explicit TextRecorder(const QWidget *like) : m_like(like) { m_engine.device = this; }
    QList<DrawnText> texts() const { return m_engine.texts; }
    QPaintEngine *paintEngine() const override { return &m_engine; }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        // The widget's own metrics, so that its fonts resolve as on screen.
        switch (m) {
        case PdmWidth: return m_like->width();
        case PdmHeight: return m_like->height();
        case PdmWidthMM: return m_like->widthMM();
        case PdmHeightMM: return m_like->heightMM();
        case PdmDpiX:
        case PdmPhysicalDpiX: return m_like->logicalDpiX();
        case PdmDpiY:
        case PdmPhysicalDpiY: return m_like->logicalDpiY();
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        case PdmDepth: return 32;
        case PdmNumColors: return INT_MAX;
        }
        return 0;
    }

private:
    class Engine : public QPaintEngine
    {
    public:
        Engine() : QPaintEngine(QPaintEngine::AllFeatures) {}
        QList<DrawnText> texts;
        QTransform transform;
        bool begin(QPaintDevice *) override { return true; }
        bool end() override { return true; }
        Type type() const override { return User; }
        void updateState(const QPaintEngineState &state) override
        {
            if (state.state() & DirtyTransform)
                transform = state.transform();
        }
        void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
        void drawPath(const QPainterPath &) override {}
        void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
        void drawTextItem(const QPointF &p, const QTextItem &item) override
        {
            if (item.text().trimmed().isEmpty())
                return;
            // The ink: a glyph may reach beyond its advance (an Arabic final
            // letter's tail, an italic), or keep short of it. The run's own
            // advance places it; the bearings at its ends come from the font.
            // The outline, not the metrics' bounding box: that one is wrong
            // for a bold made by the font engine.
            const QFontMetricsF fm(item.font(), device);
            QPainterPath outline;
            outline.addText(QPointF(), item.font(), item.text());
            const QRectF tight = outline.boundingRect();
            const qreal trailing = fm.horizontalAdvance(item.text()) - tight.right();
            const QRectF ink(QPointF(p.x() + tight.left(), p.y() + tight.top()),
                             QPointF(p.x() + item.width() - trailing, p.y() + tight.bottom()));
            texts << DrawnText{transform.mapRect(ink), item.text()};
        }
        QPaintDevice *device = nullptr;
    };
    const QWidget *m_like;
    mutable Engine m_engine;
};

// The texts `w` paints itself (not its children), where it paints them.
inline QList<DrawnText> drawnTexts(QWidget *w)
{
    // Qt's own containers paint no text: not drawn, for speed.
    static const QList<const QMetaObject *> containers{&QWidget::staticMetaObject, &QFrame::staticMetaObject,
                                                       &QStackedWidget::staticMetaObject,
                                                       &QScrollArea::staticMetaObject};
    if (containers.contains(w->metaObject()))
        return {};
    TextRecorder recorder(w);
    QPainter painter(&recorder);
    // As on screen: a widget's painter starts in the widget's direction.
    painter.setLayoutDirection(w->layoutDirection());
    w->render(&painter, QPoint(), QRegion(), QWidget::RenderFlags());
    painter.end();
    return recorder.texts();
}

// Inside a frame's border (the whole widget when it draws none).
inline QRect frameRoom(const QWidget *w)
{
    auto *frame = qobject_cast<const QFrame *>(w);
    return frame ? frame->contentsRect() : w->rect();
}

// The room a widget's text has inside its border and padding.
inline QRect textRoom(QWidget *w)
{
    QRect room = w->rect();
    if (auto *frame = qobject_cast<QFrame *>(w)) {
        room = frame->contentsRect();
    } else if (auto *button = qobject_cast<QPushButton *>(w)) {
        QStyleOptionButton o;
        o.initFrom(button);
        o.features = button->isFlat() ? QStyleOptionButton::Flat : QStyleOptionButton::None;
        room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &o, button);
    } else if (auto *edit = qobject_cast<QLineEdit *>(w)) {
        QStyleOptionFrame o;
        o.initFrom(edit);
        o.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, edit) : 0;
        room = edit->style()->subElementRect(QStyle::SE_LineEditContents, &o, edit);
    } else if (auto *combo = qobject_cast<QComboBox *>(w)) {
        QStyleOptionComboBox o;
        o.initFrom(combo);
        o.editable = combo->isEditable();
        o.frame = combo->hasFrame();
        room = combo->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, combo);
    }
    return room;
}

inline QString describe(const QWidget *w, const QWidget *root)
{
    QString text;
    if (auto *b = qobject_cast<const QAbstractButton *>(w))
        text = b->text();
    else if (const QMetaObject *m = w->metaObject(); m->indexOfProperty("text") >= 0)
        text = w->property("text").toString();
    text = text.left(40).replace(QLatin1Char('\n'), QLatin1Char(' '));
    const QPoint at = w->mapTo(root, QPoint(0, 0));
    return QStringLiteral("%1 %2%3 at %4,%5 %6x%7")
        .arg(QString::fromLatin1(w->metaObject()->className()),
             w->objectName().isEmpty() ? QStringLiteral("(unnamed)") : w->objectName(),
             text.isEmpty() ? QString() : QStringLiteral(" \"%1\"").arg(text))
        .arg(at.x())
        .arg(at.y())
        .arg(w->width())
        .arg(w->height());
}

// Whether the parent's layout (or one nested in it) places `w`.
inline bool laidOut(const QWidget *w)
{
    const QWidget *parent = w->parentWidget();
    if (!parent || !parent->layout())
        return false;
    QList<const QLayout *> todo{parent->layout()};
    while (!todo.isEmpty()) {
        const QLayout *l = todo.takeFirst();
        for (int i = 0; i < l->count(); ++i) {
            QLayoutItem *item = l->itemAt(i);
            if (item->widget() == w)
                return true;
            if (item->layout())
                todo << item->layout();
        }
    }
    return false;
}

// Where ink may go inside `room` of a widget whose whole is `whole`. Where
// the room ends short of the edge, a border (or padding) lies between: the
// ink keeps clear of the room's edge, or of a border of up to 3 px when the
// room's edge lies farther in. Beside a text two pixels (one stays free
// whatever the antialiasing); above and below one, as a line's ascent and
// descent already keep most ink away.
inline QRectF clearOfBorder(const QRectF &room, const QRectF &whole)
{
    constexpr qreal border = 3, beside = 2, aboveBelow = 1;
    QRectF r = whole;
    if (room.left() > whole.left())
        r.setLeft(qMin(room.left(), whole.left() + border) + beside);
    if (room.right() < whole.right())
        r.setRight(qMax(room.right(), whole.right() - border) - beside);
    if (room.top() > whole.top())
        r.setTop(qMin(room.top(), whole.top() + border) + aboveBelow);
    if (room.bottom() < whole.bottom())
        r.setBottom(qMax(room.bottom(), whole.bottom() - border) - aboveBelow);
    return r;
}

// The sides of a frame's room where a border can be seen: drawn alone, the
// frame's edge differs from the inside next to it. A frame whose style
// draws its line in the colour of its background has none.
inline Qt::Edges visibleBorder(QWidget *frame, const QRect &room)
{
    // Only the strips along the edges are drawn.
    const QRect r = frame->rect();
    constexpr int strip = 8;
    QRegion edges = QRegion(r) - QRegion(r.adjusted(strip, strip, -strip, -strip));
    QImage drawn(frame->size(), QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    frame->render(&drawn, QPoint(), edges, QWidget::DrawWindowBackground);
    const auto differ = [&](QPoint edge, QPoint inside) {
        const QColor a = drawn.pixelColor(edge), b = drawn.pixelColor(inside);
        return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue())
                   + qAbs(a.alpha() - b.alpha()) > 48;
    };
    // Along the middle half of a side, most rows (or columns) must show it.
    const auto seen = [&](bool vertical, int edge, int inside) {
        const int from = (vertical ? frame->height() : frame->width()) / 4;
        const int to = from * 3;
        int hits = 0;
        for (int i = from; i < to; ++i)
            hits += vertical ? differ(QPoint(edge, i), QPoint(inside, i)) : differ(QPoint(i, edge), QPoint(i, inside));
        return to > from && hits * 2 > to - from;
    };
    Qt::Edges out;
    if (room.left() > r.left() && room.left() < r.right() && seen(true, room.left() - 1, room.left()))
        out |= Qt::LeftEdge;
    if (room.right() < r.right() && room.right() > r.left() && seen(true, room.right() + 1, room.right()))
        out |= Qt::RightEdge;
    if (room.top() > r.top() && room.top() < r.bottom() && seen(false, room.top() - 1, room.top()))
        out |= Qt::TopEdge;
    if (room.bottom() < r.bottom() && room.bottom() > r.top() && seen(false, room.bottom() + 1, room.bottom()))
        out |= Qt::BottomEdge;
    return out;
}

// A frame's room as far as lines show around it: where its border cannot
// be seen, up to its edge. Found once per frame in `seen`.
inline QRect roomInsideLines(QWidget *frame, QHash<QWidget *, Qt::Edges> &seen)
{
    const QRect room = frameRoom(frame);
    if (room == frame->rect())
        return room;
    if (!seen.contains(frame))
        seen.insert(frame, visibleBorder(frame, room));
    const Qt::Edges edges = seen.value(frame);
    QRect shown = frame->rect();
    if (edges & Qt::LeftEdge)
        shown.setLeft(room.left());
    if (edges & Qt::RightEdge)
        shown.setRight(room.right());
    if (edges & Qt::TopEdge)
        shown.setTop(room.top());
    if (edges & Qt::BottomEdge)
        shown.setBottom(room.bottom());
    return shown;
}

// What is wrong with the texts `w` paints, or nothing. Their ink must lie in
// the widget, inside its own border and padding, and clear of its parent's
// frame where that can be seen; half a pixel is rounding.
inline QStringList textFaults(QWidget *w, QHash<QWidget *, Qt::Edges> &frames)
{
    QStringList out;
    const QList<DrawnText> texts = drawnTexts(w);
    if (texts.isEmpty())
        return out;
    const QRectF whole(w->rect());
    QRectF inside = clearOfBorder(QRectF(textRoom(w)), whole);
    // The parent's frame counts only where its line can be seen: looked at
    // (a drawing) only when a text comes near its room's edge.
    if (QWidget *parent = w->parentWidget(); parent && !w->isWindow()) {
        const QRectF parentWhole(QRectF(parent->rect()).translated(-w->pos()));
        const auto insideLines = [&](const QRect &room) {
            return inside & clearOfBorder(QRectF(room).translated(-w->pos()), parentWhole);
        };
        const QRectF near = insideLines(frameRoom(parent));
        const bool clear = std::all_of(texts.begin(), texts.end(), [&](const DrawnText &t) {
            return near.adjusted(-0.5, -0.5, 0.5, 0.5).contains(t.box);
        });
        inside = clear ? near : insideLines(roomInsideLines(parent, frames));
    }
    for (const DrawnText &t : texts) {
        QStringList sides;
        if (t.box.left() < inside.left() - 0.5)
            sides << QStringLiteral("left");
        if (t.box.right() > inside.right() + 0.5)
            sides << QStringLiteral("right");
        if (t.box.top() < inside.top() - 0.5)
            sides << QStringLiteral("top");
        if (t.box.bottom() > inside.bottom() + 0.5)
            sides << QStringLiteral("bottom");
        if (sides.isEmpty())
            continue;
        out << QStringLiteral("text \"%1\" drawn at %2..%3 x %4..%5 where it has %6..%7 x %8..%9 (%10)")
                   .arg(t.text.left(40))
                   .arg(t.box.left(), 0, 'f', 1)
                   .arg(t.box.right(), 0, 'f', 1)
                   .arg(t.box.top(), 0, 'f', 1)
                   .arg(t.box.bottom(), 0, 'f', 1)
                   .arg(inside.left(), 0, 'f', 1)
                   .arg(inside.right(), 0, 'f', 1)
                   .arg(inside.top(), 0, 'f', 1)
                   .arg(inside.bottom(), 0, 'f', 1)
                   .arg(sides.join(QLatin1Char(',')));
    }
    return out;
}

// The same for one widget on its own.
inline QStringList textFaults(QWidget *w)
{
    QHash<QWidget *, Qt::Edges> frames;
    return textFaults(w, frames);
}

// Whether `w` (with its children) leaves `region` (in its coordinates)
// untouched: a margin that draws nothing is not cut where it sticks out.
inline bool drawsNothingIn(QWidget *w, const QRegion &region)
{
    if (region.isEmpty())
        return true;
    QImage drawn(w->size(), QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    w->render(&drawn, region.boundingRect().topLeft(), region, QWidget::DrawChildren);
    for (const QRect &r : region)
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (qAlpha(drawn.pixel(x, y)) != 0)
                    return false;
    return true;
}

inline QList<QWidget *> shownChildren(QWidget *w)
{
    QList<QWidget *> out;
    for (QObject *o : w->children())
        if (auto *c = qobject_cast<QWidget *>(o); c && !c->isWindow() && c->isVisible() && !c->size().isEmpty())
            out << c;
    return out;
}

// Every fault under `root` (and of `root`'s own texts), one line each:
// "<class> <object name> "<text>" at <x>,<y> <w>x<h>: <what>", positions in
// `root`'s coordinates.
inline QStringList layoutFaults(QWidget *root)
{
    QStringList out;
    QHash<QWidget *, Qt::Edges> frames;
    QList<QWidget *> todo{root};
    while (!todo.isEmpty()) {
        QWidget *w = todo.takeFirst();
        for (const QString &f : textFaults(w, frames))
            out << describe(w, root) + QStringLiteral(": ") + f;
        const QList<QWidget *> children = shownChildren(w);
        auto *area = qobject_cast<QAbstractScrollArea *>(w->parentWidget());
        const bool clipsByDesign = area && area->viewport() == w;
        for (int i = 0; i < children.size(); ++i) {
            QWidget *c = children.at(i);
            todo << c;
            if (!clipsByDesign) {
                const QRect inside = roomInsideLines(w, frames);
                const bool out_ = !w->rect().contains(c->geometry());
                if ((out_ || !inside.contains(c->geometry()))
                    && !drawsNothingIn(c, QRegion(c->rect()) - QRegion(inside.translated(-c->pos()))))
                    out << describe(c, root)
                               + (out_ ? QStringLiteral(": outside its parent ") : QStringLiteral(": on the border of its parent "))
                               + describe(w, root);
            }
            const bool placed = laidOut(c);
            if (w->layout() && !placed)
                continue; // floats by design
            for (int j = i + 1; j < children.size(); ++j) {
                QWidget *s = children.at(j);
                if (w->layout() && !laidOut(s))
                    continue;
                const QRect a = c->geometry(), b = s->geometry();
                if (!a.intersects(b))
                    continue;
                if (a.contains(b) || b.contains(a))
                    continue; // a layer
                out << describe(c, root) + QStringLiteral(": overlaps its sibling ") + describe(s, root);
            }
        }
    }
    return out;
}

} // namespace LayoutFit

using LayoutFit::layoutFaults;
