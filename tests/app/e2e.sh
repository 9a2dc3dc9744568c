#!/usr/bin/env bash
# The program itself on a virtual X display: it starts, shows its main window
# maximised and titled "Pictomorphix"; a second start ends at once without a
# second window; asked to quit, the program ends cleanly.
# Exits 77 (skipped) where xvfb-run or the X tools it needs are missing.
# Opening an image goes through the program's file dialog, which nothing here
# can answer; that road (menu, file dialog, the image in the view, a clean
# end) is driven in the application tests with the real frame.
set -u
program=$(realpath "${1:?usage: e2e.sh PROGRAM}")

if [ -z "${PM_E2E_ON_DISPLAY:-}" ]; then
  for tool in xvfb-run xwininfo xprop; do
    command -v "$tool" >/dev/null || { echo "$tool is not installed: skipped"; exit 77; }
  done
  PM_E2E_ON_DISPLAY=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$program"
fi

fail() { echo "FAIL: $*"; exit 1; }

home=$(mktemp -d)
pid=
cleanup() {
  [ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null
  rm -rf "$home"
}
trap cleanup EXIT
# Settings, caches and the single-instance lock stay inside the test folder.
export HOME=$home XDG_CONFIG_HOME=$home/config XDG_CACHE_HOME=$home/cache XDG_DATA_HOME=$home/data
export XDG_RUNTIME_DIR=$home/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb
cd "$home" || fail "no test folder"

# No window manager runs here: the root window announces the maximised
# states, so the program's request to be shown maximised is recorded on its
# window for us to read.
xprop -root -f _NET_SUPPORTED 32a -set _NET_SUPPORTED \
  "_NET_WM_STATE,_NET_WM_STATE_MAXIMIZED_VERT,_NET_WM_STATE_MAXIMIZED_HORZ" || fail "cannot set up the display"

# The main window: titled Pictomorphix, with the program's window class.
main_window() { xwininfo -root -tree | awk '/"Pictomorphix": \("pictomorphix" "Pictomorphix"\)/ { print $1 }'; }

"$program" >"$home/first.log" 2>&1 &
pid=$!
window=
for _ in $(seq 150); do
  window=$(main_window | head -n 1)
  [ -n "$window" ] && break
  kill -0 "$pid" 2>/dev/null || fail "the program ended at start: $(cat "$home/first.log")"
  sleep 0.1
done
[ -n "$window" ] || fail "no window titled Pictomorphix"
# The window may be mapped a moment before its state is announced.
for _ in $(seq 50); do
  state=$(xprop -id "$window" _NET_WM_STATE)
  case $state in *_NET_WM_STATE_MAXIMIZED_HORZ*) break ;; esac
  sleep 0.1
done
case $state in *_NET_WM_STATE_MAXIMIZED_VERT*) ;; *) fail "not maximised: $state" ;; esac
case $state in *_NET_WM_STATE_MAXIMIZED_HORZ*) ;; *) fail "not maximised: $state" ;; esac
echo "window $window: $state"

timeout 20 "$program" "$home/photo.bmp" >"$home/second.log" 2>&1
second=$?
[ "$second" -eq 0 ] || fail "the second start ended with $second: $(cat "$home/second.log")"
[ "$(main_window | wc -l)" -eq 1 ] || fail "a second window appeared"
kill -0 "$pid" 2>/dev/null || fail "the first copy ended"

kill -TERM "$pid"
for _ in $(seq 100); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "the program did not quit"
wait "$pid"
code=$?
pid=
[ "$code" -eq 0 ] || fail "the program ended with $code: $(cat "$home/first.log")"
[ -e "$XDG_RUNTIME_DIR/pictomorphix-$(id -u).sock" ] && fail "the program left its socket behind"
echo "PASS"
