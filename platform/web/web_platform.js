// The browser's side of the web platform: input, the page's life cycle, sound, the clipboard,
// links and the IndexedDB copy of the data folder. What the page does before the game starts (the
// canvas's place, the data folder's first load, the scripted mode) is in site/site.js.
mergeInto(LibraryManager.library, {
  $GleamWeb__deps: ['$FS'],
  $GleamWeb: {
    events: [],
    // Event kinds, as platform/web/web_input.h reads them.
    kDown: 1, kMove: 2, kUp: 3, kCancel: 4, kWheel: 5, kKey: 6, kHidden: 7, kVisible: 8,
    kResized: 9,
    wheelPixels: 0,
    hidden: false,
    audio: null,
    clipboard: '',
    syncing: false,
    syncAgain: false,
    flushed: [],

    push: function(kind, detail, x, y) {
      GleamWeb.events.push([kind, detail, x, y]);
    },
    // Canvas units (1080 x 1920) of a page point; the canvas is the whole 9:16 picture.
    canvasPoint: function(canvas, e) {
      var r = canvas.getBoundingClientRect();
      return [(e.clientX - r.left) * 1080 / Math.max(1, r.width),
              (e.clientY - r.top) * 1920 / Math.max(1, r.height)];
    },
    keyCode: function(e) {
      switch (e.key) {
        case 'Escape': return 1;
        case 'Enter': return 2;
        case ' ': case 'Spacebar': return 3;
        case 'Tab': return 4;
        case 'm': case 'M': return 5;
      }
      return 0;
    },
    // A hidden page is a suspended app: the game is told at once, not at the next frame, which a
    // hidden page may never get.
    suspend: function(hidden) {
      if (hidden === GleamWeb.hidden) return;
      GleamWeb.hidden = hidden;
      GleamWeb.push(hidden ? GleamWeb.kHidden : GleamWeb.kVisible, 0, 0, 0);
      if (GleamWeb.audio) {
        if (hidden) GleamWeb.audio.context.suspend(); else GleamWeb.audio.context.resume();
      }
      if (hidden && Module['_gleamore_web_step']) Module['_gleamore_web_step']();
    },
    startAudio: function() {
      var a = GleamWeb.audio;
      if (!a || a.started) return;
      a.started = true;
      a.context.resume();
    },
    flush: function() {
      if (GleamWeb.syncing) {
        GleamWeb.syncAgain = true;
        return;
      }
      GleamWeb.syncing = true;
      FS.syncfs(false, function(err) {
        GleamWeb.syncing = false;
        if (err) {
          console.error('Saving to the browser\'s storage failed: ' + err);
          if (Module['gleamoreStorageFailed']) Module['gleamoreStorageFailed'](String(err));
        }
        if (GleamWeb.syncAgain) {
          GleamWeb.syncAgain = false;
          GleamWeb.flush();
          return;
        }
        GleamWeb.flushed.splice(0).forEach(function(done) { done(); });
      });
    },
    whenFlushed: function(done) {
      if (GleamWeb.syncing) GleamWeb.flushed.push(done); else done();
    },
    // The box to paste an exported save into, or to copy one from, when the browser keeps the
    // clipboard to itself.
    showTextBox: function(text) {
      var box = document.getElementById('text-box');
      if (!box) return;
      var area = box.querySelector('textarea');
      var title = box.querySelector('.title');
      area.value = text || '';
      title.textContent = text ? 'Copy your save text' : 'Paste your save text, then choose Import Save again';
      box.hidden = false;
      area.focus();
      if (text) area.select();
      box.querySelector('button').onclick = function() {
        if (!text) GleamWeb.clipboard = area.value.trim();
        box.hidden = true;
      };
    }
  },

  gleam_web_install__deps: ['$GleamWeb'],
  gleam_web_install: function(interactive) {
    if (!interactive) return;
    var canvas = Module['canvas'];
    var W = GleamWeb;
    // The first finger or the mouse is the pointer; every other finger is a tap of its own.
    canvas.addEventListener('pointerdown', function(e) {
      e.preventDefault();
      W.startAudio();
      var p = W.canvasPoint(canvas, e);
      if (e.button !== 0 && e.pointerType === 'mouse') return;
      try { canvas.setPointerCapture(e.pointerId); } catch (ignored) {}
      W.push(W.kDown, e.pointerId, p[0], p[1]);
    });
    canvas.addEventListener('pointermove', function(e) {
      var p = W.canvasPoint(canvas, e);
      W.push(W.kMove, e.pointerId, p[0], p[1]);
    });
    canvas.addEventListener('pointerup', function(e) {
      e.preventDefault();
      var p = W.canvasPoint(canvas, e);
      W.push(W.kUp, e.pointerId, p[0], p[1]);
    });
    canvas.addEventListener('pointercancel', function(e) {
      var p = W.canvasPoint(canvas, e);
      W.push(W.kCancel, e.pointerId, p[0], p[1]);
    });
    canvas.addEventListener('contextmenu', function(e) { e.preventDefault(); });
    canvas.addEventListener('wheel', function(e) {
      e.preventDefault();
      var unit = e.deltaMode === 1 ? 33 : e.deltaMode === 2 ? 800 : 1;
      // A notch of a mouse wheel is about 50 to 100 pixels; a touchpad sends many small moves.
      W.wheelPixels += e.deltaY * unit;
      var steps = Math.trunc(W.wheelPixels / 50);
      if (steps === 0) return;
      W.wheelPixels -= steps * 50;
      var p = W.canvasPoint(canvas, e);
      W.push(W.kWheel, -steps, p[0], p[1]);
    }, {passive: false});
    window.addEventListener('keydown', function(e) {
      if (e.target && e.target.tagName === 'TEXTAREA') return;
      W.startAudio();
      if (e.key === 'F11') {
        e.preventDefault();
        if (Module['gleamoreToggleFullscreen']) Module['gleamoreToggleFullscreen']();
        return;
      }
      var code = W.keyCode(e);
      if (code === 0 || e.ctrlKey || e.metaKey || e.altKey) return;
      e.preventDefault();
      W.push(W.kKey, code | (e.shiftKey ? 256 : 0) | (e.repeat ? 512 : 0), 0, 0);
    });
    // A paste anywhere on the page (Ctrl+V) puts the text where Import Save reads it.
    window.addEventListener('paste', function(e) {
      var text = e.clipboardData && e.clipboardData.getData('text');
      if (text) W.clipboard = text.trim();
    });
    document.addEventListener('visibilitychange', function() {
      W.suspend(document.visibilityState === 'hidden');
    });
    window.addEventListener('pagehide', function() { W.suspend(true); });
    window.addEventListener('pageshow', function() {
      if (document.visibilityState !== 'hidden') W.suspend(false);
    });
    document.addEventListener('freeze', function() { W.suspend(true); });
    document.addEventListener('resume', function() {
      if (document.visibilityState !== 'hidden') W.suspend(false);
    });
    window.addEventListener('resize', function() { W.push(W.kResized, 0, 0, 0); });
    if (document.visibilityState === 'hidden') W.suspend(true);
  },

  // Copies up to `capacity` queued events into `out` (24 bytes each: kind, detail, x, y) and
  // returns how many; the rest wait for the next call.
  gleam_web_poll__deps: ['$GleamWeb'],
  gleam_web_poll: function(out, capacity) {
    var events = GleamWeb.events;
    var n = Math.min(capacity, events.length);
    for (var i = 0; i < n; ++i) {
      var e = events[i];
      var at = out + 24 * i;
      HEAP32[at >> 2] = e[0];
      HEAP32[(at + 4) >> 2] = e[1];
      HEAPF64[(at + 8) >> 3] = e[2];
      HEAPF64[(at + 16) >> 3] = e[3];
    }
    events.splice(0, n);
    return n;
  },

  gleam_web_page_hidden__deps: ['$GleamWeb'],
  gleam_web_page_hidden: function() {
    return GleamWeb.hidden ? 1 : 0;
  },

  // The canvas's drawing buffer follows its size on the page times the device's pixel ratio, so
  // text is drawn at the screen's own resolution.
  gleam_web_fit_canvas: function(width, height) {
    var canvas = Module['canvas'];
    var dpr = window.devicePixelRatio || 1;
    var r = canvas.getBoundingClientRect();
    var w = Math.max(1, Math.round(r.width * dpr));
    var h = Math.max(1, Math.round(r.height * dpr));
    if (canvas.width !== w || canvas.height !== h) {
      canvas.width = w;
      canvas.height = h;
    }
    HEAP32[width >> 2] = w;
    HEAP32[height >> 2] = h;
  },

  // Sound plays through a script processor whose callback asks the game's mixer for each block.
  // It starts suspended; the first tap or key starts it, as browsers require.
  gleam_web_audio_open__deps: ['$GleamWeb'],
  gleam_web_audio_open: function(frames) {
    var Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return 0;
    var context;
    try {
      context = new Context();
    } catch (e) {
      console.log('Sound: ' + e + '; playing silently');
      return 0;
    }
    var node = context.createScriptProcessor(frames, 0, 2);
    var buffer = _malloc(frames * 8);
    node.onaudioprocess = function(e) {
      var left = e.outputBuffer.getChannelData(0);
      var right = e.outputBuffer.getChannelData(1);
      Module['_gleam_web_audio_fill'](buffer, frames);
      var samples = HEAPF32.subarray(buffer >> 2, (buffer >> 2) + 2 * frames);
      for (var i = 0; i < frames; ++i) {
        left[i] = samples[2 * i];
        right[i] = samples[2 * i + 1];
      }
    };
    node.connect(context.destination);
    GleamWeb.audio = {context: context, node: node, started: false};
    return context.sampleRate;
  },

  gleam_web_audio_running__deps: ['$GleamWeb'],
  gleam_web_audio_running: function() {
    var a = GleamWeb.audio;
    return a && a.context.state === 'running' ? 1 : 0;
  },

  // With "noopener" the browser hands back no window, opened or not; a blocked one shows its own
  // notice.
  gleam_web_open_url: function(url) {
    window.open(UTF8ToString(url), '_blank', 'noopener');
  },

  gleam_web_set_clipboard__deps: ['$GleamWeb'],
  gleam_web_set_clipboard: function(text) {
    var value = UTF8ToString(text);
    GleamWeb.clipboard = value;
    if (!navigator.clipboard || !navigator.clipboard.writeText) {
      GleamWeb.showTextBox(value);
      return 1;
    }
    navigator.clipboard.writeText(value).catch(function(e) {
      console.log('The browser refused the clipboard (' + e + '): showing the text to copy');
      GleamWeb.showTextBox(value);
    });
    return 1;
  },

  // What the page last pasted (Ctrl+V, or the paste box). Reading the clipboard itself is
  // asynchronous and may be refused, so when nothing was pasted the paste box opens, filled from
  // the clipboard where the browser allows it, and the next Import Save reads what it holds.
  gleam_web_clipboard_text__deps: ['$GleamWeb'],
  gleam_web_clipboard_text: function() {
    var text = GleamWeb.clipboard;
    GleamWeb.clipboard = '';
    if (!text) {
      GleamWeb.showTextBox('');
      if (navigator.clipboard && navigator.clipboard.readText) {
        navigator.clipboard.readText().then(function(t) {
          var area = document.querySelector('#text-box textarea');
          if (area && t && !area.value) area.value = t.trim();
        }, function() {});
      }
    }
    var size = lengthBytesUTF8(text) + 1;
    var copy = _malloc(size);
    stringToUTF8(text, copy, size);
    return copy;
  },

  // The scripted run's last line, once everything it saved is in IndexedDB: whoever reads the
  // store after it finds the run's files there.
  gleam_web_report_script_exit__deps: ['$GleamWeb'],
  gleam_web_report_script_exit: function(code) {
    GleamWeb.whenFlushed(function() { out('script exit ' + code); });
  },

  gleam_web_flush_data__deps: ['$GleamWeb'],
  gleam_web_flush_data: function() {
    GleamWeb.flush();
  }
});
