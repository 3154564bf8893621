// Real input on the phone: touches at the buttons' rectangles, the browser's back button and
// Escape as the back key, and the audio that starts with the first touch.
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
