// The interface in German, Russian, Japanese and Arabic at the main window's
// minimum size: which texts do not fit their widgets, Arabic laid out right to
// left with the keyboard picture as it is; the settings dialog too. Screenshots are written when
// VELKAN_SCREENSHOT_DIR is set.
#include <QtTest>
#include <QtWidgets>

#include "DDataManager.h"
#include "DDevicePage.h"
#include "DMainWidget.h"
#include "DSettingsDia.h"
#include "hidDeviceJoinFrame.h"
#include "ui_DMainWidget.h"
#include "DevicePageFixture.h"
#include "QtLinguist.h"

#include <memory>

namespace {

// Single-line texts wider than the room their widget gives them, and not
// elided by the widget itself (an elided text carries "…" and a tool tip).
QStringList clippedTexts(QWidget *top)
{
    // Each entry names the widget, its text, the width the text needs and the room it has, so one
    // failing row lists every clipped text at once.
    QStringList clipped;
    for (QWidget *w : top->findChildren<QWidget *>()) {
        // Hidden and zero-width widgets are skipped, so widgets on pages not currently shown are
        // only checked on a pass where their page is visible.
        if (!w->isVisible() || w->width() <= 0)
            continue;
        QString text;
        int room = 0;
        if (auto *l = qobject_cast<QLabel *>(w)) {
            // Labels that wrap, hold rich text or markup, or show a pixmap are left out, because
            // one line's width says nothing about whether they fit.
            if (l->wordWrap() || l->textFormat() == Qt::RichText || l->text().contains('<') || !l->pixmap(Qt::ReturnByValue).isNull())
                continue;
            text = l->text();
            room = l->contentsRect().width() - 2 * l->margin() - 2 * l->indent();
        } else if (auto *b = qobject_cast<QAbstractButton *>(w)) {
            text = b->text();
            // Room for a button is its width less the icon width plus 4 when an icon is set, and
            // less 8 in every case: a 100 px button with a 16 px icon gives 100 - 20 - 8 = 72.
            room = b->width() - (b->icon().isNull() ? 0 : b->iconSize().width() + 4) - 8;
        } else {
            continue;
        }
        // Mnemonic ampersands are not drawn, so they are dropped before the text is measured.
        text.remove(QLatin1Char('&'));
        // Blank texts, multi-line texts and texts already carrying the ellipsis U+2026 are not
        // judged.
        if (text.trimmed().isEmpty() || text.contains('\n') || text.contains(QChar(0x2026)))
            continue;
        const int need = w->fontMetrics().horizontalAdvance(text);
        // A 2 px tolerance: with room 72, a need of 74 passes and 75 is reported as "(75 > 72)".
        if (need > room + 2)
            clipped << QStringLiteral("%1 \"%2\" (%3 > %4)").arg(w->objectName(), text).arg(need).arg(room);
    }
    return clipped;
}

} // namespace

class tst_LanguagesX11 : public QObject
{
    Q_OBJECT

    void saveScreen(const QString &name)
    {
        const QString dir = qEnvironmentVariable("VELKAN_SCREENSHOT_DIR");
        if (dir.isEmpty())
            return;
        // Grabs the whole screen (window id 0) into the directory, creating it first; nothing is
        // written when the variable is unset.
        QDir().mkpath(dir);
        QGuiApplication::primaryScreen()->grabWindow(0).save(dir + "/" + name);
    }

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != "xcb")
            QSKIP("needs an X server");
        // The data manager's instance is created once here, before any row builds a window.
        DDataManager::instance();
    }

    void windowAtMinimumSize_data()
    {
        QTest::addColumn<int>("language");
        // Every key of the language enum except English becomes a row tagged with the key's name.
        const QMetaEnum languages = QMetaEnum::fromType<QtLinguist::Language>();
        for (int i = 0; i < languages.keyCount(); ++i)
            if (languages.value(i) != QtLinguist::English)
                QTest::newRow(languages.key(i)) << languages.value(i);
    }

    void windowAtMinimumSize()
    {
        QFETCH(int, language);
        QtLinguist linguist;
        QVERIFY(linguist.loadLanguage(language));
        DevicePageFixture fx;
        QVERIFY2(fx.start(), qPrintable(fx.lastError()));
        fx.plug("VK75HE-RGB");
        DevicePageFixture::WindowOptions small = DevicePageFixture::noKeyboard();
        // The fixture's prepare hook brings the window to its minimum size, where texts have the
        // least room.
        small.prepare = [](DMainWidget &w) { w.resize(w.minimumSize()); };
        QVERIFY2(fx.openWindow(small), qPrintable(fx.lastError()));
        DMainWidget *w = fx.window.get();
        DDevicePage *page = w->findChild<DDevicePage *>();
        QVERIFY(page);
        QTRY_VERIFY_WITH_TIMEOUT(page->currentKeyboardLink(), 20000);
        QTest::qWait(300);
        // Only Arabic is expected to switch the application to right to left after the language is
        // loaded.
        const bool rtl = language == QtLinguist::Arabic;
        QCOMPARE(QApplication::layoutDirection(), rtl ? Qt::RightToLeft : Qt::LeftToRight);

        QStringList clipped;
        const QStringList tabs = {"toolButton_CustomKey", "toolButton_TriggerSetting", "toolButton_Performance",
                                  "toolButton_LightConfig"};
        int shot = 0;
        // Each tab present and visible is clicked, and the whole window is checked after each; the
        // screenshots are named by the language's enum value and a running count.
        for (const QString &tab : tabs) {
            if (auto *b = page->findChild<QAbstractButton *>(tab); b && b->isVisible())
                b->click();
            QTest::qWait(200);
            clipped += clippedTexts(w);
            saveScreen(QStringLiteral("lang%1_%2.png").arg(language).arg(shot++));
        }
        // The keyboard picture is the keyboard as it is, in any direction.
        auto *picture = page->findChild<hidDeviceJoinFrame *>();
        QVERIFY(picture);
        // The picture must stay left to right even while the application runs right to left.
        QCOMPARE(picture->layoutDirection(), Qt::LeftToRight);
        // The settings dialog.
        w->form()->pushButton_Setting->click();
        auto *settings = w->findChild<DSettingsDia *>();
        QVERIFY(settings);
        QVERIFY(QTest::qWaitForWindowExposed(settings));
        QTest::qWait(200);
        clipped += clippedTexts(settings);
        saveScreen(QStringLiteral("lang%1_settings.png").arg(language));
        settings->close();
        // A widget visible on several tabs is reported on each pass, so duplicates are removed
        // before the count.
        clipped.removeDuplicates();
        QVERIFY2(clipped.isEmpty(), qPrintable(QStringLiteral("%1 clipped texts:\n  ").arg(clipped.size())
                                               + clipped.join("\n  ")));
        QCoreApplication::removeTranslator(nullptr);
    }
};

QTEST_MAIN(tst_LanguagesX11)
#include "tst_languages_x11.moc"
