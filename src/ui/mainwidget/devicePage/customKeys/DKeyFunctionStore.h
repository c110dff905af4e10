#pragma once
// Reading and writing one key's function entry in a profile file, shared by
// every page of the customisation tab. Widget-free so that tests can drive it.
//
// A save is one call of the store's add, which replaces the key's entry in a
// single atomic file write: a failed save leaves the old function in place.
#include <QByteArray>
#include <QString>

#include "velkansdk/VelkanXml.h"

// Where a page reads and writes: the selected key and the profile file.
struct DKeyFunctionTarget
{
    int keyCode = -1;
    QString keyName;
    int profile = 1;
    QByteArray path;
};

class DKeyFunctionStore
{
public:
    // Value field size of an entry, terminator included.
    static constexpr int kValueBytes = int(sizeof(keyOperateInfo::value));

    // The selected key with the light-press file and profile of the layer on show.
    static DKeyFunctionTarget lightPressTarget();
    // The same key with the heavy-press file, profile 1.
    static DKeyFunctionTarget heavyPressTarget();

    // Reads the key's entry. False (and `out` with key index "-1" and type "-1")
    // when the key has none or the file cannot be read.
    static bool read(const DKeyFunctionTarget &t, keyOperateInfo *out);
    static bool read(const QByteArray &path, int profile, int keyCode, keyOperateInfo *out);

    // Replaces the key's entry. False when the store refused the write.
    static bool save(const DKeyFunctionTarget &t, int type, int count, int mode,
                     const QByteArray &value);
    // Removes the key's entry; true also when it had none.
    static bool remove(const DKeyFunctionTarget &t);

    // Number of entries of the profile playing macro `macroIndex`; -1 on failure.
    static int macroUseCount(const DKeyFunctionTarget &t, int macroIndex);
    // The profile's copy "Macro<index>" of a macro from the macro store.
    static bool copyMacroToProfile(const DKeyFunctionTarget &t, const QByteArray &macroStorePath,
                                   int macroIndex);
    static bool deleteMacroCopy(const DKeyFunctionTarget &t, int macroIndex);

    // A whole decimal number (optional sign, nothing else); false otherwise.
    static bool parseInt(const char *text, int *out);
    static bool parseInt(const QByteArray &text, int *out);
    // The entry's type, or -1 when there is no entry or the type is not a number.
    static int entryType(const keyOperateInfo &info);

    // UTF-8 of `text`, cut on a character boundary to at most `maxBytes` bytes.
    static QByteArray utf8Bounded(const QString &text, int maxBytes);
    // Copies a NUL-terminated field into a fixed buffer, cut on a UTF-8 boundary.
    static void copyField(char *dst, int dstSize, const QByteArray &src);
};
