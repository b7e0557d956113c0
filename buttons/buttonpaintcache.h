// CButtonPaintCache: what a push button keeps from one paint to the next so
// that a paint makes fewer objects of its own: the off-screen face, the
// scratch bitmaps of the pulse, of the task face and of the image variants'
// picture, and the button's theme handle. (The image effects still make
// theirs.)
//
// Private to the paint pipeline; each button flavour holds one. What is kept
// changes no pixel: a bitmap is remade when the size or the pixel format it
// must have changes (CScratchBitmap) and is cleared where a new one's zeros
// show; the theme is reopened after WM_THEMECHANGED and for another window,
// and closed whenever a paint draws the classic face.
#pragma once
#include <windows.h>
#include <uxtheme.h>

#include "scratchbitmap.h"

class CButtonPaintCache
{
public:
    CButtonPaintCache();
    ~CButtonPaintCache();
    CButtonPaintCache(const CButtonPaintCache&) = delete;
    CButtonPaintCache& operator=(const CButtonPaintCache&) = delete;

    // The "Button" theme of hWnd, opened at its first use; NULL when it
    // cannot be opened (then asked again at the next use).
    HTHEME Theme(HWND hWnd);
    void CloseTheme();
    // Frees everything kept: the window dies, or the colours or the display
    // settings changed.
    void Release();

    CScratchBitmap m_buffer;   // the face, copied to the screen at the end of a paint
    CScratchBitmap m_glow;     // the pulse's hot look
    CScratchBitmap m_picture;  // the task face's theme picture
    CScratchBitmap m_image;    // the image variants' picture over its fill, read by the effects

private:
    HTHEME m_hTheme;
    HWND m_hThemeWnd;  // the window m_hTheme was opened for
};
