"""sRGB to CIELAB (D65), CIEDE2000 and the Machado 2009 full-severity dichromacy simulation, as the
app computes them (src/core/ColourDifference.cpp, src/platform/render/ColourVision.cpp)."""

import math

SIMULATIONS = {
    "protan": [[0.152286, 1.052583, -0.204868], [0.114503, 0.786281, 0.099216],
               [-0.003882, -0.048116, 1.051998]],
    "deutan": [[0.367322, 0.860646, -0.227968], [0.280085, 0.672501, 0.047413],
               [-0.011820, 0.042940, 0.968881]],
    "tritan": [[1.255528, -0.076749, -0.178779], [-0.078411, 0.930809, 0.147602],
               [0.004733, 0.691367, 0.303900]],
}


def decode(v):
    return v / 12.92 if v <= 0.04045 else ((v + 0.055) / 1.055) ** 2.4


def encode(v):
    return v * 12.92 if v <= 0.0031308 else 1.055 * v ** (1 / 2.4) - 0.055


def simulate(matrix, rgb):
    """rgb: bytes; the simulated colour as bytes (decode, multiply, clip, encode)."""
    linear = [decode(c / 255) for c in rgb]
    out = []
    for row in matrix:
        s = min(1.0, max(0.0, sum(m * v for m, v in zip(row, linear))))
        out.append(round(encode(s) * 255))
    return tuple(out)


def lab(rgb):
    r, g, b = (decode(c / 255) for c in rgb)
    x = (0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / 0.95047
    y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b
    z = (0.0193339 * r + 0.1191920 * g + 0.9503041 * b) / 1.08883

    def f(t):
        return t ** (1 / 3) if t > 216 / 24389 else (24389 / 27 * t + 16) / 116

    fx, fy, fz = f(x), f(y), f(z)
    return 116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)


def ciede2000(first, second):
    l1, a1, b1 = first
    l2, a2, b2 = second
    c1, c2 = math.hypot(a1, b1), math.hypot(a2, b2)
    mean_c7 = ((c1 + c2) / 2) ** 7
    g = 0.5 * (1 - math.sqrt(mean_c7 / (mean_c7 + 25 ** 7)))
    ap1, ap2 = (1 + g) * a1, (1 + g) * a2
    cp1, cp2 = math.hypot(ap1, b1), math.hypot(ap2, b2)

    def hue(b, a):
        return 0.0 if a == 0 and b == 0 else math.degrees(math.atan2(b, a)) % 360

    h1, h2 = hue(b1, ap1), hue(b2, ap2)
    dl, dc = l2 - l1, cp2 - cp1
    dh = 0.0
    if cp1 * cp2:
        dh = h2 - h1
        if dh > 180:
            dh -= 360
        elif dh < -180:
            dh += 360
    big_dh = 2 * math.sqrt(cp1 * cp2) * math.sin(math.radians(dh / 2))
    mean_l, mean_cp = (l1 + l2) / 2, (cp1 + cp2) / 2
    mean_h = h1 + h2
    if cp1 * cp2:
        if abs(h1 - h2) <= 180:
            mean_h /= 2
        else:
            mean_h = (mean_h + 360 if mean_h < 360 else mean_h - 360) / 2
    t = (1 - 0.17 * math.cos(math.radians(mean_h - 30)) + 0.24 * math.cos(math.radians(2 * mean_h))
         + 0.32 * math.cos(math.radians(3 * mean_h + 6)) - 0.20 * math.cos(math.radians(4 * mean_h - 63)))
    d_theta = 30 * math.exp(-(((mean_h - 275) / 25) ** 2))
    mean_cp7 = mean_cp ** 7
    rc = 2 * math.sqrt(mean_cp7 / (mean_cp7 + 25 ** 7))
    l50 = (mean_l - 50) ** 2
    sl = 1 + 0.015 * l50 / math.sqrt(20 + l50)
    sc = 1 + 0.045 * mean_cp
    sh = 1 + 0.015 * mean_cp * t
    rt = -math.sin(math.radians(2 * d_theta)) * rc
    lt, ct, ht = dl / sl, dc / sc, big_dh / sh
    return math.sqrt(lt * lt + ct * ct + ht * ht + rt * ct * ht)
