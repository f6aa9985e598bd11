/*
 * Skips the leading records of a plot data file token by token to reach the first result block,
 * then keeps each node's depth and deflection as graph points; moment, shear and soil reaction are
 * read only to stay in step.
 */
#include "app/views/plot_deflection.h"

#include "app/table/word_reader.h"

namespace korvel::app {

std::vector<TDeflectionPoint> ReadDeflectionGraph(const QString& plotPath) {
    TWordReader reader(plotPath);
    // Block 0: earth-pressure rows, units, p-y curves, then the depth rows.
    const int pressureRows = reader.ReadInteger();
    for (int i = 0; i < 4 * pressureRows; ++i)
        reader.ReadReal();
    // A unit flag of 1 marks English files, whose depths are divided by 12, so 120 becomes 10
    // feet.
    const bool english = reader.ReadInteger() == 1;
    const int curves = reader.ReadInteger();
    for (int c = 0; c < curves; ++c) {
        reader.ReadReal();
        const int points = reader.ReadInteger();
        for (int i = 0; i < 2 * points; ++i)
            reader.ReadReal();
    }
    reader.ReadInteger(); // number of result blocks
    const int nodes = reader.ReadInteger();
    reader.ReadInteger();
    std::vector<TDeflectionPoint> points;
    for (int j = 0; j < nodes; ++j) {
        const double depth = reader.ReadReal();
        const double deflection = reader.ReadReal();
        for (int i = 0; i < 3; ++i)
            reader.ReadReal(); // moment, shear, soil reaction
        points.push_back({english ? depth / 12 : depth, deflection});
    }
    return points;
}

} // namespace korvel::app
