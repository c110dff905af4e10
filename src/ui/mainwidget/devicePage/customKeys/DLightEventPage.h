#pragma once
// Shared frame of the keyboard-light and side-light pages: a table of radio
// choices, each a function type and value (and, for the page's close type, the
// mode written), stored the moment it is clicked.
#include <QVector>

#include "DKeyFunctionPage.h"

class QRadioButton;

struct DLightChoice
{
    const char *object; // radio button object name in the form
    const char *text;   // source text, translated in the context "QObject"
    int type;
    int value;
    int flag; // written as mode for the close type; -1 leaves the page's flag as it is
};

class DLightEventPage : public DKeyFunctionPage
{
    Q_OBJECT

public:
    void loadCurrentKeyFunction() override;

    int functionType() const { return m_functionType; }
    int functionValue() const { return m_functionValue; }
    int extraFlag() const { return m_extraFlag; }

    QRadioButton *choiceButton(const char *object) const { return choiceAt(choiceIndex(object)); }
    const QVector<DLightChoice> &choices() const { return m_choices; }

protected:
    DLightEventPage(int closeType, const QVector<DLightChoice> &choices, QWidget *parent);

    // Finds the form's buttons and connects their clicks; call after setupUi.
    void bindChoices();
    // The choice a stored entry shows, -1 for none. `mode` is -1 unless the
    // type is the page's close type.
    virtual int choiceForEntry(int type, int value, int mode) const = 0;

private:
    void onChoiceClicked(int index) override;
    void saveCurrentKeyFunction();

    int m_closeType;
    QVector<DLightChoice> m_choices;
    int m_functionType = -1;
    int m_functionValue = -1;
    int m_extraFlag = -1;
};
