#pragma once
// Mesh checks shared by the mesh tests: whether a mesh is watertight with consistent winding.
#include "platform/render/Mesh.h"

#include <cmath>
#include <map>
#include <tuple>
#include <utility>

namespace tf::test {

// Edges (with vertices welded by position) that are not shared by exactly two triangles running opposite
// ways: 0 for a closed, consistently wound surface. Triangles of no area are left out.
inline int OpenOrFlippedEdges(const Mesh& mesh) {
    using Key = std::tuple<long, long, long>;
    auto key = [](const Vector3& p) {
        return Key{std::lround(p.x * 1e4f), std::lround(p.y * 1e4f), std::lround(p.z * 1e4f)};
    };
    std::map<Key, int> ids;
    auto id = [&](const Vector3& p) { return ids.emplace(key(p), static_cast<int>(ids.size())).first->second; };
    std::map<std::pair<int, int>, int> directed;
    const auto& v = mesh.vertices();
    const auto& t = mesh.triangles();
    for (size_t i = 0; i + 2 < t.size(); i += 3) {
        const int a = id(v[t[i]]), b = id(v[t[i + 1]]), c = id(v[t[i + 2]]);
        if (a == b || b == c || a == c) continue;
        ++directed[{a, b}];
        ++directed[{b, c}];
        ++directed[{c, a}];
    }
    int bad = 0;
    for (const auto& [edge, count] : directed) {
        const auto back = directed.find({edge.second, edge.first});
        if (count != 1 || back == directed.end() || back->second != 1) ++bad;
    }
    return bad;
}

} // namespace tf::test
