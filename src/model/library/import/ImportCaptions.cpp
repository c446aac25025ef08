/*
 * Holds the own-music import's messages in a table, one row per caption and one text per language,
 * and looks them up on request. GetImportCaption finds the caption's row with FindCaptionRow and
 * lets StringDictionary::DetechLanguage choose a text from it. Texts are tied to languages by
 * position alone, so a row must follow the column order, or a text would appear under the wrong
 * language. The marks {1} and {2} are not filled in here, so the caller has to put the
 * difficulties in.
 */
#include "library/import/ImportCaptions.h"

#include <span>
#include <utility>

#include "text/CaptionTable.h"

namespace {

// Columns: English, Vietnamese, Arabic, Chinese (Simplified), Chinese (Traditional), German, Hindi,
// Japanese, Korean, Malay, French, Portuguese, Portuguese2, Russian, SpanishLatin, Spanish, Thai.
constexpr std::pair<ImportCaption, CaptionRow> kCaptions[] = {
    {ImportCaption::NoBeatsAtLevel,
     {"This song has no beats to cut at {1}. Play it at {2} instead?",
      "Bài này không có nhịp nào để chém ở mức {1}. Chơi ở mức {2} nhé?",
      "لا توجد في هذه الأغنية إيقاعات للقطع في مستوى {1}. هل تلعبها في مستوى {2}؟",
      "这首歌在{1}难度下没有可斩的节拍。改用{2}难度吗？",
      "這首歌在{1}難度下沒有可斬的節拍。改用{2}難度嗎？",
      "Dieser Song hat auf {1} keine Beats zum Schneiden. Stattdessen auf {2} spielen?",
      "इस गाने में {1} पर काटने को कोई बीट नहीं है। क्या इसे {2} पर खेलें?",
      "この曲には{1}で斬れるビートがありません。{2}で遊びますか？",
      "이 곡은 {1}에서 벨 비트가 없습니다. 대신 {2}(으)로 플레이할까요?",
      "Lagu ini tiada rentak untuk dipotong pada {1}. Main pada {2}?",
      "Cette chanson n'a aucun temps à trancher en {1}. Jouer en {2} ?",
      "Esta música não tem batidas para cortar em {1}. Jogar em {2}?",
      "Esta música não tem batidas para cortar no {1}. Jogar no {2}?",
      "В этой песне нет битов для разреза на уровне {1}. Сыграть на уровне {2}?",
      "Esta canción no tiene ritmos para cortar en {1}. ¿Jugarla en {2}?",
      "Esta canción no tiene ritmos que cortar en {1}. ¿Jugarla en {2}?",
      "เพลงนี้ไม่มีจังหวะให้ฟันในระดับ {1} เล่นระดับ {2} แทนไหม?"}},
    {ImportCaption::NoBeatsAnywhere,
     {"This song has no beats to cut at any difficulty, so it cannot be played.",
      "Bài này không có nhịp nào để chém ở bất kỳ mức nào nên không thể chơi.",
      "لا توجد في هذه الأغنية إيقاعات للقطع في أي مستوى، لذا لا يمكن لعبها.",
      "这首歌在任何难度下都没有可斩的节拍，无法游玩。",
      "這首歌在任何難度下都沒有可斬的節拍，無法遊玩。",
      "Dieser Song hat auf keiner Stufe Beats zum Schneiden und kann nicht gespielt werden.",
      "इस गाने में किसी भी स्तर पर काटने को कोई बीट नहीं है, इसलिए इसे खेला नहीं जा सकता।",
      "この曲にはどの難易度でも斬れるビートがないため、遊べません。",
      "이 곡은 어떤 난이도에서도 벨 비트가 없어 플레이할 수 없습니다.",
      "Lagu ini tiada rentak untuk dipotong pada mana-mana tahap, jadi tidak boleh dimainkan.",
      "Cette chanson n'a aucun temps à trancher, quelle que soit la difficulté : impossible d'y jouer.",
      "Esta música não tem batidas para cortar em nenhuma dificuldade, por isso não pode ser jogada.",
      "Esta música não tem batidas para cortar em nenhuma dificuldade, então não pode ser jogada.",
      "В этой песне нет битов для разреза ни на одном уровне, в неё нельзя сыграть.",
      "Esta canción no tiene ritmos para cortar en ninguna dificultad, así que no se puede jugar.",
      "Esta canción no tiene ritmos que cortar en ninguna dificultad, así que no se puede jugar.",
      "เพลงนี้ไม่มีจังหวะให้ฟันในทุกระดับ จึงเล่นไม่ได้"}},
};

}  // namespace

// The choice is made anew on each call and nothing is cached here. The text is returned by value,
// so one that a caller keeps stays in the language it was fetched in.
std::string GetImportCaption(ImportCaption caption) {
    // The span covers the whole table without copying it and takes its length from the array, so a
    // new row is searched with no other change here.
    const std::span<const std::pair<ImportCaption, CaptionRow>> table(kCaptions);
    if (const CaptionRow* row = FindCaptionRow<ImportCaption>(table, caption))
        return StringDictionary::DetechLanguage(*row);
    // Reached when no row matches, for example when a value was added to ImportCaption without its
    // row; the caller then gets an empty text.
    return {};
}
