// The page's side of the web backend (js_calls.hpp declares these for the C++ side): the canvas,
// pointer, key and back-button input, WebAudio, the browser's services and the frame scheduler.
// Linked into the game's JavaScript with --js-library and minified by Closure with it: whatever
// the browser or the page reads by name (option objects, history states, window.numbloom) is
// written as a quoted key so it keeps that name. The page (web/index.html) gives the canvas as
// Module.canvas and a promise of its fonts as Module.fontsReady.

mergeInto(LibraryManager.library, {
  $NBW__deps: ['nbw_keep_awake', 'nbw_stop'],
  $NBW: {
    game: 0,          // the C++ game every nb_web_* call is handed back
    canvas: null,
    ctx: null,
    fontsReady: false,
    raf: 0,
    timer: 0,
    idleTimer: 0,
    idleDone: false,
    waiting: false,   // a frame was asked for before the fonts were ready
    controlled: false,
    quit: false,
    presents: 0,
    ticks: 0,         // animation frames the game ran
    times: null,      // milliseconds of script each of them took, for the page's tests
    firstFrameAt: 0,  // performance.now() when the first frame was drawn
    audio: null,      // the AudioContext, made on the first touch, click or key
    clips: null,      // name -> AudioBuffer
    sources: null,    // channel -> the playing AudioBufferSourceNode
    wanted: null,     // channel -> a loop asked for before the audio could start
    pointers: null,   // the browser's pointerId -> the game's small pointer ids
    shots: null,      // path -> PNG data URL, for the page's scripts
    layouts: null,    // text layouts by text, size, box and weight
    styles: null,     // colour strings by RGBA
    metrics: null,    // [regular, bold] ascent and descent per unit of font size
    lock: null,
    wantAwake: false,
    family: 'NbSans, NbSymbols, "Noto Color Emoji", "Apple Color Emoji", "Segoe UI Emoji", emoji, sans-serif',

    style: function(rgba) {
      var s = NBW.styles.get(rgba);
      if (s === undefined) {
        rgba = rgba >>> 0;
        s = 'rgba(' + (rgba >>> 24) + ',' + ((rgba >>> 16) & 255) + ',' + ((rgba >>> 8) & 255) + ',' +
            ((rgba & 255) / 255) + ')';
        if (NBW.styles.size > 4096) NBW.styles.clear();
        NBW.styles.set(rgba, s);
      }
      return s;
    },

    transform: function(xf) {
      var i = xf >> 2;
      NBW.ctx.setTransform(HEAPF32[i], HEAPF32[i + 1], HEAPF32[i + 2], HEAPF32[i + 3], HEAPF32[i + 4], HEAPF32[i + 5]);
      return Math.hypot(HEAPF32[i + 2], HEAPF32[i + 3]);  // pixels per local unit along the text's height
    },

    font: function(bold, size) { return (bold ? 'bold ' : '') + size + 'px ' + NBW.family; },

    // Ascent and descent of the main face, as fractions of the font size.
    metricsOf: function(bold) {
      if (!NBW.metrics[bold]) {
        var ctx = NBW.ctx;
        ctx.font = NBW.font(bold, 100);
        var m = ctx.measureText('Hg');
        var asc = m['fontBoundingBoxAscent'], desc = m['fontBoundingBoxDescent'];
        if (!(asc > 0)) { asc = 92; desc = 28; }  // a browser without font box metrics
        NBW.metrics[bold] = {asc: asc / 100, desc: desc / 100};
      }
      return NBW.metrics[bold];
    },

    // Lines and size of a text in its box, in local units: shrunk until it fits, as the desktop
    // does, but never below two pixels.
    layout: function(text, size, w, h, bold, scale) {
      var ctx = NBW.ctx, lines = text.split('\n'), m = NBW.metricsOf(bold);
      ctx.font = NBW.font(bold, size);
      var widths = lines.map(function(l) { return ctx.measureText(l).width; });
      var bw = Math.max.apply(null, widths), bh = (m.asc + m.desc) * size * lines.length;
      var s = size, fit = Math.min(bw > 0 ? w / bw : 1, bh > 0 ? h / bh : 1);
      if (fit < 1) {
        s = Math.max(2 / scale, size * fit);
        ctx.font = NBW.font(bold, s);
        widths = lines.map(function(l) { return ctx.measureText(l).width; });
        bh = (m.asc + m.desc) * s * lines.length;
      }
      return {lines: lines, size: s, font: NBW.font(bold, s), height: bh, asc: m.asc * s, skip: (m.asc + m.desc) * s};
    },

    resize: function() {
      var c = NBW.canvas, r = c.getBoundingClientRect(), dpr = window.devicePixelRatio || 1;
      var w = Math.max(1, Math.round(r.width * dpr)), h = Math.max(1, Math.round(r.height * dpr));
      if (w === c.width && h === c.height) return;
      c.width = w;
      c.height = h;
      if (NBW.game) _nb_web_resized(NBW.game);
    },

    request: function(ms) {
      if (NBW.quit || NBW.controlled || ms < 0) return;
      if (ms === 0) {
        if (!NBW.raf) NBW.raf = requestAnimationFrame(NBW.frame);
        return;
      }
      clearTimeout(NBW.timer);
      NBW.timer = setTimeout(function() { NBW.timer = 0; NBW.request(0); }, ms);
    },

    frame: function(now) {
      NBW.raf = 0;
      if (NBW.quit || NBW.controlled) return;
      if (!NBW.fontsReady) { NBW.waiting = true; return; }
      var t0 = performance.now();
      _nb_web_frame(NBW.game, now);
      ++NBW.ticks;
      if (!NBW.laterFonts && Module['loadLaterFonts']) {
        // After the first frame: the faces it did not need, then every text laid out again.
        NBW.laterFonts = true;
        Module['loadLaterFonts']().then(function() {
          NBW.layouts = new Map();
          NBW.metrics = [null, null];
          _nb_web_resized(NBW.game);
        }, function(e) { console.warn('[numbloom] bold faces did not load (' + e + ')'); });
      }
      if (NBW.times.length < 10000) NBW.times.push(performance.now() - t0);
      // Sounds are made while the page has nothing else to do, after the first frames.
      if (!NBW.idleDone && !NBW.idleTimer) NBW.idleTimer = setTimeout(NBW.idle, 400);
    },

    idle: function() {
      NBW.idleTimer = 0;
      if (NBW.raf) { NBW.idleTimer = setTimeout(NBW.idle, 200); return; }  // animating: later
      if (_nb_web_idle(NBW.game)) NBW.idleTimer = setTimeout(NBW.idle, 30);
      else NBW.idleDone = true;
    },

    stopClock: function() {
      if (NBW.raf) cancelAnimationFrame(NBW.raf);
      clearTimeout(NBW.timer);
      NBW.raf = 0;
      NBW.timer = 0;
    },

    withString: function(s, f) {
      var n = lengthBytesUTF8(s) + 1, p = _malloc(n);
      stringToUTF8(s, p, n);
      try { return f(p); } finally { _free(p); }
    },

    // The first touch, click or key starts the audio: browsers allow it only then.
    unlock: function() {
      if (!NBW.audio) {
        var Context = window.AudioContext || window.webkitAudioContext;
        if (!Context) return;
        try { NBW.audio = new Context(); } catch (e) { console.warn('[numbloom] no audio: ' + e); return; }
      }
      if (NBW.audio.state === 'running') return;
      NBW.audio.resume().then(function() {
        for (var ch in NBW.wanted) NBW.start(+ch, NBW.wanted[ch], true);
        NBW.wanted = {};
      }, function() {});
    },

    start: function(channel, name, loop) {
      var buffer = NBW.clips[name];
      if (!buffer) return;
      var src = NBW.audio.createBufferSource();
      src.buffer = buffer;
      src.loop = loop;
      src.connect(NBW.audio.destination);
      src.onended = function() { if (NBW.sources[channel] === src) delete NBW.sources[channel]; };
      src.start();
      NBW.sources[channel] = src;
    },

    key: function(e) {
      var k = e.key;
      if (k === 'Escape' || k === 'GoBack' || k === 'BrowserBack') return 'escape';
      if (k === 'Enter') return 'return';
      if (k === ' ') return 'space';
      if (k === 'Backspace') return 'backspace';
      if (k === 'Tab') return 'tab';
      if (k.indexOf('Arrow') === 0) return k.substring(5).toLowerCase();
      if (/^[a-zA-Z0-9]$/.test(k)) return k.toLowerCase();
      return null;
    },

    listen: function() {
      var c = NBW.canvas;
      var position = function(e) {
        var r = c.getBoundingClientRect();
        return [(e.clientX - r.left) * c.width / Math.max(r.width, 1), (e.clientY - r.top) * c.height / Math.max(r.height, 1)];
      };
      var idOf = function(pointerId, press) {
        if (NBW.pointers.has(pointerId)) return NBW.pointers.get(pointerId);
        if (!press) return -1;
        var taken = new Set(NBW.pointers.values()), id = 0;
        while (taken.has(id)) ++id;
        NBW.pointers.set(pointerId, id);
        return id;
      };
      var pointer = function(kind) {
        return function(e) {
          if (e.pointerType === 'mouse' && kind !== 1 && e.button !== 0) return;
          if (kind === 0) {
            NBW.unlock();
            try { c.setPointerCapture(e.pointerId); } catch (err) {}
          }
          var id = e.pointerType === 'mouse' ? 0 : idOf(e.pointerId, kind === 0);
          if (id < 0) return;  // a finger we never saw go down
          var p = position(e);
          _nb_web_pointer(NBW.game, kind, id, p[0], p[1]);
          if (kind === 2) NBW.pointers.delete(e.pointerId);
          e.preventDefault();
        };
      };
      c.addEventListener('pointerdown', pointer(0));
      c.addEventListener('pointermove', pointer(1));
      c.addEventListener('pointerup', pointer(2));
      c.addEventListener('pointercancel', pointer(2));
      c.addEventListener('contextmenu', function(e) { e.preventDefault(); });
      c.addEventListener('wheel', function(e) {
        _nb_web_wheel(NBW.game, -e.deltaY / 100);
        e.preventDefault();
      }, {'passive': false});
      var key = function(down) {
        return function(e) {
          if (down) NBW.unlock();
          if (e.repeat) return;  // a held back key must not walk back screen after screen
          var name = NBW.key(e);
          if (!name) return;
          var mods = (e.shiftKey ? 1 : 0) | (e.ctrlKey ? 2 : 0) | (e.altKey ? 4 : 0);
          NBW.withString(name, function(p) { _nb_web_key(NBW.game, down ? 1 : 0, p, mods); });
          if (!e.ctrlKey && !e.altKey && !e.metaKey) e.preventDefault();
        };
      };
      window.addEventListener('keydown', key(true));
      window.addEventListener('keyup', key(false));
      // The browser's back button or gesture is the game's back key: the page keeps one entry of
      // its own above where it was opened, and puts it back each time back takes it.
      history.replaceState({'numbloom': 'base'}, '');
      history.pushState({'numbloom': 'game'}, '');
      window.addEventListener('popstate', function() {
        if (NBW.quit) return;
        history.pushState({'numbloom': 'game'}, '');
        _nb_web_back(NBW.game);
      });
      if (window.ResizeObserver) new ResizeObserver(NBW.resize).observe(c);
      window.addEventListener('resize', NBW.resize);
      var hidden = function() {
        _nb_web_hidden(NBW.game);  // settings reach the storage before the tab may be closed
        if (NBW.audio && NBW.audio.state === 'running') NBW.audio.suspend();
      };
      document.addEventListener('visibilitychange', function() {
        if (document.visibilityState === 'hidden') return hidden();
        if (NBW.audio && NBW.audio.state === 'suspended') NBW.audio.resume();
        if (NBW.wantAwake) _nbw_keep_awake(1);
      });
      window.addEventListener('pagehide', hidden);
    },
  },

  nbw_start__deps: ['$NBW', 'nbw_keep_awake'],
  nbw_start: function(game) {
    NBW.game = game;
    NBW.canvas = Module['canvas'] || document.querySelector('canvas');
    NBW.ctx = NBW.canvas.getContext('2d', {'alpha': false});
    NBW.clips = {};
    NBW.sources = {};
    NBW.wanted = {};
    NBW.pointers = new Map();
    NBW.shots = {};
    NBW.times = [];
    NBW.layouts = new Map();
    NBW.styles = new Map();
    NBW.metrics = [null, null];
    NBW.resize();
    NBW.listen();
    var ready = function() {
      NBW.fontsReady = true;
      NBW.metrics = [null, null];
      if (NBW.waiting) { NBW.waiting = false; NBW.request(0); }
    };
    Promise.resolve(Module['fontsReady']).then(ready, function(e) {
      console.warn('[numbloom] fonts did not load (' + e + '): drawing with the browser\'s own');
      ready();
    });
    // What the page's scripts and tests reach: the same command language as the desktop's
    // --control, one line in and one reply line out.
    window['numbloom'] = {
      'control': function(line) {
        var reply = UTF8ToString(NBW.withString(String(line), function(p) { return _nb_web_control(NBW.game, p); }));
        if (_nb_web_controlled(NBW.game) && !NBW.controlled) {
          NBW.controlled = true;
          NBW.stopClock();
        }
        return reply;
      },
      'frameTimes': function() { var t = NBW.times; NBW.times = []; return t; },
      'ticks': function() { return NBW.ticks; },
      'firstFrameAt': function() { return NBW.firstFrameAt; },
      'audioState': function() { return NBW.audio ? NBW.audio.state : 'none'; },
      'takeShots': function() { var s = NBW.shots; NBW.shots = {}; return s; },
      'presents': function() { return NBW.presents; },
      'closed': function() { return NBW.quit; },
    };
    if (Module['onGameStarted']) Module['onGameStarted']();
  },

  nbw_canvas_width__deps: ['$NBW'],
  nbw_canvas_width: function() { return NBW.canvas.width; },
  nbw_canvas_height__deps: ['$NBW'],
  nbw_canvas_height: function() { return NBW.canvas.height; },

  nbw_begin_frame__deps: ['$NBW'],
  nbw_begin_frame: function(rgba) {
    var ctx = NBW.ctx;
    if (!NBW.presents++) NBW.firstFrameAt = performance.now();
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.fillStyle = NBW.style(rgba);
    ctx.fillRect(0, 0, NBW.canvas.width, NBW.canvas.height);
  },

  nbw_shape__deps: ['$NBW'],
  nbw_shape: function(xf, w, h, kind, radius, outline, rgba) {
    if (!(w > 0 && h > 0) || !isFinite(w * h)) return;
    var ctx = NBW.ctx;
    NBW.transform(xf);
    var style = NBW.style(rgba);
    var o = outline > 0 ? Math.min(outline, w / 2, h / 2) : 0;
    // A stroke lies inside the shape's edge, as the desktop draws it.
    var x = o / 2, y = o / 2, sw = w - o, sh = h - o;
    ctx.beginPath();
    if (kind === 2) {
      ctx.ellipse(w / 2, h / 2, Math.max(sw / 2, 0), Math.max(sh / 2, 0), 0, 0, 2 * Math.PI);
    } else if (kind === 1 && radius > 0) {
      var r = Math.max(0, Math.min(radius - o / 2, sw / 2, sh / 2));
      if (ctx['roundRect']) ctx['roundRect'](x, y, sw, sh, r);
      else {
        ctx.moveTo(x + r, y);
        ctx.arcTo(x + sw, y, x + sw, y + sh, r);
        ctx.arcTo(x + sw, y + sh, x, y + sh, r);
        ctx.arcTo(x, y + sh, x, y, r);
        ctx.arcTo(x, y, x + sw, y, r);
        ctx.closePath();
      }
    } else {
      ctx.rect(x, y, sw, sh);
    }
    if (o > 0) {
      ctx.lineWidth = o;
      ctx.strokeStyle = style;
      ctx.stroke();
    } else {
      ctx.fillStyle = style;
      ctx.fill();
    }
  },

  nbw_text__deps: ['$NBW'],
  nbw_text: function(xf, w, h, text, size, bold, halign, valign, rgba) {
    if (!(w > 0 && h > 0 && size > 0) || !isFinite(w * h * size)) return;
    var ctx = NBW.ctx, scale = NBW.transform(xf);
    if (!(scale > 0)) return;
    var s = UTF8ToString(text), key = bold + '|' + size + '|' + w + '|' + h + '|' + scale + '|' + s;
    var L = NBW.layouts.get(key);
    if (!L) {
      L = NBW.layout(s, size, w, h, bold, scale);
      if (NBW.layouts.size > 2000) NBW.layouts.clear();
      NBW.layouts.set(key, L);
    }
    ctx.font = L.font;
    ctx.fillStyle = NBW.style(rgba);
    ctx.textBaseline = 'alphabetic';
    ctx.textAlign = halign === 0 ? 'left' : halign === 2 ? 'right' : 'center';
    var x = halign === 0 ? 0 : halign === 2 ? w : w / 2;
    var top = valign === 0 ? 0 : valign === 2 ? h - L.height : (h - L.height) / 2;
    for (var i = 0; i < L.lines.length; ++i) ctx.fillText(L.lines[i], x, top + L.asc + i * L.skip);
  },

  // Triangles in one colour each (the average of their corners): the canvas has no per-vertex
  // colours, and the game's meshes are flat-coloured.
  nbw_mesh__deps: ['$NBW'],
  nbw_mesh: function(xy, colors, vertices, indices, count) {
    var ctx = NBW.ctx, p = xy >> 2, c = colors >> 2, q = indices >> 2;
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    for (var t = 0; t + 2 < count; t += 3) {
      var r = 0, g = 0, b = 0, a = 0;
      ctx.beginPath();
      for (var k = 0; k < 3; ++k) {
        var v = HEAP32[q + t + k], rgba = HEAPU32[c + v];
        r += rgba >>> 24; g += (rgba >>> 16) & 255; b += (rgba >>> 8) & 255; a += rgba & 255;
        if (k === 0) ctx.moveTo(HEAPF32[p + 2 * v], HEAPF32[p + 2 * v + 1]);
        else ctx.lineTo(HEAPF32[p + 2 * v], HEAPF32[p + 2 * v + 1]);
      }
      ctx.closePath();
      ctx.fillStyle = 'rgba(' + Math.round(r / 3) + ',' + Math.round(g / 3) + ',' + Math.round(b / 3) + ',' + (a / 765) + ')';
      ctx.fill();
    }
  },

  // The backdrop around the stage, last, over anything that reached past its edges.
  nbw_end_frame__deps: ['$NBW'],
  nbw_end_frame: function(x, y, w, h, rgba) {
    if (!(w > 0 && h > 0)) return;
    var ctx = NBW.ctx, W = NBW.canvas.width, H = NBW.canvas.height;
    x = Math.round(x); y = Math.round(y); w = Math.round(w); h = Math.round(h);
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.fillStyle = NBW.style(rgba);
    ctx.fillRect(0, 0, x, H);
    ctx.fillRect(x + w, 0, W - x - w, H);
    ctx.fillRect(x, 0, w, y);
    ctx.fillRect(x, y + h, w, H - y - h);
  },

  nbw_save_frame__deps: ['$NBW'],
  nbw_save_frame: function(name) {
    try {
      NBW.shots[UTF8ToString(name)] = NBW.canvas.toDataURL('image/png');
      return 1;
    } catch (e) {
      return 0;
    }
  },

  nbw_clip__deps: ['$NBW'],
  nbw_clip: function(name, pcm, count, rate) {
    var n = Math.max(1, count), data = new Float32Array(n), at = pcm >> 1;
    for (var i = 0; i < count; ++i) data[i] = HEAP16[at + i] / 32768;
    try {
      var buffer = new AudioBuffer({'length': n, 'numberOfChannels': 1, 'sampleRate': rate});
      buffer.copyToChannel(data, 0);
      NBW.clips[UTF8ToString(name)] = buffer;
    } catch (e) {
      console.warn('[numbloom] cannot keep a sound: ' + e);
    }
  },

  nbw_play__deps: ['$NBW', 'nbw_stop'],
  nbw_play: function(channel, name, loop) {
    _nbw_stop(channel);
    var clip = UTF8ToString(name);
    if (!NBW.audio || NBW.audio.state !== 'running') {
      // Before the first touch nothing can sound: a tune waits for it, a tap's sound is gone.
      if (loop) NBW.wanted[channel] = clip;
      return;
    }
    NBW.start(channel, clip, !!loop);
  },

  nbw_stop__deps: ['$NBW'],
  nbw_stop: function(channel) {
    delete NBW.wanted[channel];
    var src = NBW.sources[channel];
    if (!src) return;
    src.onended = null;
    try { src.stop(); } catch (e) {}
    delete NBW.sources[channel];
  },

  nbw_is_playing__deps: ['$NBW'],
  nbw_is_playing: function(channel) { return (channel in NBW.sources || channel in NBW.wanted) ? 1 : 0; },

  nbw_speak: function(text, lang, first) {
    var synth = window['speechSynthesis'];
    var Utterance = window['SpeechSynthesisUtterance'];
    if (!synth || !Utterance) return 0;
    if (first) synth['cancel']();  // a new question replaces the one being read
    var u = new Utterance(UTF8ToString(text));
    u['lang'] = UTF8ToString(lang);
    synth['speak'](u);
    return 1;
  },

  nbw_stop_speech: function() {
    var synth = window['speechSynthesis'];
    if (synth) synth['cancel']();
  },

  nbw_is_speaking: function() {
    var synth = window['speechSynthesis'];
    return synth && (synth['speaking'] || synth['pending']) ? 1 : 0;
  },

  nbw_fetch_catalog__deps: ['$NBW'],
  nbw_fetch_catalog: function(code) {
    var c = UTF8ToString(code);
    fetch('po/' + c + '.po').then(function(r) {
      return r.ok ? r.text() : Promise.reject(new Error('HTTP ' + r.status));
    }).then(function(text) {
      NBW.withString(c, function(pc) {
        NBW.withString(text, function(pt) { _nb_web_catalog(NBW.game, pc, pt); });
      });
    }, function(e) {
      console.warn('[numbloom] no ' + c + ' catalog (' + e + '): English is shown');
    });
  },

  nbw_vibrate: function(ms) {
    if (navigator['vibrate']) navigator['vibrate'](ms);
  },

  nbw_keep_awake__deps: ['$NBW'],
  nbw_keep_awake: function(on) {
    NBW.wantAwake = !!on;
    var wakeLock = navigator['wakeLock'];
    if (!wakeLock) return;
    if (on) {
      if (NBW.lock && !NBW.lock['released']) return;
      wakeLock['request']('screen').then(function(l) { NBW.lock = l; }, function() {});
    } else if (NBW.lock) {
      NBW.lock['release']();
      NBW.lock = null;
    }
  },

  nbw_open_window: function(url) {
    var w = window.open(UTF8ToString(url), '_blank');
    if (!w) return 0;
    try { w.opener = null; } catch (e) {}
    return 1;
  },

  nbw_copy_text: function(text) {
    var s = UTF8ToString(text);
    var clipboard = navigator['clipboard'];
    if (clipboard && clipboard['writeText']) {
      clipboard['writeText'](s).catch(function(e) { console.warn('[numbloom] the clipboard refused the text: ' + e); });
      return 1;
    }
    return 0;
  },

  // A file for the person at the device: a download of the text, the link let go once clicked.
  nbw_download: function(name, text) {
    if (typeof Blob === 'undefined' || !URL['createObjectURL']) return 0;
    var n = UTF8ToString(name);
    var type = (/\.csv$/i.test(n) ? 'text/csv' : 'text/plain') + ';charset=utf-8';
    var url = URL['createObjectURL'](new Blob([UTF8ToString(text)], {'type': type}));
    var a = document.createElement('a');
    a['href'] = url;
    a['download'] = n;
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(function() { URL['revokeObjectURL'](url); }, 1000);
    return 1;
  },

  nbw_share_available: function() { return navigator['share'] ? 1 : 0; },

  nbw_share: function(subject, text) {
    if (!navigator['share']) return 0;
    navigator['share']({'title': UTF8ToString(subject), 'text': UTF8ToString(text)}).catch(function() {});
    return 1;
  },

  nbw_schedule__deps: ['$NBW'],
  nbw_schedule: function(ms) { NBW.request(ms); },

  nbw_quit: function() {
    NBW.quit = true;
    NBW.stopClock();
    for (var ch in NBW.sources) _nbw_stop(+ch);
    _nb_web_hidden(NBW.game);
    if (Module['onGameClosed']) Module['onGameClosed']();
  },
  nbw_quit__deps: ['$NBW', 'nbw_stop'],
});
