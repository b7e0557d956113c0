// The command-link look that both task-button flavours share: the title
// font, the caption lines, their measuring and drawing, and the themed and
// classic faces. CTaskFace holds the hooks for one flavour: TTask is the
// task-button class, TBase the image button it derives from, whose text and
// themed face it builds on.
#pragma once
#include <afxwin.h>
#include <uxtheme.h>

#include <string>

#include "imagecontent.h"

// A new title font, the system message font with its height times dScale;
// NULL when it cannot be allocated.
CFont* CreateTitleFont(double dScale);
// Line 0: pTitleFont; any other line: hWnd's WM_GETFONT font, NULL for none.
CFont* GetTaskLineFont(CFont* pTitleFont, HWND hWnd, int nLine);
// The glyph a task button draws where it has no picture of its own: the
// arrow, or the shield once BCM_SETSHIELD asked for it.
DrawnGlyph TaskButtonGlyph(BOOL bShield);
// A frame with its corners cut diagonally by nCorner pixels; the top-left
// colour takes the left and top sides and the lower-left corner, the
// bottom-right colour the rest.
void DrawRoundFrame(CDC* pDC, int nLeft, int nTop, int nRight, int nBottom, int nCorner, COLORREF crTopLeft,
                    COLORREF crBottomRight);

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
    // GetCaptionLine of a caption in UTF-16, whose lines come out in UTF-16.
    static BOOL SplitCaptionLine(TTask* pButton, CDC* pDC, std::wstring strCaption, RECT rcText, UINT nFormat,
                                 int nLine, std::wstring* pstrRaw, std::wstring* pstrPlain);

private:
    static void FillBackground(TTask* pButton, CDC* pDC, const RECT& rc);
};
