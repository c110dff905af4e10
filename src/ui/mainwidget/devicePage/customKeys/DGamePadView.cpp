#include "DGamePadView.h"

DGamePadView::DGamePadView(QWidget *parent)
    : DExtendedKeyPage("DGamePadView", QT_TRANSLATE_NOOP("QObject", "GamePad"), 45, 46, parent)
{
}
