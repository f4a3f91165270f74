#pragma once
// Graphics: drawing state that scripts may change for the cameras that follow.
namespace tf {

class Graphics {
public:
    // Swaps which triangle side is culled (a mirrored view turns every triangle's winding).
    static inline bool invertCulling = false;

    static void ResetDefaults() { invertCulling = false; }
};

} // namespace tf
