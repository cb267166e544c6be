// The page's side of the game, run before the module starts (linked with --pre-js): the data
// folder in IndexedDB, sound after the first touch, no page gestures, and the hooks the browser
// tests read (Module.orvelState(), Module.orvelPage).
Module.orvelPage = {
  // performance.now() at the first frame the game drew: the map is interactive from then on.
  firstFrameMs: null,
  frames: 0,
  // The data folder's copies to IndexedDB: finished, failed, running, asked for meanwhile.
  storage: { synced: 0, failed: 0, running: false, again: false, lastError: null, loaded: false },

  frame: function (first) {
    this.frames++;
    if (first) this.firstFrameMs = performance.now();
  },

  // One copy at a time; a write that comes while one runs is taken by one more copy after it.
  persist: function () {
    var s = this.storage;
    if (s.running) { s.again = true; return; }
    s.running = true;
    var self = this;
    FS.syncfs(false, function (err) {
      s.running = false;
      if (err) { s.failed++; s.lastError = String(err); } else { s.synced++; }
      if (s.again) { s.again = false; self.persist(); }
    });
  },

  // True while no copy is running or due.
  idle: function () { return !this.storage.running && !this.storage.again; }
};

// The game's state as the lab reports it.
// Null until the module runs.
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

Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  // SDL's pref path for the game lies under /libsdl: that folder is the browser's stored copy,
  // read back before the game starts.
  FS.mkdir('/libsdl');
  FS.mount(IDBFS, {}, '/libsdl');
  addRunDependency('orvel-storage');
  FS.syncfs(true, function (err) {
    if (err) {
      Module.orvelPage.storage.lastError = String(err);
      console.warn('Orvel: the saved data could not be read: ' + err);
    } else {
      Module.orvelPage.storage.loaded = true;
    }
    removeRunDependency('orvel-storage');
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
  // Leaving or closing the page ends the game as closing its window does: it writes its files.
  window.addEventListener('pagehide', function () {
    if (runtimeInitialized) _orvel_page_closing();
  });
  // A page brought back from the browser's page cache had quit: start it afresh.
  window.addEventListener('pageshow', function (e) { if (e.persisted) location.reload(); });
})();
