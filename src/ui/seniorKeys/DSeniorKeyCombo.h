#pragma once
// Entry of a key combination, one picked key at a time: one or two modifiers,
// then one other key. Entry survives switching slots or keys, as the editor
// keeps it until a non-modifier key ends it.
#include <QMap>
#include <QString>
#include <QStringList>

class DSeniorKeyCombo
{
public:
    enum Outcome {
        Ignored,    // nothing changes (a first key that is no modifier, a third modifier)
        Labelled,   // a modifier was added: show labelText()
        Committed,  // complete: show labelText(), store slotText()
        Dropped     // ended by a key without caption: nothing stored
    };

    Outcome add(int keyDec, const QMap<int, QString> &keyNames);

    bool isActive() const { return m_active; }
    // Labels in the order picked, joined by "+".
    QString labelText() const { return m_shown; }
    QString slotText() const { return m_slotText; }

private:
    void appendLabel(const QString &label);

    bool m_active = false;
    QStringList m_labels;
    int m_mask = 0;
    int m_code = 0;
    QString m_shown;
    QString m_slotText;
};
