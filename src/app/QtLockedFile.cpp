/*
 * Wraps QFile with a POSIX record lock over the whole file and remembers the held mode; the file
 * must be open before lock or unlock can succeed.
 */
#include "QtLockedFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

QtLockedFile::QtLockedFile() = default;

QtLockedFile::QtLockedFile(const QString &name) : QFile(name) {}

QtLockedFile::~QtLockedFile()
{
    if (isOpen())
        unlock();
}

bool QtLockedFile::open(OpenMode mode)
{
    if (mode & QIODevice::Truncate) {
        qWarning("QtLockedFile::open(): Truncate mode not allowed.");
        return false;
    }
    return QFile::open(mode);
}

bool QtLockedFile::isLocked() const { return m_lockMode != NoLock; }

QtLockedFile::LockMode QtLockedFile::lockMode() const { return m_lockMode; }

bool QtLockedFile::lock(LockMode mode, bool block)
{
    if (!isOpen() || mode == NoLock)
        return false;
    // Asking again for the held mode succeeds without a system call; a different mode releases the
    // old lock first.
    if (mode == m_lockMode)
        return true;
    if (m_lockMode != NoLock)
        unlock();

    struct flock fl;
    std::memset(&fl, 0, sizeof fl);
    fl.l_whence = SEEK_SET;
    fl.l_start = 0;
    // A zero length covers from offset 0 to the end of the file, however far it grows.
    fl.l_len = 0;
    fl.l_type = (mode == ReadLock) ? F_RDLCK : F_WRLCK;
    const int cmd = block ? F_SETLKW : F_SETLK;
    int ret;
    // Only a blocking wait is retried after a signal interrupts it; a non-blocking try reports
    // failure at once.
    do {
        ret = ::fcntl(handle(), cmd, &fl);
    } while (ret == -1 && errno == EINTR && block);
    if (ret == -1)
        return false;
    m_lockMode = mode;
    return true;
}

bool QtLockedFile::unlock()
{
    if (!isOpen())
        return false;
    if (!isLocked())
        return true;
    struct flock fl;
    std::memset(&fl, 0, sizeof fl);
    fl.l_whence = SEEK_SET;
    fl.l_type = F_UNLCK;
    if (::fcntl(handle(), F_SETLKW, &fl) == -1)
        return false;
    m_lockMode = NoLock;
    return true;
}
