#pragma once
// Drives the device page's Lighting tab as a user does: opens the tab, picks a
// keyboard mode by its button and sets the keyboard's top brightness (so that
// preview colours go out undarkened). Header-only; for tests that link the UI.
#include "DDeviceKeyboardLink.h"
#include "DDevicePage.h"
#include "lights/DLightsConfigPage.h"
#include "sliderCustomWidget.h"

#include <QAbstractButton>
#include <QSignalSpy>

namespace LightsTab {

inline bool selectMode(DDevicePage &page, const char *modeButton)
{
    DDeviceKeyboardLink *link = page.currentKeyboardLink();
    DLightsConfigPage *lights = page.lightsConfigPage();
    QAbstractButton *tab = page.findChild<QAbstractButton *>(QStringLiteral("toolButton_LightConfig"));
    QAbstractButton *mode = lights ? lights->findChild<QAbstractButton *>(QString::fromLatin1(modeButton)) : nullptr;
    if (!link || !tab || !mode)
        return false;
    // Opening the tab sends the profile's mode; a keyboard behind a dongle
    // reports it back a moment later. The user's choice comes after that.
    QSignalSpy echoed(link, &DDeviceKeyboardLink::sigLightConfigHaveChanged_HidSend);
    tab->click();
    if (link->getHidStructInfo().isDongle == 1)
        echoed.wait(3000);
    mode->click();
    emit lights->brightnessSlider()->sigBackCurrentPositionNum(link->getKeyboardLightCapabilityInfo().brightnessLevelNum);
    return true;
}

} // namespace LightsTab
