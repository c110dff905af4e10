/*
 * Manages a keyboard's profile files through the Velkan XML SDK: it resolves per-device folders
 * (moving one kept under a former model name), lists and names profiles, fills new profiles with
 * default light, custom-light and trigger data, and runs create, delete, rename, restore, export
 * and import. Every method is static except those of NewFiles, which holds paths begun with
 * CVelkanXML_BeginNewFile until each is saved once. Operations take the layer file's path as bytes
 * and pass profile numbers to the SDK as decimal strings. The only state kept across calls is the
 * once-per-run flag in unsavableNotice.
 */
#include "DProfileStore.h"

#include "DDeviceDiscovery.h"
#include "KeyboardModelFacts.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <cstring>
#include <map>

namespace {
// Profile, set and trigger numbers reach the SDK as decimal text, e.g. 3 becomes "3".
QByteArray num(int n)
{
    return QByteArray::number(n);
}
// Indexed by the file kind 0-2; createLayerFile clamps the kind into that range and fills in 1 as
// the first profile's name.
const char *const kLayerFiles[] = {"Profile%1", "ProfileFN%1", "Magnetic%1"};

// "<user>/<name>/<serial>"; empty when either may not name a folder.
QString folderOf(const QString &userDir, const QString &likeName, const QString &sn)
{
    // Rejecting empty, ".", ".." and names with '/' keeps likeName to a single folder level under
    // userDir.
    if (!DDeviceDiscovery::isValidSerialNumber(sn) || likeName.isEmpty() || likeName.contains(QLatin1Char('/'))
        || likeName == QLatin1String("..") || likeName == QLatin1String("."))
        return QString();
    return userDir + QLatin1Char('/') + likeName + QLatin1Char('/') + sn;
}
} // namespace

namespace {
// The keyboard's folder under a short name its model had before, when one is
// there; empty otherwise.
QString formerFolderOf(const QString &userDir, const QString &likeName, const QString &sn)
{
    // Former names are tried in table order; the first one whose folder exists is taken.
    for (const QString &former : KeyboardModelFacts::forModel(likeName).formerLikeNames) {
        const QString old = folderOf(userDir, former, sn);
        if (!old.isEmpty() && QFileInfo(old).isDir())
            return old;
    }
    return QString();
}
} // namespace

QString DProfileStore::serialFolder(const QString &userDir, const QString &likeName, const QString &sn)
{
    const QString own = folderOf(userDir, likeName, sn);
    // An invalid input stays empty, and an existing own folder wins even when a former one also
    // exists.
    if (own.isEmpty() || QFileInfo::exists(own))
        return own;
    // A folder made under a former name and not moved yet (see
    // adoptFormerFolder) holds this keyboard's profiles: it is used where it lies.
    const QString former = formerFolderOf(userDir, likeName, sn);
    return former.isEmpty() ? own : former;
}

bool DProfileStore::adoptFormerFolder(const QString &userDir, const QString &likeName, const QString &sn)
{
    const QString own = folderOf(userDir, likeName, sn);
    // A former folder is only looked for when the own path is valid and nothing is there yet, so
    // an existing own folder is never replaced.
    const QString old = own.isEmpty() || QFileInfo::exists(own) ? QString() : formerFolderOf(userDir, likeName, sn);
    if (old.isEmpty())
        return false;
    // One rename moves the whole folder or nothing; a folder that cannot be
    // moved stays where it is and is used there.
    QDir dir;
    const QString parent = QFileInfo(own).path();
    // mkdir makes only one level, so the like-name folder is created under an existing userDir
    // before the rename; on failure serialFolder keeps returning the former folder.
    if ((!dir.exists(parent) && !dir.mkdir(parent)) || !dir.rename(old, own)) {
        qWarning() << "Profile folder" << old << "cannot be moved to" << own << "; it is used where it lies";
        return false;
    }
    qDebug() << "Profile folder" << old << "moved to" << own;
    // QDir::rmdir removes only an empty folder, so the former like-name folder goes only when no
    // other keyboard's folder is left in it.
    dir.rmdir(QFileInfo(old).path()); // only when nothing else is left in it
    return true;
}

QString DProfileStore::profileFolder(const QString &userDir, const QString &likeName, const QString &sn,
                                     int gamePadMode)
{
    const QString s = serialFolder(userDir, likeName, sn);
    if (s.isEmpty())
        return s;
    // Modes other than 0-2 use the serial folder itself; mode 1 gives "<serial
    // folder>/GamePadXbox360".
    switch (gamePadMode) {
    case 0:
        return s + QStringLiteral("/GamePadDisable");
    case 1:
        return s + QStringLiteral("/GamePadXbox360");
    case 2:
        return s + QStringLiteral("/GamePadClassical");
    default:
        return s;
    }
}

bool DProfileStore::ensureFolders(const QString &userDir, const QString &likeName, const QString &sn,
                                  int gamePadMode)
{
    // Checking validity first means nothing is moved or created for a bad serial number or name.
    if (folderOf(userDir, likeName, sn).isEmpty())
        return false;
    // The move comes before serialFolder so that `s` names the folder's place after it; if the
    // move failed, `s` is still the former folder.
    adoptFormerFolder(userDir, likeName, sn);
    const QString s = serialFolder(userDir, likeName, sn);
    QDir dir;
    // Parents come before children because each mkdir makes one level; when the mode has no
    // sub-folder the last entry equals `s` and is already there.
    const QStringList folders = {userDir, QFileInfo(s).path(), s, profileFolder(userDir, likeName, sn, gamePadMode)};
    for (const QString &f : folders) {
        if (!dir.exists(f) && !dir.mkdir(f)) {
            qDebug() << "Profile folder cannot be created:" << f;
            return false;
        }
    }
    return true;
}

QString DProfileStore::exportStartFolder(const QString &desktop, const QString &home)
{
    // A dialog started in a folder that does not exist cannot confirm anything.
    return !desktop.isEmpty() && QFileInfo(desktop).isDir() ? desktop : home;
}

QString DProfileStore::importStartFolder(const QString &lastExport, const QString &desktop, const QString &home)
{
    return !lastExport.isEmpty() && QFileInfo(lastExport).isDir() ? lastExport : exportStartFolder(desktop, home);
}

bool DProfileStore::canWriteIn(const QString &folder)
{
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return false;
    // The probe file is created and then removed when `probe` goes out of scope, so the folder is
    // left as it was.
    QTemporaryFile probe(folder + QStringLiteral("/.write-check-XXXXXX"));
    return probe.open();
}

bool DProfileStore::unsavableNotice(const QString &folder, QString *text)
{
    // The flag is static for the process: after the first call every later one returns false and
    // leaves *text alone, whatever the folder.
    static bool told = false;
    if (told)
        return false;
    told = true;
    if (text)
        *text = QObject::tr("Settings cannot be saved: the folder %1 is not writable").arg(QDir::toNativeSeparators(folder));
    return true;
}

QList<DProfileStore::Node> DProfileStore::profiles(const QByteArray &path)
{
    QList<Node> out;
    VelkanXmlNodeList list;
    CVelkanXML_SelectProFileAllNodes(path.constData(), &list);
    for (const auto &p : list) {
        bool ok = false;
        // Entries whose key is not an integer are skipped instead of failing the whole list.
        const int n = QString::fromStdString(p.first).toInt(&ok);
        if (!ok)
            continue;
        out.append(Node{n, QString::fromUtf8(p.second.c_str())});
    }
    return out;
}

bool DProfileStore::exists(const QByteArray &path, int number)
{
    return CVelkanXML_IsExistenceSelectProfileNode(path.constData(), num(number).constData());
}

QString DProfileStore::profileName(const QByteArray &path, int number, bool *ok)
{
    profileNodeInfo info;
    // Zeroing first means an unfound profile leaves no stray bytes, and strnlen below stops at the
    // field's end even without a terminating zero.
    memset(&info, 0, sizeof(info));
    const bool found = CVelkanXML_SelectProfileNodeInfo(path.constData(), num(number).constData(), &info);
    if (ok)
        *ok = found;
    if (!found)
        return QString();
    return QString::fromUtf8(info.name, static_cast<int>(strnlen(info.name, sizeof(info.name))));
}

QString DProfileStore::defaultName(int layer, int number)
{
    // Layer 1 with number 3 gives "ProfileFN3"; any other layer gives "Profile3".
    return (layer == 1 ? QStringLiteral("ProfileFN%1") : QStringLiteral("Profile%1")).arg(number);
}

int DProfileStore::nextNumber(const QList<Node> &list)
{
    // Uses the last listed entry, not the largest number and not a gap: entries 1 and 4 give 5, an
    // empty list gives 2.
    return (list.isEmpty() ? 1 : list.last().number) + 1;
}

colorInfoData DProfileStore::defaultLight(int zone)
{
    colorInfoData c;
    // Fields not set below stay zero from the memset; the zone goes into hidType.
    memset(&c, 0, sizeof(c));
    c.hidType = zone;
    c.ledType = 2;
    c.brightness = 3;
    c.speed = 3;
    c.colorR1 = 255;
    c.fullColorFlag = 1;
    return c;
}

void DProfileStore::addDefaultLightInfo(const QByteArray &path, int profile, bool lightSynchronize)
{
    const QByteArray p = num(profile);
    // One default light item per zone 0, 1 and 2; the synchronize status is written only when it
    // is set, otherwise left as the store has it.
    for (int zone = 0; zone < 3; ++zone)
        CVelkanXML_AddProFileLightInfoItem(path.constData(), p.constData(), defaultLight(zone));
    if (lightSynchronize)
        CVelkanXML_ModifyProFileLightSynchronizeStatus(path.constData(), p.constData(), 1);
}

void DProfileStore::addDefaultCustomLightNodes(const QByteArray &path, int profile, const Defaults &d)
{
    const QByteArray p = num(profile);
    struct SetDef
    {
        const char *name;
        const char *state;
        int flag;
    };
    // Five sets numbered 0-4: the first two named and in use with flags 0 and 1, the rest unused
    // and named from their position, so i = 2 gives "Custom 3".
    const SetDef sets[] = {{"Alphabets", "Using", 0}, {"WASD+Arrows", "Using", 1}, {nullptr, "UnUsing", -1},
                           {nullptr, "UnUsing", -1}, {nullptr, "UnUsing", -1}};
    for (int i = 0; i < 5; ++i) {
        const QByteArray name = sets[i].name ? QByteArray(sets[i].name)
                                             : QStringLiteral("Custom %1").arg(i + 1).toUtf8();
        CVelkanXML_AddProFileCustomLightNode(path.constData(), p.constData(), num(i).constData(),
                                             name.constData(), sets[i].state, sets[i].flag);
        // Only the two named sets get key data from the defaults resource; the other three stay
        // empty.
        if (i < 2)
            loadDefaultCustomLightData(path, profile, i, d);
    }
}

QString DProfileStore::customLightResource(int layoutCode, const QString &likeName)
{
    const QString dir = QStringLiteral(":/images/configDir/");
    const QString byModel = dir + QStringLiteral("customLightDefaultConfig_%1.xml").arg(likeName);
    // The model's file is tried first, then the layout code's, then the generic one; an empty
    // likeName skips the model step.
    if (!likeName.isEmpty() && QFile::exists(byModel))
        return byModel;
    const QString byLayout = dir + QStringLiteral("customLightDefaultConfig_%1.xml").arg(layoutCode);
    if (QFile::exists(byLayout))
        return byLayout;
    return dir + QStringLiteral("customLightDefaultConfig.xml");
}

void DProfileStore::loadDefaultCustomLightData(const QByteArray &path, int profile, int set, const Defaults &d)
{
    const QString resource = customLightResource(d.layoutCode, d.likeName);
    const QString fileName = QFileInfo(resource).fileName();
    QTemporaryDir tmp;
    QString copy;
    // The SDK reads from a file-system path, which cannot reach a Qt resource, so the resource is
    // copied into a temporary folder first; the folder is removed when `tmp` goes at the end of
    // the function.
    if (tmp.isValid()) {
        const QString target = tmp.path() + QLatin1Char('/') + fileName;
        if (QFile::copy(resource, target))
            copy = target;
    }
    if (copy.isEmpty()) {
        qDebug() << "Custom-light defaults not available:" << resource;
        return;
    }
    std::list<customLightDataInfo> list;
    // Reads the entries of set number `set` from the copy; the same set number is used for the
    // target profile.
    CVelkanXML_XmlCustomLightInfoSelectAll(copy.toLocal8Bit().constData(), num(set).constData(), &list);
    // One write of the file for the whole set, not one per key.
    CVelkanXML_AddProFileCustomLightDataList(path.constData(), num(profile).constData(), num(set).constData(), list);
}

std::list<axisTriggerDataInfo> DProfileStore::defaultTriggerList(const QList<Key> &keys, int maxSteps)
{
    std::list<axisTriggerDataInfo> out;
    for (const Key &k : keys) {
        // Keys without a code get no trigger entry.
        if (k.keyDec == 0)
            continue;
        axisTriggerDataInfo t;
        t.keyCode = k.keyDec;
        t.row = k.row;
        t.column = k.column;
        t.mode = 0;
        // Press and release points both start at half the step range by integer division: 40 steps
        // give 20, 41 also give 20.
        t.press = maxSteps / 2;
        t.release = maxSteps / 2;
        t.quickPress = 1;
        t.quickRelease = 1;
        out.push_back(t);
    }
    return out;
}

bool DProfileStore::NewFiles::begin(const QByteArray &path)
{
    // A path is held only when the SDK accepted it, so save() and saveAll() never write one it
    // refused.
    if (!CVelkanXML_BeginNewFile(path.constData()))
        return false;
    m_paths.append(path);
    return true;
}

bool DProfileStore::NewFiles::save(const QByteArray &path)
{
    // A path not held here is not written; once saved it is no longer held, so a second save() of
    // it returns false, and a failed write is not retried by saveAll().
    if (!m_paths.removeOne(path))
        return false;
    if (CVelkanXML_SaveNewFile(path.constData()))
        return true;
    qWarning() << "New profile file could not be written:" << path;
    return false;
}

void DProfileStore::NewFiles::saveAll()
{
    // Iterates a copy because save() removes paths from m_paths.
    const QList<QByteArray> paths = m_paths;
    for (const QByteArray &path : paths)
        save(path);
}

bool DProfileStore::createLayerFile(const QByteArray &path, int fileKind, const Defaults &d, NewFiles *keep)
{
    // An existing file returns false before begin(), so it is neither changed nor written.
    if (QFileInfo::exists(QString::fromLocal8Bit(path)))
        return false;
    NewFiles own;
    (keep ? keep : &own)->begin(path);
    CVelkanXML_CreateXMLFile(path.constData());
    // fileKind 1 gives "ProfileFN1", a kind out of range is clamped to 0 or 2.
    const QByteArray name = QString::fromLatin1(kLayerFiles[qBound(0, fileKind, 2)]).arg(1).toUtf8();
    CVelkanXML_CreateProFileXmlParentNode(path.constData(), "1", name.constData(), 0);
    CVelkanXML_ModifyXMLFileProfileIndex(path.constData(), 1);
    // Only kind 0 gets the light and custom-light defaults.
    if (fileKind == 0) {
        addDefaultLightInfo(path, 1, d.lightSynchronize);
        addDefaultCustomLightNodes(path, 1, d);
    }
    return true;
}

bool DProfileStore::createTriggerFile(const QByteArray &triggerPath, const QByteArray &profilePath, int current,
                                      const std::list<axisTriggerDataInfo> &defaults, NewFiles *keep)
{
    if (QFileInfo::exists(QString::fromLocal8Bit(triggerPath)))
        return false;
    NewFiles own;
    (keep ? keep : &own)->begin(triggerPath);
    const QList<Node> nodes = profiles(profilePath);
    CVelkanXML_CreateXMLFile(triggerPath.constData());
    // All ten nodes are always made; a profile listed in profilePath gets the defaults unless it
    // is `current`. With profiles 1, 2, 3 and current 2, nodes 1 and 3 get data.
    for (int n = 1; n <= kTriggerNodes; ++n) {
        const QByteArray name = QStringLiteral("TriggerData%1").arg(n).toUtf8();
        CVelkanXML_AxisTriggerData_CreateXmlParentNode(triggerPath.constData(), num(n).constData(),
                                                       name.constData());
        bool listed = false;
        for (const Node &node : nodes)
            listed = listed || node.number == n;
        if (listed && n != current)
            CVelkanXML_AxisTriggerData_AddDataInfoItem(triggerPath.constData(), defaults, num(n).constData());
    }
    return true;
}

bool DProfileStore::storeTriggerReadback(const QByteArray &triggerPath, int profile,
                                         const std::list<axisTriggerDataInfo> &answered)
{
    // Nothing answered means nothing to store, reported as success without a write.
    if (answered.empty())
        return true;
    // The store replaces entries by key code, so unanswered keys keep theirs.
    return CVelkanXML_AxisTriggerData_AddDataInfoItem(triggerPath.constData(), answered, num(profile).constData());
}

DProfileStore::Result DProfileStore::createProfile(const QByteArray &path, int layer, const Defaults &d,
                                                   const QByteArray &triggerPath, const QList<Key> &keys,
                                                   int maxSteps, int *newNumber)
{
    const QList<Node> list = profiles(path);
    // Counts listed profiles, so numbers above ten stay possible after deletions.
    if (list.size() >= kMaxProfiles)
        return Result::LimitReached;
    const int n = nextNumber(list);
    // The number is reported before the collision check, so a caller also learns which number was
    // taken.
    if (newNumber)
        *newNumber = n;
    if (exists(path, n))
        return Result::AlreadyExists;
    const QByteArray name = defaultName(layer, n).toUtf8();
    if (!CVelkanXML_CreateProFileXmlParentNode(path.constData(), num(n).constData(), name.constData(), 0))
        return Result::Failed;
    addDefaultLightInfo(path, n, d.lightSynchronize);
    if (layer == 0)
        addDefaultCustomLightNodes(path, n, d);
    // Trigger data is only added for the default layer and when a trigger file is given.
    if (layer == 0 && !triggerPath.isEmpty()) {
        // createTriggerFile made nodes 1-10 only; a higher number, e.g. 11 after profile 10
        // remains last, needs its node first.
        if (n > kTriggerNodes) {
            const QByteArray tname = QStringLiteral("TriggerData%1").arg(n).toUtf8();
            CVelkanXML_AxisTriggerData_CreateXmlParentNode(triggerPath.constData(), num(n).constData(),
                                                           tname.constData());
        }
        CVelkanXML_AxisTriggerData_AddDataInfoItem(triggerPath.constData(), defaultTriggerList(keys, maxSteps),
                                                   num(n).constData());
    }
    return Result::Ok;
}

DProfileStore::Result DProfileStore::deleteProfile(const QByteArray &path, int current,
                                                   const QByteArray &triggerPath, int *newCurrent)
{
    // Fewer than two profiles, including none, refuses, so the last profile is never deleted.
    if (profiles(path).size() < 2)
        return Result::TooFew;
    if (!triggerPath.isEmpty())
        CVelkanXML_AxisTriggerData_CleanNode(triggerPath.constData(), num(current).constData());
    if (!CVelkanXML_DeleteProFileSelectedNode(path.constData(), num(current).constData()))
        return Result::Failed;
    // The first listed remaining profile becomes the file's current index and is reported to the
    // caller.
    const QList<Node> after = profiles(path);
    if (!after.isEmpty()) {
        CVelkanXML_ModifyXMLFileProfileIndex(path.constData(), after.first().number);
        if (newCurrent)
            *newCurrent = after.first().number;
    }
    return Result::Ok;
}

DProfileStore::Result DProfileStore::renameProfile(const QByteArray &path, int number, const QString &name)
{
    // An empty name is treated like a cancelled dialog, not a store failure.
    if (name.isEmpty())
        return Result::NoSelection;
    // A field of N bytes keeps one for the terminating zero, so at most N - 1 UTF-8 bytes come
    // back whole, the same bound DProfileNameValidator uses.
    if (name.toUtf8().size() >= int(sizeof(profileNodeInfo::name)))
        return Result::Failed; // would not come back whole from the name field
    return CVelkanXML_ModifyProfileNodeInfo(path.constData(), num(number).constData(), name.toUtf8().constData())
        ? Result::Ok
        : Result::Failed;
}

DProfileStore::Result DProfileStore::restoreProfile(const QByteArray &path, int number, int layer,
                                                    const Defaults &d)
{
    bool ok = false;
    // The name is read before the node is deleted; an unreadable or empty name is replaced by the
    // layer's default name.
    QString name = profileName(path, number, &ok);
    if (!ok || name.isEmpty())
        name = defaultName(layer, number);
    const QByteArray p = num(number);
    CVelkanXML_DeleteProFileSelectedNode(path.constData(), p.constData());
    // The node is rebuilt under the same number, so its key functions and light settings start
    // from the defaults.
    if (!CVelkanXML_CreateProFileXmlParentNode(path.constData(), p.constData(), name.toUtf8().constData(), 0))
        return Result::Failed;
    addDefaultLightInfo(path, number, d.lightSynchronize);
    addDefaultCustomLightNodes(path, number, d);
    return Result::Ok;
}

QString DProfileStore::safeFileName(const QString &name)
{
    QString out;
    out.reserve(name.size());
    for (const QChar c : name) {
        if (c.category() == QChar::Other_Control || c == QLatin1Char('/') || c == QLatin1Char('\\')
            || c == QChar(0))
            out.append(QLatin1Char('_'));
        else
            out.append(c);
    }
    // Repeats until no ".." is left: "a...b" becomes "a_.b".
    while (out.contains(QStringLiteral("..")))
        out.replace(QStringLiteral(".."), QStringLiteral("_"));
    out = out.trimmed();
    // A leading dot becomes '_', so ".cfg" becomes "_cfg" and no hidden file is made.
    if (out.startsWith(QLatin1Char('.')))
        out.replace(0, 1, QLatin1Char('_'));
    // Keep the name well inside a file name's limit (255 bytes with ".xml").
    while (out.toUtf8().size() > 200)
        out.chop(1);
    // A name that sanitises to nothing, such as all spaces, falls back to "Profile".
    if (out.isEmpty())
        out = QStringLiteral("Profile");
    return out;
}

DProfileStore::Result DProfileStore::exportProfile(const QByteArray &path, int number, const QString &dir,
                                                   QString *target)
{
    if (dir.isEmpty())
        return Result::NoSelection;
    bool ok = false;
    const QString name = profileName(path, number, &ok);
    if (!ok)
        return Result::NotFound;
    const QString file = reserveFreeFile(dir, safeFileName(name), QStringLiteral(".xml"));
    // *target is set even when empty, so the caller sees that no file was reserved.
    if (target)
        *target = file;
    if (file.isEmpty())
        return Result::Failed;
    const QByteArray t = file.toLocal8Bit();
    // The SDK writes the profile into the empty file reserved above.
    if (CVelkanXML_ProFileExport(path.constData(), t.constData(), num(number).constData(), 0))
        return Result::Ok;
    QFile::remove(file); // our own empty reservation
    return Result::Failed;
}

QString DProfileStore::reserveFreeFile(const QString &dir, const QString &base, const QString &suffix)
{
    // "Name.xml", then "Name (2).xml", ...: a file already there is never
    // replaced. Creating the name exclusively claims it against a file that
    // appears meanwhile; the export then replaces only this empty file.
    for (int n = 1; n <= kMaxNameTries; ++n) {
        const QString file = dir + QLatin1Char('/') + DFreeName::numbered(base, n) + suffix;
        QFile f(file);
        // NewOnly fails when the file exists; then the next number is tried, up to kMaxNameTries.
        if (f.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return file;
        if (!f.exists())
            return QString(); // not creatable at all (folder missing or not writable)
    }
    return QString();
}

DProfileStore::Result DProfileStore::importProfile(const QByteArray &path, const QString &file)
{
    if (file.isEmpty())
        return Result::NoSelection;
    // The limit is checked before anything is copied, so a full file refuses without reading the
    // import.
    if (profiles(path).size() >= kMaxProfiles)
        return Result::LimitReached;
    // Work on a copy: the store sets aside files it cannot parse, and an
    // outside file must stay as the user has it.
    QTemporaryDir tmp;
    if (!tmp.isValid())
        return Result::Failed;
    const QString copy = tmp.path() + QStringLiteral("/import.xml");
    if (!QFile::copy(file, copy))
        return Result::Failed;
    const QByteArray c = copy.toLocal8Bit();
    const QList<Node> source = profiles(c);
    // The last listed profile of the file is imported, or number 1 when none is listed.
    const int sourceNumber = source.isEmpty() ? 1 : source.last().number;
    // A name the keyboard's profiles already use gets a number, as an export
    // does ("Profile2 (2)"), so that every list and picker tells them apart.
    // Only the private copy is renamed.
    bool named = false;
    const QString name = profileName(c, sourceNumber, &named);
    // When no name could be read, the profile is imported without the duplicate check.
    if (named) {
        QSet<QString> used;
        for (const Node &n : profiles(path))
            used.insert(n.name);
        // The free name is limited to the name field's byte size; an empty result means none could
        // be found and the import stops.
        const QString free = DFreeName::first(name, [&used](const QString &candidate) { return used.contains(candidate); },
                                              int(sizeof(profileNodeInfo::name)) - 1);
        if (free.isEmpty())
            return Result::Failed;
        // Renaming goes through renameProfile on the copy, so the same length rule applies and the
        // user's file keeps its name.
        if (free != name && renameProfile(c, sourceNumber, free) != Result::Ok)
            return Result::Failed;
    }
    // Imports the chosen profile from the private copy, never from the user's file.
    return CVelkanXML_ProFileImport(path.constData(), c.constData(), num(sourceNumber).constData()) ? Result::Ok
                                                                                                    : Result::Failed;
}
