#pragma once
// The SnapTap pairs of one keyboard as the SnapTap page sees them: listing,
// the new-pair rule, whole-record edits and the key captions. No widgets; the
// page forwards to it so that tests can drive the rules without a window.
#include <velkansdk/VelkanXml.h>

#include <QByteArray>
#include <QMap>
#include <QString>

class DSnapTapStore
{
public:
    static constexpr int MaxPairs = 20;
    static constexpr int CaptionBytes = 63; // a caption field holds 63 bytes and the NUL

    explicit DSnapTapStore(const QByteArray &path = QByteArray()) : m_path(path) {}

    QByteArray path() const { return m_path; }

    // Every stored pair by id (a later duplicate id replaces the earlier one).
    // False when the store cannot be listed; *out is then left untouched.
    bool list(QMap<int, snapTapInfo> *out) const;
    bool create(const snapTapInfo &info) const;
    bool modify(const snapTapInfo &info) const;
    bool remove(int id) const;

    // The pair the page creates next: id = largest id + 1 (1 when there is
    // none), name "QMRX" (translated) + id, in use, mode 0, no keys.
    static snapTapInfo newPair(const QMap<int, snapTapInfo> &pairs);

    // Puts a key into slot 1 (KEY1) or 2 (KEY2); code 0 with an empty caption
    // clears the slot. Other slots are ignored.
    static void setSlot(snapTapInfo *info, int slot, int code, const QString &caption);

    // Captions are stored as UTF-8 and cut to 63 bytes on a character
    // boundary; a caption that is not UTF-8 (an older file) reads as Latin-1.
    static void writeCaption(char (&field)[64], const QString &caption);
    static QString readCaption(const char (&field)[64]);

private:
    QByteArray m_path;
};
