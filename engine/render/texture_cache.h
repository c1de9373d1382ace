// Pictures by exact file name from the asset folder, shared and cached.
// Decoding runs on a few worker threads; the game itself stays on the frame thread.
// Textures no scene holds any more are freed by purgeUnused(), called after each scene change.
//
// The asset build measures every picture it makes and lists them in the folder's bounds table,
// picture_bounds.tsv: UTF-8, one picture a line, tab separated,
//     name  width  height  left top right bottom  opaque  [left top right bottom  cells  [more]]
// Boxes are in pixels, rows top first, right and bottom one past the last. The first box holds every
// pixel that is not wholly transparent; opaque is 1 when no pixel is transparent at all, else 0; the
// second box, if given, is wholly opaque (what the picture hides); cells, if not "-", lists which
// 16 x 16 cells of the picture can show anything (or, written "8:" or "4:" before them, cells of that side): row by
// row, four cells a hexadecimal digit, the first cell the highest bit, the last digit filled with
// zeros; more, if not "-", lists further wholly
// opaque boxes as left,top,right,bottom separated by ";" (at most kMoreHides). A line whose size is
// not the PNG's (a stale table) is not used, and a picture with no line is drawn whole and blended, so
// the table only ever saves work. Lines that cannot be read are logged once and skipped. The build
// writes the table with the pictures: a PNG swapped by hand for another of the same size would keep
// the old line.
#pragma once

#include "render/texture.h"

#include <deque>
#include <filesystem>
#include <memory>
#include <set>
#include <string_view>
#include <thread>
#include <unordered_map>

namespace eng {

class TextureCache {
public:
    // decodePixels false: sizes only (the null renderer never draws).
    TextureCache(std::filesystem::path assetDir, int threads, bool decodePixels);
    ~TextureCache();

    std::shared_ptr<Texture> get(const std::string& name);
    // Pixels of an in-memory texture (white pixel, render targets).
    std::shared_ptr<Texture> makeTexture(const std::string& key, int w, int h, std::vector<uint8_t> rgba);
    bool has(const std::string& name) const { return cache_.count(name) != 0; }
    size_t size() const { return cache_.size(); }
    void purgeUnused();
    // Uploads what the workers have finished (frame thread), so a first draw rarely waits.
    void uploadReady();
    // Waits until every queued decode is done.
    void finishLoading();
    const std::filesystem::path& assetDir() const { return assetDir_; }
    // Decoded bytes of every picture held (each is that much GPU memory once uploaded).
    size_t decodedBytes() const;

    static constexpr const char* kBoundsTable = "picture_bounds.tsv";
    static constexpr int kCell = 16;
    static constexpr size_t kMoreHides = 15;
    struct Measured {
        int width = 0, height = 0;
        PictureShape shape;
    };
    // The bounds table's lines by picture name; bad lines are logged (under the label) and left out.
    static std::unordered_map<std::string, Measured> readBoundsTable(const std::filesystem::path& file);
    static std::unordered_map<std::string, Measured> parseBoundsTable(std::string_view text,
                                                                      const std::string& label);

    // PNG header reading and decoding, exposed for tests and fuzzing.
    static bool readPngSize(const std::filesystem::path& file, int& w, int& h);
    static bool decodePng(const std::filesystem::path& file, int w, int h, std::vector<uint8_t>& out);

private:
    void worker();
    std::shared_ptr<Texture> placeholder(const std::string& name, const char* why);

    std::filesystem::path assetDir_;
    bool decode_;
    std::unordered_map<std::string, Measured> measured_;
    std::unordered_map<std::string, std::shared_ptr<Texture>> cache_;
    std::set<std::string> reported_;
    std::mutex queueMutex_;
    std::condition_variable queueCv_;
    std::deque<std::shared_ptr<Texture>> queue_;
    size_t busy_ = 0;
    std::condition_variable idleCv_;
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

} // namespace eng
