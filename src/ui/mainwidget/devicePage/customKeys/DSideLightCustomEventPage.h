/*
 * Declares a light-event page that extends DLightEventPage with its own generated form, refreshes
 * its text and theme on request, and overrides how a stored entry maps to a choice.
 */
#pragma once
// Side-light functions of a key (types 30-34), titled "Atmosphere Light".
#include "DLightEventPage.h"

namespace Ui {
class DSideLightCustomEventPage;
}

class DSideLightCustomEventPage : public DLightEventPage
{
    Q_OBJECT

public:
    explicit DSideLightCustomEventPage(QWidget *parent = nullptr);
    ~DSideLightCustomEventPage() override;

    void updateLanguage() override;
    void updateThemeStyle() override;

protected:
    int choiceForEntry(int type, int value, int mode) const override;

private:
    Ui::DSideLightCustomEventPage *ui;
};
