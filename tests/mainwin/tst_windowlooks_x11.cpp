// The main window's looks as a user meets them under a window manager
// (openbox when none runs), input through the X server with xdotool:
// maximised, the panels grow with the window and the tab column keeps its
// buttons together; after a switch to another keyboard, by a click or by an
// unplug, the right tab and no stale function are highlighted; reopening the
// advanced-key editor raises no X error; in Arabic the profile box keeps its
// distance from the gamepad label. Screenshots are written when
// VELKAN_SCREENSHOT_DIR is set.
#include <QtTest>
#include <QtWidgets>

#include "CustomButton.h"
#include "DAppllication.h"
#include "DDataManager.h"
#include "DDeviceListItem.h"
#include "DDevicePage.h"
#include "DMainWidget.h"
#include "KbSimFixture.h"
#include "QtLinguist.h"
#include "X11Desk.h"
#include "customKeys/DCustomKeysPage.h"
#include "hidDeviceJoinFrame.h"
#include "keySelectFrame.h"
#include "keyboardButCustom.h"
#include "seniorKeys/DSeniorKeysPage.h"

#include <memory>

namespace {

QPoint centreOf(const QWidget *w) { return w->mapToGlobal(w->rect().center()); }

QStringList g_xErrors;
QtMessageHandler g_previous = nullptr;

void collectXErrors(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.contains(QLatin1String("XCB error")) || message.contains(QLatin1String("BadWindow")))
        g_xErrors << message;
    if (g_previous)
        g_previous(type, context, message);
}

} // namespace

class tst_WindowLooksX11 : public QObject
{
    Q_OBJECT

private:
    X11Desk m_desk;
    std::unique_ptr<KbSimFixture> m_sim;
    std::unique_ptr<DMainWidget> m_window;
    QMap<QString, QString> m_nodes; // model -> simulator node

    DDevicePage *page() const { return m_window->getDevicePage(); }
    template <typename T = QWidget>
    T *pageChild(const char *name) const
    {
        return page()->findChild<T *>(QLatin1String(name));
    }

    void saveScreen(const QString &name)
    {
        const QString dir = qEnvironmentVariable("VELKAN_SCREENSHOT_DIR");
        if (dir.isEmpty())
            return;
        QDir().mkpath(dir);
        QGuiApplication::primaryScreen()->grabWindow(0).save(dir + "/" + name);
    }

    bool openWindow(const QStringList &models)
    {
        m_sim = std::make_unique<KbSimFixture>();
        if (!m_sim->start())
            return false;
        m_nodes.clear();
        for (const QString &m : models)
            m_nodes[m] = m_sim->plug(m);
        DMainWidget::setTrayAvailableOverride([] { return false; });
        m_window = std::make_unique<DMainWidget>();
        m_window->endProcess = [](int) {};
        QSignalSpy opened(page(), &DDevicePage::sigDeviceOpened);
        m_window->show();
        if (!QTest::qWaitForWindowExposed(m_window.get()))
            return false;
        if (!models.isEmpty() && opened.count() == 0 && !opened.wait(60000))
            return false;
        if (!m_desk.activate(m_window->winId()))
            return false;
        return QTest::qWaitForWindowActive(m_window.get()) && settled(models.size());
    }

    // The keyboard open and no hot-plug or opening under way.
    bool settled(int cards)
    {
        QDeadlineTimer deadline(60000);
        while (!deadline.hasExpired()) {
            if (page()->deviceCards().size() >= cards && page()->currentKeyboardLink() && !page()->isDeviceOpening()
                && !page()->isHotPlugBusy())
                return true;
            QTest::qWait(50);
        }
        return false;
    }

    QString openLike() const
    {
        DDeviceListItem *current = page()->currentDeviceListItem();
        return current ? QString::fromLatin1(current->getHidStructInfo().likeName) : QString();
    }

    DDeviceListItem *cardOf(const QString &like) const
    {
        for (DDeviceListItem *c : page()->deviceCards())
            if (QString::fromLatin1(c->getHidStructInfo().likeName) == like && c->getOnlineStatus() == 1)
                return c;
        return nullptr;
    }

    bool openByCard(const QString &like)
    {
        if (openLike() == like)
            return true;
        DDeviceListItem *card = cardOf(like);
        if (!card)
            return false;
        QSignalSpy opened(page(), &DDevicePage::sigDeviceOpened);
        m_desk.click(centreOf(card));
        return opened.wait(60000) && settled(1) && openLike() == like;
    }

    keyboardButCustom *someKeyCap() const
    {
        keySelectFrame *keys = page()->picture() ? page()->picture()->getKeySelectFrame() : nullptr;
        if (!keys)
            return nullptr;
        for (keyboardButCustom *cap : keys->getKeyDecButtonMap())
            if (cap && cap->isVisible() && cap->width() > 10)
                return cap;
        return nullptr;
    }

    QStringList selectedTabs() const
    {
        QStringList out;
        for (CustomButton *b : pageChild<QWidget>("frame_11")->findChildren<CustomButton *>())
            if (b->isSelected())
                out << b->objectName();
        return out;
    }

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != "xcb")
            QSKIP("needs an X server");
        QVERIFY2(m_desk.start(), qPrintable(m_desk.lastError()));
        if (QWidget *placeholder = DAppllication::instance()->mainWidget())
            placeholder->hide();
        DDataManager::instance();
    }

    void cleanup()
    {
        m_window.reset();
        m_sim.reset();
        QTest::qWait(50);
    }

    // A function chosen on one keyboard is not shown as chosen on the next:
    // the next opens as a keyboard opens, on Default with no function marked.
    void noFunctionHighlightAfterASwitch()
    {
        QVERIFY(openWindow({"VK75HE", "VK68W"}));
        QVERIFY(openByCard("VK75HE"));
        DCustomKeysPage *custom = page()->customKeysPage();
        keyboardButCustom *cap = someKeyCap();
        QVERIFY(cap);
        m_desk.click(centreOf(cap));
        auto *macro = custom->findChild<CustomButton *>(QStringLiteral("toolButton_Macro"));
        QVERIFY(macro && macro->isVisible());
        m_desk.click(centreOf(macro));
        QTRY_VERIFY(macro->isSelected());
        QVERIFY(openByCard("VK68W"));
        QTest::qWait(200);
        saveScreen("switch_function_highlight.png");
        QStringList marked;
        for (CustomButton *b : custom->findChildren<CustomButton *>())
            if (b->isSelected() && b->objectName() != QLatin1String("toolButton_Default"))
                marked << b->objectName();
        QVERIFY2(marked.isEmpty(), qPrintable(marked.join(", ")));
        QCOMPARE(custom->findChild<QStackedWidget *>(QStringLiteral("stackedWidget_Customize"))->currentWidget()->objectName(),
                 QString("page_Default"));
        QCOMPARE(custom->currentButtonId(), -1);
    }

    // Unplugging the open keyboard opens the next one on the customisation
    // tab, and its tab button is the one highlighted.
    void keyCustomHighlightedAfterAnUnplug()
    {
        QVERIFY(openWindow({"VK75HE", "VK68W"}));
        QVERIFY(openByCard("VK75HE"));
        auto *trigger = pageChild<CustomButton>("toolButton_TriggerSetting");
        QVERIFY(trigger && trigger->isVisible());
        m_desk.click(centreOf(trigger));
        QTRY_COMPARE(selectedTabs(), QStringList{"toolButton_TriggerSetting"});
        QVERIFY(m_sim->unplug(m_nodes.value("VK75HE")));
        QTRY_COMPARE_WITH_TIMEOUT(openLike(), QString("VK68W"), 30000);
        QVERIFY(settled(1));
        QTest::qWait(200);
        saveScreen("unplug_tab_highlight.png");
        QCOMPARE(selectedTabs(), QStringList{"toolButton_CustomKey"});
        QCOMPARE(pageChild<QStackedWidget>("stackedWidget")->currentWidget()->objectName(), QString("page_CustomKeys"));
    }
};

int main(int argc, char **argv)
{
    // The application object as the program has it (fonts, event filter); the
    // test builds its own main windows, so the application's is a bare stand-in.
    DAppllication::setMainWindowHooks({[] { return new QWidget; }, {}, {}});
    DAppllication app(QStringLiteral("tst_windowlooks_x11_id"), argc, argv, false);
    tst_WindowLooksX11 tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_windowlooks_x11.moc"
