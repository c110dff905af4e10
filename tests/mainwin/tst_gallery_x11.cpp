// The gallery: the main window under a window manager on the simulated
// VK75HE-RGB, VK87RGB and VK68W-RGB, in English, German, Japanese and Arabic, at its
// minimum size and maximised: every tab, function page, editor, dialog and
// explanation bubble (at the minimum size: they stand by their buttons
// whatever the window's size) is shown and, when VELKAN_SCREENSHOT_DIR is set, saved
// as <language>/<view>.png. In every view no label's text is wider than the
// room its widget gives it.
#include <QtTest>
#include <QtWidgets>

#include "DAppllication.h"
#include "DDataManager.h"
#include "DDevicePage.h"
#include "DMainWidget.h"
#include "LabelFit.h"
#include "QtLinguist.h"
#include "Screenshot.h"
#include "WindowTour.h"
#include "MainWindowX11.h"
#include "X11Desk.h"
#include "macro/DMacroPage.h"
#include "seniorKeys/DSeniorKeysPage.h"
#include "seniorKeys/DSnapTapPage.h"

#include <memory>

namespace {

const char *const kModels[] = {"VK75HE-RGB", "VK87RGB", "VK68W-RGB"};

// A view's name as a file name.
QString fileName(const QString &view)
{
    static const QRegularExpression other(QStringLiteral("[^A-Za-z0-9]+"));
    QString name = view;
    name.replace(QStringLiteral("toolButton_"), QString()).replace(QStringLiteral("pushButton_"), QString());
    return name.replace(other, QStringLiteral("_")).remove(QRegularExpression(QStringLiteral("^_|_$")));
}

} // namespace

class tst_GalleryX11 : public QObject
{
    Q_OBJECT

private:
    MainWindowX11 m_fx; // the desk, the simulator and the window
    QString m_language;
    int m_views = 0;
    // "<label>: ..." -> the first view it was cut in, per language.
    QMap<QString, QString> m_cut;
    WindowTour m_tour{[this](const QString &view) { look(view); }, [this](const QString &view) { look(view); }};

    DDevicePage *page() const { return m_fx.page(); }

    // One view: its picture saved, its labels measured.
    void look(const QString &view)
    {
        QRect area;
        QList<QPointer<QWidget>> shown; // events run below; a box may go
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (!w->isVisible() || w->windowType() == Qt::Desktop)
                continue;
            shown << w;
            area |= w->frameGeometry();
        }
        QCoreApplication::processEvents();
        ++m_views;
        saveScreenshot(QStringLiteral("%1/%2.png").arg(m_language, fileName(view)), area);
        // A message box just shown can be measured before its layout has
        // run (its text 30 px wide); what is still cut a moment later is cut.
        QTest::qWaitFor([&] {
            for (const QPointer<QWidget> &w : qAsConst(shown))
                if (w && !labelsCutShort(w).isEmpty())
                    return false;
            return true;
        }, 1500);
        for (const QPointer<QWidget> &w : qAsConst(shown)) {
            if (!w)
                continue;
            for (const QString &cut : labelsCutShort(w)) {
                const QString label = QStringLiteral("%1 %2").arg(QString::fromLatin1(w->metaObject()->className()),
                                                                   cut.section(QLatin1Char(':'), 0, 0));
                if (!m_cut.contains(label))
                    m_cut.insert(label, QStringLiteral("%1 in %2 [%3]").arg(cut, QString::fromLatin1(w->metaObject()->className()), view));
            }
        }
    }

    bool openWindow()
    {
        if (!m_fx.start())
            return false;
        for (const char *model : kModels)
            if (m_fx.plug(QLatin1String(model)).isEmpty())
                return false;
        DevicePageFixture::WindowOptions o = DevicePageFixture::noKeyboard();
        o.prepare = [this](DMainWidget &w) { m_tour.setWindow(&w); };
        if (!m_fx.openWindow(o) || !m_fx.desk.activate(m_fx.window->winId()))
            return false;
        return QTest::qWaitForWindowActive(m_fx.window.get());
    }

    // The window at its minimum size, or maximised (as its own button does).
    bool setSize(bool maximised)
    {
        if (maximised) {
            m_fx.window->showMaximized();
        } else {
            m_fx.window->showNormal();
            m_fx.window->resize(m_fx.window->minimumSize());
        }
        const QSize wanted = maximised ? m_fx.window->screen()->availableGeometry().size() : m_fx.window->minimumSize();
        QDeadlineTimer deadline(10000);
        while (!deadline.hasExpired()
               && (maximised ? m_fx.window->frameGeometry().width() < wanted.width() - 2 : m_fx.window->size() != wanted))
            QTest::qWait(20);
        QTest::qWait(100);
        return m_fx.window->isMaximized() == maximised;
    }

    void editorsAndDialogs(const QString &size)
    {
        m_tour.visitEditor<DMacroPage>(size + QStringLiteral(" macro editor"), &DMainWidget::onShowMacroPage,
                                       &DMainWidget::getMacroPage);
        m_tour.visitEditor<DSeniorKeysPage>(size + QStringLiteral(" advanced-key editor"),
                                            &DMainWidget::onShowSeniorKeysPage, &DMainWidget::getSeniorKeysPage);
        m_tour.visitEditor<DSnapTapPage>(size + QStringLiteral(" SnapTap editor"), &DMainWidget::onShowSnapTapPage,
                                         &DMainWidget::getSnapTapPage);
        m_tour.visitSettings(size + QStringLiteral(" settings"));
        m_tour.visitUpgradeDialog(size + QStringLiteral(" upgrade dialog"));
        m_tour.visitResetQuestion(size + QStringLiteral(" reset question"));
        m_tour.visitFirmwareDialog(size + QStringLiteral(" firmware dialog"));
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
        DAppllication::instance()->loadLanguage(QtLinguist::English);
        QApplication::setLayoutDirection(Qt::LeftToRight);
    }

    // The check itself: a label too narrow for its text is found, one that
    // wraps or elides is not.
    void labelCheckFindsCutText()
    {
        QWidget box;
        auto *cut = new QLabel(QStringLiteral("A rather long caption"), &box);
        cut->setObjectName(QStringLiteral("label_Cut"));
        cut->setGeometry(0, 0, 40, 20);
        auto *wrapped = new QLabel(QStringLiteral("A rather long caption"), &box);
        wrapped->setWordWrap(true);
        wrapped->setGeometry(0, 20, 40, 60);
        auto *elided = new QLabel(&box);
        elided->setGeometry(0, 80, 40, 20);
        elided->setText(elided->fontMetrics().elidedText(QStringLiteral("A rather long caption"), Qt::ElideRight, 40));
        auto *rich = new QLabel(QStringLiteral("<b>A rather long caption</b>"), &box);
        rich->setObjectName(QStringLiteral("label_Rich"));
        rich->setGeometry(0, 100, 40, 20);
        box.show();
        // The check reads sizes and fonts, not the screen: a window manager
        // slow to map the box changes nothing.
        if (!QTest::qWaitForWindowExposed(&box))
            qWarning("the box was not exposed; checked as laid out");
        const QStringList found = labelsCutShort(&box);
        QCOMPARE(found.size(), 2);
        QVERIFY(found.at(0).startsWith(QLatin1String("label_Cut:")));
        QVERIFY(found.at(1).startsWith(QLatin1String("label_Rich:")));
        cut->resize(cut->sizeHint().width(), 20);
        rich->resize(rich->sizeHint().width(), 20);
        QVERIFY2(labelsCutShort(&box).isEmpty(), qPrintable(labelsCutShort(&box).join('\n')));
    }

    void gallery_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("English") << int(QtLinguist::English);
        QTest::newRow("German") << int(QtLinguist::German);
        QTest::newRow("Japanese") << int(QtLinguist::Japanese);
        QTest::newRow("Arabic") << int(QtLinguist::Arabic);
    }

    void gallery()
    {
        QFETCH(int, language);
        m_language = QString::fromLatin1(QTest::currentDataTag());
        m_cut.clear();
        m_views = 0;
        // As the settings dialog leaves it: the stored choice, then the translator.
        QSettings(DDataManager::instance()->getUserConfigPath() + QStringLiteral("/VelkanConfig.ini"),
                  QSettings::IniFormat)
            .setValue(QStringLiteral("Language/selectLanguageIndex"), language);
        QVERIFY(DAppllication::instance()->loadLanguage(language));
        QVERIFY(openWindow());
        QCOMPARE(m_fx.window->layoutDirection(), language == QtLinguist::Arabic ? Qt::RightToLeft : Qt::LeftToRight);

        for (bool maximised : {false, true}) {
            const QString size = maximised ? QStringLiteral("max") : QStringLiteral("min");
            QVERIFY2(setSize(maximised), qPrintable(size));
            for (const char *model : kModels) {
                QVERIFY2(m_tour.openKeyboard(QLatin1String(model), 3), model);
                QTest::qWait(200); // the picture and pages are filled after the open
                // The bubbles stand by their buttons whatever the window's size: looked at once.
                m_tour.setBubbles(!maximised);
                m_tour.visitTabs(QStringLiteral("%1 %2").arg(QLatin1String(model), size), true);
                if (QTest::currentTestFailed())
                    return;
            }
            QVERIFY(m_tour.openKeyboard(QStringLiteral("VK75HE-RGB"), 3));
            editorsAndDialogs(size);
            if (QTest::currentTestFailed())
                return;
        }
        qInfo().noquote() << m_language << m_views << "views";
        QStringList cut = m_cut.values();
        QVERIFY2(cut.isEmpty(), qPrintable(QStringLiteral("%1: %2 labels cut:\n  ").arg(m_language).arg(cut.size())
                                            + cut.join(QStringLiteral("\n  "))));
    }
};

VELKAN_MAIN_WINDOW_X11_TEST_MAIN(tst_GalleryX11, "tst_gallery_x11_id")

#include "tst_gallery_x11.moc"
