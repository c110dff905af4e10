#pragma once
// DevicePageFixture: the set-up every end-to-end test of the device page and
// the main window shares: the simulator and its keyboards (SimKeyboards), then
// the device page or the main window built and waited for until its first
// device list is loaded and, where asked, a keyboard open. Header-only; for
// tests that link velkan_ui and velkan_testsupport.
//
//     DevicePageFixture fx;
//     QVERIFY2(fx.start(), qPrintable(fx.lastError()));   // in init()
//     const QString node = fx.plug("VK87RGB");
//     auto page = fx.makePage();                          // list loaded
//     QVERIFY(page && page->currentKeyboardLink());
//
// A test that needs more than the common steps gets a hook (PageOptions::
// prepare, WindowOptions::prepare) instead of a copy of the set-up.
#include "DDeviceListItem.h"
#include "DDevicePage.h"
#include "DMainWidget.h"
#include "SimKeyboards.h"
#include "keyboardButCustom.h"

#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>

// How DevicePageFixture::makePage() waits for the page.
struct DevicePageOptions
{
    // Until the page has loaded its first device list (and opened the
    // first keyboard, if any was there).
    int listTimeoutMs = 20000;
    // Then until a keyboard is open: its link up, its opening over.
    bool waitOpen = false;
    int openTimeoutMs = 30000;
    // Shown and exposed (the tab pages lay out only when shown).
    bool show = false;
    // Called on the page just built, before its list loads (e.g. to
    // answer its questions).
    std::function<void(DDevicePage &)> prepare;
};

// How DevicePageFixture::openWindow() opens the main window.
struct MainWindowOptions
{
    // Until the first keyboard opened (sigDeviceOpened, whatever its
    // outcome: see keyboardOpened()); off for a window with no keyboard.
    bool waitOpen = true;
    int openTimeoutMs = 60000;
    // Called on the window just built, before it is shown.
    std::function<void(DMainWidget &)> prepare;
};

class DevicePageFixture : public SimKeyboards
{
public:
    // The main window of openWindow(); null before.
    std::unique_ptr<DMainWidget> window;

    using PageOptions = DevicePageOptions;

    // A device page (1658 x 869, the main window's room for it); null when
    // the list did not load, no keyboard opened or it was not exposed in time
    // (see lastError()).
    std::unique_ptr<DDevicePage> makePage(const PageOptions &o = PageOptions())
    {
        auto page = std::make_unique<DDevicePage>();
        page->resize(1658, 869);
        if (o.prepare)
            o.prepare(*page);
        QSignalSpy listed(page.get(), &DDevicePage::sigHaveCheckUpgradeFirmwareNUC);
        if (!listed.wait(o.listTimeoutMs))
            return fail("the device page loaded no device list");
        if (o.waitOpen
            && !QTest::qWaitFor([&] { return page->currentKeyboardLink() && !page->isDeviceOpening(); },
                                o.openTimeoutMs))
            return fail("the device page opened no keyboard");
        if (o.show) {
            page->show();
            if (!QTest::qWaitForWindowExposed(page.get()))
                return fail("the device page was not exposed");
        }
        return page;
    }

    static PageOptions opened() { return withOpen(PageOptions()); }
    static PageOptions withOpen(PageOptions o)
    {
        o.waitOpen = true;
        return o;
    }

    // A dongle's keyboard comes into reach and the page opens it.
    bool bringIntoReach(DDevicePage &page, const QString &node, int timeoutMs = 20000)
    {
        QSignalSpy opened(&page, &DDevicePage::sigDeviceOpened);
        if (!sim->setReachable(node, true)) {
            m_error = QStringLiteral("could not bring %1 into reach").arg(node);
            return false;
        }
        if (opened.count() == 0 && !opened.wait(timeoutMs)) {
            m_error = QStringLiteral("the page did not open %1").arg(node);
            return false;
        }
        return true;
    }

    // The card of a keyboard of the model, online (or offline) ones only.
    static DDeviceListItem *cardOf(const DDevicePage &page, const QString &likeName, bool online = true)
    {
        for (DDeviceListItem *c : page.deviceCards())
            if (QString::fromUtf8(c->getHidStructInfo().likeName) == likeName && (c->getOnlineStatus() == 1) == online)
                return c;
        return nullptr;
    }

    // The model of the current card (its keyboard open or still opening);
    // empty when there is none.
    static QString currentLike(const DDevicePage &page)
    {
        DDeviceListItem *c = page.currentDeviceListItem();
        return c ? QString::fromUtf8(c->getHidStructInfo().likeName) : QString();
    }

    // The model of the open keyboard; empty when none is open.
    static QString openLike(const DDevicePage &page)
    {
        return page.currentKeyboardLink() ? currentLike(page) : QString();
    }

    // Clicks a card as the user does and waits until the page opened it.
    static bool clickCard(DDevicePage &page, DDeviceListItem *card, int timeoutMs = 30000)
    {
        if (!card)
            return false;
        QSignalSpy opened(&page, &DDevicePage::sigDeviceOpened);
        QTest::mouseClick(card, Qt::LeftButton);
        return opened.count() > 0 || opened.wait(timeoutMs);
    }

    // Opens the online keyboard of the model, unless it is the open one.
    static bool openCard(DDevicePage &page, const QString &likeName, int timeoutMs = 30000)
    {
        if (openLike(page) == likeName)
            return true;
        return clickCard(page, cardOf(page, likeName), timeoutMs);
    }

    // Clicks a key's cap on the picture as the user does; whether it became
    // the selected key.
    static bool clickKey(int keyDec)
    {
        keyboardButCustom *cap = DDataManager::instance()->getKeyDecButtonMap().value(keyDec);
        if (!cap)
            return false;
        QTest::mouseClick(cap, Qt::LeftButton, Qt::NoModifier, cap->rect().center());
        return DDataManager::instance()->getKeyButtonClickedCode() == keyDec;
    }

    // A key's place in the keyboard's key table (the order of the picture's
    // caps); -1 when the picture has no such key.
    static int tableIndex(int keyDec)
    {
        const QList<keyboardButCustom *> caps = DDataManager::instance()->getKeyButtonList();
        for (int i = 0; i < caps.size(); ++i)
            if (caps[i]->getKeyDec() == keyDec)
                return i;
        return -1;
    }

    using WindowOptions = MainWindowOptions;


    // The main window, shown and exposed, no tray icon, its exit handled by
    // the test (a no-op unless `prepare` sets another).
    bool openWindow(const WindowOptions &o = WindowOptions())
    {
        m_keyboardOpened = false;
        DMainWidget::setTrayAvailableOverride([] { return false; });
        window = std::make_unique<DMainWidget>();
        window->endProcess = [](int) {};
        if (o.prepare)
            o.prepare(*window);
        QSignalSpy opened(window->getDevicePage(), &DDevicePage::sigDeviceOpened);
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get())) {
            m_error = QStringLiteral("the main window was not exposed");
            return false;
        }
        if (!o.waitOpen)
            return true;
        if (opened.count() == 0 && !opened.wait(o.openTimeoutMs)) {
            m_error = QStringLiteral("the main window opened no keyboard");
            return false;
        }
        m_keyboardOpened = opened.last().at(0).toBool();
        return true;
    }

    // The whole set-up of a main-window test: the simulator started with
    // `simArgs` (a keyboard plugged with "--plug"), the window, and its first
    // keyboard opened successfully. That keyboard's node, or an empty text
    // (see lastError()).
    QString startWithWindow(const QStringList &simArgs, const WindowOptions &o = WindowOptions())
    {
        if (!start(simArgs) || !openWindow(o))
            return QString();
        if (!m_keyboardOpened) {
            m_error = QStringLiteral("the main window failed to open the keyboard");
            return QString();
        }
        const QString node = firstNode();
        if (node.isEmpty())
            m_error = QStringLiteral("the simulator lists no keyboard");
        return node;
    }

    static WindowOptions noKeyboard()
    {
        WindowOptions o;
        o.waitOpen = false;
        return o;
    }

    // Whether openWindow()'s first opening succeeded.
    bool keyboardOpened() const { return m_keyboardOpened; }

    DDevicePage *page() const { return window ? window->getDevicePage() : nullptr; }

    void closeWindow() { window.reset(); }

    // The window first, then the simulator.
    void stop()
    {
        window.reset();
        SimKeyboards::stop();
    }

    ~DevicePageFixture() { stop(); }

private:
    std::unique_ptr<DDevicePage> fail(const char *what)
    {
        m_error = QString::fromLatin1(what);
        return nullptr;
    }

    bool m_keyboardOpened = false;
};
