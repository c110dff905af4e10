/*
 * Macro page. Loading lists the macro store's macros in the combo box and resets the controls to
 * play once with count 1. It then shows the key's stored macro entry, if it has one. Every radio
 * click, count edit and macro pick ends in applyPlayChoice. That function reads the checked mode
 * and saves at once through saveKeyFunction. Saving copies the macro into the key's profile when
 * no key uses it yet, and deletes that copy again if the entry cannot be stored.
 */
#include "DMacroCmdPage.h"

#include <QComboBox>
#include <QIntValidator>
#include <QTimer>

#include "DDataManager.h"
#include "DKeyFunctionType.h"
#include "ui_DMacroCmdPage.h"

DMacroCmdPage::DMacroCmdPage(QWidget *parent)
    : DKeyFunctionPage(parent)
{
    ui = setUpForm<Ui::DMacroCmdPage>();
    // m_modes[i] is play mode i + 1; loading and applyPlayChoice both index it this way.
    m_modes[0] = ui->radioButton_playOne;
    m_modes[1] = ui->radioButton_playMany;
    m_modes[2] = ui->radioButton_playKeyPressRelStop;
    m_modes[3] = ui->radioButton_playWhellKeyPress;
    // The field accepts 1–255, but it can still be empty. Empty text fails toInt, so the handlers
    // then use count 0.
    ui->lineEdit_playMany->setValidator(new QIntValidator(1, 255, ui->lineEdit_playMany));
    // activated fires only on a user's choice, not on the setCurrentIndex calls made while
    // loading.
    connect(ui->comboBox_Macro, QOverload<int>::of(&QComboBox::activated), this, &DMacroCmdPage::onComboxActivated);
    updateLanguage();
}

void DMacroCmdPage::updateLanguage()
{
    ui->label->setText(QObject::tr("Play Type"));
    m_modes[0]->setText(QObject::tr("Play once"));
    m_modes[1]->setText(QObject::tr("Play multiple times"));
    m_modes[2]->setText(QObject::tr("Continous playback on/off"));
    m_modes[3]->setText(QObject::tr("Play while assigned key is pressed"));
    ui->label_3->setText(QObject::tr("Play Number"));
    ui->lineEdit_playMany->setPlaceholderText(QObject::tr("Play Number 1,2,3..."));
    ui->label_2->setText(QObject::tr("Assign Macro"));
}

void DMacroCmdPage::updateThemeStyle()
{
    const themeColorSet t = DDataManager::instance()->getThemeColorSet();
    setStyleSheet(QStringLiteral("QLabel{\tcolor: %1;\tfont: 75 12pt \"%2\"; }\n").arg(themeColorSet::css(t.TextDefaultColor), t.TextFont)
                  + radioSheet(t) + QLatin1Char('\n') + editSheet(t, QStringLiteral("QLineEdit")));
    ui->comboBox_Macro->setStyleSheet(
        QStringLiteral("QComboBox{\tbackground-color: %1;\tpadding-left: 5px;\tborder: 1px solid %2;"
                       "\tfont: 10pt \"%3\";\tcolor: %4;\tborder-radius: 4px; }\n"
                       "QComboBox:hover{\tborder: 1px solid %5; }\n"
                       "QComboBox QAbstractItemView::item{\theight: 40px;\tpadding-left: 10px; }\n"
                       "QComboBox::down-arrow{\timage: url(:/images/publicIco/comboxDef.png);\twidth: 14px;"
                       "\theight: 14px; }\n"
                       "QComboBox::down-arrow:on{\timage: url(:/images/publicIco/comboxSel.png); }\n"
                       "QComboBox::drop-down{\twidth: 20px;\tbackground: transparent;\tmargin-right: 3px; }\n"
                       "QComboBox QAbstractItemView{\tselection-background-color: rgb(255, 35, 76);\toutline: 0px; }")
            .arg(themeColorSet::css(t.DeviceRightBgColor), themeColorSet::css(t.DeviceBorderColor), t.TextFont, themeColorSet::css(t.TextDefaultColor), themeColorSet::css(t.TextCheckedColor)));
    ui->scrollAreaWidgetContents->setStyleSheet(QStringLiteral("QWidget#scrollAreaWidgetContents{ background-color: %1; }")
                                  .arg(themeColorSet::css(t.DeviceRightBgColor)));
    m_scrollSheet = scrollSheet(t, true);
    QTimer::singleShot(200, this, &DMacroCmdPage::onScrollSheetSet);
}

void DMacroCmdPage::onScrollSheetSet()
{
    ui->widget_4->setStyleSheet(m_scrollSheet);
}

void DMacroCmdPage::loadCurrentKeyFunction()
{
    takeLightPressTarget();
    char buf[DDataManager::PathBufferSize] = {};
    DDataManager::instance()->getXmlMacroPath(buf);
    m_macroStorePath = QByteArray(buf);
    m_macroIndex = 0;
    m_playCount = 1;
    m_playMode = 1;
    // The blockers keep clear(), addItem and setText from firing the count field's textChanged
    // slot or the combo box's signals, so resetting the controls saves nothing. setChecked emits
    // toggled, not clicked, so the radio slots stay quiet as well.
    const QSignalBlocker b1(ui->comboBox_Macro);
    const QSignalBlocker b2(ui->lineEdit_playMany);
    m_modes[0]->setChecked(true);
    ui->lineEdit_playMany->setText(QStringLiteral("1"));
    ui->lineEdit_playMany->setEnabled(false);
    ui->comboBox_Macro->clear();
    m_macroNames.clear();
    VelkanXmlNodeList nodes;
    CVelkanXML_SelectMacroAllNodes(m_macroStorePath.constData(), &nodes);
    // Nodes whose key is not an integer are skipped. The item data holds the index as text, which
    // onComboxActivated reads back. A repeated index replaces the map's name but still adds a
    // second item.
    for (const auto &n : nodes) {
        int index = 0;
        if (!DKeyFunctionStore::parseInt(QByteArray::fromStdString(n.first), &index))
            continue;
        const QString name = QString::fromUtf8(n.second.c_str());
        ui->comboBox_Macro->addItem(name, QString::number(index));
        m_macroNames.insert(index, name);
    }
    // The first macro is shown by default; an empty store leaves no current item.
    ui->comboBox_Macro->setCurrentIndex(ui->comboBox_Macro->count() > 0 ? 0 : -1);

    keyOperateInfo info;
    // Only a macro entry for this target is shown; any other entry leaves the defaults set above.
    if (!DKeyFunctionStore::read(m_target, &info) || DKeyFunctionStore::entryType(info) != KeyFunctionType::Macro)
        return;
    int mode = 1, count = 1, index = 0;
    // Fields the page did not write (not numbers) show the defaults.
    if (!DKeyFunctionStore::parseInt(info.mode, &mode) || mode < 1 || mode > 4)
        mode = 1;
    if (!DKeyFunctionStore::parseInt(info.count, &count))
        count = 1;
    if (!DKeyFunctionStore::parseInt(info.value, &index))
        index = 0;
    m_modes[mode - 1]->setChecked(true);
    // The count appears only for play many. Other modes keep "1" in a disabled field.
    if (mode == 2) {
        ui->lineEdit_playMany->setText(QString::number(count));
        ui->lineEdit_playMany->setEnabled(true);
    }
    // The item is found by name, so if two macros share a name the first one is selected. A stored
    // index that is not in the store keeps the first item, yet m_macroIndex still takes the stored
    // index.
    if (m_macroNames.contains(index)) {
        const int i = ui->comboBox_Macro->findText(m_macroNames.value(index), Qt::MatchExactly);
        if (i >= 0)
            ui->comboBox_Macro->setCurrentIndex(i);
    }
    m_macroIndex = index;
    m_playCount = count;
    m_playMode = mode;
}

void DMacroCmdPage::on_radioButton_playOne_clicked()
{
    ui->lineEdit_playMany->setEnabled(false);
    m_playMode = 1;
    applyPlayChoice();
}

void DMacroCmdPage::on_radioButton_playMany_clicked()
{
    ui->lineEdit_playMany->setEnabled(true);
    m_playMode = 2;
    applyPlayChoice();
}

void DMacroCmdPage::on_radioButton_playKeyPressRelStop_clicked()
{
    ui->lineEdit_playMany->setEnabled(false);
    m_playMode = 3;
    applyPlayChoice();
}

void DMacroCmdPage::on_radioButton_playWhellKeyPress_clicked()
{
    ui->lineEdit_playMany->setEnabled(false);
    m_playMode = 4;
    applyPlayChoice();
}

void DMacroCmdPage::on_lineEdit_playMany_textChanged(const QString &text)
{
    bool ok = false;
    const int v = text.toInt(&ok);
    // Text that is not a number gives 0. applyPlayChoice reads the field again in mode 2, and
    // other modes save count 1 anyway.
    m_playCount = ok ? v : 0;
    applyPlayChoice();
}

void DMacroCmdPage::onComboxActivated(int index)
{
    bool ok = false;
    // A non-number in the item data leaves the picked macro unchanged.
    const int v = ui->comboBox_Macro->itemData(index).toString().toInt(&ok);
    if (!ok)
        return;
    m_macroIndex = v;
    applyPlayChoice();
}

void DMacroCmdPage::applyPlayChoice()
{
    // The mode comes from the checked button, not from the caller's m_playMode. If no button is
    // checked, nothing is saved. For example, with play many checked and "5" typed, this saves
    // count 5, mode 2.
    for (int i = 0; i < 4; ++i) {
        if (!m_modes[i]->isChecked())
            continue;
        m_playMode = i + 1;
        if (m_playMode == 2) {
            bool ok = false;
            const int v = ui->lineEdit_playMany->text().toInt(&ok);
            m_playCount = ok ? v : 0;
        }
        saveKeyFunction(m_playMode == 2 ? m_playCount : 1, m_playMode, m_macroIndex);
        return;
    }
}

void DMacroCmdPage::saveKeyFunction(int count, int mode, int macroIndex)
{
    if (mode != 2)
        count = 1;
    // Index 0 means no macro was picked, as after loading an empty store or a non-macro entry. It
    // is stored as macro 1, and the member follows so that later saves use 1 too.
    if (macroIndex == 0)
        macroIndex = m_macroIndex = 1;
    // The profile's copy is made when no key plays the macro yet, and taken back
    // when the entry cannot be written, so a failed save leaves nothing behind.
    bool copied = false;
    if (DKeyFunctionStore::macroUseCount(m_target, macroIndex) < 1)
        copied = DKeyFunctionStore::copyMacroToProfile(m_target, m_macroStorePath, macroIndex);
    if (!storeEntry(KeyFunctionType::Macro, count, mode, QByteArray::number(macroIndex)) && copied)
        DKeyFunctionStore::deleteMacroCopy(m_target, macroIndex);
}
