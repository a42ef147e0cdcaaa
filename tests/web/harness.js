// What every web test shares: a static server for the site on 127.0.0.1 (a free port of its own),
// headless Chromium from Debian with a phone's or a desktop's screen, and the page's console.
'use strict';

const fs = require('fs');
const http = require('http');
const path = require('path');
const puppeteer = require('puppeteer-core');

const kTypes = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css',
  '.wasm': 'application/wasm', '.json': 'application/json', '.webmanifest': 'application/manifest+json',
  '.png': 'image/png', '.ttf': 'font/ttf', '.txt': 'text/plain; charset=utf-8',
};

// Serves `root`, and the scripts of `extra` under /tests/ (the scripted plays).
function serve(root, extra) {
  const server = http.createServer((request, response) => {
    const url = new URL(request.url, 'http://127.0.0.1');
    let file = decodeURIComponent(url.pathname);
    let base = root;
    if (file.startsWith('/tests/') && extra) {
      base = extra;
      file = file.slice('/tests'.length);
    }
    if (file.endsWith('/')) file += 'index.html';
    const full = path.join(base, path.normalize(file));
    if (!full.startsWith(path.resolve(base))) {
      response.writeHead(403).end();
      return;
    }
    fs.readFile(full, (error, data) => {
      if (error) {
        response.writeHead(404).end();
        return;
      }
      response.writeHead(200, {'Content-Type': kTypes[path.extname(full)] || 'application/octet-stream'});
      response.end(data);
    });
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

const kPhone = {
  viewport: {width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true},
  userAgent: 'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) ' +
             'Chrome/120.0 Mobile Safari/537.36',
};
const kDesktop = {
  viewport: {width: 1280, height: 800, deviceScaleFactor: 1, isMobile: false, hasTouch: false},
  userAgent: 'Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0 Safari/537.36',
};

function launch() {
  const args = ['--headless=new', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
                '--disable-background-networking', '--disable-component-update', '--disable-sync',
                '--no-first-run', '--disable-dev-shm-usage'].concat(process.env.GLEAMORE_WEB_AUTOPLAY ? ['--autoplay-policy=no-user-gesture-required'] : []).concat(process.env.GLEAMORE_WEB_JSFLAGS ? ['--js-flags=' + process.env.GLEAMORE_WEB_JSFLAGS] : []).concat(process.env.GLEAMORE_WEB_LOG ? ['--enable-logging=stderr', '--v=' + process.env.GLEAMORE_WEB_LOG] : []);
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return puppeteer.launch({executablePath: process.env.CHROMIUM || '/usr/bin/chromium', headless: true,
                           args, protocolTimeout: 240000, dumpio: !!process.env.GLEAMORE_WEB_DUMPIO});
}

// A page with the device emulated and every console line kept, in order.
async function open(browser, device) {
  const page = await browser.newPage();
  await page.emulate(device);
  const lines = [];
  page.on('console', (message) => lines.push({type: message.type(), text: message.text()}));
  page.on('pageerror', (error) => lines.push({type: 'error', text: String(error)}));
  page.lines = lines;
  page.waitForLine = async (pattern, timeout = 120000) => {
    const deadline = Date.now() + timeout;
    for (;;) {
      const found = lines.find((l) => pattern.test(l.text));
      if (found) return found.text;
      if (Date.now() > deadline) {
        throw new Error('no console line like ' + pattern + ' in ' + timeout + ' ms; last lines:\n' +
                        lines.slice(-15).map((l) => l.type + ': ' + l.text).join('\n'));
      }
      await new Promise((r) => setTimeout(r, 50));
    }
  };
  return page;
}

module.exports = {serve, launch, open, kPhone, kDesktop};
