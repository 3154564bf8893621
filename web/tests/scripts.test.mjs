// The same .nbs scripts drive the desktop and the page: every reply the page gives must be the
// desktop's, line for line, at the phone and the tablet. The page's shots are kept for looking at.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { readdirSync } from 'node:fs';
import { join } from 'node:path';
import { OUT, SCRIPTS, control, desktopTranscript, launch, openGame, saveShots, scriptLines, serve } from './harness.mjs';

let browser, server;
before(async () => { [browser, server] = await Promise.all([launch(), serve()]); });
after(async () => { await browser?.close(); await server?.stop(); });

// Every script, those of the corner and the mastery map too: the page writes their made-up
// history (`history ...`) into its own store, as the desktop does into SQLite.
const scripts = readdirSync(SCRIPTS).filter(n => n.endsWith('.nbs')).sort();

for (const device of (process.env.NUMBLOOM_DEVICES || 'phone,tablet').split(',')) {
  for (const name of scripts) {
    test(`${name} at the ${device}: the desktop's replies`, async () => {
      const script = join(SCRIPTS, name);
      const want = desktopTranscript(script);
      const { ctx, page, consoleLines } = await openGame(browser, server, device, { prefs: `${device}-${name}` });
      try {
        const got = [];
        for (const line of scriptLines(script)) {
          got.push(await control(page, line));
          if (got[got.length - 1].startsWith('error')) break;  // the desktop stops there too
        }
        for (let i = 0; i < Math.max(want.length, got.length); ++i)
          assert.equal(got[i], want[i], `line ${i + 1} of ${name}: "${scriptLines(script)[i]}"`);
        const shots = await saveShots(page, join(OUT, 'shots', device, name.replace(/\.nbs$/, '')));
        assert.ok(shots > 0 || !want.some(l => l.startsWith('ok shots/')), 'the page kept no shots');
        assert.deepEqual(consoleLines.filter(l => l.startsWith('pageerror') || l.startsWith('error')), []);
      } finally {
        await ctx.close();
      }
    });
  }
}
