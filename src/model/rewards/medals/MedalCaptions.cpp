#include "rewards/medals/MedalCaptions.h"

#include "text/CaptionTable.h"

namespace {

constexpr CaptionRow kRanks = {"Ranks",  "Cấp bậc", "الرتب",  "等级",    "等級",  "Ränge",
                        "रैंक",     "ランク",  "등급",   "Pangkat", "Rangs", "Níveis",
                        "Níveis", "Ранги",   "Rangos", "Rangos",  "อันดับ"};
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

}  // namespace

std::string GetMedalCaption(MedalCaption caption) {
    switch (caption) {
        case MedalCaption::Ranks:
            return StringDictionary::DetechLanguage(kRanks);
        case MedalCaption::EarnStars:
            return StringDictionary::DetechLanguage(kEarnStars);
    }
    return {};
}
