#!/usr/bin/env bash
# The main program itself, timed from outside on an X server of its own, on the loaded frame of
# the view benchmarks (LargeFrame.h; 27³ unless told: the self weight of every member and 2 T/m on
# every beam), which is written and analysed once into a folder that later runs reuse. BUILD_DIR's
# program opens it in a 1600 x 1000 window and goes through the steps QUORVAT_SCREEN_STEPS names
# (all unless told), each REPEATS times:
#   open     the program started with the model to its first picture (the loads of load case 1);
#   model    the model view drawn again as it opened (Zoom All, Ctrl+A);
#   loads    the results shown, the load diagram of load case 1 chosen through its chooser (F4)
#            and accepted again (only a repaint);
#   values   the same with the values beside the arrows (the chooser's check box);
#   details  every member selected (Ctrl+T), Details > Frames > Internal Forces, load case 1
#            accepted in the chooser, to the report's form (over the load diagram when chosen);
#   forces   the force diagram chosen (F6): M3 first, then N, M3 (each a change of component,
#            which the diagrams are built for) and M3 again (the view is only drawn again).
#
# A figure runs from the program's read of the key that accepts the chooser (or of the key of the
# step; for the opening, from the start) to its last request to the X server before it is idle
# again (its GUI thread uses no CPU and sends nothing for half a second): the picture is on the
# screen then. The times are those strace gives the program's calls on its X connection, in
# microseconds; strace stops the program at those calls only. QUORVAT_SCREEN_TIMING=screen times
# the same without strace: from the key sent (xdotool's start included, about 10 ms) to the first
# of the reads of a part of the view, one each 10 ms, that shows its final picture (± half the time
# between two reads).
#
#   bench/view/force_diagram_screen.sh BUILD_DIR [BAYS] [REPEATS]
#
# Environment: QUORVAT_SCREEN_STEPS (default "open model loads values details forces");
# QUORVAT_SCREEN_FOLDER, the model and its results (default /tmp/quorvat_force_diagram_screen_BAYS;
# the 27³ frame's results take 1.5 GB); QUORVAT_SCREEN_MODEL, the program that writes the model
# (default BUILD_DIR's bench/bench_view_large_frame_model); QUORVAT_SCREEN_DISPLAY (default :131);
# QUORVAT_SCREEN_SHOT, a PNG of the last M3 picture (and NAME_model.png of the model view as it
# opened, NAME_values.png and NAME_loads.png of the load diagram with and without its values); QUORVAT_SCREEN_BESIDE=1, the steps beside `analysis` of the same frame run again
# and again in a folder of its own.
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
steps=${QUORVAT_SCREEN_STEPS:-open model loads values details forces}
besideRun=${QUORVAT_SCREEN_BESIDE:-}
program=$build/bin/quorvat
python=/usr/bin/python3  # Debian's, with its PIL
export DISPLAY=$display

# Where the program draws its menus at 1600 x 1000 (the results menu and its first item, which
# shows the results; the details menu of the results, its frames and their internal forces) and a
# place for the pointer where it shows no tooltip (the status line). The screen timing reads a
# part of the view that the chooser covers (x y width height).
readonly ResultsMenu="639 8" ResultsItem="660 29" Rest="600 985" Watched="700 420 200 120"
readonly DetailsMenu="215 8" DetailsFrames="236 51" DetailsForces="356 51"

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
    xdotool = subprocess.Popen(["xdotool", "key"] + keyname.split())
    wait_idle(pid, calls, sent, screen, frames)
    if xdotool.wait() != 0:
        sys.exit("xdotool failed")
    if mode == "strace":
        # From the read of the last key sent (a key is pressed and released: one event each).
        reads = [t for t, k in calls.calls if k == "r" and t >= sent]
        last = calls.last_write()
        if not reads or last < reads[0]:
            sys.exit("the key was not seen on the program's X connection")
        read = reads[min(len(reads) - 1, 2 * (len(keyname.split()) - 1))]
        print(f"{1000 * (last - read):.1f}")
    else:
        final = frames[-1][2]
        shown = next(f for f in range(len(frames)) if all(g[2] == final for g in frames[f:]))
        if shown == 0:
            sys.exit("the key changed nothing on the screen")
        # Shown between the end of the read before and the end of this one.
        before, at = frames[shown - 1][1], frames[shown][1]
        print(f"{1000 * (at - sent):.1f} (±{1000 * (at - before) / 2:.1f})")

def started(pid, log, since, mode, region):
    """The figure of a program started at `since` (seconds): to its last request before it is idle
    (strace), or to the first of the reads of the part of the screen that shows its final picture."""
    calls = XCalls(log if mode == "strace" else "-")
    screen = Screen(region) if mode == "screen" else None
    frames = []
    wait_idle(pid, calls, since, screen, frames)
    if mode == "strace":
        print(f"{1000 * (calls.last_write() - since):.1f}")
    else:
        final = frames[-1][2]
        shown = next(f for f in range(len(frames)) if all(g[2] == final for g in frames[f:]))
        print(f"{1000 * (frames[shown][1] - since):.1f} (±{1000 * (frames[shown][1] - frames[max(shown - 1, 0)][1]) / 2:.1f})")

command = sys.argv[1]
if command == "idle":
    wait_idle(int(sys.argv[2]), XCalls(sys.argv[3]))
elif command == "key":
    key(int(sys.argv[2]), sys.argv[3], sys.argv[4], sys.argv[5], sys.argv[6])
elif command == "started":
    started(int(sys.argv[2]), sys.argv[3], float(sys.argv[4]), sys.argv[5], sys.argv[6])
elif command == "shot":
    from PIL import ImageGrab
    ImageGrab.grab(xdisplay=os.environ["DISPLAY"]).save(sys.argv[2])
EOF

pids=() program_pids=()
cleanup() {
  local k
  for ((k = ${#program_pids[@]} - 1; k >= 0; k--)); do kill "${program_pids[k]}" 2>/dev/null || true; done
  # The run beside first, then the loop that started it.
  if [[ -n ${besidePid:-} ]]; then
    kill -STOP "$besidePid" 2>/dev/null || true
    pkill -P "$besidePid" 2>/dev/null || true
  fi
  for ((k = ${#pids[@]} - 1; k >= 0; k--)); do kill "${pids[k]}" 2>/dev/null || true; done
  if [[ -n ${besidePid:-} ]]; then kill -CONT "$besidePid" 2>/dev/null || true; fi
  wait 2>/dev/null || true
  rm -rf "$helper" "${config:-}" "${log:-}" "${beside:-}"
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

# Beside a run of `analysis` on the same frame, again and again in a folder of its own, when asked.
# The solver's start file names the model by its whole path: the copy's own names the copy, or the
# run beside would write the results (and the model) the program has open.
if [[ -n $besideRun ]]; then
  beside=$(mktemp -d)
  cp "$folder"/frame.QVM "$beside"/
  for f in "$folder"/*; do
    case ${f,,} in *.qvm | */analysed | */analysis.log | */quorvat.sys) ;; *) [[ -f $f && $(stat -c %s "$f") -lt 4096 ]] && cp "$f" "$beside"/ ;; esac
  done
  printf '%s\r\n' "$beside/frame.QVM" >"$beside/Quorvat.sys"
  (cd "$beside" && while true; do "$build/bin/analysis" >/dev/null 2>&1; done) &
  besidePid=$!
  pids+=("$besidePid")
fi

config=$(mktemp -d)
log=$(mktemp)
# Starts the program on the model with settings of its own (none), so that every build starts
# alike, and prints the figure of its opening: from the start to its first picture on the screen.
start() {
  rm -rf "$config" && mkdir -p "$config"
  : >"$log"
  local since
  since=$(date +%s.%N)
  if [[ $timing == strace ]]; then
    strace -f -qq -ttt --seccomp-bpf -e trace=connect,recvmsg,sendmsg,writev -e signal=none -o "$log" \
      env XDG_CONFIG_HOME="$config" "$program" "$folder/frame.QVM" >/dev/null 2>&1 &
    program_pids=($!)
    for _ in $(seq 600); do pid=$(pgrep -P "${program_pids[0]}" || true); [[ -n $pid ]] && break; sleep 0.05; done
    if [[ -z $pid ]]; then
      echo "the program did not start" >&2
      exit 1
    fi
    program_pids+=("$pid")
    calls=$log
  else
    env XDG_CONFIG_HOME="$config" "$program" "$folder/frame.QVM" >/dev/null 2>&1 &
    pid=$!
    program_pids=("$pid")
    calls=-
  fi
  opened=$("$python" "$helper" started "$pid" "$calls" "$since" "$timing" "$Watched")
  timeout 120 xdotool search --sync --onlyvisible --pid "$pid" >/dev/null
  # The main window alone by now (the splash window has gone).
  window=$(xdotool search --onlyvisible --pid "$pid")
  if [[ $(wc -w <<<"$window") != 1 ]]; then
    echo "the program shows other windows than its main window" >&2
    exit 1
  fi
  xdotool windowfocus --sync "$window"
}
stop() {
  local k p
  for ((k = ${#program_pids[@]} - 1; k >= 0; k--)); do kill "${program_pids[k]}" 2>/dev/null || true; done
  for p in "${program_pids[@]}"; do while kill -0 "$p" 2>/dev/null; do sleep 0.05; done; done
  program_pids=()
}
idle() { "$python" "$helper" idle "$pid" "$calls"; }
# The figure of KEY sent to the main window.
press() {
  xdotool windowfocus --sync "$window"
  "$python" "$helper" key "$pid" "$calls" "$1" "$timing" "$Watched"
}
# The program's windows besides the main window.
dialogs() { xdotool search --onlyvisible --pid "$pid" | grep -cvx "$window" || true; }
expect_dialogs() {
  if [[ $(dialogs) != "$1" ]]; then
    echo "$2" >&2
    exit 1
  fi
}
# Opens the chooser with KEY (F4 loads, F6 internal forces), picks load case 1 and the component
# the further keys lead to (End: M3, Home: N; none: the one shown) and prints the time of
# accepting it.
choose() {
  local opener=$1
  shift
  # The keyboard goes to the main window again each time: with no window manager the closed
  # chooser leaves the focus to none.
  xdotool windowfocus --sync "$window" key "$opener"
  idle
  expect_dialogs 1 "the chooser did not open"
  if [[ $# -gt 0 ]]; then
    xdotool key Home "$@"
    idle
  fi
  "$python" "$helper" key "$pid" "$calls" Return "$timing" "$Watched"
  expect_dialogs 0 "the chooser did not close"
}
# The chooser of the load diagram with its values check box turned over.
choose_other_values() { choose F4 Tab space; }
# Details > Frames > Internal Forces with every member selected: the chooser asks the load case,
# and the report's form opens; its figure, then the form is closed.
details() {
  xdotool windowfocus --sync "$window" key ctrl+t
  idle
  # shellcheck disable=SC2086
  xdotool mousemove $DetailsMenu click 1
  idle
  # shellcheck disable=SC2086
  xdotool mousemove $DetailsFrames click 1
  idle
  # shellcheck disable=SC2086
  xdotool mousemove $DetailsForces click 1 mousemove $Rest
  idle
  expect_dialogs 1 "the chooser did not open"
  local figure
  figure=$("$python" "$helper" key "$pid" "$calls" Return "$timing" "$Watched")
  expect_dialogs 1 "the report did not open"
  xdotool key Escape
  idle
  expect_dialogs 0 "the report did not close"
  echo "$figure"
}

# The median of the numbers on the input, and their range.
median() {
  sort -n | awk '{ v[NR] = $1 } END { printf "%s ms (%s-%s)", (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2), v[1], v[NR] }'
}
summary() { echo "median $1: $(printf '%s\n' "${@:2}" | cut -d' ' -f1 | median)"; }
has() { [[ " $steps " == *" $1 "* ]]; }
# Runs a step REPEATS times (COMMAND prints its figure), and prints each figure and their median.
repeated() {
  local name=$1 figures=() i
  shift
  for ((i = 1; i <= repeats; i++)); do
    figures+=("$("$@")")
    printf '%-10s %s ms\n' "$name" "${figures[-1]}"
  done
  summary "$name" "${figures[@]}"
}

echo "$build: $bays³ frame, $timing timing, load average $(cut -d' ' -f1-3 /proc/loadavg)${besideRun:+, beside a $bays³ analysis run}"
# Opening: the program started afresh each time but the last, whose window the other steps use.
opens=()
starts=1
has open && starts=$repeats
for ((i = 1; i <= starts; i++)); do
  start
  opens+=("$opened")
  idle
  if has open; then echo "open       $opened ms"; fi
  if ((i < starts)); then stop; fi
done
if has open; then summary open "${opens[@]}"; fi

# The model view as it opens: the loads of the current case; Zoom All (Ctrl+A) draws it again.
if has model; then repeated "model view" press ctrl+a; fi
[[ -n $shot ]] && "$python" "$helper" shot "${shot%.png}_model.png"

# The results shown. Without results of the model as it stands the menu is disabled, and the
# clicks below would land on the toolbar under it.
# shellcheck disable=SC2086
xdotool mousemove $ResultsMenu click 1
idle
expect_dialogs 1 "the results menu did not open: the model has no current results"
# shellcheck disable=SC2086
xdotool mousemove $ResultsItem click 1 mousemove $Rest
idle

if has loads; then
  first=$(choose F4)
  echo "loads first $first ms"
  repeated loads choose F4
fi
if has values; then
  first=$(choose_other_values)
  echo "values on  $first ms"
  repeated values choose F4
  [[ -n $shot ]] && "$python" "$helper" shot "${shot%.png}_values.png"
  off=$(choose_other_values)
  echo "values off $off ms"
fi
if has details; then
  # Shown over the load diagram when that was chosen.
  repeated details details
fi
if has loads || has values; then
  [[ -n $shot ]] && "$python" "$helper" shot "${shot%.png}_loads.png"
fi

if has forces; then
  first=$(choose F6 Tab End)
  echo "M3 first   $first ms"
  n=() m3=() again=()
  for ((i = 1; i <= repeats; i++)); do
    n+=("$(choose F6 Tab Home)")
    m3+=("$(choose F6 Tab End)")
    again+=("$(choose F6)")
    printf '%-10s %s ms   %-8s %s ms   %-8s %s ms\n' N "${n[-1]}" M3 "${m3[-1]}" "M3 again" "${again[-1]}"
  done
  [[ -n $shot ]] && "$python" "$helper" shot "$shot"
  summary N "${n[@]}"
  summary M3 "${m3[@]}"
  summary "M3 again" "${again[@]}"
fi
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
