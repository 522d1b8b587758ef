"""A private X desktop with a window manager, and Lumivane on it, worked from outside as a user would."""

import os
import re
import subprocess
import time
from pathlib import Path

PATIENCE = 60  # Seconds; only a failure waits that long.


def wait_for(what, condition, seconds=PATIENCE):
    """Polls until the condition gives something true, and returns that."""
    deadline = time.monotonic() + seconds
    while not (result := condition()):
        if time.monotonic() > deadline:
            raise TimeoutError(f"gave up waiting for {what} after {seconds} s")
        time.sleep(0.05)
    return result


class Desktop:
    def __init__(self, home, size="1400x900"):
        self.home = Path(home)
        self._processes = []
        # Nothing of the user's own desktop gets in: no session bus, theme, scale factor or folder.
        self.env = {"PATH": os.environ["PATH"], "HOME": str(home), "XDG_RUNTIME_DIR": str(home), "LANG": "C.UTF-8"}

        server = self.start("Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-screen", "0", f"{size}x24",
                            stdout=subprocess.PIPE)
        self.env["DISPLAY"] = ":" + server.stdout.readline().decode().strip()

        # A window that is shown before the window manager is ready never appears.
        ready = self.home / "openbox-ready"
        ready.unlink(missing_ok=True)
        self.start("openbox", "--startup", f"touch {ready}", stderr=subprocess.DEVNULL)
        wait_for("the window manager", ready.exists)

    def __enter__(self):
        return self

    def __exit__(self, *_):
        for process in reversed(self._processes):
            process.terminate()
            process.wait()

    def start(self, *command, environment=None, **options):
        """Starts the command on this desktop, with its environment and any further variables."""
        self._processes.append(subprocess.Popen([str(word) for word in command], env={**self.env, **(environment or {})},
                                                **options))
        return self._processes[-1]

    def run(self, *command):
        """What the command prints; a window that is gone simply prints nothing."""
        return subprocess.run([str(word) for word in command], env=self.env, capture_output=True,
                              timeout=PATIENCE).stdout

    def xdotool(self, *arguments):
        return self.run("xdotool", *arguments).decode().strip()

    def front_window(self, title, other_than=()):
        """Waits until a window with that title has the keyboard."""
        known = [window.id for window in other_than]

        def found():
            active = self.xdotool("getactivewindow")
            return active and active not in known and self.xdotool("getwindowname", active) == title and active

        return Window(self, wait_for(f'the window "{title}"', found))

    def keys(self, *keys):
        self.xdotool("key", *keys)

    def type(self, text):
        self.xdotool("type", "--", text)

    def screenshot(self, path):
        self.run("import", "-silent", "-window", "root", path)


class Window:
    """Positions are those of the window's content; negative ones count from its right or bottom edge."""

    def __init__(self, desktop, window_id):
        self.desktop = desktop
        self.id = window_id

    def _info(self):
        return self.desktop.run("xwininfo", "-id", self.id).decode()

    def geometry(self):
        info = self._info()
        return tuple(int(re.search(rf"{field}: +(-?\d+)", info)[1])
                     for field in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"))

    def width(self):
        """None for a window that has gone."""
        found = re.search(r"Width: (\d+)", self._info())
        return found and int(found[1])

    def is_open(self):
        return "IsViewable" in self._info()

    def _on_screen(self, x, y):
        left, top, width, height = self.geometry()
        return left + x % width, top + y % height

    def click(self, x, y, times=1):
        self.desktop.xdotool("mousemove", *self._on_screen(x, y), "click", "--repeat", times, "--delay", 40, 1)

    def colours(self, x, y, width, height):
        """The red, green and blue of each pixel that the screen shows there."""
        left, top = self._on_screen(x, y)
        pixels = self.desktop.run("import", "-silent", "-window", "root", "-crop", f"{width}x{height}+{left}+{top}",
                                  "-depth", 8, "rgb:-")
        return list(zip(pixels[0::3], pixels[1::3], pixels[2::3]))

    def screenshot(self, path, height=None):
        left, top, width, whole = self.geometry()
        self.desktop.run("import", "-silent", "-window", "root", "-crop", f"{width}x{height or whole}+{left}+{top}",
                         "+repage", "-strip", path)

    def activate(self):
        self.desktop.xdotool("windowactivate", "--sync", self.id)

    def ask_to_close(self):
        self.activate()
        self.desktop.keys("alt+F4")

    def wait_until_closed(self):
        wait_for("a window to close", lambda: not self.is_open())

    def close(self):
        self.ask_to_close()
        self.wait_until_closed()
