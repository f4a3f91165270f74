#pragma once
// Test script that writes every lifecycle hook it receives into a shared log as "label.Hook".
#include "platform/engine/Script.h"

#include <algorithm>
#include <string>
#include <vector>

namespace tf::test {

using CallLog = std::vector<std::string>;

class CallRecorder : public Script {
public:
    CallRecorder(CallLog& log, std::string label) : log_(&log), label_(std::move(label)) {}

    void Note(const std::string& what) { log_->push_back(label_ + "." + what); }

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    CallLog* log_;
    std::string label_;
};

// Number of entries equal to entry.
inline long CountOf(const CallLog& log, const std::string& entry) { return std::count(log.begin(), log.end(), entry); }

// Position of the first entry equal to entry; log.size() when absent.
inline size_t IndexOf(const CallLog& log, const std::string& entry) {
    return static_cast<size_t>(std::find(log.begin(), log.end(), entry) - log.begin());
}

} // namespace tf::test
