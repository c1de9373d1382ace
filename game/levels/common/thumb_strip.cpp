/*
 * Creates the scroll view and its buttons and hands back plain pointers, while the parent node
 * takes each object over. Design points belong to a 768 by 1024 canvas and are stretched to the
 * visible size separately in x and y. ThumbStrip keeps no state, so the caller passes the strip to
 * each later call.
 */
#include "levels/common/thumb_strip.h"

#include "core/engine.h"

namespace game {

namespace {
// The height equals the view's own, so extra content extends sideways only. A visible width of 768
// and a factor of 2.5 give a content width of 1920.
eng::Size contentSize(double factor) {
    const eng::Size vis = eng::Engine::get().visibleSize();
    // The factor multiplies in double precision; the size is kept as a float.
    return {static_cast<float>(factor * static_cast<double>(vis.width)), vis.height / 7};
}
Scale2 designScale() {
    const eng::Size vis = eng::Engine::get().visibleSize();
    return {vis.width / 768.0f, vis.height / 1024.0f};
}
} // namespace

eng::ui::ScrollView* ThumbStrip::add(Screen& layer, eng::Vec2 corner, double contentFactor, int z) {
    const eng::Size vis = eng::Engine::get().visibleSize();
    auto strip = std::make_unique<eng::ui::ScrollView>(eng::Size{vis.width, vis.height / 7});
    strip->setBounceEnabled(true);
    strip->setTouchEnabled(true);
    strip->setScrollContentSize(contentSize(contentFactor));
    const Scale2 s = designScale();
    strip->setPosition(corner.x * s.x, corner.y * s.y);
    return layer.addChild(std::move(strip), z);
}

void ThumbStrip::setContent(eng::ui::ScrollView* strip, double contentFactor) {
    strip->setScrollContentSize(contentSize(contentFactor));
}

eng::ui::Button* ThumbStrip::addButton(eng::ui::ScrollView* strip, const std::string& file, eng::Vec2 at,
                                       std::function<void()> onClick) {
    auto b = std::make_unique<eng::ui::Button>(file, file);
    // onClick must hold a function, because calling an empty std::function throws.
    b->setCallback([fn = std::move(onClick)](eng::ui::Button&) { fn(); });
    b->setTouchEnabled(true);
    const Scale2 s = designScale();
    b->setPosition(at.x * s.x, at.y * s.y);
    return strip->content()->addChild(std::move(b));
}

} // namespace game
