// Runs the engine on the verification models, compares every result with its expected value
// and writes the technical manual's verification and limits chapters from the runs.
//
//   korvel_verification SOURCE_DIR OUTPUT_DIR
//
// SOURCE_DIR is the repository (models in examples/verification, page templates in
// tests/verification/pages); OUTPUT_DIR receives verification.html, limits.html and their
// figures. Exit status: 0 when every check lies within its tolerance, 1 when one does not,
// 2 when the chapter cannot be made.
#include "tests/support/temp_dir.h"
#include "tests/verification/chapter.h"
#include "tests/verification/limits.h"
#include "tests/verification/suite.h"

#include <exception>
#include <iostream>

namespace {

using namespace korvel::verification;
namespace fs = std::filesystem;

const char* const kFigures = "figures";

void writeFigures(const fs::path& folder, const std::vector<Figure>& figures) {
    fs::create_directories(folder);
    for (const Figure& f : figures)
        korvel::test::writeFile(folder / f.file, f.svg);
}

int run(const fs::path& source, const fs::path& output) {
    const Suite suite(source / "examples" / "verification");
    std::vector<Case> cases;
    for (auto group : {beamCases, pressureCases, curveCases, modelCases, embedmentCases})
        for (Case& c : group(suite))
            cases.push_back(std::move(c));
    for (Case& c : springCases(suite, source / "examples" / "verification"))
        cases.push_back(std::move(c));

    const fs::path pages = source / "tests" / "verification" / "pages";
    fs::create_directories(output);
    for (const Case& c : cases)
        writeFigures(output / kFigures, c.figures);
    const std::string verification =
        fillTemplate(korvel::test::readFile(pages / "verification.html.in"),
                     {{"summary", summaryParagraph(cases)},
                      {"table", checksTable(cases)},
                      {"cases", caseSections(cases, kFigures)}});
    korvel::test::writeFile(output / "verification.html", verification);

    const LimitPage limits = limitPage(suite);
    writeFigures(output / kFigures, limits.figures);
    korvel::test::writeFile(
        output / "limits.html",
        fillTemplate(korvel::test::readFile(pages / "limits.html.in"), limits.values));

    int failed = 0;
    for (const Case& c : cases)
        for (const Check& k : c.checks)
            if (!k.passes()) {
                ++failed;
                std::cerr << "outside its tolerance: " << k.model << ": " << k.quantity
                          << ": expected " << k.expected << ", engine " << k.engine
                          << ", tolerance " << k.tolerance.value << "\n";
            }
    std::cout << "verification: " << cases.size() << " cases, " << failed
              << (failed == 1 ? " check" : " checks") << " outside tolerance\n";
    return failed ? 1 : 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: korvel_verification SOURCE_DIR OUTPUT_DIR\n";
        return 2;
    }
    try {
        return run(argv[1], argv[2]);
    } catch (const std::exception& e) {
        std::cerr << "verification: " << e.what() << "\n";
        return 2;
    }
}
