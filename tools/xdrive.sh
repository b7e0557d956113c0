# Real input and screenshots for Windows programs under Wine on an X display,
# through the X server itself (xdotool, imagemagick). Sourced by tools/demo,
# tools/screenshots and the demo's end-to-end test.
#
# Positions inside a dialog are given in its dialog units, so that they hold
# for every dialog font: xd_click WIN CX CY X Y clicks the point (X, Y) of a
# dialog whose client area is CX x CY units.
#
# Without a window manager (a private X server, where Wine's windows are
# unmanaged) Wine draws the frame itself: the X window is the whole window
# rectangle, a modal frame of 3 pixels around a client area under a caption
# of 19 pixels, with the close box 13 pixels left of the right edge.
XD_FRAME=3
XD_CAPTION=19
XD_CLOSE_BOX_X=13

# xd_find TITLE: the visible window of that exact title, or nothing.
xd_find() {
  # A search fails outright when another program's window goes while it
  # walks the tree; the callers search again.
  timeout 10 xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1
}

# xd_wait TITLE [SECONDS]: prints the window of that title once it is shown;
# fails after SECONDS (default 60).
xd_wait() {
  local deadline=$((SECONDS + ${2:-60})) win=""
  while [ $SECONDS -lt $deadline ]; do
    win=$(xd_find "$1")
    if [ -n "$win" ]; then
      # Shown is not yet painted: let the first paint land.
      sleep 0.3
      echo "$win"
      return 0
    fi
    sleep 0.2
  done
  return 1
}

# xd_wait_gone TITLE [SECONDS]: succeeds once no window of that title shows.
xd_wait_gone() {
  local deadline=$((SECONDS + ${2:-10}))
  while [ $SECONDS -lt $deadline ]; do
    [ -z "$(xd_find "$1")" ] && return 0
    sleep 0.1
  done
  return 1
}

# xd_geometry WIN: sets X, Y, WIDTH and HEIGHT.
xd_geometry() {
  eval "$(timeout 5 xdotool getwindowgeometry --shell "$1")"
}

# xd_focus WIN: gives the window the keyboard.
xd_focus() {
  timeout 5 xdotool windowfocus --sync "$1" 2>/dev/null || timeout 5 xdotool windowfocus "$1"
  sleep 0.2
}

# xd_key WIN KEY...: the keys, into that window.
xd_key() {
  local win=$1; shift
  xd_focus "$win"
  timeout 5 xdotool key --clearmodifiers "$@"
}

# xd_point WIN CX CY X Y: sets PX and PY to the screen point of dialog
# unit (X, Y) in the window.
xd_point() {
  xd_geometry "$1"
  local cw=$((WIDTH - 2 * XD_FRAME)) ch=$((HEIGHT - 2 * XD_FRAME - XD_CAPTION))
  PX=$((X + XD_FRAME + ($4 * cw + $2 / 2) / $2))
  PY=$((Y + XD_FRAME + XD_CAPTION + ($5 * ch + $3 / 2) / $3))
}

# xd_move WIN CX CY X Y: the pointer to dialog unit (X, Y).
xd_move() {
  xd_point "$@"
  timeout 5 xdotool mousemove --sync "$PX" "$PY" 2>/dev/null || timeout 5 xdotool mousemove "$PX" "$PY"
}

# xd_click WIN CX CY X Y: a left click at dialog unit (X, Y).
xd_click() {
  xd_move "$@"
  sleep 0.1
  timeout 5 xdotool click 1
}

# xd_click_close WIN: a click on the window's close box.
xd_click_close() {
  xd_geometry "$1"
  timeout 5 xdotool mousemove --sync $((X + WIDTH - XD_CLOSE_BOX_X)) $((Y + XD_FRAME + XD_CAPTION / 2))
  sleep 0.1
  timeout 5 xdotool click 1
}

# xd_park: the pointer to the bottom-right corner of the screen, away from
# every window the programs show at the top left.
xd_park() {
  timeout 5 xdotool mousemove 1279 1023
}

# xd_grab FILE.png WIN...: what the screen shows over the windows (the
# smallest rectangle that holds them all), as a PNG.
xd_grab() {
  local file=$1; shift
  local l=100000 t=100000 r=0 b=0 win
  for win in "$@"; do
    xd_geometry "$win"
    [ "$X" -lt $l ] && l=$X
    [ "$Y" -lt $t ] && t=$Y
    [ $((X + WIDTH)) -gt $r ] && r=$((X + WIDTH))
    [ $((Y + HEIGHT)) -gt $b ] && b=$((Y + HEIGHT))
  done
  # The PNG carries no time stamps, so that a picture remade unchanged is
  # the same file.
  import -window root -crop "$((r - l))x$((b - t))+$l+$t" +repage -strip \
    -define png:exclude-chunks=date,time "$file"
}

# xd_shot FILE.png WIN...: xd_grab once the picture holds still, so that a
# cross-fade still running (a busy machine delays the buttons' timers) is
# not caught half way: two grabs 0.2 s apart agree, or 5 s have passed.
xd_shot() {
  local file=$1 last
  last=$(mktemp --suffix=.png)
  xd_grab "$last" "${@:2}"
  for _ in $(seq 1 25); do
    sleep 0.2
    xd_grab "$file" "${@:2}"
    cmp -s "$file" "$last" && break
    cp "$file" "$last"
  done
  rm -f "$last"
}
