#include "taskface.h"

#include <vsstyle.h>

#include <algorithm>
#include <new>

#include "buttonpaint.h"
#include "dpiscale.h"
#include "memorydc.h"
#include "messagefont.h"
#include "scratchbitmap.h"
#include "widetext.h"
#include "zezurizi2_task.h"
#include "zezurizi_task.h"

namespace {

// The focused classic frame: this share of the shadow colour over the
// background, in tenths.
const int kFocusShadowTenths = 2;
// The gap under the title line, pixels at 96 DPI.
const int kTitleGap = 1;

COLORREF MixColor(COLORREF crBase, COLORREF crOver, int nTenths)
{
    const auto mix = [nTenths](int base, int over) { return (base * (10 - nTenths) + over * nTenths) / 10; };
    return RGB(mix(GetRValue(crBase), GetRValue(crOver)), mix(GetGValue(crBase), GetGValue(crOver)),
               mix(GetBValue(crBase), GetBValue(crOver)));
}

std::wstring TrimSpaces(const std::wstring& str)
{
    const size_t nFirst = str.find_first_not_of(L' ');
    return nFirst == std::wstring::npos ? std::wstring() : str.substr(nFirst, str.find_last_not_of(L' ') - nFirst + 1);
}

// GetTextExtentPoint32 on the attribute DC, of a UTF-16 text.
CSize TextExtent(CDC* pDC, const std::wstring& str)
{
    SIZE size = {0, 0};
    ::GetTextExtentPoint32W(pDC->m_hAttribDC, str.c_str(), static_cast<int>(str.size()), &size);
    return CSize(size);
}

// The caption that is drawn: a command link's note set by message follows
// the window text.
std::wstring DrawnCaption(CZezuriZI2_Task& button, const CString& strText)
{
    return button.WithNote(WidenAsWindowText(button.m_hWnd, strText));
}
std::wstring DrawnCaption(CZezuriZI_Task& button, const CString& strText)
{
    return WidenAsWindowText(button.m_hWnd, strText);
}

// The flavour whose base hook draws a line.
CZezuriZI2& Flavour(CZezuriZI2& button) { return button; }
CZezuriZI& Flavour(CZezuriZI& button) { return button; }

}  // namespace

CFont* CreateTitleFont(double dScale)
{
    LOGFONTA lf = {};
    GetSystemMessageFont(&lf);
    // Truncated toward zero; the height is a negative character height and keeps its sign.
    const double dHeight = lf.lfHeight * dScale;  // rounded to double before the truncation
    lf.lfHeight = static_cast<LONG>(dHeight);
    CFont* pFont = new (std::nothrow) CFont;
    if (pFont)
        pFont->CreateFontIndirect(&lf);
    return pFont;
}

CFont* GetTaskLineFont(CFont* pTitleFont, HWND hWnd, int nLine)
{
    if (nLine == 0)
        return pTitleFont;
    return CFont::FromHandle(reinterpret_cast<HFONT>(::SendMessageA(hWnd, WM_GETFONT, 0, 0)));
}

DrawnGlyph TaskButtonGlyph(BOOL bShield)
{
    return ScaledGlyph(bShield ? kTaskShield : kTaskArrow);
}

void DrawRoundFrame(CDC* pDC, int nLeft, int nTop, int nRight, int nBottom, int nCorner, COLORREF crTopLeft,
                    COLORREF crBottomRight)
{
    const int l = nLeft, t = nTop, r = nRight, b = nBottom, c = nCorner;
    CPen penTopLeft(PS_SOLID, 0, crTopLeft);
    CPen penBottomRight(PS_SOLID, 0, crBottomRight);
    // Polyline leaves out the last point of a run.
    const POINT topLeft[] = {{l + c - 1, b - 2}, {l, b - c - 1}, {l, t + c},
                             {l + c, t},         {r - c - 1, t}, {r - 1, t + c}};
    const POINT bottomRight[] = {{r - 1, t + c}, {r - 1, b - c - 1}, {r - c - 1, b - 1}, {l + c - 1, b - 1}};
    CPen* pOldPen = pDC->SelectObject(&penTopLeft);
    pDC->Polyline(topLeft, 6);
    pDC->SelectObject(&penBottomRight);
    pDC->Polyline(bottomRight, 4);
    pDC->SelectObject(pOldPen);
}

// The caption is worked on in UTF-16, the window's own text where the
// caption is that text, so that characters outside the ANSI code page are
// measured and drawn as they are; the CString forms are that text as the
// ANSI code page has it.
template <class TTask, class TBase>
BOOL CTaskFace<TTask, TBase>::GetCaptionLine(TTask* pButton, CDC* pDC, CString strCaption, RECT rcText,
                                             UINT nFormat, int nLine, CString* pstrRaw, CString* pstrPlain)
{
    std::wstring strRaw, strPlain;
    const BOOL bFound = SplitCaptionLine(pButton, pDC, WidenAsWindowText(pButton->m_hWnd, strCaption), rcText, nFormat,
                                         nLine, &strRaw, &strPlain);
    if (pstrRaw)
        *pstrRaw = NarrowToAnsi(strRaw);
    if (pstrPlain)
        *pstrPlain = NarrowToAnsi(strPlain);
    return bFound;
}

// A line ends at a line feed, at the caption's last character and, with
// DT_WORDBREAK, where the words no longer fit. Between lines the font of the
// next line is selected; a line without a font of its own is measured in the
// font the DC held on entry. A surrogate pair stays whole: lines break at
// spaces alone.
template <class TTask, class TBase>
BOOL CTaskFace<TTask, TBase>::SplitCaptionLine(TTask* pButton, CDC* pDC, std::wstring strCaption, RECT rcText,
                                               UINT nFormat, int nLine, std::wstring* pstrRaw,
                                               std::wstring* pstrPlain)
{
    if (nFormat & DT_SINGLELINE)
        std::replace(strCaption.begin(), strCaption.end(), L'\n', L' ');
    if (pstrRaw)
        pstrRaw->clear();
    if (pstrPlain)
        pstrPlain->clear();
    const BOOL bWrap = (nFormat & DT_WORDBREAK) != 0;
    const int nWidth = rcText.right - rcText.left;
    const size_t nLength = strCaption.size();

    CFont* pOldFont = pDC->SelectObject(pButton->GetLineFont(0));
    std::wstring strRaw, strPlain;
    BOOL bAmpersand = FALSE;
    size_t nBreak = 0, nBreakRaw = 0, nBreakPlain = 0;  // where the line may be cut
    BOOL bBreak = FALSE;
    for (size_t nLineNo = 0, i = 0; i < nLength; ++i) {
        const wchar_t ch = strCaption[i];
        const BOOL bLast = i == nLength - 1;
        BOOL bEnd = ch == L'\n' || bLast;
        if (ch != L'\n') {
            strRaw += ch;
            if (ch == L'&' && !bAmpersand) {
                bAmpersand = TRUE;
            } else {
                strPlain += ch;
                bAmpersand = FALSE;
            }
        }
        if (bWrap && (ch == L' ' || ch == L'\n' || bLast)) {
            if (TextExtent(pDC, TrimSpaces(strPlain)).cx > nWidth && bBreak) {
                strRaw.resize(nBreakRaw);
                strPlain.resize(nBreakPlain);
                i = nBreak;
                bEnd = TRUE;
            } else {
                bBreak = TRUE;
                nBreak = i;
                nBreakRaw = strRaw.size();
                nBreakPlain = strPlain.size();
            }
        }
        if (!bEnd)
            continue;
        if (nLineNo == static_cast<size_t>(nLine)) {
            if (pstrRaw)
                *pstrRaw = TrimSpaces(strRaw);
            if (pstrPlain)
                *pstrPlain = TrimSpaces(strPlain);
            if (pOldFont)
                pDC->SelectObject(pOldFont);
            return TRUE;
        }
        strRaw.clear();
        strPlain.clear();
        bAmpersand = FALSE;
        bBreak = FALSE;
        ++nLineNo;
        if (pOldFont)
            pDC->SelectObject(pOldFont);
        pDC->SelectObject(pButton->GetLineFont(static_cast<int>(nLineNo)));
    }
    if (pOldFont)
        pDC->SelectObject(pOldFont);
    return FALSE;
}

// The title is pulled up by half its font's leading and followed by its gap,
// as DrawButtonText draws it.
template <class TTask, class TBase>
CSize CTaskFace<TTask, TBase>::CalcTextSize(TTask* pButton, CDC* pDC, CString strText, CRect rcBounds, UINT nFormat)
{
    const std::wstring strCaption = DrawnCaption(*pButton, strText);
    CSize size(0, 0);
    std::wstring strPlain;
    for (int n = 0; SplitCaptionLine(pButton, pDC, strCaption, rcBounds, nFormat, n, NULL, &strPlain); ++n) {
        CFont* pOldFont = pDC->SelectObject(pButton->GetLineFont(n));
        const CSize extent = TextExtent(pDC, strPlain);
        size.cx = std::max(size.cx, extent.cx);
        size.cy += extent.cy;
        if (n == 0) {
            TEXTMETRIC tm = {};
            pDC->GetOutputTextMetrics(&tm);
            size.cy += ScaleToDpi(kTitleGap) - (tm.tmInternalLeading + tm.tmExternalLeading) / 2;
        }
        if (pOldFont)
            pDC->SelectObject(pOldFont);
    }
    return size;
}

// Every line is drawn left-aligned by the base hook's drawing, one under the
// other.
template <class TTask, class TBase>
void CTaskFace<TTask, TBase>::DrawButtonText(TTask* pButton, CDC* pDC, HTHEME hTheme, UINT uiState, CRect, CRect,
                                             CRect rcText, UINT nFormat, BOOL bEnabled, CString strText)
{
    const std::wstring strCaption = DrawnCaption(*pButton, strText);
    if (nFormat & DT_SINGLELINE)
        strText.Replace('\n', ' ');
    const int nHeight = pButton->CalcTextSize(pDC, strText, rcText, nFormat).cy;
    UINT nLineFormat = nFormat;
    if (nLineFormat & DT_VCENTER) {
        rcText.top += (rcText.Height() - nHeight) / 2;
        nLineFormat &= ~DT_VCENTER;
    }
    if (nLineFormat & DT_BOTTOM) {
        rcText.top = rcText.bottom - nHeight;
        nLineFormat &= ~DT_BOTTOM;
    }
    if (uiState & UISF_HIDEACCEL)
        nLineFormat |= DT_HIDEPREFIX;
    nLineFormat &= ~(DT_CENTER | DT_RIGHT | DT_WORDBREAK);

    std::wstring strRaw, strPlain;
    for (int n = 0; SplitCaptionLine(pButton, pDC, strCaption, rcText, nFormat, n, &strRaw, &strPlain); ++n) {
        if (strPlain.empty())
            continue;
        CFont* pOldFont = pDC->SelectObject(pButton->GetLineFont(n));
        TEXTMETRIC tm = {};
        pDC->GetOutputTextMetrics(&tm);
        if (n == 0)
            rcText.top -= (tm.tmInternalLeading + tm.tmExternalLeading) / 2;
        // A caption a little taller than the content rectangle reaches into
        // the margins, as the task dialog sizes its command links; the
        // rectangle the line is drawn in, which clips it, holds it whole.
        const int cyLine = TextExtent(pDC, strPlain).cy;
        CRect rcLine(rcText);
        rcLine.bottom = std::max(rcLine.bottom, rcLine.top + cyLine);
        ButtonPaint::DrawButtonTextWide(Flavour(*pButton), pDC, hTheme, uiState, rcLine, nLineFormat | DT_SINGLELINE,
                                        bEnabled, strRaw);
        rcText.top += cyLine + (n == 0 ? ScaleToDpi(kTitleGap) : 0);
        if (pOldFont)
            pDC->SelectObject(pOldFont);
    }
}

// The theme's push-button picture is drawn off screen and only parts of it
// reach the face, so the idle button shows no frame.
template <class TTask, class TBase>
void CTaskFace<TTask, TBase>::DrawThemedBackground(TTask* pButton, HDC hdcPaint, CDC* pDC, HTHEME hTheme,
                                                   int nStateId, const RECT* prcClient, RECT* prcContent)
{
    const CRect rc(*prcClient);
    CBitmap picture;
    picture.Attach(CreateCompatibleDib(pDC->GetSafeHdc(), rc.Width(), rc.Height()));
    CMemoryDC pictureDC(pDC->GetSafeHdc(), &picture);
    FillBackground(pButton, &pictureDC, rc);
    pButton->TBase::DrawThemedBackground(hdcPaint, &pictureDC, hTheme,
                                         nStateId == PBS_DEFAULTED ? PBS_HOT : PBS_NORMAL, prcClient, prcContent);
    const int cx = prcContent->left - rc.left - 1;
    const int cy = prcContent->top - rc.top - 1;
    CRect inner(rc);
    inner.DeflateRect(1, 1);

    FillBackground(pButton, pDC, rc);
    const CAlphaBlendApi& blend = pButton->m_alphaBlend;
    const HDC hdc = pDC->GetSafeHdc();
    switch (nStateId) {
    case PBS_HOT: {
        blend.BlendFrame(hdc, pictureDC, inner.left, inner.top, inner.right, inner.bottom, cx, cy, 255);
        CRect fill(rc);
        fill.DeflateRect(cx, cy);
        blend.BlendRect(hdc, fill, pictureDC, fill, 70);
        break;
    }
    case PBS_PRESSED:
        blend.BlendRect(hdc, inner, pictureDC, inner, 255);
        break;
    case PBS_DEFAULTED:
        blend.BlendFrame(hdc, pictureDC, inner.left, inner.top, inner.right, inner.bottom, cx, cy, 255);
        break;
    default:  // normal and disabled stay flat
        break;
    }
}

// An idle frame in the background colour itself: the face looks flat until
// the button is focused, hot or pushed.
template <class TTask, class TBase>
void CTaskFace<TTask, TBase>::DrawClassicBackground(TTask* pButton, CDC* pDC, BOOL bFocused, UINT nState,
                                                    RECT* prcContent)
{
    const CRect r(*prcContent);
    FillBackground(pButton, pDC, r);
    const COLORREF crBk = pDC->GetPixel(0, 0);
    const COLORREF crShadow = ::GetSysColor(COLOR_BTNSHADOW);
    const COLORREF crDark = ::GetSysColor(COLOR_3DDKSHADOW);
    const COLORREF crLight = ::GetSysColor(COLOR_BTNHIGHLIGHT);
    const auto innerFrames = [&](COLORREF crTopLeft, COLORREF crBottomRight) {
        DrawRoundFrame(pDC, r.left, r.top + 1, r.right, r.bottom, 2, crTopLeft, crBottomRight);
        DrawRoundFrame(pDC, r.left + 1, r.top + 1, r.right, r.bottom, 2, crTopLeft, crBottomRight);
    };
    COLORREF crOuter = crBk;
    if (nState & DFCS_PUSHED) {
        innerFrames(crShadow, crDark);
        crOuter = crDark;
    } else if (pButton->m_bHot) {
        innerFrames(crLight, crShadow);
        crOuter = crShadow;
    } else if (bFocused) {
        crOuter = MixColor(crBk, crShadow, kFocusShadowTenths);
    }
    DrawRoundFrame(pDC, r.left, r.top, r.right, r.bottom, 2, crOuter, crOuter);
    ::InflateRect(prcContent, -ScaleToDpi(4), -ScaleToDpi(4));
}

// The rule of the base faces: the parent's control-colour brush unless the
// owner chose a colour.
template <class TTask, class TBase>
void CTaskFace<TTask, TBase>::FillBackground(TTask* pButton, CDC* pDC, const RECT& rc)
{
    if (!pButton->m_bCustomBkColor && pButton->m_hCtlBrush)
        ::FillRect(pDC->GetSafeHdc(), &rc, pButton->m_hCtlBrush);
    else
        pDC->FillSolidRect(&rc, pButton->m_crBkColor);
}

template class CTaskFace<CZezuriZI2_Task, CZezuriZI2_Image>;
template class CTaskFace<CZezuriZI_Task, CZezuriZI_Image>;
