#!/usr/bin/env python3
"""Writes assets/pictures/5.svg, the mandala: rings of petals built from the outside in, so that each
ring's white fill hides the bases of the ring beyond it and every petal meets its neighbours."""
import math
import os

C = 512


def p(r, a):
    return f"{C + r * math.cos(a):.1f},{C + r * math.sin(a):.1f}"


def pointed(r0, r1, a, half, belly=1.3):
    """A petal from radius r0 to a point at r1, half its angular width at the base."""
    rm = r0 + (r1 - r0) * 0.45
    return (f"M {p(r0, a - half)} C {p(rm, a - half * belly)} {p(r1 - (r1 - r0) * 0.2, a - half * 0.4)} {p(r1, a)} "
            f"C {p(r1 - (r1 - r0) * 0.2, a + half * 0.4)} {p(rm, a + half * belly)} {p(r0, a + half)} Z")


def bump(r0, r1, a, half):
    """A round lobe standing on the circle r0, reaching out to about r1."""
    reach = r0 + (r1 - r0) * 4 / 3
    return f"M {p(r0, a - half)} C {p(reach, a - half)} {p(reach, a + half)} {p(r0, a + half)} Z"


def ring(n, offset=0.0):
    return [2 * math.pi * k / n - math.pi / 2 + offset for k in range(n)]


def circle(r, width=7):
    return f'  <circle cx="{C}" cy="{C}" r="{r}" stroke-width="{width}"/>'


def path(d, width=6):
    return f'  <path d="{d}" stroke-width="{width}"/>'


def main():
    parts = []
    # Outer band: twelve round lobes.
    parts.append(circle(452, 8))
    for a in ring(12):
        parts.append(path(bump(380, 432, a, math.pi / 12 * 0.85), 6))
        parts.append(f'  <path d="M {p(380, a - 0.1)} C {p(418, a - 0.1)} {p(418, a + 0.1)} {p(380, a + 0.1)}" stroke-width="5" fill="none"/>')
    parts.append(circle(380, 7))
    # Twelve large petals, each with a petal inside.
    for a in ring(12, math.pi / 12):
        parts.append(path(pointed(240, 370, a, math.pi / 12 * 0.8, belly=1.0), 7))
        parts.append(path(pointed(262, 334, a, math.pi / 12 * 0.38, belly=1.0), 5))
    for a in ring(12):
        x, y = p(338, a).split(",")
        parts.append(f'  <circle cx="{x}" cy="{y}" r="16" stroke-width="5"/>')
    parts.append(circle(246, 7))
    parts.append(circle(222, 6))
    for a in ring(12, math.pi / 12):
        parts.append(f'  <path d="M {p(222, a)} L {p(246, a)}" stroke-width="5" fill="none"/>')
    # Twelve petals in the middle ring.
    for a in ring(12):
        parts.append(path(pointed(116, 212, a, math.pi / 12 * 0.75, belly=1.0), 6))
    parts.append(circle(122, 7))
    # Eight petals around the centre.
    for a in ring(8, math.pi / 8):
        parts.append(path(pointed(52, 114, a, math.pi / 8 * 0.75, belly=1.0), 6))
    parts.append(circle(56, 7))
    parts.append(circle(26, 6))
    # A leaf in each corner frames the round pattern on the square page.
    corners = []
    for sx, sy in ((1, 1), (-1, 1), (1, -1), (-1, -1)):
        ox, oy = (0 if sx > 0 else 1024), (0 if sy > 0 else 1024)

        def at(x, y):
            return f"{ox + sx * x},{oy + sy * y}"

        corners.append(path(f"M {at(28, 28)} C {at(150, 40)} {at(200, 110)} {at(178, 178)} "
                            f"C {at(110, 200)} {at(40, 150)} {at(28, 28)} Z", 7))
        corners.append(path(f"M {at(60, 60)} C {at(120, 72)} {at(150, 110)} {at(146, 146)} "
                            f"C {at(110, 150)} {at(72, 120)} {at(60, 60)} Z", 5))
    svg = ['<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1024 1024" width="1024" height="1024">',
           '<rect width="1024" height="1024" fill="#ffffff"/>',
           '<g fill="#ffffff" stroke="#1e1e1e" stroke-width="7" stroke-linejoin="round" stroke-linecap="round">',
           *corners, *parts, '</g>', '</svg>', '']
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "pictures", "5.svg")
    with open(os.path.normpath(out), "w") as f:
        f.write("\n".join(svg))


if __name__ == "__main__":
    main()
