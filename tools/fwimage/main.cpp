// velkan-fwimage: makes firmware test images.
//   velkan-fwimage bin OUT BLOCKSIZE INFO [EXTRA]   a ".bin" with the information
//       text INFO where the block size puts it (0x80000 or 0x40000), a build date
//       and time, a pseudo-random payload and EXTRA bytes after the text.
//   velkan-fwimage ufw OUT MODEL VERSION SIZE      a ".ufw" (platform/jlupgrade/README.md)
//       with a SIZE-byte payload.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Writes text into a fixed-width field, truncating it to width and zero-padding the rest. Bytes
// that would fall past the end of the image are dropped.
void put(std::vector<uint8_t> &img, size_t at, const std::string &text, size_t width)
{
    for (size_t i = 0; i < width && at + i < img.size(); ++i)
        img[at + i] = i < text.size() ? uint8_t(text[i]) : 0;
}

// Stores v little-endian at at..at+3; the caller keeps those four bytes inside b.
void put32(std::vector<uint8_t> &b, size_t at, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + size_t(i)] = uint8_t(v >> (8 * i));
}

// A linear congruential generator with a fixed seed, so the same n always gives the same bytes;
// each byte is the top 8 bits of the state.
std::vector<uint8_t> payload(size_t n)
{
    std::vector<uint8_t> p(n);
    uint32_t x = 0x5eed1234u;
    for (size_t i = 0; i < n; ++i) {
        x = x * 1664525u + 1013904223u;
        p[i] = uint8_t(x >> 24);
    }
    return p;
}

bool writeFile(const char *path, const std::vector<uint8_t> &bytes)
{
    FILE *f = std::fopen(path, "wb");
    if (!f)
        return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // fclose runs even after a short write; the result is true only if every byte was written and
    // the close succeeded.
    return std::fclose(f) == 0 && ok;
}

int usage()
{
    std::fprintf(stderr, "usage: velkan-fwimage bin OUT BLOCKSIZE INFO [EXTRA]\n"
                         "       velkan-fwimage ufw OUT MODEL VERSION SIZE\n");
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2)
        return usage();
    const std::string kind = argv[1];
    if (kind == "bin" && (argc == 5 || argc == 6)) {
        // Base 0 accepts hex with 0x as well as decimal, so 0x80000 and 524288 are the same block
        // size.
        const long block = std::strtol(argv[3], nullptr, 0);
        if (block != 0x80000 && block != 0x40000)
            return usage();
        // Each block size has its own fixed offsets for the information text and for the date and
        // time fields below.
        const size_t infoAt = block == 0x80000 ? 0x10840 : 0x1FE1C;
        const size_t extra = argc == 6 ? size_t(std::strtoul(argv[5], nullptr, 0)) : 4096;
        // The image must fit in one block. Example: 0x1FE1C + 50 + 4096 = 134734, within 0x40000 =
        // 262144.
        if (infoAt + 50 + extra > size_t(block))
            return usage();
        // The image is exactly as long as the text plus EXTRA; the fields overwrite parts of the
        // pseudo-random payload.
        std::vector<uint8_t> img = payload(infoAt + 50 + extra);
        put(img, block == 0x80000 ? 0x10810 : 0x1FE0C, "Dec 14 2026", 12);
        put(img, block == 0x80000 ? 0x10820 : 0x1FE00, "12:00:00", 9);
        put(img, infoAt, argv[4], 50);
        return writeFile(argv[2], img) ? 0 : 1;
    }
    if (kind == "ufw" && argc == 6) {
        const size_t n = size_t(std::strtoul(argv[5], nullptr, 0));
        // SIZE must be between 1 byte and 16 MiB.
        if (n == 0 || n > 16u * 1024 * 1024)
            return usage();
        const std::vector<uint8_t> p = payload(n);
        // The 36-byte header holds the magic at 0, the model in 16 bytes at 4, the version in 4
        // bytes at 20, and the payload size at 24. It then holds the CRC-16 at 28 and the CRC-32
        // at 32, all little-endian; bytes 30 and 31 stay zero.
        std::vector<uint8_t> img(36, 0);
        std::memcpy(img.data(), "VUFW", 4);
        put(img, 4, argv[3], 16);
        put(img, 20, argv[4], 4);
        put32(img, 24, uint32_t(n));
        uint16_t c16 = 0xFFFF;
        uint32_t c32 = 0xFFFFFFFFu;
        for (uint8_t b : p) {
            // The CRC-16 is computed MSB-first with polynomial 0x1021 and start value 0xFFFF, over
            // the payload only.
            c16 ^= uint16_t(b) << 8;
            for (int k = 0; k < 8; ++k)
                c16 = (c16 & 0x8000) ? uint16_t((c16 << 1) ^ 0x1021) : uint16_t(c16 << 1);
            c32 ^= b;
            for (int k = 0; k < 8; ++k)
                c32 = (c32 >> 1) ^ (0xEDB88320u & (0u - (c32 & 1u)));
        }
        img[28] = uint8_t(c16 & 0xFF);
        img[29] = uint8_t(c16 >> 8);
        // The CRC-32 starts at all ones and is inverted at the end.
        put32(img, 32, ~c32);
        img.insert(img.end(), p.begin(), p.end());
        return writeFile(argv[2], img) ? 0 : 1;
    }
    // Any other kind, or a wrong argument count for a kind, prints usage and exits with 2.
    return usage();
}
