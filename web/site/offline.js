// SPDX-License-Identifier: MIT
// Served over http(s), the page keeps its files for use without the network.
"use strict";

if ("serviceWorker" in navigator && location.protocol.startsWith("http")) {
  navigator.serviceWorker.register("service-worker.js");
}
