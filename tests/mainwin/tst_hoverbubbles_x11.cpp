// Explanation bubbles shown on hover, in the real main window under a window
// manager, as the user meets them with xdotool: a bubble lies over another
// control (a tab's bubble over the tab above and over "Disable SHIFT+TAB",
// a key's bubble over the keys above it), and the pointer goes from the
// hovered control straight to that one and clicks. The click is the
// control's: the bubble lets the pointer through to what lies below.
#include <QtTest>
#include <QtWidgets>

#include "ArrowWidget.h"
#include "DAppllication.h"
#include "DDataManager.h"
#include "DDevicePage.h"
#include "DMainWidget.h"
#include "MainWindowX11.h"
#include "QtLinguist.h"
#include "VisibleBubble.h"
#include "keyboardButCustom.h"
#include "trigger/DPerformancePage.h"
#include "ui_DDevicePage.h"

#include <functional>

namespace {

QRect globalRect(const QWidget *w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); }

QString nameOf(const QWidget *w)
{
    if (auto *key = qobject_cast<const keyboardButCustom *>(w))
        return QStringLiteral("key %1").arg(key->getKeyDec());
    return w->objectName();
}

// The painted body of a bubble, on the screen.
QRect bodyOnScreen(const ArrowWidget *b) { return QRect(b->mapToGlobal(b->bodyRect().topLeft()), b->bodyRect().size()); }

} // namespace

class tst_HoverBubblesX11 : public QObject
{
    Q_OBJECT

private:
    MainWindowX11 m_main;

    DDevicePage *page() const { return m_main.page(); }
    Ui::DDevicePage *pageUi() const { return page()->form(); }

    static keyboardButCustom *cap(int keyDec) { return DDataManager::instance()->getKeyDecButtonMap().value(keyDec); }

    // One case: the control hovered, the control its bubble lies over
    // (chosen once the bubble shows), and what a click on it does.
    struct Case
    {
        std::function<void()> prepare;
        std::function<QWidget *()> hovered;
        std::function<QWidget *(const QRect &bubble)> below;
        std::function<bool(QWidget *below)> clicked;
    };

    Case caseOf(const QString &name)
    {
        Case c;
        if (name == "tab button over tab button") {
            c.hovered = [this] { return pageUi()->toolButton_Performance; };
            c.below = [this](const QRect &) { return pageUi()->toolButton_LightConfig; };
            c.clicked = [this](QWidget *) {
                return pageUi()->stackedWidget->currentWidget() == pageUi()->page_LightsConfig;
            };
        } else if (name == "tab button over check box") {
            c.prepare = [this] {
                QVERIFY(m_main.clickOn(pageUi()->toolButton_Performance));
                QTRY_COMPARE(pageUi()->stackedWidget->currentWidget(), pageUi()->page_Performance);
            };
            c.hovered = [this] { return pageUi()->toolButton_Performance; };
            c.below = [this](const QRect &) {
                return page()->performancePage()->findChild<QCheckBox *>("checkBox_disableSHIFT_TAB");
            };
            c.clicked = [](QWidget *box) { return static_cast<QCheckBox *>(box)->isChecked(); };
        } else if (name == "key over key") {
            c.hovered = [] { return cap(44); }; // Space
            // The key under the middle of the bubble's body.
            c.below = [](const QRect &bubble) -> QWidget * {
                for (keyboardButCustom *k : DDataManager::instance()->getKeyButtonList())
                    if (k && k->isVisible() && k->getKeyDec() != 44 && globalRect(k).contains(bubble.center()))
                        return k;
                return nullptr;
            };
            c.clicked = [](QWidget *key) {
                return DDataManager::instance()->getKeyButtonClickedCode()
                       == static_cast<keyboardButCustom *>(key)->getKeyDec();
            };
        }
        return c;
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

    void clickGoesThroughTheBubble_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("what");
        const QList<QPair<const char *, int>> languages = {{"English", QtLinguist::English}, {"Arabic", QtLinguist::Arabic}};
        for (const auto &l : languages)
            for (const char *what : {"tab button over tab button", "tab button over check box", "key over key"})
                QTest::addRow("%s, %s", l.first, what) << l.second << QString::fromLatin1(what);
    }

    void clickGoesThroughTheBubble()
    {
        QFETCH(int, language);
        QFETCH(QString, what);
        QVERIFY(DAppllication::instance()->loadLanguage(language));
        QVERIFY2(m_main.startSimulator(), qPrintable(m_main.lastError()));
        QVERIFY(!m_main.sim->plug("VK75HE-RGB").isEmpty());
        QVERIFY2(m_main.open(), qPrintable(m_main.lastError()));
        QTRY_VERIFY(!page()->isDeviceOpening() && cap(44) && cap(44)->isVisible());
        const Case c = caseOf(what);
        if (c.prepare)
            c.prepare();
        if (QTest::currentTestFailed())
            return;

        // The pointer comes to rest on the hovered control and its bubble shows.
        QWidget *hovered = c.hovered();
        QVERIFY(hovered && hovered->isVisible());
        QVERIFY(m_main.desk.moveTo(MainWindowX11::centreOf(hovered)));
        ArrowWidget *bubble = nullptr;
        QTRY_VERIFY((bubble = visibleBubble()) != nullptr);
        QTest::qWait(300); // placed and drawn
        QTRY_VERIFY((bubble = visibleBubble()) != nullptr);
        const QRect body = bodyOnScreen(bubble);
        QWidget *below = c.below(body);
        QVERIFY2(below && below->isVisible(), "a control lies under the bubble");
        QVERIFY(!c.clicked(below));
        const QRect over = globalRect(below).intersected(body);
        QVERIFY2(!over.isEmpty(), qPrintable(QStringLiteral("the bubble %1,%2 %3x%4 lies over %5")
                                                 .arg(body.x()).arg(body.y()).arg(body.width()).arg(body.height())
                                                 .arg(nameOf(below))));
        MainWindowX11::saveScreen(QStringLiteral("hoverbubble_%1.png").arg(QTest::currentDataTag()).replace(' ', '_'));

        // Straight there and click, as quickly as a hand does: the bubble is
        // still shown when the button goes down.
        QVERIFY(m_main.desk.click(over.center()));
        QTRY_VERIFY2(c.clicked(below), qPrintable(nameOf(below) + QStringLiteral(" took no click")));
    }
};

VELKAN_MAIN_WINDOW_X11_TEST_MAIN(tst_HoverBubblesX11, "tst_hoverbubbles_x11_id")
#include "tst_hoverbubbles_x11.moc"
