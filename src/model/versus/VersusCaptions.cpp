/*
 * Looks up the fixed texts of the versus screens by caption and picks the column for the language
 * in use. The columns are matched by position alone, so each row must list its texts in the order
 * given above the table; a text left out shifts the later ones into the wrong language. A new
 * caption needs an enumerator, a row, a higher row count and an entry in kAllVersusCaptions.
 * GetShownPlayerName builds on the same lookup to translate the placeholder for an unnamed player.
 */
#include "versus/VersusCaptions.h"

#include "text/CaptionTable.h"

#include <array>
#include <utility>

namespace {

using Row = std::pair<VersusCaption, CaptionRow>;

// Columns: English, Vietnamese, Arabic, Chinese (Simplified), Chinese (Traditional), German, Hindi,
// Japanese, Korean, Malay, French, Portuguese, Portuguese2, Russian, SpanishLatin, Spanish, Thai.
constexpr std::array<Row, 15> kCaptions = {{
    {VersusCaption::Battle,
     {"Battle", "Đối đầu", "مواجهة", "对战", "對戰", "Duell", "मुकाबला", "バトル", "대결", "Pertarungan", "Duel",
      "Batalha", "Batalha", "Битва", "Batalla", "Batalla", "ประลอง"}},
    {VersusCaption::FindingOpponent,
     {"Finding an opponent", "Đang tìm đối thủ", "جارٍ البحث عن منافس", "正在寻找对手", "正在尋找對手",
      "Gegner wird gesucht", "प्रतिद्वंद्वी खोजा जा रहा है", "対戦相手を探しています", "상대를 찾는 중",
      "Mencari lawan", "Recherche d'un adversaire", "Procurando um oponente", "À procura de um adversário",
      "Поиск соперника", "Buscando un rival", "Buscando un rival", "กำลังหาคู่แข่ง"}},
    {VersusCaption::Bet,
     {"Bet", "Cược", "الرهان", "赌注", "賭注", "Einsatz", "दांव", "ベット", "베팅", "Taruhan", "Mise", "Aposta",
      "Aposta", "Ставка", "Apuesta", "Apuesta", "เดิมพัน"}},
    {VersusCaption::ChampionLeague,
     {"Champion League", "Giải vô địch", "دوري الأبطال", "冠军联赛", "冠軍聯賽", "Meisterliga", "चैंपियन लीग",
      "チャンピオンリーグ", "챔피언 리그", "Liga Juara", "Ligue des champions", "Liga dos Campeões",
      "Liga dos Campeões", "Лига чемпионов", "Liga de Campeones", "Liga de Campeones", "ลีกแชมเปียน"}},
    {VersusCaption::Quit,
     {"Quit", "Thoát", "انسحاب", "退出", "退出", "Aufgeben", "छोड़ें", "棄権", "기권", "Keluar", "Abandonner",
      "Desistir", "Desistir", "Выйти", "Abandonar", "Abandonar", "ออก"}},
    {VersusCaption::Champion,
     {"Champion", "Nhà vô địch", "البطل", "冠军", "冠軍", "Champion", "चैंपियन", "チャンピオン", "챔피언", "Juara",
      "Champion", "Campeão", "Campeão", "Чемпион", "Campeón", "Campeón", "แชมเปียน"}},
    {VersusCaption::NextMatch,
     {"Next match", "Trận tiếp theo", "المباراة التالية", "下一场比赛", "下一場比賽", "Nächstes Match",
      "अगला मुकाबला", "次の試合", "다음 경기", "Perlawanan seterusnya", "Prochain match", "Próxima partida",
      "Próxima partida", "Следующий матч", "Próximo partido", "Próximo partido", "แมตช์ถัดไป"}},
    {VersusCaption::Home,
     {"Home", "Trang chủ", "الرئيسية", "主页", "主頁", "Start", "होम", "ホーム", "홈", "Utama", "Accueil", "Início",
      "Início", "Домой", "Inicio", "Inicio", "หน้าหลัก"}},
    {VersusCaption::BackHomeIn,
     {"Back home in", "Về trang chủ sau", "العودة إلى الرئيسية بعد", "返回主页", "返回主頁", "Zurück in",
      "होम पर वापसी", "ホームに戻るまで", "홈으로 돌아가기까지", "Kembali dalam", "Retour dans", "Voltando em",
      "Regresso em", "Возврат через", "Regreso en", "Vuelta en", "กลับหน้าหลักใน"}},
    {VersusCaption::Versus,
     {"VS", "VS", "ضد", "VS", "VS", "VS", "बनाम", "VS", "VS", "lwn", "VS", "VS", "VS", "против", "VS", "VS",
      "ปะทะ"}},
    {VersusCaption::NoName,
     {"NoName", "Chưa đặt tên", "بلا اسم", "无名", "無名", "Namenlos", "बेनाम", "名無し", "이름 없음",
      "Tanpa Nama", "Sans nom", "Sem nome", "Sem nome", "Без имени", "Sin nombre", "Sin nombre", "ไม่มีชื่อ"}},
    {VersusCaption::Win,
     {"WIN", "THẮNG", "فوز", "胜利", "勝利", "SIEG", "जीत", "勝ち", "승리", "MENANG", "VICTOIRE", "VITÓRIA",
      "VITÓRIA", "ПОБЕДА", "VICTORIA", "VICTORIA", "ชนะ"}},
    {VersusCaption::Lose,
     {"LOSE", "THUA", "خسارة", "失败", "失敗", "NIEDERLAGE", "हार", "負け", "패배", "KALAH", "DÉFAITE", "DERROTA",
      "DERROTA", "ПОРАЖЕНИЕ", "DERROTA", "DERROTA", "แพ้"}},
    {VersusCaption::PointsLabel,
     {"Point : ", "Điểm : ", "النقاط : ", "得分 : ", "得分 : ", "Punkte : ", "अंक : ", "ポイント : ", "점수 : ",
      "Mata : ", "Points : ", "Pontos : ", "Pontos : ", "Очки : ", "Puntos : ", "Puntos : ", "คะแนน : "}},
    {VersusCaption::ComboLabel,
     {"Combo : ", "Chuỗi : ", "كومبو : ", "连击 : ", "連擊 : ", "Combo : ", "कॉम्बो : ", "コンボ : ", "콤보 : ",
      "Kombo : ", "Combo : ", "Combo : ", "Combo : ", "Комбо : ", "Combo : ", "Combo : ", "คอมโบ : "}},
}};

}  // namespace

// Returns a fresh string at each call, so text already on a screen does not follow a later change
// of language until it is asked for again. PointsLabel and ComboLabel end in a colon with a space
// on each side, so a number can be appended directly. The result varies with the language and is
// fit for display, not for comparing or storing.
std::string GetVersusCaption(VersusCaption caption) {
    // The result is a pointer because the search can come back without a row, as it would for an
    // enumerator that was added without one.
    const CaptionRow* row = FindCaptionRow<VersusCaption>(kCaptions, caption);
    // The null test must come before the dereference; a caption without a row shows as empty text
    // instead of crashing the screen.
    return row ? StringDictionary::DetechLanguage(*row) : std::string();
}

// Translates on display only: the stored name is left untouched, so the placeholder can appear in
// another language after a switch. Use the stored name, not this result, wherever the player's
// name is saved or compared.
std::string GetShownPlayerName(const std::string& storedName) {
    // The default the stored settings give an unnamed player; a name the player typed stays as typed.
    static constexpr const char* kDefaultName = "NoName";
    // An empty name counts as unnamed too. The comparison is exact and case-sensitive, so "NoName"
    // becomes "Namenlos" in German while "noname" is returned unchanged.
    return storedName.empty() || storedName == kDefaultName ? GetVersusCaption(VersusCaption::NoName) : storedName;
}
