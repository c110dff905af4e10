#pragma once
// The device page's list of keyboards: the cards in the left column, the
// present devices (records, dongle statuses, one link each), which keyboard
// is the current one, and hot-plug (arrival, departure, a dongle's keyboard
// coming into or out of reach). Opening a keyboard is the page's; the list
// asks the page through its Host when a keyboard is to be opened or left. A
// press on a card is taken up from the event loop once the press has returned.
//
// Linking and hot-plug wait with the event loop running: the maps are walked
// as copies, dongle statuses arriving while links are made are replayed when
// linking ends, and a hot-plug notice arriving while the page is busy is
// looked at again once it is free.
#include <velkansdk/VelkanHid.h>

#include "DRestartWait.h"

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

class DDeviceKeyboardLink;
class DDeviceListItem;
class QVBoxLayout;
class QWidget;

class DDeviceList : public QObject
{
    Q_OBJECT

public:
    static constexpr int kLinkInfoWaitMs = 1300;

    struct Host
    {
        // Connects a new link's reports to the page.
        std::function<void(DDeviceKeyboardLink *)> wireLink;
        // The user (or the list) chose this keyboard: the page opens it.
        std::function<void(const hidStructInfoAll &)> choose;
        // Opens the first keyboard of the first listing.
        std::function<void(const hidStructInfoAll &)> open;
        // The page lets go of the current keyboard (the list then has none).
        std::function<void()> leaveCurrent;
        // The current keyboard was pulled out and is left: its pages let go of it.
        std::function<void()> currentGone;
        // The current keyboard's link is about to close.
        std::function<void()> currentLinkClosing;
        // Shows the keyboard pane (true) or the "not connected" one, as they are.
        std::function<void(bool haveDevice)> showPane;
        // No keyboard is open: the "not connected" pane and the plain title.
        std::function<void()> noDevice;
        std::function<void(const QString &)> notice;
        // The page's answer wait (nested waits share it).
        std::function<bool(const std::function<bool()> &, int)> wait;
    };

    // Cards go into layout (its last item is a spacer), parented to cardParent.
    DDeviceList(QVBoxLayout *layout, QWidget *cardParent, Host host, QObject *parent = nullptr);

    // --- listing and hot-plug ------------------------------------------------------------------
    void load();
    void hotPlug(int changeType);
    void onDongleStatus(int is24GValid, const QString &path);
    void schedulePendingHotPlug();
    void openFirstUsable();

    // --- cards ------------------------------------------------------------------------------------
    QList<DDeviceListItem *> cards() const;
    void clearCards();
    // Rebuilds the cards in display order (current, reachable, dongles, offline).
    void rebuild();
    void reorder();
    // Marks the card of path (none when unknown) as the current one.
    void select(const QString &path);
    void updateThemeStyle();

    // --- links -------------------------------------------------------------------------------------
    void createLink(hidStructInfoAll device);
    void closeLink(const QString &path);
    // The page going away: every link is closed now.
    void deleteLinks();
    DDeviceKeyboardLink *link(const QString &path) const { return m_links.value(path); }
    QMap<QString, DDeviceKeyboardLink *> links() const { return m_links; }

    // --- state ---------------------------------------------------------------------------------------
    QMap<QString, hidStructInfoAll> records() const { return m_records; }
    QMap<QString, int> dongleStatuses() const { return m_dongleStatus; }
    DDeviceListItem *currentCard() const { return m_currentCard.data(); }
    DDeviceKeyboardLink *currentLink() const { return m_currentLink.data(); }
    void setCurrentLink(DDeviceKeyboardLink *link) { m_currentLink = link; }
    void clearCurrent();
    bool isOpening() const { return m_opening; }
    // A card was pressed and its turn has not come yet.
    bool isPressPending() const { return m_pressesPending > 0; }
    void setOpening(bool opening) { m_opening = opening; }
    void beginOpening(const QString &path);
    QString openingPath() const { return m_openingPath; }
    bool isHotPlugBusy() const { return m_hotPlugBusy; }
    bool isHotPlugPending() const { return m_hotPlugPending; }
    // The keyboard told to restart after a gamepad-mode change.
    DRestartWait &restart() { return m_restart; }
    const DRestartWait &restart() const { return m_restart; }

signals:
    // The first listing is done (links made, first keyboard opened).
    void sigListed();
    // A hot-plug change was taken in (a removal, or changeType 12).
    void sigHotPlugDone();
    // The current keyboard was pulled out and another one (or none) chosen.
    void sigCurrentRemoved();

private:
    DDeviceListItem *createCard(const hidStructInfoAll &record);
    // A card was pressed (null: it went before its turn came).
    void choosePressed(DDeviceListItem *card);
    void selectCard(DDeviceListItem *card);
    void layOut();
    // The current card first, then the others by rank (0, 1, 2), each group in map order.
    QList<DDeviceListItem *> inDisplayOrder(const std::function<int(DDeviceListItem *)> &rank) const;
    void syncDevices(int changeType);
    void handleRemoval(const QString &gonePath, hidStructInfoAll record);
    void handleArrival(const QString &newPath, const hidStructInfoAll &record, int presentCount);
    void endLinking();
    void replayDeferredDongleStatus();
    bool hasCurrent() const { return m_currentCard && m_currentLink; }
    bool isRestartingKeyboard(const QString &path) const;

    QVBoxLayout *m_layout;
    QWidget *m_cardParent;
    Host m_host;

    QMap<QString, hidStructInfoAll> m_records;      // present devices by path
    QMap<QString, int> m_dongleStatus;              // dongle path -> 1 while its keyboard is out of reach
    QMap<QString, DDeviceListItem *> m_cards;       // by path, or by model name for a model not connected
    QMap<QString, DDeviceKeyboardLink *> m_links;   // by path
    QPointer<DDeviceListItem> m_currentCard;
    QPointer<DDeviceKeyboardLink> m_currentLink;
    int m_linkCount = 0;
    bool m_hotPlugBusy = false;
    bool m_hotPlugPending = false;
    bool m_opening = false;
    int m_pressesPending = 0;
    int m_linking = 0; // links being made; dongle statuses wait in m_deferredDongleStatus
    QMap<QString, int> m_deferredDongleStatus;
    QString m_openingPath;
    DRestartWait m_restart;
};
