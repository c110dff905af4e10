/*
 * Turns the JSON model table into a list of SimModel values. parseModelTable walks the top-level
 * "models" array and keeps an entry only when it has a non-empty likeName, a hex vid, hex pids, an
 * "interface" key and, if present, a hex donglePid; every other entry is skipped with a message
 * naming its position. Kept entries get their remaining fields read directly, with absent keys
 * falling back to zero, false or empty. hexId is the shared parser for every 16-bit id in the
 * table.
 */
#include "SimModel.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QStringList>

namespace kbsim {

namespace {

// Reads the value as a hex string, so "1A86" gives 0x1A86; a non-string yields an empty string
// that fails to convert, and anything above 0xFFFF is refused, leaving *out untouched in both
// cases.
bool hexId(const QJsonValue &v, quint16 *out)
{
    bool ok = false;
    const uint x = v.toString().toUInt(&ok, 16);
    if (!ok || x > 0xFFFF)
        return false;
    *out = quint16(x);
    return true;
}

} // namespace

QList<SimModel> parseModelTable(const QByteArray &json, QStringList *errors)
{
    QList<SimModel> out;
    QJsonParseError pe;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &pe);
    // A parse failure and a valid document whose top level is not an object both end here with an
    // empty list.
    if (!doc.isObject()) {
        if (errors)
            errors->append(QStringLiteral("model table does not parse: %1").arg(pe.errorString()));
        return out;
    }
    // A missing or non-array "models" gives an empty array, so the result is an empty list with no
    // error message.
    const QJsonArray models = doc.object().value(QStringLiteral("models")).toArray();
    int index = 0;
    for (const QJsonValue &v : models) {
        const QJsonObject o = v.toObject();
        SimModel m;
        m.likeName = o.value(QStringLiteral("likeName")).toString();
        bool ok = !m.likeName.isEmpty() && hexId(o.value(QStringLiteral("vid")), &m.vid);
        // Once ok is false the && stops calling hexId, so later pids are appended as 0; the entry
        // is skipped anyway, so this never reaches the output.
        for (const QJsonValue &p : o.value(QStringLiteral("pids")).toArray()) {
            quint16 pid = 0;
            ok = ok && hexId(p, &pid);
            m.pids.append(pid);
        }
        // Only the presence of "interface" is checked here; its value is read later with toInt, so
        // a non-number becomes 0.
        ok = ok && !m.pids.isEmpty() && o.contains(QStringLiteral("interface"));
        // donglePid is optional, but when the key is present it must parse or the whole entry is
        // dropped.
        if (o.contains(QStringLiteral("donglePid")))
            ok = ok && hexId(o.value(QStringLiteral("donglePid")), &m.donglePid);
        if (!ok) {
            if (errors)
                errors->append(QStringLiteral("model table entry %1 (%2) lacks likeName, vid, pids or interface; skipped")
                                   .arg(index)
                                   .arg(m.likeName.isEmpty() ? QStringLiteral("?") : m.likeName));
            // The index counts every entry, kept or skipped, so the number in a message is the
            // entry's position in the JSON array.
            ++index;
            continue;
        }
        for (const QJsonValue &former : o.value(QStringLiteral("formerLikeNames")).toArray())
            if (!former.toString().isEmpty())
                m.formerLikeNames.append(former.toString());
        m.productName = o.value(QStringLiteral("productName")).toString();
        m.interfaceNumber = o.value(QStringLiteral("interface")).toInt();
        m.layoutCode = o.value(QStringLiteral("layoutCode")).toInt();
        m.magnetic = o.value(QStringLiteral("magnetic")).toBool();
        m.maxTravelSteps = o.value(QStringLiteral("maxTravelSteps")).toInt();
        m.travelStepSize = o.value(QStringLiteral("travelStepSize")).toInt();
        m.snapTap = o.value(QStringLiteral("snapTap")).toBool();
        m.sideLight = o.value(QStringLiteral("sideLight")).toBool();
        m.sideLedCount = o.value(QStringLiteral("sideLedCount")).toInt();
        m.gamepadModes = o.value(QStringLiteral("gamepadModes")).toInt();
        m.firmware = o.value(QStringLiteral("firmware")).toObject();
        m.firmwareFamily = o.value(QStringLiteral("firmwareFamily")).toString();
        const QJsonObject boot = o.value(QStringLiteral("bootloader")).toObject();
        // Both bootloader ids must parse; if the vid parses and the pid does not, the vid written
        // by hexId is reset, so the pair is either complete or 0/0.
        if (!hexId(boot.value(QStringLiteral("vid")), &m.bootloaderVid) ||
            !hexId(boot.value(QStringLiteral("pid")), &m.bootloaderPid))
            m.bootloaderVid = m.bootloaderPid = 0;
        m.firmwareBlockSize = o.value(QStringLiteral("firmwareBlockSize")).toInt();
        out.append(m);
        ++index;
    }
    return out;
}

} // namespace kbsim
