// The game's sound on the browser's audio thread: plays the stereo frames the game's mixer thread
// writes into its ring in the game's shared memory (platform/web/audio/SampleRing.h has the layout),
// and advances the count of frames consumed, waking the mixer thread to write more. An empty ring
// plays silence and, while the game plays, counts an underrun; it never waits.
'use strict';

// The ring's header, in 32-bit words.
var WRITTEN = 0, CONSUMED = 1, UNDERRUNS = 2, STATE = 3, PLAYING = 4;
var READY = 1;

class TarvelleRingProcessor extends AudioWorkletProcessor {
  constructor(options) {
    super();
    var o = options.processorOptions;
    this.header = new Int32Array(o.memory, o.ring, 8);
    this.samples = new Float32Array(o.memory, o.samples, o.capacity * 2);
    this.mask = o.capacity - 1;
  }

  process(inputs, outputs) {
    var left = outputs[0][0], right = outputs[0][1] || outputs[0][0];
    var frames = left.length;
    var h = this.header;
    if (Atomics.load(h, STATE) !== READY) {
      left.fill(0);
      right.fill(0);
      return false;  // closing: the ring is no longer the worklet's to touch
    }
    var consumed = Atomics.load(h, CONSUMED);
    var available = (Atomics.load(h, WRITTEN) - consumed) >>> 0;
    var n = Math.min(frames, available);
    for (var i = 0; i < n; ++i) {
      var slot = ((consumed + i) & this.mask) * 2;
      left[i] = this.samples[slot];
      right[i] = this.samples[slot + 1];
    }
    if (n < frames) {
      left.fill(0, n);
      right.fill(0, n);
      if (Atomics.load(h, PLAYING)) Atomics.add(h, UNDERRUNS, 1);
    }
    if (n > 0) {
      Atomics.store(h, CONSUMED, (consumed + n) | 0);
      Atomics.notify(h, CONSUMED);
    }
    return true;
  }
}

registerProcessor('tarvelle-ring', TarvelleRingProcessor);
