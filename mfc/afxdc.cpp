/*
 * Wraps a GDI device context as an output handle and an attribute handle, which Attach makes
 * equal. Drawing calls pass the output handle to GDI, the colour, mode and origin getters read the
 * attribute handle, and the matching setters go through ApplyToBoth to keep the two in step. A
 * per-thread handle map ties handles to wrappers: Attach enters the owner, Detach takes it out,
 * and FromHandle looks a wrapper up or has a temporary one made.
 */
#include "afx.h"

namespace {

typedef CHandleMap<CDC, HDC> CDCHandleMap;

// Sets the handles directly instead of calling Attach, which would enter the wrapper in the map as
// a permanent owner.
CDC* NewTemporary(HDC hDC)
{
    CDC* pDC = new (std::nothrow) CDC;
    if (pDC != NULL)
    {
        pDC->m_hDC = hDC;
        pDC->m_hAttribDC = hDC;
    }
    return pDC;
}

void DetachTemporary(CDC* pDC)
{
    // With the handle cleared, the destructor finds nothing to delete; the DC belongs to someone
    // else.
    pDC->m_hDC = NULL;
    pDC->m_hAttribDC = NULL;
}

CDCHandleMap* DCMap()
{
    return AfxThreadHandleMap<CDCHandleMap>(NewTemporary, DetachTemporary);
}

// The result of the last call: state setters answer the attribute DC's
// previous value, as measuring reads it there.
template <class TResult, class Fn>
TResult ApplyToBoth(HDC hDC, HDC hAttribDC, TResult fallback, Fn apply)
{
    TResult result = fallback;
    // Equal handles are skipped here and served once below. Applying twice to one DC would answer
    // the value just set instead of the previous one. With handles A and B, A is changed first and
    // B's old value is the answer; with A alone, A's is.
    if (hDC != NULL && hDC != hAttribDC)
        result = apply(hDC);
    if (hAttribDC != NULL)
        result = apply(hAttribDC);
    return result;
}

}  // namespace

IMPLEMENT_DYNAMIC(CDC, CObject)

CDC::CDC() : m_hDC(NULL), m_hAttribDC(NULL) { }

// Virtual calls made from here, through Detach, reach CDC's own release methods and not a derived
// class's. A derived class that releases its DC in another way must therefore detach it in its own
// destructor.
CDC::~CDC()
{
    if (m_hDC != NULL)
        ::DeleteDC(Detach());
}

HDC CDC::GetSafeHdc() const
{
    const CDC* pThis = AfxHidePointer(this);
    return pThis == NULL ? NULL : pThis->m_hDC;
}

CDC* PASCAL CDC::FromHandle(HDC hDC)
{
    CDCHandleMap* pMap = DCMap();
    return pMap != NULL ? pMap->FromHandle(hDC) : NULL;
}

void PASCAL CDC::DeleteTempMap()
{
    if (CDCHandleMap* pMap = DCMap())
        pMap->DeleteTemp();
}

BOOL CDC::Attach(HDC hDC)
{
    if (hDC == NULL || m_hDC != NULL)
        return FALSE;
    // A handle that already has a permanent wrapper is refused, since two owners would each delete
    // the same DC.
    CDCHandleMap* pMap = DCMap();
    if (AfxLookupPermanent(pMap, hDC) != NULL)
        return FALSE;
    m_hDC = hDC;
    SetAttribDC(hDC);
    if (pMap != NULL)
        pMap->SetPermanent(hDC, this);
    return TRUE;
}

HDC CDC::Detach()
{
    // The handle is saved first because ReleaseOutputDC clears the member. The DC itself is not
    // deleted: the caller now has to release it.
    HDC hDC = m_hDC;
    if (hDC != NULL)
    {
        CDCHandleMap* pMap = DCMap();
        // The map entry is removed only if it names this object, so detaching a temporary leaves
        // another wrapper's entry in place.
        if (AfxLookupPermanent(pMap, hDC) == this)
            pMap->RemoveHandle(hDC);
    }
    ReleaseAttribDC();
    ReleaseOutputDC();
    return hDC;
}

// Changes the member only: no map entry is made and the former handle is not deleted. Calling this
// or SetOutputDC is how the two handles come to differ.
void CDC::SetAttribDC(HDC hDC)
{
    m_hAttribDC = hDC;
}

void CDC::SetOutputDC(HDC hDC)
{
    m_hDC = hDC;
}

void CDC::ReleaseAttribDC()
{
    m_hAttribDC = NULL;
}

void CDC::ReleaseOutputDC()
{
    m_hDC = NULL;
}

BOOL CDC::CreateCompatibleDC(CDC* pDC)
{
    if (m_hDC != NULL)
        return FALSE;
    HDC hDC = ::CreateCompatibleDC(pDC != NULL ? pDC->m_hDC : NULL);
    if (hDC == NULL)
        return FALSE;
    // When Attach refuses, nobody owns the new DC, so it is deleted here rather than leaked.
    if (Attach(hDC))
        return TRUE;
    ::DeleteDC(hDC);
    return FALSE;
}

BOOL CDC::DeleteDC()
{
    if (m_hDC == NULL)
        return FALSE;
    // Detach runs before the delete, so the wrapper is empty and its map entry gone even if GDI
    // reports failure.
    return ::DeleteDC(Detach());
}

// ---- selection -----------------------------------------------------------------

HGDIOBJ CDC::SelectHandle(HGDIOBJ hObject)
{
    if (hObject == NULL)
        return NULL;
    // When the two DCs differ, the answer is the object replaced on the attribute DC.
    return ApplyToBoth<HGDIOBJ>(m_hDC, m_hAttribDC, NULL,
        [hObject](HDC h) { return ::SelectObject(h, hObject); });
}

HGDIOBJ CDC::SelectObject(HGDIOBJ hObject)
{
    return SelectHandle(hObject);
}

CGdiObject* CDC::SelectObject(CGdiObject* pObject)
{
    return CGdiObject::FromHandle(SelectHandle(pObject->GetSafeHandle()));
}

CPen* CDC::SelectObject(CPen* pPen)
{
    return CPen::FromHandle(static_cast<HPEN>(SelectHandle(pPen->GetSafeHandle())));
}

CBrush* CDC::SelectObject(CBrush* pBrush)
{
    return CBrush::FromHandle(static_cast<HBRUSH>(SelectHandle(pBrush->GetSafeHandle())));
}

CFont* CDC::SelectObject(CFont* pFont)
{
    return CFont::FromHandle(static_cast<HFONT>(SelectHandle(pFont->GetSafeHandle())));
}

// A bitmap can be selected into one DC at a time: the output DC.
CBitmap* CDC::SelectObject(CBitmap* pBitmap)
{
    HGDIOBJ hBitmap = pBitmap->GetSafeHandle();
    if (hBitmap == NULL || m_hDC == NULL)
        return NULL;
    return CBitmap::FromHandle(static_cast<HBITMAP>(::SelectObject(m_hDC, hBitmap)));
}

// ---- colours and modes ---------------------------------------------------------

COLORREF CDC::GetBkColor() const
{
    return ::GetBkColor(m_hAttribDC);
}

COLORREF CDC::SetBkColor(COLORREF crColor)
{
    // CLR_INVALID is the answer when the wrapper holds no DC, the same value GDI gives for a
    // failed call.
    return ApplyToBoth<COLORREF>(m_hDC, m_hAttribDC, CLR_INVALID,
        [crColor](HDC h) { return ::SetBkColor(h, crColor); });
}

int CDC::GetBkMode() const
{
    return ::GetBkMode(m_hAttribDC);
}

int CDC::SetBkMode(int nBkMode)
{
    return ApplyToBoth<int>(m_hDC, m_hAttribDC, 0,
        [nBkMode](HDC h) { return ::SetBkMode(h, nBkMode); });
}

COLORREF CDC::GetTextColor() const
{
    return ::GetTextColor(m_hAttribDC);
}

COLORREF CDC::SetTextColor(COLORREF crColor)
{
    return ApplyToBoth<COLORREF>(m_hDC, m_hAttribDC, CLR_INVALID,
        [crColor](HDC h) { return ::SetTextColor(h, crColor); });
}

// ---- coordinates and clipping ---------------------------------------------------

CPoint CDC::SetWindowOrg(int x, int y)
{
    // The old origin starts as (0, 0), so a failed call answers that point instead of
    // uninitialised values.
    return ApplyToBoth<CPoint>(m_hDC, m_hAttribDC, CPoint(),
        [x, y](HDC h) { POINT old = { 0, 0 }; ::SetWindowOrgEx(h, x, y, &old); return CPoint(old); });
}

CPoint CDC::SetWindowOrg(POINT point)
{
    return SetWindowOrg(point.x, point.y);
}

CPoint CDC::GetWindowOrg() const
{
    POINT point = { 0, 0 };
    ::GetWindowOrgEx(m_hAttribDC, &point);
    return CPoint(point);
}

int CDC::IntersectClipRect(int x1, int y1, int x2, int y2)
{
    // ApplyToBoth is not used because it would answer the attribute DC's result; here the caller
    // gets the region type of the output DC, or ERROR without one.
    int nResult = ERROR;
    if (m_hDC != NULL)
        nResult = ::IntersectClipRect(m_hDC, x1, y1, x2, y2);
    if (m_hAttribDC != NULL && m_hAttribDC != m_hDC)
        ::IntersectClipRect(m_hAttribDC, x1, y1, x2, y2);
    return nResult;
}

int CDC::IntersectClipRect(LPCRECT lpRect)
{
    if (lpRect == NULL)
        return ERROR;
    return IntersectClipRect(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom);
}

// ---- text ------------------------------------------------------------------------

int CDC::DrawText(LPCTSTR lpszString, int nCount, LPRECT lpRect, UINT nFormat)
{
    if (lpRect == NULL)
        return 0;
    if (lpszString == NULL)
    {
        // An empty string stands in for NULL, and the count must drop to 0 with it, or GDI would
        // read past the terminator.
        lpszString = "";
        nCount = 0;
    }
    return ::DrawTextA(m_hDC, lpszString, nCount, lpRect, nFormat);
}

int CDC::DrawText(const CString& str, LPRECT lpRect, UINT nFormat)
{
    // The stored length is passed on, so the text is not cut at an embedded null character.
    return DrawText(str, str.GetLength(), lpRect, nFormat);
}

namespace {

CSize TextExtent(HDC hDC, LPCTSTR lpszString, int nCount)
{
    SIZE size = { 0, 0 };
    // A negative count gives a (0, 0) size: unlike DrawText, where -1 asks GDI to find the
    // terminator, the extent call needs a real length.
    if (lpszString != NULL && nCount >= 0)
        ::GetTextExtentPoint32A(hDC, lpszString, nCount, &size);
    return CSize(size);
}

}  // namespace

CSize CDC::GetTextExtent(LPCTSTR lpszString, int nCount) const
{
    return TextExtent(m_hAttribDC, lpszString, nCount);
}

CSize CDC::GetTextExtent(const CString& str) const
{
    return TextExtent(m_hAttribDC, str, str.GetLength());
}

CSize CDC::GetOutputTextExtent(LPCTSTR lpszString, int nCount) const
{
    return TextExtent(m_hDC, lpszString, nCount);
}

CSize CDC::GetOutputTextExtent(const CString& str) const
{
    return TextExtent(m_hDC, str, str.GetLength());
}

BOOL CDC::GetTextMetrics(LPTEXTMETRIC lpMetrics) const
{
    return lpMetrics != NULL && ::GetTextMetricsA(m_hAttribDC, lpMetrics);
}

BOOL CDC::GetOutputTextMetrics(LPTEXTMETRIC lpMetrics) const
{
    return lpMetrics != NULL && ::GetTextMetricsA(m_hDC, lpMetrics);
}

// ---- filling and frames -------------------------------------------------------------

void CDC::FillRect(LPCRECT lpRect, CBrush* pBrush)
{
    // A NULL brush wrapper or one without a handle paints nothing.
    HGDIOBJ hBrush = pBrush->GetSafeHandle();
    if (lpRect != NULL && hBrush != NULL)
        ::FillRect(m_hDC, lpRect, static_cast<HBRUSH>(hBrush));
}

// An opaque empty text output fills with the background colour; the caller's
// background colour is put back so that later text keeps its look.
void CDC::FillSolidRect(LPCRECT lpRect, COLORREF clr)
{
    if (lpRect == NULL || m_hDC == NULL)
        return;
    ::SetBkColor(m_hDC, clr);
    ::ExtTextOutA(m_hDC, 0, 0, ETO_OPAQUE, lpRect, NULL, 0, NULL);
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF clr)
{
    // Turns a size into edges. GDI leaves out the right and bottom edge: x = 10 and cx = 5 give
    // right = 15 and fill columns 10 to 14.
    RECT rect = { x, y, x + cx, y + cy };
    FillSolidRect(&rect, clr);
}

void CDC::Draw3dRect(LPCRECT lpRect, COLORREF clrTopLeft, COLORREF clrBottomRight)
{
    if (lpRect != NULL)
        Draw3dRect(lpRect->left, lpRect->top, lpRect->right - lpRect->left,
            lpRect->bottom - lpRect->top, clrTopLeft, clrBottomRight);
}

// One-pixel lines: top and left in the first colour, right and bottom (with
// both far corners) in the second.
void CDC::Draw3dRect(int x, int y, int cx, int cy, COLORREF clrTopLeft,
    COLORREF clrBottomRight)
{
    // For x = 10, y = 10, cx = 5, cy = 4 the top line covers columns 10 to 13 and the left line
    // rows 10 to 12. The right line is column 14, rows 10 to 13, and the bottom line is row 13,
    // columns 10 to 14. The top-right and bottom-left corners thus take the second colour.
    FillSolidRect(x, y, cx - 1, 1, clrTopLeft);
    FillSolidRect(x, y, 1, cy - 1, clrTopLeft);
    FillSolidRect(x + cx - 1, y, 1, cy, clrBottomRight);
    FillSolidRect(x, y + cy - 1, cx, 1, clrBottomRight);
}

void CDC::DrawFocusRect(LPCRECT lpRect)
{
    if (lpRect != NULL)
        ::DrawFocusRect(m_hDC, lpRect);
}

BOOL CDC::Polyline(const POINT* lpPoints, int nCount)
{
    return lpPoints != NULL && nCount > 0 && ::Polyline(m_hDC, lpPoints, nCount);
}

// ---- images ----------------------------------------------------------------------

BOOL CDC::BitBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC,
    int xSrc, int ySrc, DWORD dwRop)
{
    // A NULL source wrapper becomes a NULL handle, which suits raster operations that read no
    // source, such as PATCOPY.
    return ::BitBlt(m_hDC, x, y, nWidth, nHeight, pSrcDC->GetSafeHdc(), xSrc, ySrc, dwRop);
}

COLORREF CDC::GetPixel(int x, int y) const
{
    // Pixels are read from the output DC, where drawing lands, unlike the colour getters.
    return ::GetPixel(m_hDC, x, y);
}

COLORREF CDC::GetPixel(POINT point) const
{
    return GetPixel(point.x, point.y);
}

BOOL CDC::DrawState(CPoint pt, CSize size, HBITMAP hBitmap, UINT nFlags, HBRUSH hBrush)
{
    // The image type is added here, so callers pass only state flags in nFlags. The handle travels
    // in the data parameter, and no drawing callback is needed.
    return ::DrawStateA(m_hDC, hBrush, NULL, reinterpret_cast<LPARAM>(hBitmap), 0,
        pt.x, pt.y, size.cx, size.cy, nFlags | DST_BITMAP);
}

BOOL CDC::DrawState(CPoint pt, CSize size, CBitmap* pBitmap, UINT nFlags, HBRUSH hBrush)
{
    HGDIOBJ hBitmap = pBitmap->GetSafeHandle();
    return hBitmap != NULL && DrawState(pt, size, static_cast<HBITMAP>(hBitmap), nFlags, hBrush);
}

BOOL CDC::DrawState(CPoint pt, CSize size, HICON hIcon, UINT nFlags, HBRUSH hBrush)
{
    return ::DrawStateA(m_hDC, hBrush, NULL, reinterpret_cast<LPARAM>(hIcon), 0,
        pt.x, pt.y, size.cx, size.cy, nFlags | DST_ICON);
}
