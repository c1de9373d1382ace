// The saved integers: get (0 when absent), set, flush. A flush writes a temporary file, syncs it and
// renames it over the old one, so a crash never leaves a half-written file. A file that cannot be
// read is moved aside (and logged), never silently overwritten.
#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace eng {

class Store {
public:
    explicit Store(std::filesystem::path file);
    int getInt(const std::string& key) const;
    void setInt(const std::string& key, int value);
    // Returns false (and logs) when the file could not be written; the values stay in memory.
    bool flush();
    int flushCount() const { return flushes_; }
    const std::filesystem::path& file() const { return file_; }
    const std::map<std::string, int>& values() const { return values_; }

    // The file format, exposed for tests and fuzzing: "key=value" lines. Returns false if damaged.
    static bool parse(const std::string& text, std::map<std::string, int>& out);
    static std::string serialise(const std::map<std::string, int>& values);

private:
    void load();
    std::filesystem::path file_;
    std::map<std::string, int> values_;
    int flushes_ = 0;
};

// The writable folder: MARIGOLD_DATA_DIR, else $XDG_DATA_HOME/marigold-wedding, else
// ~/.local/share/marigold-wedding. Created if needed.
std::filesystem::path writableFolder();

} // namespace eng
