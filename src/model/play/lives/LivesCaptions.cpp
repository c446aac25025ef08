/*
 * Picks the row of texts for a lives caption and lets the string dictionary choose the entry for
 * the current language. The rows are constants and the choice is made on each call, so nothing
 * here has to be refreshed after a language change.
 */
#include "play/lives/LivesCaptions.h"

#include "text/CaptionTable.h"

namespace {


// Entries are matched to languages by position alone, so Portuguese and Spanish each fill two
// neighbouring places even where the words are equal.
constexpr CaptionRow kMoreLives = {
    "More lives", "Thêm mạng",     "المزيد من الأرواح", "更多生命",     "更多生命",     "Mehr Leben",
    "और जीवन",    "ライフを追加",  "생명 추가",         "Tambah nyawa", "Plus de vies", "Mais vidas",
    "Mais vidas", "Больше жизней", "Más vidas",         "Más vidas",    "เพิ่มชีวิต"};
constexpr CaptionRow kNextLifeIn = {
    "Next life in",    "Mạng tiếp theo sau",    "الحياة التالية بعد", "下一条生命还需",
    "下一條生命還需",  "Nächstes Leben in",     "अगला जीवन",          "次のライフまで",
    "다음 생명까지",   "Nyawa seterusnya",      "Prochaine vie dans", "Próxima vida em",
    "Próxima vida em", "Следующая жизнь через", "Próxima vida en",    "Próxima vida en",
    "ชีวิตถัดไปใน"};
constexpr CaptionRow kWatch = {"Watch",    "Xem",      "شاهد", "观看",   "觀看",     "Ansehen",
                        "देखें",       "見る",     "시청", "Tonton", "Regarder", "Ver",
                        "Assistir", "Смотреть", "Ver",  "Ver",    "ดู"};

}  // namespace

std::string GetLivesCaption(LivesCaption caption) {
    switch (caption) {
        case LivesCaption::MoreLives:
            return StringDictionary::DetechLanguage(kMoreLives);
        case LivesCaption::NextLifeIn:
            return StringDictionary::DetechLanguage(kNextLifeIn);
        case LivesCaption::Watch:
            return StringDictionary::DetechLanguage(kWatch);
    }
    // Reached only by a value outside the enumerators.
    return {};
}
