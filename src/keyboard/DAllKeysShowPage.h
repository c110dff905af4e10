#pragma once
// Key picker: three titled groups of small key buttons (modifiers, letters and
// digits, special keys) that wrap to the picker's width. Page type 0 offers
// every key of "AllKeysInfo.config", page type 1 only the keys of the loaded
// keyboard picture.
#include <QMap>
#include <QString>
#include <QWidget>

class FlowLayout;

namespace Ui {
class DAllKeysShowPage;
}

class DAllKeysShowPage : public QWidget
{
    Q_OBJECT
public:
    explicit DAllKeysShowPage(int pageType, QWidget *parent = nullptr);
    ~DAllKeysShowPage() override;

    QMap<int, QString> keyNameMap() const { return m_keyNameMap; }
    int pageType() const { return m_pageType; }
    // Buttons of group 0 (key combination), 1 (normal keys) or 2 (special keys).
    QList<class DAllKeysItemKey *> groupButtons(int group) const;

signals:
    void sigKeyListClicked(int keyDec, QString keyCharacter);
    void sigAllKeysInfoAlreadyLoadedA();

public slots:
    void onKeyButtonClicked();

private:
    void loadKeys();

    Ui::DAllKeysShowPage *ui;
    int m_pageType;
    FlowLayout *m_layouts[3] = {};
    QMap<int, QString> m_keyNameMap;
};
