'use strict';
// The web build's budgets, measured in Debian's Chromium (headless) as a phone (360 x 640
// CSS pixels at ratio 3: 1080 x 1920): scripts/web-bench.sh serves the build and runs this.
//
//   node web-bench.js URL SERVER_LOG OUT_JSON CORE
//
// - the download of a first visit: every byte the server sent (SERVER_LOG, its "path status
//   bytes" lines), the service worker's copy included;
// - the time from the navigation to the game's first frame (its loading screen), each visit
//   in a new browser, so with an empty cache, and the moments of the start-up on the page's
//   timeline (its "inkroll:" marks);
// - the frame rate of level 50 played by the bot on the canvas from its start prompt to its
//   end, with the whole browser held to one processor core (CORE, by taskset), and how
//   much of each frame the game's own frame and its showing on the canvas took;
// - each frame's time of level 50 played by the protected bot and drawn in software at
//   1080 x 1920 (?frame-times), the figures the desktop's bench_rendered_level gives.
// Writes the figures to OUT_JSON.
const fs = require('fs');
const os = require('os');
const path = require('path');
const puppeteer = require('puppeteer-core');
const {phone, sleep, state} = require('./page');

const [url, serverLog, outFile, core] = process.argv.slice(2);
const PHONE = phone(3);
const ARGS = ['--no-sandbox', '--disable-gpu', '--enable-unsafe-swiftshader'];
const FIRST_FRAME_VISITS = 5;

// A browser of its own has a profile of its own: an empty cache and no service worker.
// `executable`: another program that starts Chromium (the one-core wrapper).
async function launch(executable) {
  return puppeteer.launch({executablePath: executable || '/usr/bin/chromium', headless: 'new', args: ARGS,
                           protocolTimeout: 900000});
}

// A program that starts Chromium with every one of its processes held to one core.
function oneCoreChromium() {
  const file = path.join(os.tmpdir(), `inkroll-chromium-core-${process.pid}.sh`);
  fs.writeFileSync(file, `#!/bin/sh\nexec taskset -c ${core} /usr/bin/chromium "$@"\n`, {mode: 0o755});
  return file;
}

// Level 50 played by the bot on the canvas: the frames drawn from the run's start to its
// end over that time, and the slowest second's frames.
async function levelFrameRate() {
  const wrapper = oneCoreChromium();
  const browser = await launch(wrapper);
  try {
    const page = await browser.newPage();
    await page.emulate(PHONE);
    await page.goto(url.replace(/\/?$/, '/') + '?autoplay&level=50&seed=1&show');
    const samples = [];
    const end = Date.now() + 600000;
    for (;;) {
      const s = await state(page);
      const t = Date.now();
      if (s.outcome === 'playing') samples.push({t, frames: s.frames, game: s.game_ms, show: s.show_ms});
      if (samples.length > 0 && s.outcome !== 'playing') {
        const first = samples[0];
        const last = samples[samples.length - 1];
        let slowest = Infinity;
        for (let i = 0, j = 0; i < samples.length; ++i) {
          while (j < samples.length && samples[j].t - samples[i].t < 1000) ++j;
          if (j < samples.length) {
            slowest = Math.min(slowest, ((samples[j].frames - samples[i].frames) * 1000) / (samples[j].t - samples[i].t));
          }
        }
        const frames = last.frames - first.frames;
        return {fps: (frames * 1000) / (last.t - first.t), slowest_second_fps: slowest,
                game_ms_per_frame: (last.game - first.game) / frames, show_ms_per_frame: (last.show - first.show) / frames,
                seconds: (last.t - first.t) / 1000, outcome: s.outcome, furthest_distance: s.furthest_distance,
                track_length: s.track_length};
      }
      if (t > end) throw new Error('level 50 did not end within 10 minutes: ' + JSON.stringify(s));
      await sleep(250);
    }
  } finally {
    await browser.close();
    fs.unlinkSync(wrapper);
  }
}

// The frame times of level 50 played by the protected bot, drawn at 1080 x 1920 (one core).
async function levelFrameTimes() {
  const wrapper = oneCoreChromium();
  const browser = await launch(wrapper);
  try {
    const page = await browser.newPage();
    const line = new Promise((resolve) => page.on('console', (m) => {
      if (m.text().startsWith('{"level"')) resolve(JSON.parse(m.text()));
    }));
    await page.goto(url.replace(/\/?$/, '/') + '?autoplay&level=50&seed=1&frame-times');
    return await line;
  } finally {
    await browser.close();
    fs.unlinkSync(wrapper);
  }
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
  out.first_frame_marks = [];  // each visit's moments of the start-up (web/inkroll.js, WebMain.cpp)
  for (let i = 0; i < FIRST_FRAME_VISITS; ++i) {
    browser = await launch();
    const p = await visit(browser);
    out.first_frame_ms.push(await p.evaluate(() => Module.inkrollFirstFrameMs));
    out.first_frame_marks.push(await p.evaluate(() => {
      const marks = {};
      for (const e of performance.getEntriesByType('mark')) {
        if (e.name.startsWith('inkroll:')) marks[e.name.slice(8)] = e.startTime;
      }
      return marks;
    }));
    await browser.close();
  }
  out.level50 = await levelFrameRate();
  out.frame_times = await levelFrameTimes();
  fs.writeFileSync(outFile, JSON.stringify(out, null, 1));
  console.log(JSON.stringify(out));
})().catch((e) => {
  console.error('web-bench: ' + (e && e.stack || e));
  process.exit(1);
});
