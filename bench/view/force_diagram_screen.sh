#!/usr/bin/env bash
# Choosing a force diagram in the main program itself, timed from outside, on an X server of its
# own. The loaded frame of the view benchmarks (LargeFrame.h; 27³ unless told) is written and
# analysed once into a folder that later runs reuse; BUILD_DIR's program opens it in a 1600 x 1000
# window, shows the results and chooses the force diagram of load case 1 through its chooser (F6)
# as an engineer does: M3 first, then REPEATS times N, M3 (each a change of component, which the
# diagrams are built for) and M3 again (the same choice: the view is only drawn again).
#
# A figure runs from the program's read of the key that accepts the chooser to its last request to
# the X server before it is idle again (its GUI thread uses no CPU and sends nothing for half a
# second): the picture is on the screen then. The times are those strace gives the program's calls
# on its X connection, in microseconds; strace stops the program at those calls only.
# QUORVAT_SCREEN_TIMING=screen times the same without strace: from the key sent (xdotool's start
# included, about 10 ms) to the first of the reads of a part of the view, one each 10 ms, that
# shows its final picture (± half the time between two reads).
#
#   bench/view/force_diagram_screen.sh BUILD_DIR [BAYS] [REPEATS]
#
# Environment: QUORVAT_SCREEN_FOLDER, the model and its results (default
# /tmp/quorvat_force_diagram_screen_BAYS; the 27³ frame's results take 1.5 GB); QUORVAT_SCREEN_MODEL,
# the program that writes the model (default BUILD_DIR's bench/bench_view_large_frame_model);
# QUORVAT_SCREEN_DISPLAY (default :131); QUORVAT_SCREEN_SHOT, a PNG of the last M3 picture.
# Needs Xvfb, xdotool, strace and python3 with PIL.
set -euo pipefail

if [[ $# -lt 1 || $# -gt 3 ]]; then
  echo "usage: $0 BUILD_DIR [BAYS] [REPEATS]" >&2
  exit 2
fi
build=$(realpath "$1")
bays=${2:-27}
repeats=${3:-5}
folder=${QUORVAT_SCREEN_FOLDER:-${TMPDIR:-/tmp}/quorvat_force_diagram_screen_$bays}
maker=${QUORVAT_SCREEN_MODEL:-$build/bench/bench_view_large_frame_model}
display=${QUORVAT_SCREEN_DISPLAY:-:131}
timing=${QUORVAT_SCREEN_TIMING:-strace}
shot=${QUORVAT_SCREEN_SHOT:-}
program=$build/bin/quorvat
python=/usr/bin/python3  # Debian's, with its PIL
export DISPLAY=$display

# Where the program draws its menus at 1600 x 1000 (the results menu and its first item, which
# shows the results) and a place for the pointer where it shows no tooltip (the status line).
# The screen timing reads a part of the view that the chooser covers (x y width height).
readonly ResultsMenu="639 8" ResultsItem="660 29" Rest="600 985" Watched="700 420 200 120"

# The timing side: waits for the program to be idle and measures a key's figure.
#   idle PID LOG                   waits until the program is idle
#   key PID LOG KEY MODE REGION    sends KEY and prints its figure in ms (MODE strace or screen)
#   shot PNG                       saves the screen
helper=$(mktemp)
cat >"$helper" <<'EOF'
import os, re, subprocess, sys, time, zlib

Quiet = 0.5  # seconds without CPU and X requests: idle
Timeout = 600.0

def cpu(pid):
    with open(f"/proc/{pid}/task/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])  # user and system clock ticks of the GUI thread

line_re = re.compile(r"^(\d+)\s+(\d+\.\d+)\s+(?:<\.\.\. (\w+) resumed>|(\w+)\((\d+),)")
result_re = re.compile(r"= (-?\d+)")

class XCalls:
    """The program's reads and writes on its X connections, from strace's log as it grows."""
    def __init__(self, log):
        self.file = open(log) if log != "-" else None
        self.rest = ""
        self.xfds = set()
        self.pending = {}
        self.calls = []  # (time, "r" or "w")
    def update(self):
        if self.file is None:
            return
        text = self.rest + self.file.read()
        lines = text.split("\n")
        self.rest = lines.pop()
        for line in lines:
            m = line_re.match(line)
            if not m:
                continue
            pid, t = m.group(1), float(m.group(2))
            if m.group(3):
                name, fd = self.pending.pop(pid, (None, None))
            else:
                name, fd = m.group(4), int(m.group(5))
            if line.endswith("<unfinished ...>"):
                self.pending[pid] = (name, fd)
                continue
            r = result_re.search(line.rsplit(")", 1)[-1]) if ")" in line else None
            ret = int(r.group(1)) if r else -1
            if name == "connect" and "X11-unix" in line and ret == 0:
                self.xfds.add(fd)
            elif fd in self.xfds and ret > 0 and name in ("recvmsg", "sendmsg", "writev"):
                self.calls.append((t, "r" if name == "recvmsg" else "w"))
    def last_write(self):
        return max((t for t, k in self.calls if k == "w"), default=0.0)

class Screen:
    """A small part of the screen, read straight from the X server (a fraction of a millisecond a
    read, where a screenshot of it all takes the server some 10 ms)."""
    def __init__(self, region):
        import ctypes
        self.c = ctypes
        self.x = ctypes.cdll.LoadLibrary("libX11.so.6")
        self.x.XOpenDisplay.restype = ctypes.c_void_p
        self.x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.x.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong] + [ctypes.c_int] * 2 + [ctypes.c_uint] * 2 + [ctypes.c_ulong, ctypes.c_int]
        self.x.XGetImage.restype = ctypes.c_void_p
        self.x.XFree.argtypes = [ctypes.c_void_p]
        self.display = self.x.XOpenDisplay(os.environ["DISPLAY"].encode())
        self.root = self.x.XDefaultRootWindow(self.display)
        self.region = [int(v) for v in region.split()]
    def read(self):
        """The part's pixels as a checksum."""
        c = self.c
        image = self.x.XGetImage(self.display, self.root, *self.region, 0xFFFFFFFF, 2)  # ZPixmap
        data = c.c_void_p.from_address(image + 16).value  # XImage: 4 ints, then the data
        bytes_per_line = c.c_int.from_address(image + 44).value
        crc = zlib.crc32(c.string_at(data, bytes_per_line * self.region[3]))
        self.x.XFree(data)
        self.x.XFree(image)
        return crc

def wait_idle(pid, calls, since=0.0, screen=None, frames=None):
    """Until the GUI thread has used no CPU and sent no request (nor changed the screen) for Quiet
    seconds, after a write later than `since` when strace watches."""
    start = time.time()
    history = []  # (time, cpu ticks, screen)
    while time.time() - start < Timeout:
        now = time.time()
        calls.update()
        shown = None
        if screen is not None:
            shown = screen.read()
            frames.append((now, time.time(), shown))
        history.append((now, cpu(pid), shown))
        old = [h for h in history if h[0] <= now - Quiet]
        if old:
            first = old[-1]
            steady = history[-1][1] - first[1] <= 1 and all(h[2] == shown for h in history if h[0] >= first[0])
            last = calls.last_write()
            written = calls.file is None or last > since
            if steady and written and now - last >= Quiet:
                return
        # The screen is read every 10 ms: reading it every millisecond holds the X server up enough
        # to slow the program by a tenth.
        time.sleep(0.01 if screen is not None else 0.02)
    sys.exit("the program did not become idle")

def key(pid, log, keyname, mode, region):
    calls = XCalls(log if mode == "strace" else "-")
    calls.update()
    screen = Screen(region) if mode == "screen" else None
    frames = []
    if screen is not None:
        frames.append((time.time(), time.time(), screen.read()))
    sent = time.time()
    xdotool = subprocess.Popen(["xdotool", "key", keyname])
    wait_idle(pid, calls, sent, screen, frames)
    if xdotool.wait() != 0:
        sys.exit("xdotool failed")
    if mode == "strace":
        read = min((t for t, k in calls.calls if k == "r" and t >= sent), default=None)
        last = calls.last_write()
        if read is None or last < read:
            sys.exit("the key was not seen on the program's X connection")
        print(f"{1000 * (last - read):.1f}")
    else:
        final = frames[-1][2]
        shown = next(f for f in range(len(frames)) if all(g[2] == final for g in frames[f:]))
        if shown == 0:
            sys.exit("the key changed nothing on the screen")
        # Shown between the end of the read before and the end of this one.
        before, at = frames[shown - 1][1], frames[shown][1]
        print(f"{1000 * (at - sent):.1f} (±{1000 * (at - before) / 2:.1f})")

command = sys.argv[1]
if command == "idle":
    wait_idle(int(sys.argv[2]), XCalls(sys.argv[3]))
elif command == "key":
    key(int(sys.argv[2]), sys.argv[3], sys.argv[4], sys.argv[5], sys.argv[6])
elif command == "shot":
    from PIL import ImageGrab
    ImageGrab.grab(xdisplay=os.environ["DISPLAY"]).save(sys.argv[2])
EOF

pids=()
cleanup() {
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$helper" "${config:-}" "${log:-}"
}
trap cleanup EXIT

# The model and its results, once for each size.
if [[ $(cat "$folder/analysed" 2>/dev/null) != "$bays" ]]; then
  rm -rf "$folder"
  "$maker" "$folder" "$bays"
  started=$(date +%s.%N)
  (cd "$folder" && "$build/bin/analysis" >analysis.log 2>&1)
  echo "analysed in $(awk "BEGIN { print $(date +%s.%N) - $started }") s"
  echo "$bays" >"$folder/analysed"
fi

if [[ -e /tmp/.X${display#:}-lock ]]; then
  echo "display $display is in use: choose another with QUORVAT_SCREEN_DISPLAY" >&2
  exit 1
fi
Xvfb "$display" -screen 0 1600x1000x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done

# The program with settings of its own (none), so that every build starts alike.
config=$(mktemp -d)
log=$(mktemp)
if [[ $timing == strace ]]; then
  strace -f -qq -ttt --seccomp-bpf -e trace=connect,recvmsg,sendmsg,writev -e signal=none -o "$log" \
    env XDG_CONFIG_HOME="$config" "$program" "$folder/frame.QVM" >/dev/null 2>&1 &
  pids+=($!)
  for _ in $(seq 50); do pid=$(pgrep -P "${pids[-1]}" || true); [[ -n $pid ]] && break; sleep 0.1; done
  pids+=("$pid")
  calls=$log
else
  env XDG_CONFIG_HOME="$config" "$program" "$folder/frame.QVM" >/dev/null 2>&1 &
  pid=$!
  pids+=("$pid")
  calls=-
fi
idle() { "$python" "$helper" idle "$pid" "$calls"; }

timeout 120 xdotool search --sync --onlyvisible --pid "$pid" >/dev/null
idle
# The main window alone by now (the splash window has gone).
window=$(xdotool search --onlyvisible --pid "$pid")
if [[ $(wc -w <<<"$window") != 1 ]]; then
  echo "the program shows other windows than its main window" >&2
  exit 1
fi
xdotool windowfocus --sync "$window"
# shellcheck disable=SC2086
xdotool mousemove $ResultsMenu click 1
idle
# shellcheck disable=SC2086
xdotool mousemove $ResultsItem click 1 mousemove $Rest
idle

# The program's windows besides the main window.
dialogs() { xdotool search --onlyvisible --pid "$pid" | grep -cvx "$window" || true; }
# Opens the chooser, picks load case 1 and the component KEYS lead to (End: M3, Home: N; none: the
# one shown) and prints the time of accepting it.
choose() {
  # The keyboard goes to the main window again each time: with no window manager the closed
  # chooser leaves the focus to none.
  xdotool windowfocus --sync "$window" key F6
  idle
  if [[ $(dialogs) != 1 ]]; then
    echo "the chooser did not open" >&2
    exit 1
  fi
  if [[ $# -gt 0 ]]; then
    xdotool key Home Tab "$@"
    idle
  fi
  "$python" "$helper" key "$pid" "$calls" Return "$timing" "$Watched"
  if [[ $(dialogs) != 0 ]]; then
    echo "the chooser did not close" >&2
    exit 1
  fi
}

# The median of the numbers on the input, and their range.
median() {
  sort -n | awk '{ v[NR] = $1 } END { printf "%s ms (%s-%s)", (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2), v[1], v[NR] }'
}

echo "$build: $bays³ frame, $timing timing, load average $(cut -d' ' -f1-3 /proc/loadavg)"
first=$(choose End)
echo "M3 first   $first ms"
n=() m3=() again=()
for ((i = 1; i <= repeats; i++)); do
  n+=("$(choose Home)")
  m3+=("$(choose End)")
  again+=("$(choose)")
  printf '%-10s %s ms   %-8s %s ms   %-8s %s ms\n' N "${n[-1]}" M3 "${m3[-1]}" "M3 again" "${again[-1]}"
done
[[ -n $shot ]] && "$python" "$helper" shot "$shot"
summary() { echo "median $1: $(printf '%s\n' "${@:2}" | cut -d' ' -f1 | median)"; }
summary N "${n[@]}"
summary M3 "${m3[@]}"
summary "M3 again" "${again[@]}"
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
