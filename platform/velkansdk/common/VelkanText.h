#pragma once
// Bounded text helpers for the SDK's fixed-size C records.
//
// Every fixed char field in a record is filled through these: the copy never
// writes past the field, always NUL-terminates, clears the rest of the field
// (records are compared and hashed bytewise), and never cuts a UTF-8 sequence
// in half. Numbers that cross the boundary as text use the decimal helpers.
#include <cstddef>
#include <cstdint>
#include <string>

namespace velkan {
namespace text {

// Length of the longest prefix of s[0..len) that is at most maxBytes long and
// ends on a UTF-8 character boundary. Malformed bytes count as one character.
size_t utf8PrefixLength(const char *s, size_t len, size_t maxBytes);

// Copies src into dst[dstSize]: at most dstSize-1 bytes, cut on a character
// boundary, NUL-terminated, the rest of dst zeroed. Returns the bytes copied.
// Sets *truncated (when given) if src did not fit. dstSize == 0 does nothing.
size_t copyText(char *dst, size_t dstSize, const char *src, bool *truncated = nullptr);
size_t copyText(char *dst, size_t dstSize, const std::string &src, bool *truncated = nullptr);

// Fixed-size array overloads: copyText(rec.name, value).
template <size_t N>
inline size_t copyText(char (&dst)[N], const char *src, bool *truncated = nullptr)
{
    return copyText(dst, N, src, truncated);
}
template <size_t N>
inline size_t copyText(char (&dst)[N], const std::string &src, bool *truncated = nullptr)
{
    return copyText(dst, N, src, truncated);
}

// Reads a NUL-terminated field that may lack its terminator (at most N bytes).
std::string fieldText(const char *field, size_t fieldSize);
template <size_t N>
inline std::string fieldText(const char (&field)[N])
{
    return fieldText(field, N);
}

// True when s is well-formed UTF-8 (no overlongs, no surrogates, <= U+10FFFF).
bool isValidUtf8(const char *s, size_t len);

// Decimal text. parse* accept optional leading/trailing ASCII blanks and an
// optional sign ('-' only for the signed form); anything else, an empty text or
// a value out of range gives false and leaves *out untouched.
bool parseDecimal(const char *s, long long *out);
bool parseDecimal(const std::string &s, long long *out);
bool parseUnsigned(const char *s, unsigned long long *out);
bool parseInt(const char *s, int *out);

// Decimal text of v.
std::string decimal(long long v);
// Writes the decimal text of v into dst[dstSize]; false (and dst emptied) when
// it does not fit.
bool writeDecimal(char *dst, size_t dstSize, long long v);

// Four lowercase hex digits, as paths and ids carry VID/PID ("046d").
std::string hex4(unsigned v);
// Parses up to 8 hex digits (optional 0x prefix); false on anything else.
bool parseHex(const char *s, unsigned *out);

} // namespace text
} // namespace velkan
