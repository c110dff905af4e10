#pragma once

// Pure builders of the light-setting reports: 0x06 keyboard light, 0x07 side
// light and 0x08 per-key custom colours. The caller passes the time stamp so
// that a report is a function of its inputs alone.

#include <velkansdk/VelkanXml.h>

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QVector>

namespace DLightReports {

constexpr int kGridRows = 6;
constexpr int kGridColumns = 22;
constexpr int kGridKeys = kGridRows * kGridColumns;  // 132
constexpr int kCustomPackets = 8;

// Low 16 bits of a millisecond clock, as the reports carry it.
quint16 stampOf(qint64 msecsSinceEpoch);

// 0x06 sub 0: the keyboard effect. Full colour goes out as 0 in Static.
QByteArray keyboardLight(const colorInfoData &record, quint16 stamp);
// 0x07 sub 0: the side-light effect, same payload, length byte 0x0D.
QByteArray sideLight(const colorInfoData &record, quint16 stamp);
// The 0x06 that closes a custom upload: full colour as stored (Static too),
// no stamp.
QByteArray customUploadClose(const colorInfoData &record);

// One 0x08 packet: slot, packet number, values (low bytes, at most 58).
QByteArray customLedPacket(int slot, int packetNumber, const QList<int> &values);
// The eight 0x08 packets of a 6 x 22 colour grid in row-major order
// (132 colours; missing entries go out black).
QList<QByteArray> customLedPackets(int slot, const QVector<QColor> &grid);

} // namespace DLightReports
