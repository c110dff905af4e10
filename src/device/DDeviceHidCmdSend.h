#pragma once
// Command builder of one device link: each operation fills one 64-byte report and
// queues it on the link's worker. Nothing here waits for an answer; replies are
// matched by the reply parser (DDeviceKeyboardLink).
//
// The static build* functions are pure (no worker, no logging) so that every
// report can be checked byte for byte and reused by benchmarks.
#include <QByteArray>
#include <QObject>
#include <QString>

#include "hidReportData.h"

class MainHidInterFace;

class DDeviceHidCmdSend : public QObject
{
    Q_OBJECT

public:
    explicit DDeviceHidCmdSend(QObject* parent = nullptr);
    ~DDeviceHidCmdSend() override;

    void setHidInterFace(MainHidInterFace* hidInterFace);
    MainHidInterFace* hidInterFace() const { return m_hidInterFace; }

    // Writes sn (a fresh one when empty) and returns what was written, also when
    // queueing failed.
    QString writeDeviceSn(QString sn);
    void writeSixKey(const unsigned char* keys);    // 8 bytes
    void writeFullKey(const unsigned char* reply);  // the 64-byte reply 0x05
    void sendMultimediaWebToolData(const unsigned char* data); // 4 bytes
    void writeMouseKey(const unsigned char* data);  // 2 bytes
    void inquireLightMode();
    void inquireSideLightMode();
    void inquireKeyboardLightConfig();
    void inquireSideLightConfig();
    void resetDevice();
    void setSleepTime(int lightSleepTime, int keyboardSleepTime, int prohibitSleepStatus);
    void checkSleepTime();
    int setGamePadMode(int gamePadIndex);
    int setLockWin(int windowsKey, int shiftTab, int altTab, int altF4);
    void checkKeyboardLayout();
    void queryKeyboardSensitivity();
    void queryKeyAntiShake();
    void queryKeyRateOfReturn();
    void checkMouseLightModeList();

    // --- pure report builders -------------------------------------------------------
    static hidReportData buildShakeHands();
    static hidReportData buildInquireDeviceSn();
    // At most 32 bytes of sn are used; shorter ones are zero-filled.
    static hidReportData buildDeviceSn(const QByteArray& sn);
    static hidReportData buildSixKey(const unsigned char* keys);
    static hidReportData buildFullKey(const unsigned char* reply);
    static hidReportData buildMultimedia(const unsigned char* data);
    static hidReportData buildMouseKey(const unsigned char* data);
    static hidReportData buildInquiry(unsigned char command, unsigned char sub = 0);
    static hidReportData buildReset();
    static hidReportData buildLockWin(int windowsKey, int shiftTab, int altTab, int altF4);
    static hidReportData buildSleepTime(int lightSleepTime, int keyboardSleepTime,
                                        int prohibitSleepStatus);
    static hidReportData buildCheckSleepTime();
    static hidReportData buildGamePadMode(int gamePadIndex);
    static hidReportData buildMagneticQuery(unsigned char magneticSub);
    // 32 lower-case hexadecimal digits from a fresh random UUID.
    static QString newSerialNumber();

private:
    // Queues the report; logs failText when the worker refuses it. Returns the
    // queue result (-1 without a worker).
    int push(const hidReportData& report, const char* failText);

    MainHidInterFace* m_hidInterFace = nullptr;
};
