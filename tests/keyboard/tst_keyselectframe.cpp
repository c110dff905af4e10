// The key layer: what loading a layout builds and publishes, what it refuses,
// the click rules and the hover tips.
#include "ArrowWidget.h"
#include "DCustomEventTipExplain.h"
#include "DDataManager.h"
#include "LayoutFixture.h"
#include "keySelectFrame.h"
#include "keyboardButCustom.h"
#include "sideLightButtonCustom.h"

#include <velkansdk/VelkanXml.h>

#include <QLabel>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Debug lines captured during the current test; init() clears it so each test only sees its own
// lines.
QStringList g_log;
// Installed in place of the previous handler, so debug lines go only into g_log, and messages of
// other types are dropped.
void captureLog(QtMsgType type, const QMessageLogContext &, const QString &msg)
{
    if (type == QtDebugMsg)
        g_log << msg;
}
// Returns true when any captured line matches the regular expression; a new QRegularExpression is
// built for every line.
bool logged(const QString &pattern)
{
    for (const QString &line : qAsConst(g_log))
        if (line.contains(QRegularExpression(pattern)))
            return true;
    return false;
}
} // namespace

// Tests keySelectFrame with the DDataManager singleton, which the layer publishes its caps to and
// which keeps state between tests.
class TestKeySelectFrame : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void loadsEveryModelGrid();
    void sideLightModel();
    void fixtureEntries();
    void specialEnterOutsideTable();
    void refused_data();
    void refused();
    void refusedAfterGoodKeepsNoStalePointers();
    void clickRules();
    void calibrationClicks();
    void showModesForgetClick();
    void sideLightShowStatus();
    void hoverTips();

private:
    // Six keys used by the click, calibration, show-mode and hover tests: codes 4, 5, -10, 700, 6
    // and 52.
    LayoutFixture clickFixture() const;
};

void TestKeySelectFrame::initTestCase()
{
    // The manager is created first, so the test handler installed next replaces the manager's
    // handler and not the other way round.
    DDataManager::instance(); // installs the daily log; the test reads the lines itself
    qInstallMessageHandler(captureLog);
}

void TestKeySelectFrame::init()
{
    // Runs before every test and resets the singleton, so one test's calibration mode, caps or
    // layer cannot leak into the next.
    g_log.clear();
    DDataManager *dm = DDataManager::instance();
    dm->setCalibrationMode(false);
    dm->setKeyDecButtonMap({});
    dm->setKeyButtonList({});
    dm->setKeySelectFrame(nullptr);
}

void TestKeySelectFrame::loadsEveryModelGrid()
{
    // Each frame lives for one loop pass and is destroyed at its end, which must also remove its
    // caps from the data manager.
    for (const char *model : {"VK75HE-RGB", "VK87RGB", "VK68W-RGB", "VK61EMB-RGB", "VK61SRV-RGB", "VK61JL-RGB"}) {
        keySelectFrame f;
        QSignalSpy loaded(&f, &keySelectFrame::sigKeyboardAlreadyLoad);
        f.loadKeyboardInfo(QString::fromLatin1(model));
        QVERIFY2(f.isLayoutLoaded(), model);
        QCOMPARE(loaded.count(), 1);
        // 132 is 6 rows of 22 slots; every slot gets a cap, holes included.
        QCOMPARE(f.getKeyButtonList().size(), 132);
        QCOMPARE(f.getKeyRecordList().size(), 132);
        int holes = 0;
        for (int r = 0; r < 6; ++r) {
            for (int c = 0; c < 22; ++c) {
                keyboardButCustom *k = f.keyAt(r, c);
                QVERIFY(k);
                QCOMPARE(k->getIndexX(), r);
                QCOMPARE(k->getIndexY(), c);
                // Records are stored row by row, so row r, column c sits at r*22 + c; row 2,
                // column 5 is record 49.
                const keyLayoutRecord rec = f.getKeyRecordList().at(r * 22 + c);
                QCOMPARE(rec.kind, int(keyLayoutRecord::KindKey));
                QCOMPARE(rec.code, k->getKeyDec());
                if (rec.code == 0) {
                    ++holes;
                    // A hole (code 0) gets a zero-sized cap and no place in the checks below.
                    QCOMPARE(k->size(), QSize(0, 0));
                } else {
                    // Caps sit 10 pixels right of and below their record position: posX 5 becomes
                    // x 15.
                    QCOMPARE(k->pos(), QPoint(rec.posX + 10, rec.posY + 10));
                    QCOMPARE(f.getKeyDecButtonMap().value(rec.code), k);
                }
            }
        }
        QVERIFY(holes > 0);
        // Code 601 is never in the map, even though the model data has it.
        QVERIFY(!f.getKeyDecButtonMap().contains(601)); // row 7 never becomes a cap
        DDataManager *dm = DDataManager::instance();
        QCOMPARE(dm->getKeySelectFrame(), &f);
        QCOMPARE(dm->getKeyButtonList(), f.getKeyButtonList());
        QCOMPARE(dm->getKeyDecButtonMap(), f.getKeyDecButtonMap());
        // The manager's key code list ends with code 250 for every model.
        QCOMPARE(dm->getKeyboardKeyDecList().last(), 250);
    }
    // the layer's destruction takes its caps out of the data manager
    QVERIFY(DDataManager::instance()->getKeyButtonList().isEmpty());
    QVERIFY(!DDataManager::instance()->getKeySelectFrame());
}

// VK87RGB loads 24 side lights, each on side 1 to 4, hidden, red by default, and offset 10 pixels
// like the caps.
void TestKeySelectFrame::sideLightModel()
{
    keySelectFrame f;
    f.loadKeyboardInfo(QStringLiteral("VK87RGB"));
    QVERIFY(f.hasSideLights());
    QCOMPARE(f.getSideLightButtons().size(), 24);
    QCOMPARE(f.getSideLightRecordList().size(), 24);
    for (int i = 0; i < 24; ++i) {
        const keyLayoutRecord rec = f.getSideLightRecordList().at(i);
        QCOMPARE(rec.kind, int(keyLayoutRecord::KindSideLight));
        QVERIFY(rec.sidePosition >= 1 && rec.sidePosition <= 4);
        sideLightButtonCustom *b = f.getSideLightButtonMap().value(rec.code);
        QVERIFY(b);
        QVERIFY(b->isHidden());
        QCOMPARE(b->getLightColor(), QColor(255, 0, 0));
        QCOMPARE(b->pos(), QPoint(rec.posX + 10, rec.posY + 10));
    }
    // Each load publishes its device type, so loading VK75HE-RGB right after changes it from 2 to
    // 4.
    QCOMPARE(DDataManager::instance()->getHidDeviceType(), 2);
    keySelectFrame g;
    g.loadKeyboardInfo(QStringLiteral("VK75HE-RGB"));
    QVERIFY(!g.hasSideLights());
    QCOMPARE(DDataManager::instance()->getHidDeviceType(), 4);
}

// The third and fourth arguments of key() are the position, shifted by 10 on the cap, and the
// fifth is the width.
void TestKeySelectFrame::fixtureEntries()
{
    LayoutFixture fx;
    fx.key(1, 0, 9, 40, 30, 30, 53, "\"`~\"");
    // The stored text is a quote and a bar; the cap shows a backslash and a bar, following
    // KeyLayoutFile::captionFromRaw.
    fx.key(1, 1, 43, 40, 30, 30, 49, "\"\\\"|\"");    // stored double quote + bar
    // Code 52 holds a lone stored quote, which this cap shows as "' \"" and not as the lone
    // backslash captionFromRaw gives.
    fx.key(1, 2, 80, 40, 30, 30, 52, "\"\\\"\"");     // the quote key
    // Width written as 00, which the lenient JSON reads as 0, so this cap has width 0 even though
    // its code is 30.
    fx.key(1, 3, 120, 40, 00, 30, 30, "\"1!\"");
    keySelectFrame f;
    QVERIFY(f.parseKeyboardInfo(fx.text()));
    keyboardButCustom *hole = f.keyAt(0, 0);
    QCOMPARE(hole->getKeyDec(), 0);
    QCOMPARE(hole->size(), QSize(0, 0));
    // Position (9,9) fits a record position of -1 plus the 10-pixel offset; a hole shows "-" as
    // its caption.
    QCOMPARE(hole->pos(), QPoint(9, 9));
    QCOMPARE(hole->getKeyCharacter(), QStringLiteral("-"));
    QCOMPARE(f.keyAt(1, 0)->pos(), QPoint(19, 50));
    QCOMPARE(f.keyAt(1, 1)->getKeyCharacter(), QStringLiteral("\\|"));
    QCOMPARE(f.keyAt(1, 2)->getKeyCharacter(), QStringLiteral("' \""));
    QCOMPARE(f.keyAt(1, 3)->width(), 0);
    // the map entry of code 0 holds the last hole
    QCOMPARE(f.getKeyDecButtonMap().value(0), f.keyAt(5, 21));
    // caps take the selected and hover colours of the theme
    keyboardButCustom *k = f.keyAt(1, 0);
    QCOMPARE(k->selectedBorderColor(), QColor(220, 40, 45));
    // The theme colour is "r,g,b" text; value() gives an empty string and so 0 for any part that
    // is missing.
    const QStringList hover = DDataManager::instance()->getThemeColorSet().TextCheckedColor.split(',');
    QCOMPARE(k->hoverBorderColor(), QColor(hover.value(0).toInt(), hover.value(1).toInt(), hover.value(2).toInt()));
    // Loading switches the light colour on, so this set is stored and no extra enable call is
    // needed.
    k->setLightColor(QColor(5, 6, 7)); // light colour enabled by the load
    QCOMPARE(k->getLightColor(), QColor(5, 6, 7));
}

// The fixture header asks for an L-shaped Enter (code 40) without naming a listed model, and its
// notch comes out at (10,30).
void TestKeySelectFrame::specialEnterOutsideTable()
{
    LayoutFixture fx;
    fx.specialEnterKey = 1;
    fx.key(2, 13, 500, 60, 60, 80, 40, "\"Enter\"");
    keySelectFrame f;
    f.setObjectName("x");
    QVERIFY(f.parseKeyboardInfo(fx.text()));
    QVERIFY(f.hasSpecialEnterKey());
    QVERIFY(DDataManager::instance()->isSpecialEnterKey());
    keyboardButCustom *enter = f.getKeyDecButtonMap().value(40);
    QVERIFY(enter->isSpecialEnter());
    QCOMPARE(enter->specialEnterOffset(), QPoint(10, 30));

    // a listed model takes its notch from the model table
    keySelectFrame jl;
    jl.loadKeyboardInfo(QStringLiteral("VK61JL-RGB"));
    // The table gives VK61JL-RGB its own notch, (9,37), and square caps with radius 0.
    QCOMPARE(jl.getKeyDecButtonMap().value(40)->specialEnterOffset(), QPoint(9, 37));
    QCOMPARE(jl.getKeyDecButtonMap().value(4)->roundCapRadius(), 0);
    // round caps of the model the table lists with a radius
    keySelectFrame srv;
    srv.loadKeyboardInfo(QStringLiteral("VK61SRV-RGB"));
    // VK61SRV-RGB gets round caps of radius 14 and a plain Enter.
    QCOMPARE(srv.getKeyDecButtonMap().value(4)->roundCapRadius(), 14);
    QVERIFY(!srv.getKeyDecButtonMap().value(40)->isSpecialEnter());
    // The same fixture with the flag off; the new load clears the manager's flag, which the load
    // above had set.
    fx.specialEnterKey = 0;
    keySelectFrame g;
    QVERIFY(g.parseKeyboardInfo(fx.text()));
    QVERIFY(!DDataManager::instance()->isSpecialEnterKey());
    QVERIFY(!g.getKeyDecButtonMap().value(40)->isSpecialEnter());
}

// A row with an empty model is parsed from its text; otherwise the model is loaded by name and the
// text is unused.
void TestKeySelectFrame::refused_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("model"); // loaded by name when set
    LayoutFixture fx;
    fx.key(0, 0, 5, 5, 30, 30, 41, "\"Esc\"");
    LayoutFixture missing = fx;
    // Five rows leave the sixth row out.
    missing.rows = 5;
    QTest::newRow("missing row") << missing.text() << QString();
    // Cutting the text to its first 300 bytes leaves the JSON unfinished.
    QTest::newRow("truncated") << fx.text().left(300) << QString();
    QTest::newRow("not json") << QByteArray("KeyInfo") << QString();
    QByteArray range = fx.text();
    // PosX 100000 is outside the range the layout reader accepts.
    range.replace("\"PosX\": 5,", "\"PosX\": 100000,");
    QTest::newRow("out of range") << range << QString();
    QTest::newRow("unknown model") << QByteArray() << QStringLiteral("NOPE");
    // A name holding a path is refused in the same way as an unknown model, with the same fp ==
    // NULL log line.
    QTest::newRow("path in model name") << QByteArray() << QStringLiteral("../KeyInfo_VK61JL-RGB");
}

void TestKeySelectFrame::refused()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, model);
    keySelectFrame f;
    QSignalSpy loaded(&f, &keySelectFrame::sigKeyboardAlreadyLoad);
    // The empty model column selects the parse path, which also logs the refusal.
    if (model.isEmpty()) {
        QVERIFY(!f.parseKeyboardInfo(text));
        QVERIFY(logged("NormalKeyboard parseKeyboardInfo => layout of .* refused"));
    } else {
        f.loadKeyboardInfo(model);
        QVERIFY(logged("NormalKeyboard loadKeyboardInfo => fp == NULL"));
    }
    QVERIFY(!f.isLayoutLoaded());
    QCOMPARE(loaded.count(), 0);
    QVERIFY(f.getKeyButtonList().isEmpty());
    // No half-built caps are left behind as child widgets.
    QVERIFY(f.findChildren<keyboardButCustom *>().isEmpty());
    QVERIFY(!f.keyAt(0, 0));
    // the layer's operations stay safe without caps
    f.setAllKeysShowMode(true, true);
    f.setAllKeysCalibrationMode(true);
    f.setSideLightShowStatus(true);
}

// The good frame is on the heap, so its caps still exist while the second layer fails, and it is
// deleted only at the end.
void TestKeySelectFrame::refusedAfterGoodKeepsNoStalePointers()
{
    auto *good = new keySelectFrame;
    good->loadKeyboardInfo(QStringLiteral("VK61EMB-RGB"));
    QCOMPARE(DDataManager::instance()->getKeyButtonList().size(), 132);
    LayoutFixture bad;
    // Four rows make Row05 the first missing one, and its name appears in the log.
    bad.rows = 4;
    keySelectFrame f;
    QVERIFY(!f.parseKeyboardInfo(bad.text()));
    QVERIFY(logged("EveryKeyInfo_Row05 missing"));
    // a newly opened device whose layout fails must not see the old caps
    QVERIFY(DDataManager::instance()->getKeyButtonList().isEmpty());
    QVERIFY(DDataManager::instance()->getKeyDecButtonMap().isEmpty());
    delete good;
}

LayoutFixture TestKeySelectFrame::clickFixture() const
{
    LayoutFixture fx;
    fx.key(0, 0, 0, 0, 30, 30, 4, "\"A\"");
    fx.key(0, 1, 40, 0, 30, 30, 5, "\"B\"");
    fx.key(2, 4, 0, 80, 30, 30, -10, "\"Fn\"");
    fx.key(2, 5, 40, 80, 30, 30, 700, "\"Win+D\"");
    fx.key(2, 6, 80, 80, 30, 30, 6, "\"C\"");
    fx.key(3, 0, 0, 120, 30, 30, 52, "\"\\\"\"");
    return fx;
}

void TestKeySelectFrame::clickRules()
{
    keySelectFrame f;
    QVERIFY(f.parseKeyboardInfo(clickFixture().text()));
    QSignalSpy clicked(DDataManager::instance(), &DDataManager::sigKeyButtonClickedReturnKeyCodeAndKeyChar);
    QSignalSpy calib(DDataManager::instance(), &DDataManager::sigTheMagneticKeyboardCalibrationPoint);
    keyboardButCustom *a = f.keyAt(0, 0);
    // The first click emits the key's code and caption and selects the cap.
    a->click();
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(0).toInt(), 4);
    QCOMPARE(clicked.at(0).at(1).toString(), QStringLiteral("A"));
    QVERIFY(a->isSelected());
    // Clicking the cap that is already selected emits nothing.
    a->click(); // the clicked key itself: nothing
    QCOMPARE(clicked.count(), 1);
    // Fn (-10), Win+D (700) and an invalid key all emit nothing, and the selection stays on A.
    f.keyAt(2, 4)->click(); // Fn
    f.keyAt(2, 5)->click(); // Win+D
    keyboardButCustom *c = f.keyAt(2, 6);
    c->setValidStatus(false);
    c->click();
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(f.clickedKey(), a);
    QVERIFY(a->isSelected());
    QVERIFY(!c->isSelected());
    // The quote key emits "' \"" as its caption and takes the selection from A.
    f.keyAt(3, 0)->click(); // quote key
    QCOMPARE(clicked.count(), 2);
    QCOMPARE(clicked.at(1).at(1).toString(), QStringLiteral("' \""));
    QVERIFY(!a->isSelected());
    // The calibration signal never fires outside calibration mode.
    QCOMPARE(calib.count(), 0);
}

void TestKeySelectFrame::calibrationClicks()
{
    keySelectFrame f;
    QVERIFY(f.parseKeyboardInfo(clickFixture().text()));
    // Calibration mode is switched on before the spies are made and off again at the end; init()
    // would reset it anyway.
    DDataManager::instance()->setCalibrationMode(true);
    QSignalSpy clicked(DDataManager::instance(), &DDataManager::sigKeyButtonClickedReturnKeyCodeAndKeyChar);
    QSignalSpy calib(DDataManager::instance(), &DDataManager::sigTheMagneticKeyboardCalibrationPoint);
    f.keyAt(2, 4)->click(); // Fn is selectable in calibration mode
    QCOMPARE(calib.count(), 1);
    // The calibration signal carries the row and column of the key, here 2 and 4.
    QCOMPARE(calib.at(0).at(0).toInt(), 2);
    QCOMPARE(calib.at(0).at(1).toInt(), 4);
    f.keyAt(2, 6)->setValidStatus(false);
    // In calibration mode an invalid key still emits a calibration point, and the normal click
    // signal stays silent.
    f.keyAt(2, 6)->click();
    QCOMPARE(calib.count(), 2);
    QCOMPARE(clicked.count(), 0);
    DDataManager::instance()->setCalibrationMode(false);
}

// Switching show modes forgets the clicked key and clears every selection.
void TestKeySelectFrame::showModesForgetClick()
{
    keySelectFrame f;
    QVERIFY(f.parseKeyboardInfo(clickFixture().text()));
    f.keyAt(0, 1)->click();
    QVERIFY(f.clickedKey());
    f.setAllKeysShowMode(false, true);
    QVERIFY(!f.clickedKey());
    for (keyboardButCustom *k : f.getKeyButtonList())
        QVERIFY(!k->isSelected());
    f.keyAt(0, 1)->click();
    f.keyAt(0, 0)->setDragSelected(true);
    // Light show mode also clears drag selection and sets the mode on each cap.
    f.setAllKeysLightShowMode(true);
    QVERIFY(!f.clickedKey());
    QVERIFY(!f.keyAt(0, 0)->isDragSelected());
    QVERIFY(f.keyAt(0, 0)->isLightShowMode());
    f.setAllKeysCalibrationMode(true);
    QVERIFY(f.keyAt(2, 6)->isCalibrationShow());
    f.setAllKeysHighlightStatus(false);
    QVERIFY(!f.keyAt(2, 6)->isHighlight());
}

// The layer honours the header flag and each side light's own state when the side lights are
// shown.
void TestKeySelectFrame::sideLightShowStatus()
{
    LayoutFixture fx;
    fx.sideLightHave = 1;
    // Codes 1 and 3 are ordinary side lights; code 2 is zero apart from its code and must stay
    // hidden when the others show.
    fx.sideLights = {{-10, 4, 10, 55, 1, 1, 1}, {0, 0, 0, 0, 2, 0, 0}, {300, 4, 10, 55, 3, 1, 2}};
    keySelectFrame f;
    QVERIFY(f.parseKeyboardInfo(fx.text()));
    // The frame is shown so that isVisible() reflects what setSideLightShowStatus sets.
    f.show();
    QCOMPARE(f.getSideLightButtons().size(), 3);
    for (sideLightButtonCustom *b : f.getSideLightButtons())
        QVERIFY(!b->isVisible());
    f.setSideLightShowStatus(true);
    QVERIFY(f.getSideLightButtonMap().value(1)->isVisible());
    QVERIFY(!f.getSideLightButtonMap().value(2)->isVisible());
    QVERIFY(f.getSideLightButtonMap().value(3)->isVisible());
    f.setSideLightShowStatus(false);
    QVERIFY(!f.getSideLightButtonMap().value(1)->isVisible());

    // row 0 present but the header says no side lights: none loaded, nothing shown
    fx.sideLightHave = 0;
    keySelectFrame g;
    QVERIFY(g.parseKeyboardInfo(fx.text()));
    QVERIFY(g.getSideLightButtons().isEmpty());
    g.setSideLightShowStatus(true);
}

// A profile XML in a temporary directory holds one macro entry for key 5 ("B") whose detail is
// "hello".
void TestKeySelectFrame::hoverTips()
{
    QTemporaryDir dir;
    const QByteArray path = (dir.path() + "/profile.xml").toUtf8();
    QVERIFY(CVelkanXML_CreateXMLFile(path.constData()));
    QVERIFY(CVelkanXML_CreateProFileXmlParentNode(path.constData(), "1", "Profile 1", 0));
    QVERIFY(CVelkanXML_AddProFileMacroWithKeyInfoItem(path.constData(), "1", "5", "B", "6", "1", "0", "hello"));
    DDataManager *dm = DDataManager::instance();
    // The tip lookup reads the current profile, so the path and index 1 must be set before any
    // hover.
    QVERIFY(dm->setXmlProfilePath(path.constData()));
    dm->setCurrentProfileIndex(1);

    keySelectFrame f;
    QVERIFY(f.parseKeyboardInfo(clickFixture().text()));
    // The frame is shown so that mapToGlobal gives the same coordinates the layer uses to place
    // the tip.
    f.show();
    struct Case { int row, col; QString name, detail; };
    const QList<Case> cases = {
        {0, 1, QStringLiteral("B"), QStringLiteral("hello")},           // an entry: its detail
        {0, 0, QStringLiteral("A"), QStringLiteral("A")},               // no entry: the caption
        {2, 4, QStringLiteral("Fn"), QStringLiteral("Cannot remapped")}, // Fn cannot be remapped
    };
    for (const Case &c : cases) {
        keyboardButCustom *k = f.keyAt(c.row, c.col);
        // Emitting the cap's signal directly drives the hover without a real mouse.
        emit k->sigCustomButMouseEnter();
        QVERIFY(f.tipWidget());
        QVERIFY(f.tipContent());
        QCOMPARE(f.tipContent()->keyNameLabel()->text(), c.name);
        QCOMPARE(f.tipContent()->detailLabel()->text(), c.detail);
        QCOMPARE(f.tipWidget()->size(), QSize(260, 120));
        // centred over the key, bottom edge on its top edge
        const QPoint bottomCentre = k->mapToGlobal(QPoint(k->width() / 2, k->height()));
        // A 30 by 30 key at global (100,200) has its bottom centre at (115,230), so the tip goes
        // to (-15,80), and its bottom edge at y 200 meets the key's top.
        QCOMPARE(f.tipWidget()->pos(), bottomCentre - QPoint(130, k->height() + 120));
        emit k->sigCustomButMouseLeave();
        // Leaving deletes the tip, and both pointers read null afterwards.
        QVERIFY(!f.tipWidget());
        QVERIFY(!f.tipContent());
    }
    QCOMPARE(f.tipContent(), nullptr);
    // an invalid key without entry says it cannot be remapped either
    f.keyAt(2, 6)->setValidStatus(false);
    emit f.keyAt(2, 6)->sigCustomButMouseEnter();
    QCOMPARE(f.tipContent()->detailLabel()->text(), QStringLiteral("Cannot remapped"));
    // a second enter replaces the tip rather than leaking it
    emit f.keyAt(0, 0)->sigCustomButMouseEnter();
    QCOMPARE(f.tipContent()->keyNameLabel()->text(), QStringLiteral("A"));
    emit f.keyAt(0, 0)->sigCustomButMouseLeave();
    // A leave with no tip open does nothing.
    emit f.keyAt(0, 0)->sigCustomButMouseLeave(); // leaving with no tip does nothing
    QVERIFY(!f.tipWidget());
}

// The class sits in this .cpp file, so its moc output is included here, after the test main.
QTEST_MAIN(TestKeySelectFrame)
#include "tst_keyselectframe.moc"
