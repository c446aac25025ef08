// The page around the game: options from the address, browser storage mounted before the game
// starts, the canvas sized to the screen, full screen on the first tap, and the figures the browser
// test and the benchmarks read (window.tarvelleStats).
(function () {
  'use strict';
  var params = new URLSearchParams(location.search);
  var canvas = document.getElementById('canvas');
  var status = document.getElementById('status');
  var stats = window.tarvelleStats = {
    started: performance.now(), firstFrameMs: -1, frames: 0, frameMs: [], playFrameMs: [], ready: false, notice: '',
    error: ''
  };

  // Pixels per CSS pixel of the canvas's backing store: the game draws with its own rasteriser, so a
  // phone's full density (3 on many) would cost nine times the pixels of 1 for little gain in play.
  var scale = Math.max(0.5, Math.min(window.devicePixelRatio || 1, Number(params.get('scale') || 1)));
  function fitCanvas() {
    var width = Math.max(1, Math.round(canvas.clientWidth * scale));
    var height = Math.max(1, Math.round(canvas.clientHeight * scale));
    if (canvas.width !== width || canvas.height !== height) { canvas.width = width; canvas.height = height; }
  }
  window.addEventListener('resize', fitCanvas);
  fitCanvas();

  // The first tap asks for full screen, held in landscape where the browser allows it.
  var askedFullscreen = false;
  function goFullscreen() {
    if (askedFullscreen || params.get('fullscreen') === '0') return;
    askedFullscreen = true;
    var root = document.documentElement;
    var request = root.requestFullscreen || root.webkitRequestFullscreen;
    if (!request) return;
    Promise.resolve(request.call(root, {navigationUI: 'hide'})).then(function () {
      if (screen.orientation && screen.orientation.lock) return screen.orientation.lock('landscape');
    }).catch(function () { /* the browser said no: the game plays in the page */ });
  }
  canvas.addEventListener('touchend', goFullscreen);
  canvas.addEventListener('click', goFullscreen);

  if (!window.crossOriginIsolated) {
    status.textContent = 'This page must be served cross-origin isolated (COOP/COEP headers): use scripts/web.';
    stats.error = 'not cross-origin isolated';
  }

  var bucket = params.get('bucket') || new URL('bucket', location.href).href;
  window.Module = {
    canvas: canvas,
    pageOptions: {bucket: bucket.replace(/\/+$/, ''), player: params.get('player') || '', song: params.get('song') || ''},
    preRun: [function () {
      // The data folder lives in IndexedDB; it is read back before the game opens its settings.
      FS.mkdir('/tarvelle');
      FS.mount(IDBFS, {}, '/tarvelle');
      Module.addRunDependency('tarvelle-storage');
      FS.syncfs(true, function (error) {
        if (error) console.warn('tarvelle: browser storage could not be read: ' + error);
        Module.removeRunDependency('tarvelle-storage');
      });
    }],
    print: function (text) { console.log(text); },
    printErr: function (text) { console.warn(text); },
    onGameReady: function (ok, message) {
      stats.ready = ok;
      if (ok) { stats.notice = message; status.textContent = ''; }
      else { stats.error = message; status.textContent = message; }
    },
    onFramePresented: function () {
      if (stats.firstFrameMs < 0) stats.firstFrameMs = performance.now() - stats.started;
    },
    // The time of each frame's update and drawing; those of plays are kept apart as well.
    onFrameTimed: function (ms, inPlay) {
      stats.frames += 1;
      for (const list of inPlay ? [stats.frameMs, stats.playFrameMs] : [stats.frameMs]) {
        list.push(ms);
        if (list.length > 40000) list.splice(0, 20000);
      }
    },
    setStatus: function (text) { if (!stats.ready && !stats.error) status.textContent = text || 'Loading…'; },
  };
  // What the game wrote goes to browser storage before the page goes away.
  document.addEventListener('visibilitychange', function () {
    if (document.hidden && window.FS) FS.syncfs(false, function () {});
  });
})();
