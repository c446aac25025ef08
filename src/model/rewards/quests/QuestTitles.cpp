/*
 * Translates the authored title of a quest by using the title itself as the key. Each table entry
 * pairs an English title with a row of texts, one per language, and the string dictionary picks
 * the one for the current language. A title with no entry is shown as authored, so a quest can be
 * added to the catalogue before its translations exist. The table is constant and the lookup runs
 * on each call, so a change of language needs no update here.
 */
#include "rewards/quests/QuestTitles.h"

#include <string_view>
#include <utility>

#include "text/CaptionTable.h"

namespace {

// Columns: English, Vietnamese, Arabic, Chinese (Simplified), Chinese (Traditional), German, Hindi,
// Japanese, Korean, Malay, French, Portuguese, Portuguese2, Russian, SpanishLatin, Spanish, Thai.
constexpr std::pair<std::string_view, CaptionRow> kTitles[] = {
    {"Warm-up Streak",
     {"Warm-up Streak", "Chuỗi khởi động", "سلسلة الإحماء", "热身连击", "熱身連擊", "Aufwärm-Serie",
      "वार्म-अप स्ट्रीक", "ウォームアップ連続", "워밍업 연속", "Rentetan Pemanasan", "Série d'échauffement",
      "Sequência de aquecimento", "Sequência de aquecimento", "Разминочная серия", "Racha de calentamiento",
      "Racha de calentamiento", "สตรีควอร์มอัพ"}},
    {"Unbroken Rhythm",
     {"Unbroken Rhythm", "Nhịp không ngắt", "إيقاع متواصل", "不断的节奏", "不斷的節奏", "Ungebrochener Rhythmus",
      "अटूट लय", "途切れぬリズム", "끊기지 않는 리듬", "Irama Tanpa Henti", "Rythme ininterrompu",
      "Ritmo ininterrupto", "Ritmo ininterrupto", "Непрерывный ритм", "Ritmo ininterrumpido",
      "Ritmo ininterrumpido", "จังหวะไม่ขาดตอน"}},
    {"Score Chaser",
     {"Score Chaser", "Săn điểm", "مطارد النقاط", "追分者", "追分者", "Punktejäger", "स्कोर का पीछा",
      "スコアハンター", "점수 사냥꾼", "Pemburu Mata", "Chasseur de points", "Caçador de pontos",
      "Caçador de pontos", "Охотник за очками", "Cazador de puntos", "Cazador de puntos", "นักล่าคะแนน"}},
    {"Million Club",
     {"Million Club", "Câu lạc bộ triệu điểm", "نادي المليون", "百万俱乐部", "百萬俱樂部", "Millionen-Club",
      "मिलियन क्लब", "ミリオンクラブ", "밀리언 클럽", "Kelab Sejuta", "Club du million", "Clube do milhão",
      "Clube do milhão", "Клуб миллиона", "Club del millón", "Club del millón", "ชมรมล้านคะแนน"}},
    {"Score Legend",
     {"Score Legend", "Huyền thoại điểm số", "أسطورة النقاط", "得分传奇", "得分傳奇", "Punktelegende",
      "स्कोर लीजेंड", "スコアの伝説", "점수의 전설", "Legenda Mata", "Légende du score", "Lenda da pontuação",
      "Lenda da pontuação", "Легенда очков", "Leyenda del puntaje", "Leyenda de la puntuación",
      "ตำนานคะแนน"}},
    {"Encore",
     {"Encore", "Thêm bài nữa", "مرة أخرى", "安可", "安可", "Zugabe", "एक बार और", "アンコール", "앙코르",
      "Encore", "Rappel", "Bis", "Bis", "На бис", "Otra más", "Otra más", "อีกสักเพลง"}},
    {"Stage Veteran",
     {"Stage Veteran", "Lão làng sân khấu", "مخضرم المسرح", "舞台老将", "舞台老將", "Bühnenveteran",
      "मंच का अनुभवी", "ステージの古参", "무대의 베테랑", "Veteran Pentas", "Vétéran de la scène",
      "Veterano do palco", "Veterano do palco", "Ветеран сцены", "Veterano del escenario",
      "Veterano del escenario", "ทหารผ่านศึกบนเวที"}},
    {"Marathon",
     {"Marathon", "Chạy đường dài", "ماراثون", "马拉松", "馬拉松", "Marathon", "मैराथन", "マラソン", "마라톤",
      "Maraton", "Marathon", "Maratona", "Maratona", "Марафон", "Maratón", "Maratón", "มาราธอน"}},
    {"Crate Digger",
     {"Crate Digger", "Người đào đĩa", "منقّب الأسطوانات", "淘碟人", "淘碟人", "Plattenwühler",
      "रिकॉर्ड खोजी", "レコード掘り", "음반 발굴가", "Pencari Piring Hitam", "Chineur de disques",
      "Garimpeiro de discos", "Garimpeiro de discos", "Копатель пластинок", "Buscador de discos",
      "Buscador de discos", "นักขุดแผ่นเสียง"}},
    {"Record Collector",
     {"Record Collector", "Nhà sưu tầm đĩa", "جامع الأسطوانات", "唱片收藏家", "唱片收藏家", "Plattensammler",
      "रिकॉर्ड संग्रहकर्ता", "レコードコレクター", "음반 수집가", "Pengumpul Rekod", "Collectionneur de disques",
      "Colecionador de discos", "Colecionador de discos", "Коллекционер пластинок", "Coleccionista de discos",
      "Coleccionista de discos", "นักสะสมแผ่นเสียง"}},
    {"Sharp Edge",
     {"Sharp Edge", "Lưỡi sắc", "حد قاطع", "锋利刀锋", "鋒利刀鋒", "Scharfe Klinge", "तेज़ धार", "鋭い刃",
      "날카로운 칼날", "Mata Tajam", "Lame affûtée", "Lâmina afiada", "Lâmina afiada", "Острый клинок",
      "Filo cortante", "Filo cortante", "คมกริบ"}},
    {"Thousand Cuts",
     {"Thousand Cuts", "Ngàn nhát chém", "ألف ضربة", "千刀", "千刀", "Tausend Schnitte", "हज़ार वार", "千の斬撃",
      "천 번의 베기", "Seribu Tetakan", "Mille coupes", "Mil cortes", "Mil cortes", "Тысяча ударов",
      "Mil cortes", "Mil cortes", "พันคมดาบ"}},
    {"Blade Master",
     {"Blade Master", "Bậc thầy lưỡi kiếm", "سيد النصل", "刀锋大师", "刀鋒大師", "Klingenmeister",
      "तलवार का उस्ताद", "刃の達人", "칼날의 달인", "Pakar Pedang", "Maître de la lame", "Mestre da lâmina",
      "Mestre da lâmina", "Мастер клинка", "Maestro de la hoja", "Maestro de la hoja", "ปรมาจารย์ดาบ"}},
    {"Learning Curve",
     {"Learning Curve", "Học từ sai lầm", "منحنى التعلّم", "学习曲线", "學習曲線", "Lernkurve", "सीखने की राह",
      "成長曲線", "배움의 곡선", "Keluk Pembelajaran", "Courbe d'apprentissage", "Curva de aprendizado",
      "Curva de aprendizado", "Кривая обучения", "Curva de aprendizaje", "Curva de aprendizaje",
      "เส้นทางการเรียนรู้"}},
    {"Duelist",
     {"Duelist", "Đấu sĩ", "المبارز", "决斗者", "決鬥者", "Duellant", "द्वंद्ववीर", "デュエリスト", "결투가",
      "Pendekar", "Duelliste", "Duelista", "Duelista", "Дуэлянт", "Duelista", "Duelista", "นักดวล"}},
    {"Arena Star",
     {"Arena Star", "Ngôi sao đấu trường", "نجم الحلبة", "竞技场之星", "競技場之星", "Arenastar",
      "अखाड़े का सितारा", "アリーナの星", "아레나 스타", "Bintang Arena", "Star de l'arène", "Estrela da arena",
      "Estrela da arena", "Звезда арены", "Estrella de la arena", "Estrella de la arena", "ดาวเด่นสังเวียน"}},
    {"League Champion",
     {"League Champion", "Nhà vô địch giải đấu", "بطل الدوري", "联赛冠军", "聯賽冠軍", "Ligameister",
      "लीग चैंपियन", "リーグ王者", "리그 챔피언", "Juara Liga", "Champion de la ligue", "Campeão da liga",
      "Campeão da liga", "Чемпион лиги", "Campeón de la liga", "Campeón de la liga", "แชมป์ลีก"}},
};

}  // namespace

// The key is the quest's text, not its id or type, so the table and the catalogue have to agree on
// the wording. If a catalogue title is reworded and its key is not, the lookup no longer finds the
// row and the new wording appears untranslated in every language. The first text of each row
// repeats the key, so a reworded title needs both changed, or English would go on showing the old
// words.
std::string GetQuestTitle(const QuestInfo& quest) {
    // The span only refers to the constant table, so no rows are copied. Because the table lives
    // as long as the program, the row pointer found through it stays valid after the search.
    const std::span<const std::pair<std::string_view, CaptionRow>> table(kTitles);
    // The title is viewed rather than copied for the search, and the view is needed only while the
    // quest is still there. A null result means that no entry has this title. For "Million Club"
    // the row is found, and with German as the current language the result is "Millionen-Club".
    if (const CaptionRow* row = FindCaptionRow<std::string_view>(table, quest.title))
        return StringDictionary::DetechLanguage(*row);
    // Returned as a string of its own, so the caller may keep it after the quest is gone. An empty
    // title also ends here, since no key in the table is empty, and comes back empty.
    return quest.title;
}
