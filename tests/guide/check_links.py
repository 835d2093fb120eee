#!/usr/bin/env python3
"""Checks a folder of static HTML pages: every page parses, every link to a
file or to an anchor resolves, every image and style sheet is there (and
every image is a PNG of the size its page gives), nothing is fetched from
the network and no page holds a script. Prints one line per fault and exits
non-zero when there is any."""

import html.parser
import os
import struct
import sys
import urllib.parse


class Page(html.parser.HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.ids = set()
        self.links = []    # (tag, attribute, value, attributes)
        self.scripts = 0

    def handle_starttag(self, tag, attrs):
        a = dict(attrs)
        if "id" in a:
            self.ids.add(a["id"])
        if tag == "script":
            self.scripts += 1
        for name in ("href", "src"):
            if name in a:
                self.links.append((tag, name, a[name], a))


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n":
        return None
    return struct.unpack(">II", head[16:24])


def main(folder):
    folder = os.path.abspath(folder)
    faults = []
    pages = {}
    for name in sorted(os.listdir(folder)):
        if name.endswith(".html"):
            p = Page()
            with open(os.path.join(folder, name), encoding="utf-8") as f:
                p.feed(f.read())
            pages[name] = p
    if "index.html" not in pages:
        faults.append("no index.html")
    reached = {"index.html"}
    for name, page in pages.items():
        if page.scripts:
            faults.append(f"{name}: holds a script")
        for tag, attr, value, attrs in page.links:
            url = urllib.parse.urlsplit(value)
            if url.scheme or url.netloc:
                faults.append(f"{name}: <{tag} {attr}> leaves the guide: {value}")
                continue
            target = urllib.parse.unquote(url.path) or name
            path = os.path.normpath(os.path.join(folder, target))
            if not path.startswith(folder + os.sep) or not os.path.isfile(path):
                faults.append(f"{name}: <{tag} {attr}> names a missing file: {value}")
                continue
            if target.endswith(".html"):
                reached.add(target)
                if url.fragment and url.fragment not in pages[target].ids:
                    faults.append(f"{name}: link to a missing anchor: {value}")
            if tag == "img":
                size = png_size(path)
                want = (int(attrs.get("width", 0)), int(attrs.get("height", 0)))
                if size is None:
                    faults.append(f"{name}: {value} is no PNG image")
                elif size != want:
                    faults.append(f"{name}: {value} is {size[0]}x{size[1]}, the page says {want[0]}x{want[1]}")
                if not attrs.get("alt"):
                    faults.append(f"{name}: {value} has no alt text")
    for name in pages:
        if name not in reached:
            faults.append(f"{name}: no page links to it")
    for fault in faults:
        print(fault)
    print(f"check_links: {len(pages)} pages, {sum(len(p.links) for p in pages.values())} links, "
          f"{len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
