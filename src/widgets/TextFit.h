#pragma once
// Fitting a short text (a key name, a value, a device name) into a box whose
// size is fixed: one line when it fits; else broken into lines after '+' or
// '/' or at blanks, when the box is tall enough; else in a smaller font, down
// to a floor; else elided, the whole text then going to the tool tip.
#include <QFont>
#include <QSize>
#include <QString>

class QAbstractButton;
class QLabel;

namespace TextFit {

struct Fitted
{
    QString text;  // what is shown: the text, with line breaks, or elided
    QFont font;    // the font it is shown in
    bool elided = false;
};

Fitted fit(const QString &text, const QFont &font, const QSize &room, int minPointSize);

// The widest line of a text as drawn in the font.
int widestLine(const QString &text, const QFont &font);

// Shows the text on the label within the given room (the label's contents
// size when the room is empty); an elided text puts the whole text in the
// label's tool tip, a fitting one clears it.
void fitLabel(QLabel *label, const QString &text, const QFont &font, QSize room = QSize(), int minPointSize = 7);

// The same for a button whose font comes from a sheet of its parent: a
// smaller type goes into the button's own sheet (cleared when not needed).
// The room is the button's size less its border and padding.
// The text is a key name as it reads; an ampersand in it is drawn as itself.
void fitButton(QAbstractButton *button, const QString &text, const QFont &font, const QSize &room, int minPointSize);

// Elides the head so that head + tail fits the width: the tail (a connection
// in brackets, a unit) always stays whole.
QString elideKeepingTail(const QString &head, const QString &tail, const QFont &font, int width);

} // namespace TextFit
