#pragma once
// Stand-in of an extended key-function page (types 40); see DExtendedKeyPage.
#include "DExtendedKeyPage.h"

class DSeniorKeysBindingPage : public DExtendedKeyPage
{
    Q_OBJECT
public:
    explicit DSeniorKeysBindingPage(QWidget *parent = nullptr);
};
