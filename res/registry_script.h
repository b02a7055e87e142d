// The registrar script of the program (resource 102): the keys under AppID that the switches
// "RegServer" and "UnregServer" write and remove.
#pragma once

#include <string_view>

extern const std::string_view kRavuneRegistryScript;
