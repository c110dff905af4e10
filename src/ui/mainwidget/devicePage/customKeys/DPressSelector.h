#pragma once
// The light/heavy-press selector shared by the remap, combination and reset
// pages: a frame with two radio buttons, and where each press is stored.
#include <QFrame>

class QButtonGroup;
class QRadioButton;
struct DKeyFunctionTarget;
struct themeColorSet;

namespace Ui {
class DPressSelector;
}

class DPressSelector : public QFrame
{
    Q_OBJECT
public:
    enum PressMode { Light = 0, Heavy = 1 };

    explicit DPressSelector(QWidget *parent);
    ~DPressSelector() override;

    void updateLanguage();
    void updateThemeStyle(const themeColorSet &theme);
    void select(int mode);
    int selected() const;
    // The selected key with the file and profile of the given press.
    static DKeyFunctionTarget targetFor(int mode);

    QRadioButton *lightButton() const;
    QRadioButton *heavyButton() const;

signals:
    void sigModeClicked(int mode);

private:
    Ui::DPressSelector *ui;
    QButtonGroup *m_group = nullptr;
};
