// The height a text needs when word-wrapped to a width in a font, measured
// the way the text statics measure it.
#pragma once
#include <windows.h>

namespace zz {

inline int WrappedTextHeight(HWND hwnd, HFONT font, const char* text, int width)
{
    HDC dc = GetDC(hwnd);
    HGDIOBJ old = SelectObject(dc, font);
    RECT rc = {0, 0, width, 9999};
    DrawTextA(dc, text, -1, &rc, DT_CALCRECT | DT_WORDBREAK);
    SelectObject(dc, old);
    ReleaseDC(hwnd, dc);
    return rc.bottom;
}

}  // namespace zz
