// The game's service worker: keeps this build's files so that the game starts without a
// network after the first visit. Each build has its own cache (the build writes its name
// and files in); a new build's worker fills its cache, then the old one is dropped.
var CACHE = 'gassy-street-/*GS_BUILD*/';
var FILES = /*GS_FILES*/[];

self.addEventListener('install', function (event) {
  event.waitUntil(caches.open(CACHE).then(function (cache) {
    return cache.addAll(FILES);
  }).then(function () {
    return self.skipWaiting();
  }));
});

self.addEventListener('activate', function (event) {
  event.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (name) {
      return name.indexOf('gassy-street-') === 0 && name !== CACHE;
    }).map(function (name) {
      return caches.delete(name);
    }));
  }));
});

// This build's files from its cache (the page with any parameters is the one page), the
// rest from the network.
self.addEventListener('fetch', function (event) {
  var request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(caches.open(CACHE).then(function (cache) {
    return cache.match(request, { ignoreSearch: request.mode === 'navigate' });
  }).then(function (kept) {
    return kept || fetch(request);
  }));
});
