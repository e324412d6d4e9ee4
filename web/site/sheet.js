// SPDX-License-Identifier: MIT
// Many cases: a CSV file chosen or dropped on the page is computed by the
// sheet engine in a worker, with a progress bar and Cancel, and offered for
// download. Nothing leaves the machine.
"use strict";

(() => {
  const byId = (id) => document.getElementById(id);
  const drop = byId("sheet-drop"), chooser = byId("sheet-file");
  const progress = byId("sheet-progress"), bar = byId("sheet-bar");
  const status = byId("sheet-status"), download = byId("sheet-download");
  let worker = null;
  let workerUrl = null;

  // The worker's program with the module, as one script of the page's own
  // making: a blob, which works from a file as from a server.
  function workerSource() {
    return [
      '"use strict";',
      "var _scriptDir = undefined;",
      "var createVelmoraCore = " + createVelmoraCore.toString() + ";",
      "(" + velmoraSheetWorker.toString() + ")();",
    ].join("\n");
  }

  // The download's name: the sheet's name with "-results" before ".csv".
  function resultName(name) {
    const stem = name.replace(/\.csv$/i, "");
    return stem + "-results.csv";
  }

  function stop() {
    if (worker) worker.terminate();
    worker = null;
    progress.hidden = true;
  }

  function convert(file) {
    stop();
    if (download.href) URL.revokeObjectURL(download.href);
    download.hidden = true;
    download.removeAttribute("href");
    status.textContent = "正在计算 " + file.name + " …";
    bar.value = 0;
    progress.hidden = false;
    if (!workerUrl) {
      workerUrl = URL.createObjectURL(new Blob([workerSource()], { type: "text/javascript" }));
    }
    worker = new Worker(workerUrl);
    worker.onmessage = (event) => {
      const message = event.data;
      if (message.progress !== undefined) {
        bar.value = message.progress;
        return;
      }
      stop();
      if (message.error !== undefined) {
        const where = message.line > 0 ? file.name + ":" + message.line : file.name;
        status.textContent = "无法计算 " + where + ": " + message.error;
        return;
      }
      // The module's memory after the conversion, for the benchmark.
      status.dataset.memory = (message.memory / 1048576).toFixed(1) + " MiB";
      status.textContent = "共 " + message.rows + " 行，其中 " + message.failedRows + " 行未算出。";
      download.href = URL.createObjectURL(message.result);
      download.download = resultName(file.name);
      download.textContent = "下载 " + download.download;
      download.hidden = false;
    };
    worker.onerror = (event) => {
      stop();
      status.textContent = "无法计算 " + file.name + ": " + event.message;
    };
    worker.postMessage({ file });
  }

  byId("sheet-cancel").addEventListener("click", () => {
    stop();
    status.textContent = "已取消。";
  });
  chooser.addEventListener("change", () => {
    if (chooser.files.length) convert(chooser.files[0]);
    chooser.value = "";
  });
  // A file may be dropped anywhere on the page outside the fields.
  document.addEventListener("dragover", (event) => {
    if (event.target instanceof HTMLInputElement) return;
    event.preventDefault();
    drop.classList.add("dragging");
  });
  document.addEventListener("dragleave", () => drop.classList.remove("dragging"));
  document.addEventListener("drop", (event) => {
    if (event.target instanceof HTMLInputElement) return;
    event.preventDefault();
    drop.classList.remove("dragging");
    if (event.dataTransfer.files.length) convert(event.dataTransfer.files[0]);
  });
})();
