/*
 * Stores and reads per-key trigger values through the SDK's XML functions, copying field by field
 * between the page's DMagneticTriggerRecord and the SDK's axisTriggerDataInfo. Every call first
 * turns its file path into local 8-bit bytes and refuses it when empty or over 255 bytes. The
 * profile number goes to the SDK as decimal text, so profile 3 is passed as "3".
 */
#include "DMagneticSdkTriggerStore.h"

#include <velkansdk/VelkanXml.h>

#include <QDebug>

#include <list>

namespace {

bool sdkPath(const QString &path, QByteArray *out)
{
    *out = path.toLocal8Bit();
    // The converted bytes are left in *out even when the path is refused.
    if (out->isEmpty() || out->size() > 255) {
        qDebug() << "[Trigger data] path refused (empty or longer than 255 bytes):" << path;
        return false;
    }
    return true;
}

} // namespace

DMagneticSdkTriggerStore::DMagneticSdkTriggerStore(const QString &profileFolder,
                                                   const QString &triggerDataPath)
    : m_profileFolder(profileFolder)
    , m_triggerDataPath(triggerDataPath)
{
}

int DMagneticSdkTriggerStore::currentProfileIndex()
{
    QByteArray path;
    // The index is read from the device folder's default profile file, not from the trigger-data
    // file; -1 means the path was refused.
    if (!sdkPath(m_profileFolder + QStringLiteral("/appProfile_Default.xml"), &path))
        return -1;
    return CVelkanXML_GetCreateXMLFileProfileIndex(path.constData());
}

bool DMagneticSdkTriggerStore::modify(int profile, const DMagneticTriggerRecord &r)
{
    QByteArray path;
    if (!sdkPath(m_triggerDataPath, &path))
        return false;
    // Zero-initialised, so any fields of the SDK struct that the record does not set go out as
    // zero.
    axisTriggerDataInfo info{};
    info.keyCode = r.keyDec;
    info.row = r.row;
    info.column = r.column;
    info.mode = r.mode;
    info.press = r.press;
    info.release = r.release;
    info.quickPress = r.quickPress;
    info.quickRelease = r.quickRelease;
    return CVelkanXML_AxisTriggerData_ModifyNode(path.constData(), QByteArray::number(profile).constData(), info);
}

bool DMagneticSdkTriggerStore::modifyAll(int profile, const QVector<DMagneticTriggerRecord> &records)
{
    QByteArray path;
    if (!sdkPath(m_triggerDataPath, &path))
        return false;
    // All records go to the SDK in one call, in the order given.
    std::list<axisTriggerDataInfo> list;
    for (const DMagneticTriggerRecord &r : records) {
        axisTriggerDataInfo info{};
        info.keyCode = r.keyDec;
        info.row = r.row;
        info.column = r.column;
        info.mode = r.mode;
        info.press = r.press;
        info.release = r.release;
        info.quickPress = r.quickPress;
        info.quickRelease = r.quickRelease;
        list.push_back(info);
    }
    return CVelkanXML_AxisTriggerData_AddDataInfoItem(path.constData(), list,
                                                      QByteArray::number(profile).constData());
}

bool DMagneticSdkTriggerStore::selectAll(int profile, QVector<DMagneticTriggerRecord> *out)
{
    QByteArray path;
    if (!sdkPath(m_triggerDataPath, &path))
        return false;
    std::list<axisTriggerDataInfo> list;
    if (!CVelkanXML_AxisTriggerData_SelectAllKeysDataInfo(path.constData(),
                                                          QByteArray::number(profile).constData(), &list))
        return false;
    // Records are appended, so whatever *out already holds stays in front; on a refused path or a
    // failed select *out is not touched.
    for (const axisTriggerDataInfo &i : list) {
        DMagneticTriggerRecord r;
        r.keyDec = i.keyCode;
        r.row = i.row;
        r.column = i.column;
        r.mode = i.mode;
        r.press = i.press;
        r.release = i.release;
        r.quickPress = i.quickPress;
        r.quickRelease = i.quickRelease;
        out->append(r);
    }
    return true;
}
