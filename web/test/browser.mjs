// What the browser tests share: the site served on loopback, Debian's Chromium, the game opened and
// waited for, taps at fractions of the screen, screenshots and the checks' output.
import { spawn } from 'node:child_process';
import { mkdirSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

const here = path.dirname(fileURLToPath(import.meta.url));
export const shots = process.env.TARVELLE_WEB_SHOTS || path.resolve(here, '../../build/web/shots');
mkdirSync(shots, { recursive: true });

export const LANDSCAPE = { width: 844, height: 390 };
export const PORTRAIT = { width: 390, height: 844 };
export const PHONE = { viewport: LANDSCAPE, hasTouch: true, isMobile: true, deviceScaleFactor: 1 };

export function fail(message) {
  console.error(`web test: FAILED: ${message}`);
  process.exitCode = 1;
  throw new Error(message);
}

export function check(condition, message) {
  if (!condition) fail(message);
  console.log(`web test: ok - ${message}`);
}

export async function startServer(site, bucket) {
  const server = spawn('python3', [path.join(here, '../serve.py'), site, bucket, '--port', '0'],
                       { stdio: ['ignore', 'pipe', 'inherit'] });
  const address = await new Promise((resolve, reject) => {
    server.stdout.once('data', (line) => resolve(String(line).trim()));
    server.once('exit', (code) => reject(new Error(`the server stopped (${code})`)));
  });
  return { server, address };
}

export function launchBrowser() {
  return chromium.launch({
    executablePath: process.env.TARVELLE_CHROMIUM || '/usr/bin/chromium',
    args: ['--autoplay-policy=no-user-gesture-required', '--no-sandbox'],
  });
}

export async function openGame(context, address, query = '') {
  const page = await context.newPage();
  page.on('pageerror', (error) => console.error(`web test: page error: ${error.message}`));
  page.on('console', (message) => {
    if (message.type() === 'error' || /^(error|warning):/.test(message.text())) console.log(`  page: ${message.text()}`);
  });
  await page.goto(address + query);
  await page.waitForFunction(() => window.tarvelleStats && (window.tarvelleStats.error || window.tarvelleStats.frames > 20),
                             null, { timeout: 90000 });
  const stats = await page.evaluate(() => window.tarvelleStats);
  if (stats.error) fail(`the game did not start: ${stats.error}`);
  return page;
}

// What the game saved, read from browser storage as the page's file system holds it.
export async function savedSettings(page) {
  return page.evaluate(() => {
    try {
      return JSON.parse(new TextDecoder().decode(Module.FS.readFile('/tarvelle/settings.json')));
    } catch (e) {
      return {};
    }
  });
}

// A tap at a fraction of the screen (the interface scales with the screen, so fractions hold for
// every landscape phone).
export async function tap(page, x, y, settle = 1200) {
  const size = page.viewportSize();
  await page.touchscreen.tap(Math.round(x * size.width), Math.round(y * size.height));
  await page.waitForTimeout(settle);
}

export async function shot(page, name) {
  const file = path.join(shots, `${name}.png`);
  await page.screenshot({ path: file });
  console.log(`web test: screenshot ${file}`);
}

// Runs a test's body and reports it: exit code 0 when every check held.
export function run(body) {
  body().then(() => {
    if (!process.exitCode) console.log('web test: passed');
  }, (error) => {
    if (!process.exitCode) console.error(`web test: FAILED: ${error.stack || error}`);
    process.exitCode = 1;
  });
}
