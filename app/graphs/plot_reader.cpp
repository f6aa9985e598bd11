/*
 * Reads a plot data file, one word at a time, into the graph sets, block by block. Read takes the
 * first block in this order: earth-pressure rows, units code, p-y curves, block count, depth rows.
 * Each later block follows the same order, with a stage count where the block count was. After the
 * blocks it pads the lines to even lengths, reads an optional earth-pressure springs part, and
 * sets captions and units. The counts read for each line are kept in pressureRead_ and nodesRead_,
 * so padding keeps only real points. Count rejects counts larger than an analysis writes, and
 * ReadPlot turns a UserError into the result's Error.
 */
#include "app/graphs/plot_reader.h"

#include "app/model/program_data.h"
#include "app/table/word_reader.h"

#include <algorithm>
#include <array>
#include <functional>

namespace korvel::app {
namespace {

// The layer fill codes and names by soil type (1..7 of the layer table).
struct LayerKind {
    int fill;
    const char* name;
};
// Fill codes are SoilTile codes, so types 1 to 3 all draw as clay, and any other type gets code 0
// (no fill) and an empty name.
LayerKind LayerKindOf(int soilType) {
    switch (soilType) {
    case 1:
    case 2:
    case 3:
        return {1, " CLAY "};
    case 4:
        return {7, " SAND "};
    case 5:
        return {8, " SILT "};
    case 6:
        return {9, "STRONG ROCK"};
    case 7:
        return {10, "WEAK ROCK"};
    default:
        return {0, ""};
    }
}

// One instance serves one read: Read sets result_, which ReadPressure writes into, so Read is the
// only entry point.
class PlotFileReader {
  public:
    PlotFileReader(TGraphSets& graphs, TWordReader& in, const TPlotModel& model, int pyBlock)
        : g_(graphs), in_(in), model_(model), pyBlock_(pyBlock) {}

    void Read(TPlotReadResult& result);

  private:
    // Lists that hold one line per block: the four depth graphs and the three-panel lists.
    std::array<TLineList*, 7> DepthLists() {
        return {&g_.pltDef().Lines, &g_.pltMom().Lines,  &g_.pltShear().Lines, &g_.pltSoil().Lines,
                &g_.pltDMS().Lines, &g_.pltDMS().Lines2, &g_.pltDMS().Lines3};
    }
    int Count(int limit, const char* what, int block);
    void ReadPressure(int block);
    int ReadUnits(int block);
    void ReadCurves(int block);
    void ReadDepthRows(int block);
    void BuildLayers();
    void NameStages(int block);
    void EvenOutLines();
    bool AtSpringsPart();
    void ReadSprings(int blocks);
    void SetCaptions(int units);

    TGraphSets& g_;
    TWordReader& in_;
    const TPlotModel& model_;
    int pyBlock_;
    TPlotReadResult* result_ = nullptr;
    int unitsRead_ = 1; // the last units code read
    int maxRows_ = 0;
    int maxNodes_ = 0;
    bool springs_ = false; // the file has the earth-pressure springs' part
    // Points read for each line of pltLD and of the depth lists (the rest is padding).
    std::vector<int> pressureRead_;
    std::vector<int> nodesRead_;
};

// Reads one integer. A count above limit throws, naming the reader's line and the 1-based block; a
// negative count reads as 0, so e.g. -3 reads no rows.
int PlotFileReader::Count(int limit, const char* what, int block) {
    const int n = in_.ReadInteger();
    if (n > limit)
        throw EInOutError(QStringLiteral("Error on Line %1\nThe plot data file is damaged: block "
                                         "%2 gives %3 %4, more than the %5 an analysis writes.")
                              .arg(in_.LineNumber())
                              .arg(block + 1)
                              .arg(n)
                              .arg(QLatin1String(what))
                              .arg(limit));
    return std::max(n, 0);
}

// Block 0 sizes every pltLD line and the three combined lines to n points; later blocks resize
// only their own line, and EvenOutLines trims and pads the lengths afterwards.
void PlotFileReader::ReadPressure(int block) {
    const int n = Count(kMaxPlotPressureRows, "earth-pressure rows", block);
    TLine& line = g_.pltLD().Lines[block];
    TLineList& combined = g_.PltCombine().Lines;
    if (block == 0) {
        g_.pltLD().Lines.SetPointCount(n);
        combined.SetPointCount(n);
    } else {
        line.Points.assign(static_cast<size_t>(n), TFloatPoint{});
    }
    maxRows_ = std::max(maxRows_, n);
    result_->MaxPressureRows = maxRows_; // kept also when a later record fails
    // The combined graph takes only block 0, in feet for a known English model, e.g. a depth of
    // 120 stored as 10.
    const double depthFactor = model_.Known && model_.UnitSystem == 1 ? 12.0 : 1.0;
    for (int j = 0; j < n; ++j) {
        const double depth = in_.ReadReal();
        const double total = in_.ReadReal();
        const double soil = in_.ReadReal();
        const double surcharge = in_.ReadReal();
        // Pressure goes on X and depth on Y, as on every depth graph here.
        line.Points[static_cast<size_t>(j)] = {total, depth};
        if (block == 0) {
            const double d = depth / depthFactor;
            combined[0].Points[static_cast<size_t>(j)] = {total, d};
            combined[1].Points[static_cast<size_t>(j)] = {soil, d};
            combined[2].Points[static_cast<size_t>(j)] = {surcharge, d};
        }
    }
    // Records the count so EvenOutLines keeps these n points and pads the rest.
    pressureRead_[static_cast<size_t>(block)] = n;
    if (block == 0) {
        combined[0].Name = QStringLiteral("Total Earth Pressure");
        combined[1].Name = QStringLiteral("from Soils ");
        combined[2].Name = QStringLiteral("from Surcharge Loads");
    }
}

// Must follow ReadPressure for the same block: code 1 turns that block's stored pltLD depths to
// feet by dividing by 12.
int PlotFileReader::ReadUnits(int block) {
    const int units = in_.ReadInteger();
    if (units == 1)
        for (TFloatPoint& p : g_.pltLD().Lines[block].Points)
            p.Y /= 12;
    return units;
}

void PlotFileReader::ReadCurves(int block) {
    const int n = Count(kMaxPlotCurves, "p-y curves", block);
    // Only the chosen block's curves stay; a later block's are read past.
    const bool keep = pyBlock_ < 0 || block <= pyBlock_;
    TLineList scratch;
    TLineList& lines = keep ? g_.pltPY().Lines : scratch;
    // Clearing first means no curve of an earlier block survives when this block has fewer curves.
    lines.SetLineCount(0);
    lines.SetLineCount(n);
    int longest = 0;
    for (int i = 0; i < n; ++i) {
        TLine& line = lines[i];
        line.Parameter = in_.ReadReal();
        const int m = Count(kMaxPlotCurvePoints, "points of a p-y curve", block);
        line.Points.resize(static_cast<size_t>(m));
        for (TFloatPoint& p : line.Points) {
            p.X = in_.ReadReal();
            p.Y = in_.ReadReal();
        }
        longest = std::max(longest, m);
    }
    // Brings every curve up to the longest curve's point count.
    lines.ExtendTo(longest);
}

// Every list must already have more than `block` lines, which Read sees to before calling this.
void PlotFileReader::ReadDepthRows(int block) {
    const int np = Count(kMaxPlotNodes, "nodes", block);
    // The units code read just before by ReadUnits already sits in unitsRead_, so this copy is
    // skipped.
    in_.ReadInteger(); // the units code again
    auto lists = DepthLists();
    if (block == 0) {
        for (TLineList* list : lists)
            list->SetPointCount(np);
    } else {
        for (TLineList* list : lists)
            (*list)[block].Points.assign(static_cast<size_t>(np), TFloatPoint{});
    }
    maxNodes_ = std::max(maxNodes_, np);
    for (int j = 0; j < np; ++j) {
        double depth = in_.ReadReal();
        const double deflection = in_.ReadReal();
        double moment = in_.ReadReal();
        double shear = in_.ReadReal();
        const double reaction = in_.ReadReal();
        // English results become feet for depth, and moment and shear are divided by 1000, e.g.
        // 24000 becomes 24.
        if (unitsRead_ == 1) {
            depth /= 12;
            moment /= 1000;
            shear /= 1000;
        }
        // The order matches DepthLists: four single graphs, then deflection, moment and shear
        // again for the three DMS panels.
        const std::array<double, 7> x = {deflection, moment, shear, reaction,
                                         deflection, moment, shear};
        for (size_t l = 0; l < lists.size(); ++l)
            (*lists[l])[block].Points[static_cast<size_t>(j)] = {x[l], depth};
    }
    nodesRead_[static_cast<size_t>(block)] = np;
}

// Skipped when the DMS graph has no line or no point, so layers are drawn only beside read
// results.
void PlotFileReader::BuildLayers() {
    TGraphPlot& dms = g_.pltDMS();
    if (dms.Lines.Count() < 1 || dms.Lines.PointCount() < 1) return;
    TLineList& layers = dms.LayerLines;
    const int n = static_cast<int>(model_.Layers.size());
    layers.SetLineCount(0);
    layers.SetLineCount(n);
    layers.SetPointCount(1);
    // One line per layer row, with a single point: X is the fill code and Y the bottom depth as
    // entered.
    for (int i = 0; i < n; ++i) {
        const TPlotLayer& row = model_.Layers[i];
        const LayerKind kind = LayerKindOf(row.SoilType);
        layers[i].Points[0] = {static_cast<double>(kind.fill), row.BottomDepth};
        layers[i].Name = QString::fromLatin1(kind.name);
    }
    dms.WallLineCount = n;
    const double toDepthUnit = model_.UnitSystem == 1 ? 12.0 : 1.0;
    // Two more lines after the n layer lines; setting the point count again gives them their one
    // point.
    layers.SetLineCount(n + 2);
    layers.SetPointCount(1);
    // Pile tip depth: e.g. 40 increments of 6 in give 240 / 12 = 20 ft.
    layers[n].Points[0] = {0, model_.IncrementCount * model_.IncrementLength / toDepthUnit};
    layers[n + 1].Points[0] = {0, model_.FreeHeight / toDepthUnit};
    layers[n].Name = layers[n + 1].Name = QStringLiteral("PILE");
}

// Only the Lines of each graph are named; the DMS graph's Lines2 and Lines3 keep their names.
void PlotFileReader::NameStages(int block) {
    for (TGraphPlot* graph :
         {&g_.pltDef(), &g_.pltMom(), &g_.pltShear(), &g_.pltSoil(), &g_.pltDMS()}) {
        TLineList& lines = graph->Lines;
        lines[0].Name = QStringLiteral("Stage: 1");
        lines[block].Name = QStringLiteral("Stage: %1").arg(block + 1);
        if (model_.LongTermAnalysis) {
            lines[0].Name = QStringLiteral("Short-Term");
            if (lines.Count() > 1) lines[1].Name = QStringLiteral("Long-Term");
        }
    }
}

// Every line keeps the points read for it; shorter lines are padded with copies of their
// last point up to the longest line of their list.
void PlotFileReader::EvenOutLines() {
    const auto even = [](TLineList& list, const std::vector<int>& read, int longest) {
        for (int i = 0; i < list.Count(); ++i) {
            const size_t n = i < static_cast<int>(read.size()) ? read[static_cast<size_t>(i)] : 0;
            list[i].Points.resize(std::min(list[i].Points.size(), n));
        }
        list.ExtendTo(longest);
    };
    even(g_.pltLD().Lines, pressureRead_, maxRows_);
    for (TLineList* list : DepthLists())
        even(*list, nodesRead_, maxNodes_);
}

// Whether words follow the last block and begin the springs' part; a part of another kind,
// written by a later program, is left alone.
bool PlotFileReader::AtSpringsPart() {
    // Skips lines with no words left; the line checked is consumed whatever it holds.
    while (!in_.AtEnd() && !in_.MoreWordsOnLine())
        in_.ReadLine();
    if (in_.AtEnd()) return false;
    const QStringList words = SplitWords(in_.ReadLine());
    return words.size() >= 2 && words[0] == QLatin1String("EARTH-PRESSURE") &&
           words[1] == QLatin1String("SPRINGS");
}

// The springs' part: per block the limits and the pressure at the solution on both sides. The
// earth-pressure graph shows those of the block whose p-y curves it keeps: the backfill side
// to the right, the excavation side to the left.
void PlotFileReader::ReadSprings(int blocks) {
    if (!AtSpringsPart()) return;
    // The springs count is checked under the last block's number for the error message.
    const int count = Count(kMaxPlotBlocks, "springs blocks", blocks - 1);
    // E.g. pyBlock_ = 5 with 3 springs blocks shows block 2; a count of 0 gives -1, so no block is
    // kept.
    const int shown = pyBlock_ < 0 ? count - 1 : std::min(pyBlock_, count - 1);
    static const char* const kNames[8] = {
        "Active, backfill side",    "At rest, backfill side",
        "Passive, backfill side",   "At the solution, backfill side",
        "Active, excavation side",  "At rest, excavation side",
        "Passive, excavation side", "At the solution, excavation side"};
    TLineList& lines = g_.pltLD().Lines;
    const double depthFactor = unitsRead_ == 1 ? 12.0 : 1.0;
    for (int k = 0; k < count; ++k) {
        const int rows = Count(kMaxPlotNodes, "springs rows", k);
        // Read and dropped so the next word is the first row's depth.
        in_.ReadReal(); // WA
        const bool keep = k == shown;
        if (keep) {
            // The kept block replaces every pressure line read earlier with eight lines of `rows`
            // points each.
            lines.SetLineCount(0);
            lines.SetLineCount(8);
            lines.SetPointCount(rows);
            for (int l = 0; l < 8; ++l)
                lines[l].Name = QString::fromLatin1(kNames[l]);
        }
        for (int j = 0; j < rows; ++j) {
            const double depth = in_.ReadReal() / depthFactor;
            for (int l = 0; l < 8; ++l) {
                const double pressure = in_.ReadReal();
                if (keep)
                    lines[l].Points[static_cast<size_t>(j)] = {l < 4 ? pressure : -pressure, depth};
            }
        }
    }
    // Decides the pressure graph's caption and units in SetCaptions, which therefore runs after
    // this.
    springs_ = count > 0;
}

// Code 1 gives English captions and any other code metric ones. The DMS panels copy the
// deflection, moment and shear graphs' captions, so those must be set first.
void PlotFileReader::SetCaptions(int units) {
    const bool english = units == 1;
    const QString depth = english ? QStringLiteral("Depth (ft)") : QStringLiteral("Depth (m)");
    g_.pltDef().YCaption = depth;
    g_.pltMom().XCaption = english ? QStringLiteral("Bending Moment (in-kips)")
                                   : QStringLiteral("Bending Moment (m-kN)");
    g_.pltMom().YCaption = depth;
    g_.pltShear().XCaption =
        english ? QStringLiteral("Shear (kips)") : QStringLiteral("Shear (kN)");
    g_.pltShear().YCaption = depth;
    g_.pltSoil().YCaption = depth;
    g_.pltLD().YCaption = depth;
    g_.pltLD().XCaption =
        springs_ ? QStringLiteral("Earth pressure") : QStringLiteral("Distributed load");
    g_.pltLD().XUnits = springs_ ? QStringLiteral("F/L^2") : QStringLiteral("F/L");
    TGraphPlot& dms = g_.pltDMS();
    dms.XCaption = g_.pltDef().XCaption;
    dms.YCaption = g_.pltDef().YCaption;
    dms.XUnits = g_.pltDef().XUnits;
    dms.XCaption2 = g_.pltMom().XCaption;
    dms.YCaption2 = g_.pltMom().YCaption;
    dms.XUnits2 = g_.pltMom().XUnits;
    dms.XCaption3 = g_.pltShear().XCaption;
    dms.YCaption3 = g_.pltShear().YCaption;
    dms.XUnits3 = g_.pltShear().XUnits;
}

void PlotFileReader::Read(TPlotReadResult& result) {
    result_ = &result;
    // pltLD starts with one line and the combined graph with three, before block 0 writes into
    // them.
    g_.pltLD().Lines.SetLineCount(1);
    g_.PltCombine().Lines.SetLineCount(3);
    pressureRead_.assign(1, 0);

    ReadPressure(0);
    unitsRead_ = ReadUnits(0);
    // Without the data file the combined graph's depths follow the file's units.
    if (!model_.Known && unitsRead_ == 1)
        for (TLine& line : g_.PltCombine().Lines)
            for (TFloatPoint& p : line.Points)
                p.Y /= 12;
    ReadCurves(0);
    // At least one block, even when the file gives 0 or a negative count.
    const int blocks = std::max(1, Count(kMaxPlotBlocks, "blocks", 0));
    // Each depth list needs a line per block before ReadDepthRows indexes them.
    for (TLineList* list : DepthLists())
        list->SetLineCount(blocks);
    g_.pltDMS().ShowThree = true;
    nodesRead_.assign(static_cast<size_t>(blocks), 0);
    ReadDepthRows(0);
    // Counts completed blocks only, so after a failure it tells how far the file was read.
    result.Blocks = 1;
    if (model_.Known) {
        BuildLayers();
    } else {
        g_.pltDMS().LayerLines.SetLineCount(0);
        g_.pltDMS().WallLineCount = 0;
    }

    for (int k = 1; k < blocks; ++k) {
        const int lines = g_.pltDef().Lines.Count();
        // The pressure list follows the deflection graph's line count, which a stage count may
        // have raised beyond the block count.
        g_.pltLD().Lines.SetLineCount(lines);
        pressureRead_.resize(static_cast<size_t>(lines), 0);
        ReadPressure(k);
        unitsRead_ = ReadUnits(k);
        ReadCurves(k);
        // The four single graphs grow to at least `stages` lines; the DMS lists stay at the block
        // count.
        const int stages = Count(kMaxPlotBlocks, "blocks", k);
        for (TLineList* list :
             {&g_.pltDef().Lines, &g_.pltMom().Lines, &g_.pltShear().Lines, &g_.pltSoil().Lines})
            list->SetLineCount(std::max(list->Count(), stages));
        nodesRead_.resize(static_cast<size_t>(g_.pltDef().Lines.Count()), 0);
        NameStages(k);
        ReadDepthRows(k);
        result.Blocks = k + 1;
    }

    EvenOutLines();
    ReadSprings(blocks);
    SetCaptions(unitsRead_);
    // Every graph takes the units code of the last block read.
    for (GraphKind kind : kAllGraphs)
        g_.Get(kind).SetUnits(unitsRead_);
    // Reached only when no read threw.
    result.Complete = true;
}

} // namespace

// Layers come from the soil table: column 0 gives the soil type and column 1 the bottom depth, one
// entry per row. Known keeps its default, true.
TPlotModel PlotModelOf(const TProgramData& model) {
    TPlotModel m;
    m.UnitSystem = model.UnitSystem;
    m.LongTermAnalysis = model.LongTermAnalysis;
    m.IncrementCount = model.IncrementCount;
    m.IncrementLength = model.IncrementLength;
    m.FreeHeight = model.FreeHeight;
    const TGridTable& soil = model.Tables().NewSoil();
    for (int row = 0; row < soil.RowCount(); ++row)
        m.Layers.push_back({soil.Column(0).GetInteger(row), soil.Column(1).GetFloat(row)});
    return m;
}

namespace {

TPlotReadResult ReadPlot(TGraphSets& graphs, const std::function<TWordReader()>& open,
                         const TPlotModel& model, int pyBlock) {
    // Points are cleared before opening, so a file that fails to open leaves no old points behind.
    for (GraphKind kind : kAllGraphs)
        graphs.Get(kind).Lines.SetPointCount(0);
    TPlotReadResult result;
    // Errors while opening are caught too; Complete then stays false and Error holds the message.
    try {
        TWordReader in = open();
        PlotFileReader reader(graphs, in, model, pyBlock);
        reader.Read(result);
    } catch (const UserError& e) {
        result.Error = e.message();
    }
    return result;
}

} // namespace

TPlotReadResult ReadPlotFile(TGraphSets& graphs, const QString& path, const TPlotModel& model,
                             int pyBlock) {
    // The lambda holds path by reference; it is called inside ReadPlot, while path still exists.
    return ReadPlot(
        graphs, [&path] { return TWordReader(path); }, model, pyBlock);
}

TPlotReadResult ReadPlotText(TGraphSets& graphs, const QString& text, const TPlotModel& model,
                             int pyBlock) {
    return ReadPlot(
        graphs, [&text] { return TWordReader::FromText(text); }, model, pyBlock);
}

} // namespace korvel::app
