// Every library opened on first use replaced by a stand-in that cannot serve
// (VELKAN_LIB_STANDIN, set by the test's registration: a library that does not
// exist, or one without the functions). Each feature fails through its usual
// path: the FTP connection as with no network, the signature check refuses a
// list that is genuinely signed, the capture does not start, the spectrum is
// silent. One log line names each library and the loader's reason; nothing
// crashes.
#include <QtTest>

#include "FFTRealWrapper.h"
#include "FftwApi.h"
#include "LogCollector.h"
#include "audio/AudioCaptureBackend.h"
#include "audio/PulseApi.h"
#include "ftp/CurlApi.h"
#include "ftp/FTPManagerV2.h"
#include "trust/CryptoApi.h"
#include "trust/SignedDigestList.h"

#include <cmath>
#include <vector>

using namespace logcollector;

class tst_LazyLibsMissing : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_standIn = qEnvironmentVariable("VELKAN_LIB_STANDIN");
        m_reason = qEnvironmentVariable("VELKAN_LIB_STANDIN_ERROR");
        QVERIFY(!m_standIn.isEmpty());
        QVERIFY(!m_reason.isEmpty());
        for (LazyLibrary *lib : {&curlLibrary(), &cryptoLibrary(), &pulseLibrary(), &fftwLibrary()})
            lib->setFileName(m_standIn.toStdString());
        qInstallMessageHandler(collect);
    }

    // As with no network: refused before any connection, and every later
    // operation finds no connection.
    void ftpFailsAsOffline()
    {
        FTPManagerV2 ftp;
        ftp.setTimeouts(500, 1);
        for (int attempt = 0; attempt < 2; ++attempt) {
            QVERIFY(!ftp.connectServerW(QStringLiteral("127.0.0.1:1"), QStringLiteral("user"),
                                        QStringLiteral("secret")));
            QVERIFY(!ftp.isConnected());
        }
        QList<ftpFileInfo> list;
        QVERIFY(!ftp.listDirectoryW(QStringLiteral("/"), list));
        QVERIFY(!ftp.downloadFileW(QStringLiteral("/a.bin"), QDir::tempPath(), QStringLiteral("a.bin"), {}));
        QCOMPARE(linesWith(QStringLiteral("Not connected to Internet")).size(), 2);
        QVERIFY(linesWith(QStringLiteral("InternetConnect failed")).isEmpty()); // never got as far as a server
        QVERIFY(linesWith(QStringLiteral("secret")).isEmpty());
        QVERIFY(!curlApi());
    }

    // Fails closed: a list that verifies with libcrypto (tst_lazylibrary) is
    // refused without it, and nothing can be signed or keyed either.
    void signatureCheckRefuses()
    {
        const QString key = dataDir() + QStringLiteral("/signer.pub");
        const QString listPath = dataDir() + QStringLiteral("/digests.sha256");
        const QByteArray list = readFile(listPath);
        const QByteArray signature = readFile(listPath + QStringLiteral(".sig"));
        QVERIFY(!list.isEmpty());
        QCOMPARE(signature.size(), 64);

        QString error;
        QVERIFY(!SignedDigestList::verifySignature(list, signature, key, &error));
        QVERIFY2(error.startsWith(QStringLiteral("the signature check could not start")), qPrintable(error));
        QVERIFY2(error.contains(m_standIn), qPrintable(error));

        SignedDigestList loaded;
        error.clear();
        QVERIFY(!loaded.load(listPath, key, &error));
        QVERIFY(loaded.entries().isEmpty());
        QVERIFY(!loaded.contains(QStringLiteral("firmware.bin")));
        QVERIFY2(error.contains(m_standIn), qPrintable(error));

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        error.clear();
        QVERIFY(!SignedDigestList::generateKeyPair(dir.filePath(QStringLiteral("k")), dir.filePath(QStringLiteral("k.pub")),
                                                   &error));
        QVERIFY(error.startsWith(QStringLiteral("key generation failed")));
        QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
        error.clear();
        QVERIFY(SignedDigestList::sign(list, key, &error).isEmpty());
        QVERIFY(error.startsWith(QStringLiteral("signing could not start")));
        QVERIFY(!cryptoApi());
    }

    void captureDoesNotStart()
    {
        std::unique_ptr<AudioCaptureBackend> capture = makePulseLoopbackCapture();
        int packets = 0, reports = 0;
        for (int attempt = 0; attempt < 2; ++attempt)
            QCOMPARE(capture->start([&](const char *, int) { ++packets; },
                                    [&](AudioCaptureBackend::StartOutcome) { ++reports; }),
                     -1);
        QVERIFY(!capture->hasEnded());
        capture->stop();
        QCOMPARE(packets, 0);
        QCOMPARE(reports, 0); // a start that could not begin is told by its result alone
        // Retried every second while it fails: said once, not at every try.
        QCOMPARE(linesWith(QStringLiteral("[audio] capture could not start")).size(), 1);
        // The watch sees no output, so it never restarts anything.
        std::unique_ptr<AudioOutputWatch> watch = makePulseOutputWatch();
        QCOMPARE(watch->defaultOutputName(), QString());
        QVERIFY(!pulseApi());
    }

    void spectrumIsSilent()
    {
        constexpr int N = FFTRealWrapper::N;
        FFTRealWrapper fft;
        QVERIFY(!fft.isAvailable());
        std::vector<float> in(N), out(N, 123.0f);
        for (int i = 0; i < N; ++i)
            in[i] = float(std::cos(2 * M_PI * 64 * i / N));
        fft.calculateFFT(out.data(), in.data());
        for (int i = 0; i < N; ++i)
            QCOMPARE(out[i], 0.0f);
        QVERIFY(!fftwApi());
    }

    // After every feature asked (some twice): one line per library, naming it
    // and the loader's reason, and the errors kept for later callers.
    void oneLinePerLibrary()
    {
        const QStringList lines = linesWith(QStringLiteral("[lib]"));
        QCOMPARE(lines.size(), 4);
        for (LazyLibrary *lib : {&curlLibrary(), &cryptoLibrary(), &pulseLibrary(), &fftwLibrary()}) {
            const QString error = QString::fromStdString(lib->errorString());
            QVERIFY2(error.contains(m_standIn) && error.contains(m_reason), qPrintable(error));
            const QStringList own = lines.filter(QString::fromStdString(lib->purpose()));
            QCOMPARE(own.size(), 1);
            QVERIFY2(own.first().contains(error), qPrintable(own.first()));
        }
    }

private:
    QString m_standIn;
    QString m_reason;
};

QTEST_GUILESS_MAIN(tst_LazyLibsMissing)
#include "tst_lazylibsmissing.moc"
