/*
 * Builds soil layers and the reference clay problem, runs the curve generation into in-memory
 * report and notes channels plus a temporary folder, and reads back what the tests compare.
 * generate, layerTotals and stopMessage each build their own MemoryOutputs, so every run starts
 * with empty streams and its own folder. reportBlock, contains and numbers then pick lines and
 * values out of the report and the curve file those runs leave.
 */
#include "tests/engine/pycurves/generation_fixture.h"

#include "engine/common/channel.h"
#include "engine/common/error_stop.h"
#include "engine/pycurves/criterion_layers.h"
#include "engine/pycurves/py_generation.h"
#include "tests/support/temp_dir.h"

#include <sstream>

namespace korvel::engine::py::test {

SoilLayer soilLayer(int code, double bottom, std::array<double, 6> top,
                    std::array<double, 6> base) {
    SoilLayer layer;
    layer.code = code;
    layer.bottom = bottom;
    layer.top = top;
    layer.base = base;
    return layer;
}

// Passes the same values as top and base, which gives a layer with constant properties over its
// depth.
SoilLayer soilLayer(int code, double bottom, std::array<double, 6> values) {
    return soilLayer(code, bottom, values, values);
}

Problem clayProblem() {
    Problem p;
    p.header.unitsCode = 1;
    p.header.pyCurveCode = 2;
    p.control.increments = 40;
    p.control.h = 6;
    p.control.freeHeight = 120;
    p.control.widthForPressure = 24;
    p.site.freeHeight = 120;
    p.site.widthForPressure = 24;
    p.site.widthForResistance = 12;
    p.site.waterBackfill = 1000;
    p.site.waterExcavation = 1000;
    // With freeHeight 120, this layer bottom at 240 leaves 120 of clay below the excavation level.
    p.layers = {soilLayer(1, 240, {0.06, 1000, 0, 0.01, 0, 0})};
    return p;
}

namespace {

// Memory channels and a temporary working folder for one generation.
struct MemoryOutputs {
    korvel::test::TempDir dir;
    OutputChannel report, notes;
    std::ostringstream diagnostics;
    // Members are built in declaration order, so dir, report, notes and diagnostics already exist
    // when outputs binds to them and calls dir.path(); declaring outputs earlier would hand it
    // unbuilt members.
    RunOutputs outputs{report, notes, diagnostics, dir.path()};

    MemoryOutputs() {
        report.openMemory();
        notes.openMemory();
    }
};

} // namespace

GenerationRun generate(const Problem& problem, double sigmaExc) {
    MemoryOutputs out;
    GenerationRun run;
    try {
        run.stations = generatePyCurves(problem, sigmaExc, out.outputs);
    } catch (...) {
        run.diagnostics = out.diagnostics.str();
        throw;
    }
    run.report = korvel::test::splitLines(out.report.memoryText());
    // The curve file is read while out is still in scope, from this run's own folder.
    run.curveFile = korvel::test::splitLines(korvel::test::readFile(out.dir / kCurveFileName));
    run.diagnostics = out.diagnostics.str();
    return run;
}

std::vector<LayerTotals> layerTotals(const Problem& problem) {
    MemoryOutputs out;
    // Generates layer by layer in index order with sigmaExc 0, between opening and closing the
    // curve file, and reads each layer's sum and equivalent depth right after that layer, before
    // the next one is generated.
    Generation g(problem, 0, out.outputs);
    g.openCurveFile();
    std::vector<LayerTotals> totals;
    for (int layer = 0; layer < static_cast<int>(g.layers().size()); ++layer) {
        generateLayer(g, layer);
        totals.push_back({g.resistanceSum(layer), g.equivalentDepth(layer)});
    }
    g.closeCurveFile();
    return totals;
}

std::string stopMessage(const Problem& problem, std::string* diagnostics) {
    MemoryOutputs out;
    std::string message;
    try {
        // Only ErrorStop is caught; any other exception propagates, and a run that ends normally
        // leaves the message empty.
        generatePyCurves(problem, 0, out.outputs);
    } catch (const ErrorStop& stop) {
        message = stop.what();
    }
    // The diagnostics pointer is optional; a null pointer skips the copy.
    if (diagnostics) *diagnostics = out.diagnostics.str();
    return message;
}

std::vector<std::string> reportBlock(const std::vector<std::string>& report,
                                     const std::string& heading, int n) {
    std::vector<std::string> block;
    // Starts at -1 so the first heading match makes it 0; with n = 1 the first match is skipped
    // and the block starts at the second.
    int seen = -1;
    for (size_t i = 0; i < report.size(); ++i) {
        if (report[i].find(heading) == std::string::npos || ++seen != n) continue;
        for (size_t j = i; j < report.size(); ++j) {
            // The block ends before the first of two consecutive empty lines, so a single empty
            // line stays inside it; with no such pair it runs to the end of the report.
            if (j + 1 < report.size() && report[j].empty() && report[j + 1].empty()) break;
            block.push_back(report[j]);
        }
        break;
    }
    return block;
}

bool contains(const std::vector<std::string>& lines, const std::string& text) {
    for (const std::string& line : lines)
        if (line.find(text) != std::string::npos) return true;
    return false;
}

std::vector<double> numbers(const std::string& record) {
    std::istringstream in(record);
    // The classic locale makes the decimal point parse the same whatever the global locale is.
    in.imbue(std::locale::classic());
    std::vector<double> values;
    double v;
    // Reading stops at the first token that is not a number, so only the leading numbers of a
    // record are returned.
    while (in >> v)
        values.push_back(v);
    return values;
}

} // namespace korvel::engine::py::test
