// A language change seen from each tab and each key-function page of the main
// window, with a simulated keyboard open, a key selected and the picture
// zoomed (the rows of one keyboard share a window): in the new language the page keeps its looks (style sheets and
// fonts), the selected key and the zoom; switched back, every widget shows
// exactly what it showed before. The language is chosen in the settings
// dialog, opened with a click. Screenshots are written when
// VELKAN_SCREENSHOT_DIR is set.
#include <QtTest>
#include <QtWidgets>

#include "CbNotice.h"
#include "CustomButton.h"
#include "DDataManager.h"
#include "DDevicePage.h"
#include "DMainWidget.h"
#include "DSettingsDia.h"
#include "MainWindowX11.h"
#include "QtLinguist.h"
#include "X11Desk.h"
#include "customKeys/DCustomKeysPage.h"
#include "hidDeviceJoinFrame.h"
#include "keyboardButCustom.h"
#include "ui_DMainWidget.h"

#include <memory>

namespace {

QPoint centreOf(const QWidget *w) { return w->mapToGlobal(w->rect().center()); }

// Where a widget sits, for messages.
QString pathOf(const QWidget *w, const QWidget *top)
{
    QStringList parts;
    for (; w && w != top; w = w->parentWidget())
        parts.prepend(w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName());
    return parts.join('/');
}

// What a widget shows and how it looks, one text per aspect.
struct Shown
{
    QString path;
    QMap<QString, QString> looks; // style sheet and font: the same in every language
    QMap<QString, QString> state; // texts, choices and values
};

QMap<const QWidget *, Shown> snapshot(QWidget *top)
{
    QMap<const QWidget *, Shown> all;
    for (QWidget *w : top->findChildren<QWidget *>()) {
        if (w->isWindow() || qobject_cast<CbNotice *>(w))
            continue; // dialogs and bubbles of their own; toasts, which go by time
        Shown s;
        s.path = pathOf(w, top);
        s.looks["styleSheet"] = w->styleSheet();
        s.looks["font"] = w->font().toString();
        s.state["hidden"] = w->isHidden() ? "yes" : "no";
        if (auto *l = qobject_cast<QLabel *>(w)) {
            if (!l->movie())
                s.state["text"] = l->text();
        } else if (auto *b = qobject_cast<QAbstractButton *>(w)) {
            s.state["text"] = b->text();
            s.state["checked"] = b->isChecked() ? "yes" : "no";
        } else if (auto *e = qobject_cast<QLineEdit *>(w)) {
            s.state["text"] = e->text();
            s.state["placeholder"] = e->placeholderText();
        } else if (auto *c = qobject_cast<QComboBox *>(w)) {
            s.state["index"] = QString::number(c->currentIndex());
            s.state["text"] = c->currentText();
        } else if (auto *sl = qobject_cast<QAbstractSlider *>(w)) {
            s.state["value"] = QString::number(sl->value());
        } else if (auto *sp = qobject_cast<QAbstractSpinBox *>(w)) {
            s.state["text"] = sp->text();
        } else if (auto *st = qobject_cast<QStackedWidget *>(w)) {
            s.state["page"] = QString::number(st->currentIndex());
        }
        all.insert(w, s);
    }
    return all;
}

// Whether the second look is the first with only a smaller type put into
// the widget's own, otherwise empty, sheet.
bool fittedSmaller(const Shown &before, const Shown &after)
{
    static const QRegularExpression typeOnly(QStringLiteral("^font: \\d+ (\\d+)pt \"[^\"]*\";$"));
    const QRegularExpressionMatch m = typeOnly.match(after.looks.value("styleSheet"));
    if (!before.looks.value("styleSheet").isEmpty() || !m.hasMatch())
        return false;
    QFont was;
    was.fromString(before.looks.value("font"));
    return m.captured(1).toInt() < was.pointSize();
}

// Differences between two snapshots of the same widgets, in the looks only
// or in everything.
QStringList differences(const QMap<const QWidget *, Shown> &before, const QMap<const QWidget *, Shown> &after,
                        bool looksOnly)
{
    QStringList out;
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (!after.contains(it.key()))
            continue;
        const Shown &a = it.value();
        const Shown &b = after.value(it.key());
        auto compare = [&](const QMap<QString, QString> &x, const QMap<QString, QString> &y) {
            for (auto p = x.cbegin(); p != x.cend(); ++p)
                if (y.value(p.key()) != p.value())
                    out << QStringLiteral("%1 %2: \"%3\" -> \"%4\"")
                               .arg(a.path, p.key(), p.value().left(120), y.value(p.key()).left(120));
        };
        // A translation too long for its place is shown in a smaller type,
        // set in the widget's own sheet (TextFit): that is the fit, not a lost look.
        if (!(looksOnly && fittedSmaller(a, b)))
            compare(a.looks, b.looks);
        if (!looksOnly)
            compare(a.state, b.state);
    }
    return out;
}

// A snapshot once the window has settled: pages built on first use style
// themselves a moment later.
QMap<const QWidget *, Shown> settledSnapshot(QWidget *top)
{
    QMap<const QWidget *, Shown> last = snapshot(top);
    QDeadlineTimer deadline(15000);
    while (!deadline.hasExpired()) {
        QTest::qWait(400);
        QMap<const QWidget *, Shown> now = snapshot(top);
        if (differences(last, now, false).isEmpty() && now.size() == last.size())
            return now;
        last = now;
    }
    return last;
}

} // namespace

class tst_LanguageSwitchX11 : public QObject
{
    Q_OBJECT

private:
    QtLinguist m_linguist;
    MainWindowX11 m_fx; // the desk, the simulator and the window
    QString m_model; // the keyboard open in m_fx.window

    DDevicePage *page() const { return m_fx.page(); }

    // The language, chosen as a user does: the settings button, the language
    // list, the dialog's close button.
    bool chooseLanguage(const QString &entry)
    {
        m_fx.desk.click(centreOf(m_fx.window->form()->pushButton_Setting));
        QPointer<DSettingsDia> dialog;
        QDeadlineTimer deadline(10000);
        while (!(dialog = m_fx.window->findChild<DSettingsDia *>()) && !deadline.hasExpired())
            QTest::qWait(20);
        if (!dialog || !QTest::qWaitForWindowExposed(dialog))
            return false;
        auto *languages = dialog->findChild<QComboBox *>("comboBox_Language");
        if (!languages || languages->findText(entry) < 0)
            return false;
        languages->setCurrentIndex(languages->findText(entry));
        m_fx.desk.click(centreOf(dialog->findChild<QPushButton *>("pushButton_Close")));
        while (dialog && dialog->isVisible() && !deadline.hasExpired())
            QTest::qWait(20);
        QTest::qWait(300);
        return !dialog || !dialog->isVisible();
    }

private slots:
    void initTestCase()
    {
        if (!MainWindowX11::onX11())
            QSKIP("needs an X server");
        // A plain application object here, so not startDesk(): it hides the
        // application's own window.
        QVERIFY2(m_fx.desk.start(), qPrintable(m_fx.desk.lastError()));
        DDataManager::instance();
        DSettingsDia::setLanguageLoader([this](int index) { return m_linguist.loadLanguage(index); });
        QVERIFY(m_linguist.loadLanguage(QtLinguist::English));
    }

    void cleanupTestCase()
    {
        m_fx.stop();
        DSettingsDia::setLanguageLoader({});
    }

    void cleanup()
    {
        // Rows of one keyboard share the window while they pass.
        if (!QTest::currentTestFailed())
            return;
        m_fx.stop();
        m_linguist.loadLanguage(QtLinguist::English);
    }


    void pagesKeepWhatTheyShow_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("tab");      // the device page's tab button
        QTest::addColumn<QString>("function"); // a function button of the customisation tab, or empty
        const char *const functions[] = {"toolButton_Default", "toolButton_Macro", "toolButton_RemapKey",
                                         "toolButton_Mouse", "toolButton_Text", "toolButton_Multimedia",
                                         "toolButton_CombinationKey", "toolButton_OpenApp", "toolButton_Shortcuts",
                                         "toolButton_KeyConfigFunction", "toolButton_SeniorKeys"};
        for (const char *f : functions)
            QTest::newRow(f + 11) << "VK75HE-RGB" << "toolButton_CustomKey" << f;
        QTest::newRow("performance tab") << "VK75HE-RGB" << "toolButton_Performance" << "";
        QTest::newRow("trigger setting tab") << "VK75HE-RGB" << "toolButton_TriggerSetting" << "";
        QTest::newRow("KBLightAbout") << "VK87RGB" << "toolButton_CustomKey" << "toolButton_KBLightAbout";
        QTest::newRow("SideLightAbout") << "VK87RGB" << "toolButton_CustomKey" << "toolButton_SideLightAbout";
        QTest::newRow("light setting tab") << "VK87RGB" << "toolButton_LightConfig" << "";
    }

    void pagesKeepWhatTheyShow()
    {
        QFETCH(QString, model);
        QFETCH(QString, tab);
        QFETCH(QString, function);
        if (!m_fx.window || m_model != model) {
            m_fx.stop();
            QVERIFY2(m_fx.start(), qPrintable(m_fx.lastError()));
            m_fx.plug(model);
            m_model = model;
            QVERIFY2(m_fx.openWindow(), qPrintable(m_fx.lastError()));
        }
        QVERIFY(m_fx.desk.activate(m_fx.window->winId()));
        QVERIFY(QTest::qWaitForWindowActive(m_fx.window.get()));

        // U selected on the picture (which opens the customisation tab), the
        // tab or function of the row, then the picture zoomed in a step.
        auto *tabButton = page()->findChild<QAbstractButton *>(tab);
        QVERIFY2(tabButton && tabButton->isVisible(), qPrintable(tab));
        if (!function.isEmpty()) {
            m_fx.desk.click(centreOf(tabButton));
            QTRY_VERIFY(page()->customKeysPage()->isVisible());
        }
        keyboardButCustom *u = DDataManager::instance()->getKeyDecButtonMap().value(24);
        QVERIFY(u);
        m_fx.desk.click(centreOf(u));
        QTRY_COMPARE(DDataManager::instance()->getKeyButtonClickedCode(), 24);
        if (!function.isEmpty()) {
            auto *button = page()->customKeysPage()->findChild<CustomButton *>(function);
            QVERIFY2(button, qPrintable(function));
            if (!button->isVisible())
                QSKIP(qPrintable(function + " is not offered for " + model));
            // The page may still be laying out its buttons.
            QVERIFY(m_fx.clickOn(button));
            QTRY_VERIFY(button->isChecked());
            QTRY_COMPARE(page()->customKeysPage()->keyCaptionLabel()->text(), QStringLiteral("U"));
        } else {
            m_fx.desk.click(centreOf(tabButton));
            QTRY_VERIFY(!page()->customKeysPage()->isVisible());
        }
        auto *zoom = page()->findChild<QLabel *>("label_Multiple");
        const QString zoomBefore = zoom->text();
        const bool largest = zoomBefore == QLatin1String("2.0");
        m_fx.desk.click(centreOf(page()->findChild<QPushButton *>(largest ? "pushButton_MoreSmall" : "pushButton_MoreBig")));
        QTRY_VERIFY(zoom->text() != zoomBefore);
        const QMap<const QWidget *, Shown> before = settledSnapshot(m_fx.window.get());
        const QString row = QTest::currentDataTag();
        if (row == "Macro")
            QVERIFY(MainWindowX11::saveScreen("language_switch_before.png"));

        auto *keyLabel = page()->customKeysPage()->keyCaptionLabel();
        const QString key = keyLabel->text();
        const QString zoomText = zoom->text();
        const QSize picture = page()->picture()->pictureSpace()->size();
        const QString tabText = tabButton->text();

        QVERIFY(chooseLanguage(QString::fromUtf8("Deutsch")));
        QVERIFY2(tabButton->text() != tabText, "the window was not translated");
        QStringList changed = differences(before, settledSnapshot(m_fx.window.get()), true);
        if (row == "Macro")
            QVERIFY(MainWindowX11::saveScreen("language_switch_german.png"));
        QCOMPARE(keyLabel->text(), key);
        QCOMPARE(zoom->text(), zoomText);
        QCOMPARE(page()->picture()->pictureSpace()->size(), picture);
        QVERIFY2(changed.isEmpty(), qPrintable("looks changed by the language:\n  " + changed.join("\n  ")));

        QVERIFY(chooseLanguage(QStringLiteral("English")));
        QCOMPARE(tabButton->text(), tabText);
        changed = differences(before, settledSnapshot(m_fx.window.get()), false);
        QVERIFY2(changed.isEmpty(), qPrintable("not as before the language changes:\n  " + changed.join("\n  ")));
    }
};

QTEST_MAIN(tst_LanguageSwitchX11)
#include "tst_languageswitch_x11.moc"
