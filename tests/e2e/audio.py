"""The game's captured audio (SDL's disk driver: 16-bit little-endian stereo), measured in
time windows."""

import array
import math
import operator


class Capture:
    def __init__(self, path, rate):
        self.rate = rate
        with open(path, "rb") as f:
            raw = f.read()
        self.samples = array.array("h")
        self.samples.frombytes(raw[:len(raw) - len(raw) % 4])
        self.seconds = len(self.samples) / (2 * rate)

    def rms(self, start, end):
        """Root mean square level of both channels between two times, in sample units."""
        a = max(0, int(start * self.rate) * 2)
        b = min(len(self.samples), int(end * self.rate) * 2)
        if b <= a:
            return 0.0
        part = self.samples[a:b]
        return math.sqrt(sum(map(operator.mul, part, part)) / len(part))

    def levels(self, start, end, step=0.05):
        """RMS levels of consecutive windows of step seconds."""
        out = []
        t = start
        while t + step <= end + 1e-9:
            out.append(self.rms(t, t + step))
            t += step
        return out
