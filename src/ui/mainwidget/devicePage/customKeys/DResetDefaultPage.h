#pragma once
// "Default": removes the selected key's function, so that the key does its own
// job again; a macro copy that no key plays any more goes with it.
#include "DKeyFunctionPage.h"

class DPressSelector;

namespace Ui {
class DResetDefaultPage;
}

class DResetDefaultPage : public DKeyFunctionPage
{
    Q_OBJECT
public:
    explicit DResetDefaultPage(QWidget *parent = nullptr);

    void updateLanguage() override;
    void updateThemeStyle() override;
    void loadCurrentKeyFunction() override;
    void clearCurrentKey();
    void setPressSelectVisible(bool visible);

    DPressSelector *pressSelector() const;

private slots:
    void onCurIndexChanged_ModeSel(int selIndex);
    void on_pushButton_OK_clicked();
    void on_pushButton_Cancel_clicked();

private:
    Ui::DResetDefaultPage *ui = nullptr;
    bool m_selectorAllowed = true;
};
