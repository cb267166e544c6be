// Measures the page in Debian's headless chromium (scripts/bench-web builds both pages first):
//  - the heaviest wave (bench_web.cpp) at 540 x 1170: the page's own figures over 600 frames;
//  - the game's page on a 412 x 892 phone: when the map becomes interactive (the first frame
//    drawn, from the start of the navigation), on a first visit and on a later one (files from
//    the service worker), and every byte the server sent for a first visit, the service
//    worker's own fetches included; and the longest main-thread block (long tasks) before and after
//    the first frame.
//  - a first visit tapped through the story into the first battle: the longest block at a page
//    turn and entering the battle;
// Each figure twice: as this machine runs it, and with the CPU throttled four times (CDP
// Emulation.setCPUThrottlingRate), as a mid-range phone runs it. Prints one JSON object.
// ORVEL_BENCH_LOADS sets how many loads each figure takes (5 by default). ORVEL_BENCH_BEFORE names
// the folder of an earlier build of the page: its loads alternate with this one's in the same run
// and its figures print beside them (pageBefore).
import path from 'node:path';

import { mkdirSync } from 'node:fs';

import { openBrowser, pageDir, root, shotDir } from '../../tests/web/support.mjs';

const LOADS = Number(process.env.ORVEL_BENCH_LOADS || 5);
const BEFORE = process.env.ORVEL_BENCH_BEFORE || null;

async function throttled(page, rate) {
  if (rate === 1) return;
  const cdp = await page.createCDPSession();
  await cdp.send('Emulation.setCPUThrottlingRate', { rate });
}

// Every task over 50 ms on the main thread, from the start of the page.
async function watchLongTasks(page) {
  await page.evaluateOnNewDocument(() => {
    window.orvelLongTasks = [];
    new PerformanceObserver((list) => {
      for (const e of list.getEntries()) window.orvelLongTasks.push({ start: e.startTime, ms: e.duration });
    }).observe({ type: 'longtask', buffered: true });
  });
}

const blocks = (page) => page.evaluate(() => {
  const first = Module.orvelPage.firstFrameMs;
  const longest = (xs) => Math.round(xs.reduce((m, t) => Math.max(m, t.ms), 0));
  return { beforeFirstFrame: longest(orvelLongTasks.filter((t) => t.start < first)),
           afterFirstFrame: longest(orvelLongTasks.filter((t) => t.start >= first)) };
});
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

async function heaviestWave(rate) {
  mkdirSync(shotDir, { recursive: true });
  const session = await openBrowser(path.join(root, 'build/web-bench'));
  try {
    const page = await session.browser.newPage();
    await page.setViewport({ width: 540, height: 1170, deviceScaleFactor: 1 });
    await throttled(page, rate);
    await page.goto(session.url.replace('orvel.html', 'orvel-bench.html'));
    await page.waitForFunction(() => window.Module && Module.orvelState && Module.orvelState()?.done,
                               { timeout: 300000, polling: 500 });
    if (rate === 1) await page.screenshot({ path: path.join(shotDir, 'bench-heaviest-wave.png') });
    return await page.evaluate(() => Module.orvelState());
  } finally {
    await session.close();
  }
}

// A first visit to the page in `dir` on a phone at `rate`, up to its first frame; the caller
// closes the session. A browser of its own each time: no storage, no cache, no service worker yet.
async function firstVisit(rate, dir) {
  const session = await openBrowser(dir);
  try {
    const page = await session.browser.newPage();
    await page.setViewport({ width: 412, height: 892, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
    await throttled(page, rate);
    await watchLongTasks(page);
    await page.goto(session.url);
    await page.waitForFunction(() => window.Module && Module.orvelPage && Module.orvelPage.firstFrameMs !== null,
                               { timeout: 60000, polling: 20 });
    return { session, page };
  } catch (e) {
    await session.close();
    throw e;
  }
}

// One load of the page in `dir` on a first visit and a later one, into `into`.
async function load(rate, dir, into) {
  const { session, page } = await firstVisit(rate, dir);
  try {
    into.first.push(await page.evaluate(() => Module.orvelPage.firstFrameMs));
    await new Promise((r) => setTimeout(r, 1500));  // what the first seconds of play cost
    into.blockFirst.push(await blocks(page));
    // The worker has taken its copies once it controls the page; the kept pictures are stored.
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 60000 });
    await page.waitForFunction(() => Module.orvelPage.idle(), { timeout: 60000 });
    await new Promise((r) => setTimeout(r, 500));
    into.bytes.push(session.sent.bytes);
    await page.reload();
    await page.waitForFunction(() => window.Module && Module.orvelPage && Module.orvelPage.firstFrameMs !== null,
                               { timeout: 60000, polling: 20 });
    into.later.push(await page.evaluate(() => Module.orvelPage.firstFrameMs));
    await new Promise((r) => setTimeout(r, 1500));
    into.blockLater.push(await blocks(page));
  } finally {
    await session.close();
  }
}

// A first visit tapped through the whole story and on into the first battle, a tap every 2.7 s:
// the longest main-thread block after the first frame, at each page turn and entering the battle.
async function storyThrough(rate, dir) {
  const { session, page } = await firstVisit(rate, dir);
  try {
    const taps = [];
    for (let i = 0; i < 15; i++) {
      await new Promise((r) => setTimeout(r, 2700));
      taps.push(await page.evaluate(() => performance.now()));
      await page.touchscreen.tap(206, 500);
    }
    await new Promise((r) => setTimeout(r, 3000));
    const tasks = await page.evaluate(() => orvelLongTasks);
    const longest = (from, to) => Math.round(tasks.filter((t) => t.start >= from && t.start < to)
      .reduce((m, t) => Math.max(m, t.ms), 0));
    const turns = taps.slice(0, -1).map((t, i) => longest(t, taps[i + 1]));
    return { pageTurnsMs: Math.max(...turns), intoTheBattleMs: longest(taps[taps.length - 1], Infinity),
             scene: (await page.evaluate(() => Module.orvelState())).scene };
  } finally {
    await session.close();
  }
}

function summary({ first, later, bytes, blockFirst, blockLater }) {
  return {
    interactiveFirstVisitMs: { median: Math.round(median(first)), all: first.map(Math.round) },
    interactiveLaterVisitMs: { median: Math.round(median(later)), all: later.map(Math.round) },
    firstVisitBytes: { median: median(bytes), all: bytes },
    longestBlockMs: {
      firstVisit: { beforeFirstFrame: blockFirst.map((b) => b.beforeFirstFrame), afterFirstFrame: blockFirst.map((b) => b.afterFirstFrame) },
      laterVisit: { beforeFirstFrame: blockLater.map((b) => b.beforeFirstFrame), afterFirstFrame: blockLater.map((b) => b.afterFirstFrame) },
    },
  };
}

const figures = () => ({ first: [], later: [], bytes: [], blockFirst: [], blockLater: [] });

// This build's loads, and the earlier build's between them when there is one.
async function loads(rate) {
  const now = figures(), then = figures();
  for (let i = 0; i < LOADS; i++) {
    if (BEFORE) await load(rate, BEFORE, then);
    await load(rate, pageDir, now);
  }
  return BEFORE ? { page: summary(now), pageBefore: summary(then) } : { page: summary(now) };
}

const out = {};
for (const rate of [1, 4]) {
  const key = rate === 1 ? 'unthrottled' : `cpuThrottled${rate}x`;
  const story = { storyThrough: await storyThrough(rate, pageDir) };
  if (BEFORE) story.storyThroughBefore = await storyThrough(rate, BEFORE);
  out[key] = { heaviestWave: await heaviestWave(rate), ...(await loads(rate)), ...story };
}
console.log(JSON.stringify(out, null, 2));
