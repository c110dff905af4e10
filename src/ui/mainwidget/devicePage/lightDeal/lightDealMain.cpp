#include "lightDealMain.h"

lightDealMain::lightDealMain(QObject *parent)
    : QObject(parent)
{
}

void lightDealMain::setLightLevelInfo(lightCapabilityHalf keyboard, lightCapabilityHalf side)
{
    Q_UNUSED(keyboard);
    m_hasSideLight = !side.modeList.isEmpty();
}

void lightDealMain::setKeyButton(int row, int column, keyboardButCustom *key)
{
    if (row >= 0 && row < kRows && column >= 0 && column < kColumns)
        m_keyButtonGrid[row][column] = key;
}

keyboardButCustom *lightDealMain::keyButton(int row, int column) const
{
    if (row >= 0 && row < kRows && column >= 0 && column < kColumns)
        return m_keyButtonGrid[row][column];
    return nullptr;
}
