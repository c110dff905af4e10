/*
 * Behaviour shared by the light pages. A click copies the choice's type, value and close flag into
 * the page and writes the entry at once. Loading parses the stored entry and checks the button
 * that the subclass's choiceForEntry names.
 */
#include "DLightEventPage.h"

#include <QRadioButton>

DLightEventPage::DLightEventPage(int closeType, const QVector<DLightChoice> &choices, QWidget *parent)
    : DKeyFunctionPage(parent)
    , m_closeType(closeType)
    , m_choices(choices)
{
}

void DLightEventPage::bindChoices()
{
    bindChoiceTable(m_choices);
}

void DLightEventPage::loadCurrentKeyFunction()
{
    keyOperateInfo info;
    if (!loadChoiceEntry(&info))
        return;
    // Entries of other pages or from imported files may hold anything: only
    // whole, non-negative numbers can show a choice.
    int type = -1;
    int value = -1;
    int mode = -1;
    if (!DKeyFunctionStore::parseInt(info.type, &type) || !DKeyFunctionStore::parseInt(info.value, &value)
        || value < 0)
        return;
    // The mode is parsed only for the close type. Other types reach choiceForEntry with mode -1.
    if (type == m_closeType && (!DKeyFunctionStore::parseInt(info.mode, &mode) || mode < 0))
        return;
    const int i = choiceForEntry(type, value, mode);
    if (i >= 0)
        choiceAt(i)->setChecked(true);
}

void DLightEventPage::onChoiceClicked(int index)
{
    const DLightChoice &c = m_choices[index];
    m_functionType = c.type;
    m_functionValue = c.value;
    if (c.flag != -1)
        m_extraFlag = c.flag;
    saveCurrentKeyFunction();
}

void DLightEventPage::saveCurrentKeyFunction()
{
    if (m_functionType == -1 || m_functionValue == -1)
        return;
    // Non-close types are always stored with mode 1. The close type stores the flag of its last
    // clicked choice: Stop back light stores mode 1, Close all stores mode 0.
    const int mode = m_functionType == m_closeType ? m_extraFlag : 1;
    storeEntry(m_functionType, 1, mode, QByteArray::number(m_functionValue));
}
