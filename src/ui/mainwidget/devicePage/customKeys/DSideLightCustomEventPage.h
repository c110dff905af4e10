#pragma once
// Stand-in of an extended key-function page (types 30-34); see DExtendedKeyPage.
#include "DExtendedKeyPage.h"

class DSideLightCustomEventPage : public DExtendedKeyPage
{
    Q_OBJECT
public:
    explicit DSideLightCustomEventPage(QWidget *parent = nullptr);
};
