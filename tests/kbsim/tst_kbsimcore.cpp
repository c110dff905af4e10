// The simulator's keyboard, driven report by report: each request against the
// bytes of its answer and what the keyboard keeps. The expected bytes are
// written out here from the report layouts, not taken from any builder.
#include "core/SimKeyboard.h"
#include "core/SimModel.h"

#include <velkansdk/VelkanHid.h>

#include <QJsonArray>
#include <QtTest>

using namespace kbsim;

namespace {

// Decodes the hex head and pads it with zeros to the 64-byte report size: rep("0014") is 0x00,
// 0x14 and 62 zero bytes.
QByteArray rep(const QByteArray &hexHead)
{
    QByteArray r = QByteArray::fromHex(hexHead);
    r.append(QByteArray(64 - r.size(), 0));
    return r;
}

// Looks the model up by likeName in the table parsed from the SDK's JSON; parse errors are
// gathered and dropped, and an unknown name yields a default SimModel.
SimModel model(const QString &like)
{
    QStringList errors;
    for (const SimModel &m : parseModelTable(CVelkanHid_ModelTableJson(), &errors)) {
        if (m.likeName == like)
            return m;
    }
    return SimModel();
}

} // namespace

// Every test builds its own SimKeyboard, so no state passes from one test to the next.
class TstKbSimCore : public QObject
{
    Q_OBJECT
private slots:
    void answers_data();
    void answers();
    void badLengthsAreRefused_data();
    void badLengthsAreRefused();
    void serialWriteAndQuery();
    void keyTablePerLayer();
    void macroSlotsAndAcks();
    void seniorKeysKept();
    void snapTapTableAndStatus();
    void triggerDataApplyAndQuery();
    void lightSettingsRoundTrip();
    void sleepAndWinLock();
    void reportRateIsOneAKeyboardHas_data();
    void reportRateIsOneAKeyboardHas();
    void gamepadModeAsksForRestart();
    void dongleAwayAnswersOnlyStatus();
    void modelTableWithMissingFields();
};

void TstKbSimCore::answers_data()
{
    QTest::addColumn<QString>("like");
    QTest::addColumn<QByteArray>("request");
    // Spaces in the hex only group the bytes for reading and are removed before decoding.
    QTest::addColumn<QByteArray>("expectedHead"); // hex of the answer's first bytes; empty = no answer
    QTest::newRow("handshake -> status") << "VK87RGB" << QByteArray("000000000001") << QByteArray("0101000000 0d00000000580000000000");
    QTest::newRow("light modes") << "VK87RGB" << QByteArray("0109")
                                 << QByteArray("010a0000000000 0102030405060708090a0b0c0d0e0f10111213 a50505");
    QTest::newRow("side modes, side light") << "VK87RGB" << QByteArray("0101") << QByteArray("0102000000000001020304 05a50505");
    QTest::newRow("side modes, none") << "VK61JL-RGB" << QByteArray("0101") << QByteArray("010200000000a50000");
    QTest::newRow("keyboard light config") << "VK87RGB" << QByteArray("010601") << QByteArray("0107000000 0c 00 04 02 ff0000 0000ff 00 01 00");
    QTest::newRow("side light config") << "VK87RGB" << QByteArray("010701") << QByteArray("0108000000 0c 00 04 02 ff0000 0000ff 00 01 00");
    QTest::newRow("sleep query") << "VK87RGB" << QByteArray("011302") << QByteArray("011402000008000000 0258 0708 00");
    QTest::newRow("sleep set ack") << "VK87RGB" << QByteArray("011301000001000000012c0e1001") << QByteArray("0114000000 01");
    QTest::newRow("key table ack") << "VK87RGB" << QByteArray("01170000000400290000") << QByteArray("0118000000");
    QTest::newRow("macro ack") << "VK87RGB" << QByteArray("0118030000 3a") << QByteArray("0119000000");
    QTest::newRow("travel parameters") << "VK75HE-RGB" << QByteArray("0129000000 18 04") << QByteArray("0121000000 18 04 c8 02");
    QTest::newRow("key query default") << "VK75HE-RGB" << QByteArray("0129000000 18 05 01 05") << QByteArray("0121000000 18 05 00 64 64 01 01");
    QTest::newRow("anti-shake query") << "VK75HE-RGB" << QByteArray("0129000000 18 0a 00") << QByteArray("0121000000 18 0a 03");
    QTest::newRow("rate of return query") << "VK75HE-RGB" << QByteArray("0129000000 18 09 00") << QByteArray("0121000000 18 09 01");
    QTest::newRow("single-key calibration") << "VK75HE-RGB" << QByteArray("0129000000 18 07 02 03") << QByteArray("0121000000 18 07 00");
    QTest::newRow("all keys calibration start") << "VK75HE-RGB" << QByteArray("0129000000 18 08 00") << QByteArray("0121000000 18 08 01");
    QTest::newRow("pressed keys calibration stop") << "VK75HE-RGB" << QByteArray("0129000000 18 10") << QByteArray("0121000000 18 0f 00");
    QTest::newRow("snaptap table ack") << "VK75HE-RGB" << QByteArray("0190000000 28 01000405") << QByteArray("0124000000");
    // Rows with an empty expected head expect no reply at all.
    QTest::newRow("magnetic on an RGB keyboard") << "VK87RGB" << QByteArray("0129000000 18 04") << QByteArray();
    QTest::newRow("snaptap without support") << "VK87RGB" << QByteArray("0190020000 01") << QByteArray();
    QTest::newRow("six-key echo") << "VK87RGB" << QByteArray("0103000000 09 0200040000000000") << QByteArray();
    QTest::newRow("unknown command") << "VK87RGB" << QByteArray("01ee") << QByteArray();
}

void TstKbSimCore::answers()
{
    QFETCH(QString, like);
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, expectedHead);
    SimKeyboard k(model(like), "kbsim1", 0, false);
    // replace strips the spaces in place before rep pads the request to 64 bytes.
    const QList<Reply> out = k.handle(rep(request.replace(" ", "")));
    const QByteArray head = QByteArray::fromHex(expectedHead.replace(" ", ""));
    if (head.isEmpty()) {
        QVERIFY(out.isEmpty());
        return;
    }
    QCOMPARE(out.size(), 1);
    QCOMPARE(out[0].report.size(), 64);
    // The heads are compared as spaced hex, so a failure prints the differing bytes readably.
    QCOMPARE(out[0].report.left(head.size()).toHex(' '), head.toHex(' '));
    // Past the expected head every byte must be zero, except in answers whose byte 1 is 0x0a, as
    // the light-modes row's is.
    for (int i = head.size(); i < 64; ++i) {
        if (out[0].report[i] != 0 && quint8(out[0].report[1]) != 0x0a)
            QFAIL(qPrintable(QString("byte %1 not zero").arg(i)));
    }
}

void TstKbSimCore::badLengthsAreRefused_data()
{
    QTest::addColumn<int>("length");
    QTest::newRow("empty") << 0;
    QTest::newRow("short") << 63;
    // 0, 63 and 65 bytes bracket the only accepted size, 64.
    QTest::newRow("long") << 65;
}

void TstKbSimCore::badLengthsAreRefused()
{
    QFETCH(int, length);
    SimKeyboard k(model("VK87RGB"), "kbsim1", 0, false);
    QByteArray r(length, 0);
    // Byte 1 is set to the command that serialWriteAndQuery gets an answer to, so only the length
    // can cause the refusal.
    if (length > 1)
        r[1] = 0x14;
    QVERIFY(k.handle(r).isEmpty());
}

void TstKbSimCore::serialWriteAndQuery()
{
    SimKeyboard k(model("VK87RGB"), "kbsim1", 0, false);
    QByteArray w = rep("011500000020");
    // The 32 serial characters go in from byte 6, after the length 0x20 in byte 5; replace keeps
    // the report at 64 bytes, and the write gets no answer.
    w.replace(6, 32, "abcdefabcdefabcdefabcdefabcdef12");
    QVERIFY(k.handle(w).isEmpty());
    QCOMPARE(k.serial(), QString("abcdefabcdefabcdefabcdefabcdef12"));
    // The query is answered under the same six-byte head as the write, with the serial at bytes 6
    // to 37.
    QList<Reply> out = k.handle(rep("0014"));
    QCOMPARE(out.size(), 1);
    QCOMPARE(out[0].report.mid(0, 6), QByteArray::fromHex("011500000020"));
    QCOMPARE(out[0].report.mid(6, 32), QByteArray("abcdefabcdefabcdefabcdefabcdef12"));
    // With the fault set, the answer carries only 31 characters; qstrnlen counts up to the first
    // zero within the 58 bytes after offset 6, and the kept serial does not change.
    k.faults.serialLength = 31;
    out = k.handle(rep("0014"));
    QCOMPARE(qstrnlen(out[0].report.constData() + 6, 58), 31u);
    QCOMPARE(k.persistent()["serial"].toString(), k.serial());
}

void TstKbSimCore::keyTablePerLayer()
{
    SimKeyboard k(model("VK87RGB"), "kbsim1", 0, false);
    // Layer 0 packet 1 with two entries; layer 2 packet 0 with one.
    const QList<Reply> a = k.handle(rep("011700000108 00290000 13e0e204"));
    QCOMPARE(a.size(), 1);
    QVERIFY(a[0].ack);
    k.handle(rep("011702000004 01000000"));
    const QJsonObject t = k.toJson()["keyTables"].toObject();
    const QJsonArray l0 = t["0"].toArray();
    QCOMPARE(l0.size(), 16);
    QCOMPARE(l0[14].toString(), QString("00290000"));
    QCOMPARE(l0[15].toString(), QString("13e0e204"));
    QCOMPARE(l0[0].toString(), QString("00000000"));
    QCOMPARE(t["2"].toArray()[0].toString(), QString("01000000"));
}

void TstKbSimCore::macroSlotsAndAcks()
{
    SimKeyboard k(model("VK87RGB"), "kbsim1", 0, false);
    QByteArray p0 = rep("0118020000 3a 00 00 00 08 00 01 0000 04100032 04000000");
    const QList<Reply> a = k.handle(p0);
    QCOMPARE(a.size(), 1);
    QCOMPARE(int(a[0].report[1]), 0x19);
    QVERIFY(a[0].ack);
    // A second packet to slot 2 leaves five strings in it; the first starts with the bytes that
    // followed byte 5 of the first packet.
    k.handle(rep("0118020004 18"));
    const QJsonArray slot = k.toJson()["macros"].toObject()["2"].toArray();
    QCOMPARE(slot.size(), 5);
    QVERIFY(slot[0].toString().startsWith("0000000800010000041000320400"));
    // Slots above 9 are not kept.
    k.handle(rep("01180a0000 3a"));
    QVERIFY(!k.toJson()["macros"].toObject().contains("10"));
}

void TstKbSimCore::seniorKeysKept()
{
    SimKeyboard k(model("VK75HE-RGB"), "kbsim1", 0, false);
    // Byte 2 picks the entry, "5", and the stored string starts with the bytes sent from byte 6.
    QVERIFY(k.handle(rep("012a050000 32 02 00040000 00050000 0f")).isEmpty()); // queued without an answer
    QVERIFY(k.toJson()["seniorKeys"].toObject()["5"].toString().startsWith("0200040000000500000f"));
}

void TstKbSimCore::snapTapTableAndStatus()
{
    SimKeyboard k(model("VK75HE-RGB"), "kbsim1", 0, false);
    k.handle(rep("0190000000 28 01000407 01011a16"));
    // Packet 1 (byte 5) lands at index 10, so packets hold 10 pairs and the table is 20 long.
    k.handle(rep("0190000001 28 01020506"));
    const QJsonArray pairs = k.toJson()["snapTapPairs"].toArray();
    QCOMPARE(pairs.size(), 20);
    QCOMPARE(pairs[0].toString(), QString("01000407"));
    QCOMPARE(pairs[1].toString(), QString("01011a16"));
    QCOMPARE(pairs[10].toString(), QString("01020506"));
    // Sub-command 03 in byte 2 gets no answer, while 02 is answered with the first pair's bytes.
    QVERIFY(k.handle(rep("0190030000 01 01")).isEmpty());
    const QList<Reply> q = k.handle(rep("0190020000 01"));
    QCOMPARE(q.size(), 1);
    QCOMPARE(q[0].report.left(12).toHex(), QByteArray("012402000006010000000407"));
}

void TstKbSimCore::triggerDataApplyAndQuery()
{
    SimKeyboard k(model("VK75HE-RGB"), "kbsim1", 0, false);
    // Mode 13, press 20, release 18, quick 3 and 2, for the key at row 2, column 3.
    QByteArray apply = rep("0129000000 18 0d");
    // Byte 7 + 3 set to 0x04 selects that key; bytes 29 to 32 take press 20, release 18 and the
    // two quick values, and the query returns them from byte 6 as 05 0d 14 12 03 02, 0x14 being 20
    // and 0x12 being 18.
    apply[7 + 3] = 0x04;
    apply[29] = 20;
    apply[30] = 18;
    apply[31] = 3;
    apply[32] = 2;
    QVERIFY(k.handle(apply).isEmpty());
    const QList<Reply> q = k.handle(rep("0129000000 18 05 02 03"));
    QCOMPARE(q.size(), 1);
    QCOMPARE(q[0].report.mid(6, 6).toHex(), QByteArray("050d14120302"));
    // Default sensitivity forgets it.
    k.handle(rep("0129000000 18 06"));
    // After the reset the key reads 00 64 64 01 01 again, the same as an untouched key.
    QCOMPARE(k.handle(rep("0129000000 18 05 02 03"))[0].report.mid(7, 5).toHex(), QByteArray("0064640101"));
    // Tracking keeps the mask until stopped.
    QByteArray track = rep("0129000000 18 02");
    track[7 + 5] = 0x02;
    k.handle(track);
    QVERIFY(k.toJson()["tracking"].toBool());
    k.handle(rep("0129000000 18 03"));
    QVERIFY(!k.toJson()["tracking"].toBool());
    // Set values are kept and queried back.
    k.handle(rep("0129000000 18 0a 01 07"));
    QCOMPARE(int(k.handle(rep("0129000000 18 0a 00"))[0].report[7]), 7);
}

void TstKbSimCore::lightSettingsRoundTrip()
{
    SimKeyboard k(model("VK87RGB"), "kbsim1", 0, false);
    QVERIFY(k.handle(rep("0106000000 0e 05 03 01 102030 405060 01 01 07")).isEmpty());
    // The query answers the same 12 bytes that were written from byte 6, and the report built for
    // index 0 carries 0x07 in byte 1.
    QCOMPARE(k.handle(rep("010601"))[0].report.mid(6, 12).toHex(), QByteArray("050301102030405060010107"));
    QCOMPARE(k.lightConfigReport(0).mid(1, 1).toHex(), QByteArray("07"));
    k.handle(rep("0107000000 0d 02 00 00 aabbcc 000000 00 00 00"));
    QCOMPARE(k.toJson()["sideLight"].toObject()["mode"].toInt(), 2);
    QVERIFY(k.handle(rep("0116000000 01 01")).isEmpty());
    QVERIFY(k.toJson()["lightSync"].toBool());
    k.handle(rep("010e000000 06 010203040506"));
    QCOMPARE(k.toJson()["lightFrames"].toInt(), 1);
    QVERIFY(k.toJson()["lastKeyFrame"].toString().startsWith("010203040506"));
    k.handle(rep("0108010007 12 ffffff"));
    // Byte 4 of the request, 7, selects a 54-byte block, so the colour lands at byte 7 * 54 = 378,
    // which is hex position 756.
    QCOMPARE(k.toJson()["customLed"].toObject()["1"].toString().mid(7 * 54 * 2, 6), QString("ffffff"));
}

void TstKbSimCore::sleepAndWinLock()
{
    SimKeyboard k(model("VK87RGB"), "kbsim1", 0, false);
    // 600 s and 1800 s: bytes 9-13 = 02 58 07 08 and the prohibit flag.
    const QList<Reply> a = k.handle(rep("0113010000 01 000000 0258 0708 01"));
    QCOMPARE(a.size(), 1);
    QCOMPARE(a[0].report.left(3).toHex(), QByteArray("011400"));
    QCOMPARE(k.toJson()["lightSleep"].toInt(), 600);
    QCOMPARE(k.toJson()["keyboardSleep"].toInt(), 1800);
    // Win lock: only Alt+Tab (byte 16).
    k.handle(rep("0113000000 01 00 000000000000 00 00 00 01"));
    const QJsonObject w = k.toJson()["winLock"].toObject();
    QCOMPARE(w["altTab"].toInt(), 1);
    QCOMPARE(w["altF4"].toInt(), 0);
    // Reset clears the onboard tables.
    k.handle(rep("011700000004 00290000"));
    k.handle(rep("0113000000 01 01"));
    QCOMPARE(k.toJson()["resets"].toInt(), 1);
    QVERIFY(k.toJson()["keyTables"].toObject().isEmpty());
}

void TstKbSimCore::reportRateIsOneAKeyboardHas_data()
{
    QTest::addColumn<int>("set");
    QTest::addColumn<int>("kept");
    // A keyboard offers 1, 2, 4 and 8 (kHz); any other value leaves the rate as it was (4).
    for (int v : {1, 2, 4, 8})
        QTest::addRow("%d taken", v) << v << v;
    for (int v : {0, 3, 5, 16, 255})
        QTest::addRow("%d ignored", v) << v << 4;
}

void TstKbSimCore::reportRateIsOneAKeyboardHas()
{
    QFETCH(int, set);
    QFETCH(int, kept);
    SimKeyboard k(model("VK75HE-RGB"), "kbsim1", 0, false);
    auto query = [&] {
        const QList<Reply> a = k.handle(rep("0129000000 18 09 00"));
        // A missing or doubled answer gives -1, which matches neither a rate nor the expected
        // value.
        return a.size() == 1 ? quint8(a[0].report[7]) : -1;
    };
    QVERIFY2(QList<int>({1, 2, 4, 8}).contains(query()), "a fresh keyboard reports a rate it has");
    // Starting from 4 lets each ignored value be checked to leave 4 in place.
    k.handle(rep("0129000000 18 09 01 04"));
    QCOMPARE(query(), 4);
    // The value is written as two hex digits: 3 becomes "03", 16 "10" and 255 "ff"; setting gets
    // no answer.
    QVERIFY(k.handle(rep("0129000000 18 09 01" + QByteArray::number(set, 16).rightJustified(2, '0'))).isEmpty());
    QCOMPARE(query(), kept);
    QCOMPARE(k.toJson()["rateOfReturn"].toInt(), kept);
}

void TstKbSimCore::gamepadModeAsksForRestart()
{
    SimKeyboard he(model("VK75HE-RGB"), "kbsim1", 0, false);
    QCOMPARE(he.pid(), quint16(0x7472));
    he.handle(rep("0113030000 01 02"));
    // The same request asks this model for restart 2, while the RGB model below keeps -1.
    QCOMPARE(he.pendingRestart, 2);
    SimKeyboard rgb(model("VK87RGB"), "kbsim2", 0, false);
    rgb.handle(rep("0113030000 01 01"));
    QCOMPARE(rgb.pendingRestart, -1);
    SimKeyboard fw(model("VK61SRV-RGB"), "kbsim3", 0, false);
    fw.handle(rep("010a"));
    QVERIFY(fw.toJson()["intoFirmware"].toBool());
}

void TstKbSimCore::dongleAwayAnswersOnlyStatus()
{
    // Built with the last constructor argument true, this model reports pid 0x6802.
    SimKeyboard k(model("VK68W-RGB"), "kbsim1", 0, true);
    QCOMPARE(k.pid(), quint16(0x6802));
    k.setReachable(false);
    // While unreachable, the serial query gets no answer, but the handshake is still answered,
    // with 01 01 in bytes 11 and 12.
    QVERIFY(k.handle(rep("0014")).isEmpty());
    const QList<Reply> s = k.handle(rep("000000000001"));
    QCOMPARE(s.size(), 1);
    QCOMPARE(s[0].report.mid(11, 2).toHex(), QByteArray("0101"));
    k.setReachable(true);
    QCOMPARE(k.statusReport().mid(11, 2).toHex(), QByteArray("0100"));
    QCOMPARE(k.handle(rep("0014")).size(), 1);
}

void TstKbSimCore::modelTableWithMissingFields()
{
    QStringList errors;
    const QList<SimModel> m = parseModelTable(R"({"models":[
        {"likeName":"A","vid":"3d5c","pids":["0001"],"interface":1},
        {"likeName":"B","vid":"3d5c","interface":1},
        {"vid":"3d5c","pids":["0002"],"interface":1}]})", &errors);
    // Only A survives: B lacks pids and the third entry lacks likeName, one error each.
    QCOMPARE(m.size(), 1);
    QCOMPARE(errors.size(), 2);
    QVERIFY(parseModelTable("[", &errors).isEmpty());
    // Errors collect across calls in the same list, so the unparsable "[" raises the count from 2
    // to 3.
    QCOMPARE(errors.size(), 3);
}

// The keyboard is driven without any widgets, so a GUI-less main is enough.
QTEST_GUILESS_MAIN(TstKbSimCore)
#include "tst_kbsimcore.moc"
