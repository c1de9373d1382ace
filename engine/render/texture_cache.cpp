/*
 * Finds pictures by file name, creates their textures at once from the PNG header, and decodes the
 * pixels on worker threads. get() queues a new texture, worker() decodes it and delivers the
 * pixels, and uploadReady() sends finished ones to GL. queueMutex_ guards the queue, the busy
 * count and the stop flag; the cache map has no lock, so the methods that use it belong on one
 * thread. A table of measured shapes, read at construction, tells what each picture shows and
 * hides.
 */
#include "render/texture_cache.h"

#include "core/log.h"

#include <png.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <fstream>
#include <string_view>

namespace eng {

TextureCache::TextureCache(std::filesystem::path assetDir, int threads, bool decodePixels)
    : assetDir_(std::move(assetDir)), decode_(decodePixels) {
    measured_ = readBoundsTable(assetDir_ / kBoundsTable);
    // At least one worker runs when decoding is on, even for a thread count of 0, or the queue
    // would never empty.
    if (decode_)
        for (int i = 0; i < std::max(1, threads); ++i) workers_.emplace_back([this] { worker(); });
}

TextureCache::~TextureCache() {
    {
        std::lock_guard lock(queueMutex_);
        // Set under the lock, so a worker cannot miss the wake-up between testing the flag and
        // going to sleep. Workers still decode everything queued before they exit, so the joins
        // wait for that.
        stopping_ = true;
    }
    queueCv_.notify_all();
    for (auto& t : workers_) t.join();
}

bool TextureCache::readPngSize(const std::filesystem::path& file, int& w, int& h) {
    std::ifstream in(file, std::ios::binary);
    unsigned char head[24];
    // The first 24 bytes suffice: 8 of signature, 4 of chunk length, the type IHDR at 12, then
    // width at 16 and height at 20, both big-endian. A shorter file counts as broken.
    if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return false;
    static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (std::memcmp(head, sig, 8) != 0 || std::memcmp(head + 12, "IHDR", 4) != 0) return false;
    auto be32 = [](const unsigned char* p) {
        return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
    };
    const uint32_t W = be32(head + 16), H = be32(head + 20);
    if (W == 0 || H == 0 || W > 8192 || H > 8192) return false;
    w = static_cast<int>(W), h = static_cast<int>(H);
    return true;
}

bool TextureCache::decodePng(const std::filesystem::path& file, int w, int h, std::vector<uint8_t>& out) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, file.c_str())) return false;
    // The texture's size was fixed from the header and the upload relies on it, so pixels of
    // another size are refused.
    if (static_cast<int>(image.width) != w || static_cast<int>(image.height) != h) {
        png_image_free(&image);
        return false;
    }
    image.format = PNG_FORMAT_RGBA;
    out.assign(PNG_IMAGE_SIZE(image), 0);
    if (!png_image_finish_read(&image, nullptr, out.data(), 0, nullptr)) {
        png_image_free(&image);
        return false;
    }
    // Premultiply, so scaled and faded edges blend without dark fringes.
    for (size_t i = 0; i < out.size(); i += 4) {
        // Adding 127 rounds to the nearest value: 200 at alpha 128 becomes 25727 / 255 = 100.
        // Alpha 255 leaves a colour as it is and alpha 0 makes it 0.
        const unsigned a = out[i + 3];
        out[i] = static_cast<uint8_t>((out[i] * a + 127) / 255);
        out[i + 1] = static_cast<uint8_t>((out[i + 1] * a + 127) / 255);
        out[i + 2] = static_cast<uint8_t>((out[i + 2] * a + 127) / 255);
    }
    return true;
}

namespace {

std::vector<std::string_view> splitTabs(std::string_view line) {
    std::vector<std::string_view> fields;
    for (;;) {
        const size_t tab = line.find('\t');
        fields.push_back(line.substr(0, tab));
        if (tab == std::string_view::npos) return fields;
        line.remove_prefix(tab + 1);
    }
}

bool readInt(std::string_view f, int& v) {
    const auto [end, ec] = std::from_chars(f.data(), f.data() + f.size(), v);
    // The whole field must be a number: an empty one, a trailing space or a carriage return fails.
    return !f.empty() && ec == std::errc{} && end == f.data() + f.size();
}

bool within(const PixelBox& b, int w, int h) {
    return b.empty() || (0 <= b.left && b.right <= w && 0 <= b.top && b.bottom <= h);
}

// The cells, row by row, into boxes: each run of showing cells of a row is a box, and a row whose runs
// are the same as the row's above makes those boxes taller.
bool readCells(std::string_view hex, int w, int h, std::vector<PixelBox>& parts) {
    int cell = TextureCache::kCell;
    // The prefix sets the cell size for this picture; without one kCell applies.
    if (hex.starts_with("8:") || hex.starts_with("4:")) cell = hex[0] - '0', hex.remove_prefix(2);
    const int cols = (w + cell - 1) / cell, rows = (h + cell - 1) / cell;
    if (hex.size() != size_t((cols * rows + 3) / 4)) return false;
    auto shows = [&](int i) {
        const char c = hex[size_t(i / 4)];
        const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
        return digit < 0 ? -1 : (digit >> (3 - i % 4)) & 1;
    };
    std::vector<std::pair<int, int>> above;
    size_t open = 0; // parts of the row above start here
    for (int j = 0; j < rows; ++j) {
        std::vector<std::pair<int, int>> runs;
        for (int i = 0; i < cols; ++i) {
            const int s = shows(j * cols + i);
            if (s < 0) return false;
            if (s && (runs.empty() || runs.back().second != i)) runs.push_back({i, i + 1});
            else if (s) runs.back().second = i + 1;
        }
        // The last row and column may reach past the picture, so their boxes are cut at its edge.
        const int bottom = std::min(h, (j + 1) * cell);
        // Boxes from open onwards belong to the latest distinct row, so only they grow. Two empty
        // rows also match, with nothing to grow.
        if (j > 0 && runs == above) {
            for (size_t k = open; k < parts.size(); ++k) parts[k].bottom = bottom;
            continue;
        }
        open = parts.size();
        for (auto [i0, i1] : runs) parts.push_back({i0 * cell, j * cell, std::min(w, i1 * cell), bottom});
        above = std::move(runs);
    }
    return true;
}

// "l,t,r,b;l,t,r,b..." into boxes, each non-empty and within the picture.
bool readBoxes(std::string_view text, int w, int h, std::vector<PixelBox>& boxes) {
    if (text == "-") return true;
    for (;;) {
        const size_t end = text.find(';');
        std::string_view box = text.substr(0, end);
        int v[4];
        for (int i = 0; i < 4; ++i) {
            // The fourth number takes all that is left, so a fifth one makes readInt fail.
            const size_t comma = i < 3 ? box.find(',') : box.size();
            if (comma == std::string_view::npos || !readInt(box.substr(0, comma), v[i])) return false;
            box.remove_prefix(std::min(box.size(), comma + 1));
        }
        const PixelBox b{v[0], v[1], v[2], v[3]};
        // The list may already hold the box from the table's own columns, so it can reach
        // kMoreHides + 1 entries.
        if (b.empty() || !within(b, w, h) || boxes.size() > TextureCache::kMoreHides) return false;
        boxes.push_back(b);
        if (end == std::string_view::npos) return true;
        text.remove_prefix(end + 1);
    }
}

} // namespace

std::unordered_map<std::string, TextureCache::Measured>
TextureCache::readBoundsTable(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return {}; // no table: every picture is drawn whole
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return parseBoundsTable(text, file.filename().string());
}

std::unordered_map<std::string, TextureCache::Measured>
TextureCache::parseBoundsTable(std::string_view text, const std::string& label) {
    // Each line is tab-separated: name, width, height, the visible box, and 1 or 0 for opaque.
    // Longer lines add one hidden box and the cells, and the longest also a list of further hidden
    // boxes. A bad line is skipped without losing the others, and a name given twice keeps its
    // last good line.
    std::unordered_map<std::string, Measured> table;
    int number = 0, bad = 0;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        ++number;
        if (line.empty()) continue;
        const auto f = splitTabs(line);
        int v[11] = {};
        const size_t numbers = f.size() == 8 ? 7 : f.size() == 13 || f.size() == 14 ? 11 : 0;
        bool ok = numbers > 0 && !f[0].empty();
        for (size_t i = 0; ok && i < numbers; ++i) ok = readInt(f[i + 1], v[i]);
        Measured m{v[0], v[1], {{v[2], v[3], v[4], v[5]}, v[6] == 1, {}, {}}};
        if (const PixelBox first{v[7], v[8], v[9], v[10]}; numbers == 11 && !first.empty())
            m.shape.hides.push_back(first);
        const bool whole = m.shape.visible == PixelBox{0, 0, m.width, m.height};
        // The order matters: sizes are limited before readCells multiplies columns by rows, and
        // the tests stop at the first failure. An opaque picture must also be visible over its
        // whole size.
        ok = ok && m.width > 0 && m.height > 0 && m.width <= 8192 && m.height <= 8192 &&
             (v[6] == 0 || (v[6] == 1 && whole)) && within(m.shape.visible, m.width, m.height) &&
             std::all_of(m.shape.hides.begin(), m.shape.hides.end(),
                         [&](const PixelBox& b) { return within(b, m.width, m.height); }) &&
             (numbers == 7 || f[12] == "-" || readCells(f[12], m.width, m.height, m.shape.parts)) &&
             (f.size() < 14 || readBoxes(f[13], m.width, m.height, m.shape.hides));
        if (!ok) {
            if (++bad == 1)
                ENG_LOGE("textures", "%s line %d cannot be read: that picture is drawn whole", label.c_str(),
                         number);
            continue;
        }
        table[std::string(f[0])] = std::move(m);
    }
    if (bad > 1) ENG_LOGE("textures", "%s: %d lines in all cannot be read", label.c_str(), bad);
    return table;
}

std::shared_ptr<Texture> TextureCache::placeholder(const std::string& name, const char* why) {
    // reported_ outlives cache entries, so a name is logged once even if it is purged and asked
    // for again.
    if (reported_.insert(name).second) ENG_LOGE("textures", "%s picture \"%s\": drawn as a placeholder", why, name.c_str());
    auto tex = std::make_shared<Texture>(name, 64, 64);
    tex->markPlaceholder();
    tex->setPixels(Texture::checker(64, 64));
    // Cached under the requested name, so later calls skip the file checks until a purge drops it.
    cache_[name] = tex;
    return tex;
}

std::shared_ptr<Texture> TextureCache::get(const std::string& name) {
    if (auto it = cache_.find(name); it != cache_.end()) return it->second;
    // Names are looked up exactly: no folders, no case folding.
    if (name.empty() || name.find('/') != std::string::npos || name == "." || name == "..")
        return placeholder(name, "invalid");
    int w = 0, h = 0;
    const auto file = assetDir_ / name;
    if (!std::filesystem::exists(file)) return placeholder(name, "missing");
    if (!readPngSize(file, w, h)) return placeholder(name, "broken");
    auto tex = std::make_shared<Texture>(name, w, h);
    // A measurement counts only if its size matches the file's; a table made for a picture of
    // another size is ignored.
    if (auto m = measured_.find(name); m != measured_.end() && m->second.width == w && m->second.height == h)
        tex->setShape(m->second.shape);
    cache_[name] = tex;
    // Without decoding no worker delivers pixels, so glId() on this texture would block until
    // something calls setPixels().
    if (decode_) {
        {
            std::lock_guard lock(queueMutex_);
            queue_.push_back(tex);
        }
        queueCv_.notify_one();
    }
    return tex;
}

std::shared_ptr<Texture> TextureCache::makeTexture(const std::string& key, int w, int h, std::vector<uint8_t> rgba) {
    auto tex = std::make_shared<Texture>(key, w, h);
    tex->setPixels(std::move(rgba));
    cache_[key] = tex;
    return tex;
}

void TextureCache::worker() {
    for (;;) {
        std::shared_ptr<Texture> tex;
        {
            std::unique_lock lock(queueMutex_);
            queueCv_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
            if (stopping_ && queue_.empty()) return;
            tex = std::move(queue_.front());
            queue_.pop_front();
            // Raised under the same lock as the pop, so finishLoading() cannot see an empty queue
            // and no busy worker while a picture is in hand.
            ++busy_;
        }
        std::vector<uint8_t> px;
        if (!decodePng(assetDir_ / tex->name(), tex->width(), tex->height(), px)) {
            ENG_LOGE("textures", "broken picture \"%s\": drawn as a placeholder", tex->name().c_str());
            // Marked before the pixels are delivered, so whoever waits for them already sees a
            // placeholder. The checker takes the size from the header, since the texture's size
            // cannot change now.
            tex->markPlaceholder();
            px = Texture::checker(tex->width(), tex->height());
        }
        tex->setPixels(std::move(px));
        {
            std::lock_guard lock(queueMutex_);
            --busy_;
        }
        idleCv_.notify_all();
    }
}

void TextureCache::finishLoading() {
    if (!decode_) return;
    std::unique_lock lock(queueMutex_);
    // Waits for decoding only; the GL uploads still need uploadReady() or a first draw.
    idleCv_.wait(lock, [&] { return queue_.empty() && busy_ == 0; });
}

void TextureCache::uploadReady() {
    if (!decode_) return;
    for (auto& [name, tex] : cache_) tex->uploadIfReady();
}

size_t TextureCache::decodedBytes() const {
    size_t bytes = 0;
    // Counts by size alone, whether or not the pixels have arrived: a 64 x 64 placeholder adds
    // 16384 bytes.
    for (const auto& [name, tex] : cache_) bytes += tex->decodedBytes();
    return bytes;
}

void TextureCache::purgeUnused() {
    // A count of 1 means only the cache holds the texture. One waiting in the queue or being
    // decoded has a second owner and stays. Dropping an uploaded texture deletes its GL copy, so
    // this needs the thread that owns the GL context.
    std::erase_if(cache_, [](const auto& kv) { return kv.second.use_count() == 1; });
}

} // namespace eng
