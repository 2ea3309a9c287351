"""Starts the game and reads its window through AT-SPI as a screen reader does, and checks that every
control of the main panel is there with its Japanese name, that the picture says what it shows and
that a change of the message line reaches the bus as an event."""
import signal
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

TIMEOUT = 60  # seconds for each wait
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL:", what, file=sys.stderr)


def wait_for(find, what):
    deadline = time.monotonic() + TIMEOUT
    while time.monotonic() < deadline:
        found = find()
        if found:
            return found
        # Lets the events that came in meanwhile reach their listeners.
        context = GLib.MainContext.default()
        while context.pending():
            context.iteration(False)
        time.sleep(0.1)
    print("FAIL: timed out waiting for", what, "; names changed:", name_changes, file=sys.stderr)
    game.kill()
    sys.exit(1)


def application():
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app and app.get_name() == "ponipuramu":
            return app
    return None


def walk(node):
    yield node
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child:
            yield from walk(child)


def shown_controls(app):
    """(role, name) of every control on screen. The role is AT-SPI's number, not its name, which
    AT-SPI 2.56 changed from "push button" to "button"."""
    seen = []
    for node in walk(app):
        if node.get_state_set().contains(Atspi.StateType.SHOWING):
            seen.append((node.get_role(), node.get_name()))
    return seen


def named(app, name):
    return next((node for node in walk(app) if node.get_name() == name), None)


name_changes = []


def on_name_change(event):
    if event.source:
        name_changes.append(event.source.get_name())


listener = Atspi.EventListener.new(on_name_change)
listener.register("object:property-change:accessible-name")
# Started once the listener is known, so the game sends its events from the start.
game = subprocess.Popen([sys.argv[1]])

app = wait_for(application, "the game on the accessibility bus")
# Before its first tick the box shows nothing yet and says so.
wait_for(lambda: named(app, "pochiは死んでしまいました") or named(app, "ペットの絵"), "the picture box")

shown = shown_controls(app)
button, label = Atspi.Role.PUSH_BUTTON, Atspi.Role.LABEL
for role, name in [(button, "ごはん"), (button, "遊び"), (button, "勉強"), (button, "リセット"),
                   (button, "セーブ"), (button, "ロード"), (label, "名前"), (label, "年齢")]:
    check((role, name) in shown, f"the main panel shows the {role} {name!r}; it shows {shown}")
# The other panels are hidden, and so are their controls.
for name in ["Ｏ　Ｋ", "命名", "名前を入力してください", "空腹"]:
    check(all(seen != name for _, seen in shown), f"{name!r} is on screen on the main panel")

# The first tick starves the pet: the picture says so, the message line says why.
wait_for(lambda: named(app, "pochiは死んでしまいました"), "the picture's words for the dead pet")
wait_for(lambda: named(app, "おなかがすいているようです"), "the message line's words")
check(named(app, "ペットの絵") is None, "the picture still says it shows nothing")

# A meal pressed as a screen reader presses it: the message line's new text reaches the bus as
# an event, which a screen reader announces.
meal = named(app, "ごはん")
check(meal.do_action(0), "the meal button took the press")
wait_for(lambda: "ご飯を食べました" in name_changes, "the message line's change on the bus")

# Closed as a logout closes it: it saves and ends well.
game.send_signal(signal.SIGTERM)
check(game.wait(timeout=TIMEOUT) == 0, "the game ended well")
sys.exit(1 if failures else 0)
