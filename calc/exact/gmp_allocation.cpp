// GMP's allocation functions over the C heap, throwing when it has no room.
#include "calc/exact/gmp_allocation.h"

#include <gmp.h>

#include <cstdlib>
#include <new>

namespace ravune {

namespace {

void* Allocate(std::size_t size) {
    void* block = std::malloc(size);
    if (block == nullptr) throw std::bad_alloc();
    return block;
}

void* Reallocate(void* block, std::size_t /*oldSize*/, std::size_t newSize) {
    void* moved = std::realloc(block, newSize);
    if (moved == nullptr) throw std::bad_alloc();  // `block` is left as it was, GMP's still
    return moved;
}

void Free(void* block, std::size_t /*size*/) { std::free(block); }

}  // namespace

void UseThrowingGmpAllocation() { mp_set_memory_functions(Allocate, Reallocate, Free); }

}  // namespace ravune
