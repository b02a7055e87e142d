// GMP's memory through the program's own functions, so that a value too large for memory ends
// that value alone (std::bad_alloc, caught where the value was asked for) instead of GMP's
// abort, which ends the program and loses every result not yet written.
#pragma once

namespace ravune {

// Makes GMP allocate through malloc, realloc and free, throwing std::bad_alloc when one of them
// fails; installed by calc/exact before any exact value is made, and harmless to call again.
// A block GMP had is still GMP's after a reallocation that failed, so every GMP integer stays
// whole and can be destroyed. The exception unwinds through GMP's C frames: every GMP function
// that can reach an allocation has unwind tables (the assembler ones without them are leaves
// that allocate nothing). GMP's own temporaries of the operation that failed are not freed.
void UseThrowingGmpAllocation();

}  // namespace ravune
