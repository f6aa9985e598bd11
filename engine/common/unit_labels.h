#pragma once

#include <string>

// Unit labels of the report headings, chosen by the units code of the problem.
namespace korvel::engine {

enum class UnitsCode { English = 1, SI = 2, Other = 3 };

struct UnitLabels {
    std::string L3; // length, 3 characters: " IN", "  M", "  L"
    std::string F4; // force, 4 characters: " LBS", "  KN", "   F"
    std::string L2; // length, 2 characters: "IN", " M", " L"
    std::string F3; // force, 3 characters: "LBS", " KN", "  F"

    std::string EIU() const { return F4 + "-" + L2 + "**2"; } // " LBS-IN**2"
    std::string SU() const { return F4 + "/" + L2; }          // " LBS/IN"
    std::string TU() const { return L3 + "-" + F3; }          // " IN-LBS"
    std::string MU() const { return F3 + "-" + L2; }          // "LBS-IN"
    std::string EIR() const { return F3 + "-" + L2 + "**2"; } // "LBS-IN**2"
};

// Code 1 English, 2 SI, anything else the generic labels.
UnitLabels unitLabels(int unitsCode);

// The unit weight of water in the units of the problem: lb/in^3 in English units, kN/m^3 else.
inline double unitWeightOfWater(int unitsCode) {
    return unitsCode == 2 ? 9.81 : 0.036;
}

} // namespace korvel::engine
