'use strict';
// Pictures of the web build in Debian's Chromium (headless) as a phone of 360 x 640 CSS
// pixels at ratio 1.5 (the game draws 540 x 960): the title and a run, with the browser's
// language English, Chinese and Arabic. scripts/web-pictures.sh serves the build and runs
// this.
//
//   node web-pictures.js URL OUT_DIR
// writes OUT_DIR/web-{title,run}-{english,chinese,arabic}.png.
const path = require('path');
const puppeteer = require('puppeteer-core');
const {phone, sleep, waitFor, tapButton, startRunWithRoad} = require('./page');

const [url, outDir] = process.argv.slice(2);
const PHONE = phone(1.5);
const LANGUAGES = [['english', 'en-GB'], ['chinese', 'zh-CN'], ['arabic', 'ar-EG']];

(async () => {
  const browser = await puppeteer.launch({
    executablePath: '/usr/bin/chromium',
    headless: 'new',
    args: ['--no-sandbox', '--disable-gpu', '--enable-unsafe-swiftshader'],
  });
  try {
    for (const [name, tag] of LANGUAGES) {
      // A context of its own: saves of its own, so the language is the browser's.
      const context = await browser.createBrowserContext();
      const page = await context.newPage();
      await page.emulate(PHONE);
      await page.evaluateOnNewDocument((t) => {
        Object.defineProperty(navigator, 'languages', {get: () => [t]});
        Object.defineProperty(navigator, 'language', {get: () => t});
      }, tag);
      await page.goto(url);
      await waitFor(page, 'the title', (s) => s.scene === 'Main', 60);
      // A first visit is a new day: the daily sign-in opens by itself; it is closed first.
      await tapButton(page, 'Main/DailyPanel/Win/Close', 15).catch(() => {});
      await tapButton(page, 'Main/GameStart', 30, true);
      await sleep(1500);  // the closing window's animation
      await page.screenshot({path: path.join(outDir, `web-title-${name}.png`)});
      await startRunWithRoad(page);
      await sleep(3000);
      await page.screenshot({path: path.join(outDir, `web-run-${name}.png`)});
      console.log(`web-pictures: ${name} written`);
      await context.close();
    }
  } finally {
    await browser.close();
  }
})().catch((e) => {
  console.error('web-pictures: ' + (e && e.stack || e));
  process.exit(1);
});
