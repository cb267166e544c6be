// The page as a phone app, by touch: a battle continued on a phone with a notch keeps every
// control inside the safe area, and a reload just as a pause begins continues that pause; a
// first download cut off says so and goes on when the network is back; a screen of pixel ratio
// 2 without WebGL draws and takes touches alike; a phone held sideways is asked to turn.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { after, before, describe, it } from 'node:test';

import {
  closeTips, colourCount, frames, locate, openBrowser, pageDir, pictureBox, root, scrambled, screenshot, seedStorage,
  state, tap, until, waitForGame, waitForNotice, watch,
} from './support.mjs';

const PHONE = { width: 412, height: 892, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
const SIDEWAYS = { ...PHONE, width: 892, height: 412 };
const MAP = 0, BATTLE = 1;
const INSET = 48;

// A player past the story and the tutorial, in English, with a battle kept in the pause before
// wave 4 of the first village.
const RETURNING = {
  'SaveData.art': scrambled(['achievedLocationStatic 0', 'achievedSubLocationStatic 1', 'firstEverLoadIsDone True']),
  'PrefData.art': scrambled(['language 0']),
  'Settings.art': scrambled(['difficulty 0', 'difficultyChosen True', 'difficultyHint False']),
  'Checkpoint.json': readFileSync(path.join(root, 'tests/web/fixtures/Checkpoint.json'), 'utf8'),
};

const errors = (log) => log.filter((l) => l.startsWith('pageerror'));

describe('a battle on a phone', () => {
  let session, page, log;
  before(async () => {
    session = await openBrowser();
    page = await session.browser.newPage();
    log = watch(page);
    await page.setViewport(PHONE);
    await seedStorage(page, session.url, RETURNING);
    await page.goto(session.url);
    await waitForGame(page);
  });
  after(async () => {
    if (errors(log).length) console.log(log.join('\n'));
    await session?.close();
  });

  it('continues the kept battle from the map', async () => {
    let s = await until(page, (x) => x.checkpoint && x.checkpoint.map && x.checkpoint.map.panel);
    assert.equal(s.checkpoint.map.battleText, 'Village 1 — wave 4 of 16');
    await tap(page, 'continueBattleButton');
    s = await until(page, (x) => x.scene === BATTLE && x.AttackWaves && x.AttackWaves.wavePause, 30000);
    assert.equal(s.scene, BATTLE);
    assert.equal(s.checkpoint.battle.continued, true);
  });

  it('keeps every control inside the safe area of a phone with a 48 px notch', async () => {
    const cdp = await page.createCDPSession();
    await cdp.send('Emulation.setSafeAreaInsetsOverride', { insets: { top: INSET, topMax: INSET } });
    try {
      await frames(page, 20);
      const box = await page.evaluate(() => { const r = Module.canvas.getBoundingClientRect(); return { top: r.top, height: r.height }; });
      assert.equal(box.top, INSET, 'the game is laid out below the notch');
      const scale = Math.min(PHONE.width / 1080, box.height / 2340);
      for (const [name, size] of [['pauseButton', 112], ['speedButton', 112], ['bonusHitButton', 134], ['addUnitButton', 0]]) {
        const p = await locate(page, name);
        assert.ok(p.y - (size / 2) * scale >= INSET - 0.5, `${name} reaches up to ${p.y - (size / 2) * scale} px`);
      }
      const { image } = await screenshot(page, 'phone-notch');
      const drawn = pictureBox(image);
      assert.ok(drawn.y >= INSET * PHONE.deviceScaleFactor - 1, `drawn from ${drawn.y} device px down`);
      assert.ok(drawn.y + drawn.h <= image.height + 1);
      // A touch still lands where the button is drawn: the pause button pauses.
      await tap(page, 'pauseButton');
      const s = await until(page, (x) => x.paused);
      assert.equal(s.paused, true);
      await tap(page, 'resumeButton');
      await until(page, (x) => !x.paused);
    } finally {
      await cdp.send('Emulation.setSafeAreaInsetsOverride', { insets: {} });
    }
  });

  it('continues the newest pause after a reload made just as it began', async () => {
    await tap(page, 'speedButton');
    await tap(page, 'speedButton');
    let s = await until(page, (x) => x.gameSpeed === 3);
    assert.equal(s.gameSpeed, 3);
    const wavesLeft = s.AttackWaves.totalWavesLeft;
    // The page reloads in the very task that writes the next checkpoint.
    await page.evaluate(() => {
      const rename = FS.rename;
      FS.rename = function (from, to) {
        const r = rename.apply(this, arguments);
        if (/Checkpoint\.json$/.test(to)) location.reload();
        return r;
      };
    });
    const reloaded = page.waitForNavigation({ timeout: 180000 });
    let gone = false;
    reloaded.then(() => { gone = true; }, () => { gone = true; });
    await tap(page, 'interruptAttackWavePause');
    // A tip may come up in the wave and hold the battle; it is closed as a player would.
    while (!gone) {
      try {
        await closeTips(page);
        await frames(page, 10);
      } catch {
        break;  // the page went away under the call: the reload
      }
    }
    await reloaded;
    await waitForGame(page);
    s = await until(page, (x) => x.checkpoint && x.checkpoint.map && x.checkpoint.map.panel);
    assert.equal(s.checkpoint.map.battleText, 'Village 1 — wave 5 of 16', 'the pause that began before the reload');
    await tap(page, 'continueBattleButton');
    s = await until(page, (x) => x.scene === BATTLE && x.AttackWaves && x.AttackWaves.wavePause, 30000);
    assert.equal(s.AttackWaves.totalWavesLeft, wavesLeft - 1);
    assert.deepEqual(errors(log), []);
  });
});

describe('a first download cut off', () => {
  let session;
  before(async () => { session = await openBrowser(); });
  after(async () => { await session?.close(); });

  it('says so and loads the game when the network is back', async () => {
    const page = await session.browser.newPage();
    await page.setViewport(PHONE);
    await page.setRequestInterception(true);
    let cut = true;
    page.on('request', (r) => {
      if (cut && r.url().includes('orvel.data')) {
        page.setOfflineMode(true).then(() => r.abort('internetdisconnected'));
      } else {
        r.continue();
      }
    });
    await page.goto(session.url);
    const said = await waitForNotice(page, 'offline');
    assert.equal(said.text, 'The connection was lost. The game goes on loading when the network is back.');
    assert.equal(await page.evaluate(() => Module.orvelPage.firstFrameMs), null);
    cut = false;
    await page.setOfflineMode(false);
    await waitForGame(page, 60000);
    const s = await state(page);
    assert.equal(s.scene, MAP);
    await page.close();
  });
});

describe('the shape and pixels of the screen', () => {
  it('draws and takes touches alike at pixel ratio 2 without WebGL', async () => {
    const session = await openBrowser(pageDir, { args: ['--disable-webgl', '--disable-3d-apis'] });
    try {
      const page = await session.browser.newPage();
      const log = watch(page);
      await page.setViewport(PHONE);
      await page.goto(session.url);
      await waitForGame(page);
      assert.equal(await page.evaluate(() => !!document.createElement('canvas').getContext('webgl')), false);
      await frames(page, 20);
      const { image } = await screenshot(page, 'phone-no-webgl');
      const box = pictureBox(image);
      assert.ok(box.w >= image.width - 4 && box.h >= image.height - 6, `the game covers ${box.w} x ${box.h} of ${image.width} x ${image.height}`);
      assert.ok(colourCount(image) > 200);
      // The language list is a small target: it opens and takes its option where they are drawn.
      await tap(page, 'storylanguageDropdown');
      await tap(page, 'storylanguageDropdown#2');
      const s = await until(page, (x) => x.params.language === 2);
      assert.equal(s.params.language, 2);
      assert.deepEqual(errors(log), []);
    } finally {
      await session.close();
    }
  });

  it('asks for the phone to be turned while it is held sideways, in the player’s language', async () => {
    const session = await openBrowser();
    try {
      const page = await session.browser.newPage();
      await page.setViewport(PHONE);
      await seedStorage(page, session.url, { ...RETURNING, 'PrefData.art': scrambled(['language 1']) });
      await page.goto(session.url);
      await waitForGame(page);
      await tap(page, 'continueBattleButton');
      await until(page, (x) => x.scene === BATTLE && x.AttackWaves && x.AttackWaves.wavePause, 30000);
      await tap(page, 'interruptAttackWavePause');
      let s = await until(page, (x) => x.AttackWaves.attackWaveIsOn);
      assert.equal(s.paused, false);
      await page.setViewport(SIDEWAYS);
      const asked = await waitForNotice(page, 'turn');
      assert.equal(asked.text, 'Поверните телефон вертикально, чтобы играть');
      s = await until(page, (x) => x.paused);
      assert.equal(s.paused, true, 'the battle waits while the phone is on its side');
      await screenshot(page, 'phone-turn');
      await page.setViewport(PHONE);
      await page.waitForFunction(() => Module.orvelPage.notice === null, { timeout: 10000 });
    } finally {
      await session.close();
    }
  });
});
