// The lighting page on the offscreen platform, with a temporary profile made
// with the device page's defaults and a sink that records every report: the
// mode tables, controls per mode, default directions, level counts,
// capabilities, what is sent and what is not, colour inputs, and the custom
// light list with its rows (faults of the upload, the slot swap and renaming).
#include "ArrowWidget.h"
#include "CustomButton.h"
#include "DDataManager.h"
#include "DProfileStore.h"
#include "keyboardButCustom.h"
#include "lights/DCustomLightListItem.h"
#include "lights/DLightProfileStore.h"
#include "lights/DLightsConfigPage.h"
#include "lights/SVColorArea.h"
#include "screen/ScreenPixelReader.h"
#include "sliderCustomWidget.h"

#include <velkansdk/VelkanXml.h>

#include <QtTest>
#include <QtWidgets>

#include <cstring>
#include <list>
#include <memory>

namespace {

// Records, in order, every report the page hands to its sink and answers each one with `result`.
// The lambda from sink() captures `this`, so it points at this object. init resets the member by
// assignment rather than replacing it, so the address stays the same and the lambda stays valid
// for the page built afterwards.
struct Recorder
{
    QList<QByteArray> reports;
    // Tests set this to -1 to make every send fail; the lambda below still records each refused
    // report first.
    int result = 0;  // what the sink answers; negative refuses
    // Gives the page a callable that appends each report to `reports` and returns the current
    // `result`. Changing `result` later affects every later send, because the lambda reads the
    // member at call time.
    DLightsConfigPage::ReportSink sink()
    {
        return [this](const QByteArray &r) {
            // The report is stored before the answer is returned, so uploadWithoutLayoutOrWorker
            // can count all nine reports of an upload even when every one is refused.
            reports << r;
            return result;
        };
    }
    QList<QByteArray> withCommand(int command) const
    {
        QList<QByteArray> out;
        for (const QByteArray &r : reports)
            if (quint8(r.at(1)) == command)
                out << r;
        return out;
    }
};

// A profile store that fails on demand.
class FailingStore : public DLightProfileStore
{
public:
    bool failMove = false;       // moving a set into a slot fails
    // Counts every moveCustomSlot call, whether it fails or not. failedSwapIsUndone expects 1
    // after the refused swap and 2 after the next one, which proves the undo path writes no second
    // move.
    int moves = 0;
    // When set, modify returns false without calling the base class, so the profile file keeps its
    // old values. unwritableProfileStillSends then checks the tip, the report and the unchanged
    // speed.
    bool failModify = false;
    // Only zone 1 (the side lights) is overridden; zone 0 always reads the file.
    int sideModeOverride = -100;  // -100: the file's value
    // Counts add calls before they reach the file; sideModeNotOffered checks that the count does
    // not grow for a missing side mode.
    int adds = 0;
    // An empty list means the file's own sets are returned, so a test can only replace the list
    // with at least one entry.
    QList<DCustomLightSet> setsOverride;

    // For zone 1 with an override other than -100, returns the override. Every other case reads
    // the file, so -1 and 9 in sideModeNotOffered reach the page as modes the side capability list
    // does not hold.
    int modeInUse(int zone) const override
    {
        if (zone == 1 && sideModeOverride != -100)
            return sideModeOverride;
        return DLightProfileStore::modeInUse(zone);
    }
    // Counts first, then delegates, so adds grows even when the base class fails to write.
    bool add(const colorInfoData &record) override
    {
        ++adds;
        return DLightProfileStore::add(record);
    }
    // The flag is checked before the base call, so a failing modify writes nothing.
    bool modify(const colorInfoData &record) override
    {
        return failModify ? false : DLightProfileStore::modify(record);
    }
    // The override replaces the whole list, including names and Using flags, so rows can be built
    // from indexes that are not in the file.
    QList<DCustomLightSet> customSets() const override
    {
        return setsOverride.isEmpty() ? DLightProfileStore::customSets() : setsOverride;
    }
    // Counts first, then either refuses without calling the base or delegates. A refusal therefore
    // leaves both sets in their old slots in the file, which usingOf confirms.
    bool moveCustomSlot(const QString &leavingIndex, const QString &takingIndex, int slot) override
    {
        ++moves;
        return failMove ? false : DLightProfileStore::moveCustomSlot(leavingIndex, takingIndex, slot);
    }
};

// Looks the widget up by object name among all descendants. A missing name is logged before the
// null pointer is returned, so a failing test shows which name was not found.
template<class T>
T *child(QObject &root, const char *name)
{
    T *w = root.findChild<T *>(QLatin1String(name));
    if (!w)
        qWarning("no child %s", name);
    return w;
}

// Offers keyboard modes 0 to 16 plus 100 (the Musical Rhythm code in keyboardModes_data) and side
// modes 0 to 5. All four speed and brightness counts equal `levels`. The default of 5 matches the
// five slider steps formAfterConstruction expects.
lightCapabilityInfo fullCapability(int levels = 5)
{
    lightCapabilityInfo c;
    for (int m = 0; m <= 16; ++m)
        c.keyboardModeList << m;
    c.keyboardModeList << 100;
    c.keyboardSpeedLevelNum = levels;
    c.keyboardBrightnessLevelNum = levels;
    c.sideModeList = {0, 1, 2, 3, 4, 5};
    c.sideSpeedLevelNum = levels;
    c.sideBrightnessLevelNum = levels;
    return c;
}

// Returns the suffix after the 11-character prefix "pushButton_", for example "Right" from
// "pushButton_Right". It uses isHidden, which reflects an explicit hide even when the page was
// never shown.
QStringList visibleDirections(QObject &page)
{
    QStringList out;
    for (const char *n : {"pushButton_Right", "pushButton_Left", "pushButton_Up", "pushButton_Down",
                          "pushButton_Dispersion", "pushButton_Gather", "pushButton_CW", "pushButton_UnCW"})
        if (!child<QWidget>(page, n)->isHidden())
            out << QString::fromLatin1(n).mid(11);
    return out;
}

} // namespace

// Each test function gets a fresh temporary profile, store, recorder, cap list and page from init.
// cleanup destroys them again, so no state carries over between rows or functions.
class TstLightsPage : public QObject
{
    Q_OBJECT

private:
    // Owns the temporary directory; resetting it removes the profile file, which is why cleanup
    // resets it last.
    std::unique_ptr<QTemporaryDir> m_dir;
    // The profile path in local 8-bit encoding, handed as a C string to the XML calls and to the
    // page.
    QByteArray m_path;
    std::unique_ptr<DLightsConfigPage> m_page;
    // Shared with the page through setProfileStore, so flags set here act on the page's writes
    // immediately.
    std::shared_ptr<FailingStore> m_store;
    Recorder m_rec;
    // The test owns these caps; cleanup clears the data manager's list before deleting them.
    QList<keyboardButCustom *> m_caps;
    // Not owned: ScreenPixelReader holds the reader after setInstance, and the pointer stays
    // usable until cleanup clears the instance.
    FakeScreenPixelReader *m_reader = nullptr;

    // Reads the record for the zone and mode from profile "1". The record is zeroed first, and a
    // failed read is marked with hidType -1 so that comparisons on hidType fail visibly.
    colorInfoData stored(int zone, int mode)
    {
        colorInfoData c;
        std::memset(&c, 0, sizeof c);
        if (!CVelkanXML_SelectProfileColorDataInfo(m_path.constData(), "1", zone, mode, &c))
            c.hidType = -1;
        return c;
    }
    // All custom light nodes of profile "1", in the order the XML library returns them.
    std::list<customLightNodeInfo> sets()
    {
        std::list<customLightNodeInfo> l;
        CVelkanXML_SelectProFileCustomLightAllNodes(m_path.constData(), "1", &l);
        return l;
    }
    // Gives "isUsing/usingFlagIndex" for the set, for example "Using/0" or "UnUsing/-1". An index
    // not in the file gives an empty string, which no expected value matches.
    QString usingOf(const QString &index)
    {
        for (const customLightNodeInfo &n : sets())
            if (QString::fromUtf8(n.index) == index)
                return QString::fromUtf8(n.isUsing) + QLatin1Char('/') + QString::number(n.usingFlagIndex);
        return QString();
    }
    QAbstractButton *button(const char *name) { return child<QAbstractButton>(*m_page, name); }
    // Wires the page to this test's store and recorder, then sets profile index 1, which matches
    // the "1" used in every direct XML call here, followed by the path and the capabilities.
    void makePage(const lightCapabilityInfo &cap = fullCapability())
    {
        m_page = std::make_unique<DLightsConfigPage>();
        m_page->setProfileStore(m_store);
        m_page->setReportSink(m_rec.sink());
        m_page->setProfileIndex(1);
        m_page->setProfilePath(m_path.constData());
        m_page->setLightCapabilityInfo(cap);
    }
    // Clicking Custom builds the custom light list; the default profile holds five sets.
    void chooseCustom()
    {
        button("toolButton_CustomLed")->click();
        QCOMPARE(m_page->customLightRows().size(), 5);
    }
    // Sends the press straight to the widget through QApplication, so it needs no shown window and
    // no real cursor. At (2, 2) it lands inside even a small row.
    void press(QWidget *w, QPoint at = QPoint(2, 2))
    {
        QMouseEvent e(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
    // Buttons is NoButton because after a release no button is held.
    void release(QWidget *w, QPoint at = QPoint(2, 2))
    {
        QMouseEvent e(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }

private slots:
    // Creates the data manager singleton and initialises the XML library once for the whole run,
    // before any init builds a profile.
    void initTestCase()
    {
        DDataManager::instance();
        CVelkanXML_Init();
    }

    // Builds a fresh profile with the device page's defaults and registers it with the data
    // manager as profile 1. The page and the data manager therefore read and write the same file.
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_path = (m_dir->path() + "/appProfile_Default.xml").toLocal8Bit();
        DProfileStore::Defaults d;
        d.layoutCode = 999;
        d.likeName = QStringLiteral("VKNONE");
        QVERIFY(DProfileStore::createLayerFile(m_path, 0, d));
        DDataManager::instance()->setXmlProfilePath(m_path.constData());
        DDataManager::instance()->setCurrentProfileIndex(1);
        // Caps at known positions: row r, column c has colour (r, c, 77); the
        // list is in a shuffled order and some positions have no cap.
        for (int r = 5; r >= 0; --r)
            for (int c = 0; c < 22; c += (r == 2 ? 2 : 1)) {
                // Rows 5 down to 0 with 22 caps each, except row 2, which has caps only at even
                // columns: 5 × 22 + 11 = 121 caps in a non-sorted order. Each cap's colour is
                // (row, column, 77), so a packet byte shows which cap it came from.
                auto *k = new keyboardButCustom;
                k->setIndexXY(r, c);
                k->setLightColorEnabled(true);
                k->setLightColor(QColor(r, c, 77));
                k->setCustomLightColor(QColor(r, c, 77));
                m_caps << k;
            }
        // The page reads caps from the data manager when it uploads a custom grid; an empty list
        // here means no upload (uploadWithoutLayoutOrWorker).
        DDataManager::instance()->setKeyButtonList(m_caps);
        m_store = std::make_shared<FailingStore>();
        // Clears the recorded reports and sets the answer back to 0 without changing the object's
        // address captured by the sinks.
        m_rec = Recorder();
        auto reader = std::make_unique<FakeScreenPixelReader>();
        m_reader = reader.get();
        // Every screen point reads as (10, 20, 30) and succeeds, so a wheel press in the disk
        // yields a known colour.
        m_reader->setAnswer([](const QPoint &, QColor *out) {
            *out = QColor(10, 20, 30);
            return true;
        });
        // Ownership passes to ScreenPixelReader; m_reader keeps only the raw pointer.
        ScreenPixelReader::setInstance(std::move(reader));
        // The page is built last, after the store, recorder and reader it uses already exist.
        makePage();
    }

    // Destroys the page first, while the store, caps and reader it may still reach are alive. It
    // then empties the data manager's list before deleting the caps so the manager holds no
    // deleted pointers, and removes the directory last.
    void cleanup()
    {
        m_page.reset();
        DDataManager::instance()->setKeyButtonList({});
        qDeleteAll(m_caps);
        m_caps.clear();
        ScreenPixelReader::setInstance(nullptr);
        m_store.reset();
        m_dir.reset();
    }

    // Checks the state right after construction, before any profile load: the default colour shown
    // in the edits, Static on both sides, colour 1 chosen, Left as direction and five brightness
    // steps.
    void formAfterConstruction()
    {
        QCOMPARE(child<QLineEdit>(*m_page, "lineEdit_R")->text(), QStringLiteral("0"));
        QCOMPARE(child<QLineEdit>(*m_page, "lineEdit_G")->text(), QStringLiteral("255"));
        QVERIFY(button("toolButton_Static")->isChecked());
        QVERIFY(button("toolButton_SideStatic")->isChecked());
        QVERIFY(button("pushButton_TopColor")->isChecked());
        QVERIFY(button("pushButton_Left")->isChecked());
        QVERIFY(button("pushButton_CW")->isHidden());
        QCOMPARE(m_page->brightnessSlider()->steps(), 5);
        // -1 means no mode has been loaded yet.
        QCOMPARE(m_page->keyboardModeInUse(), -1);
        QCOMPARE(m_page->getUsingCustomLightIndex(), -1);
        QCOMPARE(child<QLabel>(*m_page, "label_LightMode")->text(), QStringLiteral("Static"));
        QCOMPARE(qobject_cast<CustomButton *>(button("toolButton_Radar"))->iconPath(),
                 QStringLiteral(":/images/deviceLed/keyboard/RadarDef.png"));
        // Every picture the page names is in the resources.
        for (const char *p : {":/images/deviceLed/keyboard/RadarSel.png", ":/images/deviceLed/side/sideCloseSel.png",
                              ":/images/deviceLed/LightUncwSel.png", ":/images/deviceLed/keyboard/SnackSel.png",
                              ":/images/deviceLed/keyboard/DpiDef.png", ":/images/deviceLed/fullColor.png",
                              ":/images/deviceLed/LightSelectChange.png"})
            QVERIFY2(!QPixmap(QLatin1String(p)).isNull(), p);
        // Construction alone sends nothing; reports start only with a load or a user action.
        QVERIFY(m_rec.reports.isEmpty());
    }

    void openingTheTabSendsTheModeInUse()
    {
        // The default profile stores mode 2 (Wave) as in use for the keyboard.
        m_page->loadKeyboardLightFromProfile();
        QCOMPARE(m_page->keyboardModeInUse(), 2);
        QVERIFY(button("toolButton_Wave")->isChecked());
        QCOMPARE(m_rec.reports.size(), 1);
        // Bytes: report 0x01, command 0x06, length 0x0e at byte 5, mode 2, brightness and speed
        // level 3 sent as 2 (level L goes out as L - 1), colour 1 ff0000, colour 2 black,
        // direction 0, full colour 1 and field 12 at 0.
        QCOMPARE(m_rec.reports[0].left(18).toHex(), QByteArray("01060000000e020202ff0000000000000100"));
        // Loading leaves every cap's shown colour opaque.
        for (keyboardButCustom *k : m_caps)
            QVERIFY(k->getLightColor().alpha() == 255);
        // Every time.
        m_page->loadKeyboardLightFromProfile();
        // A second load sends the same record again rather than skipping an unchanged mode.
        QCOMPARE(m_rec.reports.size(), 2);
    }

    // Each row gives the mode button, its code, the caption, the default direction stored for it,
    // whether speed is offered, whether the colour frames show, and the set of direction buttons
    // shown (empty hides the direction frame).
    void keyboardModes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("direction");
        QTest::addColumn<bool>("speed");
        QTest::addColumn<bool>("colours");
        QTest::addColumn<QStringList>("directions");  // empty: direction frame hidden
        const QStringList all{"Right", "Left", "Up", "Down", "Dispersion", "Gather"};
        QTest::newRow("Static") << "toolButton_Static" << 0 << "Static" << 0 << false << false << QStringList();
        QTest::newRow("Neon") << "toolButton_Neon" << 3 << "Neon" << 0 << true << true << QStringList();
        QTest::newRow("Breath") << "toolButton_Breath" << 1 << "Breath" << 0 << true << true << QStringList();
        QTest::newRow("Wave") << "toolButton_Wave" << 2 << "Wave" << 0 << true << true << all;
        QTest::newRow("Twinkle") << "toolButton_Twinkle" << 9 << "Twinkle" << 0 << true << true << QStringList();
        QTest::newRow("Snake") << "toolButton_Snack" << 5 << "Snake" << 6 << true << true << QStringList{"CW", "UnCW"};
        QTest::newRow("Radar") << "toolButton_Radar" << 4 << "Radar" << 6 << true << true << QStringList{"CW", "UnCW"};
        QTest::newRow("AutoRipple") << "toolButton_AutoRipple" << 14 << "Auto Ripple" << 4 << true << true
                                    << QStringList();
        QTest::newRow("Striation") << "toolButton_Striation" << 15 << "Striation" << 6 << true << true
                                   << QStringList{"CW", "UnCW"};
        QTest::newRow("Aurora") << "toolButton_Aurora" << 7 << "Aurora" << 4 << true << true
                                << QStringList{"Dispersion", "Gather"};
        QTest::newRow("Ripple") << "toolButton_Ripple" << 8 << "Ripple" << 4 << true << true << QStringList();
        QTest::newRow("Reactive") << "toolButton_Reactive" << 6 << "Reactive" << 0 << true << true << QStringList();
        QTest::newRow("Cross") << "toolButton_Cross" << 11 << "Cross" << 0 << true << true << QStringList();
        QTest::newRow("Fireworks") << "toolButton_Fireworks" << 16 << "Fireworks" << 4 << true << true
                                   << QStringList();
        QTest::newRow("SpeedRespond") << "toolButton_SpeedRespond" << 12 << "Speed Respond" << 2 << false << true
                                      << QStringList{"Up", "Down"};
        QTest::newRow("MusicalRhythm") << "toolButton_MusicalRhythm" << 100 << "Musical Rhythm" << 2 << false << true
                                       << QStringList();
        QTest::newRow("Custom") << "toolButton_CustomLed" << 10 << "Custom" << 0 << false << false << QStringList();
    }

    void keyboardModes()
    {
        QFETCH(QString, name);
        QFETCH(int, code);
        QFETCH(QString, caption);
        QFETCH(int, direction);
        QFETCH(bool, speed);
        QFETCH(bool, colours);
        QFETCH(QStringList, directions);
        // The page must announce the chosen keyboard mode exactly once per click.
        QSignalSpy selected(m_page.get(), &DLightsConfigPage::sigSelectCurrentLightTypeIndex_KB);
        button(name.toLatin1().constData())->click();
        QCOMPARE(m_page->keyboardModeInUse(), code);
        QCOMPARE(child<QLabel>(*m_page, "label_LightMode")->text(), caption);
        QCOMPARE(selected.count(), 1);
        QCOMPARE(selected.at(0).at(0).toInt(), code);
        // The default record: stored and sent.
        const colorInfoData c = stored(0, code);
        // On the first choice of a mode, the page stores a default record: brightness and speed 3,
        // red and black, the row's direction and full colour 1.
        QCOMPARE(c.ledType, code);
        QCOMPARE(c.brightness, 3);
        QCOMPARE(c.speed, 3);
        QCOMPARE(QColor(c.colorR1, c.colorG1, c.colorB1), QColor(255, 0, 0));
        QCOMPARE(QColor(c.colorR2, c.colorG2, c.colorB2), QColor(0, 0, 0));
        QCOMPARE(c.direction, direction);
        QCOMPARE(c.fullColorFlag, 1);
        // The mode in use is stored under zone 0 for profile "1".
        QCOMPARE(CVelkanXML_SelectProFileMouseLightTypeUsingIndex(m_path.constData(), "1", 0), code);
        QCOMPARE(m_rec.reports.size(), 1);
        const QByteArray r = m_rec.reports.last();
        // Exactly one report: the 0x06 keyboard effect with the mode at byte 6 and the direction
        // at byte 15.
        QCOMPARE(quint8(r.at(1)), quint8(0x06));
        QCOMPARE(quint8(r.at(6)), quint8(code));
        QCOMPARE(quint8(r.at(15)), quint8(direction));
        // Static goes out with full colour 0 even though 1 is stored; every other mode keeps the
        // stored 1.
        QCOMPARE(quint8(r.at(16)), quint8(code == 0 ? 0 : 1));
        // Controls per mode.
        QCOMPARE(!child<QWidget>(*m_page, "frame_Speed")->isHidden(), speed);
        // frame_24 shows in every keyboard mode; frames 23 and 25 follow the row's colour column.
        QVERIFY(!child<QWidget>(*m_page, "frame_24")->isHidden());
        QCOMPARE(!child<QWidget>(*m_page, "frame_23")->isHidden(), colours);
        QCOMPARE(!child<QWidget>(*m_page, "frame_25")->isHidden(), colours);
        // The set of visible direction buttons must equal the row's set exactly, with no extra and
        // none missing.
        const bool dirShown = !child<QWidget>(*m_page, "frame_DirectionMain")->isHidden();
        QCOMPARE(dirShown, !directions.isEmpty());
        if (dirShown) {
            const auto shown = visibleDirections(*m_page);
            QCOMPARE(QSet<QString>(shown.begin(), shown.end()), QSet<QString>(directions.begin(), directions.end()));
        }
        // frame_D appears only for Custom, code 10.
        QCOMPARE(!child<QWidget>(*m_page, "frame_D")->isHidden(), code == 10);
        // The direction of the record is checked.
        QAbstractButton *checked = nullptr;
        // The pattern matches the eight direction buttons exactly; at least one must be checked,
        // even in modes whose direction frame is hidden.
        for (QAbstractButton *b : m_page->findChildren<QAbstractButton *>(QRegularExpression("^pushButton_(Right|Left|Up|Down|Dispersion|Gather|CW|UnCW)$")))
            if (b->isChecked())
                checked = b;
        QVERIFY(checked);
        // Choosing it again sends the stored record.
        colorInfoData changed = c;
        // Writing brightness 5 straight to the file, then clicking the same mode, proves the page
        // sends the stored record instead of one cached from the first click.
        changed.brightness = 5;
        QVERIFY(CVelkanXML_ModifyProFileLightInfoItem(m_path.constData(), "1", 0, code, changed));
        button(name.toLatin1().constData())->click();
        QCOMPARE(m_rec.reports.size(), 2);
        // Level 5 goes out as 4.
        QCOMPARE(quint8(m_rec.reports.last().at(7)), quint8(4));
    }

    void sideModes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("brightness");
        QTest::addColumn<bool>("speed");
        QTest::addColumn<bool>("colours");
        QTest::newRow("Static") << "toolButton_SideStatic" << 0 << true << false << false;
        QTest::newRow("Neon") << "toolButton_SideNeon" << 4 << true << true << true;
        QTest::newRow("Breath") << "toolButton_SideBreath" << 1 << true << true << true;
        QTest::newRow("Wave") << "toolButton_SideWave" << 2 << true << true << true;
        QTest::newRow("Collision") << "toolButton_SideCollision" << 3 << true << true << true;
        QTest::newRow("Close") << "toolButton_SideClose" << 5 << false << false << false;
    }

    void sideModes()
    {
        QFETCH(QString, name);
        QFETCH(int, code);
        QFETCH(bool, brightness);
        QFETCH(bool, speed);
        QFETCH(bool, colours);
        // Loading first puts the page in a known keyboard state, so the only report afterwards is
        // the side one.
        m_page->loadKeyboardLightFromProfile();
        m_rec.reports.clear();
        QSignalSpy any(m_page.get(), &DLightsConfigPage::sigSelectCurrentLightTypeIndex_Side);
        // Switching to the side section sends nothing and announces no side mode.
        button("toolButton_LightSelectTypeChanged")->click();
        QVERIFY(!m_page->isKeyboardSectionShown());
        QVERIFY(m_rec.reports.isEmpty());
        QCOMPARE(any.count(), 0);
        // The first click on a side mode stores it under zone 1 and sends one 0x07 report with
        // length 0x0D at byte 5. Byte 15 stays 0 because the side section never shows directions.
        button(name.toLatin1().constData())->click();
        QCOMPARE(m_page->sideModeInUse(), code);
        QCOMPARE(any.count(), 1);
        QCOMPARE(m_rec.reports.size(), 1);
        const QByteArray r = m_rec.reports.last();
        QCOMPARE(quint8(r.at(1)), quint8(0x07));
        QCOMPARE(quint8(r.at(5)), quint8(0x0D));
        QCOMPARE(quint8(r.at(6)), quint8(code));
        QCOMPARE(quint8(r.at(15)), quint8(0));
        // hidType 1 means the read found a side record for this mode.
        QCOMPARE(stored(1, code).hidType, 1);
        QCOMPARE(!child<QWidget>(*m_page, "frame_Brightness")->isHidden(), brightness);
        QCOMPARE(!child<QWidget>(*m_page, "frame_Speed")->isHidden(), speed);
        QVERIFY(child<QWidget>(*m_page, "frame_DirectionMain")->isHidden());
        QCOMPARE(!child<QWidget>(*m_page, "frame_25")->isHidden(), colours);
        // Back to the keyboard: nothing sent.
        button("toolButton_LightSelectTypeChanged")->click();
        QVERIFY(m_page->isKeyboardSectionShown());
        // Switching back to the keyboard is still one report, so the toggle itself sends nothing
        // in either direction.
        QCOMPARE(m_rec.reports.size(), 1);
    }

    void savedChangesAndLevels()
    {
        // With level counts of 4 the sliders get four steps.
        m_page->setLightCapabilityInfo(fullCapability(4));
        m_page->loadKeyboardLightFromProfile();
        QCOMPARE(m_page->brightnessSlider()->steps(), 4);
        m_rec.reports.clear();
        QSignalSpy changed(m_page.get(), &DLightsConfigPage::sigLightConfigHaveChanged);
        // Each step triggers one change, names the change code the page must emit, and gives the
        // report byte and the value expected there.
        struct Step { std::function<void()> act; int code; int byte; int value; };
        // Brightness position p stores level p + 1 and sends p: position 4 stores 5. Speed
        // position 1 stores 2. Down is direction 3. Clearing the full-colour box stores and sends
        // 0.
        const QList<Step> steps{
            {[&] { emit m_page->brightnessSlider()->sigBackCurrentPositionNum(0); }, 2, 7, 0},
            {[&] { emit m_page->brightnessSlider()->sigBackCurrentPositionNum(4); }, 2, 7, 4},
            {[&] { emit m_page->speedSlider()->sigBackCurrentPositionNum(1); }, 3, 8, 1},
            {[&] { emit m_page->speedSlider()->sigBackCurrentPositionNum(1); }, 3, 8, 1},  // a repeat is handled too
            {[&] { button("pushButton_Down")->click(); }, 4, 15, 3},
            {[&] { button("checkBox_FullColorMode")->click(); }, 1, 16, 0},
        };
        // After step i there must be exactly i + 1 changes and i + 1 reports, so the repeated
        // speed position also saves and sends.
        for (int i = 0; i < steps.size(); ++i) {
            steps[i].act();
            QCOMPARE(changed.count(), i + 1);
            QCOMPARE(changed.last().at(0).toInt(), steps[i].code);
            QCOMPARE(m_rec.reports.size(), i + 1);
            QCOMPARE(quint8(m_rec.reports.last().at(steps[i].byte)), quint8(steps[i].value));
        }
        // The file holds the last value of each step, all under mode 2.
        const colorInfoData c = stored(0, 2);
        QCOMPARE(c.brightness, 5);
        QCOMPARE(c.speed, 2);
        QCOMPARE(c.direction, 3);
        QCOMPARE(c.fullColorFlag, 0);
        // A count of 0 leaves the slider's steps.
        lightCapabilityInfo zero = fullCapability(4);
        // A count of 0 is not applied: the slider keeps the four steps from before.
        zero.keyboardBrightnessLevelNum = 0;
        m_page->setLightCapabilityInfo(zero);
        m_page->loadKeyboardLightFromProfile();
        QCOMPARE(m_page->brightnessSlider()->steps(), 4);
    }

    void capabilities()
    {
        lightCapabilityInfo c;
        // A list without the side modes and with 13 and 99. Static and Breath follow the list,
        // while Musical Rhythm (100) and Custom (10) stay shown even though they are absent.
        c.keyboardModeList = {0, 1, 13, 99};
        c.keyboardSpeedLevelNum = 3;
        c.keyboardBrightnessLevelNum = 3;
        makePage(c);
        for (const char *shown : {"toolButton_Static", "toolButton_Breath", "toolButton_MusicalRhythm", "toolButton_CustomLed"})
            QVERIFY2(!button(shown)->isHidden(), shown);
        // Neon, Wave, Snake and the button named MouseDPI are hidden under this list.
        for (const char *hidden : {"toolButton_Neon", "toolButton_Wave", "toolButton_MouseDPI", "toolButton_Snack"})
            QVERIFY2(button(hidden)->isHidden(), hidden);
        QVERIFY(child<QWidget>(*m_page, "frame_B")->isHidden());
        m_page->loadKeyboardLightFromProfile();
        m_rec.reports.clear();
        QSignalSpy tips(m_page.get(), &DLightsConfigPage::sigSomeMessageTip_LightsConfigPage);
        // With no side modes, the switch shows a tip instead and the keyboard section stays shown.
        button("toolButton_LightSelectTypeChanged")->click();
        QCOMPARE(tips.count(), 1);
        QCOMPARE(tips.at(0).at(0).toString(), QStringLiteral("The device has no atmosphere lamp"));
        QVERIFY(m_page->isKeyboardSectionShown());
        // A side change reported by such a keyboard ends the same way.
        QSignalSpy changed(m_page.get(), &DLightsConfigPage::sigLightConfigHaveChanged);
        // A side mode reported by the device for such a keyboard gives the same tip, with no
        // change announced and no report.
        m_page->updateLightTypeFromDevice(1, 0);
        QCOMPARE(tips.count(), 2);
        QCOMPARE(changed.count(), 0);
        QVERIFY(m_rec.reports.isEmpty());
    }

    void keyboardReportedChangesSendNothing()
    {
        m_page->loadKeyboardLightFromProfile();
        m_rec.reports.clear();
        QSignalSpy changed(m_page.get(), &DLightsConfigPage::sigLightConfigHaveChanged);
        // The profile's in-use side mode is set first, as a device report would leave it, so the
        // page reads mode 2 when told of the change.
        CVelkanXML_ModifyProFileMouseLightUsingIndex(m_path.constData(), "1", 1, 2);
        m_page->updateLightTypeFromDevice(1, 2);
        QVERIFY(!m_page->isKeyboardSectionShown());
        QCOMPARE(changed.count(), 1);
        // -1 marks a change that came from the device; the record passed with it is the side one
        // (hidType 1).
        QCOMPARE(changed.at(0).at(0).toInt(), -1);
        QCOMPARE(changed.at(0).at(1).value<colorInfoData>().hidType, 1);
        // The same for the keyboard: mode 4 selected, the keyboard section shown again, one more
        // change, and no report sent back.
        CVelkanXML_ModifyProFileMouseLightUsingIndex(m_path.constData(), "1", 0, 4);
        m_page->updateLightTypeFromDevice(0, 4);
        QVERIFY(m_page->isKeyboardSectionShown());
        QCOMPARE(m_page->keyboardModeInUse(), 4);
        QCOMPARE(changed.count(), 2);
        QVERIFY(m_rec.reports.isEmpty());
        // The keyboard's custom slot: Custom selected, -2 emitted, nothing echoed.
        m_page->updateCustomLightFromDevice(0, 10, 1);
        // Slot 1 of the keyboard's custom mode selects Custom, emits -2 and marks the row holding
        // slot 1 as current.
        QCOMPARE(m_page->keyboardModeInUse(), 10);
        QCOMPARE(changed.last().at(0).toInt(), -2);
        QVERIFY(m_page->currentCustomLightRow());
        QCOMPARE(m_page->currentCustomLightRow()->getUsingFlagIndex(), 1);
        QVERIFY(m_rec.reports.isEmpty());
        // A slot other than 0 or 1 is ignored.
        const int before = changed.count();
        // Slot 7 is neither 0 nor 1, so no change is emitted and the current slot stays 1.
        m_page->updateCustomLightFromDevice(0, 10, 7);
        QCOMPARE(changed.count(), before);
        QCOMPARE(m_page->currentCustomSlot(), 1);
    }

    void sideModeNotOffered_data()
    {
        QTest::addColumn<int>("mode");
        // -1 would go out as 0xFF in a byte report; 9 lies outside side modes 0 to 5.
        QTest::newRow("-1") << -1;
        QTest::newRow("outside S") << 9;
    }

    void sideModeNotOffered()
    {
        QFETCH(int, mode);
        m_page->loadKeyboardLightFromProfile();
        m_rec.reports.clear();
        // From here on, the side mode in use reads as the row's value instead of the file's.
        m_store->sideModeOverride = mode;
        const int adds = m_store->adds;
        // The whole file is kept so that the end can prove nothing was written.
        QFile f(QString::fromLocal8Bit(m_path));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray before = f.readAll();
        f.close();
        // The switch still shows the side section, but adds nothing and checks no side mode
        // button.
        button("toolButton_LightSelectTypeChanged")->click();
        QVERIFY(!m_page->isKeyboardSectionShown());
        QCOMPARE(m_store->adds, adds);
        for (QAbstractButton *b : child<QWidget>(*m_page, "frame_16")->findChildren<QAbstractButton *>())
            QVERIFY(!b->isChecked());
        // A later change stores and sends nothing for the missing mode either.
        emit m_page->brightnessSlider()->sigBackCurrentPositionNum(1);
        // No report may carry -1 as the mode byte (0xFF).
        for (const QByteArray &r : m_rec.reports)
            QVERIFY(quint8(r.at(6)) != 0xFF);
        // Neither the switch nor the slider change may write to the profile.
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), before);
    }

    void damagedRecordsShowTheNearestPosition()
    {
        // Brightness 0, speed 99 and direction 9 fall outside the sliders' and buttons' ranges, so
        // loading must place the controls at the nearest position.
        colorInfoData bad = stored(0, 2);
        bad.brightness = 0;
        bad.speed = 99;
        bad.direction = 9;
        QVERIFY(CVelkanXML_ModifyProFileLightInfoItem(m_path.constData(), "1", 0, 2, bad));
        QFile f(QString::fromLocal8Bit(m_path));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray before = f.readAll();
        f.close();
        // Loading must not rewrite the damaged values.
        m_page->loadKeyboardLightFromProfile();
        const int margin = m_page->brightnessSlider()->margin();
        // Brightness 0 shows at the first position (the slider's left margin); speed 99 shows at
        // the last tick.
        QCOMPARE(m_page->brightnessSlider()->knobX(), margin);
        QCOMPARE(m_page->speedSlider()->knobX(), m_page->speedSlider()->tickPositions().last());
        // No direction button matches 9, so none is checked.
        for (QAbstractButton *b : child<QWidget>(*m_page, "frame_8888")->findChildren<QAbstractButton *>())
            QVERIFY(!b->isChecked());
        QCOMPARE(m_rec.reports.size(), 1);
        // Brightness 0 is clamped to 0 in the report; speed 99 goes out as 98 under the L - 1
        // rule.
        QCOMPARE(quint8(m_rec.reports[0].at(7)), quint8(0));
        QCOMPARE(quint8(m_rec.reports[0].at(8)), quint8(98));
        // Loading a damaged record leaves the file byte for byte as it was.
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), before);
    }

    void unwritableProfileStillSends()
    {
        m_page->loadKeyboardLightFromProfile();
        m_rec.reports.clear();
        // From here on, every modify in the store fails.
        m_store->failModify = true;
        QSignalSpy tips(m_page.get(), &DLightsConfigPage::sigSomeMessageTip_LightsConfigPage);
        // Speed position 4 stores level 5; the failed write gives one tip but the report still
        // goes out with 4.
        emit m_page->speedSlider()->sigBackCurrentPositionNum(4);
        QCOMPARE(tips.count(), 1);
        QCOMPARE(m_rec.reports.size(), 1);
        QCOMPARE(quint8(m_rec.reports[0].at(8)), quint8(4));
        // The file keeps speed 3 from the default record.
        QCOMPARE(stored(0, 2).speed, 3);
    }

    void heldWheelBlocksSaves()
    {
        // The page is shown so that the wheel has real geometry and the press at (60, 60) lands in
        // its disk.
        m_page->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
        m_page->loadKeyboardLightFromProfile();
        m_rec.reports.clear();
        SVColorArea *wheel = m_page->colorArea();
        // While the button is held, the colour is shown in the edits at once.
        press(wheel, QPoint(60, 60));  // the disk: the fake reader picks (10, 20, 30)
        QCOMPARE(child<QLineEdit>(*m_page, "lineEdit_R")->text(), QStringLiteral("10"));
        // Speed and direction changes made while the wheel is held neither send nor store.
        emit m_page->speedSlider()->sigBackCurrentPositionNum(0);
        button("pushButton_Up")->click();
        // Colour 1 in the file is still the default red.
        QVERIFY(m_rec.reports.isEmpty());
        QCOMPARE(stored(0, 2).colorR1, 255);
        // The release sends one report holding everything changed while held: colour (10, 20, 30)
        // as 0a141e, speed position 0 and direction Up, which is 2.
        release(wheel, QPoint(60, 60));
        QCOMPARE(m_rec.reports.size(), 1);
        const QByteArray r = m_rec.reports[0];
        QCOMPARE(r.mid(9, 3).toHex(), QByteArray("0a141e"));
        QCOMPARE(quint8(r.at(8)), quint8(0));
        // The release also stores the held colour.
        QCOMPARE(quint8(r.at(15)), quint8(2));
        const colorInfoData c = stored(0, 2);
        QCOMPARE(QColor(c.colorR1, c.colorG1, c.colorB1), QColor(10, 20, 30));
        // The ring darkens the shown colour without saving; the release saves it.
        m_reader->setAnswer([](const QPoint &, QColor *out) {
            *out = QColor(255, 0, 0);
            // A red reading makes the darkening below easy to trace.
            return true;
        });
        // A press and release in the disk first set colour 1 to red.
        press(wheel, QPoint(60, 60));
        release(wheel, QPoint(60, 60));
        m_rec.reports.clear();
        // With the ring at value 50, red shows as 127 in the R edit (255 at half value), and
        // nothing is sent while the button is held.
        press(wheel, QPoint(59, 112));  // ring value 50
        wheel->repaint();
        QCOMPARE(child<QLineEdit>(*m_page, "lineEdit_R")->text(), QStringLiteral("127"));
        QVERIFY(m_rec.reports.isEmpty());
        release(wheel, QPoint(59, 112));
        // The release sends the darkened 127 at byte 9.
        QCOMPARE(m_rec.reports.size(), 1);
        QCOMPARE(quint8(m_rec.reports[0].at(9)), quint8(127));
        // The page's current colour stays the undarkened red; only the shown and sent value is
        // darkened.
        QCOMPARE(m_page->currentColor(), QColor(255, 0, 0));
    }

    void colourInputs()
    {
        // Shown and made active so that focus and typing below reach the edits.
        m_page->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
        QApplication::setActiveWindow(m_page.get());
        m_page->loadKeyboardLightFromProfile();
        QTest::qWait(600);  // the swatches' filter is installed after 500 ms
        // Clears the report from the load so that counts start at the first input.
        m_rec.reports.clear();
        // A swatch stores and sends at once and resets the ring.
        press(child<QWidget>(*m_page, "label_Color05"));
        // A swatch press stores and sends at once, with no release needed: colour 1 aaffaa and
        // colour 2 black.
        QCOMPARE(m_rec.reports.size(), 1);
        QCOMPARE(m_rec.reports[0].mid(9, 6).toHex(), QByteArray("aaffaa000000"));
        // The swatch resets the ring to 0, so the next wheel value is not darkened.
        QCOMPARE(m_page->colorArea()->ringValue(), 0.0);
        // Colour 2 only while the bottom button is checked; switching back saves nothing.
        button("pushButton_BottomColor")->click();
        // With the bottom button checked, the swatch sets only colour 2 (0000ff here) and keeps
        // colour 1.
        press(child<QWidget>(*m_page, "label_Color13"));
        QCOMPARE(m_rec.reports.size(), 2);
        QCOMPARE(m_rec.reports[1].mid(9, 6).toHex(), QByteArray("aaffaa0000ff"));
        // Switching back to colour 1 sends nothing, and the G edit shows colour 1's green, 255.
        button("pushButton_TopColor")->click();
        QCOMPARE(m_rec.reports.size(), 2);
        QCOMPARE(child<QLineEdit>(*m_page, "lineEdit_G")->text(), QStringLiteral("255"));

        // Typing: an edit without focus is ignored; 300 is refused for the
        // last accepted value; a negative value is taken and counts as black.
        QLineEdit *r = child<QLineEdit>(*m_page, "lineEdit_R");
        // setText on an edit without focus changes no colour and sends nothing.
        QLineEdit *g = child<QLineEdit>(*m_page, "lineEdit_G");
        g->setText(QStringLiteral("7"));
        QCOMPARE(m_rec.reports.size(), 2);
        // Restores 255 so the later expected bytes keep green at ff.
        g->setText(QStringLiteral("255"));
        r->setFocus();
        QTRY_VERIFY(r->hasFocus());
        r->selectAll();
        // Typing 12 over the selected text sends at once: 0c is 12 in R.
        QTest::keyClicks(r, QStringLiteral("12"));
        QCOMPARE(m_rec.reports.last().mid(9, 3).toHex(), QByteArray("0cffaa"));
        g->setFocus();
        QTRY_VERIFY(g->hasFocus());
        g->selectAll();
        // 300 is above 255; the edit then shows 12 and the report carries 0c for green.
        g->insert(QStringLiteral("300"));
        QCOMPARE(g->text(), QStringLiteral("12"));
        QCOMPARE(m_rec.reports.last().mid(9, 3).toHex(), QByteArray("0c0caa"));
        r->setFocus();
        QTRY_VERIFY(r->hasFocus());
        r->selectAll();
        // -5 is taken, and the whole colour goes out black; the file's blue is 0 as well.
        r->insert(QStringLiteral("-5"));
        QCOMPARE(m_rec.reports.last().mid(9, 3).toHex(), QByteArray("000000"));
        QCOMPARE(stored(0, 2).colorB1, 0);
        // A language change leaves the edits showing what they showed.
        QLineEdit *b = child<QLineEdit>(*m_page, "lineEdit_B");
        // The texts are compared before and after retranslatePage, so a language change must not
        // reset them to defaults.
        const QStringList before{r->text(), g->text(), b->text()};
        // The caption is the translated name of the mode in use, Wave, and its button stays
        // selected.
        m_page->retranslatePage();
        QCOMPARE((QStringList{r->text(), g->text(), b->text()}), before);
        QCOMPARE(child<QLabel>(*m_page, "label_LightMode")->text(), QStringLiteral("Wave"));
        QVERIFY(qobject_cast<CustomButton *>(button("toolButton_Wave"))->isSelected());
    }

    void customListDefaults()
    {
        // Spying before the click catches the announcement made while the list is built.
        QSignalSpy announced(m_page.get(), &DLightsConfigPage::sigCustomLightItemHaveChanged);
        chooseCustom();
        const QList<DCustomLightListItem *> rows = m_page->customLightRows();
        // The default sets are named "Alphabets" and "Custom 2" to "Custom 5"; sets 0 and 1 are
        // Using and their boxes are checked.
        QCOMPARE(rows[0]->getCustomLightName(), QStringLiteral("Alphabets"));
        QCOMPARE(rows[4]->getCustomLightName(), QStringLiteral("Custom 5"));
        QVERIFY(rows[0]->findChild<QCheckBox *>("checkBox")->isChecked());
        QVERIFY(rows[1]->findChild<QCheckBox *>("checkBox")->isChecked());
        QVERIFY(!rows[2]->findChild<QCheckBox *>("checkBox")->isChecked());
        // Set 0, which holds slot 0, becomes the current row and the using index is 0.
        QCOMPARE(m_page->currentCustomLightRow(), rows[0]);
        QVERIFY(rows[0]->isSelected());
        QCOMPARE(m_page->getUsingCustomLightIndex(), 0);
        // The last announcement names slot 0 and set "0".
        QVERIFY(announced.count() >= 1);
        QCOMPARE(announced.last().at(0).toInt(), 0);
        QCOMPARE(announced.last().at(1).toString(), QStringLiteral("0"));
        // Clicks: the current row changes only the slot; an UnUsing row makes it -1.
        press(rows[1]);
        // Clicking row 1 makes it current with its slot 1; clicking it again keeps slot 1.
        QCOMPARE(m_page->currentCustomSlot(), 1);
        QCOMPARE(m_page->currentCustomLightRow(), rows[1]);
        press(rows[1]);
        QCOMPARE(m_page->currentCustomSlot(), 1);
        // Row 3 is UnUsing, so the current slot becomes -1.
        press(rows[3]);
        QCOMPARE(m_page->currentCustomSlot(), -1);
        m_rec.reports.clear();
        // With slot -1 there is no slot to fill, so the resend sends nothing.
        m_page->resendCustomLightColors();
        QVERIFY(m_rec.reports.isEmpty());
        // The light-frame time-out is relayed with -5 and the keyboard record.
        QSignalSpy changed(m_page.get(), &DLightsConfigPage::sigLightConfigHaveChanged);
        // The data manager's light-frame time-out is relayed as change -5 with the keyboard
        // record, whose mode is Custom (10).
        emit DDataManager::instance()->sigUpdateAllKeysRgbTimeout_NextSend();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toInt(), -5);
        QCOMPARE(changed.at(0).at(1).value<colorInfoData>().ledType, 10);
    }

    void slotSwapUploadsTheSet()
    {
        chooseCustom();
        const QList<DCustomLightListItem *> rows = m_page->customLightRows();
        // With slot -1 current, checking a box puts the set into slot 0 and takes slot 0 from set
        // 0.
        press(rows[3]);  // current slot -1; checking a box then replaces slot 0
        m_rec.reports.clear();
        QSignalSpy announced(m_page.get(), &DLightsConfigPage::sigCustomLightItemHaveChanged);
        // Set 2 takes slot 0, set 0 becomes UnUsing/-1, and set 1 keeps slot 1. Set 0's box is
        // cleared.
        rows[2]->findChild<QCheckBox *>("checkBox")->click();
        QCOMPARE(usingOf("0"), QStringLiteral("UnUsing/-1"));
        QCOMPARE(usingOf("2"), QStringLiteral("Using/0"));
        QCOMPARE(usingOf("1"), QStringLiteral("Using/1"));
        QVERIFY(!rows[0]->findChild<QCheckBox *>("checkBox")->isChecked());
        // Exactly one announcement: slot 0 with the tag "CustomLight".
        QCOMPARE(announced.count(), 1);
        QCOMPARE(announced.at(0).at(0).toInt(), 0);
        QCOMPARE(announced.at(0).at(2).toString(), QStringLiteral("CustomLight"));
        // Nine reports: eight 0x08 packets for the 132 grid positions, then the 0x06 close.
        QCOMPARE(m_rec.reports.size(), 9);
        // The expected grid puts each cap at row × 22 + column; positions without a cap stay
        // black.
        QVector<QColor> grid(132, QColor(0, 0, 0));
        for (keyboardButCustom *k : m_caps)
            grid[k->getIndexX() * 22 + k->getIndexY()] = k->getCustomLightColor();
        // Every packet names slot 0 at byte 2 and its own number at byte 4. Packets 0 to 6 hold 18
        // keys, and packet 7 holds the last 6.
        for (int p = 0; p < 8; ++p) {
            const QByteArray &r = m_rec.reports[p];
            QCOMPARE(quint8(r.at(1)), quint8(0x08));
            QCOMPARE(quint8(r.at(2)), quint8(0));
            QCOMPARE(quint8(r.at(4)), quint8(p));
            for (int i = 0; i < (p < 7 ? 18 : 6); ++i) {
                const QColor c = grid[p * 18 + i];
                QCOMPARE(QColor(quint8(r.at(6 + 3 * i)), quint8(r.at(7 + 3 * i)), quint8(r.at(8 + 3 * i))), c);
            }
        }
        // Row 2 has caps at even columns only: odd ones go out black (packet 2,
        // keys 9 and 10 are row 2, columns 1 and 2).
        QCOMPARE(m_rec.reports[2].mid(6 + 3 * 9, 6).toHex(), QByteArray("00000002024d"));
        // The close is an 0x06 report with mode 10 and no stamp: bytes 62 and 63 stay 0.
        const QByteArray close = m_rec.reports[8];
        QCOMPARE(quint8(close.at(1)), quint8(0x06));
        // Packet 2 starts at key 36, so keys 9 and 10 are positions 45 and 46: row 2 (44 to 65),
        // columns 1 and 2. Column 1 has no cap (000000), and column 2 is (2, 2, 77), which is
        // 02024d.
        QCOMPARE(quint8(close.at(6)), quint8(10));
        QCOMPARE(quint8(close.at(62)), quint8(0));
        QCOMPARE(quint8(close.at(63)), quint8(0));
        // Unchecking is refused: the box stays checked and nothing happens.
        QCheckBox *box = rows[2]->findChild<QCheckBox *>("checkBox");
        // Unchecking a Using set's box is refused: the box stays checked and no report follows.
        box->click();
        QVERIFY(box->isChecked());
        QCOMPARE(m_rec.reports.size(), 9);
    }

    void uploadWithoutLayoutOrWorker()
    {
        chooseCustom();
        m_rec.reports.clear();
        // No layout loaded: nothing goes out.
        DDataManager::instance()->setKeyButtonList({});
        // With no caps in the data manager, a resend sends nothing.
        m_page->resendCustomLightColors();
        QVERIFY(m_rec.reports.isEmpty());
        DDataManager::instance()->setKeyButtonList(m_caps);
        // Refused reports: every one is still attempted, nothing crashes.
        m_rec.result = -1;
        // With the sink refusing every report, all nine are still attempted.
        m_page->resendCustomLightColors();
        QCOMPARE(m_rec.reports.size(), 9);
        // No worker at all, or one that went away: refused.
        m_page->setMainHidInterFace(nullptr);
        // With no worker, the resend must return without sending through one.
        m_page->resendCustomLightColors();
        // The worker is deleted right after it is set; hidInterface then reports null, so the page
        // no longer holds the deleted object.
        auto *worker = new MainHidInterFace(0, QStringLiteral("gone"));
        m_page->setMainHidInterFace(worker);
        delete worker;
        QCOMPARE(m_page->hidInterface(), nullptr);
        // A resend and a slider change after the worker is gone must both return.
        m_page->resendCustomLightColors();
        emit m_page->speedSlider()->sigBackCurrentPositionNum(1);
    }

    void usingSetsOutsideTheSlots()
    {
        // Two "Using" sets, but neither in slot 1: no row can leave slot 1.
        QVERIFY(CVelkanXML_ModifyProFileCustomLightNodeUsingStatus(m_path.constData(), "1", "1", "Using", 5));
        // Set 1 now sits in slot 5. Sets 0 and 1 are both Using, but slot 1 has no set.
        chooseCustom();
        const QList<DCustomLightListItem *> rows = m_page->customLightRows();
        // Row 1 makes slot 5 current.
        press(rows[1]);  // slot 5
        m_rec.reports.clear();
        // Checking row 3 then moves nothing: set 3 stays UnUsing, sets 1 and 0 keep their slots,
        // and nothing is sent.
        rows[3]->findChild<QCheckBox *>("checkBox")->click();
        QCOMPARE(usingOf("3"), QStringLiteral("UnUsing/-1"));
        QCOMPARE(usingOf("1"), QStringLiteral("Using/5"));
        QCOMPARE(usingOf("0"), QStringLiteral("Using/0"));
        QVERIFY(m_rec.reports.isEmpty());
        // Not exactly two "Using": only the row is selected, the mark stays.
        QVERIFY(CVelkanXML_ModifyProFileCustomLightNodeUsingStatus(m_path.constData(), "1", "4", "Using", 1));
        // Set 4 is now also Using with slot 1, making three Using sets; the list is rebuilt from
        // the file.
        chooseCustom();
        m_rec.reports.clear();
        QCheckBox *box = m_page->customLightRows()[2]->findChild<QCheckBox *>("checkBox");
        // With more than two Using sets, the click only selects row 2: the box stays checked, but
        // the file still has set 2 UnUsing and nothing is sent.
        box->click();
        QVERIFY(box->isChecked());
        QCOMPARE(m_page->currentCustomLightRow(), m_page->customLightRows()[2]);
        QCOMPARE(usingOf("2"), QStringLiteral("UnUsing/-1"));
        QVERIFY(m_rec.reports.isEmpty());
    }

    void failedSwapIsUndone()
    {
        chooseCustom();
        // As the device page does: the announced set's colours go on the caps.
        connect(m_page.get(), &DLightsConfigPage::sigCustomLightItemHaveChanged, this,
                [this](int, QString index, QString) {
                    // Set n puts red n × 40 + 1 on every cap, so byte 6 of the first packet shows
                    // which set was uploaded: 81 for set 2 and 1 for set 0.
                    for (keyboardButCustom *k : m_caps)
                        k->setCustomLightColor(QColor(index.toInt() * 40 + 1, 2, 3));
                });
        // The next slot move fails in the store without writing.
        m_store->failMove = true;
        m_rec.reports.clear();
        QSignalSpy tips(m_page.get(), &DLightsConfigPage::sigSomeMessageTip_LightsConfigPage);
        // Checking row 2 with slot 0 current tries one move, which fails; the file keeps sets 0
        // and 1 in slots 0 and 1 and set 2 UnUsing.
        m_page->customLightRows()[2]->findChild<QCheckBox *>("checkBox")->click();
        QCOMPARE(m_store->moves, 1);
        QCOMPARE(usingOf("0"), QStringLiteral("Using/0"));
        QCOMPARE(usingOf("1"), QStringLiteral("Using/1"));
        QCOMPARE(usingOf("2"), QStringLiteral("UnUsing/-1"));
        QCOMPARE(tips.count(), 1);
        // One tip reports the failed save.
        QCOMPARE(tips.at(0).at(0).toString(), QStringLiteral("The custom light could not be saved"));
        // The set went out before the write failed; then the keyboard gets the
        // set the profile keeps in that slot again.
        QCOMPARE(m_rec.reports.size(), 18);
        // Eighteen reports in two uploads of nine. In each, positions 0 to 7 are 0x08 packets for
        // slot 0 and position 8 is the 0x06 close.
        for (int i = 0; i < 18; ++i) {
            const QByteArray &r = m_rec.reports[i];
            QCOMPARE(quint8(r.at(1)), quint8(i % 9 < 8 ? 0x08 : 0x06));
            if (i % 9 < 8)
                QCOMPARE(quint8(r.at(2)), quint8(0));
        }
        // The first upload carries set 2; the second carries set 0, which the profile still keeps
        // in slot 0.
        QCOMPARE(quint8(m_rec.reports[0].at(6)), quint8(2 * 40 + 1));
        QCOMPARE(quint8(m_rec.reports[9].at(6)), quint8(0 * 40 + 1));
        // The list was rebuilt from the file: set 2 unchecked, sets 0 and 1 checked.
        QTRY_COMPARE(m_page->customLightRows().size(), 5);
        // The list is rebuilt from the file, which QTRY_COMPARE waits for: set 2 unchecked, set 0
        // checked and current again.
        const QList<DCustomLightListItem *> rows = m_page->customLightRows();
        QVERIFY(!rows[2]->findChild<QCheckBox *>("checkBox")->isChecked());
        QVERIFY(rows[0]->findChild<QCheckBox *>("checkBox")->isChecked());
        QCOMPARE(m_page->currentCustomLightRow(), rows[0]);
        // And a later swap still works, with one write.
        m_store->failMove = false;
        m_rec.reports.clear();
        // With moves allowed again, checking row 4 makes one more move, with set 4 in slot 0 and
        // set 0 UnUsing, and one upload of nine reports carrying set 4.
        rows[4]->findChild<QCheckBox *>("checkBox")->click();
        QCOMPARE(usingOf("4"), QStringLiteral("Using/0"));
        QCOMPARE(usingOf("0"), QStringLiteral("UnUsing/-1"));
        QCOMPARE(m_store->moves, 2);
        QCOMPARE(m_rec.reports.size(), 9);
        QCOMPARE(quint8(m_rec.reports[0].at(6)), quint8(4 * 40 + 1));
    }

    void setIndexThatIsNoNumber()
    {
        // The first set's index "x1" is not a number, even though it is Using in slot 0.
        m_store->setsOverride = {{"x1", "Odd", "Using", 0}, {"1", "B", "Using", 1}};
        chooseCustomRows(2);
        // No row becomes current and the using index stays -1, so a set with such an index is
        // never picked as the one in use.
        QCOMPARE(m_page->currentCustomLightRow(), nullptr);
        QCOMPARE(m_page->getUsingCustomLightIndex(), -1);
        // Clicking the "x1" row keeps -1; clicking set "1" gives 1.
        press(m_page->customLightRows()[0]);
        QCOMPARE(m_page->getUsingCustomLightIndex(), -1);
        press(m_page->customLightRows()[1]);
        QCOMPARE(m_page->getUsingCustomLightIndex(), 1);
    }

    void renames()
    {
        chooseCustom();
        DCustomLightListItem *row = m_page->customLightRows()[3];
        QSignalSpy tips(m_page.get(), &DLightsConfigPage::sigSomeMessageTip_LightsConfigPage);
        // A row has a label page and an edit page in a stacked widget; a double click shows the
        // edit page (index 1) with the current name.
        auto *edit = row->findChild<QLineEdit *>("lineEdit_CustomItemName");
        auto *stack = row->findChild<QStackedWidget *>("stackedWidget");
        QTest::mouseDClick(row, Qt::LeftButton);
        QCOMPARE(stack->currentIndex(), 1);
        QCOMPARE(edit->text(), QStringLiteral("Custom 4"));
        // Empty: a toast and the edit page stays.
        edit->clear();
        // Saving an empty name gives a tip and leaves the edit page open.
        row->findChild<QPushButton *>("pushButton_Save")->click();
        QCOMPARE(tips.last().at(0).toString(), QStringLiteral("Custom light name can't be empty"));
        QCOMPARE(stack->currentIndex(), 1);
        // Cancel keeps the old name.
        edit->setText(QStringLiteral("Other"));
        // Cancel drops the typed text and keeps "Custom 4" on the label.
        row->findChild<QPushButton *>("pushButton_Cancel")->click();
        QCOMPARE(row->findChild<QLabel *>("label_CustomItemName")->text(), QStringLiteral("Custom 4"));
        // A long name is cut to 63 bytes of UTF-8 on a character boundary, stored as shown.
        QTest::mouseDClick(row, Qt::LeftButton);
        // Twenty two-byte characters and ten three-byte characters make 70 bytes of UTF-8, above
        // 63. Cutting keeps 40 + 7 × 3 = 61 bytes, since an eighth three-byte character would make
        // 64.
        const QString longName = QString(20, QChar(0x00E9)) + QString(10, QChar(0x6F22));  // 40 + 30 bytes
        edit->setText(longName);
        row->findChild<QPushButton *>("pushButton_Save")->click();
        QCOMPARE(tips.last().at(0).toString(), QStringLiteral("Modify custom light name successful"));
        const QString expected = QString(20, QChar(0x00E9)) + QString(7, QChar(0x6F22));  // 61 bytes
        QCOMPARE(row->getCustomLightName(), expected);
        // The name stored in the file for set "3" must be the same 61-byte cut.
        QString storedName;
        for (const customLightNodeInfo &n : sets())
            if (QByteArray(n.index) == "3")
                storedName = QString::fromUtf8(n.name);
        QCOMPARE(storedName, expected);
        // A store that refuses: failure toast and the old name.
        DCustomLightListItem lone;
        // A row not placed on the page, for a set "99" that the profile does not have.
        lone.setItemInfo(QStringLiteral("99"), QStringLiteral("Ghost"), QStringLiteral("UnUsing"), -1);
        QSignalSpy failed(&lone, &DCustomLightListItem::sigModifyCustomLightItemNameFailed);
        QSignalSpy success(&lone, &DCustomLightListItem::sigModifyCustomLightItemNameSuccess);
        // Saving "New" there emits only the failure signal, and both the name and the label stay
        // "Ghost".
        QTest::mouseDClick(&lone, Qt::LeftButton);
        lone.findChild<QLineEdit *>("lineEdit_CustomItemName")->setText(QStringLiteral("New"));
        lone.findChild<QPushButton *>("pushButton_Save")->click();
        QCOMPARE(failed.count(), 1);
        QCOMPARE(success.count(), 0);
        QCOMPARE(lone.getCustomLightName(), QStringLiteral("Ghost"));
        QCOMPARE(lone.findChild<QLabel *>("label_CustomItemName")->text(), QStringLiteral("Ghost"));
    }

    void hoverBubbleIsKeptAndReleased()
    {
        m_page->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
        // Waiting 600 ms lets the page finish the set-up it runs after 500 ms, so the Enter event
        // below is handled.
        QTest::qWait(600);
        QWidget *sw = child<QWidget>(*m_page, "toolButton_LightSelectTypeChanged");
        // The events are sent directly, so no real cursor movement is needed.
        QEvent enter(QEvent::Enter), leave(QEvent::Leave);
        QApplication::sendEvent(sw, &enter);
        // Enter creates a visible bubble with arrow direction 1; a QPointer watches whether it is
        // destroyed.
        QPointer<ArrowWidget> first = m_page->hoverBubble();
        QVERIFY(first);
        QVERIFY(first->isVisible());
        QCOMPARE(first->arrowDirection(), 1);
        QApplication::sendEvent(sw, &leave);
        QVERIFY(!first->isVisible());
        // Repeated hovering reuses the same bubble rather than making new ones, and only one
        // ArrowWidget exists among the top-level widgets.
        for (int i = 0; i < 3; ++i) {
            QApplication::sendEvent(sw, &enter);
            QApplication::sendEvent(sw, &leave);
        }
        QCOMPARE(m_page->hoverBubble(), first.data());
        int bubbles = 0;
        for (QWidget *w : QApplication::topLevelWidgets())
            bubbles += qobject_cast<ArrowWidget *>(w) ? 1 : 0;
        QCOMPARE(bubbles, 1);
        // Destroying the page also destroys the bubble, so the QPointer becomes null.
        m_page.reset();
        QVERIFY(first.isNull());
    }

    void longProfilePathRefused()
    {
        // "/tmp/" plus 300 characters plus ".xml" is 309 bytes.
        const QByteArray longPath = "/tmp/" + QByteArray(300, 'a') + ".xml";
        m_page->setProfilePath(longPath.constData());
        // A refused path leaves the page with an empty path rather than the previous one; setting
        // a valid path afterwards works again.
        QCOMPARE(m_page->profilePath(), QByteArray());
        m_page->setProfilePath(m_path.constData());
        QCOMPARE(m_page->profilePath(), m_path);
        // One slash plus 254 characters is 255 bytes, which is accepted unchanged.
        const QByteArray exact = "/" + QByteArray(254, 'b');
        m_page->setProfilePath(exact.constData());
        QCOMPARE(m_page->profilePath(), exact);
    }

private:
    // Like chooseCustom, but for lists built from setsOverride, whose row count is given.
    void chooseCustomRows(int n)
    {
        button("toolButton_CustomLed")->click();
        QCOMPARE(m_page->customLightRows().size(), n);
    }
};

// QTEST_MAIN creates a QApplication, which the widgets, focus and events here need.
QTEST_MAIN(TstLightsPage)
#include "tst_lightspage.moc"
