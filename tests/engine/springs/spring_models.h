#pragma once

#include "tests/support/engine_run.h"

#include <string>
#include <vector>

// Sheet-pile walls in the earth-pressure springs for whole engine runs, in English units
// (pounds and inches), and what their runs tell.
namespace korvel::test::springs {

struct SoilLine {
    int code = 4;               // sand
    double gamma = 0.069444444; // 120 pcf
    double strength = 0;
    double phi = 30;
    double e50 = 0;
    double k = 90;
};

struct WallModel {
    std::string title = "Springs wall";
    double length = 240;        // depth of the tip
    double h = 1;               // increment
    double freeHeight = 120;    // H
    double width = 12;          // WA = WP
    double ei = 2.45e9;         // of the width
    double waterBackfill = 1e4; // below everything: dry
    double waterExcavation = 1e4;
    double maxDeflection = 100;
    SoilLine soil;
    double soilBottom = 0; // 0: far below the tip
    // Extra lines: concentrated loads (after their count) and springs (after theirs).
    std::vector<std::string> loads;
    std::vector<std::string> springs;
    std::vector<std::string> options = {"soil-model springs"};
    int earthPressureCode = 2;
    int increments() const;
};

// The data file of the model, with its options block.
std::string modelFile(const WallModel& model);

struct Outcome {
    EngineRun run;
    bool errorStop = false;
    bool exceeded = false;                 // "MAX ALLOWABLE DEFLECTION EXCEEDED"
    bool notClosed = false;                // "SOLUTION NOT CLOSED"
    std::vector<std::vector<double>> rows; // depth, deflection, moment, shear, reaction

    bool holds() const { return !errorStop && !exceeded && !notClosed; }
    double topDeflection() const { return rows.empty() ? 0 : rows.front()[1]; }
    // The largest |moment| over the wall.
    double largestMoment() const;
};

Outcome runModel(const WallModel& model);

} // namespace korvel::test::springs
