#pragma once
// The five functions of the chip vendor's upgrade library (README.md beside this file).
#ifdef __cplusplus
extern "C" {
#endif
#define JL_API __attribute__((visibility("default")))
JL_API int JL_loadUfwData(const unsigned char *data, int size);
JL_API int JL_getUfwCrc(unsigned short *crc16, unsigned int *crc32);
JL_API int JL_getUfwPidVid(char *name, int nameSize, char *version, int versionSize);
JL_API int JL_queryDevicePidVid(int drive, char *pidVid, int pidVidSize, char *extra, int extraSize);
JL_API int JL_upgradeDevice(int drive, int mode, int verify, void (*progress)(int percent));
#ifdef __cplusplus
}
#endif
