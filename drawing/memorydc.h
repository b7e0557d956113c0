// CMemoryDC: a memory drawing context in one of two forms.
//
// Buffer form (the rectangle constructor): an off-screen bitmap of the
// rectangle's size, drawn on in the target's own logical coordinates and
// copied back to the target once, when the object is destroyed. The object
// must be destroyed before the target context is released. Given a bitmap
// (one the caller keeps between paints), the buffer is that bitmap, cleared
// to the zeros of a new one; it is copied back the same way but not deleted.
//
// Holder form (the bitmap constructors): a caller's bitmap selected for
// drawing or reading; it is deselected at destruction, never copied and never
// deleted.
#pragma once
#include <afx.h>

class CMemoryDC : public CDC
{
public:
    CMemoryDC(HDC hDC, RECT rc);
    CMemoryDC(HDC hDC, RECT rc, HBITMAP hBuffer);
    CMemoryDC(HDC hDC, CBitmap* pBitmap);
    CMemoryDC(HDC hDC, HBITMAP hBitmap);
    ~CMemoryDC() override;
    CMemoryDC(const CMemoryDC&) = delete;
    CMemoryDC& operator=(const CMemoryDC&) = delete;

private:
    void Select(HBITMAP hBitmap);

    HDC m_hDestDC;
    RECT m_rect;
    HBITMAP m_hMemBitmap;
    HGDIOBJ m_hOldObject;
};
