/*
 * Turns a stored key-function record, whose type, mode and value are fixed-size char fields, into
 * a type label and a detail string. displayName parses type and mode with toInt and cuts value at
 * its NUL with fieldBytes, keeping it both as bytes and as an int, then switches on the type. Most
 * cases index a translated table through pick; remaps and combinations use the key-name map, while
 * macro, profile and senior-key names are read from the XML store files on every call.
 * DDataManager::functionDisplayName gathers those sources, passes the detail to
 * setFunctionDetailName and returns the label. Any failed lookup falls back to the "Unknow" text.
 */
#include "DKeyFunctionNames.h"

#include <QCoreApplication>
#include <QObject>
#include <QStringList>

#include <climits>
#include <cstring>
#include <list>

#include <velkansdk/VelkanXml.h>

#include "DDataManager.h"
#include "DKeyFunctionType.h"

namespace {

// The one fallback string for every failed lookup, so all cases show the same text when a name
// cannot be found.
QString unknown() { return QObject::tr("Unknow"); }

// An empty table entry counts as a gap, just like an index outside the table: in the multimedia
// table, index 7 is empty, so 7 gives "Unknow".
QString pick(const QStringList& names, int index)
{
    if (index < 0 || index >= names.size() || names.at(index).isEmpty())
        return unknown();
    return names.at(index);
}

// The two numbers of "a,b"; a missing part counts as absent.
void splitPair(const QByteArray& value, int* first, int* second, bool* hasSecond)
{
    // Example: "3,65" gives first 3, second 65 and hasSecond true. "3" gives hasSecond false and
    // second 0. ",5" gives first 0, because toInt of an empty part is 0. "3,5,7" gives second 5,
    // because toInt stops at the second comma.
    const int comma = value.indexOf(',');
    const QByteArray a = comma < 0 ? value : value.left(comma);
    *first = DKeyFunctionNames::toInt(a.constData(), static_cast<std::size_t>(a.size()));
    *hasSecond = comma >= 0;
    *second = 0;
    if (comma >= 0) {
        const QByteArray b = value.mid(comma + 1);
        *second = DKeyFunctionNames::toInt(b.constData(), static_cast<std::size_t>(b.size()));
    }
}

} // namespace

// at() returns NUL past maxLen, so a field that fills its array with no terminator is read only up
// to its size.
int DKeyFunctionNames::toInt(const char* text, std::size_t maxLen)
{
    if (text == nullptr)
        return 0;
    std::size_t i = 0;
    auto at = [&](std::size_t k) -> char { return k < maxLen ? text[k] : '\0'; };
    while (at(i) == ' ' || at(i) == '\t' || at(i) == '\n' || at(i) == '\v' || at(i) == '\f'
           || at(i) == '\r')
        ++i;
    bool negative = false;
    if (at(i) == '+' || at(i) == '-') {
        negative = at(i) == '-';
        ++i;
    }
    long long v = 0;
    while (at(i) >= '0' && at(i) <= '9') {
        v = v * 10 + (at(i) - '0');
        // Capping at INT_MAX + 1 keeps v from overflowing long long on long digit runs. It also
        // lets "-2147483648" negate exactly to INT_MIN. Example: "99999999999" stops at 2147483648
        // and is then clamped to 2147483647 below.
        if (v > static_cast<long long>(INT_MAX) + 1)
            v = static_cast<long long>(INT_MAX) + 1;
        ++i;
    }
    if (negative)
        v = -v;
    // The clamps run after the sign is applied, so the cap above only ever exceeds INT_MAX on the
    // positive side.
    if (v > INT_MAX)
        v = INT_MAX;
    if (v < INT_MIN)
        v = INT_MIN;
    return static_cast<int>(v);
}

// memchr is bounded by maxLen; a field with no NUL is returned whole, all maxLen bytes.
QByteArray DKeyFunctionNames::fieldBytes(const char* text, std::size_t maxLen)
{
    if (text == nullptr)
        return QByteArray();
    const void* nul = std::memchr(text, 0, maxLen);
    const std::size_t n = nul ? static_cast<std::size_t>(static_cast<const char*>(nul) - text) : maxLen;
    return QByteArray(text, static_cast<int>(n));
}

QString DKeyFunctionNames::multimediaName(int index)
{
    // Position in the list is the stored index; the empty entry at 7 makes that index resolve to
    // "Unknow" through pick.
    const QStringList names = {
        QObject::tr("Volume +"), QObject::tr("Volume -"), QObject::tr("Mute"),
        QObject::tr("Play/Pause"), QObject::tr("Next track"), QObject::tr("Prev track"),
        QObject::tr("Stop"), QString(), QObject::tr("Player"), QObject::tr("Calculator"),
        QObject::tr("Computer"), QObject::tr("Browser"), QObject::tr("Email"),
        QObject::tr("Screen brightness+"), QObject::tr("Screen brightness-"),
        QObject::tr("Search")};
    return pick(names, index);
}

QString DKeyFunctionNames::mouseName(int index)
{
    const QStringList names = {QObject::tr("Mouse Left"), QObject::tr("Mouse Center"),
                               QObject::tr("Mouse Right"), QObject::tr("Scroll Up"),
                               QObject::tr("Scroll Down"), QObject::tr("Forward"),
                               QObject::tr("Backward"), QObject::tr("Sniper Key")};
    return pick(names, index);
}

QString DKeyFunctionNames::shortcutName(int index)
{
    const QStringList names = {QObject::tr("Close window"), QObject::tr("Switch windows"),
                               QObject::tr("Show desktop"), QObject::tr("My computer"),
                               QObject::tr("Lock computer"), QObject::tr("Copy"),
                               QObject::tr("Cut"), QObject::tr("Paste"), QObject::tr("Find"),
                               QObject::tr("New"), QObject::tr("Print"), QObject::tr("Save")};
    return pick(names, index);
}

// subCode comes from the record's mode field; each case parses value its own way, as a single
// index or as a "mode,channel" pair.
QString DKeyFunctionNames::keyConfigName(int subCode, const QByteArray& value)
{
    switch (subCode) {
    case KeyConfigFunction::LockKeyboard:
        return QObject::tr("Lock keyboard");
    case KeyConfigFunction::WinKey:
        return pick({QObject::tr("Lock/Unlock Win"), QObject::tr("Lock win"),
                     QObject::tr("Unlock win")},
                    toInt(value.constData(), static_cast<std::size_t>(value.size())));
    case KeyConfigFunction::Layer:
        return pick({QObject::tr("Default layer"), QObject::tr("FN layer"),
                     QObject::tr("FN1 layer")},
                    toInt(value.constData(), static_cast<std::size_t>(value.size())));
    case KeyConfigFunction::PowerQuery:
        return QObject::tr("Power query");
    // Example: "0,1" gives "Bluetooth 2", a lone "0" gives "Unknow" because it names no channel,
    // and "1" or "1,3" gives "2.4G switching".
    case KeyConfigFunction::ConnectionSwitch: {
        int mode = 0, channel = 0;
        bool hasChannel = false;
        splitPair(value, &mode, &channel, &hasChannel);
        if (mode == 0) {
            if (!hasChannel)
                return unknown();
            return pick({QObject::tr("Bluetooth 1"), QObject::tr("Bluetooth 2"),
                         QObject::tr("Bluetooth 3")},
                        channel);
        }
        if (mode == 1)
            return QObject::tr("2.4G switching");
        if (mode == 2)
            return QObject::tr("USB switching");
        return unknown();
    }
    default:
        return unknown();
    }
}

// type picks the table and value indexes it; mode matters only for the close case, where 0 selects
// a table and 1 a fixed name.
QString DKeyFunctionNames::keyboardLightName(int type, int mode, int value)
{
    switch (type) {
    case KeyFunctionType::KeyboardLightList:
        return pick({QObject::tr("Overall light"), QObject::tr("Interaction light"),
                     QObject::tr("All light"), QObject::tr("Static")},
                    value);
    case KeyFunctionType::KeyboardLightBrightness:
        return pick({QObject::tr("Brightness +"), QObject::tr("Brightness -")}, value);
    case KeyFunctionType::KeyboardLightSpeed:
        return pick({QObject::tr("Speed +"), QObject::tr("Speed -")}, value);
    case KeyFunctionType::KeyboardLightDirection:
        return pick({QObject::tr("Direction +1"), QObject::tr("Direction -1"),
                     QObject::tr("Direction Loop")},
                    value);
    case KeyFunctionType::KeyboardLightColor:
        return pick({QObject::tr("Into full color"), QObject::tr("Top color changed"),
                     QObject::tr("Bottom color changed")},
                    value);
    case KeyFunctionType::KeyboardLightCustom:
        return pick({QObject::tr("Custom 1"), QObject::tr("Custom 2")}, value);
    case KeyFunctionType::KeyboardLightClose:
        if (mode == 0)
            return pick({QObject::tr("Close all"), QObject::tr("Close back light")}, value);
        if (mode == 1)
            return QObject::tr("Stop back light");
        return unknown();
    case KeyFunctionType::KeyboardLightRecording:
        return QObject::tr("Light recording");
    default:
        return unknown();
    }
}

// Same scheme as keyboardLightName, but the side-light list has no "Static" entry, so value 3
// there gives "Unknow".
QString DKeyFunctionNames::sideLightName(int type, int mode, int value)
{
    switch (type) {
    case KeyFunctionType::SideLightList:
        return pick({QObject::tr("Overall light"), QObject::tr("Interaction light"),
                     QObject::tr("All light")},
                    value);
    case KeyFunctionType::SideLightBrightness:
        return pick({QObject::tr("Brightness +"), QObject::tr("Brightness -")}, value);
    case KeyFunctionType::SideLightSpeed:
        return pick({QObject::tr("Speed +"), QObject::tr("Speed -")}, value);
    case KeyFunctionType::SideLightColor:
        return pick({QObject::tr("Into full color"), QObject::tr("Top color changed"),
                     QObject::tr("Bottom color changed")},
                    value);
    case KeyFunctionType::SideLightClose:
        if (mode == 0)
            return QObject::tr("Close side light");
        if (mode == 1)
            return QObject::tr("Stop side light");
        return unknown();
    default:
        return unknown();
    }
}

QString DKeyFunctionNames::gamePadName(int type, int value)
{
    if (type == KeyFunctionType::GamePadClassical) {
        // Seventeen fixed names take indices 0 to 16. "Button 1" to "Button 12" follow at 17 to
        // 28, and the arrows at 29 to 32.
        QStringList names = {
            QObject::tr("X Axis Left"), QObject::tr("X Axis Right"), QObject::tr("Y Axis Up"),
            QObject::tr("Y Axis Down"), QObject::tr("Z Axis Forward"),
            QObject::tr("Z Axis Backward"), QObject::tr("Z Rotation Forward"),
            QObject::tr("Z Rotation Backward"), QObject::tr("X Rotation Left"),
            QObject::tr("X Rotation Right"), QObject::tr("Y Rotation Up"),
            QObject::tr("Y Rotation Down"), QObject::tr("Throttle"), QObject::tr("Elevator"),
            QObject::tr("Accelerator"), QObject::tr("Rudder"), QObject::tr("Trigger Button")};
        for (int i = 1; i <= 12; ++i)
            names << QObject::tr("Button %1").arg(i);
        names << QObject::tr("Arrow Up") << QObject::tr("Arrow Down") << QObject::tr("Arrow Left")
              << QObject::tr("Arrow Right");
        return pick(names, value);
    }
    if (type == KeyFunctionType::GamePadXbox360) {
        const QStringList names = {
            QObject::tr("Left joystick Up"), QObject::tr("Left joystick Down"),
            QObject::tr("Left joystick Left"), QObject::tr("Left joystick Right"),
            QObject::tr("Right joystick Up"), QObject::tr("Right joystick Down"),
            QObject::tr("Right joystick Left"), QObject::tr("Right joystick Right"),
            QObject::tr("Left Trigger"), QObject::tr("Right Trigger"), QObject::tr("Button A"),
            QObject::tr("Button B"), QObject::tr("Button X"), QObject::tr("Button Y"),
            QObject::tr("Start"), QObject::tr("Select"), QObject::tr("Menu Button"),
            QObject::tr("Arrow Up"), QObject::tr("Arrow Down"), QObject::tr("Arrow Left"),
            QObject::tr("Arrow Right"), QObject::tr("Left joystick Press"),
            QObject::tr("Right joystick Press"), QObject::tr("Left Bumper"),
            QObject::tr("Right Bumper")};
        return pick(names, value);
    }
    return unknown();
}

// Example: "5,65": mask 5 has bits 0 and 2 set, giving "L_CTRL+L_ALT", then "+" and the map's name
// for 65 if the map holds it. A key code missing from the map leaves only the modifiers. Mask 0
// with no key gives an empty string.
QString DKeyFunctionNames::combinationName(const QByteArray& value, const QMap<int, QString>& keyNames)
{
    // Bit n of the mask, lowest first.
    static const char* const kModifiers[8] = {"L_CTRL", "L_SHIFT", "L_ALT", "L_WIN",
                                              "R_CTRL", "R_SHIFT", "R_ALT", "R_WIN"};
    int mask = 0, keyCode = 0;
    bool hasKey = false;
    splitPair(value, &mask, &keyCode, &hasKey);
    QStringList parts;
    for (int bit = 0; bit < 8; ++bit) {
        if (mask & (1 << bit))
            parts << QString::fromLatin1(kModifiers[bit]);
    }
    if (hasKey && keyNames.contains(keyCode))
        parts << keyNames.value(keyCode);
    return parts.join(QLatin1Char('+'));
}

QString DKeyFunctionNames::displayName(const keyOperateInfo& info, const Sources& sources,
                                       QString* detailOut)
{
    // Each field is parsed with its full array size as the bound, so toInt never reads past the
    // record even without a terminator.
    const int type = toInt(info.type, sizeof(info.type));
    const int mode = toInt(info.mode, sizeof(info.mode));
    // value is kept as bytes for the cases that use its text (text, application, profile id,
    // combination pair) and as an int for the indexed ones.
    const QByteArray valueBytes = fieldBytes(info.value, sizeof(info.value));
    const int value = toInt(valueBytes.constData(), static_cast<std::size_t>(valueBytes.size()));

    // A type no case claims, such as 11 to 18, keeps "Default" as its label and "Unknow" as its
    // detail.
    QString label = QObject::tr("Default");
    QString detail = unknown();

    switch (type) {
    case KeyFunctionType::Remap:
        label = QObject::tr("Remap Key");
        // Unlike the other cases, an unmapped key code here gives an empty detail, not "Unknow".
        detail = sources.keyNames.value(value, QString());
        break;
    case KeyFunctionType::Macro: {
        label = QObject::tr("Macro");
        // The whole macro list is read on each call. Nodes are matched on the decimal text of
        // value, so a stored "007" looks for "7".
        VelkanXmlNodeList list;
        if (!sources.macroXmlPath.isEmpty()
            && CVelkanXML_SelectMacroAllNodes(sources.macroXmlPath.constData(), &list)) {
            const std::string wanted = QByteArray::number(value).toStdString();
            for (const auto& node : list) {
                if (node.first == wanted) {
                    detail = QString::fromUtf8(node.second.c_str());
                    break;
                }
            }
        }
        break;
    }
    case KeyFunctionType::KeyCombination:
        label = QObject::tr("Key Combination");
        detail = combinationName(valueBytes, sources.keyNames);
        break;
    case KeyFunctionType::Multimedia:
        label = QObject::tr("Multimedia");
        detail = multimediaName(value);
        break;
    case KeyFunctionType::Mouse:
        label = QObject::tr("Mouse");
        detail = mouseName(value);
        break;
    case KeyFunctionType::Disable:
        label = QObject::tr("Disable");
        detail = QObject::tr("Disable");
        break;
    case KeyFunctionType::Text:
        label = QObject::tr("Text");
        detail = QString::fromUtf8(valueBytes);
        break;
    case KeyFunctionType::SwitchProfile: {
        label = QObject::tr("Switch Profile");
        // Zero-initialised, so fieldBytes finds a NUL in name even if the select call fills
        // nothing in.
        profileNodeInfo node{};
        // A profile the file does not hold keeps "Unknow".
        if (!sources.profileXmlPath.isEmpty()
            && CVelkanXML_SelectProfileNodeInfo(sources.profileXmlPath.constData(),
                                                valueBytes.constData(), &node)) {
            detail = QString::fromUtf8(fieldBytes(node.name, sizeof(node.name)));
        }
        break;
    }
    case KeyFunctionType::LaunchApplication:
        label = QObject::tr("Launch Application");
        detail = QString::fromUtf8(valueBytes);
        break;
    case KeyFunctionType::Shortcut:
        label = QObject::tr("Shortcuts");
        detail = shortcutName(value);
        break;
    // Only the label changes; the detail stays "Unknow".
    case KeyFunctionType::Unknown:
        label = QObject::tr("Unknow");
        break;
    case KeyFunctionType::KeyConfig:
        label = QObject::tr("Key Config");
        detail = keyConfigName(mode, valueBytes);
        break;
    case KeyFunctionType::SeniorKey: {
        label = QObject::tr("Senior Keys");
        std::list<seniorKeyInfo> list;
        // A senior key is matched on its id field against the parsed value. An empty list, an
        // empty path or a failed read all leave "Unknow".
        if (!sources.seniorKeyXmlPath.isEmpty()
            && CVelkanXML_SeniorKey_SelectAllInfoItem(sources.seniorKeyXmlPath.constData(), &list)
            && !list.empty()) {
            for (const auto& key : list) {
                if (key.id == value) {
                    detail = QString::fromUtf8(fieldBytes(key.name, sizeof(key.name)));
                    break;
                }
            }
        }
        break;
    }
    case KeyFunctionType::GamePadClassical:
    case KeyFunctionType::GamePadXbox360:
        label = QObject::tr("GamePad");
        detail = gamePadName(type, value);
        break;
    default:
        // Codes 20 to 27 and 30 to 34 are handled as ranges. Gaps such as 28, 29 or 35 fall
        // through with both defaults.
        if (type >= KeyFunctionType::KeyboardLightList
            && type <= KeyFunctionType::KeyboardLightRecording) {
            label = QObject::tr("Keyboard Light");
            detail = keyboardLightName(type, mode, value);
        } else if (type >= KeyFunctionType::SideLightList
                   && type <= KeyFunctionType::SideLightClose) {
            label = QObject::tr("Atmosphere Light");
            detail = sideLightName(type, mode, value);
        }
        break;
    }
    // The detail is optional; a null pointer just drops it.
    if (detailOut)
        *detailOut = detail;
    return label;
}

// The data manager's entry point: names from its key-name map and store paths.
QString DDataManager::functionDisplayName(keyOperateInfo info)
{
    DKeyFunctionNames::Sources sources;
    // Copies the data manager's current key-name map, so remap and combination details reflect the
    // layout loaded at this call.
    sources.keyNames = getKeyCodeNameMap();
    // One path buffer serves all three getters and is zeroed before each, so each path starts from
    // an all-zero buffer that fieldBytes cuts at the first NUL.
    char path[PathBufferSize] = {};
    getXmlMacroPath(path);
    sources.macroXmlPath = DKeyFunctionNames::fieldBytes(path, sizeof(path));
    std::memset(path, 0, sizeof(path));
    getXmlProfilePath(path);
    sources.profileXmlPath = DKeyFunctionNames::fieldBytes(path, sizeof(path));
    std::memset(path, 0, sizeof(path));
    getXmlSeniorKeyPath(path);
    sources.seniorKeyXmlPath = DKeyFunctionNames::fieldBytes(path, sizeof(path));
    QString detail;
    // Store paths that come back empty make their lookups find nothing, so those details stay
    // "Unknow".
    const QString label = DKeyFunctionNames::displayName(info, sources, &detail);
    // The detail goes back to the data manager through its setter, and only the label is returned
    // to the caller.
    setFunctionDetailName(detail);
    return label;
}
