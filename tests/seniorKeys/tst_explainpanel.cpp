// The explanation panel: which page and text each type code gives, and the
// theme's colour and font on its labels.
#include <QtTest>

#include <QLabel>
#include <QStackedWidget>

#include "ArrowWidget.h"
#include "DDataManager.h"
#include "seniorKeys/DSeniorKeysRecordExplainDia.h"
#include "ui_DSeniorKeysRecordExplainDia.h"

// Each slot builds its own DSeniorKeysRecordExplainDia from a type code and, optionally, a parent.
// It reaches the generated widgets through form() or findChild, and the slots share no state.
class TstExplainPanel : public QObject
{
    Q_OBJECT

private slots:
    // Each row pairs a type code with three things: the page the stacked widget should show, the
    // label on that page that holds the text, and that text split on newlines. Codes 1, 2 and 6
    // have texts of their own. Each other listed code, including -1 and 1000, expects
    // page_Explain06 with the form's own placeholder text.
    void pageAndTextPerType_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("key recording")
            << 1 << "page_Explain01" << "label_KeyRecordExplain"
            << QStringList{"When \"Single Key\" is selected, simply click a certain key to complete key configuration;",
                           "When \"Key Combination\" is selected, at least one combination key and one other key need "
                           "to be selected to complete the input of the combination key, such as L_Shift+A or "
                           "L_Shift+L_Ctrl+A;"};
        QTest::newRow("kinds") << 2 << "page_Explain02" << "label_DksMtTglExplain"
                               << QStringList{"DKS:",
                                              "The key can achieve four functions: 1 to 4 functions can be bound "
                                              "according to four different pressing degrees.",
                                              "MT:",
                                              "The key have two functions: holding down the key is one type, and "
                                              "clicking the key is one type.",
                                              "TGL:",
                                              "Click this key to switch continuous triggering on or off."};
        // The snaptap text begins with a newline, so splitting it yields an empty first element.
        QTest::newRow("snaptap")
            << 6 << "page_Explain06" << "label_SnapTapModleExplain"
            << QStringList{"",
                           "Model0:",
                           "When both KEY1 and KEY2 are triggered, the button that triggers first is cleared.",
                           "Model1:",
                           "When both KEY1 and KEY2 are triggered, if KEY2 triggers first, it will be cleared. Anyway, "
                           "KEY1 and KEY2 trigger normally.",
                           "Model2:",
                           "When both KEY1 and KEY2 are triggered, if KEY1 triggers first, it will be cleared. Anyway, "
                           "KEY1 and KEY2 trigger normally.",
                           "Model3:",
                           "When both KEY1 and KEY2 are triggered, both KEY1 and KEY2 triggers will be cleared."};
        // Codes without a page of their own keep the form's page and placeholder.
        for (int t : {0, 4, 5, 7, -1, 1000})
            QTest::newRow(qPrintable(QStringLiteral("unknown %1").arg(t)))
                << t << "page_Explain06" << "label_SnapTapModleExplain" << QStringList{"TextLabel"};
    }

    // Builds a parentless panel for the row's code, then checks three things. The current page is
    // compared by object name, and the label is looked up by name anywhere under the panel. Its
    // text is compared line by line, so a mismatch points at the differing line.
    void pageAndTextPerType()
    {
        QFETCH(int, type);
        QFETCH(QString, page);
        QFETCH(QString, label);
        QFETCH(QStringList, lines);
        DSeniorKeysRecordExplainDia panel(type);
        QCOMPARE(panel.form()->stackedWidget->currentWidget()->objectName(), page);
        auto *l = panel.findChild<QLabel *>(label);
        QVERIFY(l);
        QCOMPARE(l->text().split('\n'), lines);
        // A panel built without a parent must stay without one.
        QCOMPARE(panel.parent(), nullptr);
    }

    // Code 3 selects page_Explain03, which has no QLabel at all. Checking a label on another page
    // makes sure its text is only set for its own code.
    void blankPanel()
    {
        DSeniorKeysRecordExplainDia panel(3);
        QCOMPARE(panel.form()->stackedWidget->currentWidget(), panel.form()->page_Explain03);
        QVERIFY(panel.form()->page_Explain03->findChildren<QLabel *>().isEmpty());
        // The labels of other pages keep their form texts.
        QCOMPARE(panel.form()->label_DksMtTglExplain->text(), QString("TextLabel"));
    }

    void themeColourAndFont()
    {
        // The expected colour comes from the theme's TextDefaultColor string, read as
        // comma-separated red, green and blue. A missing part reads as 0 through
        // QStringList::value.
        const themeColorSet colors = DDataManager::instance()->getThemeColorSet();
        const QStringList rgb = colors.TextDefaultColor.split(',');
        const QColor expected(rgb.value(0).toInt(), rgb.value(1).toInt(), rgb.value(2).toInt());
        // The theme colour must differ from 204,204,204, otherwise the palette check below could
        // pass without the theme being applied.
        QVERIFY(expected != QColor(204, 204, 204));
        // For every type shown, all three explanation labels are checked, including those on
        // hidden pages. Each panel sits in a shown, exposed host, so polishing happens in a real
        // widget tree.
        for (int type : {1, 2, 6}) {
            QWidget host;
            auto *panel = new DSeniorKeysRecordExplainDia(type, &host);
            QCOMPARE(panel->parentWidget(), &host);
            host.show();
            QVERIFY(QTest::qWaitForWindowExposed(&host));
            for (QLabel *l : {panel->form()->label_KeyRecordExplain, panel->form()->label_DksMtTglExplain,
                              panel->form()->label_SnapTapModleExplain}) {
                // ensurePolished applies any pending style sheet before the palette and font are
                // read.
                l->ensurePolished();
                QCOMPARE(l->palette().color(QPalette::WindowText), expected);
                QCOMPARE(l->font().pointSize(), 10);
                QVERIFY(l->font().weight() != QFont::Bold);
                // The family must match the font DDataManager returns for index 1.
                QCOMPARE(l->font().family(), DDataManager::instance()->getFont(1).family());
            }
        }
    }

    // As the pages embed it: the bubble takes the panel as its content.
    void embeddedInBubble()
    {
        // The panel starts under page. setContentWidget must reparent it into the bubble, and once
        // the bubble is shown, the panel must be visible and lie inside the bubble's rect.
        QWidget page;
        auto *panel = new DSeniorKeysRecordExplainDia(2, &page);
        ArrowWidget bubble(0);
        bubble.setBubbleSize(395, 320);
        bubble.setArrowStartX(193);
        bubble.setContentWidget(panel);
        QCOMPARE(panel->parentWidget(), &bubble);
        bubble.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bubble));
        QVERIFY(panel->isVisible());
        QVERIFY(bubble.rect().contains(panel->geometry()));
    }
};

// Needs a full QApplication because the slots create, show and polish widgets.
QTEST_MAIN(TstExplainPanel)
#include "tst_explainpanel.moc"
