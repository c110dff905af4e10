#include "InternetState.h"

#include <QFile>
#include <QMutex>
#include <QMutexLocker>

namespace velkan {
namespace sys {

namespace {
QMutex g_overrideMutex;
std::function<bool()> g_override;

constexpr unsigned kRouteUp = 0x0001; // RTF_UP
} // namespace

bool hasDefaultRoute(const QString &routeTablePath)
{
    QFile file(routeTablePath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    // Header line first; columns: Iface Destination Gateway Flags RefCnt Use Metric Mask ...
    file.readLine();
    while (!file.atEnd()) {
        const QList<QByteArray> cols = file.readLine().simplified().split(' ');
        if (cols.size() < 8)
            continue;
        if (cols.at(0) == "lo")
            continue;
        bool okDest = false, okFlags = false, okMask = false;
        const unsigned dest = cols.at(1).toUInt(&okDest, 16);
        const unsigned flags = cols.at(3).toUInt(&okFlags, 16);
        const unsigned mask = cols.at(7).toUInt(&okMask, 16);
        if (okDest && okFlags && okMask && dest == 0 && mask == 0 && (flags & kRouteUp))
            return true;
    }
    return false;
}

bool isInternetConnected()
{
    {
        QMutexLocker lock(&g_overrideMutex);
        if (g_override)
            return g_override();
    }
    const QByteArray env = qgetenv("VELKAN_NET_STATE");
    if (env == "online")
        return true;
    if (env == "offline")
        return false;
    return hasDefaultRoute();
}

void setInternetStateOverride(std::function<bool()> provider)
{
    QMutexLocker lock(&g_overrideMutex);
    g_override = std::move(provider);
}

} // namespace sys
} // namespace velkan
