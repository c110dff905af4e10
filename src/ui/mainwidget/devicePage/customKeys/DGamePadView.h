#pragma once
// Stand-in of an extended key-function page (types 45-46); see DExtendedKeyPage.
#include "DExtendedKeyPage.h"

class DGamePadView : public DExtendedKeyPage
{
    Q_OBJECT
public:
    explicit DGamePadView(QWidget *parent = nullptr);
};
