#pragma once
// The engine: owns every service and runs the frame loop. One engine is current at a time.
#include "platform/engine/Assert.h"
#include "platform/engine/EngineModule.h"
#include "platform/engine/FramePhaseTimer.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/SceneRegistry.h"
#include "platform/engine/Time.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tf {

class Collider;
class Component;
class Gui;
class Script;
class SettingsStore;
struct Collision;

// Builds a ready-made object tree (a prefab) under parent, returning its root.
using Prefab = std::function<SceneObject*(Engine&, SceneObject* parent)>;

// Which trigger message to send.
enum class TriggerPhase { Enter, Stay, Exit };

// How an engine is set up.
struct EngineConfig {
    std::filesystem::path dataDir; // persistent data folder; empty keeps settings in memory
    bool headless = true;          // no window, no drawing
};

class Engine {
public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The current engine: the live one made current last (by creation, MakeCurrent or Frame); nullptr when none.
    static Engine* Current();
    static Engine& Get();
    void MakeCurrent();

    const EngineConfig& config() const { return config_; }

    // Runs one frame of dt real seconds (capped at the maximum step).
    void Frame(float dt);
    void RunFrames(int count, float dt);
    TimeState& time() { return time_; }
    const TimeState& time() const { return time_; }
    // Where the frames' wall time went (scripts, physics, triggers), summed until reset.
    FramePhaseTimer& phases() { return phases_; }

    // Objects.
    SceneObject* CreateObject(std::string name, SceneObject* parent = nullptr);
    // Builds the prefab under parent at the given world pose, activating it as one batch.
    SceneObject* Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                             SceneObject* parent = nullptr);
    // Destroys an object (with its children) or a component at the end of the frame, or after delay seconds.
    void Destroy(Object* target, float delay = 0.f);
    // Keeps the object's whole tree across scene loads.
    void DontDestroyOnLoad(SceneObject* object);
    // First active object with this exact name / tag; nullptr when none.
    SceneObject* Find(std::string_view name) const;
    SceneObject* FindWithTag(std::string_view tag) const;
    std::vector<SceneObject*> FindGameObjectsWithTag(std::string_view tag, bool includeInactive = false) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        if (!ComponentType::AnyMayBe<T>()) return nullptr;
        for (auto& o : objects_) {
            if (!o || (!includeInactive && !o->activeInHierarchy())) continue;
            if (T* t = o->GetComponent<T>()) {
                if (includeInactive || t->enabled()) return t;
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        if (!ComponentType::AnyMayBe<T>()) return out;
        for (auto& o : objects_) {
            if (!o || (!includeInactive && !o->activeInHierarchy())) continue;
            for (T* t : o->GetComponents<T>())
                if (includeInactive || t->enabled()) out.push_back(t);
        }
        return out;
    }
    size_t objectCount() const;

    // While a batch is open, Awake/OnEnable of new or shown objects wait until the batch closes,
    // so a builder can set every field first.
    class ActivationBatch {
    public:
        explicit ActivationBatch(Engine& e) : engine_(&e) { ++e.batchDepth_; }
        ActivationBatch(ActivationBatch&& o) noexcept : engine_(std::exchange(o.engine_, nullptr)) {}
        ActivationBatch(const ActivationBatch&) = delete;
        ~ActivationBatch() {
            if (engine_) engine_->EndBatch();
        }

    private:
        Engine* engine_;
    };
    ActivationBatch BatchActivation() { return ActivationBatch(*this); }

    // Scenes.
    SceneRegistry& scenes() { return scenes_; }
    // Takes effect at the start of the next frame.
    void LoadScene(int buildIndex);
    void LoadScene(const std::string& name);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    int activeSceneIndex() const { return activeScene_; }
    std::string activeSceneName() const;

    // Modules, one per type.
    template <class T, class... Args>
    T& AddModule(Args&&... args) {
        auto m = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *m;
        const std::size_t slot = ModuleSlot<T>();
        if (slot >= modulesBySlot_.size()) modulesBySlot_.resize(slot + 1, nullptr);
        modulesBySlot_[slot] = m.get();
        modules_.push_back(std::move(m));
        SortModules();
        return ref;
    }
    template <class T>
    T* GetModule() const {
        const std::size_t slot = ModuleSlot<T>();
        EngineModule* module = slot < modulesBySlot_.size() ? modulesBySlot_[slot] : nullptr;
        TF_ASSERT(module == nullptr || dynamic_cast<T*>(module) != nullptr, "a module slot holds another type");
        return static_cast<T*>(module);
    }

    // Saved settings of this engine.
    SettingsStore& store() { return *store_; }
    const std::filesystem::path& dataDir() const { return config_.dataDir; }

    // Message delivery for the physics and drawing modules.
    void SendTrigger(SceneObject& target, TriggerPhase phase, Collider& other);
    void SendCollisionEnter(SceneObject& target, Collision& collision);
    void RunOnGUI(Gui& gui);

    // Scheduler entry points used by Script.
    RoutineId StartRoutine(Script& owner, Routine routine);
    void StopRoutine(RoutineId id);
    void StopRoutinesOf(const Script& owner);
    void ScheduleInvoke(Script& owner, std::string key, std::function<void()> call, float delay, float interval);
    void CancelInvokes(const Script& owner, const std::string* key);
    bool IsInvoking(const Script& owner, const std::string* key) const;
    void BeginWait(RoutineState& state, std::coroutine_handle<> leaf, WaitKind kind, double seconds,
                   std::function<bool()> until);
    size_t pendingInvokeCount() const { return invokes_.size(); }
    size_t runningRoutineCount() const { return routines_.size(); }

private:
    friend class SceneObject;
    friend class Behaviour;

    struct RoutineEntry {
        std::unique_ptr<RoutineState> state;
        Script* owner;
        InstanceId ownerId;
    };
    struct InvokeEntry {
        InstanceId ownerId;
        std::string key;
        std::function<void()> call;
        double deadline;
        float interval; // < 0: once
        std::uint64_t seq;
        bool dead;
    };
    struct PendingDestroy {
        InstanceId id;
        double deadline;
    };

    void EndBatch();
    void OnComponentAdded(Component& c);
    void ActivateComponent(Component& c);
    // Lists the script for the per-frame passes (in engine order) unless it is already listed.
    void ListRunning(Script& s);
    // Takes a destroyed script off the pass list.
    void UnlistRunning(const Script& s);
    void DeactivateComponent(Component& c);
    void RunStarts();
    void RunFixedSteps();
    template <class F>
    void ForEachRunningScript(std::uint8_t pass, F&& f);
    template <class F>
    void ForEachModule(F&& f);
    void ResumeRoutines(WaitKind kind);
    void RunDueInvokes();
    void ProcessDestroys(bool all);
    void DestroyNow(Object* target);
    void DestroyTree(SceneObject& root);
    void ReleaseStoppedRoutines();
    void Compact();
    void ApplySceneChanges();
    void SwitchScene(int buildIndex);
    void SortModules();
    // A number of its own for each module type, the same in every engine: its place in modulesBySlot_.
    static std::size_t NextModuleSlot();
    template <class T>
    static std::size_t ModuleSlot() {
        static const std::size_t slot = NextModuleSlot();
        return slot;
    }
    double Now() const { return time_.inFixedStep ? time_.fixedTime : time_.time; }

    EngineConfig config_;
    TimeState time_;
    FramePhaseTimer phases_;
    std::vector<std::unique_ptr<SceneObject>> objects_;
    std::vector<Script*> scripts_;
    // The scripts that may run in a pass, by engine index: every script that is enabled on an active object, and
    // some that were switched off since (they are dropped at the frame's end). Only activation can make a script
    // run, and activation lists it. Destroyed scripts leave a null with their index until the frame's end.
    struct RunEntry {
        size_t index;
        Script* script;
        std::uint8_t idlePasses; // the script's, kept here so a pass skips it without looking at it
    };
    std::vector<RunEntry> runList_;
    // Moves whenever a script is listed, so a pass knows to find its place again.
    std::uint64_t runListVersion_ = 0;
    std::vector<RoutineEntry> routines_;
    std::vector<InvokeEntry> invokes_;
    std::vector<PendingDestroy> destroys_;
    std::vector<Ref<Component>> batchQueue_;
    int batchDepth_ = 0;
    int resumeDepth_ = 0;
    std::uint64_t nextRoutineId_ = 1;
    std::uint64_t waitSerial_ = 0;
    std::uint64_t invokeSeq_ = 0;
    std::uint64_t fixedStepCount_ = 0;
    bool needsCompact_ = false;
    // A script was switched off or unlisted since the pass list was last pruned.
    bool runListStale_ = false;
    // A component was activated since the last start pass, so a script may be ready to start.
    bool startsPending_ = false;

    SceneRegistry scenes_;
    int activeScene_ = -1;
    int buildingScene_ = -1;
    int pendingScene_ = -1;
    std::vector<std::shared_ptr<AsyncOperation>> asyncLoads_;
    int asyncSteps_ = 0;

    std::vector<std::unique_ptr<EngineModule>> modules_;
    // Made anew when a module is added, so a pass keeps the order it started with.
    std::shared_ptr<const std::vector<EngineModule*>> moduleOrder_ = std::make_shared<std::vector<EngineModule*>>();
    std::vector<EngineModule*> modulesBySlot_;
    // Shared so this folder can hold it by declaration only.
    std::shared_ptr<SettingsStore> store_;
};

} // namespace tf
