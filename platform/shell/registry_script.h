// The registrar's scripts, in the part of their language that the program's script uses: keys
// under the root HKCR, each named bare or in apostrophes (two for one), optionally marked
// NoRemove, with a string default value ("= s 'text'"), named string values
// ("val name = s 'text'") and subkeys in braces; "%MODULE%" stands for the program's path and
// "%%" for one '%'. Anything else in a script is refused.
#pragma once

#include <string>
#include <string_view>

#include "platform/shell/classes_root.h"

// Applies script to the classes root: registering creates its keys and sets their values,
// unregistering removes the values it names and every key it does not mark NoRemove, with
// their subkeys. False, with a message naming the line, for a script outside the language;
// root is then unchanged.
bool ApplyRegistryScript(std::string_view script, bool bRegister, std::string_view modulePath,
                         RegistryKey& root, std::string& error);
