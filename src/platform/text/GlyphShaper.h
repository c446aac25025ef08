#pragma once
#include "platform/text/FontCatalog.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace platform {

// The glyph ids HarfBuzz gives for a run in one face, in visual order, with the run's script,
// direction and language. Drawing goes through SDL_ttf; this is the check on what its shaping must
// produce (joined Arabic forms, Indic conjuncts). Empty when the face's file cannot be read.
std::vector<uint32_t> ShapeGlyphs(const FontFace& face, std::string_view utf8, ScriptTag script,
                                  bool rightToLeft, std::string_view language);

}  // namespace platform
