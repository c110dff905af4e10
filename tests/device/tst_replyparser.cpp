// The reply parser of the device link on its own (no worker): what each reply
// stores, signals and writes into the profile; the mode-list scan; the key-report
// bookkeeping with the Win-lock filter; the serial-number check; host actions with
// the recording key injector.
#include <QtTest>

#include <QClipboard>
#include <QGuiApplication>

#include <velkansdk/VelkanHid.h>
#include <velkansdk/VelkanXml.h>

#include "DDataManager.h"
#include "DDeviceKeyboardLink.h"
#include "keyinject/DRecordingKeyInjector.h"

namespace {

// Reply from "code sub ..." bytes at 1, 2 and a map of further bytes.
QByteArray reply(int code, int sub = 0, const QList<QPair<int, int>>& bytes = {})
{
    // Feeds hand-built 64-byte replies straight into DDeviceKeyboardLink::parseReply and checks
    // what each one stores on the link, which signals fire on the link and on the DDataManager
    // singleton, and what reaches the profile XML. reply, keys, feed and record build the inputs,
    // and AllSignals spies every signal of an object so dispatch can list exactly which ones
    // fired. initTestCase must run first: it creates the data manager, initialises the HID and XML
    // layers and installs a DRecordingKeyInjector, whose events hostActions reads back and which
    // cleanupTestCase removes. Tests that write a profile get a fresh two-profile file from
    // newProfileFile.
    QByteArray r(64, '\0');
    // Byte 1 is the reply code and byte 2 its sub-code; several replies below carry their selector
    // at byte 6 instead.
    r[0] = 0x01;
    r[1] = static_cast<char>(code);
    r[2] = static_cast<char>(sub);
    // Each (index, value) pair overwrites one byte; bytes not named stay 0.
    for (const auto& b : bytes)
        r[b.first] = static_cast<char>(b.second);
    return r;
}

QByteArray keys(const QByteArray& hex8)
{
    QByteArray r = reply(0x04);
    // Spaces are dropped before decoding, so spaced and unspaced hex give the same bytes.
    const QByteArray k = QByteArray::fromHex(QByteArray(hex8).replace(' ', ""));
    // The 8-byte key report fills bytes 6 to 13; a shorter hex string leaves the rest 0.
    for (int i = 0; i < 8; ++i)
        r[6 + i] = i < k.size() ? k.at(i) : '\0';
    return r;
}

void feed(DDeviceKeyboardLink& link, const QByteArray& r)
{
    // parseReply takes raw bytes and a length, so tests can also hand it short, oversized or null
    // input directly.
    link.parseReply(reinterpret_cast<const unsigned char*>(r.constData()), r.size());
}

hidStructInfoAll record(const char* likeName, const char* path)
{
    hidStructInfoAll d{};
    qstrncpy(d.likeName, likeName, sizeof(d.likeName));
    qstrncpy(d.hidPath, path, sizeof(d.hidPath));
    qstrncpy(d.deviceType, "keyboard", sizeof(d.deviceType));
    return d;
}

} // namespace

class tst_ReplyParser : public QObject
{
    Q_OBJECT

private:
    QByteArray m_profile;
    QTemporaryDir m_dir;
    DRecordingKeyInjector* m_injector = nullptr;

    QByteArray newProfileFile(const QString& name)
    {
        const QByteArray path = m_dir.filePath(name).toLocal8Bit();
        // A file left by an earlier test with the same name is removed, so each test starts from a
        // newly created file with profiles 1 and 2.
        QFile::remove(QString::fromLocal8Bit(path));
        if (!CVelkanXML_CreateXMLFile(path.constData())
            || !CVelkanXML_CreateProFileXmlParentNode(path.constData(), "1", "One", 0)
            || !CVelkanXML_CreateProFileXmlParentNode(path.constData(), "2", "Two", 0))
            return QByteArray();
        // An empty result means a step failed; every caller checks it with QVERIFY.
        return path;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        DDataManager::instance();
        QCOMPARE(CVelkanHid_Init(), 0);
        CVelkanXML_Init();
        auto injector = std::make_unique<DRecordingKeyInjector>();
        // Ownership moves into DKeyInjector::setInstance, so only this raw pointer is kept for
        // reading the recorded events.
        m_injector = injector.get();
        DKeyInjector::setInstance(std::move(injector));
    }
    void cleanupTestCase() { DKeyInjector::setInstance(nullptr); }

    void dispatch_data();
    void dispatch();
    void modeListScan_data();
    void modeListScan();
    void modeListRepliesStoreCapabilities();
    void serialNumberCheck_data();
    void serialNumberCheck();
    void serialReplyWithoutQueryIgnored();
    void layoutField_data();
    void layoutField();
    void simpleSignals();
    void configAckSleepValues();
    void magneticReplies();
    void calibrationMap_data();
    void calibrationMap();
    void keyPositions();
    void lightConfigStoredAndAnnounced();
    void customLightIndex();
    void statusReport();
    void statusKeyboardModeNeverOnFirstReport();
    void keyReports_data();
    void keyReports();
    void hostActions();
    void shortAndUnknownReplies();
};

// Every signal of an object, spied on; emitted() names those that fired.
class AllSignals
{
public:
    explicit AllSignals(QObject* o)
    {
        const QMetaObject* mo = o->metaObject();
        // Starting at methodOffset skips methods inherited from base classes, such as
        // QObject::destroyed.
        for (int i = mo->methodOffset(); i < mo->methodCount(); ++i) {
            const QMetaMethod m = mo->method(i);
            if (m.methodType() != QMetaMethod::Signal)
                continue;
            m_names << QString::fromLatin1(m.name());
            // The "2" prefix is what Qt's SIGNAL() macro puts before a signature, the form the
            // string constructor of QSignalSpy expects.
            m_spies.emplace_back(new QSignalSpy(o, QByteArray("2") + m.methodSignature()));
        }
    }
    QStringList emitted() const
    {
        // Names come out grouped by signal in declaration order, once per emission, not in firing
        // order, so expected lists must follow that order.
        QStringList out;
        for (size_t i = 0; i < m_spies.size(); ++i) {
            for (int k = 0; k < m_spies[i]->size(); ++k)
                out << m_names.at(int(i));
        }
        return out;
    }

private:
    QStringList m_names;
    std::vector<std::unique_ptr<QSignalSpy>> m_spies;
};

void tst_ReplyParser::dispatch_data()
{
    QTest::addColumn<QByteArray>("report");
    QTest::addColumn<QStringList>("signals_");

    auto row = [](const char* name, const QByteArray& r, const QStringList& sigs) {
        QTest::newRow(name) << r << sigs;
    };
    row("01 status", reply(0x01, 0, {{5, 1}, {13, 4}}),
        {"sigSendChargingStatusAndElectricity", "sigRuningOnboardDownloadStatus"});
    // A status reply is acted on only when byte 5 is nonzero; with byte 13 alone set nothing
    // fires.
    row("01 status, byte 5 = 0", reply(0x01, 0, {{13, 4}}), {});
    row("02 side modes", reply(0x02, 0, {{6, 1}, {7, 0xA5}}), {});
    row("04 key report", reply(0x04, 0, {{8, 4}}), {});
    row("05 full key", reply(0x05), {});
    row("06 ignored", reply(0x06, 1), {});
    // A new link has not switched light signalling on, so light replies 07 and 08 signal nothing;
    // lightConfigStoredAndAnnounced shows the switch.
    row("07 keyboard light (signalling off)", reply(0x07, 0, {{6, 2}}), {});
    row("08 side light (signalling off)", reply(0x08, 0, {{6, 2}}), {});
    row("09 custom light", reply(0x09, 1), {"sigCustomLight_ConfigHaveChanged_HidSend0x09"});
    row("0A modes", reply(0x0A, 0, {{6, 1}, {7, 0xA5}}), {});
    row("0B chip status", reply(0x0B, 5), {"sigQN9080Recv0x0bCmd"});
    row("0D layout", reply(0x0D), {"sigWaitForDataReturn_0x0d"});
    row("0E key positions", reply(0x0E, 0, {{6, 1}}), {});
    row("14/0 sleep set", reply(0x14, 0), {"sigSleepTimeSetSuccessful"});
    row("14/2 sleep values", reply(0x14, 2), {});
    row("14/1 other", reply(0x14, 1), {});
    // The serial number in 0x15 goes through parseSerialNumberReply and onHidSNDataArrived
    // instead, as the serial tests below show.
    row("15 is not parsed here", reply(0x15), {});
    row("18 onboard keys ack", reply(0x18), {"sigRuningOnboard0x18Cmd"});
    row("19 macro ack", reply(0x19), {"sigRuningOnboard0x19Cmd"});
    row("20 key event without function", reply(0x20, 0, {{9, 4}, {10, 1}}), {});
    // For 0x21 the sub-command sits in byte 6, and several of its answers report through the data
    // manager rather than the link.
    row("21/1 live travel", reply(0x21, 0, {{6, 1}}), {"dm:sigBackDynamicDisplaySensitivityNum"});
    row("21/4 travel range", reply(0x21, 0, {{6, 4}}), {});
    row("21/5 key values", reply(0x21, 0, {{6, 5}}),
        {"dm:sigQueryDynamicDisplaySensitivityNum_MouseClicked_BackInfo"});
    row("21/7 calibration", reply(0x21, 0, {{6, 7}}), {"dm:sigTheMagneticKeyboardCalibrationStatusBack"});
    row("21/8 all keys", reply(0x21, 0, {{6, 8}}), {"dm:sigMagneticKeyboardAllKeysCalibrationStatusBack"});
    row("21/0F pressed keys", reply(0x21, 0, {{6, 0x0F}}),
        {"dm:sigMagneticKeyboardAllKeysCalibrationStatusBack"});
    row("21/09 rate of return", reply(0x21, 0, {{6, 9}}), {});
    row("21/0A anti-shake", reply(0x21, 0, {{6, 0x0A}}), {});
    row("21/03 other", reply(0x21, 0, {{6, 3}}), {});
    row("24/0 onboard ack", reply(0x24, 0), {"sigRuningOnboard0x24Cmd"});
    row("24/1 nothing", reply(0x24, 1), {});
    // 0x24 selects on byte 2: 0 is the link's onboard ack, 2 a SnapTap answer on the data manager,
    // 1 nothing.
    row("24/2 SnapTap", reply(0x24, 2), {"dm:sigQuerySnaptapBindingKeyStatus_BackInfo"});
    row("00 handshake answer", reply(0x00), {});
    row("FF unknown", reply(0xFF, 0xFF), {});
}

void tst_ReplyParser::dispatch()
{
    QFETCH(QByteArray, report);
    QFETCH(QStringList, signals_);
    DDeviceKeyboardLink link;
    AllSignals linkSignals(&link);
    AllSignals dmSignals(DDataManager::instance());
    // The spies exist before feeding, so only signals caused by this single reply are counted.
    feed(link, report);
    QStringList got = linkSignals.emitted();
    for (const QString& s : dmSignals.emitted())
        got << "dm:" + s;
    QCOMPARE(got, signals_);
}

void tst_ReplyParser::modeListScan_data()
{
    QTest::addColumn<QByteArray>("payload"); // bytes from 6 on
    QTest::addColumn<QList<int>>("modes");
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("brightness");

    // From byte 6, bytes before the first A5 or 5A marker are modes, the next byte is the speed
    // count and the one after it the brightness count: 030507A50405 gives modes 3, 5, 7, speed 4,
    // brightness 5.
    QTest::newRow("marker A5") << QByteArray::fromHex("030507A50405") << QList<int>{3, 5, 7} << 4 << 5;
    QTest::newRow("marker 5A") << QByteArray::fromHex("015A0203") << QList<int>{1} << 2 << 3;
    // A second marker right after the first is skipped, so A55A0907 still gives speed 9 and
    // brightness 7.
    QTest::newRow("two markers act as one") << QByteArray::fromHex("0102A55A0907")
                                            << QList<int>{1, 2} << 9 << 7;
    QTest::newRow("zeros before the marker are modes")
        << QByteArray::fromHex("0100A50203") << QList<int>{1, 0} << 2 << 3;
    // 57 modes put the marker at 6 + 57 = 63, the last byte, so neither count can be read and both
    // are 0.
    QByteArray endMarker(57, '\x01');
    endMarker.append('\xA5');
    QTest::newRow("marker at byte 63: both counts 0") << endMarker << QVector<int>(57, 1).toList() << 0 << 0;
    // 56 modes put the marker at 62 and the speed at 63; brightness would be byte 64 and reads as
    // 0.
    QByteArray speedOnly(56, '\x02');
    speedOnly.append("\xA5\x06", 2);
    QTest::newRow("speed at byte 63, brightness beyond") << speedOnly << QVector<int>(56, 2).toList() << 6 << 0;
    // Without a marker all 58 bytes from 6 to 63 count as modes, here all zero.
    QTest::newRow("no marker: 58 modes") << QByteArray() << QVector<int>(58, 0).toList() << 0 << 0;
}

void tst_ReplyParser::modeListScan()
{
    QFETCH(QByteArray, payload);
    QFETCH(QList<int>, modes);
    QFETCH(int, speed);
    QFETCH(int, brightness);
    QByteArray r = reply(0x0A);
    // Replacing with an equal length overwrites in place, so the reply stays 64 bytes.
    r.replace(6, payload.size(), payload);
    QCOMPARE(r.size(), 64);
    const lightCapabilityHalf half =
        DDeviceKeyboardLink::scanModeList(reinterpret_cast<const unsigned char*>(r.constData()));
    QCOMPARE(half.modeList, modes);
    QCOMPARE(half.speedLevelNum, speed);
    QCOMPARE(half.brightnessLevelNum, brightness);
}

void tst_ReplyParser::modeListRepliesStoreCapabilities()
{
    DDeviceKeyboardLink link;
    QVERIFY(!link.isDeviceInfoReady());
    // 0x0A fills only the keyboard half, so the device info is not ready until the side-light
    // reply 0x02 arrives too.
    feed(link, reply(0x0A, 0, {{6, 1}, {7, 2}, {8, 0xA5}, {9, 4}, {10, 5}}));
    QCOMPARE(link.getKeyboardLightCapabilityInfo().modeList, (QList<int>{1, 2}));
    QCOMPARE(link.getSideLightCapabilityInfo().modeList.size(), 0);
    QVERIFY(!link.isDeviceInfoReady());

    // hasSideLight is set true first to show that a side reply without modes (marker at byte 6)
    // turns it off, while its speed count 3 is still stored.
    DDataManager::instance()->setHasSideLight(true);
    feed(link, reply(0x02, 0, {{6, 0xA5}, {7, 3}, {8, 4}}));
    QCOMPARE(link.getSideLightCapabilityInfo().modeList.size(), 0);
    QCOMPARE(link.getSideLightCapabilityInfo().speedLevelNum, 3);
    QVERIFY(!DDataManager::instance()->hasSideLight());
    QVERIFY(link.isDeviceInfoReady());

    // A side reply with mode 7 turns hasSideLight back on; fromHalves joins both halves into one
    // record.
    feed(link, reply(0x02, 0, {{6, 7}, {7, 0xA5}, {8, 3}, {9, 4}}));
    QVERIFY(DDataManager::instance()->hasSideLight());
    const lightCapabilityInfo all = lightCapabilityInfo::fromHalves(
        link.getKeyboardLightCapabilityInfo(), link.getSideLightCapabilityInfo());
    QCOMPARE(all.keyboardModeList, (QList<int>{1, 2}));
    QCOMPARE(all.sideModeList, (QList<int>{7}));
    QCOMPARE(all.sideBrightnessLevelNum, 4);
}

void tst_ReplyParser::serialNumberCheck_data()
{
    QTest::addColumn<QByteArray>("sn");
    QTest::addColumn<bool>("kept");
    // Only exactly 32 ASCII letters or digits are kept; any other length, slashes, dots, spaces or
    // a non-ASCII byte are refused.
    QTest::newRow("32 hex digits") << QByteArray("0123456789abcdef0123456789ABCDEF") << true;
    QTest::newRow("32 letters and digits") << QByteArray("Zz09Zz09Zz09Zz09Zz09Zz09Zz09Zz09") << true;
    QTest::newRow("31 characters") << QByteArray(31, 'a') << false;
    QTest::newRow("33 characters") << QByteArray(33, 'a') << false;
    QTest::newRow("58 characters") << QByteArray(58, 'b') << false;
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("path separator") << QByteArray("0123456789abcdef0123456789ABCD/.") << false;
    QTest::newRow("dots") << QByteArray("..456789abcdef0123456789ABCDEF01") << false;
    QTest::newRow("non-ASCII byte") << QByteArray("0123456789abcdef0123456789ABCDE\xe9") << false;
    QTest::newRow("space") << QByteArray("0123456789abcdef 123456789ABCDEF") << false;
}

void tst_ReplyParser::serialNumberCheck()
{
    QFETCH(QByteArray, sn);
    QFETCH(bool, kept);
    QByteArray r = reply(0x15);
    r.replace(6, sn.size(), sn);
    DDeviceKeyboardLink link;
    // Whatever arrives, the stored serial number has 32 characters and passes isValidSerialNumber;
    // only a valid input is kept as it came.
    link.parseSerialNumberReply(reinterpret_cast<const unsigned char*>(r.constData()), 64, "VK87RGB");
    QCOMPARE(link.getSN().size(), 32);
    QVERIFY(DDeviceKeyboardLink::isValidSerialNumber(link.getSN().toLatin1()));
    QCOMPARE(link.getSN() == QString::fromLatin1(sn), kept);
}

void tst_ReplyParser::serialReplyWithoutQueryIgnored()
{
    // A link that asked nothing (its keyboard never opened) takes no serial
    // number from the keyboard, valid or not, and writes none.
    for (const QByteArray &sn : {QByteArray("0123456789abcdef0123456789ABCDEF"), QByteArray()}) {
        QByteArray r = reply(0x15);
        r.replace(6, sn.size(), sn);
        DDeviceKeyboardLink link;
        // A new link has no serial query pending, and onHidSNDataArrived then drops the reply.
        QVERIFY(!link.isSerialQueryPending());
        link.onHidSNDataArrived(r, "VK87RGB");
        QVERIFY(link.getSN().isEmpty());
    }
}

void tst_ReplyParser::layoutField_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("field");
    QTest::newRow("five fields") << QByteArray("a,b,c,d,ISO") << "ISO";
    QTest::newRow("six fields") << QByteArray("a,b,c,d,ANSI,x") << "ANSI";
    QTest::newRow("two fields") << QByteArray("a,b") << "";
    QTest::newRow("empty fifth") << QByteArray("a,b,c,d,") << "";
    // 8 + 50 bytes fill 6 to 63 with no NUL, so the fifth field ends at the reply's last byte.
    QTest::newRow("58 bytes, no terminator") << QByteArray("1,2,3,4,").append(QByteArray(50, 'Z'))
                                             << QString(50, 'Z');
}

void tst_ReplyParser::layoutField()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, field);
    QByteArray r = reply(0x0D);
    // The text at byte 6 is split at commas; the fifth field, or an empty string when there is
    // none, goes out with the hid path.
    r.replace(6, text.size(), text);
    QCOMPARE(r.size(), 64);

    DDeviceKeyboardLink link;
    link.init(0, record("VK87RGB", "no-such-path"));
    QSignalSpy spy(&link, &DDeviceKeyboardLink::sigWaitForDataReturn_0x0d);
    feed(link, r);
    QCOMPARE(spy.size(), 1);
    // The first signal argument repeats the hid path given to init, which need not exist.
    QCOMPARE(spy.at(0).at(0).toString(), QString("no-such-path"));
    QCOMPARE(spy.at(0).at(1).toString(), field);
}

void tst_ReplyParser::simpleSignals()
{
    DDeviceKeyboardLink link;
    DDataManager* dm = DDataManager::instance();
    QSignalSpy sleepOk(&link, &DDeviceKeyboardLink::sigSleepTimeSetSuccessful);
    QSignalSpy ack19(&link, &DDeviceKeyboardLink::sigRuningOnboard0x19Cmd);
    QSignalSpy ack18(&link, &DDeviceKeyboardLink::sigRuningOnboard0x18Cmd);
    QSignalSpy ack24(&link, &DDeviceKeyboardLink::sigRuningOnboard0x24Cmd);
    QSignalSpy qn(&link, &DDeviceKeyboardLink::sigQN9080Recv0x0bCmd);
    QSignalSpy snap(dm, &DDataManager::sigQuerySnaptapBindingKeyStatus_BackInfo);

    feed(link, reply(0x14, 0));
    feed(link, reply(0x14, 7)); // other sub-command: ignored
    QCOMPARE(sleepOk.size(), 1);
    feed(link, reply(0x19));
    feed(link, reply(0x18));
    QCOMPARE(ack19.size(), 1);
    QCOMPARE(ack18.size(), 1);
    feed(link, reply(0x24, 0));
    feed(link, reply(0x24, 1)); // nothing
    QCOMPARE(ack24.size(), 1);
    QCOMPARE(snap.size(), 0);
    // Bytes 6, 10 and 11 become the three SnapTap arguments (1, 0x04, 0xE1), and the link's own
    // 0x24 ack does not fire again.
    feed(link, reply(0x24, 2, {{6, 1}, {10, 0x04}, {11, 0xE1}}));
    QCOMPARE(snap.size(), 1);
    QCOMPARE(snap.at(0), (QList<QVariant>{1, 4, 0xE1}));
    QCOMPARE(ack24.size(), 1);
    feed(link, reply(0x0B, 0x33));
    QCOMPARE(qn.size(), 1);
    // The chip-status signal carries byte 2 as its argument.
    QCOMPARE(qn.at(0).at(0).toInt(), 0x33);
}

void tst_ReplyParser::configAckSleepValues()
{
    const QByteArray path = newProfileFile("sleep.xml");
    QVERIFY(!path.isEmpty());
    DDeviceKeyboardLink link;
    link.setXmlProfilePath(path.constData());
    // Profile 2 is current, so the sleep values are written there and profile 1 keeps its own.
    link.setCurrentProfileIndex(2);
    // light 600 s, keyboard 1800 s, prohibit 1
    feed(link, reply(0x14, 2, {{9, 0x02}, {10, 0x58}, {11, 0x07}, {12, 0x08}, {13, 1}}));
    QCOMPARE(DDataManager::instance()->getProhibitSleepStatus(), 1);
    sleepTimeInfo info{-1, -1};
    QVERIFY(CVelkanXML_GetProFileIntoSleepTimeInfo(path.constData(), "2", &info));
    QCOMPARE(info.lightSleepTime, 600);
    // The keyboard time is stored in minutes, 1800 / 60 = 30, while the light time stays 600.
    QCOMPARE(info.keyboardSleepTime, 30);
    sleepTimeInfo other{-1, -1};
    CVelkanXML_GetProFileIntoSleepTimeInfo(path.constData(), "1", &other);
    QVERIFY(other.lightSleepTime != 600 || other.keyboardSleepTime != 30);
}

void tst_ReplyParser::magneticReplies()
{
    DDeviceKeyboardLink link;
    DDataManager* dm = DDataManager::instance();
    QCOMPARE(link.getJourneyUnit(), 0);
    QCOMPARE(link.getMaxJourneyNum(), 0);
    // Sub 4: byte 7 is the maximum travel and byte 8 the unit, where 0 reads as 10 and 2 stays 2.
    feed(link, reply(0x21, 0, {{6, 4}, {7, 40}, {8, 0}}));
    QCOMPARE(link.getMaxJourneyNum(), 40);
    QCOMPARE(link.getJourneyUnit(), 10);
    feed(link, reply(0x21, 0, {{6, 4}, {7, 200}, {8, 2}}));
    QCOMPARE(link.getMaxJourneyNum(), 200);
    QCOMPARE(link.getJourneyUnit(), 2);

    QSignalSpy live(dm, &DDataManager::sigBackDynamicDisplaySensitivityNum);
    // Sub 1 hands bytes 7, 8 and 9 to the data manager's live-travel signal.
    feed(link, reply(0x21, 0, {{6, 1}, {7, 3}, {8, 12}, {9, 77}}));
    QCOMPARE(live.size(), 1);
    QCOMPARE(live.at(0), (QList<QVariant>{3, 12, 77}));

    // Not collecting: the data manager gets it (signal 8 with the kind still -1).
    QSignalSpy five(dm, &DDataManager::sigQueryDynamicDisplaySensitivityNum_MouseClicked_BackInfo);
    QSignalSpy oneKey(&link, &DDeviceKeyboardLink::sigQueryMagneticAxisOneKeyDataBack);
    // Sub 5 carries bytes 7 to 11, which end up as mode, press, release, quick press and quick
    // release.
    const QByteArray sub5 = reply(0x21, 0, {{6, 5}, {7, 13}, {8, 20}, {9, 21}, {10, 5}, {11, 6}});
    feed(link, sub5);
    QCOMPARE(five.size(), 1);
    QCOMPARE(five.at(0), (QList<QVariant>{13, 20, 21, 5, 6}));
    QCOMPARE(oneKey.size(), 0);
    QCOMPARE(link.getMagneticAxisDataList().size(), 0);

    // Collecting: one record per answer with the query key; switching on empties.
    link.setMagneticAxisCollecting(true);
    // The record takes key code, row and column from setMagneticAxisQueryKey and the rest from the
    // reply; quickPressCopy repeats quickPress.
    link.setMagneticAxisQueryKey(4, 3, 1);
    feed(link, sub5);
    QCOMPARE(oneKey.size(), 1);
    // While collecting, the reply goes to the link's own signal, and the data manager's count
    // stays at one.
    QCOMPARE(five.size(), 1);
    QCOMPARE(link.getMagneticAxisDataList().size(), 1);
    const magneticAxisKeyInfo k = link.getMagneticAxisDataList().at(0);
    QCOMPARE((QList<int>{k.keyCode, k.row, k.column, k.mode, k.press, k.release, k.quickPress,
                         k.quickPressCopy, k.quickRelease}),
             (QList<int>{4, 3, 1, 13, 20, 21, 5, 5, 6}));
    // Switching collecting off keeps the list; switching it on again empties it.
    link.setMagneticAxisCollecting(false);
    QCOMPARE(link.getMagneticAxisDataList().size(), 1);
    link.setMagneticAxisCollecting(true);
    QCOMPARE(link.getMagneticAxisDataList().size(), 0);
    link.setMagneticAxisCollecting(false);

    // Subs 9 and 0x0A store byte 7 in the data manager as the rate-of-return and anti-shake
    // values.
    feed(link, reply(0x21, 0, {{6, 9}, {7, 17}}));
    feed(link, reply(0x21, 0, {{6, 0x0A}, {7, 23}}));
    QCOMPARE(dm->getKeyRateOfReturnCurrentNum(), 17);
    QCOMPARE(dm->getKeyAntiShakeCurrentNum(), 23);

    QSignalSpy single(dm, &DDataManager::sigTheMagneticKeyboardCalibrationStatusBack);
    feed(link, reply(0x21, 0, {{6, 7}, {7, 2}}));
    QCOMPARE(single.size(), 1);
    QCOMPARE(single.at(0).at(0).toInt(), 2);

    QSignalSpy any(dm, &DDataManager::sigBackDynamicDisplaySensitivityNum);
    feed(link, reply(0x21, 0, {{6, 0x33}, {7, 1}}));
    // An unknown sub-command such as 0x33 fires nothing.
    QCOMPARE(any.size(), 0);
}

void tst_ReplyParser::calibrationMap_data()
{
    QTest::addColumn<int>("sub");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("entries");
    QTest::newRow("sub 8, status 0") << 8 << 0 << 2;
    QTest::newRow("sub 0x0F, status 1") << 0x0F << 1 << 2;
    QTest::newRow("status 2 empties the map") << 8 << 2 << 0;
}

void tst_ReplyParser::calibrationMap()
{
    QFETCH(int, sub);
    QFETCH(int, status);
    QFETCH(int, entries);
    DDeviceKeyboardLink link;
    feed(link, reply(0x21, 0, {{6, 8}, {7, 0}, {8, 0x3F}, {9, 1}, {10, 2}, {11, 4}}));
    // Each nonzero byte 8 + n maps key n to its value: bytes 8 to 11 give keys 0 to 3.
    QCOMPARE(link.getCalibrationKeyMap().size(), 4);
    QSignalSpy all(DDataManager::instance(), &DDataManager::sigMagneticKeyboardAllKeysCalibrationStatusBack);
    feed(link, reply(0x21, 0, {{6, sub}, {7, status}, {8, 0x21}, {29, 0x10}}));
    // The new reply replaces the map rather than adding to it: bytes 8 and 29 give only keys 0 and
    // 21. Status 2 in byte 7 clears it, and the signal carries the status either way.
    QCOMPARE(link.getCalibrationKeyMap().size(), entries);
    if (entries) {
        QCOMPARE(link.getCalibrationKeyMap().value(0), 0x21);
        QCOMPARE(link.getCalibrationKeyMap().value(21), 0x10);
    }
    QCOMPARE(all.size(), 1);
    QCOMPARE(all.at(0).at(0).toInt(), status);
}

void tst_ReplyParser::keyPositions()
{
    DDeviceKeyboardLink link;
    // column 0: rows 0 and 5; column 21: row 2; others empty
    const QByteArray r = reply(0x0E, 0, {{6, 0x21}, {27, 0x04}, {28, 0xFF}});
    feed(link, r);
    // Byte 6 + c holds column c with bit r for row r: 0x21 sets bits 0 and 5 of column 0, 0x04 bit
    // 2 of column 21; pairs are (row, column).
    const QList<QPair<int, int>> expected{{0, 0}, {5, 0}, {2, 21}};
    QCOMPARE(link.getKeyPositionList(), expected);
    // The map covers columns 0 to 21, so byte 28 (column 22) and its 0xFF add nothing.
    QCOMPARE(link.getKeyPositionMap().size(), 22);
    feed(link, r); // a repeated reply gives the same list, not a doubled one
    QCOMPARE(link.getKeyPositionList(), expected);
}

void tst_ReplyParser::lightConfigStoredAndAnnounced()
{
    const QByteArray path = newProfileFile("light.xml");
    QVERIFY(!path.isEmpty());
    DDeviceKeyboardLink link;
    link.setXmlProfilePath(path.constData());
    QSignalSpy changed(&link, &DDeviceKeyboardLink::sigLightConfigHaveChanged_HidSend);

    // Saving before anything arrived does nothing.
    link.saveLightConfigToProfile(0);
    QVERIFY(!CVelkanXML_IsProFileAlreadyHaveLightInfo(path.constData(), "1", 0, 4));

    // In 0x07, byte 6 is the light type, byte 7 + 1 the brightness, byte 8 + 1 the speed, then six
    // colour bytes, direction, full-colour flag and one extra value: 2 gives brightness 3, 1 gives
    // speed 2.
    const QByteArray kb = reply(0x07, 0, {{6, 4}, {7, 2}, {8, 1}, {9, 10}, {10, 20}, {11, 30},
                                          {12, 40}, {13, 50}, {14, 60}, {15, 3}, {16, 1}, {17, 9}});
    feed(link, kb); // opening exchange: stored in the link only
    const colorInfoData c = link.getKeyboardLightConfig();
    QCOMPARE((QList<int>{c.hidType, c.ledType, c.brightness, c.speed, c.colorR1, c.colorG1, c.colorB1,
                         c.colorR2, c.colorG2, c.colorB2, c.direction, c.fullColorFlag, c.extValue1,
                         c.extValue2}),
             (QList<int>{0, 4, 3, 2, 10, 20, 30, 40, 50, 60, 3, 1, 9, 0}));
    QVERIFY(!CVelkanXML_IsProFileAlreadyHaveLightInfo(path.constData(), "1", 0, 4));
    QCOMPARE(changed.size(), 0);

    // The device page's first store switches signalling on, without a signal.
    link.saveLightConfigToProfile(0);
    QVERIFY(CVelkanXML_IsProFileAlreadyHaveLightInfo(path.constData(), "1", 0, 4));
    // Index 0 of profile 1 now holds light type 4, the type received from the keyboard.
    QCOMPARE(CVelkanXML_SelectProFileMouseLightTypeUsingIndex(path.constData(), "1", 0), 4);
    QCOMPARE(changed.size(), 0);

    // From then on the keyboard's own changes are stored and announced.
    feed(link, reply(0x08, 0, {{6, 6}, {7, 0}, {8, 0}}));
    QCOMPARE(changed.size(), 1);
    // The side reply is stored with hid type 1 and brightness 0 + 1 = 1; the signal carries hid
    // type and light type.
    QCOMPARE(changed.at(0), (QList<QVariant>{1, 6}));
    colorInfoData side{};
    QVERIFY(CVelkanXML_SelectProfileColorDataInfo(path.constData(), "1", 1, 6, &side));
    QCOMPARE(side.hidType, 1);
    QCOMPARE(side.brightness, 1);
    QCOMPARE(CVelkanXML_SelectProFileMouseLightTypeUsingIndex(path.constData(), "1", 1), 6);

    feed(link, reply(0x07, 0, {{6, 4}, {7, 5}}));
    QCOMPARE(changed.size(), 2);
    colorInfoData again{};
    QVERIFY(CVelkanXML_SelectProfileColorDataInfo(path.constData(), "1", 0, 4, &again));
    // Brightness byte 5 + 1 = 6 overwrites the earlier keyboard entry of type 4.
    QCOMPARE(again.brightness, 6);
}

void tst_ReplyParser::customLightIndex()
{
    const QByteArray path = newProfileFile("custom.xml");
    QVERIFY(!path.isEmpty());
    DDeviceKeyboardLink link;
    link.setXmlProfilePath(path.constData());
    QSignalSpy spy(&link, &DDeviceKeyboardLink::sigCustomLight_ConfigHaveChanged_HidSend0x09);
    feed(link, reply(0x09, 3));
    QCOMPARE(spy.size(), 1);
    // A custom-light reply with sub 3 stores light type 10 at index 0 of profile 1 and signals (0,
    // 10, 3).
    QCOMPARE(spy.at(0), (QList<QVariant>{0, 10, 3}));
    QCOMPARE(CVelkanXML_SelectProFileMouseLightTypeUsingIndex(path.constData(), "1", 0), 10);
}

void tst_ReplyParser::statusReport()
{
    DDeviceKeyboardLink link;
    link.init(0, record("VK87RGB", "nowhere"));
    DDataManager* dm = DDataManager::instance();
    QSignalSpy battery(&link, &DDeviceKeyboardLink::sigSendChargingStatusAndElectricity);
    QSignalSpy dongle(&link, &DDeviceKeyboardLink::sigDongleStatus);
    QSignalSpy onboard(&link, &DDeviceKeyboardLink::sigRuningOnboardDownloadStatus);

    // byte 5 = 0: nothing at all
    feed(link, reply(0x01, 0, {{5, 0}, {6, 1}, {9, 1}, {10, 80}, {15, 1}}));
    QCOMPARE(battery.size(), 0);
    // SnapTap support starts at -1 and win lock off; the ignored report changes neither.
    QCOMPARE(link.getSnapTapSupport(), -1);
    QVERIFY(!link.isWinLockOn());

    dm->setLikeName("VK87RGB");
    dm->setTriggerPanelMode(-1);
    // Byte 6 sets win lock, bytes 9 to 12 become the first battery arguments, byte 15 the SnapTap
    // support, and byte 18 the trigger panel mode, taken because the data manager's like name
    // equals this link's.
    feed(link, reply(0x01, 0, {{5, 1}, {6, 1}, {9, 1}, {10, 80}, {11, 2}, {12, 1}, {15, 1}, {18, 3}}));
    QCOMPARE(battery.size(), 1);
    QCOMPARE(battery.at(0).mid(0, 4), (QList<QVariant>{1, 80, 2, 1}));
    QVERIFY(link.isWinLockOn());
    QCOMPARE(link.getSnapTapSupport(), 1);
    QCOMPARE(dm->getTriggerPanelMode(), 3);
    QCOMPARE(dongle.size(), 0); // watch off
    QCOMPARE(onboard.size(), 0);

    link.setDongleStatusWatch(true);
    // With the dongle watch on, byte 12 is reported when byte 11 is 1 and byte 12 differs from its
    // last value; byte 13 at 2 also gives the onboard-download signal.
    feed(link, reply(0x01, 0, {{5, 1}, {11, 1}, {12, 1}, {13, 2}}));
    QCOMPARE(dongle.size(), 1);
    QCOMPARE(dongle.at(0), (QList<QVariant>{1, QString("nowhere"), QString("VK87RGB")}));
    QCOMPARE(onboard.size(), 1);
    QCOMPARE(onboard.at(0).at(0).toInt(), 2);
    feed(link, reply(0x01, 0, {{5, 1}, {11, 1}, {12, 1}})); // same state: no signal
    QCOMPARE(dongle.size(), 1);
    feed(link, reply(0x01, 0, {{5, 1}, {11, 0}, {12, 0}})); // byte 11 not 1: remembered only
    QCOMPARE(dongle.size(), 1);
    feed(link, reply(0x01, 0, {{5, 1}, {11, 1}, {12, 0}}));
    // Byte 12 = 0 equals the value remembered from the previous report, so nothing fires; the
    // following 1 is a change.
    QCOMPARE(dongle.size(), 1);
    feed(link, reply(0x01, 0, {{5, 1}, {11, 1}, {12, 1}}));
    QCOMPARE(dongle.size(), 2);
    // Byte 6 was 0 in these reports, so win lock is off again.
    QVERIFY(!link.isWinLockOn());

    // Reports without byte 18 have set the trigger panel mode back to 0.
    QCOMPARE(dm->getTriggerPanelMode(), 0);
    dm->setLikeName("OTHER");
    feed(link, reply(0x01, 0, {{5, 1}, {18, 7}}));
    // Under another like name byte 18 is ignored and the mode stays 0.
    QCOMPARE(dm->getTriggerPanelMode(), 0);
}

void tst_ReplyParser::statusKeyboardModeNeverOnFirstReport()
{
    // The magnetic test model reports its keyboard mode in byte 14.
    DDeviceKeyboardLink link;
    link.init(0, record("VK75HE-RGB", "nowhere"));
    QVERIFY(link.isMagneticModel());
    QSignalSpy mode(&link, &DDeviceKeyboardLink::sigTheKeyboardModeChanged);
    feed(link, reply(0x01, 0, {{5, 1}, {14, 1}}));
    // The first report neither signals nor counts as the previous value, so the second report of
    // the same 1 signals; after that only a change does.
    QCOMPARE(mode.size(), 0);
    feed(link, reply(0x01, 0, {{5, 1}, {14, 1}}));
    QCOMPARE(mode.size(), 1);
    QCOMPARE(mode.at(0).at(0).toInt(), 1);
    feed(link, reply(0x01, 0, {{5, 1}, {14, 1}}));
    QCOMPARE(mode.size(), 1);
    feed(link, reply(0x01, 0, {{5, 1}, {14, 2}}));
    QCOMPARE(mode.size(), 2);

    DDeviceKeyboardLink rgb;
    rgb.init(0, record("VK87RGB", "nowhere"));
    QSignalSpy none(&rgb, &DDeviceKeyboardLink::sigTheKeyboardModeChanged);
    feed(rgb, reply(0x01, 0, {{5, 1}, {14, 1}}));
    feed(rgb, reply(0x01, 0, {{5, 1}, {14, 2}}));
    // A link without the magnetic model name ignores byte 14 even when it changes.
    QCOMPARE(none.size(), 0);
}

void tst_ReplyParser::keyReports_data()
{
    // Each step: a key report (8 bytes hex) and the report sent back after it.
    QTest::addColumn<bool>("winLock");
    QTest::addColumn<QByteArray>("flags"); // Alt+Tab Alt+F4 Shift+Tab Win as "0"/"1"
    QTest::addColumn<QList<QByteArray>>("inputs");
    QTest::addColumn<QList<QByteArray>>("outputs");

    QTest::newRow("press and release")
        << false << QByteArray("0000")
        << QList<QByteArray>{"0000040000000000", "0000040500000000", "0000050000000000", "0000000000000000"}
        << QList<QByteArray>{"0000040000000000", "0000040500000000", "0000050000000000", "0000000000000000"};
    QTest::newRow("modifiers by bit")
        << false << QByteArray("0000")
        << QList<QByteArray>{"0200000000000000", "2200040000000000", "2000040000000000"}
        << QList<QByteArray>{"0200000000000000", "2200040000000000", "2000040000000000"};
    // The second report differs from the first only in its last slot; the output keeps keys 04 to
    // 08 with that slot zeroed, and later reports pass unchanged.
    QTest::newRow("dropped seventh key keeps the held keys")
        << false << QByteArray("0000")
        << QList<QByteArray>{"0000040506070809", "000004050607080A", "0000040506070800",
                             "000004050607080B"}
        << QList<QByteArray>{"0000040506070809", "0000040506070800", "0000040506070800",
                             "000004050607080B"};
    QTest::newRow("win lock off: GUI passes")
        << false << QByteArray("1111")
        << QList<QByteArray>{"0800040000000000"}
        << QList<QByteArray>{"0800040000000000"};
    // With win lock on and the Win flag set, modifier bit 0x08 is cleared while the key in slot 0
    // passes.
    QTest::newRow("win lock: Left GUI + A sent as A")
        << true << QByteArray("0001")
        << QList<QByteArray>{"0800040000000000", "0000040000000000"}
        << QList<QByteArray>{"0000040000000000", "0000040000000000"};
    QTest::newRow("win lock: right GUI with Windows flag 0 passes")
        << true << QByteArray("1110")
        << QList<QByteArray>{"8000040000000000"}
        << QList<QByteArray>{"8000040000000000"};
    // With the Alt+Tab flag, 2B leaves its slot while the 0x04 modifier and the key held in slot 0
    // stay.
    QTest::newRow("win lock: Alt+Tab removes Tab, Alt stays, held key keeps its slot")
        << true << QByteArray("1000")
        << QList<QByteArray>{"0400040000000000", "0400042B00000000", "0400040000000000",
                             "0400040500000000"}
        << QList<QByteArray>{"0400040000000000", "0400040000000000", "0400040000000000",
                             "0400040500000000"};
    QTest::newRow("win lock: Alt+F4 with only Alt+Tab disabled passes")
        << true << QByteArray("1000")
        << QList<QByteArray>{"40003D0000000000"}
        << QList<QByteArray>{"40003D0000000000"};
    // The 0x40 modifier with 3D is cut only under the Alt+F4 flag, as the previous row shows.
    QTest::newRow("win lock: right Alt+F4")
        << true << QByteArray("0100")
        << QList<QByteArray>{"40003D0000000000"}
        << QList<QByteArray>{"4000000000000000"};
    // Once the modifier is released, the same key alone passes again.
    QTest::newRow("win lock: Shift+Tab")
        << true << QByteArray("0010")
        << QList<QByteArray>{"02002B0000000000", "0000000000000000", "00002B0000000000"}
        << QList<QByteArray>{"0200000000000000", "0000000000000000", "00002B0000000000"};
}

void tst_ReplyParser::keyReports()
{
    QFETCH(bool, winLock);
    QFETCH(QByteArray, flags);
    QFETCH(QList<QByteArray>, inputs);
    QFETCH(QList<QByteArray>, outputs);

    const QByteArray path = newProfileFile("winlock.xml");
    QVERIFY(!path.isEmpty());
    auto f = [&](int i) { return QByteArray(1, flags.at(i)); };
    QVERIFY(CVelkanXML_AddProFileFunctionInfo(path.constData(), "1", f(0).constData(), f(1).constData(),
                                              f(2).constData(), f(3).constData()));

    DDeviceKeyboardLink link;
    link.setXmlProfilePath(path.constData());
    link.setCurrentProfileIndex(1);
    // The status reply with byte 5 set takes win lock from byte 6 before any key report is fed.
    feed(link, reply(0x01, 0, {{5, 1}, {6, winLock ? 1 : 0}}));
    QCOMPARE(link.isWinLockOn(), winLock);
    for (int i = 0; i < inputs.size(); ++i) {
        feed(link, keys(inputs.at(i)));
        QCOMPARE(link.getOutputKeyReport().toHex().toUpper(), outputs.at(i).toUpper());
    }
}

void tst_ReplyParser::hostActions()
{
    const QByteArray path = newProfileFile("host.xml");
    QVERIFY(!path.isEmpty());
    // key 30: text (profile 1); key 31: switch to profile 2; key 32: a macro; key 33 text only in profile 2
    QVERIFY(CVelkanXML_AddProFileMacroWithKeyInfoItem(path.constData(), "1", "30", "1", "6", "1", "0",
                                                      "Grüße, world"));
    // The fourth argument is the function type, here 7 (switch profile) with value 2; 6 is text
    // and 1 macro, as in the display-name tests.
    QVERIFY(CVelkanXML_AddProFileMacroWithKeyInfoItem(path.constData(), "1", "31", "2", "7", "1", "0", "2"));
    QVERIFY(CVelkanXML_AddProFileMacroWithKeyInfoItem(path.constData(), "1", "32", "3", "1", "1", "1", "5"));
    QVERIFY(CVelkanXML_AddProFileMacroWithKeyInfoItem(path.constData(), "2", "33", "4", "6", "1", "0",
                                                      "second"));

    DDeviceKeyboardLink link;
    link.setXmlProfilePath(path.constData());
    link.setCurrentProfileIndex(1);
    QSignalSpy profile(&link, &DDeviceKeyboardLink::sigCustomEventChangProfile);
    QClipboard* clipboard = QGuiApplication::clipboard();
    // A known clipboard text shows that the release below copies nothing.
    clipboard->setText("before");
    m_injector->clear();

    // The four events the injector records for one paste: first key down, second key down and up,
    // first key up.
    const QList<DRecordingKeyInjector::Event> pasteChord{{0x11, true}, {0x56, true}, {0x56, false}, {0x11, false}};

    feed(link, reply(0x20, 0, {{9, 30}, {10, 0}})); // release: nothing
    QCOMPARE(m_injector->events().size(), 0);
    QCOMPARE(clipboard->text(), QString("before"));

    // Byte 9 is the key code and byte 10 nonzero means a press: the text goes onto the clipboard
    // before the paste chord is injected.
    feed(link, reply(0x20, 0, {{9, 30}, {10, 1}}));
    QCOMPARE(clipboard->text(), QString::fromUtf8("Grüße, world"));
    QCOMPARE(m_injector->events(), pasteChord);

    m_injector->clear();
    feed(link, reply(0x20, 0, {{9, 32}, {10, 1}})); // macro: the keyboard plays it
    feed(link, reply(0x20, 0, {{9, 99}, {10, 1}})); // no entry
    QCOMPARE(m_injector->events().size(), 0);
    QCOMPARE(profile.size(), 0);

    // Switching profile only signals the new index 2; the link stays on profile 1, as the key 33
    // press below shows.
    feed(link, reply(0x20, 0, {{9, 31}, {10, 1}}));
    QCOMPARE(profile.size(), 1);
    QCOMPARE(profile.at(0).at(0).toInt(), 2);
    feed(link, reply(0x20, 0, {{9, 31}, {10, 0}}));
    QCOMPARE(profile.size(), 1);

    // The profile in use at the moment of the press decides.
    feed(link, reply(0x20, 0, {{9, 33}, {10, 1}}));
    QCOMPARE(m_injector->events().size(), 0);
    link.setCurrentProfileIndex(2);
    feed(link, reply(0x20, 0, {{9, 33}, {10, 1}}));
    QCOMPARE(clipboard->text(), QString("second"));
    QCOMPARE(m_injector->events(), pasteChord);
}

void tst_ReplyParser::shortAndUnknownReplies()
{
    DDeviceKeyboardLink link;
    QSignalSpy battery(&link, &DDeviceKeyboardLink::sigSendChargingStatusAndElectricity);
    QSignalSpy ack(&link, &DDeviceKeyboardLink::sigRuningOnboard0x24Cmd);
    // A two-byte status reply counts as zero-filled: byte 5 is 0, so it is ignored.
    const unsigned char shortStatus[2] = {0x01, 0x01};
    link.parseReply(shortStatus, 2);
    QCOMPARE(battery.size(), 0);
    // A three-byte 0x24 still dispatches (sub 0).
    const unsigned char shortAck[3] = {0x01, 0x24, 0x00};
    link.parseReply(shortAck, 3);
    QCOMPARE(ack.size(), 1);
    // A null buffer and a negative length are both accepted, and neither changes the counts
    // checked at the end.
    link.parseReply(nullptr, 64);
    link.parseReply(shortAck, -5);
    // Longer than a report: only 64 bytes count.
    QByteArray big = reply(0x0E);
    big.append(QByteArray(100, '\xFF'));
    feed(link, big);
    // The 0xFF bytes lie past byte 63, so no key position is found.
    QCOMPARE(link.getKeyPositionList().size(), 0);
    feed(link, reply(0x06, 1));
    // Reply 0x06 and the unknown code 0x77 change neither count.
    feed(link, reply(0x77, 3));
    QCOMPARE(battery.size(), 0);
    QCOMPARE(ack.size(), 1);
}

QTEST_MAIN(tst_ReplyParser)
#include "tst_replyparser.moc"
