/*
 * Turns a caption key or a music genre into the text to show in the player's language. A genre is
 * first mapped to a caption key; the key then finds a row of kRows, and the language name selects
 * one text of that row. Every row lists its texts in the same language order, beginning with
 * English, Vietnamese and Arabic, so a text put in the wrong place would show up under another
 * language. The table is constant and no result is kept between calls, which means a caption
 * already on screen stays in its old language until it is asked for again.
 */
#include "library/home/HomeCaptions.h"

#include "engine/localization/Localization.h"
#include "text/CaptionTable.h"

namespace {

// Genre and mode names that players of every language know by their English name ("EDM", "Pop")
// keep it where that is what the language uses.
constexpr std::pair<HomeCaption, CaptionRow> kRows[] = {
    {HomeCaption::Play,
     {"PLAY", "CHƠI", "العب", "开始", "開始", "SPIELEN", "खेलें", "プレイ", "플레이", "MAIN", "JOUER", "JOGAR",
      "JOGAR", "ИГРАТЬ", "JUGAR", "JUGAR", "เล่น"}},
    {HomeCaption::Tagline,
     {"Cut every beat.", "Chém từng nhịp.", "اقطع كل إيقاع.", "斩断每一个节拍。", "斬斷每一個節拍。",
      "Zerschneide jeden Beat.", "हर बीट को काटो।", "すべてのビートを斬れ。", "모든 비트를 베어라.",
      "Potong setiap rentak.", "Tranchez chaque temps.", "Corta cada batida.", "Corte cada batida.",
      "Руби каждый бит.", "Corta cada ritmo.", "Corta cada ritmo.", "ฟันทุกจังหวะ"}},
    {HomeCaption::FreeCash,
     {"Free cash", "Tiền miễn phí", "نقود مجانية", "免费现金", "免費現金", "Gratis-Cash", "मुफ़्त कैश",
      "無料キャッシュ", "무료 캐시", "Wang percuma", "Cash gratuit", "Dinheiro grátis", "Dinheiro grátis",
      "Бесплатные деньги", "Dinero gratis", "Dinero gratis", "เงินฟรี"}},
    {HomeCaption::ResetProgress,
     {"Reset progress", "Đặt lại tiến trình", "إعادة ضبط التقدم", "重置进度", "重設進度", "Fortschritt löschen",
      "प्रगति रीसेट करें", "進行状況をリセット", "진행 초기화", "Set semula kemajuan", "Réinitialiser",
      "Repor progresso", "Redefinir progresso", "Сбросить прогресс", "Reiniciar progreso",
      "Reiniciar progreso", "รีเซ็ตความคืบหน้า"}},
    {HomeCaption::ResetQuestion,
     {"Delete all your progress? Cash, stars, songs and items will be lost.",
      "Xóa toàn bộ tiến trình, tiền và vật phẩm? Không thể hoàn tác.",
      "حذف كل التقدم والنقود والعناصر؟ لا يمكن التراجع عن ذلك.", "删除所有进度、现金和物品？此操作无法撤销。",
      "刪除所有進度、現金和物品？此操作無法復原。",
      "Gesamten Fortschritt, Cash und Gegenstände löschen? Das lässt sich nicht rückgängig machen.",
      "सारी प्रगति, कैश और आइटम मिटाएँ? इसे वापस नहीं किया जा सकता।",
      "進行状況、キャッシュ、アイテムをすべて削除しますか？元に戻せません。",
      "모든 진행, 캐시, 아이템을 삭제할까요? 되돌릴 수 없습니다.",
      "Padam semua kemajuan, wang dan item? Ini tidak boleh dibatalkan.",
      "Effacer toute la progression, le cash et les objets ? C'est irréversible.",
      "Apagar todo o progresso, dinheiro e itens? Não é possível anular.",
      "Apagar todo o progresso, dinheiro e itens? Isso não pode ser desfeito.",
      "Удалить весь прогресс, деньги и предметы? Это нельзя отменить.",
      "¿Borrar todo el progreso, dinero y objetos? No se puede deshacer.",
      "¿Borrar todo el progreso, dinero y objetos? No se puede deshacer.",
      "ลบความคืบหน้า เงิน และไอเทมทั้งหมดหรือไม่? ย้อนกลับไม่ได้"}},
    {HomeCaption::Rank,
     {"RANK", "HẠNG", "الرتبة", "等级", "等級", "RANG", "रैंक", "ランク", "등급", "PANGKAT", "RANG", "NÍVEL",
      "NÍVEL", "РАНГ", "RANGO", "RANGO", "แรงก์"}},
    {HomeCaption::TabAll,
     {"All", "Tất cả", "الكل", "全部", "全部", "Alle", "सभी", "すべて", "전체", "Semua", "Tout", "Todas",
      "Todas", "Все", "Todas", "Todas", "ทั้งหมด"}},
    {HomeCaption::TabMyMusic,
     {"My music", "Nhạc của tôi", "موسيقاي", "我的音乐", "我的音樂", "Meine Musik", "मेरा संगीत", "マイ曲",
      "내 음악", "Muzik saya", "Ma musique", "A minha música", "Minhas músicas", "Моя музыка", "Mi música",
      "Mi música", "เพลงของฉัน"}},
    {HomeCaption::TabRock,
     {"Rock", "Rock", "روك", "摇滚", "搖滾", "Rock", "रॉक", "ロック", "록", "Rock", "Rock", "Rock", "Rock", "Рок",
      "Rock", "Rock", "ร็อก"}},
    {HomeCaption::TabPiano,
     {"Piano", "Piano", "بيانو", "钢琴", "鋼琴", "Klavier", "पियानो", "ピアノ", "피아노", "Piano", "Piano",
      "Piano", "Piano", "Фортепиано", "Piano", "Piano", "เปียโน"}},
    {HomeCaption::TabEdm,
     {"EDM", "EDM", "إلكترونية", "电音", "電音", "EDM", "ईडीएम", "EDM", "EDM", "EDM", "EDM", "EDM", "EDM",
      "Электроника", "EDM", "EDM", "อีดีเอ็ม"}},
    {HomeCaption::TabPop,
     {"Pop", "Pop", "بوب", "流行", "流行", "Pop", "पॉप", "ポップ", "팝", "Pop", "Pop", "Pop", "Pop", "Поп",
      "Pop", "Pop", "ป๊อป"}},
    {HomeCaption::TabPopular,
     {"Popular", "Phổ biến", "الأشهر", "热门", "熱門", "Beliebt", "लोकप्रिय", "人気", "인기", "Popular",
      "Populaires", "Populares", "Populares", "Популярное", "Populares", "Populares", "ยอดนิยม"}},
    {HomeCaption::TabTraditional,
     {"Traditional", "Truyền thống", "تراثية", "传统", "傳統", "Volksmusik", "पारंपरिक", "伝統", "전통",
      "Tradisional", "Traditionnel", "Tradicional", "Tradicional", "Народная", "Tradicional", "Tradicional",
      "ดนตรีพื้นบ้าน"}},
    {HomeCaption::Back,
     {"Home", "Trang chủ", "الرئيسية", "主页", "主頁", "Start", "होम", "ホーム", "홈", "Utama", "Accueil",
      "Início", "Início", "Главная", "Inicio", "Inicio", "หน้าหลัก"}},
    {HomeCaption::Endless,
     {"Endless", "Vô tận", "بلا نهاية", "无尽", "無盡", "Endlos", "अनंत", "エンドレス", "무한", "Tanpa henti",
      "Sans fin", "Sem fim", "Infinito", "Бесконечно", "Infinito", "Sin fin", "ไม่รู้จบ"}},
    {HomeCaption::Battle,
     {"Battle", "Đối đầu", "مواجهة", "对战", "對戰", "Duell", "मुकाबला", "バトル", "대전", "Pertarungan",
      "Duel", "Batalha", "Batalha", "Битва", "Batalla", "Batalla", "ประลอง"}},
    {HomeCaption::League,
     {"League", "Giải đấu", "الدوري", "联赛", "聯賽", "Liga", "लीग", "リーグ", "리그", "Liga", "Ligue", "Liga",
      "Liga", "Лига", "Liga", "Liga", "ลีก"}},
    {HomeCaption::Update,
     {"Update", "Cập nhật", "تحديث", "更新", "更新", "Aktualisieren", "अपडेट", "更新", "업데이트",
      "Kemas kini", "Mettre à jour", "Atualizar", "Atualizar", "Обновить", "Actualizar", "Actualizar",
      "อัปเดต"}},
    {HomeCaption::SongPlay,
     {"Play", "Chơi", "العب", "开始", "開始", "Spielen", "खेलें", "プレイ", "플레이", "Main", "Jouer", "Jogar",
      "Jogar", "Играть", "Jugar", "Jugar", "เล่น"}},
    {HomeCaption::DownloadAndPlay,
     {"Download & play", "Tải & chơi", "نزّل والعب", "下载并开始", "下載並開始", "Laden & spielen",
      "डाउनलोड करें और खेलें", "DLしてプレイ", "받고 플레이", "Muat turun & main", "Télécharger et jouer",
      "Transferir e jogar", "Baixar e jogar", "Скачать и играть", "Descargar y jugar", "Descargar y jugar",
      "ดาวน์โหลดและเล่น"}},
    {HomeCaption::Unlock,
     {"Unlock", "Mở khóa", "افتح", "解锁", "解鎖", "Freischalten", "अनलॉक", "解放", "잠금 해제", "Buka",
      "Débloquer", "Desbloquear", "Desbloquear", "Открыть", "Desbloquear", "Desbloquear", "ปลดล็อก"}},
    {HomeCaption::NewBadge,
     {"NEW", "MỚI", "جديد", "新", "新", "NEU", "नया", "NEW", "NEW", "BARU", "NOUVEAU", "NOVO", "NOVO", "НОВОЕ",
      "NUEVO", "NUEVO", "ใหม่"}},
    {HomeCaption::AddSong,
     {"Add a song", "Thêm bài hát", "أضف أغنية", "添加歌曲", "新增歌曲", "Song hinzufügen", "गाना जोड़ें",
      "曲を追加", "노래 추가", "Tambah lagu", "Ajouter un titre", "Adicionar música", "Adicionar música",
      "Добавить песню", "Añadir canción", "Añadir canción", "เพิ่มเพลง"}},
    {HomeCaption::LifeCost,
     {"1 life", "1 mạng", "حياة واحدة", "1 条命", "1 條命", "1 Leben", "1 जीवन", "ライフ1", "생명 1",
      "1 nyawa", "1 vie", "1 vida", "1 vida", "1 жизнь", "1 vida", "1 vida", "1 ชีวิต"}},
    {HomeCaption::BuyThenPlay,
     {"It downloads and plays at once, using 1 life.", "Bài hát sẽ tải và chơi ngay, dùng 1 mạng.",
      "ستُنزَّل الأغنية وتبدأ فورًا مقابل حياة واحدة.", "歌曲将立即下载并开始，消耗 1 条命。",
      "歌曲將立即下載並開始，消耗 1 條命。", "Der Song lädt und startet sofort und kostet 1 Leben.",
      "गाना तुरंत डाउनलोड होकर शुरू होगा, 1 जीवन लगेगा।", "すぐにダウンロードしてプレイします（ライフ1消費）。",
      "바로 내려받아 플레이합니다(생명 1 사용).", "Lagu dimuat turun dan dimainkan serta-merta, guna 1 nyawa.",
      "Le titre se télécharge et démarre aussitôt, pour 1 vie.",
      "A música é transferida e começa logo, gastando 1 vida.",
      "A música é baixada e começa na hora, gastando 1 vida.",
      "Песня скачается и сразу начнётся, потратив 1 жизнь.",
      "La canción se descarga y empieza enseguida, usando 1 vida.",
      "La canción se descarga y empieza enseguida, usando 1 vida.",
      "เพลงจะดาวน์โหลดและเริ่มเล่นทันที ใช้ 1 ชีวิต"}},
    {HomeCaption::NoStoreAddress,
     {"The store page cannot be opened from this build. Thank you for wanting to rate us!",
      "Không thể mở trang cửa hàng từ bản này. Cảm ơn bạn đã muốn đánh giá!",
      "لا يمكن فتح صفحة المتجر من هذه النسخة. شكرًا لرغبتك في تقييمنا!",
      "此版本无法打开商店页面。感谢你愿意为我们评分！", "此版本無法開啟商店頁面。感謝你願意為我們評分！",
      "Die Store-Seite lässt sich in dieser Version nicht öffnen. Danke, dass du uns bewerten willst!",
      "इस संस्करण से स्टोर पेज नहीं खुल सकता। रेट करने की इच्छा के लिए धन्यवाद!",
      "このビルドではストアページを開けません。評価しようとしてくれてありがとう！",
      "이 버전에서는 스토어 페이지를 열 수 없습니다. 평가해 주시려는 마음에 감사드려요!",
      "Halaman kedai tidak dapat dibuka dari versi ini. Terima kasih kerana mahu menilai kami!",
      "La page du store ne peut pas s'ouvrir depuis cette version. Merci de vouloir nous noter !",
      "A página da loja não pode ser aberta nesta versão. Obrigado por querer avaliar-nos!",
      "A página da loja não pode ser aberta nesta versão. Obrigado por querer nos avaliar!",
      "Страницу магазина нельзя открыть из этой сборки. Спасибо, что хотите нас оценить!",
      "La página de la tienda no se puede abrir desde esta versión. ¡Gracias por querer calificarnos!",
      "La página de la tienda no se puede abrir desde esta versión. ¡Gracias por querer valorarnos!",
      "เปิดหน้าร้านค้าจากเวอร์ชันนี้ไม่ได้ ขอบคุณที่อยากให้คะแนนเรา!"}},
    {HomeCaption::StoreOpened,
     {"The store page opens in your browser. Thank you!", "Trang cửa hàng mở trong trình duyệt. Cảm ơn bạn!",
      "تُفتح صفحة المتجر في متصفحك. شكرًا لك!", "商店页面将在浏览器中打开。谢谢！", "商店頁面將在瀏覽器中開啟。謝謝！",
      "Die Store-Seite öffnet sich im Browser. Danke!", "स्टोर पेज आपके ब्राउज़र में खुलता है। धन्यवाद!",
      "ストアページをブラウザで開きます。ありがとう！", "브라우저에서 스토어 페이지가 열립니다. 감사합니다!",
      "Halaman kedai dibuka dalam pelayar anda. Terima kasih!",
      "La page du store s'ouvre dans votre navigateur. Merci !",
      "A página da loja abre no seu navegador. Obrigado!", "A página da loja abre no seu navegador. Obrigado!",
      "Страница магазина откроется в браузере. Спасибо!", "La página de la tienda se abre en tu navegador. ¡Gracias!",
      "La página de la tienda se abre en tu navegador. ¡Gracias!", "หน้าร้านค้าจะเปิดในเบราว์เซอร์ ขอบคุณ!"}},
    {HomeCaption::NotAvailable,
     {"This is not available yet.", "Tính năng này chưa có.", "هذه الميزة غير متاحة بعد.", "此功能暂不可用。",
      "此功能暫不可用。", "Das gibt es noch nicht.", "यह अभी उपलब्ध नहीं है।", "これはまだ利用できません。",
      "아직 사용할 수 없습니다.", "Ini belum tersedia.", "Ce n'est pas encore disponible.",
      "Isto ainda não está disponível.", "Isso ainda não está disponível.", "Это пока недоступно.",
      "Esto aún no está disponible.", "Esto aún no está disponible.", "ยังไม่พร้อมใช้งาน"}},
    {HomeCaption::HighScore,
     {"Your high score: ", "Điểm cao của bạn: ", "أعلى نتيجة لك: ", "你的最高分：", "你的最高分：",
      "Dein Highscore: ", "आपका उच्चतम स्कोर: ", "あなたのハイスコア: ", "최고 점수: ", "Skor tertinggi anda: ",
      "Votre meilleur score : ", "A sua pontuação máxima: ", "Sua pontuação máxima: ", "Ваш рекорд: ",
      "Tu puntuación máxima: ", "Tu puntuación máxima: ", "คะแนนสูงสุดของคุณ: "}},
    {HomeCaption::NoLeaderboard,
     {"The leaderboard is not available right now.", "Bảng xếp hạng hiện không khả dụng.",
      "لوحة المتصدرين غير متاحة الآن.", "排行榜暂时不可用。", "排行榜暫時無法使用。",
      "Die Bestenliste ist gerade nicht verfügbar.", "लीडरबोर्ड अभी उपलब्ध नहीं है।",
      "ランキングは現在利用できません。", "지금은 순위표를 사용할 수 없습니다.",
      "Papan pendahulu tidak tersedia sekarang.", "Le classement n'est pas disponible pour le moment.",
      "A classificação não está disponível agora.", "O placar não está disponível agora.",
      "Таблица лидеров сейчас недоступна.", "La clasificación no está disponible ahora.",
      "La clasificación no está disponible ahora.", "กระดานผู้นำยังไม่พร้อมใช้งานตอนนี้"}},
    {HomeCaption::GenreBlues,
     {"Blues", "Blues", "بلوز", "布鲁斯", "藍調", "Blues", "ब्लूज़", "ブルース", "블루스", "Blues", "Blues",
      "Blues", "Blues", "Блюз", "Blues", "Blues", "บลูส์"}},
    {HomeCaption::GenreJazz,
     {"Jazz", "Jazz", "جاز", "爵士", "爵士", "Jazz", "जैज़", "ジャズ", "재즈", "Jazz", "Jazz", "Jazz", "Jazz",
      "Джаз", "Jazz", "Jazz", "แจ๊ส"}},
    {HomeCaption::GenreAcoustic,
     {"Acoustic", "Acoustic", "أكوستيك", "原声", "原聲", "Akustik", "अकूस्टिक", "アコースティック", "어쿠스틱",
      "Akustik", "Acoustique", "Acústico", "Acústico", "Акустика", "Acústica", "Acústica", "อะคูสติก"}},
    {HomeCaption::GenreRnB,
     {"R&B", "R&B", "آر أند بي", "节奏布鲁斯", "節奏藍調", "R&B", "आर एंड बी", "R&B", "R&B", "R&B", "R&B",
      "R&B", "R&B", "R&B", "R&B", "R&B", "อาร์แอนด์บี"}},
    {HomeCaption::GenreOther,
     {"Other", "Khác", "أخرى", "其他", "其他", "Sonstige", "अन्य", "その他", "기타", "Lain-lain", "Autre",
      "Outro", "Outro", "Другое", "Otro", "Otro", "อื่นๆ"}},
    {HomeCaption::SongOffset,
     {"Song offset", "Độ lệch bài", "إزاحة الأغنية", "歌曲偏移", "歌曲偏移", "Song-Versatz", "गाने का ऑफ़सेट",
      "曲のずれ補正", "곡 오프셋", "Ofset lagu", "Décalage du morceau", "Desvio da música", "Ajuste da música",
      "Смещение песни", "Desfase de la canción", "Desfase de la canción", "ชดเชยเพลง"}},
};

}  // namespace

// The form for ordinary screen code. The language is read from Localization on each call and not
// remembered, so the first call after a language switch already gives the new text. Screens that
// hold on to the returned string have to ask again themselves.
std::string GetHomeCaption(HomeCaption caption) {
    return GetHomeCaption(caption, engine::Localization::GetInstance().GetCurrentLanguage());
}

// Takes the language by name and does not consult Localization, so a caption can be had in a
// language other than the current one; the one-argument form ends up here too. For
// HomeCaption::Play a name that selects German gives "SPIELEN", one that selects French "JOUER".
// Letter case comes from the table and is not converted, which is why Play ("PLAY") and SongPlay
// ("Play") are separate keys with separate rows.
std::string GetHomeCaption(HomeCaption caption, const std::string& languageName) {
    // The row is looked up by its key and can be missing: a HomeCaption value added to the enum
    // without a row in kRows still compiles and gives a null pointer here. Adding a caption
    // therefore takes two steps, the enum value and a row with a text for each language.
    const CaptionRow* row = FindCaptionRow<HomeCaption>(kRows, caption);
    // A key without a row gives an empty string, so the screen shows a blank label instead of
    // dereferencing null. Texts that lead into a value carry their own ending: the English
    // HighScore ends in a colon and a space, the Chinese ones in a full-width colon with no space.
    // Callers can append the number directly, and trimming the result would join "score:" and the
    // digits.
    return row ? StringDictionary::DetechLanguage(*row, languageName) : std::string();
}

// Gives the label of a song's genre in the current language. Genres that also have a tab on the
// home screen borrow the tab's caption, so the tab and the label cannot drift apart, and editing a
// tab's row changes both. Blues, Jazz, Acoustic and R&B have no tab row and use Genre keys of
// their own. A new genre needs a case here as well as a row in the table; without the case it is
// labelled "Other".
std::string GetGenreCaption(MusicGenal genre) {
    // There is no default label on purpose of the fall-out below: a value without a case leaves
    // the switch and reaches the last return. It also lets compilers that check enum switches,
    // such as GCC and Clang with -Wswitch, point out a genre that was added to the enum but not
    // here.
    switch (genre) {
        case MusicGenal::Rock:
            return GetHomeCaption(HomeCaption::TabRock);
        // Not a fixed English word: German gives "Klavier", while Vietnamese and French keep
        // "Piano".
        case MusicGenal::Piano:
            return GetHomeCaption(HomeCaption::TabPiano);
        // The short form stays "EDM" in most Latin-script rows, but Russian, Arabic and Chinese
        // have words of their own, so callers cannot compare the label with "EDM" to recognise the
        // genre.
        case MusicGenal::EDM:
            return GetHomeCaption(HomeCaption::TabEdm);
        case MusicGenal::Pop:
            return GetHomeCaption(HomeCaption::TabPop);
        // The German text is "Volksmusik", a noun, where English has the adjective "Traditional";
        // the label is meant to stand alone and does not fit into a longer phrase in every
        // language.
        case MusicGenal::Traditional:
            return GetHomeCaption(HomeCaption::TabTraditional);
        // The enumerator is Blue but the caption key is GenreBlues, and the English text is
        // "Blues".
        case MusicGenal::Blue:
            return GetHomeCaption(HomeCaption::GenreBlues);
        case MusicGenal::Jazz:
            return GetHomeCaption(HomeCaption::GenreJazz);
        // Spanish has "Acústica" and Portuguese "Acústico", so the two cannot share a text
        // although they look alike.
        case MusicGenal::Acoustic:
            return GetHomeCaption(HomeCaption::GenreAcoustic);
        // Russian, Japanese and Korean keep "R&B" as it is. The ampersand is a plain character in
        // the table, so a display that treats it as markup has to escape it.
        case MusicGenal::RnB:
            return GetHomeCaption(HomeCaption::GenreRnB);
        // Stands for the whole list rather than for one genre, and reads "All" in English and
        // "Tout" in French, the same words as on the tab.
        case MusicGenal::ALL:
            return GetHomeCaption(HomeCaption::TabAll);
        // None is the default of SongItemInfo::genal, so a catalogue song authored without a genre
        // takes this path. It is listed by name to show that it is handled, and shares the return
        // below with values that have no case.
        case MusicGenal::None:
            break;
    }
    // Reached for None and for a number outside the enum, such as one cast from stored data. Both
    // get "Other" ("Sonstige" in German), so a genre label has a text even when the genre is
    // unknown.
    return GetHomeCaption(HomeCaption::GenreOther);
}
