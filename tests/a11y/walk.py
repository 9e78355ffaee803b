#!/usr/bin/python3
"""Walks the program's accessibility tree as a screen reader receives it.

run-walk.sh starts this inside a session bus of its own with a virtual display; this
script starts the program with the accessibility bridge on and, through AT-SPI:

  * on every page (reached through its Calculators menu item, as a screen reader user
    would activate it): the caption strip names the page; every entry field is found
    by its role and caption; every result field says it is read-only and gives its
    shown text; every button, option, tab and menu item is named by its caption; every
    grid gives its cells with column and row headers; Tab announces the fields in the
    page's tab order;
  * every window (About, Disclaimer, the popup calculator, the print preview, the chart,
    help, the loan application): opened by its keys, walked the same way, its links
    named and followable, what it shows read as text, closed;
  * messages: a calculation message, the document message of a start with a missing
    document and the question whether to save on closing are announced as alerts.

What each page and window must show is in the tables of screens.py; reader.py holds the
small reads through AT-SPI.

Every wait is bounded, and a watchdog ends the walk (and the program) after
WALK_SECONDS whatever happens. Prints what it checked; exits 1 when it found a gap.
"""
import argparse
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402
import pyatspi  # noqa: E402

from reader import (NAMED_ROLES, TEXT_ROLES, announce, children, descendants,  # noqa: E402
                    has, keys, pump, role, text_of, type_text, wait_for)
from screens import PAGES, TITLE, WINDOWS, Window  # noqa: E402

WALK_SECONDS = 170
MATH_ERROR = "Valid results cannot be calculated using"
UNIDENTIFIED_ERROR = "An unidentified error has occurred."


# ---- the program ------------------------------------------------------------------------

class Program:
    def __init__(self, path, argv=()):
        self.home = tempfile.mkdtemp(prefix="zeb-a11y-")
        os.chmod(self.home, 0o700)
        env = dict(os.environ)
        for var, sub in (("HOME", ""), ("XDG_CONFIG_HOME", "config"), ("XDG_DATA_HOME", "data"),
                         ("XDG_CACHE_HOME", "cache"), ("XDG_RUNTIME_DIR", "run"), ("TMPDIR", "tmp")):
            env[var] = os.path.join(self.home, sub)
            os.makedirs(env[var], mode=0o700, exist_ok=True)
        env.update(QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                   QT_ACCESSIBILITY="1", ZEB_INSTANCE_NAME="a11y-walk-%d" % os.getpid(),
                   # no print server: the walk hears the same printer set-up on every machine
                   CUPS_SERVER=os.path.join(self.home, "no-print-server"))
        self.process = subprocess.Popen([path, *argv], env=env, stdin=subprocess.DEVNULL)

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(5)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait(5)
        shutil.rmtree(self.home, ignore_errors=True)


# ---- the walk ---------------------------------------------------------------------------

class Walk:
    def __init__(self, program):
        self.program = program
        self.gaps = []
        self.focus_events = []
        self.alert_events = []
        self.grids_checked = set()
        self.dump = False
        self.app = None
        self.frame = None
        pyatspi.Registry.registerEventListener(self.on_focus, "object:state-changed:focused")
        pyatspi.Registry.registerEventListener(self.on_window, "window:activate", "window:create",
                                               "object:state-changed:showing")

    # events
    def on_focus(self, event):
        if event.detail1 == 1 and self.app is not None:
            try:
                if event.source.get_process_id() == self.program.process.pid:
                    self.focus_events.append(event.source)
            except Exception:
                pass

    def on_window(self, event):
        try:
            if role(event.source) == "alert" and (event.type.startswith("window") or event.detail1 == 1):
                self.alert_events.append((event.type, event.source))
        except Exception:
            pass

    def gap(self, where, what):
        self.gaps.append("%s: %s" % (where, what))
        print("  GAP   %s: %s" % (where, what))

    def ok(self, text):
        print("  ok    " + text)

    # the program's windows
    def find_app(self):
        def app():
            if self.program.process.poll() is not None:
                raise SystemExit("the program ended at start (exit code %s)" % self.program.process.returncode)
            desktop = pyatspi.Registry.getDesktop(0)
            for a in children(desktop):
                if a.get_process_id() == self.program.process.pid:
                    return a
            return None
        self.app = wait_for("the program on the accessibility bus", app, 30)
        return self.app

    def top(self, title=None, roles=("frame", "dialog", "alert", "window")):
        for w in children(self.app):
            if role(w) in roles and has(w, pyatspi.STATE_SHOWING) and (title is None or w.name == title):
                return w
        return None

    def main_frame(self):
        self.frame = wait_for("the main window", lambda: self.top(TITLE, ("frame",)), 30)
        return self.frame

    def activate_main(self):
        self.give_keyboard(TITLE)

    def give_keyboard(self, title):
        # No window manager: the keyboard focus is given to the window directly.
        subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^" + re.escape(title) + "$",
                        "windowfocus", "--sync"], timeout=10, capture_output=True)
        pump(0.3)

    def open_by_keys(self, window):
        """Opens `window` from the keyboard: its shortcut, or its menu item. A menu is
        dropped by its Alt key and walked down with the arrow keys until the reader
        announces the item; Enter chooses it."""
        if not window.menu:
            self.focus_events.clear()
            keys(*window.open_keys)
            return True
        drop, item = window.menu
        said = []
        self.focus_events.clear()
        keys(drop)
        for _ in range(20):
            try:
                heard = wait_for("a menu item", lambda: [o for o in self.focus_events if role(o) == "menu item"], 8)
            except TimeoutError:
                print("  note  %s: the reader heard %r" % (" ".join(window.menu), said))
                return False
            said.append(heard[-1].name)
            if heard[-1].name == item:
                keys("Return")
                return True
            self.focus_events.clear()
            keys("Down")
        return False

    # pieces of the frame
    def menu_bar(self):
        return next(d for d in descendants(self.frame) if role(d) == "menu bar")

    def menu(self, name):
        return next(c for c in children(self.menu_bar()) if c.name == name)

    def menu_item(self, menu_name, item_name):
        for d in descendants(self.menu(menu_name), showing_only=False):
            if d.name == item_name and role(d) == "menu item":
                return d
        raise LookupError("no menu item %r in %r" % (item_name, menu_name))

    def press(self, o):
        action = o.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        for wanted in ("press", "click", "activate", "Press", "Click"):
            if wanted in names:
                action.doAction(names.index(wanted))
                return
        action.doAction(0)

    def stack(self):
        """The page area: the first layered pane of the window."""
        return next(d for d in descendants(self.frame) if role(d) == "layered pane")

    def current_page(self):
        pages = [c for c in children(self.stack()) if has(c, pyatspi.STATE_SHOWING)]
        return pages[0] if len(pages) == 1 else None

    def frame_labels(self):
        """The labels of the window outside the page area (the caption strip's among them)."""
        out, todo = [], children(self.frame)
        while todo:
            o = todo.pop(0)
            if not has(o, pyatspi.STATE_SHOWING) or role(o) in ("layered pane", "menu bar"):
                continue
            if role(o) == "label":
                out.append(o)
            todo.extend(children(o))
        return out

    # checks that hold everywhere
    def check_container(self, where, container, page=None, window=None):
        """Names, read-only results, grids: what every page and window owes the reader."""
        counts = {"entry": 0, "result": 0, "named": 0, "grid": 0}
        if self.dump:
            for o in descendants(container):
                print("  dump  %s" % announce(o).replace("\n", " / "))
        seen_entries = {}
        seen_names = {}  # (name, description) of every field: a reader tells fields apart by them
        for o in descendants(container):
            r = role(o)
            name = o.name or ""
            if r in TEXT_ROLES:
                parent = o.parent
                if parent is not None and role(parent) == "combo box":
                    continue  # the drop-down's own edit, read with the box
                read_only = has(o, pyatspi.STATE_READ_ONLY) or not has(o, pyatspi.STATE_EDITABLE)
                if not name:
                    self.gap(where, "a %s field has no name (text %r)" % (r, text_of(o)))
                key = (name, o.description or "")
                seen_names[key] = seen_names.get(key, 0) + 1
                if read_only:
                    counts["result"] += 1
                    if not has(o, pyatspi.STATE_READ_ONLY):
                        self.gap(where, "result field %r does not say it is read-only" % name)
                    if not (text_of(o) or "").strip() and not has(o, pyatspi.STATE_MULTI_LINE):
                        self.gap(where, "result field %r gives no text" % name)
                else:
                    counts["entry"] += 1
                    seen_entries[(r, name)] = seen_entries.get((r, name), 0) + 1
            elif r == "combo box":
                counts["entry"] += 1
                value = next((text_of(c) for c in children(o) if text_of(c) is not None), None)
                if not name or name == value:
                    self.gap(where, "drop-down list %r is named by its value %r" % (name, value))
                seen_entries[("combo box", name)] = seen_entries.get(("combo box", name), 0) + 1
                key = (name, o.description or "")
                seen_names[key] = seen_names.get(key, 0) + 1
            elif r in NAMED_ROLES:
                counts["named"] += 1
                if not name.strip():
                    self.gap(where, "a %s has no name" % r)
                elif re.search(r"(^|\s)&\S", name):
                    self.gap(where, "%s %r keeps its accelerator mark" % (r, name))
            if r == "table":
                counts["grid"] += 1
                expected_grids = dict(page.grids if page else ())
                self.check_grid(where, o, expected_grids.get(name), figures=name in expected_grids)
        # An entry field is named by what is on show: a caption, or a caption and more
        # ("First Payment Year" under "First Payment"), or words of the captions around it
        # ("Down Payment %" beside "Down Payment $" and "or %"); a row number may follow.
        def plain(text):
            return re.sub(r"[\s:&]+", " ", text or "").strip().lower()
        captions = {plain(o.name) for o in descendants(container) if role(o) in ("label", "panel")} - {""}
        words = {w for c in captions for w in c.split()}
        for r, name in seen_entries:
            base = plain(re.sub(r"\s+\d+$", "", name))
            if name and not any(base == c or base.startswith(c + " ") for c in captions) \
                    and not set(base.split()) <= words:
                self.gap(where, "%s %r is named by no caption on show" % (r, name))
        for (name, description), n in seen_names.items():
            if n > 1 and name:
                self.gap(where, "%d fields share the name %r%s" % (n, name, " and description %r" % description
                                                                  if description else ""))
        expected = page or window
        if expected:
            for r, caption in expected.entries:
                if (r, caption) not in seen_entries:
                    self.gap(where, "no %s named %r" % (r, caption))
            names = {(role(o), o.name) for o in descendants(container)}
            for caption in getattr(expected, "results", ()):
                if not any(n == caption and r in TEXT_ROLES for r, n in names):
                    self.gap(where, "no result field named %r" % caption)
            for text in expected.links:
                if ("link", text) not in names:
                    self.gap(where, "no link named %r" % text)
                else:
                    link = next(o for o in descendants(container) if (role(o), o.name) == ("link", text))
                    try:
                        action = link.queryAction()
                        actions = [action.getName(i) for i in range(action.nActions)]
                    except NotImplementedError:
                        actions = []
                    if "press" not in actions and "Press" not in actions:
                        self.gap(where, "link %r cannot be followed (actions %r)" % (text, actions))
            for caption in expected.buttons:
                if not any(n.strip() == caption and r in NAMED_ROLES for r, n in names):
                    self.gap(where, "no button or option named %r" % caption)
        self.ok("%s: %d entry fields, %d result fields, %d named buttons/options, %d grids"
                % (where, counts["entry"], counts["result"], counts["named"], counts["grid"]))
        return counts

    def check_grid(self, where, grid, headers=None, figures=False):
        """Column headers (`headers` when given), and for the first rows with figures a
        row header that is the row's first cell; `figures`: the grid must have some."""
        name = grid.name
        if not name:
            self.gap(where, "a grid has no name")
        try:
            table = grid.queryTable()
        except NotImplementedError:
            self.gap(where, "grid %r gives no table" % name)
            return
        columns, rows = table.nColumns, table.nRows
        column_headers = []
        for c in range(columns):
            header = table.getColumnHeader(c)
            text = header.name if header is not None else ""
            if not text:
                text = table.getColumnDescription(c)
            column_headers.append(text)
            if not text:
                self.gap(where, "grid %r: column %d has no header" % (name, c + 1))
        if headers and tuple(column_headers) != tuple(headers):
            self.gap(where, "grid %r: column headers %r, expected %r" % (name, column_headers, headers))
        shown = []
        for r in range(rows):
            if len(shown) == 3:
                break
            cells = [table.getAccessibleAt(r, c) for c in range(columns)]
            if any(c is None for c in cells):
                self.gap(where, "grid %r: a cell of row %d cannot be reached" % (name, r + 1))
                break
            texts = [c.name for c in cells]
            if not any(t.strip() for t in texts):
                continue  # an empty row has nothing to name it by
            header = table.getRowHeader(r)
            row_header = header.name if header is not None else table.getRowDescription(r)
            if not row_header:
                self.gap(where, "grid %r: row %d has no header" % (name, r + 1))
            elif row_header != texts[0]:
                self.gap(where, "grid %r: row %d header %r is not its first cell %r"
                         % (name, r + 1, row_header, texts[0]))
            shown.append(texts)
        if figures and not shown:
            self.gap(where, "grid %r shows no figures to read" % name)
        self.ok("grid %r: %d x %d, columns %s, first row %s"
                % (name, rows, columns, column_headers, shown[0] if shown else "(empty)"))
        self.grids_checked.add(name)

    def check_tab_order(self, where, expected, window=None):
        """Tab from the page's entry focus (the last focus announced since the page or window
        was entered); each stop must be announced by the expected name."""
        start = self.focus_events[-1] if self.focus_events else self.focused(window or self.frame)
        self.focus_events.clear()
        heard = [announce(start)] if start is not None else []
        names = [start.name] if start is not None else []
        for _ in range(len(expected) - 1):
            self.focus_events.clear()
            keys("Tab")
            try:
                wait_for("a focus event", lambda: self.focus_events, 5)
            except TimeoutError:
                self.gap(where, "Tab announced nothing after %r" % (names[-1] if names else None))
                break
            o = self.focus_events[-1]
            heard.append(announce(o))
            names.append(o.name)
            if role(o) == "table":
                heard.extend(self.move_in_grid(where, o))
        print("  Tab   %s announces:" % where)
        for h in heard:
            print("          " + h)
        if tuple(names) != tuple(expected):
            self.gap(where, "Tab order announces %r, expected %r" % (names, list(expected)))
        return heard

    def move_in_grid(self, where, grid):
        """Down and Right in a grid: the reader hears each cell with its column and row
        headers. Tab then leaves the grid from wherever the arrows went."""
        heard = []
        table = grid.queryTable()
        for key in ("Down", "Right"):
            self.focus_events.clear()
            keys(key)
            try:
                cell = wait_for("a cell", lambda: [o for o in self.focus_events if role(o) == "table cell"], 5)[-1]
            except TimeoutError:
                self.gap(where, "%s in grid %r announced no cell" % (key, grid.name))
                continue
            index = cell.getIndexInParent()
            row, column = table.getRowAtIndex(index), table.getColumnAtIndex(index)
            column_header = table.getColumnHeader(column)
            row_header = table.getRowHeader(row)
            said = "  %s: %s, column %s, row %s" % (key, cell.name, column_header.name if column_header else "?",
                                                     row_header.name if row_header else "?")
            heard.append(said)
            if not (column_header and column_header.name and row_header and row_header.name):
                self.gap(where, "%s in grid %r: a cell without its headers:%s" % (key, grid.name, said))
        return heard

    def focused(self, window):
        """The object with the focus: the innermost one that says so (a container whose
        focus goes on to a child says so too)."""
        def find():
            inner = None
            for o in descendants(window):
                if has(o, pyatspi.STATE_FOCUSED) and role(o) not in ("frame", "menu bar"):
                    inner = o
            return inner
        try:
            return wait_for("the focused field", find, 3)
        except TimeoutError:
            return None

    def use_sample_values(self):
        """Every calculator at its worked example, so that results and grids have figures:
        the reset menu by its keys, as a keyboard user drops it (Ctrl+R) and chooses."""
        print("sample values")
        self.press(self.menu_item("Calculators", "Quick Calculators"))
        pump(0.3)
        self.activate_main()
        # The menu drops at its button; Up wraps to its last item, which the reader announces.
        keys("ctrl+r")
        self.focus_events.clear()
        keys("Up")
        try:
            item = wait_for("a menu item", lambda: self.focus_events, 3)[-1]
            if (role(item), item.name) == ("menu item", "Use Sample Values for ALL Calculators"):
                self.ok("reset menu announces %r" % announce(item))
            else:
                self.gap("reset menu", "Up announces %r" % announce(item))
        except TimeoutError:
            self.gap("reset menu", "moving in it announces nothing")
        keys("Return")
        page = self.current_page()
        try:
            wait_for("sample values", lambda: any((text_of(d) or "").strip() not in ("", "0.00")
                                                  for d in descendants(page) if role(d) in TEXT_ROLES), 5)
            self.ok("every calculator shows its sample values")
            # Every page is then entered from another, as a user comes to it.
            self.press(self.menu_item("Calculators", "Welcome ..."))
        except TimeoutError:
            self.gap("sample values", "the reset menu did not put the sample values in")

    # pages
    def walk_page(self, page):
        where = "page %r" % page.name + (" (%s)" % page.view if page.view else "")
        print("%s" % where)
        try:
            item = self.menu_item("Calculators", page.item or page.name)
        except LookupError as error:
            self.gap(where, str(error))
            return
        self.focus_events.clear()
        self.press(item)
        try:
            current = wait_for("the page", lambda: (p := self.current_page()) and p.name == page.name and p, 5)
        except TimeoutError:
            current = self.current_page()
            self.gap(where, "the page shown is named %r" % (current.name if current else None))
            if current is None:
                return
        if page.prepare:
            self.activate_main()
            keys(*page.prepare)
            pump(0.3)
        toggle = None
        if page.toggle:
            toggle = next((d for d in descendants(current) if role(d) == "push button" and d.name == page.toggle),
                          None)
            if toggle is None:
                self.gap(where, "no button named %r" % page.toggle)
                return
            self.press(toggle)
            pump(0.5)
        labels = [l.name for l in self.frame_labels()]
        if page.name in labels:
            self.ok("caption strip and page both named %r" % page.name)
        else:
            self.gap(where, "the caption strip does not name the page (labels outside the page: %r)" % labels)
        self.check_container(where, current, page=page)
        for grid_name, _ in page.grids:
            if grid_name not in self.grids_checked:
                self.gap(where, "no grid named %r" % grid_name)
        if page.tab:
            self.check_tab_order(where, page.tab)
        if toggle is not None:
            self.press(toggle)
            pump(0.5)

    # the frame: button bar and menus
    def walk_frame(self):
        where = "main window"
        print(where)
        expected = ["Open", "Save", "Display Print Preview", "Reset values", "Display Popup Calculator",
                    "Display Help", "Display Chart", "Calculator Menu", "Exit ZEB Devovederi Dunmarrow"]
        menu_button = next((d for d in descendants(self.frame)
                            if role(d) == "push button" and d.name == "Calculator Menu"), None)
        if menu_button is None:
            self.gap(where, "no button named 'Calculator Menu'")
            return
        buttons = [c.name for c in children(menu_button.parent) if role(c) == "push button"]
        for name in expected:
            if name not in buttons:
                self.gap(where, "button bar: no button named %r" % name)
        self.ok("button bar: %s" % ", ".join(n or "(no name)" for n in buttons))
        for menu in children(self.menu_bar()):
            items = [d for d in descendants(menu, showing_only=False) if role(d).endswith("menu item")]
            bad = [d.name for d in items if not d.name or re.search(r"(^|\s)&\S", d.name)]
            if bad or not menu.name:
                self.gap(where, "menu %r: items without a clean name %r" % (menu.name, bad))
            self.ok("menu %r: %d items named (%s ...)" % (menu.name, len(items),
                                                          ", ".join(d.name for d in items[:4])))

    # windows
    def walk_window(self, window):
        where = "window %r" % window.title.strip()
        print(where)
        if window.page:
            self.press(self.menu_item("Calculators", window.page))
            pump(0.3)
        self.activate_main()
        how = " ".join(window.menu) if window.menu else "+".join(window.open_keys)
        if not self.open_by_keys(window):
            self.gap(where, "%s did not announce the way to the window" % how)
            keys("Escape")
            return
        try:
            w = wait_for("the window", lambda: self.top(window.title), 15)
        except TimeoutError:
            self.gap(where, "did not open with %s (windows: %r)"
                     % (how, [(role(c), c.name, [d.name for d in descendants(c)][:6])
                              for c in children(self.app)][1:]))
            return
        if window.tab:
            tab = next((d for d in descendants(w) if role(d) == "page tab" and d.name == window.tab), None)
            if tab is None:
                self.gap(where, "no page tab named %r" % window.tab)
            else:
                self.press(tab)
                pump(0.5)
                where = "%s, page %r" % (where, window.tab)
        self.check_container(where, w, window=window)
        if window.tab_order:
            self.check_tab_order(where, window.tab_order, w)
        labels = " ".join(d.name or "" for d in descendants(w) if role(d) == "label")
        for text in window.texts:
            if text not in labels:
                self.gap(where, "no label shows %r" % text)
        for name, description in window.charts:
            chart = next((d for d in descendants(w) if role(d) == "chart" and d.name == name), None)
            if chart is None:
                self.gap(where, "no chart named %r (charts: %r)" % (name, [(role(d), d.name) for d in descendants(w)
                                                                         if "chart" in role(d)]))
            elif not (chart.description or "").startswith(description):
                self.gap(where, "chart %r is described as %r" % (name, chart.description))
            else:
                self.ok("chart %r: %s" % (name, chart.description))
        if window.typed:
            self.give_keyboard(window.title)
            if window.focus:
                target = next((d for d in descendants(w) if d.name == window.focus), None)
                if target is None:
                    self.gap(where, "nothing named %r to type into" % window.focus)
                else:
                    target.queryComponent().grabFocus()
                    pump(0.3)
            keys(*window.typed)
        if window.reads:
            told = set()
            for name, text in window.reads:
                o = next((d for d in descendants(w) if d.name == name), None)
                if o is None:
                    self.gap(where, "nothing named %r" % name)
                    continue
                reads = " ".join(filter(None, [o.description, text_of(o)]))
                if text not in reads:
                    self.gap(where, "%r reads %r, without %r" % (name, reads[:300], text))
                elif name not in told:
                    told.add(name)
                    self.ok("%s reads %r" % (name, reads if len(reads) < 120 else reads[:117] + "..."))
        if window.close_button:
            button = next((d for d in descendants(w) if role(d) == "push button"
                           and d.name.strip() == window.close_button), None)
            if button is None:
                self.gap(where, "no button named %r to close it" % window.close_button)
                keys("Escape")
            else:
                self.press(button)
        else:
            keys(*window.close_keys)
        try:
            wait_for("the window to close", lambda: self.top(window.title) is None, 5)
        except TimeoutError:
            self.gap(where, "did not close")

    # messages
    def expect_alert(self, where, text, close_keys=("Return",)):
        try:
            alert = wait_for("an alert", lambda: self.top(None, ("alert",)), 8)
        except TimeoutError:
            roles = [(role(c), c.name) for c in children(self.app) if has(c, pyatspi.STATE_SHOWING)]
            self.gap(where, "no alert announced (shown: %r)" % roles)
            return
        shown = " ".join(filter(None, [alert.name, alert.description] +
                                [d.name for d in descendants(alert)] +
                                [text_of(d) or "" for d in descendants(alert)]))
        announced = [t for t, s in self.alert_events]
        if text not in shown:
            self.gap(where, "the alert does not read %r (reads %r)" % (text, shown[:200]))
        else:
            self.ok("%s announced as an alert (%s): %r" % (where, ", ".join(sorted(set(announced))) or "shown",
                                                           text))
        if not announced:
            self.gap(where, "no event announced the alert")
        keys(*close_keys)
        try:
            wait_for("the alert to close", lambda: self.top(None, ("alert",)) is None, 5)
        except TimeoutError:
            self.gap(where, "the alert did not close with %s" % "+".join(close_keys))
        self.alert_events.clear()

    def calculation_message(self):
        """A calculation that cannot be made: a month count no savings survive."""
        where = "calculation message"
        print(where)
        self.press(self.menu_item("Calculators", "Future Values"))
        pump(0.5)
        self.activate_main()
        page = self.current_page()
        months = next((d for d in descendants(page) if d.name == "Months 1"), None)
        if months is None:
            self.gap(where, "no field 'Months 1' to type into")
            return
        months.queryComponent().grabFocus()
        pump(0.3)
        keys("End", *["BackSpace"] * 4)
        type_text("999999999")
        self.alert_events.clear()
        keys("Tab")
        self.expect_alert(where, MATH_ERROR)
        # The figure would fail again on leaving any field; it is put right in place.
        try:
            months.queryEditableText().setTextContents("12")
        except NotImplementedError:
            self.gap(where, "'Months 1' cannot be written through AT-SPI")
        pump(0.3)

    def save_and_close(self, folder):
        """Saves the calculators under a chosen name, then closes the program: the question
        whether to save the document is an alert too. Ends the program."""
        where = "document question"
        print(where)
        path = os.path.join(folder, "walk.dmw")
        self.activate_main()
        keys("ctrl+s")
        try:
            wait_for("the save dialog", lambda: self.top("Save As", ("dialog",)), 10)
        except TimeoutError:
            self.gap(where, "Ctrl+S opened no save dialog")
            return
        self.check_container("save dialog", self.top("Save As", ("dialog",)))
        keys("ctrl+a")
        type_text(path)
        keys("Return")
        try:
            wait_for("the document named in the caption", lambda: self.top(TITLE + " - walk.dmw", ("frame",)), 10)
        except TimeoutError:
            self.gap(where, "the saved document is not named in the caption")
            return
        self.activate_main()
        self.alert_events.clear()
        if not self.open_by_keys(Window(TITLE, menu=("alt+f", "Exit"))):
            self.gap(where, "the File menu did not announce Exit")
            return
        self.expect_alert(where, "Save changes to " + path, close_keys=("Escape",))
        try:
            wait_for("the program to end", lambda: self.program.process.poll() is not None, 10)
            self.ok("the program ended after the question (exit code %d)" % self.program.process.returncode)
        except TimeoutError:
            self.gap(where, "the program did not end after the question")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("program")
    parser.add_argument("--dump", action="store_true", help="also print every object walked, as read")
    parser.add_argument("--only", help="walk only the pages, windows and messages whose names contain this text")
    args = parser.parse_args()

    Atspi.set_timeout(4000, 15000)
    # A document that is no file: the program says so at start, in a message.
    missing = os.path.join(tempfile.gettempdir(), "no-such-folder-%d" % os.getpid(), "loans.dmw")
    program = Program(args.program, [missing])

    def watchdog(*_):
        print("walk: still running after %d s, stopped" % WALK_SECONDS, flush=True)
        program.stop()
        os._exit(2)
    signal.signal(signal.SIGALRM, watchdog)
    signal.alarm(WALK_SECONDS)

    started = time.monotonic()
    walk = Walk(program)
    walk.dump = args.dump
    try:
        walk.find_app()
        print("program on the accessibility bus as %r" % walk.app.name)
        print("document message")
        walk.expect_alert("document message", UNIDENTIFIED_ERROR)
        walk.main_frame()
        walk.activate_main()
        walk.walk_frame()
        walk.use_sample_values()
        steps = [(page.name, lambda page=page: walk.walk_page(page)) for page in PAGES]
        steps += [(window.title, lambda window=window: walk.walk_window(window)) for window in WINDOWS]
        steps.append(("calculation message", walk.calculation_message))
        # Last: it ends the program.
        steps.append(("document question", lambda: walk.save_and_close(program.home)))
        for name, step in steps:
            if not args.only or args.only.lower() in name.lower():
                step()
    except Exception as error:  # a broken walk is a failed walk, with its reason
        walk.gap("walk", "%s: %s" % (type(error).__name__, error))
    finally:
        program.stop()
    print("walk took %.1f s; %d gaps" % (time.monotonic() - started, len(walk.gaps)))
    for g in walk.gaps:
        print("GAP " + g)
    return 1 if walk.gaps else 0


if __name__ == "__main__":
    sys.exit(main())
