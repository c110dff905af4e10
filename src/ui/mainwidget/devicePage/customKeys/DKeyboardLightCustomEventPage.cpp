#include "DKeyboardLightCustomEventPage.h"

DKeyboardLightCustomEventPage::DKeyboardLightCustomEventPage(QWidget *parent)
    : DExtendedKeyPage("DKeyboardLightCustomEventPage", QT_TRANSLATE_NOOP("QObject", "Keyboard Light"), 20, 27, parent)
{
}
