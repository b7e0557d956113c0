// The display's resolution and the one rule by which everything the library
// draws or places in pixels follows it. The library's sizes are given for 96
// dots per inch; the program declares itself DPI-aware, so nothing scales it
// for it. The resolution is read once per process: a change of the setting
// takes effect at the next start, as under Windows 7.
#pragma once
#include <windows.h>

// The resolution the library's pixel sizes are given for.
const int kDesignDpi = 96;

// The display's dots per inch (LOGPIXELSY of the screen), 96 when unknown.
int DisplayDpi();
// nPixels at 96 dots per inch, at the display's resolution, to whole pixels
// (halves away from zero): 1 stays 1 at 120 and becomes 2 at 144.
int ScaleToDpi(int nPixels);

// A new bitmap of cx by cy pixels, a smooth scale of hSource whose key colour
// (its top-left pixel) stays the key: a pixel of the new bitmap is the key
// where the key covers at least half of it, otherwise the average of the
// other colours it covers, never the key. NULL on failure; hSource is left
// as it is.
HBITMAP CreateScaledBitmap(HBITMAP hSource, int cx, int cy);
// hSource scaled by ScaleToDpi; NULL at 96 dots per inch or on failure.
HBITMAP CreateDpiScaledBitmap(HBITMAP hSource);
// Bitmap resource nID of hInstance at the display's resolution; the caller
// owns it. NULL when there is no such resource.
HBITMAP LoadBitmapAtDpi(HINSTANCE hInstance, UINT nID);
