// Plays every replay of a folder (the desktop's bot battles, scripts/replay-cross-check) again in
// the cross-check's page in Debian's headless chromium and compares the page's digests with the
// desktop's. Prints one line per mismatch (the battle, the first differing time and digest
// field, and the first field of the lab's state that differs there), then the match count;
// writes the whole result as JSON to OUT when given.
//
//   node bench/cross_replay/cross_check.mjs LAB REPLAYS_DIR [OUT.json]
import { execFileSync } from 'node:child_process';
import { readdirSync, readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';

import { openBrowser, root } from '../../tests/web/support.mjs';

const [lab, dir, out] = process.argv.slice(2);
if (!lab || !dir) {
  console.error('usage: cross_check.mjs LAB REPLAYS_DIR [OUT.json]');
  process.exit(2);
}

// Each battle's folder holds its lab report (battle.json) and its Replays folder.
const battles = readdirSync(dir).filter((b) => b.startsWith('b')).sort().map((b) => {
  const report = JSON.parse(readFileSync(path.join(dir, b, 'battle.json'), 'utf8'));
  const battle = report.battles ? report.battles[0] : report;
  return { name: b, sub: battle.sub, difficulty: battle.difficulty, seed: battle.seed, outcome: battle.outcome,
           file: battle.replay };
});

const clock = (frame) => `${Math.floor(frame / 3600)}:${String(Math.floor(frame / 60) % 60).padStart(2, '0')}`;

// Paths of the state that name this machine rather than the battle.
const PLATFORM_BOUND = /dataDir|folder|lastSaved|replay|path|file|analytics|events/i;

// The first path (depth first, in key order) where the two states differ.
function firstDifference(a, b, at = '') {
  if (typeof a !== typeof b || Array.isArray(a) !== Array.isArray(b) || a === null || b === null ||
      typeof a !== 'object') {
    return JSON.stringify(a) === JSON.stringify(b) ? null : { at: at || '.', desktop: a, page: b };
  }
  const keys = Array.isArray(a) ? [...Array(Math.max(a.length, b.length)).keys()]
                                : [...new Set([...Object.keys(a), ...Object.keys(b)])].sort();
  for (const k of keys) {
    if (!Array.isArray(a) && PLATFORM_BOUND.test(k)) continue;
    const d = firstDifference(a[k], b[k], Array.isArray(a) ? `${at}[${k}]` : `${at}.${k}`);
    if (d) return d;
  }
  return null;
}

const short = (v) => { const s = JSON.stringify(v); return s && s.length > 80 ? `${s.slice(0, 77)}...` : s; };

const session = await openBrowser(path.join(root, 'build/web-cross'));
const results = [];
try {
  const page = await session.browser.newPage();
  page.on('pageerror', (e) => console.error(`page: ${e.message}`));
  await page.goto(session.url.replace('orvel.html', 'orvel-cross.html'));
  await page.waitForFunction(() => window.Module && Module.orvelCross && Module.orvelState && Module.orvelState()?.ready,
                             { timeout: 120000, polling: 200 });
  for (const b of battles) {
    const bytes = readFileSync(b.file).toString('base64');
    const started = Date.now();
    const v = await page.evaluate((x) => Module.orvelCross.verify(x), bytes);
    const r = { ...b, ...v, pageSeconds: (Date.now() - started) / 1000 };
    if (!v.matches && v.firstMismatch) {
      const m = v.firstMismatch;
      r.fields = ['hash', 'energy', 'wave'].filter((f) => m.recorded[f] !== m.replayed[f]);
      // The lab's whole state at that moment on both sides: the first field that differs.
      const desktop = JSON.parse(execFileSync(lab, ['replay', b.file, '--state', '--state-at', String(m.frame / 60)],
                                              { maxBuffer: 64 << 20 }).toString());
      const inPage = await page.evaluate((x, f) => Module.orvelCross.state(x, f), bytes, m.frame);
      r.stateDifference = firstDifference(desktop, inPage);
    }
    results.push(r);
    const where = `village ${b.sub + 1} ${b.difficulty} seed ${b.seed} (${b.outcome}, ${clock(v.frames || 0)})`;
    if (v.refused) console.log(`REFUSED  ${where}: ${v.refused}`);
    else if (!v.matches) {
      const d = r.stateDifference;
      console.log(`DIFFERS  ${where}: from ${r.firstMismatch ? clock(r.firstMismatch.frame) : 'the end'}` +
                  (r.fields ? ` (${r.fields.join(', ')})` : ` (outcome ${v.recorded} -> ${v.replayed})`) +
                  (d ? `; state ${d.at}: desktop ${short(d.desktop)}, page ${short(d.page)}` : ''));
    } else console.error(`matches  ${where} in ${r.pageSeconds.toFixed(1)} s`);
  }
} finally {
  await session.close();
}
const matched = results.filter((r) => r.matches).length;
console.log(`${matched}/${results.length} replays of the desktop play alike in the page`);
if (out) writeFileSync(out, JSON.stringify({ matched, battles: results.length, results }, null, 2));
process.exit(matched === results.length ? 0 : 1);
