// Every tab, function page, editor and dialog of the main window, opened on
// the simulated VK75HE-RGB, VK87RGB and VK68W-RGB in every theme the settings can
// hold (the five theme indexes, each with the background picture off and on):
// Qt prints no style-sheet or colour warning, and every colour written in a
// style sheet or a rich text is one Qt reads (rgb() with three numbers,
// rgba() with four, no placeholder left unfilled). Hover and pressed rules
// are only evaluated when the pointer is on a widget, so the texts are read
// as well as the warnings. The customisation tab's function pages are shown
// once per background setting; every other theme restyles them where they
// are. Screenshots are written when VELKAN_SCREENSHOT_DIR is set.
#include <QtTest>
#include <QtWidgets>

#include "DAppllication.h"
#include "DDataManager.h"
#include "DDeviceListItem.h"
#include "DDevicePage.h"
#include "DMainWidget.h"
#include "DSettingsDia.h"
#include "Screenshot.h"
#include "WindowTour.h"
#include "MainWindowX11.h"
#include "X11Desk.h"
#include "hidDeviceJoinFrame.h"
#include "keySelectFrame.h"
#include "keyboardButCustom.h"
#include "macro/DMacroPage.h"
#include "seniorKeys/DSeniorKeysPage.h"
#include "seniorKeys/DSnapTapPage.h"
#include "upgrade/DFirwareInfoShow.h"
#include "upgrade/DUpdateAppInfromDia.h"
#include "upgrade/DUpdateFirmwareDia.h"

#include <memory>

namespace {

QStringList g_warnings;
QtMessageHandler g_previous = nullptr;

void collectStyleWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    static const QRegularExpression style(
        QStringLiteral("QCssParser|Could not parse|parseColorValue|style ?sheet|QStyleSheetStyle|QColor::"),
        QRegularExpression::CaseInsensitiveOption);
    if (type != QtDebugMsg && type != QtInfoMsg && style.match(message).hasMatch())
        g_warnings << message;
    if (g_previous)
        g_previous(type, context, message);
}

// Colours in a style sheet or rich text that Qt would not read as written.
QStringList unreadableColours(const QString &text)
{
    static const QRegularExpression function(QStringLiteral("\\b(rgba?|hsva?|hsla?)\\s*\\(([^)]*)\\)"),
                                             QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression number(QStringLiteral("^\\s*[0-9]+(\\.[0-9]+)?%?\\s*$"));
    static const QRegularExpression placeholder(QStringLiteral("%[0-9]"));
    QStringList bad;
    auto it = function.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        const QStringList args = m.captured(2).split(QLatin1Char(','));
        const int wanted = m.captured(1).size() == 4 ? 4 : 3;
        bool ok = args.size() == wanted;
        for (const QString &a : args)
            ok = ok && number.match(a).hasMatch();
        if (!ok)
            bad << m.captured(0);
    }
    if (placeholder.match(text).hasMatch())
        bad << QStringLiteral("unfilled placeholder in \"%1\"").arg(text.left(80));
    return bad;
}

struct ThemeState
{
    int index;
    bool backgroundPicture;
    QString name() const
    {
        return QStringLiteral("theme %1, background picture %2").arg(index).arg(backgroundPicture ? "on" : "off");
    }
};

QList<ThemeState> everyTheme()
{
    QList<ThemeState> states;
    for (bool picture : {false, true})
        for (int index = 0; index <= 4; ++index)
            states.append({index, picture});
    return states;
}

} // namespace

class tst_StyleWarningsX11 : public QObject
{
    Q_OBJECT

private:
    MainWindowX11 m_fx; // the desk, the simulator and the window
    QStringList m_problems;
    WindowTour m_tour{[this](const QString &step) { check(step); }};

    // Warnings printed since the last check, and colours in every style sheet
    // and rich text of the application's widgets now, noted with the step.
    void check(const QString &step)
    {
        QCoreApplication::processEvents();
        for (const QString &w : qAsConst(g_warnings))
            m_problems << QStringLiteral("%1: %2").arg(step, w);
        g_warnings.clear();
        QStringList texts{qApp->styleSheet()};
        QStringList owners{QStringLiteral("application")};
        for (QWidget *w : QApplication::allWidgets()) {
            texts << w->styleSheet();
            owners << QStringLiteral("%1 %2").arg(QString::fromLatin1(w->metaObject()->className()), w->objectName());
            if (auto *l = qobject_cast<QLabel *>(w)) {
                texts << l->text();
                owners << QStringLiteral("text of QLabel %1").arg(l->objectName());
            }
        }
        for (int i = 0; i < texts.size(); ++i)
            for (const QString &bad : unreadableColours(texts.at(i)))
                m_problems << QStringLiteral("%1: %2: %3").arg(step, owners.at(i), bad);
        m_problems.removeDuplicates();
    }

    void applyTheme(const ThemeState &state)
    {
        // What the settings dialog does for a theme or the background picture.
        DDataManager *dm = DDataManager::instance();
        dm->setBgImageUsing(state.backgroundPicture);
        dm->loadThemeColors(state.index);
        m_fx.window->onChangAppTheme(state.index);
        WindowTour::settle(m_fx.window.get());
        check(state.name() + QStringLiteral(": window restyled"));
    }

    bool openWindow()
    {
        if (!m_fx.start())
            return false;
        for (const char *model : {"VK75HE-RGB", "VK87RGB", "VK68W-RGB"})
            if (m_fx.plug(QLatin1String(model)).isEmpty())
                return false;
        DevicePageFixture::WindowOptions o = DevicePageFixture::noKeyboard();
        o.prepare = [this](DMainWidget &w) { m_tour.setWindow(&w); };
        return m_fx.openWindow(o);
    }

private slots:
    void initTestCase()
    {
        if (!MainWindowX11::onX11())
            QSKIP("needs an X server");
        QVERIFY2(m_fx.startDesk(), qPrintable(m_fx.desk.lastError()));
        g_previous = qInstallMessageHandler(collectStyleWarnings);
        QVERIFY(openWindow());
        check(QStringLiteral("start-up"));
    }

    void cleanupTestCase()
    {
        m_fx.stop();
        qInstallMessageHandler(g_previous);
        DDataManager *dm = DDataManager::instance();
        dm->setBgImageUsing(false);
        dm->loadThemeColors(0);
    }

    void init() { m_problems.clear(); }

    // The self-check: a sheet Qt warns about and one whose colours it cannot
    // read are both caught.
    void theChecksCatchBadColours()
    {
        QLabel probe(QStringLiteral("probe"));
        probe.setStyleSheet(QStringLiteral("QLabel{color: rgb(1,2,3,4); background-color: rgba(1,2,3);}"
                                           "QLabel:hover{border:1px solid rgb(%1);}"));
        probe.show();
        QVERIFY(QTest::qWaitForWindowExposed(&probe));
        WindowTour::settle(&probe);
        check(QStringLiteral("probe"));
        QVERIFY2(m_problems.filter(QStringLiteral("QCssParser")).size() >= 1, qPrintable(m_problems.join('\n')));
        QVERIFY(m_problems.filter(QStringLiteral("rgb(1,2,3,4)")).size() >= 1);
        QVERIFY(m_problems.filter(QStringLiteral("rgba(1,2,3)")).size() >= 1);
        QVERIFY(m_problems.filter(QStringLiteral("rgb(%1)")).size() >= 1);
        probe.close();
        probe.setStyleSheet(QString());
        g_warnings.clear();
        m_problems.clear();
    }

    void pagesOfEachKeyboard_data()
    {
        QTest::addColumn<QString>("keyboard");
        QTest::newRow("VK75HE-RGB") << "VK75HE-RGB";
        QTest::newRow("VK87RGB") << "VK87RGB";
        QTest::newRow("VK68W-RGB") << "VK68W-RGB";
    }

    void pagesOfEachKeyboard()
    {
        QFETCH(QString, keyboard);
        QVERIFY2(m_tour.openKeyboard(keyboard, 3), qPrintable(keyboard + " did not open"));
        for (const ThemeState &state : everyTheme()) {
            applyTheme(state);
            m_tour.visitTabs(keyboard + QStringLiteral(", ") + state.name(), state.index == 0);
            if (!state.backgroundPicture && state.index <= 1)
                saveScreenshot(QStringLiteral("style_%1_theme%2.png").arg(keyboard).arg(state.index));
        }
        QVERIFY2(m_problems.isEmpty(), qPrintable(QStringLiteral("%1 problems:\n  ").arg(m_problems.size())
                                                  + m_problems.mid(0, 60).join(QStringLiteral("\n  "))));
    }

    void macroEditor()
    {
        QVERIFY(m_tour.openKeyboard(QStringLiteral("VK75HE-RGB"), 3));
        for (const ThemeState &state : everyTheme()) {
            applyTheme(state);
            m_tour.visitEditor<DMacroPage>(state.name() + QStringLiteral(": macro editor"), &DMainWidget::onShowMacroPage,
                                    &DMainWidget::getMacroPage);
            if (QTest::currentTestFailed())
                return;
        }
        QVERIFY2(m_problems.isEmpty(), qPrintable(QStringLiteral("%1 problems:\n  ").arg(m_problems.size())
                                                  + m_problems.mid(0, 60).join(QStringLiteral("\n  "))));
    }

    void editorsAndDialogs()
    {
        QVERIFY(m_tour.openKeyboard(QStringLiteral("VK75HE-RGB"), 3));
        for (const ThemeState &state : everyTheme()) {
            applyTheme(state);
            const QString name = state.name();
            m_tour.visitEditor<DSeniorKeysPage>(name + QStringLiteral(": advanced-key editor"),
                                         &DMainWidget::onShowSeniorKeysPage, &DMainWidget::getSeniorKeysPage);
            m_tour.visitEditor<DSnapTapPage>(name + QStringLiteral(": SnapTap editor"), &DMainWidget::onShowSnapTapPage,
                                      &DMainWidget::getSnapTapPage);
            m_tour.visitSettings(name + QStringLiteral(": settings dialog"));
            m_tour.visitUpgradeDialog(name + QStringLiteral(": upgrade dialog"));
            m_tour.visitResetQuestion(name + QStringLiteral(": reset question"));
            m_tour.visitFirmwareDialog(name + QStringLiteral(": firmware dialog"));
            if (QTest::currentTestFailed())
                return;
        }
        QVERIFY2(m_problems.isEmpty(), qPrintable(QStringLiteral("%1 problems:\n  ").arg(m_problems.size())
                                                  + m_problems.mid(0, 60).join(QStringLiteral("\n  "))));
    }
};

VELKAN_MAIN_WINDOW_X11_TEST_MAIN(tst_StyleWarningsX11, "tst_stylewarnings_x11_id")

#include "tst_stylewarnings_x11.moc"
