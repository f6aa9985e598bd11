#include "engine/driver/wall_records.h"

#include "engine/common/error_stop.h"
#include "engine/driver/input_echo.h"
#include "engine/driver/range_distribution.h"
#include "engine/driver/restraints.h"
#include "engine/driver/run_context.h"
#include "engine/driver/station_check.h"

#include "engine/common/free_format.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace korvel::engine {
namespace {

std::string record(const char* table, int k) {
    return std::string(table) + " RECORD " + std::to_string(k);
}

int readContd(InputReader& in, const std::string& what) {
    const int contd = in.readInt("CONTD");
    if (contd != 1 && contd != 2)
        in.fail("CONTD OF " + what + " MUST BE 1 OR 2, FOUND " + std::to_string(contd));
    return contd;
}

// A table that ends inside an interpolated range would drop the values of its last record.
void checkRangeClosed(const InputReader& in, const RangeDistributor& table, const char* name) {
    if (table.rangeOpen())
        in.fail(std::string("THE LAST ") + name +
                " RECORD HAS CONTD 2, BUT NO RECORD FOLLOWS TO END ITS INTERPOLATED RANGE");
}

double eiAt(const Problem& p, int station) {
    return (station >= kFirstStation && station <= p.control.increments + 3) ? p.EI[station] : 0.0;
}

// Indices of the station tables in RunContext::beyondTip.
enum TableIndex { kEI, kQ, kS, kT, kR, kP };

// Per station table, the first record of the problem that reaches below the tip (station NI):
// the check of the data beyond the end names it.
void noteBeyondTip(RunContext& run, const Problem& p, int from, int to, const std::string& what,
                   std::initializer_list<TableIndex> tables) {
    if (std::max(from, to) <= p.control.increments) return;
    for (const TableIndex t : tables)
        if (run.beyondTip[t].empty())
            run.beyondTip[t] =
                "INPUT DATA FILE LINE " + std::to_string(run.input.line()) + " (" + what + ")";
}

void noteSupport(Problem& p, bool first, bool last, int from, int to) {
    if (from != to) return;
    if (first) p.firstSupportDepth = from * p.control.h;
    if (last) p.lastSupportDepth = from * p.control.h;
}

void readStiffness(RunContext& run, Problem& p) {
    InputReader& in = run.input;
    const int ni = p.control.increments;
    RangeDistributor table({&p.EI, nullptr, nullptr});
    for (int k = 1; k <= p.header.stiffnessRecords; ++k) {
        const std::string what = record("WALL STIFFNESS", k);
        in.beginGroup(what);
        const int from = in.readInt("FROM");
        const int to = in.readInt("TO");
        const int contd = readContd(in, what);
        const double ei = in.readReal("EI");
        checkStation(in, from, ni, what);
        checkStation(in, to, ni, what);
        noteBeyondTip(run, p, from, to, what, {kEI});
        const int kode = table.enter(from, to, contd, {ei, 0, 0});
        writeStationTableRow(run.report, kode, from, to, contd - 1, {ei, 0, 0, 0, 0, 0});
    }
    checkRangeClosed(in, table, "WALL STIFFNESS");
}

void readConcentratedLoads(RunContext& run, Problem& p) {
    InputReader& in = run.input;
    const int ni = p.control.increments;
    in.beginGroup();
    const int count = in.readCount("NUMBER OF CONCENTRATED LOADS", INT_MAX);
    RangeDistributor table({&p.Q, &p.T, &p.P});
    for (int k = 1; k <= count; ++k) {
        const std::string what = record("CONCENTRATED LOAD", k);
        in.beginGroup(what);
        const int contd = readContd(in, what);
        const int from = in.readInt("FROM");
        const int to = in.readInt("TO");
        const double q = in.readReal("LATERAL LOAD");
        const double t = in.readReal("MOMENT");
        const double axial = in.readReal("AXIAL LOAD");
        checkStation(in, from, ni, what);
        checkStation(in, to, ni, what);
        noteBeyondTip(run, p, from, to, what, {kQ, kT, kP});
        const int kode = table.enter(from, to, contd, {q, t, -axial});
        if (t != 0) p.moments.push_back({from, t / (2 * p.control.h)});
        noteSupport(p, k == 1, k == count, from, to);
        writeStationTableRow(run.report, kode, from, to, contd - 1,
                             {eiAt(p, from), q, 0, t, 0, axial});
    }
    checkRangeClosed(in, table, "CONCENTRATED LOAD");
}

void readTieback(RunContext& run, Problem& p, int k, bool first, bool last) {
    InputReader& in = run.input;
    const std::string what = "TIEBACK " + std::to_string(k);
    in.beginGroup(what);
    Tieback t;
    t.depth = in.readReal("DEPTH");
    t.area = in.readReal("STEEL AREA");
    t.modulus = in.readReal("ELASTIC MODULUS");
    t.unbondedLength = in.readReal("UNBONDED LENGTH");
    t.angleDegrees = in.readReal("ANGLE FROM HORIZONTAL");
    t.spacing = in.readReal("HORIZONTAL SPACING");
    t.prestress = in.readReal("PRESTRESSING FORCE");
    if (p.header.unitsCode == 1) { // feet in the file, inches in the engine
        t.depth *= 12;
        t.unbondedLength *= 12;
        t.spacing *= 12;
    }
    const double position = t.depth / p.control.h;
    if (!(std::fabs(position) <= p.control.increments + 3.5))
        in.fail("THE DEPTH OF " + what + " LIES OUTSIDE THE WALL");
    run.parts.convertTieback(t, p.control.h, p.control.widthForPressure);
    checkStation(in, t.station, p.control.increments, what);
    noteBeyondTip(run, p, t.station, t.station, what, {kS, kQ});
    p.S[t.station] += t.stiffness;
    p.Q[t.station] += t.load;
    p.tiebackList.push_back(t);
    noteSupport(p, first, last, t.station, t.station);
    writeStationTableRow(run.report, 1, t.station, t.station, 0,
                         {eiAt(p, t.station), t.load, t.stiffness, 0, 0, 0});
}

void readSpringsAndTiebacks(RunContext& run, Problem& p) {
    InputReader& in = run.input;
    const int ni = p.control.increments;
    in.beginGroup();
    const int springs = in.readCount("NUMBER OF SPRINGS", INT_MAX);
    const int tiebacks = p.header.tiebacks;
    RangeDistributor table({&p.S, &p.R, nullptr});
    for (int k = 1; k <= springs; ++k) {
        const std::string what = record("SPRING", k);
        in.beginGroup(what);
        const int from = in.readInt("FROM");
        const int to = in.readInt("TO");
        const int contd = readContd(in, what);
        const double s = in.readReal("LATERAL SPRING STIFFNESS");
        const double r = in.readReal("ROTATIONAL SPRING STIFFNESS");
        checkStation(in, from, ni, what);
        checkStation(in, to, ni, what);
        noteBeyondTip(run, p, from, to, what, {kS, kR});
        const int kode = table.enter(from, to, contd, {s, r, 0});
        noteSupport(p, k == 1, k == springs && tiebacks == 0, from, to);
        writeStationTableRow(run.report, kode, from, to, contd - 1, {eiAt(p, from), 0, s, 0, r, 0});
    }
    checkRangeClosed(in, table, "SPRING");
    // The tiebacks are the last records of the same table.
    for (int k = 1; k <= tiebacks; ++k)
        readTieback(run, p, k, springs == 0 && k == 1, k == tiebacks);
}

} // namespace

ProblemHeader readProblemHeader(RunContext& run) {
    InputReader& in = run.input;
    run.beyondTip = {};
    in.beginGroup("PROBLEM HEADER");
    ProblemHeader h;
    h.unitsCode = in.readInt("UNITS CODE");
    h.specifiedPoints = in.readInt("NUMBER OF SPECIFIED DEFLECTIONS AND SLOPES");
    h.stiffnessRecords = in.readInt("NUMBER OF WALL STIFFNESS RECORDS");
    h.pyFactorRows = in.readInt("NUMBER OF P-Y MODIFICATION FACTORS");
    h.earthPressureCode = in.readInt("EARTH-PRESSURE CODE");
    h.pyCurveCode = in.readInt("P-Y CURVE CODE");
    h.userCurves = in.readInt("NUMBER OF USER-SPECIFIED P-Y CURVES");
    h.stages = in.readInt("NUMBER OF STAGES");
    h.stiffnessSections = in.readInt("NUMBER OF BENDING-STIFFNESS SECTIONS");
    h.tiebacks = in.readInt("NUMBER OF TIEBACKS");
    const std::pair<const char*, int> counts[] = {
        {"NUMBER OF SPECIFIED DEFLECTIONS AND SLOPES", h.specifiedPoints},
        {"NUMBER OF WALL STIFFNESS RECORDS", h.stiffnessRecords},
        {"NUMBER OF P-Y MODIFICATION FACTORS", h.pyFactorRows},
        {"EARTH-PRESSURE CODE", h.earthPressureCode},
        {"NUMBER OF USER-SPECIFIED P-Y CURVES", h.userCurves},
        {"NUMBER OF BENDING-STIFFNESS SECTIONS", h.stiffnessSections},
        {"NUMBER OF TIEBACKS", h.tiebacks},
    };
    run.headerLine = in.line();
    for (const auto& [name, value] : counts)
        if (value < 0)
            in.fail(std::string("THE ") + name + " MUST NOT BE NEGATIVE, FOUND " +
                    std::to_string(value));
    return h;
}

void readControlRecord(RunContext& run, Problem& p) {
    InputReader& in = run.input;
    in.beginGroup("CONTROL RECORD");
    ControlRecord& c = p.control;
    c.increments = in.readInt("NUMBER OF INCREMENTS");
    c.h = in.readReal("INCREMENT LENGTH");
    c.maxDeflection = in.readReal("MAXIMUM ALLOWABLE DEFLECTION");
    c.tolerance = in.readReal("DEFLECTION CLOSURE TOLERANCE");
    c.freeHeight = in.readReal("FREE HEIGHT OF WALL");
    c.widthForPressure = in.readReal("WIDTH FOR EARTH PRESSURE");
    if (c.increments > kMaxIncrements)
        in.tooMuchData(in.line(), "THE NUMBER OF INCREMENTS", c.increments, kMaxIncrements);
    if (c.increments < 1)
        in.fail("THE NUMBER OF INCREMENTS MUST BE AT LEAST 1, FOUND " +
                std::to_string(c.increments));
    if (!(c.h > 0)) in.fail("THE INCREMENT LENGTH MUST BE GREATER THAN 0");
    writeControlRecord(run.report, run.labels, c);
}

void readSpecifiedPoints(RunContext& run, Problem& p) {
    InputReader& in = run.input;
    const int count = p.header.specifiedPoints;
    if (count > kMaxSpecifiedPoints)
        in.tooMuchData(run.headerLine, "THE NUMBER OF SPECIFIED DEFLECTIONS AND SLOPES", count,
                       kMaxSpecifiedPoints);
    if (count == 0) {
        writeEmptyTableMark(run.report);
        return;
    }
    writeSpecifiedHeading(run.report);
    for (int k = 1; k <= count; ++k) {
        in.beginGroup("SPECIFIED DEFLECTION/SLOPE RECORD " + std::to_string(k));
        SpecifiedPoint s;
        s.caseCode = in.readInt("CASE");
        s.station = in.readInt("STATION");
        s.deflection = in.readReal("DEFLECTION");
        s.slope = in.readReal("SLOPE");
        const int previous = p.specified.empty() ? -1 : p.specified.back().station;
        if (s.station < previous) stopStationsNotInOrder();
        if (s.station > p.control.increments + 2)
            in.fail("STATION " + std::to_string(s.station) +
                    " OF A SPECIFIED DEFLECTION OR SLOPE LIES BELOW THE END OF THE WALL");
        applyRestraint(p.KASE, s.station, s.caseCode);
        p.specified.push_back(s);
        p.deflectionList.push_back(s.deflection);
        p.slopeList.push_back(s.slope);
        writeSpecifiedRow(run.report, s);
    }
}

void readStationTables(RunContext& run, Problem& p) {
    if (p.header.stiffnessRecords == 0)
        run.input.failAt(run.headerLine,
                         "THE WALL HAS NO STIFFNESS: THE NUMBER OF WALL STIFFNESS RECORDS IS 0");
    // Every problem rebuilds its tables; the two deflections past the tip start at zero.
    for (auto* table : {&p.EI, &p.Q, &p.S, &p.T, &p.R, &p.P})
        table->fill(0.0);
    const int ni = p.control.increments;
    run.wall.w[ni + 2] = 0;
    run.wall.w[ni + 3] = 0;
    writeStationTableHeading(run.report, run.labels);
    readStiffness(run, p);
    readConcentratedLoads(run, p);
    readSpringsAndTiebacks(run, p);
}

std::string dataBeyondEndDetail(const RunContext& run, const Problem& p) {
    const int ni = p.control.increments;
    const std::pair<const char*, const StationTable<double>*> tables[] = {
        {"EI", &p.EI}, {"Q", &p.Q}, {"S", &p.S}, {"T", &p.T}, {"R", &p.R}, {"P", &p.P}};
    for (int station = ni + 1; station <= ni + 2; ++station)
        for (size_t t = 0; t < std::size(tables); ++t) {
            const double value = (*tables[t].second)[station];
            if (value == 0.0) continue;
            const std::string& source = run.beyondTip[t];
            return "     " + std::string(tables[t].first) + " AT STATION " +
                   std::to_string(station) + " IS" + freeRecord(value) +
                   "; THE WALL ENDS AT STATION " + std::to_string(ni) + "; " +
                   (source.empty() ? "THE EARTH-PRESSURE LOADS REACH BELOW IT" : "FROM " + source);
        }
    return {};
}

void readPyFactors(RunContext& run, Problem& p) {
    InputReader& in = run.input;
    for (int k = 1; k <= p.header.pyFactorRows; ++k) {
        in.beginGroup("P-Y MODIFICATION FACTOR " + std::to_string(k));
        PyFactor f;
        f.depth = in.readReal("DEPTH");
        f.pFactor = in.readReal("P-MULTIPLIER");
        f.yFactor = in.readReal("Y-MULTIPLIER");
        p.pyFactors.push_back(f);
    }
}

} // namespace korvel::engine
