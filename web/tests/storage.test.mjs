// Settings live in the page's storage: they survive a reload, a browser restart and, through the
// service worker, a reload with the server gone; a corrupt entry gives the defaults and a warning and is kept
// aside, never lost; a finished game stays in the history through a reload; the page is an
// installable app.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { control, launch, launchProfile, openGame, serve } from './harness.mjs';

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

const ready = page => page.waitForFunction(() => window.numbloom && window.numbloom.presents() > 0, null,
                                           { timeout: 15000 });

test('a setting survives a reload, a browser restart and an offline reload; the page is installable', async () => {
  const server = await serve();
  const profile = mkdtempSync(join(tmpdir(), 'numbloom-profile-'));
  let stopped = false, ctx = null;
  try {
    ctx = await launchProfile(profile, 'phone');
    let { page } = await openGame(null, server, 'phone', { prefs: 'keep', context: ctx });
    for (const line of ['wait 3.2', 'tap OpenHomeSettingPanel', 'tap Sound', 'tap CloseHomeSettingPanel'])
      assert.match(await control(page, line), /^ok/, line);
    assert.equal(await control(page, 'pref Sound'), 'ok 0');

    await page.reload();
    await ready(page);
    assert.equal(await control(page, 'pref Sound'), 'ok 0', 'after a reload');

    await ctx.close();
    ctx = await launchProfile(profile, 'phone');
    ({ page } = await openGame(null, server, 'phone', { prefs: 'keep', context: ctx }));
    assert.equal(await control(page, 'pref Sound'), 'ok 0', 'after the browser restarted');

    const cdp = await ctx.newCDPSession(page);
    const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors, []);

    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 10000 });
    const cache = await page.evaluate(async () => (await caches.keys()).filter(k => k.startsWith('numbloom-')));
    assert.equal(cache.length, 1, 'one cache, named for this build');

    await server.stop();
    stopped = true;
    await page.reload();
    await ready(page);
    assert.equal(await control(page, 'pref Sound'), 'ok 0', 'after a reload with the server gone');
    assert.match(await control(page, 'wait 3.2'), /^ok/);
    assert.equal(await control(page, 'panel'), 'ok HomePanel', 'the game plays offline');
  } finally {
    await ctx?.close();
    if (!stopped) await server.stop();
    rmSync(profile, { recursive: true, force: true });
  }
});

test('a corrupt settings entry starts on defaults with a warning and is kept aside', async () => {
  const server = await serve();
  const ctx = await browser.newContext({ viewport: { width: 412, height: 915 }, deviceScaleFactor: 2.625,
                                         hasTouch: true, serviceWorkers: 'block' });
  try {
    await ctx.addInitScript(() => {
      if (!sessionStorage.getItem('seeded')) {
        sessionStorage.setItem('seeded', '1');
        localStorage.setItem('numbloom.v1:bad', '{"ints": {"Sound": 0,');
      }
    });
    const { page, consoleLines } = await openGame(browser, server, 'phone', { prefs: 'bad', context: ctx });
    assert.equal(await control(page, 'pref Sound'), 'ok (unset)', 'defaults');
    assert.ok(consoleLines.some(l => l.startsWith('warning:') && /bad is corrupt.*kept aside as bad\.corrupt-/.test(l)),
              consoleLines.join('\n'));
    const kept = await page.evaluate(() => Object.keys(localStorage).filter(k => k.startsWith('numbloom.v1:bad.corrupt-'))
                                                 .map(k => localStorage.getItem(k)));
    assert.deepEqual(kept, ['{"ints": {"Sound": 0,']);
    // The next change writes a whole new entry beside the kept one.
    for (const line of ['wait 3.2', 'tap OpenHomeSettingPanel', 'tap Sound'])
      assert.match(await control(page, line), /^ok/, line);
    assert.equal(JSON.parse(await page.evaluate(() => localStorage.getItem('numbloom.v1:bad'))).ints.Sound, 0);
  } finally {
    await ctx.close();
    await server.stop();
  }
});

test('a finished game is kept in the page\'s storage: after a reload the grown-up corner counts it', async () => {
  const server = await serve();
  const ctx = await browser.newContext({ viewport: { width: 412, height: 915 }, deviceScaleFactor: 2.625,
                                         hasTouch: true, serviceWorkers: 'block' });
  try {
    let { page } = await openGame(browser, server, 'phone', { prefs: 'kept', context: ctx });
    // A Time game left alone: each of its ten questions runs out and the results panel opens.
    for (const line of ['wait 3.2', 'tap GoAdditionHomePanel', 'tap AdditionHomePanel/Mode6', 'wait 80',
                        'expect panel AdditionGameOverPanel'])
      assert.match(await control(page, line), /^ok/, line);
    const entries = await page.evaluate(() => Object.keys(localStorage).filter(k => k.startsWith('numbloom.v1:history')));
    assert.ok(entries.length >= 2, `the history's index and a month of games: ${entries}`);

    await page.reload();
    await ready(page);
    // The seeded start asks the gate's question of the corner's script.
    for (const line of ['wait 3.2', 'tap OpenHomeSettingPanel', 'tap OpenGrownUpCorner',
                        'expect text GateQuestion Tap forty-seven', 'tap GateOption4', 'expect visible GrownUpCorner',
                        'expect text Child0 Player', 'expect text Day0Games 1 game', 'tap PageFacts',
                        'expect text KnownHeading Known: 0'])
      assert.match(await control(page, line), /^ok/, line);
    assert.match(await control(page, 'text ShakyHeading'), /^ok Shaky: (\d+), practise next$/);
  } finally {
    await ctx.close();
    await server.stop();
  }
});
