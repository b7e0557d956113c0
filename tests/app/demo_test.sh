#!/usr/bin/env bash
# The demo program itself on the display: its first dialog appears, and
# Escape, the close command, No and Yes each end the program.
#   demo_test.sh RUNNER WINE_ROOT DEMO.exe
set -u
runner=$1 root=$2 demo=$3
if [ -z "${DISPLAY:-}" ]; then
  exec "$runner" --session --root "$root" bash "$0" "$@"
fi

# Makes the Wine prefix first, if this is its first use, outside the waits below.
"$runner" --root "$root" cmd /c exit

title="ZezuriZI CTaskDialogQK Demo"
failures=0
check() {  # check NAME KEY...: the keys end the program (KEEP: they do not)
  local name=$1; shift
  local keep=0
  if [ "$1" = KEEP ]; then keep=1; shift; fi
  # A group of its own, so that a program that must go can be ended whole.
  setsid "$runner" --root "$root" "$demo" &
  local pid=$!
  local win
  # A search fails outright when another program's window goes while it
  # walks the tree: search again until the deadline.
  local deadline=$((SECONDS + 60))
  win=""
  while [ -z "$win" ] && [ $SECONDS -lt $deadline ]; do
    win=$(timeout 10 xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | head -n1)
    [ -n "$win" ] || sleep 0.2
  done
  if [ -z "$win" ]; then
    echo "FAIL $name: the dialog did not appear"
    kill -- -"$pid" 2>/dev/null; wait "$pid" 2>/dev/null
    failures=$((failures + 1))
    return
  fi
  # Every wait is bounded: a lost focus or key fails the case, never hangs it.
  timeout 5 xdotool windowfocus --sync "$win" 2>/dev/null || xdotool windowfocus "$win"
  sleep 0.3
  timeout 5 xdotool key --clearmodifiers "$@"
  local i
  for i in $(seq 1 $((keep ? 15 : 100))); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if [ $keep -eq 1 ]; then
    if kill -0 "$pid" 2>/dev/null; then
      echo "ok   $name (still running)"
      timeout 5 xdotool key Escape
      sleep 1
      kill -- -"$pid" 2>/dev/null
    else
      echo "FAIL $name: the program ended"
      failures=$((failures + 1))
    fi
  elif kill -0 "$pid" 2>/dev/null; then
    echo "FAIL $name: the program did not end"
    kill -- -"$pid" 2>/dev/null
    failures=$((failures + 1))
  else
    wait "$pid"
    echo "ok   $name (exit code $?)"
  fi
  wait "$pid" 2>/dev/null
}

check Escape Escape
check CloseCommand alt+F4
check No n
check Yes y
check OtherKeysDoNothing KEEP q

[ $failures -eq 0 ] && echo "5 passed, 0 failed" || echo "$((5 - failures)) passed, $failures failed"
exit $((failures > 0))
