/*
 * Holds the program's shared state as one lazily created object: folders it makes under the user's
 * data locations, settings from a built-in defaults file and the user's own ini file, the active
 * theme's colours and fonts, fixed-size XML path buffers, keyboard-layout maps filled on first
 * use, and assorted device flags. Its emit methods relay calls from one part of the program to
 * listeners as Qt signals; two of them read back a result that a directly connected receiver
 * stores during the emit. The constructor creates the folders, installs the log handler and loads
 * the theme before any getter can return them.
 */
#include "DDataManager.h"

#include "DLogFile.h"
#include "DSysUtils.h"
#include "sysinfo/SystemFacts.h"
#include "net/InternetState.h"
#include "trust/AppRelease.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QSysInfo>
#include <QSettings>
#include <QStandardPaths>

#include <chrono>
#include <cstring>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// The object instance() hands out; the destructor clears it only when that object is the one being
// destroyed.
DDataManager *g_instance = nullptr;

// Pause between two reachability checks of the background loop started by startInternetPoll().
constexpr int kPollIntervalMs = 2000;

QString themeResource(const char *name)
{
    // A theme file built into the resources, e.g. "BlueThemeConfig.ini" gives
    // ":/images/StyleQss/BlueThemeConfig.ini".
    return QStringLiteral(":/images/StyleQss/") + QLatin1String(name);
}

// Reports a settings file that is missing, empty or does not parse; the caller
// then reads the defaults through the same QSettings.
void checkSettingsFile(const QSettings &settings, const QString &path, const char *what)
{
    // Checked in this order: a missing file is reported as missing although QSettings shows no
    // error for it, and an empty file is reported only when it also parsed.
    if (!QFile::exists(path))
        qDebug().noquote() << QStringLiteral("%1 missing, using defaults:").arg(QLatin1String(what)) << path;
    else if (settings.status() != QSettings::NoError)
        qDebug().noquote() << QStringLiteral("%1 malformed, using defaults:").arg(QLatin1String(what)) << path;
    else if (QFileInfo(path).size() == 0)
        qDebug().noquote() << QStringLiteral("%1 empty, using defaults:").arg(QLatin1String(what)) << path;
}

bool copyAccountField(char (&dst)[128], const QString &value, const char *field)
{
    // Measured in UTF-8 bytes, not characters: a field keeps at most 127 bytes so that a
    // terminating zero always fits, and a 128-byte value is refused with dst left as it was.
    const QByteArray bytes = value.toUtf8();
    if (bytes.size() >= int(sizeof dst)) {
        // Never the value itself: the password must not reach the log.
        qDebug() << "Update account field too long, ignored:" << field;
        return false;
    }
    // Zeroing the whole field first leaves no bytes of an earlier, longer value behind the new
    // one.
    std::memset(dst, 0, sizeof dst);
    std::memcpy(dst, bytes.constData(), size_t(bytes.size()));
    return true;
}

void pollOnce(const std::shared_ptr<std::atomic<bool>> &flag)
{
    // Writes the shared flag on every call, so isInternetConnected() reads the latest result
    // without waiting for a check of its own.
    if (velkan::sys::isInternetConnected()) {
        flag->store(true);
    } else {
        flag->store(false);
        qDebug() << "Internet was disconnect [ getConType() ]...... 5";
    }
}
} // namespace

DDataManager *DDataManager::instance()
{
    // Created on the first call with the built-in defaults file; a DDataManager constructed
    // directly with another path does not become the instance.
    if (!g_instance)
        g_instance = new DDataManager(defaultSettingsFilePath());
    return g_instance;
}

QString DDataManager::defaultSettingsFilePath()
{
    return QStringLiteral(":/images/configDir/VelkanDefaultConfig.ini");
}

DDataManager::DDataManager(const QString &defaultSettingsPath)
    : QObject(nullptr), m_internetConnected(std::make_shared<std::atomic<bool>>(false))
{
    m_functionDetailName = tr("Unknow");
    // The hook relay's signal carries these by their Windows names.
    qRegisterMetaType<WPARAM>("WPARAM");
    qRegisterMetaType<LPARAM>("LPARAM");

    // Download folder: "<parent of data location>/OnlineDownload/<app folder name>".
    const QString dataLocation = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    // Example: "/home/u/.local/share/Org/App" gives parent "/home/u/.local/share/Org/" and last
    // "App", so downloads go to "/home/u/.local/share/Org/OnlineDownload/App"; with no slash, cut
    // is -1, parent is empty and last is the whole string.
    const int cut = dataLocation.lastIndexOf(QLatin1Char('/'));
    const QString parent = dataLocation.left(cut + 1);
    const QString last = dataLocation.mid(cut + 1);
    const QString onlineDownload = parent + QStringLiteral("OnlineDownload");
    QDir().mkpath(onlineDownload);
    m_downloadDirPath = QStringLiteral("%1/%2").arg(onlineDownload, last);
    QDir().mkpath(m_downloadDirPath);

    m_appDataDirPath = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(m_appDataDirPath);

    // The log folder is prepared first and the handler installed right after, so everything logged
    // from here on, the settings checks below included, goes through logMessageHandler.
    m_logDirPath = clearOldLogFiles(QString());
    qInstallMessageHandler(logMessageHandler);

    m_userConfigDirPath = QStringLiteral("%1/UserConfig").arg(m_appDataDirPath);
    QDir().mkpath(m_userConfigDirPath);
    // Runs before the QSettings below opens the file: a missing file is created empty with mode
    // 0600, so it already exists, private, when QSettings first writes it, and the existence check
    // below normally finds it.
    makeUserSettingsPrivate();

    QSettings user(getUserSettingsFilePath(), QSettings::IniFormat);
    if (QFile::exists(getUserSettingsFilePath()))
        checkSettingsFile(user, getUserSettingsFilePath(), "User settings");

    // Missing keys are written with their defaults (theme 0, no background image), so the sync
    // further down leaves them in the file.
    if (user.contains(QStringLiteral("Theme/selectThemeIndex"))) {
        m_themeIndex = user.value(QStringLiteral("Theme/selectThemeIndex")).toInt();
    } else {
        m_themeIndex = 0;
        user.setValue(QStringLiteral("Theme/selectThemeIndex"), 0);
    }
    if (user.contains(QStringLiteral("ThemeBgImage/BgImageIsUsing"))) {
        m_bgImageUsing = user.value(QStringLiteral("ThemeBgImage/BgImageIsUsing")).toBool();
    } else {
        m_bgImageUsing = false;
        user.setValue(QStringLiteral("ThemeBgImage/BgImageIsUsing"), false);
    }

    // Read as UTF-8; when this file is missing or malformed, each value below falls back to the
    // literal default given in its call.
    QSettings defaults(defaultSettingsPath, QSettings::IniFormat);
    defaults.setIniCodec("UTF-8");
    checkSettingsFile(defaults, defaultSettingsPath, "Default settings");

    m_userThemeConfig = defaults.value(QStringLiteral("MyselfConfig/userConfig"), false).toBool();
    // Theme 4 is offered only when the defaults enable MyselfConfig/userConfig; otherwise a stored
    // 4 becomes theme 0 and is written back.
    if (!m_userThemeConfig && m_themeIndex == 4) {
        m_themeIndex = 0;
        user.setValue(QStringLiteral("Theme/selectThemeIndex"), 0);
    }

    m_useThemeFont = true;
    // Loaded after the background-image flag is known, because that flag decides whether colours
    // keep their fourth part.
    loadThemeColors(m_themeIndex);
    initBoldFont();
    initNormalFont();
    m_defaultFont = QFont();
    m_defaultFont.setFamily(QStringLiteral("Microsoft YaHei"));

    // Versions: the build's own unless the user's stored one is newer, in which
    // case the files are told to skip back to the build's version.
    const QString buildVersion =
        defaults.value(QStringLiteral("AppVersion/Version"), QStringLiteral("V_1.00.00")).toString();
    QString storedVersion;
    if (user.contains(QStringLiteral("oldVersion/VersionInfo"))) {
        storedVersion = user.value(QStringLiteral("oldVersion/VersionInfo")).toString();
    } else {
        user.setValue(QStringLiteral("oldVersion/VersionInfo"), buildVersion);
        storedVersion = buildVersion;
    }
    // Example: build "V_1.00.00" and stored "V_1.02.00" give order < 0, so both stored keys are
    // reset to the build's version and the build's version is used; a newer build gives order > 0,
    // uses its own version and leaves the stored key unchanged here.
    QString version = buildVersion;
    const int order = compareVersions(buildVersion, storedVersion);
    if (order < 0) {
        user.setValue(QStringLiteral("SkipAppVersion/Version"), buildVersion);
        user.setValue(QStringLiteral("oldVersion/VersionInfo"), buildVersion);
    } else if (order == 0) {
        // Equal versions use the stored text, which can differ from the build's only in ways
        // compareVersions treats as equal.
        version = storedVersion;
    }
    // One sync writes every value set on the user's file above.
    user.sync();

    m_autoFirmwareCheck = true;
    m_lightSynchronize = defaults.value(QStringLiteral("LightSynchronize/isSynchronize"), false).toBool();
    m_appIndexNum = defaults.value(QStringLiteral("AppIndexNum/CurrentAppIndexNum"), 0).toInt();
    const QString appId =
        defaults.value(QStringLiteral("AppID/CurrentAppID"), QStringLiteral("20SSS0ABCDEF_Def")).toString();
    // With the literal defaults this gives "0_20SSS0ABCDEF_Def".
    m_appIndexAndId = QStringLiteral("%1_%2").arg(m_appIndexNum).arg(appId);
    m_hookRemapLikeNames = defaults.value(QStringLiteral("HookKeyRemap/likeNames")).toStringList();

    m_supportAppOnLineUpgrade =
        defaults.value(QStringLiteral("SupportAppOnLineUpgrade/isSupportAppOnLineUpgrade"), false).toBool();
    if (m_supportAppOnLineUpgrade) {
        // The update account is read only when online upgrades are enabled; otherwise
        // m_ftpAccountInfo keeps its initial value.
        readUpdateAccount();
        qDebug() << "Support OnLine Upgrade.";
    } else {
        qDebug() << "Not Support OnLine Upgrade.";
    }
    m_supportAnimation = defaults.value(QStringLiteral("SupportAnimation/isSupportAnimation"), false).toBool();

    qDebug() << "Current App Version:" << version;
    m_appVersion = version;
    m_deviceListAutoHide = false;

    // Started last, so the poll runs only once every other setting is in place, and only when
    // online upgrades are enabled.
    if (m_supportAppOnLineUpgrade)
        startInternetPoll();
}

DDataManager::~DDataManager()
{
    if (g_instance == this)
        g_instance = nullptr;
}

void DDataManager::readUpdateAccount()
{
    // The account is the user's configuration, never part of the program.
    QSettings user(getUserSettingsFilePath(), QSettings::IniFormat);
    ftpAccountInfo account;
    // Each field is copied even after an earlier one failed, because the call stands before "&&
    // ok"; the account is stored only when all three fit, else the previous m_ftpAccountInfo
    // stays.
    bool ok = copyAccountField(account.serverAddress,
                               user.value(QStringLiteral("UpdateServer/ServerAddress")).toString(),
                               "ServerAddress");
    ok = copyAccountField(account.userName, user.value(QStringLiteral("UpdateServer/UserName")).toString(),
                          "UserName") && ok;
    ok = copyAccountField(account.password, user.value(QStringLiteral("UpdateServer/Password")).toString(),
                          "Password") && ok;
    if (ok)
        m_ftpAccountInfo = account;
}

void DDataManager::startInternetPoll()
{
    // The thread holds its own reference to the shared flag, so the flag outlives this object; the
    // detached loop has no exit and runs until the process ends.
    std::shared_ptr<std::atomic<bool>> flag = m_internetConnected;
    std::thread([flag]() {
        for (;;) {
            pollOnce(flag);
            std::this_thread::sleep_for(std::chrono::milliseconds(kPollIntervalMs));
        }
    }).detach();
}

void DDataManager::getConType()
{
    // One check on the caller's thread, writing the same flag the background poll writes.
    pollOnce(m_internetConnected);
}

bool DDataManager::isInternetConnected() const
{
    return m_internetConnected->load();
}

// --- folders --------------------------------------------------------------------------------

QString DDataManager::getApplicationDirPath() const { return QCoreApplication::applicationDirPath(); }
QString DDataManager::getAppDataDirPath() const { return m_appDataDirPath; }
QString DDataManager::getUserConfigDirPath() const { return m_userConfigDirPath; }

bool DDataManager::makeUserSettingsPrivate() const
{
    // The settings hold the update-server account: the folder and the file
    // are the user's alone. Settings saves replace the file keeping its mode.
    const QByteArray dir = QFile::encodeName(m_userConfigDirPath);
    const QByteArray file = QFile::encodeName(getUserSettingsFilePath());
    // Failing any step makes the result false, but every step is still tried and the descriptor is
    // still closed.
    bool ok = ::chmod(dir.constData(), 0700) == 0;
    // O_NOFOLLOW refuses a symbolic link at the file's name, O_NONBLOCK keeps the open from
    // waiting on a FIFO, and a missing file is created with mode 0600.
    const int fd = ::open(file.constData(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    struct stat st;
    // Only a regular file passes, and its mode is set through the descriptor, so it applies to the
    // very object that fstat checked.
    if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || ::fchmod(fd, 0600) != 0)
        ok = false;
    if (fd >= 0)
        ::close(fd);
    if (!ok)
        qWarning() << "User settings could not be made private:" << m_userConfigDirPath;
    return ok;
}
QString DDataManager::getDownloadDirPath() const { return m_downloadDirPath; }
QString DDataManager::getLogDirPath() const { return m_logDirPath; }
QString DDataManager::getUserSettingsFilePath() const
{
    return m_userConfigDirPath + QStringLiteral("/VelkanConfig.ini");
}
int DDataManager::getSoftKeyboardLayoutCode(const QString &) const { return 31; }

// --- versions -------------------------------------------------------------------------------

QString DDataManager::getAppVersion() const { return m_appVersion; }
void DDataManager::setAppVersion(const QString &version) { m_appVersion = version; }
QString DDataManager::getAppIndexAndId() const { return m_appIndexAndId; }
int DDataManager::getAppIndexNum() const { return m_appIndexNum; }
bool DDataManager::isSupportAppOnLineUpgrade() const { return m_supportAppOnLineUpgrade; }
bool DDataManager::isSupportAnimation() const { return m_supportAnimation; }
ftpAccountInfo DDataManager::getFtpAccountInfo() const { return m_ftpAccountInfo; }

// The sign follows AppRelease::compareVersions; the constructor reads a value below zero as a
// being older than b.
int DDataManager::compareVersions(const QString &a, const QString &b) { return AppRelease::compareVersions(a, b); }

// --- settings flags -------------------------------------------------------------------------

bool DDataManager::isUserThemeConfig() const { return m_userThemeConfig; }
bool DDataManager::isBgImageUsing() const { return m_bgImageUsing; }
void DDataManager::setBgImageUsing(bool on) { m_bgImageUsing = on; }
bool DDataManager::isAutoFirmwareCheck() const { return m_autoFirmwareCheck; }
bool DDataManager::isLightSynchronize() const { return m_lightSynchronize; }
bool DDataManager::isDeviceListAutoHide() const { return m_deviceListAutoHide; }
int DDataManager::getThemeIndex() const { return m_themeIndex; }

// --- theme ---------------------------------------------------------------------------------

QString DDataManager::themeFilePath(int themeIndex) const
{
    // Index 0 and any unknown index give the black theme; index 4 reads a file beside the
    // executable when the defaults allow user themes, else the built-in copy.
    switch (themeIndex) {
    case 1: return themeResource("LightThemeConfig.ini");
    case 2: return themeResource("BlueThemeConfig.ini");
    case 3: return themeResource("PinkThemeConfig.ini");
    case 4:
        if (m_userThemeConfig)
            return getApplicationDirPath() + QStringLiteral("/configDir/OtherThemeConfig.ini");
        return themeResource("OtherThemeConfig.ini");
    default: return themeResource("BlackThemeConfig.ini");
    }
}

void DDataManager::loadThemeColors(int themeIndex)
{
    const QString path = themeFilePath(themeIndex);
    QSettings file(path, QSettings::IniFormat);
    file.setIniCodec("UTF-8");
    checkSettingsFile(file, path, "Theme file");

    themeColorSet fresh;
    const QStringList &keys = themeColorSet::keyNames();
    for (int i = 0; i < themeColorSet::FontEntry; ++i) {
        QString value = file.value(QStringLiteral("ThemeColor/") + keys.at(i)).toString();
        value.replace(QLatin1Char('.'), QLatin1Char(','));
        fresh.entry(i) = normalizeThemeColor(value);
    }
    fresh.TextFont = file.value(QStringLiteral("ThemeColor/TextFont")).toString();
    // The set is built aside and assigned in one step, then both fonts are rebuilt because
    // TextFont may have changed.
    m_themeColorSet = fresh;
    initBoldFont();
    initNormalFont();
}

QString DDataManager::normalizeThemeColor(QString value) const
{
    // With a background image a colour keeps all its parts.
    if (m_bgImageUsing)
        return value;
    // Exactly three commas means a fourth part, which is dropped: "10,20,30,200" gives "10,20,30",
    // while "10,20,30" with two commas is returned unchanged.
    if (value.count(QLatin1Char(',')) == 3)
        return value.left(value.lastIndexOf(QLatin1Char(',')));
    return value;
}

themeColorSet DDataManager::getThemeColorSet() const { return m_themeColorSet; }

QFont DDataManager::getFont(int kind) const
{
    // Kind 0 gives the bold and kind 1 the normal theme font; any other kind, or theme fonts
    // switched off, gives the default font.
    if (m_useThemeFont) {
        if (kind == 0)
            return m_boldFont;
        if (kind == 1)
            return m_normalFont;
    }
    return m_defaultFont;
}

void DDataManager::initBoldFont()
{
    // Weights 75 and 50 are QFont's Bold and Normal; both fonts use 10 points and the family from
    // the theme's TextFont.
    m_boldFont = QFont(m_themeColorSet.TextFont, 10, 75, false);
}

void DDataManager::initNormalFont()
{
    m_normalFont = QFont(m_themeColorSet.TextFont, 10, 50, false);
}

void DDataManager::setUseThemeFont(bool on) { m_useThemeFont = on; }
bool DDataManager::isUseThemeFont() const { return m_useThemeFont; }

// --- XML paths ------------------------------------------------------------------------------

bool DDataManager::storePath(char (&buffer)[PathBufferSize], const char *path, const char *what)
{
    // A null path is stored as an empty string.
    const size_t len = path ? std::strlen(path) : 0;
    // The length must leave room for the terminating zero: a path of PathBufferSize - 1 bytes
    // fits, one of PathBufferSize bytes is refused and the buffer keeps its old contents.
    if (len >= size_t(PathBufferSize)) {
        qDebug() << "Path too long for the store, refused:" << what << "length" << len;
        return false;
    }
    std::memset(buffer, 0, sizeof buffer);
    if (len)
        std::memcpy(buffer, path, len);
    return true;
}

// Defines a getter and a setter for each path buffer; the getter copies the whole buffer, trailing
// zeros included, so out must hold PathBufferSize bytes, and a null out is ignored; the setter
// uses the accessor's name in its refusal log.
#define VELKAN_PATH_ACCESSORS(Name, member)                                                   \
    void DDataManager::get##Name(char *out) const                                             \
    {                                                                                          \
        if (out)                                                                               \
            std::memcpy(out, member, sizeof member);                                           \
    }                                                                                          \
    bool DDataManager::set##Name(const char *path) { return storePath(member, path, #Name); }

VELKAN_PATH_ACCESSORS(XmlProfilePath, m_xmlProfilePath)
VELKAN_PATH_ACCESSORS(XmlMacroPath, m_xmlMacroPath)
VELKAN_PATH_ACCESSORS(XmlMagneticProfilePath, m_xmlMagneticProfilePath)
VELKAN_PATH_ACCESSORS(XmlSeniorKeyPath, m_xmlSeniorKeyPath)
VELKAN_PATH_ACCESSORS(XmlSnapTapPath, m_xmlSnapTapPath)
VELKAN_PATH_ACCESSORS(XmlAxisTriggerDataPath, m_xmlAxisTriggerDataPath)
#undef VELKAN_PATH_ACCESSORS

int DDataManager::getCurrentProfileIndex() const { return m_currentProfileIndex; }
void DDataManager::setCurrentProfileIndex(int index) { m_currentProfileIndex = index; }

// --- layout ---------------------------------------------------------------------------------

QMap<int, QString> DDataManager::getKeyCodeNameMap() const
{
    fillKeyMapsOnce();
    return m_keyCodeNameMap;
}
void DDataManager::setKeyCodeNameMap(const QMap<int, QString> &map) { m_keyCodeNameMap = map; }
QMap<int, int> DDataManager::getVkToKeyDecMap() const
{
    fillKeyMapsOnce();
    return m_vkToKeyDecMap;
}
void DDataManager::setKeyMapsSource(std::function<void()> fill) { m_keyMapsSource = std::move(fill); }

void DDataManager::fillKeyMapsOnce() const
{
    // The source runs only while both maps are still empty; once either map has been set, by the
    // source or by a setter, it is not called.
    if (!m_keyMapsSource || !m_keyCodeNameMap.isEmpty() || !m_vkToKeyDecMap.isEmpty())
        return;
    // Moved out and cleared before it runs, so a getter called from inside fill finds no source
    // and returns at once instead of running it a second time.
    const std::function<void()> fill = std::move(m_keyMapsSource);
    m_keyMapsSource = nullptr;
    fill(); // through the setters
}
void DDataManager::setVkToKeyDecMap(const QMap<int, int> &map) { m_vkToKeyDecMap = map; }
QMap<int, keyboardButCustom *> DDataManager::getKeyDecButtonMap() const { return m_keyDecButtonMap; }
void DDataManager::setKeyDecButtonMap(const QMap<int, keyboardButCustom *> &map)
{
    m_keyDecButtonMap.clear();
    m_keyDecButtonMap = map;
}
QList<keyboardButCustom *> DDataManager::getKeyButtonList() const { return m_keyButtonList; }
void DDataManager::setKeyButtonList(const QList<keyboardButCustom *> &list)
{
    m_keyButtonList.clear();
    m_keyButtonList = list;
}
keySelectFrame *DDataManager::getKeySelectFrame() const { return m_keySelectFrame; }
void DDataManager::setKeySelectFrame(keySelectFrame *frame) { m_keySelectFrame = frame; }
int DDataManager::getHidDeviceType() const { return m_hidDeviceType; }
void DDataManager::setHidDeviceType(int type) { m_hidDeviceType = type; }
bool DDataManager::isSpecialEnterKey() const { return m_specialEnterKey; }
void DDataManager::setSpecialEnterKey(bool on) { m_specialEnterKey = on; }

QList<int> DDataManager::getKeyboardKeyDecList() const
{
    // Key codes in the map's ascending order, with 250 appended last whatever the map holds.
    QList<int> keys = m_keyDecButtonMap.keys();
    keys.append(250);
    return keys;
}

QColor DDataManager::getCustomKeyMarkColor() const { return QColor(30, 200, 35, 255); }

// --- clicked key ----------------------------------------------------------------------------

void DDataManager::setKeyButtonClicked(int keyCode, QString strChar)
{
    // Stored before the emit, so a receiver that calls the getters during the emit sees the new
    // key.
    m_keyButtonClickedCode = keyCode;
    m_keyButtonClickedChar = strChar;
    emit sigKeyButtonClickedReturnKeyCodeAndKeyChar(keyCode, strChar);
}

void DDataManager::clearKeyButtonClicked()
{
    // -1 marks that no key is clicked.
    m_keyButtonClickedCode = -1;
    m_keyButtonClickedChar.clear();
}

int DDataManager::getKeyButtonClickedCode() const { return m_keyButtonClickedCode; }
QString DDataManager::getKeyButtonClickedChar() const { return m_keyButtonClickedChar; }
QString DDataManager::getFunctionDetailName() const { return m_functionDetailName; }
void DDataManager::setFunctionDetailName(const QString &detail) { m_functionDetailName = detail; }

// --- open keyboard --------------------------------------------------------------------------

int DDataManager::getMaxJourneyNum() const { return m_maxJourneyNum; }
int DDataManager::getJourneyUnit() const { return m_journeyUnit; }
// Units 0 and 10 show one decimal place; every other unit shows two.
int DDataManager::getJourneyDecimals() const { return (m_journeyUnit == 0 || m_journeyUnit == 10) ? 1 : 2; }
void DDataManager::setJourneyRange(int maxJourneyNum, int journeyUnit)
{
    m_maxJourneyNum = maxJourneyNum;
    m_journeyUnit = journeyUnit;
}
int DDataManager::getKeyAntiShakeCurrentNum() const { return m_keyAntiShakeCurrentNum; }
void DDataManager::setKeyAntiShakeCurrentNum(int value) { m_keyAntiShakeCurrentNum = value; }
int DDataManager::getKeyRateOfReturnCurrentNum() const { return m_keyRateOfReturnCurrentNum; }
void DDataManager::setKeyRateOfReturnCurrentNum(int value) { m_keyRateOfReturnCurrentNum = value; }
bool DDataManager::isMagneticKeyboard() const { return m_magneticKeyboard; }
void DDataManager::setMagneticKeyboard(bool on) { m_magneticKeyboard = on; }
bool DDataManager::isDefaultLayerActive() const { return m_defaultLayerActive; }
void DDataManager::setDefaultLayerActive(bool on) { m_defaultLayerActive = on; }
bool DDataManager::getCalibrationMode() const { return m_calibrationMode; }
void DDataManager::setCalibrationMode(bool on) { m_calibrationMode = on; }
int DDataManager::getProhibitSleepStatus() const { return m_prohibitSleepStatus; }
void DDataManager::setProhibitSleepStatus(int status) { m_prohibitSleepStatus = status; }
QString DDataManager::getLikeName() const { return m_likeName; }

void DDataManager::setLikeName(const QString &likeName)
{
    // Two models report these hook codes for keys the layout files name otherwise.
    if (!likeName.isEmpty() && m_hookRemapLikeNames.contains(likeName)) {
        // Inserted over any existing entries for these codes, and kept: setting another name later
        // does not remove them.
        m_vkToKeyDecMap.insert(220, 50);
        m_vkToKeyDecMap.insert(193, 135);
    }
    m_likeName = likeName;
}

bool DDataManager::hasSideLight() const { return m_hasSideLight; }
void DDataManager::setHasSideLight(bool on) { m_hasSideLight = on; }
int DDataManager::getGamePadMode() const { return m_gamePadMode; }
void DDataManager::setGamePadMode(int mode) { m_gamePadMode = mode; }
bool DDataManager::isSnapTapSupport() const { return m_snapTapSupport; }
void DDataManager::setSnapTapSupport(bool on) { m_snapTapSupport = on; }
int DDataManager::getTriggerPanelMode() const { return m_triggerPanelMode; }
void DDataManager::setTriggerPanelMode(int mode) { m_triggerPanelMode = mode; }
int DDataManager::getSensitivityQueryKind() const { return m_sensitivityQueryKind; }

// --- signal hub -----------------------------------------------------------------------------

void DDataManager::emitDeviceListHaveChanged() { emit sigDeviceListHaveChanged(); }

bool DDataManager::controlMacroRecordHook(bool isStartHook)
{
    // The directly connected receiver stores its outcome before the emit returns.
    emit sigHookRuningStrtusCtrl_MacroRecord(isStartHook);
    // m_hookRunResult is not reset before the emit, so with no receiver connected this returns the
    // value from an earlier call.
    return m_hookRunResult;
}

void DDataManager::setHookRunResult(bool result) { m_hookRunResult = result; }

void DDataManager::emitRecviveStreamEX_MacroKeyboard(int keyCode, int scCode, int flag, int hookFlag)
{
    emit sigRecviveStreamEX_MacroKeyboard(keyCode, scCode, flag, hookFlag);
}

void DDataManager::emitRecviveStreamEX_MacroMouse(int nCode, WPARAM wParam, LPARAM lParam)
{
    emit sigRecviveStreamEX_MacroMouse(nCode, wParam, lParam);
}

void DDataManager::emitBackDynamicDisplaySensitivityNum(int indexX, int indexY, int sensitivityNum)
{
    emit sigBackDynamicDisplaySensitivityNum(indexX, indexY, sensitivityNum);
}

void DDataManager::queryDynamicDisplaySensitivityNum(int kind, int indexX, int indexY)
{
    // The kind is stored so that the answer arriving through
    // emitQueryDynamicDisplaySensitivityNum_BackInfo reaches the matching signal.
    m_sensitivityQueryKind = kind;
    emit sigQueryDynamicDisplaySensitivityNum(indexX, indexY);
}

void DDataManager::emitQueryDynamicDisplaySensitivityNum_BackInfo(int type, int pressNum, int releaseNum,
                                                                  int QuickTriggerPressNum,
                                                                  int QuickTriggerReleaseNum)
{
    // Kind 0 answers the mouse-enter query with three values; any other kind answers the clicked
    // query with all five.
    if (m_sensitivityQueryKind == 0)
        emit sigQueryDynamicDisplaySensitivityNum_MouseEnter_BackInfo(type, pressNum, releaseNum);
    else
        emit sigQueryDynamicDisplaySensitivityNum_MouseClicked_BackInfo(type, pressNum, releaseNum,
                                                                        QuickTriggerPressNum,
                                                                        QuickTriggerReleaseNum);
}

void DDataManager::emitTheMagneticKeyboardCalibrationPoint(int keyPointX, int keyPointY)
{
    emit sigTheMagneticKeyboardCalibrationPoint(keyPointX, keyPointY);
}

void DDataManager::emitTheMagneticKeyboardCalibrationStatusBack(int keyCalibrationStatus)
{
    emit sigTheMagneticKeyboardCalibrationStatusBack(keyCalibrationStatus);
}

void DDataManager::emitMagneticKeyboardAllKeysCalibrationStatusBack(int keyCalibrationStatus)
{
    emit sigMagneticKeyboardAllKeysCalibrationStatusBack(keyCalibrationStatus);
}

void DDataManager::emitSeniorKeysListItemHaveChanged() { emit sigSeniorKeysListItemHaveChanged(); }
void DDataManager::emitUpdateAllKeysRgbTimeout_NextSend() { emit sigUpdateAllKeysRgbTimeout_NextSend(); }
void DDataManager::emitQuerySnaptapBindingKeyStatus() { emit sigQuerySnaptapBindingKeyStatus(); }

void DDataManager::emitQuerySnaptapBindingKeyStatus_BackInfo(int statusNum, int bindingKeyCodeNum_01,
                                                             int bindingKeyCodeNum_02)
{
    emit sigQuerySnaptapBindingKeyStatus_BackInfo(statusNum, bindingKeyCodeNum_01, bindingKeyCodeNum_02);
}

bool DDataManager::emitSetSnaptapBindingKeyStatus(int statusNum)
{
    // The directly connected device page stores whether it queued the report.
    m_snapTapSetQueued = false;
    emit sigSetSnaptapBindingKeyStatus(statusNum);
    return m_snapTapSetQueued;
}

// --- start-up banner ------------------------------------------------------------------------

void DDataManager::logStartupBanner()
{
    qDebug() << "------------------------- *** App Runing *** ------------------------------";
    qDebug() << "UserConfig FullPath:" << m_userConfigDirPath;
    qDebug() << "System Cpu:" << velkan::sys::processorName();
    const velkan::sys::MemoryFacts mem = velkan::sys::memoryFacts();
    // Divided by 1073741824, which is 2^30 bytes, so the figures are in binary gigabytes.
    qDebug() << "Memory Describe:"
             << QString::asprintf("FreeMem %.2f GB / TotalMem %.2f GB", double(mem.availableBytes) / 1073741824.0,
                                  double(mem.totalBytes) / 1073741824.0);
    qDebug() << "System Version:" << QSysInfo::prettyProductName() + QLatin1Char(' ') + velkan::sys::processBitness();
    QSize screenSize;
    // Screen figures need a GUI application with a primary screen; otherwise the QSize stays
    // default and prints -1 * -1.
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()) && QGuiApplication::primaryScreen())
        screenSize = QGuiApplication::primaryScreen()->availableGeometry().size();
    qDebug() << "Screen Size:" << screenSize.width() << " * " << screenSize.height();
    qDebug() << "Rapporto zoom Num:" << int(getScreenDpi());
}
