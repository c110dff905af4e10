#include "DLightEventPage.h"

#include <QCoreApplication>
#include <QRadioButton>

#include <cstring>

DLightEventPage::DLightEventPage(int closeType, const QVector<DLightChoice> &choices, QWidget *parent)
    : DKeyFunctionPage(parent)
    , m_closeType(closeType)
    , m_choices(choices)
{
}

void DLightEventPage::bindChoices()
{
    m_buttons.clear();
    for (int i = 0; i < m_choices.size(); ++i) {
        auto *b = findChild<QRadioButton *>(QLatin1String(m_choices[i].object));
        Q_ASSERT(b);
        m_buttons.append(b);
        connect(b, &QRadioButton::clicked, this, [this, i] { onChoiceClicked(i); });
    }
}

void DLightEventPage::retranslateChoices()
{
    for (int i = 0; i < m_choices.size(); ++i)
        m_buttons[i]->setText(QCoreApplication::translate("QObject", m_choices[i].text));
}

int DLightEventPage::indexOf(const char *object) const
{
    for (int i = 0; i < m_choices.size(); ++i)
        if (std::strcmp(m_choices[i].object, object) == 0)
            return i;
    return -1;
}

QRadioButton *DLightEventPage::choiceButton(const char *object) const
{
    const int i = indexOf(object);
    return i < 0 ? nullptr : m_buttons[i];
}

void DLightEventPage::loadCurrentKeyFunction()
{
    takeLightPressTarget();
    // Exclusion off while unchecking, or the last checked button stays checked.
    for (QRadioButton *b : qAsConst(m_buttons)) {
        b->setAutoExclusive(false);
        b->setChecked(false);
        b->setAutoExclusive(true);
    }
    keyOperateInfo info;
    if (!DKeyFunctionStore::read(m_target, &info))
        return;
    // Entries of other pages or from imported files may hold anything: only
    // whole, non-negative numbers can show a choice.
    int type = -1;
    int value = -1;
    int mode = -1;
    if (!DKeyFunctionStore::parseInt(info.type, &type) || !DKeyFunctionStore::parseInt(info.value, &value)
        || value < 0)
        return;
    if (type == m_closeType && (!DKeyFunctionStore::parseInt(info.mode, &mode) || mode < 0))
        return;
    const int i = choiceForEntry(type, value, mode);
    if (i >= 0)
        m_buttons[i]->setChecked(true);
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
    const int mode = m_functionType == m_closeType ? m_extraFlag : 1;
    storeEntry(m_functionType, 1, mode, QByteArray::number(m_functionValue));
}
