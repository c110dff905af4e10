/*
 * Maps each theme colour entry to a numeric index and a key name, and turns colour entries into
 * QColor values or style-sheet text. The kMembers table holds one member pointer per field, and
 * keyNames() holds one string per field, in the same order. Together they let a loader or saver
 * walk the fields by index and pair each one with its key. colour() parses the comma-separated
 * text. Both css() overloads build on colour(), so every field is read, defaulted and clamped in
 * one place.
 */
#include "themeColorSet.h"

#include <QtGlobal>

namespace {
using Member = QString themeColorSet::*;

// Slot i points at the field for index i and must follow the order of keyNames(); a field moved in
// one list and not the other makes entry(i) read the wrong value for key i. TextFont comes last,
// at index 51, which matches FontEntry.
const Member kMembers[themeColorSet::EntryCount] = {
    &themeColorSet::TextDefaultColor,
    &themeColorSet::TextHoverColor,
    &themeColorSet::TextCheckedColor,
    &themeColorSet::AllBgColor,
    &themeColorSet::AllThemeColor,
    &themeColorSet::AllScrollBgColor,
    &themeColorSet::AllScrollBarColorDef,
    &themeColorSet::AllScrollBarColorHover,
    &themeColorSet::MainWidgetBgColor,
    &themeColorSet::MainWidgetBorderColor,
    &themeColorSet::MainWidgetTitleColorStart,
    &themeColorSet::MainWidgetTitleColorStop,
    &themeColorSet::DeviceBorderColor,
    &themeColorSet::DeviceLeftBgColor,
    &themeColorSet::DeviceRightBgColor,
    &themeColorSet::DeviceListAreaDefaultBgColor,
    &themeColorSet::DeviceSoftkeyboardButColor,
    &themeColorSet::DeviceSoftkeyboardButDefaultTextColor,
    &themeColorSet::DeviceSliderHorizontalVerticalColor,
    &themeColorSet::DeviceSliderEllipseColor,
    &themeColorSet::MacroBorderColor,
    &themeColorSet::MacroLeftBgColor,
    &themeColorSet::MacroCenterBgColor,
    &themeColorSet::MacroRightBgColor,
    &themeColorSet::MacroListItemTextColor,
    &themeColorSet::MacroListItemSelectedColor,
    &themeColorSet::MacroListItemHoverColor,
    &themeColorSet::SettingsTitleColorStart,
    &themeColorSet::SettingsTitleColorStop,
    &themeColorSet::SettingsBgColor,
    &themeColorSet::SettingsBorderColor,
    &themeColorSet::SettingsControlBorderColor,
    &themeColorSet::SettingsControlDefaultColor,
    &themeColorSet::SettingsControlHoverBgColor,
    &themeColorSet::SettingsControlSelectedBgColor,
    &themeColorSet::UpgradeBgColor,
    &themeColorSet::UpgradeBorderColor,
    &themeColorSet::UpgradeItemBorderColor,
    &themeColorSet::UpgradeProgressBarTopColor,
    &themeColorSet::UpgradeProgressBarBottomColor,
    &themeColorSet::MagneticAxisTravelValueColor,
    &themeColorSet::QuickTriggerPressColor,
    &themeColorSet::QuickTriggerReleaseColor,
    &themeColorSet::QuickTriggerPressAndReleaseColor,
    &themeColorSet::QuickTriggerPressAndReleaseBgColor,
    &themeColorSet::CustomButtonEffectColor,
    &themeColorSet::CustomButtonEffectBorderColor,
    &themeColorSet::CustomButtonSelectBgColor,
    &themeColorSet::CustomButtonHoverBgColor,
    &themeColorSet::CustomButtonLeaveBgColor,
    &themeColorSet::DeviceRightBottomBgColor,
    &themeColorSet::TextFont,
};
} // namespace

// Reaches the field through its member pointer, so the returned reference writes straight into
// this object. The range check is a Q_ASSERT, so it runs only in debug builds; in a release build
// a bad index reads outside kMembers.
QString &themeColorSet::entry(int index)
{
    Q_ASSERT(index >= 0 && index < EntryCount);
    return this->*kMembers[index];
}

const QString &themeColorSet::entry(int index) const
{
    Q_ASSERT(index >= 0 && index < EntryCount);
    return this->*kMembers[index];
}

// A function-local static, so the list is built once on first call and the same reference is
// returned after that. Its length and order must match kMembers.
const QStringList &themeColorSet::keyNames()
{
    static const QStringList names = {
        QStringLiteral("TextDefaultColor"),
        QStringLiteral("TextHoverColor"),
        QStringLiteral("TextCheckedColor"),
        QStringLiteral("AllBgColor"),
        QStringLiteral("AllThemeColor"),
        QStringLiteral("AllScrollBgColor"),
        QStringLiteral("AllScrollBarColorDef"),
        QStringLiteral("AllScrollBarColorHover"),
        QStringLiteral("MainWidgetBgColor"),
        QStringLiteral("MainWidgetBorderColor"),
        QStringLiteral("MainWidgetTitleColorStart"),
        QStringLiteral("MainWidgetTitleColorStop"),
        QStringLiteral("DeviceBorderColor"),
        QStringLiteral("DeviceLeftBgColor"),
        QStringLiteral("DeviceRightBgColor"),
        QStringLiteral("DeviceListAreaDefaultBgColor"),
        QStringLiteral("DeviceSoftkeyboardButColor"),
        QStringLiteral("DeviceSoftkeyboardButDefaultTextColor"),
        QStringLiteral("DeviceSliderHorizontalVerticalColor"),
        QStringLiteral("DeviceSliderEllipseColor"),
        QStringLiteral("MacroBorderColor"),
        QStringLiteral("MacroLeftBgColor"),
        QStringLiteral("MacroCenterBgColor"),
        QStringLiteral("MacroRightBgColor"),
        QStringLiteral("MacroListItemTextColor"),
        QStringLiteral("MacroListItemSelectedColor"),
        QStringLiteral("MacroListItemHoverColor"),
        QStringLiteral("SettingsTitleColorStart"),
        QStringLiteral("SettingsTitleColorStop"),
        QStringLiteral("SettingsBgColor"),
        QStringLiteral("SettingsBorderColor"),
        QStringLiteral("SettingsControlBorderColor"),
        QStringLiteral("SettingsControlDefaultColor"),
        QStringLiteral("SettingsControlHoverBgColor"),
        QStringLiteral("SettingsControlSelectedBgColor"),
        QStringLiteral("UpgradeBgColor"),
        QStringLiteral("UpgradeBorderColor"),
        QStringLiteral("UpgradeItemBorderColor"),
        QStringLiteral("UpgradeProgressBarTopColor"),
        QStringLiteral("UpgradeProgressBarBottomColor"),
        QStringLiteral("MagneticAxisTravelValueColor"),
        QStringLiteral("QuickTriggerPressColor"),
        QStringLiteral("QuickTriggerReleaseColor"),
        QStringLiteral("QuickTriggerPressAndReleaseColor"),
        QStringLiteral("QuickTriggerPressAndReleaseBgColor"),
        QStringLiteral("CustomButtonEffectColor"),
        QStringLiteral("CustomButtonEffectBorderColor"),
        QStringLiteral("CustomButtonSelectBgColor"),
        QStringLiteral("CustomButtonHoverBgColor"),
        QStringLiteral("CustomButtonLeaveBgColor"),
        QStringLiteral("DeviceRightBottomBgColor"),
        QStringLiteral("TextFont"),
    };
    return names;
}

// Each missing, non-numeric or out-of-range field becomes a number from 0 to 255. For example
// "300, 20,x" gives red 255, green 20 and blue 0. A fourth field is ignored, and alpha comes only
// from the argument, which is clamped the same way.
QColor themeColorSet::colour(const QString &entry, int alpha)
{
    const QStringList f = entry.split(QLatin1Char(','));
    // toInt() returns 0 for text that is not a number, and trimmed() lets spaces follow the
    // commas.
    auto field = [&f](int i) { return i < f.size() ? qBound(0, f.at(i).trimmed().toInt(), 255) : 0; };
    return QColor(field(0), field(1), field(2), qBound(0, alpha, 255));
}

// An entry that is empty or only whitespace returns before any parsing, so it never reaches
// colour().
QString themeColorSet::css(const QString &entry)
{
    if (entry.trimmed().isEmpty())
        return QStringLiteral("transparent");
    const QColor c = colour(entry);
    // Fewer than three commas means no alpha field, so "5" becomes "rgb(5,0,0)" and "10,20"
    // becomes "rgb(10,20,0)".
    if (entry.count(QLatin1Char(',')) < 3)
        return QStringLiteral("rgb(%1,%2,%3)").arg(c.red()).arg(c.green()).arg(c.blue());
    // Only the fourth field is read as alpha, clamped to 0..255, so "10,20,30,128" becomes
    // "rgba(10,20,30,128)" and "10,20,30,999" becomes alpha 255.
    const int alpha = qBound(0, entry.section(QLatin1Char(','), 3, 3).trimmed().toInt(), 255);
    return css(entry, alpha);
}

// Repeats the empty check because callers may come straight here. The entry's own fourth field is
// dropped in colour(), so only the argument sets the alpha.
QString themeColorSet::css(const QString &entry, int alpha)
{
    if (entry.trimmed().isEmpty())
        return QStringLiteral("transparent");
    const QColor c = colour(entry);
    return QStringLiteral("rgba(%1,%2,%3,%4)").arg(c.red()).arg(c.green()).arg(c.blue()).arg(qBound(0, alpha, 255));
}
