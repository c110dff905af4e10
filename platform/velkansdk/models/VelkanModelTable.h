#pragma once
// The SDK's view of the model table (parsed once, read-only afterwards).
#include <string>
#include <vector>

namespace velkan {
namespace models {

struct Model {
    std::string likeName;
    std::string productName;
    std::string deviceName;
    std::string deviceType;
    std::string firmwareFamily;
    std::string bootloaderVid;
    std::string bootloaderPid;
    unsigned vid = 0;
    std::vector<unsigned> pids; // normal mode first, then gamepad modes
    unsigned donglePid = 0;     // 0: no dongle
    int interfaceNumber = 0;
    int layoutCode = 0;
    int pictureWidth = 0;
    int pictureHeight = 0;
    bool rgb = false;
    bool magnetic = false;
    int maxTravelSteps = 0;
    int travelStepSize = 0;
    bool snapTap = false;
    bool prohibitSleep = false; // the keyboard can be told never to sleep
    bool sideLight = false;
    int sideLedCount = 0;
    int gamepadModes = 0;
    int lightFrameDepth = 9;
    // Firmware information texts a keyboard of this model reports.
    std::string fwChip, fwNumber, fwKind, fwMaker, fwInfo5, fwVersion, fwBuild;
    std::string json; // the entry as written in the table
};

// The built-in table text.
const char *builtinTableJson();

// Parses a table text. Entries lacking a required field are skipped with a log
// line; returns false (and an error text) when the text does not parse or no
// entry is usable.
bool parseTable(const char *text, std::vector<Model> *out, std::string *error);

// The loaded table: VELKAN_MODEL_TABLE (a file) when set, else the built-in
// one. Loaded on first use; reload() reads it again (tests).
const std::vector<Model> &table();
bool tableLoaded();
bool reload();
// Text of the table in use (what the simulator plays from).
const std::string &tableText();

const Model *findByLikeName(const std::string &likeName);
// Matches any of the model's PIDs or its dongle PID; *dongle tells which.
const Model *findByVidPid(unsigned vid, unsigned pid, bool *dongle = nullptr);

} // namespace models
} // namespace velkan
