/*
 * Drives one row of the custom-light list. A stacked widget switches between the label page and
 * the rename page: a double click opens the rename page, Save writes the name to the profile file
 * and returns to the label, and Cancel returns without writing. A click can check the box but
 * never uncheck it, and a check asks the page for a slot by signal. updateThemeStyle caches the
 * theme colours and setSelectedStatus reuses them, so they are empty until updateThemeStyle has
 * run.
 */
#include "DCustomLightListItem.h"
#include "ui_DCustomLightListItem.h"

#include "DDataManager.h"

#include <velkansdk/VelkanXml.h>

#include <QDebug>
#include <QMouseEvent>

DCustomLightListItem::DCustomLightListItem(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DCustomLightListItem)
{
    ui->setupUi(this);
    // The row starts on the label page, with the operate button hidden.
    ui->pushButton_CustomOperate->hide();
    ui->stackedWidget->setCurrentWidget(ui->page_Default);
    // The line edit cannot take more than the record holds (in characters;
    // the byte limit is applied on save).
    ui->lineEdit_CustomItemName->setMaxLength(kMaxNameBytes);
}

DCustomLightListItem::~DCustomLightListItem()
{
    delete ui;
}

// Builds the longest prefix that fits in kMaxNameBytes of UTF-8. For example, a name of 40 'é' (2
// bytes each) keeps 31 of them (62 bytes), because a 32nd would make 64.
QString DCustomLightListItem::limitName(const QString &name)
{
    QString out;
    int bytes = 0;
    // Walk by code point so a surrogate pair is never split.
    for (int i = 0; i < name.size();) {
        // A high surrogate at the very end, with no pair after it, is taken as one unit on its
        // own.
        const int len = (name.at(i).isHighSurrogate() && i + 1 < name.size()) ? 2 : 1;
        const QString ch = name.mid(i, len);
        const int n = ch.toUtf8().size();
        // The walk stops at the first character that does not fit, so the result is always a
        // prefix: 62 bytes followed by a 4-byte pair end there, even if ASCII follows.
        if (bytes + n > kMaxNameBytes)
            break;
        out += ch;
        bytes += n;
        i += len;
    }
    return out;
}

// Only the exact text "Using" checks the box; any other status, such as "UnUsing", leaves it
// unchecked. No signal is emitted, so filling the list never asks for a slot.
void DCustomLightListItem::setItemInfo(QString index, QString name, QString usingStatus, int usingFlagIndex)
{
    m_index = index;
    m_name = name;
    m_usingStatus = usingStatus;
    m_usingFlagIndex = usingFlagIndex;
    ui->checkBox->setChecked(usingStatus == QLatin1String("Using"));
    ui->label_CustomItemName->setText(name);
}

void DCustomLightListItem::updateThemeStyle()
{
    // The colours are kept so that setSelectedStatus can restyle the row later without reading the
    // theme again.
    const themeColorSet t = DDataManager::instance()->getThemeColorSet();
    m_selectedBg = t.MacroListItemSelectedColor;
    m_hoverBg = t.MacroListItemHoverColor;
    m_normalBg = t.DeviceRightBottomBgColor;
    m_textColor = t.TextDefaultColor;
    m_selectedTextColor = t.TextCheckedColor;
    m_fontFamily = t.TextFont;
    ui->lineEdit_CustomItemName->setStyleSheet(
        QStringLiteral("QLineEdit{color:%1;background-color:%2;border:1px solid %3;}"
                       "QLineEdit:hover{border:1px solid %4;}"
                       "QLineEdit:pressed{border:1px solid %4;}")
            .arg(themeColorSet::css(t.TextDefaultColor))
            .arg(themeColorSet::css(t.DeviceRightBgColor))
            .arg(themeColorSet::css(t.DeviceBorderColor))
            .arg(themeColorSet::css(t.TextCheckedColor)));
    // Reapplies the current selection so that the new colours show at once.
    setSelectedStatus(m_selected);
}

void DCustomLightListItem::setSelectedStatus(bool selected)
{
    m_selected = selected;
    // A selected row gets a fixed background with no hover rule; an unselected row gets the normal
    // background and the hover colour.
    if (selected) {
        ui->frame_5->setStyleSheet(QStringLiteral("QFrame#frame_5{border:none;border-bottom:0px solid rgb(50,50,50);"
                                                  "background-color:%1;}")
                                       .arg(themeColorSet::css(m_selectedBg)));
        ui->label_CustomItemName->setStyleSheet(QStringLiteral("QLabel{color:%1;font:75 9pt \"%2\";}")
                                                    .arg(themeColorSet::css(m_selectedTextColor))
                                                    .arg(m_fontFamily));
    } else {
        ui->frame_5->setStyleSheet(QStringLiteral("QFrame#frame_5{border:none;border-bottom:0px solid rgb(50,50,50);"
                                                  "background-color:%1;}"
                                                  "QFrame#frame_5:hover{background-color:%2;}")
                                       .arg(themeColorSet::css(m_normalBg))
                                       .arg(themeColorSet::css(m_hoverBg)));
        ui->label_CustomItemName->setStyleSheet(QStringLiteral("QLabel{color:%1;font:75 9pt \"%2\";}")
                                                    .arg(themeColorSet::css(m_textColor))
                                                    .arg(m_fontFamily));
    }
}

void DCustomLightListItem::setCheckBoxStatus(bool checked)
{
    ui->checkBox->setChecked(checked);
}

void DCustomLightListItem::mousePressEvent(QMouseEvent *event)
{
    // Every press emits, including the first press of a double click, so the page sees the row
    // selected before the rename page opens.
    event->accept();
    emit sigCustomLightItemMouseClicked(m_index, m_name);
}

void DCustomLightListItem::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
    // The edit is refilled from the stored name, so text left by an earlier cancelled edit does
    // not reappear.
    ui->lineEdit_CustomItemName->setText(m_name);
    ui->stackedWidget->setCurrentWidget(ui->page_ModifyName);
}

void DCustomLightListItem::on_checkBox_clicked()
{
    // Only a check is reported; this slot never emits the signal with false.
    if (ui->checkBox->isChecked()) {
        ui->checkBox->clearFocus();
        emit sigCustomLightUsingStatus(true);
    } else {
        // A set leaves its slot only when another set takes it.
        ui->checkBox->setChecked(true);
    }
}

void DCustomLightListItem::on_pushButton_Save_clicked()
{
    const QString entered = ui->lineEdit_CustomItemName->text();
    // An empty name is refused before any write, and the rename page stays open.
    if (entered.isEmpty()) {
        emit sigModifyCustomLightItemNameIsEmpty();
        return;
    }
    // The name is cut to what the record holds, so the label and m_name show the cut text rather
    // than what was typed.
    const QString name = limitName(entered);
    char path[DDataManager::PathBufferSize] = {};
    // The path buffer is zero-filled before the data manager writes into it.
    DDataManager::instance()->getXmlProfilePath(path);
    // The profile goes to the store as decimal text (2 becomes "2"); the set index is passed as
    // Latin-1 and the name as UTF-8.
    const QByteArray profile = QByteArray::number(DDataManager::instance()->getCurrentProfileIndex());
    const bool stored = CVelkanXML_ModifyProFileCustomLightNodeName(path, profile.constData(),
                                                                    m_index.toLatin1().constData(),
                                                                    name.toUtf8().constData());
    // On failure m_name is untouched, so the label and the edit both show the old name again.
    if (!stored) {
        qDebug() << "Custom light: renaming set" << m_index << "failed, name kept";
        ui->lineEdit_CustomItemName->setText(m_name);
        ui->stackedWidget->setCurrentWidget(ui->page_Default);
        emit sigModifyCustomLightItemNameFailed();
        return;
    }
    // m_name changes only after the store has taken the name.
    m_name = name;
    ui->label_CustomItemName->setText(name);
    ui->stackedWidget->setCurrentWidget(ui->page_Default);
    emit sigModifyCustomLightItemNameSuccess();
}

void DCustomLightListItem::on_pushButton_Cancel_clicked()
{
    // Nothing is written here; the next double click refills the edit from m_name.
    ui->stackedWidget->setCurrentWidget(ui->page_Default);
}
