#!/usr/bin/python3
"""Tells, from the Wayland requests a program sent (its output under WAYLAND_DEBUG=client),
the title each of its windows had whenever it gave the compositor something to show.

    wayland-titles.py LOG

Prints one line each time a window is shown with a title other than the one it was last shown
with: `window N "TITLE"`, N counting the windows (xdg_toplevel objects) from 1 in the order the
program made them. Run by scripts/wayland-check.sh."""

import re
import sys

# "[1234.567]  -> xdg_toplevel@15.set_title("torema")": a request, its object and arguments.
REQUEST = re.compile(r'-> (\w+)@(\d+)\.(\w+)\((.*)\)\s*$')
NEW_XDG_SURFACE = re.compile(r'new id xdg_surface@(\d+), wl_surface@(\d+)')
NEW_TOPLEVEL = re.compile(r'new id xdg_toplevel@(\d+)')
STRING = re.compile(r'^"(.*)"$')

surface_of_xdg = {}  # xdg_surface id -> wl_surface id
window_of_toplevel = {}  # xdg_toplevel id -> window number
window_of_surface = {}  # wl_surface id -> window number
title = {}  # window number -> its title now
shown_title = {}  # window number -> the title it was last shown with
has_buffer = set()  # wl_surface ids with a buffer attached
windows = 0

with open(sys.argv[1], encoding="utf-8", errors="replace") as log:
    for line in log:
        request = REQUEST.search(line)
        if not request:
            continue
        interface, number, name, args = request.groups()
        if interface == "xdg_wm_base" and name == "get_xdg_surface":
            made = NEW_XDG_SURFACE.search(args)
            if made:
                surface_of_xdg[made.group(1)] = made.group(2)
        elif interface == "xdg_surface" and name == "get_toplevel":
            made = NEW_TOPLEVEL.search(args)
            if made and number in surface_of_xdg:
                windows += 1
                window_of_toplevel[made.group(1)] = windows
                window_of_surface[surface_of_xdg[number]] = windows
                title[windows] = ""
        elif interface == "xdg_toplevel" and name == "set_title":
            text = STRING.match(args)
            if number in window_of_toplevel and text:
                title[window_of_toplevel[number]] = text.group(1)
        elif interface == "xdg_toplevel" and name == "destroy":
            window = window_of_toplevel.pop(number, None)
            for surface, w in list(window_of_surface.items()):
                if w == window:
                    del window_of_surface[surface]
        elif interface == "wl_surface" and name == "attach":
            if args.startswith("nil"):
                has_buffer.discard(number)
            else:
                has_buffer.add(number)
        elif interface == "wl_surface" and name == "commit":
            window = window_of_surface.get(number)
            if window is not None and number in has_buffer:
                if shown_title.get(window) != title[window]:
                    shown_title[window] = title[window]
                    print('window %d "%s"' % (window, title[window]))
        elif interface == "wl_surface" and name == "destroy":
            has_buffer.discard(number)
            window_of_surface.pop(number, None)
