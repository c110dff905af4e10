// Macro editor figures, printed as rows of the bench table:
//   macro record event: one recorded key event from the hook relay until its
//     row is laid out and the event kept, against the 1 ms report period of a
//     full-speed keyboard (median and p99);
//   macro select 40: selecting a macro of 40 events (store read, 40 rows laid
//     out), against one 60 Hz frame (16.7 ms).
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "DDataManager.h"
#include "macro/DMacroFile.h"
#include "macro/DMacroPage.h"

namespace {

class HookOwner : public QObject
{
public:
    HookOwner()
    {
        connect(DDataManager::instance(), &DDataManager::sigHookRuningStrtusCtrl_MacroRecord, this,
                [](bool) { DDataManager::instance()->setMacroRecordHookResult(true); }, Qt::DirectConnection);
    }
};

double percentile(std::vector<double> v, double p)
{
    std::sort(v.begin(), v.end());
    const size_t i = std::min(v.size() - 1, size_t(p * double(v.size() - 1) + 0.5));
    return v[i];
}

void row(const char *name, double ms, const char *baseline, double limit)
{
    std::printf("%-48s %14s %14s %8s\n", name, QByteArray::number(ms, 'f', 4).append(" ms").constData(), baseline,
                QByteArray::number(ms / limit, 'f', 4).constData());
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    QTemporaryDir dir;
    const QByteArray store = QFile::encodeName(dir.filePath("appMacro.xml"));
    CVelkanXML_CreateXMLFile(store.constData());
    CVelkanXML_CreateMacroXmlParentNode(store.constData(), "1", "Record");
    std::list<macroEventInfo> forty;
    for (int i = 0; i < 20; ++i) {
        forty.push_back(DMacroFile::makeEvent(QByteArray::number(i), "10", "key", "4", "A", "down"));
        forty.push_back(DMacroFile::makeEvent(QByteArray::number(i), "20", "key", "4", "A", "up"));
    }
    CVelkanXML_CreateMacroXmlParentNode(store.constData(), "2", "Forty");
    CVelkanXML_AddKeyOrMouseEventItem(store.constData(), forty, "2");
    DDataManager::instance()->setVkToKeyDecMap({{65, 4}});
    DDataManager::instance()->setKeyCodeNameMap({{4, "A"}});
    HookOwner hooks;
    quint32 now = 1;
    DMacroPage::setTickSource([&now] { return now; });

    auto *page = new DMacroPage;
    page->setXmlMacroPath(store.constData());
    page->show();
    {
        // The page lists the store 200 ms after construction.
        QEventLoop wait;
        QTimer::singleShot(300, &wait, &QEventLoop::quit);
        wait.exec();
    }

    // Recording: 19 key pairs per recording (the press limit is 20), many rounds.
    std::vector<double> perEvent;
    std::vector<double> relayOnly;
    QElapsedTimer t;
    for (int round = 0; round < 40; ++round) {
        page->on_pushButton_ClearMacroLst_clicked();
        page->toggleRecording();
        for (int i = 0; i < 38; ++i) {
            now += 7;
            t.start();
            DDataManager::instance()->emitRecviveStreamEX_MacroKeyboard(65, 0x1e, i % 2 ? 0 : 1, 0);
            relayOnly.push_back(double(t.nsecsElapsed()) / 1e6); // event kept, row created
            QApplication::processEvents(); // the new row laid out and painted
            perEvent.push_back(double(t.nsecsElapsed()) / 1e6);
        }
        page->toggleRecording();
    }
    row("macro record event (median)", percentile(perEvent, 0.5), "1 ms (bus)", 1.0);
    row("macro record event (p99)", percentile(perEvent, 0.99), "1 ms (bus)", 1.0);
    row("macro record event, in the relay (median)", percentile(relayOnly, 0.5), "1 ms (bus)", 1.0);
    row("macro record event, in the relay (p99)", percentile(relayOnly, 0.99), "1 ms (bus)", 1.0);

    // Selecting the 40-event macro, alternating with the small one.
    std::vector<double> select;
    for (int i = 0; i < 60; ++i) {
        page->onMacroItemMouseClicked("1", "Record");
        QApplication::processEvents();
        t.start();
        page->onMacroItemMouseClicked("2", "Forty");
        QApplication::processEvents();
        select.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    row("macro select 40 (median)", percentile(select, 0.5), "16.7 ms (frame)", 16.7);
    delete page;
    DMacroPage::setTickSource({});
    return 0;
}
