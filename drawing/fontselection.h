// Keeps a font selected in a device context for one scope.
#pragma once

#include <afxwin.h>

class CFontSelection {
public:
    CFontSelection(CDC* pDC, CFont* pFont)
        : m_hDC(pDC->GetSafeHdc()), m_hOld(::SelectObject(m_hDC, pFont ? pFont->GetSafeHandle() : nullptr))
    {
    }
    ~CFontSelection()
    {
        if (m_hOld)
            ::SelectObject(m_hDC, m_hOld);
    }
    CFontSelection(const CFontSelection&) = delete;
    CFontSelection& operator=(const CFontSelection&) = delete;

private:
    HDC m_hDC;
    HGDIOBJ m_hOld;
};
