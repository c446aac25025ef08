/*
 * Keeps the reward panels' captions in one constant table keyed by enum value and returns them in
 * the current language. A lookup goes from the enum value to its row through FindCaptionRow, then
 * from the row to one text through StringDictionary::DetechLanguage. The day caption takes the
 * same path and then has its "#" mark filled with a number. Nothing is cached, so a language
 * change shows at the next call, while strings handed out earlier stay as they were.
 */
#include "rewards/ui/RewardCaptions.h"

#include <span>
#include <utility>

#include "text/CaptionTable.h"

namespace {

// Columns: English, Vietnamese, Arabic, Chinese (Simplified), Chinese (Traditional), German, Hindi,
// Japanese, Korean, Malay, French, Portuguese, Portuguese2, Russian, SpanishLatin, Spanish, Thai.
constexpr std::pair<RewardCaption, CaptionRow> kCaptions[] = {
    {RewardCaption::Quests,
     {"Quests", "Nhiệm vụ", "المهام", "任务", "任務", "Aufgaben", "क्वेस्ट", "クエスト", "퀘스트", "Misi",
      "Quêtes", "Missões", "Missões", "Задания", "Misiones", "Misiones", "ภารกิจ"}},
    {RewardCaption::DailyRewards,
     {"Daily Rewards", "Quà hằng ngày", "المكافآت اليومية", "每日奖励", "每日獎勵", "Tägliche Belohnungen",
      "दैनिक इनाम", "デイリー報酬", "일일 보상", "Ganjaran Harian", "Récompenses du jour", "Recompensas diárias",
      "Recompensas diárias", "Ежедневные награды", "Recompensas diarias", "Recompensas diarias",
      "รางวัลประจำวัน"}},
    {RewardCaption::Collect,
     {"Collect", "Nhận", "استلام", "领取", "領取", "Abholen", "लें", "受け取る", "받기", "Ambil", "Récupérer",
      "Coletar", "Coletar", "Забрать", "Recoger", "Recoger", "รับ"}},
    {RewardCaption::CollectDouble,
     {"Collect x2", "Nhận x2", "استلام ×2", "领取 x2", "領取 x2", "Abholen x2", "x2 लें", "2倍受け取る",
      "2배 받기", "Ambil x2", "Récupérer x2", "Coletar x2", "Coletar x2", "Забрать x2", "Recoger x2",
      "Recoger x2", "รับ x2"}},
    {RewardCaption::LuckySpin,
     {"Lucky Spin", "Vòng quay may mắn", "الدوران المحظوظ", "幸运转盘", "幸運轉盤", "Glücksrad", "लकी स्पिन",
      "ラッキースピン", "행운의 스핀", "Putaran Bertuah", "Roue de la chance", "Giro da sorte", "Giro da sorte",
      "Колесо удачи", "Giro de la suerte", "Giro de la suerte", "วงล้อนำโชค"}},
    {RewardCaption::Spin,
     {"Spin", "Quay", "دوران", "旋转", "旋轉", "Drehen", "स्पिन", "スピン", "스핀", "Putar", "Tourner", "Girar",
      "Girar", "Крутить", "Girar", "Girar", "หมุน"}},
    {RewardCaption::FreeSpin,
     {"Free spin", "Quay miễn phí", "دوران مجاني", "免费旋转", "免費旋轉", "Gratis drehen", "मुफ़्त स्पिन",
      "無料スピン", "무료 스핀", "Putaran percuma", "Tour gratuit", "Giro grátis", "Giro grátis",
      "Бесплатно", "Giro gratis", "Giro gratis", "หมุนฟรี"}},
    {RewardCaption::FreeSpinsLeft,
     {"Free spins today", "Lượt miễn phí hôm nay", "الدورات المجانية اليوم", "今日免费次数", "今日免費次數",
      "Gratis-Drehungen heute", "आज की मुफ़्त स्पिन", "本日の無料スピン", "오늘의 무료 스핀",
      "Putaran percuma hari ini", "Tours gratuits du jour", "Giros grátis hoje", "Giros grátis hoje",
      "Бесплатно сегодня", "Giros gratis hoy", "Giros gratis hoy", "หมุนฟรีวันนี้"}},
    {RewardCaption::Shop,
     {"Shop", "Cửa hàng", "المتجر", "商店", "商店", "Shop", "दुकान", "ショップ", "상점", "Kedai", "Boutique",
      "Loja", "Loja", "Магазин", "Tienda", "Tienda", "ร้านค้า"}},
    {RewardCaption::Trails,
     {"Trails", "Vệt sáng", "الأثر", "拖尾", "拖尾", "Spuren", "ट्रेल", "トレイル", "궤적", "Jejak", "Traînées",
      "Rastros", "Rastros", "Следы", "Estelas", "Estelas", "เส้นแสง"}},
    {RewardCaption::Skins,
     {"Skins", "Giao diện nốt", "الأشكال", "皮肤", "外觀", "Skins", "स्किन", "スキン", "스킨", "Kulit", "Skins",
      "Visuais", "Visuais", "Скины", "Aspectos", "Aspectos", "สกิน"}},
    {RewardCaption::Themes,
     {"Themes", "Chủ đề", "السمات", "主题", "主題", "Themen", "थीम", "テーマ", "테마", "Tema", "Thèmes", "Temas",
      "Temas", "Темы", "Temas", "Temas", "ธีม"}},
    {RewardCaption::Sounds,
     {"Sounds", "Âm thanh", "الأصوات", "音效", "音效", "Klänge", "ध्वनियाँ", "サウンド", "사운드", "Bunyi", "Sons",
      "Sons", "Sons", "Звуки", "Sonidos", "Sonidos", "เสียง"}},
    {RewardCaption::Equip,
     {"Equip", "Trang bị", "تجهيز", "装备", "裝備", "Anlegen", "पहनें", "装備", "장착", "Pakai", "Équiper",
      "Equipar", "Equipar", "Надеть", "Equipar", "Equipar", "ใช้งาน"}},
    {RewardCaption::InUse,
     {"In use", "Đang dùng", "قيد الاستخدام", "使用中", "使用中", "Aktiv", "उपयोग में", "使用中", "사용 중",
      "Sedang guna", "Utilisé", "Em uso", "Em uso", "Используется", "En uso", "En uso", "กำลังใช้"}},
    {RewardCaption::Avatars,
     {"Avatars", "Ảnh đại diện", "الصور الرمزية", "头像", "頭像", "Avatare", "अवतार", "アバター", "아바타",
      "Avatar", "Avatars", "Avatares", "Avatares", "Аватары", "Avatares", "Avatares", "อวาตาร์"}},
    {RewardCaption::ChangeName,
     {"Change name", "Đổi tên", "تغيير الاسم", "改名", "改名", "Namen ändern", "नाम बदलें", "名前を変更",
      "이름 변경", "Tukar nama", "Changer de nom", "Mudar nome", "Mudar nome", "Сменить имя", "Cambiar nombre",
      "Cambiar nombre", "เปลี่ยนชื่อ"}},
    {RewardCaption::Records,
     {"My Records", "Kỷ lục của tôi", "أرقامي القياسية", "我的纪录", "我的紀錄", "Meine Rekorde", "मेरे रिकॉर्ड",
      "自己ベスト", "나의 기록", "Rekod Saya", "Mes records", "Meus recordes", "Meus recordes", "Мои рекорды",
      "Mis récords", "Mis récords", "สถิติของฉัน"}},
    {RewardCaption::Total,
     {"Total", "Tổng", "المجموع", "总计", "總計", "Gesamt", "कुल", "合計", "합계", "Jumlah", "Total", "Total",
      "Total", "Всего", "Total", "Total", "รวม"}},
    {RewardCaption::NoRecords,
     {"Finish a song to set your first record", "Hoàn thành một bài để lập kỷ lục đầu tiên",
      "أكمل أغنية لتسجّل أول رقم قياسي", "完成一首歌，创下你的第一个纪录", "完成一首歌，創下你的第一個紀錄",
      "Beende einen Song für deinen ersten Rekord", "पहला रिकॉर्ड बनाने के लिए एक गाना पूरा करें",
      "曲をクリアして最初の記録を作ろう", "곡을 완주해 첫 기록을 세우세요", "Tamatkan lagu untuk rekod pertama",
      "Terminez une chanson pour votre premier record", "Termine uma música para seu primeiro recorde",
      "Termine uma música para seu primeiro recorde", "Пройдите песню, чтобы поставить рекорд",
      "Termina una canción para tu primer récord", "Termina una canción para tu primer récord",
      "เล่นจบหนึ่งเพลงเพื่อสร้างสถิติแรก"}},
    {RewardCaption::Done,
     {"Done", "Xong", "تم", "已完成", "已完成", "Erledigt", "पूरा", "達成", "완료", "Selesai", "Terminé",
      "Concluída", "Concluída", "Готово", "Hecho", "Hecho", "สำเร็จ"}},
    {RewardCaption::Day,
     {"Day #", "Ngày #", "اليوم #", "第#天", "第#天", "Tag #", "दिन #", "#日目", "#일차", "Hari #", "Jour #",
      "Dia #", "Dia #", "День #", "Día #", "Día #", "วันที่ #"}},
};

}  // namespace

// Returns the text as stored, with any mark still in it: asking for RewardCaption::Day directly
// gives "Day #" in English. Use GetDayCaption when the number is wanted. A new enum value needs a
// row in kCaptions and an entry in kAllRewardCaptions; the compiler asks for neither.
std::string GetRewardCaption(RewardCaption caption) {
    // The span takes its length from the array, so adding a row to kCaptions needs no count to be
    // changed here.
    const std::span<const std::pair<RewardCaption, CaptionRow>> table(kCaptions);
    // Rows are found by key, not by position, so their order in kCaptions need not follow the
    // enum. The first match wins, and a second row with the same key would never be reached. The
    // pointer refers into kCaptions itself, which lives as long as the program, so it is valid to
    // read after the search has returned.
    if (const CaptionRow* row = FindCaptionRow<RewardCaption>(table, caption))
        return StringDictionary::DetechLanguage(*row);
    // Reached only by a value that has no row. The caller gets an empty text rather than an error,
    // so a forgotten row shows up as a blank caption.
    return {};
}

// The number is printed just as passed, with no shift from a zero-based index and no range check:
// 3 gives "Day 3" in English and "Tag 3" in German, and 0 would give "Day 0".
std::string GetDayCaption(int day) {
    std::string caption = GetRewardCaption(RewardCaption::Day);
    // The mark is searched for because its place depends on the language: it ends "Day #" but
    // starts "#日目", which becomes "3日目" for day 3. The texts are UTF-8, where the byte of "#"
    // never occurs inside a longer character, so a plain byte search is enough. Only the first
    // mark is replaced, so a translation should hold exactly one. Without the check, a text
    // lacking the mark would make replace throw; with it, the text is returned without a number.
    if (const size_t at = caption.find('#'); at != std::string::npos)
        caption.replace(at, 1, std::to_string(day));
    return caption;
}
