// The framework's scalar types and the few constants of its interface, named as elsewhere.
#pragma once

#include <cstdint>

using BOOL = int;  // a 32-bit truth value: FALSE or TRUE
using UINT = unsigned int;
using BYTE = std::uint8_t;
using WORD = std::uint16_t;

#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif
