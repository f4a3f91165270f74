#pragma once
// RemoteConfig: integer and boolean settings delivered by an online configuration; reads answer with what
// was delivered last, kept in the data folder so a launch starts from the previous delivery.
#include "platform/engine/EngineModule.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace tf {

class Engine;
class WebRequest;

// The file "remoteconfig.json" in the data folder holds the last delivery and, optionally, where to fetch
// the next one from:  {"url": "https://...", "values": {"AdPriority0": 3, "CB_promotion": true}}
// With a url, a fetch starts when the service is first used; its answer (a JSON object of values)
// replaces the values and is written back to the file. A failed or unusable answer keeps the old values.
class RemoteConfig final : public EngineModule {
public:
    static constexpr const char* kFileName = "remoteconfig.json";

    // The engine's service, created (and its file read) on first use.
    static RemoteConfig& Of(Engine& engine);
    // Reads of the current engine's values; a missing key, or one delivered with another type, gives the default.
    static int GetInt(const std::string& key, int defaultValue = 0);
    static bool GetBool(const std::string& key, bool defaultValue = false);

    explicit RemoteConfig(std::filesystem::path file);
    ~RemoteConfig() override;

    // Takes a delivery: a JSON object whose integer and boolean members become the values (others are
    // left out). Anything else is refused with a log line. Returns whether it was taken.
    bool Deliver(std::string_view json);
    // Fetches a delivery from an http or https address; the answer is taken when it arrives.
    void Fetch(std::string url);
    bool fetching() const { return request_ != nullptr; }
    const std::string& url() const { return url_; }

    int Int(const std::string& key, int defaultValue) const;
    bool Bool(const std::string& key, bool defaultValue) const;

    void FrameBegin() override;
    // After the network module has moved the transfers on.
    int Order() const override { return 10; }

private:
    using Value = std::variant<int, bool>;
    void Save() const;

    std::filesystem::path file_;
    std::string url_;
    std::map<std::string, Value> values_;
    std::shared_ptr<WebRequest> request_;
};

} // namespace tf
