'use strict';
// The web build played in Debian's Chromium as a phone (360 x 640 CSS pixels at ratio 3,
// touch), through puppeteer-core: scripts/web-test.sh serves the build and runs this.
//
//   node web-test.js URL NATIVE_LINES_FILE
//
// NATIVE_LINES_FILE holds "level seed line" rows: the native build's autoplay line of
// each pair, which the browser's must equal (wall_ms aside). Exits non-zero with a line per
// failed check.
const fs = require('fs');
const puppeteer = require('puppeteer-core');

const [url, nativeFile] = process.argv.slice(2);
const PHONE = {
  viewport: {width: 360, height: 640, deviceScaleFactor: 3, isMobile: true, hasTouch: true},
  userAgent: 'Mozilla/5.0 (Linux; Android 13; Pixel 7) AppleWebKit/537.36 (KHTML, like Gecko) Mobile Safari/537.36',
};
const failures = [];
function check(ok, what) {
  console.log((ok ? 'ok   ' : 'FAIL ') + what);
  if (!ok) failures.push(what);
}

// Lines the page logs that are not the game's: Chromium's notes on its software WebGL.
const browserNoise = /GL Driver Message|GPU stall|ScriptProcessorNode is deprecated|WebGL/;

async function openPage(browser, address, errors) {
  const page = await browser.newPage();
  await page.emulate(PHONE);
  page.on('console', (m) => {
    if (m.type() === 'error' && !browserNoise.test(m.text())) errors.push(m.text());
  });
  page.on('pageerror', (e) => errors.push(String(e)));
  await page.goto(address);
  return page;
}

async function state(page) {
  return page.evaluate(() => {
    if (!window.Module || !Module.calledRun || !Module._inkroll_state) return {};
    return JSON.parse(Module.UTF8ToString(Module._inkroll_state()));
  });
}

async function waitFor(page, what, test, seconds) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const s = await state(page);
    if (test(s)) return s;
    if (Date.now() > end) throw new Error('timed out waiting for ' + what + ': ' + JSON.stringify(s));
    await new Promise((r) => setTimeout(r, 100));
  }
}

// Taps the button at `path` under the game's canvas once it can be pressed (or, with
// `look`, only waits for it).
async function tapButton(page, path, seconds, look) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const at = await page.evaluate((p) => {
      if (!window.Module || !Module.calledRun || !Module._inkroll_button) return null;
      const bytes = new TextEncoder().encode(p + '\0');
      const mem = Module._malloc(bytes.length);
      Module.HEAPU8.set(bytes, mem);
      const text = Module.UTF8ToString(Module._inkroll_button(mem));
      Module._free(mem);
      if (!text) return null;
      const [fx, fy] = text.split(' ').map(Number);
      const r = Module.canvas.getBoundingClientRect();
      return {x: r.left + fx * r.width, y: r.top + fy * r.height};
    }, path);
    if (at) {
      if (!look) await page.touchscreen.tap(at.x, at.y);
      return;
    }
    if (Date.now() > end) throw new Error('the button ' + path + ' never became pressable');
    await new Promise((r) => setTimeout(r, 100));
  }
}

async function stroke(page, from, to, steps) {
  await page.touchscreen.touchStart(from.x, from.y);
  for (let i = 1; i <= steps; ++i) {
    await page.touchscreen.touchMove(from.x + ((to.x - from.x) * i) / steps, from.y + ((to.y - from.y) * i) / steps);
    await new Promise((r) => setTimeout(r, 16));
  }
  await page.touchscreen.touchEnd();
}

(async () => {
  const browser = await puppeteer.launch({
    executablePath: '/usr/bin/chromium',
    headless: 'new',
    args: ['--no-sandbox', '--disable-gpu', '--enable-unsafe-swiftshader', '--autoplay-policy=user-gesture-required'],
  });
  try {
    // The title, the daily panel closed, Start, a stroke the ball rolls on, back home.
    const errors = [];
    const page = await openPage(browser, url, errors);
    const title = await waitFor(page, 'the title', (s) => s.scene === 'Main', 60);
    check(title.saves_kept === 1, 'the saves are kept in IndexedDB');
    await tapButton(page, 'Main/DailyPanel/Win/Close', 30).catch(() => {});  // a new day opens it
    await tapButton(page, 'Main/GameStart', 30);
    const map = await waitFor(page, 'a map', (s) => /^Map/.test(s.scene || '') && s.outcome === 'waiting', 30);
    check(true, 'Start opens ' + map.scene + ' on its start prompt');
    const box = await page.evaluate(() => {
      const r = Module.canvas.getBoundingClientRect();
      return {left: r.left, top: r.top, width: r.width, height: r.height};
    });
    await page.touchscreen.tap(box.left + box.width * 0.5, box.top + box.height * 0.5);  // starts the run
    await waitFor(page, 'the run', (s) => s.outcome === 'playing', 10);
    // A road a third of the way down the screen, under the resting ball, drawn left to right.
    const y = box.top + box.height * 0.36;
    await stroke(page, {x: box.left + box.width * 0.1, y}, {x: box.left + box.width * 0.9, y: y + box.height * 0.02}, 40);
    const rolled = await waitFor(page, 'the ball to roll', (s) => (s.strokes || 0) >= 1 && s.furthest_distance > 1, 15);
    check(rolled.strokes >= 1 && rolled.furthest_distance > 1,
          'a stroke drawn by touch: the ball rolled to ' + rolled.furthest_distance);
    await tapButton(page, 'Back', 20);
    await waitFor(page, 'the title again', (s) => s.scene === 'Main', 20);
    check(true, 'the house button goes back to the title');
    await page.close();
    check(errors.length === 0, 'the console has no errors' + (errors.length ? ': ' + errors.join(' | ') : ''));

    // Coins earned by one bot level on the player's saves, and still there after a reload.
    const loopErrors = [];
    const lines = [];
    const loop = await browser.newPage();
    await loop.emulate(PHONE);
    loop.on('console', (m) => { if (m.text().startsWith('{')) lines.push(m.text()); });
    loop.on('pageerror', (e) => loopErrors.push(String(e)));
    await loop.goto(url.replace(/\/?$/, '/') + '?autoplay&levels=1&seed=4');
    const end = Date.now() + 120000;
    while (!lines.some((l) => l.startsWith('{"plays"')) && Date.now() < end) {
      await new Promise((r) => setTimeout(r, 200));
    }
    const summary = JSON.parse(lines.find((l) => l.startsWith('{"plays"')) || '{}');
    check(summary.coins > 0, 'one bot level on the saves earns coins: ' + summary.coins);
    await loop.waitForFunction(() => Module.inkrollLastSync !== undefined, {timeout: 5000}).catch(() => {});
    await loop.close();
    const again = await openPage(browser, url, loopErrors);
    await tapButton(again, 'Main/GameStart', 60, true);  // the title has read the saves
    const reloaded = await state(again);
    check(reloaded.coins === summary.coins, 'after a reload the title has the same coins: ' + reloaded.coins);
    await again.close();

    // The bot's lines equal the native build's for the same levels and seeds.
    for (const row of fs.readFileSync(nativeFile, 'utf8').split('\n').filter(Boolean)) {
      const [level, seed, ...rest] = row.split(' ');
      const native = JSON.parse(rest.join(' '));
      const p = await browser.newPage();
      const line = new Promise((resolve) => p.on('console', (m) => {
        if (m.text().startsWith('{"outcome"')) resolve(m.text());
      }));
      await p.goto(url.replace(/\/?$/, '/') + `?autoplay&level=${level}&seed=${seed}`);
      const web = JSON.parse(await line);
      delete native.wall_ms;
      delete web.wall_ms;
      check(JSON.stringify(web) === JSON.stringify(native),
            `level ${level} seed ${seed} plays as on the desktop: ${JSON.stringify(web)}`);
      await p.close();
    }
  } catch (e) {
    check(false, String(e && e.stack || e));
  } finally {
    await browser.close();
  }
  process.exit(failures.length ? 1 : 0);
})();
