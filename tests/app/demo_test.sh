#!/usr/bin/env bash
# The demo program itself on the display, driven by real keys and clicks:
# Escape, the close command and No on the first dialog end the program
# without the second (Escape also when typed before any click or focus);
# Yes shows the second, whose task buttons end the program after their
# message box and whose Cancel, Escape and close box end it without one. The program exits with 0 after each path.
#   demo_test.sh RUNNER WINE_ROOT DEMO.exe
set -u
runner=$1 root=$2 demo=$3
# On a private X server of its own, where Wine draws the window frames and
# the positions of tools/xdrive.sh hold.
if [ "${WINE_RUN_PRIVATE_X:-0}" != 1 ]; then
  exec env -u DISPLAY "$runner" --session --root "$root" bash "$0" "$@"
fi
tools=$(cd "$(dirname "$runner")" && pwd)
. "$tools/xdrive.sh"
. "$tools/demo-steps.sh"

# Makes the Wine prefix first, if this is its first use, outside the waits below.
"$runner" --root "$root" cmd /c exit

failures=0 cases=0 pid=""
fail() {
  echo "FAIL $name: $*"
  failures=$((failures + 1))
  kill -- -"$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
}

# ends_without TITLE: the program ends within 10 s and no window of that
# title shows in the meantime.
ends_without() {
  local i
  for i in $(seq 1 100); do
    kill -0 "$pid" 2>/dev/null || break
    if [ -n "$(xd_find "$1")" ]; then
      fail "\"$1\" appeared"
      return 1
    fi
    sleep 0.1
  done
  if kill -0 "$pid" 2>/dev/null; then
    fail "the program did not end"
    return 1
  fi
  wait "$pid"
  local rc=$?
  if [ $rc -ne 0 ]; then
    echo "FAIL $name: exit code $rc"
    failures=$((failures + 1))
    return 1
  fi
  echo "ok   $name"
}

# check NAME FIRST [SECOND [BOX]]: FIRST is done to the first dialog: keys,
# or "yes" for the Yes key that leads to the second dialog ("yes:KEYS" for
# other keys that must lead there), where SECOND is done: key:KEYS,
# click:CONTROL (a position of demo-steps.sh) or close (the close box). BOX
# says that a message box comes then, answered with Enter.
check() {
  name=$1
  local first=$2 second=${3:-} box=${4:-}
  cases=$((cases + 1))
  # A group of its own, so that a program that must go can be ended whole.
  setsid "$runner" --root "$root" "$demo" &
  pid=$!
  local win
  win=$(xd_wait "$DEMO_FIRST_TITLE") || { fail "the first dialog did not appear"; return; }
  if [ "${first%%:*}" != yes ]; then
    xd_key "$win" "$first"
    ends_without "$DEMO_SECOND_TITLE"
    return
  fi
  local to_second=y
  [ "$first" = yes ] || to_second=${first#yes:}
  xd_key "$win" "$to_second"
  win=$(xd_wait "$DEMO_SECOND_TITLE" 10) || { fail "the second dialog did not appear"; return; }
  local control=${second#click:}
  case "$second" in
    key:*) xd_key "$win" "${second#key:}" ;;
    click:*) xd_focus "$win"; demo_click "$win" "${!control}" ;;
    close) xd_focus "$win"; xd_click_close "$win" ;;
  esac
  if [ -n "$box" ]; then
    local boxwin
    boxwin=$(xd_wait "$DEMO_BOX_TITLE" 10) || { fail "no message box"; return; }
    xd_key "$boxwin" Return
  fi
  ends_without "$DEMO_BOX_TITLE"
  xd_park
}

check FirstEscape Escape
check FirstCloseCommand alt+F4
check FirstNo n
check OwnerDrawnTaskButton yes click:DEMO_OWNER_DRAWN box
check CustomDrawnTaskButton yes click:DEMO_CUSTOM_DRAWN box
check SecondCancel yes click:DEMO_CANCEL
check SecondEscape yes key:Escape
check SecondCloseBox yes close
# Enter presses the focused push button: Yes, which has the focus when the
# first dialog opens, and the owner-drawn task button in the second.
check FirstEnterOnYes yes:Return key:Escape
check SecondEnterOnTheOwnerDrawnTaskButton yes key:Return box

# The first dialog is the active window as it opens, its caption drawn in
# the active colour (the inactive one is grey), and a key typed with no
# click and no focus given reaches it.
name=FirstIsActive
cases=$((cases + 1))
setsid "$runner" --root "$root" "$demo" &
pid=$!
if win=$(xd_wait "$DEMO_FIRST_TITLE"); then
  shot=$(mktemp --suffix=.png)
  xd_shot "$shot" "$win"
  caption=$(convert "$shot" -format "%[fx:int(255*p{100,$((XD_FRAME + XD_CAPTION / 2))}.r)] %[fx:int(255*p{100,$((XD_FRAME + XD_CAPTION / 2))}.b)]" info:)
  rm -f "$shot"
  if [ "${caption% *}" = "${caption#* }" ]; then
    fail "the caption is drawn inactive (red and blue $caption)"
  else
    timeout 5 xdotool key --clearmodifiers Escape
    ends_without "$DEMO_SECOND_TITLE"
  fi
else
  fail "the first dialog did not appear"
fi

# Other keys leave the first dialog up.
name=FirstOtherKeysDoNothing
cases=$((cases + 1))
setsid "$runner" --root "$root" "$demo" &
pid=$!
if win=$(xd_wait "$DEMO_FIRST_TITLE"); then
  xd_key "$win" q
  sleep 1.5
  if kill -0 "$pid" 2>/dev/null && [ -z "$(xd_find "$DEMO_SECOND_TITLE")" ]; then
    echo "ok   $name"
    xd_key "$win" Escape
    xd_wait_gone "$DEMO_FIRST_TITLE" || true
  else
    fail "the program ended or went on"
  fi
else
  fail "the first dialog did not appear"
fi
kill -- -"$pid" 2>/dev/null
wait "$pid" 2>/dev/null

echo "$((cases - failures)) passed, $failures failed"
exit $((failures > 0))
