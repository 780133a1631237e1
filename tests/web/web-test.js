'use strict';
// The web build played in Debian's Chromium as a phone (360 x 640 CSS pixels at ratio 3,
// touch), through puppeteer-core: scripts/web-test.sh serves the build and runs this.
//
//   node web-test.js URL NATIVE_LINES_FILE REPLAY_LINES_FILE SITE_DIR
//
// NATIVE_LINES_FILE holds "level seed line" rows: the native build's autoplay line of
// each pair, which the browser's must equal (wall_ms aside). REPLAY_LINES_FILE holds "name
// line" rows: the native build's result lines of each recording in SITE_DIR/replays. SITE_DIR
// is the site URL serves; the offline check serves it once more on a server of its own,
// which it then stops. Exits non-zero with a line per failed check.
const childProcess = require('child_process');
const fs = require('fs');
const path = require('path');
const puppeteer = require('puppeteer-core');
const {phone, sleep, state, waitFor, tapButton, startRunWithRoad} = require('./page');

const [url, nativeFile, replayFile, siteDir] = process.argv.slice(2);
const PHONE = phone(3);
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


// The site served by a server of its own (scripts/web-serve.py): {url, stop()}.
function serveSite(dir) {
  const server = childProcess.spawn('python3', [path.join(__dirname, '../../scripts/web-serve.py'), '--port', '0',
                                                '--dir', dir], {stdio: ['ignore', 'pipe', 'inherit']});
  return new Promise((resolve, reject) => {
    server.stdout.once('data', (d) => resolve({
      url: String(d).trim(),
      stop: () => new Promise((done) => { server.once('exit', done); server.kill(); }),
    }));
    server.once('error', reject);
  });
}

// A result line without the fields that differ between runs (wall_ms), as text.
function comparable(line) {
  const fields = JSON.parse(line);
  delete fields.wall_ms;
  return JSON.stringify(fields);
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
    const map = await startRunWithRoad(page);
    check(true, 'Start opens ' + map.scene + ' on its start prompt');
    // The ball lands 2 units into the level; carried by the road, it rolls on well past it.
    const rolled = await waitFor(page, 'the ball to roll on the road', (s) => (s.strokes || 0) >= 1 && s.furthest_distance >= 8, 15)
      .catch((e) => ({strokes: 0, furthest_distance: String(e)}));
    check(rolled.strokes >= 1 && rolled.furthest_distance >= 8,
          'a road drawn by touch carries the ball: it rolled to ' + rolled.furthest_distance);
    // A hidden tab: no frame runs and nothing is heard until it is shown again.
    const heard = await waitFor(page, 'the sound after the first touch', (s) => s.sound === 1, 10);
    const other = await browser.newPage();
    await other.bringToFront();
    await sleep(300);
    const away = await state(page);
    await sleep(1000);
    const stillAway = await state(page);
    check(away.sound === 0 && stillAway.frames === away.frames,
          `a hidden tab pauses the run (frame ${away.frames}, then ${stillAway.frames}) and its sound (${away.sound})`);
    await page.bringToFront();
    await other.close();
    const back = await waitFor(page, 'the run after the tab is shown', (s) => s.frames > stillAway.frames + 30, 10);
    check(back.sound === 1 && heard.sound === 1, 'shown again, the run goes on with its sound: ' + back.sound);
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

    // After one visit the game starts with the network gone: the service worker's copy.
    const offlineErrors = [];
    const own = await serveSite(siteDir);
    const context = await browser.createBrowserContext();
    const first = await context.newPage();
    await first.emulate(PHONE);
    await first.goto(own.url);
    await waitFor(first, 'the title on the first visit', (s) => s.scene === 'Main', 60);
    await first.waitForFunction(() => navigator.serviceWorker.controller !== null, {timeout: 30000});
    await first.close();
    await own.stop();
    const offline = await context.newPage();
    await offline.emulate(PHONE);
    offline.on('pageerror', (e) => offlineErrors.push(String(e)));
    await offline.goto(own.url);
    const played = await waitFor(offline, 'the title with the network gone', (s) => s.scene === 'Main', 60);
    check(played.scene === 'Main' && offlineErrors.length === 0,
          'after one visit the game starts with the network gone' + (offlineErrors.length ? ': ' + offlineErrors.join(' | ') : ''));
    await context.close();

    // Storage refused: a browser that gives the page no IndexedDB (a private window) and one
    // whose copies into it fail (no quota). The game plays from memory and the title says
    // once that progress will not be kept: closed by a tap, not said again on the next visit
    // of the title.
    const refusals = [
      ['without IndexedDB', (p) => p.evaluateOnNewDocument(() => Object.defineProperty(window, 'indexedDB', {
        get() { throw new DOMException('refused', 'SecurityError'); },
      }))],
      // (Chromium's quota override still lets small writes through: the refusal is made
      // where IndexedDB says it, a put that throws QuotaExceededError.)
      ['refusing every write (no quota)', (p) => p.evaluateOnNewDocument(() => {
        IDBObjectStore.prototype.put = function () { throw new DOMException('no quota', 'QuotaExceededError'); };
      })],
    ];
    for (const [what, refuse] of refusals) {
      const refusedErrors = [];
      const context = await browser.createBrowserContext();
      const p = await context.newPage();
      await p.emulate(PHONE);
      p.on('pageerror', (e) => refusedErrors.push(String(e)));
      await refuse(p);
      await p.goto(url);
      await waitFor(p, 'the title', (s) => s.scene === 'Main', 60);
      await tapButton(p, 'Main/DailyPanel/Win/Close', 15).catch(() => {});
      await tapButton(p, 'Main/SaveNotice', 20);
      const told = await state(p);
      await tapButton(p, 'Main/GameStart', 30);
      await waitFor(p, 'a map', (s) => /^Map/.test(s.scene || ''), 30);
      await tapButton(p, 'Back', 20);
      await waitFor(p, 'the title again', (s) => s.scene === 'Main', 20);
      await tapButton(p, 'Main/GameStart', 30, true);
      const again = await tapButton(p, 'Main/SaveNotice', 2, true).then(() => true, () => false);
      check(told.saves_kept === 0 && !again && refusedErrors.length === 0,
            `${what}, the game plays from memory and the title says once that progress will not be kept` +
            (again ? ' (said again)' : '') + (refusedErrors.length ? ': ' + refusedErrors.join(' | ') : ''));
      await context.close();
    }

    // The golden replays play in the browser with the native build's result lines.
    const recorded = {};
    for (const row of fs.readFileSync(replayFile, 'utf8').split('\n').filter(Boolean)) {
      const [name, ...rest] = row.split(' ');
      (recorded[name] = recorded[name] || []).push(comparable(rest.join(' ')));
    }
    for (const [name, expected] of Object.entries(recorded)) {
      const p = await browser.newPage();
      const got = [];
      const replayErrors = [];
      p.on('console', (m) => {
        if (m.text().startsWith('{')) got.push(comparable(m.text()));
        if (m.text().includes('went another way')) replayErrors.push(m.text());
        if (m.type() === 'error' && !browserNoise.test(m.text())) replayErrors.push(m.text());  // the game stopped
      });
      p.on('pageerror', (e) => replayErrors.push(String(e)));
      await p.goto(url.replace(/\/?$/, '/') + '?replay=' + encodeURIComponent(name));
      const end = Date.now() + 180000;
      while (got.length < expected.length && replayErrors.length === 0 && Date.now() < end) await sleep(200);
      check(JSON.stringify(got) === JSON.stringify(expected) && replayErrors.length === 0,
            `the replay ${name} plays as on the desktop: ${got.join(' ')}${replayErrors.length ? ' ' + replayErrors.join(' | ') : ''}`);
      await p.close();
    }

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
