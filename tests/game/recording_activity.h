// The Java part as a test sees it: every call the game makes, in order.
#pragma once

#include "shell/java_activity.h"

#include <algorithm>
#include <string>
#include <vector>

struct RecordingActivity : game::JavaActivity {
    std::vector<std::string> calls;
    RecordingActivity() { game::setJavaActivity(this); }
    ~RecordingActivity() override { game::setJavaActivity(nullptr); }
    void callStatic(const char* method, const char*, const bool* arg) override {
        calls.push_back(std::string(method) + (arg ? (*arg ? "(true)" : "(false)") : ""));
    }
    long count(const std::string& m) const { return std::count(calls.begin(), calls.end(), m); }
};
