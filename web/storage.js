// The data folder (/libsdl, where SDL's pref path lies) kept in the browser's storage, in
// IndexedDB as emscripten's IDBFS lays it out (database "/libsdl", store FILE_DATA, one record
// per path), so the saves of earlier builds are read as they are. Run before the module starts
// (linked with --pre-js).
//
// Why not IDBFS's own copy: it makes the storage a mirror of this tab's folder, deleting what
// another tab wrote, and reads the storage before each write, so a page closed at that moment
// loses the write. Here a copy is one readwrite transaction issued in the task that wrote the
// files (all the writes of one frame together, so a set of files is stored whole or not at
// all); it deletes only the paths this tab read or wrote; a failed copy is told to the player
// once and tried again, with the storage reopened when its connection has gone (site data
// cleared while playing).
Module.orvelStorage = (function () {
  var DB_NAME = '/libsdl', STORE = 'FILE_DATA', VERSION = 21, ROOT = '/libsdl';
  var RETRY_FIRST_MS = 1000, RETRY_LAST_MS = 30000;
  // A copy takes milliseconds (the kept pictures' first copy a second or two on a slow phone);
  // one that has not finished by then never will (site data cleared under an open connection
  // leaves its transactions hanging).
  var ANSWER_MS = 15000;

  var s = {
    available: false,   // a database is open or being reopened; false: the game plays without saving
    loaded: false,      // the stored folder was read
    readOnly: false,    // another tab plays now: this one writes nothing more
    synced: 0, failed: 0, lastError: null,
    inflight: 0, due: false,
    persistAsked: false, persisted: null,
    problems: [],       // what the player is to be told ('notSaving', 'saveFailed'), once each
    onProblem: null,    // the game's side, once it runs
  };
  var db = null;
  // What this tab believes the storage holds for the paths it knows: path -> mtime (ms). A
  // failed copy takes its paths out again, so the next copy sends them again.
  var expected = new Map();
  var ours = new Set();  // the paths this tab read from the storage or wrote to it
  var dirty = new Set();  // written since the last copy (a file written twice in one millisecond keeps its mtime)
  var retryMs = 0, retryTimer = null;
  var told = {};
  // Kept pictures (megabytes each) wait for tasks of their own after the frame that drew them:
  // cloned into the storage with the saves, they held that frame for as long again.
  var KEPT = /\/PictureCache\//;
  var keptQueue = new Map(), keptTimer = null;  // path -> { mtime, mode }

  function problem(kind) {
    if (told[kind]) return;
    told[kind] = true;
    s.problems.push(kind);
    if (s.onProblem) s.onProblem(kind);
  }

  function open(callback) {
    var idb = typeof indexedDB !== 'undefined' ? indexedDB : null;
    if (!idb) return callback(new Error('this browser has no IndexedDB'));
    var req;
    try { req = idb.open(DB_NAME, VERSION); } catch (e) { return callback(e); }
    req.onupgradeneeded = function () {
      var d = req.result;
      var store = d.objectStoreNames.contains(STORE) ? req.transaction.objectStore(STORE) : d.createObjectStore(STORE);
      if (!store.indexNames.contains('timestamp')) store.createIndex('timestamp', 'timestamp', { unique: false });
    };
    req.onsuccess = function () {
      var d = req.result;
      // Site data cleared, or the browser closed it: what the storage held is gone. The player
      // hears of it once; the storage is opened again and every file of ours stored again.
      d.onclose = function () {
        if (db !== d) return;
        db = null;
        s.failed++;
        s.lastError = 'the storage was closed by the browser';
        problem('saveFailed');
        scheduleRetry();
      };
      d.onversionchange = function () { d.close(); if (db === d) db = null; };
      callback(null, d);
    };
    req.onerror = function (e) { e.preventDefault(); callback(req.error || new Error('the storage could not be opened')); };
  }

  // Every record: [{ path, value }], in path order (folders before what they hold).
  function readAll(d, withContents, callback) {
    var out = [];
    var tx;
    try { tx = d.transaction([STORE], 'readonly'); } catch (e) { return callback(e); }
    var store = tx.objectStore(STORE);
    var req = withContents ? store.openCursor() : store.index('timestamp').openKeyCursor();
    req.onsuccess = function () {
      var c = req.result;
      if (!c) return;
      out.push(withContents ? { path: c.key, value: c.value } : { path: c.primaryKey, value: { timestamp: c.key } });
      c.continue();
    };
    tx.oncomplete = function () {
      out.sort(function (a, b) { return a.path < b.path ? -1 : a.path > b.path ? 1 : 0; });
      callback(null, out);
    };
    tx.onabort = function () { callback(tx.error || new Error('the storage could not be read')); };
  }

  function localSet() {
    var out = new Map();
    var check = [ROOT];
    while (check.length) {
      var dir = check.pop();
      FS.readdir(dir).forEach(function (name) {
        if (name === '.' || name === '..' || /\.tmp$/.test(name)) return;  // a write under way
        var path = dir + '/' + name;
        var st = FS.stat(path);
        if (FS.isDir(st.mode)) check.push(path);
        else if (!FS.isFile(st.mode)) return;
        out.set(path, { mtime: st.mtime.getTime(), mode: st.mode });
      });
    }
    return out;
  }

  function scheduleRetry() {
    if (retryTimer || s.readOnly || !s.available) return;
    retryMs = Math.min(Math.max(RETRY_FIRST_MS, retryMs * 2), RETRY_LAST_MS);
    retryTimer = setTimeout(function () {
      retryTimer = null;
      if (db) return flush();
      // The connection has gone: open it again and learn what the storage still holds of ours.
      open(function (err, d) {
        if (err) { s.lastError = String(err); return scheduleRetry(); }
        readAll(d, false, function (err2, records) {
          if (err2) { s.lastError = String(err2); return scheduleRetry(); }
          db = d;
          expected = new Map();
          records.forEach(function (r) {
            if (ours.has(r.path)) expected.set(r.path, r.value.timestamp.getTime());
          });
          flush();
        });
      });
    }, retryMs);
  }

  function failed(err, puts, dels) {
    s.failed++;
    s.lastError = String(err && (err.name || err.message) ? (err.name + ': ' + err.message) : err);
    puts.forEach(function (p) { expected.delete(p); });
    dels.forEach(function (p) { expected.set(p, -1); });
    if (err && err.name === 'InvalidStateError') db = null;
    problem('saveFailed');
    scheduleRetry();
  }

  function askToKeep(puts) {
    // Durable storage, asked for once there is progress to keep.
    if (s.persistAsked || !puts.some(function (p) { return /\/SaveData\.art$/.test(p); })) return;
    if (!navigator.storage || !navigator.storage.persist) return;
    s.persistAsked = true;
    navigator.storage.persisted().then(function (yes) { return yes || navigator.storage.persist(); })
      .then(function (yes) { s.persisted = yes; }, function () { s.persisted = false; });
  }

  // Copies what changed in the folder since the last copy, in one transaction.
  function flush() {
    s.due = false;
    if (!s.available || s.readOnly) return;
    if (!db) return scheduleRetry();
    var local = localSet();
    var puts = [], dels = [];
    local.forEach(function (e, path) {
      if (expected.get(path) === e.mtime && !dirty.has(path)) return;
      if (KEPT.test(path) && FS.isFile(e.mode)) queueKept(path, e);
      else puts.push(path);
    });
    dirty.clear();
    expected.forEach(function (_, path) { if (!local.has(path) && ours.has(path)) dels.push(path); });
    if (!puts.length && !dels.length) return;
    var tx;
    try {
      tx = db.transaction([STORE], 'readwrite');
      var store = tx.objectStore(STORE);
      puts.sort().forEach(function (path) {
        var e = local.get(path);
        var value = { timestamp: new Date(e.mtime), mode: e.mode };
        if (FS.isFile(e.mode)) value.contents = MEMFS.getFileDataAsTypedArray(FS.lookupPath(path).node);
        store.put(value, path);  // cloned here: later writes to the file do not reach this copy
        expected.set(path, e.mtime);
        ours.add(path);
      });
      dels.sort().reverse().forEach(function (path) { store.delete(path); expected.delete(path); });
    } catch (e) {
      if (tx) try { tx.abort(); } catch (ignored) {}
      return failed(e, puts, dels);
    }
    s.inflight++;
    var done = false;
    var used = db;
    var watchdog = setTimeout(function () {
      if (done) return;
      done = true;
      s.inflight--;
      try { used.close(); } catch (ignored) {}
      if (db === used) db = null;
      failed(new Error('the storage did not answer'), puts, dels);
    }, ANSWER_MS);
    tx.oncomplete = function () {
      clearTimeout(watchdog);
      if (done) return;
      done = true;
      s.inflight--;
      s.synced++;
      retryMs = 0;
      askToKeep(puts);
    };
    tx.onabort = function () {
      clearTimeout(watchdog);
      if (done) return;
      done = true;
      s.inflight--;
      failed(tx.error || new Error('the copy was aborted'), puts, dels);
    };
    tx.onerror = function (e) { e.preventDefault(); };  // the abort that follows reports it
    // Sent to the storage now: a page closed right after still finds this copy whole.
    if (tx.commit) tx.commit();
  }

  function queueKept(path, e) {
    expected.set(path, e.mtime);  // not queued again by the next copy
    ours.add(path);
    keptQueue.set(path, e);
    if (!keptTimer) keptTimer = setTimeout(copyKept, 0);
  }

  // One kept picture per task, in a transaction of its own; a failure only means the next start
  // draws it again.
  function copyKept() {
    keptTimer = null;
    var next = keptQueue.entries().next();
    if (next.done) return;
    var path = next.value[0], e = next.value[1];
    keptQueue.delete(path);
    if (keptQueue.size) keptTimer = setTimeout(copyKept, 0);
    if (!db || s.readOnly) { expected.delete(path); return; }
    var node;
    try { node = FS.lookupPath(path).node; } catch (e) { expected.delete(path); return; }
    var tx;
    try {
      tx = db.transaction([STORE], 'readwrite');
      tx.objectStore(STORE).put({ timestamp: new Date(e.mtime), mode: e.mode, contents: MEMFS.getFileDataAsTypedArray(node) },
                                path);
    } catch (e) {
      expected.delete(path);
      return;
    }
    s.inflight++;
    tx.oncomplete = function () { s.inflight--; };
    tx.onabort = function () { s.inflight--; expected.delete(path); };
    tx.onerror = function (ev) { ev.preventDefault(); };
    if (tx.commit) tx.commit();
  }

  return {
    state: s,

    // Reads the stored folder into /libsdl; calls back when the game may start, with or
    // without its saves.
    load: function (callback) {
      FS.mkdirTree(ROOT);
      open(function (err, d) {
        if (err) {
          s.lastError = String(err);
          console.warn('Orvel: the browser keeps no data for this page (' + err + '): the game plays without saving');
          problem('notSaving');
          return callback();
        }
        readAll(d, true, function (err2, records) {
          if (err2) {
            s.lastError = String(err2);
            console.warn('Orvel: the saved data could not be read: ' + err2);
            problem('notSaving');
            return callback();
          }
          records.forEach(function (r) {
            var v = r.value;
            try {
              if (FS.isDir(v.mode)) {
                FS.mkdirTree(r.path, v.mode);
              } else if (FS.isFile(v.mode)) {
                FS.mkdirTree(r.path.replace(/\/[^/]*$/, ''));
                FS.writeFile(r.path, v.contents, { canOwn: true });
              } else {
                return;
              }
              FS.utime(r.path, v.timestamp, v.timestamp);
              expected.set(r.path, v.timestamp.getTime());
              ours.add(r.path);
            } catch (e) {
              console.warn('Orvel: ' + r.path + ' could not be restored: ' + e);
            }
          });
          db = d;
          s.available = true;
          s.loaded = true;
          callback();
        });
      });
    },

    // The record of one stored file, without touching the folder (a tab that waits for its
    // turn reads the player's language so); null when there is none or no storage.
    peek: function (path, callback) {
      open(function (err, d) {
        if (err) return callback(null);
        var tx;
        try { tx = d.transaction([STORE], 'readonly'); } catch (e) { d.close(); return callback(null); }
        var req = tx.objectStore(STORE).get(ROOT + '/' + path);
        tx.oncomplete = function () { d.close(); callback(req.result && req.result.contents || null); };
        tx.onabort = function () { d.close(); callback(null); };
      });
    },

    // A write finished (of `path`, when known): copied at the end of this task, with the other
    // writes of it.
    persist: function (path) {
      if (path) dirty.add(path);
      if (s.due) return;
      s.due = true;
      queueMicrotask(flush);
    },

    // No copy is due, under way or waiting for another try.
    idle: function () { return !s.due && s.inflight === 0 && !retryTimer && !keptQueue.size; },

    // From now on this tab writes nothing: another one plays.
    stopWriting: function () {
      s.readOnly = true;
      if (retryTimer) { clearTimeout(retryTimer); retryTimer = null; }
    },
  };
})();
