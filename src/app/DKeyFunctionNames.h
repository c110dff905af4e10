#pragma once
// Display names of a key's function: a type label ("Macro", "Keyboard Light", ...)
// and a detail (the macro's name, the keys of a combination, "Brightness +", ...).
// Macro, profile and advanced-key names are read from the XML store at each call.
#include <QByteArray>
#include <QMap>
#include <QString>

#include <cstddef>

struct keyOperateInfo;

class DKeyFunctionNames
{
public:
    // Where names come from: the key-name map of the loaded layout and the three
    // store files (8-bit paths; empty ones find nothing).
    struct Sources
    {
        QMap<int, QString> keyNames;
        QByteArray macroXmlPath;
        QByteArray profileXmlPath;
        QByteArray seniorKeyXmlPath;
    };

    // The type label; *detail (when given) receives the detail.
    static QString displayName(const keyOperateInfo& info, const Sources& sources,
                               QString* detail);

    // The C atoi rule (leading blanks, optional sign, decimal digits; no digits
    // give 0) over at most maxLen bytes, clamped to the int range.
    static int toInt(const char* text, std::size_t maxLen);
    // NUL-terminated field of at most maxLen bytes as a byte array (never reads past).
    static QByteArray fieldBytes(const char* text, std::size_t maxLen);

    static QString multimediaName(int index);
    static QString mouseName(int index);
    static QString shortcutName(int index);
    static QString keyConfigName(int subCode, const QByteArray& value);
    static QString keyboardLightName(int type, int mode, int value);
    static QString sideLightName(int type, int mode, int value);
    static QString gamePadName(int type, int value);
    // "L_CTRL+L_SHIFT+A" from "mask,keyCode".
    static QString combinationName(const QByteArray& value, const QMap<int, QString>& keyNames);
};
