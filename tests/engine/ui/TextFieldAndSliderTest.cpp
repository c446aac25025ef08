// Text entry (the editing rules, the focus of TextInput, the InputField) and the Slider.
#include "engine/Engine.h"
#include "engine/input/ScriptedFingers.h"
#include "engine/input/TextInput.h"
#include "engine/input/TouchInput.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextEditing.h"
#include "engine/ui/UiSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;
using namespace engine::ui;

namespace {

TEST(TextEditing, TypedTextIsOneLineOfValidCharactersWithinTheLimit) {
    struct Case {
        const char* start;
        std::string typed;
        size_t limit;
        const char* want;
    };
    const Case cases[] = {
        {"", "Mai", 0, "Mai"},
        {"Ng", "uyễn", 0, "Nguyễn"},      // two- and three-byte characters
        {"", "علي", 0, "علي"},            // right-to-left text is stored as typed
        {"abc", "defgh", 5, "abcde"},     // the limit counts characters
        {"日本", "語です", 3, "日本語"},  // ... not bytes
        {"",
         "a\nb\tc\rd\x7f"
         "e",
         0, "abcde"},                           // line breaks, tabs and DEL are dropped
        {"", "x\xC3(y", 0, "x(y"},              // a cut sequence is skipped
        {"", "\xC0\xAF\xED\xA0\x80z", 0, "z"},  // overlong forms and surrogates too
        {"", "🎵", 2, "🎵"},                      // four bytes, one character
        {"", " ", 0, " "},                      // a space is text like any other
    };
    for (const Case& c : cases) {
        std::string text = c.start;
        AppendTyped(text, c.typed, c.limit);
        EXPECT_EQ(text, c.want) << "typed '" << c.typed << "' after '" << c.start << "'";
    }
}

TEST(TextEditing, BackspaceRemovesWholeCharacters) {
    std::string text = "aé語🎵";
    std::vector<std::string> seen;
    while (EraseLastCodePoint(text)) seen.push_back(text);
    EXPECT_EQ(seen, (std::vector<std::string>{"aé語", "aé", "a", ""}));
    EXPECT_FALSE(EraseLastCodePoint(text));
}

// A 1280 × 720 screen with a canvas, scripted fingers and scripted typing.
class UiControlsTest : public ::testing::Test {
protected:
    UiControlsTest() {
        TouchInput::Get().SetSource(&fingers);
        UiSystem::Get().SetScreenSize({1280, 720});
        canvasObject = GameObject::Create("Canvas");
        canvasObject->AddComponent<Canvas>();
    }
    ~UiControlsTest() override { TouchInput::Get().SetSource(nullptr); }

    // A rectangle centred at `centre` (screen pixels) with a target image.
    GameObject* Box(const char* name, Vector2 centre, Vector2 size) {
        GameObject* object = GameObject::Create(name, &canvasObject->GetTransform());
        object->AddComponent<RectTransform>()->layout = {{0, 0}, {0, 0}, {0.5f, 0.5f}, centre, size};
        object->AddComponent<Image>()->raycastTarget = true;
        return object;
    }
    InputField* Field(const char* name, Vector2 centre) {
        GameObject* object = Box(name, centre, {400, 80});
        auto* field = object->AddComponent<InputField>();
        field->textComponent = GameObject::Create("Text", &object->GetTransform())->AddComponent<Text>();
        field->placeholder = GameObject::Create("Hint", &object->GetTransform())->AddComponent<Text>();
        return field;
    }
    void Frame() { engine.StepFrames(clock, 1); }
    void Tap(Vector2 at) {
        fingers.Press(1, at);
        Frame();
        fingers.Release(1);
        Frame();
    }

    ManualClock clock;
    Engine engine{clock};
    ScriptedFingers fingers;
    GameObject* canvasObject = nullptr;
    Object listener;
};

TEST_F(UiControlsTest, ATappedFieldTakesTheTypingUntilEnter) {
    InputField* name = Field("name", {640, 500});
    InputField* other = Field("other", {640, 200});
    name->characterLimit = 8;
    std::vector<std::string> changes, ended;
    name->onValueChanged.AddListener(&listener, [&](const std::string& t) { changes.push_back(t); });
    name->onEndEdit.AddListener(&listener, [&](const std::string& t) { ended.push_back(t); });
    TextInput& keyboard = TextInput::Get();
    Frame();

    keyboard.Type("lost");  // no field has the focus yet
    EXPECT_EQ(name->GetText(), "");
    EXPECT_TRUE(name->placeholder->GetGameObject().IsActiveSelf());

    Tap({640, 500});
    ASSERT_TRUE(name->IsFocused());
    EXPECT_FALSE(name->placeholder->GetGameObject().IsActiveSelf());
    keyboard.Type("Zoë");
    keyboard.Type(" Q");
    keyboard.PressKey(TextKey::Backspace);
    keyboard.Type("Kimura");  // cut at the limit
    EXPECT_EQ(name->GetText(), "Zoë Kimu");
    EXPECT_EQ(changes, (std::vector<std::string>{"Zoë", "Zoë Q", "Zoë ", "Zoë Kimu"}));
    EXPECT_EQ(other->GetText(), "");
    // The shown text carries the caret while focused, never the field's value.
    EXPECT_EQ(name->textComponent->text.rfind("Zoë Kimu", 0), 0u);

    keyboard.PressKey(TextKey::Enter);
    EXPECT_EQ(ended, std::vector<std::string>{"Zoë Kimu"});
    EXPECT_FALSE(name->IsFocused());
    EXPECT_EQ(name->textComponent->text, "Zoë Kimu");
    keyboard.Type("x");
    EXPECT_EQ(name->GetText(), "Zoë Kimu");

    // Tapping another field moves the focus; a hidden or destroyed field gives it up.
    Tap({640, 500});
    Tap({640, 200});
    EXPECT_FALSE(name->IsFocused());
    EXPECT_TRUE(other->IsFocused());
    other->GetGameObject().SetActive(false);
    EXPECT_FALSE(keyboard.HasFocus());
    Tap({640, 500});
    Destroy(&name->GetGameObject());
    Frame();
    EXPECT_FALSE(keyboard.HasFocus());
    keyboard.Type("after");  // nothing to deliver to, nothing breaks
    keyboard.PressKey(TextKey::Backspace);
}

TEST(Slider, ValueAcrossTheTrackIsClampedToItsRange) {
    struct Case {
        float x, want;
    };
    for (const Case c : {Case{100, 0}, Case{50, 0}, Case{300, 50}, Case{500, 100}, Case{900, 100}})
        EXPECT_FLOAT_EQ(SliderValueAt(c.x, 100, 500, 0, 100), c.want) << c.x;
    EXPECT_FLOAT_EQ(SliderValueAt(7, 10, 10, 0, 100), 0);  // a track of no width
}

TEST_F(UiControlsTest, SliderFollowsTheFingerAndShowsItsValue) {
    GameObject* track = Box("track", {640, 360}, {400, 40});  // 440..840 on screen
    auto* slider = track->AddComponent<Slider>();
    slider->maxValue = 100;
    slider->wholeNumbers = true;
    slider->fill = track->GetComponent<Image>();
    std::vector<float> values;
    slider->onValueChanged.AddListener(&listener, [&](float v) { values.push_back(v); });
    Frame();

    fingers.Press(1, {540, 360});  // a quarter along
    Frame();
    fingers.MoveTo(1, {741, 370});  // dragged past three quarters
    Frame();
    fingers.MoveTo(1, {2000, 370});  // off the end
    Frame();
    fingers.Release(1);
    Frame();
    EXPECT_EQ(values, (std::vector<float>{25, 75, 100}));
    EXPECT_FLOAT_EQ(slider->fill->GetFillAmount(), 1.0f);

    slider->SetValue(-5, /*notify=*/false);
    EXPECT_EQ(slider->GetValue(), 0);
    slider->SetValue(std::nanf(""));
    EXPECT_EQ(slider->GetValue(), 0);
    EXPECT_EQ(values.size(), 3u);  // neither was a change reported
}

}  // namespace
