#pragma once
// Base of everything the engine can destroy: scene objects and components.
#include <cstdint>
#include <string>

namespace tf {

// Unique, never reused identity of an engine object; 0 is "none".
using InstanceId = std::uint64_t;

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    InstanceId GetInstanceID() const { return id_; }

    // The live object with this id, or nullptr once it has been destroyed.
    static Object* FindById(InstanceId id);
    // Moves each time any object is deleted: a handle whose target was alive at one count is still alive
    // while the count holds.
    static std::uint64_t DeletionCount() { return deletions_; }
    // Moves each time any object is made.
    static std::uint64_t CreationCount() { return creations_; }

private:
    InstanceId id_;
    static inline std::uint64_t deletions_ = 1;
    static inline std::uint64_t creations_ = 0;
};

} // namespace tf
