#pragma once

#include <QString>

#include <array>
#include <string>
#include <vector>

// Small plot data files written block by block, as the engine lays them out.
namespace korvel::test {

struct PlotFileCurve {
    double depth = 0;
    std::vector<std::array<double, 2>> points; // y, p
};

struct PlotFileBlock {
    std::vector<std::array<double, 4>> pressure; // depth, total, soils, surcharge
    int units = 1;
    std::vector<PlotFileCurve> curves;
    int blocks = 1;                          // the block count of the tail
    std::vector<std::array<double, 5>> rows; // depth, deflection, moment, shear, reaction
};

std::string plotBlockText(const PlotFileBlock& block);
QString plotText(const std::vector<PlotFileBlock>& blocks);

// A block of `nodes` result rows at depths 0, 12, 24, ... whose values grow with the node
// and with `scale`: deflection scale*j, moment 1000*scale*j, shear 100*scale*j, reaction -j.
PlotFileBlock depthBlock(int nodes, double scale, int blocks, int units = 1);

// A curve of n points (y = k - n/2, p = 10 (k - n/2)) at a depth.
PlotFileCurve curve(double depth, int n);

} // namespace korvel::test
