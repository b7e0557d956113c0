// CButtonPaintCache: what a push button keeps from one paint to the next: the
// off-screen face, the one paint object that may live between paints (every
// other one, the theme handle included, is made and freed within its paint).
// Selecting a new device bitmap costs about 100 us under Wine, a quarter of a
// plain button's paint.
//
// Private to the paint pipeline; each button flavour holds one. What is kept
// changes no pixel: the bitmap is remade when the size or the pixel format it
// must have changes (CScratchBitmap) and is cleared to a new one's zeros at
// every paint.
#pragma once
#include <windows.h>

#include "scratchbitmap.h"

class CButtonPaintCache
{
public:
    // Frees everything kept: the window dies, or the colours or the display
    // settings changed.
    void Release();

    CScratchBitmap m_buffer;  // the face, copied to the screen at the end of a paint
};
