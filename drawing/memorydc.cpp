/*
 * Sets up a memory context in which the constructors differ over who owns the bitmap and the
 * context, and the members record this for the destructor. A non-null m_hDestDC asks for the copy
 * back, m_hMemBitmap marks a bitmap to delete, and m_bBorrowedDC a context to give up undeleted.
 * m_hOldObject doubles as proof that a selection succeeded.
 */
#include "memorydc.h"

#include "scratchbitmap.h"

CMemoryDC::CMemoryDC(HDC hDC, RECT rc)
    : m_hDestDC(hDC), m_rect(rc), m_hMemBitmap(nullptr), m_hOldObject(nullptr), m_bBorrowedDC(false)
{
    Attach(::CreateCompatibleDC(hDC));
    if (!m_hDC)
        return;
    HBITMAP hBitmap = ::CreateCompatibleBitmap(hDC, rc.right - rc.left, rc.bottom - rc.top);
    Select(hBitmap);
    // Ownership is taken only once the bitmap is selected; otherwise it is deleted here, and the
    // null m_hOldObject keeps the destructor from copying.
    if (m_hOldObject)
        m_hMemBitmap = hBitmap;
    else if (hBitmap)
        ::DeleteObject(hBitmap);
    SetWindowOrg(rc.left, rc.top);
}

CMemoryDC::CMemoryDC(HDC hDC, RECT rc, const CScratchLease& buffer)
    : m_hDestDC(hDC), m_rect(rc), m_hMemBitmap(nullptr), m_hOldObject(nullptr), m_bBorrowedDC(false)
{
    Borrow(hDC, buffer);
    if (!m_hDC || (!m_bBorrowedDC && !m_hOldObject))
        return;
    // The clearing comes before the origin moves, since ClearScratch fills from logical (0, 0).
    ClearScratch(m_hDC, rc.right - rc.left, rc.bottom - rc.top);
    // With rc.left 10 and rc.top 20, logical (10, 20) now falls on bitmap pixel (0, 0).
    SetWindowOrg(rc.left, rc.top);
}

CMemoryDC::CMemoryDC(HDC hDC, CBitmap* pBitmap)
    : CMemoryDC(hDC, pBitmap ? static_cast<HBITMAP>(pBitmap->m_hObject) : nullptr)
{
}

CMemoryDC::CMemoryDC(HDC hDC, HBITMAP hBitmap)
    : m_hDestDC(nullptr), m_rect(), m_hMemBitmap(nullptr), m_hOldObject(nullptr), m_bBorrowedDC(false)
{
    Attach(::CreateCompatibleDC(hDC));
    Select(hBitmap);
}

void CMemoryDC::Borrow(HDC hDC, const CScratchLease& scratch)
{
    if (scratch.Dc()) {
        Attach(scratch.Dc());
        m_bBorrowedDC = true;
        return;
    }
    Attach(::CreateCompatibleDC(hDC));
    Select(scratch.Bitmap());
}

void CMemoryDC::Select(HBITMAP hBitmap)
{
    if (m_hDC && hBitmap)
        m_hOldObject = SelectObject(hBitmap);
}

CMemoryDC::~CMemoryDC()
{
    // Only the buffer forms have a target, and they copy only a bitmap they
    // could select or were lent selected.
    if (m_hDestDC && (m_hOldObject || m_bBorrowedDC))
        ::BitBlt(m_hDestDC, m_rect.left, m_rect.top, m_rect.right - m_rect.left, m_rect.bottom - m_rect.top, m_hDC,
                 m_rect.left, m_rect.top, SRCCOPY);
    // GDI does not delete a bitmap that is still selected, so the old one goes back first.
    if (m_hOldObject)
        SelectObject(m_hOldObject);
    if (m_hMemBitmap)
        ::DeleteObject(m_hMemBitmap);
    m_hMemBitmap = nullptr;
    if (m_bBorrowedDC)
        Detach();
}
