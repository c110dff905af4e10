/*
 * Builds a throwaway store in a temporary folder for the customisation pages and points the shared
 * DDataManager singleton at it. The constructor creates the default, FN and heavy-press layer
 * files, each with profile nodes "1" and "2", plus an empty macro file. It registers the default,
 * heavy-press and macro paths, selects profile 1 and the default layer, and loads the layout's key
 * names. The helpers then write raw entries through the XML library and read them back through
 * DKeyFunctionStore. The paths stay valid only while the fixture lives, because `dir` deletes its
 * files when destroyed.
 */
#pragma once
// A small world for the customisation pages: a temporary folder with the two
// layer files (profiles 1 and 2), the heavy-press file and a macro store, the
// data manager pointed at them, and the layout's key names loaded.
#include <QByteArray>
#include <QTemporaryDir>

#include <list>

#include "DDataManager.h"
#include "DSoftKeyboardPage.h"
#include "customKeys/DKeyFunctionStore.h"
#include "velkansdk/VelkanXml.h"

// What entry() read back: exists stays false and type stays -1 when the store has no readable
// entry, and the byte fields are then empty.
struct StoredEntry
{
    bool exists = false;
    int type = -1;
    QByteArray count, mode, value, name;
};

class CustomKeysFixture
{
public:
    CustomKeysFixture()
    {
        // Paths are kept as byte arrays because the XML library and data manager take const char*;
        // `dir` is a member declared before the paths, so it already exists here.
        defaultPath = (dir.path() + "/appProfile_Default.xml").toUtf8();
        fnPath = (dir.path() + "/appProfile_FN.xml").toUtf8();
        heavyPath = (dir.path() + "/appProfile_Magnetic.xml").toUtf8();
        macroPath = (dir.path() + "/appMacro.xml").toUtf8();
        // Only the layer files get profile nodes; the macro file starts empty and addMacro adds
        // its macro nodes.
        for (const QByteArray &p : {defaultPath, fnPath, heavyPath}) {
            CVelkanXML_CreateXMLFile(p.constData());
            CVelkanXML_CreateProFileXmlParentNode(p.constData(), "1", "Profile1", 0);
            CVelkanXML_CreateProFileXmlParentNode(p.constData(), "2", "Profile2", 0);
        }
        CVelkanXML_CreateXMLFile(macroPath.constData());
        DDataManager *dm = DDataManager::instance();
        dm->setXmlProfilePath(defaultPath.constData());
        dm->setXmlMagneticProfilePath(heavyPath.constData());
        dm->setXmlMacroPath(macroPath.constData());
        // Profile index 1 matches the "1" node created above and the default profile that entry()
        // and write() use.
        dm->setCurrentProfileIndex(1);
        dm->setMagneticKeyboard(false);
        dm->setDefaultLayerActive(true);
        // The universal layout: names and VK map of every key.
        static DSoftKeyboardPage *layout = nullptr;
        // The layout is built once per process and never freed, so every later fixture reuses the
        // key names and VK map loaded by the first one.
        if (!layout) {
            layout = new DSoftKeyboardPage;
            layout->loadKeyboardInfo(QString());
        }
    }

    void selectKey(int keyDec, const QString &name)
    {
        DDataManager::instance()->setKeyButtonClicked(keyDec, name);
    }

    // An empty path reads the default-layer file; pass fnPath or heavyPath for the other files and
    // another profile number for node "2".
    StoredEntry entry(int keyDec, const QByteArray &path = QByteArray(), int profile = 1) const
    {
        StoredEntry e;
        keyOperateInfo info;
        if (!DKeyFunctionStore::read(path.isEmpty() ? defaultPath : path, profile, keyDec, &info))
            return e;
        e.exists = true;
        e.type = DKeyFunctionStore::entryType(info);
        e.count = info.count;
        e.mode = info.mode;
        e.value = info.value;
        e.name = info.keyName;
        return e;
    }

    // Arguments go to the library in the order path, profile, key, name, type, count, mode, value,
    // with the key's name always stored as "K"; count and mode default to "1".
    bool write(int keyDec, const char *type, const char *value, const char *count = "1",
               const char *mode = "1", const QByteArray &path = QByteArray(), const char *profile = "1")
    {
        return CVelkanXML_AddProFileMacroWithKeyInfoItem(
            (path.isEmpty() ? defaultPath : path).constData(), profile, QByteArray::number(keyDec).constData(),
            "K", type, count, mode, value);
    }

    // Adds one macro holding two events on the same key code, a down and then an up, each with
    // mark "1" and delay "10"; qstrncpy cuts each field to its array size and keeps it terminated.
    void addMacro(const char *index, const char *name, int keyCode)
    {
        CVelkanXML_CreateMacroXmlParentNode(macroPath.constData(), index, name);
        macroEventInfo down{};
        qstrncpy(down.mark, "1", sizeof(down.mark));
        qstrncpy(down.delay, "10", sizeof(down.delay));
        qstrncpy(down.type, "key", sizeof(down.type));
        qstrncpy(down.keyCode, QByteArray::number(keyCode).constData(), sizeof(down.keyCode));
        qstrncpy(down.operateExplain, "down", sizeof(down.operateExplain));
        macroEventInfo up = down;
        qstrncpy(up.operateExplain, "up", sizeof(up.operateExplain));
        CVelkanXML_AddKeyOrMouseEventItem(macroPath.constData(), {down, up}, index);
    }

    // Counts the macro events copied into a layer file under profile "1" for the given macro
    // number, rather than events in the macro store.
    int macroCopyEvents(int macro, const QByteArray &path = QByteArray()) const
    {
        std::list<macroEventInfo> copy;
        CVelkanXML_ProFileMacroWithKeyInfoSelectAll((path.isEmpty() ? defaultPath : path).constData(), "1",
                                                    QByteArray::number(macro).constData(), "", &copy);
        return int(copy.size());
    }

    // Makes the default-layer file unreadable to the store.
    void corruptDefault()
    {
        // Truncates the file and writes text that is not a complete XML element.
        QFile f(QString::fromUtf8(defaultPath));
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write("<not a store");
    }

    QTemporaryDir dir;
    QByteArray defaultPath, fnPath, heavyPath, macroPath;
};
