/*
 * Page class for the Disable function: it overrides the base page's three hooks and handles the
 * two form buttons.
 */
#pragma once
// "Disable": the selected key does nothing (type 5, value "-1").
#include "DKeyFunctionPage.h"

namespace Ui {
class DKeyDisablePage;
}

class DKeyDisablePage : public DKeyFunctionPage
{
    Q_OBJECT
public:
    explicit DKeyDisablePage(QWidget *parent = nullptr);

    void updateLanguage() override;
    void updateThemeStyle() override;
    void loadCurrentKeyFunction() override;

private slots:
    void on_pushButton_OK_clicked();
    void on_pushButton_Cancel_clicked();

private:
    Ui::DKeyDisablePage *ui = nullptr;
};
