// CZezuriZI_Task: the owner-draw command link, the task variant of
// CZezuriZI_Image, attached to a BS_OWNERDRAW Button window. It draws and
// behaves like CZezuriZI2_Task; its note lines take the Button window's own
// font (WM_SETFONT). Its glyph is the window's image (BM_SETIMAGE with
// BS_BITMAP in the style) and its hot glyph SetHotBitmap's; without an image
// it draws the library's arrow, or the shield after BCM_SETSHIELD.
#pragma once
#include "zezurizi_image.h"

class CPaintCaption;

class CZezuriZI_Task : public CZezuriZI_Image
{
    DECLARE_DYNAMIC(CZezuriZI_Task)
public:
    CZezuriZI_Task();
    ~CZezuriZI_Task() override;

    // --- attributes ---
    CFont* m_pTitleFont;  // owned: the font of caption line 0

    // --- operations ---
    // Rebuilds the title font: the system message font, its height times
    // dScale. The constructor uses 1.6.
    void SetTitleFontScale(double dScale);

    // --- overridables, the inherited ones in their slots ---
    CSize CalcTextSize(CDC* pDC, CString strText, CRect rcBounds, UINT nFormat) override;
    // The image button's content, with the library's arrow or shield where
    // the button has no picture of its own.
    void DrawButtonContent(CDC* pDC, HTHEME hTheme, UINT uiState, CRect rcClient, CRect rcContent, CRect rcText,
                           UINT nFormat, BOOL bEnabled) override;
    void DrawButtonText(CDC* pDC, HTHEME hTheme, UINT uiState, CRect rcClient, CRect rcContent, CRect rcText,
                        UINT nFormat, BOOL bEnabled, CString strText) override;
    void DrawThemedBackground(HDC hdcPaint, CDC* pDC, HTHEME hTheme, int nStateId, const RECT* prcClient,
                              RECT* prcContent) override;
    void DrawClassicBackground(HDC hdcPaint, CDC* pDC, BOOL bFocused, UINT nState, CRect rcClient,
                               RECT* prcContent) override;
    // Line 0: the title font; any other line: the window's WM_GETFONT font.
    virtual CFont* GetLineFont(int nLine);
    // Line nLine (from 0) of the caption as drawn: *pstrRaw with its
    // mnemonic markers, *pstrPlain as shown, both trimmed of spaces (either
    // may be NULL). FALSE when the caption has fewer lines. Only DT_SINGLELINE
    // and DT_WORDBREAK of nFormat count; rcText's width only for word wrap.
    virtual BOOL GetCaptionLine(CDC* pDC, CString strCaption, RECT rcText, UINT nFormat, int nLine,
                                CString* pstrRaw, CString* pstrPlain);

protected:
    template <class TTask, class TBase> friend class CTaskFace;
    // While DrawButtonContent runs, the caption it lays out; NULL otherwise.
    CPaintCaption* m_pPaintCaption;

    DECLARE_MESSAGE_MAP()
};
