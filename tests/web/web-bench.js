'use strict';
// The web build's budgets, measured in Debian's Chromium (headless) as a phone (360 x 640
// CSS pixels at ratio 3: 1080 x 1920): scripts/web-bench.sh serves the build and runs this.
//
//   node web-bench.js URL SERVER_LOG OUT_JSON
//
// - the download of a first visit: every byte the server sent (SERVER_LOG, its "path status
//   bytes" lines), the service worker's copy included;
// - the time from the navigation to the game's first frame (its loading screen), each visit
//   in a new browser, so with an empty cache.
// Writes the figures to OUT_JSON.
const fs = require('fs');
const puppeteer = require('puppeteer-core');

const [url, serverLog, outFile] = process.argv.slice(2);
const PHONE = {
  viewport: {width: 360, height: 640, deviceScaleFactor: 3, isMobile: true, hasTouch: true},
  userAgent: 'Mozilla/5.0 (Linux; Android 13; Pixel 7) AppleWebKit/537.36 (KHTML, like Gecko) Mobile Safari/537.36',
};
const ARGS = ['--no-sandbox', '--disable-gpu', '--enable-unsafe-swiftshader'];
const FIRST_FRAME_VISITS = 5;
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

async function launch() {
  // A browser of its own has a profile of its own: an empty cache and no service worker.
  return puppeteer.launch({executablePath: '/usr/bin/chromium', headless: 'new', args: ARGS});
}

// Opens the game in a new browser; resolves with the page once its first frame is drawn.
async function visit(browser) {
  const page = await browser.newPage();
  await page.emulate(PHONE);
  await page.goto(url);
  await page.waitForFunction(() => window.Module && Module.inkrollFirstFrameMs, {timeout: 60000, polling: 20});
  return page;
}

function sentBytes() {
  const lines = fs.existsSync(serverLog) ? fs.readFileSync(serverLog, 'utf8').split('\n').filter(Boolean) : [];
  const files = {};
  let total = 0;
  for (const line of lines) {
    const [path, , bytes] = line.split(' ');
    files[path] = (files[path] || 0) + Number(bytes);
    total += Number(bytes);
  }
  return {total, files};
}

(async () => {
  const out = {};
  // The first visit's download, until the offline copy is in place.
  fs.writeFileSync(serverLog, '');
  let browser = await launch();
  const page = await visit(browser);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, {timeout: 60000});
  await sleep(500);
  const sent = sentBytes();
  out.download_bytes = sent.total;
  out.download_files = sent.files;
  await browser.close();

  out.first_frame_ms = [];
  for (let i = 0; i < FIRST_FRAME_VISITS; ++i) {
    browser = await launch();
    const p = await visit(browser);
    out.first_frame_ms.push(await p.evaluate(() => Module.inkrollFirstFrameMs));
    await browser.close();
  }
  fs.writeFileSync(outFile, JSON.stringify(out, null, 1));
  console.log(JSON.stringify(out));
})().catch((e) => {
  console.error('web-bench: ' + (e && e.stack || e));
  process.exit(1);
});
