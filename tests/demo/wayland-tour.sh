#!/usr/bin/env bash
# The guided tour runs natively under Wayland as it runs offscreen: a
# headless Weston of the test's own, the same transcript and the same
# pictures, byte for byte. Both runs use the same working folder, so the
# file names that the dialogs hand back are the same too. The print differs
# only in the time the PDF records it was made, which is set aside.
# Arguments: the demonstration program, the tour script.
set -euo pipefail
demo=$(realpath "$1")
tour=$(realpath "$2")
if ! command -v weston > /dev/null; then
  echo "weston is not installed (tools/install-packages.sh installs it): the tour is not run under Wayland"
  exit 77
fi
if [ -z "$(find /usr/lib /usr/lib64 -path '*qt6/plugins/platforms/libqwayland-generic.so' 2> /dev/null)" ]; then
  echo "Qt's Wayland platform (qt6-wayland) is not installed: the tour is not run under Wayland"
  exit 77
fi

runtime=$(mktemp -d) # Weston's XDG_RUNTIME_DIR, private as Wayland wants it
work=$(mktemp -d)
weston_pid=
# Weston runs in a process group of its own, with the clients it starts (its
# shell, its keyboard): they all end with it.
stop_weston() {
  if [ -n "$weston_pid" ]; then
    kill -- "-$weston_pid" 2> /dev/null || true
    wait "$weston_pid" 2> /dev/null || true
  fi
  rm -rf "$runtime" "$work"
}
trap stop_weston EXIT

socket=wayland-ekapi-test
XDG_RUNTIME_DIR=$runtime setsid weston --backend=headless-backend.so --socket=$socket --idle-time=0 \
  --log="$work/weston.log" > /dev/null 2>&1 &
weston_pid=$!
for _ in $(seq 100); do
  [ -S "$runtime/$socket" ] && break
  kill -0 "$weston_pid" 2> /dev/null || { cat "$work/weston.log" >&2; echo "weston did not start" >&2; exit 1; }
  sleep 0.1
done
[ -S "$runtime/$socket" ] || { cat "$work/weston.log" >&2; echo "weston made no socket in 10 s" >&2; exit 1; }

# take_tour NAME ENV...: the tour in $work/tour, then its files moved to $work/NAME.
take_tour() {
  local name=$1
  shift
  mkdir "$work/tour"
  (cd "$work/tour" && env -u DISPLAY -u WAYLAND_DISPLAY "$@" "$demo" --script "$tour" \
    --transcript "$work/$name.transcript" 2> "$work/$name.stderr") || {
    cat "$work/$name.stderr" >&2
    echo "the tour failed on $name" >&2
    exit 1
  }
  mv "$work/tour" "$work/$name"
}
take_tour offscreen QT_QPA_PLATFORM=offscreen
take_tour wayland QT_QPA_PLATFORM=wayland XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=$socket

different=0
diff -u "$work/offscreen.transcript" "$work/wayland.transcript" >&2 || different=1
if ! diff <(cd "$work/offscreen" && ls) <(cd "$work/wayland" && ls) >&2; then
  echo "the two tours left different files" >&2
  different=1
fi
pictures=0
for file in "$work"/offscreen/*; do
  name=$(basename "$file")
  case "$name" in
    *.pdf) same() { cmp -s <(sed 's|/CreationDate ([^)]*)||' "$1") <(sed 's|/CreationDate ([^)]*)||' "$2"); } ;;
    *) same() { cmp -s "$1" "$2"; } ;;
  esac
  [[ $name == *.png ]] && pictures=$((pictures + 1))
  same "$file" "$work/wayland/$name" || { echo "differs under Wayland: $name" >&2; different=1; }
done
if [ "$pictures" -eq 0 ]; then
  echo "the tour drew no pictures to compare" >&2
  exit 1
fi
[ "$different" -eq 0 ] || exit 1
echo "under Wayland the tour gave the offscreen run's transcript and its $pictures pictures"
