#include "MacroStyle.h"

#include <QStringList>
#include <QVector>

namespace MacroStyle {

namespace {

QVector<int> fields(const QString &entry)
{
    const QStringList parts = entry.split(QLatin1Char(','));
    QVector<int> out;
    for (int i = 0; i < 4 && i < parts.size(); ++i)
        out.append(qBound(0, parts.at(i).trimmed().toInt(), 255));
    while (out.size() < 3)
        out.append(0);
    return out;
}

// Qt reads an rgba() alpha of 0 or 1 as a fraction of 1 (rgba(0, 0, 0, 1) is
// opaque black); the alpha 1 of 255 is written as a fraction that rounds to it.
QString alphaText(int alpha)
{
    return alpha == 1 ? QStringLiteral("0.004") : QString::number(alpha);
}

} // namespace

QString colour(const QString &entry)
{
    const QVector<int> f = fields(entry);
    if (f.size() == 4)
        return colour(entry, f[3]);
    return QStringLiteral("rgb(%1, %2, %3)").arg(f[0]).arg(f[1]).arg(f[2]);
}

QString colour(const QString &entry, int alpha)
{
    const QVector<int> f = fields(entry);
    return QStringLiteral("rgba(%1, %2, %3, %4)").arg(f[0]).arg(f[1]).arg(f[2]).arg(alphaText(qBound(0, alpha, 255)));
}

QColor toColor(const QString &entry)
{
    const QVector<int> f = fields(entry);
    return QColor(f[0], f[1], f[2], f.size() == 4 ? f[3] : 255);
}

} // namespace MacroStyle
