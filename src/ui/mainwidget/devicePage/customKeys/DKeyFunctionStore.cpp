/*
 * Thin layer over the profile XML functions. Targets come from the data manager's current
 * selection, and every number goes to the store as a decimal string. Each read, save and remove
 * first checks the key code and path. A missing entry is marked by key index "-1", which both read
 * and entryType test. Text for fixed fields is cut on a UTF-8 boundary.
 */
#include "DKeyFunctionStore.h"

#include <QDebug>

#include <cstring>
#include <list>

#include "DDataManager.h"

namespace {

QByteArray dec(int v) { return QByteArray::number(v); }

void blank(keyOperateInfo *info)
{
    // Zeroed first so every field ends in NUL, then key index and type are set to "-1", the
    // no-entry mark.
    std::memset(info, 0, sizeof(*info));
    std::strcpy(info->keyIndex, "-1");
    std::strcpy(info->type, "-1");
}

} // namespace

DKeyFunctionTarget DKeyFunctionStore::lightPressTarget()
{
    DDataManager *dm = DDataManager::instance();
    DKeyFunctionTarget t;
    t.keyCode = dm->getKeyButtonClickedCode();
    t.keyName = dm->getKeyButtonClickedChar();
    t.profile = dm->getCurrentProfileIndex();
    // Zeroed so the path read back ends at its terminator.
    char buf[DDataManager::PathBufferSize] = {};
    dm->getXmlProfilePath(buf);
    t.path = QByteArray(buf);
    return t;
}

DKeyFunctionTarget DKeyFunctionStore::heavyPressTarget()
{
    DDataManager *dm = DDataManager::instance();
    DKeyFunctionTarget t;
    t.keyCode = dm->getKeyButtonClickedCode();
    t.keyName = dm->getKeyButtonClickedChar();
    // The heavy-press file is always used with profile 1, whatever profile is on show.
    t.profile = 1;
    char buf[DDataManager::PathBufferSize] = {};
    dm->getXmlMagneticProfilePath(buf);
    t.path = QByteArray(buf);
    return t;
}

bool DKeyFunctionStore::read(const QByteArray &path, int profile, int keyCode, keyOperateInfo *out)
{
    // Blanked first, so every false return leaves out in the no-entry state.
    blank(out);
    if (keyCode < 0 || path.isEmpty())
        return false;
    keyOperateInfo info;
    blank(&info);
    CVelkanXML_SelectProFileKeyOperateInfo(path.constData(), dec(profile).constData(),
                                           dec(keyCode).constData(), &info);
    // Each field's last byte is forced to NUL, so a field filled to its end still ends inside its
    // buffer.
    info.keyIndex[sizeof(info.keyIndex) - 1] = '\0';
    info.keyName[sizeof(info.keyName) - 1] = '\0';
    info.type[sizeof(info.type) - 1] = '\0';
    info.count[sizeof(info.count) - 1] = '\0';
    info.mode[sizeof(info.mode) - 1] = '\0';
    info.value[sizeof(info.value) - 1] = '\0';
    int index = -1;
    // Success is decided by the key index, not by the store call. An index left at "-1" or not a
    // number means no entry, and out stays blank.
    if (!parseInt(info.keyIndex, &index) || index == -1)
        return false;
    *out = info;
    return true;
}

bool DKeyFunctionStore::read(const DKeyFunctionTarget &t, keyOperateInfo *out)
{
    return read(t.path, t.profile, t.keyCode, out);
}

bool DKeyFunctionStore::save(const DKeyFunctionTarget &t, int type, int count, int mode,
                             const QByteArray &value)
{
    if (t.keyCode < 0 || t.path.isEmpty())
        return false;
    // The value needs one byte for its terminator: exactly kValueBytes bytes is refused, one byte
    // fewer is passed on.
    if (value.size() >= kValueBytes) {
        qWarning() << "Key function value too long:" << value.size() << "bytes";
        return false;
    }
    // The name is cut to the name field less its terminator, on a character boundary.
    const QByteArray name = utf8Bounded(t.keyName, int(sizeof(keyOperateInfo::keyName)) - 1);
    const bool ok = CVelkanXML_AddProFileMacroWithKeyInfoItem(
        t.path.constData(), dec(t.profile).constData(), dec(t.keyCode).constData(),
        name.constData(), dec(type).constData(), dec(count).constData(), dec(mode).constData(),
        value.constData());
    if (!ok)
        qWarning() << "Key function not stored: key" << t.keyCode << "type" << type << "profile"
                   << t.profile;
    return ok;
}

bool DKeyFunctionStore::remove(const DKeyFunctionTarget &t)
{
    if (t.keyCode < 0 || t.path.isEmpty())
        return false;
    keyOperateInfo info;
    // With no entry there is nothing to delete, so the store is not called and the key counts as
    // cleared.
    if (!read(t, &info))
        return true;
    const QByteArray name = utf8Bounded(t.keyName, int(sizeof(keyOperateInfo::keyName)) - 1);
    const bool ok = CVelkanXML_DeleteProFileMacroWithKeyInfoItem(
        t.path.constData(), dec(t.profile).constData(), dec(t.keyCode).constData(),
        name.constData());
    // The store reports a missing entry as a failure; what counts is that none is left.
    return ok || !read(t, &info);
}

int DKeyFunctionStore::macroUseCount(const DKeyFunctionTarget &t, int macroIndex)
{
    return CVelkanXML_GetProFileValueNum(t.path.constData(), dec(t.profile).constData(), "1",
                                         dec(macroIndex).constData());
}

bool DKeyFunctionStore::copyMacroToProfile(const DKeyFunctionTarget &t,
                                           const QByteArray &macroStorePath, int macroIndex)
{
    const QByteArray index = dec(macroIndex);
    const QByteArray node = "Macro" + index;
    std::list<macroEventInfo> events;
    CVelkanXML_SelectAllKeyOrMouseEvent(macroStorePath.constData(), index.constData(), &events);
    // The old node is dropped first and its result ignored, so a profile without a copy still gets
    // one. For index 3 the node is "Macro3", and only the add's result is returned.
    CVelkanXML_DeleteProFileBindMacroNode(t.path.constData(), dec(t.profile).constData(),
                                          index.constData(), node.constData());
    return CVelkanXML_AddProFileBindMacroItem(t.path.constData(), dec(t.profile).constData(),
                                              events, index.constData(), node.constData());
}

bool DKeyFunctionStore::deleteMacroCopy(const DKeyFunctionTarget &t, int macroIndex)
{
    const QByteArray index = dec(macroIndex);
    return CVelkanXML_DeleteProFileBindMacroNode(t.path.constData(), dec(t.profile).constData(),
                                                 index.constData(), ("Macro" + index).constData());
}

bool DKeyFunctionStore::parseInt(const char *text, int *out)
{
    return parseInt(QByteArray(text), out);
}

bool DKeyFunctionStore::parseInt(const QByteArray &text, int *out)
{
    if (text.isEmpty())
        return false;
    // Only an optional sign followed by one or more digits passes. "", "-" and "12a" fail before
    // toInt, which then refuses values beyond int, such as "99999999999".
    int i = (text[0] == '-' || text[0] == '+') ? 1 : 0;
    if (i == text.size())
        return false;
    for (int j = i; j < text.size(); ++j)
        if (text[j] < '0' || text[j] > '9')
            return false;
    bool ok = false;
    const int v = text.toInt(&ok);
    if (!ok)
        return false;
    *out = v;
    return true;
}

int DKeyFunctionStore::entryType(const keyOperateInfo &info)
{
    int index = -1;
    int type = -1;
    if (!parseInt(info.keyIndex, &index) || index == -1 || !parseInt(info.type, &type))
        return -1;
    return type;
}

QByteArray DKeyFunctionStore::utf8Bounded(const QString &text, int maxBytes)
{
    QByteArray u = text.toUtf8();
    if (u.size() <= maxBytes)
        return u;
    // For example, "aé" is 3 bytes. With maxBytes 2, byte 2 is a continuation byte, so cut steps
    // back to 1 and the result is "a". u[cut] exists because u is longer than maxBytes.
    int cut = maxBytes;
    // Step back over continuation bytes to the start of the cut character.
    while (cut > 0 && (static_cast<unsigned char>(u[cut]) & 0xC0) == 0x80)
        --cut;
    u.truncate(cut);
    return u;
}

void DKeyFunctionStore::copyField(char *dst, int dstSize, const QByteArray &src)
{
    // One byte of dstSize is kept for the terminator, so dstSize must be at least 1.
    const QByteArray cut = utf8Bounded(QString::fromUtf8(src), dstSize - 1);
    std::memcpy(dst, cut.constData(), size_t(cut.size()));
    dst[cut.size()] = '\0';
}
