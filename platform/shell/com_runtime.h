// COM's start and stop on this platform: there is no COM here, so CoInitialize and
// CoUninitialize only keep a balanced count, and class objects can never be registered.
#pragma once

#include <cstdint>

using HRESULT = std::int32_t;
using DWORD = std::uint32_t;

inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT S_FALSE = 1;
inline constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005u);
inline constexpr HRESULT E_NOTIMPL = static_cast<HRESULT>(0x80004001u);
inline constexpr bool SUCCEEDED(HRESULT hr) { return hr >= 0; }
inline constexpr bool FAILED(HRESULT hr) { return hr < 0; }

// Starts COM for the calling thread: S_OK on the first call, S_FALSE on every further one
// before the matching CoUninitialize. reserved must be null.
HRESULT CoInitialize(void* reserved);

// Ends one CoInitialize; calling it more often than CoInitialize is a programming error
// (asserted, otherwise ignored).
void CoUninitialize();

// How many CoInitialize calls are not yet ended by CoUninitialize.
int ComInitializationCount();

// The kernel's identifier of the calling thread.
DWORD GetCurrentThreadId();
