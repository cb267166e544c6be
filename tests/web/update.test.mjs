// A new build reaches a returning player on a phone: the page offers to restart at a moment
// that loses nothing, and after the restart every file is the new build's.
import assert from 'node:assert/strict';
import { createHash } from 'node:crypto';
import { cpSync, mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, before, describe, it } from 'node:test';

import {
  closeTips, locate, openBrowser, pageDir, root, scrambled, screenshot, seedStorage, state, tap, tapElement, until, waitForGame, waitForNotice, watch,
} from './support.mjs';

const PHONE = { width: 412, height: 892, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
const MAP = 0, BATTLE = 1;

const RETURNING = {
  'SaveData.art': scrambled(['achievedLocationStatic 0', 'achievedSubLocationStatic 1', 'firstEverLoadIsDone True']),
  'PrefData.art': scrambled(['language 0']),
  'Settings.art': scrambled(['difficulty 0', 'difficultyChosen True', 'difficultyHint False']),
  'Checkpoint.json': readFileSync(path.join(root, 'tests/web/fixtures/Checkpoint.json'), 'utf8'),
};

// The next build, made from this one in place: its page carries a mark, and its worker lists the
// new files' sums under a new version, as a real build's would.
function nextBuild(dir) {
  const html = path.join(dir, 'orvel.html');
  writeFileSync(html, readFileSync(html, 'utf8').replace('<head>', '<head>\n<meta name="orvel-build" content="next">'));
  const sw = path.join(dir, 'sw.js');
  const text = readFileSync(sw, 'utf8');
  const line = /^const BUILD = (.*);$/m.exec(text);
  const build = JSON.parse(line[1]);
  for (const file of Object.keys(build.files))
    build.files[file] = createHash('sha256').update(readFileSync(path.join(dir, file))).digest('hex');
  build.version = createHash('sha256').update(Object.values(build.files).join('')).digest('hex').slice(0, 16);
  writeFileSync(sw, text.replace(line[0], `const BUILD = ${JSON.stringify(build)};`));
  return build.version;
}

// Every control named lies clear of the offer: a finger on it reaches the game.
async function clearOfOffer(page, names) {
  for (const name of names) {
    const p = await locate(page, name);
    const hit = await page.evaluate((x, y) => document.elementFromPoint(x, y)?.id, p.x, p.y);
    assert.equal(hit, 'canvas', `${name} lies under the offer`);
  }
}

describe('a new build', () => {
  let dir, session, page, log;
  before(async () => {
    dir = mkdtempSync(path.join(tmpdir(), 'orvel-build-'));
    for (const f of readdirSync(pageDir)) cpSync(path.join(pageDir, f), path.join(dir, f), { recursive: true });
    session = await openBrowser(dir);
    page = await session.browser.newPage();
    log = watch(page);
    await page.setViewport(PHONE);
    await seedStorage(page, session.url, RETURNING);
  });
  after(async () => {
    if (log.some((l) => l.startsWith('pageerror'))) console.log(log.join('\n'));
    await session?.close();
    rmSync(dir, { recursive: true, force: true });
  });

  it('reaches a returning player after the offer to restart', async () => {
    await page.goto(session.url);
    await waitForGame(page);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 30000 });
    const version = nextBuild(dir);
    await page.reload();
    await waitForGame(page);
    // The player looks at another app while the new build arrives: on this machine chromium's
    // work for the worker waits for as long as the phone-sized WebGL canvas redraws every frame
    // (SwiftShader, no GPU), where a phone's GPU leaves it free.
    const other = await session.browser.newPage();
    await other.bringToFront();
    await page.waitForFunction(() => Module.orvelPage.update !== null, { timeout: 60000, polling: 200 });
    await page.bringToFront();
    await other.close();
    let offer = await waitForNotice(page, 'update', 30000);
    assert.equal(offer.button, 'A new version is ready — restart');
    assert.equal((await state(page)).scene, MAP);
    await clearOfOffer(page, ['continueBattleButton', 'abandonBattleButton', 'settingsButton', 'codexButton']);
    await screenshot(page, 'phone-update');
    // Offered again in the kept battle's pause, and taken there: the restart loses nothing.
    await tap(page, 'continueBattleButton');
    const s = await until(page, (x) => x.scene === BATTLE && x.AttackWaves && x.AttackWaves.wavePause, 30000);
    assert.equal(s.checkpoint.battle.continued, true);
    offer = await waitForNotice(page, 'update', 30000);
    assert.equal(offer.button, 'A new version is ready — restart');
    await closeTips(page);
    await clearOfOffer(page, ['pauseButton', 'speedButton', 'bonusHitButton', 'interruptAttackWavePause', 'addUnitButton']);
    await screenshot(page, 'phone-update-pause');
    const restarted = page.waitForNavigation({ timeout: 60000 });
    await tapElement(page, '#notice button');
    await restarted;
    await waitForGame(page);
    assert.equal(await page.evaluate(() => document.querySelector('meta[name="orvel-build"]')?.content), 'next');
    assert.deepEqual(await page.evaluate(() => caches.keys()), [`orvel-${version}`]);
    const after = await until(page, (x) => x.checkpoint && x.checkpoint.map && x.checkpoint.map.panel);
    assert.equal(after.checkpoint.map.battleText, 'Village 1 — wave 4 of 16');
  });
});
