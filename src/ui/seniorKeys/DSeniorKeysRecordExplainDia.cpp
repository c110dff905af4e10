/*
 * Builds the content of an explanation bubble. The constructor sets up the form, then fillPage
 * turns the form's stacked widget to the page for the given type code and fills that page's label
 * with translated text. applyTheme then sets the text colour of all its labels and the font of the
 * three text labels from the current theme. The widget keeps no state beyond its form.
 */
#include "DSeniorKeysRecordExplainDia.h"
#include "ui_DSeniorKeysRecordExplainDia.h"

#include "DDataManager.h"

DSeniorKeysRecordExplainDia::DSeniorKeysRecordExplainDia(int type, QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DSeniorKeysRecordExplainDia)
{
    ui->setupUi(this);
    fillPage(type);
    applyTheme();
}

DSeniorKeysRecordExplainDia::~DSeniorKeysRecordExplainDia()
{
    delete ui;
}

void DSeniorKeysRecordExplainDia::fillPage(int type)
{
    switch (type) {
    case KeyRecord:
        ui->stackedWidget->setCurrentWidget(ui->page_Explain01);
        // The two sentences become two paragraphs of one label, split by a newline.
        ui->label_KeyRecordExplain->setText(
            QObject::tr("When \"Single Key\" is selected, simply click a certain key to complete key configuration;")
            + QLatin1Char('\n')
            + QObject::tr("When \"Key Combination\" is selected, at least one combination key and one other key need "
                          "to be selected to complete the input of the combination key, such as L_Shift+A or "
                          "L_Shift+L_Ctrl+A;"));
        break;
    case KeyKinds: {
        ui->stackedWidget->setCurrentWidget(ui->page_Explain02);
        // The kind names are fixed text and only the descriptions go through translation; joined
        // by newlines, each name sits on its own line above its description.
        const QStringList lines{
            QStringLiteral("DKS:"),
            QObject::tr("The key can achieve four functions: 1 to 4 functions can be bound according to four "
                        "different pressing degrees."),
            QStringLiteral("MT:"),
            QObject::tr("The key have two functions: holding down the key is one type, and clicking the key is one "
                        "type."),
            QStringLiteral("TGL:"),
            QObject::tr("Click this key to switch continuous triggering on or off.")};
        ui->label_DksMtTglExplain->setText(lines.join(QLatin1Char('\n')));
        break;
    }
    case Blank:
        ui->stackedWidget->setCurrentWidget(ui->page_Explain03);
        break;
    case SnapTapModes: {
        ui->stackedWidget->setCurrentWidget(ui->page_Explain06);
        const QString modes[4] = {
            QObject::tr("When both KEY1 and KEY2 are triggered, the button that triggers first is cleared."),
            QObject::tr("When both KEY1 and KEY2 are triggered, if KEY2 triggers first, it will be cleared. Anyway, "
                        "KEY1 and KEY2 trigger normally."),
            QObject::tr("When both KEY1 and KEY2 are triggered, if KEY1 triggers first, it will be cleared. Anyway, "
                        "KEY1 and KEY2 trigger normally."),
            QObject::tr("When both KEY1 and KEY2 are triggered, both KEY1 and KEY2 triggers will be cleared.")};
        QString text;
        // Each pass adds a header and then that mode's sentence; for n = 2 it appends a newline,
        // the translated "Model", "2:" and a newline, then modes[2], so the whole text starts with
        // an empty line.
        for (int n = 0; n < 4; ++n)
            text += QStringLiteral("\n%1%2:\n").arg(QObject::tr("Model")).arg(n) + modes[n];
        ui->label_SnapTapModleExplain->setText(text);
        break;
    }
    default:
        // Unknown codes keep the form's page and its placeholder.
        break;
    }
}

void DSeniorKeysRecordExplainDia::applyTheme()
{
    const themeColorSet colors = DDataManager::instance()->getThemeColorSet();
    // The form's sheet has already polished the labels; a new sheet on a panel
    // that is not polished itself would not reach them.
    ensurePolished();
    setStyleSheet(QStringLiteral("QLabel{color: %1;}").arg(themeColorSet::css(colors.TextDefaultColor)));
    // Font 1 from the data manager at 10 pt goes to all three text labels, whichever page is
    // shown.
    QFont font = DDataManager::instance()->getFont(1);
    font.setPointSize(10);
    ui->label_KeyRecordExplain->setFont(font);
    ui->label_DksMtTglExplain->setFont(font);
    ui->label_SnapTapModleExplain->setFont(font);
}
