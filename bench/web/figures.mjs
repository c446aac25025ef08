// The web build's figures, measured in Debian's Chromium headless at a phone's size (844 x 390):
// the download (every file of the site, compressed as a server would send it), the first frame after
// the page starts loading (fresh browser storage each time), and the frame times of a dense chart
// played to its end by the scripted player, with their update, drawing and present apart and the
// slowest frames with their parts and song second. Prints JSON; targets: download <= 8 MB before
// songs, median frame <= 8 ms with no frame over 16.7 ms.
//
// Usage: node figures.mjs SITE_DIR BUCKET_DIR [SONG_ID]   (bench/web/run.sh builds and runs it)
import { spawn } from 'node:child_process';
import { readdirSync, readFileSync } from 'node:fs';
import path from 'node:path';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';
import { fileURLToPath } from 'node:url';
import { createRequire } from 'node:module';

const here = path.dirname(fileURLToPath(import.meta.url));
const require = createRequire(path.join(here, '../../web/test/package.json'));
const { chromium } = require('playwright-core');
const [site, bucket, songArg] = process.argv.slice(2);
// "Train filled with cash", Legend: the catalogue's densest chart (about 3.7 waves a second).
const songId = Number(songArg || 8);
const loads = 5;
const slowestShown = 8;

function sizes() {
  let raw = 0, gzip = 0, brotli = 0;
  for (const name of readdirSync(site)) {
    const bytes = readFileSync(path.join(site, name));
    raw += bytes.length;
    gzip += gzipSync(bytes, { level: 9 }).length;
    brotli += brotliCompressSync(bytes, { params: { [constants.BROTLI_PARAM_QUALITY]: 11 } }).length;
  }
  return { rawBytes: raw, gzipBytes: gzip, brotliBytes: brotli };
}

function summary(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const at = (q) => sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
  return { count: sorted.length, medianMs: at(0.5), p95Ms: at(0.95), p99Ms: at(0.99), maxMs: sorted[sorted.length - 1],
           over16_7ms: sorted.filter((v) => v > 16.7).length };
}

// The play frames' parts (update, drawing, present) summarised, and the slowest frames with their
// parts, the engine's frame number and the song's second: a slow frame that falls on the same moment
// of the song run after run is the game's, one that moves is most often the machine's.
function frameParts(parts) {
  const round = (v) => Math.round(v * 100) / 100;
  const slowest = [...parts].sort((a, b) => b[0] - a[0]).slice(0, slowestShown).map(
    ([ms, update, draw, present, frame, song]) => ({ ms: round(ms), updateMs: round(update), drawMs: round(draw),
                                                     presentMs: round(present), frame, songSeconds: round(song) }));
  const part = (i) => { const { count, ...rest } = summary(parts.map((p) => p[i])); return rest; };
  return { playFrameParts: { updateMs: part(1), drawMs: part(2), presentMs: part(3) }, slowestPlayFrames: slowest };
}

async function main() {
  const server = spawn('python3', [path.join(here, '../../web/serve.py'), site, bucket, '--port', '0'],
                       { stdio: ['ignore', 'pipe', 'inherit'] });
  const address = await new Promise((resolve) => server.stdout.once('data', (line) => resolve(String(line).trim())));
  const browser = await chromium.launch({ executablePath: process.env.TARVELLE_CHROMIUM || '/usr/bin/chromium',
                                          args: ['--autoplay-policy=no-user-gesture-required', '--no-sandbox'] });
  const phone = { viewport: { width: 844, height: 390 }, hasTouch: true, isMobile: true, deviceScaleFactor: 1 };
  try {
    const firstFrames = [];
    for (let i = 0; i < loads; ++i) {
      const context = await browser.newContext(phone);  // fresh storage: a first visit
      const page = await context.newPage();
      await page.goto(address);
      await page.waitForFunction(() => window.tarvelleStats.firstFrameMs > 0, null, { timeout: 90000 });
      firstFrames.push(await page.evaluate(() => window.tarvelleStats.firstFrameMs));
      await context.close();
    }

    const context = await browser.newContext(phone);
    const page = await context.newPage();
    await page.goto(`${address}?player=scripted&song=${songId}`);
    const key = `SongAchievementStar2${songId}`;
    let stars;
    const started = Date.now();
    while (stars === undefined && Date.now() - started < 400000) {
      await page.waitForTimeout(2000);
      stars = await page.evaluate((k) => {
        try { return JSON.parse(new TextDecoder().decode(Module.FS.readFile('/tarvelle/settings.json')))[k]; }
        catch (e) { return undefined; }
      }, key);
    }
    const playFrames = await page.evaluate(() => window.tarvelleStats.playFrameMs);
    const parts = await page.evaluate(() => Module.playFrameParts || []);
    const heapBytes = await page.evaluate(() => (Module.HEAP8 ? Module.HEAP8.length : null));
    console.log(JSON.stringify({
      chromium: browser.version(), viewport: '844x390', download: sizes(),
      firstFrameMs: { loads: firstFrames.length, medianMs: summary(firstFrames).medianMs, maxMs: Math.max(...firstFrames) },
      song: songId, stars: stars ?? null, heapBytesAfterPlay: heapBytes, playFrames: summary(playFrames),
      ...frameParts(parts),
    }, null, 2));
  } finally {
    await browser.close();
    server.kill();
  }
}

main().catch((error) => { console.error(error); process.exitCode = 1; });
