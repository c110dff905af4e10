// The model table: every per-model fact lives here and nowhere else.
// Other areas may add fields to entries; readers ignore fields they do not know.
//
// Required fields of an entry: likeName, productName, deviceName, deviceType,
// vid, pids, interface, layoutCode, pictureWidth, pictureHeight.
// vid/pids/donglePid are hex texts. "pids" lists the normal-mode PID first and
// then, for gamepad models, the PIDs of the Xbox360 and classical modes (the
// first of them is also the "gamepad disabled" PID).
//
// likeName is the model's short name: the product string its keyboards report,
// and the name of its layout, profile folder and firmware files. The device
// page offers the lighting of a keyboard whose short name contains "RGB", so
// a model with lights ("rgb": true) carries "RGB" in it and one without does
// not. "formerLikeNames" lists short names the model had before: profile
// folders made under them are still found.
#include "VelkanModelTable.h"

namespace velkan {
namespace models {

const char *builtinTableJson()
{
    return R"json({
  "version": 1,
  "vendorUsagePage": "ff60",
  "models": [
    {
      "likeName": "VK75HE-RGB",
      "formerLikeNames": ["VK75HE"],
      "productName": "VK75 HE",
      "deviceName": "Magnetic Keyboard",
      "deviceType": "keyboard",
      "vid": "3d5c",
      "pids": ["7472", "7473", "7474"],
      "gamepadModes": 3,
      "interface": 1,
      "layoutCode": 75,
      "pictureWidth": 640,
      "pictureHeight": 250,
      "rgb": true,
      "magnetic": true,
      "maxTravelSteps": 200,
      "travelStepSize": 2,
      "snapTap": true,
      "sideLight": false,
      "sideLedCount": 0,
      "lightFrameDepth": 9,
      "firmwareFamily": "server",
      "firmwareBlockSize": 262144,
      "firmware": {"chip": "VKM32", "number": "02", "kind": "KB", "maker": "VELKAN",
                   "info5": "VK75HE main board", "version": "V1.0.3", "build": "Mar 26 2026,20:50:50"},
      "bootloader": {"vid": "0416", "pid": "3f01"}
    },
    {
      "likeName": "VK87RGB",
      "productName": "VK87 RGB",
      "deviceName": "RGB Keyboard",
      "deviceType": "keyboard",
      "vid": "3d5c",
      "pids": ["8701"],
      "gamepadModes": 0,
      "interface": 1,
      "layoutCode": 87,
      "pictureWidth": 720,
      "pictureHeight": 247,
      "rgb": true,
      "magnetic": false,
      "maxTravelSteps": 0,
      "snapTap": false,
      "prohibitSleep": true,
      "sideLight": true,
      "sideLedCount": 24,
      "usbSideLedCount": 45,
      "musicPalette": "A",
      "lightFrameDepth": 10,
      "firmwareFamily": "chipvendor",
      "firmware": {"chip": "VKJ51", "number": "01", "kind": "KB", "maker": "VELKAN",
                   "info5": "VK87RGB main board", "version": "V2.1.0", "build": "Jan 12 2026,09:15:00"},
      "bootloader": {"vid": "", "pid": ""}
    },
    {
      "likeName": "VK68W-RGB",
      "formerLikeNames": ["VK68W"],
      "productName": "VK68 Wireless",
      "deviceName": "2.4G RGB Keyboard",
      "deviceType": "keyboard",
      "vid": "3d5c",
      "pids": ["6801"],
      "donglePid": "6802",
      "gamepadModes": 0,
      "interface": 1,
      "layoutCode": 68,
      "pictureWidth": 620,
      "pictureHeight": 220,
      "rgb": true,
      "magnetic": false,
      "maxTravelSteps": 0,
      "snapTap": false,
      "sideLight": false,
      "sideLedCount": 0,
      "lightFrameDepth": 9,
      "firmwareFamily": "chipvendor",
      "firmware": {"chip": "VKJ52", "number": "01", "kind": "KB", "maker": "VELKAN",
                   "info5": "VK68W receiver", "version": "V1.4.2", "build": "Feb 02 2026,14:30:10"},
      "bootloader": {"vid": "", "pid": ""}
    },
    {
      "likeName": "VK61EMB-RGB",
      "formerLikeNames": ["VK61EMB"],
      "productName": "VK61 Embedded",
      "deviceName": "RGB Keyboard",
      "deviceType": "keyboard",
      "vid": "3d5c",
      "pids": ["6110"],
      "gamepadModes": 0,
      "interface": 1,
      "layoutCode": 61,
      "pictureWidth": 580,
      "pictureHeight": 220,
      "rgb": true,
      "magnetic": false,
      "maxTravelSteps": 0,
      "snapTap": false,
      "sideLight": false,
      "sideLedCount": 0,
      "lightFrameDepth": 9,
      "firmwareFamily": "embedded",
      "firmwareBlockSize": 524288,
      "firmware": {"chip": "VKE32", "number": "03", "kind": "KB", "maker": "VELKAN",
                   "info5": "VK61EMB main board", "version": "V1.0.0", "build": "Dec 01 2025,10:00:00"},
      "bootloader": {"vid": "0416", "pid": "3f00"}
    },
    {
      "likeName": "VK61SRV-RGB",
      "formerLikeNames": ["VK61SRV"],
      "capRadius": 14,
      "productName": "VK61 Server",
      "deviceName": "RGB Keyboard",
      "deviceType": "keyboard",
      "vid": "3d5c",
      "pids": ["6120"],
      "donglePid": "6121",
      "gamepadModes": 0,
      "interface": 1,
      "layoutCode": 61,
      "pictureWidth": 580,
      "pictureHeight": 220,
      "rgb": true,
      "magnetic": false,
      "maxTravelSteps": 0,
      "snapTap": false,
      "sideLight": false,
      "sideLedCount": 0,
      "lightFrameDepth": 9,
      "firmwareFamily": "server",
      "firmwareBlockSize": 262144,
      "firmware": {"chip": "VKS32", "number": "04", "kind": "KB", "maker": "VELKAN",
                   "info5": "VK61SRV main board", "version": "V1.1.0", "build": "Nov 20 2025,16:45:30"},
      "bootloader": {"vid": "0416", "pid": "3f01"}
    },
    {
      "likeName": "VK61JL-RGB",
      "formerLikeNames": ["VK61JL"],
      "enterNotchLoad": [9, 37],
      "enterNotchZoom": [9, 37],
      "productName": "VK61 JL",
      "deviceName": "RGB Keyboard",
      "deviceType": "keyboard",
      "vid": "3d5c",
      "pids": ["6130"],
      "gamepadModes": 0,
      "interface": 1,
      "layoutCode": 61,
      "pictureWidth": 580,
      "pictureHeight": 220,
      "rgb": true,
      "magnetic": false,
      "maxTravelSteps": 0,
      "snapTap": false,
      "sideLight": false,
      "sideLedCount": 0,
      "lightFrameDepth": 9,
      "firmwareFamily": "chipvendor",
      "firmware": {"chip": "VKJ53", "number": "01", "kind": "KB", "maker": "VELKAN",
                   "info5": "VK61JL main board", "version": "V3.0.1", "build": "Oct 05 2025,08:20:00"},
      "bootloader": {"vid": "2e3c", "pid": "2f00"}
    }
  ]
})json";
}

} // namespace models
} // namespace velkan
