#pragma once
// The update server's account: three NUL-terminated 8-bit texts. Filled from the
// user's settings only, never from the source or the resources.
struct ftpAccountInfo
{
    char serverAddress[128] = {};
    char userName[128] = {};
    char password[128] = {};
};
