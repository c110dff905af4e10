#pragma once
// Helpers of the upgrade tests: folder snapshots (type, mode, bytes or link
// target of every entry), key pairs and signed digest lists made at run time.
#include "trust/SignedDigestList.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QString>

#include <sys/stat.h>

namespace updatetest {

inline QMap<QString, QString> snapshot(const QString &root)
{
    QMap<QString, QString> out;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    const QDir base(root);
    while (it.hasNext()) {
        const QString path = it.next();
        struct stat st;
        if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
            continue;
        QString what = QString::number(st.st_mode, 8);
        if (S_ISLNK(st.st_mode)) {
            what += " -> " + QFile::symLinkTarget(path);
        } else if (S_ISREG(st.st_mode)) {
            QFile f(path);
            if (f.open(QIODevice::ReadOnly))
                what += " " + QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256).toHex();
        }
        out.insert(base.relativeFilePath(path), what);
    }
    return out;
}

inline bool writeFile(const QString &path, const QByteArray &data, int mode = 0644)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile::remove(path);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(data) != data.size())
        return false;
    f.close();
    return ::chmod(QFile::encodeName(path).constData(), mode_t(mode)) == 0;
}

inline QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

inline bool signList(const QString &listPath, const QString &privateKey);

// Lists every file under folder, at any depth, for version (no version line
// when empty) into listPath and signs it with privateKey. A release as the
// release tool lists it is AppRelease::listRelease's.
inline bool listAndSign(const QString &folder, const QString &listPath, const QString &privateKey,
                        const QString &version)
{
    QString error;
    const QByteArray list = SignedDigestList::listTree(folder, version, &error);
    if (list.isEmpty() || !writeFile(listPath, list))
        return false;
    return signList(listPath, privateKey);
}

inline bool signList(const QString &listPath, const QString &privateKey)
{
    QString error;
    const QByteArray signature = SignedDigestList::sign(readFile(listPath), privateKey, &error);
    return !signature.isEmpty() && writeFile(listPath + ".sig", signature);
}

// The update-server account in the user's settings, where the data manager
// reads it (so before its first use); returns the settings file's path.
inline QString writeUpdateAccount(const QString &address, const QString &user, const QString &password)
{
    const QString path =
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/UserConfig/VelkanConfig.ini";
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSettings settings(path, QSettings::IniFormat);
    settings.setValue("UpdateServer/ServerAddress", address);
    settings.setValue("UpdateServer/UserName", user);
    settings.setValue("UpdateServer/Password", password);
    return path;
}

// Runs the release tool (velkan-sign of the build) with arguments; its
// standard output and error go to output.
inline bool runReleaseTool(const QStringList &arguments, QString *output = nullptr)
{
    QProcess p;
    p.start(qEnvironmentVariable("VELKAN_BIN_DIR") + "/velkan-sign", arguments);
    const bool finished = p.waitForFinished(60000);
    if (output)
        *output = QString::fromLocal8Bit(p.readAllStandardOutput() + p.readAllStandardError());
    return finished && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// A release folder listed and signed as a release is made: with the release tool.
inline bool releaseWithTool(const QString &folder, const QString &version, const QString &privateKey,
                            QString *output = nullptr)
{
    return runReleaseTool({"list", folder, version, folder + ".sha256"}, output) &&
           runReleaseTool({"sign", privateKey, folder + ".sha256"}, output);
}

} // namespace updatetest
