#pragma once

namespace korvel::cli {

// The unit names of a units code for the summaries: the units the engine computes in and the
// report labels its columns with (English: inches and pounds; SI: metres and kilonewtons;
// other: the generic F and L).
struct UnitNames {
    const char* system; // "English", "SI", "other"
    const char* length; // "in", "m", "L"
    const char* force;  // "lb", "kN", "F"
    const char* moment; // "lb-in", "kN-m", "F-L"
};

UnitNames unitNames(int unitsCode);

} // namespace korvel::cli
