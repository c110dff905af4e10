#include "DTriggerSettingPage.h"

#include "DDataManager.h"

void DTriggerSettingPage::resetCalibrationModeStatus()
{
    DDataManager::instance()->setCalibrationMode(false);
}
