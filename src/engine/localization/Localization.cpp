/*
 * Holds the current language name and a version number, and tells listeners when the name changes.
 * Both SetCurrentLanguage and AttachStore check a name against the fixed list before handing it to
 * Apply, which does the switching and notifying; only SetCurrentLanguage saves afterwards.
 */
#include "engine/localization/Localization.h"

#include <algorithm>

#include "engine/Log.h"

namespace engine {

const std::vector<std::string>& Localization::DefaultLanguages() {
    static const std::vector<std::string> languages = {
        "English",
        "Vietnamese",
        "ara",
        "Chinese (Simplified)",
        "Chinese (Traditional)",
        "German",
        "Hindi",
        "Japanese",
        "Korean",
        "Malay",
        "French",
        "Portuguese",
        "Portuguese2",
        "Russian",
        "SpanishLatin",
        "Spanish",
        "Thai",
    };
    return languages;
}

Localization& Localization::GetInstance() {
    static Localization instance;
    return instance;
}

// An empty list leaves the current name empty, and every later SetCurrentLanguage is then refused.
Localization::Localization(std::vector<std::string> languages) : languages_(std::move(languages)) {
    if (!languages_.empty())
        current_ = languages_.front();
}

bool Localization::HasLanguage(std::string_view name) const {
    return std::find(languages_.begin(), languages_.end(), name) != languages_.end();
}

bool Localization::SetCurrentLanguage(std::string_view name) {
    if (!HasLanguage(name)) {
        Log::Warning("Localization: no language named \"" + std::string(name) + "\"; keeping \"" + current_ +
                     "\"");
        return false;
    }
    if (name == current_)
        return true;
    Apply(std::string(name));
    // Saves current_ rather than `name`: if a listener switched again during Apply, say from
    // German to French, French is what gets stored.
    if (store_.save)
        store_.save(current_);
    return true;
}

void Localization::Apply(const std::string& name) {
    current_ = name;
    // Raised before the listeners run, so one that reads GetVersion already gets the new value.
    ++version_;
    // Listeners may add or remove listeners: walk the ids of this moment and look each one up again.
    std::vector<ListenerId> ids;
    ids.reserve(listeners_.size());
    for (const Listener& listener : listeners_) ids.push_back(listener.id);
    for (ListenerId id : ids) {
        auto it = std::find_if(listeners_.begin(), listeners_.end(),
                               [id](const Listener& listener) { return listener.id == id; });
        if (it == listeners_.end())
            continue;
        // Calling through `it` would destroy the running function if the listener removed itself,
        // and a listener added meanwhile could reallocate the vector.
        auto call = it->call;  // the listener may remove itself while it runs
        call(current_);
    }
}

Localization::ListenerId Localization::AddListener(std::function<void(const std::string&)> listener) {
    // Ids count up from 1 and are not reused, so an id in Apply's snapshot cannot match a listener
    // added later.
    const ListenerId id = nextListenerId_++;
    listeners_.push_back({id, std::move(listener)});
    return id;
}

void Localization::RemoveListener(ListenerId id) {
    std::erase_if(listeners_, [id](const Listener& listener) { return listener.id == id; });
}

void Localization::AttachStore(Store store) {
    store_ = std::move(store);
    // The store is already in place here, so one without `load` still receives later saves.
    if (!store_.load)
        return;
    const std::optional<std::string> remembered = store_.load();
    if (!remembered)
        return;
    if (!HasLanguage(*remembered)) {
        Log::Warning("Localization: the remembered language \"" + *remembered +
                     "\" is not offered; keeping \"" + current_ + "\"");
        return;
    }
    // Listeners are notified and the version rises here too, but only if the remembered name
    // differs from the current one.
    if (*remembered != current_)
        Apply(*remembered);
}

}  // namespace engine
