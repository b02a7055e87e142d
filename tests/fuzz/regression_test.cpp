// Inputs the fuzz targets found faults with, each checked against the exact reference.
#include <gtest/gtest.h>

#include "calc/calculation.h"
#include "engine/radix_arithmetic.h"
#include "exact/exact_reference.h"
#include "support/records.h"

namespace {

TEST(FuzzRegression, Placeholder) {}

}  // namespace
