/*
 * Page that assigns a profile switch to a key. loadCurrentKeyFunction fills the combo box from the
 * profile nodes of the target's path with signals blocked, then selects the profile named by the
 * stored entry. After that, each selection the user makes stores that profile's number at once.
 */
#include "DChangProfilePage.h"

#include <QComboBox>

#include "DDataManager.h"
#include "DKeyFunctionType.h"
#include "ui_DChangProfilePage.h"

DChangProfilePage::DChangProfilePage(QWidget *parent)
    : DKeyFunctionPage(parent)
{
    // Setting up the form connects the profile list to its slot by name.
    ui = setUpForm<Ui::DChangProfilePage>();
    updateLanguage();
}

void DChangProfilePage::updateLanguage()
{
    ui->label_2->setText(QObject::tr("Assign Profile"));
}

void DChangProfilePage::updateThemeStyle()
{
    const themeColorSet t = DDataManager::instance()->getThemeColorSet();
    ui->label_2->setStyleSheet(QStringLiteral("QLabel#label_2{ color: %1; }").arg(themeColorSet::css(t.TextDefaultColor)));
    ui->label_2->setFont(pageFont(12));
    ui->comboBox_Profile->setStyleSheet(
        QStringLiteral("QComboBox{\tbackground-color: %1;\tpadding-left: 5px;\tborder: 1px solid %2;"
                       "\tfont: 75 10pt \"%3\";\tcolor: %4;\tborder-radius: 4px; }\n"
                       "QComboBox:hover{\tborder: 1px solid %5; }\n"
                       "QComboBox QAbstractItemView::item{\theight: 40px;\tpadding-left: 10px; }\n"
                       "QComboBox::down-arrow{\timage: url(:/images/publicIco/comboxDef.png);\twidth: 14px;"
                       "\theight: 14px; }\n"
                       "QComboBox::down-arrow:on{\timage: url(:/images/publicIco/comboxSel.png); }\n"
                       "QComboBox::drop-down{\twidth: 20px;\tbackground: transparent;\tmargin-right: 3px; }\n"
                       "QComboBox QAbstractItemView{\tselection-background-color: %5; }")
            .arg(themeColorSet::css(t.DeviceRightBgColor), themeColorSet::css(t.DeviceBorderColor), t.TextFont,
                 themeColorSet::css(t.TextDefaultColor), themeColorSet::css(t.TextCheckedColor)));
}

void DChangProfilePage::loadCurrentKeyFunction()
{
    takeLightPressTarget();
    // Blocked so that filling and preselecting the list stores nothing; the blocker is lifted when
    // the function returns.
    const QSignalBlocker block(ui->comboBox_Profile);
    ui->comboBox_Profile->clear();
    m_profileNames.clear();
    VelkanXmlNodeList nodes;
    CVelkanXML_SelectProFileAllNodes(m_target.path.constData(), &nodes);
    for (const auto &n : nodes) {
        int number = 0;
        // A node whose key is not a number is left out of the list altogether.
        if (!DKeyFunctionStore::parseInt(QByteArray::fromStdString(n.first), &number))
            continue;
        const QString name = QString::fromUtf8(n.second.c_str());
        ui->comboBox_Profile->addItem(name, QString::number(number));
        // When numbers repeat, every node still gets an item, but lookups by number use the first
        // name.
        if (!m_profileNames.contains(number))
            m_profileNames.insert(number, name);
    }
    // Without a matching stored entry the first profile shows as selected, yet nothing is stored,
    // because signals are blocked.
    ui->comboBox_Profile->setCurrentIndex(ui->comboBox_Profile->count() > 0 ? 0 : -1);
    keyOperateInfo info;
    int value = 0;
    if (DKeyFunctionStore::read(m_target, &info)
        && DKeyFunctionStore::entryType(info) == KeyFunctionType::SwitchProfile
        && DKeyFunctionStore::parseInt(info.value, &value) && m_profileNames.contains(value)) {
        // The entry is found by name, so when two profiles share a name, the first one is
        // selected.
        const int i = ui->comboBox_Profile->findText(m_profileNames.value(value), Qt::MatchExactly);
        if (i >= 0)
            ui->comboBox_Profile->setCurrentIndex(i);
    }
}

void DChangProfilePage::on_comboBox_Profile_currentIndexChanged(int index)
{
    // An index of -1 means nothing is selected, so nothing is stored.
    if (index < 0)
        return;
    saveKeyFunction();
}

void DChangProfilePage::saveKeyFunction()
{
    int number = 0;
    // Each item's data holds its profile number as text, for example "3", which is stored back as
    // the number 3.
    if (!DKeyFunctionStore::parseInt(ui->comboBox_Profile->currentData().toString().toLatin1(), &number))
        return;
    storeEntry(KeyFunctionType::SwitchProfile, 1, 1, QByteArray::number(number));
}
