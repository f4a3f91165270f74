/*
 * Shapes the vehicles from boxes and lathed profiles, in metres, with z forward and the ground at
 * y 0. Each look is split in two meshes: the paint, left white so that the material's colour tints
 * it, and the trim, which carries its own colours in its vertices. CoatOf swells a finished paint
 * mesh into the shell used for dirt and foam. Wheels and rotors are separate meshes because they
 * move against the body, and RobotRotorPositions ties the robot's arms to the places where its
 * rotors are set.
 */
#include "content/VehicleMeshes.h"

#include "platform/art/Palette.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshBuilder.h"

#include <cmath>
#include <vector>

namespace tf::content {
namespace {

const Color kPanel = Color::white(); // tinted by the paint
const Color kLamp = SkyPalette::sun;
const Color kTailLamp = MachinePalette::red;

// An upright pipe of radius r from y0 to y1 with a lip at the top.
void Pipe(MeshBuilder& b, float r, float y0, float y1, const Color& c, const Placement& at) {
    b.Lathe({{0.f, y0}, {r, y0}, {r, y1 - 0.05f}, {r * 1.4f, y1}, {0.f, y1}}, 10, c, at);
}

// A mudguard: three bevelled plates bent round a wheel of radius r centred at (x, y, z).
void Mudguard(MeshBuilder& b, float x, float y, float z, float r, float width, float arc, const Color& c) {
    // The plates sit at -arc, 0 and +arc round the top of the wheel, so an arc of 42 covers about
    // 126 degrees.
    for (int i = -1; i <= 1; ++i) {
        const float angle = arc * static_cast<float>(i);
        const float rad = angle * 3.14159265f / 180.f;
        const float reach = r + 0.12f;
        // Flat plates touching a circle meet edge to edge when each is 2 * reach * tan(arc / 2)
        // long; the extra 0.06 makes them overlap. With r 0.75 and arc 42, reach is 0.87 and the
        // length 0.668 + 0.06, about 0.73.
        const float length = 2.f * reach * std::tan(arc * 0.5f * 3.14159265f / 180.f) + 0.06f;
        b.Box({width, 0.07f, length}, 0.03f, c,
              Placement({x, y + reach * std::cos(rad), z + reach * std::sin(rad)}, {angle, 0.f, 0.f}));
    }
}

// A cab: glass box, four corner posts and a roof of the paint.
void Cab(MeshBuilder& paint, MeshBuilder& trim, const Vector3& centre, const Vector3& size) {
    // The glass is 0.03 smaller on each side than the cab, so the posts centred on the corners
    // stand out from it.
    trim.Box(size - Vector3{0.06f, 0.f, 0.06f}, 0.04f, MachinePalette::glass, Placement(centre));
    for (float sx : {-1.f, 1.f})
        for (float sz : {-1.f, 1.f})
            trim.Box({0.08f, size.y, 0.08f}, 0.02f, MachinePalette::dark,
                     Placement(centre + Vector3{sx * size.x * 0.5f, 0.f, sz * size.z * 0.5f}));
    // The roof goes into the paint mesh, so it takes the vehicle's colour and also the dirt and
    // foam. Half its thickness, 0.07, sets it exactly on the cab's top, and it hangs over by 0.1
    // on each side.
    paint.Box({size.x + 0.2f, 0.14f, size.z + 0.2f}, 0.06f, kPanel,
              Placement(centre + Vector3{0.f, size.y * 0.5f + 0.07f, 0.f}));
}

} // namespace

// Returns a new mesh and leaves the body as it was. Its triangles and colours are taken over
// unchanged, so the shell matches the body vertex for vertex.
std::shared_ptr<Mesh> CoatOf(const Mesh& body, float thickness) {
    std::vector<Vector3> vertices = body.vertices();
    const std::vector<Vector3>& normals = body.normals();
    // Each vertex moves out along its normal, so thickness is in metres for normals of length 1.
    // If there are fewer normals than vertices, the rest stay where they are.
    for (size_t i = 0; i < vertices.size() && i < normals.size(); ++i) vertices[i] += normals[i] * thickness;
    auto coat = std::make_shared<Mesh>();
    coat->name = body.name + "Coat";
    coat->SetVertices(std::move(vertices));
    coat->SetNormals(normals);
    coat->SetColors(body.colors());
    coat->SetTriangles(body.triangles());
    return coat;
}

// Index 1 gives red; every other index falls back to yellow.
Color TractorPaint(int index) { return index == 1 ? MachinePalette::red : MachinePalette::yellow; }

VehicleLook TractorLook() {
    MeshBuilder paint, trim;
    // Bonnet with a rounded nose, and the fenders the cab sits on.
    paint.Box({0.95f, 0.72f, 1.9f}, 0.14f, kPanel, Placement({0.f, 1.3f, 0.85f}));
    paint.Box({1.25f, 0.3f, 1.3f}, 0.08f, kPanel, Placement({0.f, 1.42f, -0.8f}));
    // The guards are centred on rear wheels of radius 0.75 standing on the ground. These numbers
    // are fixed here, while the wheels are placed from VehicleTuning, so a change of wheel size or
    // axle there has to be repeated here.
    Mudguard(paint, -0.9f, 0.75f, -1.15f, 0.75f, 0.56f, 42.f, kPanel);
    Mudguard(paint, 0.9f, 0.75f, -1.15f, 0.75f, 0.56f, 42.f, kPanel);
    for (float x : {-0.8f, 0.8f}) paint.Box({0.4f, 0.06f, 0.7f}, 0.02f, kPanel, Placement({x, 1.0f, 1.15f}));

    trim.Box({0.8f, 0.45f, 3.2f}, 0.06f, MachinePalette::dark, Placement({0.f, 0.78f, 0.1f}));
    trim.Box({0.86f, 0.34f, 0.34f}, 0.06f, MachinePalette::dark, Placement({0.f, 0.82f, 1.88f})); // front weight
    trim.Box({0.78f, 0.5f, 0.06f}, 0.02f, MachinePalette::dark, Placement({0.f, 1.28f, 1.81f}));  // grille
    for (float x : {-0.3f, 0.3f}) {
        // The turn lays the lamp's axis along z, so it reaches from 1.81 to 1.86 and stands 0.02
        // out of the grille, whose front is at 1.84.
        trim.Lathe({{0.f, 0.f}, {0.09f, 0.f}, {0.09f, 0.05f}, {0.f, 0.05f}}, 10, kLamp,
                   Placement({x, 1.5f, 1.81f}, {90.f, 0.f, 0.f}));
        trim.Box({0.14f, 0.08f, 0.06f}, 0.02f, kLamp, Placement({x * 1.7f, 2.72f, -0.05f})); // work lights
        trim.Box({0.1f, 0.1f, 0.05f}, 0.02f, kTailLamp, Placement({x * 2.1f, 1.35f, -1.47f}));
    }
    Cab(paint, trim, {0.f, 2.12f, -0.75f}, {1.3f, 1.1f, 1.35f});
    // The bonnet's top is at 1.66, so the pipe starts a little inside it and shows no gap at its
    // foot.
    Pipe(trim, 0.06f, 1.6f, 2.75f, MachinePalette::steel, Placement({0.33f, 0.f, 1.45f}));
    trim.Box({0.3f, 0.06f, 0.3f}, 0.02f, MachinePalette::dark, Placement({0.72f, 1.05f, -0.3f})); // step
    trim.Box({0.5f, 0.2f, 0.35f}, 0.04f, MachinePalette::dark, Placement({0.f, 0.85f, -1.55f}));  // hitch
    return {paint.Build("TractorPaint"), trim.Build("TractorTrim")};
}

// The painted boxes overlap or touch: the body reaches y 3.0, the box on it starts at 2.95, and
// the front box ends at 3.25, exactly where the cab begins.
VehicleLook HarvesterLook() {
    MeshBuilder paint, trim;
    paint.Box({2.6f, 1.9f, 5.3f}, 0.22f, kPanel, Placement({0.f, 2.05f, -0.4f}));
    paint.Box({2.3f, 0.9f, 2.2f}, 0.18f, kPanel, Placement({0.f, 3.4f, -1.3f}));
    paint.Box({1.9f, 0.5f, 1.6f}, 0.12f, kPanel, Placement({0.f, 3.0f, 1.6f}));
    // On the harvester the guards go over the front wheels, at z 2.0; as on the tractor, they have
    // to be kept in step with the tuning.
    Mudguard(paint, -1.4f, 0.8f, 2.0f, 0.8f, 0.5f, 40.f, kPanel);
    Mudguard(paint, 1.4f, 0.8f, 2.0f, 0.8f, 0.5f, 40.f, kPanel);

    Cab(paint, trim, {0.f, 3.85f, 1.6f}, {1.7f, 1.2f, 1.5f});
    // The stripe is 0.06 longer and wider than the body, so it stands out by 0.03 all round
    // instead of flickering in the same plane.
    trim.Box({2.66f, 0.12f, 5.36f}, 0.04f, MachinePalette::dark, Placement({0.f, 1.3f, -0.4f})); // stripe
    trim.Box({2.0f, 0.7f, 0.08f}, 0.03f, MachinePalette::dark, Placement({0.f, 2.2f, -3.07f}));  // straw hood
    for (int i = 0; i < 5; ++i)
        trim.Box({0.5f, 0.04f, 0.06f}, 0.f, MachinePalette::steel,
                 Placement({1.32f, 1.3f + 0.4f * static_cast<float>(i), 0.6f})); // ladder
    // The unloading spout swung out to the side, with its elbow.
    trim.Lathe({{0.f, 0.f}, {0.18f, 0.f}, {0.18f, 3.f}, {0.f, 3.f}}, 10, MachinePalette::steel,
               Placement({1.1f, 3.4f, -1.0f}, {0.f, 0.f, -70.f}));
    // Tipped by 70 degrees, the 3 m spout ends near x = 1.1 + 2.82 = 3.92 and y = 3.4 + 1.03 =
    // 4.43. The elbow starts just under that end and, turned by 180 degrees, hangs 0.6 down from
    // it.
    trim.Lathe({{0.f, 0.f}, {0.2f, 0.f}, {0.2f, 0.6f}, {0.f, 0.6f}}, 10, MachinePalette::steel,
               Placement({3.9f, 4.3f, -1.0f}, {0.f, 0.f, 180.f}));
    for (float x : {-0.6f, 0.6f}) {
        trim.Box({0.22f, 0.12f, 0.06f}, 0.02f, kLamp, Placement({x, 4.5f, 2.42f}));
        trim.Box({0.14f, 0.14f, 0.05f}, 0.02f, kTailLamp, Placement({x * 1.8f, 1.9f, -3.07f}));
    }
    Pipe(trim, 0.08f, 3.2f, 4.6f, MachinePalette::dark, Placement({-0.8f, 0.f, -2.4f}));
    return {paint.Build("HarvesterPaint"), trim.Build("HarvesterTrim")};
}

// The one source of the rotor places: both the arms in RobotLook and the spinning rotors of the
// prefab are set from it, so they move together when it changes.
std::array<Vector3, 4> RobotRotorPositions() {
    return {Vector3{-1.05f, 1.12f, 0.75f}, Vector3{1.05f, 1.12f, 0.75f}, Vector3{-1.05f, 1.12f, -0.75f},
            Vector3{1.05f, 1.12f, -0.75f}};
}

VehicleLook RobotLook() {
    MeshBuilder paint, trim;
    paint.Box({0.8f, 0.45f, 1.1f}, 0.18f, kPanel, Placement({0.f, 0.85f, 0.f}));
    paint.Box({0.5f, 0.2f, 0.6f}, 0.08f, kPanel, Placement({0.f, 1.12f, -0.05f}));
    trim.Box({0.5f, 0.16f, 0.1f}, 0.04f, MachinePalette::glass, Placement({0.f, 0.92f, 0.55f}));
    trim.Lathe({{0.f, 0.f}, {0.28f, 0.04f}, {0.3f, 0.3f}, {0.24f, 0.38f}, {0.f, 0.4f}}, 12, MachinePalette::blue,
               Placement({0.f, 0.3f, 0.f}));
    trim.Box({1.6f, 0.06f, 0.06f}, 0.f, MachinePalette::steel, Placement({0.f, 0.3f, 0.2f}));
    // The profile ends in a point 0.08 below its start, so the nozzles face down from the bar's
    // underside at y 0.27.
    for (float x : {-0.7f, -0.35f, 0.f, 0.35f, 0.7f})
        trim.Lathe({{0.f, 0.f}, {0.04f, 0.f}, {0.f, -0.08f}}, 6, MachinePalette::dark, Placement({x, 0.27f, 0.2f}));
    for (float x : {-0.4f, 0.4f}) {
        trim.Box({0.06f, 0.06f, 1.1f}, 0.02f, MachinePalette::dark, Placement({x, 0.05f, 0.f}));
        // The tilt changes sign with the side, which makes the left and right struts mirror each
        // other.
        for (float z : {-0.35f, 0.35f})
            trim.Box({0.05f, 0.6f, 0.05f}, 0.f, MachinePalette::dark,
                     Placement({x, 0.35f, z}, {0.f, 0.f, x > 0.f ? -12.f : 12.f}));
    }
    for (const Vector3& rotor : RobotRotorPositions()) {
        const Vector3 root{0.f, 0.95f, 0.f};
        const Vector3 arm = rotor - root;
        // The angle from the z axis turns the arm's long side towards its rotor. For the rotor at
        // x 1.05, z 0.75 it is about 54 degrees, and the level length is about 1.29.
        const float yaw = std::atan2(arm.x, arm.z) * 180.f / 3.14159265f;
        const float length = Vector3{arm.x, 0.f, arm.z}.magnitude();
        // The arm stays level at y 0.95, since its height difference is left out, and it is
        // centred halfway because a box grows both ways from its middle.
        trim.Box({0.08f, 0.08f, length}, 0.02f, MachinePalette::dark,
                 Placement(root + Vector3{arm.x, 0.f, arm.z} * 0.5f, {0.f, yaw, 0.f}));
        // The post makes up that difference: it runs from 0.24 to 0.04 below the rotor, through
        // the arm's height, and leaves a small gap for the blades to turn.
        trim.Lathe({{0.f, -0.2f}, {0.08f, -0.2f}, {0.08f, 0.f}, {0.f, 0.f}}, 8, MachinePalette::dark,
                   Placement(Vector3{rotor.x, rotor.y - 0.04f, rotor.z}));
    }
    return {paint.Build("RobotPaint"), trim.Build("RobotTrim")};
}

std::shared_ptr<Mesh> RotorMesh(float span) {
    MeshBuilder b;
    b.Lathe({{0.f, 0.f}, {0.06f, 0.f}, {0.06f, 0.06f}, {0.f, 0.1f}}, 8, MachinePalette::steel);
    // Two bars crossing at the hub give four blades. With a span of 0.9 each reaches 0.45 out,
    // well clear of neighbouring rotors at least 1.5 away.
    for (float yaw : {0.f, 90.f})
        b.Box({span, 0.025f, 0.1f}, 0.f, MachinePalette::dark, Placement({0.f, 0.04f, 0.f}, {0.f, yaw, 8.f}));
    return b.Build("Rotor");
}

// Builds the wheel round an upright y axis, so the caller has to lay it on its side. The rim's
// colour is part of the mesh, so the model should be tinted white to keep it.
std::shared_ptr<Mesh> WheelMesh(float radius, float width, const Color& rimColor) {
    MeshBuilder b;
    // The tyre is drawn at 0.93 of the radius to leave room for the lugs, whose outer faces come
    // to 0.93 + 0.03 + 0.05 = 1.01 of it.
    const float r = radius * 0.93f, w = width * 0.5f, bore = radius * 0.6f;
    // The tyre: a ring with rounded shoulders.
    b.Lathe({{bore, -w}, {r * 0.9f, -w}, {r, -w * 0.75f}, {r, w * 0.75f}, {r * 0.9f, w}, {bore, w}, {bore, -w}}, 20,
            MachinePalette::tyre);
    // The rim stops at 0.8 of the half width, so it lies back inside the tyre, while the hub after
    // it stands just past the tyre's side at 1.02.
    b.Lathe({{0.f, -w * 0.8f}, {bore, -w * 0.8f}, {bore, w * 0.8f}, {0.f, w * 0.8f}}, 16, rimColor);
    b.Lathe({{0.f, -w * 1.02f}, {bore * 0.35f, -w * 1.02f}, {bore * 0.35f, w * 1.02f}, {0.f, w * 1.02f}}, 8,
            MachinePalette::dark);
    // Lugs round the tread, leaning alternately so they read as a chevron pattern.
    const int lugs = radius > 0.6f ? 18 : 14;
    // Both lug counts are even, so the alternating lean closes round the wheel without two like
    // neighbours. With 18 lugs they stand 20 degrees apart.
    for (int i = 0; i < lugs; ++i) {
        const float phi = 360.f * static_cast<float>(i) / static_cast<float>(lugs);
        const float lean = i % 2 == 0 ? 28.f : -28.f;
        const Placement spoke({}, {0.f, -phi, 0.f});
        // The lug is first set out along x to the tread and moved to its own side of the middle,
        // then turned round the axle with the spoke.
        b.Box({radius * 0.1f, w * 0.95f, radius * 0.16f}, 0.f, MachinePalette::tyre,
              spoke.Then(Placement({r + radius * 0.03f, (i % 2 == 0 ? 0.4f : -0.4f) * w, 0.f}, {lean, 0.f, 0.f})));
    }
    return b.Build("Wheel");
}

} // namespace tf::content
