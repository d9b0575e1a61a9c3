# SPDX-License-Identifier: GPL-3.0-or-later
"""What a screen reader hears from the running program, read over the accessibility bus with
pyatspi, the library Orca itself reads it with.

  screen_reader_checks.py graphs FILE         writes the graphs file the checks expect
  screen_reader_checks.py check PID [--dump]  checks what the program PID, showing that file, says;
                                              --dump also prints the trees it reads: each
                                              object's place under its parent, role, name,
                                              description and states

Exit code 0 when every check holds, 1 otherwise. Needs Debian's own python3 with python3-pyatspi,
and DISPLAY and DBUS_SESSION_BUS_ADDRESS of the program.
"""
import json
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

# The file's curves, each with its formula as the curve list writes it.
CURVES = [
    ({"family": "line", "k": 2, "b": -1, "colour": "#ff0000"}, "y=2x-1"),
    ({"family": "parabola", "a": 2, "b": 0, "c": -6, "colour": "#0000ff"}, "y=2x²-6"),
    ({"family": "hyperbola", "k": 3, "colour": "#008000"}, "y=3/x"),
    ({"family": "sine", "k": 2, "colour": "#800080"}, "y=sin(2x)"),
    ({"family": "expression", "text": "a*(x-b)^2+c", "parameters": {"a": -1, "b": 2, "c": 3},
      "colour": "#000080"}, "y=-(x-2)^2+3"),
    ({"family": "cosine", "k": 3, "colour": "#808080", "visible": False}, "y=cos(3x)"),
]

# The pages in the order of their tabs, each with a name only its page shows: the formula of a
# family page, the field "Функция" of the calculation's page.
PAGES = [
    ("Прямая", "y = kx + b"),
    ("Парабола", "y = ax² + bx + c"),
    ("Гипербола", "y = k/x"),
    ("Синусоида", "y = sin(kx)"),
    ("Косинусоида", "y = cos(kx)"),
    ("Лагорифмоида", "y = ln(kx)"),
    ("Экспонента", "y = exp(kx)"),
    ("Значение функции", "Функция"),
]
FAMILY_PAGES = 7

PLOT_NAME = "Поле графика"
LIST_NAME = "Графики на поле"
SHOWN = "показан"
HIDDEN = "скрыт"
WAIT = 10  # seconds one change may take to reach the reader
START_WAIT = 30


def write_graphs(path):
    curves = ",\n  ".join(json.dumps(curve, ensure_ascii=False) for curve, _ in CURVES)
    with open(path, "w", encoding="utf-8") as out:
        out.write('{"format": "krivella", "version": 1, "curves": [\n  ' + curves + "]}\n")


def row_name(formula, visible):
    return f"{formula}, {SHOWN if visible else HIDDEN}"


class Node:
    """One object as read at one moment, so that a check never meets the tree half-changed."""

    def __init__(self, accessible, index, path, parent):
        self.accessible = accessible
        self.index = index
        self.path = path
        self.parent = parent
        self.role = accessible.getRoleName()
        self.name = accessible.name or ""
        self.description = accessible.description or ""
        self.states = {pyatspi.stateToString(s) for s in accessible.getState().getStates()}
        self.children = []

    def __str__(self):
        return f"{self.role} «{self.name}»"

    def walk(self):
        yield self
        for child in self.children:
            yield from child.walk()

    def find(self, test):
        return [node for node in self.walk() if test(node)]


def read_tree(accessible, index=0, path="application", parent=None):
    """The object and, while it shows, what it holds: what is not showing is not heard."""
    node = Node(accessible, index, path, parent)
    if "showing" in node.states:
        for place in range(accessible.childCount):
            child = accessible.getChildAtIndex(place)
            if child is not None:
                node.children.append(
                    read_tree(child, place, f"{path} › {child.getRoleName()}[{place}]", node))
    return node


def dump(title, tree):
    print(f"--- {title}")
    for node in tree.walk():
        depth = node.path.count("›")
        description = f" [{node.description}]" if node.description else ""
        print(f"{'  ' * depth}[{node.index}] {node}{description} "
              f"{{{', '.join(sorted(node.states))}}}")


def do_action(node, name):
    action = node.accessible.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if name not in names:
        return False
    return action.doAction(names.index(name))


def click(node):
    """A click where the reader says the object is, right of its middle, clear of a tick box."""
    box = node.accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(["xdotool", "mousemove", str(box.x + box.width * 3 // 4),
                    str(box.y + box.height // 2), "click", "1"], check=False)


class Reader:
    def __init__(self, pid, dumping):
        self.pid = pid
        self.dumping = dumping
        self.failures = []

    def fail(self, text):
        self.failures.append(text)
        print(f"FAIL: {text}")

    def read(self):
        # Takes in the program's events first, as a reader's main loop would.
        context = GLib.MainContext.default()
        while context.iteration(False):
            pass
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == self.pid:
                return read_tree(app)
        return None

    def await_tree(self, test, title=None, limit=WAIT):
        """Reads the tree until test(tree) holds or limit seconds pass; the last tree read
        whole, or None, and whether the test held."""
        deadline = time.monotonic() + limit
        last = None
        held = False
        while not held:
            try:
                tree = self.read()
                last = tree or last
                held = tree is not None and test(tree)
            except GLib.GError:
                pass  # an object went away while it was read
            if not held and time.monotonic() > deadline:
                break
            if not held:
                time.sleep(0.05)
        if self.dumping and title and last is not None:
            dump(title, last)
        return last, held

    def press_keys(self, *keys):
        """Keys as a user types them, through the X server, into the program's window."""
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.pid),
                                "--name", "Кривелла"], capture_output=True, text=True).stdout
        if found.split():
            subprocess.run(["xdotool", "windowfocus", found.split()[0]], check=False)
        subprocess.run(["xdotool", "key", "--delay", "50", *keys], check=False)


def one(tree, test):
    found = tree.find(test) if tree else []
    return found[0] if len(found) == 1 else None


def tab_list(tree):
    return one(tree, lambda n: n.role == "page tab list")


def selected_tabs(tree):
    tabs = tab_list(tree)
    return [n.name for n in tabs.children if "selected" in n.states] if tabs else []


def shown_page(tree):
    """The one showing page of the pane beside the tab list."""
    tabs = tab_list(tree)
    panes = [n for n in tabs.parent.children if n.role == "layered pane"] if tabs else []
    pages = [n for n in panes[0].children if "showing" in n.states] if len(panes) == 1 else []
    return pages[0] if len(pages) == 1 else None


def page_shows(tree, index):
    caption, own_name = PAGES[index]
    page = shown_page(tree)
    return (selected_tabs(tree) == [caption] and page is not None and
            any(n.name == own_name for n in page.walk()))


def curve_list(tree):
    return one(tree, lambda n: n.role == "list" and n.name == LIST_NAME)


def rows(tree):
    found = curve_list(tree)
    return [n.name for n in found.children if n.role == "list item"] if found else None


def description_faults(tree, want):
    """Where the plot's description and the list's rows want disagree: each curve of the file is
    named in the description exactly while its row says it is shown."""
    plot = one(tree, lambda n: n.name == PLOT_NAME)
    if plot is None:
        return [f"no one control named «{PLOT_NAME}»"]
    faults = []
    for _, formula in CURVES:
        shown = row_name(formula, True) in want
        if (formula in plot.description) != shown:
            state = SHOWN if shown else (HIDDEN if row_name(formula, False) in want else "deleted")
            faults.append(f"the plot's description «{plot.description}» "
                          f"{'does not name' if shown else 'names'} the {state} curve «{formula}»")
    return faults


def check_tab_list(reader, tree):
    lists = tree.find(lambda n: n.role == "page tab list")
    if len(lists) != 1:
        reader.fail(f"{len(lists)} objects of role page tab list, not one")
        return False
    seen = [(n.role, n.name) for n in lists[0].children]
    want = [("page tab", caption) for caption, _ in PAGES]
    if seen != want:
        reader.fail(f"the page tab list holds {seen}, not {want}")
        return False
    if len(selected_tabs(tree)) != 1:
        reader.fail(f"tabs {selected_tabs(tree)} are selected at start, not one")
    return True


def unnamed_controls(tree):
    return [n for n in tree.walk()
            if {"focusable", "showing"} <= n.states and not n.name.strip()]


def holding(node):
    """What a text holds, to tell an unnamed field in a report."""
    try:
        text = node.accessible.queryText()
    except NotImplementedError:
        return ""
    held = " ".join(text.getText(0, -1).split())
    return f" holding «{held[:40]}{'…' if len(held) > 40 else ''}»" if held else ""


def check_formula(reader, page, caption, formula):
    labels = [n for n in page.walk() if n.role == "label"]
    if not any(n.name == formula for n in labels):
        reader.fail(f"page «{caption}»: no label named «{formula}»; its labels: "
                    + ", ".join(f"«{n.name}»" for n in labels))
    for piece in labels:
        if len(piece.name.strip()) == 1:
            reader.fail(f"page «{caption}»: the label «{piece.name}» is heard alone, a piece of "
                        f"the formula ({piece.path})")


def check_pages(reader, tree):
    """Every page in turn through its tab's action, as a reader's user presses a tab; then
    Ctrl+Tab round from the last page to the first."""
    if not check_tab_list(reader, tree):
        return
    unnamed = {}
    for index, (caption, formula) in enumerate(PAGES):
        if not do_action(tab_list(tree).children[index], "Press"):
            reader.fail(f"the tab «{caption}» has no action Press, or it failed")
            break
        tree, turned = reader.await_tree(lambda t: page_shows(t, index), f"page «{caption}»")
        if not turned:
            reader.fail(f"pressing the tab «{caption}» leaves tabs {selected_tabs(tree)} "
                        "selected, or shows another page")
            break  # the pages beyond would only wait as long again
        for node in unnamed_controls(tree):
            unnamed.setdefault(node.path, (node, []))[1].append(caption)
        if index < FAMILY_PAGES:
            check_formula(reader, shown_page(tree), caption, formula)
    for path, (node, captions) in unnamed.items():
        reader.fail(f"a focusable {node.role}{holding(node)} has no name, on the pages "
                    f"{', '.join(captions)}: {path}")

    reader.press_keys("ctrl+Tab")
    tree, turned = reader.await_tree(lambda t: page_shows(t, 0), "after Ctrl+Tab")
    if not turned:
        reader.fail(f"Ctrl+Tab on the last page leaves tabs {selected_tabs(tree)} selected, "
                    f"or shows another page than «{PAGES[0][0]}»")


def check_curves(reader, change, want, when):
    """After change(tree), the list reads want and the plot's description follows it."""
    tree, _ = reader.await_tree(lambda t: curve_list(t) is not None)
    if change:
        change(tree)
    tree, _ = reader.await_tree(lambda t: rows(t) == want and not description_faults(t, want),
                                when)
    if rows(tree) != want:
        reader.fail(f"{when}: the list «{LIST_NAME}» reads {rows(tree)}, not {want}")
        return False
    for fault in description_faults(tree, want):
        reader.fail(f"{when}: {fault}")
    return True


def delete_first(reader, tree):
    # A click on the row selects it and gives the list the focus.
    click(curve_list(tree).children[0])
    reader.press_keys("Delete")


def untick_first(reader, tree):
    # Space, since the row's own action "Toggle" only selects it.
    click(curve_list(tree).children[0])
    reader.press_keys("space")


HANDBOOK = "Справка"
HANDBOOK_CONTENTS = "Содержание"
HANDBOOK_PAGE = "Страница справки"
HANDBOOK_FIRST = "Начало работы"


def text_of(node):
    try:
        return node.accessible.queryText().getText(0, -1)
    except NotImplementedError:
        return ""


def handbook_parts(tree):
    """The handbook's contents and its page, once F1 has shown them."""
    contents = one(tree, lambda n: n.name == HANDBOOK_CONTENTS)
    page = one(tree, lambda n: n.name == HANDBOOK_PAGE)
    return contents, page


def check_handbook(reader):
    """F1 opens the handbook: its contents are named and list the pages, and its page is read as
    text that starts with the first page's title."""
    reader.press_keys("F1")
    tree, shown = reader.await_tree(
        lambda t: handbook_parts(t)[1] is not None and
        text_of(handbook_parts(t)[1]).startswith(HANDBOOK_FIRST), "after F1")
    if not shown:
        reader.fail(f"F1 shows no «{HANDBOOK_PAGE}» reading «{HANDBOOK_FIRST}» first")
        return
    contents, page = handbook_parts(tree)
    if contents is None:
        reader.fail(f"the handbook has no «{HANDBOOK_CONTENTS}»")
        return
    names = [n.name for n in contents.walk()]
    if HANDBOOK_FIRST not in names or "Запись школьных функций" not in names:
        reader.fail(f"«{HANDBOOK_CONTENTS}» reads {names}, without the pages")
    windows = [n for n in tree.find(lambda n: n.name == HANDBOOK) if n.role in ("frame", "window")]
    if len(windows) != 1:
        reader.fail(f"{len(windows)} windows named «{HANDBOOK}», not one")


def check(pid, dumping):
    reader = Reader(pid, dumping)
    tree, ready = reader.await_tree(lambda t: tab_list(t) is not None, "at start", START_WAIT)
    if not ready:
        print(f"FAIL: within {START_WAIT} s the program showed no page tab list on the "
              "accessibility bus")
        return 1
    check_pages(reader, tree)
    want = [row_name(formula, curve.get("visible", True)) for curve, formula in CURVES]
    if (check_curves(reader, None, want, "with the file open") and
            check_curves(reader, lambda t: delete_first(reader, t), want[1:],
                         f"after Delete on «{CURVES[0][1]}»")):
        check_curves(reader, lambda t: untick_first(reader, t),
                     [row_name(CURVES[1][1], False)] + want[2:],
                     f"after Space on «{CURVES[1][1]}»")
    check_handbook(reader)
    if reader.failures:
        print(f"{len(reader.failures)} faults")
        return 1
    print("a screen reader hears every control named, each formula whole, the page tabs, the "
          "curves and the plot's description of them, and the handbook")
    return 0


def main(arguments):
    if len(arguments) == 2 and arguments[0] == "graphs":
        write_graphs(arguments[1])
        return 0
    if len(arguments) in (2, 3) and arguments[0] == "check" and arguments[2:] in ([], ["--dump"]):
        return check(int(arguments[1]), dumping=len(arguments) == 3)
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
