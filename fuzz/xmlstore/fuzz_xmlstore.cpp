// Feeds arbitrary bytes to the store as a store file, as an exported profile
// to import, and as a custom-light default file. Nothing may crash, leak or
// change the destination store when the import is refused.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <list>
#include <string>
#include <unistd.h>

#include "velkansdk/VelkanXml.h"
#include "xml/XmlStore.h"

namespace {

std::string g_dir, g_input, g_dest;

void quiet(int, const char *) {}

void removeAside();

void cleanUp()
{
    removeAside();
    unlink(g_input.c_str());
    unlink(g_dest.c_str());
    rmdir(g_dir.c_str());
}

void setUp()
{
    const char *base = std::getenv("TMPDIR");
    std::string buf = std::string(base && *base ? base : "/tmp") + "/fuzz_xmlstore.XXXXXX";
    if (!mkdtemp(&buf[0]))
        std::abort();
    g_dir = buf;
    g_input = g_dir + "/input.xml";
    g_dest = g_dir + "/dest.xml";
    CVelkanXML_SetLogCallback(quiet);
    velkan::xml::setSyncOnSave(false); // durability is not what is fuzzed
    std::atexit(cleanUp);
}

bool writeInput(const uint8_t *data, size_t size)
{
    FILE *f = std::fopen(g_input.c_str(), "wb");
    if (!f)
        return false;
    const bool ok = std::fwrite(data, 1, size, f) == size;
    return std::fclose(f) == 0 && ok;
}

// Files set aside as unreadable pile up otherwise.
void removeAside()
{
    DIR *d = opendir(g_dir.c_str());
    if (!d)
        return;
    while (dirent *e = readdir(d)) {
        if (std::strstr(e->d_name, ".corrupt-"))
            unlink((g_dir + "/" + e->d_name).c_str());
    }
    closedir(d);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (g_dir.empty())
        setUp();
    if (!writeInput(data, size))
        return 0;
    const char *in = g_input.c_str();

    // As a store file.
    VelkanXmlNodeList nodes;
    CVelkanXML_SelectProFileAllNodes(in, &nodes);
    keyOperateInfo key;
    std::memset(&key, 0, sizeof key);
    CVelkanXML_SelectProFileKeyOperateInfo(in, "1", "4", &key);
    std::vector<std::string> keys;
    CVelkanXML_ProFileKeyInfoSelectAll(in, "1", &keys);
    colorInfoData color;
    CVelkanXML_SelectProfileColorDataInfo(in, "1", 0, 2, &color);
    std::list<customLightNodeInfo> sets;
    CVelkanXML_SelectProFileCustomLightAllNodes(in, "1", &sets);
    std::list<macroEventInfo> events;
    CVelkanXML_ProFileMacroWithKeyInfoSelectAll(in, "1", "1", "", &events);
    CVelkanXML_SelectMacroAllNodes(in, &nodes);
    CVelkanXML_SelectAllKeyOrMouseEvent(in, "1", &events);
    std::list<seniorKeyInfo> senior;
    CVelkanXML_SeniorKey_SelectAllInfoItem(in, &senior);
    std::list<snapTapInfo> pairs;
    CVelkanXML_SnapTap_SelectAllNodes(in, &pairs);
    std::list<axisTriggerDataInfo> axes;
    CVelkanXML_AxisTriggerData_SelectAllKeysDataInfo(in, "1", &axes);
    CVelkanXML_GetCreateXMLFileProfileIndex(in);

    // As an outside file (the reads above may have moved it aside).
    writeInput(data, size);
    std::list<customLightDataInfo> items;
    CVelkanXML_XmlCustomLightInfoSelectAll(in, "0", &items);
    unlink(g_dest.c_str());
    CVelkanXML_CreateXMLFile(g_dest.c_str());
    CVelkanXML_CreateProFileXmlParentNode(g_dest.c_str(), "1", "Profile1", 0);
    const bool imported = CVelkanXML_ProFileImport(g_dest.c_str(), in, "1");
    VelkanXmlNodeList after;
    CVelkanXML_SelectProFileAllNodes(g_dest.c_str(), &after);
    if (after.size() != (imported ? 2u : 1u))
        std::abort(); // a refused import changed the store, or an import was lost

    removeAside();
    return 0;
}
