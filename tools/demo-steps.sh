# The demo program's windows and where a person clicks in them, for the
# scripts that drive it with real input (tools/demo, tools/screenshots, the
# demo's end-to-end test). Sourced after tools/xdrive.sh.

DEMO_FIRST_TITLE="ZezuriZI CTaskDialogQK Demo"
DEMO_SECOND_TITLE="ZezuriZI_Task Demo Dialog"
# The message boxes carry the application's name, the program's file name.
DEMO_BOX_TITLE="ZezuriZIDemo"

# The second dialog, in its dialog units (resource dialog 133): its client
# size and the middle of each control a person uses.
DEMO_SECOND_SIZE="270 165"
DEMO_OWNER_DRAWN="145 59"
DEMO_CUSTOM_DRAWN="145 96"
DEMO_SHOW_SHADOWS="19 149"  # on the box itself
DEMO_CANCEL="225 149"

# demo_click WIN CONTROL / demo_hover WIN CONTROL: CONTROL is one of the
# positions above, e.g. demo_click "$win" "$DEMO_OWNER_DRAWN".
demo_click() {
  # shellcheck disable=SC2086  # the size and the position are two words each
  xd_click "$1" $DEMO_SECOND_SIZE $2
}
demo_hover() {
  # shellcheck disable=SC2086
  xd_move "$1" $DEMO_SECOND_SIZE $2
}
