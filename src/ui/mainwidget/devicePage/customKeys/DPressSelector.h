#pragma once
// The light/heavy-press selector shared by the remap, combination and reset
// pages: a frame with two radio buttons, and where each press is stored.
#include <QFrame>

class QButtonGroup;
class QRadioButton;
struct DKeyFunctionTarget;
struct themeColorSet;

class DPressSelector : public QFrame
{
    Q_OBJECT
public:
    enum PressMode { Light = 0, Heavy = 1 };

    explicit DPressSelector(QWidget *parent);

    void updateLanguage();
    void updateThemeStyle(const themeColorSet &theme);
    void select(int mode);
    int selected() const;
    // The selected key with the file and profile of the given press.
    static DKeyFunctionTarget targetFor(int mode);

    QRadioButton *lightButton() const { return m_light; }
    QRadioButton *heavyButton() const { return m_heavy; }

signals:
    void sigModeClicked(int mode);

private:
    QRadioButton *m_light = nullptr;
    QRadioButton *m_heavy = nullptr;
    QButtonGroup *m_group = nullptr;
};
