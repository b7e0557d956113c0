// afxgdi.h: wrappers that own GDI objects.
//   CGdiObject   the handle, Attach/Detach, deletion, temporary wrappers
//   CBitmap, CBrush, CFont, CPen
//
// A wrapper owns the object attached to it: DeleteObject and the (virtual)
// destructor delete it. A wrapper made by FromHandle is a temporary (see
// afxtempmap.h): it never deletes its handle. FromHandle answers the
// permanent wrapper of a handle when one is attached, else a temporary of
// the class that matches the object's type; a typed FromHandle answers NULL
// for a NULL handle or a handle of another type.
#include "afx.h"
#ifndef ZZ_MFC_AFXGDI_H
#define ZZ_MFC_AFXGDI_H

class CDC;

class CGdiObject : public CObject
{
    DECLARE_DYNAMIC(CGdiObject)
public:
    HGDIOBJ m_hObject;

    CGdiObject();
    ~CGdiObject() override;

    operator HGDIOBJ() const { return m_hObject; }
    // NULL for an empty wrapper, and for a NULL wrapper pointer as well.
    HGDIOBJ GetSafeHandle() const;

    static CGdiObject* PASCAL FromHandle(HGDIOBJ hObject);
    static void PASCAL DeleteTempMap();

    // Attach fails (FALSE) for a NULL handle or when a handle is already
    // attached; the caller keeps ownership of hObject then.
    BOOL Attach(HGDIOBJ hObject);
    HGDIOBJ Detach();
    // Deletes the attached object; FALSE when there is none.
    BOOL DeleteObject();

    int GetObject(int nCount, LPVOID lpObject) const;
    UINT GetObjectType() const;

protected:
    // Attaches a freshly created object, deleting it when Attach refuses.
    BOOL AttachCreated(HGDIOBJ hObject);
};

class CBitmap : public CGdiObject
{
    DECLARE_DYNAMIC(CBitmap)
public:
    static CBitmap* PASCAL FromHandle(HBITMAP hBitmap);

    BOOL CreateBitmap(int nWidth, int nHeight, UINT nPlanes, UINT nBitcount,
        const void* lpBits);
    BOOL CreateCompatibleBitmap(CDC* pDC, int nWidth, int nHeight);

    operator HBITMAP() const { return static_cast<HBITMAP>(m_hObject); }
    int GetBitmap(BITMAP* pBitMap) const;
};

class CBrush : public CGdiObject
{
    DECLARE_DYNAMIC(CBrush)
public:
    CBrush();
    // A solid brush; on failure the wrapper stays empty.
    explicit CBrush(COLORREF crColor);

    static CBrush* PASCAL FromHandle(HBRUSH hBrush);

    BOOL CreateSolidBrush(COLORREF crColor);

    operator HBRUSH() const { return static_cast<HBRUSH>(m_hObject); }
};

class CFont : public CGdiObject
{
    DECLARE_DYNAMIC(CFont)
public:
    static CFont* PASCAL FromHandle(HFONT hFont);

    BOOL CreateFontIndirect(const LOGFONT* lpLogFont);

    operator HFONT() const { return static_cast<HFONT>(m_hObject); }
    int GetLogFont(LOGFONT* pLogFont) const;
};

class CPen : public CGdiObject
{
    DECLARE_DYNAMIC(CPen)
public:
    CPen();
    // On failure the wrapper stays empty.
    CPen(int nPenStyle, int nWidth, COLORREF crColor);

    static CPen* PASCAL FromHandle(HPEN hPen);

    BOOL CreatePen(int nPenStyle, int nWidth, COLORREF crColor);

    operator HPEN() const { return static_cast<HPEN>(m_hObject); }
};

#endif
