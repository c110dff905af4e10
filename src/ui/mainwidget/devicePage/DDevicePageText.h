#pragma once
// Text helpers shared by the device page's source files: fixed-size fields
// of the device records and numbers for the profile files.
#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstring>

namespace DDevicePageText {

inline QString latin1(const char *text, size_t size)
{
    return QString::fromLocal8Bit(text, static_cast<int>(strnlen(text, size)));
}

template <size_t N>
inline QString fieldText(const char (&text)[N])
{
    return latin1(text, N);
}

inline QByteArray numText(int n)
{
    return QByteArray::number(n);
}

} // namespace DDevicePageText
