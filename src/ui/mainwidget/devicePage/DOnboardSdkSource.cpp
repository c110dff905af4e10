/*
 * Reads profile data from the device SDK's XML store and copies each record into the plain
 * download types, turning the SDK's fixed-size char fields into QStrings. Each method first passes
 * its path through sdkPath, which returns before any SDK call when refused; both that and a failed
 * select give the empty result: -1, fn untouched, nothing appended or false.
 */
#include "DOnboardSdkSource.h"

#include <velkansdk/VelkanXml.h>

#include <QDebug>

#include <list>

namespace {

// Paths cross the SDK boundary as 8-bit text of at most 255 bytes.
bool sdkPath(const QString &path, QByteArray *out)
{
    *out = path.toLocal8Bit();
    // Local 8-bit encoding may use several bytes per character, so the limit applies to the
    // encoded bytes, not to the QString's length.
    if (out->isEmpty() || out->size() > 255) {
        qDebug() << "[Download] path refused (empty or longer than 255 bytes):" << path;
        return false;
    }
    return true;
}

QString fixedText(const char *field, int size)
{
    // Stops at the first zero byte but never reads past size, so a field filled to its end without
    // a terminator still converts.
    return QString::fromUtf8(field, static_cast<int>(qstrnlen(field, static_cast<uint>(size))));
}

} // namespace

DOnboardSdkSource::DOnboardSdkSource(const QString &seniorKeyPath, const QString &snapTapPath)
    : m_seniorKeyPath(seniorKeyPath)
    , m_snapTapPath(snapTapPath)
{
}

int DOnboardSdkSource::currentProfileIndex(const QString &profileFile)
{
    QByteArray path;
    if (!sdkPath(profileFile, &path))
        return -1;
    return CVelkanXML_GetCreateXMLFileProfileIndex(path.constData());
}

void DOnboardSdkSource::keyFunction(const QString &profileFile, int profile, int keyCode,
                                    DOnboardKeyFunction *fn)
{
    QByteArray path;
    if (!sdkPath(profileFile, &path))
        return;
    keyOperateInfo info{};
    // Preset to nothing stored, so a record whose type the select leaves unwritten reads as -1.
    qstrncpy(info.type, "-1", sizeof info.type);
    const QByteArray prof = QByteArray::number(profile);
    const QByteArray key = QByteArray::number(keyCode);
    // Profile and key go to the SDK as decimal texts; on failure fn is left as the caller gave it.
    if (!CVelkanXML_SelectProFileKeyOperateInfo(path.constData(), prof.constData(), key.constData(), &info))
        return;
    fn->type = fixedText(info.type, sizeof info.type);
    fn->count = fixedText(info.count, sizeof info.count);
    fn->mode = fixedText(info.mode, sizeof info.mode);
    fn->value = fixedText(info.value, sizeof info.value);
}

QVector<DOnboardMacroEvent> DOnboardSdkSource::macroEvents(const QString &profileFile, int profile,
                                                           const QString &macroIndex)
{
    QVector<DOnboardMacroEvent> events;
    QByteArray path;
    if (!sdkPath(profileFile, &path))
        return events;
    std::list<macroEventInfo> list;
    const QByteArray prof = QByteArray::number(profile);
    const QByteArray index = macroIndex.toUtf8();
    if (!CVelkanXML_ProFileMacroWithKeyInfoSelectAll(path.constData(), prof.constData(),
                                                     index.constData(), "", &list))
        return events;
    for (const macroEventInfo &e : list) {
        DOnboardMacroEvent ev;
        ev.keyCode = fixedText(e.keyCode, sizeof e.keyCode);
        ev.type = fixedText(e.type, sizeof e.type);
        // The down/up text comes from operateExplain; macroData compares it with "down", so any
        // other text encodes as up.
        ev.direction = fixedText(e.operateExplain, sizeof e.operateExplain);
        ev.delay = fixedText(e.delay, sizeof e.delay);
        events.append(ev);
    }
    return events;
}

bool DOnboardSdkSource::seniorKeys(QVector<DOnboardSeniorKey> *out)
{
    QByteArray path;
    if (!sdkPath(m_seniorKeyPath, &path))
        return false;
    std::list<seniorKeyInfo> list;
    if (!CVelkanXML_SeniorKey_SelectAllInfoItem(path.constData(), &list))
        return false;
    for (const seniorKeyInfo &s : list) {
        DOnboardSeniorKey k;
        k.id = s.id;
        k.kind = s.type;
        for (int i = 0; i < 4; ++i) {
            k.travel[i] = s.travel[i];
            k.slotText[i] = fixedText(s.keys[i], sizeof s.keys[i]);
            // The 16 stroke-matrix values are read row-major: dksMatrix[i*4+j] becomes dks[i][j].
            for (int j = 0; j < 4; ++j)
                k.dks[i][j] = s.dksMatrix[i * 4 + j];
        }
        k.holdTimeMs = s.holdMs;
        out->append(k);
    }
    // Records are appended to out, never cleared; an empty list counts as failure here, while
    // snapTapPairs returns true for an empty table.
    return !list.empty();
}

bool DOnboardSdkSource::snapTapPairs(QVector<DOnboardSnapTapPair> *out)
{
    QByteArray path;
    if (!sdkPath(m_snapTapPath, &path))
        return false;
    std::list<snapTapInfo> list;
    if (!CVelkanXML_SnapTap_SelectAllNodes(path.constData(), &list))
        return false;
    for (const snapTapInfo &s : list) {
        DOnboardSnapTapPair p;
        p.mode = s.mode;
        p.key1 = s.key1Code;
        p.key2 = s.key2Code;
        out->append(p);
    }
    return true;
}
