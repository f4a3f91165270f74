#pragma once
// JsonValue: a read-only view of parsed JSON, so game folders read configuration and descriptors without
// knowing the parser.
#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace tf {

class JsonValue {
public:
    // The parsed text; none when it is not JSON.
    static std::optional<JsonValue> Parse(std::string_view text);

    bool IsNull() const;
    bool IsObject() const;
    bool IsArray() const;
    bool IsString() const;
    bool IsBool() const;

    // The member under key of an object; none when this is not an object or has no such member.
    std::optional<JsonValue> Find(std::string_view key) const;
    // Elements of an array (members of an object); 0 for anything else.
    std::size_t Size() const;
    // The element at index of an array; index must be below Size().
    JsonValue At(std::size_t index) const;

    // The value as that type; only valid when the matching Is... holds.
    std::string String() const;
    bool Bool() const;
    // The number when it is integral (3 or 3.0) and fits an int; none for anything else.
    std::optional<int> Int() const;

private:
    struct Root;
    JsonValue(std::shared_ptr<const Root> root, const void* node) : root_(std::move(root)), node_(node) {}

    std::shared_ptr<const Root> root_; // keeps the parsed document alive for every view into it
    const void* node_;
};

// The file parsed as a JSON object. None when the file is missing or unreadable (the read logs), or when it is
// not a JSON object, which logs "<file name> is not a JSON object; <fallback>".
std::optional<JsonValue> LoadJsonObject(const std::filesystem::path& file, std::string_view fallback);

} // namespace tf
