/*
 * Keeps two process-wide tables: shaders by name, and property names with their integer ids. Find
 * creates a shader on first request if the catalog knows the name, then hands out that same
 * object, so a changed maximumLOD reaches all its holders. Neither table is locked or ever
 * emptied.
 */
#include "platform/render/Shader.h"

#include "platform/engine/Log.h"
#include "platform/render/ShaderCatalog.h"

#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace tf {
namespace {
// The two members mirror each other: names[ids[x]] is x, so entries must not be removed or
// reordered.
struct PropertyNames {
    std::unordered_map<std::string, int> ids;
    std::vector<std::string> names;
};
PropertyNames& Properties() {
    static PropertyNames p;
    return p;
}
std::unordered_map<std::string, std::shared_ptr<Shader>>& Shaders() {
    static std::unordered_map<std::string, std::shared_ptr<Shader>> s;
    return s;
}
} // namespace

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
    auto& shaders = Shaders();
    if (auto it = shaders.find(std::string(name)); it != shaders.end()) return it->second;
    if (!ShaderCatalog::Find(name)) {
        // Each missing name is logged once, but the miss is not cached: a program added to the
        // catalog later is still found.
        static std::unordered_set<std::string> reported;
        if (reported.insert(std::string(name)).second) Log::Error("Shader not found: " + std::string(name));
        return nullptr;
    }
    auto shader = std::make_shared<Shader>(std::string(name));
    shaders.emplace(std::string(name), shader);
    return shader;
}

void Shader::ResetAll() {
    for (auto& [name, shader] : Shaders()) shader->maximumLOD = kUnlimitedLOD;
}

int Shader::PropertyToID(std::string_view name) {
    auto& p = Properties();
    // The proposed id is the current count, so the first name gets 0 and the second 1; a known
    // name keeps its id.
    auto [it, added] = p.ids.try_emplace(std::string(name), static_cast<int>(p.names.size()));
    if (added) p.names.emplace_back(name);
    return it->second;
}

// Ids out of range give an empty string. The reference points into the vector, so it holds only
// until PropertyToID adds another name.
const std::string& Shader::PropertyName(int id) {
    static const std::string none;
    auto& p = Properties();
    return id >= 0 && static_cast<size_t>(id) < p.names.size() ? p.names[static_cast<size_t>(id)] : none;
}

bool Shader::isSupported() const { return ShaderCatalog::Find(name_) != nullptr; }

} // namespace tf
