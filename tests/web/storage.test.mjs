// The page's saves in the browser's storage, played by touch on a phone: one tab plays at a
// time and none deletes what it did not write; a browser without IndexedDB plays without saving
// and says so; a refused save is told once and tried again; storage cleared while playing is
// reopened and every file stored again.
import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';

import {
  frames, notice, openBrowser, records, screenshot, state, stored, storedFiles, tap, tapElement, until,
  waitForGame, waitForNotice, watch,
} from './support.mjs';

const PHONE = { width: 412, height: 892, deviceScaleFactor: 2, isMobile: true, hasTouch: true };

async function phonePage(session) {
  const page = await session.browser.newPage();
  const log = watch(page);
  await page.setViewport(PHONE);
  return { page, log };
}

// The language chosen from the first-run story's own list or the map's, and stored.
async function chooseLanguage(page, language) {
  const list = (await page.evaluate(() => Module.orvelLocate('storylanguageDropdown'))) ? 'storylanguageDropdown' : 'languageDropdown';
  await tap(page, list);
  await tap(page, `${list}#${language}`);
  const s = await until(page, (x) => x.params.language === language);
  assert.equal(s.params.language, language);
  await stored(page);
}

const prefLanguage = (files) => records(files['PrefData.art']).find((r) => r.startsWith('language '));

describe('two tabs of the page', () => {
  let session;
  before(async () => { session = await openBrowser(); });
  after(async () => { await session?.close(); });

  it('lets one play at a time, the second offering to play there; taking over loses no file', async () => {
    const a = await phonePage(session);
    await a.page.goto(session.url);
    await waitForGame(a.page);
    assert.equal(await a.page.evaluate(() => Module.orvelPage.tab), 'playing');
    await chooseLanguage(a.page, 2);

    // A file this tab never read or wrote (an older build's, another tab's) is left alone.
    await a.page.evaluate(() => new Promise((resolve, reject) => {
      const req = indexedDB.open('/libsdl');
      req.onsuccess = () => {
        const tx = req.result.transaction('FILE_DATA', 'readwrite');
        tx.objectStore('FILE_DATA').put({ timestamp: new Date(), mode: 33206, contents: new TextEncoder().encode('kept') },
                                         '/libsdl/Orvel/Orvel/Other.txt');
        tx.oncomplete = () => { req.result.close(); resolve(); };
        tx.onabort = () => reject(tx.error);
      };
    }));
    await chooseLanguage(a.page, 1);
    let files = await storedFiles(a.page);
    assert.equal(files['Other.txt'], 'kept', 'the copy of this tab deleted a file it did not write');
    assert.equal(prefLanguage(files), 'language 1');

    // A second tab waits, in the player's language, without starting the game.
    const b = await phonePage(session);
    await b.page.goto(session.url);
    const offer = await waitForNotice(b.page, 'otherTab');
    assert.deepEqual(offer, { name: 'otherTab', text: 'Орвел открыт в другой вкладке', button: 'Играть здесь' });
    assert.equal(await b.page.evaluate(() => Module.orvelPage.firstFrameMs), null, 'the second tab started the game');
    await screenshot(b.page, 'phone-other-tab');

    // Taking over: the first tab writes its files and stops, and says so; the second reads them.
    const syncedBefore = await a.page.evaluate(() => Module.orvelPage.storage.synced);
    await tapElement(b.page, '#notice button');
    await waitForGame(b.page);
    const stoppedNotice = await waitForNotice(a.page, 'stopped');
    assert.equal(stoppedNotice.text, 'Орвел теперь играет в другой вкладке');
    assert.equal(stoppedNotice.button, 'Играть здесь');
    assert.equal(await b.page.evaluate(() => Module.orvelPage.tab), 'playing');
    assert.equal(await notice(b.page), null);
    let s = await state(b.page);
    assert.equal(s.params.language, 1, 'the second tab reads what the first one wrote');

    const framesOfA = await a.page.evaluate(() => Module.orvelPage.frames);
    await chooseLanguage(b.page, 0);
    files = await storedFiles(b.page);
    assert.equal(prefLanguage(files), 'language 0');
    assert.equal(files['Other.txt'], 'kept');
    assert.equal(await a.page.evaluate(() => Module.orvelPage.frames), framesOfA, 'the stopped tab still runs');
    assert.ok(await a.page.evaluate((n) => Module.orvelPage.storage.synced <= n + 1, syncedBefore),
              'the stopped tab copied more than its last files');

    // The stopped tab may take the game back the same way.
    await a.page.bringToFront();
    await tapElement(a.page, '#notice button');
    await waitForGame(a.page);
    await waitForNotice(b.page, 'stopped');
    s = await state(a.page);
    assert.equal(s.params.language, 0);
    assert.deepEqual([...a.log, ...b.log].filter((l) => l.startsWith('pageerror')), []);
    await a.page.close();
    await b.page.close();
  });
});

describe('storage refused or cleared', () => {
  let session;
  before(async () => { session = await openBrowser(); });
  after(async () => { await session?.close(); });

  it('without IndexedDB the game starts, says once that it will not save, and plays on', async () => {
    const { page, log } = await phonePage(session);
    await page.evaluateOnNewDocument(() => {
      Object.defineProperty(window, 'indexedDB', { get: () => undefined, configurable: true });
    });
    await page.goto(session.url);
    await waitForGame(page);
    let s = await until(page, (x) => x.map && x.map.saveNotice.active);
    assert.equal(s.map.saveNotice.notice, 'noBrowserStorage');
    assert.equal(s.map.saveNotice.text, 'This browser keeps no data for the game: progress will not be saved.');
    await tap(page, 'storylanguageDropdown');
    await tap(page, 'storylanguageDropdown#1');
    s = await until(page, (x) => x.params.language === 1);
    assert.equal(s.params.language, 1, 'the game plays on');
    assert.deepEqual(s.saveNotices.raised, ['noBrowserStorage']);
    assert.deepEqual(log.filter((l) => l.startsWith('pageerror')), []);
    await page.close();
  });

  it('a refused save is told once and tried again until it is stored', async () => {
    const { page, log } = await phonePage(session);
    await page.goto(session.url);
    await waitForGame(page);
    await chooseLanguage(page, 1);
    // The storage refuses every write for a while, as a full disk or a browser's quota does.
    await page.evaluate(() => {
      window.realPut = IDBObjectStore.prototype.put;
      IDBObjectStore.prototype.put = function () { throw new DOMException('no room', 'QuotaExceededError'); };
    });
    const list = (await page.evaluate(() => Module.orvelLocate('storylanguageDropdown'))) ? 'storylanguageDropdown' : 'languageDropdown';
    await tap(page, list);
    await tap(page, `${list}#2`);
    let s = await until(page, (x) => x.map.saveNotice.active);
    assert.equal(s.map.saveNotice.notice, 'saveFailed');
    assert.equal(s.map.saveNotice.text, 'No se pudo guardar el progreso.');
    await page.waitForFunction(() => Module.orvelPage.storage.failed >= 2, { timeout: 20000 });  // tried again
    assert.equal(prefLanguage(await storedFiles(page)), 'language 1');

    await page.evaluate(() => { IDBObjectStore.prototype.put = window.realPut; });
    await page.waitForFunction(() => Module.orvelPage.idle(), { timeout: 40000 });
    assert.equal(prefLanguage(await storedFiles(page)), 'language 2', 'the refused write was stored at last');
    await chooseLanguage(page, 0);
    s = await state(page);
    assert.deepEqual(s.saveNotices.raised, ['saveFailed'], 'told once');
    assert.deepEqual(log.filter((l) => l.startsWith('pageerror')), []);
    await page.close();
  });

  it('site data cleared while playing: told once, the storage reopened and every file stored again', async () => {
    const { page, log } = await phonePage(session);
    await page.goto(session.url);
    await waitForGame(page);
    // A file written once and never again: only a tab that knows the storage lost it stores it again.
    await page.evaluate(() => {
      FS.writeFile('/libsdl/Orvel/Orvel/Keep.txt', 'kept');
      Module.orvelPage.persist();
    });
    await chooseLanguage(page, 1);
    assert.equal((await storedFiles(page))['Keep.txt'], 'kept');
    const cdp = await page.createCDPSession();
    await cdp.send('Storage.clearDataForOrigin', { origin: new URL(session.url).origin, storageTypes: 'indexeddb' });
    await frames(page, 10);
    assert.deepEqual(await storedFiles(page), {});

    await chooseLanguage(page, 2);
    const s = await until(page, (x) => x.map.saveNotice.active, 40000);
    assert.equal(s.map.saveNotice.notice, 'saveFailed');
    await page.waitForFunction(() => Module.orvelPage.idle() && Module.orvelPage.storage.failed > 0, { timeout: 30000 });
    const files = await storedFiles(page);
    assert.equal(prefLanguage(files), 'language 2');
    assert.equal(files['Keep.txt'], 'kept');
    await page.reload();
    await waitForGame(page);
    assert.equal((await state(page)).params.language, 2);
    assert.deepEqual(log.filter((l) => l.startsWith('pageerror')), []);
    await page.close();
  });
});
