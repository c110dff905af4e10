/*
 * Plays the device side of a firmware update carried in 64-byte reports, where byte 0 must be 0x01
 * and byte 1 holds the command. A begin (0xB0) checks the announced length, block size and role,
 * then resets the transfer. Data reports (0xB1) are appended only in order, and a gap is reported
 * once per run of lost data. An end (0xB4) checks the held image's length, CRC-32 and information
 * text before it records the image as valid. Answers come back as a list, with held-count
 * acknowledgements (0xB2) flagged. The public fault counters are used up as reports arrive.
 */
#include "SimBootloader.h"

#include <QStringList>

namespace kbsim {

namespace {

// Reads four bytes at the offset as a little-endian value: it walks from the highest byte down,
// shifting left each time. For example, the bytes 10 00 00 00 give 16.
quint32 le32(const QByteArray &r, int at)
{
    quint32 v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | quint8(r.at(at + i));
    return v;
}

// Writes the value back in the same little-endian order that le32 reads, low byte first.
void setLe32(QByteArray &r, int at, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        r[at + i] = char((v >> (8 * i)) & 0xFF);
}

} // namespace

SimBootloader::SimBootloader(const QStringList &modelNames, bool dongleRole, int blockSize)
    : m_modelNames(modelNames), m_dongle(dongleRole), m_blockSize(blockSize)
{
}

// Computes the standard reflected CRC-32 (polynomial 0xEDB88320, initial value and final XOR all
// ones), one bit at a time. The mask 0u - (crc & 1u) is all ones only when the low bit is set, so
// the polynomial is XORed in without a branch.
quint32 SimBootloader::crc32(const QByteArray &data)
{
    quint32 crc = 0xFFFFFFFFu;
    for (char ch : data) {
        crc ^= quint8(ch);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

int SimBootloader::infoOffset(int blockSize)
{
    if (blockSize == 0x80000)
        return 0x10840;
    if (blockSize == 0x40000)
        return 0x1FE1C;
    return -1;
}

QByteArray SimBootloader::answer(int command)
{
    QByteArray r(64, 0);
    r[0] = 0x01;
    r[1] = char(command);
    return r;
}

// Ignores any report that is not exactly 64 bytes or whose byte 0 is not 0x01, and returns an
// empty list for it.
QList<SimBootloader::Answer> SimBootloader::handle(const QByteArray &in)
{
    QList<Answer> out;
    if (in.size() != 64 || quint8(in.at(0)) != 0x01)
        return out;
    switch (quint8(in.at(1))) {
    case 0xB0: {
        ++m_begins;
        // The begin carries the length at byte 2, the expected CRC at 6, the block size at 10 and
        // the role flag at 14.
        const quint32 length = le32(in, 2);
        const quint32 block = le32(in, 6 + 4);
        const bool dongle = in.at(14) != 0;
        QByteArray a = answer(0xB0);
        // The checks run in order, so only the first failure is reported: 1 for a length that is
        // zero or larger than a block, 2 for a block size that differs, 3 for the wrong role.
        int status = 0;
        if (length == 0 || length > quint32(m_blockSize))
            status = 1;
        else if (block != quint32(m_blockSize))
            status = 2;
        else if (dongle != m_dongle)
            status = 3;
        a[2] = char(status);
        // The transfer state is reset even when the begin is refused, and m_open stays false so
        // data is dropped until a good begin arrives.
        m_open = status == 0;
        m_length = length;
        m_expectCrc = le32(in, 6);
        m_data.clear();
        m_taken = 0;
        m_gapSent = false;
        m_lastOffset = 0;
        out.append({a, false});
        break;
    }
    case 0xB1: {
        if (!m_open)
            break;
        const quint32 offset = le32(in, 2);
        const int count = quint8(in.at(6));
        // The host went back to send again: a new gap may be reported.
        if (offset < m_lastOffset)
            m_gapSent = false;
        m_lastOffset = offset;
        if (faults.dropDataAt >= 0 && offset == quint32(faults.dropDataAt))
            break;
        if (faults.dropData > 0) {
            --faults.dropData;
            break;
        }
        // Any data that does not continue the held bytes gets one gap answer carrying the count
        // held so far. Further reports stay silent until the host sends from a lower offset again
        // or an in-order report lands.
        if (offset != quint32(m_data.size())) {
            if (!m_gapSent) {
                QByteArray a = answer(0xB3);
                setLe32(a, 2, quint32(m_data.size()));
                out.append({a, false});
                m_gapSent = true;
            }
            break;
        }
        if (count < 1 || count > 56 || offset + quint32(count) > m_length)
            break; // a report that cannot be part of the image
        m_gapSent = false;
        m_data.append(in.mid(8, count));
        ++m_taken;
        // Acknowledges every 64th accepted report and also the last one. With full 56-byte
        // reports, the first acknowledgement says 3584 bytes.
        if (m_taken % 64 == 0 || quint32(m_data.size()) == m_length) {
            QByteArray a = answer(0xB2);
            setLe32(a, 2, quint32(m_data.size()));
            out.append({a, true});
        }
        break;
    }
    case 0xB4: {
        QByteArray a = answer(0xB4);
        int status = 0;
        if (!m_open) {
            status = 5;
        } else {
            // The check runs on a copy, so a corruption fault changes only this verdict (by
            // flipping the middle byte with 0x5A), not the held data.
            QByteArray image = m_data;
            if (faults.corruptData > 0 && !image.isEmpty()) {
                --faults.corruptData;
                image[image.size() / 2] = char(image.at(image.size() / 2) ^ 0x5A);
            }
            const int at = infoOffset(m_blockSize);
            // The information text is at most 50 bytes at the block-size offset and ends at the
            // first NUL. Its comma-separated fields must number at least six: field 4 must name
            // this model (case-insensitively) and field 5 becomes the new version.
            QByteArray info = at >= 0 ? image.mid(at, 50) : QByteArray();
            const int nul = info.indexOf('\0');
            if (nul >= 0)
                info.truncate(nul);
            const QStringList fields = QString::fromLatin1(info).split(QLatin1Char(','));
            // Status order is 1 for wrong length, 2 for CRC mismatch, 3 for bad information text
            // and 6 for an injected write failure; only status 0 records the image.
            if (quint32(image.size()) != m_length)
                status = 1;
            else if (crc32(image) != m_expectCrc)
                status = 2;
            else if (fields.size() < 6 || !m_modelNames.contains(fields.at(4), Qt::CaseInsensitive))
                status = 3;
            else if (faults.failEnd > 0) {
                --faults.failEnd;
                status = 6;
            }
            if (status == 0) {
                m_valid = true;
                m_version = fields.at(5);
                m_crc = m_expectCrc;
            }
        }
        // Every end closes the transfer, whatever its status, so a retry needs a new begin.
        m_open = false;
        a[2] = char(status);
        out.append({a, false});
        break;
    }
    default:
        break; // a bootloader knows nothing else
    }
    return out;
}

} // namespace kbsim
