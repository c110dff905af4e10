#pragma once
// The daily log: one file per day under "<app data>/logDir", debug messages only.
#include <QDateTime>
#include <QString>
#include <QtGlobal>

// Creates "<app data>[/<subFolder>]/logDir" and deletes the files in it whose last
// change lies more than 7 days before `now` (exactly 7 days is kept). Returns the
// folder (native separators) and makes it the handler's folder.
QString clearOldLogFiles(const QString &subFolder, const QDateTime &now = QDateTime::currentDateTime());

// The message handler installed with qInstallMessageHandler: appends each debug
// message as one line to today's file; all other types are dropped.
void logMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &msg);

// One formatted line, without its line end.
QString formatLogLine(const QString &file, int line, const QDateTime &when, const QString &msg);

// The folder the handler writes into (set by clearOldLogFiles).
QString logDirPath();
