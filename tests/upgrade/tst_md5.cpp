// MD5 digests: the RFC 1321 test suite, every buffer length around the padding
// boundary against QCryptographicHash, and files around the 64 KiB read block.
#include <QtTest>

#include "upgrade/Md5Fun.h"

#include <cstring>

// Each private slot runs as its own test, with the _data slots supplying rows; m_dir lives as long
// as the object, so the files written by different test functions share one temporary folder.
class tst_Md5 : public QObject
{
    Q_OBJECT

private slots:
    void rfcVectors_data();
    void rfcVectors();
    void paddingBoundary();
    void files_data();
    void files();
    void unreadableFile();

private:
    // Names in it differ by size or purpose (f<size>.bin, empty.bin), so rows and test functions
    // never overwrite each other's files.
    QTemporaryDir m_dir;
};

void tst_Md5::rfcVectors_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("hex");
    QTest::newRow("empty") << QByteArray("") << QByteArray("d41d8cd98f00b204e9800998ecf8427e");
    QTest::newRow("a") << QByteArray("a") << QByteArray("0cc175b9c0f1b6a831c399e269772661");
    QTest::newRow("abc") << QByteArray("abc") << QByteArray("900150983cd24fb0d6963f7d28e17f72");
    QTest::newRow("message digest") << QByteArray("message digest")
                                    << QByteArray("f96b697d7cb7938d525a2f31aaf161d0");
    QTest::newRow("a-z") << QByteArray("abcdefghijklmnopqrstuvwxyz")
                         << QByteArray("c3fcd3d76192e4007dfb496cca67e13b");
    QTest::newRow("A-Za-z0-9") << QByteArray("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789")
                               << QByteArray("d174ab98d277d9f5a5611c2c9f419d9f");
    QTest::newRow("8 x 1234567890")
        << QByteArray("12345678901234567890123456789012345678901234567890123456789012345678901234567890")
        << QByteArray("57edf4a22be3c955ac49da2e2107b67a");
}

void tst_Md5::rfcVectors()
{
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, hex);
    char text[40];
    // Filling the buffer with 'x' means text[32] is '\0' below only if getMD5Result writes the
    // terminator itself after its 32 hex characters.
    std::memset(text, 'x', sizeof text);
    // The empty row passes a length of 0, which must still yield the digest of no input.
    getMD5Result(reinterpret_cast<const unsigned char *>(input.constData()), input.size(), text);
    QCOMPARE(QByteArray(text), hex);
    QCOMPARE(text[32], '\0');
    // digest returns the 16 raw bytes, so toHex turns them into the same 32 lowercase characters
    // the rows give.
    QCOMPARE(Md5Fun::digest(input).toHex(), hex);
}

void tst_Md5::paddingBoundary()
{
    // 55 bytes pad into one block, 56 to 63 need a second, 64 fills one exactly.
    for (int n = 55; n <= 65; ++n) {
        QByteArray data(n, '\0');
        // The pattern depends on n, so each length hashes different content; for n = 55, byte 1 is
        // (37 + 55) & 0xff = 92.
        for (int i = 0; i < n; ++i)
            data[i] = char((i * 37 + n) & 0xff);
        // 33 bytes hold exactly 32 hex characters and the terminator.
        char text[33];
        getMD5Result(reinterpret_cast<const unsigned char *>(data.constData()), n, text);
        const QByteArray expected = QCryptographicHash::hash(data, QCryptographicHash::Md5).toHex();
        QVERIFY2(QByteArray(text) == expected, qPrintable(QString("length %1").arg(n)));
    }
}

void tst_Md5::files_data()
{
    QTest::addColumn<int>("size");
    QTest::newRow("one byte") << 1;
    QTest::newRow("block") << 65536;
    QTest::newRow("block + 1") << 65537;
    // 65537 leaves a one-byte last read, and 3 * 65536 - 1 ends with a read one byte short of a
    // full block.
    QTest::newRow("three blocks - 1") << 3 * 65536 - 1;
}

void tst_Md5::files()
{
    QFETCH(int, size);
    QByteArray data(size, '\0');
    for (int i = 0; i < size; ++i)
        data[i] = char((i * 131 + 7) & 0xff);
    const QString path = m_dir.filePath(QString("f%1.bin").arg(size));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(data);
    f.close();
    const QByteArray expected = QCryptographicHash::hash(data, QCryptographicHash::Md5);

    Md5Fun md5;
    // The out buffer starts non-empty, so comparing it with the 16-byte digest shows that
    // getFileMD5 replaced its contents.
    QByteArray out("previous");
    md5.getFileMD5(path, &out);
    QCOMPARE(out, expected);
    // compareFileMD5 takes the raw 16-byte digest, not hex, and gives 0 when the file's digest
    // matches it.
    QCOMPARE(md5.compareFileMD5(path.toUtf8().constData(), reinterpret_cast<const unsigned char *>(expected.constData())),
             0);
    // A digest that differs in its first byte compares by that byte.
    QByteArray higher = expected;
    // Adding one could wrap 0xff to 0x00, so 0xff becomes 0xfe instead; a first byte of 0x3a
    // becomes 0x3b and the expected result is -1, while 0xff becomes 0xfe and the expected result
    // is 1.
    higher[0] = char(quint8(higher[0]) == 0xff ? 0xfe : quint8(higher[0]) + 1);
    const int order =
        md5.compareFileMD5(path.toUtf8().constData(), reinterpret_cast<const unsigned char *>(higher.constData()));
    QCOMPARE(order, quint8(expected[0]) < quint8(higher[0]) ? -1 : 1);
}

void tst_Md5::unreadableFile()
{
    Md5Fun md5;
    const QString empty = m_dir.filePath("empty.bin");
    QFile f(empty);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    const unsigned char any[16] = {};
    // An empty file, a missing file and a null path all give -1, the same value as a lesser
    // digest.
    QCOMPARE(md5.compareFileMD5(empty.toUtf8().constData(), any), -1);
    QCOMPARE(md5.compareFileMD5(m_dir.filePath("missing").toUtf8().constData(), any), -1);
    QCOMPARE(md5.compareFileMD5(nullptr, any), -1);
    QByteArray out("untouched");
    // Every failing call below must leave out as it was.
    md5.getFileMD5(empty, &out);
    QCOMPARE(out, QByteArray("untouched"));
    md5.getFileMD5(m_dir.filePath("missing"), &out);
    QCOMPARE(out, QByteArray("untouched"));
    md5.getFileMD5(QString(), &out);
    QCOMPARE(out, QByteArray("untouched"));
}

// The moc include supplies the meta-object code for the Q_OBJECT class defined in this .cpp file.
QTEST_GUILESS_MAIN(tst_Md5)
#include "tst_md5.moc"
