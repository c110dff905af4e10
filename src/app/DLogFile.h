#pragma once
// The daily log: one file per day under "<app data>/logDir", every message with
// its level word; warnings and errors go to stderr as well.
#include <QDateTime>
#include <QString>
#include <QtGlobal>

// Creates "<app data>[/<subFolder>]/logDir" and deletes the log files ("*.log")
// in it created more than 7 days before `now` (exactly 7 days is kept); nothing
// else in the folder is touched. Returns the folder (native separators) and
// makes it the handler's folder.
QString clearOldLogFiles(const QString &subFolder, const QDateTime &now = QDateTime::currentDateTime());

// When a file was created: its birth time where the file system keeps one
// (statx), else its last modification.
QDateTime logFileCreationTime(const QString &path);

// The message handler installed with qInstallMessageHandler: appends every
// message as one line to today's file; warnings, criticals and fatals are also
// written to stderr.
void logMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &msg);

// One formatted line, without its line end; the first form is a debug line.
QString formatLogLine(const QString &file, int line, const QDateTime &when, const QString &msg);
QString formatLogLine(QtMsgType type, const QString &file, int line, const QDateTime &when, const QString &msg);
// "Debug", "Info", "Warning", "Critical" or "Fatal".
QString logLevelWord(QtMsgType type);

// The folder the handler writes into (set by clearOldLogFiles).
QString logDirPath();
