// Level 3 as a new player plays it, and the spa's rules one by one: paging the shelf, the counts that
// fill a mask, wet and dry the drops, wash the dirt and powder a mark; the squeeze, watch and steam
// timelines; the faults mended (loops that outlived the scene, a steam end that dropped another tool,
// a double squeeze, a laid slice taken again, a second completion).
#include "player.h"
#include "recording_activity.h"
#include "stage.h"

#include "core/store.h"
#include "fx/particle_system.h"
#include "game.h"
#include "levels/spa/spa_scene.h"
#include "screens/level_screen.h"
#include "scene/director.h"
#include "shell/progress.h"
#include "shell/shared_state.h"
#include "ui/menu.h"

#include <gtest/gtest.h>

namespace {

using game::SpaScene;
namespace spa = game::spa;

// Stage and player are held by pointer so that one test can call open several times. The player
// refers to the stage, and being declared after it, it is destroyed first.
struct Spa : ::testing::Test {
    RecordingActivity java;
    std::unique_ptr<stage::Stage> stagePtr;
    std::unique_ptr<Player> player;
    stage::Stage& st() { return *stagePtr; }

    // The old stage is released by hand because make_unique builds the new one before the
    // assignment would delete the old. The bride and the music are set after the reset, which
    // would otherwise overwrite them, and before the scene is created.
    void open(int width = 768, int bride = 1, int music = 1) {
        player.reset();
        stagePtr.reset(); // one engine at a time
        game::resetToLaunchValues();
        game::registerScenes();
        game::SELECTED_CHAR = bride;
        game::MUSIC = music;
        stagePtr = std::make_unique<stage::Stage>(stage::Options{.width = width});
        player = std::make_unique<Player>(Player{*stagePtr});
        st().run(SpaScene::createScene());
        st().frames(1);
    }
    void SetUp() override { open(); }
    // Gives nullptr once another scene is showing. state() and nodes() do not check for that, so
    // call them only while the spa is the current scene.
    SpaScene* spa() const {
        auto* s = dynamic_cast<game::ScreenScene<SpaScene>*>(stagePtr->scene());
        return s ? s->layer : nullptr;
    }
    const SpaScene::State& state() const { return spa()->state(); }
    const SpaScene::Nodes& nodes() const { return spa()->nodes(); }
    eng::Vec2 at(float x, float y) const { return player->at(x, y); }
    int heardCount(const std::string& f) {
        auto p = st().played();
        return static_cast<int>(std::count(p.begin(), p.end(), f));
    }
    // Counts only plays started as loops, so a test can tell one loop that runs through many moves
    // from a sound started again at each move.
    int loopsStarted(const std::string& f) {
        int n = 0;
        for (const auto& e : st().audio().events()) n += e.kind == eng::RecordingAudio::Event::Play && e.loop && e.file == f;
        return n;
    }
    // Matches the id of one started sound and not its file, so the end of one loop cannot pass for
    // the end of another with the same sound.
    bool stopped(uint32_t id) {
        for (const auto& e : st().audio().events())
            if (e.kind == eng::RecordingAudio::Event::Stop && e.id == id) return true;
        return false;
    }
    // Goes to page p from page 1, waiting for the slide.
    void toPage(int p) {
        // Page p lies p - 1 presses from the first page: toPage(5) presses the arrow four times.
        for (int i = 1; i < p; ++i) player->spaNext();
    }
    // The soap or a lotion of the shown page: n rubbing moves over the middle of the face.
    void rubMask(eng::Vec2 tool, int moves, bool lift = true) {
        // The tool must be picked up from its place on the shelf first. The rubbing moves then
        // carry it, and the release at the end puts it down unless lift is false.
        st().touchDown(at(tool.x, tool.y));
        player->spaRub({380, 560}, moves);
        if (lift) st().touchUp(at(380, 560));
    }
};

// ------------------------------------------------------------------ the whole level

struct SpaWindow {
    int width, bride, music;
};

// Replaces the base SetUp, so the scene is opened once, with the window, bride and music of the
// parameter.
struct SpaRun : Spa, ::testing::WithParamInterface<SpaWindow> {
    void SetUp() override { open(GetParam().width, GetParam().bride, GetParam().music); }
};

TEST_P(SpaRun, ANewPlayerFinishesTheFourTreatmentsAndLevel4OpensOneSecondLater) {
    const SpaWindow r = GetParam();
    EXPECT_EQ(nodes().brideFace->file(), "spa_char_" + std::to_string(r.bride) + ".png");
    EXPECT_EQ(nodes().closedEyes->file(), "spa_close_" + std::to_string(r.bride) + ".png");
    player->spaFacial();
    const auto& s = state();
    EXPECT_EQ(s.pimpleRemoved, (std::array<bool, 6>{true, true, true, true, true, true}));
    EXPECT_EQ(s.markPowdered, (std::array<bool, 6>{true, true, true, true, true, true}));
    EXPECT_TRUE(s.powderDone && s.cucumbersDone && s.patchesDone && s.steamDone);
    EXPECT_EQ(nodes().dirtyFace2->opacity(), 0);
    EXPECT_EQ(spa()->heldTool(), 0);
    // The last treatment ended 0.1 s ago: the unlock waits for the completion screen.
    st().seconds(0.8f);
    EXPECT_EQ(game::CHAR_UNLOCK_LVL(r.bride, 4), 0);
    st().seconds(0.2f);
    EXPECT_EQ(game::CHAR_UNLOCK_LVL(r.bride, 4), 1);
    EXPECT_EQ(st().engine().store().getInt(game::unlockKey(r.bride, 4)), 1);
    for (int other = 1; other <= 3; ++other)
        if (other != r.bride) {
            EXPECT_EQ(game::CHAR_UNLOCK_LVL(other, 4), 0);
        }
    // The music value doubles as the expected count: 1 when sound is on and 0 when it is off.
    EXPECT_EQ(heardCount("Spa_Last_Sound.mp3"), r.music);
    st().seconds(1.1f);
    // Only x is scaled to the window: at 576 wide the factor is 0.75 and the frame's centre lies
    // at 288, while the heights stay the same.
    const float sx = r.width / 768.0f;
    EXPECT_NEAR(nodes().lcFrame->position().x, 384 * sx, 0.5f);
    EXPECT_NEAR(nodes().lcFrame->position().y, 512, 0.5f);
    EXPECT_NEAR(nodes().LevelCompleteButton->position().y, 410, 0.5f);
    EXPECT_FALSE(spa()->levelChrome().SettingsButton->isEnabled());
    if (r.music == 0) {
        EXPECT_TRUE(st().played().empty());
    }

    st().tap(at(384, 410));
    st().tap(at(384, 410)); // the first tap wins
    if (game::sceneExists(game::SceneId::HandScene)) {
        st().settle();
        EXPECT_NE(st().sceneType(), "SpaScene");
        const auto& lines = st().logLines();
        // The log holds one line for each scene change, so a count of 1 shows that the second tap
        // on the button started no second change.
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                [](const std::string& l) { return l.find("SpaScene -> ") != std::string::npos; }),
                  1);
    } else {
        EXPECT_TRUE(st().logged("HandScene is not in the game yet"));
        EXPECT_EQ(st().sceneType(), "SpaScene");
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, SpaRun,
                         ::testing::Values(SpaWindow{768, 1, 1}, SpaWindow{576, 2, 1}, SpaWindow{768, 3, 0}),
                         [](const auto& info) {
                             // gtest wants unique names of letters, digits and underscores; these
                             // come out as 768wide_bride1, 576wide_bride2 and
                             // 768wide_bride3_silent.
                             return std::to_string(info.param.width) + "wide_bride" + std::to_string(info.param.bride) +
                                    (info.param.music ? "" : "_silent");
                         });

TEST_F(Spa, LeavingWithinTheSecondAfterTheLastTreatmentLosesTheUnlock) {
    player->spaFacial();
    // Counting the 0.1 s since the last treatment, the player leaves about 0.5 s after it, before
    // the unlock is due.
    st().seconds(0.4f);
    st().back();
    st().settle();
    // Time enough for a leftover timer to fire. If the pending unlock outlived its scene, the
    // checks below would find it.
    st().seconds(1.0f);
    EXPECT_EQ(st().sceneType(), "Level_Screen");
    EXPECT_EQ(game::CHAR_UNLOCK_LVL(1, 4), 0);
    EXPECT_EQ(st().engine().store().getInt(game::unlockKey(1, 4)), 0);
}

TEST_F(Spa, TheMapsThirdCardOpensTheSpaThroughItsFade) {
    // The map is opened after this, so it finds level 3 unlocked. Two presses then bring card 3 to
    // the middle.
    game::CHAR_UNLOCK_LVL(1, 3) = 1;
    st().run(game::Level_Screen::createScene());
    st().frames(1);
    auto* map = dynamic_cast<game::ScreenScene<game::Level_Screen>*>(st().scene())->layer;
    for (int p = 1; p <= 2; ++p) {
        player->tapPicture("next.png");
        st().seconds(1.0f);
    }
    st().tap(map->card(3));
    EXPECT_EQ(st().sceneType(), "SpaScene");
    st().settle();
    EXPECT_TRUE(state().shelfPage);
}

// ------------------------------------------------------------------ the shelf

TEST_F(Spa, TheShelfPagesFreelyBetweenItsSevenPagesAndClampsAtTheEnds) {
    EXPECT_TRUE(state().shelfPage);
    EXPECT_EQ(state().shelfIndex, 0);
    EXPECT_EQ(nodes().nextArrow->opacity(), 255);
    EXPECT_EQ(nodes().prevArrow->opacity(), 50);
    st().clearSounds();
    st().tap({55, 235});
    EXPECT_TRUE(state().shelfPage);
    EXPECT_EQ(st().played(), std::vector<std::string>{"Tap_BTN.mp3"});
    // The log shows the index that was asked for, counted from 0: one before index 0 here, and one
    // past index 6 at the other end. The tap still sounds, but the shelf stays.
    EXPECT_TRUE(st().logged("Next : -1"));

    for (int p = 2; p <= 7; ++p) {
        player->spaNext();
        EXPECT_EQ(state().shelfPage, p);
        EXPECT_EQ(state().shelfIndex, p - 1);
    }
    EXPECT_EQ(nodes().nextArrow->opacity(), 100);
    EXPECT_NEAR(nodes().steamerSprite->position().x, 565, 0.5f);
    EXPECT_NEAR(nodes().brushSprite->position().x, -500, 0.5f);
    st().clearSounds();
    player->spaNext();
    EXPECT_EQ(state().shelfPage, 7);
    EXPECT_TRUE(st().logged("Next : 7"));
    EXPECT_EQ(st().played(), std::vector<std::string>{"Tap_BTN.mp3"});

    for (int p = 6; p >= 1; --p) {
        st().tap({55, 235});
        // Waits for the slide to finish, so the next tap finds the shelf at rest.
        st().seconds(1.6f);
        EXPECT_EQ(state().shelfPage, p);
    }
    // The back arrow starts at 50 but is dimmed to 100 on returning to the first page, so the two
    // ends of this test expect different values.
    EXPECT_EQ(nodes().prevArrow->opacity(), 100);
    EXPECT_NEAR(nodes().steamerSprite->position().x, 1524, 0.5f);
    EXPECT_NEAR(nodes().removerSprite->position().x, 1536, 0.5f);
    EXPECT_NEAR(nodes().soapOnShelf->position().x, 120, 0.5f);
}

TEST_F(Spa, PagingEmptiesARubbedMaskButKeepsItDone) {
    rubMask({120, 100}, 86);
    EXPECT_TRUE(state().maskDone[0]);
    player->spaNext();
    // The first mask has left to the side and the second one, now in use, starts empty.
    EXPECT_NEAR(nodes().masks[0]->position().x, -1376, 0.5f);
    EXPECT_EQ(nodes().masks[1]->opacity(), 0);
    st().tap({55, 235});
    st().seconds(1.6f);
    EXPECT_NEAR(nodes().masks[0]->position().x, 380, 0.5f);
    // The filling is lost with the page but the done flag is not, so the flag and not the opacity
    // is the record of a finished mask.
    EXPECT_EQ(nodes().masks[0]->opacity(), 0);
    EXPECT_TRUE(state().maskDone[0]);
}

// ------------------------------------------------------------------ the counts

TEST_F(Spa, AMaskFillsIn85RubsAndIsDoneOnThe86th) {
    struct Row {
        int moves, opacity, stars, done;
    };
    // Each rub adds 3: 84 rubs give 252, and the 85th gives 255 and the stars. The done flag
    // follows one rub later, on the 86th.
    for (Row r : {Row{84, 252, 0, 0}, Row{85, 255, 1, 0}, Row{86, 255, 1, 1}}) {
        open();
        rubMask({120, 100}, r.moves);
        EXPECT_EQ(nodes().masks[0]->opacity(), r.opacity) << r.moves;
        EXPECT_EQ(heardCount("perfect.mp3"), r.stars) << r.moves;
        EXPECT_EQ(state().maskDone[0], r.done == 1) << r.moves;
        // One start for all the moves: the loop runs on through the rubbing and is not restarted.
        EXPECT_EQ(loopsStarted("Mask.mp3"), 1);
        EXPECT_TRUE(stopped(state().loops[0].maskLoopId)) << "the release stops the loop";
    }
}

TEST_F(Spa, ARubCountsOnlyWhileTheToolMeetsTheMaskAndTheLoopStopsWhenTheFingerLeavesIt) {
    // The finger on the top edge of the mask's box (y 827) holds the soap 40 above it, clear of the box.
    st().touchDown({120, 100});
    st().touchMove({380, 827});
    // The finger is inside the box but the soap is not, so the move neither counts nor starts the
    // loop.
    EXPECT_EQ(nodes().masks[0]->opacity(), 0);
    EXPECT_EQ(loopsStarted("Mask.mp3"), 0);
    st().touchMove({380, 560});
    EXPECT_EQ(nodes().masks[0]->opacity(), 3);
    EXPECT_EQ(loopsStarted("Mask.mp3"), 1);
    st().touchMove({380, 827}); // back where the soap misses: the loop plays on
    EXPECT_TRUE(state().loops[0].maskLoopOn);
    // The finger left of the box: the loop stops at once, nothing counts.
    st().touchMove({100, 560});
    // Still the 3 of the single rub that counted; neither of the two later moves added anything.
    EXPECT_EQ(nodes().masks[0]->opacity(), 3);
    EXPECT_FALSE(state().loops[0].maskLoopOn);
    EXPECT_TRUE(stopped(state().loops[0].maskLoopId));
    st().touchUp({100, 560});
}

TEST_F(Spa, TheShowerWetsTheDropsIn83MovesAndTheTowelDriesThemIn85) {
    struct Row {
        int moves, wet;
    };
    // Each move adds 3, so 82 moves give 246. The 83rd would give 249 but fills the drops to 255
    // at once.
    for (Row r : {Row{82, 246}, Row{83, 255}}) {
        open();
        st().touchDown({384, 80});
        player->spaRub({380, 560}, r.moves);
        st().touchUp({380, 560});
        for (int i = 0; i < spa::kWettedDrops; ++i) EXPECT_EQ(nodes().waterDrops[i]->opacity(), r.wet) << r.moves;
        // The last two drops are outside the wetted ones and must stay unseen.
        EXPECT_EQ(nodes().waterDrops[10]->opacity(), 0);
        EXPECT_EQ(nodes().waterDrops[11]->opacity(), 0);
        EXPECT_EQ(loopsStarted("Shower.mp3"), 1);
        EXPECT_TRUE(stopped(state().loops[0].showerLoopId));
        EXPECT_EQ(nodes().dirtyFace1->opacity(), 200); // no mask done yet
    }
    st().clearSounds();
    // The drops are still full from the last round. The towel takes 3 a move: 84 moves leave 255 -
    // 252 = 3, and the 85th empties them and brings the stars.
    st().touchDown({638, 80});
    player->spaRub({380, 560}, 84);
    EXPECT_EQ(nodes().waterDrops[0]->opacity(), 3);
    EXPECT_EQ(heardCount("perfect.mp3"), 0);
    player->spaRub({380, 560}, 1);
    EXPECT_EQ(nodes().waterDrops[9]->opacity(), 0);
    EXPECT_EQ(heardCount("perfect.mp3"), 1);
    st().touchUp({380, 560});
    st().seconds(0.4f);
    EXPECT_LT(nodes().towelInHand[0]->position().y, -900); // it fell
    // Drying again with no new shower brings no stars.
    st().touchDown({638, 80});
    player->spaRub({380, 560}, 5);
    st().touchUp({380, 560});
    EXPECT_EQ(heardCount("perfect.mp3"), 1);
}

TEST_F(Spa, TheShowerWashesTheFirstDirtIn50MovesOnlyOnceAllFourMasksAreDone) {
    // Where the four rubbing tools lie on the shelf, one for each of the first four pages.
    const eng::Vec2 rubbers[] = {{120, 100}, {130, 90}, {130, 90}, {130, 90}};
    for (int w = 0; w < 3; ++w) {
        rubMask(rubbers[w], 86);
        player->spaNext();
    }
    // Three masks are done and the fourth is not, so these 50 moves, which would be enough to
    // clear the dirt, must leave it at 200.
    st().touchDown({384, 80}); // page 4's shower
    player->spaRub({380, 560}, 50);
    st().touchUp({380, 560});
    EXPECT_EQ(nodes().dirtyFace1->opacity(), 200);
    rubMask(rubbers[3], 86);
    EXPECT_EQ(state().maskDone, (std::array<bool, 4>{true, true, true, true}));
    st().touchDown({384, 80});
    // Each move now takes 4 of the 200: 49 leave 4, and the 50th leaves nothing.
    player->spaRub({380, 560}, 49);
    EXPECT_EQ(nodes().dirtyFace1->opacity(), 4);
    player->spaRub({380, 560}, 1);
    EXPECT_EQ(nodes().dirtyFace1->opacity(), 0);
    st().touchUp({380, 560});
}

TEST_F(Spa, ThePowderWorksOnlyOnTheMarkOfASqueezedPimpleAndClearsItIn85Moves) {
    toPage(6);
    st().touchDown({600, 100});
    player->spaRub({394, 629}, 20); // mark 1, its pimple still there
    EXPECT_EQ(nodes().acneMarks[0]->opacity(), 255);
    st().touchUp({600, 100});
    st().tap({55, 235});
    st().seconds(1.6f);
    // The extra 3.1 s let the squeeze play to its end before the shelf is paged, since the scene
    // takes no input while it runs.
    player->spaDrag({570, 100}, {234, 739}, 3.1f);
    player->spaNext();
    st().touchDown({600, 100});
    player->spaRub({394, 629}, 84);
    // The mark loses 3 a move from 255, so 84 moves leave 3 and the 85th clears it and sets its
    // flag.
    EXPECT_EQ(nodes().acneMarks[0]->opacity(), 3);
    EXPECT_FALSE(state().markPowdered[0]);
    player->spaRub({394, 629}, 1);
    EXPECT_TRUE(state().markPowdered[0]);
    // More powder on a cleared mark keeps it at 0. One mark of six is not the whole treatment, so
    // powderDone stays false.
    player->spaRub({394, 629}, 5);
    EXPECT_EQ(nodes().acneMarks[0]->opacity(), 0);
    EXPECT_FALSE(state().powderDone);
    st().touchUp({600, 100});
}

// ------------------------------------------------------------------ the timelines

TEST_F(Spa, TheSqueezePausesTheSceneForThreeSecondsAndDropsTheLiftedFinger) {
    toPage(5);
    st().touchDown({570, 100});
    st().touchMove({234, 739});
    // The flag is set at the hit, before the timeline has run, so it does not mean that the pimple
    // is already gone from the face.
    EXPECT_TRUE(state().pimpleRemoved[0]);
    EXPECT_TRUE(state().pimpleInWork);
    st().frames(1); // t = 0: the squeeze starts
    EXPECT_TRUE(st().engine().input().isPaused(spa()));
    // The magnifier is looked at only after this check, because the next line goes through the
    // pointer.
    ASSERT_NE(nodes().magnifier, nullptr);
    EXPECT_FLOAT_EQ(nodes().magnifier->scaleX(), 0);
    st().seconds(1.0f);
    EXPECT_EQ(nodes().pimpleHand->file(), "pimple_hand_01.png");
    EXPECT_NEAR(nodes().pimpleHand->position().x, 296, 0.5f);
    EXPECT_FLOAT_EQ(nodes().magnifier->scaleX(), 1.0f);
    // The waits add up from the start of the squeeze: 1.0, then 1.8, 2.0 and 3.0 s at the end.
    st().seconds(0.8f);
    EXPECT_EQ(nodes().pimples[0]->file(), "pimple_03.png");
    st().seconds(0.2f);
    st().touchUp({234, 739}); // t = 2.0: dropped
    st().tap({714, 235});     // dropped too
    EXPECT_EQ(state().shelfPage, 5);
    // The scene never learned that the finger was lifted, so the tool is still held. The end of
    // the squeeze has to let go of it itself, or it would stay in a hand that is no longer there.
    EXPECT_EQ(spa()->heldTool(), game::spa::PimpleRemover);
    st().seconds(1.0f);
    EXPECT_FALSE(st().engine().input().isPaused(spa()));
    EXPECT_EQ(nodes().pimples[0]->file(), "pimple_05.png");
    EXPECT_NEAR(nodes().pimples[0]->position().x, 2000, 0.5f);
    EXPECT_EQ(nodes().pimpleHand->file(), "pimple_hand_02.png");
    EXPECT_TRUE(nodes().removerSprite->isVisible());
    EXPECT_EQ(spa()->heldTool(), 0);
    EXPECT_EQ(state().pimpleInWork, 0);
}

TEST_F(Spa, TheWatchRunsFiveSecondsOnceBothSlicesLieOnTheEyes) {
    toPage(6);
    player->spaDrag({180, 90}, {479, 610}); // slice 1 on the right eye's target: not laid
    EXPECT_EQ(nodes().cucumberTargets[1]->opacity(), 255);
    EXPECT_FALSE(nodes().cucumbersOnEyes[1]->isVisible());
    EXPECT_NEAR(nodes().cucumbers[0]->position().x, 180, 0.5f);
    // The same slice on its own eye stays there. One slice alone does not start the watch, so the
    // input must still be open.
    player->spaDrag({180, 90}, {290, 610});
    EXPECT_TRUE(nodes().cucumbersOnEyes[0]->isVisible());
    EXPECT_FALSE(st().engine().input().isPaused(spa()));
    st().touchDown({280, 90});
    // Reaching the eye is enough: the slice is laid and the watch starts while the finger is still
    // down.
    st().touchMove({479, 610});
    EXPECT_TRUE(st().engine().input().isPaused(spa()));
    EXPECT_TRUE(nodes().watchHand->isVisible());
    // Just short of five seconds, and the next wait passes them, so the two checks hold the length
    // between 4.9 and 5.1 s.
    st().seconds(4.9f);
    EXPECT_FALSE(state().cucumbersDone);
    st().seconds(0.2f);
    EXPECT_TRUE(state().cucumbersDone);
    EXPECT_FALSE(nodes().watchHand->isVisible());
    EXPECT_FALSE(st().engine().input().isPaused(spa()));
    st().touchUp({479, 610});
    st().seconds(1.0f);
    EXPECT_NEAR(nodes().cucumbersOnEyes[0]->position().y, -600, 0.5f);

    player->spaNext();
    player->spaDrag({150, 95}, {290, 571});
    // The second patch starts a watch of its own, and the 5.1 s see it through.
    player->spaDrag({250, 95}, {482, 571}, 5.1f);
    EXPECT_TRUE(state().patchesDone);
    EXPECT_EQ(heardCount("Spa_Pouch.mp3"), 1);
    st().seconds(1.0f);
    for (int i = 0; i < 2; ++i) {
        EXPECT_NEAR(nodes().darkCircles[i]->position().y, -600, 0.5f);
        // Each dark circle is gone from the face to the same spot below the screen as the slice of
        // the same eye.
        EXPECT_NEAR(nodes().darkCircles[i]->position().x, nodes().cucumbersOnEyes[i]->position().x, 0.5f);
    }
}

TEST_F(Spa, TheSteamRunsOnceInThreeSecondsWithoutPausingTheShelf) {
    toPage(7);
    st().touchDown({565, 130});
    st().touchMove({384, 560});
    st().touchMove({386, 560}); // two moves before the frame: one steam
    EXPECT_TRUE(nodes().steamSmoke->isVisible());
    st().frames(1);
    // The permission is withdrawn as soon as the steam starts, so that further moves over the face
    // cannot start another.
    EXPECT_FALSE(state().steamAllowed);
    st().seconds(1.0f);
    EXPECT_LT(nodes().dirtyFace2->opacity(), 200);
    // Unlike the squeeze and the watch, the steam leaves input open, so the tap must reach the
    // arrow while the dirt is still fading.
    st().tap({55, 235}); // a second finger's arrow still pages
    EXPECT_EQ(state().shelfPage, 6);
    st().seconds(2.0f);
    EXPECT_TRUE(state().steamDone);
    EXPECT_EQ(nodes().dirtyFace2->opacity(), 0);
    EXPECT_EQ(heardCount("nice 1.mp3"), 1);
    // The steamer is back where it was picked up and no longer held, although the finger has not
    // been lifted.
    EXPECT_NEAR(nodes().steamerSprite->position().x, 565, 0.5f);
    EXPECT_EQ(spa()->heldTool(), 0);
    st().touchMove({384, 560}); // the finger still down carries nothing
    EXPECT_NEAR(nodes().steamerSprite->position().x, 565, 0.5f);
    st().touchUp({384, 560});
}

// The waits reach 0.55, 0.85 and 3.85 s: closed, open again, and closed once more 3.3 s after the
// first look. The brows drop by 1 and return to the exact height, so the blinks do not add up to a
// drift.
TEST_F(Spa, TheEyesBlinkEveryThreeSecondsAndTheBrowsDipWithThem) {
    const float browY = nodes().eyebrows->position().y;
    st().seconds(0.55f);
    EXPECT_TRUE(nodes().closedEyes->isVisible());
    EXPECT_FLOAT_EQ(nodes().eyebrows->position().y, browY - 1);
    st().seconds(0.3f);
    EXPECT_FALSE(nodes().closedEyes->isVisible());
    EXPECT_FLOAT_EQ(nodes().eyebrows->position().y, browY);
    st().seconds(3.0f);
    EXPECT_TRUE(nodes().closedEyes->isVisible());
}

// The fold-out's items slide onto the settings item in the first half second; a tool taken and held
// from the start neither opens the menu nor wakes its items.
TEST_F(Spa, ATowelHeldFromTheStartLeavesTheFoldOutFolded) {
    st().touchDown({638, 80});
    // At 60 frames a second the 40 frames last about 0.67 s, beyond the half second of folding.
    // The x flips between 380 and 382 so that each move is a real one.
    for (int i = 0; i < 40; ++i) {
        st().touchMove({380 + float(i % 2) * 2, 560});
        st().frames(1);
    }
    const game::LevelChrome& chrome = spa()->levelChrome();
    EXPECT_TRUE(chrome.isFolded());
    for (auto* item : {chrome.HomeButton, chrome.MusicButton, chrome.RestartButton}) {
        EXPECT_FALSE(item->isEnabled());
        EXPECT_NEAR(item->position().y, chrome.SettingsButton->position().y, 0.5f);
    }
    st().touchUp({380, 560});
}

// The shower's water, held over the middle of the face, runs down the face and ends at the chin
// (about 390), not on over the dress and the shelf.
TEST_F(Spa, TheShowersWaterEndsAtTheChin) {
    st().touchDown({384, 80});
    st().touchMove({380, 560});
    // Gives the stream time to fill, so that its lowest drop has fallen as far as it will.
    st().seconds(1.0f);
    auto* water = dynamic_cast<eng::ParticleSystem*>(nodes().showerParticles[0]);
    ASSERT_NE(water, nullptr);
    const auto drops = water->particleWorldPositions();
    // min_element on an empty list returns the end, which must not be read.
    ASSERT_FALSE(drops.empty());
    const float lowest = std::min_element(drops.begin(), drops.end(), [](auto a, auto b) { return a.y < b.y; })->y;
    EXPECT_GT(lowest, 390.0f);
    EXPECT_LT(lowest, 560.0f); // it does reach the face below the spray at 660
    st().touchUp({380, 560});
}

// ------------------------------------------------------------------ the faults mended

TEST_F(Spa, LoopsStopWithTheSceneAndACancelledTouchPutsTheToolBack) {
    st().touchDown({384, 80});
    st().touchMove({380, 560});
    // Read while the loop plays. An id of 0 stands for no sound, so the check below makes sure
    // there is a loop to stop.
    const uint32_t shower = state().loops[0].showerLoopId;
    ASSERT_NE(shower, 0u);
    st().touchCancel({380, 560});
    EXPECT_TRUE(stopped(shower));
    EXPECT_EQ(spa()->heldTool(), 0);
    EXPECT_TRUE(nodes().showerOnShelf[0]->isVisible());

    st().touchDown({120, 100});
    st().touchMove({380, 560});
    const uint32_t rub = state().loops[0].maskLoopId;
    ASSERT_NE(rub, 0u);
    st().back(); // the finger is still down
    st().settle();
    // Asked of the recorded audio and not of state(), as the spa is no longer the current scene.
    // No release was sent, so leaving the scene has to stop the loop.
    EXPECT_TRUE(stopped(rub));
}

TEST_F(Spa, TheSteamsEndLetsGoOnlyOfTheSteamer) {
    toPage(7);
    // The drag ends with the finger lifted, while the steam it started runs on.
    player->spaDrag({565, 130}, {384, 560});
    st().touchDown({150, 95}); // a patch, taken within the 3 s
    st().touchMove({300, 300});
    // The steam ends during this wait, and its clean-up may release only its own tool: the patch
    // must still be in hand.
    st().seconds(3.1f);
    EXPECT_TRUE(state().steamDone);
    EXPECT_EQ(spa()->heldTool(), game::spa::Patch1);
    // There is no eye at this point, so the patch goes back to its place on the shelf.
    st().touchUp({300, 300});
    EXPECT_NEAR(nodes().patches[0]->position().x, 150, 0.5f);
}

TEST_F(Spa, TwoRemoverHitsBeforeTheSqueezeStartsSqueezeOnlyTheFirst) {
    toPage(5);
    st().touchDown({570, 100});
    st().touchMove({234, 739});
    // The squeeze starts only on the next frame, so input is not yet paused and this second hit
    // does reach the scene.
    st().touchMove({254, 640}); // pimple 2, in the same frame
    st().seconds(3.1f);
    EXPECT_TRUE(state().pimpleRemoved[0]);
    EXPECT_FALSE(state().pimpleRemoved[1]);
    EXPECT_NEAR(nodes().pimples[0]->position().x, 2000, 0.5f);
    EXPECT_NEAR(nodes().pimples[1]->position().x, 384, 0.5f);
}

TEST_F(Spa, ALaidSliceIsNotTakenAgainAndTheLevelCompletesOnce) {
    player->spaFacial();
    // Past the one-second wait, so the level has already completed once.
    st().seconds(2.1f);
    EXPECT_EQ(heardCount("Spa_Last_Sound.mp3"), 1);
    st().tap({55, 235});
    st().seconds(1.6f);
    ASSERT_EQ(state().shelfPage, 6);
    st().touchDown({180, 90}); // where the used slice waits, at scale 0
    EXPECT_EQ(spa()->heldTool(), 0);
    st().touchMove({290, 610});
    st().touchUp({290, 610});
    // Longer than a five-second watch and the one-second wait together, so a treatment started
    // again by mistake would have completed the level a second time by now.
    st().seconds(7.0f);
    EXPECT_EQ(heardCount("Spa_Last_Sound.mp3"), 1);
}

TEST_F(Spa, ASecondFingerPicksNothingUpWhileAToolIsHeld) {
    // The second argument names the finger. The tool belongs to the finger that took it, so only
    // that finger's moves and release count.
    st().touchDown({120, 100}, 1);
    st().touchDown({638, 80}, 2);
    EXPECT_EQ(spa()->heldTool(), game::spa::Soap);
    st().touchMove({380, 560}, 2); // the second finger's moves carry nothing
    EXPECT_EQ(nodes().masks[0]->opacity(), 0);
    st().touchUp({380, 560}, 2);
    EXPECT_EQ(spa()->heldTool(), game::spa::Soap);
    // The first finger's hold has survived the second one's coming and going: its move still rubs
    // and adds the usual 3.
    st().touchMove({380, 560}, 1);
    EXPECT_EQ(nodes().masks[0]->opacity(), 3);
    st().touchUp({380, 560}, 1);
    EXPECT_EQ(spa()->heldTool(), 0);
}

} // namespace
