#include "DDeviceList.h"
#include "DDevicePageText.h"

#include "DDeviceDiscovery.h"
#include "DDeviceKeyboardLink.h"
#include "DDeviceListItem.h"

#include <QDebug>
#include <QLayoutItem>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

using namespace DDevicePageText;

DDeviceList::DDeviceList(QVBoxLayout *layout, QWidget *cardParent, Host host, QObject *parent)
    : QObject(parent)
    , m_layout(layout)
    , m_cardParent(cardParent)
    , m_host(std::move(host))
    , m_restart(DRestartWait::Host{
          [this] { return m_hotPlugBusy || m_opening || m_linking > 0; },
          [this] {
              if (!hasCurrent()) {
                  openFirstUsable();
                  reorder();
              }
          },
      })
{
}

// --- cards ----------------------------------------------------------------------------------------

QList<DDeviceListItem *> DDeviceList::cards() const
{
    QList<DDeviceListItem *> out;
    for (int i = 0; i < m_layout->count(); ++i) {
        if (auto *card = qobject_cast<DDeviceListItem *>(m_layout->itemAt(i)->widget()))
            out.append(card);
    }
    return out;
}

void DDeviceList::clearCards()
{
    const int n = m_layout->count() - 1;
    for (int i = 0; i < n; ++i) {
        QLayoutItem *item = m_layout->takeAt(0);
        if (!item)
            break;
        if (QWidget *w = item->widget()) {
            w->hide();
            w->setParent(nullptr);
            w->deleteLater();
        }
        delete item;
    }
}

void DDeviceList::layOut()
{
    m_layout->setContentsMargins(12, 0, 0, 0);
    m_layout->setSpacing(10);
}

DDeviceListItem *DDeviceList::createCard(const hidStructInfoAll &record)
{
    auto *card = new DDeviceListItem(m_cardParent);
    connect(card, &DDeviceListItem::sigHidItemMouseClicked, this, [this, card] {
        // The press only asks: the keyboard is opened from the event loop, so
        // that the press returns at once.
        ++m_pressesPending;
        QMetaObject::invokeMethod(
            this, [this, pressed = QPointer<DDeviceListItem>(card)] { choosePressed(pressed); }, Qt::QueuedConnection);
    });
    m_layout->insertWidget(m_layout->count() - 1, card);
    card->setHidStructInfo(record);
    card->show();
    return card;
}

void DDeviceList::choosePressed(DDeviceListItem *card)
{
    --m_pressesPending;
    if (!card)
        return; // the list was rebuilt meanwhile
    // The card as it is now: its keyboard may have gone out of reach since the press.
    const hidStructInfoAll info = card->getHidStructInfo();
    if (info.onlineStatus != 1) {
        m_host.choose(info);
        return;
    }
    if (m_opening)
        return;
    if (card == m_currentCard) {
        m_host.notice(QObject::tr("The device has been turned on"));
        return;
    }
    // The user chose a keyboard: a restarting one is no longer waited for.
    m_restart.cancel();
    m_host.choose(info);
}

void DDeviceList::selectCard(DDeviceListItem *card)
{
    for (DDeviceListItem *c : m_cards)
        c->setSelected(c == card);
    m_currentCard = card;
}

void DDeviceList::select(const QString &path)
{
    selectCard(m_cards.value(path));
}

void DDeviceList::clearCurrent()
{
    m_currentCard = nullptr;
    m_currentLink = nullptr;
}

void DDeviceList::beginOpening(const QString &path)
{
    m_opening = true;
    m_openingPath = path;
}

void DDeviceList::updateThemeStyle()
{
    for (DDeviceListItem *card : m_cards)
        card->updateThemeStyle();
}

QList<DDeviceListItem *> DDeviceList::inDisplayOrder(const std::function<int(DDeviceListItem *)> &rank) const
{
    QList<DDeviceListItem *> groups[3];
    DDeviceListItem *current = m_currentCard.data();
    if (current)
        groups[0].append(current);
    for (DDeviceListItem *card : m_cards)
        if (card != current)
            groups[rank(card)].append(card);
    return groups[0] + groups[1] + groups[2];
}

void DDeviceList::reorder()
{
    // Reachable keyboards, then reachable dongles, then the rest.
    const QList<DDeviceListItem *> ordered = inDisplayOrder([](DDeviceListItem *card) {
        const hidStructInfoAll r = card->getHidStructInfo();
        return r.onlineStatus == 1 ? (r.isDongle == 0 ? 0 : 1) : 2;
    });
    // Take every card out (the spacer stays) without destroying it.
    for (int i = m_layout->count() - 1; i >= 0; --i) {
        QLayoutItem *item = m_layout->itemAt(i);
        if (item->widget())
            delete m_layout->takeAt(i);
    }
    layOut();
    for (DDeviceListItem *card : ordered)
        m_layout->insertWidget(m_layout->count() - 1, card);
}

void DDeviceList::rebuild()
{
    DDeviceListItem *current = m_currentCard.data();
    const QString currentPath = current ? QString::fromLatin1(current->getHidStructInfo().hidPath) : QString();
    // Keyboards online, then every dongle, then the keyboards offline.
    QList<hidStructInfoAll> records;
    for (DDeviceListItem *card : inDisplayOrder([](DDeviceListItem *card) {
             if (card->getHidStructInfo().isDongle != 0)
                 return 1;
             return card->getOnlineStatus() == 1 ? 0 : 2;
         }))
        records.append(card->getHidStructInfo());
    clearCards();
    layOut();
    m_cards.clear();
    const QMap<QString, hidStructInfoAll> previous = m_records;
    m_records.clear();
    for (const hidStructInfoAll &r : records) {
        DDeviceListItem *card = createCard(r);
        const QString path = QString::fromLatin1(r.hidPath);
        if (r.onlineStatus == 1 || r.isDongle != 0) {
            m_cards.insert(path, card);
            // The stored record keeps its own online status.
            m_records.insert(path, previous.value(path, r));
        } else {
            m_cards.insert(fieldText(r.likeName), card);
        }
    }
    DDeviceListItem *again = currentPath.isEmpty() ? nullptr : m_cards.value(currentPath);
    selectCard(again);
}

// --- listing ---------------------------------------------------------------------------------------

void DDeviceList::load()
{
    // Hot-plug notifications during the first listing are looked at afterwards.
    m_hotPlugBusy = true;
    m_host.showPane(false);
    const DDeviceDiscovery::Listing listing = DDeviceDiscovery::loadAll();
    m_records = listing.present;
    // Every dongle starts as unreachable until it reports its keyboard.
    for (const hidStructInfoAll &r : listing.present)
        if (r.isDongle)
            m_dongleStatus[QString::fromLatin1(r.hidPath)] = 1;

    clearCards();
    layOut();
    m_cards.clear();
    for (const hidStructInfoAll &r : listing.ordered) {
        DDeviceListItem *card = createCard(r);
        const QString key = r.hidPath[0] ? QString::fromLatin1(r.hidPath) : fieldText(r.likeName);
        m_cards.insert(key, card);
    }
    qDebug() << "This App Support HidNum:" << listing.ordered.size();

    if (!listing.anyPresent) {
        m_host.noDevice();
    } else {
        // Each link waits with the event loop running: walk a copy, and hold
        // list rebuilds back until every link is made.
        ++m_linking;
        const QMap<QString, hidStructInfoAll> toLink = m_records;
        for (auto it = toLink.cbegin(); it != toLink.cend(); ++it)
            if (m_records.contains(it.key()))
                createLink(it.value());
        endLinking();
        const QString first = QString::fromLatin1(listing.ordered.first().hidPath);
        const auto found = m_records.constFind(first);
        if (found != m_records.cend() && found->isDongle == 0) {
            const hidStructInfoAll r = found.value();
            m_host.showPane(true);
            qDebug() << "Start open first device, HidName:" << fieldText(r.likeName)
                     << " LikeName:" << fieldText(r.productName) << fieldText(r.deviceName);
            m_host.open(r);
            qDebug() << "Over open first device";
        } else {
            m_host.noDevice();
        }
    }
    m_hotPlugBusy = false;
    emit sigListed();
    schedulePendingHotPlug();
}

// --- links -----------------------------------------------------------------------------------------

void DDeviceList::createLink(hidStructInfoAll device)
{
    auto *link = new DDeviceKeyboardLink(nullptr);
    m_host.wireLink(link);

    const QString path = QString::fromLatin1(device.hidPath);
    if (DDeviceKeyboardLink *old = m_links.value(path)) {
        if (old == m_currentLink)
            m_host.leaveCurrent();
        old->deleteLater();
    }
    m_links.insert(path, link);
    ++m_linkCount;
    link->init(m_linkCount, device);
    QPointer<DDeviceKeyboardLink> guard(link);
    ++m_linking;
    if (!link->isDeviceInfoReady())
        m_host.wait([guard] { return !guard || guard->isDeviceInfoReady(); }, kLinkInfoWaitMs);
    if (guard)
        guard->setDongleStatusWatch(true);
    endLinking();
}

void DDeviceList::endLinking()
{
    if (--m_linking == 0 && !m_deferredDongleStatus.isEmpty())
        QTimer::singleShot(0, this, &DDeviceList::replayDeferredDongleStatus);
}

void DDeviceList::replayDeferredDongleStatus()
{
    if (m_linking > 0)
        return; // the linking under way replays them when it ends
    const QMap<QString, int> pending = m_deferredDongleStatus;
    m_deferredDongleStatus.clear();
    for (auto it = pending.cbegin(); it != pending.cend(); ++it)
        onDongleStatus(it.value(), it.key());
}

void DDeviceList::closeLink(const QString &path)
{
    DDeviceKeyboardLink *link = m_links.take(path);
    if (!link)
        return;
    if (link == m_currentLink)
        m_host.currentLinkClosing();
    // The link closes its worker on the worker's thread and joins it.
    link->deleteLater();
}

void DDeviceList::deleteLinks()
{
    const QList<DDeviceKeyboardLink *> links = m_links.values();
    m_links.clear();
    for (DDeviceKeyboardLink *link : links)
        delete link;
}

// --- choosing a keyboard -----------------------------------------------------------------------------

void DDeviceList::openFirstUsable()
{
    if (m_restart.isWaiting()) {
        // The keyboard restarting is opened again when it comes back.
        m_host.noDevice();
        return;
    }
    if (m_records.isEmpty()) {
        m_host.noDevice();
        return;
    }
    for (auto it = m_records.cbegin(); it != m_records.cend(); ++it) {
        const hidStructInfoAll &r = it.value();
        if (r.isDongle == 0 || m_dongleStatus.value(it.key(), 0) == 0) {
            hidStructInfoAll reachable = r;
            reachable.onlineStatus = 1;
            m_host.choose(reachable);
            return;
        }
    }
    m_host.noDevice();
}

bool DDeviceList::isRestartingKeyboard(const QString &path) const
{
    return m_restart.isAwaited(m_links.value(path));
}

// --- hot-plug -----------------------------------------------------------------------------------------

void DDeviceList::schedulePendingHotPlug()
{
    if (!m_hotPlugPending || m_hotPlugBusy || m_opening)
        return;
    m_hotPlugPending = false;
    QTimer::singleShot(0, this, [this] { hotPlug(0); });
}

void DDeviceList::hotPlug(int changeType)
{
    if (m_hotPlugBusy || m_opening) {
        // Looked at again once the page is free, so that no change is lost.
        m_hotPlugPending = true;
        return;
    }
    m_hotPlugBusy = true;
    syncDevices(changeType);
    m_hotPlugBusy = false;
    schedulePendingHotPlug();
}

void DDeviceList::syncDevices(int changeType)
{
    const QMap<QString, hidStructInfoAll> present = DDeviceDiscovery::enumeratePresent();
    const QStringList removed = DDeviceDiscovery::removedPaths(m_records.keys(), present.keys());
    const QStringList added = DDeviceDiscovery::addedPaths(m_records.keys(), present.keys());
    if (removed.isEmpty() && added.isEmpty())
        return;

    // Forget every gone device first, so that a keyboard opened in place of
    // the open one is never one that has gone as well.
    QMap<QString, hidStructInfoAll> goneRecords;
    for (const QString &gone : removed)
        goneRecords.insert(gone, m_records.take(gone));
    for (const QString &gone : removed)
        handleRemoval(gone, goneRecords.value(gone));
    // A keyboard pulled out while it was being opened ended that opening
    // without a device: open the next one as if it had been open.
    if (removed.contains(m_openingPath) && !hasCurrent()) {
        m_openingPath.clear();
        openFirstUsable();
    }
    for (const QString &path : added) {
        if (!present.contains(path))
            continue;
        qDebug() << "-------------------- *** [Insert Start] *** --------------------";
        handleArrival(path, present.value(path), present.size());
        qDebug() << "-------------------- *** [Insert end] *** --------------------";
    }

    qDebug() << "-------------------- *** [Update hid list] Start *** -------------------";
    reorder();
    qDebug() << "-------------------- *** [Update hid list] End *** -------------------";
    if (!removed.isEmpty() || changeType == 12)
        emit sigHotPlugDone();
}

void DDeviceList::handleArrival(const QString &newPath, const hidStructInfoAll &record, int presentCount)
{
    hidStructInfoAll rec = record;
    if (rec.isDongle == 1) {
        rec.onlineStatus = 0;
        m_dongleStatus[newPath] = 1;
    }
    m_records.insert(newPath, rec);

    const QString likeName = fieldText(rec.likeName);
    DDeviceListItem *card = m_cards.take(likeName);
    if (!card)
        card = createCard(rec);
    m_cards.insert(newPath, card);
    card->setHidStructInfo(rec);
    if (presentCount == 1)
        qDebug() << "-------------------- *** [Insert --- Need open hid] *** --------------------";
    else
        qDebug() << "-------------------- *** [Insert --- Need open hid (Just create connect)] *** --------------------";
    createLink(rec);
    if (rec.isDongle == 0 && isRestartingKeyboard(newPath)) {
        qDebug() << "The restarted keyboard is back:" << m_restart.serial();
        m_restart.cancel();
        if (!m_opening)
            m_host.choose(rec);
    } else if (rec.isDongle == 0 && !hasCurrent() && !m_opening && !m_restart.isWaiting()) {
        m_host.choose(rec);
    }
    if (!hasCurrent())
        m_host.noDevice();
}

void DDeviceList::handleRemoval(const QString &gonePath, hidStructInfoAll rec)
{
    qDebug() << "--------------- *** [OutPut Start] *** ---------------";
    const QString likeName = fieldText(rec.likeName);
    DDeviceDiscovery::copyText(rec.hidPath, rec.likeName);
    rec.onlineStatus = 0;
    DDeviceListItem *card = m_cards.take(gonePath);
    const bool wasCurrent = card && card == m_currentCard;
    if (card) {
        if (m_cards.contains(likeName)) {
            // The model already has its not-connected card: this one goes, so
            // that no card is left outside the maps.
            m_layout->removeWidget(card);
            card->hide();
            card->deleteLater();
        } else {
            card->setHidStructInfo(rec);
            m_cards.insert(likeName, card);
        }
    }
    if (wasCurrent) {
        qDebug() << "-------------------- *** [OutPut --- Already opened hid] *** --------------------";
        m_host.leaveCurrent();
        m_host.currentGone();
        closeLink(gonePath);
        openFirstUsable();
        emit sigCurrentRemoved();
    } else {
        qDebug() << "-------------------- *** [OutPut --- Not open hid] *** --------------------";
        closeLink(gonePath);
    }
    qDebug() << "-------------------- *** [OutPut end] *** --------------------";
}

// --- dongles ----------------------------------------------------------------------------------------

void DDeviceList::onDongleStatus(int is24GValid, const QString &path)
{
    if (m_linking > 0) {
        // Linking waits with the event loop running while the list walks its
        // maps; the rebuild below would change them under it. The last
        // status per dongle is looked at once linking is done.
        m_deferredDongleStatus.insert(path, is24GValid);
        return;
    }
    m_dongleStatus[path] = is24GValid;
    DDeviceListItem *card = m_cards.value(path);
    const bool known = m_records.contains(path);
    hidStructInfoAll rec = m_records.value(path);
    if (is24GValid == 1) {
        if (card && known) {
            hidStructInfoAll copy = rec;
            copy.onlineStatus = 0;
            card->setHidStructInfo(copy);
        }
        if (card && card == m_currentCard && !m_opening) {
            m_host.leaveCurrent();
            openFirstUsable();
        }
    } else if (known) {
        hidStructInfoAll reachable = rec;
        reachable.onlineStatus = 1;
        if (card)
            card->setHidStructInfo(reachable);
        if (!hasCurrent() && !m_opening && m_dongleStatus.value(path, 0) == 0 && !m_restart.isWaiting()) {
            DDeviceKeyboardLink *link = m_links.value(path);
            if (!link || link->getSN().isEmpty()) {
                // The keyboard was out of reach when its link asked for the
                // serial number: link it again now that it answers.
                m_opening = true;
                closeLink(path);
                createLink(reachable);
                m_opening = false;
            }
            // Open with the reachable record: the stored one still says offline.
            m_host.choose(reachable);
            if (DDeviceKeyboardLink *link = m_links.value(path))
                link->requeryDeviceConfig();
            if (m_currentLink)
                m_host.showPane(true);
        }
    }
    rebuild();
}
