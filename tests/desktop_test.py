"""Works the built program with a real pointer and keyboard, on Xvfb under a window manager, and checks
what appears on the screen. Usage: desktop_test.py PROGRAM"""

import contextlib
import os
import signal
import struct
import subprocess
import sys
import tempfile
import time
from pathlib import Path

NAVY = (0, 0, 128)
LIME = (0, 255, 0)
SLICE_COLORS = [(0, 200, 200), (20, 180, 50), (170, 40, 40)]  # bubble, selection and insertion sort

# Places in the main window at its starting size.
TIME_SORT = (150, 101)
LENGTH_BOX = (480, 181)
USER = (150, 231)
USER_STRING = (400, 231)
AFTER = (400, 320)
PAINT_BOX = (59, 341)
GAUGE_ENDS = [(246, 359), (246, 376), (246, 393)]
TIMESORT_ALL = (150, 487)
TIMEDISTRIBUTION = (150, 539)
LIGHT = (683, 591)
CLOSE_BOX = (693, -10)


def wait_for(what, condition):
    deadline = time.monotonic() + 120
    while not (result := condition()):
        if time.monotonic() > deadline:
            sys.exit(f"FAILED: {what}")
        time.sleep(0.01)
    print(f"ok: {what}", flush=True)
    return result


def output(*command):
    return subprocess.run([str(word) for word in command], capture_output=True, text=True, timeout=60).stdout


def xdotool(*words):
    return output("xdotool", *words)


class Window:
    framebuffer = None

    def __init__(self, number):
        self.number = number

    @staticmethod
    def find(title):
        numbers = xdotool("search", "--onlyvisible", "--name", title).split()
        return Window(numbers[-1]) if numbers else None

    def size(self):
        return xdotool("getwindowgeometry", self.number).split()[-1]

    def point_at(self, place):
        """Returns where that is on the screen."""
        words = xdotool("mousemove", "--window", self.number, 0, 0, "mousemove_relative", "--", *place,
                        "getmouselocation").split()
        return int(words[0][2:]), int(words[1][2:])

    def click(self, place):
        self.point_at(place)
        xdotool("click", 1)

    def type(self, place, text):
        self.click(place)
        xdotool("key", "ctrl+a", "type", text)

    def picture(self):
        """Returns a function that gives the colour at a place of the window, as it looks now."""
        left, top = self.point_at((0, 0))
        dump = self.framebuffer.read_bytes()
        header = struct.unpack_from(">25I", dump)
        start, row_bytes = header[0] + 12 * header[19], header[12]

        def color(x, y):
            at = start + (top + y) * row_bytes + (left + x) * 4
            return tuple(reversed(dump[at:at + 3]))

        return color


def see_splash(program):
    # It stays for a fifth of a second only, so the program is let run a moment at a time.
    def painted():
        program.send_signal(signal.SIGCONT)
        time.sleep(0.005)
        program.send_signal(signal.SIGSTOP)
        splash = Window.find("^Vexlo v1.43$")
        return splash and splash.size() == "521x205" and splash.picture()(187, 60)[0] < 30

    wait_for("the splash window shows its picture", painted)
    program.send_signal(signal.SIGCONT)


def see_main_window():
    main = wait_for("the main window opens", lambda: Window.find("^Vexlo - Visualization"))
    wait_for("the splash window goes", lambda: not Window.find("^Vexlo v1.43$"))
    wait_for("the main window is idle", lambda: main.size() == "703x627" and main.picture()(*LIGHT) == LIME)
    return main


def sort_visually(main):
    text = "Vexlo143sorts"
    main.click(USER)
    main.type(USER_STRING, text + "\r")

    def bars_ascend():
        color = main.picture()
        heights = [sum(color(PAINT_BOX[0] + 20 + 5 * column, PAINT_BOX[1] + y) == NAVY for y in range(177))
                   for column in range(len(text))]
        return "".join(chr(height + 30) for height in heights) == "".join(sorted(text)) and color(*LIGHT) == LIME

    def after_reads_sorted():
        main.click(AFTER)
        xdotool("key", "ctrl+a", "ctrl+c")
        return output("xclip", "-out", "-selection", "clipboard") == "".join(sorted(text))

    wait_for("a visual sort ends with its bars in order", bars_ascend)
    wait_for("the After box holds the sorted text", after_reads_sorted)


def time_all(main):
    main.click(TIME_SORT)
    main.type(LENGTH_BOX, "40000")
    main.click(TIMESORT_ALL)

    def finished():
        color = main.picture()
        return all(color(*end) == NAVY for end in GAUGE_ENDS) and color(*LIGHT) == LIME

    wait_for("Timesort all fills the gauges and ends", finished)


def see_chart(main):
    main.click(TIMEDISTRIBUTION)
    chart = wait_for("the statistics window opens", lambda: Window.find("^Vexlo - Time distribution$"))

    def slices_painted():
        color = chart.picture()
        left_of_legend = [color(x, y) for x in range(0, 240, 2) for y in range(30, 340, 2)]
        return all(left_of_legend.count(wanted) > 50 for wanted in SLICE_COLORS)

    wait_for("the pie has a slice for each slow sort", slices_painted)


def quit_by_close_box(main, program):
    main.click(CLOSE_BOX)
    wait_for("the close box ends the program", lambda: program.poll() is not None)
    if program.returncode != 0:
        sys.exit(f"FAILED: exit code {program.returncode}")


@contextlib.contextmanager
def running(*command, stop=signal.SIGTERM, **options):
    with subprocess.Popen(command, **options) as process:
        try:
            yield process
        finally:
            process.send_signal(stop)


def run(path):
    with contextlib.ExitStack() as stack:
        home = Path(stack.enter_context(tempfile.TemporaryDirectory()))
        server = stack.enter_context(running(
            "Xvfb", "-displayfd", "1", "-screen", "0", "1280x900x24", "-dpi", "96", "-nocursor", "-noreset",
            "-fbdir", home, stdout=subprocess.PIPE, text=True))
        Window.framebuffer = home / "Xvfb_screen0"
        search_path = os.environ["PATH"]
        os.environ.clear()
        os.environ.update(PATH=search_path, HOME=str(home), XDG_RUNTIME_DIR=str(home), LANG="C.UTF-8",
                          DISPLAY=":" + server.stdout.readline().strip())
        stack.enter_context(running("openbox", "--startup", f"touch {home}/ready", stderr=subprocess.DEVNULL))
        wait_for("the window manager is up", (home / "ready").exists)

        program = stack.enter_context(running(path, stop=signal.SIGKILL))
        see_splash(program)
        main = see_main_window()
        sort_visually(main)
        time_all(main)
        see_chart(main)
        quit_by_close_box(main, program)


if __name__ == "__main__":
    run(sys.argv[1])
