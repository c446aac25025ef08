#pragma once
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <iterator>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "engine/Object.h"

namespace engine {

// Names one subscription to one event, for removing a callable handler later. 0 is never handed out.
using ListenerId = uint64_t;

namespace event_detail {

template <typename Op>
struct MemberClass;
template <typename Fn, typename C>
struct MemberClass<Fn C::*> {
    using type = C;
};

// A member operation `op` of a class that the target derives from, callable with the event's arguments.
template <typename Op, typename T, typename... Args>
concept MemberHandler =
    std::is_member_function_pointer_v<Op> && !std::is_const_v<T> && std::derived_from<T, Object> &&
    std::derived_from<T, typename MemberClass<Op>::type> &&
    std::is_invocable_v<Op, typename MemberClass<Op>::type*, const Args&...>;

template <typename F, typename... Args>
concept CallableHandler = !std::is_member_function_pointer_v<std::remove_cvref_t<F>> &&
                          std::is_invocable_v<std::remove_cvref_t<F>&, const Args&...>;

// Room for a member-function pointer of any class (the widest ABI form is three words).
inline constexpr std::size_t kMemberOpBytes = 3 * sizeof(void*);

}  // namespace event_detail

// A typed multicast event. Main thread only; not copyable.
//
// A handler is a target object plus one of its member operations, or an owner object plus a callable.
// Either way the object's handle guards the handler: once the object is destroyed the handler is
// never called again, and the next invoke drops it from the list.
//
// Order and equality:
// - Handlers run synchronously in the order they were added. Adding the same handler twice makes two
//   entries; it then runs twice per invoke.
// - RemoveListener(target, op) removes the most recently added entry with the same target object and
//   the same member operation; the handler value itself need not be the one that was added. A handler
//   not in the list is ignored.
// - Callable handlers cannot be compared: remove them by the ListenerId that AddListener returned, or
//   with RemoveListenersOf(owner).
//
// Changes while the event is being invoked (by a handler, at any nesting depth):
// - A handler removed before its turn is not called. RemoveAllListeners stops the rest of the invoke.
// - A handler added is not called by the invoke in progress (nor by an invoke nested in it); it joins
//   the list, after the existing handlers, when the outermost invoke returns.
// - A handler may invoke this or any other event again; the nested invoke runs to completion first.
// - If a handler throws, the exception leaves Invoke, the later handlers of that invoke are not
//   called, and the list stays consistent.
//
// Invoking allocates nothing. The event must outlive every invoke of it.
template <typename... Args>
class Event {
public:
    constexpr Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // event.AddListener(this, &Foo::OnBar). The operation may belong to a base class of the target.
    template <typename T, typename Op>
    requires event_detail::MemberHandler<Op, T, Args...> ListenerId AddListener(T* target, Op op) {
        using C = typename event_detail::MemberClass<Op>::type;
        static_assert(sizeof(Op) <= event_detail::kMemberOpBytes, "member operation pointer too wide");
        if (target == nullptr) {
            Log::Warning("Event: ignored a listener with no target");
            return 0;
        }
        Listener listener;
        listener.call = &CallMember<C, Op>;
        listener.target = static_cast<C*>(target);
        listener.owner = target->GetHandle();
        listener.opType = &typeid(Op);
        std::memcpy(listener.op, &op, sizeof(Op));
        return Append(std::move(listener));
    }

    // event.AddListener(this, [this](int id) { ... }): the callable runs only while `owner` is alive.
    template <typename F>
    requires event_detail::CallableHandler<F, Args...> ListenerId AddListener(const Object* owner, F&& fn) {
        if (owner == nullptr) {
            Log::Warning("Event: ignored a listener with no owner");
            return 0;
        }
        Listener listener;
        listener.call = &CallFunction;
        listener.owner = owner->GetHandle();
        listener.fn = std::forward<F>(fn);
        return Append(std::move(listener));
    }

    // Returns whether an entry was removed.
    template <typename T, typename Op>
    requires event_detail::MemberHandler<Op, T, Args...>
    bool RemoveListener(T* target, Op op) {
        using C = typename event_detail::MemberClass<Op>::type;
        const void* key = static_cast<C*>(target);
        return RemoveLast([&](const Listener& l) { return IsSameMember(l, key, op); });
    }

    bool RemoveListener(ListenerId id) {
        return id != 0 && RemoveLast([id](const Listener& l) { return l.id == id; });
    }

    // Removes every handler whose target or owner is `owner`; returns how many.
    std::size_t RemoveListenersOf(const Object* owner) {
        if (owner == nullptr) {
            return 0;
        }
        const ObjectHandle handle = owner->GetHandle();
        std::size_t removed = std::erase_if(pending_, [&](const Listener& l) { return l.owner == handle; });
        for (Listener& l : listeners_) {
            if (!l.removed && l.owner == handle) {
                MarkRemoved(l);
                ++removed;
            }
        }
        CompactIfIdle();
        return removed;
    }

    void RemoveAllListeners() {
        pending_.clear();
        for (Listener& l : listeners_) {
            MarkRemoved(l);
        }
        CompactIfIdle();
    }

    // Removes every handler, then adds this one: for replies that go only to whoever asked last.
    template <typename... H>
    ListenerId SetSoleListener(H&&... handler) {
        RemoveAllListeners();
        return AddListener(std::forward<H>(handler)...);
    }

    // Calls every live handler in list order with the arguments.
    void Invoke(const Args&... args) {
        InvokeScope scope(*this);
        const std::size_t count = listeners_.size();  // the list does not change shape until the end
        for (std::size_t i = 0; i < count; ++i) {
            Listener& l = listeners_[i];
            if (l.removed) {
                continue;
            }
            if (!l.owner.IsAlive()) {
                MarkRemoved(l);
                continue;
            }
            l.call(l, args...);
        }
    }

    // Handlers that would run on the next invoke: not removed, with a live target or owner.
    std::size_t ListenerCount() const {
        std::size_t count = 0;
        for (const std::vector<Listener>* list : {&listeners_, &pending_}) {
            for (const Listener& l : *list) {
                count += !l.removed && l.owner.IsAlive();
            }
        }
        return count;
    }

    bool IsInvoking() const { return depth_ > 0; }

private:
    struct Listener {
        void (*call)(const Listener&, const Args&...) = nullptr;
        void* target = nullptr;  // member handlers: the target seen as the operation's class
        ObjectHandle owner;
        ListenerId id = 0;
        const std::type_info* opType = nullptr;               // member handlers: the type of `op`
        unsigned char op[event_detail::kMemberOpBytes] = {};  // member handlers: the operation's bytes
        std::function<void(const Args&...)> fn;               // callable handlers
        bool removed = false;
    };

    class InvokeScope {
    public:
        explicit InvokeScope(Event& event) : event_(event) { ++event_.depth_; }
        ~InvokeScope() {
            if (--event_.depth_ == 0) {
                event_.Settle();
            }
        }
        InvokeScope(const InvokeScope&) = delete;
        InvokeScope& operator=(const InvokeScope&) = delete;

    private:
        Event& event_;
    };

    template <typename C, typename Op>
    static void CallMember(const Listener& l, const Args&... args) {
        Op op;
        std::memcpy(&op, l.op, sizeof(Op));
        std::invoke(op, static_cast<C*>(l.target), args...);
    }

    static void CallFunction(const Listener& l, const Args&... args) { l.fn(args...); }

    // Same target address, same operation type, and equal operation: the bytes are turned back into a
    // typed pointer only once the stored type is known to match, then compared with ==.
    template <typename Op>
    static bool IsSameMember(const Listener& l, const void* target, Op op) {
        if (l.removed || l.target != target || l.opType == nullptr || *l.opType != typeid(Op)) {
            return false;
        }
        Op stored;
        std::memcpy(&stored, l.op, sizeof(Op));
        return stored == op;
    }

    ListenerId Append(Listener&& listener) {
        listener.id = ++nextId_;
        if (depth_ > 0) {
            pending_.push_back(std::move(listener));
        } else {
            if (listeners_.size() == listeners_.capacity()) {
                // Drop handlers of destroyed objects before growing, so an event that is rarely invoked
                // does not collect them without bound.
                std::erase_if(listeners_, [](const Listener& l) { return !l.owner.IsAlive(); });
            }
            listeners_.push_back(std::move(listener));
        }
        return nextId_;
    }

    // The list order is listeners_ then pending_, so the most recent match is searched for from the back.
    template <typename Match>
    bool RemoveLast(Match match) {
        for (auto it = pending_.rbegin(); it != pending_.rend(); ++it) {
            if (match(*it)) {
                pending_.erase(std::next(it).base());
                return true;
            }
        }
        for (auto it = listeners_.rbegin(); it != listeners_.rend(); ++it) {
            if (!it->removed && match(*it)) {
                MarkRemoved(*it);
                CompactIfIdle();
                return true;
            }
        }
        return false;
    }

    void MarkRemoved(Listener& l) {
        l.removed = true;
        needsCompact_ = true;
    }

    void CompactIfIdle() {
        if (depth_ == 0) {
            Settle();
        }
    }

    // Runs when no invoke is in progress: drops removed entries and lets the waiting ones join.
    void Settle() {
        if (needsCompact_) {
            std::erase_if(listeners_, [](const Listener& l) { return l.removed; });
            needsCompact_ = false;
        }
        if (!pending_.empty()) {
            listeners_.insert(listeners_.end(), std::make_move_iterator(pending_.begin()),
                              std::make_move_iterator(pending_.end()));
            pending_.clear();
        }
    }

    std::vector<Listener> listeners_;
    std::vector<Listener> pending_;  // added during an invoke; not called until it ends
    int depth_ = 0;                  // nesting depth of invokes in progress
    ListenerId nextId_ = 0;
    bool needsCompact_ = false;  // some entry of listeners_ is marked removed
};

}  // namespace engine
