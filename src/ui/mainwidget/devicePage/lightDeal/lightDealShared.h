#pragma once
// Helpers that the lighting engine's source files share: the colour maths of
// the preview and the report sizes of the light frames. Internal to the engine.
#include <QByteArray>
#include <QColor>
#include <QJsonObject>

#include <algorithm>

namespace lightDealDetail {

constexpr int kReportSize = 64;
constexpr int kLedsPerPacket = 18;

inline int capAlpha(int x)
{
    return std::min(x, 200);
}

inline bool isSet(int r, int g, int b)
{
    return r != 0 || g != 0 || b != 0;
}

inline QColor makeColor(int r, int g, int b, int alpha, int factor)
{
    QColor c(qBound(0, r, 255), qBound(0, g, 255), qBound(0, b, 255), 255);
    c.setAlpha(qBound(0, alpha, 255));
    // darker() goes through HSV; the top level must keep the exact colour.
    return factor == 100 ? c : c.darker(factor);
}

// The model's entry of the model table, for the light facts the engine reads.
QJsonObject modelEntry(const QByteArray &likeName);

} // namespace lightDealDetail
