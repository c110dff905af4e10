/*
 * Fills a KeyboardModelFacts from the SDK in two stages. The model info gives the picture size and
 * marks the model known, then the model's JSON text supplies the optional notch points, cap radius
 * and former names. A failure at any step returns what was filled so far, with defaults for the
 * rest.
 */
#include "KeyboardModelFacts.h"

#include <velkansdk/VelkanHid.h>

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Only a two-number array with both values in 0..512 is accepted; anything else leaves the default
// point untouched.
bool readPoint(const QJsonObject &o, const char *key, QPoint *out)
{
    const QJsonArray a = o.value(QLatin1String(key)).toArray();
    if (a.size() != 2 || !a.at(0).isDouble() || !a.at(1).isDouble())
        return false;
    const int x = a.at(0).toInt(-1), y = a.at(1).toInt(-1);
    if (x < 0 || y < 0 || x > 512 || y > 512)
        return false;
    *out = QPoint(x, y);
    return true;
}

} // namespace

KeyboardModelFacts KeyboardModelFacts::forModel(const QString &likeName)
{
    KeyboardModelFacts f;
    const QByteArray name = likeName.toUtf8();
    velkanModelInfo info;
    if (!CVelkanHid_GetModelInfo(name.constData(), &info))
        return f;
    f.known = true;
    f.pictureWidth = info.pictureWidth;
    f.pictureHeight = info.pictureHeight;

    // The first call, with no buffer, asks for the text length; a length that is not positive or
    // is over 1 MiB skips the JSON stage.
    const int len = CVelkanHid_GetModelJson(name.constData(), nullptr, 0);
    if (len <= 0 || len > (1 << 20))
        return f;
    // The buffer is one byte longer than the reported length, and truncating back to len keeps
    // only the reported text.
    QByteArray json(len + 1, '\0');
    CVelkanHid_GetModelJson(name.constData(), json.data(), json.size());
    json.truncate(len);
    // Text that is not a JSON object yields an empty object, so every field keeps its default.
    const QJsonObject o = QJsonDocument::fromJson(json).object();
    readPoint(o, "enterNotchLoad", &f.enterNotchLoad);
    readPoint(o, "enterNotchZoom", &f.enterNotchZoom);
    const int radius = o.value(QLatin1String("capRadius")).toInt(0);
    if (radius > 0 && radius <= 64)
        f.capRadius = radius;
    for (const QJsonValue &v : o.value(QLatin1String("formerLikeNames")).toArray()) {
        const QString name = v.toString();
        // Non-string entries become empty strings and are rejected by isPlainModelName; the
        // model's own name is rejected too.
        if (isPlainModelName(name) && name != likeName)
            f.formerLikeNames.append(name);
    }
    return f;
}

QStringList KeyboardModelFacts::namesOf(const QString &likeName)
{
    return QStringList{likeName} + forModel(likeName).formerLikeNames;
}

bool KeyboardModelFacts::isPlainModelName(const QString &likeName)
{
    if (likeName.isEmpty() || likeName.size() > 127 || likeName.startsWith(QLatin1Char('.')))
        return false;
    for (QChar c : likeName) {
        const ushort u = c.unicode();
        const bool ok = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '_'
                        || u == '-' || u == '.';
        if (!ok)
            return false;
    }
    return true;
}
