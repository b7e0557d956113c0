# The gallery program's window and where a person points in it, for the
# scripts that show it (tools/gallery, tools/screenshots). Sourced after
# tools/xdrive.sh.

GALLERY_TITLE="ZezuriZI Gallery"
# Its dialog units (app/gallery/gallery.rc): the client size, and the middle
# of the custom control with the glyph, which shows its hot glyph when the
# pointer is over it.
GALLERY_SIZE="354 346"
GALLERY_GLYPH="143 108"

# gallery_pose WIN: the pointer over the glyph button, so that a picture of
# the gallery shows a hot button beside the focused and default ones.
gallery_pose() {
  # shellcheck disable=SC2086  # the size and the position are two words each
  xd_move "$1" $GALLERY_SIZE $GALLERY_GLYPH
  sleep 0.5
}
