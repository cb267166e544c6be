// What the browser tests share: Debian's chromium driven by puppeteer-core, the page served on
// 127.0.0.1, fingers on the screen through the browser's touch events, the game's own state
// (Module.orvelState) and where its buttons are (Module.orvelLocate), and PNG screenshots read
// back to check what they show.
import { existsSync, mkdtempSync, mkdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { inflateSync } from 'node:zlib';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';

import { serve } from '../../web/serve.mjs';

export const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
export const pageDir = process.env.ORVEL_WEB_DIR || path.join(root, 'build/web');
export const shotDir = process.env.ORVEL_WEB_SHOTS || path.join(root, 'build/web-test/screenshots');

const CHROMIUM = ['/usr/lib/chromium/chromium', '/usr/bin/chromium'];

// A browser with a profile of its own (storage and service worker kept across reloads), and the
// server of the page's folder (`sent` counts what it sent); `args`: more of chromium's switches.
export async function openBrowser(dir = pageDir, { args = [] } = {}) {
  const { server, url, sent } = await serve(dir, 0);
  const profile = mkdtempSync(path.join(tmpdir(), 'orvel-web-'));
  const executablePath = process.env.CHROMIUM || CHROMIUM.find((p) => existsSync(p));
  const browser = await puppeteer.launch({
    executablePath,
    headless: true,
    userDataDir: profile,
    // Root may not sandbox; WebGL runs on SwiftShader without a GPU.
    args: ['--no-sandbox', '--enable-unsafe-swiftshader', '--autoplay-policy=user-gesture-required', ...args],
  });
  return {
    browser, url, sent,
    async close() {
      await browser.close();
      server.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

// The page's console and errors, kept for a failing test's message.
export function watch(page) {
  const log = [];
  page.on('console', (m) => log.push(`console.${m.type()}: ${m.text()}`));
  page.on('pageerror', (e) => log.push(`pageerror: ${e.message}`));
  return log;
}

export async function waitForGame(page, timeout = 30000) {
  await page.waitForFunction(() => window.Module && Module.orvelPage && Module.orvelPage.firstFrameMs !== null,
                             { timeout, polling: 50 });
}

export const state = (page) => page.evaluate(() => Module.orvelState());

export async function frames(page, n) {
  const target = (await page.evaluate(() => Module.orvelPage.frames)) + n;
  // Asked again of a page that has just reloaded (its Module not yet whole): false there, not an error.
  await page.waitForFunction((t) => window.Module && Module.orvelPage && Module.orvelPage.frames >= t,
                             { polling: 'raf', timeout: 30000 }, target);
}

// Plays on until `check(state)` holds; the last state otherwise (the caller asserts on it).
export async function until(page, check, timeout = 30000) {
  const end = Date.now() + timeout;
  let s;
  for (;;) {
    s = await state(page);
    if (check(s) || Date.now() > end) return s;
    await frames(page, 2);
  }
}

export async function locate(page, what) {
  const p = await page.evaluate((w) => Module.orvelLocate(w), what);
  if (!p) throw new Error(`${what} is not on the screen`);
  return p;
}

// A tip that teaches stands over the battle and pauses it until the player closes it; the tests
// close it as a player would before they go on.
export async function closeTips(page) {
  for (let i = 0; i < 8; ++i) {
    const s = await state(page);
    if (!s.tips || !(s.tips.showing >= 0)) return;  // the tip on show, -1 for none
    await tap(page, 'tipCloseButton');
  }
}

// A finger pressed on `what` (a button or "world:X,Y"), held for a few frames, lifted.
export async function tap(page, what) {
  if (what !== 'tipCloseButton') await closeTips(page);
  const p = await locate(page, what);
  const finger = await page.touchscreen.touchStart(p.x, p.y);
  await frames(page, 3);
  await finger.end();
  await frames(page, 3);
}

// A finger from one point to another in `steps` moves, one every other frame.
export async function drag(page, from, to, steps = 10) {
  await closeTips(page);
  const finger = await page.touchscreen.touchStart(from.x, from.y);
  await frames(page, 3);
  for (let i = 1; i <= steps; i++) {
    await finger.move(from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps);
    await frames(page, 2);
  }
  await frames(page, 3);
  await finger.end();
  await frames(page, 3);
}

// The notice the page's shell shows over the game: its name, words and button; null when none.
export const notice = (page) => page.evaluate(() => {
  const box = document.getElementById('notice');
  if (!box || getComputedStyle(box).display === 'none') return null;
  const button = box.querySelector('button');
  return { name: Module.orvelPage.notice, text: box.querySelector('p').textContent,
           button: getComputedStyle(button).display === 'none' ? null : button.textContent };
});

export async function waitForNotice(page, name, timeout = 30000) {
  await page.waitForFunction((n) => window.Module && Module.orvelPage && Module.orvelPage.notice === n,
                             { timeout, polling: 50 }, name);
  return notice(page);
}

// A finger on the middle of a page element (the shell's own buttons).
export async function tapElement(page, selector) {
  const box = await page.$eval(selector, (e) => { const r = e.getBoundingClientRect(); return { x: r.x + r.width / 2, y: r.y + r.height / 2 }; });
  await page.touchscreen.tap(box.x, box.y);
}

// What the browser's storage holds of the data folder: file name (below SDL's folder) -> text,
// read straight from IndexedDB.
export const storedFiles = (page) => page.evaluate(() => new Promise((resolve, reject) => {
  const req = indexedDB.open('/libsdl');
  req.onerror = () => reject(req.error);
  req.onsuccess = () => {
    const db = req.result;
    if (!db.objectStoreNames.contains('FILE_DATA')) { db.close(); return resolve({}); }
    const out = {};
    const cursor = db.transaction('FILE_DATA').objectStore('FILE_DATA').openCursor();
    cursor.onsuccess = () => {
      const c = cursor.result;
      if (!c) { db.close(); return resolve(out); }
      if (c.value.contents) out[c.key.replace('/libsdl/Orvel/Orvel/', '')] = new TextDecoder().decode(c.value.contents);
      c.continue();
    };
  };
}));

// The scrambled records of a save file (each UTF-16 unit XOR 0x1F), as plain text lines.
export const records = (text) => (text || '').split('\n').filter(Boolean)
  .map((l) => Array.from(l, (ch) => String.fromCharCode(ch.charCodeAt(0) ^ 0x1F)).join(''));

// Until every write of the data folder has reached the browser's storage.
export async function stored(page) {
  await page.waitForFunction(() => Module.orvelPage.idle() && Module.orvelPage.storage.synced > 0, { timeout: 10000 });
}

export async function screenshot(page, name) {
  mkdirSync(shotDir, { recursive: true });
  const file = path.join(shotDir, `${name}.png`);
  const png = await page.screenshot({ type: 'png' });
  writeFileSync(file, png);
  return { file, image: decodePng(Buffer.from(png)) };
}

// ---- PNG read-back (8-bit RGB or RGBA, not interlaced: what chromium writes) -------------------

export function decodePng(buf) {
  let pos = 8, width = 0, height = 0, colorType = 0;
  const idat = [];
  while (pos < buf.length) {
    const len = buf.readUInt32BE(pos);
    const type = buf.toString('ascii', pos + 4, pos + 8);
    const data = buf.subarray(pos + 8, pos + 8 + len);
    if (type === 'IHDR') {
      width = data.readUInt32BE(0);
      height = data.readUInt32BE(4);
      if (data[8] !== 8 || data[12] !== 0) throw new Error('unexpected PNG: not 8-bit or interlaced');
      colorType = data[9];
    } else if (type === 'IDAT') idat.push(data);
    pos += 12 + len;
  }
  const bpp = colorType === 6 ? 4 : colorType === 2 ? 3 : 0;
  if (!bpp) throw new Error(`unexpected PNG colour type ${colorType}`);
  const raw = inflateSync(Buffer.concat(idat));
  const stride = width * bpp;
  const out = Buffer.alloc(width * height * 3);
  const prev = Buffer.alloc(stride), cur = Buffer.alloc(stride);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)];
    raw.copy(cur, 0, y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let i = 0; i < stride; i++) {
      const a = i >= bpp ? cur[i - bpp] : 0, b = prev[i], c = i >= bpp ? prev[i - bpp] : 0;
      let v = cur[i];
      if (filter === 1) v += a;
      else if (filter === 2) v += b;
      else if (filter === 3) v += (a + b) >> 1;
      else if (filter === 4) {
        const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
        v += pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      cur[i] = v & 255;
    }
    for (let x = 0; x < width; x++) cur.copy(out, (y * width + x) * 3, x * bpp, x * bpp + 3);
    cur.copy(prev);
  }
  return { width, height, rgb: out };
}

// The box of pixels brighter than the bars (black), and how varied the picture inside is.
export function pictureBox(image, threshold = 24) {
  const { width, height, rgb } = image;
  let x0 = width, y0 = height, x1 = -1, y1 = -1;
  for (let y = 0; y < height; y++)
    for (let x = 0; x < width; x++) {
      const i = (y * width + x) * 3;
      if (rgb[i] + rgb[i + 1] + rgb[i + 2] > threshold) {
        if (x < x0) x0 = x;
        if (x > x1) x1 = x;
        if (y < y0) y0 = y;
        if (y > y1) y1 = y;
      }
    }
  return { x: x0, y: y0, w: x1 - x0 + 1, h: y1 - y0 + 1 };
}

// Distinct colours in a coarse grid over the image: a blank or one-colour screen has a few.
export function colourCount(image) {
  const seen = new Set();
  const { width, height, rgb } = image;
  for (let y = 0; y < height; y += 4)
    for (let x = 0; x < width; x += 4) {
      const i = (y * width + x) * 3;
      seen.add(((rgb[i] >> 4) << 8) | ((rgb[i + 1] >> 4) << 4) | (rgb[i + 2] >> 4));
    }
  return seen.size;
}

// A save file's records scrambled as the game writes them (each UTF-16 unit XOR 0x1F).
export const scrambled = (lines) => lines.map((l) => Array.from(l, (ch) => String.fromCharCode(ch.charCodeAt(0) ^ 0x1F)).join('') + '\n').join('');

// Puts files (name below SDL's folder -> text) into the origin's storage before the game runs:
// from a plain file of the same origin, where no game plays.
export async function seedStorage(page, url, files) {
  await page.goto(new URL('manifest.webmanifest', url).href);
  await page.evaluate((files) => new Promise((resolve, reject) => {
    const req = indexedDB.open('/libsdl', 21);
    req.onupgradeneeded = () => {
      const store = req.result.createObjectStore('FILE_DATA');
      store.createIndex('timestamp', 'timestamp', { unique: false });
    };
    req.onerror = () => reject(req.error);
    req.onsuccess = () => {
      const tx = req.result.transaction('FILE_DATA', 'readwrite');
      const store = tx.objectStore('FILE_DATA');
      const now = new Date();
      for (const dir of ['/libsdl', '/libsdl/Orvel', '/libsdl/Orvel/Orvel']) store.put({ timestamp: now, mode: 16877 }, dir);
      for (const [name, text] of Object.entries(files))
        store.put({ timestamp: now, mode: 33206, contents: new TextEncoder().encode(text) }, `/libsdl/Orvel/Orvel/${name}`);
      tx.oncomplete = () => { req.result.close(); resolve(); };
      tx.onabort = () => reject(tx.error);
    };
  }), files);
}
