/*
 * Gathers a theme's CustomButton fill, text, shadow and border colours, plus its font family, into
 * one value. fromTheme builds it by converting each theme entry with themeColorSet::colour.
 */
#pragma once
#include <QColor>
#include <QString>

#include "themeColorSet.h"

// Theme colours a page hands to a CustomButton, in this order.
struct customButtonColorInfo
{
    QColor selectedFill;
    QColor hoverFill;
    QColor normalFill;
    QColor textColor;
    QColor selectedTextColor;
    QColor shadowColor;
    QColor borderColor;
    QString fontFamily;

    // The two text colours come from the theme's general text entries, not from entries specific
    // to the button.
    static customButtonColorInfo fromTheme(const themeColorSet &t)
    {
        customButtonColorInfo c;
        c.selectedFill = themeColorSet::colour(t.CustomButtonSelectBgColor);
        c.hoverFill = themeColorSet::colour(t.CustomButtonHoverBgColor);
        c.normalFill = themeColorSet::colour(t.CustomButtonLeaveBgColor);
        c.textColor = themeColorSet::colour(t.TextDefaultColor);
        c.selectedTextColor = themeColorSet::colour(t.TextCheckedColor);
        c.shadowColor = themeColorSet::colour(t.CustomButtonEffectColor);
        c.borderColor = themeColorSet::colour(t.CustomButtonEffectBorderColor);
        c.fontFamily = t.TextFont;
        return c;
    }
};
