#include "SystemFacts.h"

#include <QFile>

#include <sys/sysinfo.h>

namespace velkan {
namespace sys {

QString processorName(const QString &cpuinfoPath)
{
    QFile file(cpuinfoPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    // /proc files have no size, so atEnd() is true before the first read: read
    // lines until there are none.
    for (QByteArray line = file.readLine(); !line.isEmpty(); line = file.readLine()) {
        const int colon = line.indexOf(':');
        if (colon < 0)
            continue;
        if (line.left(colon).trimmed() == "model name")
            return QString::fromUtf8(line.mid(colon + 1).trimmed());
    }
    return QString();
}

MemoryFacts memoryFacts(const QString &meminfoPath)
{
    MemoryFacts facts;
    QFile file(meminfoPath);
    if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        for (QByteArray line = file.readLine(); !line.isEmpty(); line = file.readLine()) {
            const QList<QByteArray> cols = line.simplified().split(' ');
            if (cols.size() < 2)
                continue;
            const quint64 kib = cols.at(1).toULongLong();
            if (cols.at(0) == "MemTotal:")
                facts.totalBytes = kib * 1024;
            else if (cols.at(0) == "MemAvailable:")
                facts.availableBytes = kib * 1024;
        }
    }
    if (facts.totalBytes == 0) {
        struct sysinfo info {};
        if (::sysinfo(&info) == 0) {
            facts.totalBytes = quint64(info.totalram) * info.mem_unit;
            facts.availableBytes = quint64(info.freeram) * info.mem_unit;
        }
    }
    return facts;
}

QString processBitness()
{
    return sizeof(void *) == 8 ? QStringLiteral("64bit") : QStringLiteral("32bit");
}

} // namespace sys
} // namespace velkan
