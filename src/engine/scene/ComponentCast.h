#pragma once
#include "engine/scene/Component.h"

#include <cstdint>
#include <type_traits>
#include <vector>

namespace engine {

namespace detail {
// A small number per component class, handed out on first use (0 is never handed out).
uint32_t NewComponentTypeId();
}  // namespace detail

template <class T>
uint32_t GetComponentTypeId() {
    static const uint32_t id = detail::NewComponentTypeId();
    return id;
}

namespace detail {
// What dynamic_cast<T*> answered for components of each class, by the class's number:
// 0 not asked yet, 1 a T, 2 not a T.
template <class T>
std::vector<uint8_t>& CastAnswers() {
    static std::vector<uint8_t> answers;
    return answers;
}
}  // namespace detail

// True when components of class `typeId` are known not to be a T: a lookup can pass over them
// without reading the component.
template <class T>
bool IsKnownNotA(uint32_t typeId) {
    if constexpr (std::is_same_v<T, Component>) {
        return false;
    } else {
        const std::vector<uint8_t>& answers = detail::CastAnswers<T>();
        return typeId != 0 && typeId < answers.size() && answers[typeId] == 2;
    }
}

// dynamic_cast<T*>(component), asked once per exact component class: lookups such as GetComponent
// run every frame over every object, and a failed dynamic_cast walks the class tree comparing type
// names. Main thread only, like every lookup over the scene.
template <class T>
T* CastComponent(Component* component) {
    if constexpr (std::is_same_v<T, Component>) {
        return component;
    } else {
        const uint32_t id = component->GetTypeId();
        if (id == 0)
            return dynamic_cast<T*>(component);  // a class the cache does not know
        std::vector<uint8_t>& answers = detail::CastAnswers<T>();
        if (id >= answers.size())
            answers.resize(id + 1, 0);
        if (answers[id] == 2)
            return nullptr;
        if constexpr (requires { static_cast<T*>(component); }) {
            if (answers[id] == 1)
                return static_cast<T*>(component);
        }
        T* typed = dynamic_cast<T*>(component);
        answers[id] = typed ? 1 : 2;
        return typed;
    }
}

}  // namespace engine
