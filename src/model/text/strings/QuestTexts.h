#pragma once
#include "text/strings/TextRow.h"

// Quest descriptions and the quest reward message. A description is a prefix, the amount and a
// suffix ("Achieve " 100 " Combo"), so prefixes keep their trailing space and suffixes their leading
// one, and each must read well with any amount. STRING_015 also begins the reward message, followed
// by the amount and STRING_102 (" Gold").
namespace text_rows {

inline constexpr FullRow STRING_010 = Translations(  // prefix, then " Combo" or STRING_012
    "Achieve ",                                      // English
    "Đạt ",                                          // Vietnamese
    "حقق ",                                          // Arabic
    "达成 ",                                         // Chinese (Simplified)
    "達成 ",                                         // Chinese (Traditional)
    "Erreiche ",                                     // German
    "लक्ष्य: ",                                        // Hindi
    "目標 ",                                         // Japanese
    "목표: ",                                        // Korean
    "Capai ",                                        // Malay
    "Atteignez ",                                    // French
    "Alcance ",                                      // Portuguese
    "Alcance ",                                      // Portuguese2
    "Наберите ",                                     // Russian
    "Consigue ",                                     // SpanishLatin
    "Consigue ",                                     // Spanish
    "ทำให้ได้ "                                        // Thai
);

inline constexpr FullRow STRING_012 = Translations(  // suffix after STRING_010 and the points
    " Points collected after playing a Song",        // English
    " điểm trong một bài hát",                       // Vietnamese
    " نقطة في أغنية واحدة",                          // Arabic
    " 分（单曲得分）",                               // Chinese (Simplified)
    " 分（單曲得分）",                               // Chinese (Traditional)
    " Punkte in einem Song",                         // German
    " अंक, एक गाने में",                                 // Hindi
    " ポイント（一曲で獲得）",                       // Japanese
    " 점 (한 곡에서 획득)",                          // Korean
    " mata dalam satu lagu",                         // Malay
    " points en une seule chanson",                  // French
    " pontos em uma única música",                   // Portuguese
    " pontos em uma única música",                   // Portuguese2
    " очков за одну песню",                          // Russian
    " puntos en una sola canción",                   // SpanishLatin
    " puntos en una sola canción",                   // Spanish
    " คะแนนในเพลงเดียว"                               // Thai
);

inline constexpr FullRow STRING_013 = Translations(  // prefix, then the count and STRING_014
    "Finish ",                                       // English
    "Hoàn thành ",                                   // Vietnamese
    "أكمل ",                                         // Arabic
    "完成 ",                                         // Chinese (Simplified)
    "完成 ",                                         // Chinese (Traditional)
    "Beende ",                                       // German
    "पूरे करें: ",                                       // Hindi
    "クリア ",                                       // Japanese
    "클리어: ",                                      // Korean
    "Tamatkan ",                                     // Malay
    "Terminez ",                                     // French
    "Termine ",                                      // Portuguese
    "Termine ",                                      // Portuguese2
    "Пройдите ",                                     // Russian
    "Termina ",                                      // SpanishLatin
    "Termina ",                                      // Spanish
    "เล่นจบ "                                         // Thai
);

inline constexpr FullRow STRING_014 = Translations(  // suffix after STRING_013 or STRING_015 and a count
    " Song.",                                        // English
    " bài hát.",                                     // Vietnamese
    " من الأغاني.",                                  // Arabic
    " 首歌曲。",                                     // Chinese (Simplified)
    " 首歌曲。",                                     // Chinese (Traditional)
    " Songs.",                                       // German
    " गाने।",                                         // Hindi
    " 曲。",                                         // Japanese
    " 곡.",                                          // Korean
    " lagu.",                                        // Malay
    " chansons.",                                    // French
    " músicas.",                                     // Portuguese
    " músicas.",                                     // Portuguese2
    " песен.",                                       // Russian
    " canciones.",                                   // SpanishLatin
    " canciones.",                                   // Spanish
    " เพลง"                                          // Thai
);

inline constexpr FullRow STRING_015 = Translations(  // prefix of a count of songs or of gold
    "You've collected this ",                        // English
    "Bạn đã thu thập ",                              // Vietnamese
    "لقد جمعت ",                                     // Arabic
    "你已获得 ",                                     // Chinese (Simplified)
    "你已獲得 ",                                     // Chinese (Traditional)
    "Gesammelt: ",                                   // German
    "आपने इकट्ठा किए: ",                               // Hindi
    "獲得 ",                                         // Japanese
    "획득: ",                                        // Korean
    "Anda telah mengumpul ",                         // Malay
    "Vous avez obtenu ",                             // French
    "Você coletou ",                                 // Portuguese
    "Você coletou ",                                 // Portuguese2
    "Вы собрали ",                                   // Russian
    "Has conseguido ",                               // SpanishLatin
    "Has conseguido ",                               // Spanish
    "คุณสะสมได้ "                                      // Thai
);

inline constexpr FullRow STRING_016 = Translations(  // prefix, then the count and STRING_017
    "Slash ",                                        // English
    "Chém ",                                         // Vietnamese
    "اقطع ",                                         // Arabic
    "切开 ",                                         // Chinese (Simplified)
    "切開 ",                                         // Chinese (Traditional)
    "Zerschneide ",                                  // German
    "काटें: ",                                         // Hindi
    "スラッシュ ",                                   // Japanese
    "베기: ",                                        // Korean
    "Tebas ",                                        // Malay
    "Tranchez ",                                     // French
    "Corte ",                                        // Portuguese
    "Corte ",                                        // Portuguese2
    "Разрежьте ",                                    // Russian
    "¡Corta ",                                       // SpanishLatin
    "¡Corta ",                                       // Spanish
    "ฟัน "                                            // Thai
);

inline constexpr FullRow STRING_017 = Translations(  // suffix after STRING_016 or STRING_018 and a count
    " Node ! ",                                      // English
    " nốt nhạc! ",                                   // Vietnamese
    " من النوتات! ",                                 // Arabic
    " 个音符！ ",                                    // Chinese (Simplified)
    " 個音符！ ",                                    // Chinese (Traditional)
    " Noten! ",                                      // German
    " नोट्स! ",                                       // Hindi
    " ノーツ！ ",                                    // Japanese
    " 노트! ",                                       // Korean
    " nota! ",                                       // Malay
    " notes ! ",                                     // French
    " notas! ",                                      // Portuguese
    " notas! ",                                      // Portuguese2
    " нот! ",                                        // Russian
    " notas! ",                                      // SpanishLatin
    " notas! ",                                      // Spanish
    " โน้ต! "                                         // Thai
);

inline constexpr FullRow STRING_018 = Translations(  // prefix, then the count and STRING_017
    "Miss ",                                         // English
    "Bỏ lỡ ",                                        // Vietnamese
    "فوّت ",                                          // Arabic
    "错过 ",                                         // Chinese (Simplified)
    "錯過 ",                                         // Chinese (Traditional)
    "Verpasse ",                                     // German
    "चूकें: ",                                          // Hindi
    "ミス ",                                         // Japanese
    "놓치기: ",                                      // Korean
    "Terlepas ",                                     // Malay
    "Ratez ",                                        // French
    "Perca ",                                        // Portuguese
    "Perca ",                                        // Portuguese2
    "Пропустите ",                                   // Russian
    "¡Falla ",                                       // SpanishLatin
    "¡Falla ",                                       // Spanish
    "พลาด "                                          // Thai
);

inline constexpr FullRow STRING_019 = Translations(   // a quest of an unknown type
    "Daily quest content is empty!",                  // English
    "Nội dung nhiệm vụ hằng ngày trống!",             // Vietnamese
    "محتوى المهمة اليومية فارغ!",                     // Arabic
    "每日任务内容为空！",                             // Chinese (Simplified)
    "每日任務內容為空！",                             // Chinese (Traditional)
    "Die tägliche Quest hat keinen Inhalt!",          // German
    "दैनिक क्वेस्ट की सामग्री खाली है!",                    // Hindi
    "デイリークエストの内容がありません！",           // Japanese
    "일일 퀘스트 내용이 비어 있어요!",                // Korean
    "Kandungan misi harian kosong!",                  // Malay
    "Le contenu de la quête quotidienne est vide !",  // French
    "O conteúdo da missão diária está vazio!",        // Portuguese
    "O conteúdo da missão diária está vazio!",        // Portuguese2
    "Нет данных ежедневного задания!",                // Russian
    "¡El contenido de la misión diaria está vacío!",  // SpanishLatin
    "¡El contenido de la misión diaria está vacío!",  // Spanish
    "เนื้อหาภารกิจประจำวันว่างเปล่า!"                       // Thai
);

inline constexpr FullRow STRING_020 = Translations(  // judgement of a cut
    "Perfect",                                       // English
    "Hoàn hảo",                                      // Vietnamese
    "مثالي",                                         // Arabic
    "完美",                                          // Chinese (Simplified)
    "完美",                                          // Chinese (Traditional)
    "Perfekt",                                       // German
    "परफेक्ट",                                         // Hindi
    "パーフェクト",                                  // Japanese
    "퍼펙트",                                        // Korean
    "Sempurna",                                      // Malay
    "Parfait",                                       // French
    "Perfeito",                                      // Portuguese
    "Perfeito",                                      // Portuguese2
    "Идеально",                                      // Russian
    "Perfecto",                                      // SpanishLatin
    "Perfecto",                                      // Spanish
    "เพอร์เฟกต์"                                       // Thai
);

inline constexpr FullRow STRING_021 = Translations(  // judgement of a cut
    "Great",                                         // English
    "Tuyệt",                                         // Vietnamese
    "رائع",                                          // Arabic
    "很棒",                                          // Chinese (Simplified)
    "很棒",                                          // Chinese (Traditional)
    "Super",                                         // German
    "ग्रेट",                                           // Hindi
    "グレート",                                      // Japanese
    "그레이트",                                      // Korean
    "Hebat",                                         // Malay
    "Super",                                         // French
    "Ótimo",                                         // Portuguese
    "Ótimo",                                         // Portuguese2
    "Отлично",                                       // Russian
    "Genial",                                        // SpanishLatin
    "Genial",                                        // Spanish
    "เกรท"                                           // Thai
);

inline constexpr FullRow STRING_022 = Translations(  // prefix, then the count and STRING_023 or STRING_024
    "Play and Win ",                                 // English
    "Chơi và thắng ",                                // Vietnamese
    "العب واربح ",                                   // Arabic
    "参与并赢得 ",                                   // Chinese (Simplified)
    "參與並贏得 ",                                   // Chinese (Traditional)
    "Spiele und gewinne ",                           // German
    "खेलें और जीतें: ",                                   // Hindi
    "プレイして勝利 ",                               // Japanese
    "플레이하여 승리: ",                             // Korean
    "Main dan menang ",                              // Malay
    "Jouez et gagnez ",                              // French
    "Jogue e vença ",                                // Portuguese
    "Jogue e vença ",                                // Portuguese2
    "Победите в матчах: ",                           // Russian
    "Juega y gana ",                                 // SpanishLatin
    "Juega y gana ",                                 // Spanish
    "เล่นและชนะ "                                     // Thai
);

inline constexpr FullRow STRING_023 = Translations(  // suffix: wins in the PVP mode
    " PVP",                                          // English
    " trận PVP",                                     // Vietnamese
    " من مباريات PVP",                               // Arabic
    " 场 PVP 对战",                                  // Chinese (Simplified)
    " 場 PVP 對戰",                                  // Chinese (Traditional)
    " PVP-Matches",                                  // German
    " PVP मैच",                                       // Hindi
    " 回（PVP）",                                    // Japanese
    " 회 (PVP)",                                     // Korean
    " perlawanan PVP",                               // Malay
    " matchs PVP",                                   // French
    " partidas PVP",                                 // Portuguese
    " partidas PVP",                                 // Portuguese2
    " (режим PVP)",                                  // Russian
    " partidas PVP",                                 // SpanishLatin
    " partidas PVP",                                 // Spanish
    " ครั้งในโหมด PVP"                                 // Thai
);

inline constexpr FullRow STRING_024 = Translations(  // suffix: wins in the Champions League mode
    " Champions League",                             // English
    " trận Giải Vô Địch",                            // Vietnamese
    " من مباريات دوري الأبطال",                      // Arabic
    " 场冠军联赛",                                   // Chinese (Simplified)
    " 場冠軍聯賽",                                   // Chinese (Traditional)
    " Matches in der Champions League",              // German
    " चैंपियंस लीग मैच",                                 // Hindi
    " 回（チャンピオンズリーグ）",                   // Japanese
    " 회 (챔피언스 리그)",                           // Korean
    " perlawanan Liga Juara-Juara",                  // Malay
    " matchs de Ligue des champions",                // French
    " partidas da Liga dos Campeões",                // Portuguese
    " partidas da Liga dos Campeões",                // Portuguese2
    " (Лига чемпионов)",                             // Russian
    " partidas de la Liga de Campeones",             // SpanishLatin
    " partidas de la Liga de Campeones",             // Spanish
    " ครั้งในแชมเปียนส์ลีก"                               // Thai
);

inline constexpr FullRow STRING_050 = Translations(  // reward already taken
    "This reward collected",                         // English
    "Phần thưởng này đã được nhận",                  // Vietnamese
    "تم استلام هذه المكافأة بالفعل",                 // Arabic
    "该奖励已领取",                                  // Chinese (Simplified)
    "該獎勵已領取",                                  // Chinese (Traditional)
    "Diese Belohnung wurde bereits abgeholt",        // German
    "यह इनाम पहले ही ले लिया गया है",                   // Hindi
    "この報酬は受け取り済みです",                    // Japanese
    "이미 받은 보상이에요",                          // Korean
    "Ganjaran ini telah dituntut",                   // Malay
    "Cette récompense a déjà été récupérée",         // French
    "Esta recompensa já foi coletada",               // Portuguese
    "Esta recompensa já foi coletada",               // Portuguese2
    "Эта награда уже получена",                      // Russian
    "Esta recompensa ya fue reclamada",              // SpanishLatin
    "Esta recompensa ya fue reclamada",              // Spanish
    "รับรางวัลนี้ไปแล้ว"                                  // Thai
);

}  // namespace text_rows
