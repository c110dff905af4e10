#pragma once
// The format of the samples handed to the analysis: rate, channels, sample size,
// codec, byte order and sample type, as a plain value. Nothing here plays or
// records sound, so this takes no multimedia library.
#include <QString>

class AudioFormat
{
public:
    enum Endian
    {
        BigEndian,
        LittleEndian,
    };
    enum SampleType
    {
        Unknown,
        SignedInt,
        UnSignedInt,
        Float,
    };

    void setSampleRate(int rate) { m_sampleRate = rate; }
    int sampleRate() const { return m_sampleRate; }
    void setChannelCount(int channels) { m_channelCount = channels; }
    int channelCount() const { return m_channelCount; }
    // Bits per sample of one channel.
    void setSampleSize(int bits) { m_sampleSize = bits; }
    int sampleSize() const { return m_sampleSize; }
    void setCodec(const QString &codec) { m_codec = codec; }
    QString codec() const { return m_codec; }
    void setByteOrder(Endian order) { m_byteOrder = order; }
    Endian byteOrder() const { return m_byteOrder; }
    void setSampleType(SampleType type) { m_sampleType = type; }
    SampleType sampleType() const { return m_sampleType; }

private:
    int m_sampleRate = -1;
    int m_channelCount = -1;
    int m_sampleSize = -1;
    QString m_codec;
    Endian m_byteOrder = LittleEndian;
    SampleType m_sampleType = Unknown;
};
