#pragma once
// Reader of the key-layout files (":/images/configDir/KeyInfo_<model>.config",
// the soft-keyboard and the all-keys layouts). It checks a whole file before
// anyone builds widgets from it, so that a bad file is refused as a whole.
//
// Three readers use the format differently:
// - Picture: the header and rows 0 (side lights, when the header says so) to 6.
//   Rows 1 to 6 must all be there with exactly 22 entries, because every cell
//   of the 6 x 22 key grid gets a key cap.
// - SoftKeyboard: rows 1 to 6, header ignored, a missing row skipped.
// - KeyList: rows 1 to 3, only "Dec" and "Character".
#include <QByteArray>
#include <QString>
#include <QVector>

class LayoutJson;

struct KeyLayoutEntry
{
    int posX = 0;
    int posY = 0;
    int width = 0;
    int height = 0;
    int dec = 0;
    int qtDec = 0;
    QByteArray character; // raw bytes as stored in the file
};

struct SideLightEntry
{
    int posX = 0;
    int posY = 0;
    int width = 0;
    int height = 0;
    int index = 0;
    int validStatus = 0;
    int sidePosition = 0;
};

class KeyLayoutFile
{
public:
    enum Use { Picture, SoftKeyboard, KeyList };

    static constexpr int kRows = 6;
    static constexpr int kColumns = 22;
    static constexpr int kMaxSideLights = 64;
    static constexpr int kMaxRowEntries = 128;

    // Value limits; anything outside is refused.
    static constexpr int kMinPos = -64;
    static constexpr int kMaxPos = 4096;
    static constexpr int kMaxSize = 2048;
    static constexpr int kMinDec = -10;
    static constexpr int kMaxDec = 65535;
    // qtDec holds a Windows virtual key (0-255) or one of the codes the hooks
    // renumber keys to (Enter 999, keypad Enter 998, 981-988).
    static constexpr int kMaxQtDec = 999;

    // Parses and checks the text for one use. False: errorString() says why.
    bool parse(const QByteArray &text, Use use);
    QString errorString() const { return m_error; }

    bool hasHeader() const { return m_hasHeader; }
    bool sideLightHave() const { return m_sideLightHave; }
    bool specialEnterKey() const { return m_specialEnterKey; }
    int specialEnterKeyShape() const { return m_specialEnterKeyShape; }
    int hidDeviceType() const { return m_hidDeviceType; }

    const QVector<SideLightEntry> &sideLights() const { return m_sideLights; }
    // rows(r) for r = 1..6 (the file's "EveryKeyInfo_Row0<r>"); empty when absent.
    const QVector<KeyLayoutEntry> &row(int r) const { return m_rows[r]; }
    bool hasRow(int r) const { return m_rowPresent[r]; }

    // The caption rule: the value as a JSON printer writes it back, from the
    // local 8-bit code page, with every double quote removed. A stored double
    // quote and bar gives backslash and bar.
    static QString captionFromRaw(const QByteArray &raw);

    // Reads a resource (or file) whole; false when it cannot be opened.
    static bool readFile(const QString &path, QByteArray *out);

private:
    bool refuse(const QString &why);
    bool readKeyRow(const LayoutJson &array, int r, Use use);
    bool readSideLights(const LayoutJson &array);

    QString m_error;
    bool m_hasHeader = false;
    bool m_sideLightHave = false;
    bool m_specialEnterKey = false;
    int m_specialEnterKeyShape = 0;
    int m_hidDeviceType = 1;
    QVector<SideLightEntry> m_sideLights;
    QVector<KeyLayoutEntry> m_rows[kRows + 1];
    bool m_rowPresent[kRows + 1] = {};
};
