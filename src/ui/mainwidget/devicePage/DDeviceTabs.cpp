/*
 * Creates the device page's four tab pages lazily: each accessor builds its page into its
 * container on the first call and returns that same page afterwards. Building wires the page
 * through the host, then themes and shows it. The lighting and performance pages also get the
 * host's current profile at once. After that, profile, theme and language changes reach only pages
 * already built, through the sync, theme and retranslate calls.
 */
#include "DDeviceTabs.h"

#include "DDeviceKeyboardLink.h"
#include "lightCapabilityInfo.h"

#include "customKeys/DCustomKeysPage.h"
#include "lights/DLightsConfigPage.h"
#include "trigger/DPerformancePage.h"
#include "trigger/DTriggerSettingPage.h"

#include <QLayout>
#include <QWidget>

DDeviceTabs::DDeviceTabs(Containers containers, Host host, QObject *parent)
    : QObject(parent)
    , m_containers(containers)
    , m_host(std::move(host))
{
}

// Builds a page into its container, wired and themed (it is translated on construction).
template <class Page, class Wire>
static void buildPage(Page *&page, QWidget *container, const Wire &wire)
{
    // The container must already have a layout, because layout() is used without a check.
    page = new Page(container);
    container->layout()->addWidget(page);
    // Wiring comes before theming and showing, so the host's connections exist when the page first
    // appears.
    wire(page);
    page->updateThemeStyle();
    page->show();
}

DCustomKeysPage *DDeviceTabs::customKeys()
{
    if (!m_customKeys)
        buildPage(m_customKeys, m_containers.customKeys, m_host.wireCustomKeys);
    return m_customKeys;
}

DLightsConfigPage *DDeviceTabs::lights()
{
    if (!m_lights) {
        buildPage(m_lights, m_containers.lights, m_host.wireLights);
        // A page built after the profile was opened still starts on that profile.
        syncLights();
    }
    return m_lights;
}

DPerformancePage *DDeviceTabs::performance()
{
    if (!m_performance) {
        buildPage(m_performance, m_containers.performance, m_host.wirePerformance);
        syncPerformance();
    }
    return m_performance;
}

DTriggerSettingPage *DDeviceTabs::trigger()
{
    if (!m_trigger)
        buildPage(m_trigger, m_containers.trigger, m_host.wireTrigger);
    return m_trigger;
}

bool DDeviceTabs::isBuilt(int pageIndex) const
{
    switch (pageIndex) {
    case 0: return m_customKeys;
    case 1: return m_lights;
    case 2: return m_performance;
    // Index 3 is no page of this class and, like any other unlisted number, reports false.
    case 4: return m_trigger;
    default: return false;
    }
}

void DDeviceTabs::syncLights()
{
    if (!m_lights)
        return;
    const Profile p = m_host.profile();
    // With no profile loaded nothing is set, so the page keeps whatever it had before.
    if (p.path.isEmpty())
        return;
    m_lights->setProfileIndex(p.index);
    m_lights->setProfilePath(p.path.constData());
    m_lights->setMainHidInterFace(p.hid);
    // Capability info needs the keyboard link; without one the page keeps its previous capability
    // info.
    if (p.link)
        m_lights->setLightCapabilityInfo(lightCapabilityInfo::fromHalves(
            p.link->getKeyboardLightCapabilityInfo(), p.link->getSideLightCapabilityInfo()));
}

void DDeviceTabs::syncPerformance()
{
    if (!m_performance)
        return;
    const Profile p = m_host.profile();
    if (p.path.isEmpty())
        return;
    m_performance->setProfileIndex(p.index);
    m_performance->setProfilePath(p.path.constData());
    m_performance->updateGamePadModeShow();
}

// Pages not built yet take the theme and language when they are.
void DDeviceTabs::updateThemeStyle()
{
    if (m_performance)
        m_performance->updateThemeStyle();
    if (m_lights)
        m_lights->updateThemeStyle();
    if (m_customKeys)
        m_customKeys->updateThemeStyle();
    if (m_trigger)
        m_trigger->updateThemeStyle();
}

void DDeviceTabs::retranslate()
{
    if (m_customKeys)
        m_customKeys->updateLanguage();
    if (m_lights)
        m_lights->retranslatePage();
    if (m_performance)
        m_performance->retranslatePage();
    if (m_trigger)
        m_trigger->retranslatePage();
}
