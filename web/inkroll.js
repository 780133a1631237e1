'use strict';
// The page around the game: it sizes the canvas (portrait, inside the safe areas, at the
// device's pixel ratio), keeps drags from scrolling, zooming or selecting, shows a bar of
// its own download, mounts the saves folder on IndexedDB and starts the game (game.js).
// Sound starts on the first touch, click or key: SDL resumes its audio context then.
// The game calls back through Module: inkrollSavesKept, inkrollSyncSaves, inkrollFirstFrame.
(function () {
  var PORTRAIT = 9 / 16;  // a wider area shows the game at this shape, centred with bars
  var SAVES = '/saves';
  var params = new URLSearchParams(location.search);
  var headless = params.has('autoplay') || params.has('replay');
  var stage = document.getElementById('stage');
  var canvas = document.getElementById('canvas');
  var loading = document.getElementById('loading');
  var bar = loading.firstElementChild;
  var message = document.getElementById('message');

  function fit() {
    var w = stage.clientWidth;
    var h = stage.clientHeight;
    if (w / h > PORTRAIT) w = Math.round(h * PORTRAIT);
    canvas.style.width = w + 'px';
    canvas.style.height = h + 'px';
  }
  fit();
  // Before the game's own handler, which reads the canvas's size from its style.
  window.addEventListener('resize', fit);

  // A finger on the page draws and does nothing else.
  function block(e) { e.preventDefault(); }
  document.addEventListener('contextmenu', block);
  document.addEventListener('touchmove', block, {passive: false});
  document.addEventListener('gesturestart', block);
  document.addEventListener('dblclick', block);
  document.addEventListener('selectstart', block);

  function fail(text) {
    loading.style.display = 'none';
    message.textContent = text;
    console.error('inkroll: ' + text);
  }

  var Module = window.Module = {
    canvas: canvas,
    inkrollSavesKept: false,
    print: function (line) { console.log(line); },
    printErr: function (line) { console.warn(line); },
    preRun: [],
    onAbort: function (what) { fail('The game stopped: ' + what); },
  };

  // The saves folder lives in IndexedDB: read before the game starts, written back when the
  // game says something changed. Where the browser refuses storage the folder stays in
  // memory, and the game says so.
  Module.preRun.push(function () {
    var FS = Module['FS'];
    FS.mkdir(SAVES);
    if (headless && !params.has('levels')) return;  // a bot's level uses a folder of its own
    var idb = null;
    try { idb = window.indexedDB; } catch (e) { idb = null; }
    if (!idb) { console.warn('inkroll: this browser keeps no storage for the page'); return; }
    try {
      FS.mount(Module['IDBFS'], {}, SAVES);
    } catch (e) {
      console.warn('inkroll: the saves cannot be kept: ' + e);
      return;
    }
    Module['addRunDependency']('saves');
    FS.syncfs(true, function (err) {
      if (err) {
        console.warn('inkroll: the browser refused to keep the saves: ' + err);
        try { FS.unmount(SAVES); } catch (e) { /* stays a folder in memory */ }
      } else {
        Module.inkrollSavesKept = true;
      }
      Module['removeRunDependency']('saves');
    });
  });

  var syncing = false;
  var reported = false;
  Module.inkrollSyncSaves = function () {
    if (syncing) return false;
    syncing = true;
    Module['FS'].syncfs(false, function (err) {
      syncing = false;
      Module.inkrollLastSync = Date.now();
      if (err && !reported) {
        // Refused (no quota): the game stops asking and tells the player progress is not kept.
        reported = true;
        Module.inkrollSavesKept = false;
        console.warn('inkroll: the saves could not be written to the browser\'s storage: ' + err);
      }
    });
    return true;
  };

  // A recording to play again, fetched before the game starts.
  if (params.has('replay')) {
    Module.preRun.push(function () {
      Module['addRunDependency']('replay');
      fetch('replays/' + encodeURIComponent(params.get('replay')))
        .then(function (r) { if (!r.ok) throw new Error(r.status + ' ' + r.statusText); return r.arrayBuffer(); })
        .then(function (b) { Module['FS'].writeFile('/replay.txt', new Uint8Array(b)); })
        .catch(function (e) { console.warn('inkroll: the recording could not be fetched: ' + e); })
        .then(function () { Module['removeRunDependency']('replay'); });
    });
  }

  // The game's first frame is on the canvas: the page's bar goes, and the time since the
  // navigation began is kept for the benchmark (scripts/web-bench.sh).
  Module.inkrollFirstFrame = function () {
    Module.inkrollFirstFrameMs = performance.now();
    loading.style.display = 'none';
    message.textContent = '';
    canvas.focus();
  };

  // The whole download in one bar: the program and the packed assets, fetched here with
  // their progress, inflated (the site keeps them gzip-compressed, so the download is as
  // small from a host that compresses nothing) and handed to the loader the build made
  // (game.js).
  var files = ['game.wasm.gz', 'game.data.gz'];
  var loaded = {};
  var total = {};
  function showProgress() {
    var l = 0, t = 0;
    files.forEach(function (f) { l += loaded[f] || 0; t += Math.max(total[f] || 0, loaded[f] || 0); });
    if (t > 0) bar.style.width = Math.min(100, (100 * l) / t).toFixed(1) + '%';
  }
  function download(name) {
    return fetch(name).then(function (response) {
      if (!response.ok) throw new Error(name + ': ' + response.status + ' ' + response.statusText);
      total[name] = Number(response.headers.get('Content-Length')) || 0;
      if (!response.body || !response.body.getReader) return response.arrayBuffer();
      var reader = response.body.getReader();
      var chunks = [];
      loaded[name] = 0;
      function pump() {
        return reader.read().then(function (step) {
          if (step.done) return;
          chunks.push(step.value);
          loaded[name] += step.value.length;
          showProgress();
          return pump();
        });
      }
      return pump().then(function () {
        var all = new Uint8Array(loaded[name]);
        var at = 0;
        chunks.forEach(function (c) { all.set(c, at); at += c.length; });
        return all.buffer;
      });
    });
  }
  // A host that sends the file with its own gzip encoding has the browser inflate it
  // already: only bytes that still start with gzip's mark are inflated here.
  function inflate(buffer) {
    var head = new Uint8Array(buffer, 0, Math.min(2, buffer.byteLength));
    if (head.length < 2 || head[0] !== 0x1f || head[1] !== 0x8b) return Promise.resolve(buffer);
    if (typeof DecompressionStream === 'undefined') {
      return Promise.reject(new Error('this browser cannot inflate the game; a newer one can'));
    }
    var stream = new Blob([buffer]).stream().pipeThrough(new DecompressionStream('gzip'));
    return new Response(stream).arrayBuffer();
  }
  Promise.all(files.map(function (f) { return download(f).then(inflate); })).then(function (buffers) {
    Module.wasmBinary = buffers[0];
    Module.getPreloadedPackage = function () { return buffers[1]; };
    var script = document.createElement('script');
    script.src = 'game.js';
    script.onerror = function () { fail('The game could not be downloaded. Check the connection and reload.'); };
    document.body.appendChild(script);
    registerOfflineCopy();
  }).catch(function (e) {
    fail('The game could not be downloaded (' + e.message + '). Check the connection and reload.');
  });

  // Offline after one visit: the service worker keeps the build. It is registered once the
  // page has the files, so that it copies them from the browser's cache instead of
  // downloading them a second time.
  function registerOfflineCopy() {
    if (!('serviceWorker' in navigator) || headless) return;
    navigator.serviceWorker.register('sw.js').catch(function (e) {
      console.warn('inkroll: no offline copy: ' + e);
    });
  }
})();
