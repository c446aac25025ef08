/*
 * Holds the play screen's captions as a constant table and looks them up by caption and language.
 * A request passes through two steps: FindRow picks the caption's row, then
 * StringDictionary::DetechLanguage picks the column for the language name. The one-argument
 * GetPlayCaption only supplies the current language and hands over to the two-argument one, so
 * both share the same lookup. The table is built at compile time and never changes, and the
 * functions here keep no state between calls; a language change therefore shows at the next call,
 * with nothing to reset.
 */
#include "play/hud/PlayCaptions.h"

#include "engine/localization/Localization.h"
#include "text/StringDictionary.h"

#include <array>
#include <string_view>
#include <utility>

namespace {

// Columns in the text table's order: English, Vietnamese, Arabic, Chinese (Simplified), Chinese
// (Traditional), German, Hindi, Japanese, Korean, Malay, French, Portuguese, Portuguese2, Russian,
// SpanishLatin, Spanish, Thai. Arabic lines are laid out right to left, which mirrors "<" and ">" and
// moves them to the other end: its early and late arrows are written so that they point outwards.
using Row = std::array<std::string_view, StringDictionary::kColumnCount>;

// One row per caption, in the enum's order for easy comparison, though the lookup goes by key and
// not by position. Within a row the position is the language: index 0 is English, 1 Vietnamese, 16
// Thai. Too many entries do not compile, but too few do, and the rest become empty views. Leaving
// out the Vietnamese entry would thus move Arabic to index 1, shift the later languages one place
// down and leave Thai empty. Add or remove a language in the same place in all rows, together with
// the dictionary's column count.
constexpr std::pair<PlayCaption, Row> kRows[] = {
    {PlayCaption::Miss,
     {"MISS", "TRƯỢT", "إخفاق", "失误", "失誤", "FEHLER", "चूक", "ミス", "미스", "SILAP", "RATÉ", "FALHA",
      "ERRO", "МИМО", "FALLO", "FALLO", "พลาด"}},
    {PlayCaption::StarUnlock,
     {"Three stars unlock a new song", "Ba sao mở khóa bài hát mới", "ثلاث نجوم تفتح أغنية جديدة",
      "三颗星解锁新歌曲", "三顆星解鎖新歌曲", "Drei Sterne schalten einen neuen Song frei",
      "तीन सितारे नया गाना खोलते हैं", "星3つで新曲解放", "별 3개로 새 노래 잠금 해제",
      "Tiga bintang membuka lagu baharu", "Trois étoiles débloquent une chanson",
      "Três estrelas desbloqueiam uma música", "Três estrelas liberam uma música nova",
      "Три звезды открывают новую песню", "Tres estrellas desbloquean una canción",
      "Tres estrellas desbloquean una canción", "สามดาวปลดล็อกเพลงใหม่"}},
    {PlayCaption::Combo,
     {"COMBO", "COMBO", "كومبو", "连击", "連擊", "COMBO", "कॉम्बो", "コンボ", "콤보", "KOMBO", "COMBO",
      "COMBO", "COMBO", "КОМБО", "COMBO", "COMBO", "คอมโบ"}},
    {PlayCaption::RewardTime,
     {"REWARD TIME!", "GIỜ THƯỞNG!", "وقت المكافأة!", "奖励时间！", "獎勵時間！", "BONUSZEIT!",
      "इनाम का समय!", "ボーナスタイム！", "보상 타임!", "MASA GANJARAN!", "BONUS !", "HORA DO PRÉMIO!",
      "HORA DO PRÊMIO!", "ВРЕМЯ НАГРАД!", "¡HORA DE PREMIOS!", "¡HORA DE PREMIOS!", "เวลารับรางวัล!"}},
    {PlayCaption::GiftCaption,
     {"GIFT", "QUÀ", "هدية", "礼物", "禮物", "GESCHENK", "उपहार", "ギフト", "선물", "HADIAH", "CADEAU",
      "PRENDA", "PRESENTE", "ПОДАРОК", "REGALO", "REGALO", "ของขวัญ"}},
    {PlayCaption::OpenGift,
     {"Open gift", "Mở quà", "افتح الهدية", "打开礼物", "打開禮物", "Öffnen", "उपहार खोलें", "ギフトを開く",
      "선물 열기", "Buka hadiah", "Ouvrir", "Abrir prenda", "Abrir presente", "Открыть", "Abrir regalo",
      "Abrir regalo", "เปิดของขวัญ"}},
    {PlayCaption::Paused,
     {"Paused", "Tạm dừng", "متوقف مؤقتًا", "已暂停", "已暫停", "Pause", "रुका हुआ", "一時停止", "일시 정지",
      "Dijeda", "Pause", "Em pausa", "Pausado", "Пауза", "En pausa", "En pausa", "หยุดชั่วคราว"}},
    {PlayCaption::Resume,
     {"Resume", "Tiếp tục", "استئناف", "继续", "繼續", "Weiter", "जारी रखें", "再開", "계속", "Sambung",
      "Reprendre", "Retomar", "Continuar", "Продолжить", "Reanudar", "Reanudar", "เล่นต่อ"}},
    {PlayCaption::Replay,
     {"Replay", "Chơi lại", "إعادة", "重玩", "重玩", "Nochmal", "फिर खेलें", "リプレイ", "다시 하기", "Ulang",
      "Rejouer", "Repetir", "Jogar de novo", "Заново", "Repetir", "Repetir", "เล่นใหม่"}},
    {PlayCaption::Home,
     {"Home", "Trang chủ", "الرئيسية", "主页", "主頁", "Start", "होम", "ホーム", "홈", "Utama", "Accueil",
      "Início", "Início", "Меню", "Inicio", "Inicio", "หน้าหลัก"}},
    {PlayCaption::Share,
     {"Share", "Chia sẻ", "مشاركة", "分享", "分享", "Teilen", "शेयर करें", "シェア", "공유", "Kongsi",
      "Partager", "Partilhar", "Enviar", "Репост", "Compartir", "Compartir", "แชร์"}},
    {PlayCaption::SlashSound,
     {"Slash sound", "Âm thanh chém", "صوت القطع", "切击音效", "切擊音效", "Schnittton", "काटने की ध्वनि",
      "斬撃音", "베기 소리", "Bunyi tetak", "Son de coupe", "Som do corte", "Som do corte", "Звук удара",
      "Sonido de corte", "Sonido de corte", "เสียงฟัน"}},
    {PlayCaption::VisualEffects,
     {"Effects", "Hiệu ứng", "المؤثرات", "特效", "特效", "Effekte", "इफ़ेक्ट", "エフェクト", "효과", "Kesan",
      "Effets", "Efeitos", "Efeitos", "Эффекты", "Efectos", "Efectos", "เอฟเฟกต์"}},
    {PlayCaption::On,
     {"On", "Bật", "تشغيل", "开", "開", "An", "चालू", "オン", "켜짐", "Hidup", "Activé", "Ligado", "Ligado",
      "Вкл.", "Sí", "Sí", "เปิด"}},
    {PlayCaption::Off,
     {"Off", "Tắt", "إيقاف", "关", "關", "Aus", "बंद", "オフ", "꺼짐", "Mati", "Désactivé", "Desligado",
      "Desligado", "Выкл.", "No", "No", "ปิด"}},
    {PlayCaption::GameOver,
     {"Game Over", "Kết thúc", "انتهت اللعبة", "游戏结束", "遊戲結束", "Spiel vorbei", "खेल खत्म",
      "ゲームオーバー", "게임 오버", "Permainan tamat", "Partie terminée", "Fim de jogo", "Fim de jogo",
      "Игра окончена", "Fin del juego", "Fin de la partida", "จบเกม"}},
    {PlayCaption::SongStopped,
     {"The song stopped here.", "Bài hát dừng ở đây.", "توقفت الأغنية هنا.", "歌曲在这里停止了。",
      "歌曲在這裡停止了。", "Der Song endete hier.", "गाना यहीं रुक गया।", "曲はここで止まりました。",
      "노래가 여기서 멈췄어요.", "Lagu berhenti di sini.", "La chanson s'arrête ici.", "A música parou aqui.",
      "A música parou aqui.", "Песня остановилась здесь.", "La canción se detuvo aquí.",
      "La canción se detuvo aquí.", "เพลงหยุดที่นี่"}},
    {PlayCaption::ContinueQuestion,
     {"Continue?", "Tiếp tục?", "هل تتابع؟", "继续吗？", "繼續嗎？", "Weiterspielen?", "जारी रखें?",
      "続けますか？", "계속할까요?", "Teruskan?", "Continuer ?", "Continuar?", "Continuar?", "Продолжить?",
      "¿Continuar?", "¿Continuar?", "เล่นต่อไหม?"}},
    {PlayCaption::WatchToRevive,
     {"Watch to revive", "Xem để hồi sinh", "شاهد لتعود", "观看以复活", "觀看以復活", "Ansehen und weiter",
      "देखें और जीवित हों", "見て復活", "시청하고 부활", "Tonton untuk hidup", "Voir et revivre",
      "Ver para reviver", "Assista para reviver", "Смотреть и ожить", "Mira para revivir",
      "Mira para revivir", "ดูเพื่อชุบชีวิต"}},
    {PlayCaption::Revive,
     {"Revive", "Hồi sinh", "إحياء", "复活", "復活", "Weiter", "जीवित करें", "復活", "부활", "Hidupkan",
      "Revivre", "Reviver", "Reviver", "Ожить", "Revivir", "Revivir", "ชุบชีวิต"}},
    {PlayCaption::SongComplete,
     {"Song Complete", "Hoàn thành bài hát", "اكتملت الأغنية", "歌曲完成", "歌曲完成", "Song geschafft",
      "गाना पूरा", "曲クリア", "노래 완료", "Lagu selesai", "Chanson terminée", "Música concluída",
      "Música concluída", "Песня пройдена", "Canción completada", "Canción completada", "จบเพลงแล้ว"}},
    {PlayCaption::SongFailed,
     {"Song failed", "Thất bại", "فشلت الأغنية", "歌曲失败", "歌曲失敗", "Song verpatzt", "गाना असफल",
      "曲失敗", "노래 실패", "Lagu gagal", "Chanson ratée", "Música falhada", "Música falhou",
      "Песня провалена", "Canción fallida", "Canción fallida", "เพลงล้มเหลว"}},
    {PlayCaption::ComboTimes,
     {"Combo x", "Combo x", "كومبو x", "连击 x", "連擊 x", "Combo x", "कॉम्बो x", "コンボ x", "콤보 x",
      "Kombo x", "Combo x", "Combo x", "Combo x", "Комбо x", "Combo x", "Combo x", "คอมโบ x"}},
    {PlayCaption::Best,
     {"Best", "Cao nhất", "الأفضل", "最佳", "最佳", "Rekord", "सर्वश्रेष्ठ", "ベスト", "최고", "Terbaik",
      "Record", "Recorde", "Recorde", "Рекорд", "Récord", "Récord", "สูงสุด"}},
    {PlayCaption::SliceBonus,
     {"Slice bonus", "Thưởng chém", "مكافأة القطع", "切击奖励", "切擊獎勵", "Schnittbonus", "कट बोनस",
      "斬撃ボーナス", "베기 보너스", "Bonus tetak", "Bonus coupe", "Bónus de corte", "Bônus de corte",
      "Бонус ударов", "Bono de corte", "Bono de corte", "โบนัสฟัน"}},
    {PlayCaption::CutTiming,
     {"Cut timing", "Thời điểm chém", "توقيت القطع", "切击时机", "切擊時機", "Schnitt-Timing", "कट का समय",
      "カットのタイミング", "베기 타이밍", "Masa tetakan", "Timing des coupes", "Tempo dos cortes",
      "Tempo dos cortes", "Точность ударов", "Tiempo de corte", "Tiempo de corte", "จังหวะการฟัน"}},
    {PlayCaption::Early,
     {"< early", "< sớm", "مبكر >", "< 偏早", "< 偏早", "< früh", "< जल्दी", "< 早い", "< 빠름", "< awal",
      "< tôt", "< cedo", "< cedo", "< рано", "< pronto", "< pronto", "< เร็ว"}},
    {PlayCaption::Late,
     {"late >", "muộn >", "< متأخر", "偏晚 >", "偏晚 >", "spät >", "देर >", "遅い >", "느림 >", "lewat >",
      "tard >", "tarde >", "tarde >", "поздно >", "tarde >", "tarde >", "ช้า >"}},
    {PlayCaption::NoCuts,
     {"No cuts to time", "Không có lần chém để đo", "لا توجد ضربات لقياسها", "没有可计时的切击",
      "沒有可計時的切擊", "Keine Schnitte zum Messen", "मापने को कोई कट नहीं", "計測するカットなし",
      "측정할 베기가 없어요", "Tiada tetakan untuk diukur", "Aucune coupe à mesurer",
      "Nenhum corte para medir", "Nenhum corte para medir", "Нет ударов для оценки",
      "No hay cortes que medir", "No hay cortes que medir", "ไม่มีการฟันให้วัด"}},
    {PlayCaption::CutEarly,
     {"You cut early: wait a moment longer", "Bạn chém sớm: hãy chờ thêm chút", "تقطع مبكرًا: انتظر قليلًا",
      "你切得偏早：再等一下", "你切得偏早：再等一下", "Du schneidest zu früh: warte etwas länger",
      "आप जल्दी काटते हैं: थोड़ा रुकें", "早すぎます：少し待って", "너무 빨라요: 조금 더 기다리세요",
      "Anda awal: tunggu sebentar lagi", "Trop tôt : attendez un peu", "Corta cedo: espere um pouco mais",
      "Você corta cedo: espere um pouco", "Рано: подождите чуть дольше", "Cortas pronto: espera un poco más",
      "Cortas pronto: espera un poco más", "ฟันเร็วไป: รออีกนิด"}},
    {PlayCaption::CutLate,
     {"You cut late: cut a moment sooner", "Bạn chém muộn: hãy chém sớm hơn", "تقطع متأخرًا: اقطع أبكر قليلًا",
      "你切得偏晚：早一点切", "你切得偏晚：早一點切", "Du schneidest zu spät: schneide etwas früher",
      "आप देर से काटते हैं: थोड़ा पहले काटें", "遅すぎます：少し早めに", "너무 느려요: 조금 더 빨리 베세요",
      "Anda lewat: tetak lebih awal", "Trop tard : coupez un peu plus tôt",
      "Corta tarde: corte um pouco antes", "Você corta tarde: corte um pouco antes",
      "Поздно: бейте чуть раньше", "Cortas tarde: corta un poco antes", "Cortas tarde: corta un poco antes",
      "ฟันช้าไป: ฟันให้เร็วขึ้นอีกนิด"}},
    {PlayCaption::TimingCentred,
     {"Your timing is centred", "Thời điểm của bạn rất chuẩn", "توقيتك في المنتصف تمامًا", "你的时机很准",
      "你的時機很準", "Dein Timing sitzt genau", "आपकी टाइमिंग सटीक है", "タイミングはばっちり",
      "타이밍이 정확해요", "Masa anda tepat", "Votre timing est juste", "O seu tempo está certo",
      "Seu tempo está certeiro", "Точность в самый раз", "Tu tiempo está centrado", "Tu tiempo está centrado",
      "จังหวะของคุณแม่นยำ"}},
    {PlayCaption::ScreenshotSaved,
     {"Screenshot saved to ", "Đã lưu ảnh chụp màn hình vào ", "تم حفظ لقطة الشاشة في ", "截图已保存到 ",
      "截圖已儲存到 ", "Screenshot gespeichert unter ", "स्क्रीनशॉट यहाँ सहेजा गया: ",
      "スクリーンショットの保存先: ", "스크린샷 저장 위치: ", "Tangkapan skrin disimpan ke ",
      "Capture enregistrée dans ", "Captura de ecrã guardada em ", "Captura de tela salva em ",
      "Снимок экрана сохранён: ", "Captura guardada en ", "Captura guardada en ", "บันทึกภาพหน้าจอไว้ที่ "}},
    {PlayCaption::ScreenshotFailed,
     {"Could not save the screenshot: ", "Không thể lưu ảnh chụp màn hình: ", "تعذّر حفظ لقطة الشاشة: ",
      "无法保存截图：", "無法儲存截圖：",
      "Screenshot nicht gespeichert: ", "स्क्रीनशॉट सहेजा नहीं जा सका: ", "スクリーンショットを保存できません: ",
      "스크린샷을 저장하지 못했어요: ", "Tidak dapat menyimpan tangkapan skrin: ",
      "Impossible d'enregistrer la capture : ", "Não foi possível guardar a captura: ",
      "Não foi possível salvar a captura: ", "Не удалось сохранить снимок: ",
      "No se pudo guardar la captura: ", "No se ha podido guardar la captura: ", "บันทึกภาพหน้าจอไม่ได้: "}},
};

// Finds a caption's row by comparing keys from the top, so Miss is found at the first comparison
// and Combo at the third. With 34 rows the scan is short, and rows can be reordered without harm.
// If a caption had two rows, the upper one would win and the lower would never be read. The result
// points into kRows, which lives as long as the program, so the caller may keep it and must not
// free it. A caption without a row gives null, which the caller has to check before reading a
// column.
const Row* FindRow(PlayCaption caption) {
    // The reference matters: it binds `row` to the element inside kRows, so the address returned
    // below stays valid. Looping by value would return the address of a copy that dies with the
    // iteration.
    for (const auto& [key, row] : kRows)
        if (key == caption)
            return &row;
    // Reached when an enumerator was added without its row, or a number was cast to the enum. The
    // compiler does not report a missing row; walking kAllPlayCaptions and looking for empty
    // results does, provided the new caption was added to that list as well.
    return nullptr;
}

}  // namespace

// Asks for the current language on each call and stores nothing, so a caption fetched before a
// language change keeps its old text until it is fetched again. The result is a string of its own:
// callers can append to it, as with the captions that a price, a path or a number follows, without
// touching the table.
std::string GetPlayCaption(PlayCaption caption) {
    return GetPlayCaption(caption, engine::Localization::GetInstance().GetCurrentLanguage());
}

// Looks up the row first and chooses the column second, so the language name plays no part when
// the caption has no row. For Early and "English" it takes the 27th row and its first column,
// giving "< early". Taking the language as a parameter lets a check go through all captions in all
// languages without switching the game's own.
std::string GetPlayCaption(PlayCaption caption, const std::string& languageName) {
    const Row* row = FindRow(caption);
    // The null test must come before the dereference. An empty string stands for a caption without
    // a row, and a column left blank in the table reads as blank text too, so an empty result
    // alone does not tell which of the two happened.
    return row ? StringDictionary::DetechLanguage(*row, languageName) : std::string();
}
