// A new player's moves on the stage, shared by the level tests and the whole-game run: tap a
// picture, bring a strip button into view, and play each level the way its hints show.
#pragma once

#include "stage.h"

#include "levels/card/card_tables.h"
#include "levels/makeup/makeup_scene.h"
#include "scene/sprite.h"

#include <gtest/gtest.h>
#include <string>

struct Player {
    stage::Stage& st;

    void tapPicture(const std::string& file) {
        eng::Sprite* s = st.sprite(file);
        ASSERT_NE(s, nullptr) << file;
        st.tap(s);
    }
    // Brings a strip button into view by dragging its strip sideways.
    void reach(const std::string& file) {
        eng::Sprite* s = st.sprite(file);
        ASSERT_NE(s, nullptr) << file;
        const float x = stage::Stage::centreOf(s).x;
        if (x > 700 || x < 60) {
            st.drag({400, 60}, {400 - (x - 400), 60}, 12);
            st.seconds(0.5f);
        }
    }
    // Opens a category of the card, waits for its strip to glide home, picks, closes.
    void pickCard(int category, int variant) {
        static const char* prefix[] = {"Thumb_frame_", "Thumb_bg_",  "Thumb_icon_",
                                       "Thumb_Micon_", "Thumb_txt_", "Thumb_color_"};
        const std::string cat = "Thumb_icon_" + std::to_string(category) + ".png";
        reach(cat);
        tapPicture(cat);
        st.seconds(8.0f);
        const std::string thumb = prefix[category - 1] + std::to_string(variant) + "1.png";
        reach(thumb);
        tapPicture(thumb);
        tapPicture("Thumb_Close.png");
        st.seconds(8.0f);
    }
    // One round of a ring scene: open a part category, pick a variant, close the strip.
    void pickRing(const std::string& prefix, int category, int variant) {
        tapPicture(prefix + "_Main" + std::to_string(category) + ".png");
        st.seconds(1.0f);
        const std::string thumb = prefix + "_Panel" + std::to_string(category) + std::to_string(variant) + ".png";
        reach(thumb);
        tapPicture(thumb);
        tapPicture("Thumb_Close.png");
        st.seconds(1.0f);
    }
    // The makeup studio: pages the shelf to the category's desk (waiting out each slide), opens it,
    // pages its thumbnails down to variant n and picks it. An eyelash pick waits for open eyes.
    void makeUp(const game::MakeUpScene& studio, game::makeup::Cat k, int n) {
        using namespace game::makeup;
        const CategoryRow& r = row(k);
        while (studio.page() != r.page) {
            st.tap(studio.page() < r.page ? kShelfNextAt : kShelfPrevAt);
            st.seconds(1.1f);
        }
        st.tap(r.deskAt);
        for (int d = 0; d < (n - 1) / 3; ++d) st.tap({float(kDeskArrowX), kDeskDownY});
        while (k == Cat::eyelash && studio.closed()) st.frames(1);
        st.tap(kSlots[(n - 1) % 3]);
    }
    void swipe(eng::Vec2 from, eng::Vec2 to) {
        st.drag(from, to, 8);
        st.seconds(0.1f);
    }
    // The spa's design point (x, y) on this window (the width may be narrower than 768).
    eng::Vec2 at(float x, float y) const { return {x * st.engine().visibleSize().width / 768.0f, y}; }
    void spaNext() {
        st.tap(at(714, 235));
        st.seconds(1.6f);
    }
    // Down at a tool, one jump to the face, and up after the wait.
    void spaDrag(eng::Vec2 tool, eng::Vec2 to, float wait = 0) {
        st.touchDown(at(tool.x, tool.y));
        st.touchMove(at(to.x, to.y));
        st.seconds(wait);
        st.touchUp(at(to.x, to.y));
        st.frames(1);
    }
    // Brushing a spot: moves that alternate between it and 2 to its right.
    void spaRub(eng::Vec2 spot, int moves) {
        for (int i = 0; i < moves; ++i) st.touchMove(at(spot.x + (i % 2) * 2, spot.y));
    }
    // The four treatments of the spa as its shelf and voice show them: the pimples out and their
    // marks powdered, the cucumber slices, the eye patches, the steamer. Ends on the steam's finish.
    void spaFacial() {
        for (int i = 0; i < 4; ++i) spaNext();
        const eng::Vec2 marks[] = {{354, 729}, {374, 630}, {432, 533}, {460, 470}, {314, 452}, {255, 535}};
        for (eng::Vec2 m : marks) spaDrag({570, 100}, {m.x - 120, m.y + 10}, 3.1f);
        spaNext();
        st.touchDown(at(600, 100));
        for (eng::Vec2 m : marks) spaRub({m.x + 40, m.y - 100}, 85);
        st.touchUp(at(600, 100));
        spaDrag({180, 90}, {290, 610});
        spaDrag({280, 90}, {479, 610}, 5.1f);
        spaNext();
        spaDrag({150, 95}, {290, 571});
        spaDrag({250, 95}, {482, 571}, 5.1f);
        spaDrag({565, 130}, {384, 560});
        st.seconds(3.1f);
    }
    // From the card's design to the posted envelope, following the hand.
    void foldAndPost() {
        swipe({400, 700}, {400, 600});
        swipe({200, 400}, {500, 400});
        st.drag(stage::Stage::centreOf(st.sprite("CM_FoldCard2.png")), {384, 815}, 10);
        st.seconds(1.0f);
        swipe({400, 700}, {400, 600});
        st.seconds(1.0f);
        swipe({400, 700}, {400, 600});
        st.seconds(2.0f);
        st.drag(stage::Stage::centreOf(st.sprite("CM_FoldCover12.png")), game::card::kDragEnvelope.to, 12);
        st.seconds(1.0f);
    }
};
