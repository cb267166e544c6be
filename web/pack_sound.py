#!/usr/bin/env python3
"""Packs one of the game's sounds (16-bit PCM WAV) for the page as IMA ADPCM WAV: four bits a
sample, a quarter of the download, decoded by SDL's own WAV reader. Each file gets the block size
that fits its samples best, so a looped piece keeps its length (a padded end would be heard).

    pack_sound.py IN.wav OUT.wav
"""
import struct
import sys
import wave

STEPS = [
    7, 8, 9, 10, 11, 12, 13, 14, 16, 17, 19, 21, 23, 25, 28, 31, 34, 37, 41, 45, 50, 55, 60, 66, 73,
    80, 88, 97, 107, 118, 130, 143, 157, 173, 190, 209, 230, 253, 279, 307, 337, 371, 408, 449, 494,
    544, 598, 658, 724, 796, 876, 963, 1060, 1166, 1282, 1411, 1552, 1707, 1878, 2066, 2272, 2499,
    2749, 3024, 3327, 3660, 4026, 4428, 4871, 5358, 5894, 6484, 7132, 7845, 8630, 9493, 10442,
    11487, 12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767,
]
INDEX_SHIFT = [-1, -1, -1, -1, 2, 4, 6, 8] * 2


def best_block(frames):
    """Samples per block (odd: the header's sample, then pairs) leaving the least padding."""
    best = None
    for align in range(256, 2049, 4):
        per_block = (align - 4) * 2 + 1
        pad = -frames % per_block
        key = (pad, abs(align - 1024))
        if best is None or key < best[0]:
            best = (key, align, per_block)
    return best[1], best[2]


def encode(samples, per_block):
    out = bytearray()
    index = 0
    for start in range(0, len(samples), per_block):
        block = samples[start:start + per_block]
        predictor = block[0]
        out += struct.pack('<hBB', predictor, index, 0)
        nibbles = []
        for s in block[1:]:
            step = STEPS[index]
            diff = s - predictor
            nibble = 0
            if diff < 0:
                nibble = 8
                diff = -diff
            delta = step >> 3
            if diff >= step:
                nibble |= 4
                diff -= step
                delta += step
            step >>= 1
            if diff >= step:
                nibble |= 2
                diff -= step
                delta += step
            step >>= 1
            if diff >= step:
                nibble |= 1
                delta += step
            predictor = max(-32768, min(32767, predictor - delta if nibble & 8 else predictor + delta))
            index = max(0, min(88, index + INDEX_SHIFT[nibble]))
            nibbles.append(nibble)
        for i in range(0, len(nibbles), 2):
            out.append(nibbles[i] | (nibbles[i + 1] << 4))
    return bytes(out)


def main(src, dst):
    with wave.open(src, 'rb') as w:
        if w.getsampwidth() != 2 or w.getnchannels() != 1:
            sys.exit(f'{src}: 16-bit mono PCM expected')
        rate = w.getframerate()
        frames = w.getnframes()
        samples = list(struct.unpack(f'<{frames}h', w.readframes(frames)))
    if not samples:
        samples = [0]
    align, per_block = best_block(len(samples))
    # The end is held at its last sample up to the block (none when the fit is exact).
    samples += [samples[-1]] * (-len(samples) % per_block)
    data = encode(samples, per_block)
    fmt = struct.pack('<HHIIHHHH', 0x11, 1, rate, rate * align // per_block, align, 4, 2, per_block)
    fact = struct.pack('<I', len(samples))
    body = (b'WAVE' + b'fmt ' + struct.pack('<I', len(fmt)) + fmt + b'fact' + struct.pack('<I', 4) + fact
            + b'data' + struct.pack('<I', len(data)) + data)
    with open(dst, 'wb') as f:
        f.write(b'RIFF' + struct.pack('<I', len(body)) + body)


if __name__ == '__main__':
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
