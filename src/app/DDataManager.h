#pragma once
// The process-wide data manager: folders, settings, versions, theme colours and
// fonts, the state of the open keyboard, and the signal hub through which pages
// and device objects reach each other. Created on first use, never destroyed.
// Lives in the GUI thread; only the internet flag is written by another thread.
#include <QColor>
#include <QFont>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>

#include "WinCompat.h"
#include "ftpAccountInfo.h"
#include "themeColorSet.h"

class keyboardButCustom; // key-cap widget (src/keyboard)
class keySelectFrame;    // key selection layer of the picture (src/keyboard)
struct keyOperateInfo;   // one key's function as the SDK stores it

class DDataManager : public QObject
{
    Q_OBJECT

public:
    // Size of every fixed path buffer handed across the SDK boundary.
    static constexpr int PathBufferSize = 256;

    static DDataManager *instance();

    // The process uses instance(); tests build separate objects from a default
    // settings file of their choice. Nothing deletes the instance.
    explicit DDataManager(const QString &defaultSettingsPath);
    ~DDataManager() override;

    // The start-up banner: machine facts written as debug lines into the log.
    void logStartupBanner();

    // --- folders and program paths -------------------------------------------------
    QString getApplicationDirPath() const;
    QString getAppDataDirPath() const;
    QString getUserConfigDirPath() const;
    // Folder 0700, settings file 0600 (created empty when missing); false when either failed.
    bool makeUserSettingsPrivate() const;
    QString getUserConfigPath() const { return getUserConfigDirPath(); }
    QString getDownloadDirPath() const;
    QString getLogDirPath() const;
    // "<user config>/VelkanConfig.ini"
    QString getUserSettingsFilePath() const;
    // ":/images/configDir/VelkanDefaultConfig.ini"
    static QString defaultSettingsFilePath();
    int getSoftKeyboardLayoutCode(const QString &deviceName) const;

    // --- versions and build ----------------------------------------------------------
    QString getAppVersion() const;
    void setAppVersion(const QString &version);
    QString getAppIndexAndId() const;
    int getAppIndexNum() const;
    bool isSupportAppOnLineUpgrade() const;
    bool isSupportAnimation() const;
    ftpAccountInfo getFtpAccountInfo() const;
    // Compares "V_x.yy.zz" texts field by field as numbers (case of the prefix
    // ignored); <0, 0, >0. Non-numeric fields compare as text. The upgrade
    // program applies the same rule (AppRelease).
    static int compareVersions(const QString &a, const QString &b);

    // --- internet state ----------------------------------------------------------------
    bool isInternetConnected() const;
    // One test of the connection; updates the flag and logs a failure.
    void getConType();

    // --- settings flags ----------------------------------------------------------------
    bool isUserThemeConfig() const;
    bool isBgImageUsing() const;
    void setBgImageUsing(bool on);
    bool isAutoFirmwareCheck() const;
    bool isLightSynchronize() const;
    bool isLightSynchronizeDefault() const { return isLightSynchronize(); }
    bool isDeviceListAutoHide() const;
    int getThemeIndex() const;

    // --- theme colours and fonts -------------------------------------------------------
    void loadThemeColors(int themeIndex);
    QString normalizeThemeColor(QString value) const;
    themeColorSet getThemeColorSet() const;
    // 0 bold theme font, 1 normal theme font, other: default font; every kind gives the
    // default font while the theme font is not in use.
    QFont getFont(int kind) const;
    void initBoldFont();
    void initNormalFont();
    void setUseThemeFont(bool on);
    void setUseFontStatus(bool on) { setUseThemeFont(on); }
    bool isUseThemeFont() const;
    // Theme file for an index, after the custom-theme rule.
    QString themeFilePath(int themeIndex) const;

    // --- XML store paths (8-bit, at most 255 bytes; longer paths are refused) -----------
    // Getters copy into the caller's buffer of PathBufferSize bytes; setters return
    // false (and log) when the path does not fit, keeping the previous one.
    void getXmlProfilePath(char *out) const;
    bool setXmlProfilePath(const char *path);
    void getXmlMacroPath(char *out) const;
    bool setXmlMacroPath(const char *path);
    void getXmlMagneticProfilePath(char *out) const;
    bool setXmlMagneticProfilePath(const char *path);
    void getXmlSeniorKeyPath(char *out) const;
    bool setXmlSeniorKeyPath(const char *path);
    void getXmlSnapTapPath(char *out) const;
    bool setXmlSnapTapPath(const char *path);
    void getXmlAxisTriggerDataPath(char *out) const;
    bool setXmlAxisTriggerDataPath(const char *path);

    int getCurrentProfileIndex() const;
    void setCurrentProfileIndex(int index);

    // --- loaded layout -------------------------------------------------------------------
    QMap<int, QString> getKeyCodeNameMap() const;
    void setKeyCodeNameMap(const QMap<int, QString> &map);
    QMap<int, int> getVkToKeyDecMap() const;
    void setVkToKeyDecMap(const QMap<int, int> &map);
    // Fills both maps at their first read while they are empty (from the soft
    // keyboard's layout), so that no page has to be built for them.
    void setKeyMapsSource(std::function<void()> fill);
    QMap<int, keyboardButCustom *> getKeyDecButtonMap() const;
    void setKeyDecButtonMap(const QMap<int, keyboardButCustom *> &map);
    QList<keyboardButCustom *> getKeyButtonList() const;
    void setKeyButtonList(const QList<keyboardButCustom *> &list);
    keySelectFrame *getKeySelectFrame() const;
    void setKeySelectFrame(keySelectFrame *frame);
    int getHidDeviceType() const;
    void setHidDeviceType(int type);
    bool isSpecialEnterKey() const;
    void setSpecialEnterKey(bool on);
    // Keys of the key-cap map with 250 (FN) appended.
    QList<int> getKeyboardKeyDecList() const;
    QColor getCustomKeyMarkColor() const;

    // --- clicked key and key-function names ----------------------------------------------
    void setKeyButtonClicked(int keyCode, QString strChar); // emits signal 0
    void clearKeyButtonClicked();
    int getKeyButtonClickedCode() const;
    QString getKeyButtonClickedChar() const;
    // Type label of a key function; leaves its detail in the function detail name.
    // Defined with the key-function names (DKeyFunction*).
    QString functionDisplayName(keyOperateInfo info);
    QString getFunctionDetailName() const;
    void setFunctionDetailName(const QString &detail);

    // --- open keyboard -------------------------------------------------------------------
    int getMaxJourneyNum() const;
    int getJourneyUnit() const;
    int getJourneyDecimals() const;
    void setJourneyRange(int maxJourneyNum, int journeyUnit);
    int getKeyAntiShakeCurrentNum() const;
    void setKeyAntiShakeCurrentNum(int value);
    int getKeyRateOfReturnCurrentNum() const;
    void setKeyRateOfReturnCurrentNum(int value);
    bool isMagneticKeyboard() const;
    void setMagneticKeyboard(bool on);
    bool isDefaultLayerActive() const;
    void setDefaultLayerActive(bool on);
    bool getCalibrationMode() const;
    void setCalibrationMode(bool on);
    int getProhibitSleepStatus() const;
    void setProhibitSleepStatus(int status);
    QString getLikeName() const;
    void setLikeName(const QString &likeName);
    bool hasSideLight() const;
    bool hasSideLightModes() const { return hasSideLight(); }
    bool isSideLightSupported() const { return hasSideLight(); }
    void setHasSideLight(bool on);
    int getGamePadMode() const;
    void setGamePadMode(int mode);
    bool isSnapTapSupport() const;
    bool isSnapTapSupported() const { return isSnapTapSupport(); }
    bool getSnapTapSupport() const { return isSnapTapSupport(); }
    void setSnapTapSupport(bool on);
    int getTriggerPanelMode() const;
    void setTriggerPanelMode(int mode);
    int getSensitivityQueryKind() const;

    // --- signal hub operations --------------------------------------------------------------
    void emitDeviceListHaveChanged();                                            // 1
    bool controlMacroRecordHook(bool isStartHook);                               // 2
    void setHookRunResult(bool result);
    void setMacroRecordHookResult(bool result) { setHookRunResult(result); }
    void emitRecviveStreamEX_MacroKeyboard(int keyCode, int scCode, int flag, int hookFlag); // 3
    void emitRecviveStreamEX_MacroMouse(int nCode, WPARAM wParam, LPARAM lParam);         // 4
    void emitBackDynamicDisplaySensitivityNum(int indexX, int indexY, int sensitivityNum); // 5
    void queryDynamicDisplaySensitivityNum(int kind, int indexX, int indexY);             // 6
    void emitQueryDynamicDisplaySensitivityNum_BackInfo(int type, int pressNum, int releaseNum,
                                                        int QuickTriggerPressNum,
                                                        int QuickTriggerReleaseNum);      // 7 or 8
    void emitTheMagneticKeyboardCalibrationPoint(int keyPointX, int keyPointY);         // 9
    void emitTheMagneticKeyboardCalibrationStatusBack(int keyCalibrationStatus);        // 10
    void emitMagneticKeyboardAllKeysCalibrationStatusBack(int keyCalibrationStatus);    // 11
    void emitSeniorKeysListItemHaveChanged();                                           // 12
    void emitUpdateAllKeysRgbTimeout_NextSend();                                        // 13
    void emitQuerySnaptapBindingKeyStatus();                                            // 14
    void emitQuerySnaptapBindingKeyStatus_BackInfo(int statusNum, int bindingKeyCodeNum_01,
                                                   int bindingKeyCodeNum_02);          // 15
    // True when the device page queued the status for the keyboard (it reports
    // with setSnapTapSetQueued during the emission); false without a receiver.
    bool emitSetSnaptapBindingKeyStatus(int statusNum);                                 // 16
    void setSnapTapSetQueued(bool queued) { m_snapTapSetQueued = queued; }

signals:
    void sigKeyButtonClickedReturnKeyCodeAndKeyChar(int keyCode, QString strChar);
    void sigDeviceListHaveChanged();
    void sigHookRuningStrtusCtrl_MacroRecord(bool isStartHook);
    void sigRecviveStreamEX_MacroKeyboard(int keyCode, int scCode, int flag, int hookFlag);
    void sigRecviveStreamEX_MacroMouse(int nCode, WPARAM wParam, LPARAM lParam);
    void sigBackDynamicDisplaySensitivityNum(int indexX, int indexY, int sensitivityNum);
    void sigQueryDynamicDisplaySensitivityNum(int indexX, int indexY);
    void sigQueryDynamicDisplaySensitivityNum_MouseEnter_BackInfo(int type, int pressNum, int releaseNum);
    void sigQueryDynamicDisplaySensitivityNum_MouseClicked_BackInfo(int type, int pressNum, int releaseNum,
                                                                    int QuickTriggerPressNum,
                                                                    int QuickTriggerReleaseNum);
    void sigTheMagneticKeyboardCalibrationPoint(int keyPointX, int keyPointY);
    void sigTheMagneticKeyboardCalibrationStatusBack(int keyCalibrationStatus);
    void sigMagneticKeyboardAllKeysCalibrationStatusBack(int keyCalibrationStatus);
    void sigSeniorKeysListItemHaveChanged();
    void sigUpdateAllKeysRgbTimeout_NextSend();
    void sigQuerySnaptapBindingKeyStatus();
    void sigQuerySnaptapBindingKeyStatus_BackInfo(int statusNum, int bindingKeyCodeNum_01,
                                                  int bindingKeyCodeNum_02);
    void sigSetSnaptapBindingKeyStatus(int statusNum);

private:
    Q_DISABLE_COPY(DDataManager)

    bool storePath(char (&buffer)[PathBufferSize], const char *path, const char *what);
    void readUpdateAccount();
    void startInternetPoll();

    QString m_appDataDirPath;
    QString m_userConfigDirPath;
    QString m_downloadDirPath;
    QString m_logDirPath;
    QString m_appVersion;
    bool m_useThemeFont = true;
    // Shared with the poll thread, which may outlive nothing but the process.
    std::shared_ptr<std::atomic<bool>> m_internetConnected;
    QFont m_boldFont;
    QFont m_normalFont;
    QFont m_defaultFont;
    themeColorSet m_themeColorSet;
    int m_themeIndex = 0;
    char m_xmlProfilePath[PathBufferSize] = {};
    int m_currentProfileIndex = 1;
    char m_xmlMacroPath[PathBufferSize] = {};
    char m_xmlMagneticProfilePath[PathBufferSize] = {};
    char m_xmlSeniorKeyPath[PathBufferSize] = {};
    char m_xmlSnapTapPath[PathBufferSize] = {};
    char m_xmlAxisTriggerDataPath[PathBufferSize] = {};
    bool m_userThemeConfig = false;
    bool m_bgImageUsing = false;
    bool m_autoFirmwareCheck = true;
    bool m_lightSynchronize = false;
    int m_appIndexNum = 0;
    QString m_appIndexAndId;
    bool m_supportAppOnLineUpgrade = false;
    bool m_supportAnimation = false;
    QMap<int, QString> m_keyCodeNameMap;
    QMap<int, int> m_vkToKeyDecMap;
    mutable std::function<void()> m_keyMapsSource;
    void fillKeyMapsOnce() const;
    QMap<int, keyboardButCustom *> m_keyDecButtonMap;
    QList<keyboardButCustom *> m_keyButtonList;
    keySelectFrame *m_keySelectFrame = nullptr;
    int m_hidDeviceType = 1;
    int m_keyButtonClickedCode = -1;
    QString m_keyButtonClickedChar;
    QString m_functionDetailName;
    bool m_hookRunResult = false;
    int m_maxJourneyNum = 0;
    int m_journeyUnit = 0;
    int m_keyAntiShakeCurrentNum = 0;
    int m_keyRateOfReturnCurrentNum = 0;
    bool m_magneticKeyboard = false;
    bool m_defaultLayerActive = false;
    bool m_calibrationMode = false;
    int m_prohibitSleepStatus = 0;
    QString m_likeName;
    QStringList m_hookRemapLikeNames;
    bool m_deviceListAutoHide = false;
    bool m_hasSideLight = false;
    int m_sensitivityQueryKind = -1;
    bool m_specialEnterKey = false;
    int m_gamePadMode = -1;
    bool m_snapTapSupport = false;
    bool m_snapTapSetQueued = false;
    int m_triggerPanelMode = -1;
    ftpAccountInfo m_ftpAccountInfo;
};
