#pragma once
// The file a macro travels in between machines, and the small rules of the
// macro list that need no widget: the export writer, the checked import
// reader, the index and name of a new macro, and filling an event record.
//
// The reader accepts a file only as a whole: one error anywhere and nothing
// is returned, so an import never creates a half-read macro. Values go into
// fixed fields and on to the keyboard, so each one is checked here.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <list>

#include <velkansdk/VelkanXml.h>

namespace DMacroFile {

constexpr int kMaxDelay = 65535;

struct ReadResult
{
    bool ok = false;
    QString error;                       // the first refusal, for the log
    QStringList log;                     // dropped events and other notes
    std::list<macroEventInfo> events;    // only when ok
};

// The whole file as written by an export.
QByteArray write(const QString &index, const QString &name, const std::list<macroEventInfo> &events);
// Writes through QSaveFile: the target is replaced only by a complete file.
bool save(const QString &file, const QByteArray &content, QString *error);

ReadResult read(const QByteArray &content);
ReadResult readFile(const QString &file);

// A record from texts; every field is cut to its width, the code name at a
// UTF-8 character boundary.
macroEventInfo makeEvent(const QString &mark, int delay, const QString &type, int keyCode,
                         const QString &codeName, const QString &operateExplain);
macroEventInfo makeEvent(const QByteArray &mark, const QByteArray &delay, const QByteArray &type,
                         const QByteArray &keyCode, const QByteArray &codeName,
                         const QByteArray &operateExplain);
// The longest prefix of `utf8` of at most `maxBytes` bytes that ends on a
// character boundary.
QByteArray cutUtf8(const QByteArray &utf8, int maxBytes);

// The index Add gives a new macro: the smallest free one from 1, walking the
// listed (ascending) indexes.
int addIndex(const QList<int> &listed);
// The index Import gives: one above the last listed, 1 for an empty store.
int importIndex(const QList<int> &listed);
// The name Import gives: the file name up to its first ".", or
// "Macro<index>" when that is empty; numbered ("Macro1 (2)", ...) when a
// macro of `used` has it already.
QString importName(const QString &filePath, int index, const QStringList &used = QStringList());

// Decimal text to a number; non-numeric text reads as 0 (as the store's
// loaders do).
int toInt(const char *text);

} // namespace DMacroFile
