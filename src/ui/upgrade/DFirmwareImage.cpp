/*
 * Reads firmware image information and model facts through the HID library's model JSON. A model's
 * family and block size come from its JSON entry. Family lists walk every model the library
 * reports. The information block of a .bin image is read at fixed offsets chosen by block size,
 * zero-filled past the image's end, and split into six comma-separated fields that the update
 * check compares.
 */
#include "DFirmwareImage.h"

#include <velkansdk/VelkanHid.h>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <list>
#include <map>
#include <string>

namespace DFirmwareImage {

namespace {

// Keeps the text up to the first NUL, or all bytes when there is none; Latin-1 maps each byte to
// one character.
QString cText(const QByteArray &bytes)
{
    const int nul = bytes.indexOf('\0');
    return QString::fromLatin1(nul >= 0 ? bytes.left(nul) : bytes);
}

// Two calls: first a one-byte buffer, whose return n is taken as the text's length, then an n+1
// byte buffer, of which only the first n bytes are parsed. An n of zero or less, or unparsable
// text, gives an empty object, so every value looked up in it is a default.
QJsonObject modelEntry(const QString &likeName)
{
    const QByteArray name = likeName.toUtf8();
    char small[1];
    const int n = CVelkanHid_GetModelJson(name.constData(), small, 1);
    if (n <= 0)
        return QJsonObject();
    QByteArray buf(n + 1, 0);
    CVelkanHid_GetModelJson(name.constData(), buf.data(), buf.size());
    return QJsonDocument::fromJson(buf.left(n)).object();
}

// Walks every model the library lists, in the map's key order, fetching each model's JSON entry; a
// model joins only when its firmwareFamily text equals family exactly.
QStringList modelsOfFamily(const char *family)
{
    QStringList out;
    std::map<std::string, supportHidInfo> models;
    CVelkanHid_GetHidInfoStuMapList(models);
    for (const auto &m : models) {
        const QString like = QString::fromStdString(m.first);
        if (modelEntry(like).value(QStringLiteral("firmwareFamily")).toString() == QLatin1String(family))
            out << like;
    }
    return out;
}

} // namespace

// Only the two known block sizes have a layout; any other size, 0 included, gives -1, and readInfo
// then returns six empty fields.
int infoOffset(int blockSize)
{
    if (blockSize == kEmbeddedBlockSize)
        return 0x10840;
    if (blockSize == kServerBlockSize)
        return 0x1FE1C;
    return -1;
}

QStringList splitFields(const QByteArray &text)
{
    const int nul = text.indexOf('\0');
    QStringList f = QString::fromLatin1(nul >= 0 ? text.left(nul) : text).split(QLatin1Char(','));
    // Pads and cuts to six: "a,b" gives a, b and four empty fields, and text with eight fields
    // keeps only the first six.
    while (f.size() < 6)
        f << QString();
    return f.mid(0, 6);
}

Info readInfo(const QByteArray &image, int blockSize)
{
    Info info;
    const int at = infoOffset(blockSize);
    if (at < 0) {
        info.fields = splitFields(QByteArray());
        return info;
    }
    // The block as the check reads it: the first blockSize bytes, zero-filled.
    auto slice = [&image, blockSize](int offset, int length) {
        QByteArray b = offset < image.size() ? image.mid(offset, qMin(length, blockSize - offset)) : QByteArray();
        b.append(QByteArray(length - b.size(), '\0'));
        return b;
    };
    // Date and time have their own per-layout offsets; their lengths, 12 and 9, bound the text
    // when no NUL ends it.
    const int dateAt = blockSize == kEmbeddedBlockSize ? 0x10810 : 0x1FE0C;
    const int timeAt = blockSize == kEmbeddedBlockSize ? 0x10820 : 0x1FE00;
    info.buildDate = cText(slice(dateAt, 12));
    info.buildTime = cText(slice(timeAt, 9));
    info.fields = splitFields(slice(at, kInfoLength));
    return info;
}

// A block size of zero or less reads nothing, and readInfo then sees an unknown size and gives
// empty fields.
bool readInfoFromFile(const QString &path, int blockSize, Info *info)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    *info = readInfo(f.read(blockSize > 0 ? blockSize : 0), blockSize);
    return true;
}

bool isNewerVersion(const QByteArray &imageVersion, const QByteArray &deviceVersion)
{
    auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; };
    const int n = qMin(imageVersion.size(), deviceVersion.size());
    // Examples: "V1.2a" against "v1.2A" is equal after lowering and of the same length, so false;
    // "1.10" against "1.9" stops at '1' below '9', so false; "1.2" against "1.2b" is a prefix, so
    // false.
    for (int i = 0; i < n; ++i) {
        const unsigned char a = static_cast<unsigned char>(lower(imageVersion.at(i)));
        const unsigned char b = static_cast<unsigned char>(lower(deviceVersion.at(i)));
        if (a != b)
            return a > b;
    }
    return imageVersion.size() > deviceVersion.size();
}

QStringList chipVendorModels() { return modelsOfFamily("chipvendor"); }
QStringList embeddedBinModels() { return modelsOfFamily("embedded"); }
QStringList serverBinModels() { return modelsOfFamily("server"); }

// Each list call walks the whole model table again, so one name may cost three walks; the "HE"
// test comes only after all three lists fail.
Family familyOf(const QString &likeName)
{
    if (likeName.isEmpty())
        return Family::None;
    if (chipVendorModels().contains(likeName))
        return Family::ChipVendor;
    if (embeddedBinModels().contains(likeName))
        return Family::EmbeddedBin;
    if (serverBinModels().contains(likeName) || likeName.contains(QLatin1String("HE"), Qt::CaseInsensitive))
        return Family::ServerBin;
    return Family::None;
}

int blockSizeOf(const QString &likeName)
{
    // Example: with no entry, or no positive firmwareBlockSize, an embedded model gets 0x80000 and
    // any other model, None included, gets 0x40000.
    const int fromTable = modelEntry(likeName).value(QStringLiteral("firmwareBlockSize")).toInt();
    if (fromTable > 0)
        return fromTable;
    return familyOf(likeName) == Family::EmbeddedBin ? kEmbeddedBlockSize : kServerBlockSize;
}

QString binImageName(const QString &likeName, bool dongle)
{
    return dongle ? QStringLiteral("%1_Dongle.bin").arg(likeName) : QStringLiteral("%1.bin").arg(likeName);
}

QString ufwImageName(const QString &likeName, bool dongle)
{
    return dongle ? QStringLiteral("%1_Dongle.ufw").arg(likeName) : QStringLiteral("%1.ufw").arg(likeName);
}

bool isSafeModelName(const QString &likeName)
{
    // Examples: "../x" fails on its leading dot, "a/b" on the slash, and a name holding a tab on
    // the control character.
    if (likeName.isEmpty() || likeName.size() > 100 || likeName.startsWith(QLatin1Char('.')))
        return false;
    for (const QChar c : likeName) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 0x20 || c.unicode() == 0x7F)
            return false;
    }
    return true;
}

} // namespace DFirmwareImage
