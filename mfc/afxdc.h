// afxdc.h: CDC, a drawing context with an output DC and an attribute DC.
//
// Drawing goes to m_hDC; measuring (text extents and metrics, the current
// colours and modes) is answered by m_hAttribDC. Attach sets both to the
// same handle; state setters (colours, modes, origins, clipping, selected
// objects) are applied to both when they differ.
//
// Ownership: a CDC deletes, when destroyed, the DC it holds (one it made with
// CreateCompatibleDC or was given by Attach). A CDC made by FromHandle is a
// temporary (see afxtempmap.h) and never deletes its DC. The window half's
// CPaintDC, CClientDC and CWindowDC derive from CDC and release their DC the
// way it was obtained, detaching it first.
#include "afx.h"
#ifndef ZZ_MFC_AFXDC_H
#define ZZ_MFC_AFXDC_H

class CDC : public CObject
{
    DECLARE_DYNAMIC(CDC)
public:
    HDC m_hDC;        // output
    HDC m_hAttribDC;  // attributes and measuring

    CDC();
    ~CDC() override;

    operator HDC() const { return m_hDC; }
    // NULL for an empty wrapper, and for a NULL wrapper pointer as well.
    HDC GetSafeHdc() const;

    static CDC* PASCAL FromHandle(HDC hDC);
    static void PASCAL DeleteTempMap();

    // Attach fails (FALSE) for a NULL handle or when a DC is already held.
    BOOL Attach(HDC hDC);
    HDC Detach();
    virtual void SetAttribDC(HDC hDC);
    virtual void SetOutputDC(HDC hDC);
    virtual void ReleaseAttribDC();
    virtual void ReleaseOutputDC();

    // A memory DC compatible with pDC (the screen for NULL).
    BOOL CreateCompatibleDC(CDC* pDC);
    BOOL DeleteDC();

    // Selection: each answers the object it replaces (a temporary wrapper
    // unless the handle has a permanent one). A NULL wrapper, or one without
    // a handle, selects nothing and answers NULL.
    CPen* SelectObject(CPen* pPen);
    CBrush* SelectObject(CBrush* pBrush);
    CFont* SelectObject(CFont* pFont);
    CBitmap* SelectObject(CBitmap* pBitmap);
    CGdiObject* SelectObject(CGdiObject* pObject);
    HGDIOBJ SelectObject(HGDIOBJ hObject);

    // Colours and modes
    COLORREF GetBkColor() const;
    COLORREF SetBkColor(COLORREF crColor);
    int GetBkMode() const;
    int SetBkMode(int nBkMode);
    COLORREF GetTextColor() const;
    COLORREF SetTextColor(COLORREF crColor);

    // Coordinates and clipping
    CPoint SetWindowOrg(int x, int y);
    CPoint SetWindowOrg(POINT point);
    CPoint GetWindowOrg() const;
    int IntersectClipRect(int x1, int y1, int x2, int y2);
    int IntersectClipRect(LPCRECT lpRect);

    // Text: DrawText (DT_CALCRECT included) works on the output DC;
    // GetTextExtent and GetTextMetrics measure on the attribute DC.
    int DrawText(LPCTSTR lpszString, int nCount, LPRECT lpRect, UINT nFormat);
    int DrawText(const CString& str, LPRECT lpRect, UINT nFormat);
    CSize GetTextExtent(LPCTSTR lpszString, int nCount) const;
    CSize GetTextExtent(const CString& str) const;
    CSize GetOutputTextExtent(LPCTSTR lpszString, int nCount) const;
    CSize GetOutputTextExtent(const CString& str) const;
    BOOL GetTextMetrics(LPTEXTMETRIC lpMetrics) const;
    BOOL GetOutputTextMetrics(LPTEXTMETRIC lpMetrics) const;

    // Filling and frames. FillSolidRect and Draw3dRect fill through the
    // background colour and leave it set to the last colour they filled with;
    // painting code that draws opaque text afterwards sets its own.
    void FillRect(LPCRECT lpRect, CBrush* pBrush);
    void FillSolidRect(LPCRECT lpRect, COLORREF clr);
    void FillSolidRect(int x, int y, int cx, int cy, COLORREF clr);
    void Draw3dRect(LPCRECT lpRect, COLORREF clrTopLeft, COLORREF clrBottomRight);
    void Draw3dRect(int x, int y, int cx, int cy, COLORREF clrTopLeft,
        COLORREF clrBottomRight);
    void DrawFocusRect(LPCRECT lpRect);
    BOOL Polyline(const POINT* lpPoints, int nCount);

    // Images
    BOOL BitBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC,
        int xSrc, int ySrc, DWORD dwRop);
    COLORREF GetPixel(int x, int y) const;
    COLORREF GetPixel(POINT point) const;
    BOOL DrawState(CPoint pt, CSize size, HBITMAP hBitmap, UINT nFlags,
        HBRUSH hBrush = NULL);
    BOOL DrawState(CPoint pt, CSize size, CBitmap* pBitmap, UINT nFlags,
        HBRUSH hBrush = NULL);
    BOOL DrawState(CPoint pt, CSize size, HICON hIcon, UINT nFlags,
        HBRUSH hBrush = NULL);

private:
    HGDIOBJ SelectHandle(HGDIOBJ hObject);
};

#endif
