/* A chip-vendor upgrade library that lacks JL_upgradeDevice (for the loader test). */
int JL_loadUfwData(const char *path) { return path ? 0 : -1; }
unsigned int JL_getUfwCrc(void) { return 0x1234u; }
int JL_getUfwPidVid(unsigned short *vid, unsigned short *pid) { *vid = 0x2E3C; *pid = 0x2F00; return 0; }
int JL_queryDevicePidVid(const char *devicePath, unsigned short *vid, unsigned short *pid) { (void)devicePath; *vid = 0; *pid = 0; return 0; }
