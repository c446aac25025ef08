#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The localization package: which interface language is current, by name, out of a fixed list of
// languages. It knows nothing of the texts themselves; the game's text table maps the current name to
// a column of its own.
//
// Main thread only. Listeners run synchronously inside SetCurrentLanguage, in the order they were
// added; a listener may add or remove listeners (a removed one is not called again, an added one is
// first called on the next change).
class Localization {
public:
    // The languages this build offers, in the order of the text table's columns. "English" is first
    // and is the language of a fresh start.
    static const std::vector<std::string>& DefaultLanguages();

    // The instance the game uses.
    static Localization& GetInstance();

    explicit Localization(std::vector<std::string> languages = DefaultLanguages());

    const std::vector<std::string>& GetLanguages() const { return languages_; }
    bool HasLanguage(std::string_view name) const;
    const std::string& GetCurrentLanguage() const { return current_; }

    // Makes `name` current (exact, case-sensitive name). An unknown name is logged and changes nothing;
    // returns whether `name` is now current. Choosing the current language again notifies nobody.
    bool SetCurrentLanguage(std::string_view name);

    // Goes up by one on every change of language, so a view can compare it with the value it last drew.
    uint64_t GetVersion() const { return version_; }

    using ListenerId = uint64_t;
    // `listener` receives the new language name after each change.
    ListenerId AddListener(std::function<void(const std::string&)> listener);
    void RemoveListener(ListenerId id);

    // Where the current language is remembered between runs (the app wires this to the stored
    // settings). Attaching applies a remembered language if it is one of ours, without saving it
    // back; from then on every change is saved.
    struct Store {
        std::function<std::optional<std::string>()> load;
        std::function<void(const std::string&)> save;
    };
    void AttachStore(Store store);

private:
    struct Listener {
        ListenerId id;
        std::function<void(const std::string&)> call;
    };

    void Apply(const std::string& name);

    std::vector<std::string> languages_;
    std::string current_;
    uint64_t version_ = 0;
    std::vector<Listener> listeners_;
    ListenerId nextListenerId_ = 1;
    Store store_;
};

}  // namespace engine
