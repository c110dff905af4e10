#pragma once
// The device page's tab pages: key customisation, lighting, performance and
// trigger settings. Each is built the first time anything needs it (start-up
// shows none of them), takes the current theme at once, and is kept in step
// with the open keyboard and profile, also when it is built after the opening.
#include <QByteArray>
#include <QObject>

#include <functional>

class DCustomKeysPage;
class DDeviceKeyboardLink;
class DLightsConfigPage;
class DPerformancePage;
class DTriggerSettingPage;
class MainHidInterFace;
class QWidget;

class DDeviceTabs : public QObject
{
    Q_OBJECT

public:
    // What the pages are kept in step with.
    struct Profile
    {
        QByteArray path; // empty while no profile is loaded
        int index = 1;
        MainHidInterFace *hid = nullptr;
        DDeviceKeyboardLink *link = nullptr;
    };

    struct Host
    {
        // Connect a new page's signals to the device page.
        std::function<void(DCustomKeysPage *)> wireCustomKeys;
        std::function<void(DLightsConfigPage *)> wireLights;
        std::function<void(DPerformancePage *)> wirePerformance;
        std::function<void(DTriggerSettingPage *)> wireTrigger;
        std::function<Profile()> profile;
    };

    // Each page goes into the layout of its container.
    struct Containers
    {
        QWidget *customKeys = nullptr;
        QWidget *lights = nullptr;
        QWidget *performance = nullptr;
        QWidget *trigger = nullptr;
    };

    DDeviceTabs(Containers containers, Host host, QObject *parent = nullptr);

    // The pages, built on first use.
    DCustomKeysPage *customKeys();
    DLightsConfigPage *lights();
    DPerformancePage *performance();
    DTriggerSettingPage *trigger();
    // The pages built so far (null when not yet).
    DCustomKeysPage *builtCustomKeys() const { return m_customKeys; }
    DLightsConfigPage *builtLights() const { return m_lights; }
    DPerformancePage *builtPerformance() const { return m_performance; }
    DTriggerSettingPage *builtTrigger() const { return m_trigger; }
    // Tab numbers as the page's tab bar has them: 0 keys, 1 lighting, 2 performance, 4 trigger.
    bool isBuilt(int pageIndex) const;

    // The built pages follow the profile the host now has.
    void syncLights();
    void syncPerformance();
    void updateThemeStyle();
    void retranslate();

private:
    Containers m_containers;
    Host m_host;
    DCustomKeysPage *m_customKeys = nullptr;
    DLightsConfigPage *m_lights = nullptr;
    DPerformancePage *m_performance = nullptr;
    DTriggerSettingPage *m_trigger = nullptr;
};
