#pragma once
// Stand-in frame of the extended key-function pages (key config, keyboard and
// side light actions, advanced keys, gamepad): the operations and signals the
// tab uses, and a read-only view of the selected key's stored value when its
// type is the page's. Their editors come with their own work.
#include "DKeyFunctionPage.h"

class DExtendedKeyPage : public DKeyFunctionPage
{
    Q_OBJECT
public:
    // Types [firstType, lastType] belong to the page.
    DExtendedKeyPage(const char *objectName, const char *title, int firstType, int lastType,
                     QWidget *parent);

    void updateLanguage() override;
    void updateThemeStyle() override;
    void loadCurrentKeyFunction() override;

    // The shown value: "" when the key carries no function of the page's types.
    QString shownValue() const;

private:
    const char *m_titleText;
    int m_firstType;
    int m_lastType;
    QLabel *m_title = nullptr;
    QLabel *m_value = nullptr;
};
