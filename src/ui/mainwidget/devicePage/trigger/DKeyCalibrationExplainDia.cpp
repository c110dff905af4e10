/*
 * Shows one kind of explanation chosen by explainType. Types 0, 1 and 2 each have their own page
 * and label; types 3 and 4 share page_4 and label_8; any other type keeps the page the form opens
 * on. The text is built from translated lines joined with newlines. All four labels then get the
 * theme's text colour and a 10-point font. textLabel maps the current page back to its label,
 * falling back to label_9.
 */
#include "DKeyCalibrationExplainDia.h"
#include "ui_DKeyCalibrationExplainDia.h"

#include "DDataManager.h"

#include <QSettings>

namespace {
// The language the user chose ("Language/selectLanguageIndex"); -1 when none.
int languageIndex()
{
    // The INI file is read again on every call. A missing key or a value that is not an integer
    // gives -1.
    const QString file = DDataManager::instance()->getUserConfigPath() + QStringLiteral("/VelkanConfig.ini");
    QSettings s(file, QSettings::IniFormat);
    bool ok = false;
    const int index = s.value(QStringLiteral("Language/selectLanguageIndex")).toInt(&ok);
    return ok ? index : -1;
}
constexpr int kJapanese = 4;
} // namespace

DKeyCalibrationExplainDia::DKeyCalibrationExplainDia(int explainType, QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DKeyCalibrationExplainDia)
{
    ui->setupUi(this);
    const QString br = QStringLiteral("\n");
    switch (explainType) {
    case 0:
        ui->stackedWidget->setCurrentWidget(ui->page_5);
        // Index 4 sets only the first step's string. Every other index, -1 included, joins all
        // five steps.
        if (languageIndex() == kJapanese) {
            ui->label_9->setText(QObject::tr("1.Into key calibration mode first;"));
        } else {
            ui->label_9->setText(QObject::tr("1.Into key calibration mode first;") + br + QObject::tr("2.Select one key;") + br
                                 + QObject::tr("3.Clicked \"Start calibration\";") + br
                                 + QObject::tr("4.Press the selected key;") + br
                                 + QObject::tr("5.Return key calibration results;"));
        }
        break;
    case 1:
        ui->stackedWidget->setCurrentWidget(ui->page_2);
        ui->label_6->setText(
            QObject::tr("When enabled, the quick trigger will only terminate when you completely release the button.") + br
            + QObject::tr("When disabled, the key is released until the axis triggers the travel and terminates the quick trigger."));
        break;
    case 2:
        ui->stackedWidget->setCurrentWidget(ui->page_3);
        ui->label_7->setText(QObject::tr("Set the required press key duration for triggering."));
        break;
    case 3:
        ui->stackedWidget->setCurrentWidget(ui->page_4);
        ui->label_8->setText(
            QObject::tr("When all keys calibration is enabled, please press all keys to complete the calibration."));
        break;
    case 4:
        ui->stackedWidget->setCurrentWidget(ui->page_4);
        ui->label_8->setText(QObject::tr("1.Click the \"Start calibration\" button;") + br
                             + QObject::tr("2.Press the keys that needs to be calibrated (Touch the bottom);") + br
                             + QObject::tr("3.Wait for the corresponding key to become selecked, and the key calibration is complete;")
                             + br + QObject::tr("4.Click the \"Stop calibration\" button."));
        break;
    // An unknown type keeps the form's starting page. textLabel then gives label_9 unless that
    // page is page_2, page_3 or page_4.
    default:
        break;
    }
    DDataManager *dm = DDataManager::instance();
    setStyleSheet(
        QStringLiteral("QLabel{color: %1;}").arg(themeColorSet::css(dm->getThemeColorSet().TextDefaultColor)));
    QFont f = dm->getFont(1);
    f.setPointSize(10);
    // The font goes to all four labels, whichever page is showing.
    for (QLabel *l : {ui->label_6, ui->label_7, ui->label_8, ui->label_9})
        l->setFont(f);
}

DKeyCalibrationExplainDia::~DKeyCalibrationExplainDia()
{
    delete ui;
}

QLabel *DKeyCalibrationExplainDia::textLabel() const
{
    QWidget *page = ui->stackedWidget->currentWidget();
    if (page == ui->page_2)
        return ui->label_6;
    if (page == ui->page_3)
        return ui->label_7;
    if (page == ui->page_4)
        return ui->label_8;
    // Any page other than page_2, page_3 and page_4, including page_5, maps to label_9.
    return ui->label_9;
}

QWidget *DKeyCalibrationExplainDia::currentPage() const
{
    return ui->stackedWidget->currentWidget();
}
