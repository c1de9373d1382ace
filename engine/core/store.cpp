/*
 * Reads a small key=value file into a map when constructed, and writes the whole map back on flush
 * by renaming a finished temporary file over the old one. setInt changes memory alone, so nothing
 * reaches the disk until flush runs. load decides through saves_ whether this run may write at
 * all: it is switched off where the existing file could not be kept, and flush then refuses. Lines
 * that parse had to mend or drop make load copy the old file aside and flush the repaired values
 * at once.
 */
#include "core/store.h"

#include "core/log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string_view>

namespace eng {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kBlank = " \t";

std::string_view trimmed(std::string_view s) {
    const auto b = s.find_first_not_of(kBlank);
    if (b == std::string_view::npos) return {};
    return s.substr(b, s.find_last_not_of(kBlank) - b + 1);
}

// The prefix of every temporary file a flush of this file writes.
std::string temporaryPrefix(const fs::path& file) { return file.filename().string() + ".tmp"; }

// The saved file's mode: what a plain create would give (0644 under the user's umask); the
// temporary file starts private.
mode_t savedFileMode() {
    // The umask can only be read by setting it, which affects the whole process, so this happens
    // once and the old mask goes straight back. A mask of 022 gives 0644, 077 gives 0600.
    static const mode_t mode = [] {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        return mode_t(0644 & ~mask);
    }();
    return mode;
}

} // namespace

Store::Store(fs::path file) : file_(std::move(file)) { load(); }

Store::Parsed Store::parse(const std::string& text, std::map<std::string, int>& out) {
    out.clear();
    Parsed p;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        std::string_view s = line;
        bool mended = false;
        if (!s.empty() && s.back() == '\r') s.remove_suffix(1), mended = true;
        // Blank lines are skipped uncounted, even one holding just a CR, so they do not make a
        // file count as damaged.
        if (trimmed(s).empty()) continue;
        const auto eq = s.find('=');
        if (eq == std::string_view::npos || s.find('\0') != std::string_view::npos) {
            ++p.dropped;
            continue;
        }
        const std::string_view key = trimmed(s.substr(0, eq)), value = trimmed(s.substr(eq + 1));
        // Any trimmed blank marks the line as mended. In "a = 5" the separator is at 2 but the key
        // is 1 long, so the line is kept and counted.
        mended = mended || key.size() != eq || value.size() != s.size() - eq - 1;
        int v = 0;
        const char* e = value.data() + value.size();
        auto [end, ec] = std::from_chars(value.data(), e, v);
        // from_chars reports overflow through ec, and end short of e means trailing characters, as
        // in "12x".
        if (key.empty() || value.empty() || ec != std::errc{} || end != e) {
            ++p.dropped;
            continue;
        }
        // With a repeated key the last line wins, though each one counts as kept.
        out[std::string(key)] = v;
        ++p.kept;
        if (mended) ++p.mended;
    }
    return p;
}

std::string Store::serialise(const std::map<std::string, int>& values) {
    std::string s;
    // The map is ordered by key, so equal values give identical text.
    for (auto& [k, v] : values) s += k + "=" + std::to_string(v) + "\n";
    return s;
}

fs::path Store::asideName() const {
    std::error_code ec;
    fs::path aside = file_;
    aside += ".damaged";
    for (int n = 1; fs::exists(aside, ec); ++n) {
        aside = file_;
        aside += ".damaged-" + std::to_string(n);
    }
    return aside;
}

bool Store::moveAside(fs::path& aside) {
    std::error_code ec;
    aside = asideName();
    fs::rename(file_, aside, ec);
    if (!ec) return true;
    // Keeps a later flush from replacing the file that could not be moved.
    saves_ = false;
    ENG_LOGE("store", "saved file %s is damaged and cannot be set aside (%s): progress is not saved this run",
             file_.c_str(), ec.message().c_str());
    return false;
}

void Store::tidyTemporaries() const {
    // What a flush killed before its rename left behind; only plain files of our own naming.
    std::error_code ec;
    const std::string prefix = temporaryPrefix(file_);
    // A folder that does not exist yet sets ec, and the body never runs.
    for (fs::directory_iterator it(file_.parent_path(), ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.starts_with(prefix) && it->is_regular_file(ec)) fs::remove(it->path(), ec);
    }
}

void Store::load() {
    // Set first, because the flush that ends a repair needs it; the failure paths below clear it
    // again.
    saves_ = true;
    std::error_code ec;
    const fs::file_status st = fs::status(file_, ec);
    if (fs::is_directory(st)) {
        saves_ = false;
        ENG_LOGE("store", "saved file %s is a folder: progress is not saved this run", file_.c_str());
        return;
    }
    tidyTemporaries();
    // No file is the normal first run: the map stays empty and saving stays on.
    if (!fs::exists(st)) return;
    fs::path aside;
    // On error file_size returns the largest value, so a file whose size is unknown takes the
    // oversize path below.
    const std::uintmax_t size = fs::is_regular_file(st) ? fs::file_size(file_, ec) : 0;
    if (!fs::is_regular_file(st) || size > kMaxFileBytes) {
        // Not progress (a device, a pipe, or far too large): never read into memory.
        if (moveAside(aside))
            ENG_LOGE("store", "saved file %s is not a progress file (%ju bytes): moved aside to %s unread, starting afresh",
                     file_.c_str(), size, aside.filename().c_str());
        return;
    }
    std::ifstream in(file_, std::ios::binary);
    std::stringstream buf;
    if (in) buf << in.rdbuf();
    // Tests in, not buf: streaming an empty file sets the fail bit on buf, yet an empty file is
    // valid and holds no values.
    if (!in || in.bad()) {
        if (moveAside(aside))
            ENG_LOGE("store", "saved file %s cannot be read: moved aside to %s, starting afresh", file_.c_str(),
                     aside.filename().c_str());
        return;
    }
    const Parsed p = parse(buf.str(), values_);
    if (p.clean()) return;
    // Keep the damaged file whole beside the mended one, which is saved at once so the next launch
    // reads the same progress (and does not take a file without its marker for a first run).
    aside = asideName();
    // Without an overwrite option copy_file fails on an existing target, so an earlier aside copy
    // is never replaced.
    fs::copy_file(file_, aside, ec);
    if (ec) {
        saves_ = false;
        ENG_LOGE("store", "saved file %s is damaged and cannot be copied aside (%s): kept %d lines, dropped %d; "
                 "progress is not saved this run", file_.c_str(), ec.message().c_str(), p.kept, p.dropped);
        return;
    }
    ENG_LOGE("store", "saved file %s was damaged: kept %d lines, dropped %d; the damaged file is kept as %s",
             file_.c_str(), p.kept, p.dropped, aside.filename().c_str());
    flush();
}

int Store::getInt(const std::string& key) const {
    auto it = values_.find(key);
    return it == values_.end() ? 0 : it->second;
}

void Store::setInt(const std::string& key, int value) {
    // A key must read back as itself: no separator, no line break, no NUL, no blanks at its ends.
    if (key.empty() || key.find_first_of(std::string_view("=\n\r\0", 4)) != std::string::npos ||
        kBlank.find(key.front()) != std::string_view::npos || kBlank.find(key.back()) != std::string_view::npos) {
        ENG_LOGE("store", "key \"%s\" cannot be stored", key.c_str());
        return;
    }
    values_[key] = value;
}

bool Store::flush() {
    // Counts every call, including those refused because saving is off and the one load makes
    // after a repair.
    ++flushes_;
    if (!saves_) return false;
    std::error_code ec;
    fs::create_directories(file_.parent_path(), ec);
    // A name of its own each time: a leftover file or folder of an earlier crash is never in the way.
    std::string tmp = (file_.parent_path() / (temporaryPrefix(file_) + "-XXXXXX")).string();
    const std::string data = serialise(values_);
    // Replaces the XXXXXX in place and creates the file for the owner alone. It lies in the same
    // folder as the target, since rename cannot cross file systems.
    const int fd = ::mkostemp(tmp.data(), O_CLOEXEC);
    bool ok = fd >= 0 && ::fchmod(fd, savedFileMode()) == 0;
    size_t done = 0;
    while (ok && done < data.size()) {
        // write may take just part of the data, so the loop goes on from what was accepted.
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n <= 0) ok = false;
        else done += static_cast<size_t>(n);
    }
    // The data must be on disk before the rename, or a crash could leave the final name pointing
    // at incomplete contents.
    if (ok && ::fsync(fd) != 0) ok = false;
    if (fd >= 0 && ::close(fd) != 0) ok = false;
    if (ok && ::rename(tmp.c_str(), file_.c_str()) != 0) ok = false;
    if (!ok) {
        // Read before unlink, which can overwrite errno.
        const int err = errno;
        if (fd >= 0) ::unlink(tmp.c_str());
        if (!failureLogged_)
            ENG_LOGE("store", "could not save %s (%s); progress stays in memory until the game closes",
                     file_.c_str(), std::strerror(err));
        failureLogged_ = true;
        return false;
    }
    failureLogged_ = false;
    // Syncing the folder makes the rename itself last through a power loss. Its result is not
    // checked, as the new file is already in place.
    const int dir = ::open(file_.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

fs::path writableFolder() {
    // An empty variable counts as unset. This one is taken as the folder itself, while the others
    // get a subfolder.
    if (const char* d = std::getenv("MARIGOLD_DATA_DIR"); d && *d) return d;
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return fs::path(x) / "marigold-wedding";
    if (const char* h = std::getenv("HOME"); h && *h) return fs::path(h) / ".local/share/marigold-wedding";
    return fs::temp_directory_path() / "marigold-wedding";
}

} // namespace eng
