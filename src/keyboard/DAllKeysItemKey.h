#pragma once
// One button of the all-keys picker: a key code and its caption.
#include <QPushButton>
#include <QSize>
#include <QString>

class DAllKeysItemKey : public QPushButton
{
    Q_OBJECT
public:
    DAllKeysItemKey();

    void setKeyInfo(int keyDec, QString text);
    int keyDec() const { return m_keyDec; }
    QString keyText() const { return m_keyText; }
    // Room for the caption two pixels clear of the border at either side.
    QSize sizeHint() const override;

private:
    int m_keyDec = 0;
    QString m_keyText;
};
