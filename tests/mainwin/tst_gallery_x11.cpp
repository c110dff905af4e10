// The gallery: the main window under a window manager on the simulated
// VK75HE-RGB, VK87RGB and VK68W-RGB, in English, German, Japanese and Arabic, at its
// minimum size and maximised: every tab, function page, editor, dialog and
// explanation bubble (at the minimum size: they stand by their buttons
// whatever the window's size) is shown and, when VELKAN_SCREENSHOT_DIR is set, saved
// as <language>/<view>.png. Every view passes the layout-fit check
// (LayoutFit.h): no widget sticks out of its parent or lies over a sibling,
// no text runs out of its widget or against its border.
#include <QtTest>
#include <QtWidgets>

#include "DAppllication.h"
#include "DDataManager.h"
#include "DDevicePage.h"
#include "DMainWidget.h"
#include "LayoutFit.h"
#include "QtLinguist.h"
#include "RightToLeft.h"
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
    // A fault (its numbers left out) -> the fault in the first view it was seen in, per language.
    QMap<QString, QString> m_faults;
    WindowTour m_tour{[this](const QString &view) { look(view); }, [this](const QString &view) { look(view); }};

    DDevicePage *page() const { return m_fx.page(); }

    // One view: its picture saved, its layout checked.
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
        // run (its text 30 px wide); what is still wrong a moment later is wrong.
        (void)QTest::qWaitFor([&] {
            for (const QPointer<QWidget> &w : qAsConst(shown))
                if (qobject_cast<QMessageBox *>(w) && !layoutFaults(w).isEmpty())
                    return false;
            return true;
        }, 1500);
        static const QRegularExpression numbers(QStringLiteral("[-0-9.]+"));
        for (const QPointer<QWidget> &w : qAsConst(shown)) {
            if (!w)
                continue;
            for (const QString &fault : layoutFaults(w)) {
                // One report per fault and language, with the first view it was seen in.
                const QString key = QString::fromLatin1(w->metaObject()->className()) + QString(fault).remove(numbers);
                if (!m_faults.contains(key))
                    m_faults.insert(key, QStringLiteral("%1 in %2 [%3]").arg(fault, QString::fromLatin1(w->metaObject()->className()), view));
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
        // The pointer out of the way: a key's hover tip is not a view of the
        // tour, and would stand wherever the last test left the pointer.
        if (!m_fx.desk.moveTo(QPoint(0, 0)))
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

    // The check itself, on small fixtures: what it must find (a name in the
    // fault), and what lies outside or over another widget by design.
    void layoutCheck_data()
    {
        QTest::addColumn<int>("fixture");
        QTest::addColumn<QString>("found"); // empty: no fault
        const QStringList names{"label too narrow", "label wrapped", "label elided", "rich text too narrow",
                                "text against its own border", "text behind padding",
                                "icon button right to left", "icon button right to left, centred",
                                "radio against its frame's line", "radio clear of its frame's line",
                                "check box too narrow", "child outside its parent", "transparent margin outside",
                                "siblings squeezed together", "overlay over laid-out siblings",
                                "layer over a picture", "partial overlap without a layout",
                                "content of a scroll area", "hidden page of a stack"};
        const QStringList found{"label_Cut", "", "", "label_Rich", "label_Boxed", "", "pushButton_Icon", "",
                                "radioButton_Line", "", "checkBox_Cut", "outside its parent", "", "overlaps",
                                "", "", "overlaps", "", ""};
        for (int i = 0; i < names.size(); ++i)
            QTest::newRow(qPrintable(names.at(i))) << i << found.at(i);
    }
    void layoutCheck()
    {
        QFETCH(int, fixture);
        QFETCH(QString, found);
        const QString longText = QStringLiteral("A rather long caption");
        QWidget box;
        box.resize(300, 200);
        auto *grid = new QVBoxLayout(&box);
        QPixmap red(16, 16);
        red.fill(Qt::red);
        switch (fixture) {
        case 0: // label too narrow
        case 1: // label wrapped
        case 2: { // label elided
            auto *l = new QLabel(longText);
            l->setObjectName(QStringLiteral("label_Cut"));
            l->setFixedSize(fixture == 1 ? 70 : 40, fixture == 1 ? 80 : 20);
            l->setWordWrap(fixture == 1);
            if (fixture == 2)
                l->setText(l->fontMetrics().elidedText(longText, Qt::ElideRight, 40));
            grid->addWidget(l);
            break;
        }
        case 3: {
            auto *l = new QLabel(QStringLiteral("<b>A rather long caption</b>"));
            l->setObjectName(QStringLiteral("label_Rich"));
            l->setFixedSize(40, 20);
            grid->addWidget(l);
            break;
        }
        case 4: // text against its own border
        case 5: { // the same behind padding
            auto *l = new QLabel(QStringLiteral("Wall"));
            l->setObjectName(QStringLiteral("label_Boxed"));
            l->setIndent(0); // a framed label indents its text by itself
            l->setStyleSheet(fixture == 4 ? QStringLiteral("QLabel{border: 2px solid black;}")
                                          : QStringLiteral("QLabel{border: 2px solid black; padding: 0 4px;}"));
            grid->addWidget(l);
            break;
        }
        case 6: // icon button right to left: Qt draws its text against the border
        case 7: {
            box.setLayoutDirection(Qt::RightToLeft);
            auto *b = new QPushButton(QStringLiteral("Download to the keyboard"));
            b->setObjectName(QStringLiteral("pushButton_Icon"));
            b->setIcon(QIcon(red));
            b->setMinimumWidth(260);
            b->setStyleSheet(QStringLiteral("QPushButton{border: 2px solid black;}")
                             + (fixture == 7 ? RightToLeft::centredIconAndText() : QString()));
            grid->addWidget(b);
            break;
        }
        case 8: // radio against its frame's line, right to left
        case 9: {
            box.setLayoutDirection(Qt::RightToLeft);
            auto *frame = new QFrame;
            frame->setFrameShape(QFrame::Box);
            auto *row = new QHBoxLayout(frame);
            row->setContentsMargins(fixture == 8 ? 0 : 3, 0, fixture == 8 ? 0 : 3, 0);
            auto *r = new QRadioButton(QStringLiteral("Mouse event"));
            r->setObjectName(QStringLiteral("radioButton_Line"));
            row->addWidget(r);
            grid->addWidget(frame);
            // Against the line: short of the slack the button asks for.
            frame->setFixedWidth(r->sizeHint().width() + frame->frameWidth() * 2 + (fixture == 8 ? -6 : 6));
            break;
        }
        case 10: {
            auto *c = new QCheckBox(longText, &box);
            c->setObjectName(QStringLiteral("checkBox_Cut"));
            c->setGeometry(0, 0, 60, 20);
            break;
        }
        case 11: // child outside its parent
        case 12: { // a transparent margin outside draws nothing there
            auto *inner = new QWidget(&box);
            inner->setGeometry(0, 0, 100, 50);
            auto *child = new QFrame(inner);
            child->setGeometry(80, 10, 40, 20);
            if (fixture == 11) {
                child->setAutoFillBackground(true);
                child->setPalette(QPalette(Qt::red));
            }
            break;
        }
        case 13: { // a layout squeezed below its minimum puts siblings over each other
            auto *row = new QWidget(&box);
            row->setFixedSize(100, 30);
            auto *h = new QHBoxLayout(row);
            for (int i = 0; i < 2; ++i) {
                auto *f = new QFrame;
                f->setMinimumWidth(60);
                f->setMaximumWidth(40); // the minimum wins in the widget, not in the layout
                h->addWidget(f);
            }
            row->setLayoutDirection(Qt::RightToLeft);
            break;
        }
        case 14: { // a toast placed by code over laid-out widgets
            grid->addWidget(new QLabel(QStringLiteral("One")));
            grid->addWidget(new QLabel(QStringLiteral("Two")));
            auto *toast = new QLabel(QStringLiteral("Saved"), &box);
            toast->setGeometry(0, 0, 80, 60);
            break;
        }
        case 15: // a layer over a picture, and a partial overlap, without a layout
        case 16: {
            auto *free = new QWidget(&box);
            free->setGeometry(0, 0, 200, 200);
            auto *picture = new QFrame(free);
            picture->setGeometry(0, 0, 100, 100);
            auto *layer = new QFrame(free);
            layer->setGeometry(fixture == 15 ? QRect(0, 0, 100, 100) : QRect(50, 50, 100, 100));
            break;
        }
        case 17: { // what a scroll area shows is clipped by its viewport by design
            auto *area = new QScrollArea;
            auto *content = new QWidget;
            content->setFixedSize(600, 400);
            new QLabel(longText, content);
            area->setWidget(content);
            grid->addWidget(area);
            break;
        }
        case 18: { // the other page of a stack is hidden, its cut label too
            auto *stack = new QStackedWidget;
            stack->addWidget(new QLabel(QStringLiteral("Shown")));
            auto *cut = new QLabel(longText);
            cut->setFixedWidth(30);
            stack->addWidget(cut);
            grid->addWidget(stack);
            break;
        }
        }
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QApplication::processEvents();
        const QStringList faults = layoutFaults(&box);
        if (found.isEmpty())
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
        else
            QVERIFY2(faults.size() >= 1 && faults.first().contains(found),
                     qPrintable(QStringLiteral("expected \"%1\", found: %2").arg(found, faults.join('\n'))));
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
        m_faults.clear();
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
        // QtTest cuts a long message short: every fault gets a line of its own.
        const QStringList faults = m_faults.values();
        for (const QString &f : faults)
            qWarning().noquote() << m_language << "layout fault:" << f;
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1: %2 layout faults, the first: %3")
                                                  .arg(m_language).arg(faults.size()).arg(faults.value(0))));
    }
};

VELKAN_MAIN_WINDOW_X11_TEST_MAIN(tst_GalleryX11, "tst_gallery_x11_id")

#include "tst_gallery_x11.moc"
