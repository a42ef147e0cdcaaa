// Measures the web build (a measuring script, not a test): the compressed size of what the page
// downloads, the time to its first frame beside an empty WebGL page's, the busy time per frame in
// a Camp tap storm and the wasm heap at its peak. Usage: node tests/web/figures.js --site build/web
'use strict';

const fs = require('fs');
const path = require('path');
const zlib = require('zlib');
const h = require('./harness');

const options = {site: 'build/web', runs: '5'};
for (let i = 2; i < process.argv.length; i += 2) options[process.argv[i].replace(/^--/, '')] = process.argv[i + 1];
const site = path.resolve(options.site);

const kDownloaded = ['index.html', 'site.js', 'site.css', 'gleamore.js', 'gleamore.wasm', 'manifest.webmanifest',
                     'icon-192.png', 'fonts/DejaVuSans.ttf', 'fonts/DejaVuSans-Bold.ttf', 'fonts/DejaVuSans-Oblique.ttf'];
const kEmptyPage = '<!doctype html><canvas id="c" width="1170" height="2079"></canvas><script>' +
  'const gl = document.getElementById("c").getContext("webgl"); gl.clearColor(0.1, 0.1, 0.1, 1);' +
  'requestAnimationFrame(() => { gl.clear(gl.COLOR_BUFFER_BIT); requestAnimationFrame(() => console.log("first frame presented")); });' +
  '</script>';

const median = (xs) => xs.slice().sort((a, b) => a - b)[Math.floor(xs.length / 2)];

async function firstFrame(browser, url) {
  const context = await browser.createBrowserContext();
  const page = await h.open(context, h.kPhone);
  const started = Date.now();
  await page.goto(url);
  await page.waitForLine(/^first frame presented/);
  const ms = Date.now() - started;
  await context.close();
  return ms;
}

(async () => {
  let raw = 0;
  let gzipped = 0;
  for (const file of kDownloaded) {
    const bytes = fs.readFileSync(path.join(site, file));
    raw += bytes.length;
    gzipped += zlib.gzipSync(bytes, {level: 9}).length;
  }
  console.log(`transfer: ${(gzipped / 1048576).toFixed(2)} MiB gzipped (${(raw / 1048576).toFixed(2)} MiB raw)`);

  fs.mkdirSync(path.join(site, 'figures'), {recursive: true});
  fs.writeFileSync(path.join(site, 'figures', 'empty.html'), kEmptyPage);
  const server = await h.serve(site);
  const port = server.address().port;
  const browser = await h.launch();
  const game = [];
  const empty = [];
  for (let i = 0; i < Number(options.runs); ++i) {
    game.push(await firstFrame(browser, `http://127.0.0.1:${port}/index.html`));
    empty.push(await firstFrame(browser, `http://127.0.0.1:${port}/figures/empty.html`));
  }
  console.log(`first frame: ${median(game)} ms (median of ${game.length}), empty WebGL canvas ${median(empty)} ms, ` +
              `${(median(game) / median(empty)).toFixed(2)}x`);

  // A Camp tap storm: 20 taps a second for twelve seconds, then the game's own frame report.
  const context = await browser.createBrowserContext();
  const page = await h.open(context, h.kPhone);
  await page.goto(`http://127.0.0.1:${port}/index.html?report=frames`);
  await page.waitForLine(/^first frame presented/);
  await new Promise((r) => setTimeout(r, 3000));
  const box = await page.evaluate(() => {
    const r = document.getElementById('canvas').getBoundingClientRect();
    return {x: r.left, y: r.top, w: r.width, h: r.height};
  });
  const at = (x, y) => [box.x + (x * box.w) / 1080, box.y + (y * box.h) / 1920];
  await page.touchscreen.tap(...at(96, 240));  // closes the help
  await new Promise((r) => setTimeout(r, 500));
  await page.touchscreen.tap(...at(82, 80));  // the Camp
  await new Promise((r) => setTimeout(r, 2000));
  page.lines.length = 0;
  const until = Date.now() + 12000;
  while (Date.now() < until) {
    await page.touchscreen.tap(...at(540, 900));
    await new Promise((r) => setTimeout(r, 50));
  }
  const report = page.lines.map((l) => l.text).filter((t) => /busy/.test(t)).pop();
  console.log(`tap storm frame report: ${report || '(none)'}`);
  const heap = await page.evaluate(() => wasmMemory.buffer.byteLength);
  console.log(`wasm heap at its peak: ${(heap / 1048576).toFixed(1)} MiB`);
  await context.close();
  await browser.close();
  server.close();
  fs.rmSync(path.join(site, 'figures'), {recursive: true, force: true});
})();
