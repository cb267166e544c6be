// Replays in the page on a phone, by touch only: a battle lost at ×3 is saved from the report as
// a file (a Blob download); in the map's Replays list a file that is no replay is refused with
// the player's message, and the downloaded file, chosen through the page's file input, is
// watched to its verdict.
import assert from 'node:assert/strict';
import { mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, before, describe, it } from 'node:test';

import {
  colourCount, frames, openBrowser, scrambled, screenshot, seedStorage, state, tap, until, waitForGame, watch,
} from './support.mjs';

const PHONE = { width: 412, height: 892, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
const MAP = 0, BATTLE = 1;
const MATCHED = 'This replay plays exactly as it was recorded.';

// A player past the story and the tutorial, in English, on Classic.
const RETURNING = {
  'SaveData.art': scrambled(['achievedLocationStatic 0', 'achievedSubLocationStatic 1', 'firstEverLoadIsDone True']),
  'PrefData.art': scrambled(['language 0']),
  'Settings.art': scrambled(['difficulty 0', 'difficultyChosen True', 'difficultyHint False', 'tips False']),
};

const errors = (log) => log.filter((l) => l.startsWith('pageerror'));

// A finger on `what` while the page's file chooser opens; the chooser then takes `file`.
async function chooseThrough(page, what, file) {
  const [chooser] = await Promise.all([page.waitForFileChooser({ timeout: 10000 }), tap(page, what)]);
  assert.ok(!chooser.isMultiple(), 'one file at a time');
  await chooser.accept([file]);
}

describe('replays on a phone', () => {
  let session, page, log, downloads;
  before(async () => {
    downloads = mkdtempSync(path.join(tmpdir(), 'orvel-downloads-'));
    session = await openBrowser();
    page = await session.browser.newPage();
    log = watch(page);
    await page.setViewport(PHONE);
    const cdp = await page.createCDPSession();
    await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
    await seedStorage(page, session.url, RETURNING);
    await page.goto(session.url);
    await waitForGame(page);
  });
  after(async () => {
    if (errors(log).length) console.log(log.join('\n'));
    await session?.close();
    rmSync(downloads, { recursive: true, force: true });
  });

  it('saves the replay of a lost battle from the report as a file', async () => {
    let s = await until(page, (x) => x.scene === MAP && x.map && x.map.subLocationPointsOnMap[0].active);
    const village = s.map.subLocationPointsOnMap[0];
    await tap(page, `world:${village.x},${village.y}`);
    s = await until(page, (x) => x.scene === BATTLE && x.gameSpeed !== undefined, 30000);
    await tap(page, 'speedButton');
    await tap(page, 'speedButton');
    // Nothing defends the castle: the first walls burn within half a minute of the game.
    s = await until(page, (x) => x.reportShown, 60000);
    assert.equal(s.reportShown, true);
    assert.equal(s.replayFiles.available, true, 'the page hands files over');
    const saved = s.replay.lastSaved.split('/').pop();
    assert.match(saved, /^\d{8}-\d{6}-\d\d\.orvr$/);
    await tap(page, 'replayDownloadButton');
    const deadline = Date.now() + 10000;
    while (!readdirSync(downloads).includes(saved) && Date.now() < deadline) await frames(page, 5);
    assert.deepEqual(readdirSync(downloads), [saved], 'the file under its own name');
    const bytes = readFileSync(path.join(downloads, saved));
    assert.equal(bytes.subarray(0, 4).toString('latin1'), 'ORVR');
  });

  it('refuses a file that is no replay from the Replays list, in the player\'s words', async () => {
    await tap(page, 'reportMapButton');
    await until(page, (x) => x.scene === MAP && x.map, 30000);
    await tap(page, 'replaysButton');
    let s = await until(page, (x) => x.replayList && x.replayList.open);
    const bad = path.join(downloads, 'holiday.orvr');
    writeFileSync(bad, 'not a replay at all, only words');
    await chooseThrough(page, 'replaysOpenFile', bad);
    s = await until(page, (x) => x.replayFiles.notice !== '');
    assert.equal(s.replayFiles.notice, 'This file is not a replay of Orvel.');
    assert.equal(s.replayFiles.watch.active, false);
    assert.equal(s.scene, MAP, 'the list stays');
    rmSync(bad);
  });

  it('watches the chosen replay to its verdict', async () => {
    const [saved] = readdirSync(downloads);
    await chooseThrough(page, 'replaysOpenFile', path.join(downloads, saved));
    let s = await until(page, (x) => x.replayFiles.watch.active && x.scene === BATTLE, 30000);
    assert.equal(s.replayFiles.notice, '');
    await until(page, (x) => x.replayFiles.watch.frame > 60 * 6);
    await frames(page, 2);
    const { image } = await screenshot(page, 'phone-replay-watched');
    assert.ok(colourCount(image) > 200, 'the battle is drawn under the replay\'s controls');
    for (let i = 0; i < 3; i++) await tap(page, 'replaySpeedButton');  // ×8
    s = await until(page, (x) => x.replayFiles.watch.verdict !== '', 60000);
    assert.equal(s.replayFiles.watch.verdict, MATCHED);
    assert.equal(s.replayFiles.watch.frame, s.replayFiles.watch.frames);
    await tap(page, 'replayExitButton');
    s = await until(page, (x) => x.scene === MAP && !x.replayFiles.watch.active, 30000);
    assert.equal(s.scene, MAP);
  });
});
