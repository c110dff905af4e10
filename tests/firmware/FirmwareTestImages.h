#pragma once
// Test images: a pseudo-random payload with the information text where the
// block size puts it.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

namespace fwtest {

inline QByteArray binImage(int blockSize, const QByteArray &info, int extra = 700)
{
    const int at = blockSize == 0x80000 ? 0x10840 : 0x1FE1C;
    const int length = at + 50 + extra;
    QByteArray img(length, 0);
    quint32 x = 0xC0FFEEu;
    for (int i = 0; i < length; ++i) {
        x = x * 1664525u + 1013904223u;
        img[i] = char(x >> 24);
    }
    QByteArray field = info.left(50);
    field.append(QByteArray(50 - field.size(), 0));
    img.replace(at, 50, field);
    return img;
}

inline bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace fwtest
