#pragma once
// Stand-in of the host-side lighting engine: the state and calls the device
// page uses. The lighting engine issue replaces it.
#include <velkansdk/VelkanHid.h>
#include <velkansdk/VelkanXml.h>

#include "lightCapabilityInfo.h"

#include <QList>
#include <QObject>

class keyboardButCustom;
class sideLightButtonCustom;
class MainHidInterFace;

class lightDealMain : public QObject
{
    Q_OBJECT

public:
    static constexpr int kRows = 6;
    static constexpr int kColumns = 22;

    explicit lightDealMain(QObject *parent = nullptr);

    void setHidStructInfo(hidStructInfoAll info) { m_hidStructInfo = info; }
    void setLightLevelInfo(lightCapabilityHalf keyboard, lightCapabilityHalf side);
    void setKeyboardColorInfoData(colorInfoData info) { m_keyboardColor = info; }
    void setSideColorInfoData(colorInfoData info) { m_sideColor = info; }
    void keyboardColorInfoDataHaveChanged(colorInfoData info) { m_keyboardColor = info; }
    void sideColorInfoDataHaveChanged(colorInfoData info) { m_sideColor = info; }
    void setLightSynchronizeStatus(bool on) { m_synchronize = on; }
    void updateCustomKeyColors(int changeType, int itemIndex) {}
    void setInteractLightsPointXY(int indexX, int indexY)
    {
        m_interactX = indexX;
        m_interactY = indexY;
    }
    void setHidInterface(MainHidInterFace *hid) { m_hid = hid; }
    void setMainHidInterFace(MainHidInterFace *hid) { m_hid = hid; }
    void setMusicRhythmLayout(int layoutCode, int bars, float lowHz, float highHz) { m_musicLayout = layoutCode; }
    void loadProfileLightInfo() {}
    void setUiColorUpdateEnabled(bool on) { m_uiUpdates = on; }
    void setLightPreviewStatus(bool on) { m_preview = on; }

    bool isKeyLightThreadRunning() const { return m_preview; }
    bool isSideLightThreadRunning() const { return m_preview && m_hasSideLight; }

    void setKeyButton(int row, int column, keyboardButCustom *key);
    keyboardButCustom *keyButton(int row, int column) const;
    void setSideLightButtons(const QList<sideLightButtonCustom *> &buttons) { m_sideButtons = buttons; }

    hidStructInfoAll hidStructInfo() const { return m_hidStructInfo; }
    bool isSynchronizing() const { return m_synchronize; }
    bool isUiColorUpdateEnabled() const { return m_uiUpdates; }
    MainHidInterFace *hidInterface() const { return m_hid; }
    int interactX() const { return m_interactX; }
    int interactY() const { return m_interactY; }

private:
    hidStructInfoAll m_hidStructInfo{};
    colorInfoData m_keyboardColor{};
    colorInfoData m_sideColor{};
    bool m_synchronize = false;
    bool m_uiUpdates = false;
    bool m_preview = false;
    bool m_hasSideLight = false;
    int m_interactX = -1;
    int m_interactY = -1;
    int m_musicLayout = 0;
    MainHidInterFace *m_hid = nullptr;
    keyboardButCustom *m_keyButtonGrid[kRows][kColumns] = {};
    QList<sideLightButtonCustom *> m_sideButtons;
};
