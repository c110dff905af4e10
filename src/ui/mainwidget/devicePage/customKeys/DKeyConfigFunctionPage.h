#pragma once
// Stand-in of an extended key-function page (types 19); see DExtendedKeyPage.
#include "DExtendedKeyPage.h"

class DKeyConfigFunctionPage : public DExtendedKeyPage
{
    Q_OBJECT
public:
    explicit DKeyConfigFunctionPage(QWidget *parent = nullptr);
};
