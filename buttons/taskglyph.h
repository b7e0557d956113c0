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

// The glyphs' colours: the arrow's, idle and hot, and the shield's quarters.
const COLORREF kTaskArrowColor = RGB(0x10, 0x8C, 0x10);
const COLORREF kTaskArrowHotColor = RGB(0x50, 0xD2, 0x50);
const COLORREF kTaskShieldBlue = RGB(0x28, 0x5A, 0xC8);
const COLORREF kTaskShieldGold = RGB(0xF0, 0xC0, 0x20);

// Pixels at 96 dots per inch: the size of the demo's bitmap arrows.
const int kTaskGlyphSize = 14;

// Draws glyph in the square of nSize pixels whose top-left is (x, y); bHot
// picks the arrow's hot form. The square's top-left pixel is never drawn, so
// that it can serve as a key colour.
void DrawTaskGlyph(HDC hdc, int x, int y, int nSize, TaskGlyph glyph, BOOL bHot);
