#pragma once
// One button of the all-keys picker: a key code and its caption.
#include <QPushButton>
#include <QString>

class DAllKeysItemKey : public QPushButton
{
    Q_OBJECT
public:
    DAllKeysItemKey();

    void setKeyInfo(int keyDec, QString text);
    int keyDec() const { return m_keyDec; }
    QString keyText() const { return m_keyText; }

private:
    int m_keyDec = 0;
    QString m_keyText;
};
