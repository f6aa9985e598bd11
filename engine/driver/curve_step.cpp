#include "engine/driver/curve_step.h"

#include "engine/common/error_stop.h"
#include "engine/driver/input_echo.h"
#include "engine/driver/plot_writer.h"
#include "engine/driver/run_context.h"
#include "engine/driver/station_check.h"

#include <algorithm>
#include <cmath>

namespace korvel::engine {
namespace {

// The curve count checked before anything is stored: over 400 is the storage error stop, and
// so is more than the curve table holds. The count stands in the problem header.
void checkCurveCount(const RunContext& run, int count, const char* what) {
    if (count > kMaxCurvesChecked || count > kMaxCurves)
        run.input.tooMuchData(run.headerLine, what, count, std::min(kMaxCurvesChecked, kMaxCurves));
}

int checkedPointCount(InputReader& in, int points, const std::string& what) {
    if (points > kMaxCurvePoints)
        in.tooMuchData(in.line(), "THE NUMBER OF POINTS OF " + what, points, kMaxCurvePoints);
    if (points < 2)
        in.fail("THE NUMBER OF POINTS OF " + what + " MUST BE AT LEAST 2, FOUND " +
                std::to_string(points));
    return points;
}

// The user curves of the input file, echoed as read.
void readUserCurves(RunContext& run, Problem& p, bool combined) {
    InputReader& in = run.input;
    checkCurveCount(run, p.header.userCurves, "THE NUMBER OF USER-SPECIFIED P-Y CURVES");
    writeUserCurvesBox(run.report);
    int previousFlag = 0;
    for (int k = 1; k <= p.header.userCurves; ++k) {
        const std::string what = "USER P-Y CURVE " + std::to_string(k);
        in.beginGroup(what);
        UserCurve c;
        c.station = in.readInt("STATION");
        const int points = in.readInt("NUMBER OF POINTS");
        c.pMultiplier = in.readReal("P-MULTIPLIER");
        c.yMultiplier = in.readReal("Y-MULTIPLIER");
        checkedPointCount(in, points, what);
        checkStation(in, c.station, p.control.increments, what);
        const std::string ofWhat = " OF " + what;
        for (int j = 1; j <= points; ++j) {
            in.beginGroup("POINT ", j, ofWhat);
            c.y.push_back(in.readReal("Y"));
            c.p.push_back(in.readReal("P"));
        }
        // Curves above the excavation level stand alone; below it they interpolate.
        const int flag = combined ? 0 : (c.station * p.control.h < p.control.freeHeight ? 0 : 1);
        const int kode = combined ? 0 : 2 * previousFlag + flag + 1;
        previousFlag = flag;
        writeUserCurve(run.report, run.labels, c, kode, flag);
        p.userCurves.push_back(std::move(c));
    }
}

// A user curve as the solver uses it: multipliers applied, p per station.
Curve tableCurve(const UserCurve& u, int flag, double h) {
    Curve c;
    c.from = c.to = u.station;
    c.flag = flag;
    for (size_t j = 0; j < u.y.size(); ++j) {
        c.y.push_back(u.y[j] * u.yMultiplier);
        c.p.push_back(u.p[j] * u.pMultiplier * h);
    }
    return c;
}

void writeUserCurvePlot(RunContext& run, const UserCurve& u) {
    writePlotCurveHeader(run.plot, u.station, static_cast<int>(u.y.size()));
    for (size_t j = 0; j < u.y.size(); ++j)
        writePlotCurvePoint(run.plot, u.y[j] * u.yMultiplier, u.p[j] * u.pMultiplier);
}

void useUserCurvesOnly(RunContext& run, Problem& p) {
    const int units = p.header.unitsCode;
    writePlotCurveCount(run.plot, units, static_cast<int>(p.userCurves.size()));
    for (const UserCurve& u : p.userCurves) {
        writeUserCurvePlot(run, u);
        const int flag = u.station * p.control.h < p.control.freeHeight ? 0 : 1;
        p.curves.push_back(tableCurve(u, flag, p.control.h));
    }
}

// Reads past a user curve of the curve file (the reader keeps its own copy).
void skipFileUserCurve(InputReader& in, int k) {
    const std::string what = "USER P-Y CURVE " + std::to_string(k);
    in.beginGroup(what);
    in.readInt("STATION");
    const int points = in.readInt("NUMBER OF POINTS");
    if (points < 0 || points > kMaxCurvePoints)
        in.fail("THE NUMBER OF POINTS OF " + what + " IS OUT OF RANGE");
    const std::string ofWhat = " OF " + what;
    for (int j = 1; j <= points; ++j) {
        in.beginGroup("POINT ", j, ofWhat);
        in.readInt("POINT NUMBER");
        in.readReal("P");
        in.readReal("Y");
    }
}

Curve readFileGeneratedCurve(InputReader& in, const Problem& p, int k, double& depth) {
    const std::string what = "GENERATED P-Y CURVE " + std::to_string(k);
    in.beginGroup(what);
    depth = in.readReal("DEPTH");
    in.readInt("NUMBER OF POINTS"); // every generated curve has 34 records
    if (!(std::fabs(depth / p.control.h) <= p.control.increments + 3.5))
        in.fail("THE DEPTH OF " + what + " LIES OUTSIDE THE WALL");
    std::array<double, 34> pv{};
    std::array<double, 34> yv{};
    const std::string ofWhat = " OF " + what;
    for (int j = 0; j < 34; ++j) {
        in.beginGroup("RECORD ", j + 1, ofWhat);
        in.readInt("POINT NUMBER");
        pv[static_cast<size_t>(j)] = in.readReal("P");
        yv[static_cast<size_t>(j)] = in.readReal("Y");
    }
    Curve c;
    c.from = c.to = static_cast<int>(std::lround(depth / p.control.h));
    checkStation(in, c.from, p.control.increments, what);
    c.flag = 1;
    buildGeneratedCurve(pv, yv, c);
    return c;
}

void readCurveFile(RunContext& run, Problem& p) {
    const auto file = run.outputs.workDir / "SOILDATA";
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        throw ErrorStop("     ERROR STOP -- THE GENERATED P-Y CURVES CANNOT BE READ: " +
                        file.string());
    InputReader in(stream, "SCRATCH FILE SOILDATA");
    const int users = static_cast<int>(p.userCurves.size());
    const bool generatedOnly = users == 0;
    in.beginGroup();
    const int count = in.readInt("NUMBER OF CURVES");
    if (count < 0) in.fail("THE NUMBER OF CURVES MUST NOT BE NEGATIVE");
    checkCurveCount(run, count,
                    "THE NUMBER OF P-Y CURVES (USER-SPECIFIED AND GENERATED FOR THE SOIL LAYERS)");
    if (count < users)
        in.fail("THE FILE HOLDS FEWER CURVES THAN THE " + std::to_string(users) +
                " USER-SPECIFIED CURVES");
    writePlotCurveCount(run.plot, p.header.unitsCode, count);
    if (count == 0) {
        writeEmptyTableMark(run.report);
        return;
    }
    for (int k = 1; k <= count; ++k) {
        if (k <= users) {
            skipFileUserCurve(in, k);
            const UserCurve& u = p.userCurves[static_cast<size_t>(k - 1)];
            writeUserCurvePlot(run, u);
            p.curves.push_back(tableCurve(u, 0, p.control.h));
            continue;
        }
        double depth = 0;
        Curve c = readFileGeneratedCurve(in, p, k, depth);
        if (generatedOnly)
            writePlotGeneratedCurveHeader(run.plot, depth, kGeneratedCurvePoints);
        else
            writePlotCurveHeader(run.plot, c.from, kGeneratedCurvePoints);
        for (size_t j = 0; j < c.y.size(); ++j) {
            writePlotCurvePoint(run.plot, c.y[j], c.p[j]);
            c.p[j] *= p.control.h;
        }
        p.curves.push_back(std::move(c));
    }
}

// The generated curves of the table (those after the user curves) replaced by one curve per
// station, p per station as the file's curves have it.
void useStationCurves(Problem& p, const StationCurves& stations) {
    p.curves.resize(p.userCurves.size());
    for (const StationCurve& s : stations) {
        Curve c;
        c.from = c.to = s.station;
        c.flag = 1;
        buildGeneratedCurve(s.p, s.y, c);
        for (double& value : c.p)
            value *= p.control.h;
        p.curves.push_back(std::move(c));
    }
}

} // namespace

void buildGeneratedCurve(const std::array<double, 34>& p, const std::array<double, 34>& y,
                         Curve& curve) {
    curve.y.clear();
    curve.p.clear();
    for (size_t line = 34; line >= 18; --line) { // backfill side, mirrored
        curve.y.push_back(0.0 - y[line - 1]);
        curve.p.push_back(p[line - 1]);
    }
    for (size_t line = 2; line <= 17; ++line) { // excavation side
        curve.y.push_back(y[line - 1]);
        curve.p.push_back(0.0 - p[line - 1]);
    }
}

void runCurveStep(RunContext& run, Problem& p, double sigmaExc) {
    const bool generated = p.header.pyCurveCode == 2;
    const bool user = p.header.userCurves > 0;
    if (!generated && !user) {
        writePlotCurveCount(run.plot, p.header.unitsCode, 0);
        return;
    }
    if (user) readUserCurves(run, p, generated);
    if (!generated) {
        useUserCurvesOnly(run, p);
        return;
    }
    const StationCurves stations = run.parts.pyCurves(p, sigmaExc, run.outputs);
    readCurveFile(run, p);
    if (p.options.curves == CurvePlacement::Stations) useStationCurves(p, stations);
}

} // namespace korvel::engine
