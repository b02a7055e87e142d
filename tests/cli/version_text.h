// What ravune-calc --version prints, as GNU tools write it, for the tests that run it.
#pragma once

namespace ravune {

inline constexpr char kExpectedVersionText[] =
    "ravune-calc (Ravune) 1.0.0.1\n"
    "Copyright (C) 2026 the Ravune authors\n"
    "License MIT: the MIT licence <https://opensource.org/license/mit>.\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n";

}  // namespace ravune
