// The stage both dress-up levels are played on: the launch look with the second bride chosen, the
// level entered fresh and given one frame, and what a player would check about its nodes and sounds.
#pragma once

#include "player.h"
#include "recording_activity.h"
#include "stage.h"

#include "game.h"
#include "shell/shared_state.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

template <class Level>
struct DressUpFixture : ::testing::Test {
    RecordingActivity java;
    stage::Stage st;
    Player player{st};
    void SetUp() override {
        game::resetToLaunchValues();
        game::registerScenes();
        game::SELECTED_CHAR = 2;
    }
    Level* level() const {
        auto* s = dynamic_cast<game::ScreenScene<Level>*>(st.scene());
        return s ? s->layer : nullptr;
    }
    Level* enter() {
        st.run(Level::createScene());
        st.frames(1);
        return level();
    }
    bool heard(const std::string& f) {
        const auto p = st.played();
        return std::find(p.begin(), p.end(), f) != p.end();
    }
    // Nodes not in use are parked far off screen.
    static bool parked(const eng::Node* n) { return n->position().x > 10000; }
};
