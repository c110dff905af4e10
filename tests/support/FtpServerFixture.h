#pragma once
// A loopback FTP server for one test (python3-pyftpdlib through
// ftp_test_server.py): its own port, its own root folder and account, and fault
// knobs (throttle, stall, cut, slow answers, odd listings) that apply from the
// next transfer on. Stopped by stop() or the destructor.
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <memory>

class FtpServerFixture
{
public:
    FtpServerFixture();
    ~FtpServerFixture();
    FtpServerFixture(const FtpServerFixture &) = delete;
    FtpServerFixture &operator=(const FtpServerFixture &) = delete;

    // Serves root (a fresh temporary folder when empty); false with a warning when
    // the server did not come up.
    bool start(const QString &root = QString(), const QString &user = QStringLiteral("velkan"),
               const QString &password = QStringLiteral("Upd4te-Pass"));
    void stop();
    bool isRunning() const;

    int port() const { return m_port; }
    QString address() const { return QStringLiteral("127.0.0.1:%1").arg(m_port); }
    QString root() const { return m_root; }
    QString user() const { return m_user; }
    QString password() const { return m_password; }

    // Replaces the fault knobs (see ftp_test_server.py); an empty object clears them.
    void setFaults(const QJsonObject &faults);
    // Writes a file below the root, making its folders.
    bool putFile(const QString &relativePath, const QByteArray &content);
    // What the server wrote to its standard error so far.
    QString serverOutput() const;

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_root;
    QString m_control;
    QString m_user;
    QString m_password;
    int m_port = 0;
    std::unique_ptr<QProcess> m_process;
};
