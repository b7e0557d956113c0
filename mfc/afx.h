// afx.h: the base header of the MFC-compatible layer, non-window half.
//
// Including it gives the basic macros and types, the resource handle, and
// every class of the non-window half:
//   CObject, CRuntimeClass, CNoTrackObject    (afxobject.h)
//   CString, CStringArray, CWordArray         (afxstring.h)
//   CPoint, CSize, CRect                      (afxgeometry.h)
//   CGdiObject, CBitmap, CBrush, CFont, CPen  (afxgdi.h)
//   CDC                                       (afxdc.h)
//   CHandleMap, AfxLockTempMaps/Unlock        (afxtempmap.h)
//
// Each of those headers includes this one first, so any of them may be
// included on its own; this header then brings in the rest in dependency
// order (which is why their include guards follow their #include "afx.h").
#ifndef ZZ_MFC_AFX_H
#define ZZ_MFC_AFX_H

// The layer, and every class built on it, calls the ANSI forms of the Win32
// functions; a UNICODE build would fail later in obscure ways.
#if defined(UNICODE) || defined(_UNICODE)
#error "the framework layer needs the ANSI build: compile this file without UNICODE (a UNICODE file may include taskdialogindirectqk.h)"
#endif

#include <windows.h>
#include <stddef.h>

#ifndef AFXAPI
#define AFXAPI __stdcall
#endif
#ifndef AFX_INLINE
#define AFX_INLINE inline
#endif
#ifndef afx_msg
#define afx_msg
#endif

// Diagnostics: checks exist only in debug builds; VERIFY still evaluates.
#ifdef _DEBUG
#define ASSERT(f) ((f) ? (void)0 : ::DebugBreak())
#else
#define ASSERT(f) ((void)0)
#endif
#define VERIFY(f) ((void)(f))
#define ASSERT_VALID(p) ((void)0)
#define TRACE(...) ((void)0)

// The wrappers' GetSafe* accessors answer NULL when called through a NULL
// pointer, as framework callers rely on. GCC assumes `this` is never NULL
// and would drop that test, so the pointer is passed through here first.
template <class T>
inline const T* AfxHidePointer(const T* p)
{
    __asm__("" : "+r"(p));
    return p;
}

// The module whose resources (string tables, dialogs, bitmaps) the layer
// loads from: the handle last set, else the executable's own module.
HINSTANCE AFXAPI AfxGetResourceHandle();
void AFXAPI AfxSetResourceHandle(HINSTANCE hInstResource);

#include "afxobject.h"
#include "afxstring.h"
#include "afxgeometry.h"
#include "afxtempmap.h"
#include "afxgdi.h"
#include "afxdc.h"

#endif
