// CStaticQK_Text: a static control that draws its word-wrapped text in its
// own scaled copy of the system message font, centred vertically, on the
// background its parent answers for static controls, and that can grow its
// window to fit the text.
//
// Also the background rule both decoration statics share.
#pragma once

#include <afxwin.h>

// The height of a font scaled by factor: truncated toward zero, its sign
// (cell or character height) kept. Out-of-range results are clamped so that
// the conversion stays defined.
LONG ScaleFontHeight(LONG lHeight, double factor);

// Ends a text cut to its room.
constexpr wchar_t kCutEllipsis[] = L"...";

// The brush the parent of pCtl answers to WM_CTLCOLORSTATIC for pDC, or null
// when there is no parent or it answers none. The parent may leave its text
// colour, background colour and mode in pDC.
HBRUSH StaticBrushFromParent(CWnd* pCtl, CDC* pDC);

// Fills rc with crBkColor when bCustomBkColor is set or hbrParent is null,
// else with hbrParent.
void FillStaticBackground(CDC* pDC, const RECT& rc, HBRUSH hbrParent, BOOL bCustomBkColor,
                          COLORREF crBkColor);

class CStaticQK_Text : public CStatic {
public:
    CStaticQK_Text();
    ~CStaticQK_Text() override;

    // Replaces the font by the message font with its height times factor.
    void SetFontScale(double factor);
    // Grows the window to the height of its word-wrapped text, measured in
    // pDC (the control's own context when null). Answers the growth in
    // pixels and stores the window rectangle from before it in pOldRect
    // (when not null); answers 0 and leaves pOldRect alone when the text fits.
    virtual int FitHeightToText(CDC* pDC, LPRECT pOldRect);
    // Cuts the text after its last character that still fits, followed by
    // "...", when it needs more than cyMax pixels of height word-wrapped to
    // the control's width in pDC (the control's own context when null), so
    // that only whole lines remain. Answers whether it cut.
    virtual BOOL CutTextToHeight(CDC* pDC, int cyMax);

protected:
    CFont* m_pFont;  // owned; made on first use with factor 1.0

    // Makes the window nGrowth pixels taller, its rectangle from before in
    // pOldRect (when not null); answers nGrowth.
    int GrowBy(int nGrowth, LPRECT pOldRect);

public:
    BOOL m_bCustomTextColor;
    BOOL m_bCustomBkColor;
    COLORREF m_crTextColor;  // used only with m_bCustomTextColor
    COLORREF m_crBkColor;

protected:
    afx_msg void OnPaint();
    afx_msg void OnSysColorChange();
    DECLARE_MESSAGE_MAP()

private:
    void EnsureFont();
};
