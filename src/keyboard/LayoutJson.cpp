/*
 * Reads JSON into a LayoutJson tree by byte-oriented recursive descent. LayoutJsonParser moves a
 * pointer between m_begin and m_end, each parse function consumes its value and fills the node in
 * place, and the first error is recorded with its byte offset. Strings stay byte arrays with
 * escapes decoded to UTF-8. Objects keep member names and values in parallel lists in file order.
 * printString goes the other way for captions, member looks names up without regard to case, and
 * toInt clamps numbers into int range.
 */
#include "LayoutJson.h"

#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <cstring>

class LayoutJsonParser
{
public:
    LayoutJsonParser(const char *data, int size) : m_p(data), m_begin(data), m_end(data + size) {}

    bool parseRoot(LayoutJson *out)
    {
        skipSpace();
        if (!parseValue(out, 0))
            return false;
        skipSpace();
        // A NUL terminator (and anything after it) ends the text, as for a C reader.
        if (m_p < m_end && *m_p != '\0')
            return fail("text after the end of the document");
        return true;
    }

    QString error() const { return m_error; }

private:
    bool fail(const char *what)
    {
        // Only the first failure is kept, and outer levels just return false, so the message and
        // offset are those of the innermost error.
        if (m_error.isEmpty())
            m_error = QStringLiteral("%1 at byte %2").arg(QLatin1String(what)).arg(m_p - m_begin);
        return false;
    }

    void skipSpace()
    {
        // Any byte up to 32 counts as space, control bytes included, except NUL, which ends the
        // text instead.
        while (m_p < m_end && (unsigned char)*m_p <= 32 && *m_p != '\0')
            ++m_p;
    }

    bool literal(const char *word)
    {
        size_t n = strlen(word);
        if (size_t(m_end - m_p) < n || memcmp(m_p, word, n) != 0)
            return fail("unknown literal");
        m_p += n;
        return true;
    }

    bool parseValue(LayoutJson *out, int depth)
    {
        // The root is depth 0 and each array or object level adds one, so recursion is bounded by
        // kMaxDepth however deeply the text is nested.
        if (depth > LayoutJson::kMaxDepth)
            return fail("nesting too deep");
        if (m_p >= m_end)
            return fail("unexpected end");
        switch (*m_p) {
        case '{':
            return parseObject(out, depth);
        case '[':
            return parseArray(out, depth);
        case '"':
            out->m_type = LayoutJson::String;
            return parseString(&out->m_bytes);
        // The type is set before the literal is checked; on a mismatch the whole parse fails, so
        // the node is discarded anyway.
        case 't':
            out->m_type = LayoutJson::Bool;
            out->m_bool = true;
            return literal("true");
        case 'f':
            out->m_type = LayoutJson::Bool;
            out->m_bool = false;
            return literal("false");
        case 'n':
            out->m_type = LayoutJson::Null;
            return literal("null");
        default:
            if (*m_p == '-' || (*m_p >= '0' && *m_p <= '9'))
                return parseNumber(out);
            return fail("unexpected character");
        }
    }

    bool parseNumber(LayoutJson *out)
    {
        const char *start = m_p;
        if (*m_p == '-')
            ++m_p;
        const char *digits = m_p;
        while (m_p < m_end && *m_p >= '0' && *m_p <= '9')
            ++m_p;
        // This follows the JSON number shape except that leading zeros pass: 007 is read as 7,
        // while -, 1. and 1e are refused.
        if (m_p == digits)
            return fail("number without digits");
        if (m_p < m_end && *m_p == '.') {
            ++m_p;
            const char *frac = m_p;
            while (m_p < m_end && *m_p >= '0' && *m_p <= '9')
                ++m_p;
            if (m_p == frac)
                return fail("number without fraction digits");
        }
        if (m_p < m_end && (*m_p == 'e' || *m_p == 'E')) {
            ++m_p;
            if (m_p < m_end && (*m_p == '+' || *m_p == '-'))
                ++m_p;
            const char *exp = m_p;
            while (m_p < m_end && *m_p >= '0' && *m_p <= '9')
                ++m_p;
            if (m_p == exp)
                return fail("number without exponent digits");
        }
        // The token is copied so strtod sees a terminated buffer and cannot read past m_end; 1e400
        // overflows to infinity and is refused.
        QByteArray text(start, int(m_p - start));
        out->m_type = LayoutJson::Number;
        out->m_number = strtod(text.constData(), nullptr);
        if (!std::isfinite(out->m_number))
            return fail("number out of range");
        return true;
    }

    static void appendUtf8(QByteArray *to, unsigned cp)
    {
        // Encodes one code point in 1 to 4 bytes. For example U+00E9 gives C3 A9, since 0xE9 >> 6
        // is 3 and 0xE9 & 0x3F is 0x29.
        if (cp < 0x80) {
            to->append(char(cp));
        } else if (cp < 0x800) {
            to->append(char(0xC0 | (cp >> 6)));
            to->append(char(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            to->append(char(0xE0 | (cp >> 12)));
            to->append(char(0x80 | ((cp >> 6) & 0x3F)));
            to->append(char(0x80 | (cp & 0x3F)));
        } else {
            to->append(char(0xF0 | (cp >> 18)));
            to->append(char(0x80 | ((cp >> 12) & 0x3F)));
            to->append(char(0x80 | ((cp >> 6) & 0x3F)));
            to->append(char(0x80 | (cp & 0x3F)));
        }
    }

    bool hex4(unsigned *value)
    {
        // At least four bytes must remain. On a bad digit m_p has not moved, so the error offset
        // points at the first hex digit.
        if (m_end - m_p < 4)
            return fail("short \\u escape");
        unsigned v = 0;
        for (int i = 0; i < 4; ++i) {
            char c = m_p[i];
            v <<= 4;
            if (c >= '0' && c <= '9')
                v |= unsigned(c - '0');
            else if (c >= 'a' && c <= 'f')
                v |= unsigned(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                v |= unsigned(c - 'A' + 10);
            else
                return fail("bad \\u escape");
        }
        m_p += 4;
        *value = v;
        return true;
    }

    bool parseString(QByteArray *to)
    {
        ++m_p; // opening quote
        to->clear();
        while (true) {
            // A NUL byte inside a string counts as the end of the text, so the string is reported
            // as unterminated.
            if (m_p >= m_end || *m_p == '\0')
                return fail("unterminated string");
            char c = *m_p++;
            if (c == '"')
                return true;
            // Unescaped bytes, including non-ASCII and raw control bytes, are copied unchanged; no
            // UTF-8 check is made.
            if (c != '\\') {
                to->append(c);
                continue;
            }
            if (m_p >= m_end)
                return fail("unterminated escape");
            char e = *m_p++;
            switch (e) {
            case '"': to->append('"'); break;
            case '\\': to->append('\\'); break;
            case '/': to->append('/'); break;
            case 'b': to->append('\b'); break;
            case 'f': to->append('\f'); break;
            case 'n': to->append('\n'); break;
            case 'r': to->append('\r'); break;
            case 't': to->append('\t'); break;
            case 'u': {
                unsigned cp = 0;
                if (!hex4(&cp))
                    return false;
                if (cp >= 0xDC00 && cp <= 0xDFFF)
                    return fail("lone low surrogate");
                if (cp >= 0xD800 && cp <= 0xDBFF) {
                    unsigned lo = 0;
                    if (m_end - m_p < 2 || m_p[0] != '\\' || m_p[1] != 'u')
                        return fail("lone high surrogate");
                    m_p += 2;
                    if (!hex4(&lo))
                        return false;
                    if (lo < 0xDC00 || lo > 0xDFFF)
                        return fail("bad surrogate pair");
                    cp = 0x10000 + (((cp & 0x3FF) << 10) | (lo & 0x3FF));
                }
                appendUtf8(to, cp);
                break;
            }
            default:
                return fail("unknown escape");
            }
        }
    }

    bool parseArray(LayoutJson *out, int depth)
    {
        ++m_p;
        out->m_type = LayoutJson::Array;
        skipSpace();
        // An empty array is taken before the loop. Inside the loop a trailing comma such as [1,]
        // reaches parseValue at the bracket and fails as an unexpected character.
        if (m_p < m_end && *m_p == ']') {
            ++m_p;
            return true;
        }
        while (true) {
            skipSpace();
            out->m_items.emplace_back();
            if (!parseValue(&out->m_items.back(), depth + 1))
                return false;
            skipSpace();
            if (m_p >= m_end)
                return fail("unterminated array");
            if (*m_p == ',') {
                ++m_p;
                continue;
            }
            if (*m_p == ']') {
                ++m_p;
                return true;
            }
            return fail("expected , or ] in array");
        }
    }

    bool parseObject(LayoutJson *out, int depth)
    {
        ++m_p;
        out->m_type = LayoutJson::Object;
        skipSpace();
        if (m_p < m_end && *m_p == '}') {
            ++m_p;
            return true;
        }
        while (true) {
            skipSpace();
            // A trailing comma in an object, as in {"a":1,}, fails here as a missing member name.
            if (m_p >= m_end || *m_p != '"')
                return fail("expected a member name");
            QByteArray key;
            if (!parseString(&key))
                return false;
            skipSpace();
            if (m_p >= m_end || *m_p != ':')
                return fail("expected : after a member name");
            ++m_p;
            skipSpace();
            // Duplicate names are all kept in order, and member returns the first match.
            out->m_keys.push_back(key);
            out->m_items.emplace_back();
            if (!parseValue(&out->m_items.back(), depth + 1))
                return false;
            skipSpace();
            if (m_p >= m_end)
                return fail("unterminated object");
            if (*m_p == ',') {
                ++m_p;
                continue;
            }
            if (*m_p == '}') {
                ++m_p;
                return true;
            }
            return fail("expected , or } in object");
        }
    }

    const char *m_p;
    const char *m_begin;
    const char *m_end;
    QString m_error;
};

bool LayoutJson::parse(const QByteArray &text, LayoutJson *out, QString *error)
{
    LayoutJsonParser parser(text.constData(), text.size());
    LayoutJson root;
    // Parsing into a local root leaves out untouched until the end. On failure out is reset to an
    // empty value, and error is written only when a pointer is given.
    if (!parser.parseRoot(&root)) {
        *out = LayoutJson();
        if (error)
            *error = parser.error();
        return false;
    }
    *out = std::move(root);
    return true;
}

QByteArray LayoutJson::printString(const QByteArray &bytes)
{
    QByteArray out;
    out.reserve(bytes.size() + 2);
    out.append('"');
    for (char ch : bytes) {
        unsigned char c = (unsigned char)ch;
        switch (c) {
        case '"': out.append("\\\""); break;
        case '\\': out.append("\\\\"); break;
        case '\b': out.append("\\b"); break;
        case '\f': out.append("\\f"); break;
        case '\n': out.append("\\n"); break;
        case '\r': out.append("\\r"); break;
        case '\t': out.append("\\t"); break;
        default:
            if (c < 32) {
                char buf[8];
                snprintf(buf, sizeof buf, "\\u%04x", c);
                out.append(buf);
            } else {
                out.append(ch);
            }
        }
    }
    out.append('"');
    return out;
}

int LayoutJson::toInt() const
{
    // Clamps to the int range and otherwise truncates toward zero: 2.9 gives 2, -2.9 gives -2 and
    // 1e12 gives INT_MAX.
    if (m_number >= double(INT_MAX))
        return INT_MAX;
    if (m_number <= double(INT_MIN))
        return INT_MIN;
    return int(m_number);
}

const LayoutJson *LayoutJson::member(const char *key) const
{
    // Arrays, strings and other non-objects have no members and give null.
    if (m_type != Object)
        return nullptr;
    const size_t n = strlen(key);
    for (size_t i = 0; i < m_keys.size(); ++i) {
        const QByteArray &k = m_keys[i];
        // The length is compared first so a prefix cannot match, and the comparison ignores case,
        // so posx finds PosX.
        if (size_t(k.size()) == n && qstrnicmp(k.constData(), key, uint(n)) == 0)
            return &m_items[i];
    }
    return nullptr;
}
