/*
 * A test builds a layout by filling keys through key(), setting the header and side-light fields,
 * and then calling text(), which writes them all out as one object of named rows. The object holds
 * the header, then row 00 for side lights, then rows 01 up to the value of rows with 22 entries
 * each, and always ends with row 07 holding one Mute key. Cells with no key are written as
 * placeholders, so every grid row keeps its full width whatever the test filled in.
 */
#pragma once
// Builds small picture layouts for the tests: a 6 x 22 grid of holes with the
// keys the test puts in, optional side lights and a header.
#include <QByteArray>
#include <QMap>
#include <QPair>
#include <QString>
#include <QVector>

struct FixtureKey
{
    int x, y, w, h, dec;
    QByteArray character; // JSON text of the value, quotes included
};

struct FixtureSideLight
{
    // Written out as PosX, PosY, Width, Height, Index, validStatus and SidePosition; the Mark
    // value is the same for every light.
    int x, y, w, h, index, valid, side;
};

class LayoutFixture
{
public:
    QMap<QPair<int, int>, FixtureKey> keys; // (row 0-5, column 0-21)
    QVector<FixtureSideLight> sideLights;
    bool header = true;
    // These three are written only into the header, so they have no effect when header is false.
    int sideLightHave = 0;
    int specialEnterKey = 0;
    int hidDeviceType = 4;
    // Only rows 0 to rows - 1 are written, so keys put at a row index of rows or more never appear
    // in the text.
    int rows = 6;

    // QMap::insert replaces a key already stored at the same row and column, so the last call for
    // a cell wins.
    void key(int row, int col, int x, int y, int w, int h, int dec, const QByteArray &character)
    {
        keys.insert({row, col}, FixtureKey{x, y, w, h, dec, character});
    }

    QByteArray text() const
    {
        QByteArray t = "{";
        QStringList parts;
        if (header)
            parts << QStringLiteral("\"Keyboard\": {\"KeyboardIntroduction\": \"Fixture\", \"sideLightHave\": %1, "
                                    "\"specialEnterKey\": %2, \"specialEnterKeyShape\": 1, \"hidDeviceType\": %3}")
                         .arg(sideLightHave).arg(specialEnterKey).arg(hidDeviceType);
        if (!sideLights.isEmpty()) {
            QStringList s;
            for (const FixtureSideLight &l : sideLights)
                s << QStringLiteral("{\"PosX\": %1, \"PosY\": %2, \"Width\": %3, \"Height\": %4, \"Index\": %5, "
                                    "\"validStatus\": %6, \"SidePosition\": %7, \"Mark\": \"0x01\"}")
                         .arg(l.x).arg(l.y).arg(l.w).arg(l.h).arg(l.index).arg(l.valid).arg(l.side);
            // Side lights go into row 00, and that row is left out entirely when there are none.
            parts << QStringLiteral("\"EveryKeyInfo_Row00\": [%1]").arg(s.join(QLatin1String(", ")));
        }
        for (int r = 0; r < rows; ++r) {
            QStringList e;
            for (int c = 0; c < 22; ++c) {
                auto it = keys.find({r, c});
                // An empty cell becomes a placeholder at -1, -1 with character "-", which keeps
                // each row at 22 entries.
                if (it == keys.end()) {
                    e << QStringLiteral("{\"PosX\": -1, \"PosY\": -1, \"Width\": 00, \"Height\": 00, \"Dec\": 00, "
                                        "\"qtDec\": 0, \"Character\": \"-\"}");
                } else {
                    e << QStringLiteral("{\"PosX\": %1, \"PosY\": %2, \"Width\": %3, \"Height\": %4, \"Dec\": %5, "
                                        "\"qtDec\": 0, \"Character\": %6}")
                             .arg(it->x).arg(it->y).arg(it->w).arg(it->h).arg(it->dec)
                             .arg(QString::fromLatin1(it->character));
                }
            }
            // Grid row 0 is named Row01, so the rows are numbered from one.
            parts << QStringLiteral("\"EveryKeyInfo_Row0%1\": [%2]").arg(r + 1).arg(e.join(QLatin1String(", ")));
        }
        parts << QStringLiteral("\"EveryKeyInfo_Row07\": [{\"PosX\": 5, \"PosY\": 5, \"Width\": 30, \"Height\": 30, "
                                "\"Dec\": 601, \"qtDec\": 0, \"Character\": \"Mute\"}]");
        t += parts.join(QLatin1String(", ")).toLatin1();
        return t + "}";
    }
};
