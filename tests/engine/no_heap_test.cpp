// The engine allocates no heap memory: every global operator new of this test binary is
// counted while one operation runs on operands of about 1024 digits.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <new>
#include <random>
#include <vector>

#include "engine/radix_arithmetic.h"
#include "support/records.h"

namespace ravune {

namespace {

// Checks that the arithmetic engine's operations leave the heap alone. The replaced global
// operators new pass requests to two helpers, which add to a shared count only while a shared flag
// is up. AllocationsDuring zeroes the count, raises the flag around one callable and returns the
// total; one test proves that the count moves, the other expects zero from the engine in radix 10
// and 255. Operands, trace strings and callables must exist before the flag goes up, or their own
// allocations would count.
bool counting = false;
long allocations = 0;

void* Allocate(std::size_t size) {
    if (counting) ++allocations;
    // malloc(0) may return null, which would be taken for a failure here, so a request for zero
    // bytes asks for one.
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
    if (counting) ++allocations;
    const std::size_t align = static_cast<std::size_t>(alignment);
    // aligned_alloc wants a multiple of the alignment: 40 bytes at alignment 32 become 71 / 32 *
    // 32 = 64. Size 0 stays 0 here and is raised to one full alignment below.
    const std::size_t rounded = (size + align - 1) / align * align;
    if (void* p = std::aligned_alloc(align, rounded == 0 ? align : rounded)) return p;
    throw std::bad_alloc();
}

}  // namespace

}  // namespace ravune

// Every replaceable allocation form, so that no path past the count remains. They are global
// by the language's rule.
void* operator new(std::size_t size) { return ravune::Allocate(size); }
void* operator new[](std::size_t size) { return ravune::Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    // An exception leaving a noexcept function would end the program; this form reports failure as
    // null.
    try {
        return ravune::Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return ravune::Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    return ravune::AllocateAligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return ravune::AllocateAligned(size, alignment);
}
// free takes back memory from malloc and aligned_alloc alike, so the forms below can ignore size
// and alignment.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

namespace ravune {

namespace {

// `length` random digits with the point after `integerDigits` of them.
RadixNumber Random(std::mt19937& random, int radix, int length, int integerDigits, char sign) {
    std::vector<int> digits(static_cast<std::size_t>(length));
    for (int& d : digits) d = static_cast<int>(random() % static_cast<unsigned>(radix));
    // A nonzero lead digit, valid in both radices, keeps the integer part at its full length.
    digits.front() = 1;
    return MakeRecord(digits, integerDigits, sign);
}

long AllocationsDuring(const std::function<void()>& operation) {
    allocations = 0;
    counting = true;
    operation();
    counting = false;
    return allocations;
}

TEST(Engine, CountsAllocationsThroughTheReplacedOperatorNew) {
    // Without this the test below would pass for a count that never moves.
    std::vector<int>* made = nullptr;
    // One allocation is the vector object, the other its buffer of three ints.
    EXPECT_EQ(AllocationsDuring([&] { made = new std::vector<int>(3); }), 2);
    delete made;
}

TEST(Engine, AllocatesNoHeapMemoryAt1024Digits) {
    for (const int radix : {10, 255}) {
        std::mt19937 random(static_cast<unsigned>(radix));
        const RadixArithmetic engine(kMaxDigitLimit, static_cast<std::uint8_t>(radix));
        // The points add up to 400 + 300 = 700, below the digit limit, so the product is not
        // refused for its integer part, yet its roughly 2000 digits have to be cut.
        const RadixNumber a = Random(random, radix, 1000, 400, '+');
        const RadixNumber b = Random(random, radix, 1000, 300, '-');
        const RadixNumber longB = Random(random, radix, 1023, 1, '+');  // no room to place it
        RadixNumber sink = engine.FromDouble(0.0);
        std::int32_t answer = 0;
        static const char* const names[] = {
            "Add",       "Subtract", "Multiply",  "Multiply without room", "Divide", "Compare",
            "Normalize", "Shift",    "FromDouble"};
        // Entries pair with names by index, so both lists must keep the same order. Assigning to
        // sink happens inside the counted call, so a record copy that allocated would show too.
        const std::function<void()> operations[] = {
            [&] { sink = engine.Add(a, b); },
            [&] { sink = engine.Subtract(a, b); },
            [&] { sink = engine.Multiply(a, b); },
            [&] { sink = engine.Multiply(a, longB); },
            [&] { sink = engine.Divide(a, b); },
            [&] { answer = engine.Compare(a, b); },
            [&] { sink = engine.Normalize(a); },
            [&] { sink = engine.Shift(a, 20); },
            [&] { sink = engine.FromDouble(-123456.789); },
        };
        for (std::size_t n = 0; n < std::size(operations); ++n) {
            SCOPED_TRACE(std::string(names[n]) + " in radix " + std::to_string(radix));
            EXPECT_EQ(AllocationsDuring(operations[n]), 0);
        }
        EXPECT_GE(answer, -1);
        EXPECT_EQ(sink.first, 0);
    }
}

}  // namespace

}  // namespace ravune
