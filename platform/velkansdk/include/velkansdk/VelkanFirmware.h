#pragma once
// Firmware half of the device SDK: the bootloaders present and writing a ".bin"
// image into one (protocol: platform/velkansdk/firmware/PROTOCOL.md).
#include "VelkanSdkExport.h"

#ifdef __cplusplus
#include <list>
#include <string>
#endif

// Results of CVelkanHid_FirmwareUpgrade.
#define VELKAN_FW_OK 0
#define VELKAN_FW_BAD_ARGUMENT (-1)
#define VELKAN_FW_IMAGE_UNREADABLE (-2)
#define VELKAN_FW_IMAGE_TOO_LONG (-3)
#define VELKAN_FW_DEVICE_GONE (-4)
#define VELKAN_FW_TIMEOUT (-5)
#define VELKAN_FW_BEGIN_REFUSED (-6)
#define VELKAN_FW_END_REFUSED (-7)
#define VELKAN_FW_ENDLESS_GAPS (-8)
// The whole image was held and end sent, but no answer came (in time, or the
// device went): it may have taken the image and restarted. The caller looks at
// the keyboard that comes back.
#define VELKAN_FW_END_UNANSWERED (-9)

VELKANSDK_BEGIN_C

// Progress of a flashing: (image length, bytes the bootloader acknowledged).
typedef void (*CVelkanHid_FirmwareProgressFn)(int total, int done);

// Writes the image file at imagePath (8-bit text) through the bootloader opened
// as handle (CVelkanHid_OpenPath). blockSize: the model's image block size; an
// image longer than it is refused before anything is sent. reserved: 0.
// dongle: 1 for the dongle image, 0 for the cable image. progress (may be null)
// is called on the calling thread. Returns 0 only when the bootloader marked the
// image valid; otherwise one of the VELKAN_FW_ codes. Blocks until done.
VELKANSDK_API int CVelkanHid_FirmwareUpgrade(int handle, const char *imagePath, int blockSize, int reserved,
                                             int dongle, CVelkanHid_FirmwareProgressFn progress);

// True when the two ids are a bootloader's: one of the model table's bootloader
// ids, or one of the pairs 0416/3f00, 1fc9/f7df, 0416/3f01, 2e3c/2f00.
VELKANSDK_API bool CVelkanHid_IsBootloaderId(int vendorId, int productId);

VELKANSDK_END_C

#ifdef __cplusplus
// Paths of the bootloaders present now (real ones, then the simulator's), built
// as device paths so that their ids can be found in them as text. Returns the count.
VELKANSDK_API int CVelkanHid_GetBootloaderList(std::list<std::string> &paths);
#endif
