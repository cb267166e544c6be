// The page's side of the game, run before the module starts (linked with --pre-js, after
// storage.js): one tab plays at a time, the data folder comes from the browser's storage, new
// builds arrive whole and are offered at a moment that loses nothing, a dropped first download
// says so and tries again, a phone held sideways is asked to turn, sound starts after the first
// touch, no page gestures; and the hooks the browser tests read (Module.orvelState(),
// Module.orvelPage).
Module.orvelPage = {
  // performance.now() at the first frame the game drew: the map is interactive from then on.
  firstFrameMs: null,
  frames: 0,
  storage: Module.orvelStorage.state,
  // 'asking' (for the lock), 'waiting' (another tab plays; the offer to play here is shown),
  // 'taking' (asked the other tab to stop), 'playing', 'stopped' (another tab took over), or
  // 'alone' (the browser has no locks: this tab plays without asking).
  tab: 'asking',
  // A new build waits in the service worker: 'ready' once all its files are cached, 'offered'
  // while the offer shows, 'restarting' after the player took it.
  update: null,
  notice: null,      // the name of the notice the shell shows, if any
  language: null,    // the player's language as the shell last learned it (0, 1, 2)

  frame: function (first) {
    this.frames++;
    if (first) {
      this.firstFrameMs = performance.now();
      Module.orvelShell.gameStarted();
    }
  },
  persist: function (path) { Module.orvelStorage.persist(path); },
  idle: function () { return Module.orvelStorage.idle(); },
};

// The game's state as the lab reports it. Null until the module runs.
Module.orvelState = function () {
  return runtimeInitialized ? JSON.parse(UTF8ToString(_orvel_state())) : null;
};

// Where a player would touch `what` (a button's name, "LIST#i" for an option of an open language
// list, "world:X,Y"), in page pixels: the game's 1080 x 2340 screen lies centred in the canvas,
// scaled to fit (the bars are what is left). Null when it is not shown.
Module.orvelLocate = function (what) {
  if (!runtimeInitialized) return null;
  var p = JSON.parse(ccall('orvel_locate', 'string', ['string'], [what]));
  if (p.x === undefined) return null;
  var box = Module.canvas.getBoundingClientRect();
  var scale = Math.min(box.width / 1080, box.height / 2340);
  return { x: box.left + (box.width - 1080 * scale) / 2 + p.x * scale,
           y: box.top + (box.height - 2340 * scale) / 2 + (2340 - p.y) * scale };
};

// ---- The shell's words and notices ---------------------------------------------------------
Module.orvelShell = (function () {
  var page = Module.orvelPage;
  // English, Russian, Spanish: the game's languages, in its order.
  var TEXTS = {
    otherTab: ['Orvel is open in another tab', 'Орвел открыт в другой вкладке', 'Orvel está abierto en otra pestaña'],
    playHere: ['Play here', 'Играть здесь', 'Jugar aquí'],
    stopped: ['Orvel is now playing in another tab', 'Орвел теперь играет в другой вкладке',
              'Orvel se está jugando ahora en otra pestaña'],
    update: ['A new version is ready — restart', 'Готова новая версия — перезапустить',
             'Hay una nueva versión lista — reiniciar'],
    offline: ['The connection was lost. The game goes on loading when the network is back.',
              'Соединение потеряно. Игра продолжит загрузку, когда сеть вернётся.',
              'Se perdió la conexión. El juego seguirá cargando cuando vuelva la red.'],
    turn: ['Turn the phone upright to play', 'Поверните телефон вертикально, чтобы играть',
           'Gire el teléfono en vertical para jugar'],
  };

  // The language the player chose, from PrefData.art's "language N" record (each UTF-16 unit of
  // a record XOR-ed with 0x1F; the records are ASCII); null when there is none.
  function languageOfPrefs(bytes) {
    if (!bytes) return null;
    var found = null, line = '';
    for (var i = 0; i <= bytes.length; i++) {
      if (i === bytes.length || bytes[i] === 10) {
        var m = /^language (-?\d+)\r?$/.exec(line.replace(/\x12$/, ''));
        if (m) found = Math.min(Math.max(parseInt(m[1], 10), 0), 2);
        line = '';
      } else {
        line += String.fromCharCode(bytes[i] < 128 ? bytes[i] ^ 0x1F : 0);
      }
    }
    return found;
  }

  // Before any save: the browser's language, if it is one of the game's.
  function browserLanguage() {
    var l = (navigator.language || '').slice(0, 2).toLowerCase();
    return l === 'ru' ? 1 : l === 'es' ? 2 : 0;
  }

  function language() {
    if (runtimeInitialized && typeof _orvel_language === 'function' && page.firstFrameMs !== null) page.language = _orvel_language();
    return page.language === null ? browserLanguage() : page.language;
  }

  function text(name) { return TEXTS[name][language()] || TEXTS[name][0]; }

  // One notice at a time over the game: words and at most one button. A later notice of more
  // weight replaces a lighter one (turning the phone yields to the other-tab notice).
  var WEIGHT = { update: 1, turn: 2, offline: 3, stopped: 4, otherTab: 4 };
  function show(name, buttonText, onPress) {
    if (page.notice && WEIGHT[page.notice] > WEIGHT[name]) return false;
    var box = document.getElementById('notice');
    var words = box.querySelector('p'), button = box.querySelector('button');
    words.textContent = name === 'update' ? '' : text(name);
    words.style.display = name === 'update' ? 'none' : '';
    button.style.display = onPress ? '' : 'none';
    button.textContent = buttonText || '';
    button.onclick = onPress ? function (e) { e.preventDefault(); onPress(); } : null;
    box.className = name;
    if (name !== 'update') box.style.top = '';  // the offer's own place
    box.style.display = 'flex';
    page.notice = name;
    return true;
  }
  function hide(name) {
    if (page.notice !== name) return;
    document.getElementById('notice').style.display = 'none';
    page.notice = null;
  }

  return {
    text: text,
    show: show,
    hide: hide,
    languageOfPrefs: languageOfPrefs,
    gameStarted: function () {
      // What the storage had to say before the game ran, it says now in the game's own words.
      Module.orvelStorage.state.onProblem = function (kind) { _orvel_storage_problem(kind === 'notSaving' ? 0 : 1); };
      Module.orvelStorage.state.problems.forEach(function (kind) { _orvel_storage_problem(kind === 'notSaving' ? 0 : 1); });
      Module.orvelOrientation.check();
      Module.orvelUpdates.gameStarted();
    },
  };
})();

// ---- One tab plays at a time ---------------------------------------------------------------
// The tab that holds the lock "orvel-play" plays; another one opening says so and offers to
// play there. Taking over asks the playing tab (over the channel) to write its files and stop;
// the lock passes when it has, and the new tab reads the storage only then.
Module.orvelTabs = (function () {
  var page = Module.orvelPage;
  var LOCK = 'orvel-play', TAKE_OVER = 'orvel-take-over';
  var STEAL_AFTER_MS = 8000;  // a tab that does not answer (frozen in the background) loses it
  var channel = typeof BroadcastChannel === 'function' ? new BroadcastChannel('orvel') : null;
  var release = null;  // gives the lock back
  var started = null;  // starts the game once the lock is held

  function hold(lock) {
    if (!lock) return null;
    page.tab = 'playing';
    Module.orvelShell.hide('otherTab');
    var done = started;
    started = null;
    if (done) done();
    return new Promise(function (resolve) { release = resolve; });
  }

  // Another tab took the lock without waiting for this one: nothing more is written here.
  function lost() {
    if (page.tab !== 'playing') return;
    Module.orvelStorage.stopWriting();
    stopHere();
  }

  function stopHere() {
    page.tab = 'stopped';
    if (runtimeInitialized && page.firstFrameMs !== null) _orvel_page_closing();
    Module.orvelShell.show('stopped', Module.orvelShell.text('playHere'), function () {
      sessionStorage.setItem(TAKE_OVER, '1');
      location.reload();
    });
  }

  // The playing tab is asked to stop: its files are written and stored, then the lock goes.
  function handOver() {
    if (page.tab !== 'playing') return;
    if (runtimeInitialized && page.firstFrameMs !== null) _orvel_page_closing();
    var waited = 0;
    (function wait() {
      if (!Module.orvelPage.idle() && waited < 3000) { waited += 50; return setTimeout(wait, 50); }
      Module.orvelStorage.stopWriting();
      stopHere();
      if (release) { release(); release = null; }
    })();
  }

  function takeOver() {
    if (page.tab !== 'waiting') return;
    page.tab = 'taking';
    var waiting = new AbortController();
    navigator.locks.request(LOCK, { signal: waiting.signal }, hold).catch(function () {});
    if (channel) channel.postMessage({ type: 'take-over' });
    setTimeout(function () {
      if (page.tab !== 'taking') return;
      waiting.abort();
      navigator.locks.request(LOCK, { steal: true }, hold).catch(lost);
    }, STEAL_AFTER_MS);
  }

  if (channel) channel.onmessage = function (e) { if (e.data && e.data.type === 'take-over') handOver(); };

  return {
    // Calls `start` once this tab may play.
    start: function (start) {
      if (!navigator.locks) { page.tab = 'alone'; return start(); }
      started = start;
      var asked = sessionStorage.getItem(TAKE_OVER) === '1';
      sessionStorage.removeItem(TAKE_OVER);
      navigator.locks.request(LOCK, { ifAvailable: true }, function (lock) {
        if (lock) return hold(lock);
        page.tab = 'waiting';
        if (asked) return takeOver();
        Module.orvelStorage.peek('Orvel/Orvel/PrefData.art', function (prefs) {
          var l = Module.orvelShell.languageOfPrefs(prefs);
          if (l !== null) page.language = l;
          if (page.tab === 'waiting') Module.orvelShell.show('otherTab', Module.orvelShell.text('playHere'), takeOver);
        });
        return null;
      }).catch(lost);
    },
  };
})();

// ---- New builds ----------------------------------------------------------------------------
// Each start asks the worker that serves the page to look for a new build (its script never
// from the HTTP cache). A new worker caches every file of its build, each checked against the
// build's list, says so and waits; the offer to restart shows while the game stands where a
// restart loses nothing (the map, a pause between waves whose checkpoint is written), and the
// restart hands the page over. All of it by messages to and from the workers: while the game's
// WebGL canvas redraws, chromium leaves the page's own registration calls and events unanswered.
Module.orvelUpdates = (function () {
  var page = Module.orvelPage;
  var waiting = null, timer = null, restarting = false;
  var sw = 'serviceWorker' in navigator ? navigator.serviceWorker : null;

  // Where the offer stands, as a fraction of the game's height from its top: over the map's
  // title, or in the battle's pause between the upper alert and the castle; never over a control.
  var PLACE = { 1: 0.03, 2: 0.255 };
  function place(where) {
    var box = Module.canvas.getBoundingClientRect();
    var scale = Math.min(box.width / 1080, box.height / 2340);
    var top = box.top + (box.height - 2340 * scale) / 2 + PLACE[where] * 2340 * scale;
    document.getElementById('notice').style.top = Math.round(top) + 'px';
  }

  function offerWhenSafe() {
    if (page.update !== 'ready' && page.update !== 'offered') return;
    var where = runtimeInitialized && page.firstFrameMs !== null && page.tab === 'playing' ? _orvel_safe_moment() : 0;
    var safe = where in PLACE;
    if (safe && page.update === 'ready') {
      if (Module.orvelShell.show('update', Module.orvelShell.text('update'), restart)) page.update = 'offered';
    }
    if (safe && page.update === 'offered') {
      place(where);
    } else if (!safe && page.update === 'offered') {
      Module.orvelShell.hide('update');
      page.update = 'ready';
    }
  }

  function restart() {
    if (page.update !== 'offered' || !waiting) return;
    page.update = 'restarting';
    Module.orvelShell.hide('update');
    if (runtimeInitialized) _orvel_page_closing();
    var waited = 0;
    (function wait() {
      if (!page.idle() && waited < 3000) { waited += 50; return setTimeout(wait, 50); }
      restarting = true;
      waiting.postMessage({ type: 'activate' });
    })();
  }

  // `worker`: the new build's, or the old one that knows of it.
  function ready(worker) {
    if (!sw.controller) return;  // the first build: nothing to replace
    waiting = worker;
    if (!page.update) page.update = 'ready';
    if (!timer) timer = setInterval(offerWhenSafe, 500);
    offerWhenSafe();
  }

  function reload() {
    if (!restarting) return;
    restarting = false;
    location.reload();
  }

  // Without a worker (an old browser, a page served without one) the game still plays online.
  if (sw) {
    sw.addEventListener('message', function (e) {
      var type = e.data && e.data.type;
      // The worker that serves this page speaks of a build other than its own only when asked.
      if (type === 'build-ready' && e.source && (e.source !== sw.controller || e.data.waiting)) ready(e.source);
      else if (type === 'build-active') reload();
    });
    sw.addEventListener('controllerchange', reload);
    if (sw.startMessages) sw.startMessages();
  }
  return {
    check: offerWhenSafe,
    gameStarted: function () {
      if (!sw) return;
      // A first visit's worker comes once the game's files are all here: it keeps the copies
      // the page has downloaded instead of downloading them again.
      sw.getRegistration().then(function (reg) {
        if (!reg) return sw.register('sw.js', { updateViaCache: 'none' });
      }).catch(function () {});
      if (sw.controller) sw.controller.postMessage({ type: 'check' });
    },
  };
})();

// ---- A dropped first download --------------------------------------------------------------
// The game's files fail to arrive (the connection dropped): say so, and load again when the
// network is back.
(function () {
  var page = Module.orvelPage;
  var failed = false;
  function retry() {
    if (navigator.onLine === false) return;
    fetch('manifest.webmanifest', { cache: 'no-store' }).then(function (r) { if (r.ok) location.reload(); }, function () {});
  }
  function downloadFailed() {
    if (failed || runtimeInitialized) return;
    failed = true;
    page.downloadFailed = true;
    Module.orvelShell.show('offline');
    window.addEventListener('online', retry);
    setInterval(retry, 5000);
  }
  window.addEventListener('error', function (e) {
    if (!runtimeInitialized && /NetworkError|Failed to fetch|both async and sync fetching/i.test(String(e.message))) downloadFailed();
  });
  window.addEventListener('unhandledrejection', function (e) {
    if (!runtimeInitialized && /fetch|network/i.test(String(e.reason))) downloadFailed();
  });
  Module.onAbort = function (what) { if (!runtimeInitialized) downloadFailed(); };
  window.addEventListener('offline', function () {
    if (!runtimeInitialized && page.tab !== 'waiting') downloadFailed();
  });
})();

// ---- Held sideways -------------------------------------------------------------------------
// A phone on its side would show a sliver of the game: the player is asked to turn it, and the
// battle pauses as when the page is left. A desktop window (no touch-only pointer) keeps its
// letterbox at any shape.
Module.orvelOrientation = (function () {
  var page = Module.orvelPage;
  var phone = window.matchMedia('(pointer: coarse) and (hover: none)');
  function check() {
    var sideways = phone.matches && window.innerWidth > window.innerHeight;
    page.sideways = sideways;
    if (sideways) {
      if (Module.orvelShell.show('turn') && runtimeInitialized && page.firstFrameMs !== null) _orvel_page_hidden();
    } else {
      Module.orvelShell.hide('turn');
    }
  }
  window.addEventListener('resize', check);
  window.addEventListener('orientationchange', check);
  return { check: check };
})();

Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  // SDL's pref path for the game lies under /libsdl: that folder is read back from the browser's
  // storage, once this tab may play, before the game starts.
  addRunDependency('orvel-storage');
  Module.orvelTabs.start(function () {
    Module.orvelStorage.load(function () { removeRunDependency('orvel-storage'); });
  });
});

(function () {
  // Browsers start sound only after a gesture: resume the audio context after each touch, key
  // or click until it runs (SDL's own resume listens once, on touchstart, which is not a gesture).
  function resumeAudio() {
    var ctx = Module.SDL2 && Module.SDL2.audioContext;
    if (ctx && ctx.state === 'suspended') ctx.resume();
  }
  ['touchend', 'pointerup', 'mousedown', 'keydown'].forEach(function (type) {
    document.addEventListener(type, resumeAudio, true);
  });
  // No pinch zoom, double-tap zoom or scrolling of the page while playing.
  ['gesturestart', 'gesturechange', 'dblclick'].forEach(function (type) {
    document.addEventListener(type, function (e) { e.preventDefault(); }, { passive: false });
  });
  document.addEventListener('touchmove', function (e) { e.preventDefault(); }, { passive: false });
  // Leaving or closing the page ends the game as closing its window does: it writes its files,
  // and their copy to the storage is sent before the page goes.
  window.addEventListener('pagehide', function () {
    if (runtimeInitialized && Module.orvelPage.tab !== 'stopped') _orvel_page_closing();
  });
  // A page brought back from the browser's page cache had quit: start it afresh.
  window.addEventListener('pageshow', function (e) { if (e.persisted) location.reload(); });
})();
