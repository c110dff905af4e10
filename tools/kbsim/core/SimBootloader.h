#pragma once
// The device side of the bootloader protocol (platform/velkansdk/firmware/
// PROTOCOL.md), written from that page with the simulator's own code: it takes
// an image in data reports, acknowledges and reports gaps, and at the end
// checks length, CRC-32 and the image's information text before it marks the
// image valid.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace kbsim {

struct BootFaults {
    int corruptData = 0;   // corrupt the next N images taken (the CRC then differs)
    int failEnd = 0;       // refuse the next N ends (status 6, write failed)
    int dropData = 0;      // lose the next N data reports (the device reports a gap)
    int dropDataAt = -1;   // lose every data report at this offset (endless gaps)
    int jlCode = 0;        // chip-vendor device: the next end answers this status
};

class SimBootloader
{
public:
    struct Answer {
        QByteArray report;
        bool ack = false; // a held count (0xB2): the acknowledgement knobs apply
    };

    // modelNames: the model's like name and the names it had before; an
    // image naming any of them is for this model.
    SimBootloader(const QStringList &modelNames, bool dongleRole, int blockSize);

    QList<Answer> handle(const QByteArray &in);

    // After an end with status 0: the new image's facts.
    bool imageValid() const { return m_valid; }
    QString newVersion() const { return m_version; }
    quint32 imageLength() const { return m_length; }
    quint32 imageCrc() const { return m_crc; }
    int begins() const { return m_begins; }
    quint32 heldBytes() const { return quint32(m_data.size()); }

    BootFaults faults;

    static quint32 crc32(const QByteArray &data);
    // The information text's offset for a block size; -1 when unknown.
    static int infoOffset(int blockSize);

private:
    static QByteArray answer(int command);
    QStringList m_modelNames;
    bool m_dongle;
    int m_blockSize;
    bool m_open = false;
    bool m_gapSent = false;
    quint32 m_lastOffset = 0;
    quint32 m_length = 0, m_crc = 0, m_expectCrc = 0;
    QByteArray m_data;
    int m_taken = 0;
    int m_begins = 0;
    bool m_valid = false;
    QString m_version;
};

} // namespace kbsim
