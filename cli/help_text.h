// The texts of ravune-calc's --help and --version.
#pragma once

#include <string>
#include <string_view>

namespace ravune {

inline constexpr std::string_view kCalcToolName = "ravune-calc";

// "ravune-calc (Ravune) <version>", then the copyright, licence and warranty lines; ends in a
// newline.
std::string VersionText();

// The whole --help text, ending in a newline.
std::string_view HelpText();

// The hint that follows a usage error.
inline constexpr std::string_view kHelpHint = "Try 'ravune-calc --help' for more information.";

}  // namespace ravune
