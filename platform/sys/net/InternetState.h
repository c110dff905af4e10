#pragma once
// Whether this machine can reach the internet, as far as a desktop program can
// tell cheaply: is there a usable default route. Tests replace the answer.
#include <QString>

#include <functional>

namespace velkan {
namespace sys {

// True when the routing table (in the format of /proc/net/route) holds an up
// default route (destination 0, mask 0) on an interface other than loopback.
bool hasDefaultRoute(const QString &routeTablePath = QStringLiteral("/proc/net/route"));

// The current answer: the override when one is set, else VELKAN_NET_STATE
// ("online"/"offline") when set, else hasDefaultRoute(). Thread-safe.
bool isInternetConnected();

// Replaces the answer of isInternetConnected(); an empty function restores the
// real test. Thread-safe.
void setInternetStateOverride(std::function<bool()> provider);

} // namespace sys
} // namespace velkan
