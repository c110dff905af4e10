/*
 * A plain value with one element per FFT point, each carrying a frequency, an amplitude, a clipped
 * flag and an unused phase. It is registered as a metatype so that it can cross threads in queued
 * signals.
 */
#pragma once
// One analysis of the captured sound: a frequency point per FFT bin.
#include <QMetaType>
#include <QVector>

// NoWindow weights every sample by 1; HannWindow tapers both ends of the block to zero.
enum class WindowFunction
{
    NoWindow = 0,
    HannWindow = 1,
};
Q_DECLARE_METATYPE(WindowFunction)

class FrequencySpectrum
{
public:
    struct Element
    {
        double frequency = 0.0; // Hz
        double amplitude = 0.0; // 0..1
        double phase = 0.0;     // never set
        bool clipped = false;
    };

    explicit FrequencySpectrum(int numPoints = 0)
        : m_elements(numPoints)
    {
    }

    int count() const { return m_elements.size(); }
    Element &operator[](int index) { return m_elements[index]; }
    const Element &operator[](int index) const { return m_elements[index]; }
    QVector<Element>::const_iterator begin() const { return m_elements.constBegin(); }
    QVector<Element>::const_iterator end() const { return m_elements.constEnd(); }

private:
    QVector<Element> m_elements;
};
Q_DECLARE_METATYPE(FrequencySpectrum)
