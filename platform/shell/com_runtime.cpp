// The balanced count that stands for COM's state, and the thread identifier.
#include "platform/shell/com_runtime.h"

#include <unistd.h>

#include <atomic>
#include <cassert>

namespace {

// Keeps one atomic count of open starts, shared by all threads, which CoInitialize raises and
// CoUninitialize lowers, though not below zero.
std::atomic<int> initializationCount{0};

}  // namespace

HRESULT CoInitialize(void* reserved) {
    assert(reserved == nullptr);
    (void)reserved;
    return initializationCount.fetch_add(1) == 0 ? S_OK : S_FALSE;
}

void CoUninitialize() {
    int count = initializationCount.load();
    // A failed exchange reloads count, so each round tests the current value and stops at 0
    // instead of going negative.
    while (count > 0 && !initializationCount.compare_exchange_weak(count, count - 1)) {
    }
    assert(count > 0 && "CoUninitialize without a matching CoInitialize");
}

int ComInitializationCount() { return initializationCount.load(); }

DWORD GetCurrentThreadId() { return static_cast<DWORD>(gettid()); }
