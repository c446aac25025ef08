// The game in Arabic, Thai and Japanese in a real browser (Debian's Chromium, headless, a phone's
// size with touch): a first start on a phone set to the language, as its player would have it. In
// each, the home screen, the song list and the notice to turn an upright phone, screenshots named by
// the language in $TARVELLE_WEB_SHOTS (default build/web/shots); the language is the one stored, the
// notice is written in the language's own script (right to left for Arabic), and every text the
// canvas text renderer drew on the game's thread came out with ink.
//
// Usage: node languages.test.mjs SITE_DIR BUCKET_DIR   (exit 0 passed, 1 failed)
import {
  LANDSCAPE, PHONE, PORTRAIT, check, launchBrowser, openGame, run, savedSettings, shot, startServer, tap,
} from './browser.mjs';

const [site, bucket] = process.argv.slice(2);

// The browser's language, the name the game stores, and the letters of the language's own script.
const LANGUAGES = [
  { locale: 'ar', stored: 'ara', name: 'arabic', script: /[\u0600-\u06FF]/, rtl: true },
  { locale: 'th', stored: 'Thai', name: 'thai', script: /[\u0E00-\u0E7F]/, rtl: false },
  { locale: 'ja', stored: 'Japanese', name: 'japanese', script: /[\u3040-\u30FF\u4E00-\u9FFF]/, rtl: false },
];

// The text renderer's figures, summed over the game's threads (the game draws its texts on its own).
async function textStats(page) {
  const total = { drawn: 0, blank: 0, recent: [], blankTexts: [] };
  for (const worker of page.workers()) {
    // A thread busy in the game's own code (the mixer's) never turns its event loop: it is passed over.
    const answer = worker.evaluate(() => (typeof TV === 'object' && TV.textStats) || null).catch(() => null);
    const stats = await Promise.race([answer, new Promise((resolve) => setTimeout(() => resolve(null), 1000))]);
    if (!stats) continue;
    total.drawn += stats.drawn;
    total.blank += stats.blank;
    total.recent.push(...stats.recent);
    total.blankTexts.push(...stats.blankTexts);
  }
  return total;
}

run(async () => {
  const { server, address } = await startServer(site, bucket);
  const browser = await launchBrowser();
  try {
    for (const language of LANGUAGES) {
      const context = await browser.newContext({ ...PHONE, locale: language.locale });
      const page = await openGame(context, address);
      // The first start picks the phone's language and stores it once its screens are up.
      let settings = {};
      for (let waited = 0; waited < 60 && settings.currentlanguage === undefined; ++waited) {
        await page.waitForTimeout(500);
        settings = await savedSettings(page);
      }
      check(settings.currentlanguage === language.stored,
            `${language.name}: a phone set to "${language.locale}" starts in ${settings.currentlanguage}`);
      await page.waitForTimeout(1500);
      await shot(page, `${language.name}-first-start`);
      // The tutorial offered (the back key answers the offer, as its one button does), then left by
      // its pause panel's Skip.
      await page.keyboard.press('Escape');
      await page.waitForTimeout(3500);
      await shot(page, `${language.name}-tutorial`);
      await page.keyboard.press('Escape');
      await page.waitForTimeout(1000);
      await tap(page, 0.5, 0.636, 3000);
      await shot(page, `${language.name}-home`);

      await tap(page, language.rtl ? 1 - 0.196 : 0.196, 0.608, 2000);  // PLAY, mirrored in Arabic
      await shot(page, `${language.name}-song-list`);

      await page.setViewportSize(PORTRAIT);
      await page.waitForTimeout(800);
      const notice = await page.evaluate(() => {
        const turn = document.getElementById('turn');
        return { text: turn.querySelector('p').textContent, dir: turn.dir, lang: turn.lang,
                 shown: getComputedStyle(turn).display !== 'none' };
      });
      check(notice.shown && language.script.test(notice.text) && !/[A-Za-z]/.test(notice.text),
            `${language.name}: the portrait notice reads "${notice.text}" (lang ${notice.lang})`);
      check(notice.dir === (language.rtl ? 'rtl' : 'ltr'), `${language.name}: the notice runs ${notice.dir}`);
      await shot(page, `${language.name}-portrait`);
      await page.setViewportSize(LANDSCAPE);

      const texts = await textStats(page);
      const own = texts.recent.filter((text) => language.script.test(text));
      check(own.length > 5, `${language.name}: the canvas text renderer drew ${own.length} of its last ` +
                            `${texts.recent.length} texts in the language's script (e.g. "${own.slice(-3).join('", "')}")`);
      check(texts.blank === 0, `${language.name}: no drawn text came out blank (${texts.drawn} drawn` +
                               `${texts.blank ? `; blank: "${texts.blankTexts.join('", "')}"` : ''})`);
      await context.close();
    }
  } finally {
    await browser.close();
    server.kill();
  }
});
