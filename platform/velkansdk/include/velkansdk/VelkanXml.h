#pragma once
// The SDK's XML store: every per-device and per-user file (profiles, key
// functions, light settings, custom lights, Win-lock flags, sleep times,
// trigger data, macros and the profiles' copies of them, advanced keys, SnapTap
// pairs, profile export and import) is read and written through these calls.
//
// Conventions kept by every function:
// - Paths are NUL-terminated 8-bit text of at most 255 bytes (callers keep them
//   in 256-byte buffers); a longer path is refused and logged.
// - Numbers that name a profile, a layer node, a custom-light set, a macro or a
//   key travel as decimal text; zones, modes, flags, ids and times as int.
//   Names are UTF-8 (text that is not UTF-8 is kept byte for byte).
// - Records are the fixed plain records below, by value or through a pointer
//   the caller owns; lists are containers the caller passes and the call fills
//   (appends to). A select that finds nothing leaves the caller's record as it
//   was and returns false (or -1 for the number readers).
// - Every write is atomic (temporary file, fsync, rename). A file that does not
//   parse is renamed aside to "<file>.corrupt-<UTC time>", logged, and the call
//   fails; it is never overwritten. The calls that create a macro, an advanced
//   key or a SnapTap pair start a fresh file where none is (or where an
//   unreadable one has just been put aside) instead. No call throws.
// - One mutex guards the whole store: calls may come from any thread.
// - Diagnostics go to stderr ("velkansdk[xml]: ...") unless a log callback is
//   set with CVelkanXML_SetLogCallback.
#include "VelkanColorInfo.h"
#include <cstddef>
#include <cstdint>
#include <list>
#include <string>
#include <utility>
#include <vector>

#if defined(__has_include)
#if __has_include("VelkanSdkExport.h")
#include "VelkanSdkExport.h"
#endif
#endif
#ifndef VELKANSDK_API
#if defined(VELKANSDK_BUILD)
#define VELKANSDK_API __attribute__((visibility("default")))
#else
#define VELKANSDK_API
#endif
#endif

// ---------------------------------------------------------------------------
// Records (little-endian, no padding; sizes are part of the contract)
// ---------------------------------------------------------------------------

// One key's function in a profile. All fields are NUL-terminated text.
struct keyOperateInfo
{
    char keyIndex[16];  // the key's code (decimal); "-1" = no entry
    char keyName[64];   // caption, UTF-8
    char type[8];       // function type (decimal, KeyFunctionType)
    char count[8];      // decimal
    char mode[8];       // decimal
    char value[5120];   // decimal or UTF-8 text
};
static_assert(sizeof(keyOperateInfo) == 5224, "keyOperateInfo is 5224 bytes");
static_assert(offsetof(keyOperateInfo, keyName) == 16, "keyOperateInfo layout");
static_assert(offsetof(keyOperateInfo, type) == 80, "keyOperateInfo layout");
static_assert(offsetof(keyOperateInfo, count) == 88, "keyOperateInfo layout");
static_assert(offsetof(keyOperateInfo, mode) == 96, "keyOperateInfo layout");
static_assert(offsetof(keyOperateInfo, value) == 104, "keyOperateInfo layout");

// One macro event. All fields are NUL-terminated text.
struct macroEventInfo
{
    char mark[64];            // decimal, shared by a press and its release
    char delay[16];           // decimal milliseconds
    char type[16];            // "key" or "mouse"
    char keyCode[16];         // decimal
    char codeName[64];        // UTF-8
    char operateExplain[64];  // "down" or "up"
};
static_assert(sizeof(macroEventInfo) == 240, "macroEventInfo is 240 bytes");
static_assert(offsetof(macroEventInfo, delay) == 64, "macroEventInfo layout");
static_assert(offsetof(macroEventInfo, type) == 80, "macroEventInfo layout");
static_assert(offsetof(macroEventInfo, keyCode) == 96, "macroEventInfo layout");
static_assert(offsetof(macroEventInfo, codeName) == 112, "macroEventInfo layout");
static_assert(offsetof(macroEventInfo, operateExplain) == 176, "macroEventInfo layout");

// One advanced key (DKS, mod-tap or toggle).
struct seniorKeyInfo
{
    int32_t id;             // >= 1, unique in the store
    char name[256];         // "DKS1", "MT7", ...
    int32_t type;           // 1 DKS, 2 MT, 3 TGL
    char keys[4][16];       // key-slot texts: "", "4" or "2,4"
    int32_t dksMatrix[16];  // (slot - 1) * 4 + (stage - 1), values 0..3
    int32_t travel[4];      // 0.1 mm steps
    int32_t holdMs;
    int32_t toggleKeySet;
};
static_assert(sizeof(seniorKeyInfo) == 416, "seniorKeyInfo is 416 bytes");
static_assert(offsetof(seniorKeyInfo, name) == 4, "seniorKeyInfo layout");
static_assert(offsetof(seniorKeyInfo, type) == 260, "seniorKeyInfo layout");
static_assert(offsetof(seniorKeyInfo, keys) == 264, "seniorKeyInfo layout");
static_assert(offsetof(seniorKeyInfo, dksMatrix) == 328, "seniorKeyInfo layout");
static_assert(offsetof(seniorKeyInfo, travel) == 392, "seniorKeyInfo layout");
static_assert(offsetof(seniorKeyInfo, holdMs) == 408, "seniorKeyInfo layout");
static_assert(offsetof(seniorKeyInfo, toggleKeySet) == 412, "seniorKeyInfo layout");

// One SnapTap pair.
struct snapTapInfo
{
    int32_t id;           // >= 1, unique in the store
    char name[128];
    int32_t inUse;        // always 1
    int32_t mode;         // 0..3
    int32_t key1Code;
    char key1Name[64];    // Latin-1 caption
    int32_t key2Code;
    char key2Name[64];
};
static_assert(sizeof(snapTapInfo) == 276, "snapTapInfo is 276 bytes");
static_assert(offsetof(snapTapInfo, inUse) == 132, "snapTapInfo layout");
static_assert(offsetof(snapTapInfo, mode) == 136, "snapTapInfo layout");
static_assert(offsetof(snapTapInfo, key1Code) == 140, "snapTapInfo layout");
static_assert(offsetof(snapTapInfo, key1Name) == 144, "snapTapInfo layout");
static_assert(offsetof(snapTapInfo, key2Code) == 208, "snapTapInfo layout");
static_assert(offsetof(snapTapInfo, key2Name) == 212, "snapTapInfo layout");

// A profile's number and name as CVelkanXML_SelectProfileNodeInfo returns them.
struct profileNodeInfo
{
    char index[8];    // decimal
    char name[640];   // UTF-8
};
static_assert(sizeof(profileNodeInfo) == 648, "profileNodeInfo is 648 bytes");
static_assert(offsetof(profileNodeInfo, name) == 8, "profileNodeInfo layout");

// One key colour of a custom-light set. Field names are the attribute names of
// the custom-light default files.
struct customLightDataInfo
{
    char keyCode[16];        // decimal
    char codeName[64];       // caption
    int32_t indexX;          // row 0-5
    int32_t indexY;          // column 0-21
    int32_t colorR;
    int32_t colorG;
    int32_t colorB;
    int32_t transparentNum;  // 128 as the program writes it
};
static_assert(sizeof(customLightDataInfo) == 104, "customLightDataInfo is 104 bytes");
static_assert(offsetof(customLightDataInfo, codeName) == 16, "customLightDataInfo layout");
static_assert(offsetof(customLightDataInfo, indexX) == 80, "customLightDataInfo layout");
static_assert(offsetof(customLightDataInfo, transparentNum) == 100, "customLightDataInfo layout");

// One custom-light set of a profile.
struct customLightNodeInfo
{
    char index[16];          // decimal
    char name[64];           // UTF-8
    char isUsing[16];        // "Using" or "UnUsing"
    int32_t usingFlagIndex;  // slot 0 or 1 while "Using", -1 otherwise
};
static_assert(sizeof(customLightNodeInfo) == 100, "customLightNodeInfo is 100 bytes");
static_assert(offsetof(customLightNodeInfo, isUsing) == 80, "customLightNodeInfo layout");
static_assert(offsetof(customLightNodeInfo, usingFlagIndex) == 96, "customLightNodeInfo layout");

// One key's magnetic trigger settings; travels in device steps.
struct axisTriggerDataInfo
{
    int32_t keyCode;
    int32_t row;
    int32_t column;
    int32_t mode;          // 0 none, 1 separate press/release, 12 rapid trigger, 13 both
    int32_t press;
    int32_t release;
    int32_t quickPress;
    int32_t quickRelease;
};
static_assert(sizeof(axisTriggerDataInfo) == 32, "axisTriggerDataInfo is 8 ints");


// A profile's Win-lock flags, each "0" or "1".
struct profileFunctionInfo
{
    char disableAltTab[8];
    char disableAltF4[8];
    char disableShiftTab[8];
    char disableWinKey[8];
};
static_assert(sizeof(profileFunctionInfo) == 32, "profileFunctionInfo is 4 x 8 bytes");

// A profile's sleep times.
struct sleepTimeInfo
{
    int32_t lightSleepTime;     // seconds
    int32_t keyboardSleepTime;  // minutes
};
static_assert(sizeof(sleepTimeInfo) == 8, "sleepTimeInfo is 2 ints");

// (number or index, name) pairs of profiles and macros.
typedef std::vector<std::pair<std::string, std::string>> VelkanXmlNodeList;

// ---------------------------------------------------------------------------
// Functions. Containers cross as C++ objects; linkage stays C so the names are
// the plain exported names.
// ---------------------------------------------------------------------------
extern "C" {

// Log sink for the store's diagnostics; null restores stderr. level: 0 info,
// 1 warning, 2 error. The callback may be called from any thread, with the
// store's lock held: it must not call back into the store.
typedef void (*CVelkanXMLLogCallback)(int level, const char *message);
VELKANSDK_API void CVelkanXML_SetLogCallback(CVelkanXMLLogCallback callback);

// Prepares the store (drops cached documents). 0 on success.
VELKANSDK_API int CVelkanXML_Init(void);
// Removes the temporary files of saves that never finished (a killed process)
// under `dir` and its folders; call once at start, before anything is saved.
// Returns how many were removed.
VELKANSDK_API int CVelkanXML_RemoveStaleTemporaryFiles(const char *dir);

// --- files built in memory ----------------------------------------------------

// A new file made by many calls (a keyboard's first profile files) is built in
// memory and written once: after CVelkanXML_BeginNewFile(path) every call on
// `path` reads and edits a document in memory and writes nothing, until
// CVelkanXML_SaveNewFile(path) writes it (atomically, as every write) and lets
// the path go. Begin fails, and holds nothing, when something is at `path`
// or it is held already. Save fails when `path` is not held, when the file
// cannot be written, or when something appeared at `path` meanwhile (it is left
// as it is); the path is let go in every case. A held path that no call stored
// anything in has nothing to write: saving it succeeds and writes no file.
VELKANSDK_API bool CVelkanXML_BeginNewFile(const char *path);
VELKANSDK_API bool CVelkanXML_SaveNewFile(const char *path);
// Files the store has written, and fsync calls it has made, since the process
// started (diagnostics and benchmarks).
VELKANSDK_API void CVelkanXML_GetWriteCounts(unsigned long long *files, unsigned long long *syncs);

// --- files, profiles and the current profile -------------------------------

// Creates an empty store file. An existing non-empty file is left as it is
// (false unless it already is a store file).
VELKANSDK_API bool CVelkanXML_CreateXMLFile(const char *path);
// Adds profile `profile` named `name` (false when it exists). `flags` is kept
// for the callers' signature and has no effect.
VELKANSDK_API bool CVelkanXML_CreateProFileXmlParentNode(const char *path, const char *profile,
                                                         const char *name, int flags);
// Marks profile number `profile` current in the file.
VELKANSDK_API bool CVelkanXML_ModifyXMLFileProfileIndex(const char *path, int profile);
// The profile marked current; the first listed profile when none is marked;
// -1 when no number can be had.
VELKANSDK_API int CVelkanXML_GetCreateXMLFileProfileIndex(const char *path);
// Appends (number, name) of every profile in file order.
VELKANSDK_API bool CVelkanXML_SelectProFileAllNodes(const char *path, VelkanXmlNodeList *list);
VELKANSDK_API bool CVelkanXML_IsExistenceSelectProfileNode(const char *path, const char *profile);
VELKANSDK_API bool CVelkanXML_DeleteProFileSelectedNode(const char *path, const char *profile);
VELKANSDK_API bool CVelkanXML_SelectProfileNodeInfo(const char *path, const char *profile,
                                                    profileNodeInfo *info);
VELKANSDK_API bool CVelkanXML_ModifyProfileNodeInfo(const char *path, const char *profile,
                                                    const char *name);
// Writes profile `profile` of `path` (with the macro copies it holds) as a
// store file at `target`, replacing it. `flags` has no effect.
VELKANSDK_API bool CVelkanXML_ProFileExport(const char *path, const char *target,
                                            const char *profile, int flags);
// Validates profile `sourceProfile` of the outside file `source` and adds it to
// `path` under the next free number (largest + 1) with its own name. On any
// problem the store is unchanged and the result is false.
VELKANSDK_API bool CVelkanXML_ProFileImport(const char *path, const char *source,
                                            const char *sourceProfile);

// --- key functions -----------------------------------------------------------

// Fills `info` with the entry of key code `key` (matched as a number).
VELKANSDK_API bool CVelkanXML_SelectProFileKeyOperateInfo(const char *path, const char *profile,
                                                          const char *key, keyOperateInfo *info);
// Removes the entry of key code `key`; the name is not compared.
VELKANSDK_API bool CVelkanXML_DeleteProFileMacroWithKeyInfoItem(const char *path,
                                                                const char *profile,
                                                                const char *key,
                                                                const char *keyName);
// Stores the entry of key code `key`, replacing any entry of that code.
VELKANSDK_API bool CVelkanXML_AddProFileMacroWithKeyInfoItem(const char *path, const char *profile,
                                                             const char *key, const char *keyName,
                                                             const char *type, const char *count,
                                                             const char *mode, const char *value);
// Appends the key code (decimal text) of every entry of the profile.
VELKANSDK_API bool CVelkanXML_ProFileKeyInfoSelectAll(const char *path, const char *profile,
                                                      std::vector<std::string> *keys);
// Number of entries of the profile with that type and value; -1 on failure.
VELKANSDK_API int CVelkanXML_GetProFileValueNum(const char *path, const char *profile,
                                                const char *type, const char *value);

// --- Win lock and sleep ----------------------------------------------------

VELKANSDK_API bool CVelkanXML_GetProFileFunctionInfo(const char *path, const char *profile,
                                                     profileFunctionInfo *info);
VELKANSDK_API bool CVelkanXML_AddProFileFunctionInfo(const char *path, const char *profile,
                                                     const char *disableAltTab,
                                                     const char *disableAltF4,
                                                     const char *disableShiftTab,
                                                     const char *disableWinKey);
VELKANSDK_API bool CVelkanXML_GetProFileIntoSleepTimeInfo(const char *path, const char *profile,
                                                          sleepTimeInfo *info);
VELKANSDK_API bool CVelkanXML_SetProFileIntoSleepTimeInfo(const char *path, const char *profile,
                                                          int lightSleepSeconds,
                                                          int keyboardSleepMinutes);

// --- lights ------------------------------------------------------------------

// Adds the record for its (hidType, ledType); an existing record of that zone
// and mode is replaced.
VELKANSDK_API bool CVelkanXML_AddProFileLightInfoItem(const char *path, const char *profile,
                                                      colorInfoData info);
VELKANSDK_API bool CVelkanXML_IsProFileAlreadyHaveLightInfo(const char *path, const char *profile,
                                                            int zone, int mode);
// Overwrites the record of (zone, mode); false when there is none.
VELKANSDK_API bool CVelkanXML_ModifyProFileLightInfoItem(const char *path, const char *profile,
                                                         int zone, int mode, colorInfoData info);
// Marks `mode` as the zone's mode in use.
VELKANSDK_API bool CVelkanXML_ModifyProFileMouseLightUsingIndex(const char *path,
                                                                const char *profile, int zone,
                                                                int mode);
// The zone's mode in use; without a mark the mode of the zone's first record;
// -1 when the profile has neither.
VELKANSDK_API int CVelkanXML_SelectProFileMouseLightTypeUsingIndex(const char *path,
                                                                   const char *profile, int zone);
VELKANSDK_API bool CVelkanXML_SelectProfileColorDataInfo(const char *path, const char *profile,
                                                         int zone, int mode, colorInfoData *info);
// Status values of the profile; 0 when never set, -1 on failure.
VELKANSDK_API int CVelkanXML_SelectProFileLightTypeRuningStatus(const char *path,
                                                                const char *profile);
VELKANSDK_API int CVelkanXML_SelectProFileLightSynchronizeStatus(const char *path,
                                                                 const char *profile);
VELKANSDK_API bool CVelkanXML_ModifyProFileLightSynchronizeStatus(const char *path,
                                                                  const char *profile, int status);

// --- custom lights -----------------------------------------------------------

// Adds set `index` (false when it exists).
VELKANSDK_API bool CVelkanXML_AddProFileCustomLightNode(const char *path, const char *profile,
                                                        const char *index, const char *name,
                                                        const char *usingState, int flagIndex);
// Appends one key colour to set `index`.
VELKANSDK_API bool CVelkanXML_AddProFileCustomLightDataInfo(const char *path, const char *profile,
                                                            const char *index,
                                                            customLightDataInfo info);
// Appends the key colours to set `index` in one write of the file; false when
// the set does not exist (then nothing is added).
VELKANSDK_API bool CVelkanXML_AddProFileCustomLightDataList(const char *path, const char *profile,
                                                            const char *index,
                                                            const std::list<customLightDataInfo> &list);
// Removes every key colour of set `index`; false when the set does not exist.
VELKANSDK_API bool CVelkanXML_ClearProFileCustomLightNode(const char *path, const char *profile,
                                                          const char *index);
VELKANSDK_API bool CVelkanXML_ProFileCustomLightInfoSelectAll(
    const char *path, const char *profile, const char *index,
    std::list<customLightDataInfo> *list);
// Reads the key colours of set `index` from a custom-light default file
// (root `customLight`, `customLed` sets of `item` entries).
VELKANSDK_API bool CVelkanXML_XmlCustomLightInfoSelectAll(const char *path, const char *index,
                                                          std::list<customLightDataInfo> *list);
VELKANSDK_API bool CVelkanXML_SelectProFileCustomLightAllNodes(
    const char *path, const char *profile, std::list<customLightNodeInfo> *list);
VELKANSDK_API bool CVelkanXML_ModifyProFileCustomLightNodeName(const char *path,
                                                               const char *profile,
                                                               const char *index,
                                                               const char *name);
VELKANSDK_API bool CVelkanXML_ModifyProFileCustomLightNodeUsingStatus(const char *path,
                                                                      const char *profile,
                                                                      const char *index,
                                                                      const char *usingState,
                                                                      int flagIndex);

// Set `leavingIndex` leaves its slot ("UnUsing", -1) and set `takingIndex` takes
// slot `flagIndex` ("Using"), in one write: both or neither. False when either
// set is missing or both are the same.
VELKANSDK_API bool CVelkanXML_MoveProFileCustomLightSlot(const char *path, const char *profile,
                                                         const char *leavingIndex,
                                                         const char *takingIndex, int flagIndex);

// --- trigger data (one node per profile number) ----------------------------------

VELKANSDK_API bool CVelkanXML_AxisTriggerData_CreateXmlParentNode(const char *path,
                                                                  const char *profile,
                                                                  const char *name);
// Stores every record under the profile's node (created when missing), one
// entry per key code: a record replaces the stored one of its key code.
VELKANSDK_API bool CVelkanXML_AxisTriggerData_AddDataInfoItem(
    const char *path, std::list<axisTriggerDataInfo> list, const char *profile);
// Removes every record of the profile's node (the node stays).
VELKANSDK_API bool CVelkanXML_AxisTriggerData_CleanNode(const char *path, const char *profile);
// Stores one record (replacing the one of its key code, else appending).
VELKANSDK_API bool CVelkanXML_AxisTriggerData_ModifyNode(const char *path, const char *profile,
                                                         axisTriggerDataInfo info);
VELKANSDK_API bool CVelkanXML_AxisTriggerData_SelectAllKeysDataInfo(
    const char *path, const char *profile, std::list<axisTriggerDataInfo> *list);

// --- macros and the profiles' copies of them ------------------------------------

// Appends (index, name) of every macro, in ascending order of index.
VELKANSDK_API bool CVelkanXML_SelectMacroAllNodes(const char *path, VelkanXmlNodeList *list);
VELKANSDK_API bool CVelkanXML_SelectAllKeyOrMouseEvent(const char *path, const char *index,
                                                       std::list<macroEventInfo> *list);
// Adds macro `index` without events (false when it exists).
VELKANSDK_API bool CVelkanXML_CreateMacroXmlParentNode(const char *path, const char *index,
                                                       const char *name);
VELKANSDK_API bool CVelkanXML_DeleteMacroNode(const char *path, const char *index);
VELKANSDK_API bool CVelkanXML_ModifyMacroNodeName(const char *path, const char *index,
                                                  const char *name);
// Appends the events, in list order, after the macro's stored events.
VELKANSDK_API bool CVelkanXML_AddKeyOrMouseEventItem(const char *path,
                                                     std::list<macroEventInfo> list,
                                                     const char *index);
// Replaces all events of the macro with the list, in list order, in one
// atomic write; false (nothing changed) when the macro is missing.
VELKANSDK_API bool CVelkanXML_ReplaceMacroEvents(const char *path, const char *index,
                                                 std::list<macroEventInfo> list);
// The event with that mark and direction (0 "down", 1 any other) takes the
// record's values.
VELKANSDK_API bool CVelkanXML_UpdateEventItem(const char *path, const char *index,
                                              const char *mark, int direction,
                                              macroEventInfo info);
// Removes every event with that mark.
VELKANSDK_API bool CVelkanXML_DeleteEventItem(const char *path, const char *index,
                                              const char *mark);
// Moves the event with that mark and direction one place up (up = 1) or down
// (up = 0); it never passes the other event of its own pair.
VELKANSDK_API bool CVelkanXML_MacroEventItemUpOrDownOperate(const char *path, const char *index,
                                                            const char *mark, int up,
                                                            int direction);
// The profile's copy of macro `macroIndex` (named `nodeName`, "Macro%1").
VELKANSDK_API bool CVelkanXML_AddProFileBindMacroItem(const char *path, const char *profile,
                                                      std::list<macroEventInfo> list,
                                                      const char *macroIndex,
                                                      const char *nodeName);
VELKANSDK_API bool CVelkanXML_DeleteProFileBindMacroNode(const char *path, const char *profile,
                                                         const char *macroIndex,
                                                         const char *nodeName);
// Fills the list with the events of the profile's copy of the macro, in
// playing order. `nodeName` may be empty; the copy is found by its index.
VELKANSDK_API bool CVelkanXML_ProFileMacroWithKeyInfoSelectAll(const char *path,
                                                               const char *profile,
                                                               const char *macroIndex,
                                                               const char *nodeName,
                                                               std::list<macroEventInfo> *list);

// --- advanced keys ------------------------------------------------------------

VELKANSDK_API bool CVelkanXML_SeniorKey_CreateXMLFile(const char *path);
VELKANSDK_API bool CVelkanXML_SeniorKey_CreateProFileXmlParentNode(const char *path);
// Appends every advanced key in stored order.
VELKANSDK_API bool CVelkanXML_SeniorKey_SelectAllInfoItem(const char *path,
                                                          std::list<seniorKeyInfo> *list);
// Adds the record (false when its id is below 1 or already stored).
VELKANSDK_API bool CVelkanXML_SeniorKey_AddInfoItem(const char *path, int type,
                                                    seniorKeyInfo info);
// Replaces the stored record with the same id; false when there is none.
VELKANSDK_API bool CVelkanXML_SeniorKey_ModifyInfoItem(const char *path, int type,
                                                       seniorKeyInfo info);
VELKANSDK_API bool CVelkanXML_SeniorKey_DeleteInfoItem(const char *path, int type, int id);

// --- SnapTap pairs --------------------------------------------------------------

VELKANSDK_API bool CVelkanXML_SnapTap_CreateXMLFile(const char *path);
// Appends every pair in stored (creation) order.
VELKANSDK_API bool CVelkanXML_SnapTap_SelectAllNodes(const char *path,
                                                     std::list<snapTapInfo> *list);
// Adds the pair (false when its id is below 1 or already stored).
VELKANSDK_API bool CVelkanXML_SnapTap_CreateNode(const char *path, snapTapInfo info);
// Replaces the stored pair with the same id; false (nothing stored) when none.
VELKANSDK_API bool CVelkanXML_SnapTap_ModifyNode(const char *path, snapTapInfo info);
VELKANSDK_API bool CVelkanXML_SnapTap_DeleteNode(const char *path, int id);

} // extern "C"
