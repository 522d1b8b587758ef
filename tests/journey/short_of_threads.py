"""The real program on a machine that gives it fewer threads than it starts: short_of_threads.py PROGRAM

It runs as a user of its own, with a limit of processes, since the limit counts every process of the user and
binds nobody but root's users. Either the main window works and the program ends once it has closed, or the
program says on its error output why it cannot start, and ends. It never hangs.
"""

import os
import resource
import subprocess
import sys
import tempfile
import time
from pathlib import Path

from desktop import Desktop, wait_for

SKIPPED = 77
WINDOW = 30  # Seconds for the main window, or the reason, to appear.
END = 10  # Seconds for the program to end once its main window has closed.


def free_user():
    """A user id that no account and no process has, so that its count of processes is the program's own."""
    taken = {int(line.split(":")[2]) for line in Path("/etc/passwd").read_text().splitlines() if line.count(":") >= 3}
    for status in Path("/proc").glob("[0-9]*/status"):
        try:
            taken.update(int(field) for field in status.read_text().split("Uid:")[1].split()[:4])
        except (OSError, IndexError):
            pass
    return next(uid for uid in range(61000, 62000) if uid not in taken)


class Machine:
    def __init__(self, desktop, program, user):
        self.desktop = desktop
        self.program = program
        self.user = user

    def start(self, processes=None):
        def limit():
            if processes:
                resource.setrlimit(resource.RLIMIT_NPROC, (processes, resource.getrlimit(resource.RLIMIT_NPROC)[1]))

        return self.desktop.start(self.program, user=self.user, group=self.user, extra_groups=[], preexec_fn=limit,
                                  stderr=subprocess.PIPE, text=True)

    def main_window(self, process):
        def found():
            if process.poll() is not None:
                raise AssertionError(f"ended with {process.returncode} before its window: {process.stderr.read()}")
            window = self.desktop.xdotool("search", "--onlyvisible", "--pid", process.pid, "--name", "^Lumivane$")
            return next((w for w in window.split() if "Width: 1400" in self.desktop.run("xwininfo", "-id", w).decode()),
                        None)

        return wait_for("the main window", found, WINDOW)

    def works_and_ends(self, processes=None):
        """The number of threads that the program runs while idle."""
        process = self.start(processes)
        window = self.main_window(process)
        time.sleep(1)
        threads = len(os.listdir(f"/proc/{process.pid}/task"))
        self.desktop.xdotool("windowactivate", "--sync", window)
        self.desktop.keys("alt+F4")
        wait_for("the end after the main window closed", lambda: process.poll() is not None, END)
        if process.returncode != 0:
            raise AssertionError(f"ended with {process.returncode}")
        return threads

    def says_why_and_ends(self, processes):
        process = self.start(processes)
        wait_for("the end", lambda: process.poll() is not None, WINDOW)
        said = process.stderr.read()
        if process.returncode != 1 or "Lumivane cannot start: the system gives it too few threads" not in said:
            raise AssertionError(f"ended with {process.returncode}, saying {said!r}")


def main(program):
    if os.geteuid() != 0:
        print("Needs root, to run the program as a user of its own.")
        sys.exit(SKIPPED)
    user = free_user()
    with tempfile.TemporaryDirectory() as home, Desktop(home) as desktop:
        os.chown(home, user, user)
        machine = Machine(desktop, Path(program).resolve(), user)
        own = machine.works_and_ends()
        print(f"{own} threads when idle", flush=True)
        # One start refused: the last, which is one of the pool's.
        machine.works_and_ends(own - 1)
        # The display's reader and the main thread only: the message bus's thread is refused.
        machine.says_why_and_ends(2)


if __name__ == "__main__":
    main(*sys.argv[1:])
