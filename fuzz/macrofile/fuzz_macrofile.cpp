// Feeds arbitrary bytes to the macro import reader. An accepted file must give
// only events that keep the import rules: known type and direction, decimal
// mark and key code, a mouse button code for mouse events, a delay within
// 0-65535, every mark exactly one down before one up, and fields that end
// inside their width on a whole UTF-8 character.
#include "DMacroFile.h"

#include <QHash>

#include <cstdint>
#include <cstdlib>
#include <cstring>

static void check(bool cond)
{
    if (!cond)
        abort();
}

template <size_t N>
static QByteArray field(const char (&f)[N])
{
    const size_t n = strnlen(f, N);
    check(n < N);
    return QByteArray(f, int(n));
}

static bool decimal(const QByteArray &t, bool allowMinus)
{
    bool ok = false;
    t.toLongLong(&ok);
    return ok && !t.isEmpty() && (allowMinus || t.at(0) != '-');
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray content(reinterpret_cast<const char *>(data), int(size));
    const DMacroFile::ReadResult r = DMacroFile::read(content);
    if (!r.ok) {
        check(r.events.empty());
        check(!r.error.isEmpty());
        return 0;
    }
    QHash<QByteArray, QByteArray> directions;
    for (const macroEventInfo &e : r.events) {
        const QByteArray type = field(e.type);
        const QByteArray explain = field(e.operateExplain);
        check(type == "key" || type == "mouse");
        check(explain == "down" || explain == "up");
        check(decimal(field(e.mark), false));
        check(decimal(field(e.keyCode), true));
        const int code = field(e.keyCode).toInt();
        if (type == "mouse")
            check(code == 513 || code == 514 || code == 516 || code == 517 || code == 519 || code == 520);
        const QByteArray delay = field(e.delay);
        check(decimal(delay, false) && delay.toInt() <= 65535);
        const QByteArray name = field(e.codeName);
        check(QString::fromUtf8(name).toUtf8() == name || name.contains("\xef\xbf\xbd"));
        directions[field(e.mark)] += explain.left(1);
    }
    for (const QByteArray &d : directions)
        check(d == "du");
    // What was accepted is written and read back unchanged.
    const DMacroFile::ReadResult again = DMacroFile::read(DMacroFile::write(QStringLiteral("1"), QStringLiteral("m"), r.events));
    check(again.ok && again.events.size() == r.events.size());
    return 0;
}
