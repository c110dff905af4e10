#pragma once
// HID half of the device SDK: the supported models, the keyboards present,
// opening one and exchanging its 64-byte reports, and the pacing timer of a
// device worker.
//
// Conventions:
// - Texts in records are NUL-terminated 8-bit texts (UTF-8), cut on a character
//   boundary to the field's width. HID paths are Latin-1 text built as
//   "\\?\hid#vid_XXXX&pid_YYYY&mi_NN#<node>" (lowercase hex), so that a VID or
//   PID can be found in a path as text.
// - Results are a boolean, a count or a handle (0 = failure); nothing throws.
//   Failures also write one line starting with "velkansdk:" to stderr.
// - Two backends enumerate together: "hidapi" (hidraw nodes of real keyboards,
//   matched on the model table's VID/PIDs and vendor interface) and "sim" (the
//   keyboard simulator on the Unix socket named by VELKAN_SIM_SOCKET; its node
//   part begins with "kbsim").
#include "VelkanSdkExport.h"

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
#include <list>
#include <map>
#include <string>
#endif

#define VELKAN_HID_REPORT_SIZE 64
#define VELKANSDK_VERSION_TEXT "1.2.0.1"

// ---------------------------------------------------------------------------
// Records. Sizes and offsets are part of the contract (checked below).

// One model of the model table (532 bytes).
typedef struct supportHidInfo {
    char deviceType[128];   // "keyboard" for keyboards
    int32_t modelParam1;    // the model's gamepad-mode count
    int32_t pictureWidth;   // keyboard photo size in pixels
    int32_t pictureHeight;
    int32_t modelParam2;    // the model's side-light LED count
    char likeName[128];     // model identifier, key of the model table
    int32_t layoutCode;
    char productName[128];
    char deviceName[128];
} supportHidInfo;

// One supported (VID, PID) pair (292 bytes). The main window reads only the
// two id texts (lowercase hex, four digits).
typedef struct supportDeviceInfo {
    char likeName[128];
    char vendorId[16];       // offset 128
    char productId[16];      // offset 144
    char productName[128];
    int32_t interfaceNumber; // the vendor interface the app talks to
} supportDeviceInfo;

// HID information of one path (656 bytes).
typedef struct hidDeviceInfo {
    uint16_t vendorId;
    uint16_t productId;
    int32_t interfaceNumber;
    char hidPath[384];       // offset 8
    char productString[260]; // offset 392: the model's like name
    int32_t isDongle;        // offset 652: 1 = reached through the 2.4 GHz dongle
} hidDeviceInfo;

// Firmware information of one path (832 bytes).
typedef struct hidFirmwareInfo {
    char infoText1[64];       // chip name
    char infoText2[64];       // two-digit number
    char infoText3[64];       // device kind
    char infoText4[64];       // maker's code
    char infoText5[128];      // free text
    char firmwareVersion[64]; // offset 384
    char buildTime[64];       // offset 448
    char reserved[320];
} hidFirmwareInfo;

// The application's description of one keyboard, connected or not (1116 bytes).
typedef struct hidStructInfoAll {
    char deviceType[64];
    char hidPath[256];
    char likeName[128];
    char productName[128];
    char deviceName[128];
    char firmwareVersion[64];
    char firmwareInfo1[128];
    char firmwareInfo2[64];
    char firmwareInfo3[64];
    int32_t onlineStatus;
    int32_t isDongle;
    int32_t modelParam1;
    int32_t pictureWidth;
    int32_t pictureHeight;
    int32_t modelParam2;
    int32_t layoutCode;
    char newestFirmwareVersion[64];
} hidStructInfoAll;

// Everything per model that the application needs and no named call gives
// (our own record; the model table in models/ is its source).
typedef struct velkanModelInfo {
    char likeName[128];
    char productName[128];
    char deviceName[128];
    char deviceType[64];
    char firmwareFamily[16];  // "embedded", "server", "chipvendor" or ""
    char bootloaderVid[8];    // hex text, e.g. "0416"; "" when none
    char bootloaderPid[8];
    int32_t vendorId;
    int32_t productIds[4];    // [0] normal mode; [1..3] gamepad modes when gamepadModes > 0
    int32_t productIdCount;
    int32_t donglePid;        // 0 when the model has no dongle
    int32_t interfaceNumber;
    int32_t layoutCode;
    int32_t pictureWidth;
    int32_t pictureHeight;
    int32_t magnetic;         // 1 = Hall-effect keys
    int32_t maxTravelSteps;   // full travel in device steps (magnetic models)
    int32_t sideLight;        // 1 = has a side light
    int32_t sideLedCount;
    int32_t snapTap;          // 1 = supports SnapTap
    int32_t gamepadModes;     // 0 or 3
    int32_t lightFrameDepth;  // 9 or 10 light frames per batch
    int32_t rgb;              // 1 = per-key RGB
    int32_t travelStepSize;   // hundredths of a millimetre per device step (magnetic models)
    int32_t prohibitSleep;    // 1 = the keyboard can be told never to sleep
} velkanModelInfo;

#ifdef __cplusplus
static_assert(sizeof(supportHidInfo) == 532, "supportHidInfo size");
static_assert(offsetof(supportHidInfo, modelParam1) == 128, "supportHidInfo layout");
static_assert(offsetof(supportHidInfo, pictureWidth) == 132, "supportHidInfo layout");
static_assert(offsetof(supportHidInfo, pictureHeight) == 136, "supportHidInfo layout");
static_assert(offsetof(supportHidInfo, modelParam2) == 140, "supportHidInfo layout");
static_assert(offsetof(supportHidInfo, likeName) == 144, "supportHidInfo layout");
static_assert(offsetof(supportHidInfo, layoutCode) == 272, "supportHidInfo layout");
static_assert(offsetof(supportHidInfo, productName) == 276, "supportHidInfo layout");
static_assert(offsetof(supportHidInfo, deviceName) == 404, "supportHidInfo layout");

static_assert(sizeof(supportDeviceInfo) == 292, "supportDeviceInfo size");
static_assert(offsetof(supportDeviceInfo, vendorId) == 128, "supportDeviceInfo layout");
static_assert(offsetof(supportDeviceInfo, productId) == 144, "supportDeviceInfo layout");

static_assert(sizeof(hidDeviceInfo) == 656, "hidDeviceInfo size");
static_assert(offsetof(hidDeviceInfo, hidPath) == 8, "hidDeviceInfo layout");
static_assert(offsetof(hidDeviceInfo, productString) == 392, "hidDeviceInfo layout");
static_assert(offsetof(hidDeviceInfo, isDongle) == 652, "hidDeviceInfo layout");

static_assert(sizeof(hidFirmwareInfo) == 832, "hidFirmwareInfo size");
static_assert(offsetof(hidFirmwareInfo, infoText2) == 64, "hidFirmwareInfo layout");
static_assert(offsetof(hidFirmwareInfo, infoText3) == 128, "hidFirmwareInfo layout");
static_assert(offsetof(hidFirmwareInfo, infoText4) == 192, "hidFirmwareInfo layout");
static_assert(offsetof(hidFirmwareInfo, infoText5) == 256, "hidFirmwareInfo layout");
static_assert(offsetof(hidFirmwareInfo, firmwareVersion) == 384, "hidFirmwareInfo layout");
static_assert(offsetof(hidFirmwareInfo, buildTime) == 448, "hidFirmwareInfo layout");

static_assert(sizeof(hidStructInfoAll) == 1116, "hidStructInfoAll size");
static_assert(offsetof(hidStructInfoAll, hidPath) == 64, "hidStructInfoAll layout");
static_assert(offsetof(hidStructInfoAll, likeName) == 320, "hidStructInfoAll layout");
static_assert(offsetof(hidStructInfoAll, productName) == 448, "hidStructInfoAll layout");
static_assert(offsetof(hidStructInfoAll, deviceName) == 576, "hidStructInfoAll layout");
static_assert(offsetof(hidStructInfoAll, firmwareVersion) == 704, "hidStructInfoAll layout");
static_assert(offsetof(hidStructInfoAll, firmwareInfo1) == 768, "hidStructInfoAll layout");
static_assert(offsetof(hidStructInfoAll, firmwareInfo2) == 896, "hidStructInfoAll layout");
static_assert(offsetof(hidStructInfoAll, firmwareInfo3) == 960, "hidStructInfoAll layout");
static_assert(offsetof(hidStructInfoAll, onlineStatus) == 1024, "hidStructInfoAll layout");
static_assert(offsetof(hidStructInfoAll, isDongle) == 1028, "hidStructInfoAll layout");
static_assert(offsetof(hidStructInfoAll, modelParam1) == 1032, "hidStructInfoAll layout");
static_assert(offsetof(hidStructInfoAll, pictureWidth) == 1036, "hidStructInfoAll layout");
static_assert(offsetof(hidStructInfoAll, pictureHeight) == 1040, "hidStructInfoAll layout");
static_assert(offsetof(hidStructInfoAll, modelParam2) == 1044, "hidStructInfoAll layout");
static_assert(offsetof(hidStructInfoAll, layoutCode) == 1048, "hidStructInfoAll layout");
static_assert(offsetof(hidStructInfoAll, newestFirmwareVersion) == 1052, "hidStructInfoAll layout");
#endif

VELKANSDK_BEGIN_C

// ---------------------------------------------------------------------------
// Start-up

// Writes the SDK version text (at most 64 bytes with its NUL) into buffer.
// Returns 0; -1 for a null buffer.
VELKANSDK_API int CVelkanSDK_VersionStr(char *buffer);

// Loads the model table and prepares both backends. 0 on success; non-zero
// when the model table cannot be loaded (the cause is logged).
VELKANSDK_API int CVelkanHid_Init(void);

// ---------------------------------------------------------------------------
// Device and model information

// Fills *hidInfo and *firmwareInfo for one present path. False (records left
// zeroed) when the path is not present or cannot be read.
VELKANSDK_API bool CVelkanHid_GetHidAndFirmwareInfoStu(const char *hidPath, hidDeviceInfo *hidInfo,
                                                       hidFirmwareInfo *firmwareInfo);

// Per-model facts for one like name. False when the model is unknown.
VELKANSDK_API bool CVelkanHid_GetModelInfo(const char *likeName, velkanModelInfo *info);

// The model table entry of one like name as JSON text (fields that other
// areas add to the table are read from here). Returns the full length of the
// text (which may exceed bufferSize - 1; the copy is cut and NUL-terminated),
// or -1 when the model is unknown.
VELKANSDK_API int CVelkanHid_GetModelJson(const char *likeName, char *buffer, int bufferSize);

// The model table text in use (JSON; the built-in table unless the
// environment variable VELKAN_MODEL_TABLE names a file). The simulator plays
// its keyboards from it. Valid for the life of the process; null when no table
// could be loaded.
VELKANSDK_API const char *CVelkanHid_ModelTableJson(void);

// Builds "\\?\hid#vid_XXXX&pid_YYYY&mi_NN#<node>" into buffer. Returns the
// text length, or -1 when it does not fit or node is empty.
VELKANSDK_API int CVelkanHid_BuildPath(int vendorId, int productId, int interfaceNumber, const char *node,
                                       char *buffer, int bufferSize);

// Splits a path built as above. Any out-pointer may be null. False when the
// text is not such a path.
VELKANSDK_API bool CVelkanHid_ParsePath(const char *hidPath, int *vendorId, int *productId,
                                        int *interfaceNumber, char *node, int nodeSize);

// ---------------------------------------------------------------------------
// Opening and reports

// Opens a present path. Returns a handle, 0 on failure.
VELKANSDK_API int CVelkanHid_OpenPath(const char *hidPath);

// nonblocking 1: reads return at once (0 when nothing arrived); 0: reads wait.
// 0 on success, -1 for an unknown handle.
VELKANSDK_API int CVelkanHid_SetNonblocking(int handle, int nonblocking);

// Reads one report into buffer (64 bytes). Returns 64, 0 when nothing arrived
// (non-blocking), -1 when the handle is unknown or the device is gone.
VELKANSDK_API int CVelkanHid_HidReadBuff(int handle, unsigned char *buffer);

// Writes one 64-byte report. hidPath is informative and may be null.
// Returns 64, or -1 when the handle is unknown or the device is gone.
VELKANSDK_API int CVelkanHid_HidWriteBuff(int handle, const unsigned char *report, const char *hidPath);

// Closes the handle and wakes a thread waiting in CVelkanHid_WaitReadable on
// it. A read or write already running on another thread finishes first with
// the device still valid; later calls on the handle fail. 0, or -1 when the
// handle is unknown.
VELKANSDK_API int CVelkanHid_Close(int handle);

// Idle wait of a device worker: sleeps until a report can be read, until
// CVelkanHid_WakeReader is called for the handle, until the handle is closed or
// the device is gone, or until timeoutMs passes (-1 = no limit).
// Returns 1 when a report is waiting or a wake was signalled (the wake is
// consumed), 0 on timeout, -1 when the handle is closed, unknown or gone.
VELKANSDK_API int CVelkanHid_WaitReadable(int handle, int timeoutMs);

// Wakes a CVelkanHid_WaitReadable on the handle (now, or the next one when no
// thread waits). Callable from any thread; call it after queueing a report.
// 0, or -1 when the handle is unknown.
VELKANSDK_API int CVelkanHid_WakeReader(int handle);

// ---------------------------------------------------------------------------
// Pacing timer of a device worker. The unit of the period is 10 us, so
// CVelkanHid_highPrecisionTimerRuning(100, ...) paces passes 1 ms apart. It
// sleeps; it never spins.

// Creates a timer; fills both handles. 0 on success.
VELKANSDK_API int CVelkanHid_highPrecisionTimerInit(int *timerHandle, int *eventHandle);
// Starts (or restarts) the timer's period clock. 0 on success.
VELKANSDK_API int CVelkanHid_highPrecisionTimerStart(int timerHandle, int eventHandle);
// One pacing wait: sleeps until `period` units after the end of the previous
// wait (or after Start), then returns 0. Returns at once when that moment has
// passed, and -1 for unknown or stopped handles.
VELKANSDK_API int CVelkanHid_highPrecisionTimerRuning(int period, int timerHandle, int eventHandle);
// Stops and releases the timer. 0 on success.
VELKANSDK_API int CVelkanHid_highPrecisionTimerStop(int timerHandle, int eventHandle);

// ---------------------------------------------------------------------------
// Arrival and removal of simulator devices (the udev monitor reports real
// ones). The watch is a descriptor to poll for input; each event names the
// path as CVelkanHid_GetHidInfoList lists it.

// Connects to the simulator's event stream. Returns a watch id (>0), or 0
// when no simulator is reachable.
VELKANSDK_API int CVelkanHid_WatchOpen(void);
// Descriptor of the watch for poll or a socket notifier; -1 when unknown.
VELKANSDK_API int CVelkanHid_WatchFd(int watchId);
// Takes the next event without blocking: returns 1 and fills *arrived (1
// arrival, 0 removal) and path; 0 when none is pending; -1 when the simulator
// went away (close the watch and open it again later).
VELKANSDK_API int CVelkanHid_WatchNext(int watchId, int *arrived, char *path, int pathSize);
VELKANSDK_API void CVelkanHid_WatchClose(int watchId);

VELKANSDK_END_C

#ifdef __cplusplus
// Container calls (C++ linkage). Each empties the container first.

// Paths of the supported devices present now: real ones, then the simulator's.
// Returns the count.
VELKANSDK_API int CVelkanHid_GetHidInfoList(std::list<std::string> &paths);
// The model table keyed by like name. Returns the count.
VELKANSDK_API int CVelkanHid_GetHidInfoStuMapList(std::map<std::string, supportHidInfo> &models);
// One entry per supported (VID, PID): every mode PID and every dongle PID.
// Returns the count, -1 for a null list.
VELKANSDK_API int CVelkanHid_GetSupportInfoList(std::list<supportDeviceInfo> *devices);
// Like names of every model whose light-frame depth is 10.
VELKANSDK_API int CVelkanHid_GetLightDepth10Models(std::list<std::string> &likeNames);
#endif
