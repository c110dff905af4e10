#pragma once
// Trust in downloaded updates: a list of SHA-256 digests ("<64 hex>  <path>",
// as sha256sum writes it), signed with Ed25519. An application release's list
// starts with the line "version <version text>", so that the signature covers
// which version the files are (AppRelease checks it). A digest fetched from the same
// server as the files only proves the transfer was whole; the signature, checked
// against a public key installed with the application, proves who made the list.
// Used by the application upgrade and the firmware upgrade alike.
#include <QByteArray>
#include <QList>
#include <QString>

class SignedDigestList
{
public:
    struct Entry
    {
        QString path;      // relative, "/"-separated, no "." or ".." parts
        QByteArray sha256; // 64 lowercase hex digits
    };

    static constexpr qint64 kMaxListBytes = 4 * 1024 * 1024;
    static const char *const kPublicKeyFileName; // beside the executable
    static const char *const kSignatureSuffix;   // list path + this

    // "<directory of the running executable>/<kPublicKeyFileName>", unless overridden.
    static QString defaultPublicKeyPath();
    // Tests point the check at a key of their own; an empty path restores the default.
    static void setPublicKeyPathOverride(const QString &path);

    // Reads listPath and listPath + kSignatureSuffix, verifies the signature and parses.
    bool load(const QString &listPath, const QString &publicKeyPath, QString *error);
    // Parses sha256sum lines after an optional first line "version <text>";
    // refuses absolute paths, "..", backslashes, control characters, duplicates
    // and malformed lines. A list without digest lines is refused too.
    bool parse(const QByteArray &text, QString *error);
    // Every listed file under root is a regular file reached without a link, and
    // its digest matches.
    bool verifyTree(const QString &root, QString *error) const;

    const QList<Entry> &entries() const { return m_entries; }
    // The signed "version" line's text; empty when the list has none.
    QString version() const { return m_version; }
    bool contains(const QString &path) const;

    static bool isSafeRelativePath(const QString &path);
    // True when no part of root/relative is a link and the file is a regular file.
    static bool isPlainFileUnder(const QString &root, const QString &relative);
    static QByteArray sha256Hex(const QString &filePath, bool *ok);

    static bool verifySignature(const QByteArray &data, const QByteArray &signature, const QString &publicKeyPath,
                                QString *error);
    // For releases and tests: a new Ed25519 key pair in PEM files (the private one 0600).
    static bool generateKeyPair(const QString &privateKeyPath, const QString &publicKeyPath, QString *error);
    // The 64-byte signature of data, or empty on failure.
    static QByteArray sign(const QByteArray &data, const QString &privateKeyPath, QString *error);
    // sha256sum text of every regular file under root (sorted), after a version
    // line when version is not empty. Releases go through AppRelease::listRelease.
    static QByteArray listTree(const QString &root, const QString &version, QString *error);

private:
    QList<Entry> m_entries;
    QString m_version;
};
