// The task buttons' own glyphs, drawn by code at any size: the command-link
// arrow, with its lighter hot form, and the shield of a command that needs
// raised rights.
#pragma once
#include <windows.h>

enum TaskGlyph
{
    kNoTaskGlyph,
    kTaskArrow,
    kTaskShield,
};

// Pixels at 96 dots per inch: the size of the demo's bitmap arrows.
const int kTaskGlyphSize = 14;

// Draws glyph in the square of nSize pixels whose top-left is (x, y); bHot
// picks the arrow's hot form. The square's top-left pixel is never drawn, so
// that it can serve as a key colour.
void DrawTaskGlyph(HDC hdc, int x, int y, int nSize, TaskGlyph glyph, BOOL bHot);
