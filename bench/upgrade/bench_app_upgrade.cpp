// Two figures of the application update, against a loopback FTP server:
//  - "app upgrade download": Update Now to the install question, 20 MiB in
//    200 files over the seven folders, server throttled to 10 MiB/s, against
//    the 2 s that rate allows plus the 300 ms pause;
//  - "app upgrade check stall": the longest gap of a 10 ms heartbeat while
//    the start-up check runs (server answering after 1 s), against the
//    heartbeat's longest gap alone.
// Prints one line per figure: name, median, baseline, ratio. Never fails on a time.
#include "DDataManager.h"
#include "FtpServerFixture.h"
#include "ftp/FTPManagerV2.h"
#include "trust/AppRelease.h"
#include "trust/SignedDigestList.h"
#include "upgrade/DAppUpdateCheck.h"
#include "upgrade/DUpdateAppInfromDia.h"
#include "ui_DUpdateAppInfromDia.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonObject>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include "BenchFigures.h"

namespace {

bool writeFile(const QString &path, const QByteArray &data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data) == data.size();
}

// Runs the event loop until done() or the time-out; false on time-out.
template <typename F> bool waitFor(F done, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QEventLoop loop;
        QTimer::singleShot(5, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

// Longest gap between ticks of a 10 ms timer while running() holds.
template <typename F> double longestGapMs(F running)
{
    QElapsedTimer clock;
    clock.start();
    qint64 last = 0;
    qint64 worst = 0;
    QTimer beat;
    beat.setTimerType(Qt::PreciseTimer);
    QObject::connect(&beat, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        if (last)
            worst = std::max(worst, now - last);
        last = now;
    });
    beat.start(10);
    waitFor([&] { return !running(); }, 60000);
    return double(worst) / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("VELKAN_NET_STATE", "online");
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", (home.path() + "/data").toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toUtf8());
    qputenv("XDG_CACHE_HOME", (home.path() + "/cache").toUtf8());
    QApplication app(argc, argv);
    const int runs = bench::runsArg(argc, argv, 3);

    FtpServerFixture server;
    if (!server.start()) {
        std::printf("app upgrade: the FTP test server did not start\n");
        return 0;
    }
    const QString userIni =
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/UserConfig/VelkanConfig.ini";
    QDir().mkpath(QFileInfo(userIni).absolutePath());
    {
        QSettings user(userIni, QSettings::IniFormat);
        user.setValue("UpdateServer/ServerAddress", server.address());
        user.setValue("UpdateServer/UserName", server.user());
        user.setValue("UpdateServer/Password", server.password());
    }
    DDataManager *dm = DDataManager::instance();
    dm->getConType();
    dm->setAppVersion("V_2.06.03");
    const QString code = dm->getAppIndexAndId();
    const QString version = "V_2.06.04";
    QString error;
    SignedDigestList::generateKeyPair(home.path() + "/k.pem", home.path() + "/k.pub", &error);
    SignedDigestList::setPublicKeyPathOverride(home.path() + "/k.pub");
    DUpdateAppInfromDia::setQuitHook([] {});

    // 200 files of 100 KiB over the seven folders.
    const QString versionDir = server.root() + "/VelkanUIV2/" + code + "/AppDataUpdate_" + version;
    const QStringList subs{"", "/configDir", "/images", "/images/hidImages", "/translation", "/UpdateFirmware",
                           "/PreAddFolder01"};
    QByteArray block(100 * 1024 + 88, '\0'); // 200 x this = 20 MiB
    for (int i = 0; i < 200; ++i) {
        block[0] = char(i);
        writeFile(versionDir + subs.at(i % subs.size()) + QString("/file%1.bin").arg(i), block);
    }
    writeFile(versionDir + ".sha256", AppRelease::listRelease(versionDir, version, &error));
    QByteArray list;
    {
        QFile f(versionDir + ".sha256");
        if (f.open(QIODevice::ReadOnly))
            list = f.readAll();
    }
    writeFile(versionDir + ".sha256.sig", SignedDigestList::sign(list, home.path() + "/k.pem", &error));
    writeFile(server.root() + "/VelkanUIV2/" + code + "/VersionInfo.ini",
              ("[" + code + "]\nVersion=" + version + "\n").toUtf8());

    // 1. Update Now to the question.
    server.setFaults(QJsonObject{{"throttle", 10 * 1024 * 1024}});
    QVector<double> downloads;
    for (int r = 0; r < runs; ++r) {
        QDir(dm->getDownloadDirPath()).removeRecursively();
        QDir().mkpath(dm->getDownloadDirPath());
        QPointer<DUpdateAppInfromDia> dia = new DUpdateAppInfromDia(version);
        dia->show();
        QElapsedTimer clock;
        clock.start();
        dia->form()->pushButton_UpdateNow->click();
        if (!waitFor([&] { return dia && dia->openQuestion(); }, 120000)) {
            std::printf("app upgrade download: no question (run %d)\n", r);
            delete dia;
            return 0;
        }
        downloads << clock.nsecsElapsed() / 1e9;
        delete dia;
    }
    const double download = bench::median(downloads);
    bench::row("app upgrade download (20 MiB, 200 files)", {download, 3, "s"}, {2.3, 3, "s"});

    // 2. GUI stall during the start-up check.
    server.setFaults(QJsonObject{{"answer_delay", 1}});
    QVector<double> stalls;
    QVector<double> alone;
    FTPManagerV2 ftp;
    for (int r = 0; r < runs; ++r) {
        DAppUpdateCheck check(&ftp);
        DAppUpdateCheck::Params params;
        params.account = dm->getFtpAccountInfo();
        params.buildCode = code;
        params.downloadDir = dm->getDownloadDirPath();
        bool finished = false;
        QObject::connect(&check, &DAppUpdateCheck::finished, [&](bool, const QString &) { finished = true; });
        QElapsedTimer span;
        span.start();
        check.start(params);
        stalls << longestGapMs([&] { return !finished; });
        const qint64 length = span.elapsed();
        QElapsedTimer idle;
        idle.start();
        alone << longestGapMs([&] { return idle.elapsed() < length; });
    }
    const double stall = bench::median(stalls);
    const double base = bench::median(alone);
    bench::row("app upgrade check stall (10 ms heartbeat)", {stall, 1, "ms"}, {base, 1, "ms"});
    return 0;
}
