// The praise voice after a pick in the dress-up levels: n = 1 + random mod 21, and seven of the 21
// draws speak a line. It is not gated by the sound switch (with the sound off the effects volume is
// 0, so it is not heard) and it neither cuts off nor becomes the screen's voice-over.
#pragma once

#include <array>

namespace game {

struct Praise {
    int n;
    const char* file;
};
inline constexpr int kPraiseDraw = 21;
inline constexpr std::array<Praise, 7> kPraiseLines{{{1, "awesome.mp3"},
                                                     {5, "excellent.mp3"},
                                                     {7, "fantastic.mp3"},
                                                     {9, "gorges.mp3"},
                                                     {11, "marvelous.mp3"},
                                                     {15, "wow.mp3"},
                                                     {19, "wonderful.mp3"}}};

// Draws n and plays its line, if it has one.
void Vocal_Sound();

} // namespace game
