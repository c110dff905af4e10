// The chip vendor's library stand-in: the five functions on the simulated
// chip-vendor device, ".ufw" images that do not add up, and buffer bounds.
#include "JlUpgrade.h"
#include "KbSimFixture.h"

#include <velkansdk/VelkanHid.h>

#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include <zlib.h>

#include <cstring>

namespace {

// Tests the chip-vendor upgrade functions: loading ".ufw" images into the library's single held
// image, reading their header back into bounded buffers, querying a device by drive letter, and
// upgrading the simulated chip-vendor device. ufw builds a 36-byte header over a payload, with
// little-endian length, CRC-16 and CRC-32, so tests can corrupt single bytes of it. The held image
// lives in the library across slots, and Qt Test runs slots in declaration order, so
// nothingLoadedYet must stay first. chipDevice starts a fresh simulator, plugs a VK61JL-RGB on
// drive F and switches it into its chip-vendor device.
quint16 crc16(const QByteArray &d)
{
    // CRC-16 with polynomial 0x1021 and start value 0xFFFF, most significant bit first, with no
    // final XOR.
    quint16 c = 0xFFFF;
    for (char ch : d) {
        c ^= quint16(quint8(ch)) << 8;
        for (int k = 0; k < 8; ++k)
            c = (c & 0x8000) ? quint16((c << 1) ^ 0x1021) : quint16(c << 1);
    }
    return c;
}

void put32(QByteArray &b, int at, quint32 v)
{
    // Writes v little-endian into four existing bytes. The caller must ensure at+3 lies within b.
    for (int i = 0; i < 4; ++i)
        b[at + i] = char(v >> (8 * i));
}

QByteArray ufw(const QByteArray &model, const QByteArray &version, const QByteArray &payload)
{
    // Header layout: magic at 0–3, model at 4–19, version at 20–23, length at 24–27, CRC-16 at
    // 28–29 (low byte first), zero padding at 30–31, CRC-32 at 32–35.
    QByteArray h(36, 0);
    h.replace(0, 4, "VUFW");
    // The model is cut to 16 bytes. A 16-byte model leaves no NUL inside the header.
    h.replace(4, qMin(16, model.size()), model.left(16));
    h.replace(20, qMin(4, version.size()), version.left(4));
    put32(h, 24, quint32(payload.size()));
    const quint16 c16 = crc16(payload);
    h[28] = char(c16 & 0xFF);
    h[29] = char(c16 >> 8);
    put32(h, 32, quint32(crc32(0, reinterpret_cast<const Bytef *>(payload.constData()), uInt(payload.size()))));
    return h + payload;
}

QByteArray payload(int n)
{
    QByteArray p(n, 0);
    // The pattern is deterministic, so CRCs repeat from run to run.
    for (int i = 0; i < n; ++i)
        p[i] = char((i * 7 + 3) & 0xFF);
    return p;
}

int load(const QByteArray &b)
{
    return JL_loadUfwData(reinterpret_cast<const unsigned char *>(b.constData()), b.size());
}

// Only upgradeWritesAndRestarts clears this list, before its own upgrade.
QList<int> g_percent;
void onProgress(int percent) { g_percent << percent; }

} // namespace

class TstJlUpgrade : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void nothingLoadedYet();
    void loadAndRead();
    void badImagesKeepTheHeldOne_data();
    void badImagesKeepTheHeldOne();
    void bounds();
    void builtImages();
    void queryFindsOnlyItsDrive();
    void upgradeWritesAndRestarts();
    void upgradeFailures_data();
    void upgradeFailures();

private:
    // A VK61JL-RGB behind drive F, switched into its chip-vendor device.
    QString chipDevice(const QJsonObject &knobs = {});
    // Returns the node of the first device flagged as chip-vendor, or an empty string if there is
    // none.
    QString chipNode();
    std::unique_ptr<KbSimFixture> m_sim;
};

void TstJlUpgrade::initTestCase()
{
    // Initialises the SDK once for all slots.
    QCOMPARE(CVelkanHid_Init(), 0);
}

void TstJlUpgrade::cleanup()
{
    m_sim.reset();
}

QString TstJlUpgrade::chipNode()
{
    for (const QJsonValue &v : m_sim->devices())
        if (v.toObject().value("chipvendor").toBool())
            return v.toObject().value("node").toString();
    return QString();
}

QString TstJlUpgrade::chipDevice(const QJsonObject &knobs)
{
    // Replaces any earlier simulator, so each call starts with just one keyboard.
    m_sim.reset(new KbSimFixture);
    if (!m_sim->start({"--no-pacing"}))
        return QString();
    const QString node = m_sim->plug("VK61JL-RGB", {{"drive", "F"}, {"firmwareVersion", "V3.0.1"}});
    // The result of applying the knobs is not checked here. upgradeFailures instead applies its
    // knobs to the chip node after the switch.
    if (!knobs.isEmpty())
        m_sim->fault(node, knobs);
    const int h = CVelkanHid_OpenPath(m_sim->pathOf(node).toLatin1().constData());
    if (!h)
        return QString();
    unsigned char r[64] = {0x01, 0x0A};
    CVelkanHid_HidWriteBuff(h, r, nullptr);
    CVelkanHid_Close(h);
    QElapsedTimer t;
    t.start();
    // Polls every 20 ms for up to 5 s for the chip-vendor device to appear.
    while (chipNode().isEmpty() && t.elapsed() < 5000)
        QTest::qWait(20);
    return chipNode();
}

void TstJlUpgrade::nothingLoadedYet()
{
    unsigned short c16 = 0;
    unsigned int c32 = 0;
    char name[17], version[4];
    QCOMPARE(JL_getUfwCrc(&c16, &c32), -1);
    QCOMPARE(JL_getUfwPidVid(name, 17, version, 4), -1);
    QVERIFY(!chipDevice().isEmpty());
    // An upgrade with no image loaded returns -20, even with the device present on drive F.
    QCOMPARE(JL_upgradeDevice('F', 1, 1, nullptr), -20);
}

void TstJlUpgrade::loadAndRead()
{
    const QByteArray p = payload(1000);
    QCOMPARE(load(ufw("VK61JL-RGB", "V3.1", p)), 0);
    unsigned short c16 = 0;
    unsigned int c32 = 0;
    QCOMPARE(JL_getUfwCrc(&c16, &c32), 0);
    QCOMPARE(c16, crc16(p));
    QCOMPARE(quint32(c32), quint32(crc32(0, reinterpret_cast<const Bytef *>(p.constData()), uInt(p.size()))));
    QCOMPARE(JL_getUfwCrc(nullptr, &c32), -1);
    char name[17];
    char version[6] = {'x', 'x', 'x', 'x', '#', '#'};
    QCOMPARE(JL_getUfwPidVid(name, 17, version, 4), 0);
    QCOMPARE(QByteArray(name), QByteArray("VK61JL-RGB"));
    // The version is copied as exactly four bytes with no terminator, so bytes 4 and 5 stay '#'.
    QCOMPARE(QByteArray(version, 6), QByteArray("V3.1##")); // four bytes, no NUL after them
    // A 16-character name fills the buffer and still ends within 17.
    QCOMPARE(load(ufw("ABCDEFGHIJKLMNOP", "V9.9", p)), 0);
    std::memset(name, 'z', sizeof name);
    QCOMPARE(JL_getUfwPidVid(name, 17, version, 4), 0);
    QCOMPARE(QByteArray(name), QByteArray("ABCDEFGHIJKLMNOP"));
}

void TstJlUpgrade::badImagesKeepTheHeldOne_data()
{
    QTest::addColumn<QByteArray>("image");
    const QByteArray good = ufw("VK87RGB", "V2.2", payload(500));
    auto with = [&good](int at, char value) {
        QByteArray b = good;
        b[at] = value;
        return b;
    };
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("header only, short") << good.left(20);
    QTest::newRow("wrong magic") << with(0, 'X');
    // Dropping the last byte makes the length field claim one byte more than is present.
    QTest::newRow("length says more") << good.left(good.size() - 1);
    QTest::newRow("length says less") << good + QByteArray(1, 0);
    QTest::newRow("payload changed: CRCs differ") << with(100, char(good.at(100) ^ 1));
    // Flips a bit in the low byte of the stored CRC-16 while the payload stays intact.
    QTest::newRow("CRC-16 lies") << with(28, char(good.at(28) ^ 1));
    QTest::newRow("CRC-32 lies") << with(33, char(good.at(33) ^ 1));
    // Byte 30 is header padding and must be zero.
    QTest::newRow("padding not zero") << with(30, 1);
    QTest::newRow("no payload") << ufw("VK87RGB", "V2.2", QByteArray());
    QByteArray huge = good;
    put32(huge, 24, 0xFFFFFFFFu);
    // A length of 0xFFFFFFFF is far beyond the actual data.
    QTest::newRow("length near 4 GiB") << huge;
}

void TstJlUpgrade::badImagesKeepTheHeldOne()
{
    QFETCH(QByteArray, image);
    // A valid image is held first, so the test can check that a refused load does not replace it.
    QCOMPARE(load(ufw("HELD", "V1.0", payload(100))), 0);
    QCOMPARE(load(image), -1);
    char name[17];
    char version[4];
    QCOMPARE(JL_getUfwPidVid(name, 17, version, 4), 0);
    QCOMPARE(QByteArray(name), QByteArray("HELD"));
    // A null pointer is refused with -1 even with a nonzero size.
    QCOMPARE(JL_loadUfwData(nullptr, 100), -1);
}

void TstJlUpgrade::bounds()
{
    QCOMPARE(load(ufw("VK61JL-RGB", "V3.1", payload(10))), 0);
    char name[8];
    std::memset(name, 'z', sizeof name);
    // A name buffer of 5 receives "VK61" plus NUL and byte 5 is untouched. A version count of 1
    // writes only 'V' at byte 6, leaving byte 7 untouched.
    QCOMPARE(JL_getUfwPidVid(name, 5, name + 6, 1), 0);
    QCOMPARE(QByteArray(name, 5), QByteArray("VK61\0", 5));
    QCOMPARE(name[5], 'z');
    QCOMPARE(name[6], 'V'); // one version byte asked, one written
    QCOMPARE(name[7], 'z');
    char version[4];
    QCOMPARE(JL_getUfwPidVid(name, 0, version, 4), -1);
    QCOMPARE(JL_getUfwPidVid(nullptr, 17, version, 4), -1);
    char a[16], b[8];
    // A drive of 0, a null buffer, and a drive of '1' are each refused with -3.
    QCOMPARE(JL_queryDevicePidVid(0, a, 16, b, 8), -3);
    QCOMPARE(JL_queryDevicePidVid('F', nullptr, 16, b, 8), -3);
    QCOMPARE(JL_upgradeDevice('1', 1, 1, nullptr), -3);
}

// The images the build embeds (tools/fwimage) load and name their model.
void TstJlUpgrade::builtImages()
{
    // If VELKAN_FW_IMAGES is unset, the path becomes "/VK87RGB.ufw" and the open fails with the
    // file name in the message.
    const QString dir = qEnvironmentVariable("VELKAN_FW_IMAGES");
    for (const char *model : {"VK87RGB", "VK61JL-RGB"}) {
        QFile f(dir + "/" + model + ".ufw");
        QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(f.fileName()));
        QCOMPARE(load(f.readAll()), 0);
        char name[17];
        char version[4];
        QCOMPARE(JL_getUfwPidVid(name, 17, version, 4), 0);
        QCOMPARE(QByteArray(name), QByteArray(model));
    }
}

void TstJlUpgrade::queryFindsOnlyItsDrive()
{
    char a[16], b[8];
    // No simulator device behind any drive yet.
    m_sim.reset(new KbSimFixture);
    QVERIFY(m_sim->start({"--no-pacing"}));
    // A keyboard in its normal mode on drive F still yields -5 for F, like every other letter.
    m_sim->plug("VK61JL-RGB", {{"drive", "F"}}); // still a keyboard: no chip-vendor device
    for (int d = 'A'; d <= 'Z'; ++d)
        QCOMPARE(JL_queryDevicePidVid(d, a, 16, b, 8), -5);
    QVERIFY(!chipDevice().isEmpty());
    for (int d = 'A'; d <= 'Z'; ++d)
        QCOMPARE(JL_queryDevicePidVid(d, a, 16, b, 8), d == 'F' ? 0 : -5);
    // A lowercase drive letter is accepted too.
    QCOMPARE(JL_queryDevicePidVid('f', a, 16, b, 8), 0);
    QCOMPARE(QByteArray(a), QByteArray("VK61JL-RGB"));
    // The device runs V3.0.1, and only its first four bytes come back.
    QCOMPARE(QByteArray(b, 4), QByteArray("V3.0"));
}

void TstJlUpgrade::upgradeWritesAndRestarts()
{
    const QByteArray p = payload(3000);
    QVERIFY(!chipDevice().isEmpty());
    const QString node = chipNode();
    QCOMPARE(load(ufw("VK61JL-RGB", "V3.1", p)), 0);
    g_percent.clear();
    QCOMPARE(JL_upgradeDevice('F', 1, 1, onProgress), 0);
    // 3000 bytes are sent as (3000+55)/56 = 54 data reports, the last one carrying 32 bytes.
    QCOMPARE(m_sim->receivedWithCommand(node, 0xC2).size(), (p.size() + 55) / 56);
    QVERIFY(!g_percent.isEmpty());
    QCOMPARE(g_percent.last(), 100);
    for (int i = 1; i < g_percent.size(); ++i)
        QVERIFY(g_percent[i] > g_percent[i - 1]);
    QTRY_VERIFY_WITH_TIMEOUT(chipNode().isEmpty() && m_sim->devices().size() == 1, 5000);
    QCOMPARE(m_sim->devices().first().toObject()["fw"].toObject()["version"].toString(), QString("V3.1"));
}

void TstJlUpgrade::upgradeFailures_data()
{
    QTest::addColumn<QJsonObject>("knobs");
    QTest::addColumn<QByteArray>("model");
    QTest::addColumn<int>("result");
    // The device's code 23 is returned negated, as -23.
    QTest::newRow("device's code") << QJsonObject{{"jlCode", 23}} << QByteArray("VK61JL-RGB") << -23;
    QTest::newRow("image of another model") << QJsonObject{} << QByteArray("VK87RGB") << -18;
    QTest::newRow("silent device") << QJsonObject{{"silent", true}} << QByteArray("VK61JL-RGB") << -9;
    QTest::newRow("unplug mid-write") << QJsonObject{{"disconnectAfter", 20}} << QByteArray("VK61JL-RGB") << -6;
}

void TstJlUpgrade::upgradeFailures()
{
    QFETCH(QJsonObject, knobs);
    QFETCH(QByteArray, model);
    QFETCH(int, result);
    QVERIFY(!chipDevice().isEmpty());
    if (!knobs.isEmpty())
        QVERIFY(m_sim->fault(chipNode(), knobs));
    QCOMPARE(load(ufw(model, "V3.1", payload(3000))), 0);
    QCOMPARE(JL_upgradeDevice('F', 1, 1, nullptr), result);
    // The keyboard keeps its image.
    QTRY_VERIFY_WITH_TIMEOUT(!m_sim->devices().isEmpty(), 3000);
    QCOMPARE(m_sim->devices().first().toObject()["fw"].toObject()["version"].toString(), QString("V3.0.1"));
}

QTEST_GUILESS_MAIN(TstJlUpgrade)
#include "tst_jlupgrade.moc"
