#pragma once
#include "text/strings/TextRow.h"

// Rank titles by total stars, also the section headings of the song list. Shown in capitals where
// the script has them.
namespace text_rows {

inline constexpr FullRow STRING_300 = Translations(  // fewer than 10 stars
    "BEGINNER",                                      // English
    "NGƯỜI MỚI",                                     // Vietnamese
    "مبتدئ",                                         // Arabic
    "新手",                                          // Chinese (Simplified)
    "新手",                                          // Chinese (Traditional)
    "ANFÄNGER",                                      // German
    "शुरुआती",                                         // Hindi
    "ビギナー",                                      // Japanese
    "초보자",                                        // Korean
    "PEMULA",                                        // Malay
    "DÉBUTANT",                                      // French
    "INICIANTE",                                     // Portuguese
    "INICIANTE",                                     // Portuguese2
    "НОВИЧОК",                                       // Russian
    "PRINCIPIANTE",                                  // SpanishLatin
    "PRINCIPIANTE",                                  // Spanish
    "มือใหม่"                                          // Thai
);

inline constexpr FullRow STRING_301 = Translations(  // 10 stars or more
    "AMATEUR",                                       // English
    "NGHIỆP DƯ",                                     // Vietnamese
    "هاوٍ",                                           // Arabic
    "业余",                                          // Chinese (Simplified)
    "業餘",                                          // Chinese (Traditional)
    "AMATEUR",                                       // German
    "शौकिया",                                        // Hindi
    "アマチュア",                                    // Japanese
    "아마추어",                                      // Korean
    "AMATUR",                                        // Malay
    "AMATEUR",                                       // French
    "AMADOR",                                        // Portuguese
    "AMADOR",                                        // Portuguese2
    "ЛЮБИТЕЛЬ",                                      // Russian
    "AFICIONADO",                                    // SpanishLatin
    "AFICIONADO",                                    // Spanish
    "มือสมัครเล่น"                                      // Thai
);

inline constexpr FullRow STRING_302 = Translations(  // 40 stars or more; the professional rank
    "PROFESSION",                                    // English
    "CHUYÊN NGHIỆP",                                 // Vietnamese
    "محترف",                                         // Arabic
    "专业",                                          // Chinese (Simplified)
    "專業",                                          // Chinese (Traditional)
    "PROFI",                                         // German
    "पेशेवर",                                          // Hindi
    "プロ",                                          // Japanese
    "프로",                                          // Korean
    "PROFESIONAL",                                   // Malay
    "PROFESSIONNEL",                                 // French
    "PROFISSIONAL",                                  // Portuguese
    "PROFISSIONAL",                                  // Portuguese2
    "ПРОФИ",                                         // Russian
    "PROFESIONAL",                                   // SpanishLatin
    "PROFESIONAL",                                   // Spanish
    "มืออาชีพ"                                         // Thai
);

inline constexpr FullRow STRING_303 = Translations(  // 70 stars or more; the superstar rank
    "SUPPER STAR",                                   // English
    "SIÊU SAO",                                      // Vietnamese
    "نجم خارق",                                      // Arabic
    "超级巨星",                                      // Chinese (Simplified)
    "超級巨星",                                      // Chinese (Traditional)
    "SUPERSTAR",                                     // German
    "सुपरस्टार",                                       // Hindi
    "スーパースター",                                // Japanese
    "슈퍼스타",                                      // Korean
    "BINTANG SUPER",                                 // Malay
    "SUPERSTAR",                                     // French
    "SUPERESTRELA",                                  // Portuguese
    "SUPERESTRELA",                                  // Portuguese2
    "СУПЕРЗВЕЗДА",                                   // Russian
    "SUPERESTRELLA",                                 // SpanishLatin
    "SUPERESTRELLA",                                 // Spanish
    "ซูเปอร์สตาร์"                                      // Thai
);

}  // namespace text_rows
