#pragma once

#include "app/model/program_data.h"

#include <QPointF>
#include <QString>

#include <array>
#include <vector>

// The side view of the wall profile, computed from the model without a window: the world
// window, its fit to a client area, the layers with their labels and the symbols at node
// depths. Depths are in the model's length unit (inches in English), with the wall top at
// y = 0.1 L (a margin of a tenth of the wall length above it), y growing downward.
namespace korvel::app {

class TGridTable;

struct TWorldWindow {
    double xmin = -10, xmax = 10, ymin = 0, ymax = 10;
    double Width() const { return xmax - xmin; }
    double Height() const { return ymax - ymin; }
};

struct TSideLayer {
    double top = 0, bottom = 0; // world y
    QString name;               // "Sand"
    QString parameters;         // "ø= 32; gamma= 115"
};

struct TSideTieback {
    double y = 0;      // world y of the head
    double angle = 0;  // degrees below the horizontal
    double length = 0; // unbonded length, world units
};

struct TSideLoad {
    double y = 0;
    bool positive = true; // towards the excavation
};

struct TSideView {
    double L = 0;          // wall length
    double top = 0;        // 0.1 L: the wall top and the ground behind it
    double excavation = 0; // 0.1 L + free height
    double slope = 0;      // backfill slope, degrees
    double wa = 0, wp = 0; // widths for the unit sketches
    std::vector<std::array<QPointF, 4>> outlines;
    TWorldWindow world;
    bool showLayers = false;
    std::vector<TSideLayer> layers;
    std::vector<double> restraints, externalCurves, springs; // world y of the symbols
    std::vector<TSideTieback> tiebacks;
    std::vector<TSideLoad> loads;
};

// The view of the model. A wall-stiffness table without rows throws UserError("One or more
// Pile Types does not have any sections").
TSideView BuildSideView(const TProgramData& model);

// The world window adjusted to a client's aspect ratio and the mapping between them.
class TSideViewMapping {
  public:
    TSideViewMapping(const TWorldWindow& world, int width, int height);
    // False when the world window has no width or height: nothing is drawn.
    bool Drawable() const { return drawable_; }
    const TWorldWindow& Displayed() const { return shown_; }
    int X(double x) const;
    int Y(double y) const;
    double WorldY(int py) const;
    double PixelsPerUnit() const;

  private:
    TWorldWindow shown_;
    int width_, height_;
    bool drawable_;
};

// The soil type name and the parameter line of a layer row of the soil layer table.
QString SoilTypeName(int type);
QString SoilParameterLine(int type, const TGridTable* parameters);

// The caption text while the pointer is over the view.
QString DepthReadout(const TSideView& view, double worldY);

} // namespace korvel::app
