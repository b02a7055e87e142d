// GMP's memory through the program's own functions, so that a value too large for memory ends
// that value alone (std::bad_alloc, caught where the value was asked for) instead of GMP's
// abort, which ends the program and loses every result not yet written.
#pragma once

namespace ravune {

// Makes GMP allocate through malloc, realloc and free, throwing std::bad_alloc when one of them
// fails; installed by calc/exact before any exact value is made, and harmless to call again.
// See the note at the end of gmp_allocation.cpp for why this is sound, and what it asks of the
// code that catches the exception: every GMP integer that an operation was writing when its
// memory ran out is destroyed, never used again.
void UseThrowingGmpAllocation();

}  // namespace ravune
