// Exact mode when memory runs out in the middle of GMP's work: the allocation that fails throws
// std::bad_alloc out through GMP, the value ends there, and the next value comes out whole and
// right, so that nothing half done is left in the integers that values share between calls.
#include <gmp.h>
#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <string>
#include <vector>

#include "calc/exact/exact_expression.h"
#include "calc/exact/exact_value.h"

namespace ravune {

namespace {

// Allocations left before the one that fails.
std::size_t allocationsLeft = 0;

// The program's own functions, which the failing ones go through until one fails.
struct GmpFunctions {
    void* (*allocate)(std::size_t);
    void* (*reallocate)(void*, std::size_t, std::size_t);
    void (*free)(void*, std::size_t);
};
GmpFunctions own;

void* FailingAllocate(std::size_t size) {
    if (allocationsLeft-- == 0) throw std::bad_alloc();
    return own.allocate(size);
}

void* FailingReallocate(void* block, std::size_t oldSize, std::size_t size) {
    if (allocationsLeft-- == 0) throw std::bad_alloc();
    return own.reallocate(block, oldSize, size);
}

void OwnFree(void* block, std::size_t size) { own.free(block, size); }

// Runs `work` with the k-th allocation failing, for k = 0, 1, ... until it runs through; after
// each failure the same work, with memory enough, must give `expected` again.
void FailEveryAllocationInTurn(const std::function<std::string()>& work) {
    const std::string expected = work();
    mp_get_memory_functions(&own.allocate, &own.reallocate, &own.free);
    int failures = 0;
    for (std::size_t k = 0;; ++k) {
        SCOPED_TRACE("allocation " + std::to_string(k) + " fails");
        allocationsLeft = k;
        mp_set_memory_functions(FailingAllocate, FailingReallocate, OwnFree);
        std::string got;
        bool failed = false;
        try {
            got = work();
        } catch (const std::bad_alloc&) {
            failed = true;
        }
        mp_set_memory_functions(own.allocate, own.reallocate, own.free);
        if (!failed) {
            EXPECT_EQ(got, expected);
            break;
        }
        ++failures;
        ASSERT_EQ(work(), expected);
    }
    EXPECT_GT(failures, 10);  // the work went through GMP's allocations, not around them
}

std::string Digits(std::size_t count, unsigned seed) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) text += static_cast<char>('1' + (seed + i * i) % 9);
    return text;
}

std::string Written(const BigRational& value, std::size_t budget) {
    const auto written = ExpansionOf(value, 10, budget);
    return written ? WriteRepeatingNumber(*written, Alphabet::kTable) : "(too long)";
}

TEST(ExactMemory, AFailedAllocationEndsTheValueAndTheNextComesOutRight) {
    // Long enough that GMP's multiplication, division and conversion take their temporaries
    // from the heap, not the stack.
    const std::string product =
        Digits(30000, 1) + "*" + Digits(30000, 2) + "/" + Digits(20000, 3) + "+1/7";
    FailEveryAllocationInTurn([&] {
        const ExactExpressionOutcome outcome =
            EvaluateExactExpression(product, {10, Alphabet::kTable});
        return outcome.value ? Written(*outcome.value, 45000) : "(no value)";
    });
    BigRational longPeriod;
    mpq_set_ui(longPeriod.get(), 7, 100019);
    FailEveryAllocationInTurn([&] { return Written(longPeriod, 200000); });
    FailEveryAllocationInTurn([&] {
        const auto part = RepeatingPartOf(longPeriod, 10);
        return part && part->length ? std::to_string(*part->length) : "(none)";
    });
}

}  // namespace

}  // namespace ravune
