'use strict';
// What the scripts that drive the web build in Chromium share (web-test.js, web-bench.js,
// web-pictures.js): the phone they emulate, and the game's answers to the page
// (Module._inkroll_state, Module._inkroll_button; src/app/web/PageQueries.cpp).

// A phone of 360 x 640 CSS pixels at `ratio` (3: the game draws 1080 x 1920), with touch.
function phone(ratio) {
  return {
    viewport: {width: 360, height: 640, deviceScaleFactor: ratio, isMobile: true, hasTouch: true},
    userAgent: 'Mozilla/5.0 (Linux; Android 13; Pixel 7) AppleWebKit/537.36 (KHTML, like Gecko) Mobile Safari/537.36',
  };
}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// The game's state as an object; {} before it runs.
async function state(page) {
  return page.evaluate(() => {
    if (!window.Module || !Module.calledRun || !Module._inkroll_state) return {};
    return JSON.parse(Module.UTF8ToString(Module._inkroll_state()));
  });
}

// The first state that passes `test`, asked every 100 ms; throws after `seconds`.
async function waitFor(page, what, test, seconds) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const s = await state(page);
    if (test(s)) return s;
    if (Date.now() > end) throw new Error('timed out waiting for ' + what + ': ' + JSON.stringify(s));
    await sleep(100);
  }
}

// Where the game places the element at `path` under its canvas, asked of `query` (a page
// query of src/app/web/PageQueries.cpp: "_inkroll_button", "_inkroll_pivot"), in page
// pixels, as soon as it answers; throws `failure` after `seconds`.
async function placeOf(page, query, path, seconds, failure) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const at = await page.evaluate((q, p) => {
      if (!window.Module || !Module.calledRun || !Module[q]) return null;
      const bytes = new TextEncoder().encode(p + '\0');
      const mem = Module._malloc(bytes.length);
      Module.HEAPU8.set(bytes, mem);
      const text = Module.UTF8ToString(Module[q](mem));
      Module._free(mem);
      if (!text) return null;
      const [fx, fy] = text.split(' ').map(Number);
      const r = Module.canvas.getBoundingClientRect();
      return {x: r.left + fx * r.width, y: r.top + fy * r.height};
    }, query, path);
    if (at) return at;
    if (Date.now() > end) throw new Error(failure);
    await sleep(100);
  }
}

// Taps the button at `path` under the game's canvas once it can be pressed (or, with
// `look`, only waits for it).
async function tapButton(page, path, seconds, look) {
  const at = await placeOf(page, '_inkroll_button', path, seconds, 'the button ' + path + ' never became pressable');
  if (!look) await page.touchscreen.tap(at.x, at.y);
}

// Where the element at `path` under the game's canvas has its pivot, in page pixels, once
// it is shown.
async function pivotOf(page, path, seconds) {
  return placeOf(page, '_inkroll_pivot', path, seconds, path + ' was never shown');
}

// The hint's hand in a run, its pivot at the fingertip (data/ui/hud.ui).
const HINT_HAND = 'StrokeHint/Hint/Finger';

// The canvas's place on the page.
async function canvasBox(page) {
  return page.evaluate(() => {
    const r = Module.canvas.getBoundingClientRect();
    return {left: r.left, top: r.top, width: r.width, height: r.height};
  });
}

// One finger drawn from `from` to `to` in `steps` moves, a frame apart.
async function stroke(page, from, to, steps) {
  await page.touchscreen.touchStart(from.x, from.y);
  for (let i = 1; i <= steps; ++i) {
    await page.touchscreen.touchMove(from.x + ((to.x - from.x) * i) / steps, from.y + ((to.y - from.y) * i) / steps);
    await sleep(16);
  }
  await page.touchscreen.touchEnd();
}

// The hint's fingertip once it holds its height: the ball it follows has landed.
async function restingHand(page, seconds) {
  const end = Date.now() + seconds * 1000;
  let last = await pivotOf(page, HINT_HAND, seconds);
  for (;;) {
    await sleep(300);
    const at = await pivotOf(page, HINT_HAND, seconds);
    if (Math.abs(at.y - last.y) < 0.5) return at;
    if (Date.now() > end) throw new Error('the hint\'s hand never held its height');
    last = at;
  }
}

// From the title: Start, the first touch that starts the run, and a road drawn as a person
// does it, as the hint on the screen says ("Put your finger on the hand and slide right:
// the road forms above it"): once the ball has landed, a finger at the height of the hint's
// fingertip from the left edge to the right. (The road forms well above the finger, the
// finger's height stretched; a stroke at the ball's own height, or one drawn while the ball
// still falls from where the run starts it, makes a road above the ball.)
async function startRunWithRoad(page) {
  await tapButton(page, 'Main/GameStart', 30);
  const map = await waitFor(page, 'a map', (s) => /^Map/.test(s.scene || '') && s.outcome === 'waiting', 30);
  const box = await canvasBox(page);
  await page.touchscreen.tap(box.left + box.width * 0.5, box.top + box.height * 0.5);
  await waitFor(page, 'the run', (s) => s.outcome === 'playing', 10);
  const hand = await restingHand(page, 10);
  await stroke(page, {x: box.left + box.width * 0.05, y: hand.y}, {x: box.left + box.width * 0.95, y: hand.y}, 40);
  return map;
}

module.exports = {phone, sleep, state, waitFor, tapButton, pivotOf, canvasBox, stroke, startRunWithRoad};
