#!/usr/bin/env python3
"""Draws the default pictures and the demo game's pictures and tracks.

Everything here is generated, so the shipped assets carry no third-party
licence. Run from the repository root; it rewrites files under assets/.
Needs python3, lame for the MP3 tracks and ImageMagick's convert for the GIF.
"""
import math
import os
import struct
import subprocess
import tempfile
import wave

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")


def write_bmp(path, w, h, pixel):
    """24-bit bottom-up BMP; pixel(x, y) gives (r, g, b)."""
    row_pad = (4 - (w * 3) % 4) % 4
    size = 54 + (w * 3 + row_pad) * h
    with open(path, "wb") as f:
        f.write(b"BM" + struct.pack("<IHHI", size, 0, 0, 54))
        f.write(struct.pack("<IiiHHIIiiII", 40, w, h, 1, 24, 0, size - 54, 2835, 2835, 0, 0))
        for y in range(h - 1, -1, -1):
            row = bytearray()
            for x in range(w):
                r, g, b = pixel(x, y)
                row += bytes((b & 255, g & 255, r & 255))
            f.write(row + b"\0" * row_pad)


def grid_background(w, h, base, line, step):
    def px(x, y):
        t = y / h
        r, g, b = (int(c * (0.55 + 0.45 * (1 - t))) for c in base)
        if x % step == 0 or y % step == 0:
            return line
        return (r, g, b)
    return px


def title_bar(w, h, top, bottom, close_mark=False):
    def px(x, y):
        t = y / max(1, h - 1)
        c = tuple(int(a + (b - a) * t) for a, b in zip(top, bottom))
        if y == 0 or y == h - 1:
            return (200, 220, 255)
        # The close mark: an X where the play screen's close hit area lies
        # (24 px from the right edge, 4 px down, 25 px square at 96 dpi),
        # inside the part of the picture that only the right piece shows.
        if close_mark:
            cx, cy = w - 9, h // 2
            dx, dy = x - cx, y - cy
            if abs(dx) <= 6 and abs(dy) <= 6 and (abs(dx - dy) <= 1 or abs(dx + dy) <= 1):
                return (235, 240, 250)
        return c
    return px


def lock_icon(x, y):
    # A small padlock on a dark square.
    if 4 <= x <= 11 and 7 <= y <= 13:
        return (230, 190, 40)
    if (x in (5, 10) and 2 <= y <= 7) or (y == 2 and 5 <= x <= 10):
        return (200, 200, 200)
    return (30, 30, 30)


def logo(x, y):
    cx, cy = 64, 64
    d = math.hypot(x - cx, y - cy)
    if 40 <= d <= 52:
        return (40, 220, 120)
    if abs(x - cx) < 6 and abs(y - cy) < 30:
        return (40, 220, 120)
    return (0, 0, 0)


def beacon(x, y):
    cx, cy = 48, 48
    d = math.hypot(x - cx, y - cy)
    if any(abs(d - r) < 1.5 for r in (14, 28, 42)):
        return (60, 170, 230)
    if d < 44 and abs((x - cx) - (cy - y)) < 2 and x >= cx:
        return (230, 240, 250)
    return (8, 16, 32)


def tone_mp3(path, notes, seconds_per_note, volume=0.25):
    rate = 22050
    frames = bytearray()
    for freq in notes:
        n = int(rate * seconds_per_note)
        for i in range(n):
            env = min(1.0, i / 400, (n - i) / 400)
            v = volume * env * math.sin(2 * math.pi * freq * i / rate)
            frames += struct.pack("<h", int(v * 32767))
    with tempfile.TemporaryDirectory() as tmp:
        wav_path = os.path.join(tmp, "t.wav")
        with wave.open(wav_path, "wb") as w:
            w.setnchannels(1)
            w.setsampwidth(2)
            w.setframerate(rate)
            w.writeframes(bytes(frames))
        subprocess.run(["lame", "--quiet", "-b", "48", wav_path, path], check=True)


def main():
    ui = os.path.join(ROOT, "Res", "uimages")
    ts = os.path.join(ROOT, "Res", "toolstyle")
    mp3 = os.path.join(ROOT, "Res", "mp3")
    for d in (ui, ts, mp3):
        os.makedirs(d, exist_ok=True)
    # Defaults that every new project names.
    write_bmp(os.path.join(ui, "bg-default.bmp"), 512, 384, grid_background(512, 384, (20, 40, 90), (40, 80, 160), 32))
    # The editor gives an open project without a menu background this one.
    subprocess.run(["convert", os.path.join(ui, "bg-default.bmp"), "-strip", os.path.join(ui, "bg-default.gif")], check=True)
    write_bmp(os.path.join(ui, "vqx-def.bmp"), 512, 384, grid_background(512, 384, (10, 30, 30), (20, 70, 60), 24))
    write_bmp(os.path.join(ui, "locked.bmp"), 16, 16, lock_icon)
    write_bmp(os.path.join(ts, "tool-default.bmp"), 64, 32, title_bar(64, 32, (40, 70, 140), (10, 25, 60), True))
    write_bmp(os.path.join(ts, "tool-default-s.bmp"), 8, 32, title_bar(8, 32, (40, 70, 140), (10, 25, 60)))
    # The demo game's own pictures and tracks.
    write_bmp(os.path.join(ui, "demo-menu-bg.bmp"), 512, 384, grid_background(512, 384, (60, 10, 40), (130, 30, 90), 16))
    write_bmp(os.path.join(ui, "demo-logo.bmp"), 128, 128, logo)
    write_bmp(os.path.join(ui, "relay-beacon.bmp"), 96, 96, beacon)
    tone_mp3(os.path.join(mp3, "demo-menu.mp3"), [220, 277, 330, 440, 330, 277] * 4, 0.35)
    tone_mp3(os.path.join(mp3, "demo-credits.mp3"), [262, 330, 392, 523] * 4, 0.4)
    tone_mp3(os.path.join(mp3, "demo-game.mp3"), [196, 247, 294, 247] * 6, 0.5, 0.15)


if __name__ == "__main__":
    main()
