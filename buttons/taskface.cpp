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

CPaintCaption::CPaintCaption(CPaintCaption** ppSlot)
    : m_bLaidOut(false), m_layout(), m_ppSlot(ppSlot), m_pOuter(*ppSlot)
{
    *ppSlot = this;
}

CPaintCaption::~CPaintCaption() { *m_ppSlot = m_pOuter; }

// The caption is worked on in UTF-16, the window's own text where the
// caption is that text, so that characters outside the ANSI code page are
// measured and drawn as they are; the CString forms are that text as the
// ANSI code page has it.
template <class TTask, class TBase>
BOOL CTaskFace<TTask, TBase>::GetCaptionLine(TTask* pButton, CDC* pDC, CString strCaption, RECT rcText,
                                             UINT nFormat, int nLine, CString* pstrRaw, CString* pstrPlain)
{
    const std::vector<CaptionLine> lines =
        SplitCaption(pButton, pDC, WidenAsWindowText(pButton->m_hWnd, strCaption), rcText, nFormat);
    const BOOL bFound = nLine >= 0 && static_cast<size_t>(nLine) < lines.size();
    if (pstrRaw)
        *pstrRaw = bFound ? NarrowToAnsi(lines[nLine].strRaw) : CString();
    if (pstrPlain)
        *pstrPlain = bFound ? NarrowToAnsi(lines[nLine].strPlain) : CString();
    return bFound;
}

// A line ends at a line feed, at the caption's last character and, with
// DT_WORDBREAK, where the words no longer fit. Word wrap measures each line
// in its own font, selected over the font the DC held on entry (which
// measures a line without a font of its own); without it no font is
// needed. A surrogate pair stays whole: lines break at spaces alone.
template <class TTask, class TBase>
std::vector<CaptionLine> CTaskFace<TTask, TBase>::SplitCaption(TTask* pButton, CDC* pDC, std::wstring strCaption,
                                                               RECT rcText, UINT nFormat)
{
    if (nFormat & DT_SINGLELINE)
        std::replace(strCaption.begin(), strCaption.end(), L'\n', L' ');
    const BOOL bWrap = (nFormat & DT_WORDBREAK) != 0;
    const int nWidth = rcText.right - rcText.left;
    const size_t nLength = strCaption.size();

    std::vector<CaptionLine> lines;
    CFont* pOldFont = bWrap ? pDC->SelectObject(pButton->GetLineFont(0)) : NULL;
    std::wstring strRaw, strPlain;
    BOOL bAmpersand = FALSE;
    size_t nBreak = 0, nBreakRaw = 0, nBreakPlain = 0;  // where the line may be cut
    BOOL bBreak = FALSE;
    for (size_t i = 0; i < nLength; ++i) {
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
        lines.push_back(CaptionLine{TrimSpaces(strRaw), TrimSpaces(strPlain), NULL, CSize(0, 0)});
        strRaw.clear();
        strPlain.clear();
        bAmpersand = FALSE;
        bBreak = FALSE;
        if (bWrap && i < nLength - 1) {
            if (pOldFont)
                pDC->SelectObject(pOldFont);
            pDC->SelectObject(pButton->GetLineFont(static_cast<int>(lines.size())));
        }
    }
    if (pOldFont)
        pDC->SelectObject(pOldFont);
    return lines;
}

// The title is pulled up by half its font's leading and followed by its gap,
// as DrawButtonText draws it.
template <class TTask, class TBase>
void CTaskFace<TTask, TBase>::Measure(TTask* pButton, CDC* pDC, const CString& strText, const RECT& rcBounds,
                                      UINT nFormat, CaptionLayout* pLayout)
{
    CaptionLayout& layout = *pLayout;
    layout.lines = SplitCaption(pButton, pDC, DrawnCaption(*pButton, strText), rcBounds, nFormat);
    layout.nTitleLift = 0;
    layout.size = CSize(0, 0);
    for (size_t n = 0; n < layout.lines.size(); ++n) {
        CaptionLine& line = layout.lines[n];
        line.pFont = pButton->GetLineFont(static_cast<int>(n));
        CFont* pOldFont = pDC->SelectObject(line.pFont);
        line.extent = TextExtent(pDC, line.strPlain);
        layout.size.cx = std::max(layout.size.cx, line.extent.cx);
        layout.size.cy += line.extent.cy;
        if (n == 0) {
            TEXTMETRIC tm = {};
            pDC->GetOutputTextMetrics(&tm);
            layout.nTitleLift = (tm.tmInternalLeading + tm.tmExternalLeading) / 2;
            layout.size.cy += ScaleToDpi(kTitleGap) - layout.nTitleLift;
        }
        if (pOldFont)
            pDC->SelectObject(pOldFont);
    }
}

template <class TTask, class TBase>
const CaptionLayout& CTaskFace<TTask, TBase>::LayOut(TTask* pButton, CDC* pDC, const CString& strText,
                                                     const RECT& rcBounds, UINT nFormat, CaptionLayout* pOwn)
{
    const UINT nLineBits = nFormat & (DT_SINGLELINE | DT_WORDBREAK);
    CString strKey = strText;
    if (nLineBits & DT_SINGLELINE)
        strKey.Replace('\n', ' ');
    const HDC hAttribDC = pDC->m_hAttribDC;
    const HGDIOBJ hEntryFont = ::GetCurrentObject(hAttribDC, OBJ_FONT);
    const int nWidth = (nLineBits & DT_WORDBREAK) ? rcBounds.right - rcBounds.left : 0;
    CPaintCaption* pPaint = pButton->m_pPaintCaption;
    if (pPaint && pPaint->m_bLaidOut) {
        const CaptionLayout& kept = pPaint->m_layout;
        if (kept.hAttribDC == hAttribDC && kept.hEntryFont == hEntryFont && kept.strText == strKey &&
            kept.nLineBits == nLineBits && kept.nWidth == nWidth)
            return kept;
    }
    const bool bKeep = pPaint && !pPaint->m_bLaidOut;
    CaptionLayout& layout = bKeep ? pPaint->m_layout : *pOwn;
    layout.hAttribDC = hAttribDC;
    layout.hEntryFont = hEntryFont;
    layout.strText = strKey;
    layout.nLineBits = nLineBits;
    layout.nWidth = nWidth;
    Measure(pButton, pDC, strText, rcBounds, nFormat, &layout);
    if (bKeep)
        pPaint->m_bLaidOut = true;
    return layout;
}

template <class TTask, class TBase>
CSize CTaskFace<TTask, TBase>::CalcTextSize(TTask* pButton, CDC* pDC, CString strText, CRect rcBounds, UINT nFormat)
{
    CaptionLayout own;
    return LayOut(pButton, pDC, strText, rcBounds, nFormat, &own).size;
}

// Every line is drawn left-aligned by the base hook's drawing, one under the
// other.
template <class TTask, class TBase>
void CTaskFace<TTask, TBase>::DrawButtonText(TTask* pButton, CDC* pDC, HTHEME hTheme, UINT uiState, CRect, CRect,
                                             CRect rcText, UINT nFormat, BOOL bEnabled, CString strText)
{
    // The lines come from the text as the window holds it, which is what
    // keeps characters outside the ANSI code page.
    CString strOneLine = strText;
    if (nFormat & DT_SINGLELINE)
        strOneLine.Replace('\n', ' ');
    const int nHeight = pButton->CalcTextSize(pDC, strOneLine, rcText, nFormat).cy;
    CaptionLayout own;
    const CaptionLayout& layout = LayOut(pButton, pDC, strText, rcText, nFormat, &own);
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

    for (size_t n = 0; n < layout.lines.size(); ++n) {
        const CaptionLine& line = layout.lines[n];
        if (line.strPlain.empty())
            continue;
        CFont* pOldFont = pDC->SelectObject(line.pFont);
        if (n == 0)
            rcText.top -= layout.nTitleLift;
        // A caption a little taller than the content rectangle reaches into
        // the margins, as the task dialog sizes its command links; the
        // rectangle the line is drawn in, which clips it, holds it whole.
        CRect rcLine(rcText);
        rcLine.bottom = std::max(rcLine.bottom, rcLine.top + line.extent.cy);
        ButtonPaint::DrawButtonTextWide(Flavour(*pButton), pDC, hTheme, uiState, rcLine, nLineFormat | DT_SINGLELINE,
                                        bEnabled, line.strRaw);
        rcText.top += line.extent.cy + (n == 0 ? ScaleToDpi(kTitleGap) : 0);
        if (pOldFont)
            pDC->SelectObject(pOldFont);
    }
}

// The theme's push-button picture is drawn off screen and only parts of it
// reach the face, so the idle button shows no frame. Normal and disabled
// stay flat: no part of the picture reaches them, only its inner rectangle
// counts, and so the picture is not drawn.
template <class TTask, class TBase>
void CTaskFace<TTask, TBase>::DrawThemedBackground(TTask* pButton, HDC hdcPaint, CDC* pDC, HTHEME hTheme,
                                                   int nStateId, const RECT* prcClient, RECT* prcContent)
{
    const CRect rc(*prcClient);
    if (nStateId != PBS_HOT && nStateId != PBS_PRESSED && nStateId != PBS_DEFAULTED) {
        ButtonPaint::ThemeContentRect(hTheme, pDC->GetSafeHdc(), PBS_NORMAL, prcClient, prcContent);
        FillBackground(pButton, pDC, rc);
        return;
    }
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
