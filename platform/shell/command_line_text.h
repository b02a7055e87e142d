// The program's command line as one text, the way the process's own line reads elsewhere:
// the arguments joined with blanks, each one that holds a blank quoted.
#pragma once

#include <string>
#include <vector>

// Joins arguments (the program's path first) with one blank between them. An argument that is
// empty or holds a blank, tab, line feed or double quote is put in double quotes, a double
// quote in it written \" and the backslashes before such a quote, or before the closing quote,
// doubled, so that the usual splitting of the line gives back the same arguments.
std::string JoinCommandLine(const std::vector<std::string>& arguments);
