#include "DPressSelector.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QRadioButton>

#include "DKeyFunctionPage.h"
#include "DKeyFunctionStore.h"
#include "themeColorSet.h"

DPressSelector::DPressSelector(QWidget *parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("frame_Top2"));
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Raised);
    auto *l = new QHBoxLayout(this);
    l->setContentsMargins(9, 0, 9, 0);
    l->addStretch(1);
    m_light = new QRadioButton(this);
    m_light->setObjectName(QStringLiteral("radioButton_LightPress"));
    m_heavy = new QRadioButton(this);
    m_heavy->setObjectName(QStringLiteral("radioButton_HeavyPress"));
    l->addWidget(m_light);
    l->addWidget(m_heavy);
    m_group = new QButtonGroup(this);
    m_group->addButton(m_light, Light);
    m_group->addButton(m_heavy, Heavy);
    m_light->setChecked(true);
    connect(m_group, &QButtonGroup::idClicked, this, &DPressSelector::sigModeClicked);
    updateLanguage();
}

void DPressSelector::updateLanguage()
{
    m_light->setText(QObject::tr("Light Press"));
    m_heavy->setText(QObject::tr("Heavy Press"));
}

void DPressSelector::updateThemeStyle(const themeColorSet &theme)
{
    setStyleSheet(DKeyFunctionPage::radioSheet(theme, QStringLiteral("QFrame#frame_Top2")));
}

void DPressSelector::select(int mode)
{
    (mode == Heavy ? m_heavy : m_light)->setChecked(true);
}

int DPressSelector::selected() const
{
    return m_heavy->isChecked() ? Heavy : Light;
}

DKeyFunctionTarget DPressSelector::targetFor(int mode)
{
    return mode == Light ? DKeyFunctionStore::lightPressTarget() : DKeyFunctionStore::heavyPressTarget();
}
