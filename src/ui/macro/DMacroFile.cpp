/*
 * Moves macros between the store's fixed-width event records and the XML export format, and holds
 * the widget-free rules for numbering and naming new macros. write turns a record list into a
 * Parameters/macro document with one item element per event, and save puts it on disk through
 * QSaveFile. read walks the XML and passes each element that carries mark and type through
 * checkEvent. It refuses the whole file at the first bad element, then keeps only marks with
 * exactly one down followed by one up. Their records are built by makeEvent, which cuts each text
 * to its field through setField and cutUtf8.
 */
#include "DMacroFile.h"

#include "DFreeName.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <climits>
#include <cstring>

namespace DMacroFile {

namespace {

// Zeroes the whole field first, so the text always ends in a NUL and no bytes of an earlier value
// stay behind it. The text is cut to N - 1 bytes at a UTF-8 character boundary, so a 4-byte field
// holds at most 3 bytes of text.
template <size_t N>
void setField(char (&field)[N], const QByteArray &text)
{
    std::memset(field, 0, N);
    const QByteArray cut = cutUtf8(text, int(N) - 1);
    std::memcpy(field, cut.constData(), size_t(cut.size()));
}

// strnlen stops at N, so a field filled to its full width without a NUL still yields only its own
// bytes.
template <size_t N>
QByteArray fieldText(const char (&field)[N])
{
    return QByteArray(field, int(strnlen(field, N)));
}

bool isDigits(const QStringRef &s)
{
    // Empty text is refused, so a missing attribute, whose value reads empty, fails here; a sign,
    // space or decimal point fails in the loop.
    if (s.isEmpty())
        return false;
    for (const QChar c : s) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

// Digits to a number, capped at `cap` (so a long run of digits cannot overflow).
qint64 digitsValue(const QStringRef &s, qint64 cap)
{
    // Callers test isDigits first, since any other character would be read as a wrong digit. v is
    // at most cap before each step, so with cap INT_MAX the product fits in 64 bits. For
    // "99999999999" the tenth digit passes INT_MAX and cap + 1 comes back, which the callers' >
    // cap test refuses.
    qint64 v = 0;
    for (const QChar c : s) {
        v = v * 10 + (c.unicode() - '0');
        if (v > cap)
            return cap + 1;
    }
    return v;
}

bool isMouseCode(int code)
{
    // The six codes accepted for a mouse event. The page uses them as down/up pairs 513/514,
    // 516/517 and 519/520, with the up code one above the down code.
    switch (code) {
    case 513: case 514: case 516: case 517: case 519: case 520:
        return true;
    default:
        return false;
    }
}

// The checked values as text in canonical form. mark and keyCode are rendered again from their
// numbers, so a mark of "007" becomes "7" and pairs with a "7" elsewhere in the file.
struct Parsed
{
    QByteArray mark, delay, type, keyCode, codeName, explain;
};

// Checks one event element; empty text on success, else why it is refused.
QString checkEvent(const QXmlStreamAttributes &a, Parsed *out)
{
    // Checks run in a fixed order and the first failure gives the message; the offending value is
    // cut to 20 characters in it.
    const QStringRef type = a.value(QLatin1String("type"));
    if (type != QLatin1String("key") && type != QLatin1String("mouse"))
        return QStringLiteral("type \"%1\" is neither key nor mouse").arg(type.toString().left(20));
    const QStringRef explain = a.value(QLatin1String("operateExplain"));
    if (explain != QLatin1String("down") && explain != QLatin1String("up"))
        return QStringLiteral("operateExplain \"%1\" is neither down nor up").arg(explain.toString().left(20));
    const QStringRef mark = a.value(QLatin1String("mark"));
    if (!isDigits(mark) || digitsValue(mark, INT_MAX) > INT_MAX)
        return QStringLiteral("mark \"%1\" is not a decimal number").arg(mark.toString().left(20));
    // Key codes may be -1: a key the layout did not know when it was recorded.
    QStringRef code = a.value(QLatin1String("keyCode"));
    // One leading minus is allowed: "-" alone leaves no digits and "--1" has a non-digit, so both
    // are refused.
    const bool negative = code.startsWith(QLatin1Char('-'));
    const QStringRef codeDigits = negative ? code.mid(1) : code;
    if (!isDigits(codeDigits) || digitsValue(codeDigits, INT_MAX) > INT_MAX)
        return QStringLiteral("keyCode \"%1\" is not a decimal number").arg(code.toString().left(20));
    // The range is -INT_MAX to INT_MAX; for a mouse event any negative code then fails
    // isMouseCode.
    const qint64 codeValue = (negative ? -1 : 1) * digitsValue(codeDigits, INT_MAX);
    if (type == QLatin1String("mouse") && !isMouseCode(int(codeValue)))
        return QStringLiteral("mouse code %1 is not a mouse button").arg(codeValue);
    qint64 delay = 0;
    // Delay is optional: missing or empty reads 0, and a value over kMaxDelay is clamped, not
    // refused. For example, "70000" gives digitsValue 65536 and qMin makes it 65535.
    if (a.hasAttribute(QLatin1String("delay"))) {
        const QStringRef d = a.value(QLatin1String("delay"));
        if (!d.isEmpty()) {
            if (!isDigits(d))
                return QStringLiteral("delay \"%1\" is not a decimal number").arg(d.toString().left(20));
            delay = qMin<qint64>(digitsValue(d, kMaxDelay), kMaxDelay);
        }
    }
    out->type = type.toLatin1();
    out->explain = explain.toLatin1();
    out->mark = QByteArray::number(digitsValue(mark, INT_MAX));
    out->keyCode = QByteArray::number(codeValue);
    out->delay = QByteArray::number(delay);
    // The code name is taken unchecked as UTF-8; only makeEvent cuts it to its field.
    out->codeName = a.value(QLatin1String("codeName")).toUtf8();
    return QString();
}

} // namespace

QByteArray cutUtf8(const QByteArray &utf8, int maxBytes)
{
    if (utf8.size() <= maxBytes)
        return utf8;
    // Here utf8 is longer than maxBytes, so index n is the first byte that would be dropped. When
    // that is a continuation byte, the character straddles the cut and is dropped whole. For "aé"
    // (61 C3 A9) cut to 2, byte 2 is A9, n steps back to 1 and "a" comes back. A negative maxBytes
    // gives an empty result.
    int n = qMax(0, maxBytes);
    // Step back over continuation bytes to the start of the cut character.
    while (n > 0 && (uchar(utf8.at(n)) & 0xC0) == 0x80)
        --n;
    return utf8.left(n);
}

macroEventInfo makeEvent(const QByteArray &mark, const QByteArray &delay, const QByteArray &type,
                         const QByteArray &keyCode, const QByteArray &codeName,
                         const QByteArray &operateExplain)
{
    macroEventInfo e;
    setField(e.mark, mark);
    setField(e.delay, delay);
    setField(e.type, type);
    setField(e.keyCode, keyCode);
    setField(e.codeName, codeName);
    setField(e.operateExplain, operateExplain);
    return e;
}

macroEventInfo makeEvent(const QString &mark, int delay, const QString &type, int keyCode,
                         const QString &codeName, const QString &operateExplain)
{
    // Delay is bounded to 0..kMaxDelay before it becomes text; mark, type and direction go in as
    // Latin-1, the code name as UTF-8.
    return makeEvent(mark.toLatin1(), QByteArray::number(qBound(0, delay, kMaxDelay)), type.toLatin1(),
                     QByteArray::number(keyCode), codeName.toUtf8(), operateExplain.toLatin1());
}

QByteArray write(const QString &index, const QString &name, const std::list<macroEventInfo> &events)
{
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.setCodec("utf-8");
    w.setAutoFormatting(true);
    w.writeStartDocument();
    w.writeStartElement(QStringLiteral("Parameters"));
    // profileIndex is always written as 1. read ignores it, since it looks only at elements that
    // carry mark and type.
    w.writeAttribute(QStringLiteral("profileIndex"), QStringLiteral("1"));
    w.writeStartElement(QStringLiteral("macro"));
    w.writeAttribute(QStringLiteral("index"), index);
    w.writeAttribute(QStringLiteral("name"), name);
    for (const macroEventInfo &e : events) {
        w.writeEmptyElement(QStringLiteral("item"));
        w.writeAttribute(QStringLiteral("mark"), QString::fromLatin1(fieldText(e.mark)));
        w.writeAttribute(QStringLiteral("delay"), QString::fromLatin1(fieldText(e.delay)));
        w.writeAttribute(QStringLiteral("type"), QString::fromLatin1(fieldText(e.type)));
        w.writeAttribute(QStringLiteral("keyCode"), QString::fromLatin1(fieldText(e.keyCode)));
        // The code name is decoded as UTF-8 to match how makeEvent stored it; the other fields are
        // Latin-1.
        w.writeAttribute(QStringLiteral("codeName"), QString::fromUtf8(fieldText(e.codeName)));
        w.writeAttribute(QStringLiteral("operateExplain"), QString::fromLatin1(fieldText(e.operateExplain)));
    }
    w.writeEndElement();
    // writeEndDocument closes the still-open Parameters element.
    w.writeEndDocument();
    return out;
}

bool save(const QString &file, const QByteArray &content, QString *error)
{
    QSaveFile f(file);
    if (!f.open(QIODevice::WriteOnly)) {
        if (error)
            *error = f.errorString();
        return false;
    }
    // A short write cancels the save file, so the temporary is discarded and the target is left as
    // it was.
    if (f.write(content) != content.size()) {
        if (error)
            *error = f.errorString();
        f.cancelWriting();
        return false;
    }
    if (!f.commit()) {
        if (error)
            *error = f.errorString();
        return false;
    }
    return true;
}

ReadResult read(const QByteArray &content)
{
    ReadResult r;
    QXmlStreamReader x(content);
    QList<Parsed> parsed;
    while (!x.atEnd()) {
        x.readNext();
        if (!x.isStartElement())
            continue;
        const QXmlStreamAttributes a = x.attributes();
        // Any element with both mark and type counts as an event, whatever its name; Parameters
        // and macro carry neither and are skipped.
        if (!a.hasAttribute(QLatin1String("mark")) || !a.hasAttribute(QLatin1String("type")))
            continue;
        Parsed p;
        const QString why = checkEvent(a, &p);
        // The first refused element ends the read with ok false and no events, and its line number
        // goes in the error.
        if (!why.isEmpty()) {
            r.error = QStringLiteral("line %1: %2").arg(x.lineNumber()).arg(why);
            return r;
        }
        parsed.append(p);
    }
    // Malformed XML also refuses the whole file, even after good events were parsed.
    if (x.hasError()) {
        r.error = QStringLiteral("error: ") + x.errorString();
        return r;
    }

    // A pair is exactly one "down" followed later by one "up"; anything else
    // would leave a key held on the keyboard or release one never pressed.
    QHash<QByteArray, QList<int>> byMark;
    // Positions of each mark, in file order.
    for (int i = 0; i < parsed.size(); ++i)
        byMark[parsed.at(i).mark].append(i);
    for (int i = 0; i < parsed.size(); ++i) {
        const Parsed &p = parsed.at(i);
        const QList<int> &same = byMark.value(p.mark);
        // A mark is kept only when it has exactly two events, down first. down,up is kept; up,down
        // and down,down,up are dropped with all their events.
        const bool paired = same.size() == 2 && parsed.at(same.at(0)).explain == "down"
            && parsed.at(same.at(1)).explain == "up";
        if (!paired) {
            // One log line per dropped mark, written at its first event.
            if (same.first() == i)
                r.log << QStringLiteral("dropped %1 event(s) of mark %2: not one down before one up")
                             .arg(same.size())
                             .arg(QString::fromLatin1(p.mark));
            continue;
        }
        r.events.push_back(makeEvent(p.mark, p.delay, p.type, p.keyCode, p.codeName, p.explain));
    }
    // ok is true even when every event was dropped; the kept events stay in file order.
    r.ok = true;
    return r;
}

ReadResult readFile(const QString &file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) {
        ReadResult r;
        r.error = QStringLiteral("Error: cannot open file");
        return r;
    }
    // Exported files are small; a huge file is not one of ours.
    if (f.size() > 4 * 1024 * 1024) {
        ReadResult r;
        r.error = QStringLiteral("file too large");
        return r;
    }
    // Reached only for files of at most 4 MiB, so readAll never loads a larger one.
    return read(f.readAll());
}

int addIndex(const QList<int> &listed)
{
    // listed must be ascending, and the walk stops at the first gap. [1,2,4] returns 3, [2,3]
    // returns 1, [] returns 1 and [1,2,3] returns 4. A repeated index gives a step of 0 and is
    // passed over.
    int previous = 0;
    for (int i = 0; i < listed.size(); ++i) {
        const int idx = listed.at(i);
        if (i == 0 && idx != 1)
            return 1;
        if (idx - previous > 1)
            return previous + 1;
        previous = idx;
    }
    return previous + 1;
}

int importIndex(const QList<int> &listed)
{
    // Uses the last entry, not the largest, so it also relies on ascending order: [1,2,5] gives 6.
    return listed.isEmpty() ? 1 : listed.last() + 1;
}

QString importName(const QString &filePath, int index, const QStringList &used)
{
    QString name = QFileInfo(filePath).fileName();
    // The name is cut at the first dot, so "a.b.xml" gives "a" and ".xml" gives an empty name.
    const int dot = name.indexOf(QLatin1Char('.'));
    if (dot >= 0)
        name = name.left(dot);
    if (name.isEmpty())
        name = QStringLiteral("Macro%1").arg(index);
    // Numbered as an export numbers its file, so that the macro list and the
    // key's macro picker tell the two apart.
    return DFreeName::first(name, [&used](const QString &candidate) { return used.contains(candidate); });
}

int toInt(const char *text)
{
    bool ok = false;
    // Surrounding spaces are trimmed, so " 12 " reads 12. Letters, empty text or a value beyond
    // int range read 0.
    const int v = QByteArray(text).trimmed().toInt(&ok);
    return ok ? v : 0;
}

} // namespace DMacroFile
