/*
 * Implements bounded UTF-8 copying, field reading and strict number parsing for fixed-size C
 * records. seqLength is the one UTF-8 decoder: utf8PrefixLength uses it to find where a copy may
 * be cut, copyText then zero-fills the rest of the field, and isValidUtf8 uses it to reject
 * malformed text. The number parsers check the leading characters themselves before calling
 * strtoll or strtoull, and they require the whole text to be used.
 */
#include "VelkanText.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace velkan {
namespace text {

namespace {

// Length of the UTF-8 sequence starting at s[i], or 1 when malformed.
size_t seqLength(const unsigned char *s, size_t len, size_t i)
{
    const unsigned char c = s[i];
    size_t n;
    if (c < 0x80)
        return 1;
    // C0, C1 and F5 to FF can never start a sequence, so they fall to the malformed case.
    if (c >= 0xC2 && c <= 0xDF)
        n = 2;
    else if (c >= 0xE0 && c <= 0xEF)
        n = 3;
    else if (c >= 0xF0 && c <= 0xF4)
        n = 4;
    else
        return 1;
    // A sequence cut off by the end of the buffer counts as one malformed byte.
    if (i + n > len)
        return 1;
    for (size_t k = 1; k < n; ++k) {
        if ((s[i + k] & 0xC0) != 0x80)
            return 1;
    }
    // Overlongs, surrogates and values above U+10FFFF.
    const unsigned char c1 = s[i + 1];
    // For these four lead bytes the second byte decides: E0 below A0 and F0 below 90 are overlong,
    // ED from A0 encodes a surrogate, and F4 from 90 exceeds U+10FFFF.
    if (c == 0xE0 && c1 < 0xA0)
        return 1;
    if (c == 0xED && c1 >= 0xA0)
        return 1;
    if (c == 0xF0 && c1 < 0x90)
        return 1;
    if (c == 0xF4 && c1 >= 0x90)
        return 1;
    return n;
}

// Only these four ASCII blanks count; unlike isspace, the set does not depend on the locale.
bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

} // namespace

size_t utf8PrefixLength(const char *s, size_t len, size_t maxBytes)
{
    if (!s)
        return 0;
    const unsigned char *u = reinterpret_cast<const unsigned char *>(s);
    size_t i = 0;
    while (i < len) {
        const size_t n = seqLength(u, len, i);
        // A whole sequence is taken or none of it. For "aé" (3 bytes) with maxBytes 2, 'a' fits,
        // but the 2-byte é would reach 3, so the result is 1.
        if (i + n > maxBytes)
            break;
        i += n;
    }
    return i;
}

size_t copyText(char *dst, size_t dstSize, const char *src, bool *truncated)
{
    if (truncated)
        *truncated = false;
    if (!dst || dstSize == 0)
        return 0;
    const size_t len = src ? std::strlen(src) : 0;
    // One byte is kept for the terminator. With dstSize 4 and src "abcd", 3 bytes are copied and
    // *truncated is set.
    const size_t n = utf8PrefixLength(src, len, dstSize - 1);
    if (n)
        std::memcpy(dst, src, n);
    // Clears the terminator and everything after it, so records are comparable byte for byte.
    std::memset(dst + n, 0, dstSize - n);
    if (truncated)
        *truncated = n < len;
    return n;
}

size_t copyText(char *dst, size_t dstSize, const std::string &src, bool *truncated)
{
    // Embedded NULs end the text, as they would in the C field.
    return copyText(dst, dstSize, src.c_str(), truncated);
}

std::string fieldText(const char *field, size_t fieldSize)
{
    if (!field)
        return std::string();
    size_t n = 0;
    // Stops at the first NUL or at fieldSize, whichever comes first, so an unterminated field is
    // never read past its end.
    while (n < fieldSize && field[n])
        ++n;
    return std::string(field, n);
}

bool isValidUtf8(const char *s, size_t len)
{
    const unsigned char *u = reinterpret_cast<const unsigned char *>(s);
    size_t i = 0;
    while (i < len) {
        // ASCII is skipped here, so a length of 1 from seqLength can only mean malformed.
        if (u[i] < 0x80) {
            ++i;
            continue;
        }
        const size_t n = seqLength(u, len, i);
        if (n == 1)
            return false;
        i += n;
    }
    return true;
}

bool parseDecimal(const char *s, long long *out)
{
    if (!s || !out)
        return false;
    while (isBlank(*s))
        ++s;
    const char *p = s;
    if (*p == '+' || *p == '-')
        ++p;
    // strtoll would skip blanks after a sign by itself; requiring a digit here refuses "+ 5" and
    // "-" alone.
    if (*p < '0' || *p > '9')
        return false;
    errno = 0;
    char *end = nullptr;
    const long long v = std::strtoll(s, &end, 10);
    // Out-of-range values are refused instead of being clamped to LLONG_MIN or LLONG_MAX.
    if (errno == ERANGE)
        return false;
    while (isBlank(*end))
        ++end;
    // Anything but trailing blanks is refused: "  -42\n" gives -42, while "12x" gives false.
    if (*end)
        return false;
    *out = v;
    return true;
}

bool parseDecimal(const std::string &s, long long *out)
{
    // An embedded NUL would end the C text early, so "12\0x" is refused rather than read as 12.
    if (s.find('\0') != std::string::npos)
        return false;
    return parseDecimal(s.c_str(), out);
}

bool parseUnsigned(const char *s, unsigned long long *out)
{
    if (!s || !out)
        return false;
    while (isBlank(*s))
        ++s;
    const char *p = s;
    // The digit check that follows also refuses '-', which strtoull would otherwise accept and
    // wrap, as with "-1".
    if (*p == '+')
        ++p;
    if (*p < '0' || *p > '9')
        return false;
    errno = 0;
    char *end = nullptr;
    const unsigned long long v = std::strtoull(p, &end, 10);
    if (errno == ERANGE)
        return false;
    while (isBlank(*end))
        ++end;
    if (*end)
        return false;
    *out = v;
    return true;
}

bool parseInt(const char *s, int *out)
{
    long long v = 0;
    // The range is checked in long long, so "2147483648" parses but is refused here.
    if (!out || !parseDecimal(s, &v) || v < INT_MIN || v > INT_MAX)
        return false;
    *out = static_cast<int>(v);
    return true;
}

std::string decimal(long long v)
{
    // 32 bytes hold any long long: at most 19 digits, a sign and the NUL.
    char buf[32];
    std::snprintf(buf, sizeof buf, "%lld", v);
    return buf;
}

bool writeDecimal(char *dst, size_t dstSize, long long v)
{
    if (!dst || dstSize == 0)
        return false;
    const std::string t = decimal(v);
    // -123 needs 5 bytes with its terminator; a 4-byte dst is cleared and false is returned.
    if (t.size() + 1 > dstSize) {
        std::memset(dst, 0, dstSize);
        return false;
    }
    copyText(dst, dstSize, t);
    return true;
}

std::string hex4(unsigned v)
{
    char buf[16];
    // Only the low 16 bits are printed, so 0x1046d gives "046d".
    std::snprintf(buf, sizeof buf, "%04x", v & 0xFFFFu);
    return buf;
}

bool parseHex(const char *s, unsigned *out)
{
    if (!s || !out)
        return false;
    if (s[0] == '0' && (s[1] == 'x' || s[1] == 'X'))
        s += 2;
    unsigned v = 0;
    size_t n = 0;
    for (; s[n]; ++n) {
        const char c = s[n];
        unsigned d;
        if (c >= '0' && c <= '9')
            d = unsigned(c - '0');
        else if (c >= 'a' && c <= 'f')
            d = unsigned(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F')
            d = unsigned(c - 'A' + 10);
        else
            return false;
        // A ninth digit is refused before it is shifted in, so at most eight digits are accepted.
        if (n >= 8)
            return false;
        v = (v << 4) | d;
    }
    // Refuses an empty text, and "0x" with no digits after it.
    if (n == 0)
        return false;
    *out = v;
    return true;
}

} // namespace text
} // namespace velkan
