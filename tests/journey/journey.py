"""The whole road in the real program, by real clicks and keys: journey.py PROGRAM [FOLDER]

From an empty data folder to a mailed cue sheet, a followed desk, a full disk and a second start. It checks
only what a user could: the screen, the database, the PDF files and the mailbox. With a FOLDER it leaves the
user guide's screenshots there.
"""

import base64
import contextlib
import json
import socket
import struct
import subprocess
import sys
import tempfile
import time
from pathlib import Path

from desktop import PATIENCE, Desktop, wait_for

HERE = Path(__file__).resolve().parent
OPERATORS = {"Ann Archer": "ann@theatre.example", "Ben Baker": "ben@theatre.example"}

# Places in the main window and on the cue screen.
TABS = {"Shows": (54, 188), "Spots": (120, 188), "Characters": (200, 188), "Scenes": (286, 188)}
FIRST_SHOW = (300, 243)
TOOLS = {"Store": (44, 48), "Create PDF": (180, 48), "Email": (260, 48), "OSC": (1122, 48), "Settings": (-38, 48)}
DETAIL = {"O": (24, 154), "F": (64, 154), "Character": (100, 16)}
CUE = {"Number": (42, 54)}

ACTIVE = (0x9D, 0xDB, 0xFE)
NOT_ACTIVE = (0xD8, 0xD2, 0xD2)
LIVE = (50, 205, 50)


def detail_cell(row, column, offset=(0, 0)):
    """Rows count from the top one that is visible."""
    return 116 + 253 * column + offset[0], 214 + 176 * row + offset[1]


def cue_cell(row, offset=(0, 0)):
    return 22 + offset[0], 214 + 176 * row + offset[1]


def expect(actual, expected):
    if actual != expected:
        raise AssertionError(f"expected {expected!r}, but found {actual!r}")


class Journey:
    def __init__(self, desktop, program, screenshots, small_disk=False):
        self.desktop = desktop
        self.small_disk = small_disk
        self.program = program
        self.screenshots = screenshots
        self.data = desktop.home / ".local/share/LVN"
        self.mail_log = desktop.home / "mail.log"
        self.process = self.main = self.screen = None

    def travel(self):
        for stage in (self.start_mail_server, self.start, self.enter_show, self.import_desk_file,
                      self.edit_and_store_cues, self.create_sheets, self.mail_sheets, self.follow_desk,
                      self.store_on_a_full_disk, self.quit_with_an_unstored_edit, self.start, self.refuse_a_second_copy, self.find_the_work,
                      self.reopen_a_window_in_its_place):
            print(stage.__name__, flush=True)
            stage()

    # The stages

    def start_mail_server(self):
        home = self.desktop.home
        with self.mail_log.open("w") as log:
            self.desktop.start(sys.executable, HERE.parent / "support/smtp_server.py", "implicit", home,
                               stdin=subprocess.PIPE, stdout=log)
        port = wait_for("the mail server", lambda: self.mail_events("listening"))[0]["port"]
        self.data.mkdir(parents=True)
        settings = self.data / "lumivane.ini"
        settings.touch(0o600)
        settings.write_text(f"[mail]\nhost = 127.0.0.1\nport = {port}\nuser = crew@theatre.example\n"
                            f"password = open; sesame\nca_file = {home}/certificate.pem\n")

    def start(self):
        self.process = self.desktop.start(self.program)
        self.main = wait_for("the main window", lambda: (
            (window := self.desktop.front_window("Lumivane")).width() == 1400 and window))

    def enter_show(self):
        self.enter_record("ctrl+alt+q", "Show Information", "The Tempest\tThe Lyric\tMasque Ltd\tLeeds\tAda Lamp")
        self.main.click(*FIRST_SHOW)
        self.desktop.keys("ctrl+alt+r")

        self.main.click(*TABS["Spots"])
        for name, address in OPERATORS.items():
            self.enter_record("ctrl+alt+a", "RodedeReza Information",
                              f"{name}\tBridge\t2.5 kW HMI\t{address}\tL201\tL202\tL152\tR33\tR60\tR132", "spot")
        self.main.click(*TABS["Characters"])
        self.enter_record("ctrl+f", "Character Info", "Prospero")
        self.main.click(*TABS["Scenes"])
        self.enter_record("ctrl+alt+j", "Scene/Song Information", "Prologue")

        expect(self.query("SELECT Operator, Email FROM Spots ORDER BY SpotNum"), list(OPERATORS.items()))

    def import_desk_file(self):
        self.main.click(*TABS["Shows"])
        self.desktop.keys("ctrl+alt+shift+d")
        importer = self.desktop.front_window("Import Scenes and Cues")
        self.illustrate("import", importer)
        importer.click(100, 172)
        self.desktop.front_window("Open")
        self.desktop.type(str(HERE / "cues.csv"))
        self.desktop.keys("Return")
        importer.wait_until_closed()

        expect(self.cue_numbers(), ["1", "2", "2.5", "3", "4", "5", "6"])

    def edit_and_store_cues(self):
        self.open_cue_screen(NOT_ACTIVE)
        self.desktop.keys("Down", "Down")  # Leaves "The Storm" on top, with its three cues below.

        self.fill_detail(1, 0, "PICK UP\tFULL\tH+S\t2\t3\tUSC\tOn the thunder")
        self.screen.click(*detail_cell(2, 0, DETAIL["F"]))
        self.fill_detail(2, 1, "FADE UP\t80%\t3/4\t1\t5\tStairs\tStay with him")
        self.illustrate("cue-screen", self.screen, height=740)

        # The second note is still being typed: the store must not leave it behind.
        self.screen.click(*TOOLS["Store"])
        active = "SELECT Name, Action, Intensity, Size, SpotFrame, Time, Location, Notes FROM CueDetail " \
                 "JOIN Characters ON CharID = Character_id WHERE CueType = 3 ORDER BY CueID"
        expect(wait_for("the stored cues", lambda: self.query(active)),
               [("Prospero", "PICK UP", "FULL", "H+S", "2", "3", "USC", "On the thunder"),
                ("Prospero", "FADE UP", "80%", "3/4", "1", "5", "Stairs", "Stay with him")])

    def create_sheets(self):
        self.screen.click(*TOOLS["Create PDF"])
        job = self.desktop.front_window("Create Spot PDF")
        self.desktop.keys("ctrl+a")
        self.desktop.type("Dress rehearsal")
        self.illustrate("create-pdf", job)
        self.desktop.keys("Return")
        expect(wait_for("the version", lambda: self.query("SELECT CueVersion, Description FROM PDFLists")),
               [("1", "Dress rehearsal")])
        wait_for('"PDF Viewer"', lambda: len(set(job.colours(20, 181, 89, 20))) > 1)
        job.close()

        for spot, own, other in ((1, "On the thunder", "Stay with him"), (2, "Stay with him", "On the thunder")):
            text = self.desktop.run("pdftotext", self.sheet(f"Show1_Spot{spot}_Cues_v1.pdf"), "-").decode()
            expect([word in text for word in ("The Tempest", "Prospero", own, other)], [True, True, True, False])

    def mail_sheets(self):
        self.screen.click(*TOOLS["Email"])
        mailer = self.desktop.front_window("Email Spot PDF files")
        self.illustrate("email", mailer)
        self.desktop.keys("Return")
        self.answer()
        mailer.close()

        messages = self.mail_events("message")
        expect([message["recipients"] for message in messages], [[address] for address in OPERATORS.values()])
        for spot, message in enumerate(messages, 1):
            files = {file["name"]: base64.b64decode(file["content"]) for file in message["attachments"]}
            expect(sorted(files), sorted([f"Show1_Spot{spot}_Cues_v1.pdf", "Show1_Spot1_multi2_Cues_v1.pdf",
                                          "Show1_Spot1_multi3_Cues_v1.pdf", "Show1_Spot1_multi4_Cheat_v1.pdf"]))
            expect([name for name, content in files.items() if content != self.sheet(name).read_bytes()], [])

    def follow_desk(self):
        with socket.create_server(("127.0.0.1", 0)) as desk:
            desk.settimeout(PATIENCE)
            self.set_up_desk_link(desk.getsockname()[1])
            self.screen.click(*TOOLS["OSC"])
            with desk.accept()[0] as link:
                expect(LIVE in self.screen.colours(*cue_cell(0), 85, 600), False)
                packet = self.desktop.run("oscsend", "-", "/eos/out/event/cue/1/2/fire")
                link.sendall(struct.pack(">I", len(packet)) + packet)

                # Cue 2 is the only one in which the second spot is active.
                self.wait_for_colour("the live cue", cue_cell(0), LIVE)
                self.wait_for_colour("its details", detail_cell(0, 1), ACTIVE)
                self.illustrate("live-cue", self.screen, height=400)
                self.screen.click(*TOOLS["OSC"])
                link.settimeout(PATIENCE)
                while link.recv(4096):
                    pass

    def store_on_a_full_disk(self):
        if not self.small_disk:
            print("skipped: no small disk could be mounted for the data", flush=True)
            return
        self.screen.click(*cue_cell(1, CUE["Number"]))
        self.desktop.keys("ctrl+a")
        self.desktop.type("2.6")
        filler = self.data.parent / "filler"
        subprocess.run(["dd", "if=/dev/zero", f"of={filler}", "bs=64k"], stderr=subprocess.DEVNULL)

        # The store says that nothing was stored, and the program goes on with the edit on screen.
        self.screen.click(*TOOLS["Store"])
        self.answer()
        expect(self.process.poll(), None)
        expect("2.6" in self.cue_numbers(), False)

        filler.unlink()
        self.screen.click(*TOOLS["Store"])
        wait_for("the stored edit", lambda: "2.6" in self.cue_numbers())

    def quit_with_an_unstored_edit(self):
        self.screen.click(*cue_cell(1, CUE["Number"]))
        self.desktop.keys("ctrl+a")
        self.desktop.type("2.7")
        self.screen.ask_to_close()
        self.answer()  # "Save"
        self.screen.wait_until_closed()
        self.illustrate("main-window", self.main)
        self.main.close()
        expect(self.process.wait(PATIENCE), 0)

    def refuse_a_second_copy(self):
        stored = (self.data / "LVNdb").read_bytes()
        second = self.desktop.start(self.program)
        self.answer()  # "Lumivane is already running with this data."
        expect(second.wait(PATIENCE), 1)
        expect((self.data / "LVNdb").read_bytes() == stored, True)
        expect(self.main.is_open(), True)

    def find_the_work(self):
        expect(self.cue_numbers(), ["1", "2", "2.7", "3", "4", "5", "6"])
        self.open_cue_screen(ACTIVE)
        self.screen.close()

    def reopen_a_window_in_its_place(self):
        # Only a real window manager has frames, by which a window could drift.
        self.main.activate()
        places = []
        for turn in range(3):
            self.desktop.keys("ctrl+alt+q")
            editor = self.desktop.front_window("Show Information")
            if turn == 0:
                self.desktop.xdotool("windowmove", "--sync", editor.id, 70, 90)
            places.append(editor.geometry())
            editor.close()
            self.desktop.front_window("Lumivane")
        expect(places, places[:1] * 3)

    # What the stages share

    def enter_record(self, shortcut, title, fields, picture=None):
        self.desktop.keys(shortcut)
        editor = self.desktop.front_window(title)
        self.desktop.type(fields)
        if picture:
            self.illustrate(picture, editor)
        self.desktop.keys("Return")
        editor.wait_until_closed()
        self.desktop.front_window("Lumivane")

    def open_cue_screen(self, first_cue_colour):
        self.main.activate()
        self.main.click(*FIRST_SHOW, times=2)
        self.screen = self.desktop.front_window("Caller Information / Edit")
        self.wait_for_colour("the first cue, under three scenes", detail_cell(3, 0), first_cue_colour)

    def fill_detail(self, row, column, fields):
        self.screen.click(*detail_cell(row, column, DETAIL["O"]))
        self.screen.click(*detail_cell(row, column, DETAIL["Character"]))
        self.desktop.type("P\t" + fields)

    def set_up_desk_link(self, port):
        self.screen.click(*TOOLS["Settings"])
        settings = self.desktop.front_window("Application Settings")
        self.illustrate("settings-interface", settings)
        settings.click(120, 72)
        self.illustrate("settings-email", settings)
        settings.click(250, 72)
        for place, text in (((260, 210), "127.0.0.1"), ((540, 242), str(port))):
            settings.click(*place)
            self.desktop.type(text)
        self.desktop.keys("shift+Tab", "End")  # The network: loopback is the last.
        self.illustrate("settings-desk", settings, height=280)
        settings.click(490, 450)
        wait_for("the saved link", lambda: self.query(f"SELECT 1 FROM Config WHERE Value = '{port}'"))
        settings.close()

    def answer(self):
        """Waits for a message box, and presses its default button."""
        box = self.desktop.front_window("Lumivane", other_than=[self.main])
        self.desktop.keys("Return")
        box.wait_until_closed()

    def wait_for_colour(self, what, cell, colour):
        wait_for(what, lambda: self.screen.colours(*cell, 85, 100).count(colour) > 500)

    def query(self, sql):
        """The rows as texts; none while the program is writing."""
        opening = "PRAGMA key = 'lumivane-shared-show-01'; PRAGMA cipher_compatibility = 3;"
        lines = self.desktop.run("sqlcipher", self.data / "LVNdb", opening + sql).decode().splitlines()
        return [tuple(line.split("|")) for line in lines if line != "ok"]

    def cue_numbers(self):
        rows = wait_for("the cues", lambda: self.query("SELECT UserNumber FROM CueHeader ORDER BY CueNumOrder"))
        return [number for number, in rows]

    def mail_events(self, kind):
        events = map(json.loads, self.mail_log.read_text().split("\n")[:-1])
        return [event for event in events if event["event"] == kind]

    def sheet(self, name):
        return self.data / "VereRovPDFs/Show1/V1" / name

    def illustrate(self, name, window, height=None):
        if self.screenshots:
            time.sleep(2)  # For the eye only: notices go, and the window paints what was just typed.
            window.screenshot(self.screenshots / f"{name}.png", height)


@contextlib.contextmanager
def small_disk(folder):
    """A disk of a few megabytes for the data, where the machine lets us mount one; true when it did."""
    folder.mkdir(parents=True)
    mounted = subprocess.run(["mount", "-t", "tmpfs", "-o", "size=32m", "tmpfs", folder],
                             stderr=subprocess.DEVNULL).returncode == 0
    try:
        yield mounted
    finally:
        if mounted:
            subprocess.run(["umount", "-l", folder])


def main(program, screenshots=None):
    with tempfile.TemporaryDirectory() as home, small_disk(Path(home) / ".local/share") as disk, \
            Desktop(home) as desktop:
        try:
            Journey(desktop, Path(program).resolve(), screenshots and Path(screenshots).resolve(), disk).travel()
        except Exception:
            desktop.screenshot("journey-failed.png")
            print("The screen at that moment:", Path("journey-failed.png").resolve())
            raise


if __name__ == "__main__":
    main(*sys.argv[1:])
