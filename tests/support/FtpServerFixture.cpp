/*
 * Runs a Python FTP server script as a child process for tests, serving a given root directory or
 * a fresh temporary one. start() stops any earlier server, resets the fault control file, launches
 * python3 with the script, root, credentials and control path, and waits for the server to print
 * its port. setFaults() rewrites the JSON control file, which the server reads as it runs. stop(),
 * which the destructor also calls, ends the process and clears the port.
 */
#include "FtpServerFixture.h"

#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QProcessEnvironment>

#include <cstdio>

namespace {

QString scriptPath()
{
    const QString source = qEnvironmentVariable("VELKAN_SOURCE_DIR");
    return source + QStringLiteral("/tests/support/ftp_test_server.py");
}

} // namespace

FtpServerFixture::FtpServerFixture() = default;

FtpServerFixture::~FtpServerFixture() { stop(); }

bool FtpServerFixture::start(const QString &root, const QString &user, const QString &password)
{
    // Stopping first means a second start() never leaves the earlier server running; the new
    // QTemporaryDir replaces the old one.
    stop();
    m_dir = std::make_unique<QTemporaryDir>();
    if (root.isEmpty()) {
        m_root = m_dir->path() + QStringLiteral("/root");
        QDir().mkpath(m_root);
    } else {
        m_root = root;
    }
    m_control = m_dir->path() + QStringLiteral("/faults.json");
    m_user = user;
    m_password = password;
    // The control file exists and holds an empty object before the server starts, so it begins
    // with no faults.
    setFaults(QJsonObject());

    m_process = std::make_unique<QProcess>();
    m_process->setProcessChannelMode(QProcess::SeparateChannels);
    m_process->start(QStringLiteral("/usr/bin/python3"),
                     {scriptPath(), m_root, m_user, m_password, m_control});
    if (!m_process->waitForStarted(10000)) {
        qWarning() << "FtpServerFixture: python3 did not start";
        return false;
    }
    // The server prints its port once it listens.
    QByteArray out;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 15000) {
        // Gives up early only when no output came within 500 ms and the process has exited;
        // otherwise it keeps polling until 15 s pass.
        if (!m_process->waitForReadyRead(500) && m_process->state() != QProcess::Running)
            break;
        out += m_process->readAllStandardOutput();
        const int at = out.indexOf("PORT ");
        const int end = out.indexOf('\n', at);
        // For output "PORT 2121\n": at is 0, end is 9, and mid(5, 4) gives "2121".
        if (at >= 0 && end > at) {
            m_port = out.mid(at + 5, end - at - 5).trimmed().toInt();
            return m_port > 0;
        }
    }
    qWarning().noquote() << "FtpServerFixture: no port from the server:" << m_process->readAllStandardError();
    return false;
}

void FtpServerFixture::stop()
{
    if (m_process) {
        if (m_process->state() != QProcess::NotRunning) {
            m_process->terminate();
            // Falls back to kill() when the process ignores terminate() for 5 s.
            if (!m_process->waitForFinished(5000)) {
                m_process->kill();
                m_process->waitForFinished(5000);
            }
        }
        m_process.reset();
    }
    m_port = 0;
}

bool FtpServerFixture::isRunning() const { return m_process && m_process->state() == QProcess::Running; }

void FtpServerFixture::setFaults(const QJsonObject &faults)
{
    // Written whole and renamed, so that the server never reads half a file.
    const QString temp = m_control + QStringLiteral(".new");
    QFile f(temp);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        f.write(QJsonDocument(faults).toJson(QJsonDocument::Compact));
        f.close();
        ::rename(QFile::encodeName(temp).constData(), QFile::encodeName(m_control).constData());
    }
}

bool FtpServerFixture::putFile(const QString &relativePath, const QByteArray &content)
{
    const QString path = m_root + QLatin1Char('/') + relativePath;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // True only when every byte of the content was written.
    return f.write(content) == content.size();
}

QString FtpServerFixture::serverOutput() const
{
    // Returns only the stderr not read before; each call consumes what it returns.
    return m_process ? QString::fromUtf8(m_process->readAllStandardError()) : QString();
}
