#pragma once
// Binds one of the stored advanced keys (DKS, mod-tap, toggle) to the selected
// key: type 40 with the advanced key's id as value, stored on OK.
#include <QMap>

#include "DKeyFunctionPage.h"

namespace Ui {
class DSeniorKeysBindingPage;
}

class DSeniorKeysBindingPage : public DKeyFunctionPage
{
    Q_OBJECT

public:
    explicit DSeniorKeysBindingPage(QWidget *parent = nullptr);
    ~DSeniorKeysBindingPage() override;

    void updateLanguage() override;
    void updateThemeStyle() override;
    // Rebuilds the list from the advanced-key file and shows the key's binding.
    void loadCurrentKeyFunction() override;

    // The id that OK stores; 0 while no advanced key is listed.
    int selectedId() const { return m_selectedId; }
    // Ids of the last load, ascending.
    QList<int> loadedIds() const { return m_names.keys(); }

private slots:
    void onComboxActivated(int index);
    void on_pushButton_OK_clicked();

private:
    void saveCurrentKeyFunction();
    void takeCurrentItem();

    Ui::DSeniorKeysBindingPage *ui;
    QByteArray m_seniorKeyPath;
    int m_selectedId = 0;
    QMap<int, QString> m_names; // id -> name, ascending ids
};
