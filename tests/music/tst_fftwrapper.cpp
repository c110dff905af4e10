// The FFT's output layout and scale against a direct DFT.
#include <QtTest>

#include "FFTRealWrapper.h"

#include <cmath>
#include <complex>
#include <random>
#include <vector>

namespace {

constexpr int N = FFTRealWrapper::N;

// Sums the DFT only at the listed bins, O(N) each, and returns them in the order of bins, so
// ref[j] belongs to bins[j].
std::vector<std::complex<double>> directDft(const std::vector<float> &x, const std::vector<int> &bins)
{
    std::vector<std::complex<double>> out;
    for (int k : bins) {
        std::complex<double> sum;
        for (int n = 0; n < N; ++n)
            sum += double(x[n]) * std::polar(1.0, -2 * M_PI * double(k) * n / N);
        out.push_back(sum);
    }
    return out;
}

} // namespace

class tst_FftWrapper : public QObject
{
    Q_OBJECT

private slots:
    void layoutMatchesADirectTransform_data()
    {
        QTest::addColumn<int>("signal"); // 0 random, 1 sine plus offset
        QTest::newRow("random") << 0;
        QTest::newRow("sine") << 1;
    }

    void layoutMatchesADirectTransform()
    {
        QFETCH(int, signal);
        std::vector<float> in(N);
        // A fixed seed keeps the random row the same on every run.
        std::mt19937 rng(7);
        std::uniform_real_distribution<float> uni(-1.0f, 1.0f);
        for (int i = 0; i < N; ++i)
            in[i] = signal == 0 ? uni(rng) : float(0.3 + 0.8 * std::sin(2 * M_PI * 37.0 * i / N + 0.4));
        std::vector<float> out(N);
        FFTRealWrapper fft;
        fft.calculateFFT(out.data(), in.data());
        // Checked bins: the edges and a spread in between (a full direct DFT is slow under sanitizers).
        const std::vector<int> bins = {0, 1, 2, 36, 37, 38, 500, 1023, 2047, 2048};
        const auto ref = directDft(in, bins);
        // The tolerance is 1e-4 of the largest reference magnitude, so it scales with the signal.
        double peak = 0;
        for (const auto &c : ref)
            peak = std::max(peak, std::abs(c));
        for (size_t j = 0; j < bins.size(); ++j) {
            const int k = bins[j];
            QVERIFY2(std::abs(out[k] - ref[j].real()) < 1e-4 * peak, qPrintable(QString("re %1").arg(k)));
            // The layout checked is real parts in out[0..N/2] and imaginary parts at out[N/2+k];
            // bins 0 and N/2 have no imaginary slot.
            if (k > 0 && k < N / 2)
                QVERIFY2(std::abs(out[N / 2 + k] - ref[j].imag()) < 1e-4 * peak, qPrintable(QString("im %1").arg(k)));
        }
    }

    void sineAmplitudeScalesWithHalfN()
    {
        for (double a : {0.25, 1.0}) {
            for (int k : {10, 300}) {
                std::vector<float> in(N), out(N);
                for (int i = 0; i < N; ++i)
                    in[i] = float(a * std::cos(2 * M_PI * k * i / N));
                FFTRealWrapper fft;
                fft.calculateFFT(out.data(), in.data());
                // The transform is not normalised, so a cosine of amplitude a at a whole bin k has
                // magnitude a*N/2; five bins away it must be near zero.
                const double magnitude = std::hypot(out[k], out[N / 2 + k]);
                QVERIFY2(std::abs(magnitude - a * N / 2) < 1e-3 * a * N, qPrintable(QString::number(magnitude)));
                QVERIFY(std::hypot(out[k + 5], out[N / 2 + k + 5]) < 1e-2);
            }
        }
    }
};

QTEST_GUILESS_MAIN(tst_FftWrapper)
#include "tst_fftwrapper.moc"
