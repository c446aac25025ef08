#pragma once
#include "engine/math/Color.h"

// The game's colours and type sizes, in one place so every screen reads as one game. Colours are
// linear 0..1 RGBA; sizes are canvas units on the 1280 × 720 reference canvas.
namespace art {

namespace palette {
inline constexpr engine::Color kNight{0.055f, 0.063f, 0.118f};         // screen backdrop
inline constexpr engine::Color kPanel{0.118f, 0.129f, 0.224f, 0.96f};  // cards and popups
inline constexpr engine::Color kPanelRaised{0.176f, 0.192f, 0.322f};   // rows and fields on a card
inline constexpr engine::Color kDim{0.0f, 0.0f, 0.0f, 0.62f};          // behind a popup
inline constexpr engine::Color kAccent{0.204f, 0.859f, 0.945f};        // primary buttons, highlights
inline constexpr engine::Color kAccentDeep{0.086f, 0.447f, 0.765f};
inline constexpr engine::Color kHot{0.992f, 0.302f, 0.573f};   // combo, fever, emphasis
inline constexpr engine::Color kGold{1.0f, 0.78f, 0.2f};       // cash, stars, rewards
inline constexpr engine::Color kGood{0.365f, 0.882f, 0.494f};  // Perfect, success
inline constexpr engine::Color kWarn{1.0f, 0.62f, 0.2f};       // Great, caution
inline constexpr engine::Color kBad{0.957f, 0.282f, 0.306f};   // misses, bombs, danger
inline constexpr engine::Color kText{0.957f, 0.965f, 1.0f};
inline constexpr engine::Color kTextDim{0.62f, 0.655f, 0.8f};
inline constexpr engine::Color kTextOnAccent{0.035f, 0.071f, 0.141f};
}  // namespace palette

namespace fontsize {
inline constexpr float kHuge = 84;     // countdowns, the big score on the result panel
inline constexpr float kTitle = 46;    // panel titles
inline constexpr float kHeading = 34;  // section heads, button labels
inline constexpr float kBody = 27;     // running text, list rows
inline constexpr float kSmall = 21;    // captions, badges
}  // namespace fontsize

}  // namespace art
