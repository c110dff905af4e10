/*
 * Plays the chip vendor's upgrade device over 64-byte reports with byte 0 set to 0x01. A query
 * (0xC0) returns the like name and version. A begin (0xC1) opens a transfer when the name matches.
 * Each data report (0xC2) is answered with the number of bytes held. An end (0xC3) checks length
 * and CRC-32 before it takes the version that came with the begin. The public jlCode forces one
 * end status and is then cleared.
 */
#include "SimChipDevice.h"

#include "SimBootloader.h"

namespace kbsim {

namespace {

quint32 le32(const QByteArray &r, int at)
{
    quint32 v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | quint8(r.at(at + i));
    return v;
}

QByteArray answer(int command)
{
    QByteArray r(64, 0);
    r[0] = 0x01;
    r[1] = char(command);
    return r;
}

} // namespace

SimChipDevice::SimChipDevice(const QString &likeName, const QString &version)
    : m_likeName(likeName), m_version(version)
{
}

QList<QByteArray> SimChipDevice::handle(const QByteArray &in)
{
    QList<QByteArray> out;
    if (in.size() != 64 || quint8(in.at(0)) != 0x01)
        return out;
    switch (quint8(in.at(1))) {
    case 0xC0: {
        QByteArray a = answer(0xC0);
        // The like name fills up to 16 bytes from byte 2 and the version up to 4 bytes from byte
        // 18; longer text is cut and the rest stays zero.
        a.replace(2, qMin(16, m_likeName.size()), m_likeName.toLatin1().left(16));
        a.replace(18, qMin(4, m_version.size()), m_version.toLatin1().left(4));
        out << a;
        break;
    }
    case 0xC1: {
        QByteArray a = answer(0xC1);
        // The begin carries the length at byte 2, the CRC at 6, a NUL-padded 16-byte name at 10
        // and a 4-byte version at 26. It answers 1 for zero length, 18 for a name that is not the
        // like name, and 0 when open.
        m_length = le32(in, 2);
        m_crc = le32(in, 6);
        QByteArray name = in.mid(10, 16);
        const int nul = name.indexOf('\0');
        if (nul >= 0)
            name.truncate(nul);
        m_beginVersion = in.mid(26, 4);
        m_data.clear();
        m_open = m_length > 0 && QString::fromLatin1(name) == m_likeName;
        a[2] = char(m_length == 0 ? 1 : (m_open ? 0 : 18));
        out << a;
        break;
    }
    case 0xC2: {
        if (!m_open)
            break;
        const quint32 offset = le32(in, 2);
        const int count = quint8(in.at(6));
        // Only in-order data that fits the announced length is kept, but every report is answered
        // with the held count, so the host can see where to resume.
        if (offset == quint32(m_data.size()) && count >= 1 && count <= 56 && offset + quint32(count) <= m_length)
            m_data.append(in.mid(8, count));
        QByteArray a = answer(0xC2);
        for (int i = 0; i < 4; ++i)
            a[2 + i] = char((quint32(m_data.size()) >> (8 * i)) & 0xFF);
        out << a;
        break;
    }
    case 0xC3: {
        QByteArray a = answer(0xC3);
        int status = 0;
        // Status 21 covers both a closed transfer and a short image, and 22 a CRC mismatch; a set
        // jlCode then answers its absolute value once.
        if (!m_open || quint32(m_data.size()) != m_length)
            status = 21;
        else if (SimBootloader::crc32(m_data) != m_crc)
            status = 22;
        else if (jlCode != 0) {
            status = qAbs(jlCode);
            jlCode = 0;
        }
        if (status == 0) {
            m_valid = true;
            QByteArray v = m_beginVersion;
            const int nul = v.indexOf('\0');
            if (nul >= 0)
                v.truncate(nul);
            m_newVersion = QString::fromLatin1(v);
        }
        m_open = false;
        a[2] = char(status);
        out << a;
        break;
    }
    default:
        break;
    }
    return out;
}

} // namespace kbsim
