#pragma once
#include "text/strings/TextRow.h"

// Messages about lives, requirements, the network, resources and sharing. STRING_083 and STRING_109
// follow an amount of lives (" + 5" " Life !"); a requirement reads STRING_116, the number of stars
// and STRING_117; STRING_500 is followed by "3/10".
namespace text_rows {

inline constexpr FullRow STRING_052 = Translations(  // message of a shared screenshot
    "Best music android game .",                     // English
    "Trò chơi âm nhạc hay nhất trên Android.",       // Vietnamese
    "أفضل لعبة موسيقية على Android.",                // Arabic
    "最好玩的 Android 音乐游戏。",                   // Chinese (Simplified)
    "最好玩的 Android 音樂遊戲。",                   // Chinese (Traditional)
    "Das beste Musikspiel für Android.",             // German
    "Android का सबसे बेहतरीन म्यूज़िक गेम।",               // Hindi
    "Androidで最高の音楽ゲーム。",                   // Japanese
    "최고의 Android 음악 게임.",                     // Korean
    "Permainan muzik Android terbaik.",              // Malay
    "Le meilleur jeu musical sur Android.",          // French
    "O melhor jogo de música para Android.",         // Portuguese
    "O melhor jogo de música para Android.",         // Portuguese2
    "Лучшая музыкальная игра для Android.",          // Russian
    "El mejor juego musical para Android.",          // SpanishLatin
    "El mejor juego musical para Android.",          // Spanish
    "เกมเพลงที่ดีที่สุดบน Android"                         // Thai
);

inline constexpr FullRow STRING_082 = Translations(  // no rewarded video is ready
    "Not Avaiable Video !",                          // English
    "Hiện không có video!",                          // Vietnamese
    "لا يتوفر فيديو حاليًا!",                         // Arabic
    "暂无可用视频！",                                // Chinese (Simplified)
    "暫無可用影片！",                                // Chinese (Traditional)
    "Kein Video verfügbar!",                         // German
    "अभी कोई वीडियो उपलब्ध नहीं है!",                   // Hindi
    "視聴できる動画がありません！",                  // Japanese
    "시청 가능한 동영상이 없어요!",                  // Korean
    "Tiada video tersedia!",                         // Malay
    "Aucune vidéo disponible !",                     // French
    "Nenhum vídeo disponível!",                      // Portuguese
    "Nenhum vídeo disponível!",                      // Portuguese2
    "Видео недоступно!",                             // Russian
    "¡No hay videos disponibles!",                   // SpanishLatin
    "¡No hay videos disponibles!",                   // Spanish
    "ไม่มีวิดีโอให้ดูในขณะนี้!"                              // Thai
);

inline constexpr FullRow STRING_083 = Translations(  // after " + 5" or " + 2"
    " Life !",                                       // English
    " mạng!",                                        // Vietnamese
    " أرواح!",                                       // Arabic
    " 条生命！",                                     // Chinese (Simplified)
    " 條生命！",                                     // Chinese (Traditional)
    " Leben!",                                       // German
    " लाइफ!",                                        // Hindi
    " ライフ！",                                     // Japanese
    " 라이프!",                                      // Korean
    " Nyawa!",                                       // Malay
    " vies !",                                       // French
    " vidas!",                                       // Portuguese
    " vidas!",                                       // Portuguese2
    " к жизням!",                                    // Russian
    " vidas",                                        // SpanishLatin
    " vidas",                                        // Spanish
    " ชีวิต!"                                          // Thai
);

inline constexpr FullRow STRING_109 = Translations(  // after an amount of lives
    " Life",                                         // English
    " mạng",                                         // Vietnamese
    " أرواح",                                        // Arabic
    " 条生命",                                       // Chinese (Simplified)
    " 條生命",                                       // Chinese (Traditional)
    " Leben",                                        // German
    " लाइफ",                                         // Hindi
    " ライフ",                                       // Japanese
    " 라이프",                                       // Korean
    " Nyawa",                                        // Malay
    " vies",                                         // French
    " vidas",                                        // Portuguese
    " vidas",                                        // Portuguese2
    " ед. жизни",                                    // Russian
    " vidas",                                        // SpanishLatin
    " vidas",                                        // Spanish
    " ชีวิต"                                           // Thai
);

inline constexpr FullRow STRING_110 = Translations(  // too few lives to start a play
    "Need More Life .",                              // English
    "Cần thêm mạng.",                                // Vietnamese
    "تحتاج إلى المزيد من الأرواح.",                  // Arabic
    "需要更多生命。",                                // Chinese (Simplified)
    "需要更多生命。",                                // Chinese (Traditional)
    "Du brauchst mehr Leben.",                       // German
    "आपको और लाइफ चाहिए।",                           // Hindi
    "ライフが足りません。",                          // Japanese
    "라이프가 더 필요해요.",                         // Korean
    "Perlukan lebih banyak nyawa.",                  // Malay
    "Il vous faut plus de vies.",                    // French
    "Você precisa de mais vidas.",                   // Portuguese
    "Você precisa de mais vidas.",                   // Portuguese2
    "Нужно больше жизней.",                          // Russian
    "Necesitas más vidas.",                          // SpanishLatin
    "Necesitas más vidas.",                          // Spanish
    "ต้องการชีวิตเพิ่ม"                                   // Thai
);

inline constexpr FullRow STRING_112 = Translations(  // names the rank of STRING_301
    "Need achieved Amateur Rank",                    // English
    "Cần đạt hạng Nghiệp dư",                        // Vietnamese
    "يجب الوصول إلى رتبة هاوٍ",                       // Arabic
    "需要达到业余段位",                              // Chinese (Simplified)
    "需要達到業餘段位",                              // Chinese (Traditional)
    "Du musst zuerst den Rang Amateur erreichen",    // German
    "शौकिया रैंक हासिल करना ज़रूरी है",                   // Hindi
    "アマチュアランクに到達する必要があります",      // Japanese
    "아마추어 랭크를 달성해야 해요",                 // Korean
    "Perlu mencapai Pangkat Amatur",                 // Malay
    "Vous devez atteindre le rang Amateur",          // French
    "É preciso alcançar o nível Amador",             // Portuguese
    "É preciso alcançar o nível Amador",             // Portuguese2
    "Требуется ранг «Любитель»",                     // Russian
    "Necesitas alcanzar el rango Aficionado",        // SpanishLatin
    "Necesitas alcanzar el rango Aficionado",        // Spanish
    "ต้องไปถึงระดับมือสมัครเล่นก่อน"                        // Thai
);

inline constexpr FullRow STRING_113 = Translations(  // no network
    "Please check your Network Connection.",         // English
    "Vui lòng kiểm tra kết nối mạng.",               // Vietnamese
    "يرجى التحقق من اتصالك بالشبكة.",                // Arabic
    "请检查网络连接。",                              // Chinese (Simplified)
    "請檢查網路連線。",                              // Chinese (Traditional)
    "Bitte überprüfe deine Netzwerkverbindung.",     // German
    "कृपया अपना नेटवर्क कनेक्शन जांचें।",                    // Hindi
    "ネットワーク接続を確認してください。",          // Japanese
    "네트워크 연결을 확인해 주세요.",                // Korean
    "Sila semak sambungan rangkaian anda.",          // Malay
    "Veuillez vérifier votre connexion réseau.",     // French
    "Verifique sua conexão de rede.",                // Portuguese
    "Verifique sua conexão de rede.",                // Portuguese2
    "Проверьте подключение к сети.",                 // Russian
    "Revisa tu conexión de red.",                    // SpanishLatin
    "Revisa tu conexión de red.",                    // Spanish
    "โปรดตรวจสอบการเชื่อมต่อเครือข่าย"                    // Thai
);

inline constexpr FullRow STRING_114 = Translations(  // confirmation
    "Are You Sure ?",                                // English
    "Bạn có chắc không?",                            // Vietnamese
    "هل أنت متأكد؟",                                 // Arabic
    "确定吗？",                                      // Chinese (Simplified)
    "確定嗎？",                                      // Chinese (Traditional)
    "Bist du sicher?",                               // German
    "क्या आप निश्चित हैं?",                              // Hindi
    "よろしいですか？",                              // Japanese
    "정말 하시겠어요?",                              // Korean
    "Adakah anda pasti?",                            // Malay
    "Êtes-vous sûr ?",                               // French
    "Tem certeza?",                                  // Portuguese
    "Tem certeza?",                                  // Portuguese2
    "Вы уверены?",                                   // Russian
    "¿Estás seguro?",                                // SpanishLatin
    "¿Estás seguro?",                                // Spanish
    "แน่ใจหรือไม่?"                                     // Thai
);

inline constexpr FullRow STRING_115 = Translations(  // lives already at the maximum
    "Your life has full",                            // English
    "Mạng của bạn đã đầy",                           // Vietnamese
    "أرواحك ممتلئة بالفعل",                          // Arabic
    "生命已满",                                      // Chinese (Simplified)
    "生命已滿",                                      // Chinese (Traditional)
    "Deine Leben sind bereits voll",                 // German
    "आपकी लाइफ पहले से पूरी है",                         // Hindi
    "ライフは満タンです",                            // Japanese
    "라이프가 이미 가득 찼어요",                     // Korean
    "Nyawa anda sudah penuh",                        // Malay
    "Vos vies sont déjà au maximum",                 // French
    "Suas vidas já estão cheias",                    // Portuguese
    "Suas vidas já estão cheias",                    // Portuguese2
    "У вас уже максимум жизней",                     // Russian
    "Tus vidas ya están al máximo",                  // SpanishLatin
    "Tus vidas ya están al máximo",                  // Spanish
    "ชีวิตของคุณเต็มแล้ว"                                 // Thai
);

inline constexpr FullRow STRING_116 = Translations(  // then the number of stars and STRING_117
    "Require ",                                      // English
    "Cần ",                                          // Vietnamese
    "يتطلب ",                                        // Arabic
    "需要 ",                                         // Chinese (Simplified)
    "需要 ",                                         // Chinese (Traditional)
    "Benötigt ",                                     // German
    "आवश्यक: ",                                       // Hindi
    "必要なスター ",                                 // Japanese
    "필요: 별 ",                                     // Korean
    "Memerlukan ",                                   // Malay
    "Nécessite ",                                    // French
    "Requer ",                                       // Portuguese
    "Requer ",                                       // Portuguese2
    "Требуется ",                                    // Russian
    "Requiere ",                                     // SpanishLatin
    "Requiere ",                                     // Spanish
    "ต้องใช้ "                                         // Thai
);

inline constexpr FullRow STRING_117 = Translations(  // after STRING_116 and the number of stars
    " Star ",                                        // English
    " sao ",                                         // Vietnamese
    " نجمة ",                                        // Arabic
    " 颗星 ",                                        // Chinese (Simplified)
    " 顆星 ",                                        // Chinese (Traditional)
    " Sterne ",                                      // German
    " स्टार ",                                        // Hindi
    " 個 ",                                          // Japanese
    " 개 ",                                          // Korean
    " Bintang ",                                     // Malay
    " étoiles ",                                     // French
    " estrelas ",                                    // Portuguese
    " estrelas ",                                    // Portuguese2
    " звёзд ",                                       // Russian
    " estrellas ",                                   // SpanishLatin
    " estrellas ",                                   // Spanish
    " ดาว "                                          // Thai
);

inline constexpr FullRow STRING_118 = Translations(            // bonus lives for reaching a number of stars
    "Oh! We have a small Gift for you ! + 5 Live",             // English
    "Ồ! Chúng tôi có một món quà nhỏ cho bạn! + 5 mạng",       // Vietnamese
    "أوه! لدينا هدية صغيرة لك! + 5 أرواح",                     // Arabic
    "哇！我们为你准备了一份小礼物！+ 5 条生命",                // Chinese (Simplified)
    "哇！我們為你準備了一份小禮物！+ 5 條生命",                // Chinese (Traditional)
    "Oh! Wir haben ein kleines Geschenk für dich! + 5 Leben",  // German
    "अरे! आपके लिए एक छोटा सा तोहफ़ा है! + 5 लाइफ",                // Hindi
    "おっ！ささやかなプレゼントがあります！ + 5 ライフ",       // Japanese
    "오! 작은 선물을 준비했어요! + 5 라이프",                  // Korean
    "Oh! Kami ada hadiah kecil untuk anda! + 5 Nyawa",         // Malay
    "Oh ! Nous avons un petit cadeau pour vous ! + 5 vies",    // French
    "Oh! Temos um presentinho para você! + 5 vidas",           // Portuguese
    "Oh! Temos um presentinho para você! + 5 vidas",           // Portuguese2
    "О! У нас для вас небольшой подарок! + 5 жизней",          // Russian
    "¡Oh! ¡Tenemos un pequeño regalo para ti! + 5 vidas",      // SpanishLatin
    "¡Oh! ¡Tenemos un pequeño regalo para ti! + 5 vidas",      // Spanish
    "โอ้! เรามีของขวัญเล็กๆ ให้คุณ! + 5 ชีวิต"                         // Thai
);

inline constexpr FullRow STRING_500 = Translations(  // then "3/10", songs fetched of songs to fetch
    "Update Resource ",                              // English
    "Đang cập nhật tài nguyên ",                     // Vietnamese
    "جارٍ تحديث الموارد ",                            // Arabic
    "正在更新资源 ",                                 // Chinese (Simplified)
    "正在更新資源 ",                                 // Chinese (Traditional)
    "Ressourcen-Update ",                            // German
    "संसाधन अपडेट: ",                                  // Hindi
    "リソースを更新中 ",                             // Japanese
    "리소스 업데이트 중 ",                           // Korean
    "Mengemas kini sumber ",                         // Malay
    "Mise à jour des ressources ",                   // French
    "Atualizando recursos ",                         // Portuguese
    "Atualizando recursos ",                         // Portuguese2
    "Обновление ресурсов ",                          // Russian
    "Actualizando recursos ",                        // SpanishLatin
    "Actualizando recursos ",                        // Spanish
    "กำลังอัปเดตทรัพยากร "                              // Thai
);

}  // namespace text_rows
