// Keeps the page's files so that it opens without a network once it has been loaded (and can live
// on the home screen). web.sh writes the build's version in place of @VERSION@: a new build is a
// new cache, and the old one goes when the new worker takes over.
const cacheName = 'tinta-@VERSION@';
const files = ['./', 'index.html', 'index.js', 'index.wasm', 'index.data', 'manifest.webmanifest', 'icon.png'];

self.addEventListener('install', event => {
    event.waitUntil(caches.open(cacheName).then(cache => cache.addAll(files)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', event => {
    event.waitUntil(caches.keys()
        .then(names => Promise.all(names.filter(name => name !== cacheName).map(name => caches.delete(name))))
        .then(() => self.clients.claim()));
});

// The kept copy first: every file of a build is fixed, and a new build comes with a new worker.
self.addEventListener('fetch', event => {
    if (event.request.method !== 'GET') return;
    event.respondWith(caches.open(cacheName)
        .then(cache => cache.match(event.request, {ignoreSearch: true}))
        .then(kept => kept || fetch(event.request)));
});
