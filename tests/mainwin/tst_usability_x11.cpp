// The main window as a user meets it on an X server with a window manager
// (openbox when none runs) and no compositor: typing blanks and Enter into
// text fields while buttons ignore them, the profile menu as a popup menu,
// focus after the menu and in opened editors, bubbles that never take the
// focus, popups drawn opaque, the picture after re-plugging, and the
// key-capture bubbles of the remap and combination pages (every way out of
// them, keys captured while open, placement at the screen's edge). Input goes
// through the X server with xdotool. Screenshots are written when
// VELKAN_SCREENSHOT_DIR is set.
#include <QtTest>
#include <QtWidgets>

#include "ArrowWidget.h"
#include "VisibleBubble.h"
#include "CbNotice.h"
#include "CustomButton.h"
#include "DAppllication.h"
#include "DDataManager.h"
#include "DDeviceListItem.h"
#include "DDevicePage.h"
#include "DMainWidget.h"
#include "DProfileMenuToolWidget.h"
#include "DProfileStore.h"
#include "DSettingsDia.h"
#include "MainWindowX11.h"
#include "X11Desk.h"
#include "customKeys/DCaptureBubblePage.h"
#include "customKeys/DCustomKeysPage.h"
#include "hidDeviceJoinFrame.h"
#include "keySelectFrame.h"
#include "keyboardImageFrameItem.h"
#include "keyboardButCustom.h"
#include "macro/DMacroPage.h"
#include "macro/WindowsHookInterface.h"
#include "seniorKeys/DSeniorKeysPage.h"
#include "seniorKeys/DSnapTapPage.h"
#include "ui_DDevicePage.h"
#include "ui_DMainWidget.h"

#include <memory>

namespace {

QPoint centreOf(const QWidget *w) { return w->mapToGlobal(w->rect().center()); }

} // namespace

class tst_UsabilityX11 : public QObject
{
    Q_OBJECT

private:
    MainWindowX11 m_fx; // the desk, the simulator and the window
    QMap<QString, QString> m_nodes; // model -> simulator node
    bool m_keepWindow = false;

    void saveScreen(const QString &name)
    {
        const QString dir = qEnvironmentVariable("VELKAN_SCREENSHOT_DIR");
        if (dir.isEmpty())
            return;
        QDir().mkpath(dir);
        QVERIFY(QGuiApplication::primaryScreen()->grabWindow(0).save(dir + "/" + name));
    }

    // The main window with one simulated keyboard open, active under the window manager.
    bool openWindow(const QStringList &models)
    {
        m_fx.stop();
        if (!m_fx.start())
            return false;
        m_nodes.clear();
        for (const QString &m : models)
            m_nodes[m] = m_fx.plug(m);
        return m_fx.openWindow(models.isEmpty() ? DevicePageFixture::noKeyboard() : DevicePageFixture::WindowOptions())
               && activateMain();
    }

    bool activateMain()
    {
        if (!m_fx.desk.activate(m_fx.window->winId()))
            return false;
        return QTest::qWaitForWindowActive(m_fx.window.get());
    }

    DDevicePage *page() const { return m_fx.page(); }
    QString openLike() const { return DevicePageFixture::currentLike(*page()); }
    Ui::DDevicePage *pageUi() const { return page()->form(); }

    DProfileMenuToolWidget *openMenu()
    {
        m_fx.desk.click(centreOf(pageUi()->pushButton_ProfileOperate));
        QDeadlineTimer deadline(3000);
        while (!deadline.hasExpired()) {
            if (DProfileMenuToolWidget *menu = shownMenu())
                return menu;
            QTest::qWait(20);
        }
        return nullptr;
    }

    DProfileMenuToolWidget *shownMenu() const
    {
        for (DProfileMenuToolWidget *menu : page()->findChildren<DProfileMenuToolWidget *>())
            if (menu->isVisible())
                return menu;
        return nullptr;
    }
    bool menuShown() const { return shownMenu() != nullptr; }

    DCustomKeysPage *keysTab() const { return page()->customKeysPage(); }

    // The window of the previous row when it has the same keyboards, back to
    // normal and active on the customisation tab; else a new one.
    bool reuseWindow(const QStringList &models)
    {
        m_keepWindow = true;
        QStringList wanted = models;
        wanted.sort();
        if (!m_fx.window || m_nodes.keys() != wanted)
            return openWindow(models);
        m_fx.window->showNormal();
        if (!activateMain())
            return false;
        if (!keysTab()->isVisible())
            m_fx.desk.click(centreOf(pageUi()->toolButton_CustomKey));
        QDeadlineTimer deadline(5000);
        while (!keysTab()->isVisible() && !deadline.hasExpired())
            QTest::qWait(20);
        return keysTab()->isVisible();
    }

    static int captureButtonId(const QString &kind) { return kind == "remap" ? 2 : 7; }

    // As a user does: A on the picture, the function button, then the entry field.
    DCaptureBubblePage *openCapture(const QString &kind)
    {
        keyboardButCustom *cap = DDataManager::instance()->getKeyDecButtonMap().value(4);
        if (!cap)
            return nullptr;
        m_fx.desk.click(centreOf(cap));
        QDeadlineTimer deadline(10000);
        auto *button = keysTab()->findChild<CustomButton *>(kind == "remap" ? "toolButton_RemapKey"
                                                                               : "toolButton_CombinationKey");
        // The key opens the customisation tab, which a new window shows a moment later.
        while (!(DDataManager::instance()->getKeyButtonClickedCode() == 4 && button && button->isVisible())
               && !deadline.hasExpired())
            QTest::qWait(20);
        if (!button || !button->isVisible())
            return nullptr;
        m_fx.desk.click(centreOf(button));
        auto *capture = static_cast<DCaptureBubblePage *>(keysTab()->pageForButton(captureButtonId(kind)));
        while (!capture->isVisible() && !deadline.hasExpired())
            QTest::qWait(20);
        if (!capture->isVisible())
            return nullptr;
        m_fx.desk.click(centreOf(capture->entryField()));
        while (!(capture->hasBubble() && capture->bubble()->isVisible() && WindowsHookInterface::keyboardHookInstalled())
               && !deadline.hasExpired())
            QTest::qWait(20);
        return capture->hasBubble() && capture->bubble()->isVisible() ? capture : nullptr;
    }

    // A point of the main window that the bubble does not cover.
    QPoint outsideBubble(ArrowWidget *bubble, QWidget *w) const
    {
        const QPoint p = centreOf(w);
        return bubble->frameGeometry().contains(p) ? QPoint() : p;
    }


private slots:
    void initTestCase()
    {
        if (!MainWindowX11::onX11())
            QSKIP("needs an X server");
        QVERIFY2(m_fx.startDesk(), qPrintable(m_fx.desk.lastError()));
    }

    void init() { m_keepWindow = false; }

    void cleanupTestCase()
    {
        m_fx.stop();
    }

    void cleanup()
    {
        // The rows of a capture test share their window while they pass.
        if (m_keepWindow && !QTest::currentTestFailed())
            return;
        m_keepWindow = false;
        m_fx.stop();
        QTest::qWait(50);
    }

    // Items 1 and 2: after the profile menu the rename field takes every key,
    // blanks included, and the name is stored as typed.
    void renameWithBlanksAfterTheMenu()
    {
        QVERIFY(openWindow({"VK87RGB"}));
        DProfileMenuToolWidget *menu = openMenu();
        QVERIFY(menu);
        m_fx.desk.click(centreOf(menu->findChild<QLabel *>("label_ModifyNanme")));
        QTRY_COMPARE(pageUi()->stackedWidget_2->currentWidget(), pageUi()->page_ModifyName);
        QTRY_VERIFY(!menuShown());
        QLineEdit *edit = pageUi()->lineEdit_profileName;
        m_fx.desk.click(centreOf(edit));
        QTRY_VERIFY(edit->hasFocus());
        m_fx.desk.key("ctrl+a");
        m_fx.desk.key("BackSpace");
        m_fx.desk.type("My Game 1");
        QTRY_COMPARE(edit->text(), QString("My Game 1"));
        QTest::qWait(100);
        saveScreen("rename_with_blanks.png");
        m_fx.desk.click(centreOf(pageUi()->pushButton_Save));
        QTRY_COMPARE(pageUi()->stackedWidget_2->currentWidget(), pageUi()->page_ProfileList);
        QCOMPARE(DProfileStore::profileName(page()->xmlProfilePath(), page()->currentProfileIndex()),
                 QString("My Game 1"));
        QTRY_COMPARE(pageUi()->comboBox_profileList->currentText(), QString("My Game 1"));
        // The main window kept the X focus all along.
        QCOMPARE(m_fx.desk.focusedWindow(), (unsigned long)m_fx.window->winId());
    }

    // Item 1: buttons, check boxes and combo boxes ignore Space and Enter;
    // editable fields take them.
    void spaceAndEnterReachTextFieldsOnly()
    {
        QWidget w;
        auto *box = new QVBoxLayout(&w);
        auto *button = new QPushButton("Press", &w);
        auto *check = new QCheckBox("Check", &w);
        auto *combo = new QComboBox(&w);
        combo->addItems({"one", "two"});
        auto *editable = new QComboBox(&w);
        editable->setEditable(true);
        auto *text = new QPlainTextEdit(&w);
        auto *spin = new QSpinBox(&w);
        for (QWidget *c : QList<QWidget *>{button, check, combo, editable, text, spin})
            box->addWidget(c);
        QSignalSpy clicked(button, &QPushButton::clicked);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(m_fx.desk.activate(w.winId()));
        QVERIFY(QTest::qWaitForWindowActive(&w));

        button->setFocus();
        QTRY_VERIFY(button->hasFocus());
        m_fx.desk.key("space");
        m_fx.desk.key("Return");
        m_fx.desk.key("KP_Enter");
        check->setFocus();
        QTRY_VERIFY(check->hasFocus());
        m_fx.desk.key("space");
        combo->setFocus();
        QTRY_VERIFY(combo->hasFocus());
        m_fx.desk.key("space");
        QTest::qWait(300);
        QCOMPARE(clicked.count(), 0);
        QVERIFY(!check->isChecked());
        QVERIFY(!combo->view()->isVisible());

        editable->setFocus();
        QTRY_VERIFY(editable->hasFocus());
        m_fx.desk.type("a b");
        QTRY_COMPARE(editable->currentText(), QString("a b"));
        m_fx.desk.key("Return"); // an editable combo takes what was typed as an item
        QTRY_VERIFY(editable->findText("a b") >= 0);

        text->setFocus();
        QTRY_VERIFY(text->hasFocus());
        m_fx.desk.type("x y");
        m_fx.desk.key("Return");
        m_fx.desk.type("z");
        QTRY_COMPARE(text->toPlainText(), QString("x y\nz"));
        QCOMPARE(clicked.count(), 0);
    }

    // Item 1: in a file dialog blanks are typed and Return confirms.
    void fileDialogTakesBlanksAndReturn()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("My Folder"));
        QFileDialog dialog(nullptr, "Save directory", dir.path());
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly);
        QSignalSpy accepted(&dialog, &QDialog::accepted);
        dialog.open();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(m_fx.desk.activate(dialog.winId()));
        auto *name = dialog.findChild<QLineEdit *>("fileNameEdit");
        QVERIFY(name);
        name->setFocus();
        QTRY_VERIFY(name->hasFocus());
        m_fx.desk.type("My Folder");
        QTRY_COMPARE(name->text(), QString("My Folder"));
        m_fx.desk.key("Return");
        QTRY_COMPARE(accepted.count(), 1);
        QCOMPARE(QDir(dialog.selectedFiles().value(0)).dirName(), QString("My Folder"));
    }

    // Item 5: one click opens, a click outside or a choice closes, the next click opens again.
    void profileMenuBehavesAsAPopup()
    {
        QVERIFY(openWindow({"VK87RGB"}));
        for (int round = 0; round < 4; ++round) {
            DProfileMenuToolWidget *menu = openMenu();
            QVERIFY2(menu, qPrintable(QString("round %1: the menu did not open").arg(round)));
            if (round % 2 == 0) {
                // A click on the title area of the page, away from the menu.
                m_fx.desk.click(m_fx.window->mapToGlobal(QPoint(m_fx.window->width() / 2, 20)));
            } else {
                m_fx.desk.click(centreOf(menu->findChild<QLabel *>("label_ModifyNanme")));
                QTRY_COMPARE(pageUi()->stackedWidget_2->currentWidget(), pageUi()->page_ModifyName);
                pageUi()->pushButton_Cancel->click();
            }
            QTRY_VERIFY2(!menuShown(), qPrintable(QString("round %1: the menu stayed open").arg(round)));
        }
        // A second click on the menu button closes the open menu.
        QVERIFY(openMenu());
        m_fx.desk.click(centreOf(pageUi()->pushButton_ProfileOperate));
        QTRY_VERIFY(!menuShown());
        QTest::qWait(200);
        QVERIFY(!menuShown());
        QVERIFY(openMenu());
        m_fx.desk.key("Escape");
        QTRY_VERIFY(!menuShown());
    }

    // Item 2: a tab button's hover bubble never takes the focus.
    void bubblesNeverTakeTheFocus()
    {
        QVERIFY(openWindow({"VK75HE-RGB"}));
        pageUi()->stackedWidget_2->setCurrentWidget(pageUi()->page_ModifyName);
        QLineEdit *edit = pageUi()->lineEdit_profileName;
        edit->clear();
        m_fx.desk.click(centreOf(edit));
        QTRY_VERIFY(edit->hasFocus());
        m_fx.desk.moveTo(centreOf(pageUi()->toolButton_CustomKey));
        ArrowWidget *bubble = nullptr;
        QTRY_VERIFY((bubble = visibleBubble()) != nullptr);
        QTest::qWait(200);
        saveScreen("tooltip.png");
        QVERIFY(bubble->testAttribute(Qt::WA_ShowWithoutActivating));
        QCOMPARE(m_fx.desk.focusedWindow(), (unsigned long)m_fx.window->winId());
        m_fx.desk.type("a b");
        QTRY_COMPARE(edit->text(), QString("a b"));
    }

    // Item 4: without a compositing manager popups are opaque, rounded by a mask.
    void popupsAreOpaqueWithoutACompositor()
    {
        QVERIFY(openWindow({"VK87RGB"}));
        DProfileMenuToolWidget *menu = openMenu();
        QVERIFY(menu);
        auto *bubble = qobject_cast<ArrowWidget *>(menu->window());
        QVERIFY(bubble);
        QVERIFY(!bubble->testAttribute(Qt::WA_TranslucentBackground));
        QVERIFY(!bubble->mask().isEmpty());
        // The mask follows the rounded body: a corner pixel is outside it, the centre inside.
        QVERIFY(!bubble->mask().contains(QPoint(0, 0)));
        QVERIFY(bubble->mask().contains(bubble->bodyRect().center()));
        QTest::qWait(200);
        // On screen: the body shows the bubble's colour, not black.
        const QPoint c = bubble->mapToGlobal(bubble->bodyRect().topLeft() + QPoint(3, bubble->bodyRect().height() / 2));
        const QImage shot = QGuiApplication::primaryScreen()->grabWindow(0, c.x(), c.y(), 1, 1).toImage();
        QVERIFY2(shot.pixelColor(0, 0) != QColor(Qt::black), qPrintable(shot.pixelColor(0, 0).name()));
        saveScreen("profile_menu.png");
        m_fx.desk.key("Escape");

        // A toast of its own window: opaque and rounded the same way, and it takes no focus.
        CbNotice toast(nullptr);
        toast.showNotice("Saved", m_fx.window->geometry().center());
        QVERIFY(QTest::qWaitForWindowExposed(&toast));
        QVERIFY(!toast.testAttribute(Qt::WA_TranslucentBackground));
        QVERIFY(toast.testAttribute(Qt::WA_ShowWithoutActivating));
        QVERIFY(!toast.mask().isEmpty() && !toast.mask().contains(QPoint(0, 0)));
        QTest::qWait(100);
        QCOMPARE(m_fx.desk.focusedWindow(), (unsigned long)m_fx.window->winId());
    }

    // Item 7: an opened editor has the keyboard focus: Escape closes it at once.
    void editorsOpenWithTheFocus_data()
    {
        QTest::addColumn<QString>("editor");
        QTest::newRow("macro") << "macro";
        QTest::newRow("advanced keys") << "senior";
        QTest::newRow("SnapTap") << "snaptap";
        QTest::newRow("settings") << "settings";
    }

    void editorsOpenWithTheFocus()
    {
        QFETCH(QString, editor);
        QVERIFY(openWindow({"VK75HE-RGB"}));
        QPointer<QDialog> dialog;
        // Opened as a user does, by a click on its button.
        if (editor == "macro") {
            m_fx.desk.click(centreOf(pageUi()->toolButton_MacroDialog));
            QTRY_VERIFY((dialog = m_fx.window->getMacroPage()) != nullptr);
        } else if (editor == "senior") {
            m_fx.desk.click(centreOf(pageUi()->toolButton_SeniorKey));
            QTRY_VERIFY((dialog = m_fx.window->getSeniorKeysPage()) != nullptr);
        } else if (editor == "snaptap") {
            m_fx.desk.click(centreOf(pageUi()->toolButton_SnapTap));
            QTRY_VERIFY((dialog = m_fx.window->getSnapTapPage()) != nullptr);
        } else {
            m_fx.desk.click(centreOf(m_fx.window->form()->pushButton_Setting));
            QTRY_VERIFY((dialog = m_fx.window->findChild<DSettingsDia *>()) != nullptr);
        }
        QVERIFY(dialog);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QTRY_VERIFY(QApplication::activeWindow() == dialog);
        QTRY_COMPARE(m_fx.desk.focusedWindow(), (unsigned long)dialog->winId());
        if (auto *settings = qobject_cast<DSettingsDia *>(dialog.data())) {
            // Its check boxes and combo boxes ignore Space and Enter; the dialog stays.
            for (const char *name : {"checkBox_AutoStart", "checkBox_Close", "comboBox_Theme"}) {
                auto *w = settings->findChild<QWidget *>(name);
                QVERIFY2(w, name);
                w->setFocus();
                QTRY_VERIFY(w->hasFocus());
                auto *box = qobject_cast<QCheckBox *>(w);
                const bool before = box && box->isChecked();
                m_fx.desk.key("space");
                m_fx.desk.key("Return");
                QTest::qWait(150);
                if (box)
                    QCOMPARE(box->isChecked(), before);
                QVERIFY(settings->isVisible());
            }
            QVERIFY(!settings->findChild<QComboBox *>("comboBox_Theme")->view()->isVisible());
        }
        m_fx.desk.key("Escape");
        QTRY_VERIFY(!dialog || !dialog->isVisible());
        QTRY_VERIFY(!m_fx.window->getDimmingWidget() || !m_fx.window->getDimmingWidget()->isVisible());
    }

    // Item 3: after unplugging the open keyboard and plugging it back, the
    // picture of the keyboard now open is drawn.
    void pictureAfterReplugging()
    {
        QVERIFY(openWindow({"VK75HE-RGB", "VK68W-RGB"}));
        auto cardOf = [this](const QString &like) { return DevicePageFixture::cardOf(*page(), like); };
        if (openLike() != "VK75HE-RGB") {
            QSignalSpy opened(page(), &DDevicePage::sigDeviceOpened);
            m_fx.desk.click(centreOf(cardOf("VK75HE-RGB")));
            QVERIFY(opened.wait(30000));
        }
        QString node75 = m_nodes.value("VK75HE-RGB");
        QVERIFY(!node75.isEmpty());

        auto pictureDrawn = [this](const char *when) {
            QTRY_VERIFY_WITH_TIMEOUT(page()->currentKeyboardLink() && !page()->isHotPlugBusy() &&
                                         !page()->isDeviceOpening(),
                                     30000);
            QTest::qWait(300);
            hidDeviceJoinFrame *picture = page()->picture();
            QVERIFY2(picture && picture->isVisible(), when);
            keySelectFrame *keys = picture->getKeySelectFrame();
            QVERIFY2(keys && keys->isVisible() && keys->isLayoutLoaded(), when);
            int shown = 0;
            for (keyboardButCustom *cap : keys->getKeyDecButtonMap())
                shown += cap->isVisible() && cap->width() > 0;
            QVERIFY2(shown > 40, when);
            QVERIFY2(QFile::exists(picture->getImageFrame()->photoPath()), when);
            // On screen: the picture is not an empty frame of one colour.
            const QRect r(picture->mapToGlobal(QPoint(0, 0)), picture->size());
            const QImage shot = QGuiApplication::primaryScreen()->grabWindow(0, r.x(), r.y(), r.width(), r.height()).toImage();
            QSet<QRgb> colours;
            for (int y = 0; y < shot.height(); y += 5)
                for (int x = 0; x < shot.width(); x += 5)
                    colours.insert(shot.pixel(x, y));
            QVERIFY2(colours.size() > 20, qPrintable(QString("%1: %2 colours").arg(when).arg(colours.size())));
        };
        pictureDrawn("VK75HE-RGB open");
        QVERIFY(m_fx.sim->unplug(node75));
        QTRY_COMPARE_WITH_TIMEOUT(openLike(), QString("VK68W-RGB"), 30000);
        pictureDrawn("VK68W-RGB after the unplug");
        node75 = m_fx.sim->plug("VK75HE-RGB");
        QTRY_VERIFY_WITH_TIMEOUT(cardOf("VK75HE-RGB"), 30000);
        QCOMPARE(openLike(), QString("VK68W-RGB"));
        // The keyboard that came back reports its status, with its gamepad mode.
        for (int i = 0; i < 3; ++i) {
            QVERIFY(m_fx.sim->sendStatus(node75, QJsonObject{{"battery", 80}}));
            QTest::qWait(100);
        }
        pictureDrawn("VK68W-RGB after the replug");
        saveScreen("replugged.png");
        // Its own card changes nothing; the other card opens the other picture.
        m_fx.desk.click(centreOf(cardOf("VK68W-RGB")));
        pictureDrawn("VK68W-RGB after a click on its card");
        QSignalSpy opened(page(), &DDevicePage::sigDeviceOpened);
        m_fx.desk.click(centreOf(cardOf("VK75HE-RGB")));
        QVERIFY(opened.wait(30000));
        QCOMPARE(openLike(), QString("VK75HE-RGB"));
        pictureDrawn("VK75HE-RGB opened again");
    }

    // Item 13: the zoom buttons and the ratio are on screen; in a maximised
    // window the picture can be made as large as the zoom allows.
    void zoomControlsOnScreen()
    {
        QVERIFY(openWindow({"VK75HE-RGB"}));
        QPushButton *bigger = pageUi()->pushButton_MoreBig;
        QPushButton *smaller = pageUi()->pushButton_MoreSmall;
        QLabel *ratio = pageUi()->label_Multiple;
        for (QWidget *w : QList<QWidget *>{bigger, smaller, ratio})
            QVERIFY2(w->isVisible() && !w->visibleRegion().isEmpty(), qPrintable(w->objectName()));
        QVERIFY(!pageUi()->pushButton_Test->isVisible());
        QCOMPARE(ratio->text(), QString("1.4"));
        m_fx.window->showMaximized();
        QTRY_VERIFY(m_fx.window->isMaximized());
        QTest::qWait(300);
        const int before = page()->picture()->pictureSpace()->width();
        for (int i = 0; i < 6; ++i) {
            m_fx.desk.click(centreOf(bigger));
            QTest::qWait(50);
        }
        QTRY_COMPARE(ratio->text(), QString("2.0"));
        QTRY_VERIFY(page()->picture()->pictureSpace()->width() > before * 13 / 10);
        QTest::qWait(300);
        saveScreen("zoomed.png");
        m_fx.desk.click(centreOf(smaller));
        QTRY_COMPARE(ratio->text(), QString("1.9"));
    }

    // Item 14: with no keyboard the page shows no grey panels: its frames are flat.
    void noKeyboardPageIsFlat()
    {
        QVERIFY(openWindow({}));
        QTRY_VERIFY(!page()->currentKeyboardLink() && !page()->isDeviceOpening());
        QTest::qWait(300);
        saveScreen("no_keyboard.png");
        QStringList panels;
        for (QFrame *f : page()->findChildren<QFrame *>()) {
            if (f->metaObject() != &QFrame::staticMetaObject || !f->isVisible() || f->visibleRegion().isEmpty())
                continue;
            bool onCard = false; // the device cards draw their own frames
            for (QWidget *w = f; w && !onCard; w = w->parentWidget())
                onCard = qobject_cast<DDeviceListItem *>(w) != nullptr;
            if (onCard)
                continue;
            // A styled panel without a style-sheet border is drawn as a grey box by the Linux styles.
            const bool panel = f->frameShape() == QFrame::StyledPanel || f->frameShape() == QFrame::Panel;
            if (panel && !f->testAttribute(Qt::WA_StyleSheetTarget)) {
                QStringList chain;
                for (QWidget *w = f; w && w != page(); w = w->parentWidget())
                    chain << QString("%1(%2)").arg(w->objectName(), w->metaObject()->className());
                panels << chain.join("<") + QString(" %1x%2").arg(f->width()).arg(f->height());
            }
        }
        QVERIFY2(panels.isEmpty(), qPrintable(panels.join(", ")));
    }

    // The key-capture bubble closes on every way the user leaves it; the
    // capture ends with it, and it stays closed afterwards.
    void captureBubbleWaysOut_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("way");
        for (const char *kind : {"remap", "combination"})
            for (const char *way : {"click outside", "function type", "tab", "keyboard", "other window", "minimise"})
                QTest::newRow(qPrintable(QString("%1, %2").arg(kind, way))) << QString(kind) << QString(way);
    }

    void captureBubbleWaysOut()
    {
        QFETCH(QString, kind);
        QFETCH(QString, way);
        if (way == "keyboard")
            QVERIFY(openWindow({"VK75HE-RGB", "VK68W-RGB"})); // a keyboard goes away: not shared
        else
            QVERIFY(reuseWindow({"VK75HE-RGB"}));
        DCaptureBubblePage *capture = openCapture(kind);
        QVERIFY2(capture, "the bubble did not open");
        ArrowWidget *bubble = capture->bubble();
        QWidget other; // another window, for the focus to go to
        other.setWindowTitle("other");
        other.resize(200, 100);
        if (way == "click outside") {
            const QPoint p = m_fx.window->mapToGlobal(QPoint(m_fx.window->width() / 2, 20));
            QVERIFY(!bubble->frameGeometry().contains(p));
            m_fx.desk.click(p);
        } else if (way == "function type") {
            const QPoint p = outsideBubble(bubble, keysTab()->findChild<CustomButton *>("toolButton_Macro"));
            QVERIFY2(!p.isNull(), "the bubble covers the Macro button");
            m_fx.desk.click(p);
            QTRY_VERIFY(keysTab()->pageForButton(1)->isVisible());
        } else if (way == "tab") {
            const QPoint p = outsideBubble(bubble, pageUi()->toolButton_TriggerSetting);
            QVERIFY2(!p.isNull(), "the bubble covers the tab button");
            m_fx.desk.click(p);
            QTRY_VERIFY(!keysTab()->isVisible());
        } else if (way == "keyboard") {
            // The open keyboard goes away; the page switches to the other by itself.
            const QString gone = openLike();
            const QString stays = gone == "VK75HE-RGB" ? "VK68W-RGB" : "VK75HE-RGB";
            QVERIFY(m_fx.sim->unplug(m_nodes.value(gone)));
            QTRY_COMPARE_WITH_TIMEOUT(openLike(), stays, 30000);
        } else if (way == "other window") {
            other.show();
            QVERIFY(QTest::qWaitForWindowExposed(&other));
            QVERIFY(m_fx.desk.activate(other.winId()));
        } else if (way == "minimise") {
            QVERIFY(m_fx.desk.xdotool({"windowminimize", QString::number(m_fx.window->winId())}));
        }
        QTRY_VERIFY2(!bubble->isVisible(), qPrintable(way));
        QVERIFY(!bubble->getShowStatus());
        QTRY_VERIFY(!WindowsHookInterface::keyboardHookInstalled());
        // Back in the window (restored, focused, after the keyboard switch): it stays closed.
        if (way == "minimise" || way == "other window") {
            other.hide();
            m_fx.window->showNormal();
            QVERIFY(activateMain());
        }
        if (way == "keyboard")
            QTRY_VERIFY_WITH_TIMEOUT(page()->currentKeyboardLink() && !page()->isDeviceOpening(), 30000);
        QTest::qWait(300);
        QVERIFY(!bubble->isVisible());
        // And it opens again from its field.
        if (way != "keyboard" && way != "tab") {
            if (!capture->isVisible()) {
                // Away from the buttons first: a button's hover tip may cover its neighbour.
                m_fx.desk.moveTo(m_fx.window->mapToGlobal(QPoint(m_fx.window->width() / 2, 20)));
                QTRY_VERIFY(!keysTab()->tipBubble() || !keysTab()->tipBubble()->isVisible());
                m_fx.desk.click(centreOf(keysTab()->findChild<CustomButton *>(
                    kind == "remap" ? "toolButton_RemapKey" : "toolButton_CombinationKey")));
            }
            QTRY_VERIFY(capture->isVisible());
            m_fx.desk.click(centreOf(capture->entryField()));
            QTRY_VERIFY(bubble->isVisible());
            QTRY_VERIFY(WindowsHookInterface::keyboardHookInstalled());
        }
    }

    // While the bubble is open every key is captured and shown at once,
    // Escape included; clicks in the bubble and on its field keep it open.
    void captureBubbleKeepsKeys_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("shown");
        QTest::newRow("remap, Escape") << "remap" << QStringList{"Escape"} << "Esc";
        QTest::newRow("remap, B") << "remap" << QStringList{"b"} << "B";
        QTest::newRow("combination, Shift and Escape") << "combination" << QStringList{"shift+Escape"} << "L_SHIFT+Esc";
    }

    void captureBubbleKeepsKeys()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, keys);
        QFETCH(QString, shown);
        QVERIFY(reuseWindow({"VK75HE-RGB"}));
        DCaptureBubblePage *capture = openCapture(kind);
        QVERIFY2(capture, "the bubble did not open");
        ArrowWidget *bubble = capture->bubble();
        for (const QString &k : keys)
            QVERIFY(m_fx.desk.key(k));
        QTRY_COMPARE(capture->entryField()->text(), shown);
        QTest::qWait(300);
        QVERIFY(bubble->isVisible());
        QVERIFY(WindowsHookInterface::keyboardHookInstalled());
        // A click on its field and one on its own background leave it open.
        m_fx.desk.click(centreOf(capture->entryField()));
        m_fx.desk.click(bubble->mapToGlobal(QPoint(bubble->width() - 40, 40)));
        QTest::qWait(300);
        QVERIFY(bubble->isVisible());
        QCOMPARE(capture->entryField()->text(), shown);
        QVERIFY(!capture->entryField()->hasFocus()); // no text cursor in a field that takes no typing
        // Shown without taking the focus: the main window keeps it.
        QVERIFY(bubble->testAttribute(Qt::WA_ShowWithoutActivating));
        QCOMPARE(m_fx.desk.focusedWindow(), (unsigned long)m_fx.window->winId());
        saveScreen(QString("capture_%1_open.png").arg(kind));
    }

    // Near the screen's right edge the bubble stays on the screen and its arrow
    // still points at the middle of the field.
    void captureBubbleInsideTheScreen_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("remap") << "remap";
        QTest::newRow("combination") << "combination";
    }

    void captureBubbleInsideTheScreen()
    {
        QFETCH(QString, kind);
        QVERIFY(openWindow({"VK75HE-RGB"}));
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        // Open once to find the field, then move the window so that the field's
        // middle is 120 px from the screen's right edge.
        DCaptureBubblePage *capture = openCapture(kind);
        QVERIFY2(capture, "the bubble did not open");
        m_fx.desk.click(m_fx.window->mapToGlobal(QPoint(m_fx.window->width() / 2, 20)));
        QTRY_VERIFY(!capture->bubble()->isVisible());
        const QPoint fieldMiddle = centreOf(capture->entryField());
        const QPoint to = m_fx.window->pos() + QPoint(screen.right() - 120 - fieldMiddle.x(), 0);
        QVERIFY(m_fx.desk.xdotool({"windowmove", QString::number(m_fx.window->winId()), QString::number(to.x()),
                                QString::number(to.y())}));
        QTRY_VERIFY(qAbs(centreOf(capture->entryField()).x() - (screen.right() - 120)) <= 2);
        m_fx.desk.click(centreOf(capture->entryField()));
        ArrowWidget *bubble = capture->bubble();
        QTRY_VERIFY(bubble->isVisible());
        QTest::qWait(300);
        saveScreen(QString("capture_%1_edge.png").arg(kind));
        const QRect g = bubble->frameGeometry();
        QVERIFY2(screen.contains(g), qPrintable(QString("bubble %1,%2 %3x%4 on screen %5x%6")
                                                    .arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height())
                                                    .arg(screen.width()).arg(screen.height())));
        // The arrow's tip (7 px right of its left corner) is over the field's middle.
        const QWidget *field = capture->entryField();
        const int tipX = bubble->x() + bubble->arrowStartX() + 7;
        QVERIFY2(qAbs(tipX - centreOf(field).x()) <= 1, qPrintable(QString("tip %1, field %2").arg(tipX).arg(centreOf(field).x())));
        QVERIFY(bubble->y() + bubble->height() <= field->mapToGlobal(QPoint(0, 0)).y() + 1);
        // Drawn opaque, the outline moved with the arrow.
        if (!bubble->isTranslucent())
            QVERIFY(bubble->mask().contains(QPoint(bubble->arrowStartX() + 7, bubble->height() - 4)));
    }

    // Screenshots of the main window and the Trigger tab (looked at by hand).
    void triggerTabPicture()
    {
        QVERIFY(openWindow({"VK75HE-RGB"}));
        QTest::qWait(300);
        saveScreen("mainwindow.png");
        m_fx.desk.click(centreOf(pageUi()->toolButton_TriggerSetting));
        QTRY_VERIFY(pageUi()->toolButton_TriggerSetting->isChecked() || page()->currentPageIndex() != 0);
        QTest::qWait(500);
        saveScreen("trigger.png");
    }
};

VELKAN_MAIN_WINDOW_X11_TEST_MAIN(tst_UsabilityX11, "tst_usability_x11_id")

#include "tst_usability_x11.moc"
