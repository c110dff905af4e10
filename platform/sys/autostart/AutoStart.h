#pragma once
// Start with the session: an XDG autostart entry stands in for the per-user
// Run value. The entry is "<config>/autostart/<name>.desktop" whose command is
// the executable followed by " --AutoUp", so that the application can tell a
// start from the session from one by the user.
#include <QString>

namespace velkan {
namespace sys {

// The entry's file: $XDG_CONFIG_HOME (else ~/.config) + "/autostart/<appName>.desktop".
QString autoStartFilePath(const QString &appName);

// The Exec value for the executable: the path quoted as the Desktop Entry
// rules want it, then " --AutoUp". Empty when the path cannot be written
// safely (control characters).
QString autoStartExecLine(const QString &executablePath);

// Writes (atomically) or replaces the entry. False when it was not written.
bool setAutoStart(const QString &appName, const QString &executablePath);

// Removes the entry; true when no entry is left (also when there was none).
bool removeAutoStart(const QString &appName);

// True when the entry exists.
bool isAutoStartSet(const QString &appName);

} // namespace sys
} // namespace velkan
