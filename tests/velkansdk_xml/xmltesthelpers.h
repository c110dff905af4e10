/*
 * Builds and compares the fixed-size event records and profile files that the XML store tests use,
 * and reads or writes whole files given a byte-string path. Text fields are zero-filled before
 * copying, so two records built from the same strings are equal byte for byte, which sameEvent
 * relies on.
 */
#pragma once
// Small fixtures shared by the XML store tests.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstring>
#include <string>

#include "velkansdk/VelkanXml.h"

namespace xmltest {

// Copies text into a fixed field the way callers do (NUL-filled, cut).
template <size_t N>
inline void setField(char (&field)[N], const std::string &s)
{
    // Clearing the whole field and then copying at most N - 1 bytes leaves the last byte NUL: for
    // char[4] and "hello", the field holds "hel" and a terminator.
    std::memset(field, 0, N);
    std::memcpy(field, s.data(), s.size() < N - 1 ? s.size() : N - 1);
}

template <size_t N>
inline std::string field(const char (&f)[N])
{
    // strnlen stops at N, so a field with no NUL still yields at most N characters.
    return std::string(f, strnlen(f, N));
}

inline macroEventInfo macroEvent(const std::string &mark, const std::string &delay,
                            const std::string &type, const std::string &keyCode,
                            const std::string &codeName, const std::string &explain)
{
    macroEventInfo e;
    // Zeroing the whole record also clears the padding, which the byte comparison in sameEvent
    // would otherwise see.
    std::memset(&e, 0, sizeof e);
    setField(e.mark, mark);
    setField(e.delay, delay);
    setField(e.type, type);
    setField(e.keyCode, keyCode);
    setField(e.codeName, codeName);
    setField(e.operateExplain, explain);
    return e;
}

inline bool sameEvent(const macroEventInfo &a, const macroEventInfo &b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

inline QByteArray readAll(const QByteArray &path)
{
    QFile f(QString::fromLocal8Bit(path));
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    // An empty array means the file could not be opened.
    return f.readAll();
}

inline bool writeAll(const QByteArray &path, const QByteArray &data)
{
    QFile f(QString::fromLocal8Bit(path));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // True only when every byte was written.
    return f.write(data) == data.size();
}

// Names in `dir` that start with `prefix`.
inline QStringList entries(const QString &dir, const QString &prefix)
{
    return QDir(dir).entryList({prefix + "*"}, QDir::Files | QDir::Hidden | QDir::System);
}

// A profile file holding profile "1" named "Profile1", marked current.
inline QByteArray makeProfileFile(const QTemporaryDir &dir, const char *name)
{
    // The results of the three store calls are not checked, and the path is returned either way.
    const QByteArray path = QFile::encodeName(dir.filePath(name));
    CVelkanXML_CreateXMLFile(path.constData());
    CVelkanXML_CreateProFileXmlParentNode(path.constData(), "1", "Profile1", 0);
    CVelkanXML_ModifyXMLFileProfileIndex(path.constData(), 1);
    return path;
}

} // namespace xmltest
