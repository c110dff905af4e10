// The main window's looks as a user meets them under a window manager
// (openbox when none runs), input through the X server with xdotool:
// maximised, the panels grow with the window and the tab column keeps its
// buttons together; after a switch to another keyboard, by a click or by an
// unplug, the right tab and no stale function are highlighted; reopening the
// advanced-key editor raises no X error; in Arabic the profile box keeps its
// distance from the gamepad label and the battery badge. At the smallest
// size: the Win-Lock boxes show whole in Arabic, the macro editor's event
// rows and the Download button keep their texts whole and clear of their
// frames, the travel gauge shows its handle and label whole at full travel;
// and the Key Custom tab shows no stale function after a round trip.
// Screenshots are written when VELKAN_SCREENSHOT_DIR is set.
#include <QtTest>
#include <QtWidgets>

#include "ArrowWidget.h"
#include "BatteryItem.h"
#include "CustomButton.h"
#include "DAppllication.h"
#include "DDataManager.h"
#include "DDeviceListItem.h"
#include "DDevicePage.h"
#include "DMainWidget.h"
#include "DSettingsDia.h"
#include "QtLinguist.h"
#include "Screenshot.h"
#include "TextFit.h"
#include "MainWindowX11.h"
#include "X11Desk.h"
#include "customKeys/DCustomKeysPage.h"
#include "hidDeviceJoinFrame.h"
#include "keySelectFrame.h"
#include "keyboardButCustom.h"
#include "LayoutFit.h"
#include "macro/DMacroPage.h"
#include "trigger/DSensitivityShowWidget.h"
#include "seniorKeys/DSeniorKeysPage.h"

#include <QX11Info>
#include <xcb/xcb.h>

#include <memory>

namespace {

QPoint centreOf(const QWidget *w) { return w->mapToGlobal(w->rect().center()); }

QStringList g_xErrors;
QtMessageHandler g_previous = nullptr;
quint32 g_idBase = 0, g_idMask = 0;

// X errors about this program's own resources (its windows, pixmaps...):
// another client's window that goes away while Qt looks at it (a window
// manager's frame) is not this program's fault.
void collectXErrors(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    static const QRegularExpression resource(QStringLiteral("XCB error: .*resource id: ([0-9]+)"));
    const QRegularExpressionMatch m = resource.match(message);
    if (m.hasMatch() && (m.captured(1).toUInt() & ~g_idMask) == g_idBase)
        g_xErrors << message;
    if (g_previous)
        g_previous(type, context, message);
}

// Rows: English left to right, and Arabic right to left.
void leftToRightAndArabic()
{
    QTest::addColumn<bool>("arabic");
    QTest::newRow("English") << false;
    QTest::newRow("Arabic") << true;
}

} // namespace

class tst_WindowLooksX11 : public QObject
{
    Q_OBJECT

private:
    MainWindowX11 m_fx; // the desk, the simulator and the window
    QMap<QString, QString> m_nodes; // model -> simulator node

    DDevicePage *page() const { return m_fx.page(); }
    template <typename T = QWidget>
    T *pageChild(const char *name) const
    {
        return page()->findChild<T *>(QLatin1String(name));
    }

    bool openWindow(const QStringList &models)
    {
        if (!m_fx.start())
            return false;
        m_nodes.clear();
        for (const QString &m : models)
            m_nodes[m] = m_fx.plug(m);
        if (!m_fx.openWindow(models.isEmpty() ? DevicePageFixture::noKeyboard() : DevicePageFixture::WindowOptions()))
            return false;
        if (!m_fx.desk.activate(m_fx.window->winId()))
            return false;
        return QTest::qWaitForWindowActive(m_fx.window.get()) && settled(models.size());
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

    DDeviceListItem *cardOf(const QString &like) const { return DevicePageFixture::cardOf(*page(), like); }
    QString openLike() const { return DevicePageFixture::currentLike(*page()); }


    bool openByCard(const QString &like)
    {
        if (openLike() == like)
            return true;
        DDeviceListItem *card = cardOf(like);
        if (!card)
            return false;
        QSignalSpy opened(page(), &DDevicePage::sigDeviceOpened);
        m_fx.desk.click(centreOf(card));
        return opened.wait(60000) && settled(1) && openLike() == like;
    }

    keyboardButCustom *keyA() const
    {
        keySelectFrame *keys = page()->picture() ? page()->picture()->getKeySelectFrame() : nullptr;
        if (!keys)
            return nullptr;
        keyboardButCustom *a = keys->getKeyDecButtonMap().value(4); // the A key
        return a && a->isVisible() ? a : nullptr;
    }

    // The window at its smallest size, laid out.
    bool atSmallestSize()
    {
        m_fx.window->showNormal();
        m_fx.window->resize(m_fx.window->minimumSize());
        QDeadlineTimer deadline(10000);
        while (!deadline.hasExpired() && m_fx.window->size() != m_fx.window->minimumSize())
            QTest::qWait(20);
        QTest::qWait(100);
        return m_fx.window->size() == m_fx.window->minimumSize();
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
        if (!MainWindowX11::onX11())
            QSKIP("needs an X server");
        QVERIFY2(m_fx.startDesk(), qPrintable(m_fx.desk.lastError()));
    }

    void cleanup()
    {
        m_fx.stop();
        QTest::qWait(50);
    }

    // Maximised under the window manager, for each keyboard's set of tabs:
    // the device page's panels that have no fixed size take the window's
    // room (list column and tab area full height, picture and tab pages full
    // width), and the tab buttons stand one under the other at one pitch from
    // the top of their column, whichever of them are hidden.
    void maximisedPanelsAndTabColumn()
    {
        QVERIFY(openWindow({"VK75HE-RGB", "VK87RGB", "VK68W-RGB"}));
        QList<int> pitches;
        for (const QString &like : {QStringLiteral("VK75HE-RGB"), QStringLiteral("VK87RGB"), QStringLiteral("VK68W-RGB")}) {
            QVERIFY(openByCard(like));
            if (!m_fx.window->isMaximized()) {
                m_fx.desk.click(centreOf(m_fx.window->findChild<QWidget *>(QStringLiteral("pushButton_Max"))));
                QTRY_VERIFY(m_fx.window->isMaximized());
            }
            const QRect screen = m_fx.window->screen()->availableGeometry();
            QTRY_VERIFY(m_fx.window->frameGeometry().width() >= screen.width() - 2);
            QTest::qWait(300);
            saveScreenshot(QStringLiteral("maximised_%1.png").arg(like));

            // Panels without a fixed size fill the room the window gives them.
            QWidget *left = pageChild("frame_left");
            QWidget *right = pageChild("frame_Right");
            QCOMPARE(left->width() + right->width(), page()->width());
            QCOMPARE(right->height(), page()->height());
            QCOMPARE(pageChild("widget_RightBottom")->width(), right->width());
            QCOMPARE(pageChild("hidDeviceShowFrame")->width(), right->width());
            auto *stack = pageChild<QStackedWidget>("stackedWidget");
            QWidget *tabPage = stack->currentWidget()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly).value(0);
            QVERIFY(tabPage);
            QVERIFY2(tabPage->width() >= stack->width() - 2, qPrintable(QStringLiteral("%1 of %2").arg(tabPage->width()).arg(stack->width())));

            // The tab column: no gap above the first button, one pitch between
            // the visible ones, the hidden ones leaving none.
            QWidget *column = pageChild("frame_11");
            QList<CustomButton *> shown;
            for (CustomButton *b : column->findChildren<CustomButton *>())
                if (b->isVisible())
                    shown << b;
            std::sort(shown.begin(), shown.end(), [](CustomButton *a, CustomButton *b) { return a->y() < b->y(); });
            QVERIFY2(shown.size() >= 3, qPrintable(like));
            QVERIFY2(shown.first()->y() <= 12, qPrintable(QStringLiteral("%1: first tab at y %2").arg(like).arg(shown.first()->y())));
            const int pitch = shown.at(1)->y() - shown.at(0)->y();
            for (int i = 1; i < shown.size(); ++i)
                QVERIFY2(shown.at(i)->y() - shown.at(i - 1)->y() == pitch,
                         qPrintable(QStringLiteral("%1: %2 at %3, %4 at %5").arg(like, shown.at(i - 1)->objectName())
                                        .arg(shown.at(i - 1)->y()).arg(shown.at(i)->objectName()).arg(shown.at(i)->y())));
            pitches << pitch;
        }
        // Every keyboard's tabs stand at the same pitch.
        QVERIFY2(std::all_of(pitches.begin(), pitches.end(), [&](int p) { return p == pitches.first(); }),
                 qPrintable(QStringLiteral("pitches %1, %2, %3").arg(pitches.value(0)).arg(pitches.value(1)).arg(pitches.value(2))));
        m_fx.desk.click(centreOf(m_fx.window->findChild<QWidget *>(QStringLiteral("pushButton_Max"))));
        QTRY_VERIFY(!m_fx.window->isMaximized());
    }

    // A function chosen on one keyboard is not shown as chosen on the next:
    // the next opens as a keyboard opens, on Default with no function marked.
    void noFunctionHighlightAfterASwitch()
    {
        QVERIFY(openWindow({"VK75HE-RGB", "VK68W-RGB"}));
        QVERIFY(openByCard("VK75HE-RGB"));
        DCustomKeysPage *custom = page()->customKeysPage();
        keyboardButCustom *cap = keyA();
        QVERIFY(cap);
        m_fx.desk.click(centreOf(cap));
        QTRY_COMPARE(DDataManager::instance()->getKeyButtonClickedCode(), 4);
        auto *macro = custom->findChild<CustomButton *>(QStringLiteral("toolButton_Macro"));
        QVERIFY(macro && macro->isVisible());
        m_fx.desk.click(centreOf(macro));
        QTRY_VERIFY(macro->isSelected());
        QVERIFY(openByCard("VK68W-RGB"));
        QTest::qWait(200);
        saveScreenshot("switch_function_highlight.png");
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
        QVERIFY(openWindow({"VK75HE-RGB", "VK68W-RGB"}));
        QVERIFY(openByCard("VK75HE-RGB"));
        auto *trigger = pageChild<CustomButton>("toolButton_TriggerSetting");
        QVERIFY(trigger && trigger->isVisible());
        m_fx.desk.click(centreOf(trigger));
        QTRY_COMPARE(selectedTabs(), QStringList{"toolButton_TriggerSetting"});
        QVERIFY(m_fx.sim->unplug(m_nodes.value("VK75HE-RGB")));
        QTRY_COMPARE_WITH_TIMEOUT(openLike(), QString("VK68W-RGB"), 30000);
        QVERIFY(settled(1));
        QTest::qWait(200);
        saveScreenshot("unplug_tab_highlight.png");
        QCOMPARE(selectedTabs(), QStringList{"toolButton_CustomKey"});
        QCOMPARE(pageChild<QStackedWidget>("stackedWidget")->currentWidget()->objectName(), QString("page_CustomKeys"));
    }

    // Opening the advanced-key editor a second time (and a third) raises no
    // error from the X server.
    void reopeningTheAdvancedKeyEditor()
    {
        QVERIFY(openWindow({"VK75HE-RGB"}));
        g_xErrors.clear();
        const xcb_setup_t *setup = xcb_get_setup(QX11Info::connection());
        QVERIFY(setup);
        g_idBase = setup->resource_id_base;
        g_idMask = setup->resource_id_mask;
        g_previous = qInstallMessageHandler(collectXErrors);
        {
            // The check itself: a request on one of our windows that is gone is caught.
            auto gone = std::make_unique<QWidget>();
            gone->show();
            const xcb_window_t id = xcb_window_t(gone->winId());
            gone.reset();
            xcb_map_window(QX11Info::connection(), id);
            xcb_flush(QX11Info::connection());
            QTRY_VERIFY(!g_xErrors.isEmpty());
            g_xErrors.clear();
        }
        auto *button = pageChild<QWidget>("toolButton_SeniorKey");
        QVERIFY(button && button->isVisible());
        for (int round = 0; round < 8; ++round) {
            QTRY_VERIFY(!m_fx.window->getSeniorKeysPage());
            m_fx.desk.click(centreOf(button));
            QPointer<DSeniorKeysPage> editor;
            QTRY_VERIFY((editor = m_fx.window->getSeniorKeysPage()) != nullptr);
            QVERIFY(QTest::qWaitForWindowExposed(editor));
            QTest::qWait(400); // its list and picker load on a timer
            if (round == 1)
                saveScreenshot("advanced_keys_reopened.png");
            m_fx.desk.click(centreOf(editor->findChild<QWidget *>(QStringLiteral("pushButton_Close"))));
            if (round % 2)
                continue; // reopened at once, while the closed one is still being taken down
            QTRY_VERIFY(editor.isNull());
            QTest::qWait(200);
            QTRY_VERIFY(!m_fx.window->getDimmingWidget() || !m_fx.window->getDimmingWidget()->isVisible());
        }
        QTest::qWait(300);
        qInstallMessageHandler(g_previous);
        QVERIFY2(g_xErrors.isEmpty(), qPrintable(g_xErrors.join('\n')));
    }

    // The grey layer behind the settings dialog covers the whole window while
    // the dialog is up, also after the window was maximised, and goes when the
    // dialog is closed by the window manager (not by its own button).
    void dimmingLayerFollowsTheWindowAndTheDialog()
    {
        QVERIFY(openWindow({"VK75HE-RGB"}));
        QVERIFY(m_fx.desk.click(centreOf(m_fx.window->findChild<QWidget *>(QStringLiteral("pushButton_Setting")))));
        QPointer<DSettingsDia> settings;
        QTRY_VERIFY((settings = m_fx.window->findChild<DSettingsDia *>()) != nullptr && settings->isVisible());
        QWidget *layer = m_fx.window->getDimmingWidget();
        QVERIFY(layer && layer->isVisible());
        QCOMPARE(layer->geometry(), m_fx.window->rect());
        m_fx.window->showMaximized();
        const QRect screen = m_fx.window->screen()->availableGeometry();
        QTRY_VERIFY(m_fx.window->frameGeometry().width() >= screen.width() - 2);
        QTRY_COMPARE(layer->geometry(), m_fx.window->rect());
        saveScreenshot(QStringLiteral("dimming_maximised.png"));
        // What the window manager's close button or Alt+F4 brings: a close event.
        settings->close();
        QTRY_VERIFY(!settings);
        QTRY_VERIFY2(!m_fx.window->getDimmingWidget() || !m_fx.window->getDimmingWidget()->isVisible(),
                     "the dimming layer outlives the settings dialog");
        m_fx.window->showNormal();
    }

    // Maximised, the trigger and lighting pages spread their panels over the
    // room: no blank band is left beside the last panel.
    void maximisedTriggerAndLightingPanelsFill_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("tabPage");
        QTest::addColumn<QString>("panels"); // the page's row of panels
        QTest::newRow("trigger") << "VK75HE-RGB" << "toolButton_TriggerSetting" << "page_TriggerSetting" << "frame_004";
        QTest::newRow("lighting") << "VK87RGB" << "toolButton_LightConfig" << "page_LightsConfig" << "frame_Bottom";
    }
    void maximisedTriggerAndLightingPanelsFill()
    {
        QFETCH(QString, model);
        QFETCH(QString, tab);
        QFETCH(QString, tabPage);
        QFETCH(QString, panels);
        QVERIFY(openWindow({model}));
        m_fx.desk.click(centreOf(m_fx.window->findChild<QWidget *>(QStringLiteral("pushButton_Max"))));
        QTRY_VERIFY(m_fx.window->isMaximized());
        QTRY_VERIFY(m_fx.window->frameGeometry().width() >= m_fx.window->screen()->availableGeometry().width() - 2);
        auto *button = page()->findChild<QAbstractButton *>(tab);
        QVERIFY(button && button->isVisible());
        button->click();
        QWidget *shown = page()->findChild<QWidget *>(tabPage);
        QVERIFY(shown);
        QWidget *row = shown->findChild<QWidget *>(panels);
        QVERIFY(row);
        QTRY_VERIFY(row->isVisible());
        QTest::qWait(300);
        saveScreenshot(QStringLiteral("maximised_%1.png").arg(QLatin1String(QTest::currentDataTag())));
        int used = 0;
        for (QWidget *panel : row->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            if (panel->isVisible())
                used = qMax(used, panel->geometry().right() + 1);
        const int margin = row->layout() ? row->layout()->contentsMargins().right() : 0;
        QVERIFY2(row->width() - used - margin <= 20,
                 qPrintable(QStringLiteral("panels end at %1 of %2").arg(used).arg(row->width())));
        m_fx.desk.click(centreOf(m_fx.window->findChild<QWidget *>(QStringLiteral("pushButton_Max"))));
        QTRY_VERIFY(!m_fx.window->isMaximized());
    }

    // In German the tab buttons' captions are drawn within the button: a
    // long one in a smaller type or elided, then whole in the tool tip.
    void germanTabCaptionsFit()
    {
        QtLinguist linguist;
        QVERIFY(linguist.loadLanguage(QtLinguist::German));
        QVERIFY(openWindow({"VK87RGB"}));
        QTest::qWait(300);
        saveScreenshot(QStringLiteral("tabs_german.png"));
        int seen = 0;
        for (CustomButton *b : pageChild<QWidget>("frame_11")->findChildren<CustomButton *>()) {
            if (!b->isVisible())
                continue;
            ++seen;
            const QString why = QStringLiteral("%1 \"%2\" as \"%3\" in %4 px").arg(b->objectName(), b->caption(),
                                      b->shownCaption()).arg(b->captionRect().width());
            QVERIFY2(TextFit::widestLine(b->shownCaption(), b->captionFont()) <= b->captionRect().width(),
                     qPrintable(why));
            QVERIFY2(b->shownCaption() == b->caption() || b->toolTip() == b->caption(), qPrintable(why));
        }
        QVERIFY(seen >= 3);
        m_fx.stop();
        QVERIFY(linguist.loadLanguage(QtLinguist::English));
    }

    // An explanation bubble stands while the pointer is on its question
    // button and goes when the pointer leaves it: on the trigger page and in
    // the advanced-key editor, each question button in turn.
    void explanationBubblesGoWhenThePointerLeaves()
    {
        QVERIFY(openWindow({"VK75HE-RGB"}));
        const auto bubbleShown = [] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (qobject_cast<ArrowWidget *>(w) && w->isVisible())
                    return true;
            return false;
        };
        const auto hoverAndLeave = [&](QWidget *button, const QPoint &away) {
            QVERIFY(button && button->isVisible());
            QVERIFY(m_fx.desk.moveTo(centreOf(button)));
            QTRY_VERIFY2(bubbleShown(), qPrintable(button->objectName()));
            QVERIFY(m_fx.desk.moveTo(away));
            QTRY_VERIFY2(!bubbleShown(), qPrintable(button->objectName() + QStringLiteral(": bubble stays")));
        };
        const QPoint title = centreOf(m_fx.window->findChild<QWidget *>(QStringLiteral("frame_Title")));
        pageChild<QAbstractButton>("toolButton_TriggerSetting")->click();
        QTest::qWait(300);
        for (const char *name : {"toolButton_Explain", "toolButton_Explain_2", "toolButton_MagneticKeyExplain"}) {
            hoverAndLeave(pageChild(name), title);
            if (QTest::currentTestFailed())
                return;
        }
        m_fx.desk.click(centreOf(pageChild("toolButton_SeniorKey")));
        QPointer<DSeniorKeysPage> editor;
        QTRY_VERIFY((editor = m_fx.window->getSeniorKeysPage()) != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(editor));
        QTest::qWait(400);
        const QPoint editorTitle = editor->mapToGlobal(QPoint(editor->width() / 2, 15));
        for (const char *name : {"toolButton_ExplainInfo", "toolButton_ExplainInfo02"}) {
            hoverAndLeave(editor->findChild<QWidget *>(QLatin1String(name)), editorTitle);
            if (QTest::currentTestFailed())
                return;
        }
        editor->close();
    }

    // The photo does not mirror in Arabic, nor do its caps: on the trigger
    // tab each cap's value stands at the right of its face, clear of the
    // second legend row at the left ("1" under "!").
    void travelValuesAtTheRightInArabic()
    {
        QtLinguist linguist;
        QVERIFY(linguist.loadLanguage(QtLinguist::Arabic));
        QVERIFY(openWindow({"VK75HE-RGB"}));
        QCOMPARE(page()->layoutDirection(), Qt::RightToLeft);
        m_fx.desk.click(centreOf(pageChild("toolButton_TriggerSetting")));
        keyboardButCustom *one = nullptr;
        QTRY_VERIFY((one = DDataManager::instance()->getKeyDecButtonMap().value(30)) != nullptr && one->isVisible());
        QTest::qWait(300);
        saveScreenshot(QStringLiteral("travel_values_arabic.png"));
        const QImage cap = one->grab().toImage();
        const QRect value = one->travelValueRect();
        // The value is drawn in the theme's accent, a red far from the grey legends.
        qint64 sum = 0, count = 0;
        for (int y = value.top(); y <= value.bottom(); ++y)
            for (int x = value.left(); x <= value.right(); ++x) {
                const QColor c = cap.pixelColor(x, y);
                if (c.red() > c.green() + 60 && c.red() > c.blue() + 30) {
                    sum += x;
                    ++count;
                }
            }
        QVERIFY2(count > 5, "no value drawn on the cap");
        QVERIFY2(sum / count > value.center().x(),
                 qPrintable(QStringLiteral("value centred at x %1 in a strip %2..%3")
                                .arg(sum / count).arg(value.left()).arg(value.right())));
        m_fx.stop();
        QVERIFY(linguist.loadLanguage(QtLinguist::English));
        QApplication::setLayoutDirection(Qt::LeftToRight);
    }

    // The bubbles of the trigger page's question buttons (at the window's
    // right edge, at its left in Arabic) and of the tab buttons (at the right
    // edge in Arabic) stand inside the window: at its minimum size and
    // maximised, where the window is the screen. Those of the advanced-key
    // editor stand inside the editor.
    void bubblesStayInsideTheWindow_data()
    {
        leftToRightAndArabic();
    }
    void bubblesStayInsideTheWindow()
    {
        QFETCH(bool, arabic);
        QtLinguist linguist;
        if (arabic)
            QVERIFY(linguist.loadLanguage(QtLinguist::Arabic));
        QVERIFY(openWindow({"VK75HE-RGB"}));
        const auto shownBubble = []() -> QWidget * {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (qobject_cast<ArrowWidget *>(w) && w->isVisible())
                    return w;
            return nullptr;
        };
        m_fx.desk.click(centreOf(pageChild("toolButton_TriggerSetting")));
        QTest::qWait(300);
        for (bool maximised : {false, true}) {
            if (maximised) {
                m_fx.desk.click(centreOf(m_fx.window->findChild<QWidget *>(QStringLiteral("pushButton_Max"))));
                QTRY_VERIFY(m_fx.window->isMaximized());
                QTRY_VERIFY(m_fx.window->frameGeometry().width() >= m_fx.window->screen()->availableGeometry().width() - 2);
                QTest::qWait(300);
            }
            const QPoint away = centreOf(m_fx.window->findChild<QWidget *>(QStringLiteral("frame_Title")));
            QVERIFY(m_fx.desk.moveTo(away)); // the tab button's own bubble gone first
            QTRY_VERIFY(!shownBubble());
            const QRect window = m_fx.window->frameGeometry();
            int checked = 0;
            for (const char *name : {"toolButton_Explain", "toolButton_Explain_2", "toolButton_Explain_3",
                                     "toolButton_MagneticKeyExplain", "toolButton_CustomKey",
                                     "toolButton_TriggerSetting", "toolButton_LightConfig", "toolButton_Performance"}) {
                QWidget *button = pageChild(name);
                if (!button || !button->isVisible())
                    continue;
                QVERIFY(m_fx.desk.moveTo(centreOf(button)));
                QWidget *bubble = nullptr;
                QTRY_VERIFY2((bubble = shownBubble()) != nullptr, name);
                QTest::qWait(50);
                const QRect at = bubble->frameGeometry();
                QVERIFY2(window.contains(at),
                         qPrintable(QStringLiteral("%1 %2: bubble at %3,%4 %5x%6 in a window at %7,%8 %9x%10")
                                        .arg(maximised ? "maximised" : "smallest", QLatin1String(name))
                                        .arg(at.x()).arg(at.y()).arg(at.width()).arg(at.height())
                                        .arg(window.x()).arg(window.y()).arg(window.width()).arg(window.height())));
                QVERIFY(m_fx.desk.moveTo(away));
                QTRY_VERIFY(!shownBubble());
                ++checked;
            }
            QVERIFY2(checked >= 5, qPrintable(QString::number(checked)));
        }
        // The advanced-key editor's question buttons, one at each side of it.
        m_fx.desk.click(centreOf(pageChild("toolButton_SeniorKey")));
        QPointer<DSeniorKeysPage> editor;
        QTRY_VERIFY((editor = m_fx.window->getSeniorKeysPage()) != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(editor));
        QTest::qWait(400);
        const QPoint editorTitle = editor->mapToGlobal(QPoint(editor->width() / 2, 15));
        const QRect editorWindow = editor->frameGeometry();
        for (const char *name : {"toolButton_ExplainInfo", "toolButton_ExplainInfo02"}) {
            QWidget *button = editor->findChild<QWidget *>(QLatin1String(name));
            QVERIFY2(button && button->isVisible(), name);
            QVERIFY(m_fx.desk.moveTo(centreOf(button)));
            QWidget *bubble = nullptr;
            QTRY_VERIFY2((bubble = shownBubble()) != nullptr, name);
            QTest::qWait(50);
            const QRect at = bubble->frameGeometry();
            QVERIFY2(editorWindow.contains(at),
                     qPrintable(QStringLiteral("%1: bubble at %2,%3 %4x%5 in an editor at %6,%7 %8x%9")
                                    .arg(QLatin1String(name)).arg(at.x()).arg(at.y()).arg(at.width())
                                    .arg(at.height()).arg(editorWindow.x()).arg(editorWindow.y())
                                    .arg(editorWindow.width()).arg(editorWindow.height())));
            QVERIFY(m_fx.desk.moveTo(editorTitle));
            QTRY_VERIFY(!shownBubble());
        }
        editor->close();
        m_fx.stop();
        if (arabic)
            QVERIFY(linguist.loadLanguage(QtLinguist::English));
        QApplication::setLayoutDirection(Qt::LeftToRight);
    }

    // The gamepad mode beside the profile box keeps a gap to it in Arabic,
    // laid out right to left, as it does left to right.
    void gamepadLabelApartFromTheProfileBox_data()
    {
        leftToRightAndArabic();
    }
    void gamepadLabelApartFromTheProfileBox()
    {
        QFETCH(bool, arabic);
        QtLinguist linguist;
        if (arabic)
            QVERIFY(linguist.loadLanguage(QtLinguist::Arabic));
        QVERIFY2(m_fx.start(), qPrintable(m_fx.lastError()));
        QVERIFY(!m_fx.plug(QStringLiteral("VK75HE-RGB"), QJsonObject{{"mode", 1}}).isEmpty()); // Xbox 360 mode
        QVERIFY2(m_fx.openWindow(DevicePageFixture::noKeyboard()), qPrintable(m_fx.lastError()));
        QVERIFY(settled(1));
        auto *mode = pageChild<QLabel>("label_GamePadMode");
        auto *profiles = pageChild<QWidget>("comboBox_profileList");
        QTRY_VERIFY(mode->isVisible() && !mode->text().isEmpty());
        QTest::qWait(300);
        saveScreenshot(QStringLiteral("gamepad_profile_%1.png").arg(arabic ? "arabic" : "english"));
        QCOMPARE(page()->layoutDirection(), arabic ? Qt::RightToLeft : Qt::LeftToRight);
        const QRect label(mode->mapTo(page(), QPoint(0, 0)), mode->size());
        const QRect box(profiles->mapTo(page(), QPoint(0, 0)), profiles->size());
        const int gap = arabic ? label.left() - (box.right() + 1) : box.left() - (label.right() + 1);
        QVERIFY2(gap >= 4, qPrintable(QStringLiteral("label %1..%2, profile box %3..%4")
                                          .arg(label.left()).arg(label.right()).arg(box.left()).arg(box.right())));
        m_fx.stop();
        if (arabic)
            QVERIFY(linguist.loadLanguage(QtLinguist::English));
        QApplication::setLayoutDirection(Qt::LeftToRight);
    }

    // The battery badge beside the profile box keeps in Arabic, laid out
    // right to left, the gap it keeps left to right, and is drawn whole and
    // the right way round (its nub on the right).
    void batteryBadgeApartFromTheProfileBox()
    {
        int leftToRightGap = -1;
        for (bool arabic : {false, true}) {
            const QString language = arabic ? QStringLiteral("Arabic") : QStringLiteral("English");
            QtLinguist linguist;
            if (arabic)
                QVERIFY(linguist.loadLanguage(QtLinguist::Arabic));
            QVERIFY(openWindow({"VK68W-RGB"}));
            auto *badge = pageChild<BatteryItem>("label_ElectricityNum");
            auto *profiles = pageChild<QWidget>("comboBox_profileList");
            QVERIFY(badge && profiles);
            QTRY_VERIFY(badge->isVisible() && profiles->isVisible());
            QTest::qWait(300);
            saveScreenshot(QStringLiteral("battery_profile_%1.png").arg(language.toLower()));
            QCOMPARE(page()->layoutDirection(), arabic ? Qt::RightToLeft : Qt::LeftToRight);

            // Where the badge is drawn: the columns holding its outline's colour.
            const QImage drawn = badge->grab().toImage();
            const QRgb outline = qRgb(136, 205, 12);
            int first = -1, last = -1, firstRows = 0, lastRows = 0;
            for (int x = 0; x < drawn.width(); ++x) {
                int rows = 0;
                for (int y = 0; y < drawn.height(); ++y)
                    rows += (drawn.pixel(x, y) & 0xffffff) == (outline & 0xffffff);
                if (!rows)
                    continue;
                if (first < 0) {
                    first = x;
                    firstRows = rows;
                }
                last = x;
                lastRows = rows;
            }
            QVERIFY2(first >= 0, qPrintable(language + ": no badge drawn"));
            QVERIFY2(last - first + 1 == BatteryItem::kBadgeWidth,
                     qPrintable(QStringLiteral("%1: badge drawn in columns %2..%3 of a %4 px label")
                                    .arg(language).arg(first).arg(last).arg(badge->width())));
            QVERIFY2(lastRows < firstRows, qPrintable(language + ": the nub is not on the right"));

            const int left = badge->mapTo(page(), QPoint(first, 0)).x();
            const int right = badge->mapTo(page(), QPoint(last, 0)).x();
            const QRect box(profiles->mapTo(page(), QPoint(0, 0)), profiles->size());
            const int gap = arabic ? left - (box.right() + 1) : box.left() - (right + 1);
            const QString where = QStringLiteral("%1: badge %2..%3, profile box %4..%5")
                                      .arg(language).arg(left).arg(right).arg(box.left()).arg(box.right());
            QVERIFY2(gap >= 4, qPrintable(where));
            if (arabic)
                QVERIFY2(gap == leftToRightGap, qPrintable(QStringLiteral("%1; %2 px left to right").arg(where).arg(leftToRightGap)));
            leftToRightGap = gap;
            m_fx.stop();
            if (arabic)
                QVERIFY(linguist.loadLanguage(QtLinguist::English));
            QApplication::setLayoutDirection(Qt::LeftToRight);
        }
    }

    // In Arabic at the window's smallest size, the Performance tab's Win-Lock
    // boxes lie in the tab's room, not under the tab column: the indicator
    // and text of each show whole, and a click on its indicator reaches it
    // and the keyboard.
    void winLockBoxesReachableInArabic()
    {
        QtLinguist linguist;
        QVERIFY(linguist.loadLanguage(QtLinguist::Arabic));
        QVERIFY(openWindow({"VK75HE-RGB"}));
        QVERIFY(atSmallestSize());
        QVERIFY(m_fx.clickOn(pageChild("toolButton_Performance")));
        QCheckBox *winKey = nullptr;
        QTRY_VERIFY((winKey = pageChild<QCheckBox>("checkBox_disableWindowsKey")) && winKey->isVisible());
        QTest::qWait(300);
        saveScreenshot(QStringLiteral("winlock_arabic.png"));
        const QString node = m_nodes.value("VK75HE-RGB");
        const QList<QPair<const char *, const char *>> boxes{{"checkBox_disableWindowsKey", "windowsKey"},
                                                             {"checkBox_disableSHIFT_TAB", "shiftTab"},
                                                             {"checkBox_disableALT_TAB", "altTab"},
                                                             {"checkBox_disableALT_F4", "altF4"}};
        // The part of a box that takes a click (its indicator and its text)
        // is wholly visible, and a click on the indicator reaches the box.
        const auto part = [](QCheckBox *box, QStyle::SubElement e) {
            QStyleOptionButton o;
            o.initFrom(box);
            o.text = box->text();
            return box->style()->subElementRect(e, &o, box);
        };
        for (const auto &b : boxes) {
            auto *box = pageChild<QCheckBox>(b.first);
            QVERIFY2(box && box->isVisible(), b.first);
            const QRect clickable = part(box, QStyle::SE_CheckBoxClickRect);
            const QRegion hidden = QRegion(clickable) - box->visibleRegion();
            QVERIFY2(hidden.isEmpty(), qPrintable(QStringLiteral("%1: %2 of %3 px hidden").arg(QLatin1String(b.first))
                                                      .arg(hidden.boundingRect().width()).arg(clickable.width())));
            const QPoint at = box->mapToGlobal(part(box, QStyle::SE_CheckBoxIndicator).center());
            QWidget *under = QApplication::widgetAt(at);
            QVERIFY2(under == box,
                     qPrintable(QStringLiteral("%1 at %2,%3: there lies %4 %5")
                                    .arg(QLatin1String(b.first)).arg(at.x()).arg(at.y())
                                    .arg(under ? QString::fromLatin1(under->metaObject()->className()) : QStringLiteral("nothing"),
                                         under ? under->objectName() : QString())));
            const bool was = box->isChecked();
            QVERIFY(m_fx.desk.click(at));
            QTRY_VERIFY2(box->isChecked() != was, b.first);
            QTRY_COMPARE(m_fx.sim->state(node).value("winLock").toObject().value(QLatin1String(b.second)).toInt(),
                         was ? 0 : 1);
        }
        m_fx.stop();
        QVERIFY(linguist.loadLanguage(QtLinguist::English));
        QApplication::setLayoutDirection(Qt::LeftToRight);
    }

    // At the window's smallest size the event rows of the macro editor show
    // "Keyboard Event" and "Mouse Event" whole and clear of their frame, in
    // Japanese and in Arabic; so does the Download button of the Key Custom
    // tab in Arabic, whose icon stands beside its text.
    void textsWholeAndClearOfTheirBorders_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("macroEditor");
        QTest::addColumn<QStringList>("widgets");
        const QStringList rows{"radioButton_Key", "radioButton_Mouse", "radioButton_KeyboardEvent",
                               "radioButton_MouseEvent"};
        QTest::newRow("Japanese macro editor") << int(QtLinguist::Japanese) << true << rows;
        QTest::newRow("Arabic macro editor") << int(QtLinguist::Arabic) << true << rows;
        QTest::newRow("Arabic Download") << int(QtLinguist::Arabic) << false << QStringList{"pushButton_Download"};
    }
    void textsWholeAndClearOfTheirBorders()
    {
        QFETCH(int, language);
        QFETCH(bool, macroEditor);
        QFETCH(QStringList, widgets);
        QtLinguist linguist;
        QVERIFY(linguist.loadLanguage(language));
        QVERIFY(openWindow({"VK75HE-RGB"}));
        QVERIFY(atSmallestSize());
        QWidget *where = page();
        if (macroEditor) {
            QVERIFY(m_fx.clickOn(pageChild("toolButton_MacroDialog")));
            QTRY_VERIFY((where = m_fx.window->getMacroPage()) != nullptr);
            QVERIFY(QTest::qWaitForWindowExposed(where));
        }
        QTest::qWait(400);
        saveScreenshot(QStringLiteral("borders_%1.png").arg(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_')));
        QStringList faults;
        for (const QString &name : widgets) {
            auto *w = where->findChild<QWidget *>(name);
            QVERIFY2(w && w->isVisible(), qPrintable(name));
            QVERIFY2(!LayoutFit::drawnTexts(w).isEmpty(), qPrintable(name + ": no text drawn"));
            for (const QString &f : LayoutFit::textFaults(w))
                faults << name + QStringLiteral(": ") + f;
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
        if (macroEditor)
            where->close();
        m_fx.stop();
        QVERIFY(linguist.loadLanguage(QtLinguist::English));
        QApplication::setLayoutDirection(Qt::LeftToRight);
    }

    // At full travel (4.00 mm on a keyboard of 200 steps) the trigger page's
    // gauge shows its handle and its label as whole as at mid travel: a
    // click on the bar's last row puts them there.
    void gaugeHandleAndLabelWholeAtFullTravel()
    {
        QVERIFY(openWindow({"VK75HE-RGB"}));
        QVERIFY(atSmallestSize());
        QVERIFY(m_fx.clickOn(pageChild("toolButton_TriggerSetting")));
        DSensitivityShowWidget *gauge = nullptr;
        QTRY_VERIFY((gauge = page()->findChild<DSensitivityShowWidget *>()) && gauge->isVisible() && gauge->hasScale());
        QTest::qWait(300);
        const QColor label = themeColorSet::colour(DDataManager::instance()->getThemeColorSet().AllThemeColor);
        const int centre = gauge->width() / 2;
        // Rows where the label's ink lies (right of the bar), and rows where
        // the handle differs from a picture with the handle elsewhere.
        const auto labelRows = [&](const QImage &img) {
            QList<int> rows;
            for (int y = 0; y < img.height(); ++y)
                for (int x = centre + 21; x < img.width(); ++x) {
                    const QColor c = img.pixelColor(x, y);
                    if (qAbs(c.red() - label.red()) + qAbs(c.green() - label.green()) + qAbs(c.blue() - label.blue()) < 60) {
                        rows << y;
                        break;
                    }
                }
            return rows;
        };
        const auto handleRows = [&](const QImage &a, const QImage &b, int from, int to) {
            int rows = 0;
            for (int y = from; y < to; ++y)
                for (int x = centre - 5; x <= centre + 5; ++x)
                    if (a.pixel(x, y) != b.pixel(x, y)) {
                        ++rows;
                        break;
                    }
            return rows;
        };
        const auto clickRow = [&](int y) {
            QVERIFY(m_fx.desk.click(gauge->mapToGlobal(QPoint(centre, y))));
            QTest::qWait(300);
        };
        clickRow(gauge->height() / 3);
        const QImage middle = gauge->grab().toImage();
        const int middleLevel = gauge->centerStrength();
        clickRow(gauge->height() - 1);
        QTRY_COMPARE(gauge->labelText(gauge->centerStrength()), QStringLiteral("4.00mm"));
        const QImage bottom = gauge->grab().toImage();
        saveScreenshot(QStringLiteral("gauge_full_travel.png"), QRect(gauge->mapToGlobal(QPoint(0, 0)), gauge->size()));
        QVERIFY(middleLevel < gauge->centerStrength());
        const QList<int> midLabel = labelRows(middle), bottomLabel = labelRows(bottom);
        // A pixel of antialiasing either way; a cut takes several rows.
        QVERIFY(!midLabel.isEmpty());
        QVERIFY2(bottomLabel.size() >= midLabel.size() - 1,
                 qPrintable(QStringLiteral("label ink on %1 rows at full travel (to row %2 of %3), %4 at mid travel")
                                .arg(bottomLabel.size()).arg(bottomLabel.value(bottomLabel.size() - 1))
                                .arg(gauge->height()).arg(midLabel.size())));
        const int half = gauge->height() / 2;
        const int midHandle = handleRows(middle, bottom, 0, half);
        const int bottomHandle = handleRows(middle, bottom, half, gauge->height());
        QVERIFY(midHandle >= 9);
        QVERIFY2(bottomHandle >= midHandle - 1, qPrintable(QStringLiteral("handle on %1 rows at full travel, %2 at mid travel")
                                                            .arg(bottomHandle).arg(midHandle)));
    }

    // Back on the Key Custom tab after another tab, the key field reads NULL
    // and the Default page is on show, no function of the last key marked.
    void keyCustomAfterARoundTripShowsNoStaleFunction()
    {
        QVERIFY(openWindow({"VK75HE-RGB"}));
        DCustomKeysPage *custom = page()->customKeysPage();
        keyboardButCustom *cap = keyA();
        QVERIFY(cap);
        QVERIFY(m_fx.clickOn(cap));
        QTRY_COMPARE(DDataManager::instance()->getKeyButtonClickedCode(), 4);
        auto *macro = custom->findChild<CustomButton *>(QStringLiteral("toolButton_Macro"));
        QVERIFY(macro && macro->isVisible());
        QVERIFY(m_fx.clickOn(macro));
        auto *stack = custom->findChild<QStackedWidget *>(QStringLiteral("stackedWidget_Customize"));
        QTRY_VERIFY(stack->currentWidget()->objectName() != QLatin1String("page_Default"));
        auto *keyField = custom->findChild<QLabel *>(QStringLiteral("label_KeyChar"));
        QCOMPARE(keyField->text(), QStringLiteral("A"));
        QVERIFY(m_fx.clickOn(pageChild("toolButton_TriggerSetting")));
        QTRY_COMPARE(pageChild<QStackedWidget>("stackedWidget")->currentWidget()->objectName(),
                     QString("page_TriggerSetting"));
        QVERIFY(m_fx.clickOn(pageChild("toolButton_CustomKey")));
        QTRY_COMPARE(pageChild<QStackedWidget>("stackedWidget")->currentWidget()->objectName(),
                     QString("page_CustomKeys"));
        QTest::qWait(200);
        saveScreenshot(QStringLiteral("key_custom_round_trip.png"));
        QCOMPARE(keyField->text(), QStringLiteral("NULL"));
        QCOMPARE(stack->currentWidget()->objectName(), QString("page_Default"));
        QStringList marked;
        for (CustomButton *b : custom->findChildren<CustomButton *>())
            if (b->isSelected() && b->objectName() != QLatin1String("toolButton_Default"))
                marked << b->objectName();
        QVERIFY2(marked.isEmpty(), qPrintable(marked.join(", ")));
    }
};

VELKAN_MAIN_WINDOW_X11_TEST_MAIN(tst_WindowLooksX11, "tst_windowlooks_x11_id")

#include "tst_windowlooks_x11.moc"
