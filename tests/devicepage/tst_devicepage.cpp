// The device page against the keyboard simulator: the device list (order,
// texts, hot-plug, dongles), opening a keyboard (folders and files, the
// magnetic read-back), profile operations through the page, the setting slots
// and the theme and language refresh. Device behaviour is asserted on what the
// simulator received and on the store.
#include <QtTest>
#include <QtWidgets>

#include <velkansdk/VelkanHid.h>
#include <velkansdk/VelkanXml.h>

#include "DDataManager.h"
#include "DDeviceKeyboardLink.h"
#include "DDeviceListItem.h"
#include "DDevicePage.h"
#include "DMagneticReports.h"
#include "DevicePageFixture.h"
#include "MainHidInterFace.h"
#include "DProfileNameValidator.h"
#include "DProfileStore.h"

#include "customKeys/DCustomKeysPage.h"
#include "lights/DLightsConfigPage.h"
#include "trigger/DPerformancePage.h"
#include "trigger/DTriggerSettingPage.h"

#include "BatteryItem.h"
#include "CustomButton.h"
#include "dragShowArea.h"
#include "keyboardButCustom.h"
#include "hidDeviceJoinFrame.h"
#include "keySelectFrame.h"
#include "keyboardImageFrameItem.h"
#include "lightDeal/lightDealMain.h"

#include <list>

namespace {

// Decodes the card's likeName bytes as UTF-8. Every test here uses the result as the model name
// when it finds or compares cards.
QString likeNameOf(const DDeviceListItem *card)
{
    return QString::fromUtf8(card->getHidStructInfo().likeName);
}

// Builds one "likeName|deviceText" string per card, in the page's list order. The order checks use
// it, and filter("VK87RGB|") uses it to count the cards of one model. The bar separator keeps a
// model name that is a prefix of another from matching.
QStringList cardTexts(DDevicePage &page)
{
    QStringList out;
    for (DDeviceListItem *c : page.deviceCards())
        out << likeNameOf(c) + QLatin1Char('|') + c->deviceText();
    return out;
}

// Gives the object name of stackedWidget_3's current page, or an empty string when the stack or
// its current widget is missing. The tests compare it with page_HaveDevice (a keyboard is open) or
// page_TipShow (none is).
QString shownPage(DDevicePage &page)
{
    auto *stack = page.findChild<QStackedWidget *>(QStringLiteral("stackedWidget_3"));
    return stack && stack->currentWidget() ? stack->currentWidget()->objectName() : QString();
}

// Looks a child up by object name and returns null when there is none. Callers dereference the
// result directly, so a renamed widget ends the test with a crash rather than a failed check.
template <typename T>
T *child(DDevicePage &page, const char *name)
{
    return page.findChild<T *>(QLatin1String(name));
}

} // namespace

// Each test function runs between init and cleanup, so every case gets a freshly started fixture
// and builds its own pages on it.
class tst_DevicePage : public QObject
{
    Q_OBJECT

private:
    // Holds the keyboard simulator (sim) and builds pages through makePage. It is started before
    // each test function and stopped after it, so plugs and faults do not carry over from one case
    // to the next.
    DevicePageFixture m_fx;

private slots:
    // Runs once for the whole run, before the first init, so the store exists before any fixture
    // start.
    void initTestCase() { DevicePageFixture::initStore(); }

    // A failed start aborts the case and prints the fixture's lastError text. Without it, a
    // half-started simulator would produce misleading failures further down.
    void init() { QVERIFY2(m_fx.start(), qPrintable(m_fx.lastError())); }

    // Runs after every test function, failed ones included, so a case that stopped early still
    // releases the simulator.
    void cleanup() { m_fx.stop(); }

    // Covers the first listing of the page: card order and texts, the dongle's status, and the
    // lighting engine's key grid.
    void listOrderAndTexts()
    {
        const QString a = m_fx.sim->plug("VK87RGB");
        const QString b = m_fx.sim->plug("VK75HE-RGB");
        // The dongle is plugged as unreachable, so it gets a card but cannot be opened.
        const QString d = m_fx.sim->plug("VK68W-RGB", QJsonObject{{"dongle", true}, {"reachable", false}});
        QVERIFY(!a.isEmpty() && !b.isEmpty() && !d.isEmpty());
        // The page is built after all three plugs, so its first listing already sees every device.
        auto page = m_fx.makePage();
        QVERIFY(page);
        const QStringList texts = cardTexts(*page);
        // Wired (the open one first), then the dongle, then every model not present.
        QVERIFY2(texts.size() >= 3, qPrintable(texts.join(", ")));
        // Both wired keyboards come first, in either order. Only their "(USB)" suffix is checked.
        QVERIFY(texts.at(0).endsWith("(USB)"));
        QVERIFY(texts.at(1).endsWith("(USB)"));
        // The unreachable dongle's card reads as offline, even though its path is present.
        QCOMPARE(texts.at(2), QStringLiteral("VK68W-RGB|2.4G RGB Keyboard(OffLine)"));
        // Every remaining card stands for a model that was not plugged.
        for (int i = 3; i < texts.size(); ++i)
            QVERIFY2(texts.at(i).endsWith("(OffLine)"), qPrintable(texts.at(i)));
        QVERIFY(page->currentKeyboardLink());
        QCOMPARE(shownPage(*page), QStringLiteral("page_HaveDevice"));
        // The map is keyed by the dongle's simulator path. It holds 1 while the dongle is
        // unreachable, and arrivingDongleStartsUnreachable shows it drop to 0 once the dongle is
        // reachable.
        QCOMPARE(page->dongleStatusMap().value(m_fx.sim->pathOf(d)), 1);

        // The lighting engine runs with the page's key grid.
        lightDealMain *engine = page->lightDeal();
        QVERIFY(engine->isUIColorUpdateEnabled());
        QVERIFY(engine->isKeyLightThreadRunning());
        // Walks every cell of the kRows by kColumns grid. The engine must hold the very same
        // button pointer as the page at each cell, and the loop counts the cells that hold a cap.
        int caps = 0;
        for (int r = 0; r < DDevicePage::kRows; ++r)
            for (int c = 0; c < DDevicePage::kColumns; ++c) {
                QCOMPARE(engine->keyButton(r, c), page->keyButtonAt(r, c));
                caps += page->keyButtonAt(r, c) ? 1 : 0;
            }
        // The grid takes one cap per key in the data manager's list, up to its capacity. With N
        // keys and room for R*C, the count is min(N, R*C), so no key is dropped while there is
        // space.
        QCOMPARE(caps, qMin(DDataManager::instance()->getKeyButtonList().size(), DDevicePage::kRows * DDevicePage::kColumns));
        // The list's first key sits at (0,0), so filling starts at the top-left cell.
        QCOMPARE(page->keyButtonAt(0, 0), DDataManager::instance()->getKeyButtonList().first());
        // After this call both the UI colour updates and the key light thread are off. The checks
        // on the next two lines hold the page to that.
        QCOMPARE(page->stopLightDealIfRunning(), false);
        QVERIFY(!engine->isUIColorUpdateEnabled());
        QVERIFY(!engine->isKeyLightThreadRunning());
    }

    // Covers the first and the second opening of one magnetic keyboard: where its folders and
    // files go, and what a reopening keeps.
    void openingCreatesFoldersAndFilesOnce()
    {
        // The simulator's mode option is set to 1. The folder checks below expect it to produce
        // the GamePadXbox360 folder and label.
        const QString node = m_fx.sim->plug("VK75HE-RGB", QJsonObject{{"mode", 1}});
        QVERIFY(!node.isEmpty());
        QString sn;
        QString folder;
        QDateTime stamp;
        {
            auto page = m_fx.makePage();
            QVERIFY(page);
            QVERIFY(page->currentKeyboardLink());
            sn = page->serialNumber();
            // The serial number is 32 characters long and names the per-keyboard folder.
            QCOMPARE(sn.size(), 32);
            // The layout is config dir, then model, then serial. The profile files sit one level
            // deeper in the gamepad folder, while the SnapTap and trigger data files sit beside it
            // at serial level.
            const QString serialFolder = DDataManager::instance()->getUserConfigDirPath() + "/VK75HE-RGB/" + sn;
            folder = serialFolder + "/GamePadXbox360";
            QCOMPARE(page->deviceFolder(), folder);
            for (const char *f : {"/appProfile_Default.xml", "/appProfile_FN.xml", "/appProfile_Magnetic.xml"})
                QVERIFY2(QFileInfo::exists(folder + f), f);
            QVERIFY(QFileInfo::exists(serialFolder + "/SnapTapConfig.xml"));
            QVERIFY(QFileInfo::exists(serialFolder + "/MagneticAxisTriggerData.xml"));
            // The profile path is converted with fromLocal8Bit because the page returns it as
            // local 8-bit bytes.
            QCOMPARE(QString::fromLocal8Bit(page->xmlProfilePath()), folder + "/appProfile_Default.xml");
            // A first opening makes profile 1 current.
            QCOMPARE(page->currentProfileIndex(), 1);
            // The gamepad label follows the path's PID.
            QCOMPARE(child<QLabel>(*page, "label_GamePadMode")->text(), QStringLiteral("GamePad Xbox360"));
            // The FN file's modification time is recorded so the reopening can be shown not to
            // rewrite it.
            stamp = QFileInfo(folder + "/appProfile_FN.xml").lastModified();
            // A second profile, made current, must survive the reopening.
            page->onProfileCreate();
            QCOMPARE(page->noticeText(), QStringLiteral("Create profile successful"));
            // Profile 2 is made current in the file itself, through the library and not the page.
            // Only what is on disk can carry it to the next page.
            QVERIFY(CVelkanXML_ModifyXMLFileProfileIndex(page->xmlProfilePath().constData(), 2));
        }
        // Gives the destroyed page's pending events time to run before a second page opens the
        // same keyboard.
        QTest::qWait(50);
        auto again = m_fx.makePage();
        QVERIFY(again);
        QCOMPARE(again->deviceFolder(), folder);
        // The reopening reads the stored current index (2) instead of resetting to 1.
        QCOMPARE(again->currentProfileIndex(), 2);
        // An unchanged modification time shows that an existing profile file is left alone on
        // reopening.
        QCOMPARE(QFileInfo(folder + "/appProfile_FN.xml").lastModified(), stamp);
        // Exactly one serial folder exists under the model, so reopening the same keyboard never
        // makes a second one.
        QCOMPARE(QDir(DDataManager::instance()->getUserConfigDirPath() + "/VK75HE-RGB").entryList(QDir::Dirs | QDir::NoDotAndDotDot),
                 QStringList{sn});
    }

    // A keyboard's first opening builds each of its new profile files in
    // memory and writes it once (two fsyncs: the file, then its folder), the
    // keyboard's reported light configuration and the read-back included; an
    // opening again writes only the read-back's trigger data.
    void firstOpeningWritesEachNewFileOnce_data()
    {
        // The model to open for the first time after its folder has been deleted.
        QTest::addColumn<QString>("model");
        QTest::addColumn<QStringList>("files");
        // The number of file writes the library counts when the model is opened a second time.
        QTest::addColumn<int>("writesAgain");
        // The magnetic model makes five files. On reopening, exactly one of them, the read-back's
        // trigger data, is written again.
        QTest::newRow("magnetic with SnapTap")
            << "VK75HE-RGB"
            << QStringList{"MagneticAxisTriggerData.xml", "SnapTapConfig.xml", "appProfile_Default.xml",
                           "appProfile_FN.xml", "appProfile_Magnetic.xml"}
            << 1;
        // The RGB model makes only the two profile files and writes nothing on reopening.
        QTest::newRow("RGB") << "VK87RGB" << QStringList{"appProfile_Default.xml", "appProfile_FN.xml"} << 0;
    }

    void firstOpeningWritesEachNewFileOnce()
    {
        QFETCH(QString, model);
        QFETCH(QStringList, files);
        QFETCH(int, writesAgain);
        // A second model is plugged so there is always another keyboard to switch to. Opening the
        // model under test then counts as a real opening rather than a no-op.
        QVERIFY(!m_fx.sim->plug("VK61SRV-RGB").isEmpty());
        QVERIFY(!m_fx.sim->plug(model).isEmpty());
        auto page = m_fx.makePage(DevicePageFixture::opened());
        QVERIFY(page);
        // openLike gives the model name of the keyboard that is open now.
        const QString first = DevicePageFixture::openLike(*page);
        const QString other = first == model ? QStringLiteral("VK61SRV-RGB") : first;
        if (first == model)
            QVERIFY(m_fx.openCard(*page, other));
        const QString modelDir = DDataManager::instance()->getUserConfigDirPath() + "/" + model;
        // The folder is deleted while the model is not open, so the next opening is a first
        // opening for it.
        QDir(modelDir).removeRecursively();

        // Reads the library's running totals of file writes and syncs. Only differences between
        // two readings are meaningful.
        auto writes = [] {
            unsigned long long files = 0, syncs = 0;
            CVelkanXML_GetWriteCounts(&files, &syncs);
            return qMakePair(files, syncs);
        };
        const auto before = writes();
        QVERIFY(m_fx.openCard(*page, model));
        const auto after = writes();
        QCOMPARE(DevicePageFixture::openLike(*page), model);
        QStringList made;
        // Collects every file name under the model's folder, subfolders included, and sorts it.
        // Sorting is case-sensitive, so the capitalised names come before the appProfile ones, as
        // in the data rows.
        QDirIterator it(modelDir, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            made << QFileInfo(it.next()).fileName();
        made.sort();
        QCOMPARE(made, files);
        // One write per new file. For the magnetic row that is 5 writes.
        QCOMPARE(after.first - before.first, (unsigned long long)files.size());
        // Two syncs per new file, the file and then its folder. For the magnetic row that is 10,
        // for the RGB row 4.
        QCOMPARE(after.second - before.second, 2ull * files.size());
        // On disk: profile 1, current, with its custom-light sets, and the
        // keys the read-back got.
        QCOMPARE(CVelkanXML_Init(), 0);
        const QByteArray profile = page->xmlProfilePath();
        QCOMPARE(CVelkanXML_GetCreateXMLFileProfileIndex(profile.constData()), 1);
        std::list<customLightNodeInfo> sets;
        QVERIFY(CVelkanXML_SelectProFileCustomLightAllNodes(profile.constData(), "1", &sets));
        // Profile "1" holds five custom-light sets.
        QCOMPARE(sets.size(), size_t(5));
        // Only the magnetic model has a trigger data file to check.
        if (files.contains("MagneticAxisTriggerData.xml")) {
            // A zeroed 256-byte buffer receives the trigger data path from the data manager.
            char path[256] = {};
            DDataManager::instance()->getXmlAxisTriggerDataPath(path);
            std::list<axisTriggerDataInfo> stored;
            QVERIFY(CVelkanXML_AxisTriggerData_SelectAllKeysDataInfo(path, "1", &stored));
            QVERIFY(!stored.empty());
            // One stored entry per key the read-back got an answer for.
            QCOMPARE(int(stored.size()), page->readbackAnswered());
        }

        // Switching away and back makes a reopening, and the write counter is read between the two
        // calls. Only file writes are compared here, not syncs.
        QVERIFY(m_fx.openCard(*page, other));
        const auto again = writes();
        QVERIFY(m_fx.openCard(*page, model));
        QCOMPARE(writes().first - again.first, (unsigned long long)writesAgain);
    }

    // Checks that the read-back asks the keys in layout order and stores exactly what the keyboard
    // answers.
    void magneticReadBackInKeyOrder()
    {
        const QString node = m_fx.sim->plug("VK75HE-RGB");
        auto page = m_fx.makePage();
        QVERIFY(page);
        QVERIFY(page->currentKeyboardLink());
        // Give three keys values of their own in the keyboard, then open it again.
        struct Want
        {
            // The key's position, its mode, press and release values, and the two values compared
            // against quickPress and quickRelease.
            int row, column, mode, press, release, qp, qr;
        };
        // Three keys, each given values distinct from the others so a mix-up between keys would
        // show.
        const QList<Want> wants = {{2, 2, 1, 31, 42, 3, 4}, {3, 1, 12, 55, 66, 7, 8}, {5, 9, 13, 90, 91, 5, 6}};
        for (const Want &w : wants) {
            // Builds a one-key report with DMagneticReports and sends it through the open
            // keyboard's HID interface. A negative return would mean the report was not queued.
            const QByteArray r = DMagneticReports::applyTrigger(w.mode, DMagneticReports::keyMask({QPoint(w.row, w.column)}),
                                                                w.press, w.release, w.qp, w.qr);
            QVERIFY(page->currentHidInterFace()->pushCmdData(reinterpret_cast<const unsigned char *>(r.constData())) >= 0);
        }
        // Waits until the simulator has logged at least three reports with command 0x29, one per
        // pushed key, before switching away.
        QTRY_COMPARE(m_fx.sim->receivedWithCommand(node, 0x29).size() >= 3, true);
        const QString other = m_fx.sim->plug("VK87RGB");
        // The page is told of the arrival (11 after a plug, as the other tests use it) so the
        // second keyboard gets a card to click.
        page->hidDeviceConnectChanging(11, "hidPath");
        QTRY_VERIFY(m_fx.cardOf(*page, "VK87RGB"));
        QVERIFY(m_fx.clickCard(*page, m_fx.cardOf(*page, "VK87RGB")));
        // The magnetic keyboard's log is cleared after switching away, so only the coming
        // reopening's reports are counted.
        m_fx.sim->clearLog(node);
        QVERIFY(m_fx.clickCard(*page, m_fx.cardOf(*page, "VK75HE-RGB")));
        QCOMPARE(QString::fromUtf8(page->currentDeviceListItem()->getHidStructInfo().likeName), QStringLiteral("VK75HE-RGB"));

        // One query per key with a code, in the order of the layout's key list.
        QList<QPoint> expected;
        for (keyboardButCustom *k : DDataManager::instance()->getKeyButtonList())
            if (k->getKeyDec() != 0)
                expected << QPoint(k->getIndexX(), k->getIndexY());
        QList<QPoint> asked;
        for (const QByteArray &r : m_fx.sim->receivedWithCommand(node, 0x29)) {
            // Bytes 7 and 8 of a 0x29 report carry the key's position. Only reports whose byte 6
            // is 0x05 are counted below.
            const QPoint key(static_cast<unsigned char>(r.at(7)), static_cast<unsigned char>(r.at(8)));
            // A key asked again after a slow answer counts once.
            if (static_cast<unsigned char>(r.at(6)) == 0x05 && (asked.isEmpty() || asked.last() != key))
                asked << key;
        }
        QCOMPARE(asked, expected);
        // Every asked key was answered and no reply arrived without a matching query.
        QCOMPARE(page->readbackAnswered(), expected.size());
        QCOMPARE(page->readbackStray(), 0);

        // The stored trigger data of the current profile is what the keyboard said.
        char path[256] = {};
        DDataManager::instance()->getXmlAxisTriggerDataPath(path);
        std::list<axisTriggerDataInfo> stored;
        // The stored data is read under the page's current profile number, which the test turns
        // into the string the library expects.
        QVERIFY(CVelkanXML_AxisTriggerData_SelectAllKeysDataInfo(path, QByteArray::number(page->currentProfileIndex()).constData(), &stored));
        QCOMPARE(int(stored.size()), expected.size());
        // Each of the three keys must be found, with all five values equal to what was pushed.
        for (const Want &w : wants) {
            bool found = false;
            for (const axisTriggerDataInfo &t : stored) {
                if (t.row == w.row && t.column == w.column) {
                    found = true;
                    QCOMPARE(t.mode, w.mode);
                    QCOMPARE(t.press, w.press);
                    QCOMPARE(t.release, w.release);
                    QCOMPARE(t.quickPress, w.qp);
                    QCOMPARE(t.quickRelease, w.qr);
                }
            }
            QVERIFY(found);
        }
        // other is only kept so the second keyboard's node id stays named.
        Q_UNUSED(other);
    }

    // Covers late, doubled and unasked answers while the keyboard itself stays silent. Only
    // answers injected into the link count.
    void lateAndStrayMagneticAnswers()
    {
        const QString node = m_fx.sim->plug("VK75HE-RGB");
        auto page = m_fx.makePage();
        QVERIFY(page && page->currentKeyboardLink());
        char path[256] = {};
        DDataManager::instance()->getXmlAxisTriggerDataPath(path);
        const QByteArray triggerPath(path);
        // The profile string is fixed before the reset, so before and after are read under the
        // same profile.
        const QByteArray profile = QByteArray::number(page->currentProfileIndex());
        std::list<axisTriggerDataInfo> before;
        QVERIFY(CVelkanXML_AxisTriggerData_SelectAllKeysDataInfo(triggerPath.constData(), profile.constData(), &before));
        // The keys with a non-zero code, in list order, which is the order the read-back asks
        // them.
        QList<keyboardButCustom *> keys;
        for (keyboardButCustom *k : DDataManager::instance()->getKeyButtonList())
            if (k->getKeyDec() != 0)
                keys << k;
        // More than five keys are needed. Keys 0 and 1 get answers and keys 2 to 4 end the
        // read-back, so at least one key is left never asked.
        QVERIFY(keys.size() > 5);

        // From now on the keyboard answers nothing; the answers below come late,
        // twice for one key, and without any query.
        QVERIFY(m_fx.sim->fault(node, QJsonObject{{"silent", true}}));
        // The link is captured once. The answers go straight into its parseReply and bypass the
        // simulator.
        DDeviceKeyboardLink *link = page->currentKeyboardLink();
        // Builds a 64-byte reply with fixed bytes 0, 1, 5 and 6. The checks below show byte 7
        // stored as mode and byte 8 as press. The reply names no key, so it is credited to the key
        // being asked.
        auto answer = [link](int mode, int press) {
            QByteArray r(64, '\0');
            r[0] = 0x01;
            r[1] = 0x21;
            r[5] = 0x18;
            r[6] = 0x05;
            r[7] = char(mode);
            r[8] = char(press);
            r[9] = char(press + 1);
            r[10] = 2;
            r[11] = 3;
            link->parseReply(reinterpret_cast<const unsigned char *>(r.constData()), 64);
        };
        // Polls readbackAsked every 2 ms and injects answers at fixed points in the sequence of
        // queries.
        int step = 0;
        QTimer driver;
        driver.setInterval(2);
        DDevicePage *p = page.get();
        connect(&driver, &QTimer::timeout, [&] {
            // readbackAsked reaching 2 means key 0 has been asked twice. Its late answer (press
            // 11) and the answer to the repeat (press 99) arrive back to back.
            if (step == 0 && p->readbackAsked() == 2) {
                // The first key was asked twice: its late answer, then the answer to the repeat.
                answer(1, 11);
                answer(1, 99);
                step = 1;
            } else if (step == 1 && p->readbackAsked() == 3) {
                answer(12, 22);
                step = 2;
            }
        });
        driver.start();
        // Replaces the confirmation question with a fixed yes, so the reset runs without a dialog.
        page->askYesNo = [](QWidget *, const QString &, const QString &) { return true; };
        // A same-thread invokeMethod calls the slot directly, so the reset and its read-back run
        // inside this call. The timer fires from the event processing nested in it, which is why
        // step must be 2 once the call returns.
        QMetaObject::invokeMethod(page.get(), "on_pushButton_Reset_clicked");
        driver.stop();
        QCOMPARE(step, 2);
        // Only two answers count: 11 for key 0 and 22 for key 1. The duplicate 99 is not counted.
        QCOMPARE(page->readbackAnswered(), 2);
        // Three silent keys in a row end the read-back; the rest are not asked.
        QCOMPARE(page->readbackAsked(), 3 + 3 * 2);

        std::list<axisTriggerDataInfo> after;
        QVERIFY(CVelkanXML_AxisTriggerData_SelectAllKeysDataInfo(triggerPath.constData(), profile.constData(), &after));
        // The read-back replaces entries and never adds or drops them.
        QCOMPARE(after.size(), before.size());
        // Finds the stored entry by key code. The all -1 value returned when none is found makes
        // the comparisons fail.
        auto storedFor = [&after](const keyboardButCustom *k) {
            for (const axisTriggerDataInfo &t : after)
                if (t.keyCode == k->getKeyDec())
                    return t;
            return axisTriggerDataInfo{-1, -1, -1, -1, -1, -1, -1, -1};
        };
        // Key 0 keeps the first answer, 11, and not the 99 that came after it.
        QCOMPARE(storedFor(keys.at(0)).press, 11);
        QCOMPARE(storedFor(keys.at(0)).mode, 1);
        QCOMPARE(storedFor(keys.at(1)).press, 22);
        QCOMPARE(storedFor(keys.at(1)).mode, 12);
        // Keys without an answer keep what was stored for them.
        for (int i = 2; i < keys.size(); ++i) {
            for (const axisTriggerDataInfo &t : before) {
                if (t.keyCode == keys.at(i)->getKeyDec()) {
                    QCOMPARE(storedFor(keys.at(i)).press, t.press);
                    QCOMPARE(storedFor(keys.at(i)).mode, t.mode);
                }
            }
        }
    }

    // Covers removal of the open keyboard: the other keyboard opens in its place, the signals fire
    // once, and the gone card turns offline.
    void removingTheOpenKeyboardOpensTheNext()
    {
        const QString a = m_fx.sim->plug("VK87RGB");
        const QString b = m_fx.sim->plug("VK61EMB-RGB");
        auto page = m_fx.makePage();
        QVERIFY(page);
        // Either keyboard may be the one that opened, so the test works out which it is and
        // unplugs that one.
        const QString openPath = QString::fromLatin1(page->currentDeviceListItem()->getHidStructInfo().hidPath);
        const QString gone = openPath == m_fx.sim->pathOf(a) ? a : b;
        const QString stays = gone == a ? b : a;
        QSignalSpy removed(page.get(), &DDevicePage::sigRemoveCurrentOpenHid);
        QSignalSpy opened(page.get(), &DDevicePage::sigDeviceOpened);
        QVERIFY(m_fx.sim->unplug(gone));
        // 12 is passed after an unplug, as everywhere in these tests.
        page->hidDeviceConnectChanging(12, "hidPath");
        // Exactly one opening (the remaining keyboard) and one removal signal.
        QTRY_COMPARE(opened.count(), 1);
        QCOMPARE(removed.count(), 1);
        QCOMPARE(QString::fromLatin1(page->currentDeviceListItem()->getHidStructInfo().hidPath), m_fx.sim->pathOf(stays));
        // The removed path is no longer among the page's links.
        QVERIFY(!page->linkPaths().contains(openPath));
        // The gone keyboard's card is a not-connected card now, after the online ones.
        const QStringList texts = cardTexts(*page);
        QVERIFY2(texts.first().endsWith("(USB)"), qPrintable(texts.join(", ")));
        // Only one card still reads "(USB)", which shows the gone keyboard's card did not stay
        // online.
        QCOMPARE(texts.filter("(USB)").size(), 1);
    }

    // The picture shows whichever keyboard is open after any sequence of
    // arrivals and removals: its key layer holds the open model's caps, and
    // they are the caps the rest of the program works on.
    void pictureFollowsTheOpenKeyboard_data()
    {
        // Each step is a model name prefixed by + (plug) or - (unplug).
        QTest::addColumn<QStringList>("steps"); // "+MODEL" plugs, "-MODEL" unplugs
        // The open keyboard goes and comes back, so the picture must follow a reopening.
        QTest::newRow("open one out and back") << QStringList{"-VK75HE-RGB", "+VK75HE-RGB"};
        // The open keyboard goes, comes back and goes again, so the picture must settle on
        // whatever is open at the end.
        QTest::newRow("out, back, out again") << QStringList{"-VK75HE-RGB", "+VK75HE-RGB", "-VK75HE-RGB"};
        // The keyboard that is not open goes and comes back, so the picture must stay on the open
        // one throughout.
        QTest::newRow("other one out and back") << QStringList{"-VK68W-RGB", "+VK68W-RGB"};
        // Both keyboards go and only the other one comes back, so the picture must switch models.
        QTest::newRow("both out, one back") << QStringList{"-VK75HE-RGB", "-VK68W-RGB", "+VK68W-RGB"};
    }

    // Replays the row's steps one by one and checks the picture against the open keyboard after
    // each of them.
    void pictureFollowsTheOpenKeyboard()
    {
        QFETCH(QStringList, steps);
        // Maps each model to its current node id. A re-plug yields a new id, so the map is updated
        // on every plug.
        QMap<QString, QString> nodes;
        nodes["VK75HE-RGB"] = m_fx.sim->plug("VK75HE-RGB");
        nodes["VK68W-RGB"] = m_fx.sim->plug("VK68W-RGB");
        auto page = m_fx.makePage();
        QVERIFY(page);
        // The page is shown so that visibility, geometry and the grab reflect real painting.
        page->show();
        // Every row starts with VK75HE-RGB open, whichever keyboard the page chose first.
        if (likeNameOf(page->currentDeviceListItem()) != "VK75HE-RGB")
            QVERIFY(m_fx.clickCard(*page, m_fx.cardOf(*page, "VK75HE-RGB")));

        // Waits until hot-plug handling and any opening are finished, then 50 ms more. With no
        // keyboard open there is no picture to check.
        auto checkPicture = [&](const char *when) {
            QTRY_VERIFY(!page->isHotPlugBusy() && !page->isDeviceOpening());
            QTest::qWait(50);
            if (!page->currentKeyboardLink())
                return;
            hidDeviceJoinFrame *picture = page->picture();
            QVERIFY2(picture, when);
            QVERIFY2(picture->isVisibleTo(page.get()), when);
            QVERIFY2(picture->isPictureShown(), when);
            keySelectFrame *keys = picture->getKeySelectFrame();
            QVERIFY2(keys && keys->isLayoutLoaded() && !keys->getKeyButtonList().isEmpty(), when);
            // The data manager must hand out the picture's own key list and select frame, not a
            // previous model's.
            QCOMPARE(DDataManager::instance()->getKeyButtonList(), keys->getKeyButtonList());
            QCOMPARE(DDataManager::instance()->getKeySelectFrame(), keys);
            // The photo under the caps is the open model's, and it exists.
            const QString open = likeNameOf(page->currentDeviceListItem());
            // The image frame's model must match the open card, and its photo file must exist.
            QCOMPARE(picture->getImageFrame()->modelName(), open);
            QVERIFY2(QFile::exists(picture->getImageFrame()->photoPath()),
                     qPrintable(QString("%1: no photo %2").arg(when, picture->getImageFrame()->photoPath())));
            // The caps are keyed by key code. Code 0 marks an empty layout cell and is skipped, so
            // only real caps must be visible with non-empty geometry.
            const QMap<int, keyboardButCustom *> caps = keys->getKeyDecButtonMap();
            int real = 0, shown = 0;
            for (auto it = caps.cbegin(); it != caps.cend(); ++it) {
                if (it.key() == 0)
                    continue; // the layout's empty cells
                ++real;
                shown += it.value()->isVisibleTo(page.get()) && !it.value()->geometry().isEmpty();
            }
            // More than 40 real caps, all of them shown. The count alone would reject an empty or
            // half-built layer.
            QVERIFY2(real > 40 && shown == real, qPrintable(QString("%1: %2 of %3 caps shown").arg(when).arg(shown).arg(real)));
            // The key layer is painted: a grab of the picture is not one flat colour.
            const QImage img = picture->grab().toImage();
            QVERIFY2(img.width() > 100 && img.height() > 50, when);
            const QRgb first = img.pixel(img.width() / 2, img.height() / 2);
            bool varied = false;
            for (int y = 0; y < img.height() && !varied; y += 7)
                for (int x = 0; x < img.width() && !varied; x += 7)
                    varied = img.pixel(x, y) != first;
            QVERIFY2(varied, when);
        };
        checkPicture("at the start");
        for (const QString &step : steps) {
            // mid(1) drops the + or - sign and leaves the model name.
            const QString model = step.mid(1);
            if (step.startsWith('-'))
                QVERIFY(m_fx.sim->unplug(nodes.value(model)));
            else
                nodes[model] = m_fx.sim->plug(model);
            // 12 after an unplug, 11 after a plug, the same codes the other tests pass.
            page->hidDeviceConnectChanging(step.startsWith('-') ? 12 : 11, "hidPath");
            if (step.startsWith('+')) {
                // A keyboard reports its status on its own; a gamepad model names its mode in it.
                QTRY_VERIFY(!page->isHotPlugBusy() && !page->isDeviceOpening());
                // After an arrival the simulator sends three status reports 100 ms apart. Each
                // report reaches the page while its picture is in place and must leave it intact.
                for (int i = 0; i < 3; ++i) {
                    QVERIFY(m_fx.sim->sendStatus(nodes[model], QJsonObject{{"battery", 80}}));
                    QTest::qWait(100);
                }
            }
            checkPicture(qPrintable(step));
        }
        // Clicking the open keyboard's own card leaves its picture in place.
        if (DDeviceListItem *card = page->currentDeviceListItem()) {
            QTest::mouseClick(card, Qt::LeftButton);
            checkPicture("after a click on the open card");
        }
    }

    // A data folder that cannot be written: the keyboard still opens, and the
    // user is told once, in a toast and the log, that nothing can be saved and where.
    void unwritableDataFolderIsToldOnce()
    {
        // Root may write anywhere: a file where the model's folder belongs blocks it for anyone.
        const QString blocker = DDataManager::instance()->getUserConfigDirPath() + "/VK87RGB";
        // Anything left from an earlier case is removed so that an empty file can take the
        // folder's name.
        QDir(blocker).removeRecursively(); // an earlier case's profiles
        {
            // An empty file at the model's folder path means the folder cannot be created.
            QFile f(blocker);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        // The handler must be a lambda without captures to convert to the QtMessageHandler
        // function pointer, so the list it fills has to be static. It is cleared so that each run
        // starts from zero.
        static QStringList warnings;
        warnings.clear();
        QtMessageHandler previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &msg) {
            if (type == QtWarningMsg && msg.contains("cannot be saved"))
                warnings << msg;
        });
        const QString node = m_fx.sim->plug("VK87RGB");
        auto page = m_fx.makePage();
        QVERIFY(page);
        QTRY_VERIFY(page->currentKeyboardLink());
        // One warning, naming the blocking path.
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings.first().contains(blocker), qPrintable(warnings.first()));
        // The toast says the same thing and names the same path.
        QVERIFY2(page->noticeText().contains("cannot be saved") && page->noticeText().contains(blocker),
                 qPrintable(page->noticeText()));
        // Opening the keyboard again says nothing more.
        QVERIFY(m_fx.sim->unplug(node));
        page->hidDeviceConnectChanging(12, "hidPath");
        QTRY_VERIFY(!page->currentKeyboardLink());
        m_fx.sim->plug("VK87RGB");
        page->hidDeviceConnectChanging(11, "hidPath");
        QTRY_VERIFY(page->currentKeyboardLink() && !page->isDeviceOpening());
        // Leaves time for any late warning from the second opening to arrive before the handler is
        // removed.
        QTest::qWait(100);
        qInstallMessageHandler(previous);
        QCOMPARE(warnings.size(), 1);
        // The blocker is removed so later cases can create the model's folder.
        QVERIFY(QFile::remove(blocker));
    }

    // Covers two arrivals reported back to back while the page starts with no keyboard.
    void twoQuickArrivalsAreBothListed()
    {
        auto page = m_fx.makePage();
        QVERIFY(page);
        QVERIFY(!page->currentKeyboardLink());
        // With nothing plugged, the page shows page_TipShow.
        QCOMPARE(shownPage(*page), QStringLiteral("page_TipShow"));
        // The card count before the arrivals. Offline cards already stand for both models.
        const int cards = page->deviceCards().size();
        const QString a = m_fx.sim->plug("VK87RGB");
        const QString b = m_fx.sim->plug("VK61SRV-RGB");
        // Two notifications close together: the second arrives while the first is handled.
        page->hidDeviceConnectChanging(11, "hidPath");
        page->hidDeviceConnectChanging(11, "hidPath");
        QTRY_VERIFY(page->linkPaths().size() == 2 && !page->isHotPlugBusy() && !page->isDeviceOpening());
        QVERIFY(m_fx.cardOf(*page, "VK87RGB"));
        QVERIFY(m_fx.cardOf(*page, "VK61SRV-RGB"));
        // The count is unchanged, so the arrivals took over the two offline cards instead of
        // adding new ones.
        QCOMPARE(page->deviceCards().size(), cards);
        QVERIFY(page->currentKeyboardLink());
    }

    // Covers two keyboards of the same model removed with a single notification.
    void twoOfOneModelRemovedTogetherLeaveOneCard()
    {
        const QString a = m_fx.sim->plug("VK87RGB");
        const QString b = m_fx.sim->plug("VK87RGB");
        auto page = m_fx.makePage();
        QVERIFY(page);
        // Two keyboards of one model give two cards.
        QCOMPARE(cardTexts(*page).filter("VK87RGB|").size(), 2);
        QVERIFY(m_fx.sim->unplug(a));
        QVERIFY(m_fx.sim->unplug(b));
        // One notification covers both removals.
        page->hidDeviceConnectChanging(12, "hidPath");
        QTRY_VERIFY(!page->isHotPlugBusy() && !page->isDeviceOpening());
        QTest::qWait(50);
        // Exactly one offline card of the model remains.
        QCOMPARE(cardTexts(*page).filter("VK87RGB|").size(), 1);
        QVERIFY(page->linkPaths().isEmpty());
        QVERIFY(!page->currentKeyboardLink());
        QCOMPARE(shownPage(*page), QStringLiteral("page_TipShow"));
        // Every card in the list is still known to the page: plugging the model again reuses it.
        const QString c = m_fx.sim->plug("VK87RGB");
        page->hidDeviceConnectChanging(11, "hidPath");
        QTRY_VERIFY(page->currentKeyboardLink());
        QCOMPARE(cardTexts(*page).filter("VK87RGB|").size(), 1);
    }

    // Covers a dongle's keyboard becoming reachable and then lost again.
    void dongleBecomingReachableOpensItsKeyboard()
    {
        const QString d = m_fx.sim->plug("VK68W-RGB", QJsonObject{{"dongle", true}, {"reachable", false}});
        auto page = m_fx.makePage();
        QVERIFY(page);
        QVERIFY(!page->currentKeyboardLink());
        QVERIFY(m_fx.cardOf(*page, "VK68W-RGB", false));
        QSignalSpy opened(page.get(), &DDevicePage::sigDeviceOpened);
        // No hidDeviceConnectChanging call is made. The opening is driven only by the dongle's
        // change of reachability.
        QVERIFY(m_fx.sim->setReachable(d, true));
        QTRY_COMPARE(opened.count(), 1);
        // The first argument of the opening signal is true.
        QCOMPARE(opened.first().first().toBool(), true);
        QVERIFY(page->currentKeyboardLink());
        QCOMPARE(QString::fromLatin1(page->currentDeviceListItem()->getHidStructInfo().hidPath), m_fx.sim->pathOf(d));
        // The dongle's card is now first in the list and reads "(2.4G)" instead of "(OffLine)".
        QCOMPARE(page->deviceCards().first()->deviceText(), QStringLiteral("2.4G RGB Keyboard(2.4G)"));
        // Lost again: the page has nothing to show.
        QVERIFY(m_fx.sim->setReachable(d, false));
        QTRY_VERIFY(!page->currentKeyboardLink());
        QCOMPARE(shownPage(*page), QStringLiteral("page_TipShow"));
    }

    // Covers a dongle that arrives while the page is already up and its keyboard cannot yet be
    // reached.
    void arrivingDongleStartsUnreachable()
    {
        auto page = m_fx.makePage();
        QVERIFY(page && !page->currentKeyboardLink());
        const QString d = m_fx.sim->plug("VK68W-RGB", QJsonObject{{"dongle", true}, {"reachable", false}});
        page->hidDeviceConnectChanging(11, "hidPath");
        QTRY_VERIFY(page->linkPaths().size() == 1 && !page->isHotPlugBusy());
        // A default of -1 keeps a missing entry from looking like a status. The dongle reads 1 on
        // arrival and 0 once opened.
        QCOMPARE(page->dongleStatusMap().value(m_fx.sim->pathOf(d), -1), 1);
        QVERIFY(!page->currentKeyboardLink());
        QVERIFY(m_fx.cardOf(*page, "VK68W-RGB", false));
        QSignalSpy opened(page.get(), &DDevicePage::sigDeviceOpened);
        QVERIFY(m_fx.sim->setReachable(d, true));
        QTRY_COMPARE(opened.count(), 1);
        QVERIFY(page->currentKeyboardLink());
        QCOMPARE(page->dongleStatusMap().value(m_fx.sim->pathOf(d), -1), 0);
    }

    void unansweredSerialQueryFailsTheOpening()
    {
        const QString node = m_fx.sim->plug("VK87RGB");
        // Silenced before the page is built, so the opening's serial query never gets an answer.
        QVERIFY(m_fx.sim->fault(node, QJsonObject{{"silent", true}}));
        auto page = m_fx.makePage();
        QVERIFY(page);
        // The failed opening ends with a notice, no link and no opening left in progress.
        QCOMPARE(page->noticeText(), QStringLiteral("Failed to open the device, please try again"));
        QCOMPARE(shownPage(*page), QStringLiteral("page_TipShow"));
        QVERIFY(!page->currentKeyboardLink());
        QVERIFY(!page->isDeviceOpening());
        // The page stays usable: a tab click only says that no device is open.
        child<CustomButton>(*page, "toolButton_Performance")->click();
        QCOMPARE(page->noticeText(), QStringLiteral("Device not connected"));
    }

    // Covers the sleep time checks, sending, storing and a missing acknowledgement.
    void sleepTimeAcknowledgement()
    {
        const QString node = m_fx.sim->plug("VK87RGB");
        auto page = m_fx.makePage();
        QVERIFY(page && page->currentKeyboardLink());
        DPerformancePage *perf = page->performancePage();
        // The arguments are the light time, the keyboard time and a third value. A light time
        // longer than the keyboard's is refused.
        emit perf->sigLightAndKeyboardSleepTime(600, 300, 0);
        QCOMPARE(page->noticeText(),
                 QStringLiteral("The time when the light enters sleep cannot be longer than the keyboard enters sleep"));
        emit perf->sigLightAndKeyboardSleepTime(120, 240, 0);
        // This pair (120, 240) is refused too, and neither refusal sends a report with command
        // 0x13 and sub-code 1.
        QCOMPARE(page->noticeText(), QStringLiteral("Keyboard enters sleep time is too short"));
        QCOMPARE(m_fx.sim->receivedWithCommand(node, 0x13, 1).size(), 0);

        // This pair (0, 300) is accepted: one report is sent and the notice confirms it.
        emit perf->sigLightAndKeyboardSleepTime(0, 300, 1);
        QCOMPARE(page->noticeText(), QStringLiteral("Sleep time has been set"));
        QCOMPARE(m_fx.sim->receivedWithCommand(node, 0x13, 1).size(), 1);
        sleepTimeInfo info{-1, -1};
        QVERIFY(CVelkanXML_GetProFileIntoSleepTimeInfo(page->xmlProfilePath().constData(),
                                                       QByteArray::number(page->currentProfileIndex()).constData(), &info));
        QCOMPARE(info.lightSleepTime, 0);
        // The stored keyboard value is 5 for the 300 that was sent.
        QCOMPARE(info.keyboardSleepTime, 5);

        // From here the simulator receives reports but sends no acknowledgement.
        QVERIFY(m_fx.sim->fault(node, QJsonObject{{"noAck", true}}));
        emit perf->sigLightAndKeyboardSleepTime(60, 1200, 0);
        QCOMPARE(page->noticeText(), QStringLiteral("Sleep time set failed"));
        // The keyboard got the times; only its confirmation was missing.
        QTRY_COMPARE(m_fx.sim->receivedWithCommand(node, 0x13, 1).size(), 2);
        QVERIFY(CVelkanXML_GetProFileIntoSleepTimeInfo(page->xmlProfilePath().constData(),
                                                       QByteArray::number(page->currentProfileIndex()).constData(), &info));
        // Still 5. Without an acknowledgement, the 1200 that was sent is not written to the
        // profile.
        QCOMPARE(info.keyboardSleepTime, 5);
    }

    // Covers a keyboard that disappears before the page hears of it, so its worker refuses
    // reports.
    void refusedReportsAreFailures()
    {
        const QString node = m_fx.sim->plug("VK87RGB");
        auto page = m_fx.makePage();
        QVERIFY(page && page->currentKeyboardLink());
        // The restore works and sends one report with command 0x13 and sub-code 0.
        emit page->performancePage()->sigResetoreCurrentProfile();
        QCOMPARE(page->noticeText(), QStringLiteral("Operate successful"));
        QTRY_COMPARE(m_fx.sim->receivedWithCommand(node, 0x13, 0).size(), 1);
        // The keyboard goes away before the page hears of it: its worker refuses reports.
        QVERIFY(m_fx.sim->unplug(node));
        QTRY_VERIFY(!page->currentHidInterFace()->isHidOpen());
        emit page->performancePage()->sigResetoreCurrentProfile();
        // Refused reports turn into failure notices, for this restore and for the sleep time
        // below.
        QCOMPARE(page->noticeText(), QStringLiteral("Operate failed"));
        // The profile itself was restored all the same: it is still there with its defaults.
        QVERIFY(CVelkanXML_IsProFileAlreadyHaveLightInfo(page->xmlProfilePath().constData(),
                                                         QByteArray::number(page->currentProfileIndex()).constData(), 0, 2));
        emit page->performancePage()->sigLightAndKeyboardSleepTime(60, 600, 0);
        QCOMPARE(page->noticeText(), QStringLiteral("Sleep time set failed"));
    }

    // Covers a profile switch from the keyboard that names a profile which does not exist.
    void profileSwitchKeyToMissingProfileChangesNothing()
    {
        m_fx.sim->plug("VK87RGB");
        auto page = m_fx.makePage();
        QVERIFY(page && page->currentKeyboardLink());
        page->onProfileCreate();
        // Creating a profile does not switch to it.
        QCOMPARE(page->currentProfileIndex(), 1);
        // There is no profile 7, so neither the page nor the file changes.
        page->onCustomEventChangProfile(7);
        QCOMPARE(page->currentProfileIndex(), 1);
        QCOMPARE(CVelkanXML_GetCreateXMLFileProfileIndex(page->xmlProfilePath().constData()), 1);
        // Profile 2 exists, so the switch reaches the page, the file and the combo box.
        page->onCustomEventChangProfile(2);
        QCOMPARE(page->currentProfileIndex(), 2);
        QCOMPARE(CVelkanXML_GetCreateXMLFileProfileIndex(page->xmlProfilePath().constData()), 2);
        QCOMPARE(child<QComboBox>(*page, "comboBox_profileList")->currentText(), QStringLiteral("Profile2"));
    }

    // Covers the profile limit, renaming, export, import and bad input through the page's slots.
    void profileOperationsThroughThePage()
    {
        m_fx.sim->plug("VK87RGB");
        auto page = m_fx.makePage();
        QVERIFY(page && page->currentKeyboardLink());
        auto *combo = child<QComboBox>(*page, "comboBox_profileList");
        QCOMPARE(combo->count(), 1);
        // Nine creates on top of the first profile reach 10, and the eleventh is refused.
        for (int i = 2; i <= 10; ++i) {
            page->onProfileCreate();
            QCOMPARE(page->noticeText(), QStringLiteral("Create profile successful"));
        }
        QCOMPARE(combo->count(), 10);
        page->onProfileCreate();
        QCOMPARE(page->noticeText(), QStringLiteral("The number of profile has reached the maximum"));

        // Rename, then export: the name is made safe as a file name.
        page->onProfileModifyName();
        auto *edit = child<QLineEdit>(*page, "lineEdit_profileName");
        // A name with path separators and "..", to test the name given to the exported file.
        edit->setText(QStringLiteral("../evil/name"));
        QMetaObject::invokeMethod(page.get(), "on_pushButton_Save_clicked");
        QCOMPARE(page->noticeText(), QStringLiteral("Modify profile info successful"));
        QTemporaryDir out;
        // The directory dialog is replaced so the export goes into the temporary folder.
        page->chooseDirectory = [&out](QWidget *, const QString &, const QString &) { return out.path(); };
        page->onProfileExport();
        QCOMPARE(page->noticeText(), QStringLiteral("Export profile successful"));
        const QStringList written = QDir(out.path()).entryList(QDir::Files);
        QCOMPARE(written.size(), 1);
        // One file was written, with no ".." or "/" left in its name.
        QVERIFY2(!written.first().contains("..") && !written.first().contains('/'), qPrintable(written.first()));

        // Import refuses at ten profiles, works after a delete, refuses a file of the wrong kind.
        const QString file = out.path() + "/" + written.first();
        // The open-file dialog is replaced to return the exported file.
        page->chooseOpenFile = [&file](QWidget *, const QString &, const QString &, const QString &) { return file; };
        // At 10 profiles the import is refused before the file is read.
        page->onProfileImport();
        QCOMPARE(page->noticeText(), QStringLiteral("The number of profile has reached the maximum"));
        page->onProfileDelete();
        QCOMPARE(page->noticeText(), QStringLiteral("Delete profile successful"));
        // A delete frees one slot (9), so the import works and the count is 10 again.
        QCOMPARE(combo->count(), 9);
        page->onProfileImport();
        QCOMPARE(page->noticeText(), QStringLiteral("Import profile successful"));
        QCOMPARE(combo->count(), 10);
        // Brings the count back to 9, so the junk import below fails for its content and not for
        // the limit.
        page->onProfileDelete();
        const QString junk = out.path() + "/junk.xml";
        {
            QFile f(junk);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // Content that is not a profile.
            f.write("this is not a profile <<<");
        }
        page->chooseOpenFile = [&junk](QWidget *, const QString &, const QString &, const QString &) { return junk; };
        page->onProfileImport();
        QCOMPARE(page->noticeText(), QStringLiteral("Import profile failed"));
        // The failed import adds nothing and leaves the chosen file byte for byte as it was.
        QCOMPARE(combo->count(), 9);
        QFile f(junk);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("this is not a profile <<<"));

        // A cancelled dialog returns an empty string, and the page asks for a file.
        page->chooseOpenFile = [](QWidget *, const QString &, const QString &, const QString &) { return QString(); };
        page->onProfileImport();
        QCOMPARE(page->noticeText(), QStringLiteral("Please select import file first"));
    }

    // The export dialog starts in the desktop folder when there is one, else in
    // home; the import dialog where the last export went.
    void fileDialogsStartInFoldersThatExist()
    {
        // The desktop folder is deleted so the fallback to home can be observed.
        m_fx.sim->plug("VK87RGB");
        auto page = m_fx.makePage();
        QVERIFY(page && page->currentKeyboardLink());
        const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
        QDir(desktop).removeRecursively();
        QString exportStart, importStart;
        QTemporaryDir out;
        // The hooks record the start folder passed as their third argument. The export hook
        // returns the temporary folder, and the import hook cancels.
        page->chooseDirectory = [&](QWidget *, const QString &, const QString &dir) {
            exportStart = dir;
            return out.path();
        };
        page->chooseOpenFile = [&](QWidget *, const QString &, const QString &dir, const QString &) {
            importStart = dir;
            return QString();
        };
        page->onProfileImport();
        // Before any export, and with no desktop folder, the import starts in home.
        QCOMPARE(importStart, QDir::homePath()); // no desktop folder, no export yet
        page->onProfileExport();
        QCOMPARE(exportStart, QDir::homePath());
        page->onProfileImport();
        // After an export, the import starts in the folder the export went to.
        QCOMPARE(importStart, out.path());

        QVERIFY(QDir().mkpath(desktop));
        page->onProfileExport();
        QCOMPARE(exportStart, desktop);
        // The last export's folder gone: the import starts where the export does.
        QVERIFY(out.remove());
        page->onProfileImport();
        QCOMPARE(importStart, desktop);
        // The desktop folder is removed again so later cases find the same state.
        QDir(desktop).removeRecursively();
    }

    // A long profile name: the field stops at what the file holds; the list
    // shows it cut short, whole in the tool tip, and keeps its width.
    void longProfileNamesAreLimitedAndElided()
    {
        m_fx.sim->plug("VK87RGB");
        auto page = m_fx.makePage();
        QVERIFY(page && page->currentKeyboardLink());
        page->show();
        auto *combo = child<QComboBox>(*page, "comboBox_profileList");
        auto *edit = child<QLineEdit>(*page, "lineEdit_profileName");
        // The combo's width hint before the long name, to bound how far it may grow.
        const int widthBefore = combo->sizeHint().width();
        page->onProfileModifyName();
        edit->setFocus();
        // The whole field is selected, so typing replaces the current name.
        edit->selectAll();
        const QString typed(700, QLatin1Char('W'));
        // 700 characters typed one by one, so the field's validator sees every keystroke.
        QTest::keyClicks(edit, typed);
        // 'W' is one byte in UTF-8, so the field keeps exactly maxNameBytes() characters and drops
        // the rest.
        QCOMPARE(edit->text().toUtf8().size(), DProfileNameValidator::maxNameBytes());
        child<QPushButton>(*page, "pushButton_Save")->click();
        // The name read back from the file equals what the field kept, so nothing is cut when it
        // is saved.
        const QString stored = DProfileStore::profileName(page->xmlProfilePath(), page->currentProfileIndex());
        QCOMPARE(stored, edit->text());
        QVERIFY(combo->currentText().size() < stored.size());
        // The list shows a shorter text ending in U+2026, while the item's tooltip and the combo's
        // tooltip carry the whole name.
        QVERIFY(combo->currentText().endsWith(QChar(0x2026)));
        QCOMPARE(combo->itemData(combo->currentIndex(), Qt::ToolTipRole).toString(), stored);
        QCOMPARE(combo->toolTip(), stored);
        // The width hint may grow by at most 160 pixels.
        QVERIFY2(combo->sizeHint().width() <= widthBefore + 160,
                 qPrintable(QString("%1 -> %2").arg(widthBefore).arg(combo->sizeHint().width())));
    }

    void unplugDuringTheOpening_data()
    {
        QTest::addColumn<int>("afterMs");
        // 60 ms after the click, during the wait for the selection.
        QTest::newRow("during the selection wait") << 60;
        // 400 ms after the click, during the magnetic read-back.
        QTest::newRow("during the read-back") << 400;
    }

    // Covers a magnetic keyboard pulled out at a given time during its opening.
    void unplugDuringTheOpening()
    {
        QFETCH(int, afterMs);
        const QString wired = m_fx.sim->plug("VK87RGB");
        const QString magnetic = m_fx.sim->plug("VK75HE-RGB");
        auto page = m_fx.makePage();
        QVERIFY(page && page->currentKeyboardLink());
        // Open the magnetic keyboard and pull it out in the middle of its read-back.
        QVERIFY(m_fx.clickCard(*page, m_fx.cardOf(*page, "VK75HE-RGB")));
        QVERIFY(m_fx.clickCard(*page, m_fx.cardOf(*page, "VK87RGB")));
        char path[256] = {};
        DDataManager::instance()->getXmlAxisTriggerDataPath(path);
        const QByteArray triggerPath(path);
        std::list<axisTriggerDataInfo> before;
        QVERIFY(CVelkanXML_AxisTriggerData_SelectAllKeysDataInfo(triggerPath.constData(), "1", &before));
        QVERIFY(!before.empty());

        // Raw pointers are captured for the timer. Using the page as its context drops the timer
        // if the page is destroyed first.
        DDevicePage *p = page.get();
        KbSimFixture *sim = m_fx.sim.get();
        QTimer::singleShot(afterMs, p, [p, sim, magnetic] {
            sim->unplug(magnetic);
            p->hidDeviceConnectChanging(12, "hidPath");
        });
        QSignalSpy opened(p, &DDevicePage::sigDeviceOpened);
        // The click starts the opening, and the timer pulls the keyboard out after afterMs.
        QTest::mouseClick(m_fx.cardOf(*page, "VK75HE-RGB"), Qt::LeftButton);
        // Whichever row runs, the page ends idle with VK87RGB open again and one link left.
        QTRY_VERIFY(!page->isDeviceOpening() && !page->isHotPlugBusy() && page->currentKeyboardLink());
        QTRY_COMPARE(QString::fromUtf8(page->currentDeviceListItem()->getHidStructInfo().likeName), QStringLiteral("VK87RGB"));
        QCOMPARE(page->linkPaths().size(), 1);
        // The pulled keyboard keeps a card.
        QVERIFY(m_fx.cardOf(*page, "VK75HE-RGB", false));
        // What was stored for the magnetic keyboard is still there.
        std::list<axisTriggerDataInfo> after;
        QVERIFY(CVelkanXML_AxisTriggerData_SelectAllKeysDataInfo(triggerPath.constData(), "1", &after));
        // The interrupted read-back leaves the stored trigger entries for profile "1" complete.
        QCOMPARE(after.size(), before.size());
        // wired is only kept so the wired keyboard's node id stays named.
        Q_UNUSED(wired);
    }

    // Covers lazy tab pages, the report sent when the performance tab is shown, tab locking during
    // calibration, and zoom limits.
    void tabsZoomAndTheTrackingStop()
    {
        const QString node = m_fx.sim->plug("VK75HE-RGB");
        auto page = m_fx.makePage();
        QVERIFY(page && page->currentKeyboardLink());
        auto *trigger = child<CustomButton>(*page, "toolButton_TriggerSetting");
        auto *perf = child<CustomButton>(*page, "toolButton_Performance");
        auto *light = child<CustomButton>(*page, "toolButton_LightConfig");
        QVERIFY(!trigger->isHidden());
        QVERIFY(!child<CustomButton>(*page, "toolButton_SnapTap")->isHidden());
        // Counts reports with command 0x29 whose byte 5 is 0x18 and byte 6 is 0x03.
        auto stops = [&] {
            int n = 0;
            for (const QByteArray &r : m_fx.sim->receivedWithCommand(node, 0x29))
                if (static_cast<unsigned char>(r.at(6)) == 0x03 && static_cast<unsigned char>(r.at(5)) == 0x18)
                    ++n;
            return n;
        };
        // The opening built the custom keys page only; each tab builds its page
        // when first shown, with the open keyboard's profile.
        QVERIFY(page->hasTabPage(0));
        for (int tab : {1, 2, 4})
            QVERIFY(!page->hasTabPage(tab));
        // The log is cleared so only reports caused by the tab clicks are counted.
        m_fx.sim->clearLog(node);
        trigger->click();
        QCOMPARE(page->currentPageIndex(), 4);
        QVERIFY(trigger->isSelected());
        // The trigger tab is index 4 and is built when first shown. The performance tab, index 2,
        // is still unbuilt.
        QVERIFY(page->hasTabPage(4) && page->triggerSettingPage()->isVisibleTo(page.get()));
        QVERIFY(!page->hasTabPage(2));
        perf->click();
        QCOMPARE(page->currentPageIndex(), 2);
        QVERIFY(page->performancePage()->isVisibleTo(page.get()));
        // The freshly built performance page shows the open profile's light sleep value, 600.
        QCOMPARE(page->performancePage()->findChild<QLineEdit *>(QStringLiteral("lineEdit_LightSleep"))->text(),
                 QStringLiteral("600"));
        // Showing the performance tab sends one such report.
        QTRY_COMPARE(stops(), 1);
        light->click();
        QCOMPARE(page->currentPageIndex(), 1);
        QVERIFY(page->lightsConfigPage()->isVisibleTo(page.get()));
        QTest::qWait(50);
        // Switching on to the lights tab sends no further report, even after 50 ms.
        QCOMPARE(stops(), 1);

        // With single-key calibration running the trigger tab stays.
        trigger->click();
        // With calibration running, the performance click leaves the trigger tab current and shows
        // a notice.
        DDataManager::instance()->setCalibrationMode(true);
        perf->click();
        QCOMPARE(page->currentPageIndex(), 4);
        QCOMPARE(page->noticeText(), QStringLiteral("Key calibration in progress, please wait a moment"));
        QSignalSpy macro(page.get(), &DDevicePage::sigShowMacroPage);
        child<CustomButton>(*page, "toolButton_MacroDialog")->click();
        // The macro button is blocked during calibration and emits once it is over.
        QCOMPARE(macro.count(), 0);
        DDataManager::instance()->setCalibrationMode(false);
        child<CustomButton>(*page, "toolButton_MacroDialog")->click();
        QCOMPARE(macro.count(), 1);

        // The picture opens at 1.4 and zooms between 1.0 and 2.0.
        auto *zoom = child<QLabel>(*page, "label_Multiple");
        QCOMPARE(zoom->text(), QStringLiteral("1.4"));
        // Ten clicks end at exactly 2.0, so zooming stops at the upper bound.
        for (int i = 0; i < 10; ++i)
            QMetaObject::invokeMethod(page.get(), "on_pushButton_MoreBig_clicked");
        QCOMPARE(zoom->text(), QStringLiteral("2.0"));
        // Fifteen clicks end at exactly 1.0, so zooming stops at the lower bound.
        for (int i = 0; i < 15; ++i)
            QMetaObject::invokeMethod(page.get(), "on_pushButton_MoreSmall_clicked");
        QCOMPARE(zoom->text(), QStringLiteral("1.0"));
    }

    // Covers the FN layer's own profile file and the return to the default layer.
    void fnLayerUsesItsOwnFile()
    {
        m_fx.sim->plug("VK87RGB");
        auto page = m_fx.makePage();
        QVERIFY(page && page->currentKeyboardLink());
        QVERIFY(page->xmlProfilePath().endsWith("/appProfile_Default.xml"));
        // Switching to layer 1 moves the page to appProfile_FN.xml and its profile list.
        emit page->customKeysPage()->sigDefaultLayerAndFnLayerSwitch(1);
        QCOMPARE(page->currentLayer(), 1);
        QVERIFY(page->xmlProfilePath().endsWith("/appProfile_FN.xml"));
        QCOMPARE(child<QComboBox>(*page, "comboBox_profileList")->currentText(), QStringLiteral("ProfileFN1"));
        page->onProfileCreate();
        // The new profile is numbered within the FN list.
        QCOMPARE(child<QComboBox>(*page, "comboBox_profileList")->itemText(1), QStringLiteral("ProfileFN2"));
        // Any tab but key customisation goes back to the default layer first.
        child<CustomButton>(*page, "toolButton_Performance")->click();
        QCOMPARE(page->currentLayer(), 0);
        QVERIFY(page->xmlProfilePath().endsWith("/appProfile_Default.xml"));
        // Back on the default file, the list has one entry, so the FN profile created above lives
        // only in the FN file.
        QCOMPARE(child<QComboBox>(*page, "comboBox_profileList")->count(), 1);
    }

    // Covers the battery gauge, the charging animation and which status reports the page accepts.
    void batteryAndCharging()
    {
        const QString node = m_fx.sim->plug("VK87RGB");
        auto page = m_fx.makePage();
        QVERIFY(page && page->currentKeyboardLink());
        const QString sn = page->serialNumber();
        // The gauge is drawn by BatteryItem, while the label text stays whatever the form set.
        auto *gauge = child<BatteryItem>(*page, "label_ElectricityNum");
        QCOMPARE(gauge->text(), QString::fromUtf8("电量显示")); // the form's text, drawn over by the gauge
        auto *charging = child<QLabel>(*page, "label_Charging");
        auto *mode = child<QLabel>(*page, "label_Mode");
        // A status with battery 57 and no charging: the level is shown as is, and the mode label
        // reads USB.
        QVERIFY(m_fx.sim->sendStatus(node, QJsonObject{{"battery", 57}, {"charging", 0}}));
        QTRY_COMPARE(gauge->batteryLevel(), 57);
        QVERIFY(charging->isHidden());
        QCOMPARE(mode->text(), QStringLiteral("USB"));
        // Another keyboard's report, and mode 1 with is24GValid 1, change nothing.
        page->onSendChargingStatusAndElectricity(0, 12, 1, 0, "other");
        page->onSendChargingStatusAndElectricity(0, 13, 1, 1, sn);
        QCOMPARE(gauge->batteryLevel(), 57);
        QCOMPARE(mode->text(), QStringLiteral("USB"));
        // Charging animates from 0; a further charging report does not restart it.
        QVERIFY(m_fx.sim->sendStatus(node, QJsonObject{{"battery", 40}, {"charging", 1}}));
        QTRY_VERIFY(!charging->isHidden());
        QVERIFY(!gauge->showPercentText());
        // While charging, the gauge runs an animation starting from 0 and stays below the reported
        // 40.
        QTRY_VERIFY(gauge->batteryLevel() >= 5 && gauge->batteryLevel() < 40);
        const int level = gauge->batteryLevel();
        // A second charging report must not reset the animation to a lower level.
        page->onSendChargingStatusAndElectricity(1, 40, 0, 0, sn);
        QVERIFY(gauge->batteryLevel() >= level);
        // Fully charged: the animation stops and the gauge shows 100.
        QVERIFY(m_fx.sim->sendStatus(node, QJsonObject{{"battery", 80}, {"charging", 2}}));
        // Fully charged shows 100 with percent text, and after 120 ms it still shows 100, so the
        // animation has stopped.
        QTRY_COMPARE(gauge->batteryLevel(), 100);
        QVERIFY(gauge->showPercentText());
        QTest::qWait(120);
        QCOMPARE(gauge->batteryLevel(), 100);
    }

    // Covers a profile file that cannot be parsed at the next opening.
    void corruptProfileFileIsSetAsideAndRemade()
    {
        const QString node = m_fx.sim->plug("VK87RGB");
        QString file;
        {
            auto page = m_fx.makePage();
            QVERIFY(page && page->currentKeyboardLink());
            // The first page exists only to create the profile file, and it is closed before the
            // file is damaged.
            file = QString::fromLocal8Bit(page->xmlProfilePath());
        }
        {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            // A truncated profile file, cut off in the middle of an attribute.
            f.write("<profiles version=\"1\"><profile index=\"1\" name=");
        }
        auto page = m_fx.makePage();
        QVERIFY(page && page->currentKeyboardLink());
        // The next opening rebuilds a profile file at the same path with a single profile, 1.
        QCOMPARE(QString::fromLocal8Bit(page->xmlProfilePath()), file);
        QCOMPARE(child<QComboBox>(*page, "comboBox_profileList")->count(), 1);
        QCOMPARE(page->currentProfileIndex(), 1);
        // The unreadable file is kept beside the new one.
        const QStringList aside = QFileInfo(file).dir().entryList({QFileInfo(file).fileName() + ".corrupt-*"});
        QCOMPARE(aside.size(), 1);
        Q_UNUSED(node);
    }

    // Covers how each lighting mode sets the band, synchronisation and hook; the refused gamepad
    // change; and when a profile's macro copy is replaced.
    void lightModesGamepadAndMacroCopies()
    {
        const QString node = m_fx.sim->plug("VK87RGB");
        auto page = m_fx.makePage();
        QVERIFY(page && page->currentKeyboardLink());
        DLightsConfigPage *lights = page->lightsConfigPage();
        // Zero-initialised so the fields the test does not set carry no leftover values.
        colorInfoData c{};
        c.hidType = 0;
        // Custom light: rubber band and host synchronisation on.
        c.ledType = 10;
        emit lights->sigSelectCurrentLightTypeIndex_KB(10, c);
        // The page's rubber-band area, looked up by type. There is exactly one it can be.
        auto *band = page->findChild<dragShowArea *>();
        QVERIFY(band);
        QVERIFY(band->isDragEnabled());
        QVERIFY(page->lightDeal()->isSynchronizing());
        // An interactive mode: hook on, no band, no synchronisation.
        c.ledType = 8;
        emit lights->sigSelectCurrentLightTypeIndex_KB(8, c);
        QVERIFY(!band->isDragEnabled());
        QVERIFY(!page->lightDeal()->isSynchronizing());
        QVERIFY(page->customKeysPage()->interactHookOn());
        // Musical rhythm: synchronisation without the band.
        c.ledType = 100;
        emit lights->sigSelectCurrentLightTypeIndex_KB(100, c);
        QVERIFY(!band->isDragEnabled());
        QVERIFY(page->lightDeal()->isSynchronizing());
        QVERIFY(!page->customKeysPage()->interactHookOn());

        // "No" to the restart question sends nothing and shows the mode in force again.
        page->askYesNo = [](QWidget *, const QString &, const QString &) { return false; };
        // The log is cleared so any gamepad report caused by the refused change would show up.
        m_fx.sim->clearLog(node);
        QWidget *gamePadGroup = page->performancePage()->findChild<QWidget *>(QStringLiteral("frame_GamePad"));
        // Built after the opening, the page already shows this keyboard's mode: none.
        QVERIFY(gamePadGroup && gamePadGroup->isHidden());
        gamePadGroup->show();
        // Mode 1 is asked for, and the question is answered "No".
        emit page->performancePage()->sigSetCurrentGamePadModeIndex(1);
        // Shown again for the keyboard's own mode: this one has none.
        QVERIFY(gamePadGroup->isHidden());
        QTest::qWait(50);
        // No report with command 0x13 and sub-code 3 is sent, even after 50 ms.
        QCOMPARE(m_fx.sim->receivedWithCommand(node, 0x13, 3).size(), 0);

        // An edited macro replaces the profile's copy only when a key plays it.
        QTemporaryDir dir;
        // A macro file of its own in a temporary folder, holding macro "3" named M3 with a down
        // event and an up event.
        const QByteArray macros = (dir.path() + "/MacroConfig.xml").toLocal8Bit();
        QVERIFY(CVelkanXML_CreateXMLFile(macros.constData()));
        QVERIFY(CVelkanXML_CreateMacroXmlParentNode(macros.constData(), "3", "M3"));
        macroEventInfo down{};
        // qstrncpy is bounded by each field's size, so the char arrays always end in a terminator.
        qstrncpy(down.mark, "1", sizeof(down.mark));
        qstrncpy(down.delay, "10", sizeof(down.delay));
        qstrncpy(down.type, "key", sizeof(down.type));
        qstrncpy(down.keyCode, "4", sizeof(down.keyCode));
        qstrncpy(down.operateExplain, "down", sizeof(down.operateExplain));
        macroEventInfo up = down;
        qstrncpy(up.operateExplain, "up", sizeof(up.operateExplain));
        QVERIFY(CVelkanXML_AddKeyOrMouseEventItem(macros.constData(), {down, up}, "3"));
        // The data manager is pointed at this file, so the page reads the edited macro from it.
        QVERIFY(DDataManager::instance()->setXmlMacroPath(macros.constData()));
        const QByteArray path = page->xmlProfilePath();
        const QByteArray profile = QByteArray::number(page->currentProfileIndex());
        // No key plays macro 3 yet, so the profile gets no copy.
        emit page->sigMacroListHaveChangedSendToDevice("3", "M3");
        std::list<macroEventInfo> copy;
        CVelkanXML_ProFileMacroWithKeyInfoSelectAll(path.constData(), profile.constData(), "3", "", &copy);
        QCOMPARE(int(copy.size()), 0);
        // A key bound to macro 3, plus a stale copy holding only the down event.
        QVERIFY(CVelkanXML_AddProFileMacroWithKeyInfoItem(path.constData(), profile.constData(), "20", "Q", "1", "1", "1", "3"));
        QVERIFY(CVelkanXML_AddProFileBindMacroItem(path.constData(), profile.constData(), {down}, "3", "Macro3"));
        emit page->sigMacroListHaveChangedSendToDevice("3", "M3");
        // The copy list is not cleared between the two reads, which is fine because the first read
        // added nothing. The count of 2 and the final "up" show the copy was replaced by the
        // edited macro.
        CVelkanXML_ProFileMacroWithKeyInfoSelectAll(path.constData(), profile.constData(), "3", "", &copy);
        QCOMPARE(int(copy.size()), 2);
        QCOMPARE(QByteArray(copy.back().operateExplain), QByteArray("up"));
    }

    void themeAndLanguageRefresh()
    {
        // Both maps are emptied first, so their contents must come from building the page.
        DDataManager::instance()->setKeyCodeNameMap({});
        DDataManager::instance()->setVkToKeyDecMap({});
        auto page = m_fx.makePage();
        QVERIFY(page);
        // Key names and hook codes are there without any capture page.
        QCOMPARE(DDataManager::instance()->getKeyCodeNameMap().value(-10), QStringLiteral("Fn"));
        QVERIFY(!DDataManager::instance()->getVkToKeyDecMap().isEmpty());
        // Start-up builds none of the tab pages; a theme change builds none either.
        for (int tab : {0, 1, 2, 4})
            QVERIFY(!page->hasTabPage(tab));
        // A theme change does not build any tab page.
        page->updateThemeStyle();
        for (int tab : {0, 1, 2, 4})
            QVERIFY(!page->hasTabPage(tab));
        // A page takes the theme when it is built and at every change after.
        DCustomKeysPage *keys = page->customKeysPage();
        QCOMPARE(keys->themeUpdates(), 1);
        page->updateThemeStyle();
        const themeColorSet theme = DDataManager::instance()->getThemeColorSet();
        // The next theme change reaches the built page, giving two updates.
        QCOMPARE(keys->themeUpdates(), 2);
        // The trigger page, built by this accessor, carries the current theme's colour in its
        // frame.
        QVERIFY(page->triggerSettingPage()->findChild<QFrame *>(QStringLiteral("frame_004"))->styleSheet().contains(
            theme.DeviceRightBgColor));
        // The lights page was built after the last change, so it took the theme once.
        QCOMPARE(page->lightsConfigPage()->themeUpdates(), 1);
        QVERIFY(page->performancePage()->findChild<QFrame *>(QStringLiteral("frame_Bg03"))->styleSheet().contains(
            theme.DeviceRightBottomBgColor));
        page->retranslatePage();
        // With no keyboard open, the language refresh does not reach the built custom keys page.
        QCOMPARE(keys->languageUpdates(), 0);
        QCOMPARE(child<QLabel>(*page, "label")->text(), QStringLiteral("Device List"));
        // The SnapTap button's caption after retranslation is compared verbatim.
        QCOMPARE(child<CustomButton>(*page, "toolButton_SnapTap")->caption(), QStringLiteral("QMRX"));
        QVERIFY(child<QLabel>(*page, "label_Tip")->styleSheet().contains(theme.TextCheckedColor));
        // QTRY because the scroll bar style reaches widget_4 only after the refresh returns.
        QTRY_VERIFY(child<QWidget>(*page, "widget_4")->styleSheet().contains("QScrollBar:vertical"));

        m_fx.sim->plug("VK87RGB");
        page->hidDeviceConnectChanging(11, "hidPath");
        QTRY_VERIFY(page->currentKeyboardLink() && !page->isDeviceOpening());
        // The performance page reloads itself on a language change: its form's
        // placeholder values give way to the profile's.
        auto *lightSleep = page->performancePage()->findChild<QLineEdit *>(QStringLiteral("lineEdit_LightSleep"));
        // Before the language change the performance page still shows 666, its form's value.
        QCOMPARE(lightSleep->text(), QStringLiteral("666"));
        page->retranslatePage();
        QCOMPARE(keys->languageUpdates(), 1);
        // With a keyboard open, the language refresh reaches the custom keys page and reloads the
        // performance page with the profile's 600.
        QCOMPARE(lightSleep->text(), QStringLiteral("600"));
        QVERIFY(child<CustomButton>(*page, "toolButton_CustomKey")->isSelected());
    }
};

// Builds the application object that the widgets and the event loop in these tests need, then runs
// every private slot.
QTEST_MAIN(tst_DevicePage)
#include "tst_devicepage.moc"
