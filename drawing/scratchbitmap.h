// CScratchBitmap: a bitmap that a control keeps from one paint to the next,
// selected into a memory context of its own, instead of making, selecting
// and deleting one at every paint. Under Wine, selecting a device bitmap
// into a context costs about 100 us, a quarter of a plain button's paint.
//
// A CScratchLease lends it for a scope, as CreateCompatibleBitmap over the
// given context would make it: the same size and the same pixel format. The
// kept bitmap is lent while both match; otherwise it is replaced. Its
// context is lent in the state of a new one (SaveDC after the selection,
// RestoreDC at every lease); its pixels are what the last paint left: the
// borrower clears them (ClearScratch) where a new bitmap's zeros matter.
#pragma once
#include <afx.h>

class CScratchBitmap
{
public:
    CScratchBitmap();
    ~CScratchBitmap();
    CScratchBitmap(const CScratchBitmap&) = delete;
    CScratchBitmap& operator=(const CScratchBitmap&) = delete;

    // Nothing is freed while lent.
    void Free();

private:
    friend class CScratchLease;

    // What CreateCompatibleBitmap and CreateCompatibleDC follow: the
    // display's format for a window context, the selected bitmap's for a
    // memory context; and the context's layout.
    struct Format {
        int nKind;  // 0 none, 1 device bitmap, 2 DIB section
        int nBitsPixel;
        int nPlanes;
        DWORD dwCompression;
        DWORD dwMasks[3];
        DWORD dwLayout;
    };
    static bool ReadFormat(HDC hdcLike, Format* pFormat);
    static bool SameFormat(const Format& a, const Format& b);
    friend HBITMAP CreateCompatibleDib(HDC hdcLike, int cx, int cy);

    // Makes the bitmap and its context anew unless they match.
    void Prepare(HDC hdcLike, int cx, int cy);

    HBITMAP m_hBitmap;
    HDC m_hDC;  // m_hBitmap selected, the state saved; NULL if it could not be made
    HGDIOBJ m_hOldBitmap;
    bool m_bLent;
    bool m_bFreeWhenReturned;
    int m_cx;
    int m_cy;
    Format m_format;
};

// A scratch bitmap for the span of a scope. One already lent (a paint that
// runs inside another paint of the same control) is not shared: the lease
// then makes a bitmap of its own, without a context, and deletes it at its
// end.
class CScratchLease
{
public:
    CScratchLease(CScratchBitmap* pScratch, HDC hdcLike, int cx, int cy);
    ~CScratchLease();
    CScratchLease(const CScratchLease&) = delete;
    CScratchLease& operator=(const CScratchLease&) = delete;

    // NULL when no bitmap could be made.
    HBITMAP Bitmap() const { return m_hBitmap; }
    // The kept context with Bitmap() selected, in a new context's state; NULL
    // when there is none (the borrower then selects Bitmap() into its own).
    HDC Dc() const { return m_hDC; }

private:
    CScratchBitmap* m_pScratch;  // NULL when the bitmap is the lease's own
    HBITMAP m_hBitmap;
    HDC m_hDC;
};

// A bitmap that draws as CreateCompatibleBitmap's over hdcLike would: a DIB
// section of the pixel format that bitmap would have, or, for a paletted or
// unknown format, that bitmap itself. Under Wine a DIB section is selected
// into a context in a few microseconds, a device bitmap in tens to hundreds,
// and a paint makes several such scratch bitmaps. Its pixels start as zeros.
HBITMAP CreateCompatibleDib(HDC hdcLike, int cx, int cy);

// Gives the cx x cy pixels of the bitmap selected in hDC the zeros of a
// new compatible bitmap, the fourth bytes included.
void ClearScratch(HDC hDC, int cx, int cy);
