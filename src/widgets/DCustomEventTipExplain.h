#pragma once
#include <QWidget>

class QLabel;

// Content of the key hover tip: key name, function name and function detail,
// the detail elided on the right when it is too wide.
class DCustomEventTipExplain : public QWidget
{
    Q_OBJECT
public:
    explicit DCustomEventTipExplain(QWidget *parent = nullptr);

    void setNormalColor(int r, int g, int b);
    void setAlternateColor(int r, int g, int b);
    void setTipInfo(QString keyName, QString functionName, QString detail, bool normal);
    int textWidth(QString text) const;

    QLabel *keyNameLabel() const { return m_keyNameLabel; }
    QLabel *functionLabel() const { return m_functionLabel; }
    QLabel *detailLabel() const { return m_detailLabel; }

    // Widest detail shown whole; wider ones are elided to this width.
    static constexpr int kDetailWidth = 215;

private:
    QLabel *m_keyNameLabel = nullptr;
    QLabel *m_functionLabel = nullptr;
    QLabel *m_detailLabel = nullptr;
    int m_normalR = 255, m_normalG = 143, m_normalB = 31;
    int m_alternateR = 255, m_alternateG = 143, m_alternateB = 31;
};
