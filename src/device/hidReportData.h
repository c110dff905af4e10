#pragma once
// Framing of the keyboards' 64-byte reports and the names of their codes.
//
// Every report in either direction is exactly 64 bytes:
//   0  report id (0x01; 0x00 only in the handshake and the serial-number query)
//   1  command (outgoing) or reply code (incoming)
//   2  sub-command (0 when the command has none)
//   3  0
//   4  packet number of a multi-report transfer
//   5  length byte, as each command defines it
//   6- payload, zero-filled; no checksum
// Command 0x29 carries its sub-command in byte 6 with byte 5 = 0x18.
// Replies are dispatched on byte 1 alone.

#include <array>
#include <cstddef>
#include <cstring>

constexpr int kHidReportSize = 64;

namespace HidReportByte {
enum : int {
    ReportId = 0,
    Command = 1,
    SubCommand = 2,
    Reserved = 3,
    PacketNumber = 4,
    Length = 5,
    Payload = 6,
};
}

// One report, zero-filled on construction.
struct hidReportData
{
    std::array<unsigned char, kHidReportSize> bytes{};

    hidReportData() = default;
    hidReportData(unsigned char reportId, unsigned char command, unsigned char sub = 0,
                  unsigned char length = 0)
    {
        bytes[HidReportByte::ReportId] = reportId;
        bytes[HidReportByte::Command] = command;
        bytes[HidReportByte::SubCommand] = sub;
        bytes[HidReportByte::Length] = length;
    }

    unsigned char* data() { return bytes.data(); }
    const unsigned char* data() const { return bytes.data(); }
    unsigned char& operator[](std::size_t i) { return bytes[i]; }
    unsigned char operator[](std::size_t i) const { return bytes[i]; }
    bool operator==(const hidReportData& o) const { return bytes == o.bytes; }
    bool operator!=(const hidReportData& o) const { return bytes != o.bytes; }
};

// Outgoing byte 1. Scoped by namespace so that the names read HidCommand::X and
// still convert to a byte without casts when a report is filled.
namespace HidCommand {
enum Code : unsigned char {
    ShakeHands = 0x00,
    InquireSideLightMode = 0x01,
    WriteSixKey = 0x03,
    WriteFullKey = 0x04,
    WriteMultimedia = 0x05,
    KeyboardLight = 0x06,
    SideLight = 0x07,
    WriteCustomLed = 0x08,
    InquireLightMode = 0x09,
    IntoFirmware = 0x0A,
    CheckLayout = 0x0D,
    WriteKeyboardColor = 0x0E,
    WriteMouseKey = 0x12,
    Config = 0x13,
    InquireDeviceSn = 0x14,
    WriteSn = 0x15,
    LightSynchronous = 0x16,
    WriteOnboardKeys = 0x17,
    WriteMacro = 0x18,
    CheckMouseLightModeList = 0x1F,
    WriteKeyboardColor24G = 0x28,
    SensitivityData = 0x29,
    WriteSeniorKeys = 0x2A,
    SnapTap = 0x90,
};
}

// Incoming byte 1.
namespace HidReply {
enum Code : unsigned char {
    StatusAndBattery = 0x01,
    SideLightModeList = 0x02,
    KeyReport = 0x04,
    FullKeyReport = 0x05,
    LightConfigEcho = 0x06, // received and ignored
    KeyboardLightConfig = 0x07,
    SideLightConfig = 0x08,
    CustomLightIndex = 0x09,
    LightModeList = 0x0A,
    Qn9080Status = 0x0B,
    LayoutInfo = 0x0D,
    KeyPositionMask = 0x0E,
    ConfigAck = 0x14,
    DeviceSn = 0x15,
    OnboardKeysAck = 0x18,
    OnboardMacroAck = 0x19,
    KeyEvent = 0x20,
    MagneticAxisData = 0x21,
    OnboardAck = 0x24,
};
}

// Byte 2 of HidCommand::Config (and of its answer HidReply::ConfigAck).
namespace HidConfigSub {
enum Code : unsigned char {
    ResetOrLockWin = 0x00,
    SetSleepTime = 0x01,
    CheckSleepTime = 0x02,
    SetGamePadMode = 0x03,
};
}

// Byte 6 of HidCommand::SensitivityData (and of its answer HidReply::MagneticAxisData).
namespace HidMagneticSub {
enum Code : unsigned char {
    ApplyTrigger = 0x00,       // also 0x01, 0x0C, 0x0D: the value is the trigger mode
    LiveTravel = 0x01,         // reply: live travel of a tracked key
    TrackKeys = 0x02,
    StopTracking = 0x03,
    QuerySensitivity = 0x04,
    QueryKeySensitivity = 0x05,
    DefaultSensitivity = 0x06,
    StartKeyCalibration = 0x07,
    AllKeysCalibration = 0x08,
    RateOfReturn = 0x09,
    AntiShake = 0x0A,
    KeysCalibrationStart = 0x0F,
    KeysCalibrationStop = 0x10,
};
constexpr unsigned char kLengthByte = 0x18;
}

// Byte 2 of HidCommand::SnapTap (and of its answer HidReply::OnboardAck).
namespace HidSnapTapSub {
enum Code : unsigned char {
    PairTable = 0x00,
    QueryStatus = 0x02,
    SetStatus = 0x03,
};
}
