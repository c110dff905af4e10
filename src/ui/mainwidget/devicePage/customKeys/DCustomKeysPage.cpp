#include "DCustomKeysPage.h"

#include "DDataManager.h"

DCustomKeysPage::DCustomKeysPage(QWidget *parent)
    : QWidget(parent)
{
}

void DCustomKeysPage::resetCustomKeysPage(int layerIndex)
{
    Q_UNUSED(layerIndex);
    DDataManager::instance()->clearKeyButtonClicked();
}

void DCustomKeysPage::setInteractLightsHookStatus(bool on, int lightType)
{
    Q_UNUSED(lightType);
    m_interactHook = on;
}
