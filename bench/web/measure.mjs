// Measures the page in Debian's headless chromium (scripts/bench-web builds both pages first):
//  - the heaviest wave (bench_web.cpp) at 540 x 1170: the page's own figures over 600 frames;
//  - the game's page on a 412 x 892 phone: when the map becomes interactive (the first frame
//    drawn, from the start of the navigation), on a first visit and on a later one (files from
//    the service worker), and every byte the server sent for a first visit, the service
//    worker's own fetches included.
// Prints one JSON object.
import path from 'node:path';

import { mkdirSync } from 'node:fs';

import { openBrowser, pageDir, root, shotDir } from '../../tests/web/support.mjs';

const LOADS = 5;
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

async function heaviestWave() {
  mkdirSync(shotDir, { recursive: true });
  const session = await openBrowser(path.join(root, 'build/web-bench'));
  try {
    const page = await session.browser.newPage();
    await page.setViewport({ width: 540, height: 1170, deviceScaleFactor: 1 });
    await page.goto(session.url.replace('orvel.html', 'orvel-bench.html'));
    await page.waitForFunction(() => window.Module && Module.orvelState && Module.orvelState()?.done,
                               { timeout: 300000, polling: 500 });
    await page.screenshot({ path: path.join(shotDir, 'bench-heaviest-wave.png') });
    return await page.evaluate(() => Module.orvelState());
  } finally {
    await session.close();
  }
}

async function loads() {
  const first = [], later = [], bytes = [];
  for (let i = 0; i < LOADS; i++) {
    // A browser of its own each time: no storage, no cache, no service worker yet.
    const session = await openBrowser(pageDir);
    try {
      const page = await session.browser.newPage();
      await page.setViewport({ width: 412, height: 892, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
      await page.goto(session.url);
      await page.waitForFunction(() => window.Module && Module.orvelPage && Module.orvelPage.firstFrameMs !== null,
                                 { timeout: 60000, polling: 20 });
      first.push(await page.evaluate(() => Module.orvelPage.firstFrameMs));
      // The worker has taken its copies once it controls the page.
      await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 60000 });
      await new Promise((r) => setTimeout(r, 500));
      bytes.push(session.sent.bytes);
      await page.reload();
      await page.waitForFunction(() => window.Module && Module.orvelPage && Module.orvelPage.firstFrameMs !== null,
                                 { timeout: 60000, polling: 20 });
      later.push(await page.evaluate(() => Module.orvelPage.firstFrameMs));
    } finally {
      await session.close();
    }
  }
  return {
    interactiveFirstVisitMs: { median: Math.round(median(first)), all: first.map(Math.round) },
    interactiveLaterVisitMs: { median: Math.round(median(later)), all: later.map(Math.round) },
    firstVisitBytes: { median: median(bytes), all: bytes },
  };
}

const wave = await heaviestWave();
const page = await loads();
console.log(JSON.stringify({ heaviestWave: wave, page }, null, 2));
