/*
 * Parses JSON text into a document held by a shared Root and hands out values that pair this owner
 * with a pointer to one node. Find and At pass the same owner on, so a child value outlives the
 * one it came from. Callers check the type before String or Bool, while Find and Int check it
 * themselves and give none on a mismatch.
 */
#include "platform/files/JsonValue.h"

#include "platform/engine/Log.h"
#include "platform/files/Files.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>

namespace tf {

struct JsonValue::Root {
    nlohmann::json doc;
};

namespace {
const nlohmann::json& Node(const void* node) { return *static_cast<const nlohmann::json*>(node); }
} // namespace

std::optional<JsonValue> JsonValue::Parse(std::string_view text) {
    auto root = std::make_shared<Root>();
    // The last argument turns the parser's exceptions off; bad text gives a discarded document
    // instead, which the next line tests.
    root->doc = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (root->doc.is_discarded()) return std::nullopt;
    // Taken before root is moved from. The address stays right because the document lives inside
    // the shared Root, which does not move.
    const void* node = &root->doc;
    return JsonValue(std::move(root), node);
}

bool JsonValue::IsNull() const { return Node(node_).is_null(); }
bool JsonValue::IsObject() const { return Node(node_).is_object(); }
bool JsonValue::IsArray() const { return Node(node_).is_array(); }
bool JsonValue::IsString() const { return Node(node_).is_string(); }
bool JsonValue::IsBool() const { return Node(node_).is_boolean(); }

std::optional<JsonValue> JsonValue::Find(std::string_view key) const {
    const nlohmann::json& node = Node(node_);
    if (!node.is_object()) return std::nullopt;
    auto it = node.find(key);
    if (it == node.end()) return std::nullopt;
    return JsonValue(root_, &*it);
}

std::size_t JsonValue::Size() const {
    const nlohmann::json& node = Node(node_);
    return node.is_array() || node.is_object() ? node.size() : 0;
}

// The node must be an array and index below Size(), as this operator does not check the range.
// Size() also counts the members of an object, but those are reached with Find.
JsonValue JsonValue::At(std::size_t index) const { return JsonValue(root_, &Node(node_)[index]); }

// Throws when the node is not a string, so IsString comes first; Bool needs IsBool in the same
// way.
std::string JsonValue::String() const { return Node(node_).get<std::string>(); }
bool JsonValue::Bool() const { return Node(node_).get<bool>(); }

std::optional<int> JsonValue::Int() const {
    const nlohmann::json& node = Node(node_);
    constexpr auto kMin = std::numeric_limits<int>::min();
    constexpr auto kMax = std::numeric_limits<int>::max();
    // Must come before the signed test, which is true for unsigned numbers too: a value above the
    // int64 range would turn negative there.
    if (node.is_number_unsigned()) {
        const auto v = node.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(kMax)) return std::nullopt;
        return static_cast<int>(v);
    }
    if (node.is_number_integer()) {
        const auto v = node.get<std::int64_t>();
        if (v < kMin || v > kMax) return std::nullopt;
        return static_cast<int>(v);
    }
    if (node.is_number_float()) {
        const double v = node.get<double>();
        // Whole floats are accepted, so 3.0 gives 3, while 2.5 and 1e10 give none. The range is
        // tested before the cast because converting a double that does not fit is undefined.
        if (!std::isfinite(v) || std::trunc(v) != v || v < kMin || v > kMax) return std::nullopt;
        return static_cast<int>(v);
    }
    return std::nullopt;
}

std::optional<JsonValue> LoadJsonObject(const std::filesystem::path& file, std::string_view fallback) {
    // A missing file gives none quietly. ReadAllText logs its own failures, so only wrong content
    // is logged below.
    if (!Files::Exists(file)) return std::nullopt;
    const auto text = Files::ReadAllText(file);
    if (!text) return std::nullopt;
    std::optional<JsonValue> doc = JsonValue::Parse(*text);
    if (!doc || !doc->IsObject()) {
        Log::Error(file.filename().string() + " is not a JSON object; " + std::string(fallback));
        return std::nullopt;
    }
    return doc;
}

} // namespace tf
