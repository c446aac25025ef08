/*
 * Supplies the medal panel's texts from constant rows, one text per language. Panel captions are
 * chosen by a switch, rank names by a search keyed on the rank, and both end in the string
 * dictionary, which picks the text for the current language. Nothing is cached between calls.
 */
#include "rewards/medals/MedalCaptions.h"

#include "text/CaptionTable.h"

namespace {

// The position of a text decides its language, in the same order for every row here: English
// first, Thai last. Swapping two entries would still compile but show the wrong language.
constexpr CaptionRow kRanks = {"Ranks",  "Cấp bậc", "الرتب",  "等级",    "等級",  "Ränge",
                        "रैंक",     "ランク",  "등급",   "Pangkat", "Rangs", "Níveis",
                        "Níveis", "Ранги",   "Rangos", "Rangos",  "อันดับ"};
// Portuguese and Spanish take two places each, so their repeated texts must stay; dropping one
// would shift the entries after it.
constexpr CaptionRow kEarnStars = {"Earn stars to rank up",
                            "Kiếm sao để lên hạng",
                            "اجمع النجوم لترتقي",
                            "收集星星来升级",
                            "收集星星來升級",
                            "Sammle Sterne zum Aufsteigen",
                            "रैंक बढ़ाने के लिए सितारे कमाएँ",
                            "スターを集めてランクアップ",
                            "별을 모아 등급을 올리세요",
                            "Kumpul bintang untuk naik pangkat",
                            "Gagnez des étoiles pour monter",
                            "Ganhe estrelas para subir",
                            "Ganhe estrelas para subir",
                            "Собирайте звёзды, чтобы расти",
                            "Gana estrellas para subir",
                            "Gana estrellas para subir",
                            "สะสมดาวเพื่อเลื่อนอันดับ"};

// The English names are the ranks' own.
constexpr std::pair<PlayerRank, CaptionRow> kRankNames[] = {
    {PlayerRank::Noob,
     {"Noob", "Tân binh", "مبتدئ", "新手", "新手", "Neuling", "नौसिखिया", "ビギナー", "초보", "Pemula", "Débutant",
      "Novato", "Novato", "Новичок", "Novato", "Novato", "มือใหม่"}},
    {PlayerRank::Advance,
     {"Advance", "Khá", "متقدم", "进阶", "進階", "Fortgeschritten", "उन्नत", "アドバンス", "상급", "Mahir",
      "Avancé", "Avançado", "Avançado", "Продвинутый", "Avanzado", "Avanzado", "ขั้นสูง"}},
    {PlayerRank::Veteran,
     {"Veteran", "Kỳ cựu", "محترف", "老手", "老手", "Veteran", "अनुभवी", "ベテラン", "베테랑", "Veteran",
      "Vétéran", "Veterano", "Veterano", "Ветеран", "Veterano", "Veterano", "ผู้ช่ำชอง"}},
    {PlayerRank::Master,
     {"Master", "Bậc thầy", "خبير", "大师", "大師", "Meister", "मास्टर", "マスター", "마스터", "Pakar", "Maître",
      "Mestre", "Mestre", "Мастер", "Maestro", "Maestro", "ปรมาจารย์"}},
    {PlayerRank::Legend,
     {"Legend", "Huyền thoại", "أسطورة", "传奇", "傳奇", "Legende", "लीजेंड", "レジェンド", "전설", "Legenda",
      "Légende", "Lenda", "Lenda", "Легенда", "Leyenda", "Leyenda", "ตำนาน"}},
};

}  // namespace

std::string GetRankName(PlayerRank rank) {
    const CaptionRow* row = FindCaptionRow<PlayerRank>(kRankNames, rank);
    // A rank without a row still gets a name, taken from GetName and therefore the same in every
    // language. For Master the row is found, so German shows "Meister".
    return row ? StringDictionary::DetechLanguage(*row) : std::string(GetName(rank));
}

std::string GetMedalCaption(MedalCaption caption) {
    // There is no default label, so a compiler that warns about unhandled enumerators can point
    // out a caption added without a case.
    switch (caption) {
        case MedalCaption::Ranks:
            return StringDictionary::DetechLanguage(kRanks);
        case MedalCaption::EarnStars:
            return StringDictionary::DetechLanguage(kEarnStars);
    }
    return {};
}
