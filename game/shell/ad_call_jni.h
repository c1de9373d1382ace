// The game's only way to talk to the app's Java part: adverts, the saved picture, more games and the
// title's back key. Each call goes to the current JavaActivity; a missing method is skipped.
#pragma once

namespace game {

class AdCall_Jni {
public:
    static void showFullScreenAd();
    static void showChartboostSmallInterstitial();
    static void SaveImageToJNI(bool saved);
    static void MoreGame();
    static void BackButtonClicked();
    // Offered by the activity though the game never calls them.
    static void bannerEnabled();
    static void hideBannerAd();
    static void openRateGame();
    static void showChartBoostRewardVideo();
    static void showAppLovinInterstitial();
    static void shareGame(bool value);

    AdCall_Jni() = delete;
};

} // namespace game
