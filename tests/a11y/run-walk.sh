#!/usr/bin/env bash
# Runs the accessibility walk (walk.py) against the program in a desktop session of its
# own: a virtual display, a session bus, and on it the accessibility bus with its
# registry, started as a desktop starts them. Nothing of the machine's own session is
# used, and everything ends with the session.
#   run-walk.sh PROGRAM [walk.py options]
set -euo pipefail
program=$(readlink -f "$1")
shift
here=$(cd "$(dirname "$0")" && pwd)
python=/usr/bin/python3   # the desktop's Python, which carries pyatspi

if [ "${1:-}" = "--in-session" ]; then
  shift
  # The accessibility bus; its launcher starts the registry on it. The program and the
  # walk find it through the session bus.
  /usr/libexec/at-spi-bus-launcher --launch-immediately &
  launcher=$!
  trap 'kill "$launcher" 2>/dev/null || true' EXIT
  "$python" -B "$here/walk.py" "$program" "$@"
  exit
fi

for tool in xvfb-run dbus-run-session xdotool /usr/libexec/at-spi-bus-launcher; do
  command -v "$tool" >/dev/null || { echo "run-walk: $tool is missing" >&2; exit 1; }
done
"$python" -c 'import pyatspi' || { echo "run-walk: python3-pyatspi is missing" >&2; exit 1; }

# A display number of its own, so that walks and other tests running at once never meet;
# the display is not reset when a client leaves (the program would find it gone).
exec timeout --kill-after=10 240 xvfb-run -a -n $((100 + RANDOM % 800)) -s "-screen 0 1280x1024x24 -noreset" \
  dbus-run-session -- "$here/run-walk.sh" "$program" --in-session "$@"
