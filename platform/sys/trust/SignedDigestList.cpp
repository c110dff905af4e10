/*
 * Checks and produces Ed25519-signed lists of SHA-256 digests, calling libcrypto only through the
 * table bound at first use. On the checking side, load reads a list and its ".sig" file beside it,
 * verifySignature checks the raw bytes against a PEM public key, and only then does parse turn the
 * text into entries and an optional version. verifyTree then hashes each listed file under a root.
 * On the release side, generateKeyPair, listTree and sign make the key, the text and its
 * signature. Every failure returns false or empty and puts a reason in the optional error pointer.
 */
#include "SignedDigestList.h"

#include "CryptoApi.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QRegularExpression>
#include <QSet>

#include <cstdio>
#include <memory>
#include <sys/stat.h>

const char *const SignedDigestList::kPublicKeyFileName = "velkan-update.pub";
const char *const SignedDigestList::kSignatureSuffix = ".sig";

namespace {

// Guards g_publicKeyOverride so that a set and a read from different threads do not race; an empty
// value means no override.
QMutex g_overrideMutex;
QString g_publicKeyOverride;

// Every public function takes an optional error pointer; null means the caller does not want the
// reason.
void setError(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

// Only called once the library is loaded: every use starts from cryptoOrError().
const CryptoApi &crypto() { return *cryptoApi(); }

// libcrypto, opened on the first check; without it every check fails closed.
const CryptoApi *cryptoOrError(QString *error, const QString &what)
{
    const CryptoApi *api = cryptoApi();
    if (!api)
        setError(error, QStringLiteral("%1: %2").arg(what, QString::fromStdString(cryptoLibrary().errorString())));
    return api;
}

// The deleters go through the bound table, since libcrypto is opened at run time; unique_ptr never
// calls them for a null pointer, so a failed read or keygen frees nothing.
struct PkeyFree
{
    void operator()(EVP_PKEY *k) const { crypto().EVP_PKEY_free(k); }
};
struct CtxFree
{
    void operator()(EVP_MD_CTX *c) const { crypto().EVP_MD_CTX_free(c); }
};
using Pkey = std::unique_ptr<EVP_PKEY, PkeyFree>;
using MdCtx = std::unique_ptr<EVP_MD_CTX, CtxFree>;

// A missing file, unreadable PEM and a key of another type all give a null Pkey, so callers report
// them with one message. No password callback is passed.
Pkey readKey(const QString &path, bool isPrivate)
{
    FILE *f = std::fopen(QFile::encodeName(path).constData(), "rb");
    if (!f)
        return Pkey();
    EVP_PKEY *key = isPrivate ? crypto().PEM_read_PrivateKey(f, nullptr, nullptr, nullptr)
                              : crypto().PEM_read_PUBKEY(f, nullptr, nullptr, nullptr);
    std::fclose(f);
    Pkey owned(key);
    // Only Ed25519 keys pass, so the fixed 64-byte signature length that verify and sign rely on
    // matches the key.
    if (owned && crypto().EVP_PKEY_get_base_id(owned.get()) != EVP_PKEY_ED25519)
        return Pkey();
    return owned;
}

// The size check refuses an oversized file before reading it. Reading limit + 1 bytes also catches
// a file whose content exceeds its reported size, such as one that grew in between; with limit
// 1024, a read of 1025 bytes is refused.
bool readSmallFile(const QString &path, qint64 limit, QByteArray &out)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    if (f.size() > limit)
        return false;
    out = f.read(limit + 1);
    return out.size() <= limit;
}

} // namespace

QString SignedDigestList::defaultPublicKeyPath()
{
    {
        // The inner braces release the lock before the default path is built.
        QMutexLocker lock(&g_overrideMutex);
        if (!g_publicKeyOverride.isEmpty())
            return g_publicKeyOverride;
    }
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(kPublicKeyFileName);
}

void SignedDigestList::setPublicKeyPathOverride(const QString &path)
{
    QMutexLocker lock(&g_overrideMutex);
    g_publicKeyOverride = path;
}

// Examples: "bin/app" passes; "/etc/x" is refused by the first check; "a//b" and "a/" give an
// empty part; "./a" gives a "." part, which is why parse strips a leading "./" first.
bool SignedDigestList::isSafeRelativePath(const QString &path)
{
    if (path.isEmpty() || path.startsWith(QLatin1Char('/')) || path.contains(QLatin1Char('\\')))
        return false;
    for (const QChar c : path) {
        // Refuses C0 controls and DEL, so a path cannot hide a tab, carriage return or similar
        // byte.
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return false;
    }
    for (const QString &part : path.split(QLatin1Char('/'))) {
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String(".."))
            return false;
    }
    return true;
}

// Walks one part at a time with lstat, so a link anywhere along the path is refused, not only at
// the end. For "lib/x.so", root/lib must be a real directory and root/lib/x.so a regular file.
// root itself is not examined.
bool SignedDigestList::isPlainFileUnder(const QString &root, const QString &relative)
{
    if (!isSafeRelativePath(relative))
        return false;
    QString path = root;
    const QStringList parts = relative.split(QLatin1Char('/'));
    for (int i = 0; i < parts.size(); ++i) {
        path += QLatin1Char('/') + parts.at(i);
        struct stat st;
        if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
            return false;
        if (S_ISLNK(st.st_mode))
            return false;
        // Every part but the last must be a directory, and the last must be a regular file.
        const bool last = i == parts.size() - 1;
        if (last ? !S_ISREG(st.st_mode) : !S_ISDIR(st.st_mode))
            return false;
    }
    return true;
}

// *ok is false until hashing has finished, so any early return reports failure. toHex gives
// lowercase, which matches the lowercase digests parse stores, so the comparison can be bytewise.
QByteArray SignedDigestList::sha256Hex(const QString &filePath, bool *ok)
{
    if (ok)
        *ok = false;
    QFile f(filePath);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&f))
        return QByteArray();
    if (ok)
        *ok = true;
    return hash.result().toHex();
}

// Clears both members first, so a failed parse leaves an empty list, and verifyTree then refuses
// with "no digest list". Results are built in locals and committed only at the end.
bool SignedDigestList::parse(const QByteArray &text, QString *error)
{
    m_entries.clear();
    m_version.clear();
    if (text.size() > kMaxListBytes) {
        setError(error, QStringLiteral("the digest list is too long"));
        return false;
    }
    // 64 hex digits, one space, then ' ' or '*' (sha256sum's text or binary marker), then the
    // path, which may contain spaces. For "<64 hex>  bin/app" the path is "bin/app".
    static const QRegularExpression line(QStringLiteral("^([0-9a-fA-F]{64}) [ *](.+)$"));
    // 1 to 64 printable ASCII characters from '!' to '~', so the version text cannot contain a
    // space.
    static const QRegularExpression versionLine(QStringLiteral("^version ([!-~]{1,64})$"));
    QSet<QString> seen;
    QList<Entry> entries;
    QString version;
    // first is cleared by the first non-empty line, so blank lines may precede the version line.
    bool first = true;
    int number = 0;
    // A list with CRLF line ends keeps the "\r" in each path; isSafeRelativePath refuses it as a
    // control character.
    for (const QByteArray &raw : text.split('\n')) {
        // Empty lines are counted too, so the numbers in error texts match lines in the file.
        ++number;
        if (raw.isEmpty())
            continue;
        const QString decoded = QString::fromUtf8(raw);
        // Only the first line may name the version; anywhere else it is malformed.
        if (first) {
            first = false;
            const QRegularExpressionMatch v = versionLine.match(decoded);
            if (v.hasMatch()) {
                version = v.captured(1);
                continue;
            }
        }
        const QRegularExpressionMatch m = line.match(decoded);
        // fromUtf8 turns invalid bytes into U+FFFD, so checking for it refuses a line that is not
        // valid UTF-8. A literal U+FFFD is refused the same way.
        if (!m.hasMatch() || decoded.contains(QChar::ReplacementCharacter)) {
            setError(error, QStringLiteral("line %1 of the digest list is malformed").arg(number));
            return false;
        }
        QString path = m.captured(2);
        // Only one "./" is stripped: "././a" becomes "./a", and isSafeRelativePath then refuses
        // it.
        if (path.startsWith(QLatin1String("./")))
            path = path.mid(2);
        if (!isSafeRelativePath(path)) {
            setError(error, QStringLiteral("line %1 of the digest list leads out of its folder").arg(number));
            return false;
        }
        // Paths are compared after stripping, so "a" and "./a" count as a repeat.
        if (seen.contains(path)) {
            setError(error, QStringLiteral("line %1 of the digest list repeats a path").arg(number));
            return false;
        }
        seen.insert(path);
        // Lowercasing lets uppercase hex in the list match sha256Hex's output.
        entries << Entry{path, m.captured(1).toLower().toLatin1()};
    }
    // A list holding only a version line is refused as well.
    if (entries.isEmpty()) {
        setError(error, QStringLiteral("the digest list is empty"));
        return false;
    }
    m_entries = entries;
    m_version = version;
    return true;
}

// The signature is checked over the raw bytes before parsing, so parse only ever sees signed text.
// On any failure the members stay cleared.
bool SignedDigestList::load(const QString &listPath, const QString &publicKeyPath, QString *error)
{
    m_entries.clear();
    m_version.clear();
    QByteArray list;
    if (!readSmallFile(listPath, kMaxListBytes, list)) {
        setError(error, QStringLiteral("the digest list is missing or too long"));
        return false;
    }
    QByteArray signature;
    // The read allows up to 1024 bytes, but verifySignature then requires exactly 64.
    if (!readSmallFile(listPath + QLatin1String(kSignatureSuffix), 1024, signature)) {
        setError(error, QStringLiteral("the digest list's signature is missing"));
        return false;
    }
    if (!verifySignature(list, signature, publicKeyPath, error))
        return false;
    return parse(list, error);
}

// Stops at the first failure. Files under root that the list does not name are not examined.
bool SignedDigestList::verifyTree(const QString &root, QString *error) const
{
    if (m_entries.isEmpty()) {
        setError(error, QStringLiteral("no digest list"));
        return false;
    }
    for (const Entry &e : m_entries) {
        // Checking the path's shape before hashing keeps the hash from reading through a link.
        if (!isPlainFileUnder(root, e.path)) {
            setError(error, QStringLiteral("%1 is missing or not a plain file").arg(e.path));
            return false;
        }
        bool ok = false;
        const QByteArray digest = sha256Hex(root + QLatin1Char('/') + e.path, &ok);
        if (!ok || digest != e.sha256) {
            setError(error, QStringLiteral("%1 does not match its digest").arg(e.path));
            return false;
        }
    }
    return true;
}

// A linear scan with an exact compare against paths as parse stored them, without any "./" prefix.
bool SignedDigestList::contains(const QString &path) const
{
    for (const Entry &e : m_entries) {
        if (e.path == path)
            return true;
    }
    return false;
}

// Ed25519 takes no separate digest: init is given a null digest, and one EVP_DigestVerify call
// covers the whole data.
bool SignedDigestList::verifySignature(const QByteArray &data, const QByteArray &signature,
                                       const QString &publicKeyPath, QString *error)
{
    if (!cryptoOrError(error, QStringLiteral("the signature check could not start")))
        return false;
    Pkey key = readKey(publicKeyPath, false);
    if (!key) {
        setError(error, QStringLiteral("no usable public key at %1").arg(publicKeyPath));
        return false;
    }
    // An Ed25519 signature is 64 bytes; a wrong length is refused before libcrypto is started.
    if (signature.size() != 64) {
        setError(error, QStringLiteral("the signature has the wrong length"));
        return false;
    }
    MdCtx ctx(crypto().EVP_MD_CTX_new());
    if (!ctx || crypto().EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) != 1) {
        setError(error, QStringLiteral("the signature check could not start"));
        return false;
    }
    const int rc = crypto().EVP_DigestVerify(ctx.get(), reinterpret_cast<const unsigned char *>(signature.constData()),
                                    size_t(signature.size()), reinterpret_cast<const unsigned char *>(data.constData()),
                                    size_t(data.size()));
    // EVP_DigestVerify gives 1 for a valid signature, 0 for a bad one and a negative value on
    // error; anything but 1 is refused.
    if (rc != 1) {
        setError(error, QStringLiteral("the signature does not verify"));
        return false;
    }
    return true;
}

bool SignedDigestList::generateKeyPair(const QString &privateKeyPath, const QString &publicKeyPath, QString *error)
{
    if (!cryptoOrError(error, QStringLiteral("key generation failed")))
        return false;
    Pkey key(crypto().EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"));
    if (!key) {
        setError(error, QStringLiteral("key generation failed"));
        return false;
    }
    const QByteArray privName = QFile::encodeName(privateKeyPath);
    // With umask 077, fopen creates the file as 0666 & ~077 = 0600. The umask is process-wide, so
    // it is restored right after the open; the public key is then written under the usual mask.
    const mode_t old = ::umask(077);
    FILE *priv = std::fopen(privName.constData(), "wb");
    ::umask(old);
    if (!priv) {
        setError(error, QStringLiteral("cannot write %1").arg(privateKeyPath));
        return false;
    }
    // A null cipher writes the private key as unencrypted PEM.
    const bool privOk = crypto().PEM_write_PrivateKey(priv, key.get(), nullptr, nullptr, 0, nullptr, nullptr) == 1;
    std::fclose(priv);
    FILE *pub = std::fopen(QFile::encodeName(publicKeyPath).constData(), "wb");
    if (!pub) {
        setError(error, QStringLiteral("cannot write %1").arg(publicKeyPath));
        return false;
    }
    const bool pubOk = crypto().PEM_write_PUBKEY(pub, key.get()) == 1;
    std::fclose(pub);
    if (!privOk || !pubOk) {
        setError(error, QStringLiteral("writing the key pair failed"));
        return false;
    }
    return true;
}

QByteArray SignedDigestList::sign(const QByteArray &data, const QString &privateKeyPath, QString *error)
{
    if (!cryptoOrError(error, QStringLiteral("signing could not start")))
        return QByteArray();
    Pkey key = readKey(privateKeyPath, true);
    if (!key) {
        setError(error, QStringLiteral("no usable private key at %1").arg(privateKeyPath));
        return QByteArray();
    }
    MdCtx ctx(crypto().EVP_MD_CTX_new());
    if (!ctx || crypto().EVP_DigestSignInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) != 1) {
        setError(error, QStringLiteral("signing could not start"));
        return QByteArray();
    }
    // Ed25519 always yields 64 bytes, so the buffer is sized for it, and any other returned length
    // is treated as failure.
    QByteArray signature(64, '\0');
    size_t length = size_t(signature.size());
    if (crypto().EVP_DigestSign(ctx.get(), reinterpret_cast<unsigned char *>(signature.data()), &length,
                       reinterpret_cast<const unsigned char *>(data.constData()), size_t(data.size())) != 1 ||
        length != 64) {
        setError(error, QStringLiteral("signing failed"));
        return QByteArray();
    }
    return signature;
}

QByteArray SignedDigestList::listTree(const QString &givenRoot, const QString &version, QString *error)
{
    // An absolute root keeps relativeFilePath consistent with the paths the iterator returns.
    const QString root = QFileInfo(givenRoot).absoluteFilePath();
    QStringList files;
    // Hidden includes dot files. NoSymLinks leaves out links, and without FollowSymlinks linked
    // directories are not entered.
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDirIterator::Subdirectories);
    const QDir base(root);
    while (it.hasNext())
        files << base.relativeFilePath(it.next());
    // Sorting makes the text independent of directory order. The default compare is
    // case-sensitive, so "B" sorts before "a".
    files.sort();
    QByteArray out;
    // The version goes first because parse accepts it only as the first non-empty line.
    if (!version.isEmpty())
        out += "version " + version.toUtf8() + '\n';
    for (const QString &rel : files) {
        bool ok = false;
        const QByteArray digest = sha256Hex(root + QLatin1Char('/') + rel, &ok);
        if (!ok) {
            setError(error, QStringLiteral("cannot read %1").arg(rel));
            return QByteArray();
        }
        // Two spaces, as sha256sum writes them; parse reads the second one as the text marker.
        out += digest + "  " + rel.toUtf8() + '\n';
    }
    return out;
}
