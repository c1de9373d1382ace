/*
 * Reads the script line by line and turns each move into touch or key events followed by fixed
 * frames, so the game reacts before the next line is read. Touches share id 1. Reading stops at
 * the first bad line, with the earlier moves already played.
 */
#include "moves.h"

#include "core/engine.h"
#include "core/log.h"
#include "input/dispatcher.h"

#include <fstream>
#include <sstream>

namespace {
void step(eng::Engine& e, int frames) {
    for (int i = 0; i < frames; ++i) e.frame(1.0f / 60);
}
} // namespace

bool playMoves(eng::Engine& engine, const std::string& scriptFile) {
    std::ifstream in(scriptFile);
    if (!in) {
        ENG_LOGE("moves", "cannot read %s", scriptFile.c_str());
        return false;
    }
    eng::Dispatcher& input = engine.input();
    // Design units: x follows the window's width, as the screens place their nodes.
    const float sx = engine.visibleSize().width / 768.0f;
    std::string line;
    // n counts blank and comment lines too, so the logged number matches the file.
    for (int n = 1; std::getline(in, line); ++n) {
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::string verb;
        if (!(words >> verb)) continue;
        float x1 = 0, y1 = 0, x2 = 0, y2 = 0, seconds = 0;
        int steps = 10;
        // Only the touch verbs take numbers here; wait must find its own number still unread
        // further down.
        const bool read = (verb == "tap" && words >> x1 >> y1) || ((verb == "drag" || verb == "hold" || verb == "rub") && words >> x1 >> y1 >> x2 >> y2);
        x1 *= sx, x2 *= sx;
        if (verb == "tap" && read) {
            input.touch(eng::TouchPhase::Began, 1, {x1, y1});
            step(engine, 1);
            input.touch(eng::TouchPhase::Ended, 1, {x1, y1});
            step(engine, 1);
        } else if (verb == "rub" && read) {
            // Down at the first point, then STEPS moves back and forth between the second and 2 right of it.
            words >> steps;
            input.touch(eng::TouchPhase::Began, 1, {x1, y1});
            // No frame runs between these moves, so the screen gets them all before its next
            // update.
            for (int i = 0; i < steps; ++i) input.touch(eng::TouchPhase::Moved, 1, {x2 + (i % 2) * 2 * sx, y2});
            input.touch(eng::TouchPhase::Ended, 1, {x2, y2});
            step(engine, 1);
        } else if ((verb == "drag" || verb == "hold") && read) {
            // A missing STEPS leaves steps at 10.
            words >> steps;
            steps = std::max(1, steps);
            input.touch(eng::TouchPhase::Began, 1, {x1, y1});
            step(engine, 1);
            // Starts at 1 because Began already gave the first point: x from 100 to 200 in 4 steps
            // goes 125, 150, 175, 200.
            for (int i = 1; i <= steps; ++i) {
                const float k = float(i) / float(steps);
                input.touch(eng::TouchPhase::Moved, 1, {x1 + (x2 - x1) * k, y1 + (y2 - y1) * k});
                step(engine, 1);
            }
            // hold sends no Ended, so the touch is still down for the lines that follow and for
            // the screenshot.
            if (verb == "drag") input.touch(eng::TouchPhase::Ended, 1, {x2, y2});
            step(engine, 1);
        } else if (verb == "wait" && words >> seconds) {
            // Rounds to the nearest frame: 0.33 s is 19.8, so 20 frames.
            step(engine, static_cast<int>(seconds * 60.0f + 0.5f));
        } else if (verb == "back") {
            input.keyReleased(eng::KeyCode::Back);
            step(engine, 1);
        } else {
            ENG_LOGE("moves", "%s:%d: cannot read \"%s\"", scriptFile.c_str(), n, line.c_str());
            return false;
        }
    }
    return true;
}
