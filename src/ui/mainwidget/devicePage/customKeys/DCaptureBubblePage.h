#pragma once
// Base of the remap and combination pages: an entry field that is never typed
// into; focusing it opens a bubble with the virtual keyboard above it and asks
// the tab to capture keys from the real keyboard until the bubble closes. The
// bubble and its keyboard are built when first needed, with the theme and
// language of that moment.
#include <QMap>

#include "DKeyFunctionPage.h"

class ArrowWidget;
class DPressSelector;
class DVirtualKeyboardTool;
class QLineEdit;

namespace Ui {
class DChangeKeyPage;
class DKeyCombinationPage;
}

class DCaptureBubblePage : public DKeyFunctionPage
{
    Q_OBJECT
public:
    DCaptureBubblePage(int virtualKeyboardType, QWidget *parent);

    void setPressSelectVisible(bool visible);
    void loadCurrentKeyFunction() override;

    // The bubble and its keyboard, built on the first call.
    ArrowWidget *bubble();
    DVirtualKeyboardTool *virtualKeyboard();
    bool hasBubble() const { return m_bubble != nullptr; }
    DPressSelector *pressSelector() const { return m_press; }
    QLineEdit *entryField() const { return m_field; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Reads the entry of the selected press and shows it; true when the page's
    // type was found.
    virtual bool showStoredEntry() = 0;
    virtual void beforeBubbleOpens() {}
    virtual void afterBubbleCloses() {}
    // Takes the form's press selector and entry field; call after setupUi.
    void bindCaptureForm(DPressSelector *press, QLineEdit *field);
    void themeCommon(QLabel *title, const QString &titleSelector);
    // The keyboard's texts, when it exists.
    void retranslateBubble();

    void onCurIndexChanged_ModeSel(int selIndex);

    DPressSelector *m_press = nullptr;
    QLineEdit *m_field = nullptr;
    QMap<int, QString> m_keyNames;
    bool m_selectorAllowed = true;
    bool m_entryFound = false;
    // Null until ensureBubble().
    ArrowWidget *m_bubble = nullptr;
    DVirtualKeyboardTool *m_virtualKeyboard = nullptr;

private:
    void ensureBubble();
    void themeBubble();

    int m_keyboardType = 0;
    bool m_themed = false;

protected slots:
    void onArrowWidgetHide();
    virtual void onSoftKeyboardClicked_VirtualKB(int keyDec) = 0;
};

// "Remap Key": the key sends another key (type 0).
class DChangeKeyPage : public DCaptureBubblePage
{
    Q_OBJECT
public:
    explicit DChangeKeyPage(QWidget *parent = nullptr);

    void updateLanguage() override;
    void updateThemeStyle() override;
    void setTargetKeyDec(int keyDec);

protected:
    bool showStoredEntry() override;

protected slots:
    void onSoftKeyboardClicked_VirtualKB(int keyDec) override;

private:
    void saveKeyFunction();

    Ui::DChangeKeyPage *ui = nullptr;
    int m_pendingTarget = -1;
};

// "Key Combination": one or two modifiers and an ordinary key (type 2), the
// value "mask,key".
class DKeyCombinationPage : public DCaptureBubblePage
{
    Q_OBJECT
public:
    explicit DKeyCombinationPage(QWidget *parent = nullptr);

    void updateLanguage() override;
    void updateThemeStyle() override;
    void inputKeyDec(int keyDec);

    // Modifier bit of a modifier key code (224..231), 0 for any other key.
    static int modifierBit(int keyDec);
    static QString modifierName(int bit);

protected:
    bool showStoredEntry() override;
    void beforeBubbleOpens() override;
    void afterBubbleCloses() override;

protected slots:
    void onSoftKeyboardClicked_VirtualKB(int keyDec) override;

private:
    void appendKeyName(const QString &name);
    void saveKeyFunction();
    void resetEntry();

    Ui::DKeyCombinationPage *ui = nullptr;
    bool m_inProgress = false;
    QStringList m_names;
    int m_nameCount = 0;
    int m_mask = 0;
    int m_chosenKey = 0;
};
