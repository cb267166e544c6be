// The game's page in Debian's headless chromium, played as a person plays it on a phone: with
// fingers (touch events, never the mouse) through the first-run story, the tutorial's first
// steps, summons and a drag that merges two equal heroes; then a reload keeps the progress and
// the language, the difficulty is chosen on the map, and a reload with no network comes from the
// service worker with all of it. Each step is checked
// through the game's own state and by screenshots; a wide desktop window shows the game between
// bars. Needs the page built by scripts/build-web (scripts/test-web builds it and runs this).
import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';

import {
  colourCount, drag, frames, locate, openBrowser, pictureBox, screenshot, state, stored, tap, until,
  waitForGame, watch,
} from './support.mjs';

const PHONE = { width: 412, height: 892, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
const DESKTOP = { width: 1280, height: 720, deviceScaleFactor: 1 };
const STORY_PICTURES = 'world:0,20';
const MAP = 0, BATTLE = 1;

// Two heroes a drag can merge: same type, same level, neither frozen.
function equalPair(heroes) {
  for (let i = 0; i < heroes.length; i++)
    for (let j = i + 1; j < heroes.length; j++) {
      const a = heroes[i], b = heroes[j];
      if (a._unitType === b._unitType && a._unitMergeLevel === b._unitMergeLevel && !a.isBlocked && !b.isBlocked)
        return [a, b];
    }
  return null;
}

const hasCyrillic = (text) => /[\u0400-\u04FF]/.test(text);

describe('the page on a phone', () => {
  let session, page, log;
  let relaxed;  // the difficulty chosen on the map

  before(async () => {
    session = await openBrowser();
    page = await session.browser.newPage();
    log = watch(page);
    await page.setViewport(PHONE);
    await page.goto(session.url);
    await waitForGame(page);
  });

  after(async () => {
    if (log.some((l) => l.startsWith('pageerror'))) console.log(log.join('\n'));
    await session?.close();
  });

  it('opens on the first-run story, filling the phone screen', async () => {
    const s = await state(page);
    assert.equal(s.scene, MAP);
    assert.equal(s.map.story.storyCanvas, true);
    assert.equal(s.map.story.storyStep, 0);
    assert.equal(s.map.story.storyText, 'Kingdom of Orvel! \r\nA truly mighty was it!');
    assert.equal(s.params.firstEverLoadIsDone, false);
    const { image } = await screenshot(page, 'phone-1-story');
    const box = pictureBox(image);
    assert.ok(box.w >= image.width - 4 && box.h >= image.height - 6, `the game covers ${box.w} x ${box.h} of ${image.width} x ${image.height}`);
    assert.ok(colourCount(image) > 200, 'the story picture is drawn');
  });

  it('starts the sound with the first touch, and the story is heard', async () => {
    // A phone's browser holds the sound until a gesture; headless chromium never does, so the
    // page is put in that state first.
    await page.evaluate(() => Module.SDL2.audioContext.suspend());
    assert.equal(await page.evaluate(() => Module.SDL2.audioContext.state), 'suspended');
    await tap(page, 'storylanguageDropdown');  // opens the story's language list
    await frames(page, 5);
    assert.equal(await page.evaluate(() => Module.SDL2.audioContext.state), 'running');
    // What the game mixes reaches the browser's audio: the story's music is not silence.
    const level = await page.evaluate(async () => {
      const ctx = Module.SDL2.audioContext;
      const meter = ctx.createAnalyser();
      Module.SDL2.audio.scriptProcessorNode.connect(meter);
      const wave = new Float32Array(meter.fftSize);
      let peak = 0;
      for (let i = 0; i < 20; i++) {
        await new Promise((r) => setTimeout(r, 50));
        meter.getFloatTimeDomainData(wave);
        for (const v of wave) peak = Math.max(peak, Math.abs(v));
      }
      return peak;
    });
    assert.ok(level > 0.01, `the loudest sample heard is ${level}`);
  });

  it("switches the story to Russian from its own list, and stores the choice", async () => {
    await tap(page, 'storylanguageDropdown#1');
    const s = await until(page, (x) => x.params.language === 1);
    assert.equal(s.params.language, 1);
    assert.ok(hasCyrillic(s.map.story.storyText), s.map.story.storyText);
    await stored(page);
    assert.deepEqual((await state(page)).saveFiles.pref.records, ['language 1']);
  });

  it('goes through the fourteen pictures of the story, one touch each', async () => {
    for (let step = 1; step <= 14; step++) {
      await tap(page, STORY_PICTURES);
      const s = await until(page, (x) => x.map.story.storyStep === step && !x.map.story.isStoryPictureChangeOn);
      assert.equal(s.map.story.storyStep, step, `after touch ${step}`);
    }
    await screenshot(page, 'phone-2-story-end');
    // No scrolling, zooming or selecting came with the touches.
    const page_ = await page.evaluate(() => ({ x: scrollX, y: scrollY, scale: visualViewport.scale, selected: String(getSelection()) }));
    assert.deepEqual(page_, { x: 0, y: 0, scale: 1, selected: '' });
  });

  it('starts the tutorial battle with the fifteenth touch and stores the finished story', async () => {
    await tap(page, STORY_PICTURES);
    const s = await until(page, (x) => x.scene === BATTLE && x.tutorStep >= 1, 30000);
    assert.equal(s.scene, BATTLE);
    assert.equal(s.params.isTutor, true);
    assert.equal(s.params.firstEverLoadIsDone, true);
    await stored(page);
    assert.ok((await state(page)).saveFiles.data.records.includes('firstEverLoadIsDone True'));
    // Progress exists: the page asks the browser once to keep its storage.
    assert.equal(await page.evaluate(() => Module.orvelPage.storage.persistAsked), true);
    await screenshot(page, 'phone-3-tutorial');
  });

  it("follows the tutorial's first steps: the mana tip, summons and towers", async () => {
    await tap(page, 'tutorMessageOkButton');
    let s = await until(page, (x) => x.interactable.addUnitButton);
    assert.equal(s.tutorStep, 1);
    const before = s.energy;
    const price = s.energyToNextUnitAdd;
    await tap(page, 'addUnitButton');
    s = await until(page, (x) => x.playerUnits.length === 1);
    assert.equal(s.playerUnits.length, 1, 'a summon puts a hero on the castle');
    assert.equal(s.energy, before - price, 'the summon costs its price');
    await tap(page, 'addUnitButton');
    s = await until(page, (x) => x.tutorStep === 2);
    assert.equal(s.playerUnits.length, 2);
    for (let i = 1; i <= 8; i++) {
      await tap(page, 'addCastleTileButton');
      s = await until(page, (x) => x.castleTiles.length === 2 + i);
      assert.equal(s.castleTiles.length, 2 + i, `tower ${i}`);
    }
    s = await until(page, (x) => x.tutorStep === 3);
    for (let i = 3; i <= 10; i++) {
      await tap(page, 'addUnitButton');
      s = await until(page, (x) => x.playerUnits.length === i);
      assert.equal(s.playerUnits.length, i, `summon ${i}`);
    }
    s = await until(page, (x) => x.gameIsOn);
    assert.equal(s.gameIsOn, true, 'the fight begins');
    await screenshot(page, 'phone-4-ten-heroes');
  });

  it('lets a second finger cancel a drag, the hero going back to its tile', async () => {
    const s = await state(page);
    const [a, b] = equalPair(s.playerUnits);
    const from = await locate(page, `world:${a.x},${a.y}`);
    const to = await locate(page, `world:${b.x},${b.y}`);
    const first = await page.touchscreen.touchStart(from.x, from.y);
    await frames(page, 3);
    for (let i = 1; i <= 5; i++) {
      await first.move(from.x + (to.x - from.x) * i / 10, from.y + (to.y - from.y) * i / 10);
      await frames(page, 2);
    }
    const second = await page.touchscreen.touchStart(20, 20);
    await frames(page, 30);
    await first.end();
    await second.end();
    const back = await until(page, (x) => x.playerUnits.some((h) => Math.abs(h.x - a.x) < 0.01 && Math.abs(h.y - a.y) < 0.01));
    assert.equal(back.playerUnits.length, 10, 'nothing merged');
    assert.ok(back.playerUnits.some((h) => Math.abs(h.x - a.x) < 0.01 && Math.abs(h.y - a.y) < 0.01), 'the hero is back on its tile');
  });

  it('merges two equal heroes with a drag of one onto the other', async () => {
    const s = await state(page);
    const pair = equalPair(s.playerUnits);
    assert.ok(pair, 'ten heroes of five types hold an equal pair');
    const [a, b] = pair;
    await drag(page, await locate(page, `world:${a.x},${a.y}`), await locate(page, `world:${b.x},${b.y}`));
    const merged = await until(page, (x) => x.playerUnits.length === 9);
    assert.equal(merged.playerUnits.length, 9);
    const onB = merged.playerUnits.find((h) => Math.abs(h.x - b.x) < 0.01 && Math.abs(h.y - b.y) < 0.01);
    assert.ok(onB, 'a hero stands where the second one stood');
    assert.equal(onB._unitMergeLevel, a._unitMergeLevel + 1, 'one level up');
    await screenshot(page, 'phone-5-merged');
  });

  it('comes back after a reload with the finished story and the Russian texts', async () => {
    await stored(page);
    await page.reload();
    await waitForGame(page);
    const s = await state(page);
    assert.equal(s.scene, MAP);
    assert.equal(s.params.firstEverLoadIsDone, true);
    assert.equal(s.params.language, 1);
    assert.equal(s.map.story.storyCanvas, false, 'no story the second time');
    assert.ok(hasCyrillic(s.map.title), s.map.title);
    await frames(page, 30);
    const { image } = await screenshot(page, 'phone-6-map-after-reload');
    assert.ok(colourCount(image) > 200, 'the map is drawn');
  });

  it('asks for the difficulty on the map once, and stores the answer', async () => {
    const before = await until(page, (x) => x.settings && !x.settings.difficultyChosen);
    await tap(page, 'chooseRelaxedButton');
    const s = await until(page, (x) => x.settings.difficultyChosen);
    assert.equal(s.settings.difficultyChosen, true);
    assert.notEqual(s.settings.difficulty, before.settings.difficulty, 'the relaxed game is chosen');
    relaxed = s.settings.difficulty;
    await stored(page);
  });

  it('plays with no network from the service worker', async () => {
    await page.waitForFunction(() => navigator.serviceWorker && navigator.serviceWorker.controller !== null, { timeout: 20000 });
    // The worker took the copies the page had downloaded: each large file came once.
    for (const file of ['/orvel.data', '/orvel.wasm', '/orvel.js'])
      assert.equal(session.sent.whole[file], 1, `${file} sent whole ${session.sent.whole[file]} times`);
    await page.setOfflineMode(true);
    try {
      const response = await page.reload();
      assert.ok(response.fromServiceWorker(), 'the page came from the service worker');
      await waitForGame(page);
      const s = await state(page);
      assert.equal(s.scene, MAP);
      assert.equal(s.params.language, 1);
      assert.equal(s.params.firstEverLoadIsDone, true);
      assert.equal(s.settings.difficulty, relaxed);
      assert.equal(s.settings.difficultyChosen, true);
      await frames(page, 30);
      const { image } = await screenshot(page, 'phone-7-offline');
      assert.ok(colourCount(image) > 200, 'the map is drawn offline');
    } finally {
      await page.setOfflineMode(false);
    }
  });

  it('offers itself for the home screen: a portrait, full-screen app with its icon', async () => {
    const manifest = await page.evaluate(async () => {
      const href = document.querySelector('link[rel=manifest]').href;
      const m = await (await fetch(href)).json();
      const icons = await Promise.all(m.icons.map(async (icon) => {
        const bitmap = await createImageBitmap(await (await fetch(new URL(icon.src, href))).blob());
        return { sizes: icon.sizes, drawn: `${bitmap.width}x${bitmap.height}` };
      }));
      return { display: m.display, orientation: m.orientation, start: m.start_url, icons };
    });
    assert.equal(manifest.display, 'fullscreen');
    assert.equal(manifest.orientation, 'portrait');
    assert.equal(manifest.start, './orvel.html');
    assert.ok(manifest.icons.some((i) => i.sizes === '512x512' && i.drawn === '512x512'), JSON.stringify(manifest.icons));
    assert.ok(manifest.icons.every((i) => i.sizes === i.drawn), JSON.stringify(manifest.icons));
  });

  it('shows the game between bars in a wide desktop window, with no word about turning it', async () => {
    // A browser of its own: on the phone's origin this would be a second tab.
    const desktop = await openBrowser();
    const wide = await desktop.browser.newPage();
    const wideLog = watch(wide);
    await wide.setViewport(DESKTOP);
    await wide.goto(desktop.url);
    await waitForGame(wide);
    await frames(wide, 30);
    assert.equal(await wide.evaluate(() => Module.orvelPage.notice), null);
    const { image } = await screenshot(wide, 'desktop-wide-map');
    const box = pictureBox(image);
    const expected = DESKTOP.height * 1080 / 2340;
    assert.ok(Math.abs(box.w - expected) <= 3, `the game is ${box.w} px wide, ${Math.round(expected)} expected`);
    assert.ok(Math.abs(box.x - (DESKTOP.width - box.w) / 2) <= 2, `centred: from x = ${box.x}`);
    assert.ok(box.h >= DESKTOP.height - 2, `the full height: ${box.h}`);
    assert.equal(wideLog.filter((l) => l.startsWith('pageerror')).length, 0, wideLog.join('\n'));
    await desktop.close();
  });

  it('raised no page errors', () => {
    assert.deepEqual(log.filter((l) => l.startsWith('pageerror')), []);
  });
});
