// Where the program keeps its files: its own folder under the user's configuration folder
// ($XDG_CONFIG_HOME, ~/.config when it is unset), and the settings' move out of the folder that
// older versions wrote them to.
#pragma once

#include <QString>

namespace ravune {

// <config>/<application name>: the settings and the classes root.
QString programConfigFolder();

// <config>/<application name>/<application name>.ini.
QString settingsFilePath();

// <config>/<application name>/classes-root.ini.
QString classesRootFilePath();

// <config>/Local AppWizard-Generated Applications/<application name>.ini, where earlier versions
// kept the settings; read only to move it, and removed with the settings.
QString oldSettingsFilePath();

// Moves the settings file and its damaged copy from the old folder to the program's, each only
// when the new place is free: a regular file through replaceFile with its mode, a symbolic link
// as the same link; the old one is removed once the new one is in place, and the old folder too
// when nothing else is left in it. Each move, and each failure, is one line "<program>: ..." on
// standard error. Returns the settings file to read and write in this run: the new one, or the
// old one when it could not be moved (it stays whole where it was).
QString moveOldSettings(const QString& program);

}  // namespace ravune
