#pragma once
// What the keyboard picture needs to know per model, read from the model
// table through the SDK: the photo size, the notch of an L-shaped Enter key
// (at load and at zoom) and the corner radius of round caps; and the short
// names the model had before, under which its profile folders may still lie.
// Fields the table does not carry take the usual values.
#include <QPoint>
#include <QString>
#include <QStringList>

struct KeyboardModelFacts
{
    bool known = false;          // the model is in the table
    int pictureWidth = 0;
    int pictureHeight = 0;
    QPoint enterNotchLoad{10, 30}; // "enterNotchLoad": [x, y]
    QPoint enterNotchZoom{10, 30}; // "enterNotchZoom": [x, y], scaled by the zoom ratio
    int capRadius = 0;             // "capRadius": round caps drawn with this radius
    QStringList formerLikeNames;   // "formerLikeNames": plain names only

    static KeyboardModelFacts forModel(const QString &likeName);
    // The like name, then the names the model had before: what a file made
    // for the model (a profile folder, a firmware image) may be named after.
    static QStringList namesOf(const QString &likeName);
    // A like name becomes part of resource and file paths: only letters,
    // digits, '_', '-' and '.' (not leading) are accepted.
    static bool isPlainModelName(const QString &likeName);
};
