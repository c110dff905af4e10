/*
 * Installs an application update by building a staged copy of the application folder beside it,
 * laying the signed update files over that copy, checking it, then swapping the two folders and
 * starting the new executable. run drives the sequence: version checks, waiting for the running
 * copy to exit, verifying the update against its signed list, copyTree, overlay, a second check of
 * the staged copy, swap and start. Each failing step records its message through fail and returns
 * one of the status codes. The helpers use lstat and O_NOFOLLOW so links are copied as links,
 * never followed, and they fsync files and folders before the swap.
 */
#include "UpgradeInstaller.h"

#include "trust/AppRelease.h"
#include "trust/SignedDigestList.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#ifndef RENAME_EXCHANGE
// Linux's flag for renameat2; swap calls it through syscall(), so only the value is needed when
// the headers lack it.
#define RENAME_EXCHANGE (1 << 1)
#endif

namespace {

QByteArray native(const QString &path) { return QFile::encodeName(path); }

// lstat, not stat: for a symlink this reports the link itself.
bool lstatOf(const QString &path, struct stat &st) { return ::lstat(native(path).constData(), &st) == 0; }

// Copies one regular file with the given mode and flushes it to disk.
bool copyFile(const QString &from, const QString &to, mode_t mode)
{
    // O_NOFOLLOW makes a symlinked source fail to open instead of copying whatever it points to.
    const int in = ::open(native(from).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (in < 0)
        return false;
    ::unlink(native(to).constData());
    // The target is unlinked first and then created with O_EXCL, so the write never goes through a
    // link or into an existing file. It starts at 0600, and the real mode is applied only after
    // the content is written.
    const int out = ::open(native(to).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (out < 0) {
        ::close(in);
        return false;
    }
    bool ok = true;
    char buffer[65536];
    for (;;) {
        // EINTR retries the read; any other error stops the copy.
        const ssize_t got = ::read(in, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            ok = false;
            break;
        }
        if (got == 0)
            break;
        ssize_t done = 0;
        // Short writes are looped until the whole chunk is out.
        while (done < got) {
            const ssize_t put = ::write(out, buffer + done, size_t(got - done));
            if (put < 0) {
                if (errno == EINTR)
                    continue;
                ok = false;
                break;
            }
            done += put;
        }
        if (!ok)
            break;
    }
    // The mask keeps the setuid, setgid and sticky bits as well as the permissions. fsync makes
    // the content durable before the folder swap exposes it.
    ok = ok && ::fchmod(out, mode & 07777) == 0 && ::fsync(out) == 0;
    ::close(in);
    // close runs even after an earlier failure; its result is folded into ok. A partial target is
    // left behind, and run removes the whole staging folder.
    ok = ::close(out) == 0 && ok;
    return ok;
}

// Fsyncs a folder so that the entries created or renamed in it persist; errors are ignored.
void syncDir(const QString &path)
{
    const int fd = ::open(native(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

// Expects exactly four arguments, for example "/tmp/upd /opt/velkan velkan V_1.02.03". Both
// folders are passed through cleanPath before the checks, so a trailing separator is dropped.
bool UpgradeInstaller::parseArguments(const QStringList &arguments, UpgradeOptions &out, QString *error)
{
    auto refuse = [error](const QString &text) {
        if (error)
            *error = text;
        return false;
    };
    if (arguments.size() != 4)
        return refuse(QStringLiteral("usage: UpgradeAppTool <update folder> <application folder> <executable> <version>"));
    out.updateDir = QDir::cleanPath(arguments.at(0));
    out.appDir = QDir::cleanPath(arguments.at(1));
    out.exeName = arguments.at(2);
    out.version = arguments.at(3);
    if (!AppRelease::isVersionText(out.version))
        return refuse(QStringLiteral("the version is not of the form V_x.yy.zz"));
    // A bare file name keeps exePath directly inside the application folder.
    if (out.exeName.isEmpty() || out.exeName.contains(QLatin1Char('/')) || out.exeName == QLatin1String(".") ||
        out.exeName == QLatin1String(".."))
        return refuse(QStringLiteral("the executable must be a plain file name"));
    if (!QDir::isAbsolutePath(out.updateDir) || !QDir::isAbsolutePath(out.appDir))
        return refuse(QStringLiteral("the folders must be absolute paths"));
    if (out.appDir == QLatin1String("/"))
        return refuse(QStringLiteral("the application folder cannot be the root"));
    return true;
}

// Example: "/opt/velkan" with "V_1.02.03" gives "/opt/.velkan.upgrade-V_1.02.03", which has the
// same parent, so the rename-based swap stays on one filesystem.
QString UpgradeInstaller::stagingPath(const QString &appDir, const QString &version)
{
    const QFileInfo info(appDir);
    return info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".upgrade-") + version;
}

bool UpgradeInstaller::isRunning(const QString &exePath)
{
    // canonicalFilePath resolves links and is empty for a missing file, which counts as not
    // running.
    const QString wanted = QFileInfo(exePath).canonicalFilePath();
    if (wanted.isEmpty())
        return false;
    const QString self = QString::number(::getpid());
    // Scans the numeric /proc entries, skipping this process. An exe link that cannot be read
    // gives an empty target and never matches.
    const QStringList pids = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &pid : pids) {
        bool numeric = false;
        pid.toInt(&numeric);
        if (!numeric || pid == self)
            continue;
        const QString exe = QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(pid));
        if (exe == wanted)
            return true;
    }
    return false;
}

bool UpgradeInstaller::fail(const QString &text)
{
    m_error = text;
    return false;
}

// The source root must be a real folder, not a link. mkdir fails if the target already exists.
bool UpgradeInstaller::copyTree(const QString &from, const QString &to)
{
    struct stat root;
    if (!lstatOf(from, root) || !S_ISDIR(root.st_mode))
        return fail(QStringLiteral("%1 is not a folder").arg(from));
    if (::mkdir(native(to).constData(), 0700) != 0)
        return fail(QStringLiteral("cannot make %1").arg(to));
    QDirIterator it(from, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    const QDir base(from);
    QList<QPair<QString, mode_t>> dirModes;
    while (it.hasNext()) {
        const QString source = it.next();
        const QString target = to + QLatin1Char('/') + base.relativeFilePath(source);
        struct stat st;
        if (!lstatOf(source, st))
            return fail(QStringLiteral("cannot read %1").arg(source));
        if (S_ISLNK(st.st_mode)) {
            char buffer[4096];
            const ssize_t n = ::readlink(native(source).constData(), buffer, sizeof buffer - 1);
            if (n < 0 || ::symlink(QByteArray(buffer, int(n)).constData(), native(target).constData()) != 0)
                return fail(QStringLiteral("cannot copy the link %1").arg(source));
        } else if (S_ISDIR(st.st_mode)) {
            // Folders are created 0700 so they can be filled; their real modes are applied at the
            // end. Fifos, sockets and devices match no branch and are skipped.
            if (::mkdir(native(target).constData(), 0700) != 0)
                return fail(QStringLiteral("cannot make %1").arg(target));
            dirModes << qMakePair(target, st.st_mode);
        } else if (S_ISREG(st.st_mode)) {
            if (!copyFile(source, target, st.st_mode))
                return fail(QStringLiteral("cannot copy %1").arg(source));
        }
    }
    // Folder modes last, so that a read-only folder is still filled.
    for (int i = dirModes.size() - 1; i >= 0; --i) {
        ::chmod(native(dirModes.at(i).first).constData(), dirModes.at(i).second & 07777);
        // QDirIterator yields a folder before its contents, so walking backwards sets children
        // before their parents. A parent made unsearchable would otherwise block chmod on its
        // children.
        syncDir(dirModes.at(i).first);
    }
    ::chmod(native(to).constData(), root.st_mode & 07777);
    return true;
}

// Every folder on the way is checked with lstat; missing ones are made 0755. An existing target
// must be a regular file and keeps its mode. A new file gets (source & 0755) | 0644, so 0700
// becomes 0744, 0666 becomes 0644 and 0777 becomes 0755.
bool UpgradeInstaller::overlay(const QString &updateDir, const QStringList &files, const QString &staging)
{
    for (const QString &relative : files) {
        // Every folder on the way is a real folder of the staged copy, never a link out of it.
        QString folder = staging;
        const QStringList parts = relative.split(QLatin1Char('/'));
        for (int i = 0; i + 1 < parts.size(); ++i) {
            folder += QLatin1Char('/') + parts.at(i);
            struct stat st;
            if (lstatOf(folder, st)) {
                if (!S_ISDIR(st.st_mode) || S_ISLNK(st.st_mode))
                    return fail(QStringLiteral("%1 is not a folder in the application").arg(relative));
            } else if (::mkdir(native(folder).constData(), 0755) != 0) {
                return fail(QStringLiteral("cannot make the folder of %1").arg(relative));
            }
        }
        const QString target = staging + QLatin1Char('/') + relative;
        const QString source = updateDir + QLatin1Char('/') + relative;
        struct stat existing;
        mode_t mode;
        if (lstatOf(target, existing)) {
            if (!S_ISREG(existing.st_mode))
                return fail(QStringLiteral("%1 replaces something that is not a file").arg(relative));
            mode = existing.st_mode; // replaced files keep their mode
        } else {
            struct stat st;
            if (!lstatOf(source, st))
                return fail(QStringLiteral("%1 is missing from the update").arg(relative));
            mode = (st.st_mode & 0755) | 0644;
        }
        if (!copyFile(source, target, mode))
            return fail(QStringLiteral("cannot write %1").arg(relative));
        syncDir(QFileInfo(target).absolutePath());
    }
    syncDir(staging);
    return true;
}

// RENAME_EXCHANGE swaps two existing paths in one step. EINVAL (the filesystem lacks it) and
// ENOSYS (the kernel lacks it) fall back to renames; any other errno is left for run's message.
bool UpgradeInstaller::swap(const QString &a, const QString &b)
{
    if (::syscall(SYS_renameat2, AT_FDCWD, native(a).constData(), AT_FDCWD, native(b).constData(), RENAME_EXCHANGE) ==
        0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // Without an atomic exchange: three renames, undone on failure.
    const QString aside = b + QStringLiteral(".swap");
    // Fallback: b moves to b.swap, a moves to b, and b.swap moves to a.
    if (::rename(native(b).constData(), native(aside).constData()) != 0)
        return false;
    if (::rename(native(a).constData(), native(b).constData()) != 0) {
        ::rename(native(aside).constData(), native(b).constData());
        return false;
    }
    return ::rename(native(aside).constData(), native(a).constData()) == 0;
}

int UpgradeInstaller::run(const UpgradeOptions &o)
{
    // 1. The application ends first.
    const QString exePath = o.appDir + QLatin1Char('/') + o.exeName;
    struct stat appStat;
    // The application folder must be a real folder; a link to one is refused.
    if (!lstatOf(o.appDir, appStat) || !S_ISDIR(appStat.st_mode) || S_ISLNK(appStat.st_mode)) {
        fail(QStringLiteral("%1 is not an application folder").arg(o.appDir));
        return BadArguments;
    }
    // Never back to an older release, nor the same one again, whatever the server offered.
    if (!AppRelease::isVersionText(o.runningVersion)) {
        fail(QStringLiteral("the running version is not given"));
        return BadArguments;
    }
    // Equal versions count as not newer: V_1.02.00 offered while V_1.02.00 runs gives CheckFailed.
    if (AppRelease::compareVersions(o.version, o.runningVersion) <= 0) {
        fail(QStringLiteral("%1 is not newer than the running %2").arg(o.version, o.runningVersion));
        return CheckFailed;
    }
    QElapsedTimer clock;
    clock.start();
    // Polls every 100 ms until the executable is gone or waitMs has passed.
    while (isRunning(exePath)) {
        if (clock.elapsed() > o.waitMs) {
            fail(QStringLiteral("the application is still running"));
            return StillRunning;
        }
        QThread::msleep(100);
    }

    // 2. Every file of the update against the list signed for this version.
    SignedDigestList list;
    QString why;
    // The list sits beside the update folder: "/tmp/upd" is checked against "/tmp/upd.sha256",
    // which must be signed for o.version.
    if (!AppRelease::loadList(list, o.updateDir + QStringLiteral(".sha256"), o.publicKeyPath, o.version, &why) ||
        !list.verifyTree(o.updateDir, &why)) {
        fail(QStringLiteral("the update does not pass its check: %1").arg(why));
        return CheckFailed;
    }
    QStringList files;
    // Only the listed files are laid over the copy; anything else in the update folder is ignored.
    for (const SignedDigestList::Entry &e : list.entries())
        files << e.path;

    // 3. The new folder beside the old one: a copy with the update laid over it.
    const QString staging = stagingPath(o.appDir, o.version);
    // A leftover staging path is cleared first. A link is removed by itself, so removeRecursively
    // never walks into its target.
    if (QFileInfo::exists(staging) || QFileInfo(staging).isSymLink()) {
        if (QFileInfo(staging).isSymLink())
            QFile::remove(staging);
        else
            QDir(staging).removeRecursively();
    }
    // Any staging failure removes the partial copy; the message was already set by the failing
    // helper.
    if (!copyTree(o.appDir, staging) || !overlay(o.updateDir, files, staging)) {
        QDir(staging).removeRecursively();
        return StagingFailed;
    }
    // The files just staged are checked once more, in place.
    if (!list.verifyTree(staging, &why)) {
        fail(QStringLiteral("the staged copy does not pass its check: %1").arg(why));
        QDir(staging).removeRecursively();
        return StagingFailed;
    }
    // Prints "staged" and then blocks on stdin until EOF or an error, so a parent process can act
    // between staging and swap.
    if (o.holdAfterStaging) {
        std::fputs("staged\n", stdout);
        std::fflush(stdout);
        char c;
        while (::read(0, &c, 1) > 0) {
        }
    }

    // 4. Swap, start the new version; on failure swap back and start the old one.
    if (!swap(staging, o.appDir)) {
        fail(QStringLiteral("cannot swap the folders: %1").arg(QString::fromLocal8Bit(std::strerror(errno))));
        QDir(staging).removeRecursively();
        return SwapFailed;
    }
    // Syncing the parent folder makes the exchange of the two entries persist.
    syncDir(QFileInfo(o.appDir).absolutePath());
    // The new executable gets UpgradeAppOK and the version and runs in the application folder. If
    // it does not start, the folders are swapped back and the old executable is started without
    // arguments.
    if (!QProcess::startDetached(exePath, {QStringLiteral("UpgradeAppOK"), o.version}, o.appDir)) {
        const bool back = swap(staging, o.appDir);
        syncDir(QFileInfo(o.appDir).absolutePath());
        if (back) {
            QDir(staging).removeRecursively();
            QProcess::startDetached(exePath, {}, o.appDir);
            fail(QStringLiteral("the new version did not start; the old one is back"));
        } else {
            fail(QStringLiteral("the new version did not start and the old one could not be put back; it is in %1")
                     .arg(staging));
        }
        return StartFailed;
    }
    // The old folder now lies where the staging one was.
    QDir(staging).removeRecursively();
    // After the exchange, the staging path holds the old release, which has just been removed.
    return Ok;
}
