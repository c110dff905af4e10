#pragma once
// Machine facts for the log banner, from /proc and sysinfo(2).
#include <QString>
#include <QtGlobal>

namespace velkan {
namespace sys {

// "model name" of the first processor in a /proc/cpuinfo-format file; empty when absent.
QString processorName(const QString &cpuinfoPath = QStringLiteral("/proc/cpuinfo"));

struct MemoryFacts
{
    quint64 availableBytes = 0;
    quint64 totalBytes = 0;
};
// MemAvailable and MemTotal of a /proc/meminfo-format file, sysinfo(2) as fallback.
MemoryFacts memoryFacts(const QString &meminfoPath = QStringLiteral("/proc/meminfo"));

// "64bit" for a 64-bit process, else "32bit".
QString processBitness();

} // namespace sys
} // namespace velkan
