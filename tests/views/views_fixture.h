#pragma once

#include "app/model/data_file.h"
#include "tests/app/model/model_fixture.h"

#include <QString>

#include <stdexcept>

namespace korvel::app::test {

// A bundled example read into a model of its own.
struct ExampleModel : ModelFixture {
    explicit ExampleModel(const char* name) {
        const QString path = QStringLiteral(KORVEL_SOURCE_DIR "/examples/") +
                             QString::fromLatin1(name) + QStringLiteral(".kv5d");
        const TReadResult read = OpenDataFile(model, path, 1);
        if (!read.Complete()) throw std::runtime_error(read.error.toStdString());
    }
};

// A plain wall in SI units: n increments of h metres, free height H, widths Wa and Wp, and
// one sand layer down to `soilDepth` metres (generated curves).
inline void BuildWall(TProgramData& m, int n, double h, double H, double wa, double wp,
                      double soilDepth) {
    m.SetUnitSystem(2);
    m.IncrementCount = n;
    m.IncrementLength = h;
    m.FreeHeight = H;
    m.WidthActive = wa;
    m.WidthPY = wp;
    SetRow(m.Tables().PileSect(), 0, {0, static_cast<double>(n), 1, 1e5});
    auto& soil = m.Tables().NewSoil();
    SetRow(soil, 0, {4, soilDepth});
    SetRow(*soil.Column(2).GetTable(0), 0, {18, 32, 20000, 0});
}

} // namespace korvel::app::test
