/*
 * Binds GDI handles to C++ wrappers and decides who deletes them. The create functions refuse a
 * wrapper that is already in use, call GDI, and pass the new handle to AttachCreated, which
 * registers it or deletes it. Attach records the wrapper as the permanent one for its handle in
 * the map from GdiMap; FromHandle looks there and can answer a temporary instead. Since the
 * destructor deletes whatever m_hObject holds, a temporary must be emptied before it is destroyed.
 */
#include "afx.h"

namespace {

typedef CHandleMap<CGdiObject, HGDIOBJ> CGdiHandleMap;

// The nothrow form gives NULL when memory runs out, which NewTemporary passes on to its caller.
template <class TWrapper>
CGdiObject* NewWrapper()
{
    return new (std::nothrow) TWrapper;
}

// The temporary for a handle is of the wrapper class of the object's type,
// so that the typed FromHandle functions can answer it.
CGdiObject* NewTemporary(HGDIOBJ hObject)
{
    CGdiObject* pObject;
    switch (::GetObjectType(hObject))
    {
    case OBJ_BITMAP: pObject = NewWrapper<CBitmap>(); break;
    case OBJ_BRUSH: pObject = NewWrapper<CBrush>(); break;
    case OBJ_FONT: pObject = NewWrapper<CFont>(); break;
    case OBJ_PEN:
    case OBJ_EXTPEN: pObject = NewWrapper<CPen>(); break;
    default: pObject = NewWrapper<CGdiObject>(); break;
    }
    // The handle is stored directly, not through Attach, which would register the temporary as the
    // permanent owner.
    if (pObject != NULL)
        pObject->m_hObject = hObject;
    return pObject;
}

// Emptying the wrapper first makes its destructor's DeleteObject a no-op, so the borrowed handle
// survives.
void DetachTemporary(CGdiObject* pObject)
{
    pObject->m_hObject = NULL;
}

CGdiHandleMap* GdiMap()
{
    return AfxThreadHandleMap<CGdiHandleMap>(NewTemporary, DetachTemporary);
}

template <class TWrapper>
TWrapper* TypedFromHandle(HGDIOBJ hObject, const CRuntimeClass* pClass)
{
    // The class test guards the downcast. It looks at the wrapper, not the handle: a bitmap
    // attached to a plain CGdiObject makes CBitmap::FromHandle answer NULL.
    CGdiObject* pObject = CGdiObject::FromHandle(hObject);
    return pObject != NULL && pObject->IsKindOf(pClass)
        ? static_cast<TWrapper*>(pObject) : NULL;
}

}  // namespace

// ---- CGdiObject --------------------------------------------------------------

IMPLEMENT_DYNAMIC(CGdiObject, CObject)

CGdiObject::CGdiObject() : m_hObject(NULL) { }

CGdiObject::~CGdiObject()
{
    DeleteObject();
}

HGDIOBJ CGdiObject::GetSafeHandle() const
{
    // A compiler may assume that this is never NULL and drop a direct test, so the pointer goes
    // through AfxHidePointer first.
    const CGdiObject* pThis = AfxHidePointer(this);
    return pThis == NULL ? NULL : pThis->m_hObject;
}

CGdiObject* PASCAL CGdiObject::FromHandle(HGDIOBJ hObject)
{
    CGdiHandleMap* pMap = GdiMap();
    return pMap != NULL ? pMap->FromHandle(hObject) : NULL;
}

void PASCAL CGdiObject::DeleteTempMap()
{
    if (CGdiHandleMap* pMap = GdiMap())
        pMap->DeleteTemp();
}

BOOL CGdiObject::Attach(HGDIOBJ hObject)
{
    if (hObject == NULL || m_hObject != NULL)
        return FALSE;
    CGdiHandleMap* pMap = GdiMap();
    // Two owners of one handle would delete it twice.
    if (AfxLookupPermanent(pMap, hObject) != NULL)
        return FALSE;
    m_hObject = hObject;
    // With no map the attachment still succeeds; the wrapper owns the handle but is not
    // registered.
    if (pMap != NULL)
        pMap->SetPermanent(hObject, this);
    return TRUE;
}

HGDIOBJ CGdiObject::Detach()
{
    HGDIOBJ hObject = m_hObject;
    if (hObject != NULL)
    {
        CGdiHandleMap* pMap = GdiMap();
        // The entry is removed only if it names this wrapper, so detaching a temporary leaves a
        // permanent owner's registration alone.
        if (AfxLookupPermanent(pMap, hObject) == this)
            pMap->RemoveHandle(hObject);
    }
    m_hObject = NULL;
    return hObject;
}

BOOL CGdiObject::DeleteObject()
{
    if (m_hObject == NULL)
        return FALSE;
    // Detach runs first, so the map entry is gone before GDI can reuse the handle value for a new
    // object. The wrapper ends up empty even if the deletion fails.
    return ::DeleteObject(Detach());
}

// Takes over hObject in every case: after FALSE the handle has been deleted or was NULL, and the
// caller has nothing to release.
BOOL CGdiObject::AttachCreated(HGDIOBJ hObject)
{
    if (Attach(hObject))
        return TRUE;
    if (hObject != NULL)
        ::DeleteObject(hObject);
    return FALSE;
}

int CGdiObject::GetObject(int nCount, LPVOID lpObject) const
{
    // The result is GDI's byte count; an empty wrapper answers 0, the same as a failed call.
    return m_hObject != NULL ? ::GetObjectA(m_hObject, nCount, lpObject) : 0;
}

UINT CGdiObject::GetObjectType() const
{
    return m_hObject != NULL ? ::GetObjectType(m_hObject) : 0;
}

// ---- CBitmap -------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CBitmap, CGdiObject)

CBitmap* PASCAL CBitmap::FromHandle(HBITMAP hBitmap)
{
    return TypedFromHandle<CBitmap>(hBitmap, RUNTIME_CLASS(CBitmap));
}

BOOL CBitmap::CreateBitmap(int nWidth, int nHeight, UINT nPlanes, UINT nBitcount,
    const void* lpBits)
{
    // Tested before the GDI call, so a wrapper in use keeps its object and no second one is
    // created. The other create functions do the same.
    if (m_hObject != NULL)
        return FALSE;
    return AttachCreated(::CreateBitmap(nWidth, nHeight, nPlanes, nBitcount, lpBits));
}

BOOL CBitmap::CreateCompatibleBitmap(CDC* pDC, int nWidth, int nHeight)
{
    // GDI needs a device context to choose the bitmap's format, so a CDC without a handle is
    // refused too.
    if (m_hObject != NULL || pDC == NULL || pDC->m_hDC == NULL)
        return FALSE;
    return AttachCreated(::CreateCompatibleBitmap(pDC->m_hDC, nWidth, nHeight));
}

int CBitmap::GetBitmap(BITMAP* pBitMap) const
{
    return GetObject(sizeof(BITMAP), pBitMap);
}

// ---- CBrush --------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CBrush, CGdiObject)

CBrush::CBrush() { }

CBrush::CBrush(COLORREF crColor)
{
    CreateSolidBrush(crColor);
}

CBrush* PASCAL CBrush::FromHandle(HBRUSH hBrush)
{
    return TypedFromHandle<CBrush>(hBrush, RUNTIME_CLASS(CBrush));
}

BOOL CBrush::CreateSolidBrush(COLORREF crColor)
{
    if (m_hObject != NULL)
        return FALSE;
    return AttachCreated(::CreateSolidBrush(crColor));
}

// ---- CFont ---------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CFont, CGdiObject)

CFont* PASCAL CFont::FromHandle(HFONT hFont)
{
    return TypedFromHandle<CFont>(hFont, RUNTIME_CLASS(CFont));
}

BOOL CFont::CreateFontIndirect(const LOGFONT* lpLogFont)
{
    if (m_hObject != NULL || lpLogFont == NULL)
        return FALSE;
    return AttachCreated(::CreateFontIndirectA(lpLogFont));
}

int CFont::GetLogFont(LOGFONT* pLogFont) const
{
    // Fills in the font's description and returns the bytes stored, 0 for an empty wrapper.
    return GetObject(sizeof(LOGFONT), pLogFont);
}

// ---- CPen ----------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CPen, CGdiObject)

CPen::CPen() { }

CPen::CPen(int nPenStyle, int nWidth, COLORREF crColor)
{
    CreatePen(nPenStyle, nWidth, crColor);
}

CPen* PASCAL CPen::FromHandle(HPEN hPen)
{
    return TypedFromHandle<CPen>(hPen, RUNTIME_CLASS(CPen));
}

BOOL CPen::CreatePen(int nPenStyle, int nWidth, COLORREF crColor)
{
    if (m_hObject != NULL)
        return FALSE;
    // If GDI returns NULL, AttachCreated answers FALSE and the wrapper stays empty, so the call
    // can be repeated with other values.
    return AttachCreated(::CreatePen(nPenStyle, nWidth, crColor));
}
