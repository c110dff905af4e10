/*
 * Decides which listed keyboards need new firmware and flashes one keyboard at a time, in three
 * families. Chip-vendor keyboards take a built-in .ufw image through the vendor library; embedded
 * .bin keyboards take a built-in image copied to the download folder; server .bin keyboards take
 * an image fetched by FTP and kept only when a signed digest list matches it. The check and each
 * flashing run on worker threads that post their results back queued, so their outcomes are
 * handled in the owner's thread. A .bin flashing goes: request, wait for a bootloader, learn the
 * keyboard's serial number, flash, then poll until that keyboard returns with the image's version,
 * retrying up to kMaxRetries times.
 */
#include "DFirmwareUpgrader.h"

#include "DDeviceDiscovery.h"
#include "DFirmwareImage.h"
#include "KeyboardModelFacts.h"
#include "ftp/FTPManagerV2.h"
#include "trust/SignedDigestList.h"

#include <velkansdk/VelkanFirmware.h>

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>

#include <cstring>
#include <list>
#include <string>

namespace {

// The instance the static progress callbacks post to: each constructor sets it, and a destructor
// clears it only while it still points to itself.
DFirmwareUpgrader *g_upgrader = nullptr;
// readEmbedded prepends this root to a bare file name, so a root must end with its separator.
QString g_imageRoot = QStringLiteral(":/images/UpdateFirmwareFile/");

// Reads at most size bytes and stops at the first NUL, so a full fixed array without a terminator
// is read within its bounds.
QString field(const char *text, size_t size)
{
    return QString::fromUtf8(text, int(strnlen(text, size)));
}

// Byte form of field, kept as bytes so versions compare byte by byte.
QByteArray rawField(const char *text, size_t size)
{
    return QByteArray(text, int(strnlen(text, size)));
}

// An unopenable file gives an empty array, as an empty file does; callers treat empty as no image.
QByteArray readEmbedded(const QString &name)
{
    QFile f(g_imageRoot + name);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

void log(const QString &text)
{
    qDebug().noquote() << text;
}

} // namespace

// The no-bootloader timer fails a pending .bin request that has not started flashing; the
// chip-vendor timer delays that family's flashing; the return poll repeats checkKeyboardReturned
// while a flashed keyboard is awaited.
DFirmwareUpgrader::DFirmwareUpgrader(QObject *parent)
    : QObject(parent)
{
    g_upgrader = this;
    m_noBootloaderTimer.setSingleShot(true);
    m_noBootloaderTimer.setInterval(kNoBootloaderMs);
    connect(&m_noBootloaderTimer, &QTimer::timeout, this, [this] {
        if (m_pending && !m_flashing)
            fail(QStringLiteral("Upgrade Firmware [no bootloader arrived]"));
    });
    m_chipVendorTimer.setSingleShot(true);
    m_chipVendorTimer.setInterval(kChipVendorWaitMs);
    connect(&m_chipVendorTimer, &QTimer::timeout, this, &DFirmwareUpgrader::startChipVendorUpgrade);
    m_returnPoll.setInterval(kReturnPollMs);
    connect(&m_returnPoll, &QTimer::timeout, this, &DFirmwareUpgrader::checkKeyboardReturned);
}

// Cancels a running check's transfer before joining, so the join does not wait for the whole
// download to end.
DFirmwareUpgrader::~DFirmwareUpgrader()
{
    if (FTPManagerV2 *ftp = m_checkFtp.load())
        ftp->cancel();
    waitIdle();
    if (g_upgrader == this)
        g_upgrader = nullptr;
}

void DFirmwareUpgrader::setEmbeddedImageRoot(const QString &root)
{
    // An empty root restores the default resource root.
    g_imageRoot = root.isEmpty() ? QStringLiteral(":/images/UpdateFirmwareFile/") : root;
}

QString DFirmwareUpgrader::embeddedImageRoot() { return g_imageRoot; }

// Blocks the calling thread until the check, flashing and serial-reading threads have all ended.
void DFirmwareUpgrader::waitIdle()
{
    if (m_checkThread.joinable())
        m_checkThread.join();
    joinFlash();
    joinSerials();
}

void DFirmwareUpgrader::joinSerials()
{
    if (m_serialThread.joinable())
        m_serialThread.join();
}

void DFirmwareUpgrader::joinFlash()
{
    if (m_flashThread.joinable())
        m_flashThread.join();
}

// --- check ------------------------------------------------------------------------------------------

bool DFirmwareUpgrader::startCheck(int dealType, const QList<hidStructInfoAll> &records, const CheckParams &params)
{
    // Only one check at a time. A finished thread is joined before its object is reused, since
    // assigning to a joinable std::thread terminates the program.
    if (m_checking)
        return false;
    if (m_checkThread.joinable())
        m_checkThread.join();
    m_checking = true;
    // The worker captures records and params by value. m_checking is cleared in the queued call,
    // before checkFinished, so a listener may start the next check at once.
    m_checkThread = std::thread([this, dealType, records, params] {
        const QList<hidStructInfoAll> need = runCheck(records, params);
        QMetaObject::invokeMethod(this, [this, dealType, need] {
            m_checking = false;
            emit checkFinished(dealType, need);
        }, Qt::QueuedConnection);
    });
    return true;
}

// Each record is checked on its own copy. A needed copy carries the newest version, and for each
// unneeded safe model both image names are gathered for deletion.
QList<hidStructInfoAll> DFirmwareUpgrader::runCheck(const QList<hidStructInfoAll> &records, const CheckParams &params)
{
    QList<hidStructInfoAll> need;
    QStringList unneeded;
    int index = 0;
    for (const hidStructInfoAll &r : records) {
        log(QStringLiteral("Upgrade Firmware Check [OnlineCheck Runing...]  Index: %1").arg(++index));
        QString newest;
        hidStructInfoAll copy = r;
        if (isNeedUpgradeFirmware(copy, params, &newest)) {
            // Keeps one byte for the terminator: with a 16-byte field, a 20-character version
            // keeps 15 bytes, and memset zero-fills the rest.
            const QByteArray v = newest.toLatin1().left(int(sizeof copy.newestFirmwareVersion) - 1);
            std::memset(copy.newestFirmwareVersion, 0, sizeof copy.newestFirmwareVersion);
            std::memcpy(copy.newestFirmwareVersion, v.constData(), size_t(v.size()));
            need.append(copy);
        } else {
            const QString like = field(r.likeName, sizeof r.likeName);
            if (DFirmwareImage::isSafeModelName(like))
                unneeded << DFirmwareImage::binImageName(like, false) << DFirmwareImage::binImageName(like, true);
        }
    }
    // Only images that no listed keyboard needs go (another keyboard of the
    // same model may need the very file this one does not).
    QSet<QString> needed;
    // Names the images of needed keyboards, by each one's own model and role.
    for (const hidStructInfoAll &r : need)
        needed.insert(DFirmwareImage::binImageName(field(r.likeName, sizeof r.likeName), r.isDongle != 0));
    for (const QString &name : unneeded) {
        // An empty download folder would make the path start at the root, so nothing is removed
        // then.
        if (!needed.contains(name) && !params.downloadDir.isEmpty())
            QFile::remove(params.downloadDir + QLatin1Char('/') + name);
    }
    log(QStringLiteral("Upgrade Firmware Check [Over]  needUpdateFirmwareHid_Num: %1").arg(need.size()));
    return need;
}

// True, with *newest set, only when the family's image is newer than the device's version and its
// identity matches the device. An unsafe like name is refused before any file name is built from
// it.
bool DFirmwareUpgrader::isNeedUpgradeFirmware(const hidStructInfoAll &device, const CheckParams &params, QString *newest)
{
    using namespace DFirmwareImage;
    const QString like = field(device.likeName, sizeof device.likeName);
    const bool dongle = device.isDongle != 0;
    const QByteArray deviceVersion = rawField(device.firmwareVersion, sizeof device.firmwareVersion);
    if (!isSafeModelName(like))
        return false;
    auto same = [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) == 0; };
    const QString info1 = field(device.firmwareInfo1, sizeof device.firmwareInfo1);
    const QString info2 = field(device.firmwareInfo2, sizeof device.firmwareInfo2);
    const QString info3 = field(device.firmwareInfo3, sizeof device.firmwareInfo3);
    // An image prepared under a name the model had before serves it too; the
    // one under its own name comes first.
    const QStringList names = KeyboardModelFacts::namesOf(like);

    switch (familyOf(like)) {
    case Family::ChipVendor: {
        // Without the complete vendor library no chip-vendor keyboard is reported as needing an
        // upgrade.
        if (!m_jl.complete())
            return false;
        const QByteArray bytes = readEmbedded(ufwImageName(like, dongle));
        if (bytes.isEmpty()) {
            log(QStringLiteral("Open hex file error 01"));
            return false;
        }
        // Not while a chip-vendor flashing holds the library's one image.
        std::unique_lock<std::mutex> lock(m_jlLock, std::try_to_lock);
        // try_to_lock keeps the check from waiting for a flashing; the keyboard is then left out
        // of this check's result.
        if (m_chipFlashing || !lock.owns_lock()) {
            log(QStringLiteral("Upgrade Firmware Check: chip-vendor flashing running; %1 not checked now").arg(like));
            return false;
        }
        if (m_jl.loadUfwData(reinterpret_cast<const unsigned char *>(bytes.constData()), bytes.size()) != 0) {
            log(QStringLiteral("---------------- *** File error 02 JL *** ---------------"));
            return false;
        }
        unsigned short crc16 = 0;
        unsigned int crc32 = 0;
        if (m_jl.getUfwCrc(&crc16, &crc32) != 0) {
            log(QStringLiteral("---------------- *** File error 03 JL *** ---------------"));
            return false;
        }
        char name[17] = {};
        char version[4] = {};
        if (m_jl.getUfwPidVid(name, 17, version, 4) != 0) {
            log(QStringLiteral("---------------- *** File error 04 JL *** ---------------"));
            return false;
        }
        // The version is 4 bytes of text, not NUL-terminated; the name ends within 17.
        const QByteArray imageVersion(version, int(strnlen(version, sizeof version)));
        const QString imageName = QString::fromLatin1(name, int(strnlen(name, sizeof name)));
        *newest = QString::fromLatin1(imageVersion);
        // Unlike the .bin families, the image's name must equal the like name exactly, case
        // included.
        return imageName == like && isNewerVersion(imageVersion, deviceVersion);
    }
    case Family::EmbeddedBin: {
        QByteArray bytes;
        // Tries the model's names in order and keeps the first non-empty image.
        for (const QString &name : names) {
            bytes = readEmbedded(binImageName(name, dongle));
            if (!bytes.isEmpty())
                break;
        }
        if (bytes.isEmpty())
            return false;
        const Info info = readInfo(bytes, blockSizeOf(like));
        const QStringList &f = info.fields;
        // Fields 0, 1 and 3 must equal the device's three info texts, ignoring case; field 4 must
        // be one of the model's names; field 5 must be newer. Field 2 is not compared.
        if (!(same(f[0], info1) && same(f[1], info2) && same(f[3], info3) &&
              names.contains(f[4], Qt::CaseInsensitive) && isNewerVersion(f[5].toLatin1(), deviceVersion)))
            return false;
        // Flashing opens the image in the download folder under the like name: put it there.
        QSaveFile out(params.downloadDir + QLatin1Char('/') + binImageName(like, dongle));
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit()) {
            log(QStringLiteral("Open hex file error 02"));
            return false;
        }
        *newest = f[5];
        return true;
    }
    case Family::ServerBin: {
        const QString image = binImageName(like, dongle);
        log(QStringLiteral("Upgrade Firmware Check [OnlineCheck Runing...]  hidName: %1").arg(like));
        // The manager lives on this worker's stack; m_checkFtp publishes it so the destructor can
        // cancel it, and is cleared before the manager goes out of scope.
        FTPManagerV2 ftp;
        m_checkFtp = &ftp;
        bool fetched = false;
        for (const QString &name : names) {
            // An image found under an earlier name is stored locally under this model's own image
            // name.
            fetched = downloadFirmwareFromServer(ftp, binImageName(name, dongle), params, image);
            if (fetched)
                break;
        }
        m_checkFtp = nullptr;
        if (!fetched) {
            log(QStringLiteral("Upgrade Firmware Check [Download -> Failed]"));
            return false;
        }
        log(QStringLiteral("Upgrade Firmware Check [Download -> Over]"));
        Info info;
        if (!readInfoFromFile(params.downloadDir + QLatin1Char('/') + image, blockSizeOf(like), &info)) {
            log(QStringLiteral("Open FW file error 02A"));
            return false;
        }
        const QStringList &f = info.fields;
        // Here fields 0 and 3 are compared but not field 1; field 4 and the version are tested as
        // for embedded images.
        if (same(f[0], info1) && same(f[3], info3) && names.contains(f[4], Qt::CaseInsensitive) &&
            isNewerVersion(f[5].toLatin1(), deviceVersion)) {
            log(QStringLiteral("Upgrade Firmware Check [Runing -> Over] Need Upgrade FW. CurrentFW_Ver: %1")
                    .arg(QString::fromLatin1(deviceVersion)));
            *newest = f[5];
            return true;
        }
        log(QStringLiteral("Upgrade Firmware Check [Runing -> Over] Not need Upgrade FW. CurrentFW_Ver: %1")
                .arg(QString::fromLatin1(deviceVersion)));
        return false;
    }
    case Family::None:
        break;
    }
    return false;
}

// Fetches image, digest list and signature into a staging folder and moves the image to local only
// when the signed list names fileName with the image's digest. Offline, it goes on only when local
// already exists; names must pass isSafeName and the download folder must be set.
bool DFirmwareUpgrader::downloadFirmwareFromServer(FTPManagerV2 &ftp, const QString &fileName, const CheckParams &params,
                                                   const QString &localName)
{
    const QString local = params.downloadDir + QLatin1Char('/') + (localName.isEmpty() ? fileName : localName);
    if (!params.internet && !QFileInfo::exists(local))
        return false;
    if (!FTPManagerV2::isSafeName(fileName) || !(localName.isEmpty() || FTPManagerV2::isSafeName(localName)) ||
        params.downloadDir.isEmpty())
        return false;
    if (!ftp.connectServer(params.account.serverAddress, params.account.userName, params.account.password))
        return false;
    // Fetched beside the download folder's files, trusted only once checked.
    QTemporaryDir staging(params.downloadDir + QStringLiteral("/.firmware-XXXXXX"));
    const QString remote = QStringLiteral("./FirmwareKB/") + fileName;
    const QString listName = fileName + QStringLiteral(".sha256");
    const QString sigName = listName + QLatin1String(SignedDigestList::kSignatureSuffix);
    // The && chain stops at the first failed download; the server is disconnected whatever the
    // outcome.
    const bool ok = staging.isValid() && ftp.downloadFileW(remote, staging.path(), fileName, nullptr) &&
                    ftp.downloadFileW(QStringLiteral("./FirmwareKB/") + listName, staging.path(), listName, nullptr) &&
                    ftp.downloadFileW(QStringLiteral("./FirmwareKB/") + sigName, staging.path(), sigName, nullptr);
    ftp.disconnectServer();
    if (!ok)
        return false;
    SignedDigestList list;
    QString error;
    // An empty key path falls back to the library's default key.
    const QString key = params.publicKeyPath.isEmpty() ? SignedDigestList::defaultPublicKeyPath() : params.publicKeyPath;
    if (!list.load(staging.filePath(listName), key, &error)) {
        log(QStringLiteral("Upgrade Firmware Check: %1 refused: %2").arg(fileName, error));
        return false;
    }
    bool digestOk = false;
    const QByteArray digest = SignedDigestList::sha256Hex(staging.filePath(fileName), &digestOk);
    bool listed = false;
    // The entry must name the remote file name, which may be an earlier model name, not the local
    // one.
    for (const SignedDigestList::Entry &e : list.entries())
        listed = listed || (e.path == fileName && e.sha256 == digest);
    if (!digestOk || !listed) {
        log(QStringLiteral("Upgrade Firmware Check: %1 does not match its signed digest").arg(fileName));
        return false;
    }
    // QFile::rename does not overwrite an existing file, hence the removal first.
    QFile::remove(local);
    return QFile::rename(staging.filePath(fileName), local);
}

// --- flashing ---------------------------------------------------------------------------------------

QString DFirmwareUpgrader::chipVendorErrorText(int result, bool query)
{
    // Listed codes keep their number; -10 keeps it only for an upgrade, not a query; any other
    // code reads "Error -1". Example: -10 with query true gives "Error -1", and -7 gives "Error
    // -1".
    static const int known[] = {-3, -5, -6, -9, -18, -20, -21, -22, -23, -24, -25, -26};
    if (result == 0)
        return QStringLiteral("Error 0");
    for (int k : known) {
        if (k == result)
            return QStringLiteral("Error %1").arg(result);
    }
    if (result == -10 && !query)
        return QStringLiteral("Error -10");
    return QStringLiteral("Error -1");
}

void DFirmwareUpgrader::fail(const QString &why)
{
    // Ends the pending request and stops the bootloader and return timers before listeners hear of
    // the failure.
    log(why);
    m_pending = false;
    m_noBootloaderTimer.stop();
    m_returnPoll.stop();
    emit upgradeFailed();
}

void DFirmwareUpgrader::onStartHidUpgrade(const QString &hidPath, const QString &sn, const QString &likeName,
                                          int hidUsbOrDongle)
{
    // Any flashing, pending request or armed chip-vendor start refuses a new request.
    if (m_flashing || m_pending || m_chipVendorTimer.isActive()) {
        log(QStringLiteral("Upgrade Firmware: a flashing is under way; request for %1 ignored").arg(likeName));
        return;
    }
    // A new request number makes serial reads asked for by earlier requests be dropped in
    // onSerialsRead.
    ++m_request;
    m_retryCount = 0;
    m_attempts = 0;
    m_upgradeHidName = likeName;
    m_upgradeHidPath = hidPath;
    m_upgradeUsbOrDongle = hidUsbOrDongle;
    // A serial number that fails validation counts as unknown and is read from the device instead.
    m_upgradeSerial = DDeviceDiscovery::isValidSerialNumber(sn) ? sn : QString();
    m_arrivalWhileReading = false;
    switch (DFirmwareImage::familyOf(likeName)) {
    case DFirmwareImage::Family::ChipVendor:
        if (!m_jl.complete()) {
            fail(QStringLiteral("Upgrade Firmware: the chip vendor's library is missing"));
            return;
        }
        m_chipVendorTimer.start();
        return;
    case DFirmwareImage::Family::EmbeddedBin:
    case DFirmwareImage::Family::ServerBin:
        // The flashing waits for a bootloader arrival or for the no-bootloader time-out.
        m_pending = true;
        m_noBootloaderTimer.start();
        // The keyboard that comes back is known by its serial number; it
        // answers for a moment still after its request to restart.
        if (m_upgradeSerial.isEmpty())
            readSerials({hidPath});
        return;
    case DFirmwareImage::Family::None:
        break;
    }
    // Nothing would ever flash it: say so instead of leaving the dialog waiting.
    fail(QStringLiteral("Upgrade Firmware: %1 has no firmware family").arg(likeName));
}

void DFirmwareUpgrader::onBootloaderArrived()
{
    // Arrivals while a flashed keyboard is awaited are left to checkKeyboardReturned.
    if (isAwaitingReturn()) {
        log(QStringLiteral("[Firmware] bootloader arrival while the flashed keyboard is awaited; the wait decides"));
        return;
    }
    if (!m_pending || m_flashing) {
        log(QStringLiteral("[Firmware] bootloader arrival; no upgrade pending"));
        return;
    }
    if (m_upgradeSerial.isEmpty()) {
        log(QStringLiteral("[Firmware] bootloader arrival; the keyboard's serial number is still being read"));
        // Remembered so that onSerialsRead starts the flashing once the serial number is known.
        m_arrivalWhileReading = true;
        return;
    }
    startHidFirmwareUpgrade();
}

void DFirmwareUpgrader::readSerials(const QStringList &paths)
{
    // One reader at a time: paths asked for meanwhile replace any earlier waiting paths and are
    // read after it.
    if (m_readingSerials) {
        m_serialsWanted = paths;
        return;
    }
    joinSerials(); // ended already: its result has been handled
    m_readingSerials = true;
    // The request number travels with the read so its answer can be matched to the request that
    // asked.
    const quint64 request = m_request;
    m_serialThread = std::thread([this, paths, request] {
        QMap<QString, QString> serials;
        for (const QString &p : paths)
            serials.insert(p, DDeviceDiscovery::readSerialNumber(p, kSerialReadMs));
        QMetaObject::invokeMethod(this, [this, serials, request] { onSerialsRead(serials, request); },
                                  Qt::QueuedConnection);
    });
}

void DFirmwareUpgrader::onSerialsRead(const QMap<QString, QString> &serials, quint64 request)
{
    // The waiting read is started before the answer is handled, so a return from any branch below
    // does not lose it.
    joinSerials();
    m_readingSerials = false;
    if (!m_serialsWanted.isEmpty()) {
        const QStringList next = m_serialsWanted;
        m_serialsWanted.clear();
        readSerials(next);
    }
    if (request != m_request)
        return; // asked for by a flashing that has ended
    if (isAwaitingReturn()) {
        // While the flashed keyboard is awaited, every serial number read is kept by path and the
        // return check runs again at once.
        for (auto it = serials.cbegin(); it != serials.cend(); ++it)
            if (!it.value().isEmpty())
                m_serialOfPath.insert(it.key(), it.value());
        checkKeyboardReturned();
        return;
    }
    // Only the first answer that covers the flashed keyboard's path sets the serial number.
    if (!m_pending || m_flashing || !m_upgradeSerial.isEmpty() || !serials.contains(m_upgradeHidPath))
        return;
    m_upgradeSerial = serials.value(m_upgradeHidPath);
    if (m_upgradeSerial.isEmpty()) {
        // Nothing could tell the flashed keyboard from another of the model: not flashed.
        fail(QStringLiteral("Upgrade Firmware [Failed] the serial number of %1 could not be read").arg(m_upgradeHidName));
        return;
    }
    log(QStringLiteral("Upgrade Firmware: %1 to flash has the serial number %2").arg(m_upgradeHidName, m_upgradeSerial));
    if (m_arrivalWhileReading)
        startHidFirmwareUpgrade();
}

void DFirmwareUpgrader::startHidFirmwareUpgrade()
{
    // Takes the first bootloader path that opens; with none, the no-bootloader timer keeps
    // running.
    std::list<std::string> paths;
    CVelkanHid_GetBootloaderList(paths);
    int handle = 0;
    for (const std::string &p : paths) {
        handle = CVelkanHid_OpenPath(p.c_str());
        if (handle)
            break;
    }
    if (!handle)
        return; // an arrival or the time-out decides
    m_noBootloaderTimer.stop();
    joinFlash();
    m_flashing = true;
    ++m_attempts;
    const bool dongle = m_upgradeUsbOrDongle != 0;
    // The check saved the image in the download folder under the like name, so it is opened there.
    const QString image = m_downloadDir + QLatin1Char('/') + DFirmwareImage::binImageName(m_upgradeHidName, dongle);
    const QByteArray path = image.toLocal8Bit();
    const int blockSize = DFirmwareImage::blockSizeOf(m_upgradeHidName);
    // What to look for after the end: the keyboard that comes back is one of
    // this model and role that is not here now, with the flashed keyboard's
    // serial number, and it holds the image's version when it took the image.
    DFirmwareImage::Info info;
    // The image's version field comes first; if it is empty or unreadable, the listed record of
    // this path supplies its newest version.
    m_expectedVersion = DFirmwareImage::readInfoFromFile(image, blockSize, &info) ? info.fields.at(5) : QString();
    if (m_expectedVersion.isEmpty()) {
        for (const hidStructInfoAll &r : m_listed)
            if (field(r.hidPath, sizeof r.hidPath) == m_upgradeHidPath)
                m_expectedVersion = field(r.newestFirmwareVersion, sizeof r.newestFirmwareVersion);
    }
    // Keyboards of this model and role present now are left out when the returning one is looked
    // for.
    const QMap<QString, QString> present = flashedModelKeyboards();
    m_keyboardsBeforeFlash = QSet<QString>(present.keyBegin(), present.keyEnd());
    // The worker closes the handle itself and posts the library's result to onHidAttemptDone.
    m_flashThread = std::thread([this, handle, path, blockSize, dongle] {
        const int r = CVelkanHid_FirmwareUpgrade(handle, path.constData(), blockSize, 0, dongle ? 1 : 0,
                                                 &DFirmwareUpgrader::hidProgress);
        CVelkanHid_Close(handle);
        QMetaObject::invokeMethod(this, [this, r] { onHidAttemptDone(r); }, Qt::QueuedConnection);
    });
}

void DFirmwareUpgrader::onHidAttemptDone(int result)
{
    // Both end results start the wait; any other result is one failed attempt. Serial numbers of
    // earlier waits are cleared and the return clock starts from zero.
    joinFlash();
    m_flashing = false;
    if (result == VELKAN_FW_OK || result == VELKAN_FW_END_UNANSWERED) {
        // Not a result yet, even when the bootloader said the image is valid:
        // only the flashed keyboard back with the image's version is one.
        m_endAnswered = result == VELKAN_FW_OK;
        log(QStringLiteral("Upgrade Firmware [End %1] %2: waiting for the keyboard to come back")
                .arg(m_endAnswered ? QStringLiteral("answered") : QStringLiteral("unanswered"), m_upgradeHidName));
        m_serialOfPath.clear();
        m_returnClock.start();
        m_returnPoll.start();
        return;
    }
    hidAttemptFailed(result);
}

void DFirmwareUpgrader::hidFlashSucceeded()
{
    m_pending = false;
    log(QStringLiteral("Upgrade Firmware [Success] %1").arg(m_upgradeHidName));
    // The flashed path is recorded so that deleteImageIfUnneeded no longer counts it as needing
    // the image.
    m_flashedPaths.insert(m_upgradeHidPath);
    emit upgradeSucceeded();
    const QString image = DFirmwareImage::binImageName(m_upgradeHidName, m_upgradeUsbOrDongle != 0);
    const QString flashed = m_upgradeHidPath;
    QTimer::singleShot(kDeleteAfterSuccessMs, this, [this, image, flashed] { deleteImageIfUnneeded(image, flashed); });
}

// Maps each present keyboard path whose product string equals the like name byte for byte, and
// whose dongle flag matches, to its firmware version.
QMap<QString, QString> DFirmwareUpgrader::flashedModelKeyboards() const
{
    QMap<QString, QString> found;
    std::list<std::string> paths;
    CVelkanHid_GetHidInfoList(paths);
    const QByteArray like = m_upgradeHidName.toUtf8();
    const int dongle = m_upgradeUsbOrDongle != 0 ? 1 : 0;
    for (const std::string &p : paths) {
        hidDeviceInfo hid{};
        hidFirmwareInfo fw{};
        if (!CVelkanHid_GetHidAndFirmwareInfoStu(p.c_str(), &hid, &fw))
            continue; // gone since the list was made
        if (rawField(hid.productString, sizeof hid.productString) != like || hid.isDongle != dongle)
            continue;
        found.insert(QString::fromStdString(p), field(fw.firmwareVersion, sizeof fw.firmwareVersion));
    }
    return found;
}

void DFirmwareUpgrader::checkKeyboardReturned()
{
    const QMap<QString, QString> now = flashedModelKeyboards();
    // Drops the serial numbers of paths now gone, since a reused path may belong to another
    // keyboard.
    for (auto it = m_serialOfPath.begin(); it != m_serialOfPath.end();)
        it = now.contains(it.key()) ? std::next(it) : m_serialOfPath.erase(it); // gone: its path may be reused
    QStringList unread;
    // Only a keyboard new since the flashing with the flashed serial number decides: success when
    // its version equals the expected one ignoring case, failure otherwise, and an empty expected
    // version always fails.
    for (auto it = now.cbegin(); it != now.cend(); ++it) {
        if (m_keyboardsBeforeFlash.contains(it.key()))
            continue; // another keyboard of the model, there all along
        const auto serial = m_serialOfPath.constFind(it.key());
        if (serial == m_serialOfPath.cend()) {
            unread << it.key();
            continue;
        }
        if (serial.value() != m_upgradeSerial)
            continue; // another keyboard of the model, come meanwhile
        m_returnPoll.stop();
        if (!m_expectedVersion.isEmpty() && it.value().compare(m_expectedVersion, Qt::CaseInsensitive) == 0) {
            log(QStringLiteral("Upgrade Firmware [End %1] the keyboard came back with %2")
                    .arg(m_endAnswered ? QStringLiteral("answered") : QStringLiteral("unanswered"), it.value()));
            hidFlashSucceeded();
        } else {
            fail(QStringLiteral("Upgrade Firmware [Failed] the keyboard came back with %1, not %2")
                     .arg(it.value(), m_expectedVersion));
        }
        return;
    }
    // New paths without a serial number are read now; if a read is already running, a later poll
    // asks again.
    if (!unread.isEmpty() && !m_readingSerials)
        readSerials(unread);
    const qint64 waited = m_returnClock.elapsed();
    // After an unanswered end, any bootloader still present after kStayedBootloaderMs counts as a
    // failed attempt, which may retry.
    if (!m_endAnswered && waited >= kStayedBootloaderMs) {
        std::list<std::string> boot;
        if (CVelkanHid_GetBootloaderList(boot) > 0) {
            // It stayed a bootloader: the image was not taken. An attempt like any other.
            m_returnPoll.stop();
            hidAttemptFailed(VELKAN_FW_END_UNANSWERED);
            return;
        }
    }
    // Past kReturnWaitMs the request fails whatever the answer was.
    if (waited >= kReturnWaitMs) {
        m_returnPoll.stop();
        fail(QStringLiteral("Upgrade Firmware [Failed] the keyboard did not come back after the end of the flashing"));
    }
}

void DFirmwareUpgrader::hidAttemptFailed(int result)
{
    log(QStringLiteral("Upgrade Firmware [Attempt failed] result: %1 retry: %2").arg(result).arg(m_retryCount));
    // m_retryCount counts retries and m_attempts counts flashings actually started, so at most
    // kMaxRetries + 1 flashings follow one request.
    if (m_retryCount < kMaxRetries) {
        ++m_retryCount;
        m_noBootloaderTimer.start();
        startHidFirmwareUpgrade();
        return;
    }
    fail(QStringLiteral("Upgrade Firmware [Failed] after %1 attempts").arg(m_attempts));
}

void DFirmwareUpgrader::deleteImageIfUnneeded(const QString &imageName, const QString &flashedPath)
{
    // Keeps the image while any other listed keyboard not yet flashed maps to the same image name.
    for (const hidStructInfoAll &r : m_listed) {
        const QString path = field(r.hidPath, sizeof r.hidPath);
        if (path == flashedPath || m_flashedPaths.contains(path))
            continue;
        if (DFirmwareImage::binImageName(field(r.likeName, sizeof r.likeName), r.isDongle != 0) == imageName)
            return; // another listed keyboard still needs it
    }
    QFile::remove(m_downloadDir + QLatin1Char('/') + imageName);
}

void DFirmwareUpgrader::startChipVendorUpgrade()
{
    joinFlash();
    m_flashing = true;
    m_chipFlashing = true;
    ++m_attempts;
    // The image is read in the owner's thread; the worker gets its own ChipVendorApi value and the
    // image by capture.
    const QByteArray image = readEmbedded(DFirmwareImage::ufwImageName(m_upgradeHidName, m_upgradeUsbOrDongle != 0));
    const ChipVendorApi jl = m_jl;
    m_flashThread = std::thread([this, jl, image] {
        int result = -5;
        QString drive;
        // Scans drive letters from A to Z and stops at the first result other than -5; all -5
        // leaves result -5 and drive "Z:".
        for (char letter = 'A'; letter <= 'Z'; ++letter) {
            char pidVid[16] = {};
            char extra[8] = {};
            result = jl.queryDevicePidVid(letter, pidVid, 16, extra, 8);
            drive = QStringLiteral("%1:").arg(QLatin1Char(letter));
            if (result != -5)
                break;
        }
        if (result != 0) {
            log(QStringLiteral("JL m_queryDevicePidVid()  csErrorText: %1").arg(chipVendorErrorText(result, true)));
            result = result == 0 ? -1 : result;
            QMetaObject::invokeMethod(this, [this, result, drive] { onChipVendorDone(result, drive); },
                                      Qt::QueuedConnection);
            return;
        }
        {
            // The library holds one image; the check may have loaded another: load ours again.
            std::lock_guard<std::mutex> lock(m_jlLock);
            if (image.isEmpty() ||
                jl.loadUfwData(reinterpret_cast<const unsigned char *>(image.constData()), image.size()) != 0) {
                result = -1;
            } else {
                result = jl.upgradeDevice(drive.at(0).toLatin1(), 1, 1, &DFirmwareUpgrader::chipVendorProgress);
            }
        }
        if (result != 0)
            log(QStringLiteral("JL m_upgradeDevice()  csErrorText: %1").arg(chipVendorErrorText(result, false)));
        QMetaObject::invokeMethod(this, [this, result, drive] { onChipVendorDone(result, drive); },
                                  Qt::QueuedConnection);
    });
}

void DFirmwareUpgrader::onChipVendorDone(int result, const QString &drive)
{
    joinFlash();
    m_flashing = false;
    m_chipFlashing = false;
    // Chip-vendor success counts at once, without the wait for a returning keyboard that .bin
    // flashing uses.
    m_chipVendorDrive = drive;
    if (result == 0) {
        m_flashedPaths.insert(m_upgradeHidPath);
        emit upgradeSucceeded();
        return;
    }
    fail(QStringLiteral("Upgrade Firmware [Failed] chip vendor result %1").arg(result));
}

// Called by the library on the flashing thread; the signal is emitted queued in the owner's thread
// of the instance g_upgrader holds.
void DFirmwareUpgrader::hidProgress(int total, int done)
{
    if (DFirmwareUpgrader *u = g_upgrader)
        QMetaObject::invokeMethod(u, [u, total, done] { emit u->upgradeProgress(total, done); }, Qt::QueuedConnection);
}

// Percent progress is reported as done out of a total of 100.
void DFirmwareUpgrader::chipVendorProgress(int percent)
{
    if (DFirmwareUpgrader *u = g_upgrader)
        QMetaObject::invokeMethod(u, [u, percent] { emit u->upgradeProgress(100, percent); }, Qt::QueuedConnection);
}
