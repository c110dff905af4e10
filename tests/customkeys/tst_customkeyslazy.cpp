// The customisation tab builds its function pages, and the remap and
// combination pages their bubbles, on first use. A part built late must show
// the theme and language of that moment, exactly as a refresh would leave
// it, and save what a part built with the tab saves.
#include <QAbstractButton>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTextEdit>
#include <QTranslator>
#include <QtTest>

#include "ArrowWidget.h"
#include "CustomButton.h"
#include "CustomKeysFixture.h"
#include "DAppllication.h"
#include "DSoftKeyboardPage.h"
#include "DVirtualKeyboardTool.h"
#include "SoftKeyboardButCustom.h"
#include "customKeys/DCaptureBubblePage.h"
#include "customKeys/DCustomKeysPage.h"
#include "customKeys/DPressSelector.h"
#include "hooks/DFakeHookBackend.h"

namespace {

// Ids of pages that the tab builds only on demand; 0 is absent because it is the one page built
// with the tab.
const int kButtonIds[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 19, 20, 30, 40, 45};

// Every widget's style sheet, in tree order. (Fonts are left out: a font set
// before the first polish gives way to the sheet's, with or without laziness.)
QStringList looks(QWidget *root)
{
    QStringList out;
    // findChildren searches recursively, so the list covers the whole subtree, and the root is put
    // first so its own sheet counts too.
    QList<QWidget *> all = root->findChildren<QWidget *>();
    all.prepend(root);
    for (QWidget *w : all)
        out << QStringLiteral("%1#%2 {%3}").arg(QLatin1String(w->metaObject()->className()), w->objectName(),
                                                 w->styleSheet());
    return out;
}

// Every text a user reads on the page, in tree order.
QStringList texts(QWidget *root)
{
    QStringList out;
    // Unlike looks(), the root itself is not listed, and widgets other than these four kinds
    // contribute nothing.
    for (QWidget *w : root->findChildren<QWidget *>()) {
        // The soft keyboard's keys keep the captions of their building.
        if (qobject_cast<SoftKeyboardButCustom *>(w))
            continue;
        // The casts are tried in this order; editors report their placeholder and not their
        // content, so typed text never enters the comparison.
        if (auto *l = qobject_cast<QLabel *>(w))
            out << w->objectName() + QLatin1Char('=') + l->text();
        else if (auto *b = qobject_cast<QAbstractButton *>(w))
            out << w->objectName() + QLatin1Char('=') + b->text();
        else if (auto *e = qobject_cast<QLineEdit *>(w))
            out << w->objectName() + QLatin1Char('=') + e->placeholderText();
        else if (auto *t = qobject_cast<QTextEdit *>(w))
            out << w->objectName() + QLatin1Char('=') + t->placeholderText();
    }
    return out;
}

// A language in which every text reads "T:" and its source.
class MarkingTranslator : public QTranslator
{
public:
    // Context, disambiguation and plural count are ignored, so "Virtual Keyboard" becomes
    // "T:Virtual Keyboard" in every context.
    QString translate(const char *, const char *source, const char *, int) const override
    {
        return QStringLiteral("T:") + QString::fromUtf8(source);
    }
    // A plain QTranslator with nothing loaded reports itself empty; this one claims content though
    // no file is loaded.
    bool isEmpty() const override { return false; }
};

QByteArray fileBytes(const QByteArray &path)
{
    // A file that cannot be opened yields an empty array, which sameBytesWhenBuiltLate rejects.
    QFile f(QString::fromUtf8(path));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// Checks that pages and bubbles built late match, in theme, language, press mode and stored bytes,
// the ones built together with the tab.
class TestCustomKeysLazy : public QObject
{
    Q_OBJECT

private:
    // Not owned: the hook backend singleton owns it after init() installs it, and each init()
    // replaces it.
    DFakeHookBackend *m_fake = nullptr;

private slots:
    // Resets the shared singleton state before every test: a new fake hook backend, no selected
    // key, a non-magnetic keyboard, gamepad mode 1 and theme 0.
    void init()
    {
        auto fake = std::make_unique<DFakeHookBackend>();
        m_fake = fake.get();
        DHookBackend::setInstance(std::move(fake));
        DDataManager *dm = DDataManager::instance();
        dm->clearKeyButtonClicked();
        dm->setMagneticKeyboard(false);
        dm->setGamePadMode(1);
        dm->loadThemeColors(0);
    }

    // themeReachesLaterPages switches to theme 1, so theme 0 is restored here for the tests that
    // follow.
    void cleanup() { DDataManager::instance()->loadThemeColors(0); }

    // A new tab builds Default only, and still hands out the layout's key
    // names and hook map that its soft keyboards used to.
    void onlyDefaultAtFirst()
    {
        DDataManager *dm = DDataManager::instance();
        DSoftKeyboardPage keyboard;
        // The layout loads the key names and VK map into the data manager; they are copied and
        // then emptied so that only the tab's constructor can refill them.
        keyboard.loadKeyboardInfo(QString());
        const QMap<int, QString> names = dm->getKeyCodeNameMap();
        const QMap<int, int> vk = dm->getVkToKeyDecMap();
        QVERIFY(names.size() > 100);
        QVERIFY(!vk.isEmpty());
        dm->setKeyCodeNameMap({});
        dm->setVkToKeyDecMap({});

        DCustomKeysPage tab;
        QCOMPARE(dm->getKeyCodeNameMap(), names);
        QCOMPARE(dm->getVkToKeyDecMap(), vk);
        QVERIFY(tab.hasPageForButton(0));
        for (int id : kButtonIds)
            QVERIFY2(!tab.hasPageForButton(id), qPrintable(QString::number(id)));
        // The virtual keyboard tool lives in the capture bubbles, so none exists before a bubble
        // is opened.
        QVERIFY(!tab.findChild<DVirtualKeyboardTool *>());
        // A refresh reaches only what exists.
        tab.updateThemeStyle();
        tab.updateLanguage();
        tab.showPressModeForLayer(0);
        for (int id : kButtonIds)
            QVERIFY(!tab.hasPageForButton(id));
        // Asking for a page builds it, once; its bubble waits for its first opening.
        auto *remap = static_cast<DCaptureBubblePage *>(tab.pageForButton(2));
        QCOMPARE(tab.pageForButton(2), remap);
        QVERIFY(!remap->hasBubble());
        // Button 46 gets the same page object as 45, and 11 has no page at all.
        QCOMPARE(tab.pageForButton(46), tab.pageForButton(45));
        QCOMPARE(tab.pageForButton(11), nullptr);
    }

    void themeReachesLaterPages_data()
    {
        QTest::addColumn<int>("buttonId");
        for (int id : kButtonIds)
            QTest::newRow(qPrintable(QStringLiteral("button %1").arg(id))) << id;
    }

    void themeReachesLaterPages()
    {
        QFETCH(int, buttonId);
        DDataManager *dm = DDataManager::instance();
        // Themes 0 and 1 must differ in text colour, otherwise the colour check below would pass
        // without proving anything.
        const themeColorSet first = dm->getThemeColorSet();
        dm->loadThemeColors(1);
        const themeColorSet second = dm->getThemeColorSet();
        QVERIFY(first.TextDefaultColor != second.TextDefaultColor);
        dm->loadThemeColors(0);

        CustomKeysFixture fx;
        DCustomKeysPage tab;
        tab.setXmlProfilePath(fx.defaultPath.constData());
        // The tab is refreshed under theme 0 and then theme 1 while the page does not exist yet,
        // so the page can only pick up theme 1 when it is built.
        tab.updateThemeStyle();
        dm->loadThemeColors(1);
        tab.updateThemeStyle();
        QVERIFY(!tab.hasPageForButton(buttonId));

        fx.selectKey(41, QStringLiteral("Esc"));
        // Switching to the button builds the page and shows it; the stack holds the page's parent
        // widget, not the page itself.
        tab.onCurIndexChanged_Key(buttonId);
        DKeyFunctionPage *page = tab.pageForButton(buttonId);
        auto *stack = tab.findChild<QStackedWidget *>(QStringLiteral("stackedWidget_Customize"));
        QCOMPARE(stack->currentWidget(), page->parentWidget());
        const QStringList built = looks(page);
        const QString sheets = built.join(QLatin1Char('\n'));
        // The colour may appear wrapped in rgb(...) or as the raw entry, so any of the three forms
        // counts.
        QVERIFY2(sheets.contains(QStringLiteral("rgb(%1)").arg(second.TextDefaultColor))
                     || sheets.contains(QStringLiteral("rgb(%1)").arg(second.TextCheckedColor))
                     || sheets.contains(second.TextDefaultColor),
                 "the page took no colour of the current theme");
        // Just as a refresh of the current theme leaves it.
        page->updateThemeStyle();
        // A refresh of the current theme must leave every sheet of the late-built page exactly as
        // it was built.
        QCOMPARE(built, looks(page));

        // Only capture pages have a bubble; for the other button ids this block is skipped.
        if (auto *capture = qobject_cast<DCaptureBubblePage *>(page)) {
            // The bubble, built now, takes the current theme too.
            ArrowWidget *bubble = capture->bubble();
            QCOMPARE(bubble->backgroundColor(), ArrowWidget::colorFromThemeEntry(second.AllBgColor));
            // buttonOf(4) returns the soft key for key 4, which the layout names A.
            SoftKeyboardButCustom *key = capture->virtualKeyboard()->softKeyboard()->buttonOf(4);
            QVERIFY(key);
            QVERIFY(key->styleSheet().contains(QStringLiteral("rgb(%1)").arg(second.DeviceSoftkeyboardButColor)));
            const QStringList bubbleBuilt = looks(bubble);
            page->updateThemeStyle();
            QCOMPARE(bubbleBuilt, looks(bubble));
        }
    }

    void languageReachesLaterPages_data() { themeReachesLaterPages_data(); }

    void languageReachesLaterPages()
    {
        QFETCH(int, buttonId);
        CustomKeysFixture fx;
        DCustomKeysPage tab;
        tab.setXmlProfilePath(fx.defaultPath.constData());
        MarkingTranslator marking;
        // The translator is installed and the tab refreshed before the page exists, so the page
        // must translate its texts when it is built.
        QCoreApplication::installTranslator(&marking);
        tab.updateLanguage();
        QVERIFY(!tab.hasPageForButton(buttonId));

        fx.selectKey(41, QStringLiteral("Esc"));
        tab.onCurIndexChanged_Key(buttonId);
        DKeyFunctionPage *page = tab.pageForButton(buttonId);
        const QStringList built = texts(page);
        QStringList marked;
        for (const QString &t : built)
            if (t.contains(QLatin1String("=T:")))
                marked << t;
        // At least one text must carry the marker; on failure every collected text is printed.
        QVERIFY2(!marked.isEmpty(), qPrintable(built.join(QLatin1Char(' '))));
        // Just as a refresh in the current language leaves it.
        page->updateLanguage();
        QCOMPARE(built, texts(page));

        if (auto *capture = qobject_cast<DCaptureBubblePage *>(page)) {
            DVirtualKeyboardTool *keyboard = capture->virtualKeyboard();
            QCOMPARE(keyboard->findChild<QLabel *>(QStringLiteral("label"))->text(),
                     QStringLiteral("T:Virtual Keyboard"));
            QVERIFY(capture->entryField()->placeholderText().startsWith(QLatin1String("T:")));
        }
        // Removing the translator and refreshing the tab must reach the page built in the
        // meantime, so no text may keep the marker.
        QCoreApplication::removeTranslator(&marking);
        // And a later change reaches the page built meanwhile.
        tab.updateLanguage();
        for (const QString &t : texts(page))
            QVERIFY2(!t.contains(QLatin1String("=T:")), qPrintable(t));
    }

    // What a user does on a page the tab built late writes the same profile
    // file, byte for byte, as on a page the tab built at once.
    void sameBytesWhenBuiltLate_data()
    {
        // Columns: the scenario to run, the entry type expected for Esc afterwards, and the
        // expected value, where an empty value skips the value check.
        QTest::addColumn<QString>("scenario");
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("value");
        QTest::newRow("remap: stored type opens it, hook captures B") << "remap hook" << 0 << QByteArray("5");
        QTest::newRow("combination: stored type opens it, hook captures Ctrl+C")
            << "combination hook" << 2 << QByteArray("1,6");
        QTest::newRow("combination: keys fed before any bubble") << "combination fed" << 2 << QByteArray("1,6");
        QTest::newRow("multimedia: its button, then mute") << "multimedia" << 3 << QByteArray();
        QTest::newRow("text: its button, then OK") << "text" << 6 << QByteArray();
        QTest::newRow("keyboard light: stored type opens it, then static") << "light" << 20 << QByteArray("3");
    }

    void sameBytesWhenBuiltLate()
    {
        QFETCH(QString, scenario);
        QFETCH(int, type);
        QFETCH(QByteArray, value);
        QByteArray bytes[2];
        // Pass 0 builds every page before acting and pass 1 leaves them to be built on demand;
        // each pass gets a fresh fixture, so both files start out identical.
        for (int lazy : {0, 1}) {
            CustomKeysFixture fx;
            DCustomKeysPage tab;
            tab.setXmlProfilePath(fx.defaultPath.constData());
            tab.setCurrentProfileIndex(1);
            if (!lazy)
                for (int id : kButtonIds)
                    tab.pageForButton(id);
            auto button = [&](const char *name) { return tab.findChild<CustomButton *>(QLatin1String(name)); };
            if (scenario == QLatin1String("remap hook")) {
                // A stored type-0 entry makes selecting Esc open the remap page (page code 1) with
                // no button click.
                QVERIFY(fx.write(41, "0", "4"));
                fx.selectKey(41, QStringLiteral("Esc"));
                QCOMPARE(tab.currentPageCode(), 1);
                emit tab.pageForButton(2)->sigMesgStartOrStopHook(true);
                QVERIFY(m_fake->keyboardInstalled());
                // A press and then a release of VK 66 (the release carries flag 0x80); the entry
                // field must then read B and the store must hold "5".
                m_fake->key(66, 0x30, 0);
                m_fake->key(66, 0x30, 0x80);
                emit tab.pageForButton(2)->sigMesgStartOrStopHook(false);
                QCOMPARE(static_cast<DCaptureBubblePage *>(tab.pageForButton(2))->entryField()->text(),
                         QStringLiteral("B"));
            } else if (scenario == QLatin1String("combination hook")) {
                QVERIFY(fx.write(41, "2", "2,4"));
                fx.selectKey(41, QStringLiteral("Esc"));
                QCOMPARE(tab.currentPageCode(), 2);
                emit tab.pageForButton(7)->sigMesgStartOrStopHook(true);
                // Left Ctrl (VK 162) and then C (VK 67) are pressed with no release sent, and the
                // store must end up holding "1,6".
                m_fake->key(162, 0x1D, 0);
                m_fake->key(67, 0x2E, 0);
                emit tab.pageForButton(7)->sigMesgStartOrStopHook(false);
            } else if (scenario == QLatin1String("combination fed")) {
                fx.selectKey(41, QStringLiteral("Esc"));
                button("toolButton_CombinationKey")->click();
                auto *combo = static_cast<DKeyCombinationPage *>(tab.pageForButton(7));
                // Key decs 224 and 6 are typed directly with no bubble open, which gives
                // "L_CTRL+C" in the field and "1,6" in the store.
                combo->inputKeyDec(224);
                combo->inputKeyDec(6);
                QVERIFY(!combo->hasBubble());
                QCOMPARE(combo->entryField()->text(), QStringLiteral("L_CTRL+C"));
            } else if (scenario == QLatin1String("multimedia")) {
                fx.selectKey(41, QStringLiteral("Esc"));
                button("toolButton_Multimedia")->click();
                tab.findChild<QRadioButton *>(QStringLiteral("radioButton_mute"))->click();
            } else if (scenario == QLatin1String("text")) {
                fx.selectKey(41, QStringLiteral("Esc"));
                button("toolButton_Text")->click();
                tab.pageForButton(4)->findChild<QTextEdit *>(QStringLiteral("textEdit_keyText"))->setPlainText(
                    QStringLiteral("h\u00e9llo"));
                tab.pageForButton(4)->findChild<QPushButton *>(QStringLiteral("pushButton_OK"))->click();
            } else if (scenario == QLatin1String("light")) {
                // A stored type 22 opens page code 20, and clicking static mode must leave type 20
                // with value "3".
                QVERIFY(fx.write(41, "22", "1"));
                fx.selectKey(41, QStringLiteral("Esc"));
                QCOMPARE(tab.currentPageCode(), 20);
                tab.findChild<QRadioButton *>(QStringLiteral("radioButton_StaticMode"))->click();
            }
            const StoredEntry e = fx.entry(41);
            QVERIFY(e.exists);
            QCOMPARE(e.type, type);
            if (!value.isEmpty())
                QCOMPARE(e.value, value);
            // The whole file is captured, so any difference in attributes or layout between the
            // two passes shows up.
            bytes[lazy] = fileBytes(fx.defaultPath);
        }
        QVERIFY(!bytes[1].isEmpty());
        QCOMPARE(bytes[1], bytes[0]);
    }

    // The press mode the device page set before a page existed reaches it.
    void pressModeReachesLaterPages()
    {
        CustomKeysFixture fx;
        DDataManager::instance()->setMagneticKeyboard(true);
        DCustomKeysPage tab;
        tab.setXmlProfilePath(fx.defaultPath.constData());
        // The press mode for layer 1 is set while no page exists, and both capture pages must then
        // hide their press selector.
        tab.showPressModeForLayer(1);
        fx.selectKey(41, QStringLiteral("Esc"));
        for (int id : {2, 7}) {
            tab.onCurIndexChanged_Key(id);
            auto *page = static_cast<DCaptureBubblePage *>(tab.pageForButton(id));
            QVERIFY2(page->pressSelector()->isHidden(), qPrintable(QString::number(id)));
        }
        // Without that call the magnetic keyboard's pages offer both presses.
        DCustomKeysPage fresh;
        fresh.setXmlProfilePath(fx.defaultPath.constData());
        fresh.onCurIndexChanged_Key(2);
        QVERIFY(!static_cast<DCaptureBubblePage *>(fresh.pageForButton(2))->pressSelector()->isHidden());
        // The magnetic flag is shared through the singleton, so it is set back to false here.
        DDataManager::instance()->setMagneticKeyboard(false);
    }
};

int main(int argc, char **argv)
{
    DAppllication app(QStringLiteral("tst_customkeyslazy_id"), argc, argv, false);
    TestCustomKeysLazy tc;
    // Records this file's folder as the test data path before running the tests.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_customkeyslazy.moc"
