// Real input on the phone: touches at the buttons' rectangles, the browser's back button and
// Escape as the back key, the audio that starts with the first touch, and what leaves the game:
// a store link opens only past the grown-up gate, Share reaches the clipboard or the sheet.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { centreOf, control, launch, openGame, serve } from './harness.mjs';

let browser, server;
before(async () => { [browser, server] = await Promise.all([launch(), serve()]); });
after(async () => { await browser?.close(); await server?.stop(); });

const panel = page => control(page, 'panel');
const waitForPanel = (page, name) =>
  page.waitForFunction(n => window.numbloom.control('panel') === `ok ${n}`, name, { timeout: 8000 });

test('touches, the back button and Escape walk the screens; the first touch starts the sound', async () => {
  const { ctx, page } = await openGame(browser, server, 'phone', { prefs: 'touch' });
  try {
    await waitForPanel(page, 'HomePanel');  // the splash ends on the page's own clock
    assert.equal(await page.evaluate(() => window.numbloom.audioState()), 'none', 'no audio before a touch');

    const add = await centreOf(page, 'GoAdditionHomePanel');
    await page.touchscreen.tap(add.x, add.y);
    await waitForPanel(page, 'AdditionHomePanel');
    await page.waitForFunction(() => window.numbloom.audioState() === 'running', null, { timeout: 5000 });

    await page.goBack();  // the browser's back button
    await waitForPanel(page, 'HomePanel');
    assert.equal(await page.evaluate(() => history.state && history.state.numbloom), 'game',
                 'the page keeps its own history entry for the next back');

    const mul = await centreOf(page, 'GoMultiplicationHomePanel');
    await page.touchscreen.tap(mul.x, mul.y);
    await waitForPanel(page, 'MultiplicationHomePanel');
    await page.keyboard.press('Escape');
    await waitForPanel(page, 'HomePanel');

    // A touch that lands between buttons does nothing.
    await page.touchscreen.tap(3, 3);
    await page.waitForTimeout(300);
    assert.equal(await panel(page), 'ok HomePanel');
  } finally {
    await ctx.close();
  }
});

// The number the gate's question names ("Tap twenty-four").
function named(question) {
  const ones = ['zero', 'one', 'two', 'three', 'four', 'five', 'six', 'seven', 'eight', 'nine', 'ten', 'eleven',
                'twelve', 'thirteen', 'fourteen', 'fifteen', 'sixteen', 'seventeen', 'eighteen', 'nineteen'];
  const tens = { twenty: 20, thirty: 30, forty: 40, fifty: 50, sixty: 60, seventy: 70, eighty: 80, ninety: 90 };
  return question.toLowerCase().replace(/^ok tap /, '').split(/[- ]/)
                 .reduce((n, w) => n + (ones.includes(w) ? ones.indexOf(w) : tens[w] || 0), 0);
}

test('a store link opens only past the grown-up gate; Share puts the link on the clipboard', async () => {
  const ctx = await browser.newContext({ viewport: { width: 412, height: 915 }, deviceScaleFactor: 2.625,
                                         hasTouch: true, isMobile: true });
  await ctx.grantPermissions(['clipboard-read', 'clipboard-write']);
  // The store is out of reach here: a stand-in page answers for it.
  await ctx.route('https://play.google.com/**', route => route.fulfill({ contentType: 'text/html', body: 'store' }));
  const { page } = await openGame(browser, server, 'phone', { prefs: 'gate', context: ctx });
  try {
    await waitForPanel(page, 'HomePanel');
    const popups = [];
    ctx.on('page', p => popups.push(p));
    const rate = await centreOf(page, 'RateGame');
    await page.touchscreen.tap(rate.x, rate.y);
    await page.waitForFunction(() => window.numbloom.control('visible GrownUpGate') === 'ok true');
    assert.equal(popups.length, 0, 'nothing opens before the gate is answered');

    const want = named(await control(page, 'text GateQuestion'));
    let option = 0;
    for (let i = 1; i <= 4; ++i)
      if (await control(page, `text GateOption${i}`) === `ok ${want}`) option = i;
    assert.ok(option > 0, `no option shows ${want}`);
    const pick = await centreOf(page, `GateOption${option}`);
    const opened = ctx.waitForEvent('page', { timeout: 5000 });
    await page.touchscreen.tap(pick.x, pick.y);
    const store = await opened;
    assert.match(store.url(), /^https:\/\/play\.google\.com\/store\/apps\/details\?id=org\.numbloom\.game$/);
    await store.close();
    await page.waitForFunction(() => window.numbloom.control('visible GrownUpGate') === 'ok false');

    const share = await centreOf(page, 'ShareGame');
    await page.touchscreen.tap(share.x, share.y);
    if (await page.evaluate(() => !!navigator.share)) {
      await page.waitForFunction(() => window.numbloom.control('visible GrownUpGate') === 'ok true');
    } else {
      await page.waitForFunction(async () => (await navigator.clipboard.readText()).includes('details?id=org.numbloom.game'),
                                 null, { timeout: 5000 });
    }
  } finally {
    await ctx.close();
  }
});
