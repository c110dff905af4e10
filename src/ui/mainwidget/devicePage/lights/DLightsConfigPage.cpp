#include "DLightsConfigPage.h"

DLightsConfigPage::DLightsConfigPage(QWidget *parent)
    : QWidget(parent)
{
    qRegisterMetaType<colorInfoData>("colorInfoData");
}
