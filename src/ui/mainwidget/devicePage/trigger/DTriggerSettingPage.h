#pragma once
// Stand-in of the trigger settings page: the signals and calls the device page
// uses. The trigger and performance issue replaces it.
#include <QWidget>

class DTriggerSettingPage : public QWidget
{
    Q_OBJECT

public:
    explicit DTriggerSettingPage(QWidget *parent = nullptr)
        : QWidget(parent)
    {
    }

    void retranslatePage() { ++m_languageUpdates; }
    void updateThemeStyle() { ++m_themeUpdates; }
    void loadInitData() {}
    void resetDynamicDisplaySensitivity() {}
    void resetCalibrationRunningStatus() {}
    void resetCalibrationModeStatus();

    int languageUpdates() const { return m_languageUpdates; }
    int themeUpdates() const { return m_themeUpdates; }

public slots:
    void onBackDynamicDisplaySensitivityNum(int indexX, int indexY, int sensitivityNum) {}
    void onQueryDynamicDisplaySensitivityNum_BackInfo(int type, int pressNum, int releaseNum,
                                                      int QuickTriggerPressNum, int QuickTriggerReleaseNum)
    {
    }

signals:
    void sigMagnetsKeysApplyConfig(int selMode, int strengthNum_L, int strengthNum_R,
                                   int strengthNum_QuickTrigger_L, int strengthNum_QuickTrigger_R);
    void sigMagnetsKeyboardDefaultSensitivity();
    void sigKeyAntiShakeCurrentNum(int KeyAntiShakeNum);
    void sigKeyRateOfReturnCurrentNum(int rateOfReturnNumDel);
    void sigCalibrationMode(int selMode);
    void sigKeyCalibrationStartRuning();
    void sigAllKeysCalibrationMode(int type, int selMode);
    void sigIntensityTrackingListenStatus(bool isOpenTracking);

private:
    int m_languageUpdates = 0;
    int m_themeUpdates = 0;
};
