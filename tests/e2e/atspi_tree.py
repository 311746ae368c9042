#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The dialogs as a screen reader finds them on the AT-SPI bus.

Run by atspi_test.sh, with the program already up on a private bus and display:
  atspi_tree.py tree      the main, test and About dialogs held against the tables below, the
                          check boxes and the three links worked through their actions, and the
                          retype box's text kept from the bus while masked;
  atspi_tree.py generate  Generate pressed through its action: the new rows appear as list
                          items, their names the passwords and their selection readable;
  atspi_tree.py language LANG
                          the window started under LANG: its buttons, Generate's tool tip with
                          the locale's numbers, the test dialog, and Qt's Yes and No in the box
                          that asks to test again, all in that language.
The pages the links open are read from the file named by KW_OPENED (a recording opener).
"""

import os
import re
import subprocess
import sys
import time

import pyatspi

TIMEOUT = 20.0

# The states a control's row holds; the passing ones (focused, showing, active, ...) are not
# compared.
COMPARED_STATES = {
    "enabled", "sensitive", "focusable", "checked", "editable", "read only", "is default",
    "selectable", "selected",
}
ON = {"enabled", "sensitive"}  # what every control that takes input has while it can


class Row:
    """One control: its role, its name, its states and the first of its actions (what a reader
    does with it by default), and the controls inside it."""

    def __init__(self, role, name, states, action=None, children=()):
        self.role, self.name, self.states = role, name, set(states)
        self.action, self.children = action, list(children)

    def __repr__(self):
        return f"{self.role} {self.name!r} {sorted(self.states)} action={self.action}"


def arrows(box):
    return Row("filler", f"{box} arrows", ON, None, [
        Row("push button", "Step up", ON, "Press"),
        Row("push button", "Step down", ON, "Press"),
    ])


# The main dialog with the settings a new user starts from: lower case only, length and
# quantity 6, no own symbols, pronouncing off.
MAIN = [
    Row("link", "Banner: the Brindlewick web site", ON | {"focusable"}, "Press"),
    Row("panel", "General", ON),
    Row("check box", "Upper case letters (A - Z)", ON | {"focusable"}, "Toggle"),
    Row("check box", "Lower case letters (a - z)", ON | {"focusable", "checked"}, "Toggle"),
    Row("check box", "Numerals (0 - 9)", ON | {"focusable"}, "Toggle"),
    Row("check box", "Exclude dubious symbols", ON | {"focusable"}, "Toggle"),
    Row("label", "Length:", ON | {"read only"}),
    Row("text", "Length:", ON | {"focusable", "editable"}, "SetFocus"),
    arrows("Length"),
    Row("label", "Quantity:", ON | {"read only"}),
    Row("text", "Quantity:", ON | {"focusable", "editable"}, "SetFocus"),
    arrows("Quantity"),
    Row("panel", "Advanced", ON),
    Row("check box", "Special symbols (@, !, #, $, ...)", ON | {"focusable"}, "Toggle"),
    Row("check box", "Other (your symbols)", ON | {"focusable"}, "Toggle"),
    # Off with its check box: neither enabled nor sensitive.
    Row("text", "Your symbols", {"focusable", "editable"}),
    Row("check box", "Pronouncing:", ON | {"focusable"}, "Toggle"),
    Row("label", "Any", ON | {"read only"}),
    Row("slider", "Pronouncing level", {"focusable"}, "Increase"),
    Row("label", "Normal", ON | {"read only"}),
    Row("push button", "Generate", ON | {"focusable", "is default"}, "Press"),
    Row("push button", "Clear", ON | {"focusable"}, "Press"),
    Row("push button", "Test", ON | {"focusable"}, "Press"),
    Row("push button", "Copy", ON | {"focusable"}, "Press"),
    Row("push button", "Save", ON | {"focusable"}, "Press"),
    Row("push button", "About", ON | {"focusable"}, "Press"),
    Row("push button", "Close", ON | {"focusable"}, "Press"),
    Row("list", "Passwords", ON | {"focusable"}),
]

# The test dialog for the second row, the retype box masked and empty.
def test_dialog(password_role="password text", show_checked=False):
    return [
        Row("link", "Banner: the Brindlewick web site", ON | {"focusable"}, "Press"),
        Row("label", "New password:", ON | {"read only"}),
        Row("text", "New password:", ON | {"focusable", "editable", "read only"}, "SetFocus"),
        Row("label", "Just test it:", ON | {"read only"}),
        Row(password_role, "Just test it:", ON | {"focusable", "editable"}, "SetFocus"),
        Row("check box", "Show password",
            ON | {"focusable"} | ({"checked"} if show_checked else set()), "Toggle"),
        Row("push button", "OK", ON | {"focusable", "is default"}, "Press"),
        Row("push button", "Cancel", ON | {"focusable"}, "Press"),
    ]


ABOUT = [
    Row("image", "Keywright icon", ON | {"read only"}),
    Row("label", "Keywright version 2.1", ON | {"read only"}),
    Row("push button", "OK", ON | {"focusable", "is default"}, "Press"),
    Row("link", "Link: the Brindlewick web site", ON | {"focusable"}, "Press"),
]

MAIN_PAGE = "https://brindlewick.example/keywr.html?source=keywr20"
TEST_PAGE = "https://brindlewick.example/?source=keywr126"
ABOUT_PAGE = "https://brindlewick.example/keywr.php?source=keywr126"


class Failure(Exception):
    pass


def wait_for(what, probe, timeout=TIMEOUT):
    deadline = time.monotonic() + timeout
    while True:
        try:
            result = probe()
        except Exception:  # an object that went away while it was read: ask again
            result = None
        if result:
            return result
        if time.monotonic() > deadline:
            raise Failure(f"timed out after {timeout:.0f} s waiting for {what}")
        time.sleep(0.1)


def children(accessible):
    return [accessible.getChildAtIndex(i) for i in range(accessible.childCount)]


def states(accessible):
    return {pyatspi.stateToString(s) for s in accessible.getState().getStates()}


def actions(accessible):
    try:
        action = accessible.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def row_of(accessible):
    found = actions(accessible)
    return Row(accessible.getRoleName(), accessible.name, states(accessible) & COMPARED_STATES,
               found[0] if found else None, [row_of(c) for c in children(accessible)])


def differences(expected, accessibles, path):
    """What differs between the table and the controls, one line each."""
    found = []
    for i in range(max(len(expected), len(accessibles))):
        if i >= len(accessibles):
            found.append(f"{path}[{i}]: missing, expected {expected[i]}")
            continue
        actual = row_of(accessibles[i])
        if i >= len(expected):
            found.append(f"{path}[{i}]: unexpected {actual}")
            continue
        want = expected[i]
        if (actual.role, actual.name, actual.states, actual.action) != (
                want.role, want.name, want.states, want.action):
            found.append(f"{path}[{i}]: found {actual}\n{' ' * len(path)}     wanted {want}")
        found += differences(want.children, children(accessibles[i]), f"{path}[{i}]")
    return found


def hold_against(table, dialog, what):
    found = differences(table, children(dialog), what)
    if found:
        raise Failure(f"{what} differs from its table:\n" + "\n".join(found))


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "KeyWr":
            return app
    return None


def window(title):
    app = application()
    return app and next((w for w in children(app) if w.name == title), None)


def wait_window(title):
    return wait_for(f"a window titled {title!r} on the bus",
                    lambda: (lambda w: w if w and "showing" in states(w) else None)(window(title)))


def wait_gone(title):
    wait_for(f"the window titled {title!r} to close",
             lambda: (lambda w: w is None or "showing" not in states(w))(window(title)))


def control(dialog, role, name):
    for child in children(dialog):
        if child.getRoleName() == role and child.name == name:
            return child
    raise Failure(f"no {role} named {name!r} in {dialog.name!r}")


def act(accessible, name):
    action = accessible.queryAction()
    for i in range(action.nActions):
        if action.getName(i) == name:
            action.doAction(i)
            return
    raise Failure(f"{accessible.name!r} offers no action {name!r}: {actions(accessible)}")


def text_of(accessible):
    return accessible.queryText().getText(0, -1)


def opened_pages():
    try:
        with open(os.environ["KW_OPENED"], encoding="utf-8") as f:
            return f.read().splitlines()
    except FileNotFoundError:
        return []


def expect_opened(pages):
    wait_for(f"the opener to get {pages[-1]}", lambda: len(opened_pages()) >= len(pages))
    time.sleep(0.5)  # a second page would have come by now
    if opened_pages() != pages:
        raise Failure(f"pages opened: {opened_pages()}, expected {pages}")


def xdotool(*words):
    subprocess.run(["xdotool", *words], check=True)
    time.sleep(0.2)


def clipboard():
    return subprocess.run(["xclip", "-o", "-selection", "clipboard"], check=True,
                          capture_output=True).stdout.decode("utf-8")


def click_centre(accessible):
    x, y, w, h = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    xdotool("mousemove", str(x + w // 2), str(y + h // 2), "click", "1")


def rows(password_list):
    return [item for item in children(password_list) if item.getRoleName() == "list item"]


def press_generate(main, expected_rows):
    act(control(main, "push button", "Generate"), "Press")
    password_list = control(main, "list", "Passwords")
    wait_for(f"{expected_rows} rows in the list",
             lambda: len(rows(password_list)) == expected_rows)
    return rows(password_list)


def check_tree():
    main = wait_window("Keywright")
    hold_against(MAIN, main, "main dialog")

    # A reader's toggle reaches the dialog as a click does: the box it governs follows.
    other = control(main, "check box", "Other (your symbols)")
    symbols = control(main, "text", "Your symbols")
    act(other, "Toggle")
    wait_for("the own symbols box to be enabled by its check box", lambda: ON <= states(symbols))
    act(other, "Toggle")
    wait_for("the own symbols box to be disabled again", lambda: not ON & states(symbols))

    items = press_generate(main, 6)
    act(items[1], "Toggle")
    act(control(main, "push button", "Test"), "Press")
    test = wait_window("Test new password")
    hold_against(test_dialog(), test, "test dialog")
    new_password = control(test, "text", "New password:")
    if text_of(new_password) != items[1].name:
        raise Failure(f"the test dialog shows {text_of(new_password)!r}, "
                      f"not the selected row {items[1].name!r}")

    # Typed into the masked box, the text stays off the bus: neither whole nor a character at
    # a time.
    retype = control(test, "password text", "Just test it:")
    typed = "Qz7"
    xdotool("type", "--delay", "40", typed)
    text = retype.queryText()
    wait_for("the typed characters to reach the box", lambda: text.characterCount == len(typed))
    seen = [text.getText(0, -1), text.getText(0, len(typed))]
    for offset in range(len(typed)):
        seen.append(chr(text.getCharacterAtOffset(offset) or 0x2A))
        for boundary in (pyatspi.TEXT_BOUNDARY_CHAR, pyatspi.TEXT_BOUNDARY_WORD_START,
                         pyatspi.TEXT_BOUNDARY_LINE_START):
            seen += [text.getTextAtOffset(offset, boundary)[0],
                     text.getTextBeforeOffset(offset, boundary)[0],
                     text.getTextAfterOffset(offset, boundary)[0]]
    leaked = [s for s in seen if any(c in s for c in typed)]
    if leaked:
        raise Failure(f"the masked box gives its text away: {leaked}")

    # Shown, it is a plain text box whose text a reader may read.
    act(control(test, "check box", "Show password"), "Toggle")
    wait_for("the box to be unmasked", lambda: any(
        c.getRoleName() == "text" and c.name == "Just test it:" for c in children(test)))
    hold_against(test_dialog("text", show_checked=True), test, "test dialog, password shown")
    if text_of(control(test, "text", "Just test it:")) != typed:
        raise Failure("the shown password cannot be read")

    act(control(test, "link", "Banner: the Brindlewick web site"), "Press")
    expect_opened([TEST_PAGE])
    act(control(test, "push button", "Cancel"), "Press")
    wait_gone("Test new password")

    act(control(main, "push button", "About"), "Press")
    about = wait_window("About Keywright")
    hold_against(ABOUT, about, "About dialog")
    act(control(about, "link", "Link: the Brindlewick web site"), "Press")
    expect_opened([TEST_PAGE, ABOUT_PAGE])
    if window("About Keywright") is None:
        raise Failure("pressing the link closed About")
    act(control(about, "push button", "OK"), "Press")
    wait_gone("About Keywright")

    act(control(main, "link", "Banner: the Brindlewick web site"), "Press")
    expect_opened([TEST_PAGE, ABOUT_PAGE, MAIN_PAGE])


def check_generate():
    main = wait_window("Keywright")
    password_list = control(main, "list", "Passwords")
    if rows(password_list):
        raise Failure("the list has rows before Generate")
    quantity = int(text_of(control(main, "text", "Quantity:")))
    length = int(text_of(control(main, "text", "Length:")))

    first = [item.name for item in press_generate(main, quantity)]
    second = press_generate(main, 2 * quantity)
    names = [item.name for item in second]
    if names[:quantity] != first:
        raise Failure(f"the first rows changed: {first} became {names[:quantity]}")
    if len(set(names)) != len(names) or any(len(n) != length for n in names):
        raise Failure(f"rows that are not {2 * quantity} distinct passwords of {length}: {names}")
    for item in second:
        if not {"selectable", "focusable"} <= states(item) or "selected" in states(item):
            raise Failure(f"row {item.name!r} has states {sorted(states(item))}")

    # The selection as a reader sees it: a click selects one row, the Toggle action adds
    # another, and Copy takes exactly those.
    click_centre(second[quantity])
    act(second[2], "Toggle")
    wait_for("two rows selected",
             lambda: [i for i, item in enumerate(rows(password_list))
                      if "selected" in states(item)] == [2, quantity])
    act(control(main, "push button", "Copy"), "Press")
    expected = names[2] + "\r\n" + names[quantity]
    wait_for("the selected rows on the clipboard", lambda: clipboard() == expected)


# What each language shows: the buttons of the main dialog in their order, Generate's tool tip
# (a pattern), the test dialog's title and retype label, the caption of the box after a right
# retype and its buttons, Qt's own.
FIGURE_C = r"[0-9]+\.[0-9]"
FIGURE_COMMA = r"[0-9]+,[0-9]"
LANGUAGES = {
    "C": {
        "buttons": ["Generate", "Clear", "Test", "Copy", "Save", "About", "Close"],
        "tip": rf"Each password: {FIGURE_C} bits of entropy \(guessing floor {FIGURE_C} bits\)",
        "test": "Test new password", "retype": "Just test it:", "ok": "OK",
        "correct": "Correct", "answers": ["Yes", "No"],
    },
    "de_DE.UTF-8": {
        "buttons": ["Erzeugen", "Leeren", "Testen", "Kopieren", "Speichern", "Info", "Schließen"],
        "tip": rf"Jedes Passwort: {FIGURE_COMMA} Bit Entropie "
               rf"\(Untergrenze beim Raten {FIGURE_COMMA} Bit\)",
        "test": "Neues Passwort testen", "retype": "Gegenprobe:", "ok": "OK",
        "correct": "Richtig", "answers": ["Ja", "Nein"],
    },
    "fr_FR.UTF-8": {
        "buttons": ["Générer", "Effacer", "Tester", "Copier", "Enregistrer", "À propos",
                    "Fermer"],
        "tip": rf"Chaque mot de passe\u00a0: {FIGURE_COMMA} bits d'entropie "
               rf"\(plancher de devinette {FIGURE_COMMA} bits\)",
        "test": "Tester le nouveau mot de passe", "retype": "Saisissez-le\u00a0:", "ok": "OK",
        "correct": "Correct", "answers": ["Oui", "Non"],
    },
}


def check_language(language):
    want = LANGUAGES[language]
    main = wait_window("Keywright")
    buttons = [c for c in children(main) if c.getRoleName() == "push button"]
    names = [b.name for b in buttons]
    if names != want["buttons"]:
        raise Failure(f"the buttons are {names}, expected {want['buttons']}")
    generate = buttons[0]
    tip = generate.description
    if not re.fullmatch(want["tip"], tip):
        raise Failure(f"Generate's tool tip is {tip!r}, expected {want['tip']!r}")

    act(generate, "Press")
    password_list = next(c for c in children(main) if c.getRoleName() == "list")
    items = wait_for("rows in the list", lambda: rows(password_list))
    act(items[0], "Toggle")
    act(buttons[2], "Press")
    test = wait_window(want["test"])
    control(test, "password text", want["retype"])
    xdotool("type", "--delay", "40", items[0].name)
    act(control(test, "push button", want["ok"]), "Press")
    box = wait_window(want["correct"])

    def buttons_in(accessible):
        found = []
        for child in children(accessible):
            if child.getRoleName() == "push button":
                found.append(child)
            found += buttons_in(child)
        return found

    answers = wait_for("the box's buttons", lambda: buttons_in(box))
    if sorted(b.name for b in answers) != sorted(want["answers"]):
        raise Failure(f"the box asks with {[b.name for b in answers]}, "
                      f"expected {want['answers']}")
    act(next(b for b in answers if b.name == want["answers"][1]), "Press")
    wait_gone(want["correct"])


def main():
    wait_for("KeyWr on the accessibility bus", application)
    if sys.argv[1] == "language":
        check_language(sys.argv[2])
        return
    {"tree": check_tree, "generate": check_generate}[sys.argv[1]]()


if __name__ == "__main__":
    try:
        main()
    except Failure as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        sys.exit(1)
