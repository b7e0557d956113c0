// CMemoryDC: a memory drawing context in one of two forms.
//
// Buffer form (the rectangle constructor): an off-screen bitmap of the
// rectangle's size, drawn on in the target's own logical coordinates and
// copied back to the target once, when the object is destroyed. The object
// must be destroyed before the target context is released. Given a scratch
// lease (what the caller keeps between paints), the buffer is the lent
// bitmap in the lent context, cleared to the zeros of a new bitmap; it is
// copied back the same way, and neither is deleted.
//
// Holder form (the bitmap constructors): a caller's bitmap selected for
// drawing or reading; it is deselected at destruction, never copied and never
// deleted.
#pragma once
#include <afx.h>

class CScratchLease;

class CMemoryDC : public CDC
{
public:
    CMemoryDC(HDC hDC, RECT rc);
    CMemoryDC(HDC hDC, RECT rc, const CScratchLease& buffer);
    CMemoryDC(HDC hDC, CBitmap* pBitmap);
    CMemoryDC(HDC hDC, HBITMAP hBitmap);
    ~CMemoryDC() override;
    CMemoryDC(const CMemoryDC&) = delete;
    CMemoryDC& operator=(const CMemoryDC&) = delete;

private:
    void Select(HBITMAP hBitmap);
    // The lease's context when it lends one, else a new one holding its bitmap.
    void Borrow(HDC hDC, const CScratchLease& scratch);

    HDC m_hDestDC;
    RECT m_rect;
    HBITMAP m_hMemBitmap;
    HGDIOBJ m_hOldObject;
    bool m_bBorrowedDC;  // the context is a lease's: detached, not deleted, at the end
};
