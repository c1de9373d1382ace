// The Java bridge against a real JVM: each operation reaches the right static method with the right
// argument, a method the activity lacks is skipped, a Java exception is cleared and logged, and
// threads the bridge attaches for a call are detached after it.
#include "stage.h"

#include "shell/ad_call_jni.h"
#include "shell/jni_activity.h"

#include <jni.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>
#include <vector>

#ifndef JAVA_TEST_CLASSES
#error "JAVA_TEST_CLASSES names the folder of the compiled test activity"
#endif

namespace {

// JNI's FindClass takes slashes between the package names, not dots.
constexpr const char* kClass = "org/marigold/test/RecordingActivity";

// The VM is created once, on first use, and shared by the tests, since a process cannot simply
// start another. The creating thread is attached by that, which lets the helpers below use GetEnv
// on it. A failed start is remembered as null, so each test asserts on it first.
JavaVM* jvm() {
    static JavaVM* vm = [] {
        JavaVM* v = nullptr;
        JNIEnv* env = nullptr;
        std::string cp = std::string("-Djava.class.path=") + JAVA_TEST_CLASSES;
        // The options hold bare pointers into cp, which must therefore live until JNI_CreateJavaVM
        // returns. -Xrs makes the VM use fewer operating system signals.
        JavaVMOption opts[2] = {{const_cast<char*>(cp.c_str()), nullptr}, {const_cast<char*>("-Xrs"), nullptr}};
        JavaVMInitArgs args{JNI_VERSION_1_8, 2, opts, JNI_FALSE};
        if (JNI_CreateJavaVM(&v, reinterpret_cast<void**>(&env), &args) != JNI_OK) return static_cast<JavaVM*>(nullptr);
        return v;
    }();
    return vm;
}

// Call it only from an attached thread, as GetEnv yields no environment on others. The tests rely
// on each read emptying the activity's record, so that the next one shows only newer calls.
std::string takeCalls() {
    JNIEnv* env = nullptr;
    jvm()->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    jclass cls = env->FindClass(kClass);
    jmethodID m = env->GetStaticMethodID(cls, "takeCalls", "()Ljava/lang/String;");
    auto s = static_cast<jstring>(env->CallStaticObjectMethod(cls, m));
    const char* chars = env->GetStringUTFChars(s, nullptr);
    std::string out = chars;
    env->ReleaseStringUTFChars(s, chars);
    // This native thread does not return to Java, which is when local references would be freed by
    // themselves, so they are deleted by hand.
    env->DeleteLocalRef(s);
    env->DeleteLocalRef(cls);
    return out;
}

int liveThreads() {
    JNIEnv* env = nullptr;
    jvm()->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    jclass cls = env->FindClass(kClass);
    const int n = env->CallStaticIntMethod(cls, env->GetStaticMethodID(cls, "liveThreads", "()I"));
    env->DeleteLocalRef(cls);
    return n;
}

// call is a plain function pointer: operations without arguments go in directly, and those with
// one are wrapped in a lambda without captures.
struct Case {
    void (*call)();
    const char* expect;
};

TEST(BridgeOnJvm, EachOperationCallsItsStaticMethod) {
    ASSERT_NE(jvm(), nullptr) << "no JVM could be started";
    stage::Stage st;
    game::JniActivity activity(jvm(), kClass);
    game::setJavaActivity(&activity);
    const Case cases[] = {
        {&game::AdCall_Jni::showFullScreenAd, "showInterstitial"},
        {&game::AdCall_Jni::showChartboostSmallInterstitial, "showChartboostInterstitial"},
        {[] { game::AdCall_Jni::SaveImageToJNI(true); }, "SaveImageAndroidJNI(true)"},
        {&game::AdCall_Jni::MoreGame, "OpenMoreGame"},
        {&game::AdCall_Jni::BackButtonClicked, "BackButtonClicked"},
        {&game::AdCall_Jni::bannerEnabled, "bannerEnabled"},
        {&game::AdCall_Jni::showChartBoostRewardVideo, "showChartBoostRewardVideo"},
        {&game::AdCall_Jni::showAppLovinInterstitial, "showAppLovinInterstitial"},
        {[] { game::AdCall_Jni::shareGame(false); }, "shareGame(false)"},
        {&game::AdCall_Jni::openRateGame, ""}, // the activity lacks it: skipped
    };
    for (const auto& c : cases) {
        c.call();
        // Equality, not a search, so a second or stray call would fail the row too.
        EXPECT_EQ(takeCalls(), c.expect);
    }
    EXPECT_TRUE(st.logged("openRateGame"));

    // A throwing method: the exception is cleared (the next call works) and logged.
    game::AdCall_Jni::hideBannerAd();
    EXPECT_TRUE(st.logged("hideBannerAd()V threw"));
    // JNI does not allow ordinary calls while an exception is pending, so this one arriving shows
    // that the last was cleared.
    game::AdCall_Jni::MoreGame();
    EXPECT_EQ(takeCalls(), "OpenMoreGame");

    // Many calls leave no local references behind (each call frees its class reference).
    JNIEnv* env = nullptr;
    jvm()->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    // The frame promises room for 16 local references, far fewer than 2000 calls would need if
    // each left one behind.
    ASSERT_EQ(env->PushLocalFrame(16), JNI_OK);
    for (int i = 0; i < 2000; ++i) game::AdCall_Jni::showFullScreenAd();
    EXPECT_FALSE(env->ExceptionCheck());
    env->PopLocalFrame(nullptr);
    // Throws away the record of those 2000 calls; otherwise the empty result expected below would
    // not hold.
    takeCalls();

    game::JniActivity missingClass(jvm(), "org/marigold/test/NoSuchActivity");
    game::setJavaActivity(&missingClass);
    game::AdCall_Jni::showFullScreenAd();
    EXPECT_EQ(takeCalls(), "");
    // The bridge was given the address of a local object, so it is unset before that object goes
    // away.
    game::setJavaActivity(nullptr);
}

TEST(BridgeOnJvm, ThreadsItAttachesForACallAreDetachedAfterIt) {
    ASSERT_NE(jvm(), nullptr) << "no JVM could be started";
    stage::Stage st;
    game::JniActivity activity(jvm(), kClass);
    game::setJavaActivity(&activity);
    takeCalls();
    // Counted before any worker starts, and compared only after all are joined, so a difference
    // means threads the VM still lists as attached.
    const int before = liveThreads();
    std::vector<std::thread> threads;
    for (int i = 0; i < 50; ++i) threads.emplace_back([] { game::AdCall_Jni::showFullScreenAd(); });
    for (auto& t : threads) t.join();
    EXPECT_EQ(liveThreads(), before) << "short threads left behind in the VM";
    const std::string calls = takeCalls();
    size_t made = 0;
    // Counts occurrences instead of comparing the whole text, so the order in which the 50 threads
    // arrive does not matter.
    for (size_t at = calls.find("showInterstitial"); at != std::string::npos; at = calls.find("showInterstitial", at + 1))
        ++made;
    EXPECT_EQ(made, 50u);

    // A thread that was attached before the call (as the app's own threads are) stays attached.
    std::thread([] {
        JNIEnv* env = nullptr;
        ASSERT_EQ(jvm()->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr), JNI_OK);
        game::AdCall_Jni::MoreGame();
        // GetEnv returns JNI_OK only on an attached thread, so this fails if the bridge detached a
        // thread it had not attached itself. The thread then detaches itself, as native threads
        // must before they end.
        EXPECT_EQ(jvm()->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6), JNI_OK);
        jvm()->DetachCurrentThread();
    }).join();
    EXPECT_EQ(takeCalls(), "OpenMoreGame");
    game::setJavaActivity(nullptr);
}

} // namespace
