"""The folder dialog of a GNOME-family desktop, which Qt takes from GTK there: desktops_own_dialog.py PROGRAM

PDF Export sends the sheets into the folder that the dialog chose, clicked once in its list or typed in its
location field. At the limit of processes the program says that it cannot read the folders, where GLib would end
it, and it goes on. It runs as a user of its own, since the limit binds nobody but root's users.
"""

import os
import subprocess
import sys
import tempfile
import time
from pathlib import Path

from desktop import Desktop, wait_for
from journey import NOT_ACTIVE, Journey
from short_of_threads import SKIPPED, free_user

FIRST_SHOW = (300, 243)
DIALOG = "Select folder for the exported files"
# Places in the GTK dialog: the first row of its list, and its Export button from the bottom right.
FIRST_ROW = (215, 85)
EXPORT = (-50, -30)


def tasks_of(user):
    """The processes and threads that the limit counts for the user."""
    count = 0
    for status in Path("/proc").glob("[0-9]*/status"):
        try:
            if int(status.read_text().split("Uid:")[1].split()[0]) == user:
                count += len(os.listdir(status.parent / "task"))
        except (OSError, IndexError):
            pass
    return count


class GnomeDesktop:
    def __init__(self, desktop, program, user):
        self.desktop = desktop
        self.program = program
        self.user = user
        self.home = desktop.home
        self.sheets = sorted(path.name for path in (self.home / ".local/share/LVN/VereRovPDFs/Show1/V1").iterdir())
        # GTK's settings complain at every turn that no message bus is there, so their words go to a file.
        self.said = self.home / ".said"
        self.environment = {"XDG_CURRENT_DESKTOP": "GNOME", "XDG_RUNTIME_DIR": str(self.home / ".run")}

    def as_user(self, *command):
        return subprocess.run(command, user=self.user, group=self.user, extra_groups=[], env=self.desktop.env,
                              cwd=self.home, capture_output=True, text=True, check=True).stdout

    def start(self):
        self.process = self.desktop.start(self.program, environment=self.environment, user=self.user,
                                          group=self.user, extra_groups=[], cwd=self.home,
                                          stderr=self.said.open("w"))
        self.main = wait_for("the main window", lambda: (
            (window := self.desktop.front_window("Lumivane")).width() == 1400 and window))
        self.main.click(*FIRST_SHOW)
        self.desktop.keys("ctrl+alt+r")
        time.sleep(1)  # Until the count of threads is steady.

    def limit(self, processes=None):
        """Sets the limit of processes, or with none lifts it up to the hard one."""
        if processes is None:
            hard = next(line for line in Path(f"/proc/{self.process.pid}/limits").read_text().splitlines()
                        if line.startswith("Max processes")).split()[3]
            processes = "unlimited" if hard == "unlimited" else hard
        self.as_user("prlimit", "--pid", str(self.process.pid), f"--nproc={processes}:")

    def exported(self):
        return {path for path in self.home.rglob("*.pdf") if ".local" not in path.parts}

    def export(self, choose):
        self.before = self.exported()
        self.desktop.keys("ctrl+shift+p")
        dialog = self.desktop.front_window(DIALOG)
        time.sleep(1)  # Until the list is read.
        choose(dialog)
        dialog.click(*EXPORT)
        dialog.wait_until_closed()

    def expect_sheets_in(self, folder):
        target = folder / "The_Tempest"
        wait_for(f"the sheets in {target}", lambda: target.is_dir() and sorted(
            path.name for path in target.iterdir()) == sorted(sheet.replace("Show1", "The_Tempest").replace(
                "_Cues", "") for sheet in self.sheets), 20)
        astray = [path for path in self.exported() - self.before if target not in path.parents]
        if astray:
            raise AssertionError(f"sheets outside {target}: {astray}")

    def says_it_cannot_read_the_folders(self):
        self.desktop.keys("ctrl+shift+p")
        box = wait_for("the box", lambda: self.process.poll() is not None or (
            (window := self.desktop.front_window("Lumivane", other_than=[self.main])) and window))
        if self.process.poll() is not None:
            raise AssertionError(f"ended with {self.process.returncode}: {self.said.read_text()[-400:]}")
        self.desktop.keys("Return")
        box.wait_until_closed()
        time.sleep(1)
        if self.process.poll() is not None:
            raise AssertionError(f"ended with {self.process.returncode} after the box")


def make_show(desktop, program):
    """A show with its sheets, made as the journey makes it."""
    journey = Journey(desktop, program, None)
    journey.data.mkdir(parents=True)
    for stage in (journey.start, journey.enter_show, journey.import_desk_file, journey.edit_and_store_cues,
                  journey.create_sheets):
        stage()
    journey.screen.close()
    journey.main.close()
    if journey.process.wait(60) != 0:
        raise AssertionError("the show's program did not end well")


def main(program):
    if os.geteuid() != 0:
        print("Needs root, to run the program as a user of its own.")
        sys.exit(SKIPPED)
    user = free_user()
    program = Path(program).resolve()
    with tempfile.TemporaryDirectory() as home, Desktop(home) as desktop:
        try:
            make_show(desktop, program)
            (desktop.home / "Exports/typed").mkdir(parents=True)
            (desktop.home / ".run").mkdir(mode=0o700)
            subprocess.run(["chown", "-R", f"{user}:{user}", home], check=True)
            gnome = GnomeDesktop(desktop, program, user)
            gnome.start()
            print("at the program's own count of threads", flush=True)
            gnome.limit(tasks_of(user))
            gnome.says_it_cannot_read_the_folders()
            gnome.limit()

            print("a folder clicked once", flush=True)
            gnome.export(lambda dialog: dialog.click(*FIRST_ROW))
            gnome.expect_sheets_in(desktop.home / "Exports")

            print("a folder typed", flush=True)
            typed = desktop.home / "Exports/typed"
            gnome.export(lambda dialog: (desktop.keys("ctrl+l"), desktop.type(str(typed))))
            gnome.expect_sheets_in(typed)

            gnome.main.close()
            if gnome.process.wait(30) != 0:
                raise AssertionError(f"ended with {gnome.process.returncode}")
        except Exception:
            desktop.screenshot("desktops-own-dialog-failed.png")
            print("The screen at that moment:", Path("desktops-own-dialog-failed.png").resolve())
            raise


if __name__ == "__main__":
    main(*sys.argv[1:])
