#include "AppRelease.h"

#include "SignedDigestList.h"
#include "ftp/FTPManagerV2.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <sys/stat.h>

namespace {

const char kFolderPrefix[] = "AppDataUpdate_";

bool refuse(QString *error, const QString &text)
{
    if (error)
        *error = text;
    return false;
}

bool lstatOf(const QString &path, struct stat &st) { return ::lstat(QFile::encodeName(path).constData(), &st) == 0; }

QString parentOf(const QString &relative)
{
    const int cut = relative.lastIndexOf(QLatin1Char('/'));
    return cut < 0 ? QString() : relative.left(cut);
}

// Why the application could not deliver root as a release, or empty when it could.
QString undeliverable(const QString &root)
{
    QSet<QString> fetched{QString()};
    for (const QString &sub : AppRelease::subfolders())
        fetched.insert(sub);
    const QString where = QStringLiteral("the release folder and %1").arg(AppRelease::subfolders().join(QLatin1String(", ")));
    QStringList problems;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    const QDir base(root);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = base.relativeFilePath(path);
        struct stat st;
        if (!lstatOf(path, st)) {
            problems << QStringLiteral("%1 cannot be read").arg(relative);
            continue;
        }
        // Folders themselves are never fetched; what lies in them is judged on its own.
        if (S_ISDIR(st.st_mode))
            continue;
        if (S_ISLNK(st.st_mode))
            problems << QStringLiteral("%1 is a link; the application fetches plain files only").arg(relative);
        else if (!S_ISREG(st.st_mode))
            problems << QStringLiteral("%1 is not a plain file").arg(relative);
        else if (!fetched.contains(parentOf(relative)))
            problems << QStringLiteral("%1 lies outside the folders the application fetches (%2)").arg(relative, where);
        else if (!FTPManagerV2::isSafeName(it.fileName()) || !SignedDigestList::isSafeRelativePath(relative))
            problems << QStringLiteral("the name of %1 is refused by the application's download").arg(relative);
    }
    // The download fails on a folder that is missing or holds no entry at all.
    for (const QString &sub : AppRelease::subfolders()) {
        struct stat st;
        const QString path = root + QLatin1Char('/') + sub;
        if (!lstatOf(path, st) || !S_ISDIR(st.st_mode))
            problems << QStringLiteral("%1 is missing; the application fetches it").arg(sub);
        else if (QDir(path).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
            problems << QStringLiteral("%1 is empty; the application's download fails on an empty folder").arg(sub);
    }
    problems.sort();
    constexpr int kShown = 5;
    QString text = QStringList(problems.mid(0, kShown)).join(QLatin1String("; "));
    if (problems.size() > kShown)
        text += QStringLiteral("; and %1 more").arg(problems.size() - kShown);
    return text;
}

} // namespace

const QStringList &AppRelease::subfolders()
{
    static const QStringList folders{QStringLiteral("configDir"),   QStringLiteral("images"),
                                     QStringLiteral("images/hidImages"), QStringLiteral("translation"),
                                     QStringLiteral("UpdateFirmware"),   QStringLiteral("PreAddFolder01")};
    return folders;
}

bool AppRelease::isVersionText(const QString &version)
{
    static const QRegularExpression form(QStringLiteral("^[Vv]_\\d{1,4}\\.\\d{1,4}\\.\\d{1,4}$"));
    return form.match(version).hasMatch();
}

int AppRelease::compareVersions(const QString &a, const QString &b)
{
    auto strip = [](const QString &v) {
        QString s = v.trimmed();
        if (s.startsWith(QStringLiteral("V_"), Qt::CaseInsensitive))
            s = s.mid(2);
        return s.split(QLatin1Char('.'));
    };
    const QStringList fa = strip(a);
    const QStringList fb = strip(b);
    const int n = qMax(fa.size(), fb.size());
    for (int i = 0; i < n; ++i) {
        const QString x = i < fa.size() ? fa.at(i) : QStringLiteral("0");
        const QString y = i < fb.size() ? fb.at(i) : QStringLiteral("0");
        bool okX = false, okY = false;
        const qulonglong nx = x.toULongLong(&okX);
        const qulonglong ny = y.toULongLong(&okY);
        int c;
        if (okX && okY)
            c = nx < ny ? -1 : (nx > ny ? 1 : 0);
        else
            c = QString::compare(x, y, Qt::CaseInsensitive);
        if (c != 0)
            return c < 0 ? -1 : 1;
    }
    return 0;
}

QByteArray AppRelease::listRelease(const QString &givenRoot, const QString &version, QString *error)
{
    if (!isVersionText(version)) {
        refuse(error, QStringLiteral("%1 is not a version of the form V_x.yy.zz").arg(version));
        return QByteArray();
    }
    const QString root = QFileInfo(givenRoot).absoluteFilePath();
    struct stat st;
    if (!lstatOf(root, st) || !S_ISDIR(st.st_mode)) {
        refuse(error, QStringLiteral("%1 is not a folder").arg(givenRoot));
        return QByteArray();
    }
    // The server's folder name is the version the application asks for.
    const QString name = QFileInfo(root).fileName();
    const QString prefix = QLatin1String(kFolderPrefix);
    if (name.startsWith(prefix) && name.mid(prefix.size()).compare(version, Qt::CaseInsensitive) != 0) {
        refuse(error, QStringLiteral("the folder %1 is named for another version than %2").arg(name, version));
        return QByteArray();
    }
    const QString why = undeliverable(root);
    if (!why.isEmpty()) {
        refuse(error, QStringLiteral("the application could not download this release: %1").arg(why));
        return QByteArray();
    }
    return SignedDigestList::listTree(root, version, error);
}

bool AppRelease::loadList(SignedDigestList &list, const QString &listPath, const QString &publicKeyPath,
                          const QString &version, QString *error)
{
    if (!list.load(listPath, publicKeyPath, error))
        return false;
    if (list.version().isEmpty()) {
        list = SignedDigestList();
        return refuse(error, QStringLiteral("the digest list names no version"));
    }
    if (list.version().compare(version, Qt::CaseInsensitive) != 0) {
        const QString signedFor = list.version();
        list = SignedDigestList();
        return refuse(error, QStringLiteral("the digest list is signed for %1, not for %2").arg(signedFor, version));
    }
    return true;
}
