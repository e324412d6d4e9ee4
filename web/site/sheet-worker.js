// SPDX-License-Identifier: MIT
// The program of the worker that computes a CSV file beside the page. The
// page loads this file as a script and starts the function below in a worker
// of its own, together with the module (see sheet.js): a worker started from
// a file of the site itself cannot be had where the page is opened from a
// file.
"use strict";

function velmoraSheetWorker() {
  // Pieces of the result go to the browser's blob store as they come, so
  // that neither the module's memory nor the worker's grows with the file.
  const progressInterval = 100;  // ms between two progress reports

  self.onmessage = async (event) => {
    const file = event.data.file;
    const reader = new FileReaderSync();
    const parts = [];
    let core = null;
    let reported = 0;
    core = await createVelmoraCore({
      sheetRead(offset, data, size) {
        const end = Math.min(file.size, offset + size);
        if (offset >= end) return 0;
        const bytes = new Uint8Array(reader.readAsArrayBuffer(file.slice(offset, end)));
        core.HEAPU8.set(bytes, data);
        return bytes.length;
      },
      sheetWrite(data, size) {
        parts.push(new Blob([core.HEAPU8.subarray(data, data + size)]));
      },
      sheetProgress(read, total) {
        const now = Date.now();
        if (now - reported < progressInterval) return;
        reported = now;
        self.postMessage({ progress: total > 0 ? read / total : 0 });
      },
    });
    const outcome = core.UTF8ToString(core._velmora_convert_sheet(file.size));
    const [kind, first, ...rest] = outcome.split(" ");
    if (kind === "ok") {
      self.postMessage({ result: new Blob(parts, { type: "text/csv" }),
                         rows: Number(first), failedRows: Number(rest[0]),
                         memory: core.HEAPU8.length });
    } else {
      self.postMessage({ error: rest.join(" "), line: Number(first) });
    }
  };
}
