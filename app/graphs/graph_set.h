#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// The graph sets: the numbers of one result graph as the plot reader leaves them and as the
// graph windows, the pictures and the workbook export read them. Nothing visual lives here.
namespace korvel::app {

struct TFloatPoint {
    double X = 0;
    double Y = 0;
};

// One curve.
struct TLine {
    std::vector<TFloatPoint> Points;
    // The depth of a p-y curve; otherwise the 1-based number the line had when it was made.
    double Parameter = 0;
    QString Name;
    bool Drawn = true;  // drawn, and marked " *" in the legend
    bool Active = true; // listed in the legend and the Plot menu, and may be drawn
    // The line shows a problem whose solution did not converge (as its report says).
    bool NotConverged = false;
};

// A list of lines whose lines all have the same number of points.
class TLineList {
  public:
    int Count() const { return static_cast<int>(lines_.size()); }
    TLine& operator[](int i) { return lines_[static_cast<size_t>(i)]; }
    const TLine& operator[](int i) const { return lines_[static_cast<size_t>(i)]; }
    auto begin() { return lines_.begin(); }
    auto end() { return lines_.end(); }
    auto begin() const { return lines_.begin(); }
    auto end() const { return lines_.end(); }

    // Drops lines from the end or appends lines without points, each numbered by its position
    // (Parameter = its 1-based index). Negative counts count as 0.
    void SetLineCount(int n);
    // Cuts every line to m points or pads it with (0, 0). Negative counts count as 0.
    void SetPointCount(int m);
    // The point count of the first line (0 without lines).
    int PointCount() const;
    // Pads every line to m points with copies of its last point ((0, 0) for a line without
    // points); longer lines keep their points.
    void ExtendTo(int m);

  private:
    std::vector<TLine> lines_;
};

class TGraphPlot {
  public:
    TGraphPlot();

    QString CurveName = QStringLiteral("Curve #");
    QString Caption; // the window caption
    bool ShowLegend = true;
    // Where the legend starts: the plot's top right rather than its bottom right (a graph whose
    // lines leave that corner empty).
    bool LegendAtTop = false;
    bool ShowLayers = false;
    bool ShowWall = false;
    bool ShowThree = false;
    bool ShowFontWidth = true;
    int WallLineCount = 0; // soil layer lines before the two wall lines of LayerLines
    int Markers = 1;       // a marker at every n-th point; 0 none
    int SizeFont = 10;     // text size in tenths of the base size
    int LegendFont = 11;   // legend text size in points at SizeFont 10
    int WidthLine = 1;     // line width factor
    QString XCaption, XUnits;
    bool XOnTop = true; // depth graphs: X axis on top, depth growing downward
    QString YCaption, YUnits;
    QString XCaption2, XUnits2, YCaption2, YUnits2;
    QString XCaption3, XUnits3, YCaption3, YUnits3;
    // Lets the owner rename a line before a window shows it: line index, name in and out.
    std::function<void(int, QString&)> onGetCaption;

    TLineList Lines;      // the curves; the first panel of a three-panel graph
    TLineList LayerLines; // soil layer lines, then the wall bottom and the excavation level
    TLineList Lines2;     // second panel
    TLineList Lines3;     // third panel
    QStringList NameList; // names by line index, used where a line has no name of its own

    QString Title; // the graph title, empty for none
    bool TitleOnTop = true;
    bool LimitActive = true; // lines after the twentieth start inactive in a new window

    // 1 English, 2 SI, 3 other units; clamped to 1..3.
    int Units() const { return units_; }
    void SetUnits(int units);

    // The name of line i of Lines: its own name, its NameList entry or CurveName followed by
    // its Parameter.
    QString DisplayName(int i) const;
    // The name a legend, a Plot-menu item and a workbook give line i: its display name, passed
    // through onGetCaption, marked " (not converged)" when its problem did not converge.
    QString LegendName(int i) const;
    // What the graph says of problems that did not converge: "" when every line converged,
    // "not converged" when none did, else "Stage: 2 not converged" naming the lines.
    QString ConvergenceNotice() const;
    // The caption with the notice: "Deflection vs Depth (not converged)".
    QString CaptionText() const;
    // The title drawn on the graph: the user's title, with the notice when there is one; without
    // a title of its own a graph with a notice is titled with CaptionText, so that paper and
    // pictures say it too.
    QString ShownTitle() const;
    // The list of a panel: 0 Lines, 1 Lines2, 2 Lines3.
    const TLineList& Panel(int panel) const;
    int PanelCount() const { return ShowThree ? 3 : 1; }
    // A graph worth opening: at least one line of more than one point.
    bool HasCurves() const { return Lines.Count() > 0 && Lines.PointCount() > 1; }

  private:
    int units_ = 1;
};

// The shortest decimal text that reads back as the same double ("1", "12.5").
QString ShortestDecimal(double value);

} // namespace korvel::app
