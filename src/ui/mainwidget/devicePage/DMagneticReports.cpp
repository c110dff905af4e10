/*
 * Builds fixed 64-byte reports, zero-filled, for the device page to send. Every magnetic report
 * starts from the same header and carries its sub-command at byte 6. Key masks go at bytes 7 to
 * 28, and per-key values follow them. The SnapTap reports use their own header with the
 * sub-command at byte 2.
 */
#include "DMagneticReports.h"

namespace DMagneticReports {

namespace {

QByteArray magnetic(int sub)
{
    QByteArray r(64, '\0');
    r[0] = 0x01;
    r[1] = 0x29;
    r[5] = 0x18;
    r[6] = static_cast<char>(sub & 0xFF);
    return r;
}

void putMask(QByteArray &r, const QByteArray &mask)
{
    // Copies at most 22 mask bytes into offsets 7 to 28; a shorter mask leaves the rest zero.
    for (int i = 0; i < 22 && i < mask.size(); ++i)
        r[7 + i] = mask[i];
}

QByteArray snapTap(int sub)
{
    QByteArray r(64, '\0');
    r[0] = 0x01;
    r[1] = static_cast<char>(0x90);
    r[2] = static_cast<char>(sub);
    r[5] = 0x01;
    return r;
}

} // namespace

QByteArray keyMask(const QList<KeyPos> &keys)
{
    QByteArray mask(22, '\0');
    for (const KeyPos &k : keys) {
        const int row = k.x();
        const int col = k.y();
        if (row < 0 || row > 5 || col < 0 || col > 21)
            continue;
        // Each column has one byte and each row one bit: row 2, column 5 sets bit 0x04 of byte 5.
        mask[col] = static_cast<char>(static_cast<uint8_t>(mask[col]) | (1 << row));
    }
    return mask;
}

QByteArray applyTrigger(int mode, const QByteArray &mask, int press, int release,
                        int quickPress, int quickRelease)
{
    QByteArray r = magnetic(mode);
    putMask(r, mask);
    // Only the low byte of each value is sent, so 300 would go out as 44.
    r[29] = static_cast<char>(press & 0xFF);
    r[30] = static_cast<char>(release & 0xFF);
    r[31] = static_cast<char>(quickPress & 0xFF);
    r[32] = static_cast<char>(quickRelease & 0xFF);
    return r;
}

QByteArray trackKeys(const QByteArray &mask)
{
    QByteArray r = magnetic(0x02);
    putMask(r, mask);
    return r;
}

QByteArray stopTracking() { return magnetic(0x03); }

QByteArray queryKeySensitivity(int row, int column)
{
    QByteArray r = magnetic(0x05);
    // Row and column sit where a key mask would otherwise go.
    r[7] = static_cast<char>(row & 0xFF);
    r[8] = static_cast<char>(column & 0xFF);
    return r;
}

QByteArray defaultSensitivity() { return magnetic(0x06); }

QByteArray startKeyCalibration(int row, int column)
{
    QByteArray r = magnetic(0x07);
    r[7] = static_cast<char>(row & 0xFF);
    r[8] = static_cast<char>(column & 0xFF);
    return r;
}

QByteArray allKeysCalibration(bool stop)
{
    QByteArray r = magnetic(0x08);
    r[7] = stop ? 1 : 0;
    return r;
}

QByteArray keysCalibrationStart() { return magnetic(0x0F); }
QByteArray keysCalibrationStop() { return magnetic(0x10); }

QByteArray rateOfReturn(int value)
{
    QByteArray r = magnetic(0x09);
    r[7] = 1;
    r[8] = static_cast<char>(value & 0xFF);
    return r;
}

QByteArray antiShake(int value)
{
    QByteArray r = magnetic(0x0A);
    r[7] = 1;
    r[8] = static_cast<char>(value & 0xFF);
    return r;
}

QByteArray snapTapQueryStatus() { return snapTap(2); }

QByteArray snapTapSetStatus(int status)
{
    QByteArray r = snapTap(3);
    // The status byte follows the SnapTap header's fixed byte 5.
    r[6] = static_cast<char>(status & 0xFF);
    return r;
}

} // namespace DMagneticReports
