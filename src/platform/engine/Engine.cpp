/*
 * Runs a scene of objects and scripts frame by frame: clocks advance first, then scene changes,
 * starts, fixed steps, updates, routines, delayed calls and drawing, with deletions at the end. A
 * new component passes through OnComponentAdded to ActivateComponent, at once or through the batch
 * queue, and its flags are set before its hooks run. Hooks can create, stop or cancel things while
 * a list is being walked, so passes go by index and dropped scripts, objects, routines and delayed
 * calls are first marked null, stopped or dead. Compact and ReleaseStoppedRoutines erase the
 * marked entries later and renumber what remains. Stored slots and engine indexes therefore hold
 * between compactions.
 */
#include "platform/engine/Engine.h"

#include "platform/engine/Component.h"
#include "platform/engine/EngineStore.h"
#include "platform/engine/Log.h"
#include "platform/engine/Script.h"

#include <algorithm>

namespace tf {
namespace {
// Live engines, the current one last.
std::vector<Engine*>& LiveEngines() {
    // Built on first use, so an engine created during static initialisation still finds the list
    // ready.
    static std::vector<Engine*> live;
    return live;
}
// Frames an asynchronous load takes to reach 0.9 (0.15 a frame).
constexpr int kAsyncLoadFrames = 6;
// Tolerance for comparing accumulated game time with deadlines.
constexpr double kTimeEpsilon = 1e-6;
} // namespace

// ---------------------------------------------------------------------------------------------
// Construction and current engine

Engine::Engine(EngineConfig config) : config_(std::move(config)) {
    store_ = OpenEngineStore(config_.dataDir);
    // Listed only once fully built: a failed construction leaves no dangling current engine.
    LiveEngines().push_back(this);
}

Engine::~Engine() {
    // Destroy every object with its hooks while services are still alive; the hooks see this engine.
    MakeCurrent();
    // The size is read again on every turn because a hook may create objects, which are then
    // destroyed too. DestroyTree leaves null slots instead of erasing, so i keeps its meaning.
    for (size_t i = 0; i < objects_.size(); ++i)
        if (objects_[i] && !objects_[i]->transform().parent()) DestroyTree(*objects_[i]);
    // DestroyTree has only marked the routines as stopped. Their coroutine frames are destroyed
    // here, before the modules go, because destructors of their locals may still run code.
    ReleaseStoppedRoutines();
    routines_.clear();
    invokes_.clear();
    objects_.clear();
    modules_.clear();
    std::erase(LiveEngines(), this);
}

Engine* Engine::Current() {
    auto& live = LiveEngines();
    return live.empty() ? nullptr : live.back();
}

Engine& Engine::Get() {
    Engine* current = Current();
    TF_ASSERT(current != nullptr, "no current engine");
    return *current;
}

void Engine::MakeCurrent() {
    auto& live = LiveEngines();
    // back() needs a non-empty list, which holds because a constructed engine stays listed until
    // its destructor ends. Moving the entry instead of adding a second one lets that destructor
    // remove the engine with one erase, and the engine before it becomes current again.
    if (live.back() == this) return;
    std::erase(live, this);
    live.push_back(this);
}

void Engine::SortModules() {
    auto order = std::make_shared<std::vector<EngineModule*>>();
    for (auto& m : modules_) order->push_back(m.get());
    // Stable, so modules with equal Order() run in the order they were added: A, B, C with orders
    // 10, 0, 10 run as B, A, C.
    std::stable_sort(order->begin(), order->end(),
                     [](EngineModule* a, EngineModule* b) { return a->Order() < b->Order(); });
    moduleOrder_ = std::move(order);
}

// ModuleSlot calls this once per module type, so numbers follow first use across the process. An
// engine without some type may have a null gap at that type's slot.
std::size_t Engine::NextModuleSlot() {
    static std::size_t next = 0;
    return next++;
}

// ---------------------------------------------------------------------------------------------
// Frame loop

void Engine::Frame(float dt) {
    MakeCurrent();
    // A negative dt becomes 0 and a long one is cut, which also limits the fixed steps that
    // follow. The unscaled clock gets the cut value too: dt 0.5 with a maximum of 0.1 and a time
    // scale of 2 gives 0.1 unscaled and 0.2 scaled.
    dt = std::clamp(dt, 0.f, time_.maximumDeltaTime);
    ++time_.frameCount;
    time_.unscaledDeltaTime = dt;
    time_.unscaledTime += dt;
    time_.deltaTime = dt * time_.timeScale;
    time_.time += time_.deltaTime;

    const auto frame = phases_.Track(FramePhase::Other);
    ForEachModule([&](EngineModule& m) { m.FrameBegin(); });
    // Comes before RunStarts so the scripts of a freshly built scene can start and get their first
    // Update in this same frame.
    ApplySceneChanges();
    {
        const auto scripts = phases_.Track(FramePhase::Scripts);
        RunStarts();
    }
    RunFixedSteps();
    {
        const auto scripts = phases_.Track(FramePhase::Scripts);
        ForEachRunningScript(Script::kIdleUpdate, [](Script& s) { s.Update(); });
    }
    ForEachModule([&](EngineModule& m) { m.AfterUpdate(); });
    {
        const auto scripts = phases_.Track(FramePhase::Scripts);
        // After Update, so a routine that began waiting there carries this frame's number and is
        // left for the next frame.
        ResumeRoutines(WaitKind::NextFrame);
        RunDueInvokes();
        ForEachRunningScript(Script::kIdleLateUpdate, [](Script& s) { s.LateUpdate(); });
    }
    ForEachModule([&](EngineModule& m) { m.Render(); });
    {
        const auto scripts = phases_.Track(FramePhase::Scripts);
        ResumeRoutines(WaitKind::EndOfFrame);
    }
    // Objects destroyed without delay during the frame last through LateUpdate, drawing and the
    // end-of-frame routines, and go here. Compact follows once the frame's passes over the lists
    // have finished.
    ProcessDestroys(false);
    Compact();
    ForEachModule([&](EngineModule& m) { m.FrameEnd(); });
    phases_.CountFrame();
}

void Engine::RunFrames(int count, float dt) {
    for (int i = 0; i < count; ++i) Frame(dt);
}

template <class F>
void Engine::ForEachModule(F&& f) {
    // The order as the pass began: a hook may add a module (services are created on first use).
    const std::shared_ptr<const std::vector<EngineModule*>> order = moduleOrder_;
    for (EngineModule* m : *order) f(*m);
}

template <class F>
void Engine::ForEachRunningScript(std::uint8_t pass, F&& f) {
    // Scripts added during the pass are not started yet and wait for the next frame. A script switched on
    // during the pass runs in it if it comes later in engine order, as when every script is walked.
    size_t i = 0;
    while (i < runList_.size()) {
        if (runList_[i].idlePasses & pass) {
            ++i;
            continue;
        }
        Script* s = runList_[i].script;
        // The script's own flags first (enabled() is final here), the object's activation last.
        if (s && s->started_ && s->enabled() && s->gameObject()->activeInHierarchy()) {
            // Both are saved before the call because f may list another script, which shifts or
            // reallocates runList_ and makes i stale. Comparing the entry with s afterwards also
            // avoids reading a script that was destroyed and unlisted during the call.
            const std::uint64_t version = runListVersion_;
            const size_t index = runList_[i].index;
            f(*s);
            // Still listed here: keep what the call found out about its pass.
            if (version == runListVersion_ && runList_[i].script == s) runList_[i].idlePasses = s->idlePasses_;
            if (version != runListVersion_) {
                // Continues at the first entry beyond the script just run. With indexes 2, 5, 9
                // and 5 running, listing 3 gives 2, 3, 5, 9 and the pass goes on at 9, so 5 is not
                // run twice and 3 waits. Listing 7 instead gives 2, 5, 7, 9 and 7 still runs in
                // this pass.
                i = static_cast<size_t>(std::upper_bound(runList_.begin(), runList_.end(), index,
                                                         [](size_t at, const RunEntry& e) { return at < e.index; }) -
                                        runList_.begin());
                continue;
            }
        }
        ++i;
    }
}

void Engine::ListRunning(Script& s) {
    // Prevents a double entry when a script is switched off and on again before Compact has pruned
    // it.
    if (s.inRunList_) return;
    s.inRunList_ = true;
    // Keeps the list sorted by engine index, which the binary searches here rely on. A new script
    // has the highest index and goes last, while one switched back on may land in the middle.
    const auto at = std::upper_bound(runList_.begin(), runList_.end(), s.engineIndex_,
                                     [](size_t index, const RunEntry& e) { return index < e.index; });
    runList_.insert(at, RunEntry{s.engineIndex_, &s, s.idlePasses_});
    ++runListVersion_;
}

void Engine::UnlistRunning(const Script& s) {
    if (!s.inRunList_) return;
    runListStale_ = true;
    // The entry is nulled instead of erased, so a running pass keeps its place without a version
    // change. inRunList_ stays set, so a dying script can't be listed again by its remaining
    // hooks.
    const auto at = std::lower_bound(runList_.begin(), runList_.end(), s.engineIndex_,
                                     [](const RunEntry& e, size_t index) { return e.index < index; });
    if (at != runList_.end() && at->script == &s) at->script = nullptr;
}

void Engine::RunStarts() {
    // Only an activation can make a script ready to start; a flag set again during the pass costs one more.
    if (!startsPending_) return;
    startsPending_ = false;
    // Scripts created by a Start run their own Start in this same pass.
    for (size_t i = 0; i < scripts_.size(); ++i) {
        Script* s = scripts_[i];
        // started_ is set before Start so that a nested pass can't start the script twice. A
        // script skipped as inactive is looked at again after a later activation sets
        // startsPending_.
        if (s && !s->started_ && s->isActiveAndEnabled()) {
            s->started_ = true;
            s->Start();
        }
    }
}

void Engine::RunFixedSteps() {
    time_.fixedAccumulator += time_.deltaTime;
    const double step = time_.fixedDeltaTime;
    // Whole steps are taken from the saved-up time and the rest is carried over: a step of 0.02
    // and a frame of 0.05 give two steps and leave 0.01. The tolerance accepts a sum that rounding
    // left just short of a step, and the test on step prevents an endless loop when it is zero.
    while (step > 0.0 && time_.fixedAccumulator + kTimeEpsilon >= step) {
        time_.fixedAccumulator -= step;
        time_.fixedTime += step;
        // While this is set, Now() returns fixedTime, so delayed calls and destroys queued inside
        // the step are timed by the fixed clock, and RunDueInvokes below compares with it.
        time_.inFixedStep = true;
        {
            const auto scripts = phases_.Track(FramePhase::Scripts);
            ForEachRunningScript(Script::kIdleFixedUpdate, [](Script& s) { s.FixedUpdate(); });
        }
        {
            const auto physics = phases_.Track(FramePhase::Physics);
            ForEachModule([&](EngineModule& m) { m.PhysicsStep(static_cast<float>(step)); });
        }
        {
            const auto scripts = phases_.Track(FramePhase::Scripts);
            ResumeRoutines(WaitKind::FixedUpdate);
            RunDueInvokes();
        }
        time_.inFixedStep = false;
    }
    // The tolerance can let a step through slightly early: 0.0199995 taken as 0.02 leaves
    // -0.0000005, which is dropped here.
    if (time_.fixedAccumulator < 0.0) time_.fixedAccumulator = 0.0;
}

// ---------------------------------------------------------------------------------------------
// Objects and activation

SceneObject* Engine::CreateObject(std::string name, SceneObject* parent) {
    auto obj = std::make_unique<SceneObject>(*this, std::move(name));
    SceneObject* raw = obj.get();
    raw->sceneIndex_ = buildingScene_ >= 0 ? buildingScene_ : activeScene_;
    // Must equal the object's position in objects_, since DestroyTree frees the object through it.
    // Compact rewrites it when positions move.
    raw->slot_ = objects_.size();
    objects_.push_back(std::move(obj));
    if (parent) {
        raw->transform().SetParent(&parent->transform(), false);
        // The parent's values replace the defaults above, so a child created under a kept object
        // is marked as kept as well.
        raw->sceneIndex_ = parent->sceneIndex_;
        raw->keptAcrossLoads_ = parent->keptAcrossLoads_;
    }
    return raw;
}

SceneObject* Engine::Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                                 SceneObject* parent) {
    // The batch closes on return, after the pose is set, so Awake and OnEnable see the final
    // position. Inside an outer batch they wait for that one to close.
    auto batch = BatchActivation();
    SceneObject* root = prefab(*this, parent);
    if (root) root->transform().SetPositionAndRotation(position, rotation);
    return root;
}

size_t Engine::objectCount() const {
    // Destroyed objects leave null slots until Compact, so the vector's size could be too high.
    return static_cast<size_t>(std::count_if(objects_.begin(), objects_.end(), [](auto& o) { return o != nullptr; }));
}

// Walks objects_ in creation order, which Compact preserves, so the oldest active match wins.
SceneObject* Engine::Find(std::string_view name) const {
    for (auto& o : objects_)
        if (o && o->activeInHierarchy() && o->name == name) return o.get();
    return nullptr;
}

SceneObject* Engine::FindWithTag(std::string_view tag) const {
    for (auto& o : objects_)
        if (o && o->activeInHierarchy() && o->tag == tag) return o.get();
    return nullptr;
}

std::vector<SceneObject*> Engine::FindGameObjectsWithTag(std::string_view tag, bool includeInactive) const {
    std::vector<SceneObject*> out;
    for (auto& o : objects_)
        if (o && (includeInactive || o->activeInHierarchy()) && o->tag == tag) out.push_back(o.get());
    return out;
}

void Engine::DontDestroyOnLoad(SceneObject* object) {
    if (!object) return;
    // Starts from the root because SwitchScene tests keptAcrossLoads_ on roots; marking just a
    // child would let it go with its tree.
    Transform* root = object->transform().root();
    std::vector<SceneObject*> stack{root->gameObject()};
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        o->sceneIndex_ = -1;
        o->keptAcrossLoads_ = true;
        for (Transform* c : o->transform().children()) stack.push_back(c->gameObject());
    }
}

void Engine::OnComponentAdded(Component& c) {
    if (auto* s = ComponentCast<Script>(&c)) {
        // The index must be set before ListRunning, which sorts by it. Scripts on inactive objects
        // are listed too, and the passes skip them by their flags.
        s->engineIndex_ = scripts_.size();
        scripts_.push_back(s);
        ListRunning(*s);
    }
    if (!c.gameObject()->activeInHierarchy()) return;
    if (batchDepth_ > 0) {
        batchQueue_.push_back(Ref<Component>(&c));
    } else {
        ActivateComponent(c);
    }
}

void Engine::EndBatch() {
    TF_ASSERT(batchDepth_ > 0, "an activation batch ended that never began");
    // Only the outermost batch releases the queue; an inner one just lowers the depth.
    if (--batchDepth_ > 0) return;
    // Awake of everything first, then OnEnable, so scripts can find each other in OnEnable.
    std::vector<Ref<Component>> queue;
    // Taking the queue out first leaves an empty one for hooks that open a batch of their own. The
    // depth is already 0, so components they add outside such a batch activate at once.
    queue.swap(batchQueue_);
    for (auto& ref : queue) {
        Component* c = ref.get();
        if (c && c->gameObject()->activeInHierarchy() && !c->awoken_) {
            c->awoken_ = true;
            c->Awake();
        }
    }
    // A component may be queued twice, or its Awake may have hidden the object. ActivateComponent
    // checks the state again, and enableCalled_ prevents a second OnEnable.
    for (auto& ref : queue)
        if (Component* c = ref.get()) ActivateComponent(*c);
}

void Engine::ActivateComponent(Component& c) {
    if (batchDepth_ > 0) {
        batchQueue_.push_back(Ref<Component>(&c));
        return;
    }
    if (!c.gameObject()->activeInHierarchy() || c.beingDestroyed_ || c.gameObject()->beingDestroyed_) return;
    startsPending_ = true;
    if (auto* s = ComponentCast<Script>(&c)) ListRunning(*s);
    if (!c.awoken_) {
        // Set before the hook, so an activation that comes back here from within Awake does not
        // run it again. A disabled component still gets Awake, but its OnEnable waits until it is
        // enabled.
        c.awoken_ = true;
        c.Awake();
    }
    // The object's activity is asked again because Awake may have switched it off.
    if (c.enabled() && !c.enableCalled_ && c.gameObject()->activeInHierarchy()) {
        c.enableCalled_ = true;
        c.OnEnable();
    }
}

void Engine::DeactivateComponent(Component& c) {
    if (c.enableCalled_) {
        c.enableCalled_ = false;
        // Compact prunes the list later; until then the passes skip the script by its own flags.
        runListStale_ = true;
        c.OnDisable();
    }
    // Outside the condition above, so routines also stop for a script whose OnEnable has not run.
    // Delayed calls are left alone here.
    if (auto* s = ComponentCast<Script>(&c)) StopRoutinesOf(*s);
}

// ---------------------------------------------------------------------------------------------
// Destruction

void Engine::Destroy(Object* target, float delay) {
    if (!target) return;
    // Stores the id instead of the pointer, as the target may be deleted earlier along with its
    // parent or by a second request. The lookup then finds nothing and the entry is dropped.
    destroys_.push_back({target->GetInstanceID(), Now() + std::max(0.f, delay)});
}

void Engine::ProcessDestroys(bool all) {
    // Destroy hooks may queue more destruction; those wait for the next pass.
    std::vector<PendingDestroy> due;
    // Entries to keep move to the front and due ones to the back. partition does not preserve
    // order, so destruction within one pass need not follow the order of the Destroy calls.
    auto keep = std::partition(destroys_.begin(), destroys_.end(), [&](const PendingDestroy& d) {
        return !(all || d.deadline <= time_.time + kTimeEpsilon);
    });
    due.assign(keep, destroys_.end());
    destroys_.erase(keep, destroys_.end());
    for (auto& d : due)
        if (Object* o = Object::FindById(d.id)) DestroyNow(o);
}

void Engine::DestroyNow(Object* target) {
    if (auto* obj = dynamic_cast<SceneObject*>(target)) {
        DestroyTree(*obj);
        return;
    }
    auto* c = dynamic_cast<Component*>(target);
    if (!c) return;
    SceneObject* owner = c->gameObject();
    // Set before the hooks so that ActivateComponent and StartRoutine refuse this component while
    // it is dying.
    c->beingDestroyed_ = true;
    if (c->enableCalled_) {
        c->enableCalled_ = false;
        c->OnDisable();
    }
    if (c->awoken_) c->OnDestroy();
    if (auto* s = ComponentCast<Script>(c)) {
        // Routines, delayed calls and list entries are released while the script still exists,
        // since finding them needs its id and engine index.
        StopRoutinesOf(*s);
        CancelInvokes(*s, nullptr);
        UnlistRunning(*s);
        scripts_[s->engineIndex_] = nullptr;
        needsCompact_ = true;
    }
    auto& list = owner->components_;
    // Searched by pointer only now because the hooks may have changed the component list.
    list.erase(std::remove_if(list.begin(), list.end(), [&](auto& p) { return p.get() == c; }), list.end());
}

void Engine::DestroyTree(SceneObject& root) {
    // Grows while it is walked, so parents come before their children: root R with children A and
    // B, and C under A, gives R, A, B, C.
    std::vector<SceneObject*> tree{&root};
    for (size_t i = 0; i < tree.size(); ++i)
        for (Transform* c : tree[i]->transform().children()) tree.push_back(c->gameObject());
    // The whole tree is marked before the first hook, so no hook can activate a component or start
    // a routine on an object that is about to go.
    for (SceneObject* o : tree) o->beingDestroyed_ = true;
    for (SceneObject* o : tree) {
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            if (c.enableCalled_) {
                c.enableCalled_ = false;
                c.OnDisable();
            }
        }
    }
    // A separate loop, so OnDisable has run across the whole tree before the first OnDestroy.
    for (SceneObject* o : tree)
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            if (c.awoken_) c.OnDestroy();
            if (auto* s = ComponentCast<Script>(&c)) {
                StopRoutinesOf(*s);
                CancelInvokes(*s, nullptr);
                UnlistRunning(*s);
                scripts_[s->engineIndex_] = nullptr;
            }
        }
    // A surviving parent would otherwise keep a pointer to the deleted root among its children.
    root.transform().DetachFromParent();
    // Children first, so no object outlives being reachable from a deleted parent.
    for (auto it = tree.rbegin(); it != tree.rend(); ++it) {
        SceneObject* o = *it;
        // The links are cut before deletion so that the object's destruction does not follow
        // pointers to relatives already freed.
        o->transform_.children_.clear();
        o->transform_.parent_ = nullptr;
        objects_[o->slot_].reset();
    }
    needsCompact_ = true;
}

void Engine::Compact() {
    ReleaseStoppedRoutines();
    // Dead calls are erased here and not when cancelled, because RunDueInvokes holds indexes into
    // this vector while it runs them.
    std::erase_if(invokes_, [](const InvokeEntry& e) { return e.dead; });
    // Scripts switched off leave the pass list; switching them on again lists them again.
    if (runListStale_) {
        runListStale_ = false;
        std::erase_if(runList_, [](const RunEntry& e) {
            if (e.script && e.script->enableCalled_) return false;
            // Must be cleared, or ListRunning would take the script for listed and it would miss
            // its passes after being switched on again.
            if (e.script) e.script->inRunList_ = false;
            return true;
        });
    }
    if (!needsCompact_) return;
    needsCompact_ = false;
    std::erase_if(objects_, [](auto& o) { return o == nullptr; });
    for (size_t i = 0; i < objects_.size(); ++i) objects_[i]->slot_ = i;
    std::erase(scripts_, nullptr);
    for (size_t i = 0; i < scripts_.size(); ++i) scripts_[i]->engineIndex_ = i;
    // Every entry has a script here, because nulling one sets runListStale_ and the prune above
    // has removed it. Erasing keeps the relative order, so the list stays sorted: with script 1 of
    // 0 to 3 gone, 2 and 3 become 1 and 2.
    for (RunEntry& e : runList_) e.index = e.script->engineIndex_;
}

// ---------------------------------------------------------------------------------------------
// Routines

RoutineId Engine::StartRoutine(Script& owner, Routine routine) {
    // A destruction hook starting a routine on a dying script would leave it running on freed memory.
    if (owner.beingDestroyed_ || owner.gameObject()->beingDestroyed_) return 0;
    if (!owner.gameObject()->activeInHierarchy()) {
        Log::Error("Coroutine couldn't be started because the game object '" + owner.gameObject()->name +
                   "' is inactive!");
        return 0;
    }
    auto handle = routine.release();
    // 0 means that nothing was started; real ids count from 1.
    if (!handle) return 0;
    auto state = std::make_unique<RoutineState>();
    state->id = nextRoutineId_++;
    state->root = handle;
    state->leaf = handle;
    handle.promise().state = state.get();
    RoutineState* raw = state.get();
    routines_.push_back({std::move(state), &owner, owner.GetInstanceID()});
    ++owner.routineCount_;
    // The routine runs at once up to its first wait and may start others, which can reallocate
    // routines_. raw stays valid because the state has its own allocation and the raised depth
    // holds back ReleaseStoppedRoutines, even if the routine finishes or stops itself.
    ++resumeDepth_;
    raw->leaf.resume();
    --resumeDepth_;
    return raw->id;
}

void Engine::BeginWait(RoutineState& state, std::coroutine_handle<> leaf, WaitKind kind, double seconds,
                       std::function<bool()> until) {
    state.leaf = leaf;
    state.wait = kind;
    // Makes the next-frame pass skip waits begun in the same frame, so even a wait of 0 seconds
    // lasts until the next frame.
    state.frame = time_.frameCount;
    state.deadline = time_.time + std::max(0.0, seconds);
    state.until = std::move(until);
    state.serial = ++waitSerial_;
}

void Engine::ResumeRoutines(WaitKind kind) {
    // Waits begun during this pass get a higher serial and are left out. If the counter is 7 here,
    // a routine started by a resumed one waits with serial 8 and is not resumed when the loop
    // reaches its new entry.
    const std::uint64_t passSerial = waitSerial_;
    // By index: resumed routines may start others, which are appended.
    for (size_t i = 0; i < routines_.size(); ++i) {
        RoutineState* st = routines_[i].state.get();
        if (st->done || st->stopped || st->serial > passSerial) continue;
        bool ready = false;
        switch (kind) {
        case WaitKind::NextFrame:
            // One frame pass also serves seconds and predicate waits.
            if (st->frame >= time_.frameCount) break;
            if (st->wait == WaitKind::NextFrame) ready = true;
            else if (st->wait == WaitKind::Seconds) ready = time_.time + kTimeEpsilon >= st->deadline;
            else if (st->wait == WaitKind::Until) ready = st->until && st->until();
            break;
        case WaitKind::FixedUpdate:
        // No frame check here, so a routine waiting for fixed updates can resume once in each of
        // several steps within one frame.
        case WaitKind::EndOfFrame: ready = st->wait == kind; break;
        default: break;
        }
        if (!ready) continue;
        // Cleared before resuming, because the routine may call BeginWait as it runs and a later
        // reset would wipe out the new wait.
        st->wait = WaitKind::None;
        ++resumeDepth_;
        st->leaf.resume();
        --resumeDepth_;
    }
    ReleaseStoppedRoutines();
}

void Engine::StopRoutine(RoutineId id) {
    // Only marks the entry, as the routine may be the one running now. An unknown id changes
    // nothing.
    for (auto& e : routines_)
        if (e.state->id == id) e.state->stopped = true;
}

void Engine::StopRoutinesOf(const Script& owner) {
    if (owner.routineCount_ == 0) return;
    for (auto& e : routines_)
        if (e.owner == &owner) e.state->stopped = true;
}

void Engine::ReleaseStoppedRoutines() {
    // A running routine may have stopped itself; its frame is only freed once nothing is executing.
    if (resumeDepth_ > 0) return;
    std::erase_if(routines_, [](RoutineEntry& e) {
        RoutineState& st = *e.state;
        if (!st.done && !st.stopped) return false;
        if (st.root) st.root.destroy();
        // The owner may have been deleted since the routine was stopped, so its pointer is
        // followed only if its id still resolves.
        if (Object::FindById(e.ownerId)) --e.owner->routineCount_;
        return true;
    });
}

namespace detail {
void BeginWait(RoutineState& state, std::coroutine_handle<> leaf, WaitKind kind, double seconds,
               std::function<bool()> until) {
    // An awaiting routine has no engine at hand, so the wait goes to the current one, which Frame
    // has set before resuming anything.
    Engine::Get().BeginWait(state, leaf, kind, seconds, std::move(until));
}
} // namespace detail

// ---------------------------------------------------------------------------------------------
// Delayed calls

void Engine::ScheduleInvoke(Script& owner, std::string key, std::function<void()> call, float delay, float interval) {
    invokes_.push_back({owner.GetInstanceID(), std::move(key), std::move(call), Now() + std::max(0.f, delay), interval,
                        invokeSeq_++, false});
}

void Engine::CancelInvokes(const Script& owner, const std::string* key) {
    // A null key matches all of the owner's calls.
    for (auto& e : invokes_)
        if (e.ownerId == owner.GetInstanceID() && (!key || e.key == *key)) e.dead = true;
}

bool Engine::IsInvoking(const Script& owner, const std::string* key) const {
    return std::any_of(invokes_.begin(), invokes_.end(), [&](const InvokeEntry& e) {
        return !e.dead && e.ownerId == owner.GetInstanceID() && (!key || e.key == *key);
    });
}

void Engine::RunDueInvokes() {
    // Read once, so the calls of one pass are judged against the same time.
    const double now = Now();
    std::vector<size_t> due;
    for (size_t i = 0; i < invokes_.size(); ++i)
        if (!invokes_[i].dead && invokes_[i].deadline <= now + kTimeEpsilon) due.push_back(i);
    if (due.empty()) return;
    // Earliest deadline first, then order of scheduling: deadlines 1.0, 0.5 and 1.0 with seq 4, 5
    // and 2 run as 5, 2, 4.
    std::sort(due.begin(), due.end(), [&](size_t a, size_t b) {
        const auto& x = invokes_[a];
        const auto& y = invokes_[b];
        return x.deadline != y.deadline ? x.deadline < y.deadline : x.seq < y.seq;
    });
    for (size_t i : due) {
        // Calls may append entries; copy what this one needs before running it.
        if (invokes_[i].dead || !Object::FindById(invokes_[i].ownerId)) {
            invokes_[i].dead = true;
            continue;
        }
        auto call = invokes_[i].call;
        if (invokes_[i].interval >= 0.f) {
            // Counts from the old deadline, not from now, so late frames cause no drift: due at
            // 2.0 and run at 2.03 with interval 0.5, it is next due at 2.5. The minimum moves the
            // deadline on even for a zero interval. This happens before the call, so a
            // cancellation made inside it stands.
            invokes_[i].deadline += std::max(invokes_[i].interval, 1e-4f);
        } else {
            invokes_[i].dead = true;
        }
        call();
    }
}

// ---------------------------------------------------------------------------------------------
// Scenes

void Engine::LoadScene(int buildIndex) {
    if (!scenes_.Find(buildIndex)) {
        Log::Error("Scene with build index " + std::to_string(buildIndex) + " couldn't be loaded");
        return;
    }
    // Replaces an earlier request that has not been applied yet, so the last valid one in a frame
    // wins.
    pendingScene_ = buildIndex;
}

void Engine::LoadScene(const std::string& name) {
    const auto* e = scenes_.Find(name);
    if (!e) {
        Log::Error("Scene '" + name + "' couldn't be loaded");
        return;
    }
    pendingScene_ = e->buildIndex;
}

std::shared_ptr<AsyncOperation> Engine::LoadSceneAsync(int buildIndex) {
    auto op = std::make_shared<AsyncOperation>();
    op->buildIndex_ = buildIndex;
    if (!scenes_.Find(buildIndex)) {
        Log::Error("Scene with build index " + std::to_string(buildIndex) + " couldn't be loaded");
        // Marked done although nothing loads, so a caller waiting for completion does not wait
        // forever.
        op->done_ = true;
        return op;
    }
    if (asyncLoads_.empty()) asyncSteps_ = 0;
    asyncLoads_.push_back(op);
    return op;
}

std::string Engine::activeSceneName() const {
    const auto* e = scenes_.Find(activeScene_);
    return e ? e->name : std::string();
}

void Engine::ApplySceneChanges() {
    if (pendingScene_ >= 0) {
        // Cleared before the switch, so a load requested by a hook or the builder is kept for the
        // next frame.
        int index = std::exchange(pendingScene_, -1);
        SwitchScene(index);
    }
    if (asyncLoads_.empty()) return;
    auto& op = asyncLoads_.front();
    if (asyncSteps_ < kAsyncLoadFrames) {
        ++asyncSteps_;
        // Only the load at the front advances: 0.15, 0.30 and so on up to 0.90 over six frames. A
        // later frame then switches scenes, and a load held back by allowSceneActivation also
        // holds those behind it.
        op->progress_ = static_cast<float>(asyncSteps_ * 15) / 100.f;
        return;
    }
    if (!op->allowSceneActivation) return;
    // op refers to an element of asyncLoads_, so a copy of the pointer must be taken before the
    // erase.
    auto done = op;
    asyncLoads_.erase(asyncLoads_.begin());
    asyncSteps_ = 0;
    SwitchScene(done->buildIndex_);
    done->progress_ = 1.f;
    done->done_ = true;
}

void Engine::SwitchScene(int buildIndex) {
    const auto* entry = scenes_.Find(buildIndex);
    if (!entry) return;
    for (size_t i = 0; i < objects_.size(); ++i) {
        SceneObject* o = objects_[i].get();
        if (o && !o->transform().parent() && !o->keptAcrossLoads_) DestroyTree(*o);
    }
    // Pending destruction of the old scene's objects is moot now.
    std::erase_if(destroys_, [](const PendingDestroy& d) { return Object::FindById(d.id) == nullptr; });
    Compact();
    // Changed after the old objects are gone, so their hooks still see the old scene as active.
    activeScene_ = buildIndex;
    buildingScene_ = buildIndex;
    {
        // Closes at the inner brace while buildingScene_ is still set, so objects created by the
        // released hooks are assigned to the new scene as well.
        auto batch = BatchActivation();
        SceneBuilder build = entry->build; // the builder may register scenes
        build(*this);
    }
    buildingScene_ = -1;
}

// ---------------------------------------------------------------------------------------------
// Messages

void Engine::SendTrigger(SceneObject& target, TriggerPhase phase, Collider& other) {
    if (!target.activeInHierarchy()) return;
    const auto triggers = phases_.Track(FramePhase::Triggers);
    for (size_t i = 0; i < target.components_.size(); ++i) {
        auto* s = ComponentCast<Script>(target.components_[i].get());
        // Asks for awoken_ and not enabled(), so a script that is switched off still receives the
        // message.
        if (!s || !s->awoken_) continue;
        switch (phase) {
        case TriggerPhase::Enter: s->OnTriggerEnter(other); break;
        case TriggerPhase::Stay: s->OnTriggerStay(other); break;
        case TriggerPhase::Exit: s->OnTriggerExit(other); break;
        }
        // A handler may have hidden the object, in which case its remaining scripts are not told.
        if (!target.activeInHierarchy()) return;
    }
}

void Engine::SendCollisionEnter(SceneObject& target, Collision& collision) {
    if (!target.activeInHierarchy()) return;
    const auto triggers = phases_.Track(FramePhase::Triggers);
    // By index with the size read again, since a handler may add components to the target.
    for (size_t i = 0; i < target.components_.size(); ++i) {
        auto* s = ComponentCast<Script>(target.components_[i].get());
        if (s && s->awoken_) s->OnCollisionEnter(collision);
        if (!target.activeInHierarchy()) return;
    }
}

void Engine::RunOnGUI(Gui& gui) {
    const auto scripts = phases_.Track(FramePhase::Scripts);
    // Uses the same pass as Update, so scripts that have not started or are switched off draw
    // nothing here.
    ForEachRunningScript(Script::kIdleOnGUI, [&](Script& s) { s.OnGUI(gui); });
}

} // namespace tf
