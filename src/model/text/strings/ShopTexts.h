#pragma once
#include "text/strings/TextRow.h"

// Messages about money, purchases, rewards and the lucky spin. Gold and cash are one currency with two
// labels. STRING_102 and STRING_103 follow an amount (" 100" " Gold"); STRING_101, STRING_104,
// STRING_107 and STRING_111 are followed by one. A spin override reads STRING_120, the item's title in
// double quotes, STRING_121, the amount and STRING_103.
namespace text_rows {

inline constexpr FullRow STRING_101 = Translations(  // then the price and STRING_102
    "Do you want to Buy this Song ? ",               // English
    "Bạn có muốn mua bài hát này? ",                 // Vietnamese
    "هل تريد شراء هذه الأغنية؟ ",                    // Arabic
    "要购买这首歌曲吗？ ",                           // Chinese (Simplified)
    "要購買這首歌曲嗎？ ",                           // Chinese (Traditional)
    "Möchtest du diesen Song kaufen? ",              // German
    "क्या आप यह गाना खरीदना चाहते हैं? ",                // Hindi
    "この曲を購入しますか？ ",                       // Japanese
    "이 노래를 구매할까요? ",                        // Korean
    "Adakah anda mahu membeli lagu ini? ",           // Malay
    "Voulez-vous acheter cette chanson ? ",          // French
    "Deseja comprar esta música? ",                  // Portuguese
    "Deseja comprar esta música? ",                  // Portuguese2
    "Хотите купить эту песню? ",                     // Russian
    "¿Quieres comprar esta canción? ",               // SpanishLatin
    "¿Quieres comprar esta canción? ",               // Spanish
    "ต้องการซื้อเพลงนี้ไหม? "                             // Thai
);

inline constexpr FullRow STRING_102 = Translations(  // after an amount
    " Gold",                                         // English
    " Vàng",                                         // Vietnamese
    " ذهب",                                          // Arabic
    " 金币",                                         // Chinese (Simplified)
    " 金幣",                                         // Chinese (Traditional)
    " Gold",                                         // German
    " गोल्ड",                                         // Hindi
    " ゴールド",                                     // Japanese
    " 골드",                                         // Korean
    " Emas",                                         // Malay
    " pièces d'or",                                  // French
    " de ouro",                                      // Portuguese
    " de ouro",                                      // Portuguese2
    " золота",                                       // Russian
    " de oro",                                       // SpanishLatin
    " de oro",                                       // Spanish
    " ทอง"                                           // Thai
);

inline constexpr FullRow STRING_103 = Translations(  // after an amount
    " Cash",                                         // English
    " Tiền",                                         // Vietnamese
    " عملة",                                         // Arabic
    " 现金",                                         // Chinese (Simplified)
    " 現金",                                         // Chinese (Traditional)
    " Münzen",                                       // German
    " कैश",                                           // Hindi
    " キャッシュ",                                   // Japanese
    " 캐시",                                         // Korean
    " Tunai",                                        // Malay
    " crédits",                                      // French
    " moedas",                                       // Portuguese
    " moedas",                                       // Portuguese2
    " монет",                                        // Russian
    " monedas",                                      // SpanishLatin
    " monedas",                                      // Spanish
    " เหรียญ"                                         // Thai
);

inline constexpr FullRow STRING_104 = Translations(  // then the amount and STRING_102
    "GREAT ! You had collect ",                      // English
    "TUYỆT VỜI! Bạn đã nhận được ",                  // Vietnamese
    "رائع! لقد حصلت على ",                           // Arabic
    "太棒了！你获得了 ",                             // Chinese (Simplified)
    "太棒了！你獲得了 ",                             // Chinese (Traditional)
    "SUPER! Du bekommst ",                           // German
    "बहुत बढ़िया! आपको मिले ",                          // Hindi
    "やった！獲得したのは ",                         // Japanese
    "대단해요! 획득: ",                              // Korean
    "HEBAT! Anda telah mendapat ",                   // Malay
    "GÉNIAL ! Vous avez obtenu ",                    // French
    "ÓTIMO! Você ganhou ",                           // Portuguese
    "ÓTIMO! Você ganhou ",                           // Portuguese2
    "ОТЛИЧНО! Вы получили ",                         // Russian
    "¡GENIAL! Has conseguido ",                      // SpanishLatin
    "¡GENIAL! Has conseguido ",                      // Spanish
    "เยี่ยมมาก! คุณได้รับ "                               // Thai
);

inline constexpr FullRow STRING_105 = Translations(  // today's login reward is already taken
    "Out of turn !",                                 // English
    "Đã hết lượt!",                                  // Vietnamese
    "لقد نفدت المحاولات!",                           // Arabic
    "次数已用完！",                                  // Chinese (Simplified)
    "次數已用完！",                                  // Chinese (Traditional)
    "Keine Versuche mehr!",                          // German
    "आपके मौके खत्म हो गए!",                            // Hindi
    "回数が残っていません！",                        // Japanese
    "남은 횟수가 없어요!",                           // Korean
    "Giliran sudah habis!",                          // Malay
    "Plus aucun tour disponible !",                  // French
    "Suas tentativas acabaram!",                     // Portuguese
    "Suas tentativas acabaram!",                     // Portuguese2
    "Попытки закончились!",                          // Russian
    "¡No te quedan turnos!",                         // SpanishLatin
    "¡No te quedan turnos!",                         // Spanish
    "หมดสิทธิ์แล้ว!"                                     // Thai
);

// The model row of the table, as the game ships it.
inline constexpr FullRow STRING_106 = Translations(  // no spins left
    "Not enough Spin Count",                         // English
    "Hết lượt quay thưởng",                          // Vietnamese
    "عدد الدورات غير كافٍ",                           // Arabic
    "旋转数不足",                                    // Chinese (Simplified)
    "旋轉數不足",                                    // Chinese (Traditional)
    "Nicht genug Wartezeit",                         // German
    "पर्याप्त स्पिन गणना नहीं",                          // Hindi
    "スピンの数が足りません",                        // Japanese
    "스핀 횟수가 충분하지 않아요",                   // Korean
    "Tidak cukup Kiraan Putaran",                    // Malay
    "Nombre insuffisant de tour",                    // French
    "Contagem de Spin insuficiente",                 // Portuguese
    "Contagem de Spin insuficiente",                 // Portuguese2
    "Недостаточно баллов за вращения",               // Russian
    "No tienes suficiente número de giros",          // SpanishLatin
    "No tienes suficiente número de giros",          // Spanish
    "จำนวนครั้งการหมุนไม่เพียงพอ"                         // Thai
);

inline constexpr FullRow STRING_107 = Translations(  // alone, or followed by an amount
    "Not enough Cash ",                              // English
    "Không đủ tiền ",                                // Vietnamese
    "لا تملك عملات كافية ",                          // Arabic
    "现金不足 ",                                     // Chinese (Simplified)
    "現金不足 ",                                     // Chinese (Traditional)
    "Nicht genug Münzen ",                           // German
    "पर्याप्त कैश नहीं है ",                              // Hindi
    "キャッシュが足りません ",                       // Japanese
    "캐시가 부족해요 ",                              // Korean
    "Tunai tidak mencukupi ",                        // Malay
    "Pas assez de crédits ",                         // French
    "Moedas insuficientes ",                         // Portuguese
    "Moedas insuficientes ",                         // Portuguese2
    "Недостаточно монет ",                           // Russian
    "No tienes suficientes monedas ",                // SpanishLatin
    "No tienes suficientes monedas ",                // Spanish
    "เหรียญไม่พอ "                                     // Thai
);

inline constexpr FullRow STRING_108 = Translations(  // alone, or followed by " + 5" and STRING_083
    "Buy Success",                                   // English
    "Mua thành công",                                // Vietnamese
    "تم الشراء بنجاح",                               // Arabic
    "购买成功",                                      // Chinese (Simplified)
    "購買成功",                                      // Chinese (Traditional)
    "Kauf erfolgreich",                              // German
    "खरीदारी सफल रही",                               // Hindi
    "購入完了",                                      // Japanese
    "구매 완료",                                     // Korean
    "Pembelian berjaya",                             // Malay
    "Achat réussi",                                  // French
    "Compra realizada",                              // Portuguese
    "Compra realizada",                              // Portuguese2
    "Покупка совершена",                             // Russian
    "Compra realizada",                              // SpanishLatin
    "Compra realizada",                              // Spanish
    "ซื้อสำเร็จ"                                        // Thai
);

inline constexpr FullRow STRING_111 = Translations(  // then the bonus amount
    "Total Bonus ",                                  // English
    "Tổng thưởng ",                                  // Vietnamese
    "إجمالي المكافأة ",                              // Arabic
    "总奖励 ",                                       // Chinese (Simplified)
    "總獎勵 ",                                       // Chinese (Traditional)
    "Bonus gesamt ",                                 // German
    "कुल बोनस ",                                      // Hindi
    "ボーナス合計 ",                                 // Japanese
    "총 보너스 ",                                    // Korean
    "Jumlah Bonus ",                                 // Malay
    "Bonus total ",                                  // French
    "Bônus total ",                                  // Portuguese
    "Bônus total ",                                  // Portuguese2
    "Общий бонус ",                                  // Russian
    "Bonificación total ",                           // SpanishLatin
    "Bonificación total ",                           // Spanish
    "โบนัสรวม "                                       // Thai
);

inline constexpr FullRow STRING_119 = Translations(    // offer of a paid spin
    "Use 300 Cash for another turn?",                  // English
    "Dùng 300 Tiền để quay thêm một lượt?",            // Vietnamese
    "هل تريد استخدام 300 عملة للحصول على دورة أخرى؟",  // Arabic
    "使用 300 现金再转一次？",                         // Chinese (Simplified)
    "使用 300 現金再轉一次？",                         // Chinese (Traditional)
    "300 Münzen für eine weitere Drehung einsetzen?",  // German
    "एक और बार घुमाने के लिए 300 कैश इस्तेमाल करें?",          // Hindi
    "300 キャッシュを使ってもう一度回しますか？",      // Japanese
    "300 캐시를 사용해 한 번 더 돌릴까요?",            // Korean
    "Gunakan 300 Tunai untuk satu lagi putaran?",      // Malay
    "Utiliser 300 crédits pour un tour de plus ?",     // French
    "Usar 300 moedas para girar mais uma vez?",        // Portuguese
    "Usar 300 moedas para girar mais uma vez?",        // Portuguese2
    "Потратить 300 монет на ещё одно вращение?",       // Russian
    "¿Usar 300 monedas para otro giro?",               // SpanishLatin
    "¿Usar 300 monedas para otro giro?",               // Spanish
    "ใช้ 300 เหรียญเพื่อหมุนอีกครั้งไหม?"                      // Thai
);

inline constexpr FullRow STRING_120 = Translations(  // then the item's title in double quotes
    "Your already own ",                             // English
    "Bạn đã sở hữu ",                                // Vietnamese
    "أنت تملك بالفعل ",                              // Arabic
    "你已拥有 ",                                     // Chinese (Simplified)
    "你已擁有 ",                                     // Chinese (Traditional)
    "Du besitzt bereits ",                           // German
    "आपके पास यह पहले से है: ",                          // Hindi
    "すでに所持しています ",                         // Japanese
    "이미 보유 중: ",                                // Korean
    "Anda sudah memiliki ",                          // Malay
    "Vous possédez déjà ",                           // French
    "Você já possui ",                               // Portuguese
    "Você já possui ",                               // Portuguese2
    "У вас уже есть ",                               // Russian
    "Ya tienes ",                                    // SpanishLatin
    "Ya tienes ",                                    // Spanish
    "คุณมีอยู่แล้ว "                                      // Thai
);

// Follows the closing quote of the title directly, so the translations open with their own comma.
inline constexpr FullRow STRING_121 = Translations(  // then the amount and STRING_103
    "Change to ",                                    // English
    ", đã đổi thành ",                               // Vietnamese
    "، تم تحويله إلى ",                              // Arabic
    "，已转换为 ",                                   // Chinese (Simplified)
    "，已轉換為 ",                                   // Chinese (Traditional)
    ", umgewandelt in ",                             // German
    ", बदले में मिले ",                                  // Hindi
    "、代わりに ",                                   // Japanese
    ", 전환: ",                                      // Korean
    ", ditukar kepada ",                             // Malay
    ", converti en ",                                // French
    ", convertido em ",                              // Portuguese
    ", convertido em ",                              // Portuguese2
    ", заменено на ",                                // Russian
    ", convertido en ",                              // SpanishLatin
    ", convertido en ",                              // Spanish
    " เปลี่ยนเป็น "                                     // Thai
);

}  // namespace text_rows
