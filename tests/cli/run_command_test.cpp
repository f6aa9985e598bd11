// `korvel run` as a user runs it: the built program on files in a folder.
#include "engine/driver/run.h"
#include "tests/cli/cli_models.h"
#include "tests/cli/json_value.h"
#include "tests/cli/korvel_process.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace korvel::test {
namespace {

namespace fs = std::filesystem;

// Substring check, used where comparing the whole output would tie a test to unrelated lines.
bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Empty text gives "", so a check on the last line fails as a readable comparison instead of
// calling back() on an empty list.
std::string lastLine(const std::string& text) {
    const auto lines = splitLines(text);
    return lines.empty() ? "" : lines.back();
}

// The models every run test may use: the driver's test models and the bundled examples.
std::vector<fs::path> bundledModels() {
    // Reads the folders in the source tree, so the tests run on the checked-in files.
    std::vector<fs::path> models;
    for (const char* folder : {"tests/data/driver", "examples"}) {
        const fs::path dir = fs::path(KORVEL_SOURCE_DIR) / folder;
        // With an error_code, a missing folder yields no entries instead of throwing. The caller's
        // count check then reports the shortfall.
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(dir, ec))
            if (entry.path().extension() == ".kv5d") models.push_back(entry.path());
    }
    // Sorting gives the same order whatever order the filesystem lists entries in, so argument
    // lists and failure messages repeat from run to run.
    std::sort(models.begin(), models.end());
    return models;
}

// Each test gets a fresh TempDir. put, read and exists take names relative to it, and korvel runs
// the program with that folder as its current directory, so relative names in the arguments
// resolve there.
class KorvelRun : public ::testing::Test {
  protected:
    void put(const std::string& name, const std::string& text) { writeFile(dir_ / name, text); }
    std::string read(const std::string& name) const { return readFile(dir_ / name); }
    bool exists(const std::string& name) const { return fs::exists(dir_ / name); }
    ProcessResult korvel(const std::vector<std::string>& args) {
        return runKorvel(args, dir_.path());
    }

    TempDir dir_;
};

// Compares the whole text summary. Each file's block starts with the name as given and ends with a
// blank line. The output names keep the data file's relative path with only the extension
// replaced, so the file in sub/ gets its outputs in sub/.
TEST_F(KorvelRun, PrintsTheSummaryOfEveryProblemAndWritesTheFilesBesideTheData) {
    put("tied.kv5d", tiedBackModel());
    fs::create_directory(dir_ / "sub");
    put("sub/si.kv5d", siModel());
    const auto r = korvel({"run", "tied.kv5d", "sub/si.kv5d"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(
        r.out,
        "tied.kv5d\n"
        "  report tied.kv5o, plot data tied.kv5p, run notes tied.kv5r\n"
        "  Analysis: Tied back wall (English units)\n"
        "    iterations        2, converged\n"
        "    max |deflection|  0.018438 in at 0 in (station 0)\n"
        "    max |moment|      35940 lb-in at 72 in (station 6)\n"
        "    max |shear|       1000 lb at 12 in (station 1)\n"
        "    tieback 1         -6222 lb per tieback at 24 in (station 2; -777.75 lb "
        "per station, horizontal -751.25 lb)\n"
        "    tieback 2         -4884.6 lb per tieback at 72 in (station 6; -610.57 lb "
        "per station, horizontal -589.77 lb)\n"
        "    limit equilibrium check not made: THE SOIL RESISTANCE IS GIVEN BY USER-SPECIFIED P-Y "
        "CURVES, NOT BY SOIL LAYERS\n"
        "\n"
        "sub/si.kv5d\n"
        "  report sub/si.kv5o, plot data sub/si.kv5p, run notes sub/si.kv5r\n"
        "  Analysis: Wall in SI units (SI units)\n"
        "    iterations        1, converged\n"
        "    max |deflection|  0.0014934 m at 0 m (station 0)\n"
        "    max |moment|      3.064 kN-m at 3 m (station 10)\n"
        "    max |shear|       5 kN at 0.3 m (station 1)\n"
        "    tieback 1         -42.906 kN per tieback at 0.6 m (station 2; -5.1488 kN "
        "per station, horizontal -4.9733 kN)\n"
        "    limit equilibrium check not made: THE SOIL RESISTANCE IS GIVEN BY USER-SPECIFIED P-Y "
        "CURVES, NOT BY SOIL LAYERS\n"
        "\n");
    // The report must end with its closing line, the notes must hold the iteration data and the
    // plot file must not be empty. Together these show that each run went to its end.
    for (const std::string base : {"tied", "sub/si"}) {
        EXPECT_EQ(lastLine(read(base + ".kv5o")),
                  "     END OF ANALYSIS                             ");
        EXPECT_TRUE(contains(read(base + ".kv5r"), "ITERATION MONITOR DATA"));
        EXPECT_FALSE(read(base + ".kv5p").empty());
    }
    // The scratch files stay in the run's own temporary folder.
    EXPECT_FALSE(exists("soildata") || exists("SOILDATA") || exists("sub/debug.dat"));
}

// The check of the embedment in the text summary: its line, and its warning with the problem's
// other warnings; the target factor of the run's options.
TEST_F(KorvelRun, SummarisesTheCheckOfTheEmbedment) {
    // Under the default target factor of 1.5, the 15 ft embedment is shorter than the 15.17 ft
    // needed, so a warning joins the iterations line and the limit equilibrium line shows F =
    // 1.49.
    put("sand.kv5d", sourceFile("examples/cantilever-sheet-pile-sand.kv5d"));
    auto r = korvel({"run", "sand.kv5d"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(contains(r.out, "\n    iterations        7, converged; warning: THE EMBEDMENT OF "
                                "180.00 IN (15.00 FT) IS SHORTER THAN THE 182.04 IN (15.17 FT) "
                                "THAT THE TARGET FACTOR F = 1.50 REQUIRES\n"))
        << r.out;
    EXPECT_TRUE(contains(r.out, "\n    limit equilibrium embedment 15 ft: F = 1.49, needs 15.17 ft "
                                "for F = 1.5\n"))
        << r.out;
    // With a target of 1.25, the same F = 1.49 is enough, so the warning goes. The required length
    // is still shown, now for F = 1.25.
    r = korvel({"run", "--option", "target-factor=1.25", "sand.kv5d"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(contains(r.out, "\n    iterations        7, converged\n")) << r.out;
    EXPECT_TRUE(contains(r.out, ": F = 1.49, needs ")) << r.out;
    EXPECT_TRUE(contains(r.out, " ft for F = 1.25\n")) << r.out;
}

// Files with several problems head each one by its place, "Stage k of n", or by its set, short or
// long term, followed by the title and the units.
TEST_F(KorvelRun, NamesStagesAndTheLongTermSet) {
    put("stages.kv5d", sourceFile("tests/data/driver/three-stages.kv5d"));
    put("terms.kv5d", sourceFile("tests/data/driver/short-and-long-term.kv5d"));
    const auto r = korvel({"run", "stages.kv5d", "terms.kv5d"});
    ASSERT_EQ(r.status, 0) << r.err;
    for (const char* heading : {"\n  Stage 1 of 3: Three stages (English units)\n",
                                "\n  Stage 3 of 3: Three stages (English units)\n",
                                "\n  Short term: Short and long term (English units)\n",
                                "\n  Long term: Short and long term (English units)\n"})
        EXPECT_TRUE(contains(r.out, heading)) << heading << r.out;
}

// The check of the embedment: exactly its keys, the engine's figures, null where none holds.
void expectLimitEquilibrium(const JsonValue& json, const engine::LimitEquilibriumSummary& le) {
    // json.object is a std::map, so keys arrive sorted and the expected list is sorted to match.
    // Any extra or missing key fails.
    std::vector<std::string> keys;
    for (const auto& [key, value] : json.object)
        keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"classicalMaxMoment", "classicalSupportForce",
                                              "embedment", "made", "method", "reason",
                                              "requiredEmbedment", "requiredEmbedmentAtTarget",
                                              "strengthFactor", "targetFactor"}));
    using Type = JsonValue::Type;
    // A key holds a number when the engine has a value and null when it has none. The value is
    // compared exactly, because the JSON writer uses the shortest form that reads back the same.
    auto optional = [](const JsonValue& v, const std::optional<double>& want) {
        EXPECT_EQ(v.type, want ? Type::Number : Type::Null);
        if (want) {
            EXPECT_EQ(v.number, *want);
        }
    };
    EXPECT_EQ(json["made"].boolean, le.made);
    EXPECT_EQ(json["targetFactor"].number, le.targetFactor);
    // When the check was not made, the reason string is compared and each listed figure must be
    // null.
    if (!le.made) {
        EXPECT_EQ(json["reason"].string, le.reason);
        for (const char* key : {"method", "embedment", "requiredEmbedment", "strengthFactor",
                                "classicalMaxMoment", "classicalSupportForce"})
            EXPECT_EQ(json[key].type, Type::Null) << key;
        return;
    }
    EXPECT_EQ(json["reason"].type, Type::Null);
    EXPECT_EQ(json["method"].string, le.method);
    EXPECT_EQ(json["embedment"].number, le.embedment);
    optional(json["requiredEmbedment"], le.requiredEmbedment);
    optional(json["requiredEmbedmentAtTarget"], le.requiredEmbedmentAtTarget);
    EXPECT_EQ(json["strengthFactor"].number, le.strengthFactor);
    // classicalMaxMoment is expected only when requiredEmbedment has a value, and null otherwise,
    // even though the engine keeps it as a plain number.
    optional(json["classicalMaxMoment"],
             le.requiredEmbedment ? std::optional<double>(le.classicalMaxMoment) : std::nullopt);
    optional(json["classicalSupportForce"], le.classicalSupportForce);
}

// Value, depth and station are each compared exactly with the engine's figures.
void expectExtreme(const JsonValue& json, const engine::Extreme& e) {
    EXPECT_EQ(json["value"].number, e.value); // shortest round-trip form: exact
    EXPECT_EQ(json["depth"].number, e.depth);
    EXPECT_EQ(json["station"].number, e.station);
}

// Every bundled model runs clean, the JSON carries exactly the engine's own figures, and the
// plot data equal those of a direct engine run.
TEST_F(KorvelRun, JsonCarriesTheEngineFiguresOfEveryBundledModel) {
    auto models = bundledModels();
    // The lower bound keeps a missing or empty model folder from letting the test pass with
    // nothing checked.
    ASSERT_GE(models.size(), 4u);
    // Two jobs exercise the parallel path, whose output must still come in argument order.
    std::vector<std::string> args{"run", "--json", "-j", "2"};
    std::vector<engine::RunSummary> expected(models.size());
    std::vector<std::string> expectedPlot;
    // Each model is also run directly through engine::runAnalysis in its own folder, capturing its
    // RunSummary and plot text as the expected values. The direct run's diagnostics go to a string
    // stream and are not checked.
    for (size_t k = 0; k < models.size(); ++k) {
        const std::string name = models[k].filename().string();
        put(name, readFile(models[k]));
        args.push_back(name);
        TempDir direct;
        writeFile(direct / name, readFile(models[k]));
        engine::RunRequest request;
        request.input = direct / name;
        // The direct run's output names differ from the command's, so only the contents of the
        // plot file are compared.
        request.report = direct / "x.kv5o";
        request.plot = direct / "x.kv5p";
        request.notes = direct / "x.kv5r";
        request.workDir = direct.path();
        std::ostringstream diagnostics;
        request.diagnostics = &diagnostics;
        request.summary = &expected[k];
        engine::runAnalysis(request);
        expectedPlot.push_back(readFile(request.plot));
    }

    const auto r = korvel(args);
    ASSERT_EQ(r.status, 0) << r.err;
    std::string error;
    const auto doc = parseJson(r.out, &error);
    ASSERT_TRUE(doc) << error << "\n" << r.out;
    EXPECT_EQ((*doc)["version"].string, "2015.5.20");
    EXPECT_EQ((*doc)["exitStatus"].number, 0);
    const auto& files = (*doc)["files"].array;
    ASSERT_EQ(files.size(), models.size());
    // files[k] must match models[k], since the arguments listed the models in that order.
    for (size_t k = 0; k < models.size(); ++k) {
        const std::string name = models[k].filename().string();
        SCOPED_TRACE(name);
        const JsonValue& f = files[k];
        EXPECT_EQ(f["file"].string, name);
        EXPECT_EQ(f["status"].string, "completed");
        EXPECT_FALSE(f.has("message"));
        const std::string stem = models[k].stem().string();
        // The report name is the data file's stem with .kv5o, relative to the working folder.
        EXPECT_EQ(f["report"].string, stem + ".kv5o");
        EXPECT_EQ(read(stem + ".kv5p"), expectedPlot[k]);

        const auto& problems = f["problems"].array;
        ASSERT_EQ(problems.size(), expected[k].problems.size());
        for (size_t p = 0; p < problems.size(); ++p) {
            const auto& want = expected[k].problems[p];
            const JsonValue& got = problems[p];
            EXPECT_EQ(got["title"].string, want.title);
            EXPECT_EQ(got["problem"].number, want.number);
            EXPECT_EQ(got["iterations"].number, want.iterations);
            EXPECT_EQ(got["converged"].boolean, want.converged());
            // The warnings array is empty exactly when the problem converged, stayed on its curves
            // and raised no limit equilibrium warnings.
            EXPECT_EQ(got["warnings"].array.empty(),
                      want.converged() && !want.offCurve && want.limitEquilibrium.warnings.empty());
            expectLimitEquilibrium(got["limitEquilibrium"], want.limitEquilibrium);
            // A units code of 2 means metres, and any other code means inches.
            EXPECT_EQ(got["units"]["length"].string, want.unitsCode == 2 ? "m" : "in");
            expectExtreme(got["maxDeflection"], want.deflection);
            expectExtreme(got["maxMoment"], want.moment);
            expectExtreme(got["maxShear"], want.shear);
            const auto& ties = got["tiebacks"].array;
            ASSERT_EQ(ties.size(), want.tiebacks.size());
            for (size_t t = 0; t < ties.size(); ++t) {
                EXPECT_EQ(ties[t]["station"].number, want.tiebacks[t].station);
                EXPECT_EQ(ties[t]["forcePerTieback"].number, want.tiebacks[t].perTieback);
                EXPECT_EQ(ties[t]["horizontalForcePerStation"].number,
                          want.tiebacks[t].horizontalPerStation);
            }
        }
    }
}

// A title with quotes, a backslash, a tab and a Latin-1 letter still gives valid JSON, and
// failed files are part of the one document.
TEST_F(KorvelRun, JsonStaysValidForAwkwardTitlesAndFailures) {
    // The title is everything before the first '\r' of the model. It is replaced with text that
    // holds a quote, a backslash, a tab and a Latin-1 letter.
    std::string model = sourceFile("tests/data/driver/cantilever-user-curves.kv5d");
    model.replace(0, model.find('\r'), "Caf\xe9 \"A\"\\B\tC");
    put("awkward.kv5d", model);
    put("cut.kv5d", truncatedThreeStages());
    // A good file, a missing one and a truncated one together give exit status 1, yet standard
    // output must still parse as one document.
    const auto r = korvel({"run", "--json", "awkward.kv5d", "missing.kv5d", "cut.kv5d"});
    EXPECT_EQ(r.status, 1);
    std::string error;
    const auto doc = parseJson(r.out, &error);
    ASSERT_TRUE(doc) << error << "\n" << r.out;
    EXPECT_EQ((*doc)["exitStatus"].number, 1);
    const auto& files = (*doc)["files"].array;
    ASSERT_EQ(files.size(), 3u);
    // The parser has already undone the escapes, so the title comes back as UTF-8 with the quote,
    // backslash and tab in place.
    EXPECT_EQ(files[0]["problems"][0]["title"].string, "Caf\xc3\xa9 \"A\"\\B\tC");
    EXPECT_EQ(files[1]["status"].string, "not-analysed");
    EXPECT_EQ(files[1]["message"].string, "no such file");
    EXPECT_TRUE(files[1]["problems"].array.empty());
    EXPECT_EQ(files[2]["status"].string, "error-stop");
    // The truncated file still lists one problem: the stage solved before the stop.
    EXPECT_EQ(files[2]["problems"].array.size(), 1u);
    EXPECT_TRUE(contains(files[2]["message"].string, "FOUND THE END OF THE FILE"));
    // Standard error still names the failures; standard output stays one document.
    EXPECT_TRUE(contains(r.err, "korvel: missing.kv5d: no such file\n"));
    EXPECT_TRUE(contains(r.err, "korvel: cut.kv5d: ERROR STOP -- "));
}

TEST_F(KorvelRun, ErrorStopExitsNonZeroWithTheReportLineAndTheFileName) {
    put("cut.kv5d", truncatedThreeStages());
    const auto r = korvel({"run", "cut.kv5d"});
    EXPECT_EQ(r.status, 1);
    const auto report = splitLines(read("cut.kv5o"));
    // rfind with position 0 tests only for a prefix. The report's line starts with five spaces,
    // and substr(5) strips them for the comparison with standard error and standard output.
    const auto stop = std::find_if(report.begin(), report.end(), [](const std::string& line) {
        return line.rfind("     ERROR STOP -- ", 0) == 0;
    });
    ASSERT_NE(stop, report.end());
    EXPECT_TRUE(contains(*stop, "FOUND THE END OF THE FILE"));
    EXPECT_EQ(r.err, "korvel: cut.kv5d: " + stop->substr(5) + "\n");
    // The stage solved before the stop is still summarised, then how the run ended.
    EXPECT_TRUE(contains(r.out, "  Stage 1 of 3: Three stages"));
    EXPECT_FALSE(contains(r.out, "Stage 2 of 3"));
    EXPECT_TRUE(contains(r.out, "  ended at an error stop: " + stop->substr(5) + "\n"));
}

// Files that cannot be analysed are named with the reason; the others still run, in order.
TEST_F(KorvelRun, FilesThatCannotBeAnalysedAreNamedAndTheRestStillRun) {
    // Each failing input fails differently: one is absent, one is a folder, one carries the
    // report's own extension, and one has its report path taken by a folder. Only good.kv5d runs.
    put("good.kv5d", tiedBackModel());
    fs::create_directory(dir_ / "folder.kv5d");
    put("model.kv5o", tiedBackModel()); // its report would overwrite it
    put("blocked.kv5d", tiedBackModel());
    fs::create_directory(dir_ / "blocked.kv5o"); // the report cannot be created
    const auto r =
        korvel({"run", "missing.kv5d", "folder.kv5d", "good.kv5d", "model.kv5o", "blocked.kv5d"});
    EXPECT_EQ(r.status, 1);
    // The messages come in argument order, one line each, with the reason after the file name.
    EXPECT_EQ(r.err, "korvel: missing.kv5d: no such file\n"
                     "korvel: folder.kv5d: is a folder, not a data file\n"
                     "korvel: model.kv5o: the run would overwrite the data file with its own .kv5o "
                     "output; give the data file the extension .kv5d\n"
                     "korvel: blocked.kv5d: THE REPORT FILE " +
                         (dir_ / "blocked.kv5o").string() +
                         " CANNOT BE CREATED: IS A DIRECTORY; THE RUN ENDS WITHOUT ANALYSIS\n");
    EXPECT_TRUE(contains(r.out, "missing.kv5d\n  not analysed: no such file\n\n"));
    EXPECT_TRUE(contains(r.out, "good.kv5d\n  report good.kv5o"));
    EXPECT_LT(r.out.find("folder.kv5d"), r.out.find("good.kv5d"));
    EXPECT_LT(r.out.find("good.kv5d"), r.out.find("model.kv5o"));
    // The data file named like a report is left untouched.
    EXPECT_EQ(read("model.kv5o"), tiedBackModel()); // untouched
    // Refused files get no output files.
    EXPECT_FALSE(exists("missing.kv5o") || exists("folder.kv5o") || exists("model.kv5p"));
    EXPECT_TRUE(exists("good.kv5o"));
}

// Quiet mode prints nothing on either stream, so only the exit status, 0 or 1, tells success from
// failure.
TEST_F(KorvelRun, QuietPrintsNothingAndTellsOnlyByTheStatus) {
    put("good.kv5d", tiedBackModel());
    const auto ok = korvel({"run", "--quiet", "good.kv5d"});
    EXPECT_EQ(ok.status, 0);
    EXPECT_EQ(ok.out + ok.err, "");
    EXPECT_TRUE(exists("good.kv5o"));
    const auto failed = korvel({"run", "-q", "good.kv5d", "missing.kv5d"});
    EXPECT_EQ(failed.status, 1);
    EXPECT_EQ(failed.out + failed.err, "");
}

// Parallel runs print the same bytes as one at a time and write the same files, also when one
// data file is named twice (the later names are refused) and under a comma locale.
TEST(KorvelParallel, SameOutputAsOneAtATime) {
    // Separate folders keep the one-job and four-job runs from seeing each other's outputs.
    TempDir one;
    TempDir many;
    std::vector<std::string> names;
    for (const auto& model : bundledModels()) {
        names.push_back(model.filename().string());
        writeFile(one / names.back(), readFile(model));
        writeFile(many / names.back(), readFile(model));
    }
    for (const TempDir* d : {&one, &many}) {
        writeFile(*d / "tied.kv5d", tiedBackModel());
        writeFile(*d / "cut.kv5d", truncatedThreeStages());
    }
    // Inserted after the first bundled model: a good file, an error-stop file, a second name for
    // the first file and a missing file. The trailing tied.kv5d names the good file a third time,
    // so both later names are refused.
    names.insert(names.begin() + 1, {"tied.kv5d", "cut.kv5d", "./tied.kv5d", "missing.kv5d"});
    names.push_back("tied.kv5d");

    auto args = [&](const char* jobs) {
        std::vector<std::string> a{"run", "-j", jobs};
        a.insert(a.end(), names.begin(), names.end());
        return a;
    };
    // Both runs get the comma locale, so the comparison also shows that parallel output does not
    // depend on the locale's separators.
    const std::vector<std::string> comma{"LC_ALL=de_DE.UTF-8", "LANG=de_DE.UTF-8"};
    const auto sequential = runKorvel(args("1"), one.path(), comma);
    const auto parallel = runKorvel(args("4"), many.path(), comma);
    EXPECT_EQ(sequential.status, 1);
    EXPECT_EQ(parallel.status, sequential.status);
    EXPECT_EQ(parallel.out, sequential.out);
    EXPECT_EQ(parallel.err, sequential.err);
    EXPECT_TRUE(contains(sequential.out, "tied.kv5d\n  report tied.kv5o"));
    EXPECT_TRUE(contains(sequential.out, "./tied.kv5d\n  not analysed: its outputs"));
    // Plot and notes files must match byte for byte. Every report, the error-stop file's included,
    // must end with the closing line.
    for (const auto& name : names) {
        if (name == "missing.kv5d") continue;
        for (const char* ext : {".kv5p", ".kv5r"}) {
            const auto file = fs::path(name).replace_extension(ext);
            EXPECT_EQ(readFile(many / file.string()), readFile(one / file.string())) << file;
        }
        const auto report = readFile(many / fs::path(name).replace_extension(".kv5o").string());
        EXPECT_EQ(lastLine(report), "     END OF ANALYSIS                             ") << name;
    }
}

// The run's option changes the report, which then mentions the target factor, while the data file
// stays byte for byte as written.
TEST_F(KorvelRun, AnOptionForTheRunChangesTheAnalysisButNotTheFile) {
    const std::string model = sourceFile("examples/cantilever-sheet-pile-sand.kv5d");
    put("wall.kv5d", model);
    const auto r = korvel({"run", "--option", "target-factor=2", "wall.kv5d"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(contains(read("wall.kv5o"), "TARGET FACTOR OF THE EMBEDMENT CHECK"));
    EXPECT_EQ(read("wall.kv5d"), model);
}

// Each row gives the exit status and a part of each stream. An empty part always matches, since
// find("") returns 0. Usage errors exit with 2, print nothing on standard output and show the
// usage on standard error.
TEST(KorvelCommandLine, HelpVersionAndUsageErrors) {
    TempDir dir;
    const struct {
        std::vector<std::string> args;
        int status;
        std::string out; // a part of standard output
        std::string err; // a part of standard error
    } cases[] = {
        {{"--version"}, 0, "2015.5.20\n", ""},
        {{"--help"}, 0, "  run       analyse data files", ""},
        {{"run", "--help"}, 0, "Usage: korvel run [OPTIONS] FILE...", ""},
        {{"run", "-h"}, 0, "--json", ""},
        {{}, 2, "", "korvel: no command given"},
        {{"frobnicate"}, 2, "", "korvel: unknown command 'frobnicate'"},
        {{"--frobnicate"}, 2, "", "korvel: unknown option '--frobnicate'"},
        {{"run"}, 2, "", "korvel run: no data file given"},
        {{"run", "--bogus", "a.kv5d"}, 2, "", "korvel run: unknown option '--bogus'"},
        {{"run", "-j", "0", "a.kv5d"}, 2, "", "not '0'"},
        {{"run", "--option", "curves=some", "a.kv5d"}, 2, "", "'curves' takes"},
        {{"run", "--option=depth=3", "a.kv5d"}, 2, "", "unknown model option 'depth'"},
        {{"run", "a.kv5d", "--option"}, 2, "", "needs NAME=VALUE"},
    };
    for (const auto& c : cases) {
        const auto r = runKorvel(c.args, dir.path());
        const std::string what = c.args.empty() ? "(none)" : c.args[0];
        EXPECT_EQ(r.status, c.status) << what;
        EXPECT_TRUE(contains(r.out, c.out)) << what << ": " << r.out;
        EXPECT_TRUE(contains(r.err, c.err)) << what << ": " << r.err;
        if (c.status == 2) {
            EXPECT_EQ(r.out, "") << what;
            EXPECT_TRUE(contains(r.err, "Usage: korvel")) << what;
        }
    }
    // The run help tells every option.
    const auto help = runKorvel({"run", "--help"}, dir.path());
    // The run help must name every option and every model option with its choices.
    for (const char* option :
         {"-j, --jobs N", "--json", "-q, --quiet", "Exit status", "--option NAME=VALUE",
          "target-factor=", "soil-model=py|springs", "curves=layers|stations"})
        EXPECT_TRUE(contains(help.out, option)) << option;
}

} // namespace
} // namespace korvel::test
