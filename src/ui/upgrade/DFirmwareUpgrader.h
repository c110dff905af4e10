#pragma once
// The main window's firmware side without widgets: the update check over the
// connected keyboards (on a worker: downloads and image reads never block the
// GUI) and the flashing (bootloader through the device SDK with up to three
// retries, or the chip vendor's library), one flashing at a time. The end of
// a bootloader flashing, answered or not, is no result yet: the flashed
// keyboard (by its serial number, read before the flash) tells by coming back
// with the image's version. Results come back as signals
// in the GUI thread. Destroying it waits for a running
// flashing: a keyboard is never left half-written by the application.
#include "ftpAccountInfo.h"

#include <velkansdk/VelkanHid.h>

#include <QElapsedTimer>
#include <QList>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <atomic>
#include <mutex>
#include <thread>

class FTPManagerV2;

class DFirmwareUpgrader : public QObject
{
    Q_OBJECT

public:
    using JL_loadUfwDataFn = int (*)(const unsigned char *data, int size);
    using JL_getUfwCrcFn = int (*)(unsigned short *crc16, unsigned int *crc32);
    using JL_getUfwPidVidFn = int (*)(char *name, int nameSize, char *version, int versionSize);
    using JL_queryDevicePidVidFn = int (*)(int drive, char *pidVid, int pidVidSize, char *extra, int extraSize);
    using JL_upgradeDeviceFn = int (*)(int drive, int mode, int verify, void (*progress)(int percent));

    struct ChipVendorApi
    {
        JL_loadUfwDataFn loadUfwData = nullptr;
        JL_getUfwCrcFn getUfwCrc = nullptr;
        JL_getUfwPidVidFn getUfwPidVid = nullptr;
        JL_upgradeDeviceFn upgradeDevice = nullptr;
        JL_queryDevicePidVidFn queryDevicePidVid = nullptr;
        bool complete() const
        {
            return loadUfwData && getUfwCrc && getUfwPidVid && upgradeDevice && queryDevicePidVid;
        }
    };

    struct CheckParams
    {
        ftpAccountInfo account;
        QString downloadDir;
        bool internet = false;
        QString publicKeyPath;
    };

    static constexpr int kMaxRetries = 3;
    static constexpr int kNoBootloaderMs = 15000;
    // After the end: how long the flashed keyboard may take to come back, how
    // often it is looked for, and (the end unanswered) after how long a
    // bootloader still there counts as one that stayed (a failed attempt).
    static constexpr int kReturnWaitMs = 10000;
    static constexpr int kReturnPollMs = 200;
    static constexpr int kStayedBootloaderMs = 3000;
    // How long a keyboard may take to answer the serial-number query.
    static constexpr int kSerialReadMs = 1000;
    static constexpr int kChipVendorWaitMs = 2000;
    static constexpr int kDeleteAfterSuccessMs = 200;

    explicit DFirmwareUpgrader(QObject *parent = nullptr);
    ~DFirmwareUpgrader() override;

    void setChipVendorApi(const ChipVendorApi &api) { m_jl = api; }
    const ChipVendorApi &chipVendorApi() const { return m_jl; }
    // Where embedded images are looked for (default ":/images/UpdateFirmwareFile/").
    static void setEmbeddedImageRoot(const QString &root);
    static QString embeddedImageRoot();

    // --- check -----------------------------------------------------------------
    // Starts a check of these records on a worker; false when one is running.
    // checkFinished() follows in the GUI thread.
    bool startCheck(int dealType, const QList<hidStructInfoAll> &records, const CheckParams &params);
    bool isChecking() const { return m_checking; }
    // The check itself (the worker runs it): the records that have a newer
    // image, each with its newest version filled in. Afterwards deletes the
    // ".bin" images in the download folder that no listed keyboard needs.
    QList<hidStructInfoAll> runCheck(const QList<hidStructInfoAll> &records, const CheckParams &params);
    // One keyboard; *newest gets the image's version when true.
    bool isNeedUpgradeFirmware(const hidStructInfoAll &device, const CheckParams &params, QString *newest);
    // Fetches "./FirmwareKB/<fileName>" with its signed digest list into the
    // download folder, as localName when one is given; false (nothing left
    // behind) unless the list is signed by the installed key and names the
    // file with its digest.
    static bool downloadFirmwareFromServer(FTPManagerV2 &ftp, const QString &fileName, const CheckParams &params,
                                           const QString &localName = QString());

    // --- flashing ---------------------------------------------------------------
    // The records the open dialog lists (images they need are kept).
    void setListedKeyboards(const QList<hidStructInfoAll> &records) { m_listed = records; }
    void setDownloadDir(const QString &dir) { m_downloadDir = dir; }
    // sn: the keyboard's serial number; when it is not a valid one, the
    // keyboard is asked for it before the flash.
    void onStartHidUpgrade(const QString &hidPath, const QString &sn, const QString &likeName, int hidUsbOrDongle);
    // A bootloader arrived (600 ms ago): flashes only a pending request.
    void onBootloaderArrived();
    bool isPending() const { return m_pending; }
    bool isFlashing() const { return m_flashing; }
    // The end was sent: waiting for the flashed keyboard to come back to see what it holds.
    bool isAwaitingReturn() const { return m_returnPoll.isActive(); }
    // The serial number of the keyboard being flashed; empty until known.
    QString flashedSerial() const { return m_upgradeSerial; }
    int retryCount() const { return m_retryCount; }
    int attempts() const { return m_attempts; }
    QString chipVendorDrive() const { return m_chipVendorDrive; }
    // Error text of a chip-vendor result ("Error -9"); query or upgrade table.
    static QString chipVendorErrorText(int result, bool query);
    // Waits for a running flashing or check (tests, shutdown).
    void waitIdle();

signals:
    void checkFinished(int dealType, QList<hidStructInfoAll> need);
    void upgradeProgress(int total, int done);
    void upgradeSucceeded();
    void upgradeFailed();

private:
    void startHidFirmwareUpgrade();
    void startChipVendorUpgrade();
    void onHidAttemptDone(int result);
    void hidAttemptFailed(int result);
    void hidFlashSucceeded();
    void checkKeyboardReturned();
    // Paths of the keyboards of the flashed model and role present now, with
    // their firmware versions.
    QMap<QString, QString> flashedModelKeyboards() const;
    // Asks these keyboards for their serial numbers on a worker; one read at
    // a time, a later request waits for the running one.
    void readSerials(const QStringList &paths);
    void onSerialsRead(const QMap<QString, QString> &serials, quint64 request);
    void joinSerials();
    void onChipVendorDone(int result, const QString &drive);
    void fail(const QString &why);
    void deleteImageIfUnneeded(const QString &imageName, const QString &flashedPath);
    static void hidProgress(int total, int done);
    static void chipVendorProgress(int percent);
    void joinFlash();

    ChipVendorApi m_jl;
    std::mutex m_jlLock; // the chip vendor's library holds one image: one user at a time

    std::thread m_checkThread;
    std::atomic<bool> m_checking{false};
    std::atomic<FTPManagerV2 *> m_checkFtp{nullptr};

    std::thread m_flashThread;
    std::atomic<bool> m_flashing{false};
    std::atomic<bool> m_chipFlashing{false}; // the library is ours until the chip-vendor flashing ends
    bool m_pending = false;
    QString m_upgradeHidName;
    QString m_upgradeHidPath;
    int m_upgradeUsbOrDongle = 0;
    int m_retryCount = 0;
    int m_attempts = 0;
    QString m_chipVendorDrive = QStringLiteral("A:");
    QString m_downloadDir;
    QList<hidStructInfoAll> m_listed;
    QSet<QString> m_flashedPaths;
    quint64 m_request = 0;     // counts flashing requests: a late serial read of an earlier one is dropped
    QString m_upgradeSerial;   // the flashed keyboard's
    bool m_arrivalWhileReading = false; // a bootloader arrived before the serial number was known
    QTimer m_noBootloaderTimer;
    QTimer m_chipVendorTimer;
    // Waiting for the flashed keyboard after the end.
    QString m_expectedVersion;            // the image's version
    QSet<QString> m_keyboardsBeforeFlash; // of the model and role, present while it was a bootloader
    QMap<QString, QString> m_serialOfPath; // keyboards of the model that arrived since, by path
    bool m_endAnswered = false;
    QTimer m_returnPoll;
    QElapsedTimer m_returnClock;
    std::thread m_serialThread;
    bool m_readingSerials = false;
    QStringList m_serialsWanted; // asked for while a read ran
};
