#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Puts the page together.

    make_site.py <repository root> <module script> <site folder> <zip file>

Writes the window's HTML and layout from the desktop's tables, copies the
page's own files, the bitmaps and icons, cuts the two fallback faces to web
fonts, writes the service worker's list of files and zips the site.
"""
import hashlib
import io
import json
import os
import shutil
import sys
import zipfile
from pathlib import Path

from fontTools.ttLib import TTFont

sys.path.insert(0, str(Path(__file__).parent))
from window_page import WindowTables  # noqa: E402

FONTS = (  # web font, collection, face, family
    ("uming-velmora.woff2", "uming.ttc", 0, "AR PL UMing CN Velmora"),
    ("ukai-velmora.woff2", "ukai.ttc", 0, "AR PL UKai CN Velmora"),
)
ARPHIC = Path(os.environ.get("VELMORA_ARPHIC_FONT_DIR", "/usr/share/fonts/truetype/arphic"))
BITMAPS = ("banner", "compute", "exit")
ICONS = (48, 64, 128, 256)
# Fixed times in the zip, so that the same files give the same zip.
ZIP_TIME = (2026, 1, 1, 0, 0, 0)


def web_font(root, collection, face, family, output):
    """The desktop's cut of a face (make_subset_font.py), as WOFF2 without
    the embedded bitmaps: a browser draws the outlines."""
    sys.path.insert(0, str(root / "resources/fonts"))
    import make_subset_font
    ttf = output.with_suffix(".ttf")
    make_subset_font.main(str(ARPHIC / collection), face, str(root / "resources/fonts/captions.txt"),
                          family, str(ttf))
    font = TTFont(str(ttf))
    for table in ("EBDT", "EBLC", "EBSC"):
        if table in font:
            del font[table]
    font.flavor = "woff2"
    font.save(str(output))
    ttf.unlink()


def main(root, module, site, zip_path):
    root, site = Path(root), Path(site)
    if site.exists():
        shutil.rmtree(site)
    (site / "fonts").mkdir(parents=True)
    (site / "bitmaps").mkdir()
    (site / "icons").mkdir()
    source = root / "web/site"

    tables = WindowTables((root / "app/control_table.cpp").read_text(encoding="utf-8"),
                          (root / "app/mode_table.h").read_text(encoding="utf-8"))
    page = (source / "index.html").read_text(encoding="utf-8")
    page = page.replace("<!-- window -->", tables.window_html())
    (site / "index.html").write_text(page, encoding="utf-8")
    (site / "layout.css").write_text(
        "/* Written from the window's tables by web/tools/window_page.py. */\n"
        "@media (min-width: 800px) {\n" + tables.layout_css() + "\n}\n"
        "@media (max-width: 799.98px) {\n" + tables.narrow_order_css() + "\n}\n", encoding="utf-8")
    (site / "window-tables.js").write_text(tables.modes_js(), encoding="utf-8")

    for item in sorted(source.iterdir()):
        if item.name != "index.html":
            shutil.copy(item, site / item.name)
    shutil.copy(module, site / "velmora-core.js")
    for name in BITMAPS:
        for suffix in ("", "@2x"):
            shutil.copy(root / f"resources/bitmaps/{name}{suffix}.png", site / "bitmaps")
    for size in ICONS:
        shutil.copy(root / f"resources/icons/velmora-{size}.png", site / "icons")
    for output, collection, face, family in FONTS:
        web_font(root, collection, face, family, site / "fonts" / output)
    shutil.copy(root / "resources/fonts/ARPHICPL.TXT", site / "fonts")

    # The service worker keeps every file of the site; its name for the cache
    # changes with any file, so an update replaces the old copies whole.
    files = sorted(p.relative_to(site).as_posix() for p in site.rglob("*")
                   if p.is_file() and p.name != "service-worker.js")
    digest = hashlib.sha256()
    for name in files:
        digest.update(name.encode() + b"\0" + (site / name).read_bytes())
    worker = (site / "service-worker.js").read_text(encoding="utf-8")
    worker = worker.replace('"@FILES@"', json.dumps(["./"] + files, indent=2))
    worker = worker.replace("@VERSION@", digest.hexdigest()[:16])
    (site / "service-worker.js").write_text(worker, encoding="utf-8")

    with zipfile.ZipFile(zip_path, "w", zipfile.ZIP_DEFLATED) as archive:
        for path in sorted(p for p in site.rglob("*") if p.is_file()):
            info = zipfile.ZipInfo("velmora-web/" + path.relative_to(site).as_posix(), ZIP_TIME)
            info.compress_type = zipfile.ZIP_DEFLATED
            info.external_attr = 0o644 << 16
            archive.writestr(info, path.read_bytes())


if __name__ == "__main__":
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    main(*sys.argv[1:])
