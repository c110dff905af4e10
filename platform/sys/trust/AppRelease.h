#pragma once
// What an application release is, shared by the release tool (velkan-sign),
// the download in the application and the upgrade program, so that the three
// agree: its version texts and their order, the folders the application
// fetches (only the files lying directly in the release folder and in its six
// subfolders), and its signed digest list, which names the release's version.
#include <QString>
#include <QStringList>

class SignedDigestList;

class AppRelease
{
public:
    // The subfolders fetched besides the release folder itself, in fetch order.
    static const QStringList &subfolders();

    // "V_" digits "." digits "." digits, letter case ignored.
    static bool isVersionText(const QString &version);
    // <0, 0, >0 as a is older, equal or newer; fields compare as numbers, case ignored.
    static int compareVersions(const QString &a, const QString &b);

    // The digest list of a release folder for version, as the application fetches
    // it; empty with the reason in error when the folder holds something the
    // application could not deliver (a file deeper or elsewhere, a link, a
    // subfolder missing or empty, a name the download refuses) or when the
    // folder is named for another version.
    static QByteArray listRelease(const QString &root, const QString &version, QString *error);

    // Loads a signed list and requires that it names exactly version: a list
    // signed for another version, or one from before lists named their version,
    // is refused.
    static bool loadList(SignedDigestList &list, const QString &listPath, const QString &publicKeyPath,
                         const QString &version, QString *error);
};
