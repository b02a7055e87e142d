// The file that stands for the classes root of the registry, which this platform lacks:
// <config>/<application name>/classes-root.ini, <config> being $XDG_CONFIG_HOME or ~/.config.
#pragma once

#include <QString>

#include "platform/shell/registry_tree.h"

// The file's path for the running application's name.
QString ClassesRootPath();

// Reads the file into root; a missing file reads as an empty root. Returns false with a message
// naming the file and the reason when it cannot be read or is malformed.
bool LoadClassesRoot(RegistryKey& root, QString& error);

// Writes root to the file through a temporary file renamed over the old one, creating the
// folder when needed, so that the file is either the old one or the new one. Returns false
// with a message naming the file and the reason on failure.
bool SaveClassesRoot(const RegistryKey& root, QString& error);
