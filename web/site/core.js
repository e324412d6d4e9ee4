// SPDX-License-Identifier: MIT
// The calculator's core, compiled to WebAssembly (velmora-core.js), as the
// page calls it: one case's texts in, the window's texts out.
"use strict";

const velmoraCore = (() => {
  const encoder = new TextEncoder();
  let core = null;
  const ready = createVelmoraCore().then((module) => { core = module; });

  // Runs `use` with the UTF-8 bytes of `texts` one after another in the
  // module's memory, and their lengths.
  function withTexts(texts, use) {
    const bytes = texts.map((text) => encoder.encode(text));
    const total = bytes.reduce((sum, b) => sum + b.length, 0);
    const data = core._velmora_allocate(total);
    const lengths = core._velmora_allocate(4 * bytes.length);
    try {
      let at = data;
      bytes.forEach((b, i) => {
        core.HEAPU8.set(b, at);
        at += b.length;
        core.HEAP32[(lengths >> 2) + i] = b.length;
      });
      return use(data, lengths);
    } finally {
      core._velmora_free(lengths);
      core._velmora_free(data);
    }
  }

  return {
    ready,
    // Whether a field's text is a number, by the core's own rule.
    isNumeric(text) {
      return withTexts([text], (data, lengths) =>
        core._velmora_is_numeric(data, core.HEAP32[lengths >> 2]) === 1);
    },
    // texts: bore, temperature 1, temperature 2, state code, measured value.
    // Gives {results: [density, velocity, heat rate, answer]}, or {message}
    // with the message box's lines joined by CR LF as the window gets them.
    calculate(findFlow, texts) {
      const answer = withTexts(texts, (data, lengths) =>
        core.UTF8ToString(core._velmora_calculate(findFlow ? 1 : 0, data, lengths)));
      const body = answer.slice(2);
      return answer[0] === "R" ? { results: body.split("\n") } : { message: body };
    },
  };
})();
