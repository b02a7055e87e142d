// GMP's allocation functions over the C heap, throwing when it has no room.
#include "calc/exact/gmp_allocation.h"

#include <gmp.h>

#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <new>
#include <unordered_set>

namespace ravune {

namespace {

// The blocks GMP holds from these functions (see the note below).
class LiveBlocks {
public:
    // Takes `block` (from malloc or realloc, or null when they failed) as GMP's, or frees it and
    // throws when it is null or cannot be recorded.
    void* Record(void* block) {
        if (block == nullptr) throw std::bad_alloc();
        try {
            const std::lock_guard<std::mutex> lock(mutex_);
            blocks_.insert(reinterpret_cast<std::uintptr_t>(block));
        } catch (const std::bad_alloc&) {
            std::free(block);
            throw;
        }
        return block;
    }

    // True when the block at `address` was GMP's, and is no longer.
    bool Forget(std::uintptr_t address) {
        const std::lock_guard<std::mutex> lock(mutex_);
        return blocks_.erase(address) != 0;
    }

private:
    std::mutex mutex_;
    std::unordered_set<std::uintptr_t> blocks_;  // their addresses
};

LiveBlocks& Live() {
    // Never destroyed: GMP integers in static storage may free their blocks after it would be.
    static LiveBlocks* const live = new LiveBlocks();
    return *live;
}

void* Allocate(std::size_t size) { return Live().Record(std::malloc(size)); }

void* Reallocate(void* block, std::size_t /*oldSize*/, std::size_t newSize) {
    const auto before = reinterpret_cast<std::uintptr_t>(block);
    void* moved = std::realloc(block, newSize);
    if (moved == nullptr) throw std::bad_alloc();  // `block` is GMP's still, and recorded
    if (reinterpret_cast<std::uintptr_t>(moved) != before) {
        Live().Forget(before);
        Live().Record(moved);
    }
    return moved;
}

void Free(void* block, std::size_t /*size*/) {
    if (Live().Forget(reinterpret_cast<std::uintptr_t>(block))) std::free(block);
}

}  // namespace

void UseThrowingGmpAllocation() { mp_set_memory_functions(Allocate, Reallocate, Free); }

}  // namespace ravune

// Note: throwing through GMP
//
// GMP's manual leaves a throw from its allocation function undefined, for two reasons, and
// each is met here.
//
// Unwinding: the exception passes through GMP's C frames. Debian's libgmp has unwind tables
// (.eh_frame) for every function that can reach an allocation; the 75 assembler functions
// without them (mpn_add_n, mpn_mul_basecase, ...) are leaves that allocate nothing. GMP's
// temporaries of the operation that failed are not freed: a leak of at most that operation's
// working memory, which a value too large for memory ends at once.
//
// State: GMP updates an integer's pointer and size around its allocations without expecting
// them to fail. mpz_mul, for one, frees the old limbs and sets the new size before it asks for
// the new limbs, so that an integer whose allocation failed may point at freed memory, or at
// GMP's static zero limb, or hold a size its block does not have. Such an integer is safe to
// destroy here, and only to destroy: a free of a pointer that is not a live GMP block is
// ignored (so that the freed limbs are not freed twice, and the zero limb not at all), which
// the set of live blocks decides. So the code that catches std::bad_alloc destroys every GMP
// integer that the failed work was writing: the values of that line or expression go with the
// unwinding, and calc/exact's scratch integers, which outlive a call, are made anew in the
// calls that use them. No GMP allocation may come between the failure and that destruction
// (none does: destructors only free), so that a freed pointer is not handed out again and then
// freed by the integer that held it before.
