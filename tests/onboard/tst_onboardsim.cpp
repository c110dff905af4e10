// The onboard download end to end: profile files in the SDK's store, the
// device link and its worker, and velkan-kbsim as the keyboard. Asserts on the
// reports the simulator received and on what it stored.
#include "DOnboardDownloader.h"
#include "DOnboardSdkSource.h"

#include "DDataManager.h"
#include "DDeviceHidCmdSend.h"
#include "DDeviceKeyboardLink.h"
#include "KbSimFixture.h"
#include "LogLines.h"
#include "MainHidInterFace.h"

#include <velkansdk/VelkanHid.h>
#include <velkansdk/VelkanXml.h>

#include <QtTest>

#include <cstring>
#include <list>
#include <memory>

namespace {

QByteArray hex(const char *text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

QVector<int> layout132()
{
    QVector<int> codes;
    for (int i = 0; i < 132; ++i)
        codes.append(i % 22 < 16 ? 4 + i : 0);
    codes[100] = -10;
    return codes;
}

hidStructInfoAll record(const QString &likeName, const QString &path)
{
    hidStructInfoAll d;
    std::memset(&d, 0, sizeof d);
    qstrncpy(d.likeName, likeName.toLatin1().constData(), sizeof d.likeName);
    qstrncpy(d.hidPath, path.toLatin1().constData(), sizeof d.hidPath);
    d.onlineStatus = 1;
    return d;
}

macroEventInfo macroEvent(int code, const char *dir, int delay, int mark)
{
    macroEventInfo e;
    std::memset(&e, 0, sizeof e);
    qstrncpy(e.mark, QByteArray::number(mark).constData(), sizeof e.mark);
    qstrncpy(e.delay, QByteArray::number(delay).constData(), sizeof e.delay);
    qstrncpy(e.type, "key", sizeof e.type);
    qstrncpy(e.keyCode, QByteArray::number(code).constData(), sizeof e.keyCode);
    qstrncpy(e.operateExplain, dir, sizeof e.operateExplain);
    return e;
}

// Entry of a key without stored function, written out independently.
QByteArray plainEntry(int code)
{
    if (code == 0)
        return hex("00 00 00 00");
    if (code == -10)
        return hex("01 00 00 00");
    if (code == 127)
        return hex("07 12 00 00");
    if (code == 128)
        return hex("07 10 00 00");
    if (code == 129)
        return hex("07 11 00 00");
    return QByteArray(1, 0) + char(code) + QByteArray(2, 0);
}

// Drops macro reports that repeat the macro report just before them: resends,
// which a loaded machine may cause when an answer takes longer than the wait.
// Two different macro reports never compare equal (slot or packet differ).
QList<QByteArray> withoutResends(const QList<QByteArray> &reports)
{
    QList<QByteArray> out;
    QByteArray lastMacro;
    for (const QByteArray &r : reports) {
        if (quint8(r[1]) == 0x18) {
            if (r == lastMacro)
                continue;
            lastMacro = r;
        }
        out.append(r);
    }
    return out;
}

bool isDownloadReport(const QByteArray &r)
{
    const int c = quint8(r[1]);
    return c == 0x17 || c == 0x18 || c == 0x2A || (c == 0x90 && r[2] == 0);
}

// The download reports of each attempt, resends collapsed. A failed attempt is
// followed by one that starts again from the same first report (a resend of
// it follows it directly, a new attempt does not).
QList<QList<QByteArray>> attempts(const QList<QByteArray> &received)
{
    QList<QList<QByteArray>> raw;
    QByteArray first, previous;
    for (const QByteArray &r : received) {
        if (!isDownloadReport(r))
            continue;
        if (raw.isEmpty())
            first = r;
        if (r == first && r != previous)
            raw.append(QList<QByteArray>());
        raw.last().append(r);
        previous = r;
    }
    QList<QList<QByteArray>> out;
    for (const QList<QByteArray> &a : raw)
        out.append(withoutResends(a));
    return out;
}

QByteArray folderDigest(const QString &folder)
{
    QCryptographicHash h(QCryptographicHash::Sha256);
    const QDir dir(folder);
    for (const QString &name : dir.entryList(QDir::Files, QDir::Name)) {
        QFile f(dir.filePath(name));
        if (f.open(QIODevice::ReadOnly)) {
            h.addData(name.toUtf8());
            h.addData(f.readAll());
        }
    }
    return h.result();
}

} // namespace

class TstOnboardSim : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void rgbKeyboard();
    void magneticKeyboard();
    void faults_data();
    void faults();
    void unplugAtEveryReport();
    void secondAttemptAfterLostSnapTapAnswer();

private:
    // The download reports of the last download's last attempt. A second
    // attempt is the download's answer to a failed first one (on a loaded
    // machine an acknowledgement can come later than the download waits):
    // fails the test on more attempts than the download makes, or a second
    // one that no failure led to.
    void lastAttempt(const QString &node, QList<QByteArray> &out);
    QString writeProfile(bool withFunctions);
    // flushAfter: wait until the worker's last reports reached the simulator
    // (sends one more report, which counts for "disconnectAfter").
    int download(const QString &likeName, bool withFunctions, QString *nodeOut = nullptr,
                 const QJsonObject &faults = QJsonObject(), bool flushAfter = true);

    // Waits until every report queued on the worker so far is in the
    // simulator's log: a handshake marked in its last bytes goes behind them.
    bool flushToSimulator(const QString &node);

    std::unique_ptr<KbSimFixture> m_sim;
    // Lives until cleanup(): closing the keyboard drops reports still queued.
    std::unique_ptr<DDeviceKeyboardLink> m_link;
    std::unique_ptr<QTemporaryDir> m_dir;
    QByteArray m_digestBefore;
};

void TstOnboardSim::initTestCase()
{
    QCOMPARE(CVelkanHid_Init(), 0);
    // After the data manager, which installs the log file's handler.
    DDataManager::instance();
    LogLines::install();
}

void TstOnboardSim::lastAttempt(const QString &node, QList<QByteArray> &out)
{
    const QList<QList<QByteArray>> all = attempts(m_sim->received(node));
    QVERIFY2(!all.isEmpty(), "the keyboard received no download report");
    QVERIFY2(all.size() <= DOnboardDownloader::kAttempts,
             qPrintable(QString("%1 attempts").arg(all.size())));
    if (all.size() > 1)
        QVERIFY2(LogLines::contains("not acknowledged") || LogLines::contains("macro acknowledgement"),
                 qPrintable("a second attempt after a first that did not fail:\n" + LogLines::text()));
    out = all.last();
}

void TstOnboardSim::init()
{
    m_sim = std::make_unique<KbSimFixture>();
    QVERIFY2(m_sim->start(), qPrintable(m_sim->lastError()));
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TstOnboardSim::cleanup()
{
    m_link.reset();
    m_sim.reset();
    m_dir.reset();
}

// Profile 1 of both layer files; with functions: three macro keys (two on
// the default layer), two advanced keys, three SnapTap pairs.
QString TstOnboardSim::writeProfile(bool withFunctions)
{
    const QString folder = m_dir->path();
    for (const char *name : {"/appProfile_Default.xml", "/appProfile_FN.xml"}) {
        const QByteArray path = (folder + name).toLocal8Bit();
        CVelkanXML_CreateXMLFile(path.constData());
        CVelkanXML_CreateProFileXmlParentNode(path.constData(), "1", "Profile1", 0);
        CVelkanXML_ModifyXMLFileProfileIndex(path.constData(), 1);
    }
    const QByteArray def = (folder + "/appProfile_Default.xml").toLocal8Bit();
    const QByteArray fnl = (folder + "/appProfile_FN.xml").toLocal8Bit();
    CVelkanXML_SeniorKey_CreateXMLFile((folder + "/SeniorKeyConfig.xml").toLocal8Bit().constData());
    CVelkanXML_SnapTap_CreateXMLFile((folder + "/SnapTapConfig.xml").toLocal8Bit().constData());
    if (!withFunctions)
        return folder;

    std::list<macroEventInfo> m2{macroEvent(4, "down", 0, 1), macroEvent(4, "up", 50, 1)};
    std::list<macroEventInfo> m3{macroEvent(5, "down", 0, 1), macroEvent(5, "up", 300, 1)};
    CVelkanXML_AddProFileBindMacroItem(def.constData(), "1", m2, "2", "Macro2");
    CVelkanXML_AddProFileBindMacroItem(def.constData(), "1", m3, "3", "Macro3");
    CVelkanXML_AddProFileBindMacroItem(fnl.constData(), "1", m2, "2", "Macro2");
    CVelkanXML_AddProFileMacroWithKeyInfoItem(def.constData(), "1", "6", "C", "1", "1", "1", "2");
    CVelkanXML_AddProFileMacroWithKeyInfoItem(def.constData(), "1", "7", "D", "1", "5", "2", "3");
    CVelkanXML_AddProFileMacroWithKeyInfoItem(fnl.constData(), "1", "9", "F", "1", "1", "4", "2");
    CVelkanXML_AddProFileMacroWithKeyInfoItem(def.constData(), "1", "4", "A", "0", "1", "0", "41");
    CVelkanXML_AddProFileMacroWithKeyInfoItem(def.constData(), "1", "5", "B", "2", "1", "0", "5,4");
    CVelkanXML_AddProFileMacroWithKeyInfoItem(def.constData(), "1", "12", "I", "40", "1", "0", "8");
    CVelkanXML_AddProFileMacroWithKeyInfoItem(fnl.constData(), "1", "12", "I", "40", "1", "0", "7");

    const QByteArray senior = (folder + "/SeniorKeyConfig.xml").toLocal8Bit();
    seniorKeyInfo mt;
    std::memset(&mt, 0, sizeof mt);
    mt.id = 7;
    qstrncpy(mt.name, "MT7", sizeof mt.name);
    mt.type = 2;
    qstrncpy(mt.keys[0], "30", sizeof mt.keys[0]);
    qstrncpy(mt.keys[1], "1,4", sizeof mt.keys[1]);
    mt.holdMs = 150;
    seniorKeyInfo tgl;
    std::memset(&tgl, 0, sizeof tgl);
    tgl.id = 8;
    qstrncpy(tgl.name, "TGL8", sizeof tgl.name);
    tgl.type = 3;
    qstrncpy(tgl.keys[0], "2,4", sizeof tgl.keys[0]);
    CVelkanXML_SeniorKey_AddInfoItem(senior.constData(), 2, mt);
    CVelkanXML_SeniorKey_AddInfoItem(senior.constData(), 3, tgl);

    const QByteArray snap = (folder + "/SnapTapConfig.xml").toLocal8Bit();
    const int pairs[3][3] = {{0, 4, 7}, {2, 26, 22}, {1, 80, 79}};
    for (int i = 0; i < 3; ++i) {
        snapTapInfo s;
        std::memset(&s, 0, sizeof s);
        s.id = i + 1;
        s.inUse = 1;
        s.mode = pairs[i][0];
        s.key1Code = pairs[i][1];
        s.key2Code = pairs[i][2];
        CVelkanXML_SnapTap_CreateNode(snap.constData(), s);
    }
    return folder;
}

int TstOnboardSim::download(const QString &likeName, bool withFunctions, QString *nodeOut,
                            const QJsonObject &faults, bool flushAfter)
{
    const QString node = m_sim->plug(likeName);
    if (node.isEmpty())
        return -2;
    if (nodeOut)
        *nodeOut = node;
    const QString folder = writeProfile(withFunctions);
    m_digestBefore = folderDigest(folder);

    m_link = std::make_unique<DDeviceKeyboardLink>();
    DDeviceKeyboardLink &link = *m_link;
    link.init(0, record(likeName, m_sim->pathOf(node)));
    MainHidInterFace *worker = link.getMainHidInterFace();
    if (!worker || !worker->isHidOpen())
        return -3;
    // Let the opening exchange finish (the last answer it waits for is the side
    // light modes; the status brings SnapTap support), then look only at the
    // download.
    if (!QTest::qWaitFor([&] { return link.isDeviceInfoReady() && link.getSnapTapSupport() != -1; }, 30000))
        return -5;
    if (!flushToSimulator(node))
        return -6;
    m_sim->clearLog(node);
    if (!faults.isEmpty())
        m_sim->fault(node, faults);

    LogLines::clear();
    DOnboardDownloader dl;
    connect(&link, &DDeviceKeyboardLink::sigRuningOnboard0x19Cmd, &dl, [&dl] { dl.onMacroAck(); });
    connect(&link, &DDeviceKeyboardLink::sigRuningOnboard0x18Cmd, &dl, [&dl] { dl.onKeyTableAck(); });
    connect(&link, &DDeviceKeyboardLink::sigRuningOnboard0x24Cmd, &dl, [&dl] { dl.onSnapTapAck(); });
    QSignalSpy spy(&dl, &DOnboardDownloader::sigFinished);

    DOnboardDownloadRequest req;
    req.profileFolder = folder;
    req.keyCodes = layout132();
    req.magnetic = DDeviceKeyboardLink::isMagneticLikeName(likeName);
    req.snapTapSupported = req.magnetic && link.getSnapTapSupport() == 1;
    auto source = std::make_shared<DOnboardSdkSource>(folder + "/SeniorKeyConfig.xml",
                                                      folder + "/SnapTapConfig.xml");
    // Wired as the device page wires it: an acknowledgement wait starts once
    // the worker has written the report.
    dl.start(
        req, source,
        [worker](const QByteArray &r) {
            return worker->pushCmdData(reinterpret_cast<const unsigned char *>(r.constData()));
        },
        [worker] { return worker->pendingCommandCount(); });
    if (!spy.wait(30000))
        return -4;
    const int result = spy.first().at(1).toInt();
    // The download's last reports may still wait on the worker; a keyboard
    // that has gone takes none.
    if (flushAfter && !flushToSimulator(node) && worker->isHidOpen())
        return -6;
    return result;
}

bool TstOnboardSim::flushToSimulator(const QString &node)
{
    MainHidInterFace *worker = m_link ? m_link->getMainHidInterFace() : nullptr;
    if (!worker)
        return false;
    static quint8 serial = 0;
    hidReportData marker = DDeviceHidCmdSend::buildShakeHands();
    marker[62] = ++serial;
    marker[63] = 0x5A;
    const QByteArray bytes(reinterpret_cast<const char *>(marker.data()), 64);
    if (worker->pushCmdData(marker.data()) < 0)
        return false;
    const bool seen = QTest::qWaitFor([&] { return !worker->isHidOpen() || m_sim->received(node).contains(bytes); },
                                      30000);
    if (!seen || !m_sim->isRunning())
        qWarning("the marker report did not reach the simulator; simulator output:\n%s",
                 m_sim->simulatorOutput().constData());
    return seen && worker->isHidOpen() && m_sim->isRunning();
}

void TstOnboardSim::rgbKeyboard()
{
    QString node;
    QCOMPARE(download("VK87RGB", false, &node), 1);
    QList<QByteArray> got;
    lastAttempt(node, got);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(got.size(), 70);
    for (int i = 0; i < 20; ++i) {
        QCOMPARE(quint8(got[i][1]), quint8(0x17));
        QCOMPARE(quint8(got[i][2]), quint8(i < 10 ? 0 : 2));
        QCOMPARE(quint8(got[i][4]), quint8(i % 10));
        QCOMPARE(quint8(got[i][5]), quint8(i % 10 < 9 ? 56 : 24));
    }
    for (int i = 20; i < 70; ++i) {
        QCOMPARE(quint8(got[i][1]), quint8(0x18));
        QCOMPARE(quint8(got[i][2]), quint8((i - 20) / 5));
        QCOMPARE(quint8(got[i][4]), quint8((i - 20) % 5));
    }

    const QJsonObject state = m_sim->state(node);
    const QVector<int> codes = layout132();
    for (const char *layer : {"0", "2"}) {
        const QJsonArray table = state["keyTables"].toObject()[layer].toArray();
        QCOMPARE(table.size(), 132);
        for (int i = 0; i < 132; ++i)
            QCOMPARE(table[i].toString().toLatin1(), plainEntry(codes[i]).toHex());
    }
    QCOMPARE(state["macros"].toObject().size(), 10);
    QVERIFY(state["seniorKeys"].toObject().isEmpty());
}

void TstOnboardSim::magneticKeyboard()
{
    QString node;
    QCOMPARE(download("VK75HE-RGB", true, &node), 1);
    QList<QByteArray> got;
    lastAttempt(node, got);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(got.size(), 112);
    QCOMPARE(quint8(got[110][1]), quint8(0x90));
    QCOMPARE(quint8(got[111][1]), quint8(0x90));

    const QJsonObject state = m_sim->state(node);
    const QVector<int> codes = layout132();
    QMap<int, QByteArray> special0{{0, hex("00 29 00 00")}, {1, hex("13 E0 E2 04")},
                                   {2, hex("10 06 00 00")}, {3, hex("10 07 01 00")},
                                   {8, hex("17 00 00 00")}};
    QMap<int, QByteArray> special2{{5, hex("10 09 02 00")}, {8, hex("17 01 00 00")}};
    const QJsonArray t0 = state["keyTables"].toObject()["0"].toArray();
    const QJsonArray t2 = state["keyTables"].toObject()["2"].toArray();
    QCOMPARE(t0.size(), 132);
    QCOMPARE(t2.size(), 132);
    for (int i = 0; i < 132; ++i) {
        QCOMPARE(t0[i].toString().toLatin1(), special0.value(i, plainEntry(codes[i])).toHex());
        QCOMPARE(t2[i].toString().toLatin1(), special2.value(i, plainEntry(codes[i])).toHex());
    }

    // Macros: slot 0 key 6 (macro 2, once), slot 1 key 7 (macro 3, five times),
    // slot 2 Fn key 9 (macro 2, while held); the rest empty.
    const QJsonObject macros = state["macros"].toObject();
    QCOMPARE(macros.size(), 10);
    QCOMPARE(macros["0"].toArray()[0].toString().left(32).toLatin1(),
             hex("00 00 00 08 00 01 00 00 04 10 00 32 04 00 00 00").toHex());
    QCOMPARE(macros["1"].toArray()[0].toString().left(32).toLatin1(),
             hex("00 01 00 08 00 05 00 00 05 10 01 2C 05 00 00 00").toHex());
    QCOMPARE(macros["2"].toArray()[0].toString().left(8).toLatin1(), hex("00 03 00 08").toHex());
    for (int s = 3; s < 10; ++s)
        for (const QJsonValue &p : macros[QString::number(s)].toArray())
            QCOMPARE(p.toString().toLatin1(), QByteArray(116, '0'));

    const QJsonObject senior = state["seniorKeys"].toObject();
    QCOMPARE(senior.size(), 40);
    QCOMPARE(senior["0"].toString().left(10).toLatin1(), hex("03 13 E1 04 00").toHex());
    QCOMPARE(senior["1"].toString().left(20).toLatin1(), hex("02 00 1E 00 00 13 E0 04 00 0F").toHex());
    QCOMPARE(senior["2"].toString().left(2).toLatin1(), QByteArray("00"));

    const QJsonArray pairs = state["snapTapPairs"].toArray();
    QCOMPARE(pairs.size(), 20);
    QCOMPARE(pairs[0].toString().toLatin1(), hex("01 00 04 07").toHex());
    QCOMPARE(pairs[1].toString().toLatin1(), hex("01 02 1A 16").toHex());
    QCOMPARE(pairs[2].toString().toLatin1(), hex("01 01 50 4F").toHex());
    QCOMPARE(pairs[3].toString().toLatin1(), hex("00 00 00 00").toHex());
}

void TstOnboardSim::faults_data()
{
    QTest::addColumn<QJsonObject>("knobs");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("macroReports");  // as sent, resends included
    QTest::addColumn<int>("distinct");      // resends collapsed
    QTest::addColumn<int>("keyTables");     // 40: both attempts ran
    // Never: per attempt the first macro report and three resends of it.
    QTest::newRow("no acknowledgements") << QJsonObject{{"noAck", true}} << 0 << 8 << -1 << 40;
    // Late by far more than the download's waits (100 ms and three resends),
    // so that a slow machine cannot stretch the waits until an answer fits.
    QTest::newRow("acknowledgements 5 s late") << QJsonObject{{"ackDelayMs", 5000}} << 0 << 8 << -1 << 40;
    // 20 key-table acknowledgements, then the first macro one is lost: one
    // resend (more only if the machine is slow), and the whole profile goes in.
    QTest::newRow("one macro acknowledgement lost") << QJsonObject{{"dropAcks", 21}} << 1 << -51 << 50 << 20;
    QTest::newRow("unplugged mid-download") << QJsonObject{{"disconnectAfter", 40}} << 0 << -1 << -1 << -1;
}

void TstOnboardSim::faults()
{
    QFETCH(QJsonObject, knobs);
    QFETCH(int, result);
    QFETCH(int, macroReports);
    QFETCH(int, distinct);
    QFETCH(int, keyTables);
    QString node;
    QCOMPARE(download("VK87RGB", false, &node, knobs), result);
    if (keyTables >= 0)
        QCOMPARE(m_sim->receivedWithCommand(node, 0x17).size(), keyTables);
    // Both attempts ran: the keyboard's log splits into them, and the log
    // says why the first failed.
    if (keyTables == 40) {
        QCOMPARE(attempts(m_sim->received(node)).size(), 2);
        QList<QByteArray> last;
        lastAttempt(node, last);
    }
    // The download only reads the profile: a failed one leaves every file as it was.
    QCOMPARE(folderDigest(m_dir->path()), m_digestBefore);
    const QList<QByteArray> macros = m_sim->receivedWithCommand(node, 0x18);
    if (macroReports > 0)
        QCOMPARE(macros.size(), macroReports);
    else if (macroReports < -1)
        QVERIFY(macros.size() >= -macroReports);
    if (distinct >= 0)
        QCOMPARE(withoutResends(macros).size(), distinct);
}

namespace {

// What a download leaves in the keyboard.
QJsonObject onboardState(const QJsonObject &state)
{
    QJsonObject o;
    for (const char *key : {"keyTables", "macros", "seniorKeys", "snapTapPairs"})
        o.insert(QLatin1String(key), state.value(QLatin1String(key)));
    return o;
}

bool listed(KbSimFixture &sim, const QString &node)
{
    for (const QJsonValue &d : sim.devices())
        if (d.toObject().value("node").toString() == node)
            return true;
    return false;
}

} // namespace

// The magnetic download with the keyboard pulled out after each report in
// turn: the result is 1 only when the keyboard holds exactly what a clean
// download leaves.
void TstOnboardSim::unplugAtEveryReport()
{
    QString node;
    QCOMPARE(download("VK75HE-RGB", true, &node, QJsonObject(), false), 1);
    const QJsonObject clean = onboardState(m_sim->state(node));
    // Reports a download sends at the least; a cut at any of them loses a
    // report of the download.
    QList<QByteArray> reports;
    lastAttempt(node, reports);
    if (QTest::currentTestFailed())
        return;
    const int downloadReports = reports.size();
    QCOMPARE(downloadReports, 112);

    int failed = 0;
    bool survived = false;
    for (int n = 1; n <= downloadReports + 40 && !survived; ++n) {
        m_link.reset();
        m_dir = std::make_unique<QTemporaryDir>();
        const int result = download("VK75HE-RGB", true, &node, QJsonObject{{"disconnectAfter", n}}, false);
        const QByteArray where = "unplugged at report " + QByteArray::number(n);
        QVERIFY2(result == 0 || result == 1, where + ": " + QByteArray::number(result));
        survived = listed(*m_sim, node);
        if (survived) {
            // The cut never came during the download: it must have succeeded.
            QVERIFY2(result == 1, where.constData());
            QVERIFY2(onboardState(m_sim->state(node)) == clean, where.constData());
        } else if (result == 1) {
            // Gone afterwards: only possible once every report of the download went in.
            QVERIFY2(n > downloadReports, where.constData());
        } else {
            ++failed;
        }
    }
    QVERIFY(survived);
    QVERIFY(failed >= downloadReports);
}

// The first SnapTap acknowledgement lost, as a loaded machine loses it when
// the answer comes later than the download waits: the first attempt ends after
// the table's first report, the second writes the whole profile again.
void TstOnboardSim::secondAttemptAfterLostSnapTapAnswer()
{
    QString node;
    QCOMPARE(download("VK75HE-RGB", true, &node, QJsonObject{{"dropAcksOf", QJsonArray{0x24, 1}}}), 1);
    const QList<QList<QByteArray>> all = attempts(m_sim->received(node));
    QCOMPARE(all.size(), 2);
    QCOMPARE(all.at(0).size(), 111);
    QCOMPARE(quint8(all.at(0).last()[1]), quint8(0x90));
    QCOMPARE(all.at(0), all.at(1).mid(0, 111));
    QList<QByteArray> last;
    lastAttempt(node, last);
    QCOMPARE(last.size(), 112);
    const QJsonObject state = m_sim->state(node);
    QCOMPARE(state["macros"].toObject().size(), 10);
    QCOMPARE(state["seniorKeys"].toObject().size(), 40);
    const QJsonArray pairs = state["snapTapPairs"].toArray();
    QCOMPARE(pairs.size(), 20);
    QCOMPARE(pairs[2].toString().toLatin1(), hex("01 01 50 4F").toHex());
}

QTEST_MAIN(TstOnboardSim)
#include "tst_onboardsim.moc"
