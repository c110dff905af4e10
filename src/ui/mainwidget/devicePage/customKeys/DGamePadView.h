#pragma once
// Makes the selected key one control of the keyboard's gamepad layout: 25
// Xbox 360 controls (type 46) or 33 Classical ones (type 45), the control's
// id stored as value. A bubble names the control under the pointer.
#include "DKeyFunctionPage.h"

class ArrowWidget;
class QButtonGroup;
class QToolButton;

namespace Ui {
class DGamePadView;
}

class DGamePadView : public DKeyFunctionPage
{
    Q_OBJECT

public:
    explicit DGamePadView(QWidget *parent = nullptr);
    ~DGamePadView() override;

    void updateLanguage() override;
    void updateThemeStyle() override;
    void loadCurrentKeyFunction() override;

    QButtonGroup *xbox360Group() const { return m_xbox360Group; }
    QButtonGroup *classicalGroup() const { return m_classicalGroup; }
    // The hover bubble, null before the first Enter.
    ArrowWidget *tipBubble() const { return m_tipBubble; }

    static QString xbox360Name(int id);
    static QString classicalName(int id);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void onCurIndexChanged_Xbox360(int selIndex);
    void onCurIndexChanged_Classical(int selIndex);

private:
    void saveCurrentKeyFunction(int type, int value);
    void showXbox360ButtonTip(int number);
    void showClassicalButtonTip(int number);
    void showTip(QToolButton *button, const QString &text);

    Ui::DGamePadView *ui;
    ArrowWidget *m_tipBubble = nullptr;
    QButtonGroup *m_xbox360Group = nullptr;
    QButtonGroup *m_classicalGroup = nullptr;
};
