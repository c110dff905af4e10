/*
 * Wraps the XML SnapTap calls for one file path and keeps the byte-level rules for pair records.
 * Each store call stops at once with false when the path is empty, before the XML layer is
 * reached. newPair, setSlot and the caption helpers are static and touch only the record handed to
 * them, so they work without a path.
 */
#include "DSnapTapStore.h"

#include <QObject>
#include <QTextCodec>

#include <cstring>
#include <list>

bool DSnapTapStore::list(QMap<int, snapTapInfo> *out) const
{
    std::list<snapTapInfo> pairs;
    if (m_path.isEmpty() || !CVelkanXML_SnapTap_SelectAllNodes(m_path.constData(), &pairs))
        return false;
    // The map is cleared only after the read has succeeded, so a pair removed from the file does
    // not linger in the caller's map.
    out->clear();
    for (const snapTapInfo &p : pairs)
        out->insert(p.id, p);
    return true;
}

bool DSnapTapStore::create(const snapTapInfo &info) const
{
    // A file that was set aside as unreadable is started anew by the store.
    return !m_path.isEmpty() && CVelkanXML_SnapTap_CreateNode(m_path.constData(), info);
}

bool DSnapTapStore::modify(const snapTapInfo &info) const
{
    return !m_path.isEmpty() && CVelkanXML_SnapTap_ModifyNode(m_path.constData(), info);
}

bool DSnapTapStore::remove(int id) const
{
    return !m_path.isEmpty() && CVelkanXML_SnapTap_DeleteNode(m_path.constData(), id);
}

snapTapInfo DSnapTapStore::newPair(const QMap<int, snapTapInfo> &pairs)
{
    snapTapInfo info;
    // Zeroing leaves key codes, captions and the rest of the name as NULs, so the name stays
    // terminated after the copy below.
    std::memset(&info, 0, sizeof info);
    // QMap keys are sorted, so lastKey is the largest id: ids {2, 5} give 6, an empty map gives 1,
    // and a map whose largest id is 0 or negative also gives 1 through qMax.
    info.id = (pairs.isEmpty() ? 0 : qMax(0, pairs.lastKey())) + 1;
    const QByteArray name = (QObject::tr("QMRX") + QString::number(info.id)).toUtf8();
    // The name stays far below its 128 bytes; cut on a character boundary all the same.
    int n = qMin(name.size(), int(sizeof info.name) - 1);
    // Example: a three-byte character at bytes 126 to 128 with n = 127; byte 127 is a continuation
    // byte, so n drops to 126 and the whole character is left out.
    while (n > 0 && n < name.size() && (uchar(name.at(n)) & 0xC0) == 0x80)
        --n;
    std::memcpy(info.name, name.constData(), size_t(n));
    info.inUse = 1;
    info.mode = 0;
    return info;
}

void DSnapTapStore::setSlot(snapTapInfo *info, int slot, int code, const QString &caption)
{
    if (slot == 1) {
        info->key1Code = code;
        writeCaption(info->key1Name, caption);
    } else if (slot == 2) {
        info->key2Code = code;
        writeCaption(info->key2Name, caption);
    }
}

void DSnapTapStore::writeCaption(char (&field)[64], const QString &caption)
{
    // Clearing first removes the old caption's bytes, and at most 63 bytes are copied into 64, so
    // the field is always terminated.
    std::memset(field, 0, sizeof field);
    const QByteArray utf8 = caption.toUtf8();
    int n = qMin(utf8.size(), CaptionBytes);
    // Step back over continuation bytes so that no character is cut in two.
    while (n > 0 && n < utf8.size() && (uchar(utf8.at(n)) & 0xC0) == 0x80)
        --n;
    std::memcpy(field, utf8.constData(), size_t(n));
}

QString DSnapTapStore::readCaption(const char (&field)[64])
{
    // qstrnlen stops at the first NUL or after 64 bytes, so a field without a terminator is still
    // read within its bounds.
    const QByteArray bytes(field, int(qstrnlen(field, sizeof field)));
    QTextCodec::ConverterState state;
    const QString text = QTextCodec::codecForName("UTF-8")->toUnicode(bytes.constData(), bytes.size(), &state);
    // The UTF-8 text is kept only with no invalid or incomplete sequence; otherwise each byte
    // becomes one Latin-1 character, so a lone 0xE9 byte reads as é.
    if (state.invalidChars == 0 && state.remainingChars == 0)
        return text;
    return QString::fromLatin1(bytes);
}
