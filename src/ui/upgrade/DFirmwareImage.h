#pragma once
// What the update check reads of a firmware image and of the model table:
// the information block of ".bin" images (two layouts by block size), the
// version rule, and which family (chip vendor, embedded ".bin", server ".bin")
// a like name belongs to. No widgets; used by the check, the flashing and tests.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace DFirmwareImage {

enum class Family { None, ChipVendor, EmbeddedBin, ServerBin };

constexpr int kEmbeddedBlockSize = 0x80000;
constexpr int kServerBlockSize = 0x40000;
constexpr int kInfoLength = 50;

struct Info {
    QString buildDate;
    QString buildTime;
    QStringList fields; // always six: chip, number, kind, maker, model, version
};

// Offset of the information text for a block size; -1 for an unknown size.
int infoOffset(int blockSize);
// Reads the block from the first blockSize bytes of image; bytes beyond the
// image count as zero. Texts end at their first NUL or their field's end.
Info readInfo(const QByteArray &image, int blockSize);
// Reads at most blockSize bytes of the file; false when it cannot be opened.
bool readInfoFromFile(const QString &path, int blockSize, Info *info);
// Splits an information text into exactly six fields (missing ones empty).
QStringList splitFields(const QByteArray &text);

// True when imageVersion sorts strictly after deviceVersion: byte by byte after
// A-Z are mapped to lower case, a prefix sorting first. Numbers are not read.
bool isNewerVersion(const QByteArray &imageVersion, const QByteArray &deviceVersion);

// The model tables: family by the model table's "firmwareFamily", tried as
// chip vendor, embedded, server; any like name containing "HE" (any case)
// belongs to the server family too. Model names compare exactly.
Family familyOf(const QString &likeName);
QStringList chipVendorModels();
QStringList embeddedBinModels();
QStringList serverBinModels();
// The model's image block size ("firmwareBlockSize" of its table entry), else
// the family's default.
int blockSizeOf(const QString &likeName);

// Image file names: "%1.bin" / "%1_Dongle.bin", "%1.ufw" / "%1_Dongle.ufw".
QString binImageName(const QString &likeName, bool dongle);
QString ufwImageName(const QString &likeName, bool dongle);
// A like name that may become part of a file name (no separators, no dots
// at the start, printable, at most 100 characters).
bool isSafeModelName(const QString &likeName);

} // namespace DFirmwareImage
