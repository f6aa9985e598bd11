/*
 * Builds the 2-D side view of a model in its own length unit, with Y growing downward from a top
 * margin of a tenth of the wall length. It holds the wall outline, the soil layers and the
 * positions of restraints, external p-y curves, springs, tiebacks and lateral loads.
 * TSideViewMapping maps the world window to pixels, widening one axis to keep the aspect ratio,
 * and turns pixel rows back into depths for the readout.
 */
#include "app/views/side_view.h"

#include "app/table/general_format.h"
#include "app/table/grid_table.h"
#include "app/table/user_error.h"
#include "app/views/node_ranges.h"
#include "app/views/scene_dimensions.h"

#include <algorithm>
#include <cmath>

namespace korvel::app {
namespace {

// Table depths are entered in feet in English units; the view draws in inches.
double TableDepthFactor(int unitSystem) {
    // English table depths are in feet while model lengths are in inches, so a table depth of 10
    // is drawn at 120.
    return unitSystem == 1 ? 12 : 1;
}

QString Value(const TGridTable& t, int column) {
    // As the table shows it: the unit conversions of English files leave digits beyond the
    // cell's precision.
    return formatGeneralText(t.Cell(column, 0).GetFloat(), kCellDigits);
}

void AddLayers(TSideView& v, const TProgramData& model) {
    v.showLayers = ModelHasSoilLayers(model);
    if (!v.showLayers) return;
    const TGridTable& t = model.Tables().NewSoil();
    const double f = TableDepthFactor(model.UnitSystem);
    double top = v.top;
    // Layers stack without gaps: column 1 holds each layer's bottom depth below the wall top, and
    // each bottom becomes the next layer's top.
    for (int r = 0; r < t.RowCount(); ++r) {
        const int type = t.Cell(0, r).GetInteger();
        TSideLayer layer;
        layer.top = top;
        layer.bottom = v.top + t.Cell(1, r).GetFloat() * f;
        layer.name = SoilTypeName(type);
        layer.parameters = SoilParameterLine(type, t.Cell(2, r).GetTable());
        v.layers.push_back(layer);
        top = layer.bottom;
    }
}

void AddSymbols(TSideView& v, const TProgramData& model) {
    const TInputTables& t = model.Tables();
    const double h = model.IncrementLength;
    // Nodes count down from the wall top in increments, so node 5 with 6-inch increments lies 30
    // below the top margin.
    auto nodeY = [&](int node) { return node * h + v.top; };
    if (model.ApplyRestraints)
        for (int r = 0; r < t.SoilLayer().RowCount(); ++r)
            v.restraints.push_back(nodeY(t.SoilLayer().Cell(1, r).GetInteger()));
    if (model.ApplyExternalPY)
        for (int r = 0; r < t.PYCurves2().RowCount(); ++r)
            v.externalCurves.push_back(nodeY(t.PYCurves2().Cell(0, r).GetInteger()));
    if (model.ApplySprings)
        for (int r = 0; r < t.SoilStrength().RowCount(); ++r) {
            const double y = nodeY(t.SoilStrength().Cell(1, r).GetInteger());
            // Y grows downward, so only springs above the excavation level are kept.
            if (y < v.excavation) v.springs.push_back(y);
        }
    const double f = TableDepthFactor(model.UnitSystem);
    if (model.ApplyTiebacks)
        for (int r = 0; r < t.TiebackTable1().RowCount(); ++r) {
            const TGridTable& tb = t.TiebackTable1();
            // Columns 0 and 3 are scaled by the depth factor; column 4 is kept as entered.
            v.tiebacks.push_back({v.top + tb.Cell(0, r).GetFloat() * f, tb.Cell(4, r).GetFloat(),
                                  tb.Cell(3, r).GetFloat() * f});
        }
    if (model.ApplyConcentratedLoads) {
        const TGridTable& bc = t.BoundCond();
        for (const TNodeRange& range : NodeRanges(bc, 0, 1, 2, model.IncrementCount))
            for (int node = range.from; node <= range.to; ++node) {
                const double lateral = range.ValueAt(bc, 3, node);
                // Zero loads are skipped, and only the sign of the lateral value is kept.
                if (lateral != 0) v.loads.push_back({nodeY(node), lateral > 0});
            }
    }
}

} // namespace

QString SoilTypeName(int type) {
    static const char* const kNames[] = {
        "Soft clay", "Stiff clay w/free water", "Stiff clay w/o free water", "Sand", "Silt", "Rock",
        "Weak Rock"};
    return type >= 1 && type <= 7 ? QString::fromLatin1(kNames[type - 1]) : QString();
}

QString SoilParameterLine(int type, const TGridTable* p) {
    // A missing or empty parameter table gives an empty line; otherwise every line ends with gamma
    // from column 0.
    if (!p || p->RowCount() == 0) return {};
    const QString gamma = QStringLiteral("; gamma= ") + Value(*p, 0);
    switch (type) {
    case 1:
    case 2:
    case 3:
        return QStringLiteral("c= ") + Value(*p, 1) + gamma;
    case 4:
        return QStringLiteral("ø= ") + Value(*p, 1) + gamma;
    case 5:
        return QStringLiteral("ø= ") + Value(*p, 1) + QStringLiteral("; c= ") + Value(*p, 2) +
               gamma;
    case 6:
    case 7:
        return QStringLiteral("compressive strength= ") + Value(*p, 1) + gamma;
    default:
        return {};
    }
}

TSideView BuildSideView(const TProgramData& model) {
    if (model.Tables().PileSect().RowCount() == 0)
        throw UserError(QStringLiteral("One or more Pile Types does not have any sections"));
    TSideView v;
    v.L = model.IncrementCount * model.IncrementLength;
    v.top = 0.1 * v.L;
    v.excavation = v.top + model.FreeHeight;
    v.slope = model.BackfillSlope;
    v.wa = model.WidthActive;
    v.wp = model.WidthPY;
    const double half = model.FreeHeight / 40;
    // The wall is FreeHeight/20 wide and runs from the top margin to 1.1 L.
    v.outlines.push_back({QPointF(-half, v.top), QPointF(half, v.top), QPointF(half, 1.1 * v.L),
                          QPointF(-half, 1.1 * v.L)});
    // Starting at zero keeps the origin inside the box, so scaling each bound by 1.05 moves it
    // outward, e.g. ymax 110 becomes 115.5.
    TWorldWindow w{0, 0, 0, 0};
    for (const auto& outline : v.outlines)
        for (const QPointF& p : outline) {
            w.xmin = std::min(w.xmin, p.x());
            w.xmax = std::max(w.xmax, p.x());
            w.ymin = std::min(w.ymin, p.y());
            w.ymax = std::max(w.ymax, p.y());
        }
    v.world = {w.xmin * 1.05, w.xmax * 1.05, w.ymin * 1.05, w.ymax * 1.05};
    AddLayers(v, model);
    AddSymbols(v, model);
    return v;
}

TSideViewMapping::TSideViewMapping(const TWorldWindow& world, int width, int height)
    : shown_(world), width_(width), height_(height) {
    // A zero, infinite or NaN world size, or a non-positive pixel size, leaves the mapping not
    // drawable before the ratio below is taken.
    drawable_ = world.Width() != 0 && world.Height() != 0 && std::isfinite(world.Width()) &&
                std::isfinite(world.Height()) && width > 0 && height > 0;
    if (!drawable_) return;
    // With a 400×200 widget and a 10×10 window, a = 2, so the x range doubles and one world unit
    // spans the same number of pixels on both axes.
    const double a = (static_cast<double>(width) / height) / (world.Width() / world.Height());
    if (a >= 1) {
        shown_.xmin *= a;
        shown_.xmax *= a;
    } else {
        shown_.ymin /= a;
        shown_.ymax /= a;
    }
}

int TSideViewMapping::X(double x) const {
    return static_cast<int>(std::lround(width_ * (x - shown_.xmin) / shown_.Width()));
}

int TSideViewMapping::Y(double y) const {
    return static_cast<int>(std::lround(height_ * (y - shown_.ymin) / shown_.Height()));
}

double TSideViewMapping::WorldY(int py) const {
    return shown_.ymin + py * shown_.Height() / height_;
}

double TSideViewMapping::PixelsPerUnit() const {
    return height_ / shown_.Height();
}

QString DepthReadout(const TSideView& view, double worldY) {
    // Depth is measured from the wall top, so the top margin is subtracted; it is shown with one
    // decimal.
    return QStringLiteral("  Depth: ") + QString::number(worldY - view.top, 'f', 1);
}

} // namespace korvel::app
