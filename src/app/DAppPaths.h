#pragma once
// Where the program's own read-only files are: pictures ("images") and
// translations ("translation"). A build tree and a copied folder keep them
// beside the executable; an installed program keeps them in
// <prefix>/share/velkan while the executable is in <prefix>/bin.
#include <QString>

class DAppPaths
{
public:
    // "<executable's folder>/<sub>" when it exists, else
    // "<executable's folder>/../share/velkan/<sub>" when that exists, else the first.
    static QString dataPath(const QString &sub);
    // The same lookup from a given executable folder.
    static QString dataPathFrom(const QString &appDir, const QString &sub);
};
