/*
 * Holds the tutorial scene's own captions in seventeen languages and returns one of them as a
 * string. A caption takes two steps: its enum value picks a row of kRows, then the language name
 * picks one text from that row. The short overload only supplies the current language and passes
 * control to the long one, so both share the same lookup and the same result for a missing row.
 * The table is constant and nothing here caches a result, so calls do not depend on one another or
 * on their order.
 */
#include "tutorial/TutorialCaptions.h"

#include "engine/localization/Localization.h"
#include "text/CaptionTable.h"

namespace {

// Rows are keyed by the enum value beside them, while the texts inside a row are known only by
// position, in the column order given in TextRow.h. In SlideNow, for example, index 0 is "Slide it
// Now !!" and index 5 is the German "Jetzt schneiden!!"; leaving out a text before it would move
// German into column 4. Keep both Portuguese and both Spanish columns even where they repeat:
// SkipTutorial has different texts in 11 and 12, and in 14 and 15. The seven Hint rows match the
// seven node directions of kScript, so a new direction there needs a caption here too.
constexpr std::pair<TutorialCaption, CaptionRow> kRows[] = {
    {TutorialCaption::SkipTutorial,
     {"Skip tutorial", "Bỏ qua hướng dẫn", "تخطي البرنامج التعليمي", "跳过教程", "跳過教學", "Tutorial überspringen",
      "ट्यूटोरियल छोड़ें", "チュートリアルをスキップ", "튜토리얼 건너뛰기", "Langkau tutorial", "Passer le tutoriel",
      "Saltar tutorial", "Pular tutorial", "Пропустить обучение", "Omitir tutorial", "Saltar tutorial",
      "ข้ามบทฝึกสอน"}},
    {TutorialCaption::VisualEffectHelp,
     {"Next ! A visual effect help you knows perfect moments",
      "Tiếp theo! Hiệu ứng hình ảnh giúp bạn biết thời điểm hoàn hảo",
      "التالي! مؤثر بصري يساعدك على معرفة اللحظة المثالية", "下一个！视觉效果帮你把握完美时机",
      "下一個！視覺效果幫你掌握完美時機", "Weiter! Ein Effekt zeigt dir den perfekten Moment",
      "अगला! एक विज़ुअल इफ़ेक्ट आपको सही पल बताता है", "次へ！エフェクトがパーフェクトの瞬間を教えてくれます",
      "다음! 시각 효과가 퍼펙트 타이밍을 알려 줘요", "Seterusnya! Kesan visual membantu anda tahu saat sempurna",
      "Suivant ! Un effet visuel vous montre le moment parfait",
      "Próximo! Um efeito visual mostra o momento perfeito", "Próximo! Um efeito visual mostra o momento perfeito",
      "Дальше! Эффект подскажет идеальный момент", "¡Siguiente! Un efecto visual te muestra el momento perfecto",
      "¡Siguiente! Un efecto visual te muestra el momento perfecto",
      "ต่อไป! เอฟเฟกต์ช่วยให้คุณรู้จังหวะที่สมบูรณ์แบบ"}},
    {TutorialCaption::SlideNow,
     {"Slide it Now !!", "Chém ngay!!", "اقطعها الآن!!", "现在切！！", "現在切！！", "Jetzt schneiden!!",
      "अभी काटें!!", "今すぐ切って！！", "지금 베세요!!", "Tetak sekarang!!", "Tranchez maintenant !!",
      "Corte agora!!", "Corte agora!!", "Режь сейчас!!", "¡¡Córtalo ahora!!", "¡¡Córtalo ahora!!",
      "ฟันเลยตอนนี้!!"}},
    {TutorialCaption::PerfectSlide,
     {"Perfect Slide !!!", "Chém hoàn hảo!!!", "قطع مثالي!!!", "完美切击！！！", "完美切擊！！！",
      "Perfekter Schnitt!!!", "परफ़ेक्ट कट!!!", "パーフェクトスラッシュ！！！", "퍼펙트 베기!!!", "Tetakan sempurna!!!",
      "Coupe parfaite !!!", "Corte perfeito!!!", "Corte perfeito!!!", "Идеальный удар!!!", "¡¡¡Corte perfecto!!!",
      "¡¡¡Corte perfecto!!!", "ฟันได้สมบูรณ์แบบ!!!"}},
    {TutorialCaption::HintUp,
     {"Swipe up across the node", "Vuốt lên qua nốt", "اسحب للأعلى عبر النوتة", "向上划过音符", "向上劃過音符",
      "Wische nach oben über die Note", "नोट के ऊपर से ऊपर की ओर स्वाइप करें", "ノーツを上にスワイプ",
      "노트를 위로 밀어요", "Leret ke atas merentasi nota", "Glissez vers le haut sur la note",
      "Deslize para cima sobre a nota", "Deslize para cima sobre a nota", "Проведите вверх по ноте",
      "Desliza hacia arriba sobre la nota", "Desliza hacia arriba sobre la nota", "ปัดขึ้นผ่านโน้ต"}},
    {TutorialCaption::HintDown,
     {"Swipe down across the node", "Vuốt xuống qua nốt", "اسحب للأسفل عبر النوتة", "向下划过音符", "向下劃過音符",
      "Wische nach unten über die Note", "नोट के ऊपर से नीचे की ओर स्वाइप करें", "ノーツを下にスワイプ",
      "노트를 아래로 밀어요", "Leret ke bawah merentasi nota", "Glissez vers le bas sur la note",
      "Deslize para baixo sobre a nota", "Deslize para baixo sobre a nota", "Проведите вниз по ноте",
      "Desliza hacia abajo sobre la nota", "Desliza hacia abajo sobre la nota", "ปัดลงผ่านโน้ต"}},
    {TutorialCaption::HintLeft,
     {"Swipe left across the node", "Vuốt sang trái qua nốt", "اسحب لليسار عبر النوتة", "向左划过音符",
      "向左劃過音符", "Wische nach links über die Note", "नोट के ऊपर से बाईं ओर स्वाइप करें", "ノーツを左にスワイプ",
      "노트를 왼쪽으로 밀어요", "Leret ke kiri merentasi nota", "Glissez vers la gauche sur la note",
      "Deslize para a esquerda sobre a nota", "Deslize para a esquerda sobre a nota", "Проведите влево по ноте",
      "Desliza hacia la izquierda sobre la nota", "Desliza hacia la izquierda sobre la nota",
      "ปัดไปทางซ้ายผ่านโน้ต"}},
    {TutorialCaption::HintRight,
     {"Swipe right across the node", "Vuốt sang phải qua nốt", "اسحب لليمين عبر النوتة", "向右划过音符",
      "向右劃過音符", "Wische nach rechts über die Note", "नोट के ऊपर से दाईं ओर स्वाइप करें", "ノーツを右にスワイプ",
      "노트를 오른쪽으로 밀어요", "Leret ke kanan merentasi nota", "Glissez vers la droite sur la note",
      "Deslize para a direita sobre a nota", "Deslize para a direita sobre a nota", "Проведите вправо по ноте",
      "Desliza hacia la derecha sobre la nota", "Desliza hacia la derecha sobre la nota",
      "ปัดไปทางขวาผ่านโน้ต"}},
    {TutorialCaption::HintUpRight,
     {"Swipe up and right across the node", "Vuốt chéo lên bên phải qua nốt", "اسحب قطريًا للأعلى واليمين عبر النوتة",
      "向右上划过音符", "向右上劃過音符", "Wische schräg nach rechts oben über die Note",
      "नोट के ऊपर से दाईं ओर ऊपर तिरछा स्वाइप करें", "ノーツを右上にスワイプ", "노트를 오른쪽 위로 밀어요",
      "Leret ke atas kanan merentasi nota", "Glissez en haut à droite sur la note",
      "Deslize para cima e para a direita sobre a nota", "Deslize para cima e para a direita sobre a nota",
      "Проведите вверх и вправо по ноте", "Desliza hacia arriba a la derecha sobre la nota",
      "Desliza hacia arriba a la derecha sobre la nota", "ปัดเฉียงขึ้นไปทางขวาผ่านโน้ต"}},
    {TutorialCaption::HintAll,
     {"Touch this node, or swipe it any way", "Chạm vào nốt này hoặc vuốt theo hướng bất kỳ",
      "المس هذه النوتة أو اسحبها بأي اتجاه", "触碰这个音符，或任意方向划过", "觸碰這個音符，或任意方向劃過",
      "Tippe die Note an oder wische in jede Richtung", "इस नोट को छुएँ या किसी भी दिशा में स्वाइप करें",
      "このノーツはタッチか好きな方向へスワイプ", "이 노트는 터치하거나 아무 방향으로 밀어요",
      "Sentuh nota ini atau leret ke mana-mana arah", "Touchez cette note ou glissez dans n'importe quel sens",
      "Toque nesta nota ou deslize em qualquer direção", "Toque nesta nota ou deslize em qualquer direção",
      "Коснитесь ноты или проведите в любую сторону", "Toca esta nota o deslízala en cualquier dirección",
      "Toca esta nota o deslízala en cualquier dirección", "แตะโน้ตนี้หรือปัดไปทางไหนก็ได้"}},
    {TutorialCaption::HintBomb,
     {"A bomb: leave it alone!", "Bom: đừng chạm vào!", "قنبلة: لا تلمسها!", "炸弹：别碰它！", "炸彈：別碰它！",
      "Eine Bombe: nicht berühren!", "बम: इसे मत छुएँ!", "爆弾：さわらないで！", "폭탄: 건드리지 마세요!",
      "Bom: jangan sentuh!", "Une bombe : n'y touchez pas !", "Uma bomba: não toque nela!",
      "Uma bomba: não toque nela!", "Бомба: не трогайте!", "Una bomba: ¡no la toques!", "Una bomba: ¡no la toques!",
      "ระเบิด: อย่าแตะมัน!"}},
};

}  // namespace

// The language is read anew on every call, so a change of language shows in the next caption
// fetched. A string returned earlier keeps its old text, and a label already on screen has to ask
// again.
std::string GetTutorialCaption(TutorialCaption caption) {
    // The extra argument selects the two-argument overload, so this is not recursion. A temporary
    // returned by GetCurrentLanguage would live until the full expression ends, long enough for
    // the reference parameter.
    return GetTutorialCaption(caption, engine::Localization::GetInstance().GetCurrentLanguage());
}

// Does the real lookup and reads no global language setting, which lets a check walk
// kAllTutorialCaptions once per language without switching the game's language.
std::string GetTutorialCaption(TutorialCaption caption, const std::string& languageName) {
    // The key is the enum value and not an index into kRows, so rows may be reordered without
    // changing the caption a caller gets. A null pointer means that no row carries this key.
    const CaptionRow* row = FindCaptionRow<TutorialCaption>(kRows, caption);
    // The null test must come before the row is dereferenced. A caption without a row gives an
    // empty string, not English, because the English text is itself a column of the row that was
    // not found. An enum value added to the header but not to kRows therefore shows as blank text.
    return row ? StringDictionary::DetechLanguage(*row, languageName) : std::string();
}
