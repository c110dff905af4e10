#pragma once
// The JSON dialect of the key-layout files. It is JSON with the departures the
// shipped layouts rely on:
// - numbers may carry leading zeros ("Width": 00);
// - strings are bytes of the local 8-bit code page, passed through untouched
//   (escapes are decoded, \uXXXX to UTF-8);
// - object keys are looked up without regard to ASCII case, and a key that
//   occurs twice is taken from its first occurrence.
// Anything else that is not JSON (truncation, trailing text, nesting deeper
// than kMaxDepth) fails the parse; nothing is guessed.
#include <QByteArray>
#include <QString>

#include <utility>
#include <vector>

class LayoutJson
{
public:
    enum Type { Null, Bool, Number, String, Array, Object };

    static constexpr int kMaxDepth = 32;

    LayoutJson() = default;

    // Parses the whole text. On failure returns false, leaves *out as Null and
    // puts a short reason (with the byte offset) into *error when given.
    static bool parse(const QByteArray &text, LayoutJson *out, QString *error = nullptr);

    // The value as a JSON printer writes a string back: in double quotes, with
    // double quote, backslash and control characters escaped; other bytes as
    // they are.
    static QByteArray printString(const QByteArray &bytes);

    Type type() const { return m_type; }
    bool isNumber() const { return m_type == Number; }
    bool isString() const { return m_type == String; }
    bool isArray() const { return m_type == Array; }
    bool isObject() const { return m_type == Object; }

    double number() const { return m_number; }
    // The number as an int, saturated at the int range (fractions cut toward 0).
    int toInt() const;
    const QByteArray &bytes() const { return m_bytes; }

    // Arrays: elements in order. Objects: members in order.
    int size() const { return int(m_items.size()); }
    const LayoutJson &at(int i) const { return m_items[size_t(i)]; }
    // Objects: first member whose key matches without regard to ASCII case; null when absent.
    const LayoutJson *member(const char *key) const;

private:
    friend class LayoutJsonParser;
    Type m_type = Null;
    bool m_bool = false;
    double m_number = 0.0;
    QByteArray m_bytes;
    std::vector<LayoutJson> m_items;
    std::vector<QByteArray> m_keys; // objects only, parallel to m_items
};
