/*
 * Shapes one run directly with HarfBuzz and keeps just the glyph ids, creating and releasing every
 * HarfBuzz object within the call.
 */
#include "platform/text/GlyphShaper.h"

#include <hb.h>

#include <string>

namespace platform {

std::vector<uint32_t> ShapeGlyphs(const FontFace& face, std::string_view utf8, ScriptTag script,
                                  bool rightToLeft, std::string_view language) {
    std::vector<uint32_t> glyphs;
    hb_blob_t* blob = hb_blob_create_from_file_or_fail(face.file.c_str());
    if (!blob)
        return glyphs;
    hb_face_t* hbFace = hb_face_create(blob, static_cast<unsigned>(face.index));
    hb_font_t* font = hb_font_create(hbFace);
    hb_buffer_t* buffer = hb_buffer_create();
    // Offset 0 and the full length make the whole string the item, so no outside context affects
    // how letters join at its ends.
    hb_buffer_add_utf8(buffer, utf8.data(), static_cast<int>(utf8.size()), 0, static_cast<int>(utf8.size()));
    hb_buffer_set_script(buffer, hb_script_from_iso15924_tag(script));
    hb_buffer_set_direction(buffer, rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    const std::string tag(language);
    hb_buffer_set_language(buffer, hb_language_from_string(tag.c_str(), static_cast<int>(tag.size())));
    hb_shape(font, buffer, nullptr, 0);
    unsigned count = 0;
    // After shaping, `codepoint` holds a glyph index instead of a character. The array belongs to
    // the buffer, so the ids are copied before it is destroyed.
    const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
    for (unsigned i = 0; i < count; ++i) glyphs.push_back(info[i].codepoint);
    hb_buffer_destroy(buffer);
    hb_font_destroy(font);
    hb_face_destroy(hbFace);
    hb_blob_destroy(blob);
    return glyphs;
}

}  // namespace platform
