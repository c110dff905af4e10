#pragma once
// The chip vendor's upgrade device as the simulator plays it: query, begin,
// data (each answered with the bytes held) and end (platform/jlupgrade/README.md),
// coded from that page with the simulator's own code.
#include <QByteArray>
#include <QList>
#include <QString>

namespace kbsim {

class SimChipDevice
{
public:
    SimChipDevice(const QString &likeName, const QString &version);
    QList<QByteArray> handle(const QByteArray &in);
    bool imageValid() const { return m_valid; }
    QString newVersion() const { return m_newVersion; }
    quint32 imageLength() const { return quint32(m_data.size()); }
    quint32 imageCrc() const { return m_crc; }
    int jlCode = 0; // answer the next end with this status

private:
    QString m_likeName;
    QString m_version;
    bool m_open = false, m_valid = false;
    quint32 m_length = 0, m_crc = 0;
    QByteArray m_data, m_beginVersion;
    QString m_newVersion;
};

} // namespace kbsim
