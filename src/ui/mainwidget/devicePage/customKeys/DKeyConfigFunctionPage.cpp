/*
 * Maps the radio choices to stored entries of the key-config type. Each row of kChoices gives a
 * sub-code, read back from the mode field, and an argument, kept in the value; connection rows add
 * a channel as "connection,channel". A click copies its row into m_subCode, m_value and m_channel
 * and saves at once. Loading reverses this: it parses the stored mode and value and checks the
 * first row that matches. Before each load the power-query and connection choices are shown or
 * hidden according to the device type.
 */
#include "DKeyConfigFunctionPage.h"

#include <QRadioButton>

#include "DDataManager.h"
#include "ui_DKeyConfigFunctionPage.h"

// Row order is the choice index used by onChoiceClicked, choiceAt and choiceForEntry, so inserting
// a row shifts every later index.
const DKeyConfigFunctionPage::Choice DKeyConfigFunctionPage::kChoices[] = {
    {"radioButton_SwitchLoopWin", QT_TRANSLATE_NOOP("QObject", "Lock/Unlock Win"), KeyConfigFunction::WinKey, 0, -1},
    {"radioButton_LockWin", QT_TRANSLATE_NOOP("QObject", "Lock win"), KeyConfigFunction::WinKey, 1, -1},
    {"radioButton_UnlockWin", QT_TRANSLATE_NOOP("QObject", "Unlock win"), KeyConfigFunction::WinKey, 2, -1},
    {"radioButton_LockKeyboard", QT_TRANSLATE_NOOP("QObject", "Lock keyboard"), KeyConfigFunction::LockKeyboard, 0, -1},
    {"radioButton_PowerQuery", QT_TRANSLATE_NOOP("QObject", "Power query"), KeyConfigFunction::PowerQuery, 0, -1},
    {"radioButton_DefaultLayer", QT_TRANSLATE_NOOP("QObject", "Default layer"), KeyConfigFunction::Layer, 0, -1},
    {"radioButton_FNLayer", QT_TRANSLATE_NOOP("QObject", "FN layer"), KeyConfigFunction::Layer, 1, -1},
    {"radioButton_FN1Layer", QT_TRANSLATE_NOOP("QObject", "FN1 layer"), KeyConfigFunction::Layer, 2, -1},
    {"radioButton_USB", QT_TRANSLATE_NOOP("QObject", "USB switching"), KeyConfigFunction::ConnectionSwitch, 2, 0},
    {"radioButton_24G", QT_TRANSLATE_NOOP("QObject", "2.4G switching"), KeyConfigFunction::ConnectionSwitch, 1, 0},
    {"radioButton_Pattern1", QT_TRANSLATE_NOOP("QObject", "Bluetooth 1"), KeyConfigFunction::ConnectionSwitch, 0, 0},
    {"radioButton_Pattern2", QT_TRANSLATE_NOOP("QObject", "Bluetooth 2"), KeyConfigFunction::ConnectionSwitch, 0, 1},
    {"radioButton_Pattern3", QT_TRANSLATE_NOOP("QObject", "Bluetooth 3"), KeyConfigFunction::ConnectionSwitch, 0, 2},
};
// Counted from the array, so the loops follow any rows added to it.
const int DKeyConfigFunctionPage::kChoiceCount = int(sizeof(kChoices) / sizeof(kChoices[0]));

namespace {

// Shown only on keyboards that have a battery and wireless connections.
const char *const kWirelessChoices[] = {"radioButton_PowerQuery", "radioButton_USB", "radioButton_24G",
                                        "radioButton_Pattern1", "radioButton_Pattern2", "radioButton_Pattern3"};

} // namespace

DKeyConfigFunctionPage::DKeyConfigFunctionPage(QWidget *parent)
    : DKeyFunctionPage(parent)
    , ui(new Ui::DKeyConfigFunctionPage)
{
    ui->setupUi(this);
    bindChoiceTable(kChoices);
    // Layers and the one-way Win locks are not offered; stored ones still load.
    for (QRadioButton *b : {ui->radioButton_DefaultLayer, ui->radioButton_FNLayer, ui->radioButton_FN1Layer,
                            ui->radioButton_LockWin, ui->radioButton_UnlockWin})
        b->hide();
    retranslateTexts();
}

DKeyConfigFunctionPage::~DKeyConfigFunctionPage()
{
    delete ui;
}

void DKeyConfigFunctionPage::retranslateTexts()
{
    ui->label->setText(QObject::tr("Key Config"));
    retranslateChoices();
}

void DKeyConfigFunctionPage::updateLanguage()
{
    ui->retranslateUi(this);
    retranslateTexts();
}

void DKeyConfigFunctionPage::updateThemeStyle()
{
    const themeColorSet t = DDataManager::instance()->getThemeColorSet();
    setStyleSheet(radioSheet(t));
    ui->label->setStyleSheet(QStringLiteral("QLabel#label{ color: %1;}").arg(themeColorSet::css(t.TextDefaultColor)));
    ui->label->setFont(pageFont(12));
}

int DKeyConfigFunctionPage::choiceForEntry(int subCode, const QByteArray &value) const
{
    int number = -1;
    int channel = -1;
    if (subCode == KeyConfigFunction::ConnectionSwitch) {
        // "connection,channel"; a value without both parts checks nothing.
        const QList<QByteArray> parts = value.split(',');
        // Example: "0,1" parses to connection 0 and channel 1, which matches Bluetooth 2; "0" or
        // "0,x" returns -1.
        if (parts.size() != 2 || !DKeyFunctionStore::parseInt(parts[0], &number)
            || !DKeyFunctionStore::parseInt(parts[1], &channel))
            return -1;
    } else if (!DKeyFunctionStore::parseInt(value, &number)) {
        return -1;
    }
    for (int i = 0; i < kChoiceCount; ++i) {
        const Choice &c = kChoices[i];
        if (c.subCode != subCode)
            continue;
        // Lock keyboard and power query take no argument.
        if (subCode == KeyConfigFunction::LockKeyboard || subCode == KeyConfigFunction::PowerQuery)
            return number >= 0 ? i : -1;
        // Rows with channel -1 match on the value alone, so WinKey value 1 picks row 1, Lock win.
        if (c.value == number && (c.channel == -1 || c.channel == channel))
            return i;
    }
    return -1;
}

void DKeyConfigFunctionPage::loadCurrentKeyFunction()
{
    const int deviceType = DDataManager::instance()->getHidDeviceType();
    // Device types 4 and 5 hide the power query and connection choices; every other type shows
    // them.
    const bool wireless = deviceType != 4 && deviceType != 5;
    for (const char *name : kWirelessChoices)
        choiceButton(name)->setVisible(wireless);
    // The choices shown share the row anew.
    layout()->activate();
    fitChoiceTexts();

    keyOperateInfo info;
    // A missing entry, or an entry of another type, returns without checking any choice.
    if (!loadChoiceEntry(&info) || DKeyFunctionStore::entryType(info) != KeyFunctionType::KeyConfig)
        return;
    int subCode = -1;
    // The sub-code is read from the mode field; a non-numeric mode checks nothing.
    if (!DKeyFunctionStore::parseInt(info.mode, &subCode))
        return;
    const int i = choiceForEntry(subCode, QByteArray(info.value));
    if (i >= 0)
        choiceAt(i)->setChecked(true);
}

void DKeyConfigFunctionPage::onChoiceClicked(int index)
{
    m_subCode = kChoices[index].subCode;
    m_value = kChoices[index].value;
    // Non-connection rows keep the previous channel, and saving ignores it because only
    // ConnectionSwitch appends a channel.
    if (kChoices[index].channel != -1)
        m_channel = kChoices[index].channel;
    saveCurrentKeyFunction();
}

void DKeyConfigFunctionPage::saveCurrentKeyFunction()
{
    // Both stay -1 until the first click, so nothing is stored before a choice is made.
    if (m_subCode == -1 || m_value == -1)
        return;
    QByteArray value = QByteArray::number(m_value);
    if (m_subCode == KeyConfigFunction::ConnectionSwitch)
        value += ',' + QByteArray::number(m_channel);
    storeEntry(KeyFunctionType::KeyConfig, 1, m_subCode, value);
}
