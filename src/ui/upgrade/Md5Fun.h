#pragma once
// MD5 digests (RFC 1321) of a buffer or a file. A utility beside the upgrade
// code; nothing is accepted or refused on its word (downloads are checked
// against signed SHA-256 lists instead).
#include <QByteArray>
#include <QObject>
#include <QString>

// Digest of buffer as 32 lowercase hex digits and a NUL in textOut (at least
// 33 bytes); also printed to standard output.
void getMD5Result(const unsigned char *buffer, int length, char *textOut);

class Md5Fun : public QObject
{
    Q_OBJECT

public:
    static constexpr int kBlockSize = 0x10000;

    explicit Md5Fun(QObject *parent = nullptr);
    ~Md5Fun() override;

    // -1 when the file cannot be read or is empty; otherwise the byte-wise
    // comparison of the file's digest with expected (16 bytes): 0 when equal,
    // else the sign of the first differing byte.
    int compareFileMD5(const char *filePath, const unsigned char *expected);
    // On success digestOut holds exactly the 16 raw digest bytes; on failure it is left as it was.
    void getFileMD5(const QString &filePath, QByteArray *digestOut);

    // The 16 raw digest bytes of data.
    static QByteArray digest(const QByteArray &data);
};
