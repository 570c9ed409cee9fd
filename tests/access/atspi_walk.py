#!/usr/bin/python3
"""Walks the app's accessibility tree through AT-SPI, as a screen reader does, in every state of
the screen tour (tests/access/AccessTourDriver.cpp, whose path is the first argument).

Run inside an X server and a D-Bus session with the accessibility bus, e.g.
  xvfb-run -a dbus-run-session -- /usr/bin/python3 tests/access/atspi_walk.py build/plumleaf-access-tour

In every state, every control that is showing and enabled has a role and a name and lies on
the screen; in a few states, invoking a control's action through AT-SPI does what a tap does.
DIVA_ATSPI_STATES=name,name limits the states walked."""

import os
import subprocess
import sys
import time

import pyatspi

CONTROL_ROLES = {
    pyatspi.ROLE_PUSH_BUTTON,
    pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_PAGE_TAB,
    pyatspi.ROLE_PAGE_TAB_LIST,
    pyatspi.ROLE_LIST_ITEM,
    pyatspi.ROLE_LINK,
}
APP_NAME = "plumleaf-access-tour"
# The clock time an action is given to take effect (slides, highlights).
SETTLE_MS = 1000


class Driver:
    def __init__(self, path):
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
        self.process = subprocess.Popen([path], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True, env=env)

    def next_state(self):
        """The next state's name, or None at the end."""
        for line in self.process.stdout:
            line = line.strip()
            if line.startswith("STATE "):
                return line[6:]
            if line.startswith("DONE "):
                self.tour_errors = int(line[5:])
                return None
        self.tour_errors = -1
        return None

    def send(self, command):
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()

    def advance(self, ms=SETTLE_MS):
        self.send("advance %d" % ms)
        for line in self.process.stdout:
            if line.strip() == "ok":
                return


def find_app(driver):
    """The app on the bus. Its window registers on the bus a moment after it is shown: the
    search runs the app's event loop (an empty advance) between looks, for 10 s at most."""
    deadline = time.monotonic() + 10
    while True:
        desktop = pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            app = desktop.getChildAtIndex(index)
            if app is not None and app.name == APP_NAME and app.childCount > 0:
                return app
        if time.monotonic() > deadline:
            return None
        driver.advance(0)
        time.sleep(0.05)


def walk(node, depth=0):
    """Every node under node, depth first."""
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is None:
            continue
        yield child
        if depth < 12:
            yield from walk(child, depth + 1)


def controls(app):
    return [node for node in walk(app) if node.getRole() in CONTROL_ROLES]


def named(app, role, name):
    for node in walk(app):
        if node.getRole() == role and node.name == name:
            return node
    return None


def has_state(node, state):
    return node.getState().contains(state)


def invoke(node, driver):
    action = node.queryAction()
    names = [action.getName(index) for index in range(action.nActions)]
    wanted = next((i for i, n in enumerate(names) if n.lower() in ("press", "toggle")), 0)
    action.doAction(wanted)
    driver.advance()


class Walk:
    def __init__(self, driver, screen):
        self.driver = driver
        self.screen = screen
        self.faults = []
        self.actions_checked = 0

    def fault(self, state, text):
        self.faults.append("%s: %s" % (state, text))

    def audit(self, state, app):
        found = controls(app)
        if state != "title" and not found:
            self.fault(state, "no control in the tree")
        for node in walk(app):
            if node.getRoleName() in ("", "unknown", "invalid"):
                self.fault(state, "a node without a role: '%s'" % node.name)
        for node in found:
            if not has_state(node, pyatspi.STATE_SHOWING) or not has_state(node, pyatspi.STATE_ENABLED):
                continue
            what = "%s '%s'" % (node.getRoleName(), node.name)
            if not node.name.strip():
                self.fault(state, "%s has no name" % what)
            box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            if box.width <= 0 or box.height <= 0:
                self.fault(state, "%s has no extents" % what)
            elif box.x + box.width <= 0 or box.y + box.height <= 0 or box.x >= self.screen[0] or box.y >= self.screen[1]:
                self.fault(state, "%s lies off the screen at %s" % (what, tuple(box)))
            try:
                if node.queryAction().nActions < 1:
                    self.fault(state, "%s has no action" % what)
            except NotImplementedError:
                self.fault(state, "%s has no action" % what)

    def expect(self, state, condition, text):
        self.actions_checked += 1
        if not condition:
            self.fault(state, text)

    def act(self, state, app):
        """Actions through AT-SPI that put the state back as they found it, so the tour goes on."""
        d = self.driver
        if state == "meals_breakfast":
            invoke(named(app, pyatspi.ROLE_PAGE_TAB, "Lunch"), d)
            self.expect(state, has_state(named(app, pyatspi.ROLE_PAGE_TAB, "Lunch"), pyatspi.STATE_SELECTED),
                        "pressing the Lunch tab did not select it")
            invoke(named(app, pyatspi.ROLE_PAGE_TAB, "Breakfast"), d)
            meal = named(app, pyatspi.ROLE_LIST_ITEM, "Cinnamon Oatmeal with Fruit")
            self.expect(state, meal is not None, "the breakfast rows did not come back")
            if meal is not None:
                invoke(meal, d)
                self.expect(state, named(app, pyatspi.ROLE_PUSH_BUTTON, "Add This Meal") is not None,
                            "pressing a meal did not open its detail")
                invoke(named(app, pyatspi.ROLE_PUSH_BUTTON, "Back"), d)
                self.expect(state, named(app, pyatspi.ROLE_PAGE_TAB, "Breakfast") is not None,
                            "Back did not return to the list")
        elif state == "meals_no_favorites":
            invoke(named(app, pyatspi.ROLE_PUSH_BUTTON, "OK"), d)
            self.expect(state, named(app, pyatspi.ROLE_DIALOG, "No Favorites Selected") is None,
                        "OK did not close the dialog")
            invoke(named(app, pyatspi.ROLE_PAGE_TAB, "Favorites"), d)
            self.expect(state, named(app, pyatspi.ROLE_DIALOG, "No Favorites Selected") is not None,
                        "the Favorites tab did not open the dialog again")
        elif state == "meals_calendar":
            days = [n for n in controls(app) if n.getRole() == pyatspi.ROLE_PUSH_BUTTON and ", June " in n.name]
            chosen = [n.name for n in days if has_state(n, pyatspi.STATE_SELECTED)]
            other = next((n.name for n in days if not has_state(n, pyatspi.STATE_SELECTED)), None)
            self.expect(state, len(chosen) == 1 and other, "no selected day and another in the week strip")
            if len(chosen) == 1 and other:
                invoke(named(app, pyatspi.ROLE_PUSH_BUTTON, other), d)
                self.expect(state, has_state(named(app, pyatspi.ROLE_PUSH_BUTTON, other), pyatspi.STATE_SELECTED),
                            "pressing %s did not select it" % other)
                invoke(named(app, pyatspi.ROLE_PUSH_BUTTON, chosen[0]), d)
                self.expect(state, has_state(named(app, pyatspi.ROLE_PUSH_BUTTON, chosen[0]), pyatspi.STATE_SELECTED),
                            "pressing %s did not select it again" % chosen[0])
        elif state == "shopping_list":
            box = next((n for n in controls(app) if n.getRole() == pyatspi.ROLE_CHECK_BOX
                        and has_state(n, pyatspi.STATE_SHOWING)), None)
            self.expect(state, box is not None, "no check box on screen")
            if box is not None:
                name = box.name
                invoke(box, d)
                self.expect(state, has_state(named(app, pyatspi.ROLE_CHECK_BOX, name), pyatspi.STATE_CHECKED),
                            "toggling %s did not check it" % name)
                invoke(named(app, pyatspi.ROLE_CHECK_BOX, name), d)
                self.expect(state, not has_state(named(app, pyatspi.ROLE_CHECK_BOX, name), pyatspi.STATE_CHECKED),
                            "toggling %s again did not clear it" % name)


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    only = [s for s in os.environ.get("DIVA_ATSPI_STATES", "").split(",") if s]
    screen = (int(os.environ.get("DIVA_ATSPI_SCREEN_WIDTH", "1080")), int(os.environ.get("DIVA_ATSPI_SCREEN_HEIGHT", "1920")))
    driver = Driver(sys.argv[1])
    run = Walk(driver, screen)
    walked = []
    while True:
        state = driver.next_state()
        if state is None:
            break
        if not only or state in only:
            app = find_app(driver)
            if app is None:
                run.fault(state, "the app is not on the accessibility bus")
            else:
                run.audit(state, app)
                try:
                    run.act(state, app)
                except Exception as error:  # a missing control ends the check of this state only
                    run.fault(state, "action check failed: %r" % error)
            walked.append(state)
        driver.send("next")
    code = driver.process.wait()
    if driver.tour_errors != 0:
        run.faults.append("the tour did not finish (%d errors)" % driver.tour_errors)
    if code != 0:
        run.faults.append("the app ended with %d" % code)
    print("walked %d states, %d action checks" % (len(walked), run.actions_checked))
    for fault in run.faults:
        print("FAULT", fault)
    return 1 if run.faults else 0


if __name__ == "__main__":
    sys.exit(main())
