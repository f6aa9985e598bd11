// `korvel run` never loses a file: a full disk, a kill, a signal or a closed pipe leaves every
// output either as it was or complete and new, and the scratch folders go.
#include "tests/cli/cli_models.h"
#include "tests/cli/json_value.h"
#include "tests/cli/korvel_process.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

namespace korvel::test {
namespace {

namespace fs = std::filesystem;

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// A file's text without the report's date line and file names, which differ from run to run
// and from file to file.
std::string comparable(const std::string& text) {
    std::string kept;
    for (const auto& line : splitLines(text))
        if (line.find("Date:  ") == std::string::npos && line.find("     Name of ") != 0)
            kept += line + "\n";
    return kept;
}

const char* const kExtensions[] = {".kv5o", ".kv5p", ".kv5r"};

// The three outputs of one data file.
struct Outputs {
    std::string report, plot, notes;
    bool operator==(const Outputs&) const = default;
};

Outputs outputsOf(const fs::path& dataFile) {
    auto text = [&](const char* ext) {
        return comparable(readFile(fs::path(dataFile).replace_extension(ext)));
    };
    return {text(".kv5o"), text(".kv5p"), text(".kv5r")};
}

void copyOutputs(const fs::path& from, const fs::path& to) {
    for (const char* ext : kExtensions)
        fs::copy_file(fs::path(from).replace_extension(ext), fs::path(to).replace_extension(ext),
                      fs::copy_options::overwrite_existing);
}

// Names in a folder other than the given ones (temporaries, scratch folders), joined.
std::string strayNames(const fs::path& folder, const std::vector<std::string>& known) {
    std::string stray;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (std::find(known.begin(), known.end(), name) == known.end()) stray += name + " ";
    }
    return stray;
}

// A batch folder: data files with the complete outputs of an "old" model, and the "new" model
// as their data, so that every output is recognisably old or new. Scratch folders go to a
// temporary folder of its own.
class Batch : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::create_directory(tmp());
        oldModel_ = sourceFile("examples/cantilever-sheet-pile-sand.kv5d");
        newModel_ = sourceFile("examples/three-stage-excavation.kv5d");
        for (const std::string& model : {oldModel_, newModel_}) {
            writeFile(dir_ / "m.kv5d", model);
            ASSERT_EQ(korvel({"run", "-q", "m.kv5d"}).status, 0);
            (model == oldModel_ ? oldOutputs_ : newOutputs_) = outputsOf(dir_ / "m.kv5d");
            copyOutputs(dir_ / "m.kv5d", dir_ / (model == oldModel_ ? "old.kv5d" : "new.kv5d"));
        }
        for (const char* ext : {".kv5d", ".kv5o", ".kv5p", ".kv5r"})
            fs::remove(dir_ / (std::string("m") + ext));
    }
    fs::path tmp() const { return dir_ / "tmp"; }
    ProcessOptions options() const { return {{"TMPDIR=" + tmp().string()}}; }
    ProcessResult korvel(const std::vector<std::string>& args) {
        return KorvelProcess(args, dir_.path(), options()).wait();
    }
    // `count` data files w1.kv5d... of the new model, each beside the old outputs.
    std::vector<std::string> prepare(int count) {
        std::vector<std::string> names;
        for (int k = 1; k <= count; ++k) {
            names.push_back("w" + std::to_string(k) + ".kv5d");
            writeFile(dir_ / names.back(), newModel_);
            copyOutputs(dir_ / "old.kv5d", dir_ / names.back());
        }
        return names;
    }
    // Every output old or new, never mixed with a report of the other run: a new report
    // stands beside the new plot data and run notes.
    bool oldOrNew(const std::string& name) {
        const Outputs now = outputsOf(dir_ / name);
        for (const auto& [got, oldText, newText] :
             {std::tuple{&now.report, &oldOutputs_.report, &newOutputs_.report},
              {&now.plot, &oldOutputs_.plot, &newOutputs_.plot},
              {&now.notes, &oldOutputs_.notes, &newOutputs_.notes}})
            if (*got != *oldText && *got != *newText) {
                ADD_FAILURE() << name << ": an output is neither the old one nor the new one";
                return false;
            }
        if (now.report == newOutputs_.report && !(now == newOutputs_))
            ADD_FAILURE() << name << ": a new report beside old plot data or run notes";
        return now == newOutputs_;
    }
    std::vector<std::string> knownNames(const std::vector<std::string>& data) const {
        std::vector<std::string> known{"tmp",      "old.kv5o", "old.kv5p", "old.kv5r",
                                       "new.kv5o", "new.kv5p", "new.kv5r"};
        for (const auto& d : data) {
            known.push_back(d);
            for (const char* ext : kExtensions)
                known.push_back(fs::path(d).replace_extension(ext).string());
        }
        return known;
    }

    TempDir dir_;
    std::string oldModel_, newModel_;
    Outputs oldOutputs_, newOutputs_;
};

// A full disk (a file-size limit): the run fails naming the file and the reason, and the
// previous outputs stay byte for byte; so does the data file that convert would replace.
TEST_F(Batch, AFullDiskKeepsEveryPreviousFile) {
    const auto names = prepare(1);
    const std::string before = readFile(dir_ / "w1.kv5o");
    for (const long long limit : {2000LL, 20000LL}) {
        SCOPED_TRACE(limit);
        ProcessOptions limited = options();
        limited.fileSizeLimit = limit;
        const auto r = KorvelProcess({"run", "--json", "w1.kv5d"}, dir_.path(), limited).wait();
        EXPECT_EQ(r.status, 1);
        std::string error;
        const auto doc = parseJson(r.out, &error);
        ASSERT_TRUE(doc) << error << r.out;
        const JsonValue& file = (*doc)["files"][0];
        EXPECT_EQ(file["status"].string, "not-written");
        EXPECT_TRUE(contains(file["message"].string, "CANNOT BE WRITTEN: FILE TOO LARGE"))
            << file["message"].string;
        EXPECT_TRUE(contains(r.err, "korvel: w1.kv5d: THE ")) << r.err;
        EXPECT_EQ(readFile(dir_ / "w1.kv5o"), before);
        EXPECT_EQ(outputsOf(dir_ / "w1.kv5d"), oldOutputs_);
    }
    const std::string data = readFile(dir_ / "w1.kv5d");
    ProcessOptions tiny = options();
    tiny.fileSizeLimit = 200;
    const auto c = KorvelProcess({"convert", "w1.kv5d", "w1.kv5d"}, dir_.path(), tiny).wait();
    EXPECT_EQ(c.status, 1);
    EXPECT_EQ(c.err,
              "korvel convert: cannot write w1.kv5d: File too large; nothing was replaced\n");
    EXPECT_EQ(readFile(dir_ / "w1.kv5d"), data);
    EXPECT_EQ(strayNames(dir_.path(), knownNames(names)), "");
}

// SIGKILL at many moments of a run: each time every output is the old one or the new one,
// never a truncated or mixed set; the next run removes what the killed ones left.
TEST_F(Batch, ARunKilledAtAnyMomentLeavesOldOrNewOutputs) {
    const auto names = prepare(1);
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(korvel({"run", "-q", "w1.kv5d"}).status, 0);
    const auto duration = std::chrono::steady_clock::now() - start;
    const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(duration).count();
    std::mt19937 random(20260519);
    int sawOld = 0, sawNew = 0;
    for (int trial = 0; trial < 30; ++trial) {
        copyOutputs(dir_ / "old.kv5d", dir_ / "w1.kv5d");
        KorvelProcess run({"run", "-q", "w1.kv5d"}, dir_.path(), options());
        // Spread over the whole run, with some past its end.
        std::this_thread::sleep_for(std::chrono::microseconds(random() % (micros * 5 / 4 + 1)));
        ::kill(run.pid(), SIGKILL);
        run.wait();
        (oldOrNew("w1.kv5d") ? sawNew : sawOld) += 1;
    }
    RecordProperty("killedBeforeTheReport", sawOld);
    RecordProperty("killedAfterIt", sawNew);
    // The next run leaves no temporary and no scratch folder behind.
    ASSERT_EQ(korvel({"run", "-q", "w1.kv5d"}).status, 0);
    EXPECT_TRUE(oldOrNew("w1.kv5d"));
    EXPECT_EQ(strayNames(dir_.path(), knownNames(names)), "");
    EXPECT_TRUE(fs::is_empty(tmp()));
}

// The output captured so far holds `count` file summaries.
bool summariesShown(const KorvelProcess& p, int count) {
    const std::string out = p.outputSoFar();
    int blocks = 0;
    for (size_t at = out.find("\n\n"); at != std::string::npos; at = out.find("\n\n", at + 2))
        ++blocks;
    return blocks >= count;
}

// SIGTERM in the middle of a batch: the batch ends by that signal, the files done are new and
// complete, the rest keep their old outputs, and no scratch folder is left.
TEST_F(Batch, SigtermEndsTheBatchCleanly) {
    const auto names = prepare(8);
    std::vector<std::string> args{"run", "-j", "2"};
    args.insert(args.end(), names.begin(), names.end());
    KorvelProcess batch(args, dir_.path(), options());
    while (!summariesShown(batch, 1))
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    ::kill(batch.pid(), SIGTERM);
    const auto r = batch.wait();
    EXPECT_EQ(r.signal, SIGTERM);
    EXPECT_TRUE(contains(r.err, "korvel run: stopped by SIGTERM; ")) << r.err;
    int done = 0;
    for (const auto& name : names)
        done += oldOrNew(name) ? 1 : 0;
    EXPECT_GE(done, 1);
    EXPECT_LT(done, static_cast<int>(names.size())) << "later files are not begun";
    EXPECT_TRUE(oldOrNew(names.front()));
    EXPECT_FALSE(oldOrNew(names.back()));
    EXPECT_EQ(strayNames(dir_.path(), knownNames(names)), "");
    EXPECT_TRUE(fs::is_empty(tmp()));
}

// `korvel run FILES | head -1`: the closed pipe ends the batch as SIGPIPE would, quietly,
// with the same guarantees.
TEST_F(Batch, AClosedPipeEndsTheBatchCleanly) {
    const auto names = prepare(8);
    int pipeEnds[2];
    ASSERT_EQ(::pipe2(pipeEnds, O_CLOEXEC), 0); // korvel must not hold the read end itself
    std::vector<std::string> args{"run", "-j", "2"};
    args.insert(args.end(), names.begin(), names.end());
    ProcessOptions piped = options();
    piped.standardOutput = pipeEnds[1];
    KorvelProcess batch(args, dir_.path(), piped);
    ::close(pipeEnds[1]);
    std::string first;
    for (char c = 0; c != '\n' && ::read(pipeEnds[0], &c, 1) == 1;)
        first += c;
    ::close(pipeEnds[0]);
    EXPECT_EQ(first, "w1.kv5d\n");
    const auto r = batch.wait();
    EXPECT_EQ(r.signal, SIGPIPE);
    EXPECT_EQ(r.err, "");
    int done = 0;
    for (const auto& name : names)
        done += oldOrNew(name) ? 1 : 0;
    EXPECT_GE(done, 1);
    EXPECT_FALSE(oldOrNew(names.back()));
    EXPECT_EQ(strayNames(dir_.path(), knownNames(names)), "");
    EXPECT_TRUE(fs::is_empty(tmp()));
}

// Scratch folders of runs that were killed outright go with the next run; those of a running
// process stay.
TEST_F(Batch, TheNextRunRemovesScratchFoldersOfGoneProcesses) {
    const auto names = prepare(1);
    const pid_t gone = ::fork();
    if (gone == 0) ::_exit(0);
    ASSERT_GT(gone, 0);
    ::waitpid(gone, nullptr, 0);
    const fs::path abandoned = tmp() / ("korvel-run-" + std::to_string(gone) + "-Ab12Cd");
    const fs::path running = tmp() / ("korvel-run-" + std::to_string(::getpid()) + "-Ef34Gh");
    for (const auto& folder : {abandoned, running}) {
        fs::create_directory(folder);
        writeFile(folder / "BMWALL.001", "scratch");
    }
    ASSERT_EQ(korvel({"run", "-q", "w1.kv5d"}).status, 0);
    EXPECT_FALSE(fs::exists(abandoned));
    EXPECT_TRUE(fs::exists(running / "BMWALL.001"));
}

// Two files of one batch with the same outputs: the second is refused before anything is
// written, naming both; the first runs.
TEST_F(Batch, TheSecondOfTwoFilesWithTheSameOutputsIsRefused) {
    writeFile(dir_ / "same.kv5d", newModel_);
    writeFile(dir_ / "same.txt", oldModel_);
    const auto r = korvel({"run", "same.kv5d", "same.txt"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "korvel: same.txt: its outputs would replace those of same.kv5d (the same "
                     "names: same.kv5o, .kv5p, .kv5r)\n");
    EXPECT_EQ(outputsOf(dir_ / "same.kv5d"), newOutputs_);
}

// An output name that is a symbolic link: the link is replaced, the file it names untouched.
TEST_F(Batch, ASymbolicLinkAtAnOutputNameIsReplacedNotFollowed) {
    writeFile(dir_ / "w.kv5d", newModel_);
    writeFile(dir_ / "precious.txt", "not a report");
    fs::create_symlink("precious.txt", dir_ / "w.kv5o");
    ASSERT_EQ(korvel({"run", "-q", "w.kv5d"}).status, 0);
    EXPECT_EQ(readFile(dir_ / "precious.txt"), "not a report");
    EXPECT_FALSE(fs::is_symlink(dir_ / "w.kv5o"));
    EXPECT_EQ(outputsOf(dir_ / "w.kv5d"), newOutputs_);
}

// Values the reading rule skips are named in the summary, the JSON and the report.
TEST_F(Batch, ValuesLeftUnreadAreNamedInEverySummary) {
    std::string model = tiedBackModel();
    const std::string count = "\r\n1\r\n1\t0\t0\t1000";
    ASSERT_TRUE(contains(model, count));
    model.replace(model.find(count), count.size(), "\r\n1 10000 60 0\r\n1\t0\t0\t1000");
    writeFile(dir_ / "w.kv5d", model);
    const std::string warning = "INPUT DATA FILE LINE 5: 3 VALUES LEFT UNREAD AFTER NUMBER OF "
                                "CONCENTRATED LOADS: 10000 60 0";
    const auto text = korvel({"run", "w.kv5d"});
    EXPECT_EQ(text.status, 0);
    EXPECT_TRUE(contains(text.out, "w.kv5r\n  warning: " + warning + "\n  Analysis: ")) << text.out;
    EXPECT_TRUE(contains(readFile(dir_ / "w.kv5o"), "     ***** WARNING -- " + warning + "\n"));
    const auto json = korvel({"run", "--json", "w.kv5d"});
    std::string error;
    const auto doc = parseJson(json.out, &error);
    ASSERT_TRUE(doc) << error;
    ASSERT_EQ((*doc)["files"][0]["inputWarnings"].array.size(), 1u);
    EXPECT_EQ((*doc)["files"][0]["inputWarnings"][0].string, warning);
}

} // namespace
} // namespace korvel::test
