#pragma once
// Free names, made the way an export names its file when the name is taken:
// "Name", then "Name (2)", "Name (3)", ... Header-only, so that the widget-free
// file readers that are compiled on their own can use it too.
#include <QString>

#include <functional>

namespace DFreeName {

constexpr int kMaxTries = 999;

// "<base>" for n 1, else "<base> (n)"; with maxBytes > 0 the base is cut (on a
// character) so that the whole fits in that many UTF-8 bytes.
inline QString numbered(const QString &base, int n, int maxBytes = 0)
{
    const QString tail = n == 1 ? QString() : QStringLiteral(" (%1)").arg(n);
    QString head = base;
    while (maxBytes > 0 && !head.isEmpty() && (head + tail).toUtf8().size() > maxBytes)
        head.chop(head.size() >= 2 && head.at(head.size() - 1).isLowSurrogate() ? 2 : 1);
    return head + tail;
}

// The first numbered name of `base` that is not `taken`; empty when the first
// kMaxTries all are.
inline QString first(const QString &base, const std::function<bool(const QString &)> &taken, int maxBytes = 0)
{
    for (int n = 1; n <= kMaxTries; ++n) {
        const QString name = numbered(base, n, maxBytes);
        if (!taken(name))
            return name;
    }
    return QString();
}

} // namespace DFreeName
