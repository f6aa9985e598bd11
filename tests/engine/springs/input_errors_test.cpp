// The springs make the earth pressure and the soil resistance themselves: data that give
// either in their place, or a wall that is not continuous, end at an error stop that names
// the conflict.
#include "tests/engine/springs/spring_models.h"

#include <gtest/gtest.h>

namespace korvel::test::springs {
namespace {

bool contains(const std::string& text, const std::string& part) {
    // Substring test used to look for messages anywhere in a report.
    return text.find(part) != std::string::npos;
}

// The textbook cantilever of the examples with its header and site record changed.
std::string exampleWith(const std::string& header, const std::string& site,
                        const std::vector<std::string>& options) {
    // The bundled example is the base, so each case differs from a known working model only in
    // what it replaces.
    std::string model = sourceFile("examples/cantilever-sheet-pile-sand.kv5d");
    const auto replaceLine = [&](int index, const std::string& line) {
        // Finds the start of the zero-based line index by skipping that many newlines: index 1 is
        // the second line, index 6 the seventh.
        size_t start = 0;
        for (int i = 0; i < index; ++i)
            start = model.find('\n', start) + 1;
        const size_t end = model.find('\n', start);
        // The replaced span runs up to the newline and so takes in the carriage return; adding
        // "\r" keeps the CRLF line ends.
        model.replace(start, end - start, line + "\r");
    };
    replaceLine(1, header);
    replaceLine(6, site);
    // Options go in a MODEL OPTIONS block appended at the end, each line ending in CRLF.
    model += "MODEL OPTIONS\r\n";
    for (const auto& o : options)
        model += o + "\r\n";
    return model + "END MODEL OPTIONS\r\n";
}

// Baseline records that each case varies: the first case changes the fifth header field from 2 to
// 0, the second the sixth from 0 to 1.
const std::string kHeader = "1 0\t1\t0\t2\t2 0 1 0 0";
const std::string kSite = "120\t12\t12\t360\t360\t1\t1\t0";

TEST(SpringInputErrors, ConflictsEndAtAnErrorStopThatNamesThem) {
    struct Case {
        const char* what;
        std::string header, site;
        std::vector<std::string> options;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"no generated earth pressure",
         "1 0\t1\t0\t0\t2 0 1 0 0",
         kSite,
         {"soil-model springs"},
         "NEED THE GENERATED EARTH PRESSURE AND THE GENERATED P-Y CURVES"},
        {"user curves besides the generated ones",
         "1 0\t1\t0\t2\t2 1 1 0 0",
         kSite,
         {"soil-model springs"},
         "CANNOT USE USER-SPECIFIED P-Y CURVES"},
        {"soldier piles",
         kHeader,
         "120\t72\t24\t360\t360\t1\t1\t0",
         {"soil-model springs"},
         "ARE FOR CONTINUOUS WALLS (WA/WP BELOW 1.1); THIS WALL HAS WA/WP = 3.00"},
        {"a modulus for a layer that is not there",
         kHeader,
         kSite,
         {"soil-model springs", "layer-spring-modulus 3,10,20"},
         "LAYER-SPRING-MODULUS NAMES SOIL LAYER 3, BUT THE PROBLEM HAS 1 LAYER(S)"},
    };
    // Each conflict must stop the run, name itself in the report, and still let the report end
    // with END OF ANALYSIS.
    for (const Case& c : cases) {
        const EngineRun run = runEngineOnText(exampleWith(c.header, c.site, c.options));
        EXPECT_TRUE(run.endedAtErrorStop()) << c.what;
        EXPECT_TRUE(contains(run.report, c.message)) << c.what << "\n" << run.report;
        EXPECT_TRUE(contains(run.report, "END OF ANALYSIS")) << c.what;
    }
}

TEST(SpringInputErrors, ABundledModelWithAPressureTableIsRefused) {
    // Here the option is given in its key=value form through the run options rather than in a
    // MODEL OPTIONS block.
    const EngineRun run = runEngineWithOptions(sourceFile("examples/user-pressure-surcharges.kv5d"),
                                               {"soil-model=springs"});
    EXPECT_TRUE(contains(run.report, "     ERROR STOP -- THE EARTH-PRESSURE SPRINGS (MODEL OPTION "
                                     "SOIL-MODEL SPRINGS) CANNOT USE A USER-SPECIFIED "
                                     "EARTH-PRESSURE TABLE"))
        << run.report;
}

TEST(SpringInputErrors, ADefaultModulusOfZeroAsksForAGivenOne) {
    // A subgrade modulus of zero makes the default spring modulus zero, which must stop the run.
    WallModel m;
    m.soil.k = 0;
    EXPECT_TRUE(contains(runModel(m).run.report,
                         "SOIL LAYER 1: ITS SUBGRADE MODULUS K IS NOT ABOVE 0, SO ITS DEFAULT "
                         "SPRING MODULUS KH IS 0"));
    // The same model with the layer's modulus given explicitly must no longer stop.
    m.options.push_back("layer-spring-modulus 1,10,50");
    EXPECT_FALSE(runModel(m).errorStop);
}

} // namespace
} // namespace korvel::test::springs
