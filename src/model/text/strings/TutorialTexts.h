#pragma once
#include "text/strings/TextRow.h"

// The tutorial offer of the home screen and the lines of the tutorial scene (whole messages; the
// praise lines STRING_064 to STRING_068 are picked at random after a good cut).
namespace text_rows {

inline constexpr FullRow STRING_060 = Translations(        // offer on the home screen
    "New to the game? Let's start Tutorials",              // English
    "Bạn mới chơi? Hãy bắt đầu phần hướng dẫn nhé",        // Vietnamese
    "جديد في اللعبة؟ لنبدأ البرنامج التعليمي",             // Arabic
    "初次游玩？来开始新手教程吧",                          // Chinese (Simplified)
    "初次遊玩？來開始新手教學吧",                          // Chinese (Traditional)
    "Neu im Spiel? Starte das Tutorial",                   // German
    "गेम में नए हैं? चलिए ट्यूटोरियल शुरू करते हैं",                   // Hindi
    "初めてのプレイですか？チュートリアルを始めましょう",  // Japanese
    "게임이 처음이신가요? 튜토리얼을 시작해 봐요",         // Korean
    "Baru dalam permainan ini? Jom mulakan tutorial",      // Malay
    "Nouveau dans le jeu ? Commencez le tutoriel",         // French
    "Novo no jogo? Vamos começar o tutorial",              // Portuguese
    "Novo no jogo? Vamos começar o tutorial",              // Portuguese2
    "Впервые в игре? Давайте пройдём обучение",            // Russian
    "¿Eres nuevo en el juego? Empecemos el tutorial",      // SpanishLatin
    "¿Eres nuevo en el juego? Empecemos el tutorial",      // Spanish
    "เพิ่งเริ่มเล่นใช่ไหม? มาเริ่มบทฝึกสอนกันเลย"                    // Thai
);

inline constexpr FullRow STRING_061 = Translations(      // tutorial passed
    "Good job , you had finish tutorial.",               // English
    "Làm tốt lắm, bạn đã hoàn thành phần hướng dẫn.",    // Vietnamese
    "أحسنت، لقد أنهيت البرنامج التعليمي.",               // Arabic
    "干得好，你已完成新手教程。",                        // Chinese (Simplified)
    "做得好，你已完成新手教學。",                        // Chinese (Traditional)
    "Gut gemacht, du hast das Tutorial abgeschlossen.",  // German
    "शाबाश, आपने ट्यूटोरियल पूरा कर लिया।",                  // Hindi
    "よくできました！チュートリアル完了です。",          // Japanese
    "잘했어요, 튜토리얼을 완료했어요.",                  // Korean
    "Syabas, anda telah menamatkan tutorial.",           // Malay
    "Bravo, vous avez terminé le tutoriel.",             // French
    "Muito bem, você concluiu o tutorial.",              // Portuguese
    "Muito bem, você concluiu o tutorial.",              // Portuguese2
    "Отлично, вы прошли обучение.",                      // Russian
    "¡Buen trabajo! Has terminado el tutorial.",         // SpanishLatin
    "¡Buen trabajo! Has terminado el tutorial.",         // Spanish
    "เยี่ยมมาก คุณผ่านบทฝึกสอนแล้ว"                            // Thai
);

inline constexpr FullRow STRING_062 = Translations(  // tutorial failed
    "Oh Miss!!! Go Again",                           // English
    "Ôi, trượt rồi!!! Thử lại nào",                  // Vietnamese
    "أوه، أخطأت!!! حاول مجددًا",                      // Arabic
    "哎呀，没切中！！！再来一次",                    // Chinese (Simplified)
    "哎呀，沒切中！！！再來一次",                    // Chinese (Traditional)
    "Oh, daneben!!! Versuch's noch mal",             // German
    "अरे, चूक गए!!! फिर से कोशिश करें",                   // Hindi
    "あっ、ミス！！！もう一度",                      // Japanese
    "앗, 놓쳤어요!!! 다시 해 봐요",                  // Korean
    "Alamak, terlepas!!! Cuba lagi",                 // Malay
    "Oh, raté !!! Réessayez",                        // French
    "Ops, errou!!! Tente de novo",                   // Portuguese
    "Ops, errou!!! Tente de novo",                   // Portuguese2
    "Ой, промах!!! Попробуйте ещё раз",              // Russian
    "¡¡¡Oh, fallaste!!! Inténtalo de nuevo",         // SpanishLatin
    "¡¡¡Oh, fallaste!!! Inténtalo de nuevo",         // Spanish
    "โอ๊ะ พลาดแล้ว!!! ลองอีกครั้ง"                        // Thai
);

inline constexpr FullRow STRING_063 = Translations(  // points at the node to cut
    "That is next Node",                             // English
    "Đó là nốt tiếp theo",                           // Vietnamese
    "هذه هي النوتة التالية",                         // Arabic
    "这是下一个音符",                                // Chinese (Simplified)
    "這是下一個音符",                                // Chinese (Traditional)
    "Das ist die nächste Note",                      // German
    "यह अगला नोट है",                                 // Hindi
    "これが次のノーツです",                          // Japanese
    "다음 노트예요",                                 // Korean
    "Itu nota seterusnya",                           // Malay
    "Voici la note suivante",                        // French
    "Essa é a próxima nota",                         // Portuguese
    "Essa é a próxima nota",                         // Portuguese2
    "Это следующая нота",                            // Russian
    "Esa es la siguiente nota",                      // SpanishLatin
    "Esa es la siguiente nota",                      // Spanish
    "นั่นคือโน้ตถัดไป"                                    // Thai
);

inline constexpr FullRow STRING_064 = Translations(  // praise after a good cut
    "Nice !?",                                       // English
    "Hay lắm!",                                      // Vietnamese
    "جميل!",                                         // Arabic
    "漂亮！",                                        // Chinese (Simplified)
    "漂亮！",                                        // Chinese (Traditional)
    "Schön!",                                        // German
    "बढ़िया!",                                        // Hindi
    "いいね！",                                      // Japanese
    "좋아요!",                                       // Korean
    "Bagus!",                                        // Malay
    "Joli !",                                        // French
    "Legal!",                                        // Portuguese
    "Legal!",                                        // Portuguese2
    "Хорошо!",                                       // Russian
    "¡Bien!",                                        // SpanishLatin
    "¡Bien!",                                        // Spanish
    "ดีมาก!"                                          // Thai
);

inline constexpr FullRow STRING_065 = Translations(  // praise after a good cut
    "Greate !?",                                     // English
    "Tuyệt vời!",                                    // Vietnamese
    "رائع!",                                         // Arabic
    "很棒！",                                        // Chinese (Simplified)
    "很棒！",                                        // Chinese (Traditional)
    "Super!",                                        // German
    "शानदार!",                                       // Hindi
    "すごい！",                                      // Japanese
    "훌륭해요!",                                     // Korean
    "Hebat!",                                        // Malay
    "Génial !",                                      // French
    "Ótimo!",                                        // Portuguese
    "Ótimo!",                                        // Portuguese2
    "Здорово!",                                      // Russian
    "¡Genial!",                                      // SpanishLatin
    "¡Genial!",                                      // Spanish
    "เยี่ยม!"                                          // Thai
);

inline constexpr FullRow STRING_066 = Translations(  // praise after a good cut
    "Not Bad !?",                                    // English
    "Không tệ!",                                     // Vietnamese
    "ليس سيئًا!",                                     // Arabic
    "还不错！",                                      // Chinese (Simplified)
    "還不錯！",                                      // Chinese (Traditional)
    "Nicht schlecht!",                               // German
    "बुरा नहीं!",                                      // Hindi
    "悪くない！",                                    // Japanese
    "나쁘지 않아요!",                                // Korean
    "Boleh tahan!",                                  // Malay
    "Pas mal !",                                     // French
    "Nada mal!",                                     // Portuguese
    "Nada mal!",                                     // Portuguese2
    "Неплохо!",                                      // Russian
    "¡Nada mal!",                                    // SpanishLatin
    "¡Nada mal!",                                    // Spanish
    "ไม่เลวเลย!"                                      // Thai
);

inline constexpr FullRow STRING_067 = Translations(  // praise after a good cut
    "Awesome !?",                                    // English
    "Xuất sắc!",                                     // Vietnamese
    "مذهل!",                                         // Arabic
    "太厉害了！",                                    // Chinese (Simplified)
    "太厲害了！",                                    // Chinese (Traditional)
    "Fantastisch!",                                  // German
    "कमाल है!",                                       // Hindi
    "最高！",                                        // Japanese
    "멋져요!",                                       // Korean
    "Mengagumkan!",                                  // Malay
    "Impressionnant !",                              // French
    "Incrível!",                                     // Portuguese
    "Incrível!",                                     // Portuguese2
    "Потрясающе!",                                   // Russian
    "¡Increíble!",                                   // SpanishLatin
    "¡Increíble!",                                   // Spanish
    "สุดยอด!"                                         // Thai
);

inline constexpr FullRow STRING_068 = Translations(  // praise after a good cut
    "Perfect !?",                                    // English
    "Hoàn hảo!",                                     // Vietnamese
    "مثالي!",                                        // Arabic
    "完美！",                                        // Chinese (Simplified)
    "完美！",                                        // Chinese (Traditional)
    "Perfekt!",                                      // German
    "परफेक्ट!",                                        // Hindi
    "パーフェクト！",                                // Japanese
    "완벽해요!",                                     // Korean
    "Sempurna!",                                     // Malay
    "Parfait !",                                     // French
    "Perfeito!",                                     // Portuguese
    "Perfeito!",                                     // Portuguese2
    "Идеально!",                                     // Russian
    "¡Perfecto!",                                    // SpanishLatin
    "¡Perfecto!",                                    // Spanish
    "เพอร์เฟกต์!"                                      // Thai
);

inline constexpr FullRow STRING_069 = Translations(  // first message of the tutorial
    "Welcome to Tarvelle !",                         // English
    "Chào mừng bạn đến với Tarvelle!",               // Vietnamese
    "مرحبًا بك في Tarvelle!",                         // Arabic
    "欢迎来到 Tarvelle！",                           // Chinese (Simplified)
    "歡迎來到 Tarvelle！",                           // Chinese (Traditional)
    "Willkommen bei Tarvelle!",                      // German
    "Tarvelle में आपका स्वागत है!",                      // Hindi
    "Tarvelleへようこそ！",                          // Japanese
    "Tarvelle에 오신 것을 환영해요!",                // Korean
    "Selamat datang ke Tarvelle!",                   // Malay
    "Bienvenue dans Tarvelle !",                     // French
    "Bem-vindo ao Tarvelle!",                        // Portuguese
    "Bem-vindo ao Tarvelle!",                        // Portuguese2
    "Добро пожаловать в Tarvelle!",                  // Russian
    "¡Bienvenido a Tarvelle!",                       // SpanishLatin
    "¡Bienvenido a Tarvelle!",                       // Spanish
    "ยินดีต้อนรับสู่ Tarvelle!"                            // Thai
);

inline constexpr FullRow STRING_070 = Translations(  // last message, before going home
    "Let's go beat it !",                            // English
    "Nào, cùng chinh phục thôi!",                    // Vietnamese
    "هيا، لنبدأ التحدي!",                            // Arabic
    "开始挑战吧！",                                  // Chinese (Simplified)
    "開始挑戰吧！",                                  // Chinese (Traditional)
    "Auf geht's, zeig, was du kannst!",              // German
    "चलो, इसे जीत लेते हैं!",                             // Hindi
    "さあ、挑戦しよう！",                            // Japanese
    "자, 도전해 봐요!",                              // Korean
    "Jom, kita tawan lagu ini!",                     // Malay
    "C'est parti, à vous de jouer !",                // French
    "Vamos lá, mostre do que é capaz!",              // Portuguese
    "Vamos lá, mostre do que é capaz!",              // Portuguese2
    "Вперёд, покажите класс!",                       // Russian
    "¡Vamos, demuestra lo que sabes!",               // SpanishLatin
    "¡Vamos, demuestra lo que sabes!",               // Spanish
    "ลุยกันเลย!"                                       // Thai
);

}  // namespace text_rows
