/*
 * Declares the key-function page for switching profiles. It builds on DKeyFunctionPage's language,
 * theme and load hooks, and keeps a generated form and a map from int keys to profile names.
 */
#pragma once
// "Switch Profile": the key makes another profile current (type 7).
#include <QMap>

#include "DKeyFunctionPage.h"

class QComboBox;

namespace Ui {
class DChangProfilePage;
}

class DChangProfilePage : public DKeyFunctionPage
{
    Q_OBJECT
public:
    explicit DChangProfilePage(QWidget *parent = nullptr);

    void updateLanguage() override;
    void updateThemeStyle() override;
    void loadCurrentKeyFunction() override;

private slots:
    void on_comboBox_Profile_currentIndexChanged(int index);

private:
    Ui::DChangProfilePage *ui = nullptr;
    void saveKeyFunction();

    QMap<int, QString> m_profileNames;
};
