/*
 * Styles one row of the firmware list: the constructor gives both labels the same grey bold text
 * and draws a bottom separator, and setFirmwareInfo fills them.
 */
#include "DFirwareInfoItem.h"
#include "ui_DFirwareInfoItem.h"

DFirwareInfoItem::DFirwareInfoItem(QWidget *parent)
    : QWidget(parent), ui(new Ui::DFirwareInfoItem)
{
    ui->setupUi(this);
    const QString label =
        QStringLiteral("color: rgb(180, 180, 180); font-weight: 75; font-size: 12pt; font-family: \"Microsoft YaHei\";");
    ui->label_HidInfo->setStyleSheet(label);
    ui->label_DataTimeInfo->setStyleSheet(label);
    ui->frame->setStyleSheet(QStringLiteral("#frame{border: none; border-bottom: 1px solid rgb(50, 50, 50);}"));
}

DFirwareInfoItem::~DFirwareInfoItem()
{
    delete ui;
}

void DFirwareInfoItem::setFirmwareInfo(QString infoText, QString timeText)
{
    // For "A-B-C" the label shows "B-C": only the part up to and including the first dash is
    // dropped, and text without a dash is shown whole.
    const int dash = infoText.indexOf(QLatin1Char('-'));
    ui->label_HidInfo->setText(dash >= 0 ? infoText.mid(dash + 1) : infoText);
    ui->label_DataTimeInfo->setText(timeText);
}
