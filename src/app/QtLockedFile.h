#pragma once
// A file with an advisory whole-file lock (fcntl), as the single-application
// peer needs it: the lock says "an instance with this identifier runs".
#include <QFile>

class QtLockedFile : public QFile
{
public:
    enum LockMode { NoLock = 0, ReadLock, WriteLock };

    QtLockedFile();
    explicit QtLockedFile(const QString &name);
    ~QtLockedFile() override;

    bool open(OpenMode mode) override;
    // Takes the lock; with block false, fails at once when another process holds it.
    bool lock(LockMode mode, bool block = true);
    bool unlock();
    bool isLocked() const;
    LockMode lockMode() const;

private:
    LockMode m_lockMode = NoLock;
};
