// The cross-check's hooks (scripts/replay-cross-check, linked with --pre-js): a replay file's
// bytes in, the page's verdict on it, or its state after some frames, out.
Module.orvelCross = {
  put: function (base64) {
    var text = atob(base64), bytes = new Uint8Array(text.length);
    for (var i = 0; i < text.length; i++) bytes[i] = text.charCodeAt(i);
    FS.writeFile('/cross.orvr', bytes);
    return '/cross.orvr';
  },
  verify: function (base64) {
    return JSON.parse(ccall('orvel_cross_verify', 'string', ['string'], [this.put(base64)]));
  },
  state: function (base64, frame) {
    return JSON.parse(ccall('orvel_cross_state', 'string', ['string', 'number'], [this.put(base64), frame]));
  },
};
