// The SDK's bootloader flashing against the simulated bootloader: the bytes
// on the wire, progress, every fault knob, and that a failed flashing leaves
// the keyboard's valid image as it was.
#include "KbSimFixture.h"

#include <velkansdk/VelkanFirmware.h>
#include <velkansdk/VelkanHid.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <zlib.h>

#include <list>
#include <string>

namespace {

// Checks the SDK's firmware flashing end to end against a simulated bootloader. Each test uses
// intoBootloader to plug a keyboard into a fresh simulator and switch it into its bootloader. The
// test then writes a synthetic image with writeImage, calls CVelkanHid_FirmwareUpgrade, and
// inspects what the simulator received and its device list. Faults are injected as JSON knobs on
// either the keyboard or the bootloader node. g_progress collects callback pairs and is cleared in
// init, so each test sees only its own progress.
const int kServerBlock = 0x40000;
const int kServerInfo = 0x1FE1C;

// A server-layout image: pseudo-random payload, the information text in place.
QByteArray serverImage(const QByteArray &info, int length)
{
    // The payload comes from a fixed-seed linear congruential generator that keeps the top byte of
    // each state, so every run produces the same image and the same CRC.
    QByteArray img(length, 0);
    quint32 x = 0x12345678u;
    for (int i = 0; i < length; ++i) {
        x = x * 1103515245u + 12345u;
        img[i] = char(x >> 24);
    }
    // The information field is always exactly 50 bytes: longer text is cut and shorter text is
    // NUL-padded. For example, "VK61SRV-RGB V1.2.0" (18 bytes) gets 32 NULs.
    QByteArray field = info.left(50);
    field.append(QByteArray(50 - field.size(), 0));
    // The field is only placed when the image reaches past it. Shorter images carry no information
    // text, and the flashing is then refused at the end.
    if (length >= kServerInfo + 50)
        img.replace(kServerInfo, 50, field);
    return img;
}

quint32 zlibCrc(const QByteArray &b)
{
    // This is the same zlib CRC-32 the begin report and the simulator's state carry, so the tests
    // can compare them directly.
    return quint32(crc32(0L, reinterpret_cast<const Bytef *>(b.constData()), uInt(b.size())));
}

// Reads a little-endian 32-bit value at offset at. The caller must make sure at+3 lies inside the
// report.
quint32 le32(const QByteArray &r, int at)
{
    return quint32(quint8(r[at])) | quint32(quint8(r[at + 1])) << 8 | quint32(quint8(r[at + 2])) << 16 |
           quint32(quint8(r[at + 3])) << 24;
}

// This is global because the SDK callback is a plain function pointer with no context argument.
QList<QPair<int, int>> g_progress;
void recordProgress(int total, int done) { g_progress.append({total, done}); }

} // namespace

// Each slot gets a fresh simulator and temporary directory from init/cleanup, so neither devices
// nor files carry over between tests.
class TstFirmwareSdk : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void flashesAndRestartsWithNewVersion();
    void faults_data();
    void faults();
    void oversizeRefusedBeforeData();
    void unreadableAndBadArguments();
    void bootloaderListAndIds();

private:
    // Plugs a VK61SRV-RGB, sends 0x0A and waits for its bootloader. Returns its path.
    QString intoBootloader(const QJsonObject &plugOptions = {}, const QJsonObject &knobs = {});
    // Returns an empty path if the file cannot be opened or is not fully written.
    QString writeImage(const QByteArray &bytes, const QString &name = QStringLiteral("img.bin"));
    // Returns the node of the first device the simulator flags as a bootloader, or an empty string
    // if there is none.
    QString bootNode();

    std::unique_ptr<KbSimFixture> m_sim;
    std::unique_ptr<QTemporaryDir> m_dir;
    // Set by intoBootloader to the keyboard's simulator node. Knobs passed to intoBootloader apply
    // to this node before the switch, not to the bootloader.
    QString m_keyboard;
};

void TstFirmwareSdk::init()
{
    m_sim.reset(new KbSimFixture);
    // A failure here aborts the test function before it runs, with the simulator's error as the
    // message.
    QVERIFY2(m_sim->start({"--no-pacing"}), qPrintable(m_sim->lastError()));
    m_dir.reset(new QTemporaryDir);
    g_progress.clear();
}

void TstFirmwareSdk::cleanup()
{
    m_sim.reset();
    m_dir.reset();
}

QString TstFirmwareSdk::writeImage(const QByteArray &bytes, const QString &name)
{
    const QString path = m_dir->filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        return QString();
    return path;
}

QString TstFirmwareSdk::bootNode()
{
    for (const QJsonValue &v : m_sim->devices()) {
        const QJsonObject d = v.toObject();
        if (d.value("bootloader").toBool())
            return d.value("node").toString();
    }
    return QString();
}

QString TstFirmwareSdk::intoBootloader(const QJsonObject &plugOptions, const QJsonObject &knobs)
{
    m_keyboard = m_sim->plug("VK61SRV-RGB", plugOptions);
    if (m_keyboard.isEmpty())
        return QString();
    // Knobs are applied to the keyboard itself, before it is switched.
    if (!knobs.isEmpty() && !m_sim->fault(m_keyboard, knobs))
        return QString();
    const int h = CVelkanHid_OpenPath(m_sim->pathOf(m_keyboard).toLatin1().constData());
    if (!h)
        return QString();
    // The rest of the 64-byte report stays zero.
    unsigned char r[64] = {0x01, 0x0A};
    CVelkanHid_HidWriteBuff(h, r, nullptr);
    CVelkanHid_Close(h);
    std::list<std::string> paths;
    QElapsedTimer t;
    t.start();
    // Polls every 20 ms for up to 5 s. The loop stops as soon as the list holds a path.
    while (CVelkanHid_GetBootloaderList(paths) == 0 && t.elapsed() < 5000)
        QTest::qWait(20);
    // Only the first bootloader path is used.
    return paths.empty() ? QString() : QString::fromStdString(paths.front());
}

void TstFirmwareSdk::flashesAndRestartsWithNewVersion()
{
    const QString path = intoBootloader();
    QVERIFY(!path.isEmpty());
    // The bootloader is recognised by the vendor and product IDs embedded in its HID path.
    QVERIFY2(path.contains("vid_0416") && path.contains("pid_3f01"), qPrintable(path));
    // The image is 130588+50+1000 = 131638 bytes. That gives 2351 data reports, the last one
    // carrying 38 bytes, so a partial final report is exercised.
    const QByteArray img = serverImage("VKS32,04,KB,VELKAN,VK61SRV-RGB,V1.2.0", kServerInfo + 50 + 1000);
    const QString file = writeImage(img);
    const QString node = bootNode();
    const int h = CVelkanHid_OpenPath(path.toLatin1().constData());
    QVERIFY(h);
    // The fifth argument is the role: 0 is cable, which the begin report echoes at byte 14.
    QCOMPARE(CVelkanHid_FirmwareUpgrade(h, file.toLocal8Bit().constData(), kServerBlock, 0, 0, recordProgress), 0);
    CVelkanHid_Close(h);

    // Begin: length, zlib CRC-32, block size, cable role.
    const QList<QByteArray> begin = m_sim->receivedWithCommand(node, 0xB0);
    QCOMPARE(begin.size(), 1);
    QCOMPARE(le32(begin[0], 2), quint32(img.size()));
    QCOMPARE(le32(begin[0], 6), zlibCrc(img));
    QCOMPARE(le32(begin[0], 10), quint32(kServerBlock));
    QCOMPARE(int(begin[0][14]), 0);
    // Data: ceil(length / 56) reports, in order, carrying the image.
    const QList<QByteArray> data = m_sim->receivedWithCommand(node, 0xB1);
    // (n+55)/56 is ceil(n/56). For 131638 bytes this is 2351.
    QCOMPARE(data.size(), (img.size() + 55) / 56);
    QByteArray joined;
    for (const QByteArray &d : data) {
        // Each report's offset must equal the bytes gathered so far, so a reordered, repeated or
        // skipped report fails here. Byte 6 gives the count of payload bytes, which start at byte
        // 8.
        QCOMPARE(le32(d, 2), quint32(joined.size()));
        joined += d.mid(8, quint8(d[6]));
    }
    QCOMPARE(joined, img);
    QCOMPARE(m_sim->receivedWithCommand(node, 0xB4).size(), 1);
    // Progress rises to (length, length) and starts at 0.
    QVERIFY(!g_progress.isEmpty());
    QCOMPARE(g_progress.first(), qMakePair(img.size(), 0));
    QCOMPARE(g_progress.last(), qMakePair(img.size(), img.size()));
    // Strictly rising: a repeated or backwards progress value fails.
    for (int i = 1; i < g_progress.size(); ++i)
        QVERIFY(g_progress[i].second > g_progress[i - 1].second);

    // The keyboard comes back with the image's version, kept in its state.
    QTRY_VERIFY_WITH_TIMEOUT(bootNode().isEmpty() && m_sim->devices().size() == 1, 5000);
    const QJsonObject kb = m_sim->devices().first().toObject();
    QCOMPARE(kb.value("like").toString(), QString("VK61SRV-RGB"));
    QCOMPARE(kb.value("fw").toObject().value("version").toString(), QString("V1.2.0"));
    const QJsonObject st = m_sim->state(kb.value("node").toString());
    // JSON numbers arrive as doubles. A 32-bit CRC fits exactly in a double before the cast back.
    QCOMPARE(quint32(st.value("imageCrc").toDouble()), zlibCrc(img));
    QCOMPARE(int(st.value("imageLength").toDouble()), img.size());
}

void TstFirmwareSdk::faults_data()
{
    QTest::addColumn<QJsonObject>("knobs");
    QTest::addColumn<QByteArray>("info");
    QTest::addColumn<bool>("dongleFlag");
    QTest::addColumn<int>("result");
    // The keyboard that comes back and its version; empty: it stays a
    // bootloader, the old image valid, ready for another try.
    QTest::addColumn<QString>("backWith");

    const QByteArray good = "VKS32,04,KB,VELKAN,VK61SRV-RGB,V1.2.0";
    // begin, the data reports, end: a bus lost on the end loses the end.
    const int throughEnd = 1 + (kServerInfo + 50 + 5000 + 55) / 56 + 1;
    // An empty backWith means the flashing is refused and the bootloader stays. A version means a
    // keyboard returns with that version.
    QTest::newRow("corrupt data: CRC differs") << QJsonObject{{"corruptData", 1}} << good << false << -7 << QString();
    QTest::newRow("end fails") << QJsonObject{{"failEnd", 1}} << good << false << -7 << QString();
    QTest::newRow("lost data reports recovered") << QJsonObject{{"dropData", 3}} << good << false << 0 << "V1.2.0";
    QTest::newRow("endless gaps") << QJsonObject{{"dropDataAt", 56 * 10}} << good << false << -8 << QString();
    QTest::newRow("acknowledgements too late") << QJsonObject{{"ackDelayMs", 2600}} << good << false << -5 << QString();
    QTest::newRow("answers late but in time") << QJsonObject{{"replyDelayMs", 100}} << good << false << 0 << "V1.2.0";
    // It restarts into the new image (300 ms) before its late end answer leaves.
    QTest::newRow("end answer lost to the restart") << QJsonObject{{"replyDelayMs", 700}} << good << false << -9
                                                    << "V1.2.0";
    // The old V1.1.0 comes back, not the new image, even though the SDK reports -9 as in the
    // late-end-answer row.
    QTest::newRow("bus lost on the end") << QJsonObject{{"disconnectAfter", throughEnd}} << good << false << -9
                                         << "V1.1.0";
    QTest::newRow("begin answer too late") << QJsonObject{{"replyDelayMs", 1500}} << good << false << -5 << QString();
    QTest::newRow("silent bootloader") << QJsonObject{{"silent", true}} << good << false << -5 << QString();
    QTest::newRow("last acknowledgement lost") << QJsonObject{{"dropAcks", 100}} << good << false << -5 << QString();
    // Dropped after 200 reports, the bootloader gives way to the keyboard with its old image, and
    // the SDK returns -4.
    QTest::newRow("unplug mid-flash") << QJsonObject{{"disconnectAfter", 200}} << good << false << -4 << "V1.1.0";
    QTest::newRow("image of another model") << QJsonObject{} << QByteArray("VKS32,04,KB,VELKAN,VK75HE-RGB,V1.2.0") << false
                                            << -7 << QString();
    QTest::newRow("information text without commas") << QJsonObject{} << QByteArray("VK61SRV-RGB V1.2.0") << false << -7
                                                     << QString();
    // dongleFlag selects role 1 for a keyboard on the cable, and the SDK refuses it with -6.
    QTest::newRow("dongle image for the cable role") << QJsonObject{} << good << true << -6 << QString();
}

void TstFirmwareSdk::faults()
{
    QFETCH(QJsonObject, knobs);
    QFETCH(QByteArray, info);
    QFETCH(bool, dongleFlag);
    QFETCH(int, result);
    QFETCH(QString, backWith);

    // Starting at V1.1.0 lets rows tell a restart with the old image from one with V1.2.0.
    const QString path = intoBootloader({{"firmwareVersion", "V1.1.0"}});
    QVERIFY(!path.isEmpty());
    const QString node = bootNode();
    // Unlike intoBootloader's knobs, these knobs go to the bootloader node.
    if (!knobs.isEmpty())
        QVERIFY(m_sim->fault(node, knobs));
    const QByteArray img = serverImage(info, kServerInfo + 50 + 5000);
    const QString file = writeImage(img);
    const int h = CVelkanHid_OpenPath(path.toLatin1().constData());
    QVERIFY(h);
    QCOMPARE(CVelkanHid_FirmwareUpgrade(h, file.toLocal8Bit().constData(), kServerBlock, 0, dongleFlag ? 1 : 0,
                                        recordProgress),
             result);
    CVelkanHid_Close(h);
    // Rows with a version wait for the keyboard's return. The others check that the same
    // bootloader node is still waiting.
    if (!backWith.isEmpty()) {
        QTRY_VERIFY_WITH_TIMEOUT(bootNode().isEmpty() && m_sim->devices().size() == 1, 5000);
        QCOMPARE(m_sim->devices().first().toObject()["fw"].toObject()["version"].toString(), backWith);
        return;
    }
    // Refused: the old image stays valid and the bootloader waits for another try.
    QCOMPARE(bootNode(), node);
    const QJsonObject st = m_sim->state(node);
    QCOMPARE(st.value("firmwareVersion").toString(), QString("V1.1.0"));
    QCOMPARE(st.value("bootloader").toBool(), true);
}

void TstFirmwareSdk::oversizeRefusedBeforeData()
{
    const QString path = intoBootloader();
    QVERIFY(!path.isEmpty());
    const QString node = bootNode();
    // kServerBlock+1 bytes is one byte over the block. It must be refused with -3 before any
    // report reaches the bootloader and before any progress call.
    const QString big = writeImage(serverImage("VKS32,04,KB,VELKAN,VK61SRV-RGB,V1.2.0", kServerBlock + 1));
    // Exactly kServerBlock bytes of 'x' is accepted for sending. With no information text it fails
    // at the end with -7, after 262144/56, rounded up, = 4682 data reports.
    const QString exact = writeImage(QByteArray(kServerBlock, 'x'), "exact.bin");
    const int h = CVelkanHid_OpenPath(path.toLatin1().constData());
    QVERIFY(h);
    QCOMPARE(CVelkanHid_FirmwareUpgrade(h, big.toLocal8Bit().constData(), kServerBlock, 0, 0, recordProgress), -3);
    QVERIFY(m_sim->received(node).isEmpty());
    QVERIFY(g_progress.isEmpty());
    // Exactly the block size is sent (and refused at the end: no information text).
    QCOMPARE(CVelkanHid_FirmwareUpgrade(h, exact.toLocal8Bit().constData(), kServerBlock, 0, 0, nullptr), -7);
    QCOMPARE(m_sim->receivedWithCommand(node, 0xB1).size(), (kServerBlock + 55) / 56);
    CVelkanHid_Close(h);
}

void TstFirmwareSdk::unreadableAndBadArguments()
{
    const QString path = intoBootloader();
    QVERIFY(!path.isEmpty());
    const QString node = bootNode();
    // An empty file gives -2, the same as a file that does not exist.
    const QString empty = writeImage(QByteArray());
    const int h = CVelkanHid_OpenPath(path.toLatin1().constData());
    QVERIFY(h);
    QCOMPARE(CVelkanHid_FirmwareUpgrade(h, empty.toLocal8Bit().constData(), kServerBlock, 0, 0, nullptr), -2);
    QCOMPARE(CVelkanHid_FirmwareUpgrade(h, "/nonexistent/x.bin", kServerBlock, 0, 0, nullptr), -2);
    QCOMPARE(CVelkanHid_FirmwareUpgrade(h, nullptr, kServerBlock, 0, 0, nullptr), -1);
    // A block size of 0 gives -1 even with the empty file. The arguments are checked before the
    // file is read.
    QCOMPARE(CVelkanHid_FirmwareUpgrade(h, empty.toLocal8Bit().constData(), 0, 0, 0, nullptr), -1);
    const QString ok = writeImage(QByteArray(100, 'a'), "ok.bin");
    // 9999 is a handle that was never opened.
    QCOMPARE(CVelkanHid_FirmwareUpgrade(9999, ok.toLocal8Bit().constData(), kServerBlock, 0, 0, nullptr), -1);
    // None of the refused calls above sent anything to the bootloader.
    QVERIFY(m_sim->received(node).isEmpty());
    CVelkanHid_Close(h);
}

void TstFirmwareSdk::bootloaderListAndIds()
{
    QVERIFY(CVelkanHid_IsBootloaderId(0x0416, 0x3f00));
    QVERIFY(CVelkanHid_IsBootloaderId(0x1fc9, 0xf7df));
    QVERIFY(CVelkanHid_IsBootloaderId(0x2e3c, 0x2f00));
    QVERIFY(!CVelkanHid_IsBootloaderId(0x3d5c, 0x6120));
    std::list<std::string> paths;
    // A keyboard that is not a bootloader leaves the count at 0.
    m_sim->plug("VK61SRV-RGB");
    QCOMPARE(CVelkanHid_GetBootloaderList(paths), 0);
    // The dongle of a server keyboard becomes a bootloader in the dongle role.
    const QString path = intoBootloader({{"dongle", true}});
    QVERIFY(!path.isEmpty());
    QCOMPARE(CVelkanHid_GetBootloaderList(paths), 1);
    const QString node = bootNode();
    // kServerInfo+60 bytes is just long enough to hold the 50-byte information field, with 10
    // bytes to spare.
    const QString file = writeImage(serverImage("VKS32,04,KB,VELKAN,VK61SRV-RGB,V1.3.0", kServerInfo + 60));
    const int h = CVelkanHid_OpenPath(path.toLatin1().constData());
    // The dongle's bootloader refuses role 0 with -6 and accepts role 1. The last begin report's
    // byte 14 confirms that role 1 was sent.
    QCOMPARE(CVelkanHid_FirmwareUpgrade(h, file.toLocal8Bit().constData(), kServerBlock, 0, 0, nullptr), -6);
    QCOMPARE(CVelkanHid_FirmwareUpgrade(h, file.toLocal8Bit().constData(), kServerBlock, 0, 1, nullptr), 0);
    CVelkanHid_Close(h);
    QCOMPARE(int(m_sim->receivedWithCommand(node, 0xB0).last()[14]), 1);
}

QTEST_GUILESS_MAIN(TstFirmwareSdk)
#include "tst_firmwaresdk.moc"
