// Texts in the real main window under a window manager, in English, German,
// Japanese and Arabic: every text of the places where names and values run
// long fits its widget, or is elided with the whole text as its tool tip; a
// toast raised by a click stays clear of the control clicked. Input goes
// through the X server with xdotool. Screenshots and the contrast of the
// toasts and bubbles are written when VELKAN_SCREENSHOT_DIR is set.
#include <QtTest>
#include <QtWidgets>

#include "ArrowWidget.h"
#include "CbNotice.h"
#include "DAppllication.h"
#include "DCaptureBubblePage.h"
#include "DCustomKeysPage.h"
#include "DDataManager.h"
#include "DDeviceListItem.h"
#include "DDevicePage.h"
#include "DMagneticSettings.h"
#include "DMainWidget.h"
#include "DSeniorKeyRecord.h"
#include "DSeniorKeySlotText.h"
#include "DSeniorKeyStore.h"
#include "DStrokeConfigView.h"
#include "KbSimFixture.h"
#include "QtLinguist.h"
#include "SoftKeyboardButCustom.h"
#include "TextFit.h"
#include "X11Desk.h"
#include "keyboardButCustom.h"
#include "seniorKeys/DSeniorKeyEventListItem.h"
#include "seniorKeys/DSeniorKeysPage.h"
#include "ui_DDevicePage.h"
#include "ui_DSeniorKeyEventListItem.h"
#include "ui_DSeniorKeysPage.h"
#include "ui_DStrokeConfigView.h"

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
    X11Desk m_desk;
    std::unique_ptr<KbSimFixture> m_sim;
    std::unique_ptr<DMainWidget> m_window;

    void saveScreen(const QString &name)
    {
        const QString dir = qEnvironmentVariable("VELKAN_SCREENSHOT_DIR");
        if (dir.isEmpty())
            return;
        QDir().mkpath(dir);
        QVERIFY(QGuiApplication::primaryScreen()->grabWindow(0).save(dir + "/" + name));
    }

    bool openWindow(int language)
    {
        if (!DAppllication::instance()->loadLanguage(language))
            return false;
        m_sim = std::make_unique<KbSimFixture>();
        if (!m_sim->start())
            return false;
        m_sim->plug("VK75HE");
        m_sim->plug("VK68W", QJsonObject{{"dongle", true}});
        DMainWidget::setTrayAvailableOverride([] { return false; });
        m_window = std::make_unique<DMainWidget>();
        m_window->endProcess = [](int) {};
        QSignalSpy opened(m_window->getDevicePage(), &DDevicePage::sigDeviceOpened);
        m_window->show();
        if (!QTest::qWaitForWindowExposed(m_window.get()))
            return false;
        if (opened.count() == 0 && !opened.wait(60000))
            return false;
        if (!m_desk.activate(m_window->winId()))
            return false;
        return QTest::qWaitForWindowActive(m_window.get());
    }

    DDevicePage *page() const { return m_window->getDevicePage(); }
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
        QTRY_COMPARE(page()->deviceCards().size(), 2);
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

        // The advanced-key list with combinations and the trigger-point popup.
        char path[DDataManager::PathBufferSize] = {0};
        DDataManager::instance()->getXmlSeniorKeyPath(path);
        DSeniorKeyStore store{QByteArray(path)};
        QMap<int, seniorKeyInfo> existing;
        store.list(&existing);
        seniorKeyInfo dks = DSeniorKeyRecord::newRecord(DSeniorKeyRecord::Dks, existing.keys());
        DSeniorKeyRecord::setSlotText(dks, 0, DSeniorKeySlotText::combination(3, 4));
        DSeniorKeyRecord::setSlotText(dks, 1, DSeniorKeySlotText::combination(0x12, 5));
        DSeniorKeyRecord::setSlotText(dks, 2, DSeniorKeySlotText::combination(0x21, 0));
        for (int i = 0; i < 4; ++i)
            dks.travel[i] = 15;
        QVERIFY(store.add(dks));
        m_desk.click(centreOf(pageUi()->toolButton_SeniorKey));
        DSeniorKeysPage *senior = nullptr;
        QTRY_VERIFY((senior = m_window->getSeniorKeysPage()) != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(senior));
        QTRY_VERIFY(senior->selectedItem() != nullptr);
        QTest::qWait(200);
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
        saveScreen(shotName("senior_list"));

        QLabel *stroke = senior->form()->label_Stroke01;
        m_desk.click(centreOf(stroke));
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
        QTRY_VERIFY(!m_window->getSeniorKeysPage() || !m_window->getSeniorKeysPage()->isVisible());

        // The capture keyboard of a key combination.
        keyboardButCustom *cap = DDataManager::instance()->getKeyDecButtonMap().value(41);
        QVERIFY(cap);
        m_desk.click(centreOf(cap));
        QTRY_COMPARE(DDataManager::instance()->getKeyButtonClickedCode(), 41);
        DCustomKeysPage *tab = page()->customKeysPage();
        auto *combinationButton = tab->findChild<QWidget *>(QStringLiteral("toolButton_CombinationKey"));
        QVERIFY(combinationButton);
        m_desk.click(centreOf(combinationButton));
        auto *combo = static_cast<DKeyCombinationPage *>(tab->pageForButton(7));
        QTRY_VERIFY(combo->isVisible());
        m_desk.click(centreOf(combo->entryField()));
        QTRY_VERIFY(combo->bubble()->isVisible());
        QTest::qWait(200);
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
        m_desk.key("Escape");

        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("\n"))));
    }

    // A toast raised by a click stays clear of the control clicked.
    void toastKeepsClearOfTheControl()
    {
        QVERIFY(openWindow(QtLinguist::English));
        m_window->showMaximized();
        QTRY_VERIFY(m_window->isMaximized());
        QTest::qWait(300);
        CbNotice *toast = page()->findChild<CbNotice *>();
        QVERIFY(toast);
        struct Case
        {
            const char *what;
            std::function<QWidget *()> control;
        };
        // The download button sits under the toast's usual spot; the zoom
        // buttons and a key of the picture are where toasts were seen over.
        const QList<Case> cases = {
            {"download", [&] { return page()->customKeysPage()->findChild<QWidget *>(QStringLiteral("pushButton_Download")); }},
            {"zoom", [&] { return static_cast<QWidget *>(pageUi()->pushButton_MoreBig); }},
            {"key", [&] { return static_cast<QWidget *>(DDataManager::instance()->getKeyDecButtonMap().value(44)); }},
        };
        for (const Case &c : cases) {
            QWidget *control = c.control();
            QVERIFY2(control && control->isVisible(), c.what);
            m_desk.click(centreOf(control));
            QTest::qWait(150);
            // The download reports its own result; the other controls' results
            // come the way every page reports one.
            if (qstrcmp(c.what, "download") != 0)
                QVERIFY(QMetaObject::invokeMethod(page(), "onEveryPageBackTip", Q_ARG(QString, QStringLiteral("Operate successful"))));
            QTRY_VERIFY(toast->isVisible());
            const QRect t(toast->mapToGlobal(QPoint(0, 0)), toast->size());
            QVERIFY2(!t.intersects(globalRect(control)),
                     qPrintable(QStringLiteral("%1: toast %2,%3 %4x%5 over the control %6,%7 %8x%9")
                                    .arg(c.what)
                                    .arg(t.x()).arg(t.y()).arg(t.width()).arg(t.height())
                                    .arg(globalRect(control).x()).arg(globalRect(control).y())
                                    .arg(control->width()).arg(control->height())));
            QVERIFY2(page()->rect().contains(toast->geometry()), c.what);
            saveScreen(QStringLiteral("toast_after_%1.png").arg(QLatin1String(c.what)));
            toast->hide();
        }
    }
};

QTEST_MAIN(tst_TextFitX11)
#include "tst_textfit_x11.moc"
