#pragma once
#include <QColor>
#include <QString>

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
};
