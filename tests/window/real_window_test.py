"""Starts the real programs on an X display, logs in with real clicks and keys, and closes the window."""
import ctypes
import os
import pathlib
import subprocess
import sys
import tempfile
import time
import unittest

BIN = pathlib.Path(sys.argv.pop(1))
PASSWORD = "wickwax77"
PATIENCE_SECONDS = 120

# Pixels from the top left of a 540 x 960 window.
ACCOUNT_FIELD = (300, 622)
PASSWORD_FIELD = (300, 688)
LOGIN_BUTTON = (130, 800)
WAYSIDE = [(60, 250), (100, 300), (480, 250)]

x11 = ctypes.CDLL("libX11.so.6")
x11.XOpenDisplay.restype = x11.XGetImage.restype = ctypes.c_void_p
x11.XGetPixel.restype = x11.XInternAtom.restype = ctypes.c_ulong
DISPLAY = ctypes.c_void_p(x11.XOpenDisplay(None))


class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 24)]


def wait_for(what, condition):
    deadline = time.monotonic() + PATIENCE_SECONDS
    while not (result := condition()):
        if time.monotonic() > deadline:
            raise AssertionError(f"gave up waiting for {what}")
        time.sleep(0.1)
    return result


def xdotool(*arguments):
    return subprocess.run(["xdotool", *map(str, arguments)], capture_output=True, text=True,
                          timeout=PATIENCE_SECONDS).stdout.split()


class Game:
    def __init__(self, data):
        self.process = subprocess.Popen([BIN / "emberwick", "--size", "540x960", "--data", data])
        found = wait_for("the window", lambda: xdotool("search", "--onlyvisible", "--pid", self.process.pid))
        self.window = int(found[0])

    def server_pid(self):
        return int(pathlib.Path(f"/proc/{self.process.pid}/task/{self.process.pid}/children").read_text().split()[0])

    def colour_at(self, point):
        z_pixmap = 2
        image = x11.XGetImage(DISPLAY, ctypes.c_ulong(self.window), *point, 1, 1, ctypes.c_ulong(-1), z_pixmap)
        return (x11.XGetPixel(ctypes.c_void_p(image), 0, 0) & 0xFFFFFF).to_bytes(3, "big")

    def shows_login_button(self):
        red, green, blue = self.colour_at(LOGIN_BUTTON)
        return red > 230 and 100 < green < 190 and blue < 100

    def shows_grass(self):
        return any(green > max(red, blue) + 20 for red, green, blue in map(self.colour_at, WAYSIDE))

    def click(self, point):
        xdotool("windowfocus", self.window, "mousemove", "--window", self.window, *point, "sleep", 0.3, "click", 1)
        # Typing is accepted only once a frame has seen the click.
        time.sleep(2)

    def close(self):
        """What a window manager does for the close button."""
        protocols, delete = (x11.XInternAtom(DISPLAY, name, False) for name in (b"WM_PROTOCOLS", b"WM_DELETE_WINDOW"))
        event = ClientMessage(type=33, window=self.window, message_type=protocols, format=32, data=(delete,))
        x11.XSendEvent(DISPLAY, ctypes.c_ulong(self.window), False, ctypes.c_long(0), ctypes.byref(event))
        x11.XFlush(DISPLAY)
        return self.process.wait(PATIENCE_SECONDS)


def is_running(pid):
    status = pathlib.Path(f"/proc/{pid}/status")
    return status.exists() and "zombie" not in status.read_text()


class RealWindowTest(unittest.TestCase):
    def start(self):
        data = pathlib.Path(self.enterContext(tempfile.TemporaryDirectory()))
        game = Game(data)
        self.addCleanup(lambda: (game.process.kill(), game.process.wait()))
        wait_for("the login screen", game.shows_login_button)
        return game, data

    def test_logs_in_beside_a_second_copy_and_leaves_nothing_running(self):
        other, _ = self.start()
        xdotool("windowmove", "--sync", other.window, 0, 0)
        game, data = self.start()
        servers = [game.server_pid(), other.server_pid()]
        other.process.kill()

        for field, text in (ACCOUNT_FIELD, "ashby01"), (PASSWORD_FIELD, PASSWORD):
            game.click(field)
            xdotool("type", "--delay", 60, text)
        game.click(LOGIN_BUTTON)
        wait_for("the first level", game.shows_grass)
        self.assertEqual(len(list(data.glob("server/RoleData/*"))), 1)

        self.assertEqual(game.close(), 0)
        wait_for("the servers to end", lambda: not any(map(is_running, servers)))
        saved = {path: path.read_bytes() for path in data.rglob("*") if path.is_file()}
        self.assertTrue(any(b"ashby01" in contents for path, contents in saved.items() if "server" not in path.parts))
        self.assertEqual([path for path, contents in saved.items() if PASSWORD.encode() in contents], [])
        # With a keyring in the session, the password is kept there and nothing is sealed in the folder.
        if os.environ.get("EMBERWICK_TEST_KEYRING"):
            self.assertEqual([path.name for path in saved if path.name.startswith("secrets.")], [])

    def test_every_program_answers_trouble_with_one_line(self):
        data = self.enterContext(tempfile.TemporaryDirectory())
        no_display = {name: value for name, value in os.environ.items() if "DISPLAY" not in name}
        cases = [(["emberwick", "--size", "wide"], 2), (["emberwick", "--server", "nowhere"], 2),
                 (["emberwick-server", "--port", "x"], 2), (["emberwick-content", "--what"], 2),
                 (["emberwick-drive", "missing.journey"], 2), (["emberwick", "--data", data], 1)]
        for (program, *arguments), status in cases:
            with self.subTest(program=program, arguments=arguments):
                run = subprocess.run([BIN / program, *arguments], capture_output=True, text=True,
                                     env={**no_display, "SDL_VIDEODRIVER": "x11"}, timeout=PATIENCE_SECONDS)
                self.assertEqual((run.returncode, len(run.stderr.splitlines())), (status, 1), run.stderr)


unittest.main()
