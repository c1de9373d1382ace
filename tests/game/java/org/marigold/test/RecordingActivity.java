package org.marigold.test;

// A stand-in for the app's activity: it records every static call the game makes. It has no
// "openRateGame" (so the bridge must skip it) and its "hideBannerAd" throws.
public class RecordingActivity {
    private static final StringBuilder calls = new StringBuilder();

    private static void record(String call) {
        if (calls.length() > 0) calls.append(',');
        calls.append(call);
    }

    public static String takeCalls() {
        String s = calls.toString();
        calls.setLength(0);
        return s;
    }

    public static void showInterstitial() { record("showInterstitial"); }
    public static void showChartboostInterstitial() { record("showChartboostInterstitial"); }
    public static void SaveImageAndroidJNI(boolean saved) { record("SaveImageAndroidJNI(" + saved + ")"); }
    public static void OpenMoreGame() { record("OpenMoreGame"); }
    public static void BackButtonClicked() { record("BackButtonClicked"); }
    public static void bannerEnabled() { record("bannerEnabled"); }
    public static void showChartBoostRewardVideo() { record("showChartBoostRewardVideo"); }
    public static void showAppLovinInterstitial() { record("showAppLovinInterstitial"); }
    public static void shareGame(boolean value) { record("shareGame(" + value + ")"); }
    public static void hideBannerAd() { throw new IllegalStateException("no banner here"); }
}
