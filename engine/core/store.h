// The saved integers: get (0 when absent), set, flush. A flush writes a temporary file under a name
// of its own, syncs it and renames it over the old one, so a crash never leaves a half-written file
// and no leftover of an earlier crash is in the way.
// A damaged file keeps what it can: its good "key=value" lines are kept, the rest dropped, the
// mended file saved at once and the damaged one kept aside whole. A file too large to be progress is
// moved aside unread. Nothing is ever silently overwritten: a file that cannot be set aside, or a
// saved-file path that is a folder, turns saving off for the run, with the values kept in memory.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

namespace eng {

class Store {
public:
    // A store that only keeps its values in memory (no writable folder): flushes fail quietly.
    Store() = default;
    explicit Store(std::filesystem::path file);
    int getInt(const std::string& key) const;
    void setInt(const std::string& key, int value);
    // Returns false when the file could not be written; the values stay in memory. A failure is
    // logged once, not again until a flush has worked.
    bool flush();
    int flushCount() const { return flushes_; }
    bool saves() const { return saves_; }
    const std::filesystem::path& file() const { return file_; }
    const std::map<std::string, int>& values() const { return values_; }

    // A saved file larger than this is not progress: it is moved aside without being read.
    static constexpr std::uintmax_t kMaxFileBytes = 1 << 20;

    // The file format: one "key=value" line per key, value a decimal int; blank lines are skipped.
    // Reading forgives spaces around key and value and a CR before the newline (those lines count
    // as mended); a line without "=", with an empty key, a NUL byte or a value that is not a whole
    // int is dropped. Exposed for tests and fuzzing.
    struct Parsed {
        int kept = 0, mended = 0, dropped = 0; // mended lines are among the kept
        bool clean() const { return mended == 0 && dropped == 0; }
    };
    static Parsed parse(const std::string& text, std::map<std::string, int>& out);
    static std::string serialise(const std::map<std::string, int>& values);

private:
    void load();
    // The first free "<file>.damaged", "<file>.damaged-1", ...
    std::filesystem::path asideName() const;
    // Renames the file to a free "<file>.damaged[-n]" name; on failure saving is turned off.
    bool moveAside(std::filesystem::path& aside);
    void tidyTemporaries() const;
    std::filesystem::path file_;
    std::map<std::string, int> values_;
    int flushes_ = 0;
    bool saves_ = false;
    bool failureLogged_ = false;
};

// The writable folder's path: MARIGOLD_DATA_DIR, else $XDG_DATA_HOME/marigold-wedding, else
// ~/.local/share/marigold-wedding. Not created here (the engine makes it, or says why it cannot).
std::filesystem::path writableFolder();

} // namespace eng
