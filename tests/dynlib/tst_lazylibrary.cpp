// The loader: each library opened only when first asked for and its table
// resolved in full; a missing library or symbol named once and remembered; one
// load however many threads ask at once; and the executable and the SDK
// linking none of these libraries.
#include <QtTest>

#include "FFTRealWrapper.h"
#include "FftwApi.h"
#include "LazyLibrary.h"
#include "LogCollector.h"
#include "audio/PulseApi.h"
#include "ftp/CurlApi.h"
#include "trust/CryptoApi.h"
#include "trust/SignedDigestList.h"

#include <atomic>
#include <chrono>
#include <cstring>
#include <dlfcn.h>
#include <thread>
#include <vector>

using namespace logcollector;

namespace {

// Asks the dynamic loader whether the soname is already mapped without mapping it: with
// RTLD_NOLOAD, dlopen returns a handle only for a library already in the process, and null
// otherwise.
bool isInProcess(const char *soname)
{
    void *h = dlopen(soname, RTLD_NOLOAD | RTLD_LAZY);
    if (h)
        dlclose(h); // only drops the reference NOLOAD took
    return h != nullptr;
}

} // namespace

class tst_LazyLibrary : public QObject
{
    Q_OBJECT

private slots:
    // Every message from here on goes into the shared list and is never cleared, so later counts
    // of "[lib]" or purpose lines include what earlier test functions logged.
    void initTestCase() { qInstallMessageHandler(collect); }

    // First, before anything here asks for them. libcurl comes last: it needs
    // libcrypto itself.
    void opensOnFirstUse_data()
    {
        // The "which" column picks the switch branch below that makes the first real call into
        // that library.
        QTest::addColumn<QString>("soname");
        QTest::addColumn<int>("which");
        QTest::newRow("libcrypto") << "libcrypto.so.3" << 0;
        QTest::newRow("libfftw3f") << "libfftw3f.so.3" << 1;
        QTest::newRow("libpulse") << "libpulse.so.0" << 2;
        QTest::newRow("libcurl") << "libcurl.so.4" << 3;
    }

    // Each row checks that the library is absent, makes one ordinary call through its function
    // table, then checks that the loader reports it loaded under the same soname, with no error
    // and no "[lib]" line.
    void opensOnFirstUse()
    {
        QFETCH(QString, soname);
        QFETCH(int, which);
        const QByteArray name = soname.toLatin1();
        // This only holds if nothing earlier in the process touched the library, which is why
        // these rows run first and libcurl, which pulls in libcrypto itself, comes last.
        QVERIFY2(!isInProcess(name.constData()), "loaded before its first use");
        LazyLibrary *library = nullptr;
        switch (which) {
        case 0: {
            const CryptoApi *api = cryptoApi();
            QVERIFY(api);
            EVP_MD_CTX *ctx = api->EVP_MD_CTX_new();
            QVERIFY(ctx);
            api->EVP_MD_CTX_free(ctx);
            library = &cryptoLibrary();
            break;
        }
        case 1: {
            FFTRealWrapper fft;
            // Building the wrapper alone must leave libfftw3f unmapped; only the isAvailable and
            // fftwApi calls after it may open it.
            QVERIFY2(!isInProcess(name.constData()), "making the wrapper loaded it");
            QVERIFY(fft.isAvailable());
            QVERIFY(fftwApi());
            library = &fftwLibrary();
            break;
        }
        case 2: {
            const PulseApi *api = pulseApi();
            QVERIFY(api);
            pa_threaded_mainloop *loop = api->threaded_mainloop_new();
            QVERIFY(loop);
            QVERIFY(api->threaded_mainloop_get_api(loop));
            api->threaded_mainloop_free(loop);
            library = &pulseLibrary();
            break;
        }
        case 3: {
            const CurlApi *api = curlApi();
            QVERIFY(api);
            CURL *c = api->easy_init();
            QVERIFY(c);
            // Only sets an option on a fresh handle; no transfer is made, so no server needs to be
            // listening.
            QCOMPARE(api->easy_setopt(c, CURLOPT_URL, "ftp://127.0.0.1/"), CURLE_OK);
            api->easy_cleanup(c);
            // A call that returns a string, showing that the resolved easy_strerror points at the
            // real function.
            QCOMPARE(QString::fromUtf8(api->easy_strerror(CURLE_OK)), QStringLiteral("No error"));
            library = &curlLibrary();
            break;
        }
        }
        QVERIFY(library->isLoaded());
        // A successful load leaves errorString empty, and the stored file name is the soname from
        // the row.
        QCOMPARE(QString::fromStdString(library->errorString()), QString());
        QCOMPARE(library->fileName(), name.toStdString());
        QVERIFY(isInProcess(name.constData()));
        // Zero only because the failure tests, which log "[lib]" lines, are declared later and Qt
        // runs slots in declaration order.
        QCOMPARE(linesWith(QStringLiteral("[lib]")).size(), 0);
    }

    // With libcrypto there, a list signed by the fixture key verifies and one
    // byte changed does not: the refusals without it are the library's doing.
    void signatureChecksWithTheLibrary()
    {
        // The fixture key, list and signature are read from the source tree named by
        // VELKAN_SOURCE_DIR.
        const QString key = dataDir() + QStringLiteral("/signer.pub");
        const QString listPath = dataDir() + QStringLiteral("/digests.sha256");
        const QByteArray list = readFile(listPath);
        const QByteArray signature = readFile(listPath + QStringLiteral(".sig"));
        QVERIFY(!list.isEmpty());
        QString error;
        QVERIFY2(SignedDigestList::verifySignature(list, signature, key, &error), qPrintable(error));
        SignedDigestList loaded;
        QVERIFY2(loaded.load(listPath, key, &error), qPrintable(error));
        QVERIFY(loaded.contains(QStringLiteral("firmware.bin")));
        QByteArray changed = list;
        // Swaps between 'c' and 'd', so the first byte differs from the original whatever it was.
        changed[0] = changed[0] == 'c' ? 'd' : 'c';
        QVERIFY(!SignedDigestList::verifySignature(changed, signature, key, &error));
        QCOMPARE(error, QStringLiteral("the signature does not verify"));
    }

    void bindsWhatItNames()
    {
        // libc is always in the process, so this load cannot fail for want of the file; the second
        // argument is the purpose text the loader logs with.
        LazyLibrary lib("libc.so.6", "test: strings");
        size_t (*length)(const char *) = nullptr;
        // ensureLoaded runs the binder once the library is open, and bind fills the function
        // pointer from the named symbol; the binder's return value decides success.
        QVERIFY(lib.ensureLoaded([&](LazyLibrary &l) { return l.bind(length, "strlen"); }));
        QVERIFY(length);
        // "velkan" has six characters, so a correctly bound strlen gives 6.
        QCOMPARE(length("velkan"), size_t(6));
        QVERIFY(lib.errorString().empty());
    }

    // A stand-in name given before the first load is what gets opened.
    void renamedBeforeFirstUse()
    {
        LazyLibrary lib("libvelkan-absent.so.0", "test: renamed");
        lib.setFileName("libc.so.6");
        // A binder that binds nothing and returns true, so success depends only on libc.so.6
        // opening under the new name.
        QVERIFY(lib.ensureLoaded([](LazyLibrary &) { return true; }));
        QCOMPARE(lib.fileName(), std::string("libc.so.6"));
        // The absent name was never tried, so nothing was logged under this purpose.
        QCOMPARE(linesWith(QStringLiteral("test: renamed")).size(), 0);
    }

    // binderRuns is 0 when the file itself cannot be opened, since the binder is never reached,
    // and 1 when it opens but the symbol is missing.
    void missingLibraryOrSymbol_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("purpose");
        QTest::addColumn<QStringList>("errorHas");
        QTest::addColumn<int>("binderRuns");
        QTest::newRow("no such library")
            << "libvelkan-absent.so.0" << "strlen" << "test: absent"
            << QStringList{"cannot load libvelkan-absent.so.0", "cannot open shared object file"} << 0;
        QTest::newRow("no such symbol")
            << "libc.so.6" << "velkan_no_such_function" << "test: no symbol"
            << QStringList{"libc.so.6 has no velkan_no_such_function", "undefined symbol"} << 1;
        QTest::newRow("empty name") << "" << "strlen" << "test: empty"
                                    << QStringList{"cannot load a library without a name"} << 0;
    }

    // Fails as a whole, says why once, and answers the same later without
    // trying again.
    void missingLibraryOrSymbol()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, symbol);
        QFETCH(QString, purpose);
        QFETCH(QStringList, errorHas);
        QFETCH(int, binderRuns);
        const QByteArray purposeText = purpose.toUtf8();
        LazyLibrary lib(fileName.toStdString().c_str(), purposeText.constData());
        int runs = 0;
        const QByteArray symbolName = symbol.toLatin1();
        auto binder = [&](LazyLibrary &l) {
            ++runs;
            void (*fn)() = nullptr;
            return l.bind(fn, symbolName.constData());
        };
        // Three calls: runs staying at binderRuns shows that the later calls answer from the
        // stored failure without rerunning the binder.
        for (int attempt = 0; attempt < 3; ++attempt) {
            QVERIFY(!lib.ensureLoaded(binder));
            QVERIFY(!lib.isLoaded());
        }
        QCOMPARE(runs, binderRuns);
        const QString error = QString::fromStdString(lib.errorString());
        for (const QString &part : errorHas)
            QVERIFY2(error.contains(part), qPrintable(error));
        // One line for the purpose despite three failed calls, and the next check shows that line
        // is "[lib] " followed by the whole stored error.
        QCOMPARE(linesWith(purpose).size(), 1);
        QCOMPARE(linesWith(QStringLiteral("[lib] ") + error).size(), 1);
    }

    void oneLoadForManyThreads()
    {
        LazyLibrary lib("libc.so.6", "test: threads");
        std::atomic<int> runs{0};
        std::atomic<int> ok{0};
        std::vector<std::thread> threads;
        // Eight threads call ensureLoaded at once, while the first binder sleeps so that the
        // others arrive mid-load.
        for (int i = 0; i < 8; ++i) {
            threads.emplace_back([&] {
                const bool loaded = lib.ensureLoaded([&](LazyLibrary &l) {
                    ++runs;
                    // Others arrive while this load is under way.
                    std::this_thread::sleep_for(std::chrono::milliseconds(30));
                    size_t (*length)(const char *) = nullptr;
                    return l.bind(length, "strlen");
                });
                if (loaded)
                    ++ok;
            });
        }
        for (std::thread &t : threads)
            t.join();
        // The binder ran once, yet all eight threads got true: the ones that waited share the
        // first load's result.
        QCOMPARE(runs.load(), 1);
        QCOMPARE(ok.load(), 8);
    }

    // A start must not load them: none of them is a dependency of the program
    // or of the SDK it links.
    void programLinksNoneOfThem_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("velkan") << "velkan";
        QTest::newRow("libvelkansdk") << "libvelkansdk.so";
    }

    void programLinksNoneOfThem()
    {
        QFETCH(QString, file);
        // The built program and SDK are found under VELKAN_BIN_DIR.
        const QString path = qEnvironmentVariable("VELKAN_BIN_DIR") + QLatin1Char('/') + file;
        QVERIFY2(QFileInfo::exists(path), qPrintable(path));
        QProcess readelf;
        // readelf -d prints the dynamic section, whose NEEDED entries are the libraries the loader
        // maps at start.
        readelf.start(QStringLiteral("readelf"), {QStringLiteral("-d"), path});
        QVERIFY2(readelf.waitForFinished(60000), "readelf did not finish");
        QCOMPARE(readelf.exitCode(), 0);
        const QString out = QString::fromLocal8Bit(readelf.readAllStandardOutput());
        // Captures the soname between the brackets of each NEEDED entry.
        static const QRegularExpression needed(QStringLiteral("\\(NEEDED\\)\\s+Shared library: \\[([^\\]]+)\\]"));
        // Anchored at the start and needing ".so" right after the name: "libcurl.so.4" matches,
        // while "libcurl-gnutls.so.4" does not, because "-" follows "curl".
        static const QRegularExpression lazy(
            QStringLiteral("^lib(curl|crypto|ssl|pulse|pulse-simple|fftw3f|Qt5Multimedia)\\.so"));
        QStringList all;
        for (auto it = needed.globalMatch(out); it.hasNext();)
            all << it.next().captured(1);
        // Without this, a listing the regex failed to parse would give an empty list and pass
        // vacuously.
        QVERIFY2(all.contains(QStringLiteral("libc.so.6")), qPrintable(out)); // the listing was read
        for (const QString &lib : all)
            QVERIFY2(!lazy.match(lib).hasMatch(), qPrintable(file + QStringLiteral(" needs ") + lib));
    }
};

// A GUI-less main, since these tests create no widgets.
QTEST_GUILESS_MAIN(tst_LazyLibrary)
#include "tst_lazylibrary.moc"
