/*
 * Keeps a map of int and bool values backed by a JSON file and refreshed from the web. First use
 * through Of builds the module, whose constructor loads the file, then starts a fetch if that file
 * named a url. FrameBegin polls the request and passes a finished answer to Deliver, which
 * replaces the map and saves it. Reads consult only the map, so they never wait for the network.
 */
#include "platform/store/RemoteConfig.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/files/Files.h"
#include "platform/net/WebRequest.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace tf {
namespace {

// The integer and boolean members of a JSON object.
template <class Map>
void TakeValues(const nlohmann::json& object, Map& values) {
    // Emptied first, so a key absent from the new object falls back to the caller's default.
    values.clear();
    for (const auto& [key, v] : object.items()) {
        if (v.is_boolean()) {
            values[key] = v.template get<bool>();
        } else if (v.is_number_integer()) {
            const auto n = v.template get<std::int64_t>();
            // 3000000000 lies above the int maximum of 2147483647, so it is dropped rather than
            // wrapped and its key reads as missing.
            if (n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max())
                values[key] = static_cast<int>(n);
        }
    }
}

} // namespace

RemoteConfig& RemoteConfig::Of(Engine& engine) {
    if (RemoteConfig* c = engine.GetModule<RemoteConfig>()) return *c;
    RemoteConfig& config = engine.AddModule<RemoteConfig>(Files::PersistentDataPath() / kFileName);
    if (!config.url().empty()) config.Fetch(config.url());
    return config;
}

int RemoteConfig::GetInt(const std::string& key, int defaultValue) { return Of(Engine::Get()).Int(key, defaultValue); }

bool RemoteConfig::GetBool(const std::string& key, bool defaultValue) {
    return Of(Engine::Get()).Bool(key, defaultValue);
}

RemoteConfig::RemoteConfig(std::filesystem::path file) : file_(std::move(file)) {
    if (!Files::Exists(file_)) return;
    const auto text = Files::ReadAllText(file_);
    if (!text) return;
    const nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
    if (!doc.is_object()) {
        Log::Error(std::string(kFileName) + " is not a JSON object; starting without remote values");
        return;
    }
    if (auto url = doc.find("url"); url != doc.end() && url->is_string()) url_ = url->get<std::string>();
    if (auto values = doc.find("values"); values != doc.end() && values->is_object()) TakeValues(*values, values_);
}

RemoteConfig::~RemoteConfig() = default;

bool RemoteConfig::Deliver(std::string_view json) {
    const nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
    if (!doc.is_object()) {
        Log::Error("RemoteConfig: the delivery is not a JSON object; keeping the last values");
        return false;
    }
    TakeValues(doc, values_);
    Save();
    return true;
}

void RemoteConfig::Fetch(std::string url) { request_ = WebRequest::Get(std::move(url)); }

int RemoteConfig::Int(const std::string& key, int defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    // The stored type must match: a delivered true does not read as 1 here.
    const int* v = std::get_if<int>(&it->second);
    return v ? *v : defaultValue;
}

bool RemoteConfig::Bool(const std::string& key, bool defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const bool* v = std::get_if<bool>(&it->second);
    return v ? *v : defaultValue;
}

void RemoteConfig::FrameBegin() {
    if (!request_ || !request_->isDone()) return;
    // Taken out of the member first, so fetching() turns false and the answer, good or bad, is
    // handled once; the local keeps the request alive while its text is read.
    const std::shared_ptr<WebRequest> done = std::move(request_);
    if (!done->error().empty()) {
        Log::Error("RemoteConfig: fetch failed: " + done->error());
        return;
    }
    Deliver(done->text());
}

void RemoteConfig::Save() const {
    nlohmann::json values = nlohmann::json::object();
    // Visiting keeps each value's own type, so true is written as true, not 1, and loads back as a
    // bool.
    for (const auto& [key, v] : values_) std::visit([&values, &name = key](auto x) { values[name] = x; }, v);
    nlohmann::json doc = {{"values", values}};
    // The file is rewritten whole; without this the next launch would have no address to fetch
    // from.
    if (!url_.empty()) doc["url"] = url_;
    if (!Files::WriteAllText(file_, doc.dump(2))) Log::Error("RemoteConfig: could not keep the delivered values");
}

} // namespace tf
