// SPDX-License-Identifier: MIT
// The calculator's core, compiled to WebAssembly (velmora-core.js), as the
// page calls it: one case's texts in, the window's texts out.
"use strict";

const velmoraCore = (() => {
  const encoder = new TextEncoder();
  let core = null;
  const ready = createVelmoraCore().then((module) => { core = module; });

  // Scratch memory in the module for the texts of one call, kept from call
  // to call and grown when a text needs more: three bytes of UTF-8 at most
  // for each UTF-16 unit of a JavaScript string.
  let scratch = 0, scratchSize = 0;
  function reserve(size) {
    if (size <= scratchSize) return;
    if (scratch) core._velmora_free(scratch);
    scratchSize = Math.max(size, 2 * scratchSize, 256);
    scratch = core._velmora_allocate(scratchSize);
  }

  // Runs `use` with the UTF-8 bytes of `texts` one after another in the
  // module's memory, and their lengths after them.
  function withTexts(texts, use) {
    let most = 4 * texts.length;
    for (const text of texts) most += 3 * text.length;
    reserve(most + 3);
    const heap = core.HEAPU8;
    const lengths = (scratch + most - 4 * texts.length + 3) & ~3;
    let at = scratch;
    texts.forEach((text, i) => {
      const written = writeUtf8(text, heap, at, lengths);
      core.HEAP32[(lengths >> 2) + i] = written;
      at += written;
    });
    return use(scratch, lengths);
  }

  // Typed numbers are ASCII: a plain loop writes them faster than the
  // encoder, which takes any other text.
  function writeUtf8(text, heap, at, end) {
    for (let i = 0; i < text.length; ++i) {
      const unit = text.charCodeAt(i);
      if (unit >= 0x80) return encoder.encodeInto(text, heap.subarray(at, end)).written;
      heap[at + i] = unit;
    }
    return text.length;
  }

  const decoder = new TextDecoder();
  // The NUL-terminated UTF-8 text at `address`; results are ASCII.
  function readUtf8(address) {
    const heap = core.HEAPU8;
    let end = address, ascii = true;
    for (; heap[end] !== 0; ++end) {
      if (heap[end] >= 0x80) ascii = false;
    }
    return ascii ? String.fromCharCode.apply(null, heap.subarray(address, end))
                 : decoder.decode(heap.subarray(address, end));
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
        readUtf8(core._velmora_calculate(findFlow ? 1 : 0, data, lengths)));
      const body = answer.slice(2);
      return answer[0] === "R" ? { results: body.split("\n") } : { message: body };
    },
  };
})();
