/*
 * Builds 64-byte reports from records and colour grids without touching a device. Byte 0 is always
 * 0x01 and byte 1 is the command. effect fills the payload shared by 0x06 and 0x07, putStamp adds
 * the time stamp to the live reports, and customLedPackets splits a 132-key grid into eight 0x08
 * packets. Bytes that nothing writes stay zero.
 */
#include "DLightReports.h"

namespace DLightReports {

namespace {

// Keeps the low 8 bits, so 300 becomes 44 and -1 becomes 255.
char low(int v) { return static_cast<char>(v & 0xFF); }

// A level is stored from 1 and sent from 0; out-of-range levels (a damaged
// profile) are clamped so the byte never wraps.
char level(int v) { return low(qBound(1, v, 256) - 1); }

// Bytes 0 to 17 of 0x06 and 0x07; byte 5 is fixed per command whatever follows.
QByteArray effect(int command, int lengthByte, const colorInfoData &c, bool forceStaticFullColour)
{
    // The report starts zero-filled, so bytes 2 to 4 and 18 to 63 stay zero unless putStamp writes
    // the last two.
    QByteArray r(64, '\0');
    r[0] = 0x01;
    r[1] = low(command);
    r[5] = low(lengthByte);
    r[6] = low(c.ledType);
    r[7] = level(c.brightness);
    r[8] = level(c.speed);
    r[9] = low(c.colorR1);
    r[10] = low(c.colorG1);
    r[11] = low(c.colorB1);
    r[12] = low(c.colorR2);
    r[13] = low(c.colorG2);
    r[14] = low(c.colorB2);
    r[15] = low(c.direction);
    // For example, a Static record (ledType 0) with fullColorFlag 1 sends 0 here from
    // keyboardLight but 1 from customUploadClose.
    r[16] = (forceStaticFullColour && c.ledType == 0) ? char(0) : low(c.fullColorFlag);
    r[17] = low(c.extValue1);
    return r;
}

void putStamp(QByteArray &r, quint16 stamp)
{
    // High byte first: stamp 0x1234 puts 0x12 in byte 62 and 0x34 in byte 63.
    r[62] = low(stamp >> 8);
    r[63] = low(stamp);
}

} // namespace

quint16 stampOf(qint64 msecsSinceEpoch)
{
    // The stamp wraps every 65536 ms; for example, 0x12345 ms gives 0x2345.
    return static_cast<quint16>(msecsSinceEpoch & 0xFFFF);
}

QByteArray keyboardLight(const colorInfoData &record, quint16 stamp)
{
    QByteArray r = effect(0x06, 0x0E, record, true);
    putStamp(r, stamp);
    return r;
}

QByteArray sideLight(const colorInfoData &record, quint16 stamp)
{
    QByteArray r = effect(0x07, 0x0D, record, true);
    putStamp(r, stamp);
    return r;
}

QByteArray customUploadClose(const colorInfoData &record)
{
    return effect(0x06, 0x0E, record, false);
}

QByteArray customLedPacket(int slot, int packetNumber, const QList<int> &values)
{
    QByteArray r(64, '\0');
    r[0] = 0x01;
    r[1] = 0x08;
    r[2] = low(slot);
    r[4] = low(packetNumber);
    // At most 58 values fit, in bytes 6 to 63; extra values are dropped, and byte 5 holds the
    // count actually sent.
    const int n = qMin(values.size(), 58);
    r[5] = low(n);
    for (int i = 0; i < n; ++i)
        r[6 + i] = low(values.at(i));
    return r;
}

QList<QByteArray> customLedPackets(int slot, const QVector<QColor> &grid)
{
    QList<QByteArray> packets;
    QList<int> values;
    int packet = 0;
    for (int k = 0; k < kGridKeys; ++k) {
        // For a grid shorter than 132, or an invalid colour, that key is sent black.
        const QColor c = k < grid.size() && grid.at(k).isValid() ? grid.at(k) : QColor(0, 0, 0);
        values << c.red() << c.green() << c.blue();
        const int n = k + 1;
        // Every 18 keys (54 values) close a packet: packets 0 to 6 close after keys 18, 36, and so
        // on up to 126. The last 6 keys make packet 7, with 18 values, when key 132 is reached,
        // which gives eight packets in all.
        if (n % 18 == 0) {
            packets << customLedPacket(slot, packet, values);
            values.clear();
            ++packet;
        } else if (n % 18 == 6 && packet == 7) {
            packets << customLedPacket(slot, packet, values);
            values.clear();
        }
    }
    return packets;
}

} // namespace DLightReports
