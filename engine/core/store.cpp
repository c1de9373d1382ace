#include "core/store.h"

#include "core/log.h"

#include <fcntl.h>
#include <unistd.h>

#include <charconv>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace eng {

namespace fs = std::filesystem;

Store::Store(fs::path file) : file_(std::move(file)) { load(); }

bool Store::parse(const std::string& text, std::map<std::string, int>& out) {
    out.clear();
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        const auto eq = line.find('=');
        if (eq == std::string::npos || eq == 0) return false;
        int v = 0;
        const char* b = line.data() + eq + 1;
        const char* e = line.data() + line.size();
        auto [p, ec] = std::from_chars(b, e, v);
        if (ec != std::errc{} || p != e || b == e) return false;
        out[line.substr(0, eq)] = v;
    }
    return true;
}

std::string Store::serialise(const std::map<std::string, int>& values) {
    std::string s;
    for (auto& [k, v] : values) s += k + "=" + std::to_string(v) + "\n";
    return s;
}

void Store::load() {
    std::error_code ec;
    if (!fs::exists(file_, ec)) return;
    std::ifstream in(file_, std::ios::binary);
    std::stringstream buf;
    bool ok = static_cast<bool>(in);
    if (ok) {
        buf << in.rdbuf();
        ok = !in.bad() && parse(buf.str(), values_);
    }
    if (ok) return;
    values_.clear();
    // Keep the damaged file for whoever wants to look at it; never overwrite it silently.
    fs::path aside = file_;
    aside += ".damaged";
    for (int n = 1; fs::exists(aside, ec); ++n) {
        aside = file_;
        aside += ".damaged-" + std::to_string(n);
    }
    fs::rename(file_, aside, ec);
    ENG_LOGE("store", "saved file %s cannot be read: moved aside to %s, starting afresh", file_.c_str(),
             aside.filename().c_str());
}

int Store::getInt(const std::string& key) const {
    auto it = values_.find(key);
    return it == values_.end() ? 0 : it->second;
}

void Store::setInt(const std::string& key, int value) {
    if (key.empty() || key.find_first_of("=\n\r") != std::string::npos) {
        ENG_LOGE("store", "key \"%s\" cannot be stored", key.c_str());
        return;
    }
    values_[key] = value;
}

bool Store::flush() {
    ++flushes_;
    std::error_code ec;
    fs::create_directories(file_.parent_path(), ec);
    fs::path tmp = file_;
    tmp += ".tmp";
    const std::string data = serialise(values_);
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    bool ok = fd >= 0;
    size_t done = 0;
    while (ok && done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n <= 0) ok = false;
        else done += static_cast<size_t>(n);
    }
    if (ok && ::fsync(fd) != 0) ok = false;
    if (fd >= 0 && ::close(fd) != 0) ok = false;
    if (ok && ::rename(tmp.c_str(), file_.c_str()) != 0) ok = false;
    if (!ok) {
        ENG_LOGE("store", "could not save %s; the values stay in memory", file_.c_str());
        ::unlink(tmp.c_str());
        return false;
    }
    int dir = ::open(file_.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

fs::path writableFolder() {
    fs::path dir;
    if (const char* d = std::getenv("MARIGOLD_DATA_DIR"); d && *d) dir = d;
    else if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) dir = fs::path(x) / "marigold-wedding";
    else if (const char* h = std::getenv("HOME"); h && *h) dir = fs::path(h) / ".local/share/marigold-wedding";
    else dir = fs::temp_directory_path() / "marigold-wedding";
    std::error_code ec;
    fs::create_directories(dir, ec);
    return dir;
}

} // namespace eng
