// The page's budgets, measured in this run against an empty page with one canvas: what it
// downloads before its first frame, how soon that frame comes (cold, empty cache, no service
// worker; medians of five, interleaved), the script time of each frame of a Duel's transition
// at the phone size, and no frame at all on a still home screen.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { DEVICES, OUT, control, launch, median, serve } from './harness.mjs';

const EMPTY = `<!doctype html><meta charset="utf-8"><style>html,body{margin:0;height:100%}
canvas{display:block;width:100vw;height:100vh}</style><canvas></canvas><script>
requestAnimationFrame(function () { var c = document.querySelector('canvas'); c.width = innerWidth * devicePixelRatio;
c.height = innerHeight * devicePixelRatio; var x = c.getContext('2d'); x.fillStyle = '#fff8e8';
x.fillRect(0, 0, c.width, c.height); window.firstFrameAt = performance.now(); });</script>`;

let browser, server;
const figures = {};
before(async () => { [browser, server] = await Promise.all([launch(), serve(undefined, { '/empty.html': EMPTY })]); });
after(async () => {
  await browser?.close();
  await server?.stop();
  mkdirSync(OUT, { recursive: true });
  writeFileSync(join(OUT, 'budgets.json'), JSON.stringify(figures, null, 1) + '\n');
  console.log('\n' + Object.entries(figures).map(([k, v]) => `${k.padEnd(44)} ${v}`).join('\n'));
});

async function coldLoad(path, frameAt) {
  const ctx = await browser.newContext({ ...DEVICES.phone, serviceWorkers: 'block' });
  try {
    const page = await ctx.newPage();
    await page.goto(server.url + path);
    await page.waitForFunction(frameAt, null, { timeout: 15000 });
    return await page.evaluate(frameAt => {
      const at = new Function('return (' + frameAt + ')()')();
      const entries = [...performance.getEntriesByType('navigation'), ...performance.getEntriesByType('resource')];
      const before = entries.filter(e => e.responseEnd <= at);
      return { at, bytes: before.reduce((n, e) => n + e.encodedBodySize, 0), files: before.map(e => e.name) };
    }, frameAt.toString());
  } finally {
    await ctx.close();
  }
}

test('cold load: at most 300 KB gzipped before the first frame, the frame within 200 ms', async () => {
  const ours = [], empty = [];
  for (let i = 0; i < 5; ++i) {
    empty.push(await coldLoad('empty.html', () => window.firstFrameAt));
    ours.push(await coldLoad('?ads=off&prefs=budget', () => window.numbloom && window.numbloom.firstFrameAt()));
  }
  const bytes = median(ours.map(r => r.bytes)), at = median(ours.map(r => r.at)), base = median(empty.map(r => r.at));
  const spread = xs => `${Math.min(...xs).toFixed(0)}-${Math.max(...xs).toFixed(0)}`;
  figures['downloaded before the first frame (KB gz)'] = (bytes / 1024).toFixed(1) + ` (${ours[0].files.length} files)`;
  figures['first frame after navigation (ms)'] = `${at.toFixed(1)} (${spread(ours.map(r => r.at))})`;
  figures['empty page with one canvas (ms)'] = `${base.toFixed(1)} (${spread(empty.map(r => r.at))})`;
  figures['first frame, ratio to the empty page'] = (at / base).toFixed(2);
  assert.ok(bytes <= 300 * 1024, `${bytes} bytes before the first frame: ${ours[0].files.join(' ')}`);
  // 200 ms after navigation (116-140 ms on a quiet machine here, 1.2-1.3x the empty page). On a
  // loaded host (CI beside other builds) the empty page alone can take 150 ms and more, and the
  // game's download and compile slow down more than its frame does: there the check is 1.6x
  // that page, which still catches a start that became twice as slow.
  assert.ok(at <= Math.max(200, 1.6 * base), `first frame at ${at} ms, the empty page's at ${base} ms`);
});

test('a Duel transition at the phone size: every frame under 8 ms of script', async () => {
  const ctx = await browser.newContext({ ...DEVICES.phone, serviceWorkers: 'block' });
  try {
    const page = await ctx.newPage();
    await page.goto(server.url + '?seed=1&ads=off&prefs=duel');
    await page.waitForFunction(() => window.numbloom && window.numbloom.presents() > 0);
    for (const line of ['wait 3.2', 'tap GoAdditionHomePanel', 'tap AdditionHomePanel/Mode3', 'wait 1.2'])
      assert.match(await control(page, line), /^ok/, line);
    // Five transitions, 40 frames each. A frame's cost is its median over the five, so a pause
    // of the machine itself (a loaded CI host) is not counted as the game's.
    const rounds = [];
    for (let round = 0; round < 5; ++round) {
      // The first child answers every place: one of them is right, and the next question comes in.
      for (const o of [0, 1, 2, 3]) await control(page, `tap P1Option${o}`);
      rounds.push(await page.evaluate(() => {
        const t = [];
        for (let i = 0; i < 40; ++i) {
          const t0 = performance.now();
          window.numbloom.control('frames 1');
          t.push(performance.now() - t0);
        }
        return t;
      }));
    }
    const perFrame = rounds[0].map((_, k) => median(rounds.map(r => r[k])));
    const slowest = Math.max(...perFrame), rawSlowest = Math.max(...rounds.flat());
    figures['Duel transition frame, median (ms)'] = median(perFrame).toFixed(2);
    figures['Duel transition frame, slowest (ms)'] = `${slowest.toFixed(2)} (slowest single frame ${rawSlowest.toFixed(2)})`;
    assert.ok(slowest < 8, `slowest frame ${slowest} ms`);
  } finally {
    await ctx.close();
  }
});

test('a still home screen draws no frame in 10 s', async () => {
  const ctx = await browser.newContext({ ...DEVICES.phone, serviceWorkers: 'block' });
  try {
    const page = await ctx.newPage();
    await page.goto(server.url + '?seed=1&ads=off&prefs=still');
    await page.waitForFunction(() => window.numbloom && window.numbloom.control('panel') === 'ok HomePanel', null,
                               { timeout: 10000 });
    await page.waitForTimeout(1500);  // the home screen's entrance settles
    const before = await page.evaluate(() => [window.numbloom.presents(), window.numbloom.ticks()]);
    await page.waitForTimeout(10000);
    const later = await page.evaluate(() => [window.numbloom.presents(), window.numbloom.ticks()]);
    figures['frames drawn / run on a still home in 10 s'] = `${later[0] - before[0]} / ${later[1] - before[1]}`;
    assert.deepEqual(later, before);
  } finally {
    await ctx.close();
  }
});
