#pragma once
// Keyboard-light functions of a key (types 20-27): effect list, brightness,
// speed, direction, colour, custom lights, backlight off and light recording.
#include "DLightEventPage.h"

namespace Ui {
class DKeyboardLightCustomEventPage;
}

class DKeyboardLightCustomEventPage : public DLightEventPage
{
    Q_OBJECT

public:
    explicit DKeyboardLightCustomEventPage(QWidget *parent = nullptr);
    ~DKeyboardLightCustomEventPage() override;

    void updateLanguage() override;
    void updateThemeStyle() override;

    // The scroll-bar sheet built by the last theme update, set on the
    // scroll area's container a moment later.
    QString scrollBarSheet() const { return m_scrollSheet; }

protected:
    int choiceForEntry(int type, int value, int mode) const override;
    void showEvent(QShowEvent *event) override;

private slots:
    void onScrollSheetSet();

private:
    Ui::DKeyboardLightCustomEventPage *ui;
    QString m_scrollSheet;
};
