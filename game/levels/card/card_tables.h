// The invitation card level's content: where everything stands, the six categories and their
// picture families, the hint gestures and the timings.
#pragma once

#include "core/geometry.h"

#include <array>

namespace game::card {

inline constexpr int kCategories = 6;
inline constexpr int kVariants = 6;
inline constexpr int kBackdrops = 9;

// Category c's thumbnails: "<prefix><v>1.png" for variant v.
inline constexpr std::array<const char*, kCategories> kThumbPrefix{"Thumb_frame_", "Thumb_bg_",   "Thumb_icon_",
                                                                   "Thumb_Micon_", "Thumb_txt_", "Thumb_color_"};
inline constexpr std::array<float, kCategories> kCategoryX{150, 384, 618, 850, 1100, 1350};
inline constexpr float kButtonY = 90;
inline constexpr float kThumbFirstX = 150, kThumbPitch = 234;
inline constexpr double kCategoryContent = 1.95, kThumbContent = 1.9;
inline constexpr float kPreviewScroll = 8.0f;
static_assert(kThumbPrefix.size() == kCategories && kCategoryX.size() == kCategories);

// Where things stand (design units).
inline constexpr eng::Vec2 kCentre{384, 512};
inline constexpr eng::Vec2 kCardAt{384, 450}, kTextAt{384, 430}, kIconAt{384, 640}, kMainIconAt{384, 820};
inline constexpr eng::Vec2 kPostBackgroundAt{1152, 512}, kPostBoxAt{1368, 0};
inline constexpr eng::Vec2 kPostBackgroundIn{384, 512}, kPostBoxIn{600, 0}, kBackdropOut{-384, 512};
inline constexpr eng::Vec2 kCloseShown{700, 200}, kCloseParked{1468, 200};
inline constexpr eng::Vec2 kNextShown{700, 800}, kNextParked{1468, 850};
inline constexpr eng::Vec2 kBackdropButtonAt{60, 220}, kBackdropButtonOut{-708, 220};
inline constexpr eng::Vec2 kStripOut{-768, 0}, kStripIn{0, 0}, kCategoryAway{768, 0};
inline constexpr float kStripsDownY = -200;

// The folding and posting stage.
inline constexpr eng::Vec2 kFoldCardFirst{384, 400}, kFoldCardRest{600, 400};
inline constexpr eng::Vec2 kFoldCardInEnvelope{384, 815}, kFoldCardSunk{384, 500};
inline constexpr eng::Vec2 kEnvelopeAt{384, 612};
inline constexpr eng::Vec2 kEnvelopeDropAt{384, 815}, kPostSlotAt{603, 595};
inline constexpr eng::Vec2 kEnvelopeCorner{150, 700}, kEnvelopeSunk{603, 400};
inline constexpr float kEnvelopeSmall = 0.3f;

// The hand pointer's gestures: it is placed at the start and glides to the end.
struct Gesture {
    eng::Vec2 from, to;
};
inline constexpr Gesture kSwipeDown{{400, 700}, {400, 400}};
inline constexpr Gesture kSwipeRight{{200, 400}, {500, 400}};
inline constexpr Gesture kDragCard{{600, 400}, {384, 815}};
// The envelope hint ends on the slot: the drop markers are only 32 units square (the spa's blemish
// marks sit too close together for a larger probe), so a hint ending 70 units short would not post.
inline constexpr Gesture kDragEnvelope{{150, 700}, {603, 595}};
// HAND_Action shows the gesture of hintMode 0, 1, 2.
inline constexpr std::array<Gesture, 3> kHintGestures{kSwipeDown, kSwipeRight, kDragCard};
inline constexpr float kGestureSeconds = 1.5f, kHintRepeat = 2.0f;

inline constexpr float kSlide = 1.0f;
// A swipe is decided once it travels more than this share of the visible width (either way).
inline constexpr float kSwipeShare = 0.05f;

} // namespace game::card
