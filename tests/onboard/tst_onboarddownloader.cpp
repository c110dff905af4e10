// The onboard download driver against an in-process keyboard: report
// sequences, slot rules, acknowledgements, retries, faults and lifetime.
#include "DOnboardDownloader.h"
#include "DOnboardEncoder.h"
#include "fakeonboard.h"

#include <QtTest>

#include <memory>

namespace {

QByteArray hex(const char *text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

// 6 rows of 22 cells, empty cells included; the Fn key at cell 100.
QVector<int> layout132()
{
    QVector<int> codes;
    for (int i = 0; i < 132; ++i)
        codes.append(i % 22 < 16 ? 4 + i : 0);
    codes[100] = -10;
    return codes;
}

DOnboardKeyFunction fn(const char *type, const char *mode, const char *value, const char *count = "1")
{
    DOnboardKeyFunction f;
    f.type = type;
    f.mode = mode;
    f.value = value;
    f.count = count;
    return f;
}

DOnboardMacroEvent ev(int code, const char *dir, int delay)
{
    DOnboardMacroEvent e;
    e.keyCode = QString::number(code);
    e.type = "key";
    e.direction = dir;
    e.delay = QString::number(delay);
    return e;
}

int cmd(const QByteArray &r) { return static_cast<uint8_t>(r[1]); }
int byteAt(const QByteArray &r, int i) { return static_cast<uint8_t>(r[i]); }

// Index in the report list of the key-table report of (layer, packet).
int keyPacketIndex(const QList<QByteArray> &all, int layer, int packet)
{
    for (int i = 0; i < all.size(); ++i)
        if (cmd(all[i]) == 0x17 && byteAt(all[i], 2) == layer && byteAt(all[i], 4) == packet)
            return i;
    return -1;
}

QByteArray entryOf(const QList<QByteArray> &all, int layer, int keyIndex)
{
    const int i = keyPacketIndex(all, layer, keyIndex / 14);
    if (i < 0)
        return QByteArray();
    return all[i].mid(6 + 4 * (keyIndex % 14), 4);
}

struct Rig
{
    DOnboardDownloader dl;
    FakeKeyboard kb{&dl};
    std::shared_ptr<FakeProfile> profile = std::make_shared<FakeProfile>();
    DOnboardDownloadRequest req;
    QSignalSpy spy{&dl, &DOnboardDownloader::sigFinished};

    Rig(bool magnetic, bool snapTap)
    {
        req.profileFolder = "/profiles/VK75HE-RGB/SN0001";
        req.keyCodes = layout132();
        for (int code : req.keyCodes)
            req.keyNames << (code > 0 ? QStringLiteral("K%1").arg(code) : QString());
        req.magnetic = magnetic;
        req.snapTapSupported = snapTap;
    }
    bool start() { return dl.start(req, profile, kb.sink()); }
    int result()
    {
        if (spy.isEmpty() && !spy.wait(20000))
            return -1;
        return spy.takeFirst().at(1).toInt();
    }
};

} // namespace

Q_DECLARE_METATYPE(DOnboardLeftOut)

class TstOnboardDownloader : public QObject
{
    Q_OBJECT
private slots:
    void rgbSequence();
    void magneticSequence();
    void magneticWithoutSnapTap();
    void slotBounds();
    void missingAdvancedKey();
    void valuesTheKeyboardCannotHold();
    void leftOutNamedOnlyWhenTheRestWasWritten_data();
    void leftOutNamedOnlyWhenTheRestWasWritten();
    void leftOutNotice_data();
    void leftOutNotice();
    void longMacro();
    void neverAcknowledged();
    void badAcknowledgements_data();
    void badAcknowledgements();
    void unplugMidDownload();
    void refusalEndsTheAttempt();
    void cancelMidDownload();
    void destroyMidDownload();
    void secondRequestWhileRunning();
    void missingProfileNumber_data();
    void missingProfileNumber();
};

void TstOnboardDownloader::rgbSequence()
{
    Rig rig(false, false);
    rig.profile->defaultLayer[4] = fn("0", "0", "41");      // remap to Esc
    rig.profile->fnLayer[5] = fn("3", "0", "12");           // Email
    rig.profile->defaultLayer[8] = fn("40", "0", "1");      // advanced key on an RGB keyboard
    QVERIFY(rig.start());
    QCOMPARE(rig.result(), 1);

    const QList<QByteArray> all = rig.kb.reports();
    QCOMPARE(all.size(), 70);
    for (int layer = 0; layer < 2; ++layer) {
        for (int p = 0; p < 10; ++p) {
            const QByteArray &r = all[layer * 10 + p];
            QCOMPARE(r.size(), 64);
            QCOMPARE(r.left(6).toHex(' '),
                     (hex("01 17") + char(layer ? 2 : 0) + char(0) + char(p) + char(p < 9 ? 56 : 24)).toHex(' '));
        }
    }
    QCOMPARE(entryOf(all, 0, 0).toHex(' '), hex("00 29 00 00").toHex(' '));   // remapped
    QCOMPARE(entryOf(all, 2, 0).toHex(' '), hex("00 04 00 00").toHex(' '));   // nothing stored on Fn
    QCOMPARE(entryOf(all, 2, 1).toHex(' '), hex("07 20 00 00").toHex(' '));
    QCOMPARE(entryOf(all, 0, 4).toHex(' '), hex("00 08 00 00").toHex(' '));   // no advanced keys read
    QCOMPARE(entryOf(all, 0, 16).toHex(' '), hex("00 00 00 00").toHex(' '));  // empty cell
    QCOMPARE(entryOf(all, 0, 100).toHex(' '), hex("01 00 00 00").toHex(' ')); // Fn key
    // Then every macro slot is cleared, five reports each.
    for (int i = 0; i < 50; ++i) {
        const QByteArray &r = all[20 + i];
        QCOMPARE(r, DOnboardEncoder::emptyMacroPackets(i / 5)[i % 5]);
    }
    QVERIFY(rig.kb.reportsOf(0x2A).isEmpty());
    QVERIFY(rig.kb.reportsOf(0x90).isEmpty());
}

void TstOnboardDownloader::magneticSequence()
{
    Rig rig(true, true);
    auto &p = *rig.profile;
    // Three macro keys on the default layer, two on the Fn layer; keys 6 and
    // 30 play the same macro and still get a slot each.
    p.defaultLayer[6] = fn("1", "1", "2");
    p.defaultLayer[7] = fn("1", "2", "3", "5");
    p.defaultLayer[30] = fn("1", "1", "2");
    p.fnLayer[9] = fn("1", "4", "2");
    p.fnLayer[10] = fn("1", "3", "3");
    p.macros["2"] = {ev(4, "down", 0), ev(4, "up", 50)};
    p.macros["3"] = {ev(5, "down", 0), ev(5, "up", 300)};
    // Two advanced keys.
    DOnboardSeniorKey mt;
    mt.id = 7;
    mt.kind = 2;
    mt.slotText[0] = "30";
    mt.slotText[1] = "1,4";
    mt.holdTimeMs = 150;
    DOnboardSeniorKey tgl;
    tgl.id = 8;
    tgl.kind = 3;
    tgl.slotText[0] = "2,4";
    p.senior = {mt, tgl};
    p.defaultLayer[12] = fn("40", "0", "8");
    p.fnLayer[12] = fn("40", "0", "7");
    p.snapTap = {{0, 4, 7}, {2, 26, 22}, {1, 80, 79}};

    QVERIFY(rig.start());
    QCOMPARE(rig.result(), 1);

    const QList<QByteArray> all = rig.kb.reports();
    QCOMPARE(all.size(), 112);
    QCOMPARE(rig.kb.reportsOf(0x17).size(), 20);
    QCOMPARE(rig.kb.reportsOf(0x18).size(), 50);
    QCOMPARE(rig.kb.reportsOf(0x2A).size(), 40);
    QCOMPARE(rig.kb.reportsOf(0x90).size(), 2);

    // Macro slots in the order the keys are met, across both layers.
    const QList<QByteArray> macros = rig.kb.reportsOf(0x18);
    for (int i = 0; i < 50; ++i) {
        QCOMPARE(byteAt(macros[i], 2), i / 5);
        QCOMPARE(byteAt(macros[i], 4), i % 5);
    }
    QCOMPARE(macros[0].left(22).toHex(' '),
             hex("01 18 00 00 00 3A 00 00 00 08 00 01 00 00 04 10 00 32 04 00 00 00").toHex(' '));
    QCOMPARE(macros[5].left(22).toHex(' '),
             hex("01 18 01 00 00 3A 00 01 00 08 00 05 00 00 05 10 01 2C 05 00 00 00").toHex(' '));
    QCOMPARE(byteAt(macros[15], 7), 3);  // play while held
    for (int i = 25; i < 50; ++i)
        QCOMPARE(macros[i], DOnboardEncoder::emptyMacroPackets(i / 5)[i % 5]);

    // Each key's macro goes out before the key-table report that carries it.
    QCOMPARE(entryOf(all, 0, 2).toHex(' '), hex("10 06 00 00").toHex(' '));
    QCOMPARE(entryOf(all, 0, 3).toHex(' '), hex("10 07 01 00").toHex(' '));
    QCOMPARE(entryOf(all, 0, 26).toHex(' '), hex("10 1E 02 00").toHex(' '));
    QCOMPARE(entryOf(all, 2, 5).toHex(' '), hex("10 09 03 00").toHex(' '));
    QCOMPARE(entryOf(all, 2, 6).toHex(' '), hex("10 0A 04 00").toHex(' '));
    QVERIFY(all.indexOf(macros[0]) < keyPacketIndex(all, 0, 0));
    QVERIFY(all.indexOf(macros[10]) < keyPacketIndex(all, 0, 1));
    QVERIFY(all.indexOf(macros[10]) > keyPacketIndex(all, 0, 0));

    // Advanced keys: slot 0 on the default layer, slot 1 on the Fn layer, the rest cleared.
    const QList<QByteArray> senior = rig.kb.reportsOf(0x2A);
    QCOMPARE(entryOf(all, 0, 8).toHex(' '), hex("17 00 00 00").toHex(' '));
    QCOMPARE(entryOf(all, 2, 8).toHex(' '), hex("17 01 00 00").toHex(' '));
    QCOMPARE(senior[0].left(11).toHex(' '), hex("01 2A 00 00 00 32 03 13 E1 04 00").toHex(' '));
    QCOMPARE(senior[1].left(16).toHex(' '), hex("01 2A 01 00 00 32 02 00 1E 00 00 13 E0 04 00 0F").toHex(' '));
    for (int s = 2; s < 40; ++s)
        QCOMPARE(senior[s], DOnboardEncoder::emptySeniorKeyReport(s));
    // Clearing comes after the macros, the SnapTap table last.
    QVERIFY(all.indexOf(senior[2]) > all.indexOf(macros[49]));
    QCOMPARE(all[110].left(18).toHex(' '), hex("01 90 00 00 00 28 01 00 04 07 01 02 1A 16 01 01 50 4F").toHex(' '));
    QCOMPARE(all[111], (hex("01 90 00 00 01 28") + QByteArray(58, '\0')));
}

void TstOnboardDownloader::magneticWithoutSnapTap()
{
    Rig rig(true, false);
    rig.profile->snapTapOk = false;
    QVERIFY(rig.start());
    QCOMPARE(rig.result(), 1);
    QCOMPARE(rig.kb.reports().size(), 110);
    QCOMPARE(rig.kb.reportsOf(0x2A).size(), 40);
    QVERIFY(rig.kb.reportsOf(0x90).isEmpty());
}

void TstOnboardDownloader::slotBounds()
{
    Rig rig(true, false);
    auto &p = *rig.profile;
    // Eleven macro keys and then forty-one advanced-key keys on the default layer.
    QVector<int> codes;
    for (int c : rig.req.keyCodes)
        if (c > 0)
            codes.append(c);
    for (int k = 0; k < 11; ++k)
        p.defaultLayer[codes[k]] = fn("1", "1", "1");
    p.macros["1"] = {ev(4, "down", 0)};
    for (int k = 0; k < 41; ++k) {
        DOnboardSeniorKey s;
        s.id = 100 + k;
        s.kind = 3;
        s.slotText[0] = QString::number(k + 4);
        p.senior.append(s);
        p.defaultLayer[codes[11 + k]] = fn("40", "0", QByteArray::number(100 + k).constData());
    }
    QVERIFY(rig.start());
    QCOMPARE(rig.result(), 1);

    const QList<QByteArray> all = rig.kb.reports();
    for (const QByteArray &m : rig.kb.reportsOf(0x18))
        QVERIFY(byteAt(m, 2) <= 9);
    QCOMPARE(rig.kb.reportsOf(0x18).size(), 50);  // ten macros, nothing left to clear
    QCOMPARE(entryOf(all, 0, 9).toHex(' '), hex("10 0D 09 00").toHex(' '));
    QCOMPARE(entryOf(all, 0, 10).toHex(' '), hex("00 0E 00 00").toHex(' '));  // eleventh: no slot

    const QList<QByteArray> senior = rig.kb.reportsOf(0x2A);
    QCOMPARE(senior.size(), 40);
    for (int s = 0; s < 40; ++s) {
        QCOMPARE(byteAt(senior[s], 2), s);
        QCOMPARE(byteAt(senior[s], 6), 3);  // all real, none cleared
    }
    // Which keys got advanced-key slots: the first forty met in key-list order.
    int withSlot = 0;
    int without = 0;
    for (int i = 0; i < 132; ++i) {
        const int code = rig.req.keyCodes[i];
        if (!p.defaultLayer.contains(code) || p.defaultLayer[code].type != "40")
            continue;
        const QByteArray e = entryOf(all, 0, i);
        if (byteAt(e, 0) == 0x17)
            ++withSlot;
        else if (e == QByteArray(1, 0) + char(code) + QByteArray(2, 0))
            ++without;
    }
    QCOMPARE(withSlot, 40);
    QCOMPARE(without, 1);
}

void TstOnboardDownloader::missingAdvancedKey()
{
    Rig rig(true, false);
    DOnboardSeniorKey s;
    s.id = 1;
    s.kind = 3;
    rig.profile->senior = {s};
    rig.profile->defaultLayer[5] = fn("40", "0", "99");  // deleted advanced key
    QVERIFY(rig.start());
    QCOMPARE(rig.result(), 1);
    const QList<QByteArray> all = rig.kb.reports();
    QCOMPARE(entryOf(all, 0, 1).toHex(' '), hex("00 05 00 00").toHex(' '));
    const QList<QByteArray> senior = rig.kb.reportsOf(0x2A);
    QCOMPARE(senior.size(), 40);
    QCOMPARE(senior[0], DOnboardEncoder::emptySeniorKeyReport(0));
}

// Stored values the keyboard cannot hold are never cut to a byte: the key goes
// without its function, the advanced key takes no slot, the SnapTap pair goes
// as an empty entry and a 21st pair not at all; the rest is written once (no
// second attempt would change anything) and the download ends with 0.
void TstOnboardDownloader::valuesTheKeyboardCannotHold()
{
    Rig rig(true, true);
    auto &p = *rig.profile;
    p.defaultLayer[4] = fn("0", "0", "601");      // remap to a knob's code
    p.defaultLayer[5] = fn("40", "0", "1");       // stroke cell 7
    p.defaultLayer[6] = fn("40", "0", "3");       // a good mod-tap: takes slot 0
    p.defaultLayer[7] = fn("21", "0", "-1");      // brightness -1
    p.defaultLayer[9] = fn("40", "0", "2");       // tap key 999
    p.fnLayer[8] = fn("19", "3", "70000");        // 16-bit value too large
    DOnboardSeniorKey dks;
    dks.id = 1;
    dks.kind = 1;
    dks.dks[2][1] = 7;
    DOnboardSeniorKey mt;
    mt.id = 2;
    mt.kind = 2;
    mt.slotText[0] = "30";
    mt.slotText[1] = "999";                       // not a key code
    DOnboardSeniorKey mtGood = mt;
    mtGood.id = 3;
    mtGood.slotText[1] = "4";
    mtGood.holdTimeMs = 150;
    p.senior = {dks, mt, mtGood};
    p.snapTap = {{99, 99999, 22}};
    for (int i = 1; i < 21; ++i)
        p.snapTap.append({i % 4, 10 + i, 40 + i});

    QVERIFY(rig.start());
    QCOMPARE(rig.result(), 0);
    // Named for the user: each key by its name (its Fn-layer place with
    // "Fn+"), the pair that went empty and the one not sent, in that order.
    using K = DOnboardLeftOut::Kind;
    const QVector<DOnboardLeftOut> leftOut{{K::Key, "K4", 0, 0},         {K::Key, "K5", 0, 0},
                                           {K::Key, "K7", 0, 0},         {K::Key, "K9", 0, 0},
                                           {K::Key, "Fn+K8", 0, 0},      {K::SnapTapPair, {}, 1, 1},
                                           {K::SnapTapPairsBeyond, {}, 21, 21}};
    QCOMPARE(rig.dl.lastLeftOut(), leftOut);

    const QList<QByteArray> all = rig.kb.reports();
    QCOMPARE(rig.kb.reportsOf(0x17).size(), 20);  // one attempt
    QCOMPARE(entryOf(all, 0, 0).toHex(' '), hex("00 04 00 00").toHex(' '));
    QCOMPARE(entryOf(all, 0, 1).toHex(' '), hex("00 05 00 00").toHex(' '));
    QCOMPARE(entryOf(all, 0, 2).toHex(' '), hex("17 00 00 00").toHex(' '));
    QCOMPARE(entryOf(all, 0, 3).toHex(' '), hex("00 07 00 00").toHex(' '));
    QCOMPARE(entryOf(all, 0, 5).toHex(' '), hex("00 09 00 00").toHex(' '));
    QCOMPARE(entryOf(all, 2, 4).toHex(' '), hex("00 08 00 00").toHex(' '));
    const QList<QByteArray> senior = rig.kb.reportsOf(0x2A);
    QCOMPARE(senior.size(), 40);
    QCOMPARE(senior[0].left(16).toHex(' '), hex("01 2A 00 00 00 32 02 00 1E 00 00 00 04 00 00 0F").toHex(' '));
    for (int s = 1; s < 40; ++s)
        QCOMPARE(senior[s], DOnboardEncoder::emptySeniorKeyReport(s));
    const QList<QByteArray> table = rig.kb.reportsOf(0x90);
    QCOMPARE(table.size(), 2);
    QByteArray pairs = QByteArray(4, '\0');
    for (int i = 1; i < 20; ++i)
        pairs += QByteArray::fromHex("01") + char(i % 4) + char(10 + i) + char(40 + i);
    QCOMPARE((table[0].mid(6, 40) + table[1].mid(6, 40)).toHex(' '), pairs.toHex(' '));
}

// Only a download that wrote everything else names what it left out: one
// that fails outright (no answer, the keyboard gone) keeps the plain failure,
// and so does a request refused while another runs.
void TstOnboardDownloader::leftOutNamedOnlyWhenTheRestWasWritten_data()
{
    QTest::addColumn<int>("ack");
    QTest::addColumn<int>("refuseAfter");
    QTest::addColumn<bool>("named");
    QTest::newRow("answered") << int(FakeKeyboard::Ack::Normal) << -1 << true;
    QTest::newRow("first macro answer lost") << int(FakeKeyboard::Ack::DropFirst) << -1 << true;
    QTest::newRow("never answered") << int(FakeKeyboard::Ack::Never) << -1 << false;
    QTest::newRow("unplugged") << int(FakeKeyboard::Ack::Normal) << 12 << false;
}

void TstOnboardDownloader::leftOutNamedOnlyWhenTheRestWasWritten()
{
    QFETCH(int, ack);
    QFETCH(int, refuseAfter);
    QFETCH(bool, named);
    Rig rig(false, false);
    rig.kb.ack = static_cast<FakeKeyboard::Ack>(ack);
    rig.kb.refuseAfter = refuseAfter;
    rig.profile->defaultLayer[4] = fn("0", "0", "601");
    QVERIFY(rig.start());
    QCOMPARE(rig.result(), 0);
    const QVector<DOnboardLeftOut> expected{{DOnboardLeftOut::Kind::Key, "K4", 0, 0}};
    QCOMPARE(rig.dl.lastLeftOut(), named ? expected : QVector<DOnboardLeftOut>());

    if (!named)
        return;
    // A refused second request does not hear of the first one's keys.
    rig.kb.ack = FakeKeyboard::Ack::Normal;
    rig.kb.refuseAfter = -1;
    QVERIFY(rig.start());
    QVERIFY(!rig.dl.start(rig.req, rig.profile, rig.kb.sink()));
    QVERIFY(rig.spy.wait(5000));
    QCOMPARE(rig.spy.takeFirst().at(1).toInt(), 0);
    QCOMPARE(rig.dl.lastLeftOut(), QVector<DOnboardLeftOut>());
    QCOMPARE(rig.result(), 0);
    QCOMPARE(rig.dl.lastLeftOut(), expected);
}

// The notice names a few of them and counts the rest, so that a long list
// still fits a toast; a name is never read as a placeholder.
void TstOnboardDownloader::leftOutNotice_data()
{
    using K = DOnboardLeftOut::Kind;
    QTest::addColumn<QVector<DOnboardLeftOut>>("leftOut");
    QTest::addColumn<QString>("notice");
    const QString head = QStringLiteral("Not written to the keyboard: ");
    const QString tail = QStringLiteral(". Everything else was written.");
    QTest::newRow("nothing") << QVector<DOnboardLeftOut>() << QString();
    QTest::newRow("one key") << QVector<DOnboardLeftOut>{{K::Key, "Esc", 0, 0}} << head + "key Esc" + tail;
    QTest::newRow("three, all named")
        << QVector<DOnboardLeftOut>{{K::Key, "Fn+A", 0, 0}, {K::SnapTapPair, {}, 3, 3}, {K::SnapTapPairsBeyond, {}, 21, 25}}
        << head + "key Fn+A, Snap Tap pair 3, Snap Tap pairs 21 to 25" + tail;
    QTest::newRow("one more") << QVector<DOnboardLeftOut>{{K::Key, "Q", 0, 0}, {K::Key, "W", 0, 0},
                                                          {K::Key, "E", 0, 0}, {K::Key, "R", 0, 0}}
                              << head + "key Q, key W, key E and 1 more" + tail;
    QVector<DOnboardLeftOut> many;
    for (int i = 0; i < 40; ++i)
        many.append({K::Key, i == 0 ? QStringLiteral("%2") : QString::number(i), 0, 0});
    QTest::newRow("forty, a name like a placeholder") << many << head + "key %2, key 1, key 2 and 37 more" + tail;
}

void TstOnboardDownloader::leftOutNotice()
{
    QFETCH(QVector<DOnboardLeftOut>, leftOut);
    QFETCH(QString, notice);
    QCOMPARE(DOnboardDownloader::leftOutNotice(leftOut), notice);
}

void TstOnboardDownloader::longMacro()
{
    Rig rig(false, false);
    rig.profile->defaultLayer[4] = fn("1", "1", "5");
    QVector<DOnboardMacroEvent> events;
    for (int i = 0; i < 80; ++i)
        events.append(ev(4 + i % 30, i % 2 ? "up" : "down", 10));
    rig.profile->macros["5"] = events;
    QVERIFY(rig.start());
    QCOMPARE(rig.result(), 1);
    const QList<QByteArray> macros = rig.kb.reportsOf(0x18);
    QCOMPARE(byteAt(macros[0], 9), 248);
    QCOMPARE(macros[4].mid(26, 4).toHex(' '), hex("05 00 00 0A").toHex(' '));  // event 61
    QCOMPARE(macros[4].mid(30), QByteArray(34, '\0'));
}

void TstOnboardDownloader::neverAcknowledged()
{
    Rig rig(true, true);
    rig.kb.ack = FakeKeyboard::Ack::Never;
    QVERIFY(rig.start());
    QCOMPARE(rig.result(), 0);

    // Per attempt: both key tables, the first macro report and three resends
    // of it, nothing more of macros; advanced-key clearing still goes out.
    const QList<QByteArray> macros = rig.kb.reportsOf(0x18, false);
    QCOMPARE(macros.size(), 8);
    for (const QByteArray &m : macros)
        QCOMPARE(m, DOnboardEncoder::emptyMacroPackets(0)[0]);
    QCOMPARE(rig.kb.reportsOf(0x17).size(), 40);
    QCOMPARE(rig.kb.reportsOf(0x2A).size(), 80);
    QCOMPARE(keyPacketIndex(rig.kb.reports(), 0, 0), 0);
}

void TstOnboardDownloader::badAcknowledgements_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("macroReports");  // distinct per attempt, then at least this many sent
    QTest::addColumn<int>("atLeastSent");
    QTest::newRow("late beyond the waits") << int(FakeKeyboard::Ack::Late) << 0 << -1 << -1;
    QTest::newRow("twice") << int(FakeKeyboard::Ack::Double) << 0 << -1 << -1;
    QTest::newRow("last report never") << int(FakeKeyboard::Ack::AllButLast) << 0 << 100 << 2 * (50 + 3);
    QTest::newRow("first lost, resend taken") << int(FakeKeyboard::Ack::DropFirst) << 1 << 50 << 51;
}

void TstOnboardDownloader::badAcknowledgements()
{
    QFETCH(int, mode);
    QFETCH(int, result);
    QFETCH(int, macroReports);
    QFETCH(int, atLeastSent);
    Rig rig(false, false);
    rig.kb.ack = static_cast<FakeKeyboard::Ack>(mode);
    QVERIFY(rig.start());
    QCOMPARE(rig.result(), result);
    if (macroReports >= 0) {
        QCOMPARE(rig.kb.reportsOf(0x18).size(), macroReports);
        QVERIFY(rig.kb.reportsOf(0x18, false).size() >= atLeastSent);
    }
    QCOMPARE(rig.spy.size(), 0);  // exactly one result
}

void TstOnboardDownloader::unplugMidDownload()
{
    Rig rig(true, true);
    rig.kb.refuseAfter = 30;
    QVERIFY(rig.start());
    QCOMPARE(rig.result(), 0);
    QCOMPARE(rig.kb.rawReports().size(), 30);
}

// A report the worker refuses (the keyboard went away) ends the attempt, in
// every part of the download: the result is 0 and nothing more is offered,
// the retry stopping at its first report.
void TstOnboardDownloader::refusalEndsTheAttempt()
{
    QList<QByteArray> clean;
    {
        Rig rig(true, true);
        QVERIFY(rig.start());
        QCOMPARE(rig.result(), 1);
        clean = rig.kb.rawReports();
    }
    // The first and last report of each part: key tables, macros, advanced keys, SnapTap.
    QList<int> cuts;
    for (int command : {0x17, 0x18, 0x2A, 0x90}) {
        int first = -1, last = -1;
        for (int i = 0; i < clean.size(); ++i) {
            if (quint8(clean[i][1]) == command) {
                if (first < 0)
                    first = i;
                last = i;
            }
        }
        QVERIFY2(first >= 0, qPrintable(QString::number(command, 16)));
        cuts << first << last;
    }
    for (int n : cuts) {
        Rig rig(true, true);
        rig.kb.refuseAfter = n;
        QVERIFY(rig.start());
        QCOMPARE(rig.result(), 0);
        QCOMPARE(rig.kb.rawReports(), clean.mid(0, n));
        // One refused report per attempt, nothing offered after it.
        QCOMPARE(rig.kb.calls(), n + DOnboardDownloader::kAttempts);
    }
}

void TstOnboardDownloader::cancelMidDownload()
{
    Rig rig(true, true);
    rig.kb.ack = FakeKeyboard::Ack::Late;
    rig.kb.lateMs = 60;
    QVERIFY(rig.start());
    QTRY_VERIFY(rig.kb.reportsOf(0x18).size() >= 3);
    rig.dl.cancel();
    const int calls = rig.kb.calls();
    QCOMPARE(rig.result(), 0);
    QTest::qWait(150);
    QCOMPARE(rig.kb.calls(), calls);  // nothing reaches the keyboard after cancel()
    QVERIFY(!rig.dl.isRunning());

    // The downloader is usable again.
    rig.kb.ack = FakeKeyboard::Ack::Normal;
    QVERIFY(rig.start());
    QCOMPARE(rig.result(), 1);
}

void TstOnboardDownloader::destroyMidDownload()
{
    auto *dl = new DOnboardDownloader;
    FakeKeyboard kb(dl);
    kb.ack = FakeKeyboard::Ack::Never;
    auto profile = std::make_shared<FakeProfile>();
    DOnboardDownloadRequest req;
    req.profileFolder = "/p";
    req.keyCodes = layout132();
    QVERIFY(dl->start(req, profile, kb.sink()));
    QTRY_VERIFY(kb.reportsOf(0x18).size() >= 1);
    delete dl;  // joins the thread
    const int calls = kb.calls();
    QTest::qWait(150);
    QCOMPARE(kb.calls(), calls);
}

void TstOnboardDownloader::secondRequestWhileRunning()
{
    Rig rig(false, false);
    QVERIFY(rig.start());
    DOnboardDownloadRequest other = rig.req;
    other.requester = 1;
    QVERIFY(!rig.dl.start(other, rig.profile, rig.kb.sink()));
    QVERIFY(rig.spy.wait(5000));
    QCOMPARE(rig.spy.first().at(0).toInt(), 1);  // the SnapTap page hears 0 at once
    QCOMPARE(rig.spy.first().at(1).toInt(), 0);
    rig.spy.clear();
    QVERIFY(rig.spy.wait(20000));
    QCOMPARE(rig.spy.first().at(0).toInt(), 0);
    QCOMPARE(rig.spy.first().at(1).toInt(), 1);
    QCOMPARE(rig.kb.reports().size(), 70);  // one download's reports only
}

void TstOnboardDownloader::missingProfileNumber_data()
{
    QTest::addColumn<bool>("fnLayer");
    QTest::addColumn<int>("keyTables");
    QTest::newRow("default layer") << false << 0;
    QTest::newRow("fn layer") << true << 20;
}

void TstOnboardDownloader::missingProfileNumber()
{
    QFETCH(bool, fnLayer);
    QFETCH(int, keyTables);
    Rig rig(false, false);
    (fnLayer ? rig.profile->fnProfile : rig.profile->defaultProfile) = -1;
    QVERIFY(rig.start());
    QCOMPARE(rig.result(), 0);
    QCOMPARE(rig.kb.reportsOf(0x17).size(), keyTables);  // two attempts
    QVERIFY(rig.kb.reportsOf(0x18).isEmpty());
}

QTEST_GUILESS_MAIN(TstOnboardDownloader)
#include "tst_onboarddownloader.moc"
