// The browser side of platform/web: the functions the game's C++ calls (linked with --js-library).
// The game runs on a thread of its own (PROXY_TO_PTHREAD), so the page's thread stays free for the
// browser's events, audio and decoding: what only the page's thread can do (the canvas on screen,
// Web Audio, the file system, the page's own options) is proxied to it (__proxy); text layout (an
// OffscreenCanvas) and fetch run on the game's thread, whose event loop turns between frames.
// The page's own set-up (storage mount, canvas size, full screen, the portrait notice) is page.js.

mergeInto(LibraryManager.library, {
  $TV: {
    syncing: false,
    syncAgain: false,
    syncFailures: 0,
    audio: null,
    image: null,
    context2d: null,
    textCanvas: null,
    fetches: {},
    forgotten: {},  // stores that are gone, by address
    segmenters: {},
    // Library objects keep plain data only, so the patterns are made on first use.
    patterns: null,
    pattern: function (name) {
      if (!TV.patterns) {
        TV.patterns = {
          strongRtl: /[\u0590-\u08FF\uFB1D-\uFDFF\uFE70-\uFEFF]/,
          strongLtr: /[A-Za-z\u00C0-\u024F\u0370-\u03FF\u0400-\u04FF\u0900-\u0DFF\u0E00-\u0E7F\u3040-\u30FF\u3400-\u9FFF\uAC00-\uD7AF]/,
          breakAnywhere: /[\u3040-\u30FF\u3400-\u9FFF\uF900-\uFAFF\uFF00-\uFFEF]/,
        };
      }
      return TV.patterns[name];
    },

    allocString: function (text) {
      var size = lengthBytesUTF8(text) + 1;
      var ptr = _malloc(size);
      if (ptr) stringToUTF8(text, ptr, size);
      return ptr;
    },

    // Copies browser storage out: one copy at a time, later requests folded into one more.
    persist: function () {
      if (TV.syncing) { TV.syncAgain = true; return; }
      TV.syncing = true;
      FS.syncfs(false, function (error) {
        TV.syncing = false;
        if (error) {
          // Most often a file the game renamed while the copy ran (a setting saved, a download
          // finished): the next copy finds it under its new name.
          if (++TV.syncFailures > 5) console.warn('tarvelle: browser storage could not be written: ' + error);
          setTimeout(TV.persist, 250);
          return;
        }
        TV.syncFailures = 0;
        if (TV.syncAgain) { TV.syncAgain = false; TV.persist(); }
      });
    },

    // --- text -------------------------------------------------------------------------------------
    // What the browser test reads on the game's thread: texts drawn, and those that came out blank
    // (no font drew their letters), the last few of each.
    textStats: {drawn: 0, blank: 0, recent: [], blankTexts: []},
    noteText: function (text, pixels) {
      if (!/\S/.test(text)) return;
      var stats = TV.textStats;
      var inked = false;
      for (var a = 3; a < pixels.length && !inked; a += 4) inked = pixels[a] !== 0;
      stats.drawn += 1;
      stats.recent.push(text);
      if (stats.recent.length > 200) stats.recent.shift();
      if (!inked) {
        stats.blank += 1;
        if (stats.blankTexts.length < 20) stats.blankTexts.push(text);
      }
    },
    fontFor: function (size) {
      return size + 'px "Noto Sans", "Noto Sans Arabic", "Noto Sans Hebrew", "Noto Sans Thai", ' +
             '"Noto Sans Devanagari", "Noto Sans CJK JP", "Noto Sans CJK SC", "Noto Sans CJK KR", ' +
             'system-ui, sans-serif';
    },
    isRtl: function (text) {
      for (var i = 0; i < text.length; ++i) {
        var c = text[i];
        if (TV.pattern('strongRtl').test(c)) return true;
        if (TV.pattern('strongLtr').test(c)) return false;
      }
      return false;
    },
    graphemes: function (text, language) {
      var key = 'g' + language;
      if (typeof Intl === 'object' && Intl.Segmenter) {
        var seg = TV.segmenters[key] || (TV.segmenters[key] = new Intl.Segmenter(language || undefined, {granularity: 'grapheme'}));
        return Array.from(seg.segment(text), function (s) { return s.segment; });
      }
      return Array.from(text);
    },
    // Pieces a line may break after: words with their trailing spaces, single letters of Chinese and
    // Japanese, Thai words as the browser finds them.
    breakPieces: function (text, language) {
      var pieces = [];
      var words;
      if (typeof Intl === 'object' && Intl.Segmenter) {
        var key = 'w' + language;
        var seg = TV.segmenters[key] || (TV.segmenters[key] = new Intl.Segmenter(language || undefined, {granularity: 'word'}));
        words = Array.from(seg.segment(text), function (s) { return s.segment; });
      } else {
        words = text.split(/(\s+)/);
      }
      for (var i = 0; i < words.length; ++i) {
        var w = words[i];
        if (!w) continue;
        if (/^\s+$/.test(w) && pieces.length) { pieces[pieces.length - 1] += w; continue; }
        if (TV.pattern('breakAnywhere').test(w)) { pieces.push.apply(pieces, TV.graphemes(w, language)); continue; }
        pieces.push(w);
      }
      return pieces;
    },
    wrap: function (ctx, paragraph, maxWidth, language) {
      if (maxWidth <= 0 || ctx.measureText(paragraph).width <= maxWidth) return [paragraph];
      var lines = [];
      var line = '';
      var pieces = TV.breakPieces(paragraph, language);
      for (var i = 0; i < pieces.length; ++i) {
        var piece = pieces[i];
        var joined = line + piece;
        if (ctx.measureText(joined.replace(/\s+$/, '')).width <= maxWidth || line === '') {
          if (line === '' && ctx.measureText(piece.replace(/\s+$/, '')).width > maxWidth) {
            // A word wider than the line breaks between letters.
            var letters = TV.graphemes(piece, language);
            var part = '';
            for (var k = 0; k < letters.length; ++k) {
              if (part !== '' && ctx.measureText(part + letters[k]).width > maxWidth) { lines.push(part); part = ''; }
              part += letters[k];
            }
            line = part;
          } else {
            line = joined;
          }
        } else {
          lines.push(line.replace(/\s+$/, ''));
          line = piece;
        }
      }
      if (line !== '') lines.push(line.replace(/\s+$/, ''));
      return lines;
    },
    // One line shortened with "…" before its last `keepEnd` bytes, at a letter's edge.
    ellipsize: function (ctx, paragraph, maxWidth, keepEnd, language) {
      if (maxWidth <= 0 || ctx.measureText(paragraph).width <= maxWidth) return paragraph;
      var bytes = new TextEncoder().encode(paragraph);
      var letters = TV.graphemes(paragraph, language);
      var tail = [];
      var kept = 0;
      while (letters.length && kept < keepEnd) {
        var last = letters.pop();
        kept += new TextEncoder().encode(last).length;
        tail.unshift(last);
      }
      var end = tail.join('');
      while (letters.length && ctx.measureText(letters.join('') + '\u2026' + end).width > maxWidth) letters.pop();
      return letters.join('') + '\u2026' + end;
    },
    // A sign that starts a number stays on its left in right-to-left lines ("-10.7", "+27"), as the
    // desktop's text layout keeps it: a left-to-right mark before the sign holds them together.
    keepSignsOnNumbers: function (line) {
      return line.replace(/(^|[^0-9])([+\-\u2212])(?=[0-9])/g, '$1\u200e$2');
    },
    layout: function (text, size, maxWidth, ellipsis, keepEnd, language) {
      if (!TV.textCanvas) TV.textCanvas = new OffscreenCanvas(1, 1);
      var ctx = TV.textCanvas.getContext('2d', {willReadFrequently: true});
      ctx.font = TV.fontFor(size);
      var paragraphs = text.split('\n');
      var lines = [];
      for (var p = 0; p < paragraphs.length; ++p) {
        var rtl = TV.isRtl(paragraphs[p]);
        var parts = ellipsis ? [TV.ellipsize(ctx, paragraphs[p], maxWidth, p === paragraphs.length - 1 ? keepEnd : 0, language)]
                             : TV.wrap(ctx, paragraphs[p], maxWidth, language);
        for (var l = 0; l < parts.length; ++l) lines.push({text: rtl ? TV.keepSignsOnNumbers(parts[l]) : parts[l], rtl: rtl});
      }
      var probe = ctx.measureText('Hg\u0e01\u6f22');
      var ascent = Math.ceil(probe.fontBoundingBoxAscent || size * 0.9);
      var descent = Math.ceil(probe.fontBoundingBoxDescent || size * 0.3);
      var width = 0;
      for (var i = 0; i < lines.length; ++i) {
        ctx.direction = lines[i].rtl ? 'rtl' : 'ltr';
        var measured = ctx.measureText(lines[i].text);
        lines[i].width = Math.ceil(measured.width);
        width = Math.max(width, lines[i].width);
        // The box is the first font's; letters of a fallback font (the dots under Arabic letters, the
        // marks over Thai ones) may reach past it, and the line grows to keep them.
        ascent = Math.max(ascent, Math.ceil(measured.actualBoundingBoxAscent || 0));
        descent = Math.max(descent, Math.ceil(measured.actualBoundingBoxDescent || 0));
      }
      return {ctx: ctx, lines: lines, width: width, ascent: ascent, lineHeight: ascent + descent,
              rtl: lines.length > 0 && lines[0].rtl};
    },
  },

  tarvelle_persist_storage__deps: ['$TV', '$FS'],
  tarvelle_persist_storage__proxy: 'async',
  tarvelle_persist_storage__sig: 'v',
  tarvelle_persist_storage: function () { TV.persist(); },

  tarvelle_text_draw__deps: ['$TV', 'malloc'],
  tarvelle_text_draw: function (textPtr, length, size, maxWidth, ellipsis, keepEnd, align, languagePtr, draw, metricsPtr) {
    var text = UTF8ToString(textPtr, length);
    var language = UTF8ToString(languagePtr);
    var m = metricsPtr >> 2;
    if (text.length === 0) {
      for (var z = 0; z < 5; ++z) HEAP32[m + z] = 0;
      return 0;
    }
    var laid = TV.layout(text, size, maxWidth, ellipsis, keepEnd, language);
    var width = Math.max(1, laid.width);
    var height = laid.lines.length * laid.lineHeight;
    HEAP32[m] = width;
    HEAP32[m + 1] = height;
    HEAP32[m + 2] = laid.ascent;
    HEAP32[m + 3] = laid.lines.length;
    HEAP32[m + 4] = laid.rtl ? 1 : 0;
    if (!draw) return 0;
    var canvas = TV.textCanvas;
    canvas.width = width;
    canvas.height = height;
    var ctx = canvas.getContext('2d', {willReadFrequently: true});
    ctx.font = TV.fontFor(size);
    ctx.fillStyle = '#ffffff';
    ctx.textBaseline = 'alphabetic';
    ctx.textAlign = 'left';
    for (var i = 0; i < laid.lines.length; ++i) {
      var line = laid.lines[i];
      ctx.direction = line.rtl ? 'rtl' : 'ltr';
      // align: 0 Auto, 1 Left, 2 Center, 3 Right.
      var right = align === 3 || (align === 0 && line.rtl);
      var x = align === 2 ? (width - line.width) / 2 : right ? width - line.width : 0;
      ctx.fillText(line.text, x, i * laid.lineHeight + laid.ascent);
    }
    var pixels = ctx.getImageData(0, 0, width, height).data;
    TV.noteText(text, pixels);
    var ptr = _malloc(pixels.length);
    if (!ptr) return 0;
    HEAPU8.set(pixels, ptr);
    return ptr;
  },

  // --- audio --------------------------------------------------------------------------------------
  // The context plays the game's SampleRing (platform/web/audio/SampleRing.h) through the worklet
  // in audio-worklet.js, beside the page. The page keeps the ring's latency word up to date and moves
  // its state: Ready (1) once the worklet plays, Failed (-1), Released (3) once a closed context has
  // stopped.
  tarvelle_audio_open__deps: ['$TV'],
  tarvelle_audio_open__proxy: 'sync',
  tarvelle_audio_open__sig: 'iiii',
  tarvelle_audio_open: function (ring, samples, capacity) {
    var AudioContextType = window.AudioContext || window.webkitAudioContext;
    if (!AudioContextType) return 0;
    var context;
    try { context = new AudioContextType({latencyHint: 'interactive'}); } catch (e) { return 0; }
    // Every browser that runs the game's threads (a cross-origin isolated, so secure, page) has one.
    if (!context.audioWorklet) { context.close(); return 0; }
    var STATE = 3, PLAYING = 4, LATENCY = 5;
    var header = new Int32Array(wasmMemory.buffer, ring, 8);
    var audio = TV.audio = {context: context, node: null, header: header, paused: false, analyser: null, timer: 0};
    var setState = function (state) { Atomics.store(header, STATE, state); Atomics.notify(header, STATE); };
    var followLatency = function () {
      var seconds = (context.baseLatency || 0) + (context.outputLatency || 0);
      Atomics.store(header, LATENCY, Math.round(seconds * context.sampleRate));
    };
    context.audioWorklet.addModule('audio-worklet.js').then(function () {
      if (TV.audio !== audio) return;  // closed meanwhile
      followLatency();
      setState(1);
      audio.node = new AudioWorkletNode(context, 'tarvelle-ring', {
        numberOfInputs: 0, numberOfOutputs: 1, outputChannelCount: [2],
        processorOptions: {memory: wasmMemory.buffer, ring: ring, samples: samples, capacity: capacity},
      });
      audio.node.connect(context.destination);
      // The output latency settles once sound has started and changes with the output.
      audio.timer = setInterval(followLatency, 500);
      context.addEventListener('statechange', followLatency);
    }, function (error) {
      console.warn('tarvelle: the audio worklet did not load: ' + error);
      if (TV.audio === audio) setState(-1);
    });
    // What the browser test reads: frames played and underruns, latency, and the level of the sound.
    Module['audioFigures'] = function () {
      if (TV.audio !== audio || !audio.node) return null;
      if (!audio.analyser) {
        audio.analyser = context.createAnalyser();
        audio.node.connect(audio.analyser);
      }
      var wave = new Float32Array(audio.analyser.fftSize);
      audio.analyser.getFloatTimeDomainData(wave);
      var peak = 0;
      for (var i = 0; i < wave.length; ++i) peak = Math.max(peak, Math.abs(wave[i]));
      return {rate: context.sampleRate, state: context.state, consumed: Atomics.load(header, 1) >>> 0,
              buffered: (Atomics.load(header, 0) - Atomics.load(header, 1)) >>> 0, underruns: Atomics.load(header, 2),
              playing: Atomics.load(header, PLAYING), baseLatency: context.baseLatency || 0,
              outputLatency: context.outputLatency || 0, peak: peak};
    };
    // Browsers start a context suspended until the page is touched; the first touch resumes it.
    var resume = function () { if (TV.audio && !TV.audio.paused) TV.audio.context.resume(); };
    ['pointerdown', 'touchend', 'keydown'].forEach(function (name) { window.addEventListener(name, resume, true); });
    resume();
    return context.sampleRate;
  },
  tarvelle_audio_close__deps: ['$TV'],
  tarvelle_audio_close__proxy: 'sync',
  tarvelle_audio_close__sig: 'v',
  tarvelle_audio_close: function () {
    var audio = TV.audio;
    if (!audio) return;
    TV.audio = null;
    clearInterval(audio.timer);
    if (audio.node) audio.node.disconnect();
    var released = function () { Atomics.store(audio.header, 3, 3); Atomics.notify(audio.header, 3); };
    audio.context.close().then(released, released);
  },
  tarvelle_audio_pause__deps: ['$TV'],
  tarvelle_audio_pause__proxy: 'async',
  tarvelle_audio_pause__sig: 'vi',
  tarvelle_audio_pause: function (paused) {
    if (!TV.audio) return;
    TV.audio.paused = !!paused;
    if (paused) TV.audio.context.suspend(); else TV.audio.context.resume();
  },

  tarvelle_decode_audio__deps: ['$TV', 'malloc', 'free'],
  tarvelle_decode_audio__proxy: 'async',
  tarvelle_decode_audio__sig: 'viii',
  tarvelle_decode_audio: function (bytes, length, request) {
    var copy = HEAPU8.slice(bytes, bytes + length).buffer;
    var done = Module['_tarvelle_decode_done'];
    var fail = function (why) {
      var text = TV.allocString(String(why && why.message ? why.message : why));
      done(request, 0, 0, 0, 0, text);
      _free(text);
    };
    var context = TV.audio ? TV.audio.context : new OfflineAudioContext(2, 1, 48000);
    context.decodeAudioData(copy).then(function (buffer) {
      var channels = buffer.numberOfChannels, frames = buffer.length;
      var ptr = _malloc(frames * channels * 4);
      if (!ptr) { fail('out of memory'); return; }
      var base = ptr >> 2;
      for (var c = 0; c < channels; ++c) {
        var data = buffer.getChannelData(c);
        for (var i = 0; i < frames; ++i) HEAPF32[base + i * channels + c] = data[i];
      }
      done(request, ptr, frames, channels, buffer.sampleRate, 0);
    }, fail);
  },

  // The SHA-256 of bytes in the game's memory, for a check of a file already stored; the answer goes
  // to tarvelle_digest_done (lower-case hex, or empty when the browser cannot hash).
  tarvelle_digest__deps: ['$TV', 'free'],
  tarvelle_digest__proxy: 'async',
  tarvelle_digest__sig: 'viii',
  tarvelle_digest: function (bytes, length, request) {
    var copy = HEAPU8.slice(bytes, bytes + length);
    var done = function (hex) {
      var text = TV.allocString(hex);
      Module['_tarvelle_digest_done'](request, text);
      _free(text);
    };
    crypto.subtle.digest('SHA-256', copy).then(function (hash) {
      done(Array.from(new Uint8Array(hash), function (b) { return b.toString(16).padStart(2, '0'); }).join(''));
    }, function () { done(''); });
  },

  // --- downloads ----------------------------------------------------------------------------------
  tarvelle_fetch_start__deps: ['$TV', 'malloc', 'free'],
  tarvelle_fetch_start: function (store, id, urlPtr, maxBytes) {
    var url = UTF8ToString(urlPtr);
    var controller = new AbortController();
    TV.fetches[id] = controller;
    var finish = function (bytes, status, digest, error) {
      delete TV.fetches[id];
      if (TV.forgotten[store]) return;
      var ptr = 0;
      if (bytes && bytes.length) { ptr = _malloc(bytes.length); if (ptr) HEAPU8.set(bytes, ptr); }
      var digestPtr = TV.allocString(digest || '');
      var errorPtr = TV.allocString(error || (bytes && bytes.length && !ptr ? 'out of memory' : ''));
      Module['_tarvelle_fetch_done'](store, id, ptr, ptr ? bytes.length : 0, status, digestPtr, errorPtr);
      if (ptr) _free(ptr);
      _free(digestPtr);
      _free(errorPtr);
    };
    fetch(url, {signal: controller.signal, cache: 'no-store'}).then(async function (response) {
      if (!response.ok) { finish(null, response.status, '', ''); return; }
      var total = Number(response.headers.get('Content-Length') || -1);
      if (total > maxBytes) { controller.abort(); finish(null, response.status, '', 'larger than expected (' + total + ' bytes)'); return; }
      var reader = response.body.getReader();
      var chunks = [], received = 0;
      for (;;) {
        var part = await reader.read();
        if (part.done) break;
        received += part.value.length;
        if (received > maxBytes) { controller.abort(); finish(null, response.status, '', 'larger than expected'); return; }
        chunks.push(part.value);
        if (!TV.forgotten[store]) Module['_tarvelle_fetch_progress'](store, id, received, total);
      }
      var all = new Uint8Array(received), at = 0;
      chunks.forEach(function (c) { all.set(c, at); at += c.length; });
      var hash = new Uint8Array(await crypto.subtle.digest('SHA-256', all));
      var hex = Array.from(hash, function (b) { return b.toString(16).padStart(2, '0'); }).join('');
      finish(all, response.status, hex, '');
    }).catch(function (error) {
      finish(null, 0, '', controller.signal.aborted ? 'cancelled' : String(error && error.message ? error.message : error));
    });
  },
  tarvelle_fetch_abort__deps: ['$TV'],
  tarvelle_fetch_abort: function (id) {
    if (TV.fetches[id]) TV.fetches[id].abort();
  },
  tarvelle_fetch_probe__deps: ['$TV'],
  tarvelle_fetch_probe: function (store, id, urlPtr) {
    var url = UTF8ToString(urlPtr);
    var controller = new AbortController();
    var timer = setTimeout(function () { controller.abort(); }, 3000);
    var answer = function (reachable) {
      clearTimeout(timer);
      if (!TV.forgotten[store]) Module['_tarvelle_fetch_probed'](store, id, reachable ? 1 : 0);
    };
    fetch(url, {method: 'HEAD', signal: controller.signal, cache: 'no-store'})
      .then(function () { answer(true); }, function () { answer(false); });
  },
  tarvelle_fetch_forget__deps: ['$TV'],
  tarvelle_fetch_forget: function (store) { TV.forgotten[store] = true; },

  // --- the page -----------------------------------------------------------------------------------
  tarvelle_canvas_present__deps: ['$TV'],
  tarvelle_canvas_present__proxy: 'sync',
  tarvelle_canvas_present__sig: 'viii',
  tarvelle_canvas_present: function (pixels, width, height) {
    var canvas = Module['canvas'];
    if (!TV.context2d) TV.context2d = canvas.getContext('2d', {alpha: false});
    if (canvas.width !== width || canvas.height !== height) return;  // resized: the next frame fits
    if (!TV.image || TV.image.width !== width || TV.image.height !== height) TV.image = new ImageData(width, height);
    TV.image.data.set(HEAPU8.subarray(pixels, pixels + width * height * 4));
    TV.context2d.putImageData(TV.image, 0, 0);
    if (Module['onFramePresented']) Module['onFramePresented']();
  },
  tarvelle_frame_done__proxy: 'async',
  tarvelle_frame_done__sig: 'vdi',
  tarvelle_frame_done: function (milliseconds, inPlay) {
    if (Module['onFrameTimed']) Module['onFrameTimed'](milliseconds, !!inPlay);
  },
  tarvelle_open_address__proxy: 'sync',
  tarvelle_open_address__sig: 'ii',
  tarvelle_open_address: function (addressPtr) {
    // With noopener the browser returns null whether or not it opened the tab: there is no answer.
    window.open(UTF8ToString(addressPtr), '_blank', 'noopener');
    return 1;
  },
  // The page's own list: the one the browser's settings (and an emulated phone's) give the page.
  tarvelle_browser_languages__deps: ['$TV'],
  tarvelle_browser_languages__proxy: 'sync',
  tarvelle_browser_languages__sig: 'i',
  tarvelle_browser_languages: function () {
    var list = (navigator.languages && navigator.languages.length) ? navigator.languages : [navigator.language || 'en'];
    return TV.allocString(list.join('\n'));
  },
  tarvelle_page_option__deps: ['$TV'],
  tarvelle_page_option__proxy: 'sync',
  tarvelle_page_option__sig: 'ii',
  tarvelle_page_option: function (namePtr) {
    var name = UTF8ToString(namePtr);
    var options = Module['pageOptions'] || {};
    return options[name] === undefined ? 0 : TV.allocString(String(options[name]));
  },
  // The page's texts in the game's language, on start and on each change.
  tarvelle_page_language__proxy: 'sync',
  tarvelle_page_language__sig: 'viii',
  tarvelle_page_language: function (tagPtr, rightToLeft, turnPtr) {
    var turn = document.getElementById('turn');
    if (!turn) return;
    turn.lang = UTF8ToString(tagPtr);
    turn.dir = rightToLeft ? 'rtl' : 'ltr';
    turn.querySelector('p').textContent = UTF8ToString(turnPtr);
  },
  tarvelle_page_ready__proxy: 'sync',
  tarvelle_page_ready__sig: 'vii',
  tarvelle_page_ready: function (ok, messagePtr) {
    if (Module['onGameReady']) Module['onGameReady'](!!ok, UTF8ToString(messagePtr));
  },
});
