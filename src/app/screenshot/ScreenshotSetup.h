#pragma once
#include <string>

namespace app {

// What every screenshot checks and sets before it runs: a picture size between 64 × 64 and
// 7680 × 4320 (else false with the reason in `error`), and the language asked for, stored as the
// player's own choice (false when the text table has no such language; empty keeps the folder's).
bool CheckSize(int width, int height, std::string& error);
bool ChooseLanguage(const std::string& language);

}  // namespace app
