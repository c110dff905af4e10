#pragma once
// Colours of the macro editor's style sheets. A theme colour entry is
// "r,g,b" or "r,g,b,a"; Qt's style sheets take three numbers only as rgb()
// and four only as rgba() and drop any other form, so every entry goes in
// through these.
#include <QColor>
#include <QString>

namespace MacroStyle {

// "rgb(r, g, b)" for three numbers, "rgba(r, g, b, a)" for four; a missing or
// non-numeric field reads as 0, each is kept within 0..255.
QString colour(const QString &entry);
// The entry's red, green and blue with the given alpha: "rgba(r, g, b, alpha)".
QString colour(const QString &entry, int alpha);
// The entry as a colour (opaque for three numbers).
QColor toColor(const QString &entry);

} // namespace MacroStyle
