#!/usr/bin/python3
"""A small screen-reader client: reads pennolo's windows through AT-SPI as Orca would.

    atspi_client.py controls TITLE       every showing control has a role, a name and, where it
                                         acts, a press action; prints them in reading order
    atspi_client.py flagboard TITLE      the forty flags and five buttons are push buttons
    atspi_client.py buttons TITLE NAME...
                                         each NAME is a showing push button with a press action
    atspi_client.py press TITLE NAME     presses the push button NAME through its action
    atspi_client.py announce TITLE NAME WORD
                                         presses NAME; a label announces a name with WORD
                                         and the Morse label its new text
    atspi_client.py wait TITLE PREFIX    waits until a showing object's name starts with PREFIX
    atspi_client.py menu NAME KEY...     types KEY... (xdotool); menu NAME shows or an entry of
                                         it takes the focus; prints the entries

Exit status 0 when the check holds, 1 when it fails.
"""
import sys
import time

import pyatspi

# Roles that group others; they need no name of their own.
CONTAINERS = {"filler", "panel", "page tab list", "layered pane", "scroll pane", "viewport"}
# Roles a user acts on: each needs an action.
ACTING = {"push button", "check box", "radio button", "toggle button", "combo box", "menu item",
          "link", "spin button", "slider"}
BUTTONS = ["Help", "Two-flag signals", "Play the Morse again", "About", "Exit"]
TIMEOUT = 20.0


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def showing(acc):
    return acc.getState().contains(pyatspi.STATE_SHOWING)


def actions(acc):
    try:
        action = acc.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def walk(acc):
    """Every descendant of `acc`, in the order the window gives them (reading order)."""
    for child in acc:
        if child is None:
            continue
        yield child
        yield from walk(child)


def window(title):
    """The top-level window called `title` of any application, waiting for it to appear."""
    deadline = time.monotonic() + TIMEOUT
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is None:
                continue
            for top in app:
                if top is not None and top.name == title and showing(top):
                    return top
        time.sleep(0.2)
    fail('no window "%s" through AT-SPI' % title)


def controls(top):
    """The showing leaves and acting objects of a window: what a screen reader stops on."""
    return [acc for acc in walk(top)
            if showing(acc) and (acc.childCount == 0 or acc.getRoleName() in ACTING)]


def check_controls(title):
    top = window(title)
    if top.getRoleName() not in ("frame", "window", "dialog"):
        fail('"%s" is a %s, not a window' % (title, top.getRoleName()))
    problems = []
    found = controls(top)
    for acc in found:
        role = acc.getRoleName()
        label = "%s %r" % (role, acc.name)
        print("  " + label + (" " + str(actions(acc)) if actions(acc) else ""))
        if role in ("unknown", "invalid") or role in CONTAINERS:
            problems.append(label + ": no role")
        # A label is named by its text: one with no name has nothing to read yet.
        if not acc.name and role != "label":
            problems.append(label + ": no name")
        if role in ACTING and not actions(acc):
            problems.append(label + ": no action")
    if not found:
        problems.append("no control showing")
    for p in problems:
        print("FAIL: " + p, file=sys.stderr)
    return not problems


def check_flagboard(title):
    top = window(title)
    pressable = {acc.name: acc for acc in walk(top)
                 if acc.getRoleName() == "push button" and "Press" in actions(acc)}
    flags = [n for n in pressable
             if n.startswith(("Flag ", "Numeral pennant ")) or "substitute" in n or
             n == "Code and answering pennant"]
    print("%d flags and %s as push buttons with a press action"
          % (len(flags), ", ".join(b for b in BUTTONS if b in pressable)))
    ok = len(flags) == 40 and all(b in pressable for b in BUTTONS)
    if not ok:
        print("FAIL: expected forty flags and " + ", ".join(BUTTONS), file=sys.stderr)
    return ok


def check_buttons(title, *names):
    top = window(title)
    pressable = {acc.name for acc in walk(top)
                 if acc.getRoleName() == "push button" and showing(acc) and
                 "Press" in actions(acc)}
    missing = [n for n in names if n not in pressable]
    print("%d of %d buttons found by name" % (len(names) - len(missing), len(names)))
    for n in missing:
        print('FAIL: no showing push button "%s"' % n, file=sys.stderr)
    return not missing


def find_button(top, name):
    deadline = time.monotonic() + TIMEOUT
    while time.monotonic() < deadline:
        for acc in walk(top):
            if acc.name == name and acc.getRoleName() == "push button" and showing(acc):
                return acc
        time.sleep(0.2)
    fail('no showing push button "%s"' % name)


def press(title, name):
    button = find_button(window(title), name)
    action = button.queryAction()
    for i in range(action.nActions):
        if action.getName(i) == "Press":
            action.doAction(i)
            print('pressed "%s"' % name)
            return True
    fail('"%s" has no press action' % name)


def announce(title, name, word):
    """Presses `name` and listens: a label of `title` announces a new name with `word` in it,
    and the Morse label a new description."""
    from gi.repository import GLib
    button = find_button(window(title), name)
    heard = []

    def on_event(event):
        source = event.source
        if source is not None and source.getRoleName() == "label":
            heard.append((event.type, source.name, source.description))

    pyatspi.Registry.registerEventListener(on_event, "object:property-change:accessible-name",
                                           "object:property-change:accessible-description")
    action = button.queryAction()
    GLib.timeout_add(200, lambda: action.doAction(0) and False)
    GLib.timeout_add(3000, lambda: pyatspi.Registry.stop() or False)
    pyatspi.Registry.start()
    for kind, label, description in heard:
        print("heard %s: %r %r" % (kind.split(":")[-1], label, description))
    named = any(word in label for kind, label, _ in heard if kind.endswith("accessible-name"))
    morse = any(d for kind, _, d in heard if kind.endswith("accessible-description"))
    if not (named and morse):
        fail('pressing "%s" announced no label with "%s" and no Morse' % (name, word))
    return True


def wait(title, prefix):
    top = window(title)
    deadline = time.monotonic() + TIMEOUT
    while time.monotonic() < deadline:
        for acc in walk(top):
            if acc.name.startswith(prefix) and showing(acc):
                print("showing: %s %r" % (acc.getRoleName(), acc.name))
                return True
        time.sleep(0.2)
    fail('nothing named "%s…" shows in "%s"' % (prefix, title))


def menu(name, *keys):
    """Types `keys` with xdotool and listens: the menu `name` shows, or an entry of it takes the
    focus. A popup menu is no child of the window it belongs to: a screen reader meets it
    through these events, and so does this client."""
    from gi.repository import GLib
    import subprocess
    found = []

    def on_event(event):
        source = event.source
        if source is None or event.detail1 != 1:
            return
        menu = source if source.getRoleName() in ("menu", "popup menu") else source.parent
        if menu is None or menu.name != name or menu.getRoleName() not in ("menu", "popup menu"):
            return
        entries = ["%s %s" % (c.name, actions(c)) for c in menu if c is not None and c.name]
        found.append("menu %r: %s" % (name, " | ".join(entries)))
        pyatspi.Registry.stop()

    pyatspi.Registry.registerEventListener(on_event, "object:state-changed:showing",
                                           "object:state-changed:focused")
    GLib.timeout_add(300, lambda: subprocess.call(["xdotool", "key", "--clearmodifiers"] +
                                                  list(keys)) and False)
    GLib.timeout_add(int(TIMEOUT * 1000), lambda: pyatspi.Registry.stop() or False)
    pyatspi.Registry.start()
    if not found:
        fail('no menu "%s" showed after %s' % (name, " ".join(keys)))
    print(found[0])
    return True


def main(argv):
    if len(argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    command, rest = argv[1], argv[2:]
    checks = {"controls": check_controls, "flagboard": check_flagboard, "press": press,
              "buttons": check_buttons,
              "wait": wait, "menu": menu, "announce": announce}
    if command not in checks:
        print(__doc__, file=sys.stderr)
        return 2
    return 0 if checks[command](*rest) else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
