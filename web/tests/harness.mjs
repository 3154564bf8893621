// What the browser tests share: a small static server for the built page (gzip as a real host
// serves it, stoppable for the offline tests), Debian's Chromium through playwright-core, the
// phone and tablet they emulate, and the desktop game's replies to compare the page's with.
import { chromium } from 'playwright-core';
import { execFileSync, spawnSync } from 'node:child_process';
import { createServer } from 'node:http';
import { existsSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { gzipSync } from 'node:zlib';

export const ROOT = resolve(new URL('../..', import.meta.url).pathname);
export const PAGE = resolve(process.env.NUMBLOOM_PAGE || join(ROOT, 'build/web/web'));
export const DESKTOP = resolve(process.env.NUMBLOOM_DESKTOP || join(ROOT, 'build/release/numbloom'));
export const OUT = resolve(process.env.NUMBLOOM_WEB_OUT || join(ROOT, 'build/web/browser'));
export const SCRIPTS = join(ROOT, 'scripts/shots');

export const DEVICES = {
  phone: { viewport: { width: 412, height: 915 }, deviceScaleFactor: 2.625, hasTouch: true, isMobile: true },
  tablet: { viewport: { width: 820, height: 1180 }, deviceScaleFactor: 2, hasTouch: true, isMobile: true },
  // The desktop's scripted window, for replies that name pixels.
  window: { viewport: { width: 540, height: 960 }, deviceScaleFactor: 1 },
};

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.wasm': 'application/wasm',
  '.woff2': 'font/woff2', '.png': 'image/png', '.svg': 'image/svg+xml', '.webmanifest': 'application/manifest+json',
  '.json': 'application/json',
};

// Serves `dir` on 127.0.0.1 at a free port. Every response is gzipped when the browser asks, and
// marked no-cache, so each cold load really downloads. stop() closes it (the offline tests).
export async function serve(dir = PAGE, extra = {}) {
  const zipped = new Map();
  const server = createServer((req, res) => {
    const path = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    if (extra[path] !== undefined) {
      res.writeHead(200, { 'Content-Type': TYPES[extname(path)], 'Cache-Control': 'no-cache' }).end(extra[path]);
      return;
    }
    let file = normalize(join(dir, path));
    if (file !== dir && !file.startsWith(dir + sep)) { res.writeHead(403).end(); return; }
    if (path.endsWith('/')) file = join(file, 'index.html');
    if (!existsSync(file)) { res.writeHead(404).end(); return; }
    let body = readFileSync(file);
    const headers = { 'Content-Type': TYPES[extname(file)] || 'application/octet-stream', 'Cache-Control': 'no-cache' };
    if (/\bgzip\b/.test(req.headers['accept-encoding'] || '')) {
      if (!zipped.has(file)) zipped.set(file, gzipSync(body, { level: 9 }));
      body = zipped.get(file);
      headers['Content-Encoding'] = 'gzip';
    }
    res.writeHead(200, headers).end(body);
  });
  await new Promise(r => server.listen(0, '127.0.0.1', r));
  const url = `http://127.0.0.1:${server.address().port}/`;
  return {
    url,
    stop: () => new Promise(r => { server.closeAllConnections(); server.close(r); }),
  };
}

export function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  const found = spawnSync('sh', ['-c', 'command -v chromium || command -v chromium-browser'], { encoding: 'utf8' });
  const path = found.stdout.trim();
  if (!path) throw new Error('no chromium on PATH (apt-get install chromium) and CHROMIUM is not set');
  return path;
}

// Without the background-networking flags Chromium keeps calling out to a closed network.
const ARGS = ['--disable-gpu', '--no-first-run', '--disable-background-networking', '--disable-component-update',
              '--disable-sync', '--autoplay-policy=user-gesture-required'];
export async function launch() {
  return chromium.launch({ executablePath: chromiumPath(), args: ARGS });
}

// A browser with a profile on the disk, as a user's is (an installable app, storage that
// outlives the browser); closing the context closes that browser.
export async function launchProfile(dir, device) {
  return chromium.launchPersistentContext(dir, { executablePath: chromiumPath(), args: ARGS, ...DEVICES[device] });
}

// A page of the game at a device, with its console kept. `prefs` names the stored settings, so
// tests never share them.
export async function openGame(browser, server, device, { prefs = 'test', context = null, query = '' } = {}) {
  const ctx = context || await browser.newContext({ ...DEVICES[device] });
  const page = ctx.pages()[0] || await ctx.newPage();
  const consoleLines = [];
  page.on('console', m => consoleLines.push(`${m.type()}: ${m.text()}`));
  page.on('pageerror', e => consoleLines.push(`pageerror: ${e.message}`));
  await page.goto(`${server.url}?seed=1&ads=off&prefs=${prefs}${query}`);
  await page.waitForFunction(() => window.numbloom && window.numbloom.presents() > 0, null, { timeout: 15000 });
  return { ctx, page, consoleLines };
}

export const control = (page, line) => page.evaluate(l => window.numbloom.control(l), line);

// The lines of a script, as the desktop reads them.
export function scriptLines(path) {
  const text = readFileSync(path, 'utf8');
  const lines = text.split('\n');
  if (lines[lines.length - 1] === '') lines.pop();
  return lines;
}

// The desktop game's replies to a whole script, run as ctest runs it; shot paths as "shots/NAME".
const desktopReplies = new Map();
export function desktopTranscript(script) {
  if (desktopReplies.has(script)) return desktopReplies.get(script);
  if (!existsSync(DESKTOP)) throw new Error(`${DESKTOP} is missing: build the release preset first`);
  const dir = mkdtempSync(join(tmpdir(), 'numbloom-web-'));
  try {
    const out = execFileSync(DESKTOP, ['--offscreen', '--ads', 'off', '--seed', '1', '--prefs', join(dir, 'prefs.json'),
                                       '--script', script, '--shots', join(dir, 'shots')],
                             { encoding: 'utf8', env: { ...process.env, SDL_AUDIODRIVER: 'dummy',
                                                        DBUS_SESSION_BUS_ADDRESS: 'unix:path=/nonexistent' },
                               stdio: ['ignore', 'pipe', 'ignore'] });
    const replies = out.split('\n').filter((l, i, a) => i < a.length - 1 || l !== '')
                       .map(l => l.split(join(dir, 'shots') + '/').join('shots/'));
    desktopReplies.set(script, replies);
    return replies;
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

// Writes the page's kept shots (data URLs by "shots/NAME.png") into dir.
export async function saveShots(page, dir) {
  const shots = await page.evaluate(() => window.numbloom.takeShots());
  mkdirSync(dir, { recursive: true });
  for (const [path, url] of Object.entries(shots))
    writeFileSync(join(dir, path.replace(/^shots\//, '')), Buffer.from(url.split(',')[1], 'base64'));
  return Object.keys(shots).length;
}

// The centre of a shown object in CSS pixels, from the game's own tree (a read: the page's clock
// keeps running).
export async function centreOf(page, name) {
  const tree = JSON.parse((await control(page, 'dump')).replace(/^ok /, ''));
  let found = null;
  const walk = (node, path) => {
    const here = path ? `${path}/${node.name || ''}` : node.name || '';
    if (!found && node.rect && (node.name === name || here.endsWith(`/${name}`))) found = node;
    for (const c of node.children || []) walk(c, here);
  };
  for (const o of tree.objects || []) walk(o, '');
  if (!found) throw new Error(`${name} is not in the tree`);
  const dpr = await page.evaluate(() => window.devicePixelRatio);
  const [x, y, w, h] = found.rect;
  return { x: (x + w / 2) / dpr, y: (y + h / 2) / dpr };
}

export function median(values) {
  const s = [...values].sort((a, b) => a - b);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
}
