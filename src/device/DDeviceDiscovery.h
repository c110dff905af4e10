#pragma once
// Finding the supported keyboards through the device SDK and describing them
// as device records (hidStructInfoAll): the present ones, one per supported
// model that is not present, and what changed between two enumerations.
// No widgets here; the device page turns the records into cards and links.
#include <velkansdk/VelkanHid.h>

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

class DDeviceDiscovery
{
public:
    // The full list as the device page shows it at start: wired keyboards,
    // then dongles (both in the SDK's order), then one record per supported
    // model with no device present (ascending like name).
    struct Listing
    {
        QList<hidStructInfoAll> ordered;
        QMap<QString, hidStructInfoAll> present; // by HID path
        bool anyPresent = false;
    };

    static Listing loadAll();

    // Records of every supported device present now, keyed by HID path, all
    // with onlineStatus 1 (the caller decides what a dongle starts as).
    static QMap<QString, hidStructInfoAll> enumeratePresent();

    // Paths in `now` and not in `before`, and the other way round, ascending.
    static QStringList addedPaths(const QStringList &before, const QStringList &now);
    static QStringList removedPaths(const QStringList &before, const QStringList &now);

    static hidStructInfoAll connectedRecord(const supportHidInfo &model, const hidDeviceInfo &hid,
                                            const hidFirmwareInfo &firmware, int onlineStatus);
    static hidStructInfoAll modelRecord(const supportHidInfo &model);
    // A zeroed record.
    static hidStructInfoAll emptyRecord();

    // Gamepad mode from the HID path: "7472", "7473", "7474" found after the
    // first character give 0, 1, 2 (searched in that order); -1 otherwise.
    static int gamePadModeFromPath(const QString &hidPath);

    // A serial number that may name a folder: 32 characters of [0-9A-Za-z].
    static bool isValidSerialNumber(const QString &sn);
    // Asks the keyboard at hidPath for its serial number over a connection of
    // its own and waits up to timeoutMs for the answer: blocking, so never on
    // the GUI thread. Empty when the keyboard cannot be opened, does not
    // answer in time, or answers no valid serial number.
    static QString readSerialNumber(const QString &hidPath, int timeoutMs);

    // Copies text into a fixed field, NUL-terminated, cut on a UTF-8
    // character boundary.
    static void copyText(char *dst, size_t size, const char *src);
    template <size_t N>
    static void copyText(char (&dst)[N], const char *src)
    {
        copyText(dst, N, src);
    }
    template <size_t N>
    static void copyText(char (&dst)[N], const QString &src)
    {
        copyText(dst, N, src.toUtf8().constData());
    }

private:
    static bool readPath(const std::string &path, hidDeviceInfo *hid, hidFirmwareInfo *fw);
};
