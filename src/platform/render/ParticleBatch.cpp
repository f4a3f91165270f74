#include "platform/render/ParticleBatch.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/render/EnabledList.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleShader.h"
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <vector>

namespace tf {
namespace {

Color Mix(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// What one billboard needs, kept from the frame it was simulated in.
struct Billboard {
    Vector3 position;
    float half;
    Color color;
};

} // namespace

// Listed from construction to destruction (not only while enabled), so Ensure finds a batch that is still
// waiting for its Awake or sits on an inactive object without searching every object of the scene.
ParticleBatch::ParticleBatch() { EnabledList<ParticleBatch>::Add(this); }
ParticleBatch::~ParticleBatch() { EnabledList<ParticleBatch>::Remove(this); }

ParticleBatch& ParticleBatch::Ensure(Engine& engine) {
    if (const auto batches = EnabledList<ParticleBatch>::Of(engine); !batches.empty()) return *batches.front();
    SceneObject* object = engine.CreateObject("Particles");
    return *object->AddComponent<ParticleBatch>();
}

std::shared_ptr<Material> ParticleBatch::SharedMaterial() {
    static const std::shared_ptr<Material> material = [] {
        RegisterParticleShader();
        auto m = std::make_shared<Material>(Shader::Find(kShaderName));
        m->name = "Particles";
        m->cullMode = CullMode::Off;
        return m;
    }();
    return material;
}

void ParticleBatch::Awake() {
    mesh_ = std::make_shared<Mesh>();
    mesh_->name = "Particles";
    gameObject()->AddComponent<MeshFilter>(mesh_);
    renderer_ = gameObject()->AddComponent<MeshRenderer>(SharedMaterial());
    renderer_->castShadows = false;
    renderer_->receiveShadows = false;
    renderer_->SetEnabled(false);
}

void ParticleBatch::LateUpdate() {
    const float dt = Time::deltaTime();
    std::vector<ParticleSystem*> systems = ParticleSystem::All(engine());
    int total = 0;
    for (ParticleSystem* system : systems) {
        system->Simulate(dt);
        total += system->particleCount();
    }
    total = std::min(total, kMaxBillboards);
    if (total == 0 && billboards_ == 0) return;
    billboards_ = total;
    renderer_->SetEnabled(total > 0);
    if (total == 0) return;

    std::vector<Billboard> shown;
    shown.reserve(static_cast<size_t>(total));
    int left = total;
    for (const ParticleSystem* system : systems) {
        const ParticleLook& look = system->look;
        for (const Particle& p : system->particles()) {
            if (left-- == 0) break;
            const float t = std::clamp(p.age / p.lifetime, 0.f, 1.f);
            shown.push_back({p.position, 0.5f * (look.startSize + (look.endSize - look.startSize) * t),
                             Mix(look.startColor, look.endColor, t)});
        }
        if (left <= 0) break;
    }
    // The billboards' geometry is made only when drawn (or read), so a headless run skips it.
    mesh_->SetGenerator([shown = std::move(shown)](Mesh& mesh) {
        // Each billboard is four copies of its centre; the normal carries the corner (x, y) and half the size,
        // and the vertex program spreads the corners across the view.
        static constexpr float kCorner[4][2] = {{-1.f, -1.f}, {1.f, -1.f}, {1.f, 1.f}, {-1.f, 1.f}};
        std::vector<Vector3> vertices, normals;
        std::vector<Vector2> uv;
        std::vector<Color> colors;
        std::vector<std::uint32_t> triangles;
        const size_t n = shown.size() * 4;
        vertices.reserve(n);
        normals.reserve(n);
        uv.reserve(n);
        colors.reserve(n);
        triangles.reserve(shown.size() * 6);
        for (const Billboard& b : shown) {
            const auto first = static_cast<std::uint32_t>(vertices.size());
            for (const auto& c : kCorner) {
                vertices.push_back(b.position);
                normals.push_back({c[0], c[1], b.half});
                uv.push_back({0.5f + 0.5f * c[0], 0.5f + 0.5f * c[1]});
                colors.push_back(b.color);
            }
            triangles.insert(triangles.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
        }
        mesh.SetVertices(std::move(vertices));
        mesh.SetNormals(std::move(normals));
        mesh.SetUV(std::move(uv));
        mesh.SetColors(std::move(colors));
        mesh.SetTriangles(std::move(triangles));
    });
}

} // namespace tf
