/*
 * Mirrors layout margins for right-to-left widgets, remembering each layout's first margins as its
 * form's and recursing into nested layouts.
 */
#include "RightToLeft.h"

#include <QLayout>
#include <QMargins>
#include <QVariant>
#include <QWidget>

namespace RightToLeft {

namespace {
const char kFormMargins[] = "velkanFormMargins";
} // namespace

void followDirection(QLayout *layout, bool rightToLeft)
{
    if (!layout)
        return;
    QVariant form = layout->property(kFormMargins);
    if (!form.isValid()) {
        const QMargins m = layout->contentsMargins();
        // Left and top travel as the QRect's first point, right and bottom as its second; once
        // stored, later margin changes are ignored.
        form = QRect(QPoint(m.left(), m.top()), QPoint(m.right(), m.bottom()));
        layout->setProperty(kFormMargins, form);
    }
    const QRect f = form.toRect();
    // Example: form left 10, right 0 gives left 0, right 10 while running right to left.
    const QMargins wanted = rightToLeft ? QMargins(f.right(), f.top(), f.left(), f.bottom())
                                        : QMargins(f.left(), f.top(), f.right(), f.bottom());
    if (layout->contentsMargins() != wanted)
        layout->setContentsMargins(wanted);
    for (int i = 0; i < layout->count(); ++i)
        followDirection(layout->itemAt(i)->layout(), rightToLeft);
}

void followDirection(QWidget *widget)
{
    if (widget)
        followDirection(widget->layout(), widget->isRightToLeft());
}

QString centredIconAndText()
{
    return QStringLiteral("QPushButton{text-align: center;}");
}

} // namespace RightToLeft
