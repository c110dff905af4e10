// The profile's custom per-key light sets on the lighting tab: the list of
// sets, which set the keyboard's two custom slots hold, and the upload of a
// set's colours.
#include "DLightsConfigPage.h"
#include "ui_DLightsConfigPage.h"

#include "DCustomLightListItem.h"
#include "DDataManager.h"
#include "DLightReports.h"
#include "keyboardButCustom.h"

#include <QButtonGroup>
#include <QDebug>
#include <QThread>

// --- custom light sets ---------------------------------------------------------

int DLightsConfigPage::getUsingCustomLightIndex() const
{
    // Gives -1 when no row is current, and also when the current row's set index is not a number;
    // otherwise it gives that index as an integer.
    if (!m_currentCustomRow)
        return -1;
    bool ok = false;
    const int index = m_currentCustomRow->getCustomLightIndex().toInt(&ok);
    return ok ? index : -1;
}

// A value of -1 means no slot is known yet, and then nothing is sent. The slot becomes known when
// the keyboard reports one, a row is clicked, or a set is switched into a slot.
void DLightsConfigPage::resendCustomLightColors()
{
    if (m_currentCustomSlot != -1)
        sendCustomLightColors(m_currentCustomSlot);
}

void DLightsConfigPage::updateCustomLightFromDevice(int hidType, int ledType, int usingCustomIndex)
{
    Q_UNUSED(hidType);
    Q_UNUSED(ledType);
    // Only slots 0 and 1 exist. Any other report leaves the page and the slot unchanged.
    if (usingCustomIndex != 0 && usingCustomIndex != 1) {
        qWarning() << "Lights: the keyboard reported custom slot" << usingCustomIndex << "; ignored";
        return;
    }
    m_currentCustomSlot = usingCustomIndex;
    ui->frame_D->show();
    // m_userChange is cleared while the mode and its button are set here and is restored
    // afterwards, so code that checks it treats these two steps as not made by the user.
    m_userChange = false;
    selectKeyboardMode(17, false);
    m_keyboardGroup->button(17)->setChecked(true);
    m_userChange = true;
    emit sigLightConfigHaveChanged(-2, m_keyboardRecord);
}

// Takes every layout item except the last one. loadCustomLightList inserts rows before that last
// item, so it must stay as the list's tail. Widgets are hidden at once and deleted through
// deleteLater, so a row whose own signal led here is not destroyed while its handler still runs. A
// missing layout does nothing.
void DLightsConfigPage::clearCustomLightList()
{
    if (!m_customLayout)
        return;
    while (m_customLayout->count() > 1) {
        QLayoutItem *item = m_customLayout->takeAt(0);
        if (QWidget *w = item->widget()) {
            w->hide();
            w->deleteLater();
        }
        // takeAt hands the QLayoutItem back to the caller, so it is deleted here. Its widget is
        // deleted separately, through deleteLater.
        delete item;
    }
}

void DLightsConfigPage::loadCustomLightList()
{
    clearCustomLightList();
    // The row pointers are dropped along with the layout, so no pointer is kept to a row that is
    // waiting to be deleted.
    m_customRows.clear();
    m_currentCustomRow = nullptr;
    bool found = false;
    // Rows follow the store's order. The first set that has a numeric index, is marked "Using" and
    // sits in m_currentCustomSlot becomes current and selected. If no set matches, no row is
    // current and nothing is emitted.
    const QList<DCustomLightSet> sets = m_store->customSets();
    for (const DCustomLightSet &s : sets) {
        auto *row = new DCustomLightListItem(ui->scrollAreaWidgetContents_3);
        connect(row, SIGNAL(sigCustomLightItemMouseClicked(QString, QString)), this,
                SLOT(onCustomLightItemMouseClicked(QString, QString)));
        connect(row, SIGNAL(sigModifyCustomLightItemNameIsEmpty()), this, SLOT(onModifyCustomLightItemNameIsEmpty()));
        connect(row, SIGNAL(sigModifyCustomLightItemNameSuccess()), this, SLOT(onModifyCustomLightItemNameSuccess()));
        connect(row, SIGNAL(sigModifyCustomLightItemNameFailed()), this, SLOT(onModifyCustomLightItemNameFailed()));
        connect(row, SIGNAL(sigCustomLightUsingStatus(bool)), this, SLOT(onCustomLightUsingStatus(bool)));
        row->setItemInfo(s.index, s.name, s.usingStatus, s.usingFlagIndex);
        // Inserting at count() - 1 places each row before the kept tail item, so rows keep the
        // store's order.
        m_customLayout->insertWidget(m_customLayout->count() - 1, row);
        row->updateThemeStyle();
        m_customRows << row;
        bool numeric = false;
        s.index.toInt(&numeric);
        // Once a match has been found, later rows stay unselected even if they match too.
        if (found) {
            row->setSelectedStatus(false);
        } else if (numeric && s.usingStatus == QLatin1String("Using") && s.usingFlagIndex == m_currentCustomSlot) {
            found = true;
            m_currentCustomRow = row;
            row->setSelectedStatus(true);
            m_currentCustomSlot = row->getUsingFlagIndex();
        } else {
            row->setSelectedStatus(false);
        }
    }
    // Announces the current row's slot, index and name so that listeners follow the rebuilt list.
    if (m_currentCustomRow)
        emit sigCustomLightItemHaveChanged(m_currentCustomRow->getUsingFlagIndex(),
                                           m_currentCustomRow->getCustomLightIndex(),
                                           m_currentCustomRow->getCustomLightName());
}

void DLightsConfigPage::onCustomLightItemMouseClicked(QString strCustomLightIndex, QString strCustomLightName)
{
    auto *row = qobject_cast<DCustomLightListItem *>(sender());
    if (!row)
        return;
    // The slot follows the clicked row even when that row is already current. A row whose using
    // flag was cleared to -1 makes the slot unknown, and resendCustomLightColors then sends
    // nothing.
    m_currentCustomSlot = row->getUsingFlagIndex();
    if (row == m_currentCustomRow)
        return;
    // Exactly one row shows as selected: the one clicked.
    for (DCustomLightListItem *r : m_customRows)
        r->setSelectedStatus(r == row);
    bool numeric = false;
    row->getCustomLightIndex().toInt(&numeric);
    // A set whose index is no number is never current, so it is never overwritten.
    m_currentCustomRow = numeric ? row : nullptr;
    emit sigCustomLightItemHaveChanged(row->getUsingFlagIndex(), strCustomLightIndex, strCustomLightName);
}

// These three slots only pass a row's rename result on as a translated message tip.
void DLightsConfigPage::onModifyCustomLightItemNameIsEmpty()
{
    emit sigSomeMessageTip_LightsConfigPage(QObject::tr("Custom light name can't be empty"));
}

void DLightsConfigPage::onModifyCustomLightItemNameSuccess()
{
    emit sigSomeMessageTip_LightsConfigPage(QObject::tr("Modify custom light name successful"));
}

void DLightsConfigPage::onModifyCustomLightItemNameFailed()
{
    emit sigSomeMessageTip_LightsConfigPage(QObject::tr("Modify custom light name failed"));
}

void DLightsConfigPage::onCustomLightUsingStatus(bool isUsing)
{
    auto *sender = qobject_cast<DCustomLightListItem *>(QObject::sender());
    if (!sender)
        return;
    // Ticking or unticking a row selects it the way a click does, but it leaves the slot
    // unchanged. Unticking stops after the selection.
    for (DCustomLightListItem *r : m_customRows)
        r->setSelectedStatus(r == sender);
    bool numeric = false;
    sender->getCustomLightIndex().toInt(&numeric);
    m_currentCustomRow = numeric ? sender : nullptr;
    if (!isUsing)
        return;
    int using_ = 0;
    DCustomLightListItem *slot0 = nullptr;
    DCustomLightListItem *slot1 = nullptr;
    // Counts the rows marked "Using" and notes which of them sit in slot 0 and which in slot 1.
    for (DCustomLightListItem *r : m_customRows) {
        if (r->getUsingStatus() != QLatin1String("Using"))
            continue;
        ++using_;
        if (r->getUsingFlagIndex() == 0)
            slot0 = r;
        else if (r->getUsingFlagIndex() == 1)
            slot1 = r;
    }
    // With no slot known, a newly ticked set takes slot 0.
    if (m_currentCustomSlot == -1)
        m_currentCustomSlot = 0;
    // A swap happens only when the count is exactly two. Any other count ends here with no upload
    // and no write to the store.
    if (using_ != 2)
        return;
    // Example: with m_currentCustomSlot 1, the row in slot 1 leaves and the sender takes slot 1.
    DCustomLightListItem *leaving = m_currentCustomSlot != 0 ? slot1 : slot0;
    // Nothing is swapped when the slot has no using row, when the sender already holds it, or when
    // the sender's index is not numeric.
    if (!leaving || leaving == sender || !numeric) {
        qWarning() << "Lights: no set leaves slot" << m_currentCustomSlot << "; nothing stored";
        return;
    }
    const int slot = m_currentCustomSlot;
    const QString leavingIndex = leaving->getCustomLightIndex();
    const QString takingIndex = sender->getCustomLightIndex();
    // The rows are updated before the store. If the store write fails, they are rebuilt from the
    // store below.
    leaving->setCheckBoxStatus(false);
    leaving->setUsingFlagIndex(-1);
    leaving->setUsingStatus(QStringLiteral("UnUsing"));
    sender->setCheckBoxStatus(true);
    sender->setUsingFlagIndex(slot);
    sender->setUsingStatus(QStringLiteral("Using"));
    emit sigCustomLightItemHaveChanged(slot, takingIndex, QStringLiteral("CustomLight"));
    // The reports are queued first: the keyboard gets the set while the profile
    // is written, once, for both sets.
    sendCustomLightColors(slot);
    if (!m_store->moveCustomSlot(leavingIndex, takingIndex, slot)) {
        qWarning() << "Lights: set" << takingIndex << "could not take slot" << slot << "from set" << leavingIndex;
        emit sigSomeMessageTip_LightsConfigPage(QObject::tr("The custom light could not be saved"));
        // Back to what the profile keeps: its rows, and its set in the slot
        // (the rebuilt list announces it, so the caps carry its colours again).
        loadCustomLightList();
        // The upload is repeated only when the rebuilt list found a current row in that same slot.
        if (m_currentCustomRow && m_currentCustomRow->getUsingFlagIndex() == slot)
            sendCustomLightColors(slot);
    }
}

// Builds a grid of kGridRows by kGridColumns in row-major order. Example: the cap at row 2, column
// 5 goes to index 2 * kGridColumns + 5. Null caps and caps outside the grid are skipped, and every
// other position stays black. The packets for the given slot are pushed in order, then after a 5
// ms pause a closing report built from m_keyboardRecord is pushed. With no key layout, no report
// is sent at all.
void DLightsConfigPage::sendCustomLightColors(int customIndex)
{
    const QList<keyboardButCustom *> caps = DDataManager::instance()->getKeyButtonList();
    if (caps.isEmpty()) {
        qDebug() << "Lights: no key layout loaded; no custom colours sent";
        return;
    }
    // Each cap at its own row and column; positions without a cap are black.
    QVector<QColor> grid(DLightReports::kGridKeys, QColor(0, 0, 0));
    for (keyboardButCustom *cap : caps) {
        if (!cap)
            continue;
        const int row = cap->getIndexX();
        const int column = cap->getIndexY();
        if (row < 0 || row >= DLightReports::kGridRows || column < 0 || column >= DLightReports::kGridColumns)
            continue;
        // The set's own colour: the displayed one is the live preview, dimmed
        // by the brightness the keyboard applies itself.
        const QColor c = cap->getCustomLightColor();
        // Rebuilding the colour from its red, green and blue values makes it fully opaque,
        // whatever alpha the cap's colour had.
        grid[row * DLightReports::kGridColumns + column] = QColor(c.red(), c.green(), c.blue());
    }
    const QList<QByteArray> packets = DLightReports::customLedPackets(customIndex, grid);
    for (const QByteArray &p : packets)
        if (pushReport(p) < 0)
            qDebug() << "USB serial port [Write custom-Led] Failed ...";
    QThread::msleep(5);
    // Only the closing report's result decides between the failure log and the success log.
    if (pushReport(DLightReports::customUploadClose(m_keyboardRecord)) < 0) {
        qDebug() << "USB serial port [Write Led] Failed ...";
        return;
    }
    qDebug() << QStringLiteral("USB serial port [Write Led] Successful ... ledType:%1").arg(m_keyboardRecord.ledType);
}

void DLightsConfigPage::onUpdateAllKeysRgbTimeout_NextSend()
{
    qDebug() << "[hidApi_WriteLight] timeout num == 10  sig_Recv";
    emit sigLightConfigHaveChanged(-5, m_keyboardRecord);
}
