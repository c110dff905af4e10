#include "DSideLightCustomEventPage.h"

DSideLightCustomEventPage::DSideLightCustomEventPage(QWidget *parent)
    : DExtendedKeyPage("DSideLightCustomEventPage", QT_TRANSLATE_NOOP("QObject", "Atmosphere Light"), 30, 34, parent)
{
}
