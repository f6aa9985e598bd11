#pragma once

#include <cmath>
#include <string>
#include <utility>
#include <vector>

// The verification chapter's material: cases, each with the checks of its table rows, the
// working that gives the expected values, and its graphs.
namespace korvel::verification {

// What a tolerance is and what it allows for.
struct Tolerance {
    double value = 0;   // largest allowed |engine - expected|, in the quantity's unit
    std::string covers; // what it covers, in words
};

// One row of the table.
struct Check {
    Check(std::string model, std::string quantity, std::string unit, double expected,
          std::string source, double engine, Tolerance tolerance)
        : model(std::move(model)), quantity(std::move(quantity)), unit(std::move(unit)),
          expected(expected), source(std::move(source)), engine(engine),
          tolerance(std::move(tolerance)) {}

    std::string model;    // the model file the engine ran
    std::string quantity; // HTML
    std::string unit;     // HTML, shown after the values
    double expected = 0;
    std::string source; // HTML: where the expected value comes from
    double engine = 0;
    Tolerance tolerance;
    // A further condition the row needs, such as the engine's point lying at the expected
    // deflection; empty when there is none.
    std::string condition;
    bool conditionHolds = true;

    bool passes() const {
        return conditionHolds && std::isfinite(engine) &&
               std::fabs(engine - expected) <= tolerance.value;
    }
};

struct Figure {
    std::string file;    // SVG file name in the chapter's figures folder
    std::string caption; // HTML
    std::string svg;     // the drawing
};

struct Case {
    std::string id;      // anchor of its section
    std::string title;   // HTML
    std::string working; // HTML: formulas and the hand calculation with its numbers
    std::vector<Check> checks;
    std::vector<Figure> figures;
};

// Half a unit in the fourth significant digit of `value`: the rounding of a value the engine
// writes with four significant digits (the plot file's E13.4 and the scratch files' 1P E10.3).
double fourDigits(double value);

// A tolerance of `relative` times |expected|, never below the rounding of four digits.
Tolerance relativeTolerance(double expected, double relative, const std::string& covers);

// The rounding of four digits of each of `count` output values the engine's value is made
// from, and the program's single-precision constants.
Tolerance digitsTolerance(double expected, double count = 1);

} // namespace korvel::verification
