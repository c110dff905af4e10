#pragma once
// The application's object for one opened keyboard. It owns the keyboard's worker
// thread and command builder, runs the opening exchange (serial number, light
// configuration, mode lists, layout check, magnetic parameters) and turns every
// report the keyboard sends into stored state, profile updates, data-manager
// updates and signals. GUI thread only; replies arrive as queued signals.
#include <QByteArray>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QPair>
#include <QString>

#include <velkansdk/VelkanHid.h>
#include <velkansdk/VelkanXml.h>

#include "lightCapabilityInfo.h"
#include "magneticAxisKeyInfo.h"

class MainHidInterFace;
class DDeviceHidCmdSend;

class DDeviceKeyboardLink : public QObject
{
    Q_OBJECT

public:
    static constexpr int kPathBufferSize = 256;

    explicit DDeviceKeyboardLink(QObject* parent = nullptr);
    // Closes the worker on its own thread, joins it, and destroys it and the builder.
    ~DDeviceKeyboardLink() override;

    void init(int threadIndex, hidStructInfoAll device);

    void setCurrentProfileIndex(int index);
    // Refused (previous path kept, logged) when it does not fit 255 bytes.
    void setXmlProfilePath(const char* path);
    int getCurrentProfileIndex() const { return m_profileIndex; }
    QByteArray getXmlProfilePath() const;

    // --- commands -------------------------------------------------------------------------
    void resetDevice();
    void checkSleepTime();
    int setGamePadMode(int gamePadIndex);
    // Calibration panel this keyboard reported in its status (byte 18); -1 until then.
    int getTriggerPanelMode() const { return m_triggerPanelMode; }
    void setSleepTime(int lightSleepTime, int keyboardSleepTime, int prohibitSleepStatus);
    int setLockWin(int windowsKey, int shiftTab, int altTab, int altF4);
    void requeryDeviceConfig();
    void setDongleStatusWatch(bool on);
    void saveLightConfigToProfile(int hidType);

    // --- accessors ------------------------------------------------------------------------
    MainHidInterFace* getMainHidInterFace() const { return m_hidInterFace; }
    DDeviceHidCmdSend* getHidCmdSend() const { return m_cmdSend; }
    hidStructInfoAll getHidStructInfo() const { return m_device; }
    QString getLikeName() const { return m_likeName; }
    QString getSN() const { return m_sn; }
    lightCapabilityHalf getKeyboardLightCapabilityInfo() const { return m_keyboardCapability; }
    lightCapabilityHalf getSideLightCapabilityInfo() const { return m_sideCapability; }
    QList<magneticAxisKeyInfo> getMagneticAxisDataList() const { return m_magneticList; }
    QList<QPair<int, int>> getKeyPositionList() const { return m_keyPositions; }
    QMap<int, int> getKeyPositionMap() const { return m_keyPositionMap; }
    QMap<int, int> getCalibrationKeyMap() const { return m_calibrationMap; }
    int getJourneyUnit() const { return m_journeyUnit; }
    int getMaxJourneyNum() const { return m_maxJourneyNum; }
    int getSnapTapSupport() const { return m_snapTapSupport; }
    bool isDeviceInfoReady() const { return m_deviceInfoReady; }
    bool isSerialQueryPending() const { return m_serialQueryPending; }
    bool isLightConfigSaved() const { return m_lightConfigSaved; }
    void setLightConfigSaved(bool saved) { m_lightConfigSaved = saved; }
    void setMagneticAxisCollecting(bool on);
    void setMagneticAxisQueryKey(int keyDec, int row, int column);
    bool isWinLockOn() const { return m_winLockOn; }
    colorInfoData getKeyboardLightConfig() const { return m_keyboardLightConfig; }
    colorInfoData getSideLightConfig() const { return m_sideLightConfig; }
    // The key report last sent back to the keyboard (8 bytes).
    QByteArray getOutputKeyReport() const;
    bool isMagneticModel() const { return m_isMagnetic; }

    // --- the reply parser -----------------------------------------------------------------
    // Parses one reply. The buffer is only borrowed; a short buffer counts as
    // zero-filled up to 64 bytes and nothing past 64 bytes is read.
    void parseReply(const unsigned char* data, int length);
    // The serial-number step on a borrowed reply.
    void parseSerialNumberReply(const unsigned char* data, int length, const QString& strHidName);

    // --- host actions for key events (reply 0x20) -----------------------------------------
    void runKeyHostAction(const unsigned char* reply);
    void typeKeyText(const keyOperateInfo& info);
    void switchKeyProfile(const keyOperateInfo& info);
    void launchKeyApplication(const keyOperateInfo& info);

    // --- pure helpers ----------------------------------------------------------------------
    // Mode-list scan over bytes 6-63 of a 64-byte reply.
    static lightCapabilityHalf scanModeList(const unsigned char* reply64);
    // 32 characters of [0-9A-Za-z]: a serial number that is safe as a folder name.
    static bool isValidSerialNumber(const QByteArray& sn);
    // Serial number text of a 64-byte reply 0x15: bytes 6-37 up to the first zero,
    // plus byte 38 when it is not zero (a serial number longer than 32).
    static QByteArray serialNumberOfReply(const unsigned char* reply64);
    // Fifth comma-separated field of the layout text of a 64-byte reply 0x0D.
    static QString layoutInfoField(const unsigned char* reply64);
    // Magnetic by the model table, or "HE" in the model identifier in any case.
    static bool isMagneticLikeName(const QString& likeName);

public slots:
    void onHidDataArrived(QByteArray data, int length, int threadIndex);
    void onHidSNDataArrived(QByteArray data, QString strHidName);
    void onUpdateAllKeysRgbTimeout();
    void onOpenHidSuccessful();
    void onHidWriteErrorInfo(QString errorInfo);

signals:
    void sigCustomEventChangProfile(int changeProfileIndex);
    void sigSendChargingStatusAndElectricity(int ChargingStatus, int Electricity, int KeyboardMode,
                                             int is24GValid, QString strCurrentSN);
    void sigDongleStatus(int is24GValid, QString strCurrentHidPath, QString strCurrentHidName);
    void sigWaitForDataReturn_0x0d(QString strCurrentHidPath, QString strHidName);
    void sigSleepTimeSetSuccessful();
    void sigRuningOnboard0x19Cmd();
    void sigRuningOnboard0x18Cmd();
    void sigRuningOnboard0x24Cmd();
    void sigRuningOnboardDownloadStatus(int statusNun);
    void sigQN9080Recv0x0bCmd(int recvNum);
    void sigLightConfigHaveChanged_HidSend(int hidType, int ledType);
    void sigCustomLight_ConfigHaveChanged_HidSend0x09(int hidType, int ledType, int usingCustomIndex);
    void sigTheKeyboardModeChanged(int mode);
    void sigQueryMagneticAxisOneKeyDataBack();

private:
    QByteArray profileText() const;
    void handleStatus(const unsigned char* r);
    void handleConfigAck(const unsigned char* r);
    void handleKeyReport(const unsigned char* r);
    void handleLightConfig(const unsigned char* r, int hidType);
    void handleKeyPositions(const unsigned char* r);
    void handleMagnetic(const unsigned char* r);
    void handleOnboardAck(const unsigned char* r);
    void pressUsage(int usage);
    // Removes a key usage from the output report; true when it was there.
    bool releaseUsage(int usage);
    void applyWinLockFilter();

    hidStructInfoAll m_device{};
    QString m_likeName;
    MainHidInterFace* m_hidInterFace = nullptr;
    DDeviceHidCmdSend* m_cmdSend = nullptr;
    char m_xmlProfilePath[kPathBufferSize] = {};
    int m_profileIndex = 1;
    bool m_deviceInfoReady = false;
    bool m_serialQueryPending = false; // the opening asked for the serial number, no answer yet
    QString m_sn;
    bool m_winLockOn = false;
    QList<int> m_modifierUsages;
    unsigned char m_prevKeys[8] = {};
    unsigned char m_outKeys[8] = {};
    int m_nextKeySlot = 2;
    QMutex m_keySlotMutex;
    lightCapabilityHalf m_keyboardCapability;
    bool m_keyboardConfigReceived = false;
    lightCapabilityHalf m_sideCapability;
    bool m_sideConfigReceived = false;
    QMap<int, int> m_keyPositionMap;
    QList<QPair<int, int>> m_keyPositions;
    colorInfoData m_keyboardLightConfig{};
    colorInfoData m_sideLightConfig{};
    bool m_lightChangeSignalling = false;
    int m_lastDongleState = -1;
    bool m_dongleWatch = false;
    int m_lastKeyboardMode = -1;
    int m_snapTapSupport = -1;
    int m_triggerPanelMode = -1;
    bool m_lightConfigSaved = false;
    QMap<int, int> m_calibrationMap;
    bool m_magneticCollecting = false;
    int m_queryKeyCode = -1;
    int m_queryRow = -1;
    int m_queryColumn = -1;
    QList<magneticAxisKeyInfo> m_magneticList;
    int m_maxJourneyNum = 0;
    int m_journeyUnit = 0;
    bool m_isMagnetic = false;
    bool m_reportsKeyboardMode = false;
};
