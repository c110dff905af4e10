/*
 * Builds one combination from keys picked one at a time: each modifier adds its bit to m_mask and
 * its name to the labels, and the first other key ends entry, giving slot text "mask,code" when a
 * modifier came first.
 */
#include "DSeniorKeyCombo.h"

#include "DSeniorKeySlotText.h"

void DSeniorKeyCombo::appendLabel(const QString &label)
{
    if (m_labels.contains(label))
        return;
    m_labels << label;
    m_shown = m_labels.join(QLatin1Char('+'));
}

// Picking L_SHIFT (225) and then code 4 gives Labelled with "L_SHIFT", then Committed with slot
// text "2,4"; a first key that is no modifier gives Ignored.
DSeniorKeyCombo::Outcome DSeniorKeyCombo::add(int keyDec, const QMap<int, QString> &keyNames)
{
    if (!m_active) {
        m_labels.clear();
        m_mask = 0;
        m_code = 0;
    }
    m_active = true;
    m_slotText.clear();
    const int bit = DSeniorKeySlotText::modifierBit(keyDec);
    if (m_labels.isEmpty() && bit == 0)
        return Ignored;
    if (bit == 0) {
        m_active = false;
        if (!keyNames.contains(keyDec))
            return Dropped;
        m_code = keyDec;
        appendLabel(keyNames.value(keyDec));
        m_labels.clear();
        if (m_mask == 0 || m_code == 0)
            return Dropped;
        m_slotText = DSeniorKeySlotText::combination(m_mask, m_code);
        m_mask = 0;
        m_code = 0;
        return Committed;
    }
    if (m_labels.size() >= 2)
        return Ignored;
    m_mask |= bit;
    for (int b = 0; b < 8; ++b)
        if (bit == (1 << b))
            appendLabel(DSeniorKeySlotText::modifierName(b));
    return Labelled;
}
