/*
 * Fits a text into a fixed room by trying four things in order: one line, then line breaks, then
 * smaller font sizes, then right elision. fitsIn checks one line or broken lines for a single
 * font, and breakLines does the greedy breaking over the pieces that pieces cuts. fit walks the
 * sizes down, calling fitsIn for each one. fitLabel and fitButton apply the result to a widget and
 * put the whole text in the tool tip only when it was elided. elideKeepingTail is a separate
 * helper that shortens only the head.
 */
#include "TextFit.h"

#include "KeyCaption.h"

#include <QFontMetrics>
#include <QAbstractButton>
#include <QLabel>
#include <QStringList>

namespace TextFit {

namespace {

// Pieces that may end a line: each keeps its '+' or '/' at its end; a blank
// between words is dropped at the break.
QStringList pieces(const QString &text)
{
    // Example: "Ctrl+Shift A/B" gives "Ctrl+", "Shift", "A/", "B". Runs of blanks give no empty
    // pieces, because cur is pushed only when it is not empty.
    QStringList out;
    QString cur;
    for (const QChar c : text) {
        if (c == QLatin1Char(' ')) {
            if (!cur.isEmpty())
                out << cur;
            cur.clear();
            continue;
        }
        cur += c;
        if (c == QLatin1Char('+') || c == QLatin1Char('/')) {
            out << cur;
            cur.clear();
        }
    }
    if (!cur.isEmpty())
        out << cur;
    return out;
}

bool joinsWithBlank(const QString &left)
{
    // A piece ending in '+' or '/' already shows its own separator, so the next piece follows it
    // directly; any other piece lost its blank in pieces and needs it back.
    return !left.endsWith(QLatin1Char('+')) && !left.endsWith(QLatin1Char('/'));
}

// Greedy lines no wider than the width; empty when a piece alone is wider.
QStringList breakLines(const QString &text, const QFontMetrics &fm, int width)
{
    QStringList lines;
    QString line;
    for (const QString &p : pieces(text)) {
        // No breaking can help a piece that is wider than the room. The empty list makes fitsIn
        // fail, because it asks for two or more lines.
        if (fm.horizontalAdvance(p) > width)
            return {};
        // Example: line "Ctrl+" and piece "Shift" give "Ctrl+Shift"; line "Shift" and piece "A/"
        // give "Shift A/".
        const QString joined = line.isEmpty() ? p : line + (joinsWithBlank(line) ? QStringLiteral(" ") : QString()) + p;
        if (fm.horizontalAdvance(joined) <= width) {
            line = joined;
        } else {
            // The line is never empty here. An empty line makes joined equal to p, and p already
            // fits after the check above.
            lines << line;
            line = p;
        }
    }
    if (!line.isEmpty())
        lines << line;
    return lines;
}

bool fitsIn(const QString &text, const QFont &font, const QSize &room, QString *shown)
{
    const QFontMetrics fm(font);
    if (fm.horizontalAdvance(text) <= room.width()) {
        *shown = text;
        return true;
    }
    const QStringList lines = breakLines(text, fm, room.width());
    // A single line is rejected along with an empty list. Every line must also fit in height:
    // three lines at a line spacing of 15 px need a room 45 px tall.
    if (lines.size() < 2 || lines.size() * fm.lineSpacing() > room.height())
        return false;
    *shown = lines.join(QLatin1Char('\n'));
    return true;
}

} // namespace

// Measures each '\n'-separated line, which is how fit joins broken lines; empty text gives 0.
int widestLine(const QString &text, const QFont &font)
{
    const QFontMetrics fm(font);
    int w = 0;
    for (const QString &line : text.split(QLatin1Char('\n')))
        w = qMax(w, fm.horizontalAdvance(line));
    return w;
}

Fitted fit(const QString &text, const QFont &font, const QSize &room, int minPointSize)
{
    Fitted f;
    f.font = font;
    // fitsIn writes f.text only on success, so f.text stays empty until one attempt fits or
    // elision fills it.
    if (fitsIn(text, font, room, &f.text))
        return f;
    // A smaller font, a point at a time (pixel sizes when the font has no point size).
    const bool points = font.pointSize() > 0;
    const int start = points ? font.pointSize() : font.pixelSize();
    // Pixel sizes use the 4/3 ratio of pixels to points at 96 dpi: a floor of 7 points becomes 28
    // / 3 = 9 pixels.
    const int floor = points ? minPointSize : minPointSize * 4 / 3;
    // When the start size is already at or below the floor, the loop does not run and the text
    // goes straight to elision.
    for (int size = start - 1; size >= floor; --size) {
        QFont smaller = font;
        if (points)
            smaller.setPointSize(size);
        else
            smaller.setPixelSize(size);
        if (fitsIn(text, smaller, room, &f.text)) {
            f.font = smaller;
            return f;
        }
    }
    // Elision uses the requested font, not the smallest one tried; f.font still holds it.
    f.text = QFontMetrics(font).elidedText(text, Qt::ElideRight, room.width());
    f.elided = true;
    return f;
}

void fitLabel(QLabel *label, const QString &text, const QFont &font, QSize room, int minPointSize)
{
    // A room with zero width or height means the label's own contents area.
    if (room.isEmpty())
        room = label->contentsRect().size();
    const Fitted f = fit(text, font, room, minPointSize);
    label->setFont(f.font);
    label->setText(f.text);
    // A text that fits clears a tool tip left over from an earlier elided one.
    label->setToolTip(f.elided ? text : QString());
}

void fitButton(QAbstractButton *button, const QString &text, const QFont &font, const QSize &room, int minPointSize)
{
    const Fitted f = fit(text, font, room, minPointSize);
    button->setText(KeyCaption::onButton(f.text));
    button->setToolTip(f.elided ? text : QString());
    // Only a changed point size gets a sheet of the button's own. An empty sheet lets the parent's
    // sheet set the type again.
    const QString sheet = f.font.pointSize() == font.pointSize()
        ? QString()
        : QStringLiteral("font: %1 %2pt \"%3\";").arg(f.font.weight()).arg(f.font.pointSize()).arg(f.font.family());
    // Setting a sheet restyles the button, so it is set only when the text differs.
    if (button->styleSheet() != sheet)
        button->setStyleSheet(sheet);
}

QString elideKeepingTail(const QString &head, const QString &tail, const QFont &font, int width)
{
    const QFontMetrics fm(font);
    if (fm.horizontalAdvance(head + tail) <= width)
        return head + tail;
    // Example: width 100 and a tail 40 wide leave 60 for the head. The head is elided into 60,
    // then the tail is appended.
    const int headRoom = width - fm.horizontalAdvance(tail);
    // When the head's share is no wider than an ellipsis, not even one character of the head could
    // show. The whole string is then elided, and the tail may be cut.
    if (headRoom <= fm.horizontalAdvance(QChar(0x2026)))
        return fm.elidedText(head + tail, Qt::ElideRight, width);
    return fm.elidedText(head, Qt::ElideRight, headRoom) + tail;
}

} // namespace TextFit
