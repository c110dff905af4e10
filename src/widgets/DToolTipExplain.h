#pragma once
#include <QWidget>

class QLabel;

// Usual content of a tip bubble: one centred label of light text.
class DToolTipExplain : public QWidget
{
    Q_OBJECT
public:
    explicit DToolTipExplain(QWidget *parent = nullptr);

    void setText(QString text);
    void setTextColor(int r, int g, int b);

    QString text() const;
    QLabel *label() const { return m_label; }

private:
    QLabel *m_label = nullptr;
};
