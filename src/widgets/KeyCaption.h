#pragma once
// A key's name where it becomes a button's text. A button reads "&" as the
// mark of its shortcut letter and hides it, so "7&" would show as "7": the
// ampersand is doubled to be drawn as itself. Labels show names unchanged.
#include <QString>

namespace KeyCaption {

inline QString onButton(QString keyName)
{
    return keyName.replace(QLatin1Char('&'), QLatin1String("&&"));
}

} // namespace KeyCaption
