/*
 * Holds the translated captions of the screens and the names that languages have for themselves,
 * both as constant tables searched on each call. GetScreenText finds the row of a caption id and
 * lets StringDictionary pick the string for the language. GetLanguageOwnName scans its own table
 * by language name. Nothing is cached or changed here, so the calls can come in any order, and a
 * new caption or language is a matter of editing the tables.
 */
#include "core/screens/ScreenTexts.h"

#include "text/CaptionTable.h"

namespace {

// Each row pairs a caption id with its translations, and the position alone tells the language.
// The order is English, Vietnamese, Arabic, Simplified Chinese, Traditional Chinese, German,
// Hindi, Japanese, Korean, Malay, French, European Portuguese, Brazilian Portuguese, Russian,
// Latin American Spanish, European Spanish, Thai. Keep repeated strings, such as the two
// "Cargando" in the Loading row: dropping one would move Thai into the place of European Spanish.
// Two strings swapped by mistake still compile and would show under the wrong language.
constexpr std::pair<ScreenText, CaptionRow> kRows[] = {
    {ScreenText::Loading,
     {"Loading", "Đang tải", "جارٍ التحميل", "加载中", "載入中", "Wird geladen", "लोड हो रहा है", "読み込み中",
      "로딩 중", "Memuatkan", "Chargement", "A carregar", "Carregando", "Загрузка", "Cargando", "Cargando",
      "กำลังโหลด"}},
    {ScreenText::Settings,
     {"Settings", "Cài đặt", "الإعدادات", "设置", "設定", "Einstellungen", "सेटिंग्स", "設定", "설정", "Tetapan",
      "Paramètres", "Definições", "Configurações", "Настройки", "Configuración", "Ajustes", "การตั้งค่า"}},
    {ScreenText::Music,
     {"Music", "Âm nhạc", "الموسيقى", "音乐", "音樂", "Musik", "संगीत", "音楽", "음악", "Muzik", "Musique",
      "Música", "Música", "Музыка", "Música", "Música", "เพลง"}},
    {ScreenText::Effects,
     {"Sound effects", "Hiệu ứng âm thanh", "المؤثرات الصوتية", "音效", "音效", "Soundeffekte", "ध्वनि प्रभाव",
      "効果音", "효과음", "Kesan bunyi", "Effets sonores", "Efeitos sonoros", "Efeitos sonoros",
      "Звуковые эффекты", "Efectos de sonido", "Efectos de sonido", "เสียงเอฟเฟกต์"}},
    {ScreenText::Language,
     {"Language", "Ngôn ngữ", "اللغة", "语言", "語言", "Sprache", "भाषा", "言語", "언어", "Bahasa", "Langue",
      "Idioma", "Idioma", "Язык", "Idioma", "Idioma", "ภาษา"}},
    {ScreenText::YourName,
     {"Your name", "Tên của bạn", "اسمك", "你的名字", "你的名字", "Dein Name", "आपका नाम", "あなたの名前",
      "이름", "Nama anda", "Votre nom", "O seu nome", "Seu nome", "Ваше имя", "Tu nombre", "Tu nombre",
      "ชื่อของคุณ"}},
    {ScreenText::NameHint,
     {"Type your name", "Nhập tên của bạn", "اكتب اسمك", "输入你的名字", "輸入你的名字", "Namen eingeben",
      "अपना नाम लिखें", "名前を入力", "이름을 입력하세요", "Taip nama anda", "Saisissez votre nom",
      "Escreva o seu nome", "Digite seu nome", "Введите имя", "Escribe tu nombre", "Escribe tu nombre",
      "พิมพ์ชื่อของคุณ"}},
    {ScreenText::Save,
     {"Save", "Lưu", "حفظ", "保存", "儲存", "Speichern", "सहेजें", "保存", "저장", "Simpan", "Enregistrer",
      "Guardar", "Salvar", "Сохранить", "Guardar", "Guardar", "บันทึก"}},
    {ScreenText::Ok,
     {"OK", "OK", "موافق", "确定", "確定", "OK", "ठीक है", "OK", "확인", "OK", "OK", "OK", "OK", "ОК",
      "Aceptar", "Aceptar", "ตกลง"}},
    {ScreenText::Cancel,
     {"Cancel", "Hủy", "إلغاء", "取消", "取消", "Abbrechen", "रद्द करें", "キャンセル", "취소", "Batal",
      "Annuler", "Cancelar", "Cancelar", "Отмена", "Cancelar", "Cancelar", "ยกเลิก"}},
    {ScreenText::RateTitle,
     {"Rate us", "Đánh giá", "قيّمنا", "给我们评分", "為我們評分", "Bewerte uns", "हमें रेट करें", "評価する",
      "평가하기", "Nilai kami", "Notez-nous", "Avalie-nos", "Avalie-nos", "Оцените нас", "Califícanos",
      "Valóranos", "ให้คะแนนเรา"}},
    {ScreenText::RateBody,
     {"Enjoying the game? Rate it!", "Bạn thích trò chơi? Hãy đánh giá nhé!", "هل تستمتع باللعبة؟ قيّمها!",
      "喜欢这个游戏吗？给它评分吧！", "喜歡這個遊戲嗎？給它評分吧！", "Gefällt dir das Spiel? Bewerte es!",
      "क्या आपको खेल पसंद है? इसे रेट करें!", "ゲームを楽しんでいますか？評価してください！",
      "게임이 마음에 드시나요? 평가해 주세요!", "Seronok bermain? Nilaikan permainan ini!",
      "Vous aimez le jeu ? Notez-le !", "Está a gostar do jogo? Avalie-o!", "Está gostando do jogo? Avalie!",
      "Нравится игра? Оцените её!", "¿Te gusta el juego? ¡Califícalo!", "¿Te gusta el juego? ¡Valóralo!",
      "ชอบเกมนี้ไหม? ให้คะแนนเลย!"}},
    {ScreenText::RateNow,
     {"Rate now", "Đánh giá ngay", "قيّم الآن", "立即评分", "立即評分", "Jetzt bewerten", "अभी रेट करें",
      "今すぐ評価", "지금 평가", "Nilai sekarang", "Noter maintenant", "Avaliar agora", "Avaliar agora",
      "Оценить", "Calificar ahora", "Valorar ahora", "ให้คะแนนตอนนี้"}},
    {ScreenText::RewardTitle,
     {"Your reward", "Phần thưởng của bạn", "مكافأتك", "你的奖励", "你的獎勵", "Deine Belohnung", "आपका इनाम",
      "報酬", "보상", "Ganjaran anda", "Votre récompense", "A sua recompensa", "Sua recompensa",
      "Ваша награда", "Tu recompensa", "Tu recompensa", "รางวัลของคุณ"}},
    {ScreenText::Collect,
     {"Collect", "Nhận", "استلم", "领取", "領取", "Einsammeln", "प्राप्त करें", "受け取る", "받기", "Kutip",
      "Récupérer", "Recolher", "Coletar", "Забрать", "Recoger", "Recoger", "รับ"}},
    {ScreenText::Downloading,
     {"Downloading", "Đang tải xuống", "جارٍ التنزيل", "下载中", "下載中", "Wird heruntergeladen",
      "डाउनलोड हो रहा है", "ダウンロード中", "다운로드 중", "Memuat turun", "Téléchargement", "A transferir",
      "Baixando", "Скачивание", "Descargando", "Descargando", "กำลังดาวน์โหลด"}},
    {ScreenText::NewSongUnlocked,
     {"New song unlocked", "Đã mở khóa bài hát mới", "تم فتح أغنية جديدة", "新歌曲已解锁", "新歌曲已解鎖",
      "Neuer Song freigeschaltet", "नया गाना अनलॉक हुआ", "新曲解放", "새 노래 잠금 해제", "Lagu baharu dibuka",
      "Nouvelle chanson débloquée", "Nova música desbloqueada", "Nova música desbloqueada",
      "Новая песня открыта", "Nueva canción desbloqueada", "Nueva canción desbloqueada", "ปลดล็อกเพลงใหม่แล้ว"}},
};

// The left side is the name the program uses for a language, the right side what the player reads.
// The left names are lookup keys and not all are plain English: "ara" stands for Arabic and
// "Portuguese2" for Brazilian Portuguese, so tidying them would break the match. "Chinese" and
// "Chinese (Simplified)" both lead to the simplified script.
constexpr std::pair<std::string_view, std::string_view> kOwnNames[] = {
    {"English", "English"},
    {"Vietnamese", "Tiếng Việt"},
    {"ara", "العربية"},
    {"Chinese", "简体中文"},
    {"Chinese (Simplified)", "简体中文"},
    {"Chinese (Traditional)", "繁體中文"},
    {"German", "Deutsch"},
    {"Hindi", "हिन्दी"},
    {"Japanese", "日本語"},
    {"Korean", "한국어"},
    {"Malay", "Bahasa Melayu"},
    {"French", "Français"},
    {"Portuguese", "Português"},
    {"Portuguese2", "Português (Brasil)"},
    {"Russian", "Русский"},
    {"SpanishLatin", "Español latino"},
    {"Spanish", "Español"},
    {"Thai", "ไทย"},
};

}  // namespace

std::string GetScreenText(ScreenText text) {
    // The lookup gives a pointer into the constant table, so the row is not copied. An id that
    // finds no row yields an empty string instead of a null dereference.
    const CaptionRow* row = FindCaptionRow<ScreenText>(kRows, text);
    return row ? StringDictionary::DetechLanguage(*row) : std::string();
}

std::string GetLanguageOwnName(const std::string& languageName) {
    // Names are compared exactly, case included, and the first match wins.
    for (const auto& [name, own] : kOwnNames)
        if (name == languageName)
            return std::string(own);
    // Handing the name back unchanged means a language without an entry still has a readable
    // label: "Italian" stays "Italian".
    return languageName;
}
