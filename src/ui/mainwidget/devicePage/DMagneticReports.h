#pragma once

// Pure builders of the magnetic-axis reports (0x29) and the SnapTap status
// reports (0x90 subs 2 and 3) that the device page sends for Hall-effect keys.

#include <QByteArray>
#include <QList>
#include <QPoint>

namespace DMagneticReports {

// A key position: x = row (0-5), y = column (0-21).
using KeyPos = QPoint;

// 22 column bytes, bit r of byte c is the key at row r, column c. Positions
// outside the 6 x 22 grid are ignored.
QByteArray keyMask(const QList<KeyPos> &keys);

QByteArray applyTrigger(int mode, const QByteArray &mask, int press, int release,
                        int quickPress, int quickRelease);
QByteArray trackKeys(const QByteArray &mask);
QByteArray stopTracking();
QByteArray queryKeySensitivity(int row, int column);
QByteArray defaultSensitivity();
QByteArray startKeyCalibration(int row, int column);
QByteArray allKeysCalibration(bool stop);
QByteArray keysCalibrationStart();
QByteArray keysCalibrationStop();
QByteArray rateOfReturn(int value);
QByteArray antiShake(int value);
QByteArray snapTapQueryStatus();
QByteArray snapTapSetStatus(int status);

} // namespace DMagneticReports
