#pragma once
// The Performance tab: which key combinations the Win lock blocks, the light
// and keyboard sleep times, the gamepad mode, and a button that opens the
// desktop's keyboard settings. The page stores the Win-lock flags in the
// profile itself; everything that must reach the keyboard leaves it as a
// signal to the device page, which checks, sends and reports.
#include <QWidget>

#include "DPerformanceSettings.h"

namespace Ui {
class DPerformancePage;
}

class DPerformancePage : public QWidget
{
    Q_OBJECT

public:
    explicit DPerformancePage(QWidget *parent = nullptr);
    ~DPerformancePage() override;

    void setProfileIndex(int index);
    // The profile file of the current layer; a path over 255 bytes is refused
    // (logged) and leaves the page without a path.
    void setProfilePath(const char *path);
    void loadProfileConfig();
    void updateGamePadModeShow();
    void retranslatePage();
    void updateThemeStyle();

    int profileIndex() const { return m_profileIndex; }
    QByteArray profilePath() const { return QByteArray(m_profilePath); }

signals:
    void sigResetoreCurrentProfile();
    void sigLightAndKeyboardSleepTime(int lightSleepTime, int keyboardSleepTime, int prohibitSleepStatus);
    void sigLockWinKeyAbout(int feature1, int feature2, int feature3, int feature4);
    void sigSetCurrentGamePadModeIndex(int gamePadIndex);
    // A result the device page shows as a toast.
    void sigSomeMessageTip_PerformancePage(QString strTip);

private slots:
    void on_checkBox_disableALT_TAB_clicked();
    void on_checkBox_disableALT_F4_clicked();
    void on_checkBox_disableSHIFT_TAB_clicked();
    void on_checkBox_disableWindowsKey_clicked();
    void on_checkBox_ProhibitSleep_clicked();
    void on_pushButton_SubmitSleepTime_clicked();
    void on_radioButton_GamePadDisable_clicked();
    void on_radioButton_GamePadXbox360_clicked();
    void on_radioButton_GamePadClassical_clicked();
    void on_pushButton_keyboardProperties_clicked();
    void on_pushButton_Restore_clicked();

private:
    void setPageTexts();
    void saveLockWinKeyAbout();
    bool isProhibitSleepModel() const;

    Ui::DPerformancePage *ui;
    char m_profilePath[DPerformanceSettings::kPathBufferSize] = {};
    int m_profileIndex = 1;
};
