#pragma once
// The active theme's colours and font family: one entry per key of the theme
// INI group "ThemeColor", in the order the pages bind them. A colour entry is
// "r,g,b" or "r,g,b,a"; TextFont is a family name.
#include <QColor>
#include <QString>
#include <QStringList>

struct themeColorSet
{
    QString TextDefaultColor;
    QString TextHoverColor;
    QString TextCheckedColor;
    QString AllBgColor;
    QString AllThemeColor;
    QString AllScrollBgColor;
    QString AllScrollBarColorDef;
    QString AllScrollBarColorHover;
    QString MainWidgetBgColor;
    QString MainWidgetBorderColor;
    QString MainWidgetTitleColorStart;
    QString MainWidgetTitleColorStop;
    QString DeviceBorderColor;
    QString DeviceLeftBgColor;
    QString DeviceRightBgColor;
    QString DeviceListAreaDefaultBgColor;
    QString DeviceSoftkeyboardButColor;
    QString DeviceSoftkeyboardButDefaultTextColor;
    QString DeviceSliderHorizontalVerticalColor;
    QString DeviceSliderEllipseColor;
    QString MacroBorderColor;
    QString MacroLeftBgColor;
    QString MacroCenterBgColor;
    QString MacroRightBgColor;
    QString MacroListItemTextColor;
    QString MacroListItemSelectedColor;
    QString MacroListItemHoverColor;
    QString SettingsTitleColorStart;
    QString SettingsTitleColorStop;
    QString SettingsBgColor;
    QString SettingsBorderColor;
    QString SettingsControlBorderColor;
    QString SettingsControlDefaultColor;
    QString SettingsControlHoverBgColor;
    QString SettingsControlSelectedBgColor;
    QString UpgradeBgColor;
    QString UpgradeBorderColor;
    QString UpgradeItemBorderColor;
    QString UpgradeProgressBarTopColor;
    QString UpgradeProgressBarBottomColor;
    QString MagneticAxisTravelValueColor;
    QString QuickTriggerPressColor;
    QString QuickTriggerReleaseColor;
    QString QuickTriggerPressAndReleaseColor;
    QString QuickTriggerPressAndReleaseBgColor;
    QString CustomButtonEffectColor;
    QString CustomButtonEffectBorderColor;
    QString CustomButtonSelectBgColor;
    QString CustomButtonHoverBgColor;
    QString CustomButtonLeaveBgColor;
    QString DeviceRightBottomBgColor;
    QString TextFont;

    static constexpr int EntryCount = 52;
    static constexpr int FontEntry = 51;

    // Entry by index (0..51), in the order above; out of range is a programming error.
    QString &entry(int index);
    const QString &entry(int index) const;

    // The 52 key names, in entry order.
    static const QStringList &keyNames();

    // A colour entry as a colour with the given alpha (its own alpha field is
    // not used); a field that is missing or not a number reads as 0, and each
    // is kept within 0..255.
    static QColor colour(const QString &entry, int alpha = 255);

    // A colour entry as a style-sheet colour: "rgb(r,g,b)" for three fields,
    // "rgba(r,g,b,a)" for four (background pictures keep the theme's alpha).
    // Fields read as colour() reads them. An empty entry (keys a theme file
    // lacks) is "transparent", which paints what an unreadable colour painted.
    static QString css(const QString &entry);
    // The same colour at the given alpha, whatever alpha the entry carries.
    static QString css(const QString &entry, int alpha);
};
