#pragma once
// Stand-in of the performance page: the signals and calls the device page
// uses. The trigger and performance issue replaces it.
#include <QByteArray>
#include <QWidget>

class DPerformancePage : public QWidget
{
    Q_OBJECT

public:
    explicit DPerformancePage(QWidget *parent = nullptr)
        : QWidget(parent)
    {
    }

    void retranslatePage() { ++m_languageUpdates; }
    void updateThemeStyle() { ++m_themeUpdates; }
    void setProfileIndex(int index) { m_profileIndex = index; }
    void setProfilePath(const char *path) { m_profilePath = QByteArray(path); }
    void loadProfileConfig() { ++m_loads; }
    void updateGamePadModeShow() { ++m_gamePadShows; }

    int profileIndex() const { return m_profileIndex; }
    QByteArray profilePath() const { return m_profilePath; }
    int languageUpdates() const { return m_languageUpdates; }
    int themeUpdates() const { return m_themeUpdates; }
    int gamePadShows() const { return m_gamePadShows; }

signals:
    void sigResetoreCurrentProfile();
    void sigLightAndKeyboardSleepTime(int lightSleepTime, int keyboardSleepTime, int prohibitSleepStatus);
    void sigLockWinKeyAbout(int feature1, int feature2, int feature3, int feature4);
    void sigSetCurrentGamePadModeIndex(int gamePadIndex);

private:
    int m_profileIndex = 1;
    QByteArray m_profilePath;
    int m_languageUpdates = 0;
    int m_themeUpdates = 0;
    int m_loads = 0;
    int m_gamePadShows = 0;
};
