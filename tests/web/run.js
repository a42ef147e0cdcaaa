// Plays the web build in headless Chromium with a phone's screen (390 x 844 at 3x, touch) and
// checks it against the Linux build. Usage:
//   node tests/web/run.js --site build/web --native build/release/app/gleamore [--shots DIR]
'use strict';

const assert = require('assert');
const childProcess = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const h = require('./harness');

const here = __dirname;
const options = {site: 'build/web', native: 'build/release/app/gleamore', shots: ''};
for (let i = 2; i < process.argv.length; i += 2) options[process.argv[i].replace(/^--/, '')] = process.argv[i + 1];

const kClock = 1800000000;
const kSeed = 3;
const fixture = fs.readFileSync(path.join(here, 'fixtures', 'PlayerData.json'), 'utf8');

// The save as IndexedDB holds it: what survives the tab, not the copy in memory.
function savedInIndexedDb(page, file = '/data/save/PlayerData.json') {
  return page.evaluate((file) => new Promise((resolve, reject) => {
    const open = indexedDB.open('/data');
    open.onerror = () => reject(new Error('no IndexedDB store /data'));
    open.onsuccess = () => {
      const get = open.result.transaction('FILE_DATA').objectStore('FILE_DATA').get(file);
      get.onsuccess = () => resolve(get.result ? new TextDecoder().decode(get.result.contents) : null);
      get.onerror = () => reject(get.error);
    };
  }), file);
}

// Writes files into the game's data folder and flushes them to IndexedDB, as a save would.
function writeSaved(page, files) {
  return page.evaluate((files) => new Promise((resolve, reject) => {
    for (const [file, text] of Object.entries(files)) {
      FS.mkdirTree(file.slice(0, file.lastIndexOf('/')));
      FS.writeFile(file, text);
    }
    FS.syncfs(false, (err) => (err ? reject(err) : resolve()));
  }), files);
}

// Runs a script of tests/web/scripts in the page and returns what it printed, up to "script exit".
async function script(page, port, name, query = '') {
  page.lines.length = 0;
  await page.goto(`http://127.0.0.1:${port}/index.html?script=tests/scripts/${name}${query}`);
  const exit = await page.waitForLine(/^script exit \d+$/);
  const printed = page.lines.map((l) => l.text);
  return {exit: Number(exit.split(' ')[2]), printed: printed.slice(0, printed.indexOf(exit))};
}

async function waitForFirstFrame(page) {
  return page.waitForLine(/^first frame presented/);
}

function errorsOf(page) {
  return page.lines.filter((l) => l.type === 'error').map((l) => l.text);
}

// Makes the page hidden or visible as a phone does when the app goes to the background.
function setHidden(page, hidden) {
  return page.evaluate((hidden) => {
    Object.defineProperty(document, 'visibilityState', {configurable: true, get: () => (hidden ? 'hidden' : 'visible')});
    Object.defineProperty(document, 'hidden', {configurable: true, get: () => hidden});
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
}

async function shot(page, name) {
  if (options.shots) {
    fs.mkdirSync(options.shots, {recursive: true});
    await page.screenshot({path: path.join(options.shots, name + '.png')});
  }
}

function runNative(script, dataDir, extra = []) {
  return childProcess.execFileSync(options.native,
    ['--headless', '--platform', 'Android', '--seed', String(kSeed), '--clock', String(kClock),
     '--data-dir', dataDir, '--script', script, ...extra], {encoding: 'utf8'});
}

const tests = [];
function test(name, body) { tests.push({name, body}); }

test('the page loads on a phone with no console error and shows its first frame', async (browser, port) => {
  const context = await browser.createBrowserContext();
  const page = await h.open(context, h.kPhone);
  const started = Date.now();
  await page.goto(`http://127.0.0.1:${port}/index.html`);
  const line = await waitForFirstFrame(page);
  console.log(`    ${line}; ${Date.now() - started} ms after navigation`);
  await new Promise((r) => setTimeout(r, 2500));
  await shot(page, 'phone_first_start');
  assert.deepStrictEqual(errorsOf(page), []);
  const fit = await page.evaluate(() => ({w: canvas.width, h: canvas.height, cw: canvas.clientWidth, ch: canvas.clientHeight, dpr: devicePixelRatio}));
  assert.strictEqual(fit.w, Math.round(fit.cw * fit.dpr), 'the drawing buffer is at the pixel ratio');
  assert.ok(Math.abs(fit.cw / fit.ch - 9 / 16) < 0.01, 'the canvas is 9:16');
  await context.close();
});

test('a scripted play saves what the Linux build saves, in IndexedDB, and a reload comes back to it', async (browser, port) => {
  const context = await browser.createBrowserContext();
  const page = await h.open(context, h.kPhone);
  // Both builds start from the same record.
  assert.strictEqual((await script(page, port, 'nothing.txt')).exit, 0);
  await writeSaved(page, {'/data/save/PlayerData.json': fixture});
  const played = await script(page, port, 'camp_play.txt', `&clock=${kClock}&seed=${kSeed}&platform=Android`);
  assert.strictEqual(played.exit, 0, played.printed.join('\n'));
  const web = await savedInIndexedDb(page);

  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'gleamore-web-test-'));
  fs.mkdirSync(path.join(folder, 'save'));
  fs.writeFileSync(path.join(folder, 'save', 'PlayerData.json'), fixture);
  runNative(path.join(here, 'scripts', 'camp_play.txt'), folder);
  const linux = fs.readFileSync(path.join(folder, 'save', 'PlayerData.json'), 'utf8');
  fs.rmSync(folder, {recursive: true, force: true});
  assert.ok(web, 'the save reached IndexedDB');
  if (web !== linux && process.env.GLEAMORE_WEB_KEEP) {
    fs.writeFileSync(process.env.GLEAMORE_WEB_KEEP + '.web.json', web);
    fs.writeFileSync(process.env.GLEAMORE_WEB_KEEP + '.linux.json', linux);
  }
  assert.strictEqual(web, linux, 'the web save is byte for byte the Linux one');

  // cat prints the save from the page's data folder, read back from IndexedDB on a new load.
  const shown = await script(page, port, 'show_save.txt', `&clock=${kClock}`);
  assert.strictEqual(shown.printed.join('\n'), linux.replace(/\n$/, ''));

  // The game without a script finds the same record after a reload.
  await writeSaved(page, {'/data/save/PlayerData.json': linux});
  page.lines.length = 0;
  await page.goto(`http://127.0.0.1:${port}/index.html`);
  await waitForFirstFrame(page);
  await new Promise((r) => setTimeout(r, 2500));
  await shot(page, 'phone_after_reload');
  assert.ok(!page.lines.some((l) => /No save or backup found|unreadable/.test(l.text)),
            page.lines.map((l) => l.text).join('\n'));
  const again = JSON.parse(await savedInIndexedDb(page));
  assert.strictEqual(again.gold, JSON.parse(linux).gold);
  assert.strictEqual(again.pickaxe_auto_tap, JSON.parse(linux).pickaxe_auto_tap);
  assert.deepStrictEqual(errorsOf(page), []);
  await context.close();
});

test('hiding the page saves, and showing it two hours later pays the time away once', async (browser, port) => {
  const context = await browser.createBrowserContext();
  const page = await h.open(context, h.kPhone);
  // The wall clock of the page, moved forward by the test.
  await page.evaluateOnNewDocument(() => {
    const real = Date.now.bind(Date);
    window.gleamoreTestShift = 0;
    Date.now = () => real() + window.gleamoreTestShift;
  });
  await page.goto(`http://127.0.0.1:${port}/index.html`);
  await waitForFirstFrame(page);
  await new Promise((r) => setTimeout(r, 3000));
  await setHidden(page, true);
  await new Promise((r) => setTimeout(r, 500));
  const before = JSON.parse(await savedInIndexedDb(page));
  const hiddenAt = Date.now() / 1000;
  assert.ok(Math.abs(Number(before.last_seen) - hiddenAt) < 5, 'hiding wrote last_seen');

  await page.evaluate(() => { window.gleamoreTestShift = 7200 * 1000; });
  await setHidden(page, false);
  await new Promise((r) => setTimeout(r, 1500));
  await shot(page, 'phone_time_away');
  await setHidden(page, true);
  await new Promise((r) => setTimeout(r, 500));
  const paid = JSON.parse(await savedInIndexedDb(page));
  assert.ok(paid.gold + paid.experience > before.gold + before.experience, 'the time away was paid');
  assert.ok(Number(paid.last_seen) >= Number(before.last_seen) + 7200);

  await setHidden(page, false);
  await new Promise((r) => setTimeout(r, 1500));
  await setHidden(page, true);
  await new Promise((r) => setTimeout(r, 500));
  const after = JSON.parse(await savedInIndexedDb(page));
  assert.strictEqual(after.gold, paid.gold, 'a second return without time away pays nothing');
  assert.strictEqual(after.experience, paid.experience);
  assert.deepStrictEqual(errorsOf(page), []);
  await context.close();
});

test('the web build exports the text the Linux build exports, and imports one the Linux build exported', async (browser, port) => {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'gleamore-web-test-'));
  fs.mkdirSync(path.join(folder, 'save'));
  fs.writeFileSync(path.join(folder, 'save', 'PlayerData.json'), fixture);
  runNative(path.join(here, 'scripts', 'export.txt'), folder);
  const exports = fs.readdirSync(path.join(folder, 'save')).filter((f) => /^export-.*\.txt$/.test(f));
  assert.strictEqual(exports.length, 1, 'the Linux build wrote one export file');
  const linuxText = fs.readFileSync(path.join(folder, 'save', exports[0]), 'utf8');
  fs.rmSync(folder, {recursive: true, force: true});
  assert.match(linuxText, /^GLEAMORE-SAVE-v[0-9]+:/);

  // The same record exported in the browser gives the same text, so either imports in the other.
  const context = await browser.createBrowserContext();
  const page = await h.open(context, h.kPhone);
  assert.strictEqual((await script(page, port, 'nothing.txt')).exit, 0);
  await writeSaved(page, {'/data/save/PlayerData.json': fixture});
  assert.strictEqual((await script(page, port, 'export.txt', `&clock=${kClock}&seed=${kSeed}&platform=Android`)).exit, 0);
  assert.strictEqual(await savedInIndexedDb(page, '/data/save/' + exports[0]), linuxText);
  await context.close();

  // A new player's game in the browser takes the Linux text, pasted, as a player does it.
  const fresh = await browser.createBrowserContext();
  const player = await h.open(fresh, h.kPhone);
  await player.goto(`http://127.0.0.1:${port}/index.html`);
  await waitForFirstFrame(player);
  await new Promise((r) => setTimeout(r, 3000));
  const box = await player.evaluate(() => {
    const r = document.getElementById('canvas').getBoundingClientRect();
    return {x: r.left, y: r.top, w: r.width, h: r.height};
  });
  const at = (x, y) => [box.x + (x * box.w) / 1080, box.y + (y * box.h) / 1920];
  const tap = async (x, y) => {
    await player.touchscreen.tap(...at(x, y));
    await new Promise((r) => setTimeout(r, 700));
  };
  await tap(96, 240);  // the help closed
  await tap(244, 240);  // Settings
  await player.evaluate((text) => {
    const data = new DataTransfer();
    data.setData('text/plain', text);
    window.dispatchEvent(new ClipboardEvent('paste', {clipboardData: data}));
  }, linuxText);
  await tap(870, 1650);  // Import Save
  await shot(player, 'phone_import_offer');
  await player.touchscreen.touchStart(...at(310, 1616));  // Yes, held
  for (let i = 0; i < 50; ++i) {
    await new Promise((r) => setTimeout(r, 100));
    if (i === 18) await shot(player, 'phone_import_held');
  }
  await player.touchscreen.touchEnd();
  await new Promise((r) => setTimeout(r, 1000));
  await setHidden(player, true);
  await new Promise((r) => setTimeout(r, 500));
  const imported = JSON.parse(await savedInIndexedDb(player));
  assert.strictEqual(imported.gold, JSON.parse(fixture).gold, 'the imported record is the Linux one');
  assert.deepStrictEqual(errorsOf(player), []);
  await fresh.close();
});

test('a damaged save in IndexedDB is kept aside and the backup restored, said on the console and the page', async (browser, port) => {
  const context = await browser.createBrowserContext();
  const page = await h.open(context, h.kPhone);
  assert.strictEqual((await script(page, port, 'nothing.txt')).exit, 0);
  await writeSaved(page, {
    '/data/save/PlayerData.json': '{"format_version": 1, "gold": ',
    '/data/save/backup/PlayerData.json': fixture,
  });
  page.lines.length = 0;
  await page.goto(`http://127.0.0.1:${port}/index.html`);
  await waitForFirstFrame(page);
  await page.waitForLine(/^Kept the unreadable save as \/data\/save\/PlayerData\.corrupt-\d+\.json/);
  await new Promise((r) => setTimeout(r, 3000));
  await shot(page, 'phone_damaged_save');
  const notice = await page.evaluate(() => !document.getElementById('notice').hidden && document.getElementById('notice').textContent);
  assert.match(notice || '', /Kept the unreadable save/);
  await setHidden(page, true);
  await new Promise((r) => setTimeout(r, 500));
  assert.strictEqual(JSON.parse(await savedInIndexedDb(page)).gold, JSON.parse(fixture).gold, 'the backup is the game now');
  const kept = await page.evaluate(() => FS.readdir('/data/save').filter((f) => /^PlayerData\.corrupt-/.test(f)));
  assert.strictEqual(kept.length, 1);
  assert.deepStrictEqual(errorsOf(page), []);
  await context.close();
});

test('a browser without IndexedDB says so on the page and still plays', async (browser, port) => {
  const context = await browser.createBrowserContext();
  const page = await h.open(context, h.kPhone);
  await page.evaluateOnNewDocument(() => { delete window.indexedDB; });
  await page.goto(`http://127.0.0.1:${port}/index.html`);
  await waitForFirstFrame(page);
  const notice = await page.evaluate(() => !document.getElementById('notice').hidden && document.getElementById('notice').textContent);
  assert.match(notice || '', /keeps no saved games/);
  await new Promise((r) => setTimeout(r, 4000));
  await shot(page, 'phone_no_storage');
  assert.deepStrictEqual(errorsOf(page), []);
  await context.close();
});

(async () => {
  const server = await h.serve(path.resolve(options.site), here);
  const port = server.address().port;
  const browser = await h.launch();
  let failed = 0;
  for (const t of tests) {
    try {
      await t.body(browser, port);
      console.log('ok   ' + t.name);
    } catch (e) {
      failed += 1;
      console.log('FAIL ' + t.name + '\n' + (e.stack || e));
    }
  }
  await browser.close();
  server.close();
  console.log(failed ? `${failed} of ${tests.length} web test(s) failed` : `all ${tests.length} web tests passed`);
  process.exit(failed ? 1 : 0);
})();
