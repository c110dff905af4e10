/* A chip-vendor upgrade library that lacks JL_upgradeDevice (for the loader test). */
int JL_loadUfwData(const unsigned char *data, int size) { return data && size > 0 ? 0 : -1; }
/* Reports fixed CRC values and success; both pointers are written without a null check. */
int JL_getUfwCrc(unsigned short *crc16, unsigned int *crc32) { *crc16 = 0x1234u; *crc32 = 0x12345678u; return 0; }
/* Writes empty strings and ignores both sizes, so each buffer needs at least one byte. */
int JL_getUfwPidVid(char *name, int nameSize, char *version, int versionSize) { (void)nameSize; (void)versionSize; name[0] = 0; version[0] = 0; return 0; }
/* Returns -5 whatever the arguments, so every device query fails. */
int JL_queryDevicePidVid(int drive, char *pidVid, int pidVidSize, char *extra, int extraSize) { (void)drive; (void)pidVid; (void)pidVidSize; (void)extra; (void)extraSize; return -5; }
