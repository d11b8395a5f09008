#!/usr/bin/env python3
"""Draws the filter overlays photoEffects/0 … 13 as SVG (noise from feTurbulence, gradients,
patterns) and rasterises them at 1024 x 1024 with rsvg-convert, and at 256 x 256 as
photoEffectsPreview/0 … 13 for the filter strip, which would otherwise decode every full overlay. Each overlay is made for one blend
mode, listed in assets/effects/README.md: light bases for Multiply, black bases for Screen, mid-grey
bases for Overlay and Soft Light, so that the picture stays readable under every filter.

usage: make_effects.py --list
       make_effects.py ASSET_DIR SVG_DIR RSVG_CONVERT
"""
import math
import os
import random
import subprocess
import sys

SIZE = 1024
PREVIEW_SIZE = 256
COUNT = 14


def svg(body, defs=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" '
            f'viewBox="0 0 {SIZE} {SIZE}"><defs>{defs}</defs>{body}</svg>\n')


def noise_filter(fid, freq, octaves, seed, matrix, kind="fractalNoise", extra=""):
    """A filter that paints noise through a colour matrix (rows for R, G, B, A)."""
    return (f'<filter id="{fid}" filterUnits="userSpaceOnUse" x="0" y="0" width="{SIZE}" height="{SIZE}" '
            f'color-interpolation-filters="sRGB">'
            f'<feTurbulence type="{kind}" baseFrequency="{freq}" numOctaves="{octaves}" seed="{seed}" '
            f'stitchTiles="stitch" result="n"/>'
            f'<feColorMatrix in="n" type="matrix" values="{matrix}"/>{extra}</filter>')


def grey_matrix(scale, offset):
    """Grey from the noise's red channel: value = scale * r + offset."""
    return f"{scale} 0 0 0 {offset}  {scale} 0 0 0 {offset}  {scale} 0 0 0 {offset}  0 0 0 0 1"


def full(fill, extra=""):
    return f'<rect width="{SIZE}" height="{SIZE}" fill="{fill}"{extra}/>'


def paper_grain():
    defs = noise_filter("f", "0.9", 3, 7, "0.22 0 0 0 0.80  0.22 0 0 0 0.78  0.22 0 0 0 0.74  0 0 0 0 1")
    fibres = noise_filter("fib", "0.004 0.08", 2, 11, "0 0 0 0 0.55  0 0 0 0 0.5  0 0 0 0 0.45  -2.2 0 0 0 1.25")
    return svg(full("#F4EFE6") + full("#000", ' filter="url(#f)"') + full("#000", ' filter="url(#fib)" opacity="0.25"'),
               defs + fibres)


def canvas():
    # Woven threads on a mid grey: under Soft Light the grey vanishes and only the weave shows.
    pattern = ('<pattern id="w" width="12" height="12" patternUnits="userSpaceOnUse">'
               '<rect width="12" height="12" fill="#808080"/>'
               '<rect x="0" y="0" width="12" height="5" fill="#9A9A9A"/><rect x="0" y="6" width="5" height="6" fill="#A4A4A4"/>'
               '<rect x="6" y="6" width="6" height="6" fill="#6A6A6A"/><rect x="0" y="5" width="12" height="1" fill="#585858"/>'
               '<rect x="5" y="0" width="1" height="12" fill="#5E5E5E"/></pattern>')
    blotch = noise_filter("b", "0.006", 3, 9, "0 0 0 0 0.5  0 0 0 0 0.5  0 0 0 0 0.5  0.9 0 0 0 -0.35")
    return svg(full("url(#w)") + full("#000", ' filter="url(#b)"'), pattern + blotch)


def watercolour():
    # Soft pastel pools with darker rims where the pigment dried, on white paper for Multiply.
    rng = random.Random(4)
    pools = []
    colours = ["#FFB3A8", "#FFDA8A", "#B2E8C8", "#AED8F7", "#D6C6F7", "#FFBCDA"]
    for k in range(16):
        x, y, r = rng.uniform(0, SIZE), rng.uniform(0, SIZE), rng.uniform(140, 300)
        pools.append(f'<circle cx="{x:.0f}" cy="{y:.0f}" r="{r:.0f}" fill="{colours[k % len(colours)]}" '
                     f'stroke="{colours[k % len(colours)]}" stroke-width="10" opacity="0.5"/>')
    bleed = ('<filter id="bl" filterUnits="userSpaceOnUse" x="0" y="0" width="1024" height="1024">'
             '<feTurbulence type="fractalNoise" baseFrequency="0.012" numOctaves="4" seed="2" result="t"/>'
             '<feDisplacementMap in="SourceGraphic" in2="t" scale="120" xChannelSelector="R" yChannelSelector="G" '
             'result="d"/><feGaussianBlur in="d" stdDeviation="6"/></filter>')
    grain = noise_filter("gr", "0.6", 2, 8, grey_matrix(0.16, 0.86))
    return svg(full("#FFFFFF") + full("#000", ' filter="url(#gr)" opacity="0.5"') +
               f'<g filter="url(#bl)" style="mix-blend-mode:multiply">{"".join(pools)}</g>', bleed + grain)


def vignette():
    defs = ('<radialGradient id="v" cx="0.5" cy="0.5" r="0.72">'
            '<stop offset="0.45" stop-color="#FFFFFF"/><stop offset="0.8" stop-color="#C9BFB4"/>'
            '<stop offset="1" stop-color="#4A3F3A"/></radialGradient>')
    return svg(full("url(#v)"), defs)


def light_leak():
    # Warm glows coming in from the edges on black: made for Screen, black leaves the picture alone.
    defs = ('<radialGradient id="a" cx="0" cy="0.15" r="0.75"><stop offset="0" stop-color="#FF9A3C"/>'
            '<stop offset="0.45" stop-color="#FF5E62" stop-opacity="0.55"/><stop offset="1" stop-color="#000" stop-opacity="0"/></radialGradient>'
            '<radialGradient id="b" cx="1" cy="0.95" r="0.6"><stop offset="0" stop-color="#FFE08A"/>'
            '<stop offset="0.5" stop-color="#FF8FB1" stop-opacity="0.45"/><stop offset="1" stop-color="#000" stop-opacity="0"/></radialGradient>'
            '<linearGradient id="c" x1="0" y1="0" x2="1" y2="0.3"><stop offset="0.55" stop-color="#000" stop-opacity="0"/>'
            '<stop offset="0.75" stop-color="#FFB86B" stop-opacity="0.35"/><stop offset="0.85" stop-color="#000" stop-opacity="0"/></linearGradient>')
    return svg(full("#000000") + full("url(#a)") + full("url(#b)") + full("url(#c)"), defs)


def halftone():
    # Dots on a 45 degree grid whose size swells and shrinks with a slow noise field.
    rng = random.Random(12)
    dots = []
    step = 24
    phase = [rng.uniform(0, 6.28) for _ in range(4)]
    reach = int(SIZE * 1.5 / step)
    for i in range(-reach, reach):
        for j in range(-reach, reach):
            u, v = i * step, j * step
            x = (u - v) * 0.7071 + SIZE / 2
            y = (u + v) * 0.7071 - SIZE / 2
            if not (-step <= x <= SIZE + step and -step <= y <= SIZE + step):
                continue
            t = 0.5 + 0.25 * math.sin(x / 170 + phase[0]) * math.cos(y / 210 + phase[1]) \
                + 0.25 * math.sin((x + y) / 320 + phase[2])
            r = 2.5 + 6.5 * t
            dots.append(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{r:.1f}"/>')
    return svg(full("#FFFFFF") + f'<g fill="#B8B8C4">{"".join(dots)}</g>')


def crayon():
    # Flecks of bare paper in slanted strokes, white on black: under Screen the picture looks waxed on.
    defs = ('<filter id="c" filterUnits="userSpaceOnUse" x="-300" y="-300" width="1624" height="1624" '
            'color-interpolation-filters="sRGB">'
            '<feTurbulence type="fractalNoise" baseFrequency="0.9 0.05" numOctaves="3" seed="21" result="n"/>'
            '<feColorMatrix in="n" type="matrix" values="0 0 0 0 1  0 0 0 0 1  0 0 0 0 1  9 0 0 0 -5.4" result="s"/>'
            '<feTurbulence type="fractalNoise" baseFrequency="0.7" numOctaves="2" seed="3" result="m"/>'
            '<feColorMatrix in="m" type="matrix" values="0 0 0 0 1  0 0 0 0 1  0 0 0 0 1  6 0 0 0 -3.9" result="p"/>'
            '<feMerge><feMergeNode in="s"/><feMergeNode in="p"/></feMerge></filter>')
    return svg(full("#000000") + f'<g transform="rotate(-28 512 512)">'
               f'<rect x="-300" y="-300" width="1624" height="1624" fill="#000" filter="url(#c)" opacity="0.75"/></g>',
               defs)


def sparkle():
    rng = random.Random(7)
    parts = []
    for _ in range(70):
        x, y = rng.uniform(0, SIZE), rng.uniform(0, SIZE)
        s = rng.choice((6, 8, 10, 14, 20, 28))
        colour = rng.choice(("#FFFFFF", "#FFF3B0", "#D9F1FF", "#FFE0F0"))
        parts.append(f'<path d="M{x:.0f},{y - s * 2:.0f} Q{x:.0f},{y:.0f} {x + s * 2:.0f},{y:.0f} '
                     f'Q{x:.0f},{y:.0f} {x:.0f},{y + s * 2:.0f} Q{x:.0f},{y:.0f} {x - s * 2:.0f},{y:.0f} '
                     f'Q{x:.0f},{y:.0f} {x:.0f},{y - s * 2:.0f} Z" fill="{colour}" filter="url(#glow)"/>')
    for _ in range(260):
        x, y, r = rng.uniform(0, SIZE), rng.uniform(0, SIZE), rng.uniform(1, 3.5)
        parts.append(f'<circle cx="{x:.0f}" cy="{y:.0f}" r="{r:.1f}" fill="#FFFFFF" opacity="{rng.uniform(0.4, 1):.2f}"/>')
    defs = ('<filter id="glow" x="-1" y="-1" width="3" height="3"><feGaussianBlur in="SourceGraphic" stdDeviation="4" '
            'result="b"/><feMerge><feMergeNode in="b"/><feMergeNode in="SourceGraphic"/></feMerge></filter>')
    return svg(full("#000000") + "".join(parts), defs)


def gradient_tint():
    defs = ('<linearGradient id="g" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#FF6F91"/>'
            '<stop offset="0.5" stop-color="#FFC75F"/><stop offset="1" stop-color="#4FA3E0"/></linearGradient>')
    return svg(full("url(#g)"), defs)


def wood():
    # Light oak: long rings from stretched noise, for Multiply (the outline is laid back on top).
    defs = ('<filter id="w" filterUnits="userSpaceOnUse" x="0" y="0" width="1024" height="1024" '
            'color-interpolation-filters="sRGB">'
            '<feTurbulence type="fractalNoise" baseFrequency="0.0025 0.035" numOctaves="4" seed="17" result="n"/>'
            '<feComponentTransfer in="n" result="r"><feFuncR type="discrete" '
            'tableValues="0.2 0.8 0.4 1 0.3 0.9 0.5 1 0.25 0.85 0.45 0.95"/></feComponentTransfer>'
            '<feColorMatrix in="r" type="matrix" values="0.12 0 0 0 0.84  0.16 0 0 0 0.68  0.2 0 0 0 0.5  0 0 0 0 1" '
            'result="c"/><feGaussianBlur in="c" stdDeviation="1.2"/></filter>')
    fine = noise_filter("fi", "0.002 0.4", 2, 5, "0 0 0 0 0.45  0 0 0 0 0.3  0 0 0 0 0.18  -1.6 0 0 0 1.0")
    return svg(full("#E4C596") + full("#000", ' filter="url(#w)"') + full("#000", ' filter="url(#fi)" opacity="0.35"'),
               defs + fine)


def fabric():
    # Diagonal twill on mid grey, for Overlay.
    pattern = ('<pattern id="t" width="16" height="16" patternUnits="userSpaceOnUse" patternTransform="rotate(35)">'
               '<rect width="16" height="16" fill="#808080"/><rect width="16" height="6" fill="#989898"/>'
               '<rect y="6" width="16" height="2" fill="#5C5C5C"/><rect y="14" width="16" height="2" fill="#6E6E6E"/></pattern>')
    fuzz = noise_filter("z", "0.5", 2, 13, "0 0 0 0 0.5  0 0 0 0 0.5  0 0 0 0 0.5  1.8 0 0 0 -0.75")
    # Slow folds of light and shade; a displacement warp would look better but costs seconds here.
    folds = noise_filter("s", "0.003", 2, 4, "0 0 0 0 0.5  0 0 0 0 0.5  0 0 0 0 0.5  1.4 0 0 0 -0.5")
    return svg(full("url(#t)") + full("#000", ' filter="url(#z)" opacity="0.6"') + full("#000", ' filter="url(#s)"'),
               pattern + fuzz + folds)


def old_photo():
    # Sepia with darker edges, dust and a few scratches; light enough for Multiply, hued for Color.
    rng = random.Random(9)
    scratches = "".join(
        f'<path d="M{x:.0f},0 C{x + rng.uniform(-30, 30):.0f},340 {x + rng.uniform(-30, 30):.0f},680 '
        f'{x + rng.uniform(-40, 40):.0f},1024" stroke="#FFF6E4" stroke-width="{rng.uniform(1, 2.5):.1f}" '
        f'fill="none" opacity="{rng.uniform(0.3, 0.7):.2f}"/>' for x in (rng.uniform(60, 960) for _ in range(6)))
    defs = ('<radialGradient id="v" cx="0.5" cy="0.5" r="0.75"><stop offset="0.5" stop-color="#000" stop-opacity="0"/>'
            '<stop offset="1" stop-color="#3B2412" stop-opacity="0.55"/></radialGradient>')
    defs += noise_filter("d", "0.5", 2, 31, "0 0 0 0 0.3  0 0 0 0 0.2  0 0 0 0 0.1  -7 0 0 0 2.2")
    defs += noise_filter("m", "0.01", 3, 6, "0 0 0 0 0.9  0 0 0 0 0.75  0 0 0 0 0.55  1.2 0 0 0 -0.45")
    return svg(full("#D8B98C") + full("#000", ' filter="url(#m)" opacity="0.5"') + full("url(#v)")
               + full("#000", ' filter="url(#d)" opacity="0.6"') + scratches, defs)


def frame():
    # A painted frame with a transparent window: made for Normal.
    rng = random.Random(3)
    border = 84
    defs = ('<mask id="hole"><rect width="1024" height="1024" fill="#FFF"/>'
            f'<rect x="{border}" y="{border}" width="{SIZE - 2 * border}" height="{SIZE - 2 * border}" rx="48" fill="#000"/></mask>'
            '<pattern id="s" width="48" height="48" patternUnits="userSpaceOnUse" patternTransform="rotate(45)">'
            '<rect width="48" height="48" fill="#FFD166"/><rect width="24" height="48" fill="#FFC24B"/></pattern>')
    body = (f'<rect width="1024" height="1024" fill="url(#s)" mask="url(#hole)"/>'
            f'<rect x="{border}" y="{border}" width="{SIZE - 2 * border}" height="{SIZE - 2 * border}" rx="48" '
            f'fill="none" stroke="#3D2C5E" stroke-width="14"/>'
            f'<rect x="14" y="14" width="996" height="996" rx="60" fill="none" stroke="#3D2C5E" stroke-width="14"/>')
    # Dots and flowers around the border, kept inside it.
    for k in range(40):
        side = k % 4
        t = (k // 4 + 0.5) / 10
        x, y = {0: (t * SIZE, 48), 1: (SIZE - 48, t * SIZE), 2: (SIZE - t * SIZE, SIZE - 48), 3: (48, SIZE - t * SIZE)}[side]
        colour = ("#FF8A7A", "#6ED3A8", "#6EC1F5", "#B59CF0", "#FF9CC8")[(k + side) % 5]
        body += f'<circle cx="{x:.0f}" cy="{y:.0f}" r="{rng.choice((12, 15, 18))}" fill="{colour}" stroke="#3D2C5E" stroke-width="5"/>'
    for cx, cy in ((48, 48), (976, 48), (48, 976), (976, 976)):
        petals = "".join(f'<ellipse cx="{cx}" cy="{cy - 34}" rx="18" ry="28" fill="#FF8A7A" stroke="#3D2C5E" '
                         f'stroke-width="6" transform="rotate({a} {cx} {cy})"/>' for a in range(0, 360, 60))
        body += petals + f'<circle cx="{cx}" cy="{cy}" r="24" fill="#FFF8EE" stroke="#3D2C5E" stroke-width="6"/>'
    return svg(body, defs)


def glow():
    # Soft light from above with a few out-of-focus circles, on black for Screen.
    rng = random.Random(5)
    bokeh = "".join(
        f'<circle cx="{rng.uniform(0, SIZE):.0f}" cy="{rng.uniform(0, SIZE):.0f}" r="{rng.uniform(20, 70):.0f}" '
        f'fill="{rng.choice(("#FFE6A8", "#FFC2D6", "#C9E6FF"))}" opacity="{rng.uniform(0.15, 0.4):.2f}"/>' for _ in range(24))
    defs = ('<radialGradient id="g" cx="0.5" cy="0.3" r="0.7"><stop offset="0" stop-color="#FFF1CF" stop-opacity="0.75"/>'
            '<stop offset="0.5" stop-color="#FFB88A" stop-opacity="0.25"/><stop offset="1" stop-color="#000" stop-opacity="0"/>'
            '</radialGradient><filter id="b" x="-0.2" y="-0.2" width="1.4" height="1.4"><feGaussianBlur stdDeviation="10"/></filter>')
    return svg(full("#000000") + full("url(#g)") + f'<g filter="url(#b)">{bokeh}</g>', defs)


OVERLAYS = [paper_grain, canvas, watercolour, vignette, light_leak, halftone, crayon, sparkle, gradient_tint,
            wood, fabric, old_photo, frame, glow]
assert len(OVERLAYS) == COUNT


def main():
    if sys.argv[1:] == ["--list"]:
        for i in range(COUNT):
            print(f"photoEffects/{i}.png")
            print(f"photoEffectsPreview/{i}.png")
        return
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    asset_dir, svg_dir, rsvg = sys.argv[1:]
    out_dir = os.path.join(asset_dir, "photoEffects")
    preview_dir = os.path.join(asset_dir, "photoEffectsPreview")
    os.makedirs(out_dir, exist_ok=True)
    os.makedirs(preview_dir, exist_ok=True)
    os.makedirs(svg_dir, exist_ok=True)
    only = os.environ.get("TINTA_EFFECT")  # draw a single overlay while tuning it
    for i, make in enumerate(OVERLAYS):
        if only is not None and int(only) != i:
            continue
        svg_path = os.path.join(svg_dir, f"{i}.svg")
        with open(svg_path, "w") as f:
            f.write(make())
        for folder, size in ((out_dir, SIZE), (preview_dir, PREVIEW_SIZE)):
            subprocess.run([rsvg, "-w", str(size), "-h", str(size), "-o", os.path.join(folder, f"{i}.png"), svg_path],
                           check=True)


if __name__ == "__main__":
    main()
