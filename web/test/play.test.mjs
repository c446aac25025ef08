// The web build in a real browser: Debian's Chromium, headless, driven by Playwright with touch at a
// phone's size. A first start (full screen on the first tap, the tutorial offered and skipped), the
// home screen, the song list, a song downloaded from the served bucket and played to its end by the
// scripted player through the page's touch input and heard through the audio worklet (paused and
// silent while the page is hidden), its three stars and the result panel, a reload that keeps the
// progress, a 20:9 phone, the phone held upright, and a damaged settings file. Screenshots go to
// $TARVELLE_WEB_SHOTS (default build/web/shots).
//
// Usage: node play.test.mjs SITE_DIR BUCKET_DIR   (exit 0 passed, 1 failed)
import { readdirSync, rmSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import {
  LANDSCAPE, PHONE, PORTRAIT, check, launchBrowser, openGame, run, savedSettings, shot, shots, startServer, tap,
} from './browser.mjs';

const [site, bucket] = process.argv.slice(2);
for (const name of readdirSync(shots)) if (name.endsWith('.png')) rmSync(path.join(shots, name));  // this run's only

// "Ultimate run", the song list's second row: free, about a minute and a half.
const SONG = { id: 12, row: 1 };
const starsKey = `SongAchievementStar2${SONG.id}`;

// The mean brightness (0-255) of the canvas's top-left corner, where the player's rank stands.
async function cornerBrightness(page) {
  return page.evaluate(() => {
    const canvas = document.getElementById('canvas');
    const width = Math.round(canvas.width * 0.12), height = Math.round(canvas.height * 0.15);
    const data = canvas.getContext('2d').getImageData(0, 0, width, height).data;
    let sum = 0;
    for (let i = 0; i < data.length; i += 4) sum += data[i] + data[i + 1] + data[i + 2];
    return sum / (data.length / 4) / 3;
  });
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted.length ? sorted[Math.floor(sorted.length / 2)] : NaN;
}

run(async () => {
  const { server, address } = await startServer(site, bucket);
  const browser = await launchBrowser();
  try {
    const context = await browser.newContext(PHONE);
    let page = await openGame(context, address, '?player=scripted');
    const firstFrameMs = await page.evaluate(() => window.tarvelleStats.firstFrameMs);
    check(firstFrameMs > 0, `the first frame is drawn (${firstFrameMs.toFixed(0)} ms after the page started)`);

    // A first start offers the tutorial; it is taken and skipped from its pause panel.
    await page.waitForTimeout(1500);
    await shot(page, '01-first-start');
    check(!(await page.evaluate(() => !!document.fullscreenElement)), 'the page opens in the browser, not full screen');
    await tap(page, 0.5, 0.71, 2500);     // OK: the tutorial
    check(await page.evaluate(() => !!document.fullscreenElement), 'the first tap puts the game full screen');
    await shot(page, '02-tutorial');
    await tap(page, 0.949, 0.095, 900);   // pause
    await tap(page, 0.5, 0.636, 3000);    // Skip tutorial
    await shot(page, '03-home');

    await tap(page, 0.196, 0.608, 2000);  // PLAY
    await shot(page, '04-song-list');

    await tap(page, 0.897, 0.367 + 0.19 * SONG.row, 1500);  // Download & play
    await shot(page, '05-download');
    await page.waitForTimeout(8000);
    await shot(page, '06-playing');

    // The song is heard: the worklet consumes the game's frames and what it plays is not silence.
    const audioFigures = () => page.evaluate(() => Module.audioFigures && Module.audioFigures());
    let audio = await audioFigures();
    let peak = 0;
    for (let i = 0; i < 10 && audio; ++i, audio = await audioFigures()) {
      peak = Math.max(peak, audio.peak);
      await page.waitForTimeout(150);
    }
    check(audio && audio.state === 'running' && audio.consumed > 48000,
          `the audio worklet plays (${audio && audio.consumed} frames consumed at ${audio && audio.rate} Hz)`);
    check(peak > 0.01, `the song is heard (peak level ${peak.toFixed(3)})`);

    // A hidden page (another tab, the phone locked) stops the game and its sound; shown again, the
    // play goes on from where it was.
    const setHidden = (hidden) => page.evaluate((h) => {
      Object.defineProperty(document, 'hidden', { value: h, configurable: true });
      Object.defineProperty(document, 'visibilityState', { value: h ? 'hidden' : 'visible', configurable: true });
      document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
    await setHidden(true);
    await page.waitForTimeout(500);
    const framesHidden = await page.evaluate(() => window.tarvelleStats.frames);
    const consumedHidden = (await audioFigures()).consumed;
    await page.waitForTimeout(2500);
    const framesStill = await page.evaluate(() => window.tarvelleStats.frames);
    check(framesStill === framesHidden, `a hidden page draws no frames (${framesStill - framesHidden} in 2.5 s)`);
    const consumedStill = (await audioFigures()).consumed;
    check(consumedStill === consumedHidden, `and plays no sound (${consumedStill - consumedHidden} frames in 2.5 s)`);
    await setHidden(false);
    await page.waitForTimeout(1500);
    const framesBack = await page.evaluate(() => window.tarvelleStats.frames);
    check(framesBack > framesStill + 30, 'shown again, the game goes on');

    // The scripted player cuts every node through the page's touch input until the song ends.
    let settings = {};
    for (let waited = 0; waited < 240 && settings[starsKey] === undefined; waited += 2) {
      await page.waitForTimeout(2000);
      settings = await savedSettings(page);
    }
    check(settings[starsKey] === 3, `the song was played to 3 stars (stored ${settings[starsKey]})`);
    const frames = await page.evaluate(() => window.tarvelleStats.playFrameMs);
    audio = await audioFigures();
    const latencyMs = (audio.baseLatency + audio.outputLatency) * 1000;
    const ringMs = audio.buffered / audio.rate * 1000;
    console.log(`web test: audio ${audio.consumed} frames played, ${audio.underruns} underruns, ` +
                `latency ${latencyMs.toFixed(1)} ms reported + ${ringMs.toFixed(1)} ms in the ring`);
    await page.waitForTimeout(2000);
    await shot(page, '07-reward-time');
    await page.waitForTimeout(9000);
    await shot(page, '08-result');

    const playMedian = median(frames);
    const playMax = Math.max(...frames);
    console.log(`web test: play frames ${frames.length}, median ${playMedian.toFixed(2)} ms, longest ${playMax.toFixed(2)} ms`);
    writeFileSync(path.join(shots, 'figures.json'), JSON.stringify({
      firstFrameMs, playFrames: frames.length, playFrameMedianMs: playMedian, playFrameMaxMs: playMax,
      over16_7ms: frames.filter((ms) => ms > 16.7).length,
      audioFramesPlayed: audio.consumed, audioUnderruns: audio.underruns, audioReportedLatencyMs: latencyMs,
      audioRingMs: ringMs,
    }, null, 2));

    // Closing the tab and coming back keeps the progress.
    await page.waitForTimeout(1500);  // browser storage is written a moment after the save
    await page.close();
    page = await openGame(context, address);
    settings = await savedSettings(page);
    check(settings[starsKey] === 3, 'the 3 stars are still there after the tab was closed and opened again');
    await page.waitForTimeout(1500);
    await shot(page, '09-home-after-reload');
    await tap(page, 0.5, 0.71, 1500);     // OK: the item the first 3 stars unlocked
    await shot(page, '10-home-after-reload');
    await tap(page, 0.196, 0.608, 2000);  // PLAY
    await shot(page, '11-song-list-after-reload');

    // A small control takes a fingertip's square: the top bar's settings button (drawn 35 CSS px
    // square, its centre at 814.7, 28.7) opens the settings, dimming the screen behind, for a tap
    // 20 CSS px below its centre, past its drawn edge.
    const lit = await cornerBrightness(page);
    await page.touchscreen.tap(815, 49);
    await page.waitForTimeout(1200);
    await shot(page, '11b-settings-by-a-tap-beside-its-button');
    const dimmed = await cornerBrightness(page);
    check(dimmed < lit * 0.8, `a tap 20 CSS px from a small button's centre, past its drawn edge, presses it (brightness ${lit.toFixed(0)} -> ${dimmed.toFixed(0)})`);
    await page.keyboard.press('Escape');
    await page.waitForTimeout(1200);

    // A 20:9 phone (867 x 390) lays out as the 19.5:9 one does.
    await page.setViewportSize({ width: 867, height: 390 });
    await page.waitForTimeout(1200);
    await shot(page, '12-song-list-20x9');
    await page.setViewportSize(LANDSCAPE);
    await page.waitForTimeout(800);

    // Held upright, the page asks for the phone to be turned.
    await page.setViewportSize(PORTRAIT);
    await page.waitForTimeout(800);
    const turnShown = await page.evaluate(() => getComputedStyle(document.getElementById('turn')).display !== 'none');
    check(turnShown, 'in portrait (390 x 844) the page asks to turn the phone');
    await shot(page, '13-portrait');
    await page.setViewportSize(LANDSCAPE);
    await page.waitForTimeout(800);
    const turnHidden = await page.evaluate(() => getComputedStyle(document.getElementById('turn')).display === 'none');
    check(turnHidden, 'turned back to landscape, the game shows again');

    // A settings file that cannot be read is kept beside itself; the game goes on from the backup the
    // settled play left.
    await page.evaluate(() => new Promise((resolve) => {
      Module.FS.writeFile('/tarvelle/settings.json', 'not settings {');
      Module.FS.syncfs(false, resolve);
    }));
    await page.close();
    page = await openGame(context, address);
    const after = await page.evaluate(() => ({
      notice: window.tarvelleStats.notice,
      kept: Module.FS.readdir('/tarvelle').filter((name) => name.startsWith('settings.json.damaged-')),
    }));
    check(after.kept.length === 1 && /could not be read, so it was restored from the last backup/.test(after.notice),
          `a damaged settings file is set aside (${after.kept[0]}) and the player is told: "${after.notice}"`);
    await page.waitForTimeout(1500);
    await shot(page, '14-after-damaged-settings');
  } finally {
    await browser.close();
    server.kill();
  }
});
