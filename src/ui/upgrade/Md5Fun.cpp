/*
 * MD5 runs in an anonymous namespace. A context starts from the standard initial state; update
 * buffers the input and runs transform on each full 64-byte block; finish pads the input and
 * appends its bit length. digestFile streams a file through this in kBlockSize reads. The public
 * functions wrap it for a raw buffer, a file and a QByteArray, each with its own context, so calls
 * share no state.
 */
#include "Md5Fun.h"

#include <QFile>

#include <cstdio>
#include <cstring>

namespace {

// The RFC 1321 context: bit count (low word first), state, block buffer.
struct Md5Context
{
    // The total input length in bits, carried across two 32-bit words.
    quint32 count[2] = {0, 0};
    quint32 state[4] = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
    unsigned char buffer[64] = {};
};

// r holds only 4 to 23, so neither shift here is ever by 32.
inline quint32 rotl(quint32 x, int n) { return (x << n) | (x >> (32 - n)); }

void transform(quint32 state[4], const unsigned char block[64])
{
    static const quint32 k[64] = {
        0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
        0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
        0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
        0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
        0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
        0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
        0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
        0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};
    static const int r[64] = {7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22,
                              5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20,
                              4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23,
                              6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21};
    quint32 x[16];
    // Words are assembled little-endian byte by byte, so the result does not depend on the host's
    // byte order.
    for (int i = 0; i < 16; ++i)
        x[i] = quint32(block[i * 4]) | (quint32(block[i * 4 + 1]) << 8) | (quint32(block[i * 4 + 2]) << 16) |
               (quint32(block[i * 4 + 3]) << 24);
    quint32 a = state[0], b = state[1], c = state[2], d = state[3];
    for (int i = 0; i < 64; ++i) {
        quint32 f;
        int g;
        // Four rounds of 16 steps each pick a mixing function and a message word g. For example, i
        // = 17 gives (85 + 1) % 16 = 6, i = 33 gives (99 + 5) % 16 = 8, and i = 50 gives 350 % 16
        // = 14.
        if (i < 16) {
            f = (b & c) | (~b & d);
            g = i;
        } else if (i < 32) {
            f = (d & b) | (~d & c);
            g = (5 * i + 1) % 16;
        } else if (i < 48) {
            f = b ^ c ^ d;
            g = (3 * i + 5) % 16;
        } else {
            f = c ^ (b | ~d);
            g = (7 * i) % 16;
        }
        const quint32 t = d;
        d = c;
        c = b;
        b = b + rotl(a + f + k[i] + x[g], r[i]);
        a = t;
    }
    // The block's result is added onto the previous state, which chains each block to the ones
    // before it.
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
}

void update(Md5Context &ctx, const unsigned char *input, size_t length)
{
    // The number of bytes already waiting in the buffer. After 70 bytes, count[0] = 560, 560 >> 3
    // = 70 and 70 & 0x3f = 6.
    size_t index = (ctx.count[0] >> 3) & 0x3f;
    const quint32 bitsLow = quint32(length << 3);
    ctx.count[0] += bitsLow;
    // The low word wrapped past 2^32, so its carry goes into the high word. The next line adds the
    // bits of length that the 32-bit shift cut off.
    if (ctx.count[0] < bitsLow)
        ++ctx.count[1];
    ctx.count[1] += quint32(quint64(length) >> 29);
    const size_t partLength = 64 - index;
    size_t i = 0;
    // Example: index 6, length 200 gives partLength 58. The buffer is filled and hashed, whole
    // blocks at 58 and 122 are hashed straight from input, and the 14 bytes left go to the buffer
    // at 0. That matches 6 + 200 = 3 * 64 + 14.
    if (length >= partLength) {
        std::memcpy(ctx.buffer + index, input, partLength);
        transform(ctx.state, ctx.buffer);
        for (i = partLength; i + 63 < length; i += 64)
            transform(ctx.state, input + i);
        index = 0;
    }
    if (length > i)
        std::memcpy(ctx.buffer + index, input + i, length - i);
}

void finish(Md5Context &ctx, unsigned char out[16])
{
    unsigned char bits[8];
    // The length is taken before padding, because the update calls below add to count.
    for (int i = 0; i < 8; ++i)
        bits[i] = static_cast<unsigned char>(ctx.count[i / 4] >> ((i % 4) * 8));
    const size_t index = (ctx.count[0] >> 3) & 0x3f;
    // The pad brings the buffered bytes to 56 mod 64, which leaves 8 for the length. Index 10 pads
    // 46 bytes; index 60 pads 60, ending at 56 in a new block.
    const size_t padLength = index < 56 ? 56 - index : 120 - index;
    static const unsigned char padding[64] = {0x80};
    update(ctx, padding, padLength);
    update(ctx, bits, 8);
    for (int i = 0; i < 16; ++i)
        out[i] = static_cast<unsigned char>(ctx.state[i / 4] >> ((i % 4) * 8));
}

// Digest of a whole file read in 64 KiB blocks; false when it cannot be read or is empty.
bool digestFile(const QString &path, unsigned char out[16])
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // An empty file is refused here even though MD5 of empty input is defined.
    if (file.size() <= 0)
        return false;
    Md5Context ctx;
    QByteArray block(Md5Fun::kBlockSize, Qt::Uninitialized);
    for (;;) {
        const qint64 got = file.read(block.data(), block.size());
        if (got < 0)
            return false;
        if (got == 0)
            break;
        update(ctx, reinterpret_cast<const unsigned char *>(block.constData()), size_t(got));
    }
    finish(ctx, out);
    return true;
}

} // namespace

void getMD5Result(const unsigned char *buffer, int length, char *textOut)
{
    Md5Context ctx;
    // A null buffer or a length of 0 or less gives the digest of empty input.
    if (buffer && length > 0)
        update(ctx, buffer, size_t(length));
    unsigned char digest[16];
    finish(ctx, digest);
    std::printf("\n getMD5Result MD5 = ");
    for (int i = 0; i < 16; ++i) {
        std::printf("%02x", digest[i]);
        if (textOut)
            std::snprintf(textOut + i * 2, 3, "%02x", digest[i]);
    }
    std::printf("\n");
    if (textOut)
        std::printf("%s\n", textOut);
    std::printf("\n");
    std::fflush(stdout);
}

Md5Fun::Md5Fun(QObject *parent)
    : QObject(parent)
{
}

Md5Fun::~Md5Fun() = default;

int Md5Fun::compareFileMD5(const char *filePath, const unsigned char *expected)
{
    if (!filePath || !expected)
        return -1;
    // This open exists to print the error. digestFile opens the file again for the digest itself.
    QFile probe(QString::fromUtf8(filePath));
    if (!probe.open(QIODevice::ReadOnly)) {
        std::printf("---md5--open file error------\n");
        std::fflush(stdout);
        return -1;
    }
    probe.close();
    unsigned char digest[16];
    if (!digestFile(QString::fromUtf8(filePath), digest))
        return -1;
    // The first unequal byte decides the sign; later bytes are not looked at.
    for (int i = 0; i < 16; ++i) {
        if (digest[i] != expected[i])
            return digest[i] < expected[i] ? -1 : 1;
    }
    return 0;
}

void Md5Fun::getFileMD5(const QString &filePath, QByteArray *digestOut)
{
    if (filePath.isEmpty() || !digestOut)
        return;
    unsigned char digest[16];
    if (!digestFile(filePath, digest))
        return;
    // The output is replaced only after a digest was made, so it keeps its old contents on any
    // failure.
    digestOut->clear();
    digestOut->append(reinterpret_cast<const char *>(digest), 16);
}

QByteArray Md5Fun::digest(const QByteArray &data)
{
    Md5Context ctx;
    update(ctx, reinterpret_cast<const unsigned char *>(data.constData()), size_t(data.size()));
    unsigned char out[16];
    finish(ctx, out);
    return QByteArray(reinterpret_cast<const char *>(out), 16);
}
