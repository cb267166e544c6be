import { openBrowser, pageDir } from './support.mjs';
const rate = Number(process.argv[2] || 4);
const dir = process.argv[3] || pageDir;
const s = await openBrowser(dir);
const page = await s.browser.newPage();
await page.setViewport({ width: 412, height: 892, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
const cdp = await page.createCDPSession();
if (rate > 1) await cdp.send('Emulation.setCPUThrottlingRate', { rate });
await page.evaluateOnNewDocument(() => {
  window.orvelLongTasks = [];
  new PerformanceObserver((list) => { for (const e of list.getEntries()) window.orvelLongTasks.push([Math.round(e.startTime), Math.round(e.duration)]); }).observe({ type: 'longtask', buffered: true });
});
for (let visit = 0; visit < 2; visit++) {
  if (visit === 0) await page.goto(s.url); else await page.reload();
  await page.waitForFunction(() => window.Module && Module.orvelPage && Module.orvelPage.firstFrameMs !== null, { timeout: 90000, polling: 20 });
  await new Promise((r) => setTimeout(r, 2500));
  const r = await page.evaluate(() => ({ first: Math.round(Module.orvelPage.firstFrameMs), tasks: orvelLongTasks, res: performance.getEntriesByType('resource').map((e) => [e.name.split('/').pop(), Math.round(e.startTime), Math.round(e.responseEnd)]) }));
  console.log(visit ? 'later' : 'first', JSON.stringify(r));
  if (visit === 0) await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 60000 });
}
await s.close();
