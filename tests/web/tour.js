// Takes screenshots of the web build as a player sees it, on a phone (390 x 844 at 3x, touch) and
// on a desktop (1280 x 800, mouse): every main screen and the Main Menu's panels. Not a test: a
// person looks at the pictures. Usage: node tests/web/tour.js --site build/web --out DIR
'use strict';

const fs = require('fs');
const path = require('path');
const h = require('./harness');

const options = {site: 'build/web', out: 'build/web-tour'};
for (let i = 2; i < process.argv.length; i += 2) options[process.argv[i].replace(/^--/, '')] = process.argv[i + 1];

// Canvas centres of the controls pressed (1080 x 1920 units).
const kMainMenu = {Help: [96, 240], Settings: [244, 240], Offline: [392, 240], Backpack: [688, 240],
                   Stats: [836, 240], Camp: [82, 80], Expedition: [998, 80]};
// The away panel closes only through its OK button; the others close by their own button again.
const kAwayPanelOk = [540, 1490];
const kCamp = {Target: [540, 900], Shops: [135, 1390], Inventory: [405, 1390], Home: [90, 98],
               ShopExit: [988, 496]};

async function tour(browser, port, device, name) {
  const context = await browser.createBrowserContext();
  const page = await h.open(context, device);
  await page.goto(`http://127.0.0.1:${port}/index.html`);
  await page.waitForLine(/^first frame presented/);
  const box = await page.evaluate(() => {
    const r = document.getElementById('canvas').getBoundingClientRect();
    return {x: r.left, y: r.top, w: r.width, h: r.height};
  });
  const press = async ([x, y]) => {
    const px = box.x + (x * box.w) / 1080;
    const py = box.y + (y * box.h) / 1920;
    if (device.viewport.hasTouch) await page.touchscreen.tap(px, py); else await page.mouse.click(px, py);
    await new Promise((r) => setTimeout(r, 900));
  };
  const shot = (label) => page.screenshot({path: path.join(options.out, `${name}_${label}.png`)});
  await new Promise((r) => setTimeout(r, 3000));
  await shot('01_first_start');
  await press(kMainMenu.Help);
  await shot('02_main_menu');
  for (const [label, at] of [['03_settings', kMainMenu.Settings], ['04_offline', kMainMenu.Offline],
                             ['05_backpack', kMainMenu.Backpack], ['06_stats', kMainMenu.Stats]]) {
    await press(at);
    await shot(label);
    await press(at === kMainMenu.Offline ? kAwayPanelOk : at);
  }
  await press(kMainMenu.Camp);
  for (let i = 0; i < 12; ++i) await press(kCamp.Target);
  await shot('07_camp');
  await press(kCamp.Shops);
  await shot('08_shop');
  await press(kCamp.ShopExit);
  await press(kCamp.Home);
  await press(kMainMenu.Expedition);
  // The screens change with a fade: the picture is taken once it has settled.
  await new Promise((r) => setTimeout(r, 2000));
  await shot('09_expedition');
  const errors = page.lines.filter((l) => l.type === 'error');
  await context.close();
  return errors;
}

(async () => {
  fs.mkdirSync(options.out, {recursive: true});
  const server = await h.serve(path.resolve(options.site));
  const browser = await h.launch();
  const errors = [...await tour(browser, server.address().port, h.kPhone, 'phone'),
                  ...await tour(browser, server.address().port, h.kDesktop, 'desktop')];
  await browser.close();
  server.close();
  errors.forEach((e) => console.log('console error: ' + e.text));
  console.log(`screenshots in ${options.out}`);
})();
