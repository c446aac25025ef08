/*
 * Owns the game objects and runs the game a frame at a time: Step advances time, then runs hooks,
 * starts, updates, destruction and drawing in a fixed order. Objects live in objects_, and their
 * components are also listed in registry_, whose two companion vectors share its indexes.
 * Destroying leaves null entries and released objects behind, and CompactStorage removes them once
 * no loop is walking the registry.
 */
#include "engine/Engine.h"

#include <algorithm>
#include <cstring>

namespace engine {
namespace {
// Engines nest: each keeps the one before it in previous_ and puts it back when destroyed, so they
// must end in reverse order of creation.
Engine* current = nullptr;
// Destruction hooks may destroy more objects; they are handled in further rounds, up to this many.
constexpr int kMaxDestroyRounds = 64;
}  // namespace

Engine::Engine(const Clock& clock) : clock_(clock), lastClockSeconds_(clock.NowSeconds()), previous_(current) {
    current = this;
}

// OnDestroy hooks may call Current, so this engine is made current first. The services end before
// the objects, and once more at the end for any that the hooks started again.
Engine::~Engine() {
    current = this;
    EndServices();
    std::vector<GameObject*> roots;
    for (const auto& o : objects_)
        if (!o->GetTransform().GetParent()) roots.push_back(o.get());
    for (GameObject* root : roots) DestroyNow(root);
    // Objects made by OnDestroy hooks go too.
    for (int round = 0; round < kMaxDestroyRounds && !objects_.empty(); ++round) {
        CompactStorage();
        std::vector<GameObject*> rest;
        for (const auto& o : objects_)
            if (!o->released_ && !o->GetTransform().GetParent()) rest.push_back(o.get());
        if (rest.empty()) break;
        for (GameObject* o : rest) DestroyNow(o);
    }
    startQueue_.clear();
    registry_.clear();
    registryInfo_.clear();
    registrySkip_.clear();
    objects_.clear();
    EndServices();
    current = previous_;
}

void Engine::EndServices() {
    // One at a time, newest first: a service that is ending may still look up the others.
    while (!services_.empty()) {
        std::unique_ptr<EngineService> service = std::move(services_.back().second);
        services_.pop_back();
        service.reset();
    }
}

Engine& Engine::Current() { return *current; }
bool Engine::HasCurrent() { return current != nullptr; }

// New components (their Start is queued) join the loop next time; indexes stay valid because the
// registry only grows or gets null entries until CompactStorage. A component whose class lacks the
// hook is not read at all, which keeps the loop off most of the scene's memory.
template <class Call>
void Engine::RunComponentHook(uint8_t hookBit, Call call) {
    const size_t count = registry_.size();
    const uint8_t mask = hookBit | kAsleep;
    constexpr uint64_t kOnes = 0x0101010101010101ull;
    constexpr uint64_t kHighs = 0x8080808080808080ull;
    for (size_t i = 0; i < count;) {
        // Eight entries that all skip this hook are passed over at once (no byte of the masked word
        // is zero). A call may add components and so move the skip bytes: they are read anew.
        if (i + 8 <= count) {
            uint64_t word;
            std::memcpy(&word, registrySkip_.data() + i, sizeof word);
            // The multiplication repeats the mask in all eight bytes: 0x05 becomes
            // 0x0505050505050505. Subtracting 1 from a zero byte borrows and sets its high bit,
            // which ~masked lets through, so a single entry with work to do stops the jump.
            const uint64_t masked = word & (mask * kOnes);
            if (((masked - kOnes) & ~masked & kHighs) == 0) {
                i += 8;
                continue;
            }
        }
        // The skip byte is only a first filter: the entry can still be null after a destroy, or be
        // waiting for its Start.
        if (!(registrySkip_[i] & mask))
            if (Component* c = registry_[i]; c && c->started_ && c->IsActiveAndEnabled())
                call(c);
        ++i;
    }
}

void Engine::NoteMissingHook(Component* component, uint8_t hook) {
    const size_t index = component->registryIndex_;
    if (index < registry_.size() && registry_[index] == component)
        registrySkip_[index] |= hook;
}

// Changes the kAsleep bit alone; the bits for missing hooks must survive a component being
// switched off and on.
void Engine::SetRunnable(Component* component, bool runnable) {
    const size_t index = component->registryIndex_;
    if (index >= registry_.size() || registry_[index] != component)
        return;
    uint8_t& skip = registrySkip_[index];
    skip = runnable ? static_cast<uint8_t>(skip & ~kAsleep) : static_cast<uint8_t>(skip | kAsleep);
}

// Starts run twice: components made by a scene load start before the fixed steps, those made in
// fixed steps before Update. Destruction comes before Render, so what was destroyed during the
// updates is no longer there to be drawn.
void Engine::Step() {
    AdvanceTime();
    RunHooks(FramePhase::Input);
    sceneManager_.Tick();
    RunStarts();
    RunFixedSteps();
    RunStarts();

    RunComponentHook(Component::kUpdateHook, [](Component* c) { c->Update(); });
    RunHooks(FramePhase::AfterUpdate);
    RunComponentHook(Component::kLateUpdateHook, [](Component* c) { c->LateUpdate(); });
    RunHooks(FramePhase::AfterLateUpdate);
    RunDestruction();
    RunHooks(FramePhase::Render);
    RunHooks(FramePhase::EndOfFrame);
}

// `clock` has to be the one this engine was built on; advancing another would not move the
// engine's time.
void Engine::StepFrames(ManualClock& clock, int frames, double frameSeconds) {
    for (int i = 0; i < frames; ++i) {
        clock.Advance(frameSeconds);
        Step();
    }
}

void Engine::AdvanceTime() {
    double now = clock_.NowSeconds();
    // A clock that steps back counts as no time, and lastClockSeconds_ keeps its highest value:
    // readings of 10, 9 and 11 give 0 and then 1, not 2.
    double real = std::max(0.0, now - lastClockSeconds_);
    lastClockSeconds_ = std::max(lastClockSeconds_, now);
    time_.unscaledDeltaTime = real;
    time_.unscaledTime += real;
    time_.deltaTime = std::min(real, Time::kMaximumDeltaTime) * time_.timeScale;
    time_.time += time_.deltaTime;
    ++time_.frameCount;
}

void Engine::RunStarts() {
    // Components queued by a Start lie beyond `count` and wait for the next RunStarts. A destroyed
    // one is a null here.
    size_t count = startQueue_.size();
    for (size_t i = 0; i < count; ++i)
        if (Component* c = startQueue_[i]) c->RunStart();
    startQueue_.erase(startQueue_.begin(), startQueue_.begin() + static_cast<std::ptrdiff_t>(count));
}

// Runs as many fixed steps as the game time covers, perhaps none. The 1e-9 admits a step that
// rounding left a hair short.
void Engine::RunFixedSteps() {
    time_.fixedAccumulator += time_.deltaTime;
    // The remainder is carried, never dropped, so fixed time keeps pace with game time.
    while (time_.fixedAccumulator >= Time::kFixedDeltaTime - 1e-9) {
        time_.fixedAccumulator -= Time::kFixedDeltaTime;
        time_.inFixedStep = true;
        RunComponentHook(Component::kFixedUpdateHook, [](Component* c) { c->FixedUpdate(); });
        time_.inFixedStep = false;
    }
}

Engine::HookId Engine::AddHook(FramePhase phase, std::function<void()> hook) {
    hooks_.push_back({nextHookId_, phase, std::move(hook)});
    return nextHookId_++;
}

void Engine::RemoveHook(HookId id) {
    for (Hook& h : hooks_)
        if (h.id == id) h.run = nullptr;  // erased after the current run, so running loops stay valid
}

void Engine::RunHooks(FramePhase phase) {
    size_t count = hooks_.size();
    for (size_t i = 0; i < count; ++i)
        if (hooks_[i].phase == phase && hooks_[i].run) {
            auto run = hooks_[i].run;  // a copy: the hook may add hooks and move the vector
            run();
        }
    std::erase_if(hooks_, [](const Hook& h) { return !h.run; });
}

GameObject* Engine::NewGameObject(std::string name, Transform* parent) {
    auto object = std::unique_ptr<GameObject>(new GameObject(std::move(name), &sceneManager_.GetActiveScene()));
    GameObject* raw = object.get();
    objects_.push_back(std::move(object));
    if (parent) raw->GetTransform().SetParent(parent, false);
    return raw;
}

// The three vectors grow together. A component starts asleep, so the update loops pass it by until
// SetRunnable clears the bit.
void Engine::Register(Component* component) {
    component->registryIndex_ = registry_.size();
    component->engine_ = this;
    registry_.push_back(component);
    registryInfo_.push_back({component->typeId_});
    registrySkip_.push_back(kAsleep);
    ++componentsVersion_;
    component->RefreshRunnable();
}

// Leaves nulls in both lists instead of erasing, as a loop may be walking them by index.
void Engine::Unregister(Component* component) {
    if (component->registryIndex_ < registry_.size() && registry_[component->registryIndex_] == component)
        registry_[component->registryIndex_] = nullptr;
    if (component->startQueued_)
        std::replace(startQueue_.begin(), startQueue_.end(), component, static_cast<Component*>(nullptr));
    ++componentsVersion_;
    storageDirty_ = true;
}

void Engine::QueueStart(Component* component) {
    component->startQueued_ = true;
    startQueue_.push_back(component);
}

// With a delay the object stays unmarked and in use until its game time comes: 2 s asked for at 10
// s falls due at 12 s.
void Engine::QueueDestroy(GameObject* object, float delaySeconds) {
    if (delaySeconds > 0.0f) {
        delayedDestroys_.push_back({object->GetHandle(), object, time_.time + delaySeconds});
        return;
    }
    object->MarkDestroying();
    destroyQueue_.push_back(object);
}

void Engine::QueueDestroy(Component* component) {
    component->MarkDestroying();
    componentDestroyQueue_.push_back(component);
}

void Engine::RunDestruction() {
    std::vector<GameObject*> due;
    std::erase_if(delayedDestroys_, [&](const DelayedDestroy& d) {
        // The handle is tested before the stored pointer is used, since the object may have gone
        // earlier by another way.
        if (!d.handle.IsAlive()) return true;
        if (time_.time + 1e-9 < d.atTime) return false;
        due.push_back(d.object);
        return true;
    });
    for (GameObject* o : due) Destroy(o);

    for (int round = 0; round < kMaxDestroyRounds; ++round) {
        if (destroyQueue_.empty() && componentDestroyQueue_.empty()) break;
        // Taking the queue out first sends destroys asked for by OnDestroy hooks to the next
        // round. What is left after the last round waits for the next frame.
        auto components = std::move(componentDestroyQueue_);
        componentDestroyQueue_.clear();
        for (Component* c : components) DestroyNow(c);
        auto objects = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (GameObject* o : objects) DestroyNow(o);
    }
    CompactStorage();
}

void Engine::DestroyNow(Component* component) {
    GameObject& owner = component->GetGameObject();
    if (owner.released_) return;  // went with its object
    component->RunDestroy();
    Unregister(component);
    component->Release();
    auto& list = owner.components_;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == component; });
    if (it != list.end()) list.erase(it);
    owner.RefreshComponentTypes();
}

// A second request does nothing, thanks to released_: a child queued along with its parent goes
// with it, and its own entry then returns at once. The object's memory stays until CompactStorage.
void Engine::DestroyNow(GameObject* object) {
    if (object->released_) return;
    object->MarkDestroying();
    // Children go first, so a parent's OnDestroy sees a consistent, already-quiet subtree.
    std::vector<Transform*> children = object->GetTransform().GetChildren();
    // `children` is a copy because each child detaches itself from the parent's list as it goes.
    for (Transform* child : children) DestroyNow(&child->GetGameObject());
    for (size_t i = 0; i < object->components_.size(); ++i) object->components_[i]->RunDestroy();
    Transform& transform = object->GetTransform();
    if (Transform* parent = transform.GetParent()) parent->DetachChild(&transform);
    transform.SetParentPointer(nullptr);
    for (auto& c : object->components_) {
        Unregister(c.get());
        c->Release();
    }
    object->Release();
    storageDirty_ = true;
}

void Engine::DestroySceneObjects(const Scene& scene) {
    std::vector<GameObject*> roots;
    for (const auto& o : objects_)
        if (!o->released_ && !o->GetTransform().GetParent() && &o->GetScene() == &scene) roots.push_back(o.get());
    for (GameObject* root : roots) DestroyNow(root);
}

// Closes the gaps in order: [A, null, B, C] becomes [A, B, C], with B's registryIndex_ now 1.
// Indexes change here, so it must never run inside RunComponentHook.
void Engine::CompactStorage() {
    if (!storageDirty_) return;
    storageDirty_ = false;
    // Entries before the first gap stay where they are, untouched.
    size_t kept = 0;
    for (size_t i = 0; i < registry_.size(); ++i) {
        if (!registry_[i])
            continue;
        if (kept != i) {
            registry_[kept] = registry_[i];
            registryInfo_[kept] = registryInfo_[i];
            registrySkip_[kept] = registrySkip_[i];
            registry_[kept]->registryIndex_ = kept;
        }
        ++kept;
    }
    registry_.resize(kept);
    registryInfo_.resize(kept);
    registrySkip_.resize(kept);
    std::erase_if(objects_, [](const auto& o) { return o->released_; });
}

}  // namespace engine
