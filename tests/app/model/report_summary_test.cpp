// The report read back: what the program tells of a run must be what the engine found.
#include "app/model/report_summary.h"

#include "engine/driver/run.h"
#include "tests/support/engine_run.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

namespace korvel::app::test {
namespace {

namespace fs = std::filesystem;

struct Analysed {
    engine::RunSummary engine;
    TReportSummary report;
};

Analysed Analyse(const std::string& model) {
    korvel::test::TempDir dir;
    korvel::test::writeFile(dir / "m.kv5d", model);
    Analysed a;
    engine::RunRequest request = engine::requestBeside(dir / "m.kv5d", dir.path());
    request.summary = &a.engine;
    engine::runAnalysis(request);
    a.report = ReadReportFile(QString::fromStdString(request.report.string()));
    return a;
}

// Within the report's three significant digits.
void ExpectPrinted(const TReportNumber& printed, double value, const std::string& what) {
    EXPECT_NEAR(printed.value, value, 5.1e-3 * std::fabs(value) + 1e-12)
        << what << ": printed " << printed.text.toStdString();
}

TEST(ReportSummary, AgreesWithTheEngineOnEveryBundledModel) {
    std::vector<fs::path> models;
    for (const char* folder : {"examples", "tests/data/driver"})
        for (const auto& e : fs::directory_iterator(fs::path(KORVEL_SOURCE_DIR) / folder))
            if (e.path().extension() == ".kv5d") models.push_back(e.path());
    ASSERT_FALSE(models.empty());
    for (const fs::path& model : models) {
        const std::string name = model.filename().string();
        const Analysed a = Analyse(korvel::test::readFile(model));
        const auto& problems = a.engine.problems;
        ASSERT_EQ(a.report.problems.size(), static_cast<qsizetype>(problems.size())) << name;
        EXPECT_TRUE(a.report.ended) << name;
        EXPECT_TRUE(a.report.errorStop.isEmpty()) << name;
        for (size_t k = 0; k < problems.size(); ++k) {
            const engine::ProblemSummary& e = problems[k];
            const TReportProblem& r = a.report.problems[static_cast<qsizetype>(k)];
            const std::string what = name + " problem " + std::to_string(k + 1);
            EXPECT_EQ(static_cast<int>(r.kind), static_cast<int>(e.kind)) << what;
            EXPECT_EQ(r.iterations, e.iterations) << what;
            EXPECT_EQ(r.Converged(), e.converged()) << what;
            EXPECT_EQ(r.offCurve, e.offCurve) << what;
            EXPECT_EQ(r.title.toStdString(), e.title) << what;
            ExpectPrinted(r.Deflection().value, e.deflection.value, what + " deflection");
            ExpectPrinted(r.Moment().value, e.moment.value, what + " moment");
            ExpectPrinted(r.Shear().value, e.shear.value, what + " shear");
            ASSERT_EQ(r.tiebacks.size(), static_cast<qsizetype>(e.tiebacks.size())) << what;
            for (size_t t = 0; t < e.tiebacks.size(); ++t)
                ExpectPrinted(r.tiebacks[static_cast<qsizetype>(t)].perTieback,
                              e.tiebacks[t].perTieback, what + " tieback");
        }
    }
}

TEST(ReportSummary, TellsWarningsUnitsAndErrorStops) {
    std::string model = korvel::test::sourceFile("examples/cantilever-sheet-pile-sand.kv5d");
    // A maximum allowable deflection of 0.1 in: the wall moves more.
    const std::string control = "75 4\t12\t1E-5";
    model.replace(model.find(control), control.size(), "75 4\t0.1\t1E-5");
    const Analysed exceeded = Analyse(model);
    ASSERT_EQ(exceeded.report.problems.size(), 1);
    const TReportProblem& p = exceeded.report.problems.front();
    EXPECT_FALSE(p.Converged());
    EXPECT_GT(p.exceedingStations, 0);
    EXPECT_TRUE(p.warnings.join(QLatin1Char('|'))
                    .contains(QStringLiteral("MAX ALLOWABLE DEFLECTION EXCEEDED AT %1 STATIONS")
                                  .arg(p.exceedingStations)))
        << p.warnings.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(p.lengthUnit, QStringLiteral("IN"));
    EXPECT_EQ(p.forceUnit, QStringLiteral("LBS"));
    EXPECT_EQ(p.momentUnit, QStringLiteral("LBS-IN"));
    EXPECT_FALSE(exceeded.report.Clean());
    EXPECT_EQ(p.Name().toStdString(), p.title.toStdString());

    const Analysed stopped =
        Analyse(korvel::test::sourceFile("examples/cantilever-sheet-pile-sand.kv5d") +
                "MODEL OPTIONS\r\ncurves sometimes\r\nEND MODEL OPTIONS\r\n");
    EXPECT_TRUE(stopped.report.errorStop.startsWith(
        QStringLiteral("ERROR STOP -- THE MODEL OPTIONS OF THE INPUT DATA FILE CANNOT BE READ\n")));
    EXPECT_TRUE(stopped.report.ended);
    EXPECT_FALSE(stopped.report.Clean());

    // Stages and terms are named as messages name them.
    const Analysed staged =
        Analyse(korvel::test::sourceFile("examples/three-stage-excavation.kv5d"));
    ASSERT_EQ(staged.report.problems.size(), 3);
    EXPECT_EQ(staged.report.problems[1].Name(), QStringLiteral("Stage 2"));
    EXPECT_EQ(staged.report.problems[2].lengthUnit, QStringLiteral("M"));
    EXPECT_EQ(staged.report.problems[2].momentUnit, QStringLiteral("KN-M"));
    const Analysed terms =
        Analyse(korvel::test::sourceFile("examples/short-and-long-term-clay.kv5d"));
    ASSERT_EQ(terms.report.problems.size(), 2);
    EXPECT_EQ(terms.report.problems[0].Name(), QStringLiteral("Short-term analysis"));
    EXPECT_EQ(terms.report.problems[1].Name(), QStringLiteral("Long-term analysis"));
}

} // namespace
} // namespace korvel::app::test
