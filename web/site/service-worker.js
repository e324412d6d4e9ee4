// SPDX-License-Identifier: MIT
// Keeps the page's files, so that once loaded over http(s) it opens and
// computes without the network. The list of files and the version are
// written by web/tools/make_site.py.
"use strict";

const cacheName = "velmora-@VERSION@";
const files = "@FILES@";

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(cacheName).then((cache) => cache.addAll(files)));
  self.skipWaiting();
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys().then((names) => Promise.all(
    names.filter((name) => name.startsWith("velmora-") && name !== cacheName)
      .map((name) => caches.delete(name)))).then(() => self.clients.claim()));
});

// The site's own files from the cache, everything else as the browser would.
self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  event.respondWith(caches.open(cacheName).then((cache) =>
    cache.match(event.request, { ignoreSearch: true }).then((hit) => hit || fetch(event.request))));
});
