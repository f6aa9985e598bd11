#pragma once

#include "tests/support/engine_run.h"

#include <string>

namespace korvel::test {

// A wall with user curves and two tiebacks (at 2 ft and 6 ft), English units.
inline std::string tiedBackModel() {
    return modelText({
        "Tied back wall",
        "1 0\t1\t0\t0\t1 2 1 0 2",
        "40 12\t10\t1E-5\t120\t12",
        "0\t40\t1\t1E10",
        "1",
        "1\t0\t0\t1000\t0\t0",
        "0",
        "2\t1\t29000000\t20\t15\t8\t5000",
        "6\t1\t29000000\t25\t15\t8\t5000",
        "10\t3\t1\t1",
        "-10\t5000",
        "0\t0",
        "10\t-5000",
        "40\t3\t1\t1",
        "-10\t5000",
        "0\t0",
        "10\t-5000",
        "0",
    });
}

// The same kind of wall in SI units (m, kN) with one tieback.
inline std::string siModel() {
    return modelText({
        "Wall in SI units",
        "2 0\t1\t0\t0\t1 2 1 0 1",
        "40 0.3\t3\t0.025\t3\t0.3",
        "0\t40\t1\t30000",
        "1",
        "1\t0\t0\t5\t0\t0",
        "0",
        "0.6\t0.0006\t200000000\t6\t15\t2.5\t20",
        "10\t3\t1\t1",
        "-0.25\t900",
        "0\t0",
        "0.25\t-900",
        "40\t3\t1\t1",
        "-0.25\t900",
        "0\t0",
        "0.25\t-900",
        "0",
    });
}

// The three-stage model cut off in the middle of its second stage.
inline std::string truncatedThreeStages() {
    const std::string full = sourceFile("tests/data/driver/three-stages.kv5d");
    return full.substr(0, full.find("Stage No : 2") + 40);
}

} // namespace korvel::test
