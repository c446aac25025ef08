/*
 * Translates a spin gift's name by matching its authored English text against a constant table and
 * letting StringDictionary pick the column of the current language. A row's strings must stand in
 * the column order given above the table, because only their position ties them to a language. A
 * row with too few strings still compiles: its last columns are then empty and show as blank,
 * without falling back to English.
 */
#include "rewards/spin/SpinGiftNames.h"

#include <string_view>
#include <utility>

#include "text/CaptionTable.h"

namespace {

// Columns: English, Vietnamese, Arabic, Chinese (Simplified), Chinese (Traditional), German, Hindi,
// Japanese, Korean, Malay, French, Portuguese, Portuguese2, Russian, SpanishLatin, Spanish, Thai.
constexpr std::pair<std::string_view, CaptionRow> kNames[] = {
    {"Pocket Change",
     {"Pocket Change", "Tiền lẻ", "فكة", "零钱", "零錢", "Kleingeld", "खुले पैसे", "おこづかい", "용돈",
      "Duit Syiling", "Petite monnaie", "Trocados", "Trocados", "Мелочь", "Monedas sueltas", "Calderilla",
      "เงินทอน"}},
    {"Coin Pouch",
     {"Coin Pouch", "Túi xu", "كيس العملات", "钱袋", "錢袋", "Münzbeutel", "सिक्कों की थैली", "コイン袋",
      "동전 주머니", "Uncang Syiling", "Bourse", "Bolsa de moedas", "Bolsa de moedas", "Кошелёк",
      "Bolsa de monedas", "Bolsa de monedas", "ถุงเหรียญ"}},
    {"Spare Heart",
     {"Spare Heart", "Tim dự phòng", "قلب إضافي", "备用爱心", "備用愛心", "Ersatzherz", "अतिरिक्त दिल",
      "予備のハート", "여분의 하트", "Jantung Simpanan", "Cœur de rechange", "Coração extra", "Coração extra",
      "Запасное сердце", "Corazón extra", "Corazón de repuesto", "หัวใจสำรอง"}},
    {"Mystery Avatar",
     {"Mystery Avatar", "Ảnh đại diện bí ẩn", "صورة رمزية غامضة", "神秘头像", "神秘頭像", "Mystery-Avatar",
      "रहस्यमय अवतार", "ミステリーアバター", "미스터리 아바타", "Avatar Misteri", "Avatar mystère",
      "Avatar misterioso", "Avatar misterioso", "Загадочный аватар", "Avatar misterioso", "Avatar misterioso",
      "อวาตาร์ลึกลับ"}},
    {"Mystery Trail",
     {"Mystery Trail", "Vệt bí ẩn", "أثر غامض", "神秘拖尾", "神秘拖尾", "Mystery-Spur", "रहस्यमय लकीर",
      "ミステリートレイル", "미스터리 궤적", "Jejak Misteri", "Traînée mystère", "Rastro misterioso",
      "Rastro misterioso", "Загадочный след", "Estela misteriosa", "Estela misteriosa", "เส้นลึกลับ"}},
    {"Treasure Chest",
     {"Treasure Chest", "Rương báu", "صندوق الكنز", "宝箱", "寶箱", "Schatztruhe", "खज़ाने का संदूक", "宝箱",
      "보물 상자", "Peti Harta", "Coffre au trésor", "Baú do tesouro", "Baú do tesouro", "Сундук с сокровищами",
      "Cofre del tesoro", "Cofre del tesoro", "หีบสมบัติ"}},
    {"Mystery Theme",
     {"Mystery Theme", "Giao diện bí ẩn", "سمة غامضة", "神秘主题", "神秘主題", "Mystery-Thema", "रहस्यमय थीम",
      "ミステリーテーマ", "미스터리 테마", "Tema Misteri", "Thème mystère", "Tema misterioso", "Tema misterioso",
      "Загадочная тема", "Tema misterioso", "Tema misterioso", "ธีมลึกลับ"}},
    {"Mystery Skin",
     {"Mystery Skin", "Giao diện nốt bí ẩn", "مظهر غامض", "神秘皮肤", "神秘外觀", "Mystery-Skin",
      "रहस्यमय स्किन", "ミステリースキン", "미스터리 스킨", "Kulit Misteri", "Apparence mystère",
      "Visual misterioso", "Visual misterioso", "Загадочный облик", "Aspecto misterioso", "Aspecto misterioso",
      "สกินลึกลับ"}},
    {"Mystery Slash",
     {"Mystery Slash", "Nhát chém bí ẩn", "ضربة غامضة", "神秘斩击", "神秘斬擊", "Mystery-Hieb", "रहस्यमय वार",
      "ミステリースラッシュ", "미스터리 베기", "Tetakan Misteri", "Entaille mystère", "Corte misterioso",
      "Corte misterioso", "Загадочный удар", "Corte misterioso", "Corte misterioso", "ฟันลึกลับ"}},
    {"Heart Bundle",
     {"Heart Bundle", "Gói tim", "حزمة قلوب", "爱心礼包", "愛心禮包", "Herzpaket", "दिलों का बंडल",
      "ハートセット", "하트 묶음", "Berkas Jantung", "Lot de cœurs", "Pacote de corações", "Pacote de corações",
      "Набор сердец", "Paquete de corazones", "Lote de corazones", "ชุดหัวใจ"}},
    {"Jackpot",
     {"Jackpot", "Giải độc đắc", "الجائزة الكبرى", "头奖", "頭獎", "Hauptgewinn", "जैकपॉट", "大当たり", "잭팟",
      "Jackpot", "Gros lot", "Prémio máximo", "Prêmio máximo", "Джекпот", "Premio mayor", "Premio gordo",
      "แจ็กพอต"}},
};

}  // namespace

// The language is read at each call and the result is a fresh string, so a name already on screen
// keeps its old language until it is asked for again. For "Coin Pouch" with German current, the
// row is found by its key, column 5 is taken and "Münzbeutel" comes back.
std::string GetSpinGiftName(const GiftSpinInfo& gift) {
    // The match is exact, including case and blanks: "coin pouch" finds no row. Renaming a gift in
    // the catalogue therefore needs the same change to the key here, or its translations are no
    // longer found.
    for (const auto& [name, row] : kNames)
        if (name == gift.nameGift)
            return StringDictionary::DetechLanguage(row);
    // A gift without a row keeps its authored name in every language, so a new gift can be shown
    // before it has translations.
    return gift.nameGift;
}
