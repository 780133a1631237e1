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
    mark('first frame');
    loading.style.display = 'none';
    message.textContent = '';
    canvas.focus();
  };

  // Moments of the start-up on the page's timeline, read by the benchmark
  // (scripts/web-bench.sh): where the time to the first frame goes.
  function mark(name) {
    if (window.performance && performance.mark) performance.mark('inkroll:' + name);
  }

  // The whole download in one bar: the program and the packed assets, fetched here with
  // their progress and inflated as they arrive (the site keeps them gzip-compressed, so the
  // download is as small from a host that compresses nothing). The program is compiled
  // while it downloads, at the same time as the assets come; the loader the build made
  // (game.js) starts once the assets are in, and takes the compiled program.
  var files = ['game.wasm.gz', 'game.data.gz'];
  var loaded = {};
  var total = {};
  function showProgress() {
    var l = 0, t = 0;
    files.forEach(function (f) { l += loaded[f] || 0; t += Math.max(total[f] || 0, loaded[f] || 0); });
    if (t > 0) bar.style.width = Math.min(100, (100 * l) / t).toFixed(1) + '%';
  }
  // The body of `name` as a stream, its bytes counted into the bar as they come.
  function download(name) {
    return fetch(name).then(function (response) {
      if (!response.ok) throw new Error(name + ': ' + response.status + ' ' + response.statusText);
      total[name] = Number(response.headers.get('Content-Length')) || 0;
      loaded[name] = 0;
      if (!response.body || typeof TransformStream === 'undefined') {
        return response.arrayBuffer().then(function (b) {
          loaded[name] = b.byteLength;
          showProgress();
          return new Response(b).body;
        });
      }
      return response.body.pipeThrough(new TransformStream({
        transform: function (chunk, out) {
          loaded[name] += chunk.length;
          showProgress();
          out.enqueue(chunk);
        },
      }));
    });
  }
  // A host that sends the file with its own gzip encoding has the browser inflate it
  // already: only a stream that still starts with gzip's mark is inflated here.
  function inflate(stream) {
    var reader = stream.getReader();
    return reader.read().then(function (first) {
      var head = first.done ? new Uint8Array(0) : first.value;
      var whole = new ReadableStream({
        start: function (c) {
          if (first.done) c.close(); else c.enqueue(first.value);
        },
        pull: function (c) {
          return reader.read().then(function (step) {
            if (step.done) c.close(); else c.enqueue(step.value);
          });
        },
        cancel: function (why) { return reader.cancel(why); },
      });
      if (head.length < 2 || head[0] !== 0x1f || head[1] !== 0x8b) return whole;
      if (typeof DecompressionStream === 'undefined') {
        throw new Error('this browser cannot inflate the game; a newer one can');
      }
      return whole.pipeThrough(new DecompressionStream('gzip'));
    });
  }
  var program = download('game.wasm.gz').then(inflate).then(function (stream) {
    var wasm = new Response(stream, {headers: {'Content-Type': 'application/wasm'}});
    if (WebAssembly.compileStreaming) return WebAssembly.compileStreaming(wasm);
    return wasm.arrayBuffer().then(function (b) { return WebAssembly.compile(b); });
  }).then(function (compiled) {
    mark('program compiled');
    return compiled;
  });
  var assets = download('game.data.gz').then(inflate).then(function (stream) {
    return new Response(stream).arrayBuffer();
  }).then(function (buffer) {
    mark('assets inflated');
    return buffer;
  });
  // While the game downloads, two things of the page's own that take time: whether the
  // browser draws its WebGL on the processor (headless Chromium's SwiftShader, a browser
  // without a usable GPU), in which case the game shows its frames on a 2D canvas instead
  // (src/app/web/WindowSurface.web.cpp), and the audio context of the game's sound, which
  // SDL takes (Module.SDL2.audioContext) when the game opens its sound. Browsers keep that
  // context suspended until the first touch, click or key, which resumes it.
  if (!headless || params.has('show')) {
    Module.inkrollWebGlInSoftware = webGlInSoftware();
    var Context = window.AudioContext || window.webkitAudioContext;
    try {
      if (Context) Module.SDL2 = {audioContext: new Context()};
    } catch (e) {
      console.warn('inkroll: no sound: ' + e);
    }
    if (Module.SDL2) {
      var resume = function () {
        var context = Module.SDL2.audioContext;
        if (context.state === 'suspended') context.resume();
        ['keydown', 'mousedown', 'touchstart'].forEach(function (type) {
          document.removeEventListener(type, resume, true);
        });
      };
      ['keydown', 'mousedown', 'touchstart'].forEach(function (type) {
        document.addEventListener(type, resume, true);
      });
    }
  }
  function webGlInSoftware() {
    try {
      // A context that would be slow (drawn in software) is refused outright by some
      // browsers; others name their renderer.
      var gl = document.createElement('canvas').getContext('webgl', {failIfMajorPerformanceCaveat: true});
      if (!gl) return true;
      var info = gl.getExtension('WEBGL_debug_renderer_info');
      var name = info ? String(gl.getParameter(info.UNMASKED_RENDERER_WEBGL)) : '';
      var lose = gl.getExtension('WEBGL_lose_context');
      if (lose) lose.loseContext();
      return /swiftshader|llvmpipe|softpipe|software|basic render/i.test(name);
    } catch (e) {
      return false;
    }
  }

  function failedDownload(e) {
    fail('The game could not be downloaded (' + e.message + '). Check the connection and reload.');
  }
  // Called by game.js with the imports of its program.
  Module.instantiateWasm = function (imports, receiveInstance) {
    program.then(function (compiled) {
      return WebAssembly.instantiate(compiled, imports).then(function (instance) {
        mark('program started');
        receiveInstance(instance, compiled);
      });
    }).catch(failedDownload);
    return {};
  };
  Module.onRuntimeInitialized = function () { mark('runtime'); };
  assets.then(function (buffer) {
    Module.getPreloadedPackage = function () { return buffer; };
    var script = document.createElement('script');
    script.src = 'game.js';
    script.onerror = function () { fail('The game could not be downloaded. Check the connection and reload.'); };
    document.body.appendChild(script);
  }).catch(failedDownload);
  Promise.all([program, assets]).then(registerOfflineCopy, function () {});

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
