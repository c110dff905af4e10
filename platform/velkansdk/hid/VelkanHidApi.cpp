// Temporary bodies so that callers link while the backends are written.
#include "velkansdk/VelkanHid.h"

#include <cstring>

int CVelkanSDK_VersionStr(char *buffer)
{
    if (!buffer)
        return -1;
    std::strcpy(buffer, VELKANSDK_VERSION_TEXT);
    return 0;
}

int CVelkanHid_Init(void) { return 0; }
bool CVelkanHid_GetHidAndFirmwareInfoStu(const char *, hidDeviceInfo *, hidFirmwareInfo *) { return false; }
bool CVelkanHid_GetModelInfo(const char *, velkanModelInfo *) { return false; }
int CVelkanHid_GetModelJson(const char *, char *, int) { return -1; }
int CVelkanHid_BuildPath(int, int, int, const char *, char *, int) { return -1; }
bool CVelkanHid_ParsePath(const char *, int *, int *, int *, char *, int) { return false; }
int CVelkanHid_OpenPath(const char *) { return 0; }
int CVelkanHid_SetNonblocking(int, int) { return -1; }
int CVelkanHid_HidReadBuff(int, unsigned char *) { return -1; }
int CVelkanHid_HidWriteBuff(int, const unsigned char *, const char *) { return -1; }
int CVelkanHid_Close(int) { return -1; }
int CVelkanHid_WaitReadable(int, int) { return -1; }
int CVelkanHid_WakeReader(int) { return -1; }
int CVelkanHid_highPrecisionTimerInit(int *, int *) { return -1; }
int CVelkanHid_highPrecisionTimerStart(int, int) { return -1; }
int CVelkanHid_highPrecisionTimerRuning(int, int, int) { return -1; }
int CVelkanHid_highPrecisionTimerStop(int, int) { return -1; }
int CVelkanHid_WatchOpen(void) { return 0; }
int CVelkanHid_WatchFd(int) { return -1; }
int CVelkanHid_WatchNext(int, int *, char *, int) { return -1; }
void CVelkanHid_WatchClose(int) {}
int CVelkanHid_GetHidInfoList(std::list<std::string> &paths) { paths.clear(); return 0; }
int CVelkanHid_GetHidInfoStuMapList(std::map<std::string, supportHidInfo> &models) { models.clear(); return 0; }
int CVelkanHid_GetSupportInfoList(std::list<supportDeviceInfo> *devices) { if (!devices) return -1; devices->clear(); return 0; }
int CVelkanHid_GetLightDepth10Models(std::list<std::string> &likeNames) { likeNames.clear(); return 0; }
