// A new player's moves on the stage, shared by the level tests and the whole-game run: tap a
// picture, bring a strip button into view, and play each level the way its hints show.
#pragma once

#include "stage.h"

#include "levels/card/card_tables.h"
#include "levels/makeup/makeup_scene.h"
#include "levels/mehndi/mehndi_scene.h"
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
    // A design point (x, y) on this window: the levels stretch by the width factor (the width may be
    // narrower than 768).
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
    // Level 7 as a new player dresses the bride: the second hairstyle, the first dress, the first
    // bangles, then the tick (design points of a 768-wide window).
    void dressBride() {
        st.seconds(1.0f);
        st.tap({65, 700});  // hair
        st.tap({710, 520}); // hairstyle 2
        st.tap({65, 520});  // dress
        st.tap({710, 700}); // dress 1
        st.tap({60, 223});  // column page 2
        st.tap({60, 223});  // column page 3
        st.tap({65, 700});  // bangles
        st.tap({710, 700}); // bangles 1
        st.tap({700, 60});  // tick
    }
    // Level 8 as a new player dresses the groom: dress 2, turban 1, necklace 3, then shoes 5 from the
    // column's second page and the desk's second page, then the tick.
    void dressGroom() {
        st.tap({65, 700});      // dress
        st.tap({710, 520});     // dress 2
        st.tap({65, 520});      // turban
        st.tap({710, 700});     // turban 1
        st.tap({65, 340});      // necklace
        st.tap({710, 340});     // necklace 3
        st.tap({60, 223});      // column page 2
        st.tap({65, 700});      // shoes
        st.tap({709.5f, 223});  // desk page 2
        st.tap({710, 520});     // shoes 5
        st.tap({700, 60});      // tick
    }
    // A ring dragged from its plate to its drop spot (one move a frame), then let go.
    void dragRing(eng::Vec2 from, std::initializer_list<eng::Vec2> path) {
        st.touchDown(from);
        st.frames(1);
        for (eng::Vec2 p : path) {
            st.touchMove(p);
            st.frames(1);
        }
        st.touchUp(*(path.end() - 1));
        st.frames(1);
    }
    // A finger on the ring that slides it sideways and is lifted a frame later.
    void slideRing(eng::Vec2 from, eng::Vec2 to) {
        st.touchDown(from);
        st.frames(1);
        st.touchMove(to);
        st.frames(1);
        st.touchUp(to);
        st.frames(1);
    }
    // Level 9 as the hand shows it: each ring dragged beside its finger and swiped onto it, then the
    // couple's entrance waited out.
    void exchangeRings() {
        st.seconds(1.6f);
        dragRing({570, 250}, {{480, 350}, {400, 460}});
        st.seconds(0.2f);
        slideRing({400, 510}, {340, 510});
        st.seconds(4.1f);
        dragRing({198, 250}, {{300, 350}, {420, 420}});
        st.seconds(0.2f);
        slideRing({420, 470}, {480, 470});
        st.seconds(5.1f);
    }
    game::MehndiScene* mehndi() const { return dynamic_cast<game::MehndiScene*>(st.scene()->children().front()); }
    // Opens a mehndi family's panel (1 design, 2 nails, 3 ring, 4 bangles or anklet) from whichever
    // shelf page shows, picks variant v (the panel's second page for 6 to 10) and closes it again.
    void pickMehndi(int family, int v, bool close = true) {
        game::MehndiScene* level = mehndi();
        ASSERT_NE(level, nullptr);
        const auto f = static_cast<game::mehndi::Family>(family);
        const float x = level->desk(f)->position().x;
        if (x > st.engine().visibleSize().width || x < 0) {
            st.tap(at(x > 0 ? 714 : 55, 235));
            st.seconds(1.1f);
        }
        st.tap(level->desk(f));
        st.seconds(0.6f);
        if (v > 5) {
            st.tap(at(714, 235));
            st.seconds(0.6f);
        }
        st.tap(level->thumb(f, v));
        if (close) {
            st.tap(at(384, 235));
            st.seconds(0.6f);
        }
    }
    // Holds the cone and strokes it to and fro over the picture, one move a frame, then lets go.
    void strokeCone(int moves) {
        st.touchDown(at(400, 400));
        st.frames(1);
        for (int i = 0; i < moves; ++i) {
            st.touchMove(at(i % 2 ? 500 : 300, 450 + float(i % 60) * 5));
            st.frames(1);
        }
        st.touchUp(at(400, 450));
        st.frames(1);
    }
    // A mehndi level the way its desks show it: a design stroked in full, a nail colour, a ring and
    // the bangles (anklet) from the panel's second page; the next button is then there.
    void playMehndi() {
        pickMehndi(1, 3, false);
        strokeCone(90);
        st.tap(at(384, 235));
        st.seconds(0.6f);
        pickMehndi(2, 2);
        pickMehndi(3, 3);
        pickMehndi(4, 9);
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
