// Multiplication written out step by step on whole records.
#include "reference/literal_multiply.h"

#include "engine/internal/record_checks.h"

LiteralProduct LiteralMultiply(const RadixArithmetic& engine, const RadixNumber& a,
                               const RadixNumber& b) {
    LiteralProduct out;
    if (auto refused = RefusalBeforeWork(engine, a, b)) {
        out.result = *refused;
        return out;
    }
    // Integer-size test.
    if (a.point + b.point >= engine.digitLimit) {
        out.result = engine.FromDouble(0.0);
        out.result.overflow = kProductDoesNotFit;
        return out;
    }

    RadixNumber sum = engine.FromDouble(0.0);
    for (int i = a.last; i >= a.first; --i) {
        const unsigned d = a.digits[i];
        if (d == 0) continue;

        // The placed multiplicand: two free positions in front of b for the carries.
        const RadixNumber t = engine.Shift(b, 2);
        if (t.overflow != 0) {
            out.multiplicandDidNotFit = true;
            out.result = engine.FromDouble(0.0);
            return out;
        }

        // The partial product, digit by digit from the end; a carry is stored one position to
        // the left, where the next turn adds that position's own product to it.
        RadixNumber q;
        q.first = t.first;
        q.last = t.last;
        q.point = t.point;
        for (int j = 0; j <= t.last; ++j) q.digits[j] = 0;
        for (int j = t.last; j >= t.first; --j) {
            const unsigned v = t.digits[j] * d + q.digits[j];
            if (v < engine.radix) {
                q.digits[j] = static_cast<std::uint8_t>(v);
            } else {
                q.digits[j - 1] = static_cast<std::uint8_t>(v / engine.radix);
                q.digits[j] = static_cast<std::uint8_t>(v % engine.radix);
                if (j - 2 < q.first) q.first = j - 2;
            }
        }
        q.sign = t.sign;
        q.overflow = 0;

        const RadixNumber n = engine.Normalize(q);

        // The weight of a's digit i moves the point.
        RadixNumber r = n;
        r.point = n.point + (a.point - 1 - i);

        // A negative point: move the digits back so that the point is 0, first dropping the
        // k least significant digits when they would pass the digit limit.
        if (r.point < 0) {
            const int k = -r.point;
            const int oldLast = r.last;
            if (r.last + k >= engine.digitLimit) r.last -= k;
            if (r.last < r.first - 1) {
                // Every digit dropped and more: the move leaves last more than one position
                // before first, which Shift refuses as malformed. The steps make this zeros
                // over positions 0 to the old last, with point 0.
                for (int p = 0; p <= oldLast; ++p) r.digits[p] = 0;
                r.first = 0;
                r.last = oldLast;
                r.point = 0;
            } else {
                r = engine.Shift(r, k);
                for (int p = 0; p < r.first; ++p) r.digits[p] = 0;
                r.first = 0;
            }
        }

        sum = engine.Normalize(engine.Add(r, sum));
        if (sum.overflow != 0) out.runningSumRefused = true;
    }

    RadixNumber r = engine.Normalize(sum);
    r.sign = a.sign == b.sign ? '+' : '-';
    r.overflow = 0;
    out.result = engine.Normalize(r);
    return out;
}
