// GMP's allocation functions over the C heap, throwing when it has no room.
#include "calc/exact/gmp_allocation.h"

#include <gmp.h>

#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <new>
#include <vector>

namespace ravune {

namespace {

// The blocks GMP holds from these functions (see the note below): their addresses in an open
// hash table with linear probing, which asks for memory only when it grows, since GMP allocates
// a few times for every value.
class LiveBlocks {
public:
    // Takes `block` (from malloc or realloc, or null when they failed) as GMP's, or frees it and
    // throws when it is null or cannot be recorded.
    void* Record(void* block) {
        if (block == nullptr) throw std::bad_alloc();
        try {
            const std::lock_guard<std::mutex> lock(mutex_);
            if (2 * (used_ + 1) > slots_.size()) Rehash();
            std::size_t at = SlotOf(reinterpret_cast<std::uintptr_t>(block));
            while (slots_[at] > kGone) at = (at + 1) & (slots_.size() - 1);
            if (slots_[at] == kEmpty) ++used_;
            slots_[at] = reinterpret_cast<std::uintptr_t>(block);
            ++count_;
        } catch (const std::bad_alloc&) {
            std::free(block);
            throw;
        }
        return block;
    }

    // True when the block at `address` was GMP's, and is no longer.
    bool Forget(std::uintptr_t address) {
        const std::lock_guard<std::mutex> lock(mutex_);
        if (slots_.empty()) return false;
        for (std::size_t at = SlotOf(address); slots_[at] != kEmpty;
             at = (at + 1) & (slots_.size() - 1)) {
            if (slots_[at] == address) {
                slots_[at] = kGone;
                --count_;
                return true;
            }
        }
        return false;
    }

private:
    // No block lies at address 0 or 1.
    static constexpr std::uintptr_t kEmpty = 0;
    static constexpr std::uintptr_t kGone = 1;  // a slot whose block was forgotten

    std::size_t SlotOf(std::uintptr_t address) const {
        return static_cast<std::size_t>(((address >> 4) * 0x9E3779B97F4A7C15u) >> shift_);
    }

    // Twice the slots of the live blocks, at least 64; forgotten slots are dropped.
    void Rehash() {
        std::size_t size = 64;
        while (size < 4 * (count_ + 1)) size *= 2;
        std::vector<std::uintptr_t> old(size, kEmpty);
        old.swap(slots_);
        shift_ = 64;
        for (std::size_t s = size; s > 1; s /= 2) --shift_;
        used_ = count_;
        for (const std::uintptr_t address : old) {
            if (address <= kGone) continue;
            std::size_t at = SlotOf(address);
            while (slots_[at] != kEmpty) at = (at + 1) & (slots_.size() - 1);
            slots_[at] = address;
        }
    }

    std::mutex mutex_;
    std::vector<std::uintptr_t> slots_;  // a power of two of them, or none yet
    unsigned shift_ = 64;                // 64 - log2(slots_.size())
    std::size_t count_ = 0;              // live blocks
    std::size_t used_ = 0;               // slots not empty: live or forgotten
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
