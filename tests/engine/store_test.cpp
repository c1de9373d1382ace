// The saved integers: the round trip, the file format, a flush killed half-way, damaged files moved
// aside, and a flush that cannot write. Obstacles are made of files, not permissions (CI runs as root).
#include "core/log.h"
#include "core/store.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <fstream>
#include <random>
#include <sstream>

namespace fs = std::filesystem;
using eng::Store;

namespace {

std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void spit(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

class StoreFile : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        dir_ = fs::temp_directory_path() / ("marigold-store-" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(dir_);
        file_ = dir_ / "store.txt";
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
    {
        Store s(file_);
        EXPECT_EQ(s.getInt("stars"), 0);
        EXPECT_TRUE(s.values().empty());
        s.setInt("stars", 7);
        s.setInt("level.3.done", 1);
        s.setInt("lowest", INT_MIN);
        s.setInt("highest", INT_MAX);
        s.setInt("stars", 9); // the last value wins
        s.setInt("bad=key", 5);
        s.setInt("bad\nkey", 5);
        s.setInt("", 5);
        ASSERT_TRUE(s.flush());
    }
    EXPECT_FALSE(fs::exists(dir_ / "store.txt.tmp"));
    Store again(file_);
    const std::map<std::string, int> expect{
        {"stars", 9}, {"level.3.done", 1}, {"lowest", INT_MIN}, {"highest", INT_MAX}};
    EXPECT_EQ(again.values(), expect);
    EXPECT_EQ(again.getInt("missing"), 0);
}

TEST(StoreFormat, ParseAcceptsOnlyWholeKeyValueLines) {
    const struct {
        const char* text;
        bool ok;
        std::map<std::string, int> values;
    } cases[] = {
        {"", true, {}},
        {"a=1\n\n\nb=-2", true, {{"a", 1}, {"b", -2}}}, // blank lines, no final newline
        {"a=1\na=3\n", true, {{"a", 3}}},
        {"a b=0\n", true, {{"a b", 0}}},
        {"a=1\nb\n", false, {}},
        {"=1\n", false, {}},
        {"a=\n", false, {}},
        {"a=1x\n", false, {}},
        {"a= 1\n", false, {}},
        {"a=+1\n", false, {}},
        {"a=99999999999\n", false, {}},
        {"a=1\r\n", false, {}},
    };
    for (const auto& c : cases) {
        std::map<std::string, int> out{{"stale", 1}};
        EXPECT_EQ(Store::parse(c.text, out), c.ok) << c.text;
        if (!c.ok) continue;
        EXPECT_EQ(out, c.values) << c.text;
        std::map<std::string, int> back;
        EXPECT_TRUE(Store::parse(Store::serialise(out), back));
        EXPECT_EQ(back, out) << c.text;
    }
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
    fflush(nullptr);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const rlimit noCore{0, 0}, small{64, 64};
        setrlimit(RLIMIT_CORE, &noCore);
        setrlimit(RLIMIT_FSIZE, &small);
        Store s(file_);
        for (int i = 0; i < 100; ++i) s.setInt("key" + std::to_string(i), i);
        s.flush();
        _exit(0); // only reached if the limit did not bite
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "the child was not killed mid-write";
    ASSERT_TRUE(fs::exists(dir_ / "store.txt.tmp"));
    EXPECT_EQ(fs::file_size(dir_ / "store.txt.tmp"), 64u) << "half-written";
    EXPECT_EQ(slurp(file_), before);

    Store next(file_);
    EXPECT_EQ(next.getInt("stars"), 3);
    EXPECT_EQ(next.values().size(), 1u);
    EXPECT_FALSE(fs::exists(dir_ / "store.txt.damaged"));
    next.setInt("stars", 4);
    ASSERT_TRUE(next.flush()); // the leftover temporary file is simply written over
    EXPECT_EQ(Store(file_).getInt("stars"), 4);
    EXPECT_FALSE(fs::exists(dir_ / "store.txt.tmp"));
}

TEST_F(StoreFile, ADamagedFileIsMovedAsideLoggedAndNeverOverwritten) {
    const std::string damaged[] = {
        "stars=12\nthis is not a line\n",
        std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16),
        "stars=12\nmoon=99999999999\n",
    };
    for (size_t i = 0; i < std::size(damaged); ++i) {
        SCOPED_TRACE(i);
        logs_.clear();
        spit(file_, damaged[i]);
        const fs::path aside =
            i == 0 ? dir_ / "store.txt.damaged" : dir_ / ("store.txt.damaged-" + std::to_string(i));
        Store s(file_);
        EXPECT_TRUE(s.values().empty());
        EXPECT_EQ(s.getInt("stars"), 0);
        EXPECT_FALSE(fs::exists(file_));
        ASSERT_TRUE(fs::exists(aside));
        EXPECT_EQ(slurp(aside), damaged[i]);
        EXPECT_TRUE(logged(aside.filename().string())) << "the log names where the file went";
        s.setInt("stars", 1);
        ASSERT_TRUE(s.flush());
        EXPECT_EQ(slurp(aside), damaged[i]);
        EXPECT_EQ(slurp(dir_ / "store.txt.damaged"), damaged[0]) << "an older damaged file stays too";
        fs::remove(file_);
    }
}

TEST_F(StoreFile, AFlushThatCannotWriteFailsAndKeepsTheValues) {
    struct Obstacle {
        const char* what;
        fs::path file;
        std::function<void()> block, clear;
    };
    const fs::path blocker = dir_ / "blocker";
    const Obstacle cases[] = {
        {"the folder is a file", blocker / "store.txt", [&] { spit(blocker, "x"); },
         [&] { fs::remove(blocker); }},
        {"the temporary name is a folder", file_,
         [&] { fs::create_directories(dir_ / "store.txt.tmp" / "x"); },
         [&] { fs::remove_all(dir_ / "store.txt.tmp"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        logs_.clear();
        c.block();
        Store s(c.file);
        s.setInt("stars", 5);
        EXPECT_FALSE(s.flush());
        EXPECT_TRUE(logged("could not save"));
        EXPECT_EQ(s.getInt("stars"), 5);
        c.clear();
        EXPECT_TRUE(s.flush()) << "once the way is clear, the kept values are saved";
        EXPECT_EQ(Store(c.file).getInt("stars"), 5);
    }
}

} // namespace
