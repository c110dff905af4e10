// The information block of a ".bin" image and the version rule on any bytes.
#include "upgrade/DFirmwareImage.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const int block = (data[0] & 1) ? DFirmwareImage::kEmbeddedBlockSize : DFirmwareImage::kServerBlockSize;
    // Place the input where the block's information text lies, so the fuzzer reaches it.
    const int at = DFirmwareImage::infoOffset(block);
    QByteArray image(at, '\0');
    image.append(reinterpret_cast<const char *>(data + 1), int(size - 1));
    const DFirmwareImage::Info info = DFirmwareImage::readInfo(image, block);
    if (info.fields.size() != 6)
        __builtin_trap();
    const QByteArray raw(reinterpret_cast<const char *>(data), int(size));
    const int half = int(size / 2);
    const bool a = DFirmwareImage::isNewerVersion(raw.left(half), raw.mid(half));
    const bool b = DFirmwareImage::isNewerVersion(raw.mid(half), raw.left(half));
    if (a && b) // never newer both ways
        __builtin_trap();
    DFirmwareImage::splitFields(raw);
    return 0;
}
