// Drawing contexts of a window, each released the way it was obtained when
// the object ends:
//   CPaintDC    BeginPaint / EndPaint (inside WM_PAINT)
//   CClientDC   GetDC / ReleaseDC (the screen for a NULL window)
//   CWindowDC   GetWindowDC / ReleaseDC
#pragma once

#include "afx.h"

class CWnd;

class CPaintDC : public CDC {
    DECLARE_DYNAMIC(CPaintDC)
public:
    explicit CPaintDC(CWnd* pWnd);
    ~CPaintDC() override;

    PAINTSTRUCT m_ps;

protected:
    HWND m_hWnd;
};

class CClientDC : public CDC {
    DECLARE_DYNAMIC(CClientDC)
public:
    explicit CClientDC(CWnd* pWnd);
    ~CClientDC() override;

protected:
    HWND m_hWnd;
};

class CWindowDC : public CDC {
    DECLARE_DYNAMIC(CWindowDC)
public:
    explicit CWindowDC(CWnd* pWnd);
    ~CWindowDC() override;

protected:
    HWND m_hWnd;
};
