// The saved integers: the round trip, the file format, a flush killed half-way, damaged and oversized
// files, leftovers of a crash, and a flush that cannot write. Obstacles are made of files, not
// permissions (CI runs as root).
#include "core/log.h"
#include "core/store.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <csignal>
#include <fstream>
#include <random>
#include <sstream>

namespace fs = std::filesystem;
using eng::Store;

namespace {

// Exercises the integer store against real files in a folder of its own for each test, and its
// parser on plain strings. Constructing a Store reads the file, sets aside what it cannot accept
// and clears leftover temporaries; setInt changes memory, and flush writes a temporary that then
// takes the saved file's place. Tests therefore build a second Store on the same path to stand for
// a restart. The fixture gathers log lines, since several tests check how often a problem is told.
std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Binary mode keeps CRLF and NUL bytes exactly as the test wrote them, and the temporary stream is
// closed by the end of the statement, so a Store may open the file next.
void spit(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

class StoreFile : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        dir_ = fs::temp_directory_path() / ("marigold-store-" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(dir_);
        file_ = dir_ / "store.txt";
        // The sink holds this fixture's pointer, so TearDown has to put the previous sink back
        // before the fixture is destroyed.
        previous_ = eng::setLogSink([this](eng::LogLevel, const std::string& tag, const std::string& msg) {
            logs_.push_back(tag + ": " + msg);
        });
    }
    void TearDown() override {
        eng::setLogSink(previous_);
        fs::remove_all(dir_);
    }
    bool logged(const std::string& fragment) const {
        for (auto& l : logs_)
            if (l.find(fragment) != std::string::npos) return true;
        return false;
    }

    fs::path dir_, file_;
    std::vector<std::string> logs_;
    eng::LogSink previous_;
};

TEST_F(StoreFile, AbsentKeysReadZeroAndValuesSurviveAFlushAndARestart) {
    using namespace std::string_literals;
    {
        Store s(file_);
        EXPECT_EQ(s.getInt("stars"), 0);
        EXPECT_TRUE(s.values().empty());
        s.setInt("stars", 7);
        s.setInt("level.3.done", 1);
        s.setInt("lowest", INT_MIN);
        s.setInt("highest", INT_MAX);
        s.setInt("stars", 9); // the last value wins
        // Keys that a key=value line could not carry back are left out: none of these six appears
        // in the values read again, and they do not make the flush fail.
        s.setInt("bad=key", 5);
        s.setInt("bad\nkey", 5);
        s.setInt("", 5);
        s.setInt(" padded", 5); // would read back as another key
        s.setInt("padded\t", 5);
        // The s suffix keeps the whole length; a plain literal would end at the NUL and store the
        // good key "nul".
        s.setInt("nul\0key"s, 5);
        ASSERT_TRUE(s.flush());
    }
    EXPECT_FALSE(fs::exists(dir_ / "store.txt.tmp"));
    Store again(file_);
    const std::map<std::string, int> expect{
        {"stars", 9}, {"level.3.done", 1}, {"lowest", INT_MIN}, {"highest", INT_MAX}};
    EXPECT_EQ(again.values(), expect);
    EXPECT_EQ(again.getInt("missing"), 0);
}

TEST(StoreFormat, ParseKeepsEveryGoodLineAndDropsTheBadOnes) {
    using namespace std::string_literals;
    const struct {
        std::string text;
        std::map<std::string, int> values;
        // These count lines, not keys: "a=1" then "a=3" keeps 2 lines but leaves one value. A
        // mended line is also a kept one, so two good CRLF lines give kept 2, mended 2. Blank
        // lines count nowhere.
        int kept, mended, dropped;
    } cases[] = {
        {"", {}, 0, 0, 0},
        {"a=1\n\n  \nb=-2", {{"a", 1}, {"b", -2}}, 2, 0, 0}, // blank lines, no final newline
        {"a=1\na=3\n", {{"a", 3}}, 2, 0, 0},
        {"a b=0\n", {{"a b", 0}}, 1, 0, 0},
        {"a=1\r\nb=2\r\n", {{"a", 1}, {"b", 2}}, 2, 2, 0},      // CRLF endings
        {"a = 1\n\tb=\t2 \n", {{"a", 1}, {"b", 2}}, 2, 2, 0},   // blanks round "=" and the value
        {"a=yes\nb=2\n", {{"b", 2}}, 1, 0, 1},
        {"a=1\nb=2\nCHAR_3_UNLO", {{"a", 1}, {"b", 2}}, 2, 0, 1}, // a truncated last line
        {"a=1\nb=\n", {{"a", 1}}, 1, 0, 1},
        {"a=1\n=1\n", {{"a", 1}}, 1, 0, 1},
        {"a=1x\na=+1\na=- 1\n", {}, 0, 0, 3},
        {"a=99999999999\nb=-2147483648\n", {{"b", INT_MIN}}, 1, 0, 1},
        {"a=1\nb=\0\0\n\0c=3\nd=4\n"s, {{"a", 1}, {"d", 4}}, 2, 0, 2}, // NUL bytes
        {"\x89PNG\r\n\x1a\n\0\0\0\rIHDR"s, {}, 0, 0, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.text));
        // Starts with an entry that no case contains, so a parse that added to the map instead of
        // replacing its contents would be caught.
        std::map<std::string, int> out{{"stale", 1}};
        const Store::Parsed p = Store::parse(c.text, out);
        EXPECT_EQ(out, c.values);
        EXPECT_EQ(p.kept, c.kept);
        EXPECT_EQ(p.mended, c.mended);
        EXPECT_EQ(p.dropped, c.dropped);
        // What was kept is saved in the canonical form, which reads back clean.
        std::map<std::string, int> back;
        EXPECT_TRUE(Store::parse(Store::serialise(out), back).clean());
        EXPECT_EQ(back, out);
    }
}

// Temporary files a flush left beside the saved file.
std::vector<fs::path> temporaries(const fs::path& dir) {
    std::vector<fs::path> out;
    // Matching by prefix finds a temporary whatever suffix its name carries, such as
    // store.txt.tmp-abcdef.
    for (auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().starts_with("store.txt.tmp")) out.push_back(e.path());
    return out;
}

// The child's flush is cut off by the kernel in the middle of writing the temporary file (a file
// size limit turns the write into a kill), which is a crash before the rename.
TEST_F(StoreFile, AFlushKilledBeforeTheRenameLeavesTheOldFileWhole) {
    {
        Store s(file_);
        s.setInt("stars", 3);
        ASSERT_TRUE(s.flush());
    }
    const std::string before = slurp(file_);
    // Empties the stdio buffers first, or the child would inherit a copy of pending output that
    // could be printed twice.
    fflush(nullptr);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const rlimit noCore{0, 0}, small{64, 64};
        setrlimit(RLIMIT_CORE, &noCore);
        // A write that crosses the limit stops at 64 bytes, and the next one raises SIGXFSZ, which
        // kills by default. The hundred keys are ample: key0=0 to key9=9 alone take 70 bytes with
        // their newlines.
        setrlimit(RLIMIT_FSIZE, &small);
        Store s(file_);
        for (int i = 0; i < 100; ++i) s.setInt("key" + std::to_string(i), i);
        s.flush();
        // Unlike a return, _exit skips TearDown, which in the child would delete the folder the
        // parent is about to inspect.
        _exit(0); // only reached if the limit did not bite
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "the child was not killed mid-write";
    const auto left = temporaries(dir_);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(fs::file_size(left[0]), 64u) << "half-written";
    EXPECT_EQ(slurp(file_), before);

    // Opening the store is enough to clear the leftover; the checks below run before this one
    // flushes anything.
    Store next(file_);
    EXPECT_EQ(next.getInt("stars"), 3);
    EXPECT_EQ(next.values().size(), 1u);
    EXPECT_FALSE(fs::exists(dir_ / "store.txt.damaged"));
    EXPECT_TRUE(temporaries(dir_).empty()) << "the next launch tidies the leftover away";
    next.setInt("stars", 4);
    ASSERT_TRUE(next.flush());
    EXPECT_EQ(Store(file_).getInt("stars"), 4);
    EXPECT_TRUE(temporaries(dir_).empty());
}

TEST_F(StoreFile, ADamagedFileKeepsItsGoodLinesSavesThemAtOnceAndIsKeptAsideWhole) {
    // The second case has CRLF endings and blanks round "=", which are mended and kept; only its
    // sun=yes line makes the file damaged. The third is given its length of 16 because it holds
    // NUL bytes.
    const struct {
        std::string text;
        std::map<std::string, int> kept;
        const char* counts;
    } damaged[] = {
        {"stars=12\nthis is not a line\nmoon=3\n", {{"moon", 3}, {"stars", 12}}, "kept 2 lines, dropped 1"},
        {"stars=12\r\nmoon = 3\r\nsun=yes\r\n", {{"moon", 3}, {"stars", 12}}, "kept 2 lines, dropped 1"},
        {std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), {}, "kept 0 lines, dropped 3"},
    };
    for (size_t i = 0; i < std::size(damaged); ++i) {
        SCOPED_TRACE(i);
        logs_.clear();
        spit(file_, damaged[i].text);
        // The folder is not emptied between rounds, so each damaged file needs a new name:
        // store.txt.damaged, then store.txt.damaged-1, then -2.
        const fs::path aside =
            i == 0 ? dir_ / "store.txt.damaged" : dir_ / ("store.txt.damaged-" + std::to_string(i));
        Store s(file_);
        EXPECT_EQ(s.values(), damaged[i].kept);
        EXPECT_TRUE(logged(damaged[i].counts));
        EXPECT_TRUE(logged(aside.filename().string())) << "the log names where the damaged file went";
        EXPECT_EQ(slurp(aside), damaged[i].text);
        EXPECT_EQ(slurp(file_), Store::serialise(damaged[i].kept)) << "the mended file is saved at once";
        EXPECT_EQ(slurp(dir_ / "store.txt.damaged"), damaged[0].text) << "an older damaged file stays too";
        logs_.clear();
        EXPECT_EQ(Store(file_).values(), damaged[i].kept);
        EXPECT_TRUE(logs_.empty()) << "the mended file reads back clean";
    }
}

TEST_F(StoreFile, AFileTooLargeForProgressIsMovedAsideUnread) {
    {
        // 100 MB that would take a long while to read; sparse, so it costs the test nothing.
        std::ofstream(file_, std::ios::binary) << "stars=5\n";
        fs::resize_file(file_, 100u << 20);
    }
    Store s(file_);
    EXPECT_TRUE(s.values().empty());
    EXPECT_FALSE(fs::exists(file_));
    ASSERT_TRUE(fs::exists(dir_ / "store.txt.damaged"));
    EXPECT_EQ(fs::file_size(dir_ / "store.txt.damaged"), 100u << 20);
    EXPECT_TRUE(logged("not a progress file"));
    // Moving the large file away frees the path, so this same store can go on to save.
    s.setInt("stars", 1);
    EXPECT_TRUE(s.flush());

    std::string atTheLimit;
    while (atTheLimit.size() < Store::kMaxFileBytes) atTheLimit += "k=1\n";
    // The text grows four bytes at a time, so it lands exactly on the limit only if that is a
    // multiple of four.
    ASSERT_EQ(atTheLimit.size(), Store::kMaxFileBytes);
    spit(file_, atTheLimit);
    EXPECT_EQ(Store(file_).getInt("k"), 1) << "a file at the limit is still read";
    // The name damaged-1 would be the next one free, so its absence shows the file at the limit
    // was not set aside.
    EXPECT_FALSE(fs::exists(dir_ / "store.txt.damaged-1"));
}

TEST_F(StoreFile, ASavedFilePathThatIsAFolderIsNamedOnceAndLeftAlone) {
    fs::create_directories(file_ / "inside");
    Store s(file_);
    EXPECT_FALSE(s.saves());
    s.setInt("stars", 2);
    for (int i = 0; i < 28; ++i) EXPECT_FALSE(s.flush());
    EXPECT_EQ(s.getInt("stars"), 2) << "the values stay in memory";
    // Counts every line logged since SetUp, so opening the store and 28 failed flushes together
    // may produce just one.
    ASSERT_EQ(logs_.size(), 1u);
    EXPECT_NE(logs_[0].find(file_.string() + " is a folder"), std::string::npos) << logs_[0];
    EXPECT_TRUE(fs::is_directory(file_ / "inside"));
}

TEST_F(StoreFile, LeftoverTemporariesNeverBlockSaving) {
    fs::create_directories(dir_ / "store.txt.tmp" / "x"); // a folder where an older build wrote its temporary
    spit(dir_ / "store.txt.tmp-abcdef", "half");
    Store s(file_);
    s.setInt("stars", 6);
    // The folder occupies the name store.txt.tmp, so the flush has to write its temporary under
    // another.
    ASSERT_TRUE(s.flush());
    EXPECT_EQ(Store(file_).getInt("stars"), 6);
    EXPECT_TRUE(fs::is_directory(dir_ / "store.txt.tmp" / "x")) << "a folder is not ours to remove";
    EXPECT_FALSE(fs::exists(dir_ / "store.txt.tmp-abcdef"));
}

TEST_F(StoreFile, AFlushThatCannotWriteFailsKeepsTheValuesAndSaysSoOnce) {
    const fs::path blocker = dir_ / "blocker";
    spit(blocker, "x");
    Store s(blocker / "store.txt"); // its folder is a file
    s.setInt("stars", 5);
    for (int i = 0; i < 28; ++i) EXPECT_FALSE(s.flush());
    EXPECT_EQ(std::count_if(logs_.begin(), logs_.end(),
                            [](auto& l) { return l.find("could not save") != std::string::npos; }),
              1);
    EXPECT_EQ(s.getInt("stars"), 5);
    fs::remove(blocker);
    // Nothing stands at the blocker path now, so the flush must create the folder itself before it
    // can write.
    EXPECT_TRUE(s.flush()) << "once the way is clear, the kept values are saved";
    EXPECT_EQ(Store(blocker / "store.txt").getInt("stars"), 5);
    fs::remove_all(blocker);
    spit(blocker, "x");
    // No value has changed since the good save, yet the flush must still try to write and report
    // failure. The success in between is what lets the message be logged a second time.
    EXPECT_FALSE(s.flush());
    EXPECT_EQ(std::count_if(logs_.begin(), logs_.end(),
                            [](auto& l) { return l.find("could not save") != std::string::npos; }),
              2)
        << "a new failure after a good save is told again";
}

} // namespace
