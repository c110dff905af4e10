#pragma once
// Stand-in of the lighting page: the signals and calls the device page uses.
// The lighting configuration issue replaces it.
#include <velkansdk/VelkanXml.h>

#include "lightCapabilityInfo.h"

#include <QByteArray>
#include <QMetaType>
#include <QWidget>

class MainHidInterFace;

class DLightsConfigPage : public QWidget
{
    Q_OBJECT

public:
    explicit DLightsConfigPage(QWidget *parent = nullptr);

    void retranslatePage() { ++m_languageUpdates; }
    void updateThemeStyle() { ++m_themeUpdates; }
    void setProfileIndex(int index) { m_profileIndex = index; }
    void setProfilePath(const char *path) { m_profilePath = QByteArray(path); }
    void setHidInterface(MainHidInterFace *hid) { m_hid = hid; }
    void setMainHidInterFace(MainHidInterFace *hid) { m_hid = hid; }
    void setLightCapabilityInfo(lightCapabilityInfo info) { m_capability = info; }
    void loadKeyboardLightFromProfile() { ++m_loads; }
    // Index of the custom-light set in use; -1 without a custom-light list.
    int getUsingCustomLightIndex() const { return m_usingCustomIndex; }
    void resendCustomLightColors() {}
    void updateLightTypeFromDevice(int hidType, int ledType) {}
    void updateCustomLightFromDevice(int hidType, int ledType, int usingCustomIndex)
    {
        m_usingCustomIndex = usingCustomIndex;
    }
    void sendSideLedConfig(colorInfoData info) {}

    int profileIndex() const { return m_profileIndex; }
    QByteArray profilePath() const { return m_profilePath; }
    MainHidInterFace *hidInterface() const { return m_hid; }
    lightCapabilityInfo capability() const { return m_capability; }
    int languageUpdates() const { return m_languageUpdates; }
    int themeUpdates() const { return m_themeUpdates; }

public slots:
    void onUpdateAllKeysRgbTimeout_NextSend() {}

signals:
    void sigSomeMessageTip_LightsConfigPage(QString tip);
    void sigSelectCurrentLightTypeIndex_KB(int lightIndex, colorInfoData info);
    void sigSelectCurrentLightTypeIndex_Side(int lightIndex, colorInfoData info);
    void sigLightConfigHaveChanged(int lightConfigChangedFrom, colorInfoData info);
    void sigCustomLightItemHaveChanged(int flagIndex, QString strCustomLightIndex, QString strCustomLightName);
    void sigLightConfigHaveChanged_Custom(int lightConfigChangedFrom, colorInfoData info);

private:
    int m_profileIndex = 1;
    QByteArray m_profilePath;
    MainHidInterFace *m_hid = nullptr;
    lightCapabilityInfo m_capability;
    int m_usingCustomIndex = -1;
    int m_languageUpdates = 0;
    int m_themeUpdates = 0;
    int m_loads = 0;
};

Q_DECLARE_METATYPE(colorInfoData)
