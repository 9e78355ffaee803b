"""What a screen reader gets through AT-SPI, in small reads: roles, states, texts, the
objects on show, the keys typed, and what is announced when an object takes the focus.
"""
import subprocess
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import GLib  # noqa: E402
import pyatspi  # noqa: E402

# Roles as AT-SPI names them.
TEXT_ROLES = {"text", "entry", "password text", "spin button"}
NAMED_ROLES = {"push button", "toggle button", "radio button", "check box", "page tab",
               "menu item", "check menu item", "radio menu item", "combo box", "table", "link"}


def pump(seconds):
    """Lets AT-SPI deliver its events for `seconds`."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.01)


def wait_for(what, predicate, seconds=8.0):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        try:
            value = predicate()
        except SystemExit:
            raise
        except Exception:  # an object went away while we looked
            value = None
        if value:
            return value
        pump(0.05)
    raise TimeoutError("timed out waiting for " + what)


def role(o):
    return o.getRoleName()


def states(o):
    try:
        return o.getState()
    except Exception:
        return None


def has(o, state):
    s = states(o)
    return bool(s and s.contains(state))


def text_of(o):
    try:
        t = o.queryText()
        return t.getText(0, -1)
    except NotImplementedError:
        return None


def children(o):
    try:
        return [c for c in o if c is not None]
    except Exception:
        return []


def descendants(o, showing_only=True, depth=0, skip_tables=True):
    """Every descendant of `o` (shown ones only by default); a table's cells are left to
    the grid check."""
    out = []
    if depth > 40:
        return out
    for c in children(o):
        if showing_only and not has(c, pyatspi.STATE_SHOWING):
            continue
        out.append(c)
        if skip_tables and role(c) == "table":
            continue
        out.extend(descendants(c, showing_only, depth + 1, skip_tables))
    return out


def keys(*names):
    for name in names:
        subprocess.run(["xdotool", "key", "--clearmodifiers", name], timeout=10, check=True)
        pump(0.15)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "30", text], timeout=20, check=True)
    pump(0.2)


def announce(o):
    """What a screen reader says for `o` getting the focus: name, role, value."""
    r = role(o)
    parts = [o.name or "(no name)", r]
    if r == "combo box":
        value = next((text_of(c) for c in children(o) if text_of(c) is not None), None)
        if value:
            parts.append(value)
    elif r in TEXT_ROLES:
        value = (text_of(o) or "").strip()
        if has(o, pyatspi.STATE_READ_ONLY) or not has(o, pyatspi.STATE_EDITABLE):
            parts.append("read only")
        parts.append(value if value else "blank")
    elif r in ("radio button", "check box"):
        parts.append("checked" if has(o, pyatspi.STATE_CHECKED) else "not checked")
    if o.description and o.description != o.name:
        parts.append(o.description)
    return ", ".join(parts)
