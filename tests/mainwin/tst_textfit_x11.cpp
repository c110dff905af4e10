// Texts in the real main window under a window manager, in English, German,
// Japanese and Arabic: every text of the places where names and values run
// long fits its widget, or is elided with the whole text as its tool tip (a
// download's notice of what it left out wraps inside its toast); a
// toast raised by a click stays clear of the control clicked. Input goes
// through the X server with xdotool. Screenshots and the contrast of the
// toasts and bubbles are written when VELKAN_SCREENSHOT_DIR is set.
#include <QtTest>
#include <QtWidgets>

#include "ArrowWidget.h"
#include "VisibleBubble.h"
#include "CbNotice.h"
#include "Contrast.h"
#include "DAppllication.h"
#include "customKeys/DCaptureBubblePage.h"
#include "customKeys/DCustomKeysPage.h"
#include "customKeys/DKeyFunctionStore.h"
#include "DDataManager.h"
#include "DDeviceListItem.h"
#include "DDevicePage.h"
#include "DMagneticSettings.h"
#include "DMainWidget.h"
#include "seniorKeys/DSeniorKeyRecord.h"
#include "seniorKeys/DSeniorKeySlotText.h"
#include "seniorKeys/DSeniorKeyStore.h"
#include "seniorKeys/DStrokeConfigView.h"
#include "MainWindowX11.h"
#include "QtLinguist.h"
#include "SoftKeyboardButCustom.h"
#include "TextFit.h"
#include "ToolTipOnScreen.h"
#include "CustomButton.h"
#include "macro/DMacroPage.h"
#include "keyboardButCustom.h"
#include "seniorKeys/DSeniorKeyEventListItem.h"
#include "seniorKeys/DSeniorKeysPage.h"
#include "ui_DDevicePage.h"
#include "ui_DSeniorKeyEventListItem.h"
#include "ui_DSeniorKeysPage.h"
#include "ui_DStrokeConfigView.h"

#include <functional>
#include <memory>

namespace {

QPoint centreOf(const QWidget *w) { return w->mapToGlobal(w->rect().center()); }
QRect globalRect(const QWidget *w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); }

// Empty when the widget shows its whole text in its room, or shows it elided
// with the whole text as tool tip; else what is wrong.
QString fitProblem(const QWidget *w, const QString &shown, const QString &full)
{
    QString plain = shown;
    if (qobject_cast<const QAbstractButton *>(w))
        plain.replace(QLatin1String("&&"), QLatin1String("&"));
    const int drawn = TextFit::widestLine(plain, w->font());
    const int room = w->contentsRect().width() - (qobject_cast<const QAbstractButton *>(w) ? 4 : 0);
    const QString flat = QString(plain).remove(QLatin1Char('\n'));
    const bool whole = flat == full || QString(plain).replace(QLatin1Char('\n'), QLatin1Char(' ')) == full;
    if (drawn > room)
        return QStringLiteral("'%1' is %2 px in %3 px (%4 pt)").arg(plain).arg(drawn).arg(room).arg(w->font().pointSizeF());
    if (!whole && w->toolTip() != full)
        return QStringLiteral("'%1' shows part of '%2' without the whole in its tool tip").arg(plain, full);
    return QString();
}

} // namespace

class tst_TextFitX11 : public QObject
{
    Q_OBJECT

private:
    MainWindowX11 m_main;

    static void saveScreen(const QString &name) { QVERIFY(MainWindowX11::saveScreen(name)); }

    bool openWindow(int language)
    {
        if (!DAppllication::instance()->loadLanguage(language) || !m_main.startSimulator())
            return false;
        m_main.sim->plug("VK75HE-RGB");
        m_main.sim->plug("VK68W-RGB", QJsonObject{{"dongle", true}});
        return m_main.open();
    }

    DDevicePage *page() const { return m_main.page(); }
    Ui::DDevicePage *pageUi() const { return page()->form(); }

    static void addLanguages()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("English") << int(QtLinguist::English);
        QTest::newRow("German") << int(QtLinguist::German);
        QTest::newRow("Japanese") << int(QtLinguist::Japanese);
        QTest::newRow("Arabic") << int(QtLinguist::Arabic);
    }

    QString shotName(const char *what) const
    {
        return QStringLiteral("%1_%2.png").arg(QLatin1String(what), QLatin1String(QTest::currentDataTag()));
    }


    // The bubble of a key combination with its capture keyboard, opened as
    // the user opens it.
    void openCaptureKeyboard(DKeyCombinationPage **opened)
    {
        keyboardButCustom *cap = DDataManager::instance()->getKeyDecButtonMap().value(41);
        QVERIFY(cap);
        // Picked as the key tests pick one: only the capture keyboard is looked at here.
        QTest::mouseClick(cap, Qt::LeftButton, Qt::NoModifier, cap->rect().center());
        QTRY_COMPARE(DDataManager::instance()->getKeyButtonClickedCode(), 41);
        DCustomKeysPage *tab = page()->customKeysPage();
        auto *combinationButton = tab->findChild<QWidget *>(QStringLiteral("toolButton_CombinationKey"));
        QVERIFY(combinationButton);
        QVERIFY(m_main.clickOn(combinationButton));
        auto *combo = static_cast<DKeyCombinationPage *>(tab->pageForButton(7));
        QTRY_VERIFY(combo->isVisible());
        QVERIFY(m_main.clickOn(combo->entryField()));
        QTRY_VERIFY(combo->bubble()->isVisible());
        QTest::qWait(200);
        *opened = combo;
    }

    // The advanced-key editor with a record of four key combinations.
    void openAdvancedKeysWithCombinations(DSeniorKeysPage **opened)
    {
        char path[DDataManager::PathBufferSize] = {0};
        DDataManager::instance()->getXmlSeniorKeyPath(path);
        DSeniorKeyStore store{QByteArray(path)};
        QMap<int, seniorKeyInfo> existing;
        store.list(&existing);
        seniorKeyInfo dks = DSeniorKeyRecord::newRecord(DSeniorKeyRecord::Dks, existing.keys());
        DSeniorKeyRecord::setSlotText(dks, 0, DSeniorKeySlotText::combination(3, 4));
        DSeniorKeyRecord::setSlotText(dks, 1, DSeniorKeySlotText::combination(0x12, 5));
        DSeniorKeyRecord::setSlotText(dks, 2, DSeniorKeySlotText::combination(0x21, 0));
        // Every modifier: too long for any slot or row whole.
        DSeniorKeyRecord::setSlotText(dks, 3, DSeniorKeySlotText::combination(0xff, 44));
        for (int i = 0; i < 4; ++i)
            dks.travel[i] = 15;
        QVERIFY(store.add(dks));
        QVERIFY(m_main.clickOn(pageUi()->toolButton_SeniorKey));
        DSeniorKeysPage *senior = nullptr;
        QTRY_VERIFY((senior = m_main.window->getSeniorKeysPage()) != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(senior));
        QTRY_VERIFY(senior->selectedItem() != nullptr);
        QTest::qWait(200);
        *opened = senior;
    }

    // The widgets of a kind under `root`, listed when asked.
    template <class W>
    static std::function<QList<QWidget *>()> every(QObject *root)
    {
        return [root] {
            QList<QWidget *> found;
            for (W *w : root->findChildren<W *>())
                found << w;
            return found;
        };
    }

    // The tool tip of the first shown widget that `candidates` lists with
    // one, read from the screen; what is wrong with it goes to `problems`.
    // Listed again should that widget go while hovered (a list rebuilt).
    // False when none of them has a tip.
    bool toolTipReads(const QString &where, const std::function<QList<QWidget *>()> &candidates, QStringList *problems)
    {
        QString why;
        for (int attempt = 0; attempt < 3; ++attempt) {
            QPointer<QWidget> w;
            for (QWidget *c : candidates())
                if (c && c->isVisible() && !c->toolTip().isEmpty()) {
                    w = c;
                    break;
                }
            if (!w)
                return false;
            ShownToolTip tip;
            if (!ToolTipOnScreen::hover(m_main.desk, w, &tip, &why)) {
                if (!w)
                    continue;
                break;
            }
            saveScreen(shotName(qPrintable(QStringLiteral("tooltip_") + QString(where).replace(QLatin1Char(' '), QLatin1Char('_')))));
            qDebug().noquote() << QStringLiteral("%1: tip '%2', %3 on %4, %5:1")
                                      .arg(where, tip.text, tip.textColour.name(), tip.background.name())
                                      .arg(tip.contrast, 0, 'f', 2);
            if (!tip.problem(ToolTipOnScreen::themeBackground()).isEmpty())
                *problems << where + QStringLiteral(": ") + tip.problem(ToolTipOnScreen::themeBackground());
            m_main.desk.moveTo(m_main.window->geometry().topLeft() + QPoint(5, 5));
            return true;
        }
        *problems << where + QStringLiteral(": ") + why;
        return true;
    }

private slots:
    void initTestCase()
    {
        if (!MainWindowX11::onX11())
            QSKIP("needs an X server");
        QVERIFY2(m_main.startDesk(), qPrintable(m_main.desk.lastError()));
    }

    void cleanup() { m_main.close(); }

    void cleanupTestCase() { DAppllication::instance()->loadLanguage(QtLinguist::English); }

    // The device cards, the toast of a calibration result, the advanced-key
    // list with key combinations, the trigger-point popup and the capture
    // keyboard's long key names.
    void textsFit_data() { addLanguages(); }
    void textsFit()
    {
        QFETCH(int, language);
        QVERIFY(openWindow(language));
        QStringList problems;
        const auto check = [&problems](const QWidget *w, const QString &shown, const QString &full, const QString &what) {
            const QString p = fitProblem(w, shown, full);
            if (!p.isEmpty())
                problems << what + QStringLiteral(": ") + p;
        };

        // Device cards: a long name keeps its connection in brackets.
        QTRY_VERIFY(page()->deviceCards().size() >= 2);
        for (DDeviceListItem *card : page()->deviceCards()) {
            auto *label = card->findChild<QLabel *>(QStringLiteral("label_DeviceName"));
            QVERIFY(label);
            check(label, label->text(), card->deviceText(), QStringLiteral("card"));
            const QString suffix = card->deviceText().mid(card->deviceText().lastIndexOf(QLatin1Char('(')));
            if (!label->text().endsWith(suffix))
                problems << QStringLiteral("card '%1' lost its connection '%2'").arg(label->text(), suffix);
        }

        // A toast: its text is drawn whole inside it, and it lies inside the page.
        const QString calibrated = DMagneticSettings::calibrationStatusText(0);
        QVERIFY(QMetaObject::invokeMethod(page(), "onEveryPageBackTip", Q_ARG(QString, calibrated)));
        CbNotice *toast = page()->findChild<CbNotice *>();
        QVERIFY(toast);
        QTRY_VERIFY(toast->isVisible());
        {
            const int drawn = TextFit::widestLine(calibrated, toast->font());
            if (drawn + 2 > toast->width() && toast->height() <= 40)
                problems << QStringLiteral("toast '%1' is %2 px in %3 px").arg(calibrated).arg(drawn).arg(toast->width());
            if (!page()->rect().contains(toast->geometry()))
                problems << QStringLiteral("toast out of the page: %1,%2 %3x%4")
                                .arg(toast->x()).arg(toast->y()).arg(toast->width()).arg(toast->height());
        }
        QTest::qWait(100);
        saveScreen(shotName("cards_toast"));

        // The download's notice of what the keyboard cannot hold, with more
        // keys than it names: drawn whole (it may wrap) inside the page.
        const QByteArray profileFile = page()->xmlProfilePath();
        for (int key : {41, 58, 59, 60, 61, 62})
            QVERIFY(DKeyFunctionStore::save({key, QString(), page()->currentProfileIndex(), profileFile}, 0, 1, 0, "601"));
        toast->hide(); // gone, as it is by the time a user clicks again
        QVERIFY(m_main.clickOn(page()->customKeysPage()->findChild<QWidget *>(QStringLiteral("pushButton_Download"))));
        QTRY_VERIFY(page()->customKeysPage()->isDownloading());
        QTRY_VERIFY_WITH_TIMEOUT(!page()->customKeysPage()->isDownloading(), 60000);
        const QString leftOut = page()->downloadLeftOutNotice();
        QVERIFY2(!leftOut.isEmpty(), qPrintable(toast->text()));
        QCOMPARE(toast->text(), leftOut);
        QVERIFY(toast->isVisible());
        {
            const QFontMetrics fm(toast->font());
            const QRect lines = fm.boundingRect(QRect(0, 0, toast->width(), 10000),
                                                Qt::AlignCenter | Qt::TextWordWrap, leftOut);
            if (lines.width() > toast->width() || lines.height() > toast->height())
                problems << QStringLiteral("toast '%1' needs %2x%3 px in %4x%5 px")
                                .arg(leftOut).arg(lines.width()).arg(lines.height()).arg(toast->width()).arg(toast->height());
            if (!page()->rect().contains(toast->geometry()))
                problems << QStringLiteral("toast out of the page: %1,%2 %3x%4")
                                .arg(toast->x()).arg(toast->y()).arg(toast->width()).arg(toast->height());
        }
        saveScreen(shotName("download_left_out_toast"));
        for (int key : {41, 58, 59, 60, 61, 62})
            QVERIFY(DKeyFunctionStore::remove({key, QString(), page()->currentProfileIndex(), profileFile}));

        // The capture keyboard of a key combination.
        DKeyCombinationPage *combo = nullptr;
        openCaptureKeyboard(&combo);
        if (QTest::currentTestFailed())
            return;
        int longNames = 0;
        for (SoftKeyboardButCustom *key : combo->bubble()->findChildren<SoftKeyboardButCustom *>()) {
            if (key->keyDec() != 144 && key->keyDec() != 145)
                continue;
            ++longNames;
            check(key, key->text(), SoftKeyboardButCustom::displayText(key->keyDec(), key->keyCharacter()),
                  QStringLiteral("key %1").arg(key->keyDec()));
        }
        QVERIFY2(longNames > 0, "the capture keyboard has its language keys");
        saveScreen(shotName("capture_keyboard"));
        m_main.desk.key("Escape");
        QTest::qWait(300);
        combo->bubble()->hide();

        // The advanced-key list with combinations and the trigger-point popup.
        DSeniorKeysPage *senior = nullptr;
        openAdvancedKeysWithCombinations(&senior);
        if (QTest::currentTestFailed())
            return;
        const QList<DSeniorKeyEventListItem *> rows = senior->findChildren<DSeniorKeyEventListItem *>();
        QVERIFY(!rows.isEmpty());
        int combinations = 0;
        for (DSeniorKeyEventListItem *row : rows) {
            for (QLabel *l : row->findChildren<QLabel *>(QRegularExpression(QStringLiteral("^label_SeniorKey0[1-4]$")))) {
                if (!l->isVisible() || l->text().isEmpty())
                    continue;
                const QString full = l->toolTip().isEmpty() ? QString(l->text()).replace(QLatin1Char('\n'), QString()) : l->toolTip();
                combinations += full.contains(QLatin1Char('+'));
                check(l, l->text(), full, l->objectName());
            }
        }
        QVERIFY2(combinations >= 3, "the list shows the stored combinations");
        // The editor's key slots of the selected record.
        int slotCount = 0;
        for (QToolButton *b : senior->findChildren<QToolButton *>(QRegularExpression(QStringLiteral("^toolButton_SeniorKey0[1-4]$")))) {
            if (!b->isVisible() || b->text().isEmpty())
                continue;
            const QString full = b->toolTip().isEmpty() ? QString(b->text()).remove(QLatin1Char('\n')) : b->toolTip();
            slotCount += full.contains(QLatin1Char('+'));
            check(b, b->text(), full, b->objectName());
        }
        QVERIFY2(slotCount >= 3, "the editor shows the stored combinations");
        saveScreen(shotName("senior_list"));

        QLabel *stroke = senior->form()->label_Stroke01;
        QVERIFY(m_main.clickOn(stroke));
        QTRY_VERIFY(senior->strokeConfigView() != nullptr);
        DStrokeConfigView *popup = senior->strokeConfigView();
        QVERIFY(QTest::qWaitForWindowExposed(popup));
        for (int travel : {15, 36}) {
            popup->form()->horizontalSlider_StrokeView->setValue(travel);
            QLabel *value = popup->form()->label_StrokeView;
            check(value, value->text(), DSeniorKeyRecord::travelText(travel), QStringLiteral("trigger point"));
            if (!value->text().endsWith(QLatin1String("mm")))
                problems << QStringLiteral("trigger point '%1' lost its unit").arg(value->text());
        }
        QTest::qWait(100);
        saveScreen(shotName("trigger_popup"));
        popup->close();
        senior->close();
        QTRY_VERIFY(!m_main.window->getSeniorKeysPage() || !m_main.window->getSeniorKeysPage()->isVisible());

        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("\n"))));
    }

    // Every place of the main window and its editors that shortens a text
    // shows it whole in a tool tip that reads on the screen: the theme's text
    // colour on its background, 4.5:1 at least, whatever style sheet the
    // place has. The profile box and the macro editor's buttons always have
    // one, the capture keyboard and the advanced-key editor (a combination of
    // every modifier) shorten in every language; the device cards and the
    // function buttons where this language shortens.
    void toolTipsRead_data() { addLanguages(); }
    void toolTipsRead()
    {
        QFETCH(int, language);
        QVERIFY(openWindow(language));
        QStringList problems;
        QStringList hovered;
        const auto look = [&](const QString &where, const std::function<QList<QWidget *>()> &candidates) {
            if (toolTipReads(where, candidates, &problems))
                hovered << where;
        };

        // The list as it stays: no keyboard being opened or listed.
        QTRY_VERIFY(page()->deviceCards().size() >= 2 && !page()->isHotPlugBusy() && !page()->isDeviceOpening());
        look(QStringLiteral("device card"), [this] {
            QList<QWidget *> names;
            for (DDeviceListItem *card : page()->deviceCards())
                names << card->findChild<QLabel *>(QStringLiteral("label_DeviceName"));
            return names;
        });
        look(QStringLiteral("profile box"), [this] { return QList<QWidget *>{pageUi()->comboBox_profileList}; });
        look(QStringLiteral("function button"), every<CustomButton>(page()->customKeysPage()));

        DKeyCombinationPage *combo = nullptr;
        openCaptureKeyboard(&combo);
        if (QTest::currentTestFailed())
            return;
        look(QStringLiteral("capture keyboard"), every<SoftKeyboardButCustom>(combo->bubble()));
        m_main.desk.key("Escape");
        combo->bubble()->hide();

        DSeniorKeysPage *senior = nullptr;
        openAdvancedKeysWithCombinations(&senior);
        if (QTest::currentTestFailed())
            return;
        look(QStringLiteral("advanced-key editor"), [senior] {
            QList<QWidget *> texts;
            for (QLabel *l : senior->findChildren<QLabel *>())
                texts << l;
            for (QToolButton *b : senior->findChildren<QToolButton *>())
                texts << b;
            return texts;
        });
        senior->close();
        QTRY_VERIFY(!m_main.window->getSeniorKeysPage() || !m_main.window->getSeniorKeysPage()->isVisible());

        emit page()->sigShowMacroPage();
        QPointer<DMacroPage> macros = m_main.window->getMacroPage();
        QVERIFY(macros);
        QTRY_VERIFY(macros->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(macros));
        QTest::qWait(200);
        look(QStringLiteral("macro editor"), every<QPushButton>(macros.data()));
        macros->close();

        qDebug().noquote() << "tool tips read in:" << hovered.join(QStringLiteral(", "));
        for (const char *always : {"profile box", "capture keyboard", "advanced-key editor", "macro editor"})
            QVERIFY2(hovered.contains(QLatin1String(always)), always);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("\n"))));
    }

    // On screen, in the default theme: a tab's hover bubble reads at 4.5:1 at
    // least; the toast's colours are the theme's own pair, measured and told.
    void bubbleAndToastOnScreen()
    {
        QVERIFY(openWindow(QtLinguist::English));
        QVERIFY(m_main.desk.moveTo(centreOf(pageUi()->toolButton_CustomKey)));
        QPointer<ArrowWidget> bubble;
        QTRY_VERIFY((bubble = visibleBubble()) != nullptr);
        QTest::qWait(300);
        // Bubbles come and go with the pointer: the one shown now.
        QTRY_VERIFY((bubble = visibleBubble()) != nullptr);
        const QRect body(bubble->mapToGlobal(bubble->bodyRect().topLeft()), bubble->bodyRect().size());
        const QImage shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
        QColor text, ground;
        const double bubbleRatio = Contrast::ratioInImage(shot, body.adjusted(6, 6, -6, -6), &text, &ground);
        qDebug().noquote() << QStringLiteral("bubble on screen: %1 on %2: %3:1").arg(text.name(), ground.name()).arg(bubbleRatio, 0, 'f', 2);
        saveScreen(QStringLiteral("bubble.png"));
        QVERIFY2(bubbleRatio >= 4.5, qPrintable(QStringLiteral("%1 on %2: %3:1").arg(text.name(), ground.name()).arg(bubbleRatio)));
        QVERIFY(m_main.desk.moveTo(m_main.window->geometry().topLeft() + QPoint(5, 5)));

        CbNotice *toast = page()->findChild<CbNotice *>();
        QVERIFY(toast);
        QVERIFY(QMetaObject::invokeMethod(page(), "onEveryPageBackTip", Q_ARG(QString, QStringLiteral("Operate successful"))));
        QTRY_VERIFY(toast->isVisible());
        QTest::qWait(200);
        const QRect t(toast->mapToGlobal(QPoint(0, 0)), toast->size());
        const double toastRatio = Contrast::ratioInImage(QGuiApplication::primaryScreen()->grabWindow(0).toImage(),
                                                         t.adjusted(12, 4, -12, -4), &text, &ground);
        qDebug().noquote() << QStringLiteral("toast on screen: %1 on %2: %3:1").arg(text.name(), ground.name()).arg(toastRatio, 0, 'f', 2);
        saveScreen(QStringLiteral("toast.png"));
        QVERIFY(toastRatio > 1.0);
    }

    // A toast raised by a click stays clear of the control clicked, short or
    // long, and where the page has room (it has in this size) also of the
    // keys of the picture and the rows of the device list; left to right
    // and right to left, where the zoom buttons stand on the other side.
    void toastKeepsClearOfTheControl_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("English") << int(QtLinguist::English);
        QTest::newRow("Arabic") << int(QtLinguist::Arabic);
    }
    void toastKeepsClearOfTheControl()
    {
        QFETCH(int, language);
        QVERIFY(openWindow(language));
        QTest::qWait(300);
        CbNotice *toast = page()->findChild<CbNotice *>();
        QVERIFY(toast);
        struct Case
        {
            const char *what;
            std::function<QWidget *()> control;
            QString text; // none: the control reports its own result
        };
        const QString failed = QStringLiteral("Download config failed, Please try again");
        const QString longText = QStringLiteral("Create failed, the index node is already existence, please checked");
        // The download button sits under the toast's usual spot; the zoom
        // buttons and a key of the picture are where toasts were seen over;
        // a long text moved off the zoom buttons lay over the bottom key row.
        const QList<Case> cases = {
            {"download", [&] { return page()->customKeysPage()->findChild<QWidget *>(QStringLiteral("pushButton_Download")); }, QString()},
            {"zoom", [&] { return static_cast<QWidget *>(pageUi()->pushButton_MoreBig); }, failed},
            {"key", [&] { return static_cast<QWidget *>(DDataManager::instance()->getKeyDecButtonMap().value(44)); }, failed},
            {"zoom out, long text", [&] { return static_cast<QWidget *>(pageUi()->pushButton_MoreSmall); }, longText},
            {"zoom in, long text", [&] { return static_cast<QWidget *>(pageUi()->pushButton_MoreBig); }, longText},
        };
        for (const Case &c : cases) {
            QWidget *control = c.control();
            QVERIFY2(control && control->isVisible(), c.what);
            QVERIFY(m_main.clickOn(control));
            QTest::qWait(150);
            // The download reports its own result; the other controls' results
            // come the way every page reports one.
            if (!c.text.isEmpty())
                QVERIFY(QMetaObject::invokeMethod(page(), "onEveryPageBackTip", Q_ARG(QString, c.text)));
            QTRY_VERIFY(toast->isVisible());
            const QRect t(toast->mapToGlobal(QPoint(0, 0)), toast->size());
            const auto over = [&](const QString &what, const QRect &area) {
                return QStringLiteral("%1: toast %2,%3 %4x%5 over %6 %7,%8 %9x%10")
                    .arg(QLatin1String(c.what)).arg(t.x()).arg(t.y()).arg(t.width()).arg(t.height())
                    .arg(what).arg(area.x()).arg(area.y()).arg(area.width()).arg(area.height());
            };
            saveScreen(QStringLiteral("toast_after_%1_%2.png")
                           .arg(QString::fromLatin1(c.what).replace(QRegularExpression("[ ,]+"), "_"),
                                QString::fromLatin1(QTest::currentDataTag())));
            QVERIFY2(!t.intersects(globalRect(control)), qPrintable(over(QStringLiteral("the control"), globalRect(control))));
            QVERIFY2(page()->rect().contains(toast->geometry()), c.what);
            for (keyboardButCustom *key : DDataManager::instance()->getKeyDecButtonMap())
                if (key && key->isVisible())
                    QVERIFY2(!t.intersects(globalRect(key)), qPrintable(over(QStringLiteral("key ") + key->text(), globalRect(key))));
            for (QWidget *other : {static_cast<QWidget *>(pageUi()->pushButton_Reset),
                                   static_cast<QWidget *>(pageUi()->comboBox_profileList)})
                QVERIFY2(!t.intersects(globalRect(other)), qPrintable(over(other->objectName(), globalRect(other))));
            for (DDeviceListItem *card : page()->deviceCards())
                if (card->isVisible())
                    QVERIFY2(!t.intersects(globalRect(card)), qPrintable(over(QStringLiteral("a device card"), globalRect(card))));
            toast->hide();
        }
    }
};

VELKAN_MAIN_WINDOW_X11_TEST_MAIN(tst_TextFitX11, "tst_textfit_x11")
#include "tst_textfit_x11.moc"
