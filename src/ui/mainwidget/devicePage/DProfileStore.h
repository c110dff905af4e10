#pragma once
// The device page's profile rules on top of the SDK's XML store: up to ten
// profiles per layer file, their numbers and default names, the defaults a new
// profile gets (light entries, custom-light sets, trigger data), the per-device
// folders, and export and import. No widgets: the page turns results into toasts.
#include <velkansdk/VelkanXml.h>

#include "DFreeName.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <list>

class DProfileStore
{
public:
    static constexpr int kMaxProfiles = 10;
    static constexpr int kTriggerNodes = 10;

    struct Node
    {
        int number = 0;
        QString name;
    };

    // A key of the loaded layout: its code and matrix position.
    struct Key
    {
        int keyDec = 0;
        int row = 0;
        int column = 0;
    };

    // What the defaults of a new profile depend on.
    struct Defaults
    {
        int layoutCode = 0;
        QString likeName;
        bool lightSynchronize = false;
    };

    enum class Result {
        Ok,
        LimitReached,   // ten profiles already
        AlreadyExists,  // the new number is taken
        TooFew,         // deleting the last profile
        NotFound,       // the profile cannot be read
        NoSelection,    // no folder or file chosen
        Failed,         // the store refused
    };

    // --- folders --------------------------------------------------------------
    // "<user>/<like name>/<serial>" and, for a gamepad mode 0-2, the mode's
    // sub-folder. Empty when the serial number may not name a folder. While
    // that folder does not exist, one under a short name the model had before
    // (the model table's "formerLikeNames") is taken when it exists.
    static QString serialFolder(const QString &userDir, const QString &likeName, const QString &sn);
    static QString profileFolder(const QString &userDir, const QString &likeName, const QString &sn,
                                 int gamePadMode);
    // Moves "<user>/<former name>/<serial>" to "<user>/<like name>/<serial>"
    // in one rename when only the former exists; true when it was moved.
    static bool adoptFormerFolder(const QString &userDir, const QString &likeName, const QString &sn);
    // Creates the folders of profileFolder(), after moving a folder kept under
    // a former name; false when the serial number is not valid or a folder
    // cannot be made.
    static bool ensureFolders(const QString &userDir, const QString &likeName, const QString &sn,
                              int gamePadMode);
    // Where the export dialog starts: the desktop folder when it exists, else home.
    static QString exportStartFolder(const QString &desktop, const QString &home);
    // Where the import dialog starts: the folder of the last export while it
    // exists, else where the export dialog starts.
    static QString importStartFolder(const QString &lastExport, const QString &desktop, const QString &home);

    // Whether a file can be written in `folder` now (tried, not guessed from
    // the permission bits).
    static bool canWriteIn(const QString &folder);
    // The notice for settings that cannot be saved in `folder`; true only the
    // first time per run, so the user is told once.
    static bool unsavableNotice(const QString &folder, QString *text);

    // --- listing ----------------------------------------------------------------
    static QList<Node> profiles(const QByteArray &path);
    static bool exists(const QByteArray &path, int number);
    static QString profileName(const QByteArray &path, int number, bool *ok = nullptr);
    static QString defaultName(int layer, int number); // "Profile%1" / "ProfileFN%1"
    // Number of the next profile: last listed + 1 (2 when none is listed).
    static int nextNumber(const QList<Node> &list);

    // --- defaults -----------------------------------------------------------------
    static colorInfoData defaultLight(int zone);
    static void addDefaultLightInfo(const QByteArray &path, int profile, bool lightSynchronize);
    static void addDefaultCustomLightNodes(const QByteArray &path, int profile, const Defaults &d);
    // Resource path of the custom-light defaults that fit the keyboard.
    static QString customLightResource(int layoutCode, const QString &likeName);
    static void loadDefaultCustomLightData(const QByteArray &path, int profile, int set,
                                           const Defaults &d);
    static std::list<axisTriggerDataInfo> defaultTriggerList(const QList<Key> &keys, int maxSteps);

    // New files built in memory and written once each (CVelkanXML_BeginNewFile),
    // instead of once per call that fills them: begin() claims a path nothing
    // is at yet, save() writes one file begun here, and whatever is still held
    // is written when the set goes.
    class NewFiles
    {
    public:
        NewFiles() = default;
        NewFiles(const NewFiles &) = delete;
        NewFiles &operator=(const NewFiles &) = delete;
        ~NewFiles() { saveAll(); }

        bool begin(const QByteArray &path);
        // False when it was not begun here or could not be written.
        bool save(const QByteArray &path);
        void saveAll();

    private:
        QList<QByteArray> m_paths;
    };

    // New layer file with profile 1 and its defaults (the light defaults and
    // custom-light sets only for the default layer, layer 0), written once:
    // at the return, or by `keep` when given (the caller adds to it first).
    // Existing files are left untouched; returns whether the file was created.
    static bool createLayerFile(const QByteArray &path, int fileKind, const Defaults &d,
                                NewFiles *keep = nullptr);
    // New trigger-data file: nodes 1-10; the default list for every profile of
    // profilePath other than `current`. Written once, as createLayerFile().
    static bool createTriggerFile(const QByteArray &triggerPath, const QByteArray &profilePath,
                                  int current, const std::list<axisTriggerDataInfo> &defaults,
                                  NewFiles *keep = nullptr);
    // Stores what the keyboard reported for the keys it answered; the stored
    // entries of keys that got no answer stay as they were.
    static bool storeTriggerReadback(const QByteArray &triggerPath, int profile,
                                     const std::list<axisTriggerDataInfo> &answered);

    // --- operations -------------------------------------------------------------------
    // layer 0 default, 1 Fn. magnetic: the trigger data file gets the defaults.
    static Result createProfile(const QByteArray &path, int layer, const Defaults &d,
                                const QByteArray &triggerPath, const QList<Key> &keys,
                                int maxSteps, int *newNumber);
    // Deletes `current`; the first remaining profile becomes current.
    static Result deleteProfile(const QByteArray &path, int current, const QByteArray &triggerPath,
                                int *newCurrent);
    static Result renameProfile(const QByteArray &path, int number, const QString &name);
    // The profile loses its key functions and light settings, keeps number and name.
    static Result restoreProfile(const QByteArray &path, int number, int layer, const Defaults &d);
    // Writes the profile into dir as "<sanitised name>.xml", or "<name> (2).xml"
    // and so on when that exists; *target gets the file.
    static Result exportProfile(const QByteArray &path, int number, const QString &dir,
                                QString *target);
    // Adds the last profile of `file` (a copy of it is read, so a file of the
    // wrong kind is neither renamed nor changed). A name that a profile of
    // `path` already has comes in numbered: "Profile2 (2)", "Profile2 (3)", ...
    static Result importProfile(const QByteArray &path, const QString &file);

    // A profile name made safe as a file name: no separators, no "..", no
    // control characters, not empty.
    static QString safeFileName(const QString &name);
    // Creates and returns the first free "<base><suffix>", "<base> (2)<suffix>", ...
    // in dir; empty when none could be created.
    static QString reserveFreeFile(const QString &dir, const QString &base, const QString &suffix);
    static constexpr int kMaxNameTries = DFreeName::kMaxTries;
};
