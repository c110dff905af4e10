/*
 * Builds the list of keyboard models from a JSON text and answers lookups by name or by USB vendor
 * and product ID. The text comes from the file named by VELKAN_MODEL_TABLE, or else from the
 * built-in text. Loading happens lazily on the first call to any accessor, under a single mutex,
 * and is attempted once; after a failure the table stays empty until reload() is called.
 * parseTable checks each entry through parseEntry and skips bad or repeated entries with a log
 * line. It fails only when the text is not JSON, has no models list, or yields no usable entry.
 */
#include "VelkanModelTable.h"

#include "common/VelkanLog.h"
#include "common/VelkanText.h"

#include <cjson/cJSON.h>

#include <cstdlib>
#include <fstream>
#include <mutex>
#include <sstream>

namespace velkan {
namespace models {

namespace {

// Shared load state: g_tried stops repeat load attempts, g_loaded records whether the last attempt
// succeeded, and g_text keeps the source text of a successful load.
std::mutex g_lock;
std::vector<Model> g_table;
std::string g_text;
bool g_loaded = false;
bool g_tried = false;

// Only presence is checked against this list; a field of the wrong type later reads as empty text
// or 0, except vid and pids, which must be hex texts.
const char *const kRequired[] = {"likeName", "productName", "deviceName", "deviceType", "vid",
                                 "pids", "interface", "layoutCode", "pictureWidth", "pictureHeight"};

std::string str(const cJSON *o, const char *name)
{
    const cJSON *v = cJSON_GetObjectItemCaseSensitive(o, name);
    // Missing or non-text fields read as an empty string.
    return cJSON_IsString(v) && v->valuestring ? std::string(v->valuestring) : std::string();
}

// Numbers give cJSON's integer value and booleans give 1 or 0; anything else gives the fallback.
int num(const cJSON *o, const char *name, int fallback = 0)
{
    const cJSON *v = cJSON_GetObjectItemCaseSensitive(o, name);
    if (cJSON_IsNumber(v))
        return v->valueint;
    if (cJSON_IsBool(v))
        return cJSON_IsTrue(v) ? 1 : 0;
    return fallback;
}

bool flag(const cJSON *o, const char *name)
{
    return num(o, name, 0) != 0;
}

bool hexField(const cJSON *v, unsigned *out)
{
    if (!cJSON_IsString(v) || !v->valuestring)
        return false;
    unsigned x = 0;
    // Values above 0xFFFF are rejected, so each ID fits in 16 bits.
    if (!text::parseHex(v->valuestring, &x) || x > 0xFFFF)
        return false;
    *out = x;
    return true;
}

bool parseEntry(const cJSON *e, int index, Model *m)
{
    if (!cJSON_IsObject(e)) {
        log::error("model table entry %d is not an object; skipped", index);
        return false;
    }
    // The name is read before the required-field check so that that check's log line can name the
    // entry.
    const std::string name = str(e, "likeName");
    for (const char *f : kRequired) {
        if (!cJSON_GetObjectItemCaseSensitive(e, f)) {
            log::error("model table entry %d (%s) lacks field '%s'; skipped", index,
                       name.empty() ? "?" : name.c_str(), f);
            return false;
        }
    }
    if (name.empty()) {
        log::error("model table entry %d has an empty likeName; skipped", index);
        return false;
    }
    m->likeName = name;
    m->productName = str(e, "productName");
    m->deviceName = str(e, "deviceName");
    m->deviceType = str(e, "deviceType");
    if (!hexField(cJSON_GetObjectItemCaseSensitive(e, "vid"), &m->vid)) {
        log::error("model table entry %d (%s): vid is not a hex text; skipped", index, name.c_str());
        return false;
    }
    const cJSON *pids = cJSON_GetObjectItemCaseSensitive(e, "pids");
    const cJSON *p = nullptr;
    // A pids value that is not an array has no children, so it yields no PIDs and fails the count
    // check below.
    cJSON_ArrayForEach(p, pids)
    {
        unsigned pid = 0;
        if (!hexField(p, &pid)) {
            log::error("model table entry %d (%s): a pid is not a hex text; skipped", index, name.c_str());
            return false;
        }
        m->pids.push_back(pid);
    }
    if (m->pids.empty() || m->pids.size() > 4) {
        log::error("model table entry %d (%s): needs 1 to 4 pids; skipped", index, name.c_str());
        return false;
    }
    const cJSON *dongle = cJSON_GetObjectItemCaseSensitive(e, "donglePid");
    // donglePid is optional, but when present it must be a hex text like the other IDs.
    if (dongle && !hexField(dongle, &m->donglePid)) {
        log::error("model table entry %d (%s): donglePid is not a hex text; skipped", index, name.c_str());
        return false;
    }
    m->interfaceNumber = num(e, "interface");
    m->layoutCode = num(e, "layoutCode");
    m->pictureWidth = num(e, "pictureWidth");
    m->pictureHeight = num(e, "pictureHeight");
    m->rgb = flag(e, "rgb");
    m->magnetic = flag(e, "magnetic");
    m->maxTravelSteps = num(e, "maxTravelSteps");
    m->travelStepSize = num(e, "travelStepSize");
    m->snapTap = flag(e, "snapTap");
    m->prohibitSleep = flag(e, "prohibitSleep");
    m->sideLight = flag(e, "sideLight");
    m->sideLedCount = num(e, "sideLedCount");
    m->gamepadModes = num(e, "gamepadModes");
    // Only 10 is kept; a missing value or any other number gives 9.
    m->lightFrameDepth = num(e, "lightFrameDepth", 9) == 10 ? 10 : 9;
    m->firmwareFamily = str(e, "firmwareFamily");
    const cJSON *bl = cJSON_GetObjectItemCaseSensitive(e, "bootloader");
    // bootloader and firmware are optional objects; when one is absent, cJSON's lookup on a null
    // object yields null and each of its texts reads as empty.
    m->bootloaderVid = str(bl, "vid");
    m->bootloaderPid = str(bl, "pid");
    const cJSON *fw = cJSON_GetObjectItemCaseSensitive(e, "firmware");
    m->fwChip = str(fw, "chip");
    m->fwNumber = str(fw, "number");
    m->fwKind = str(fw, "kind");
    m->fwMaker = str(fw, "maker");
    m->fwInfo5 = str(fw, "info5");
    m->fwVersion = str(fw, "version");
    m->fwBuild = str(fw, "build");
    // Stores the entry as cJSON prints it compactly, and frees the printed buffer with cJSON_free.
    char *printed = cJSON_PrintUnformatted(e);
    if (printed) {
        m->json = printed;
        cJSON_free(printed);
    }
    return true;
}

bool loadLocked()
{
    // The load is marked as tried before anything can fail, so a failed load is not retried on the
    // next accessor call.
    g_tried = true;
    g_table.clear();
    g_loaded = false;
    std::string text;
    const char *file = std::getenv("VELKAN_MODEL_TABLE");
    if (file && *file) {
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            log::error("cannot read model table %s", file);
            return false;
        }
        std::ostringstream ss;
        ss << in.rdbuf();
        text = ss.str();
    } else {
        text = builtinTableJson();
    }
    std::string error;
    std::vector<Model> parsed;
    if (!parseTable(text.c_str(), &parsed, &error)) {
        log::error("model table unusable: %s", error.c_str());
        return false;
    }
    // The table is replaced only after a successful parse; on failure it was cleared above and
    // stays empty.
    g_table.swap(parsed);
    g_text = text;
    g_loaded = true;
    return true;
}

void ensureLoaded()
{
    std::lock_guard<std::mutex> lk(g_lock);
    if (!g_tried)
        loadLocked();
}

} // namespace

bool parseTable(const char *text, std::vector<Model> *out, std::string *error)
{
    out->clear();
    // A null text is parsed as empty, which fails as invalid JSON.
    cJSON *root = cJSON_Parse(text ? text : "");
    if (!root) {
        if (error)
            *error = "not valid JSON";
        return false;
    }
    const cJSON *list = cJSON_GetObjectItemCaseSensitive(root, "models");
    if (!cJSON_IsArray(list)) {
        cJSON_Delete(root);
        if (error)
            *error = "no \"models\" list";
        return false;
    }
    int index = 0;
    const cJSON *e = nullptr;
    cJSON_ArrayForEach(e, list)
    {
        Model m;
        if (parseEntry(e, index, &m)) {
            bool dup = false;
            // The first entry with a given likeName wins; later repeats are logged and dropped.
            for (const Model &o : *out)
                dup = dup || o.likeName == m.likeName;
            if (dup)
                log::error("model table entry %d repeats likeName %s; skipped", index, m.likeName.c_str());
            else
                out->push_back(std::move(m));
        }
        // index counts every entry, whether skipped or not, so log lines match positions in the
        // list.
        ++index;
    }
    cJSON_Delete(root);
    if (out->empty()) {
        if (error)
            *error = "no usable model entry";
        return false;
    }
    return true;
}

const std::vector<Model> &table()
{
    ensureLoaded();
    return g_table;
}

bool tableLoaded()
{
    ensureLoaded();
    return g_loaded;
}

// Always reads the source again, whether the earlier attempt succeeded or failed.
bool reload()
{
    std::lock_guard<std::mutex> lk(g_lock);
    return loadLocked();
}

const std::string &tableText()
{
    ensureLoaded();
    return g_text;
}

const Model *findByLikeName(const std::string &likeName)
{
    for (const Model &m : table()) {
        if (m.likeName == likeName)
            return &m;
    }
    return nullptr;
}

// Returns the first model in table order whose vendor ID matches and whose normal PIDs or dongle
// PID match; each model's normal PIDs are checked before its dongle PID.
const Model *findByVidPid(unsigned vid, unsigned pid, bool *dongle)
{
    for (const Model &m : table()) {
        if (m.vid != vid)
            continue;
        for (unsigned p : m.pids) {
            if (p == pid) {
                if (dongle)
                    *dongle = false;
                return &m;
            }
        }
        // A donglePid of 0 means the model has no dongle, so a product ID of 0 never matches as a
        // dongle.
        if (m.donglePid && m.donglePid == pid) {
            if (dongle)
                *dongle = true;
            return &m;
        }
    }
    return nullptr;
}

} // namespace models
} // namespace velkan
