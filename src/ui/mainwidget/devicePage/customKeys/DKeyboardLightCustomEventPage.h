#pragma once
// Stand-in of an extended key-function page (types 20-27); see DExtendedKeyPage.
#include "DExtendedKeyPage.h"

class DKeyboardLightCustomEventPage : public DExtendedKeyPage
{
    Q_OBJECT
public:
    explicit DKeyboardLightCustomEventPage(QWidget *parent = nullptr);
};
