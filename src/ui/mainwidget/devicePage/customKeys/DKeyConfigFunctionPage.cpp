#include "DKeyConfigFunctionPage.h"

DKeyConfigFunctionPage::DKeyConfigFunctionPage(QWidget *parent)
    : DExtendedKeyPage("DKeyConfigFunctionPage", QT_TRANSLATE_NOOP("QObject", "Key Config"), 19, 19, parent)
{
}
