#pragma once
// Keyboard-control functions of a key (type 19): lock the keyboard or the Win
// key, a layer, a connection (USB, 2.4G, Bluetooth 1-3) or the power query.
// The sub-function travels in the mode field, its argument in the value.
#include "DKeyFunctionPage.h"
#include "DKeyFunctionType.h"

class QRadioButton;

namespace Ui {
class DKeyConfigFunctionPage;
}


class DKeyConfigFunctionPage : public DKeyFunctionPage
{
    Q_OBJECT

public:
    explicit DKeyConfigFunctionPage(QWidget *parent = nullptr);
    ~DKeyConfigFunctionPage() override;

    void updateLanguage() override;
    void updateThemeStyle() override;
    void loadCurrentKeyFunction() override;

    QRadioButton *choiceButton(const char *object) const { return choiceAt(choiceIndex(object)); }

private:
    struct Choice
    {
        const char *object;
        const char *text;
        int subCode;
        int value;   // for connections: the connection (2 USB, 1 2.4G, 0 Bluetooth)
        int channel; // Bluetooth channel 0-2; -1 when not a connection
    };
    static const Choice kChoices[];
    static const int kChoiceCount;

    void onChoiceClicked(int index) override;
    void saveCurrentKeyFunction();
    void retranslateTexts();
    int choiceForEntry(int subCode, const QByteArray &value) const;

    Ui::DKeyConfigFunctionPage *ui;
    int m_subCode = -1;
    int m_value = -1;
    int m_channel = -1;
};
