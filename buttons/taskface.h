// The command-link look that both task-button flavours share: the title
// font, the caption lines, their measuring and drawing, and the themed and
// classic faces. CTaskFace holds the hooks for one flavour: TTask is the
// task-button class, TBase the image button it derives from, whose text and
// themed face it builds on.
#pragma once
#include <afxwin.h>
#include <uxtheme.h>

#include <string>
#include <vector>

#include "imagecontent.h"

// A new title font, the system message font with its height times dScale;
// NULL when it cannot be allocated.
CFont* CreateTitleFont(double dScale);
// Line 0: pTitleFont; any other line: hWnd's WM_GETFONT font, NULL for none.
CFont* GetTaskLineFont(CFont* pTitleFont, HWND hWnd, int nLine);
// The glyph a task button draws where it has no picture of its own: the
// arrow, or the shield once BCM_SETSHIELD asked for it, at the display's
// resolution.
DrawnGlyph TaskButtonGlyph(BOOL bShield);
// A frame with its corners cut diagonally by nCorner pixels; the top-left
// colour takes the left and top sides and the lower-left corner, the
// bottom-right colour the rest.
void DrawRoundFrame(CDC* pDC, int nLeft, int nTop, int nRight, int nBottom, int nCorner, COLORREF crTopLeft,
                    COLORREF crBottomRight);

// One line of a caption as it is drawn: with its mnemonic markers (raw) and
// as shown (plain), both trimmed of spaces; once measured, its font
// (GetLineFont of the line) and the extent of plain in it.
struct CaptionLine
{
    std::wstring strRaw;
    std::wstring strPlain;
    CFont* pFont;
    CSize extent;
};

// A caption laid out for one DC, with what CalcTextSize answers for it. A
// paint lays its caption out once: it measures it to place the glyph and
// again to place the lines, and draws each line at the height measured.
struct CaptionLayout
{
    // What it was laid out for: the DC and the font it held, the text (its
    // line feeds as spaces when it is one line), the format's line bits and,
    // with word wrap, the width.
    HDC hAttribDC;
    HGDIOBJ hEntryFont;
    CString strText;
    UINT nLineBits;
    int nWidth;

    std::vector<CaptionLine> lines;
    int nTitleLift;  // half the title font's leading
    CSize size;
};

// The caption of the paint in progress, for the span of a task button's
// DrawButtonContent: *ppSlot points to it meanwhile, and is what it was
// again after. Nothing of it outlives the paint.
class CPaintCaption
{
public:
    explicit CPaintCaption(CPaintCaption** ppSlot);
    ~CPaintCaption();
    CPaintCaption(const CPaintCaption&) = delete;
    CPaintCaption& operator=(const CPaintCaption&) = delete;

    bool m_bLaidOut;
    CaptionLayout m_layout;

private:
    CPaintCaption** m_ppSlot;
    CPaintCaption* m_pOuter;  // a paint this one runs inside
};

template <class TTask, class TBase>
class CTaskFace
{
public:
    static BOOL GetCaptionLine(TTask* pButton, CDC* pDC, CString strCaption, RECT rcText, UINT nFormat, int nLine,
                               CString* pstrRaw, CString* pstrPlain);
    static CSize CalcTextSize(TTask* pButton, CDC* pDC, CString strText, CRect rcBounds, UINT nFormat);
    static void DrawButtonText(TTask* pButton, CDC* pDC, HTHEME hTheme, UINT uiState, CRect rcClient,
                               CRect rcContent, CRect rcText, UINT nFormat, BOOL bEnabled, CString strText);
    static void DrawThemedBackground(TTask* pButton, HDC hdcPaint, CDC* pDC, HTHEME hTheme, int nStateId,
                                     const RECT* prcClient, RECT* prcContent);
    static void DrawClassicBackground(TTask* pButton, CDC* pDC, BOOL bFocused, UINT nState, RECT* prcContent);
    // The lines GetCaptionLine finds, of a caption in UTF-16, in one pass.
    static std::vector<CaptionLine> SplitCaption(TTask* pButton, CDC* pDC, std::wstring strCaption, RECT rcText,
                                                 UINT nFormat);

private:
    // The paint's layout when it was made for these arguments; otherwise a
    // new one, kept as the paint's when the paint has none yet, else in
    // *pOwn.
    static const CaptionLayout& LayOut(TTask* pButton, CDC* pDC, const CString& strText, const RECT& rcBounds,
                                       UINT nFormat, CaptionLayout* pOwn);
    static void Measure(TTask* pButton, CDC* pDC, const CString& strText, const RECT& rcBounds, UINT nFormat,
                        CaptionLayout* pLayout);
    static void FillBackground(TTask* pButton, CDC* pDC, const RECT& rc);
};
