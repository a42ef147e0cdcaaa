// Lets the game start without a network after its first visit: every file the page fetches from
// its own site is answered by the network when it can be, so an update shows at once, and kept,
// so that without a network the kept copy answers.
const CACHE = 'gleamore';
const SITE = ['./', 'index.html', 'site.js', 'site.css', 'gleamore.js', 'gleamore.wasm',
              'manifest.webmanifest', 'icon-192.png', 'icon-512.png', 'apple-touch-icon.png',
              'fonts/DejaVuSans.ttf', 'fonts/DejaVuSans-Bold.ttf', 'fonts/DejaVuSans-Oblique.ttf'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(SITE)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(self.clients.claim());
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) {
    return;
  }
  event.respondWith(
    fetch(request)
      .then((response) => {
        if (response.ok) {
          const copy = response.clone();
          event.waitUntil(caches.open(CACHE).then((cache) => cache.put(request, copy)));
        }
        return response;
      })
      .catch(() => caches.match(request, {ignoreSearch: true})
        .then((kept) => kept || Response.error())));
});
