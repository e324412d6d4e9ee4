// SPDX-License-Identifier: MIT
// Served over http(s), the page keeps its files for use without the network
// and can be added to a phone's home screen. Opened from a file it can do
// neither, and a browser refuses it the manifest, so it is not named there.
"use strict";

if (location.protocol.startsWith("http")) {
  const manifest = document.createElement("link");
  manifest.rel = "manifest";
  manifest.href = "manifest.webmanifest";
  document.head.append(manifest);
  if ("serviceWorker" in navigator) navigator.serviceWorker.register("service-worker.js");
}
