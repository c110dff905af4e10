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

// A chip-vendor image as our library reads it: a 36-byte header ("VUFW", the
// model name in 16 bytes, the version in 4, the payload's length, CRC-16 and
// CRC-32) and a patterned payload.
constexpr int kUfwHeader = 36;

inline QByteArray ufwImage(const QByteArray &model, const QByteArray &version, int payloadSize = 2000)
{
    QByteArray payload(payloadSize, 0);
    for (int i = 0; i < payload.size(); ++i)
        payload[i] = char(i * 13);
    QByteArray h(kUfwHeader, 0);
    h.replace(0, 4, "VUFW");
    h.replace(4, 16, model.left(16).leftJustified(16, '\0'));
    h.replace(20, 4, version.left(4).leftJustified(4, '\0'));
    auto put32 = [&h](int at, quint32 v) {
        for (int i = 0; i < 4; ++i)
            h[at + i] = char(v >> (8 * i));
    };
    put32(24, quint32(payload.size()));
    quint16 c16 = 0xFFFF;
    for (char ch : payload) {
        c16 ^= quint16(quint8(ch)) << 8;
        for (int k = 0; k < 8; ++k)
            c16 = (c16 & 0x8000) ? quint16((c16 << 1) ^ 0x1021) : quint16(c16 << 1);
    }
    h[28] = char(c16 & 0xFF);
    h[29] = char(c16 >> 8);
    quint32 c32 = 0xFFFFFFFFu;
    for (char ch : payload) {
        c32 ^= quint8(ch);
        for (int k = 0; k < 8; ++k)
            c32 = (c32 >> 1) ^ (0xEDB88320u & (0u - (c32 & 1u)));
    }
    put32(32, ~c32);
    return h + payload;
}

inline bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace fwtest
