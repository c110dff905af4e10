// Extended key pages, on the offscreen platform. Prints rows of scripts/bench.sh:
// - gamepad hover: Enter and Leave over all 58 controls, 1000 rounds; resident
//   memory after them against that after the first 10 rounds (target <= 1.02),
//   and the time of one Enter (a new bubble shown) against one 60 Hz frame
//   (target <= 0.25);
// - advanced-key binding load: one load of the binding page with 40 advanced
//   keys against the two store reads it makes, measured in the same run
//   (target <= 1.2).
#include <QApplication>
#include <QButtonGroup>
#include <QElapsedTimer>
#include <QToolButton>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <unistd.h>
#include <vector>

#include "CustomKeysFixture.h"
#include "customKeys/DGamePadView.h"
#include "customKeys/DSeniorKeysBindingPage.h"
#include "BenchFigures.h"

namespace {

// Returns resident set size in kB: the second field of /proc/self/statm counts pages and is scaled
// by page size. Returns 0 if the file cannot be opened or parsed.
long residentKb()
{
    long pages = 0, resident = 0;
    if (FILE *f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    // With 4096-byte pages the factor is 4, so 2500 resident pages read as 10000 kB.
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    CustomKeysFixture fx;
    DDataManager *dm = DDataManager::instance();

    // --- gamepad hover ---
    {
        dm->setGamePadMode(1);
        DGamePadView view;
        view.resize(965, 310);
        view.show();
        fx.selectKey(58, QStringLiteral("F1"));
        view.loadCurrentKeyFunction();
        // The reserve of 58 x 1000 samples matches 58 buttons across both groups; any other count
        // only changes how the vector grows.
        QList<QAbstractButton *> buttons = view.xbox360Group()->buttons() + view.classicalGroup()->buttons();
        std::vector<double> enterNs;
        enterNs.reserve(58 * 1000);
        // One round sends Enter then Leave to each button, timing the Enter plus the posted events
        // it causes. Deferred deletes are flushed once at the end of the round, so objects deleted
        // later are freed before memory is read.
        auto round = [&](bool timed) {
            for (QAbstractButton *b : qAsConst(buttons)) {
                QEvent enter(QEvent::Enter);
                QElapsedTimer t;
                t.start();
                QCoreApplication::sendEvent(b, &enter);
                // The bubble's first paint is part of showing it.
                QCoreApplication::processEvents();
                if (timed)
                    enterNs.push_back(double(t.nsecsElapsed()));
                QEvent leave(QEvent::Leave);
                QCoreApplication::sendEvent(b, &leave);
            }
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        };
        // Ten untimed rounds run first, so one-time allocations of the first bubbles fall into the
        // reference rather than into the growth.
        for (int i = 0; i < 10; ++i)
            round(false);
        const long after10 = residentKb();
        for (int i = 0; i < 1000; ++i)
            round(true);
        const long after1000 = residentKb();
        bench::row("gamepad hover: resident after 1000 rounds", QStringLiteral("%1 kB").arg(after1000),
            QStringLiteral("%1 kB").arg(after10), double(after1000) / double(after10));
        const double frameMs = 1000.0 / 60.0;
        // The median of 58000 Enter times in ms is set against a 16.67 ms frame; 4.2 ms gives
        // about 0.25.
        const double ms = bench::median(enterNs) / 1e6;
        bench::row("gamepad hover: one Enter (median)", QStringLiteral("%1 ms").arg(ms, 0, 'f', 3),
            QStringLiteral("%1 ms (frame)").arg(frameMs, 0, 'f', 2), ms / frameMs);
    }

    // --- advanced-key binding load ---
    {
        const QByteArray senior = (fx.dir.path() + "/SeniorKeyConfig.xml").toUtf8();
        CVelkanXML_SeniorKey_CreateXMLFile(senior.constData());
        CVelkanXML_SeniorKey_CreateProFileXmlParentNode(senior.constData());
        // Adds forty advanced keys, ids 40 down to 1, named DKS40 to DKS1, with types 1 to 3 from
        // 1 + id % 3. Each record is zeroed first so unset fields and name bytes are zero.
        for (int id = 40; id >= 1; --id) {
            seniorKeyInfo k;
            std::memset(&k, 0, sizeof k);
            k.id = id;
            std::snprintf(k.name, sizeof k.name, "DKS%d", id);
            k.type = 1 + id % 3;
            CVelkanXML_SeniorKey_AddInfoItem(senior.constData(), k.type, k);
        }
        dm->setXmlSeniorKeyPath(senior.constData());
        fx.write(58, "40", "17");
        fx.selectKey(58, QStringLiteral("F1"));
        DSeniorKeysBindingPage page;
        page.show();
        const int n = 200;
        std::vector<double> loads, reads;
        // Runs seven repetitions of 200 page loads and 200 rounds of the two store reads. Each
        // repetition gives a per-call mean, and the median of the seven is reported.
        for (int rep = 0; rep < 7; ++rep) {
            QElapsedTimer t;
            t.start();
            for (int i = 0; i < n; ++i)
                page.loadCurrentKeyFunction();
            loads.push_back(double(t.nsecsElapsed()) / n);
            t.restart();
            for (int i = 0; i < n; ++i) {
                std::list<seniorKeyInfo> list;
                CVelkanXML_SeniorKey_SelectAllInfoItem(senior.constData(), &list);
                keyOperateInfo info;
                std::memset(&info, 0, sizeof info);
                // The record is zeroed and preset to "-1" every round, so each read starts from
                // the same values.
                std::strcpy(info.keyIndex, "-1");
                std::strcpy(info.type, "-1");
                CVelkanXML_SelectProFileKeyOperateInfo(fx.defaultPath.constData(), "1", "58", &info);
            }
            reads.push_back(double(t.nsecsElapsed()) / n);
        }
        // Nanoseconds per call become microseconds; a ratio of 1.0 means the load costs no more
        // than its two reads.
        const double load = bench::median(loads) / 1e3, read = bench::median(reads) / 1e3;
        bench::row("advanced-key binding load (40 keys)", QStringLiteral("%1 us").arg(load, 0, 'f', 1),
            QStringLiteral("%1 us (reads)").arg(read, 0, 'f', 1), load / read);
    }
    return 0;
}
