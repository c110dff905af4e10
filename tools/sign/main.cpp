// velkan-sign: keys and signed digest lists for application releases.
//   velkan-sign keygen <private.pem> <public.pem>
//   velkan-sign list <folder> <version> <list file>
//       the version line, then sha256sum lines of exactly the files the
//       application downloads; refuses a folder it could not deliver
//   velkan-sign sign <private.pem> <list file>     writes <list file>.sig
//   velkan-sign verify <public.pem> <list file> [<folder>]
//       prints the signed version
#include "trust/AppRelease.h"
#include "trust/SignedDigestList.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

namespace {

int usage()
{
    std::fprintf(stderr, "usage: velkan-sign keygen <private.pem> <public.pem>\n"
                         "       velkan-sign list <folder> <version> <list file>\n"
                         "       velkan-sign sign <private.pem> <list file>\n"
                         "       velkan-sign verify <public.pem> <list file> [<folder>]\n");
    return 2;
}

bool writeFile(const QString &path, const QByteArray &data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data) == data.size() && f.flush();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments().mid(1);
    if (a.isEmpty())
        return usage();
    QString error;
    const QString command = a.at(0);
    if (command == QLatin1String("keygen") && a.size() == 3) {
        if (!SignedDigestList::generateKeyPair(a.at(1), a.at(2), &error)) {
            std::fprintf(stderr, "velkan-sign: %s\n", qPrintable(error));
            return 1;
        }
        return 0;
    }
    if (command == QLatin1String("list") && a.size() == 4) {
        const QByteArray list = AppRelease::listRelease(a.at(1), a.at(2), &error);
        if (list.isEmpty() || !writeFile(a.at(3), list)) {
            std::fprintf(stderr, "velkan-sign: %s\n", qPrintable(error.isEmpty() ? QStringLiteral("nothing listed") : error));
            return 1;
        }
        return 0;
    }
    if (command == QLatin1String("sign") && a.size() == 3) {
        QFile f(a.at(2));
        if (!f.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "velkan-sign: cannot read %s\n", qPrintable(a.at(2)));
            return 1;
        }
        const QByteArray signature = SignedDigestList::sign(f.readAll(), a.at(1), &error);
        if (signature.isEmpty() || !writeFile(a.at(2) + QLatin1String(SignedDigestList::kSignatureSuffix), signature)) {
            std::fprintf(stderr, "velkan-sign: %s\n", qPrintable(error));
            return 1;
        }
        return 0;
    }
    if (command == QLatin1String("verify") && (a.size() == 3 || a.size() == 4)) {
        SignedDigestList list;
        if (!list.load(a.at(2), a.at(1), &error) || (a.size() == 4 && !list.verifyTree(a.at(3), &error))) {
            std::fprintf(stderr, "velkan-sign: %s\n", qPrintable(error));
            return 1;
        }
        if (list.version().isEmpty()) {
            std::fprintf(stderr, "velkan-sign: the list names no version; the application refuses it\n");
            return 1;
        }
        std::printf("version %s\n", qPrintable(list.version()));
        return 0;
    }
    return usage();
}
