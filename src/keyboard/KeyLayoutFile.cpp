/*
 * Checks a layout text in one pass and keeps the checked values. parse resets the object and reads
 * the text with LayoutJson. It then reads the optional header (Picture only), the side-light row
 * and the key rows, and stops at the first bad value. Each failure goes through refuse, which
 * stores the reason for errorString and returns false, so callers just pass the false up. intField
 * and textField turn one member into a value or a reason, and every number is range-checked before
 * it is stored.
 */
#include "KeyLayoutFile.h"

#include "LayoutJson.h"

#include <QFile>

namespace {

// The range is checked on the double before toInt, so a fraction inside the range is accepted and
// truncated: 3.7 gives 3. A PosX of 5000 is refused as out of range (5000).
bool intField(const LayoutJson &obj, const char *key, int lo, int hi, int *out, QString *why)
{
    const LayoutJson *v = obj.member(key);
    if (!v) {
        *why = QStringLiteral("\"%1\" missing").arg(QLatin1String(key));
        return false;
    }
    if (!v->isNumber()) {
        *why = QStringLiteral("\"%1\" is not a number").arg(QLatin1String(key));
        return false;
    }
    if (v->number() < double(lo) || v->number() > double(hi)) {
        *why = QStringLiteral("\"%1\" out of range (%2)").arg(QLatin1String(key)).arg(v->number());
        return false;
    }
    *out = v->toInt();
    return true;
}

bool textField(const LayoutJson &obj, const char *key, QByteArray *out, QString *why)
{
    const LayoutJson *v = obj.member(key);
    if (!v || !v->isString()) {
        *why = QStringLiteral("\"%1\" missing or not a text").arg(QLatin1String(key));
        return false;
    }
    *out = v->bytes();
    return true;
}

} // namespace

bool KeyLayoutFile::refuse(const QString &why)
{
    m_error = why;
    return false;
}

bool KeyLayoutFile::readFile(const QString &path, QByteArray *out)
{
    QFile f(path);
    if (path.isEmpty() || !f.open(QIODevice::ReadOnly))
        return false;
    *out = f.readAll();
    return true;
}

QString KeyLayoutFile::captionFromRaw(const QByteArray &raw)
{
    // Example: a stored tab becomes the two characters backslash and t, because printString
    // escapes it and only quotes are removed afterwards.
    QString s = QString::fromLocal8Bit(LayoutJson::printString(raw));
    s.remove(QLatin1Char('"'));
    return s;
}

bool KeyLayoutFile::readSideLights(const LayoutJson &array)
{
    if (!array.isArray())
        return refuse(QStringLiteral("side-light row is not an array"));
    if (array.size() > kMaxSideLights)
        return refuse(QStringLiteral("side-light row has %1 entries (at most %2)")
                          .arg(array.size()).arg(kMaxSideLights));
    for (int i = 0; i < array.size(); ++i) {
        const LayoutJson &e = array.at(i);
        if (!e.isObject())
            return refuse(QStringLiteral("side-light entry %1 is not an object").arg(i));
        SideLightEntry s;
        QString why;
        // The || chain stops at the first failing field, whose reason intField left in why. Index
        // is limited to 0..255, validStatus to 0 or 1 and SidePosition to 0..4.
        if (!intField(e, "PosX", kMinPos, kMaxPos, &s.posX, &why)
            || !intField(e, "PosY", kMinPos, kMaxPos, &s.posY, &why)
            || !intField(e, "Width", 0, kMaxSize, &s.width, &why)
            || !intField(e, "Height", 0, kMaxSize, &s.height, &why)
            || !intField(e, "Index", 0, 255, &s.index, &why)
            || !intField(e, "validStatus", 0, 1, &s.validStatus, &why)
            || !intField(e, "SidePosition", 0, 4, &s.sidePosition, &why))
            return refuse(QStringLiteral("side-light entry %1: %2").arg(i).arg(why));
        m_sideLights.append(s);
    }
    return true;
}

bool KeyLayoutFile::readKeyRow(const LayoutJson &array, int r, Use use)
{
    const QString rowName = QStringLiteral("EveryKeyInfo_Row0%1").arg(r);
    if (!array.isArray())
        return refuse(QStringLiteral("%1 is not an array").arg(rowName));
    // For Picture the count must be exactly kColumns, so a 21-entry row is refused here even
    // though it is under kMaxRowEntries.
    if (use == Picture && array.size() != kColumns)
        return refuse(QStringLiteral("%1 has %2 entries, the key grid needs %3")
                          .arg(rowName).arg(array.size()).arg(kColumns));
    if (array.size() > kMaxRowEntries)
        return refuse(QStringLiteral("%1 has %2 entries").arg(rowName).arg(array.size()));
    QVector<KeyLayoutEntry> &row = m_rows[r];
    row.reserve(array.size());
    for (int i = 0; i < array.size(); ++i) {
        const LayoutJson &e = array.at(i);
        if (!e.isObject())
            return refuse(QStringLiteral("%1 entry %2 is not an object").arg(rowName).arg(i));
        KeyLayoutEntry k;
        QString why;
        // The required fields depend on the use. Every use needs Dec and Character, Picture and
        // SoftKeyboard add position and size, and only SoftKeyboard needs qtDec, where -1 is
        // allowed.
        bool ok = intField(e, "Dec", kMinDec, kMaxDec, &k.dec, &why)
                  && textField(e, "Character", &k.character, &why);
        if (ok && use != KeyList) {
            ok = intField(e, "PosX", kMinPos, kMaxPos, &k.posX, &why)
                 && intField(e, "PosY", kMinPos, kMaxPos, &k.posY, &why)
                 && intField(e, "Width", 0, kMaxSize, &k.width, &why)
                 && intField(e, "Height", 0, kMaxSize, &k.height, &why);
        }
        if (ok && use == SoftKeyboard)
            ok = intField(e, "qtDec", -1, kMaxQtDec, &k.qtDec, &why);
        if (!ok)
            return refuse(QStringLiteral("%1 entry %2: %3").arg(rowName).arg(i).arg(why));
        row.append(k);
    }
    // This is set only after every entry of the row has passed, so hasRow tells a row given in the
    // file from one skipped as absent.
    m_rowPresent[r] = true;
    return true;
}

bool KeyLayoutFile::parse(const QByteArray &text, Use use)
{
    *this = KeyLayoutFile();
    LayoutJson root;
    QString why;
    if (!LayoutJson::parse(text, &root, &why))
        return refuse(QStringLiteral("not a layout text: %1").arg(why));
    if (!root.isObject())
        return refuse(QStringLiteral("the layout is not an object"));

    int firstRow = 1;
    if (use == Picture) {
        // The header is optional even for Picture; without it the defaults stand and row 0 is not
        // read.
        if (const LayoutJson *h = root.member("Keyboard")) {
            if (!h->isObject())
                return refuse(QStringLiteral("\"Keyboard\" is not an object"));
            int side = 0, enter = 0, shape = 0, type = 0;
            if (!intField(*h, "sideLightHave", -1, 255, &side, &why)
                || !intField(*h, "specialEnterKey", -1, 255, &enter, &why)
                || !intField(*h, "hidDeviceType", 0, 255, &type, &why)
                || (enter == 1 && !intField(*h, "specialEnterKeyShape", -1, 255, &shape, &why)))
                return refuse(QStringLiteral("header: %1").arg(why));
            m_hasHeader = true;
            m_sideLightHave = side == 1;
            m_specialEnterKey = enter == 1;
            m_specialEnterKeyShape = shape;
            m_hidDeviceType = type;
            // Only a sideLightHave of exactly 1 starts the loop at row 0; -1, 0 or any other value
            // skips the side lights.
            if (m_sideLightHave)
                firstRow = 0;
        }
    }
    const int lastRow = use == KeyList ? 3 : kRows;
    for (int r = firstRow; r <= lastRow; ++r) {
        const QByteArray name = "EveryKeyInfo_Row0" + QByteArray::number(r);
        const LayoutJson *row = root.member(name.constData());
        if (!row) {
            // A missing row 0 is skipped even for Picture, so a header that asks for side lights
            // does not make them required.
            if (use == Picture && r > 0)
                return refuse(QStringLiteral("%1 missing; the key grid needs all six key rows")
                                  .arg(QLatin1String(name)));
            continue;
        }
        if (r == 0) {
            if (!readSideLights(*row))
                return false;
        } else if (!readKeyRow(*row, r, use)) {
            return false;
        }
    }
    return true;
}
