#include "DSeniorKeysBindingPage.h"

DSeniorKeysBindingPage::DSeniorKeysBindingPage(QWidget *parent)
    : DExtendedKeyPage("DSeniorKeysBindingPage", QT_TRANSLATE_NOOP("QObject", "Senior Keys"), 40, 40, parent)
{
}
