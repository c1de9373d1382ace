package org.marigold.test;

// A stand-in for the app's activity: it records every static call the game makes, from any thread.
// It has no "openRateGame" (so the bridge must skip it) and its "hideBannerAd" throws.
public class RecordingActivity {
    private static final StringBuilder calls = new StringBuilder();

    private static synchronized void record(String call) {
        if (calls.length() > 0) calls.append(',');
        calls.append(call);
    }

    public static synchronized String takeCalls() {
        String s = calls.toString();
        calls.setLength(0);
        return s;
    }

    // The VM's non-daemon threads: the test's own, and any native thread left attached (which
    // would also keep the VM from being destroyed).
    public static int liveThreads() {
        int n = 0;
        for (Thread t : Thread.getAllStackTraces().keySet()) if (!t.isDaemon()) ++n;
        return n;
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
