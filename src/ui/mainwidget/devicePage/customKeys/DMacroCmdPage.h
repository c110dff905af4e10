#pragma once
// "Macro": the key plays a macro of the macro store (type 1) with a play mode
// and count; every choice is stored at once, and the profile keeps its own
// copy of the macro for the onboard download.
#include <QMap>

#include "DKeyFunctionPage.h"

class QRadioButton;

namespace Ui {
class DMacroCmdPage;
}

class DMacroCmdPage : public DKeyFunctionPage
{
    Q_OBJECT
public:
    explicit DMacroCmdPage(QWidget *parent = nullptr);

    void updateLanguage() override;
    void updateThemeStyle() override;
    void loadCurrentKeyFunction() override;

    int macroIndex() const { return m_macroIndex; }
    int playMode() const { return m_playMode; }
    int playCount() const { return m_playCount; }

private slots:
    void on_radioButton_playOne_clicked();
    void on_radioButton_playMany_clicked();
    void on_radioButton_playKeyPressRelStop_clicked();
    void on_radioButton_playWhellKeyPress_clicked();
    void on_lineEdit_playMany_textChanged(const QString &text);
    void onComboxActivated(int index);
    void onScrollSheetSet();

private:
    void applyPlayChoice();
    void saveKeyFunction(int count, int mode, int macroIndex);

    Ui::DMacroCmdPage *ui = nullptr;
    QRadioButton *m_modes[4] = {};
    QByteArray m_macroStorePath;
    int m_macroIndex = 0;
    int m_playCount = 1;
    int m_playMode = 1;
    QMap<int, QString> m_macroNames;
    QString m_scrollSheet;
};
