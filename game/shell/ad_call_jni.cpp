/*
 * Turns each request into a Java method name, a JNI signature and an optional boolean for the
 * activity set at that moment. With no activity the request is logged and dropped, so callers need
 * no check.
 */
#include "shell/ad_call_jni.h"

#include "core/log.h"
#include "shell/java_activity.h"

namespace game {

namespace {

// signature and arg must agree: "()V" goes with null and "(Z)V" with a pointer, because
// JniActivity chooses the call form by arg alone.
void call(const char* method, const char* signature, const bool* arg = nullptr) {
    if (JavaActivity* a = javaActivity()) a->callStatic(method, signature, arg);
    else ENG_LOGW("bridge", "no Java activity: %s skipped", method);
}

} // namespace

void AdCall_Jni::showFullScreenAd() { call("showInterstitial", "()V"); }
void AdCall_Jni::showChartboostSmallInterstitial() { call("showChartboostInterstitial", "()V"); }
void AdCall_Jni::SaveImageToJNI(bool saved) { call("SaveImageAndroidJNI", "(Z)V", &saved); }
void AdCall_Jni::MoreGame() { call("OpenMoreGame", "()V"); }
void AdCall_Jni::BackButtonClicked() { call("BackButtonClicked", "()V"); }
void AdCall_Jni::bannerEnabled() { call("bannerEnabled", "()V"); }
void AdCall_Jni::hideBannerAd() { call("hideBannerAd", "()V"); }
void AdCall_Jni::openRateGame() { call("openRateGame", "()V"); }
void AdCall_Jni::showChartBoostRewardVideo() { call("showChartBoostRewardVideo", "()V"); }
void AdCall_Jni::showAppLovinInterstitial() { call("showAppLovinInterstitial", "()V"); }
void AdCall_Jni::shareGame(bool value) { call("shareGame", "(Z)V", &value); }

} // namespace game
