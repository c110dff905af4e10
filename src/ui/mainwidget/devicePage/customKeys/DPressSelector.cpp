/*
 * Light/heavy press selector. Both radios sit in a button group with ids Light (0) and Heavy (1),
 * so a click emits sigModeClicked with that id. select and selected convert between a mode and the
 * checked button. targetFor maps a mode to the store's target for that press. The light press
 * starts checked.
 */
#include "DPressSelector.h"

#include <QButtonGroup>

#include "DKeyFunctionPage.h"
#include "DKeyFunctionStore.h"
#include "themeColorSet.h"
#include "ui_DPressSelector.h"

DPressSelector::DPressSelector(QWidget *parent)
    : QFrame(parent)
    , ui(new Ui::DPressSelector)
{
    ui->setupUi(this);
    m_group = new QButtonGroup(this);
    m_group->addButton(ui->radioButton_LightPress, Light);
    m_group->addButton(ui->radioButton_HeavyPress, Heavy);
    ui->radioButton_LightPress->setChecked(true);
    connect(m_group, &QButtonGroup::idClicked, this, &DPressSelector::sigModeClicked);
    updateLanguage();
}

DPressSelector::~DPressSelector()
{
    delete ui;
}

QRadioButton *DPressSelector::lightButton() const
{
    return ui->radioButton_LightPress;
}

QRadioButton *DPressSelector::heavyButton() const
{
    return ui->radioButton_HeavyPress;
}

void DPressSelector::updateLanguage()
{
    ui->radioButton_LightPress->setText(QObject::tr("Light Press"));
    ui->radioButton_HeavyPress->setText(QObject::tr("Heavy Press"));
}

void DPressSelector::updateThemeStyle(const themeColorSet &theme)
{
    setStyleSheet(DKeyFunctionPage::radioSheet(theme, QStringLiteral("QFrame#frame_Top2")));
}

// Every mode other than Heavy checks the light button; select(5), for example, checks light.
void DPressSelector::select(int mode)
{
    (mode == Heavy ? ui->radioButton_HeavyPress : ui->radioButton_LightPress)->setChecked(true);
}

int DPressSelector::selected() const
{
    return ui->radioButton_HeavyPress->isChecked() ? Heavy : Light;
}

// The other way round from select: every mode other than Light, e.g. 5, gives the heavy-press
// target.
DKeyFunctionTarget DPressSelector::targetFor(int mode)
{
    return mode == Light ? DKeyFunctionStore::lightPressTarget() : DKeyFunctionStore::heavyPressTarget();
}
