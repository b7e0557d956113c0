#include "staticqk_text.h"

#include <cmath>
#include <new>
#include <vector>

#include "fontselection.h"
#include "messagefont.h"
#include "widetext.h"

namespace {

// GDI makes no usable font taller than this.
const double kMaxFontHeight = 16384.0;

// Bottom of the rectangle a text is measured in: far below any control.
const int kMeasureBottom = 9999;

const UINT kMeasureFormat = DT_CALCRECT | DT_WORDBREAK;
const UINT kDrawFormat = DT_WORDBREAK;

// The bottom of text word-wrapped between the sides of rc, laid from its top;
// false when the context cannot measure. Wine's DrawText answers a height and
// writes an arbitrary rectangle when it has no device context.
bool MeasureBottom(CDC* pDC, const std::wstring& text, const RECT& rc, int* pBottom)
{
    CRect m(rc.left, rc.top, rc.right, kMeasureBottom);
    if (!pDC->GetSafeHdc() || !::DrawTextW(pDC->GetSafeHdc(), text.c_str(), static_cast<int>(text.size()), &m, kMeasureFormat))
        return false;
    *pBottom = m.bottom;
    return true;
}

// The first nLength units of text, without the blanks at their end, and the
// ellipsis.
std::wstring CutWithEllipsis(const std::wstring& text, size_t nLength)
{
    std::wstring cut = text.substr(0, nLength);
    cut.erase(cut.find_last_not_of(L" \t\n\v\f\r") + 1);
    return cut + kCutEllipsis;
}

// Where each character of text starts: a surrogate pair is one character.
std::vector<size_t> CharacterStarts(const std::wstring& text)
{
    std::vector<size_t> starts;
    for (size_t i = 0; i < text.size(); ++i) {
        starts.push_back(i);
        if (IS_HIGH_SURROGATE(text[i]) && i + 1 < text.size() && IS_LOW_SURROGATE(text[i + 1]))
            ++i;
    }
    return starts;
}

}  // namespace

LONG ScaleFontHeight(LONG lHeight, double factor)
{
    const double magnitude = std::fabs(static_cast<double>(lHeight) * factor);
    const double clamped = magnitude <= kMaxFontHeight ? magnitude : std::isnan(magnitude) ? 0.0 : kMaxFontHeight;
    const LONG scaled = static_cast<LONG>(clamped);
    return lHeight < 0 ? -scaled : scaled;
}

HBRUSH StaticBrushFromParent(CWnd* pCtl, CDC* pDC)
{
    HWND hParent = ::GetParent(pCtl->GetSafeHwnd());
    if (!hParent)
        return nullptr;
    return reinterpret_cast<HBRUSH>(::SendMessageA(hParent, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(pDC->GetSafeHdc()),
                                                   reinterpret_cast<LPARAM>(pCtl->GetSafeHwnd())));
}

void FillStaticBackground(CDC* pDC, const RECT& rc, HBRUSH hbrParent, BOOL bCustomBkColor, COLORREF crBkColor)
{
    if (bCustomBkColor || !hbrParent)
        pDC->FillSolidRect(&rc, crBkColor);
    else
        ::FillRect(pDC->GetSafeHdc(), &rc, hbrParent);
}

BEGIN_MESSAGE_MAP(CStaticQK_Text, CWnd)
    ON_WM_PAINT()
    ON_WM_SYSCOLORCHANGE()
END_MESSAGE_MAP()

CStaticQK_Text::CStaticQK_Text()
    : m_pFont(nullptr),
      m_bCustomTextColor(FALSE),
      m_bCustomBkColor(FALSE),
      m_crTextColor(::GetSysColor(COLOR_BTNTEXT)),
      m_crBkColor(::GetSysColor(COLOR_BTNFACE))
{
}

CStaticQK_Text::~CStaticQK_Text()
{
    delete m_pFont;
    m_pFont = nullptr;
}

void CStaticQK_Text::SetFontScale(double factor)
{
    delete m_pFont;
    m_pFont = nullptr;

    LOGFONTA lf = {};
    GetSystemMessageFont(&lf);
    lf.lfHeight = ScaleFontHeight(lf.lfHeight, factor);
    m_pFont = new (std::nothrow) CFont;
    if (m_pFont)
        m_pFont->CreateFontIndirect(&lf);

    if (IsWindow())
        InvalidateRect(nullptr, TRUE);
}

void CStaticQK_Text::EnsureFont()
{
    if (!m_pFont)
        SetFontScale(1.0);
}

int CStaticQK_Text::FitHeightToText(CDC* pDC, LPRECT pOldRect)
{
    if (!IsWindow())
        return 0;
    if (!pDC) {
        CClientDC dc(this);
        return FitHeightToText(&dc, pOldRect);
    }
    EnsureFont();

    CRect client;
    GetClientRect(&client);
    const std::wstring text = GetWindowTextWide(m_hWnd);
    int bottom = 0;
    bool measured;
    {
        CFontSelection font(pDC, m_pFont);
        measured = MeasureBottom(pDC, text, client, &bottom);
    }
    if (!measured || bottom <= client.bottom)
        return 0;

    return GrowBy(bottom - client.bottom, pOldRect);
}

int CStaticQK_Text::GrowBy(int nGrowth, LPRECT pOldRect)
{
    CRect window;
    GetWindowRect(&window);
    if (pOldRect)
        *pOldRect = window;
    SetWindowPos(nullptr, 0, 0, window.Width(), window.Height() + nGrowth, SWP_NOZORDER | SWP_NOMOVE);
    InvalidateRect(nullptr, TRUE);
    return nGrowth;
}

BOOL CStaticQK_Text::CutTextToHeight(CDC* pDC, int cyMax)
{
    if (!IsWindow())
        return FALSE;
    if (!pDC) {
        CClientDC dc(this);
        return CutTextToHeight(&dc, cyMax);
    }
    EnsureFont();

    CRect client;
    GetClientRect(&client);
    const CRect room(client.left, 0, client.right, cyMax);
    const std::wstring text = GetWindowTextWide(m_hWnd);
    CFontSelection font(pDC, m_pFont);
    int bottom = 0;
    if (!MeasureBottom(pDC, text, room, &bottom) || bottom <= cyMax)
        return FALSE;

    // A cut never splits a character; the longest cut that fits is searched
    // among their starts (a longer prefix never needs fewer lines). The
    // ellipsis alone is kept even when it does not fit.
    const std::vector<size_t> starts = CharacterStarts(text);
    size_t lo = 0;
    size_t hi = starts.size();
    while (hi - lo > 1) {
        const size_t mid = (lo + hi) / 2;
        if (MeasureBottom(pDC, CutWithEllipsis(text, starts[mid]), room, &bottom) && bottom <= cyMax)
            lo = mid;
        else
            hi = mid;
    }
    SetWindowTextWide(m_hWnd, CutWithEllipsis(text, starts.empty() ? 0 : starts[lo]));
    return TRUE;
}

void CStaticQK_Text::OnPaint()
{
    EnsureFont();
    CPaintDC dc(this);
    CRect r;
    GetClientRect(&r);
    FillStaticBackground(&dc, r, StaticBrushFromParent(this, &dc), m_bCustomBkColor, m_crBkColor);

    CFontSelection font(&dc, m_pFont);
    TEXTMETRICA tm = {};
    dc.GetTextMetrics(&tm);
    // Half the leading goes above the glyphs: raising the top by it centres
    // the glyphs rather than the cell.
    r.top += (tm.tmInternalLeading + tm.tmExternalLeading) / -2;

    if (m_bCustomTextColor)
        dc.SetTextColor(m_crTextColor);
    if (m_bCustomBkColor)
        dc.SetBkColor(m_crBkColor);

    const std::wstring text = GetWindowTextWide(m_hWnd);
    int bottom = 0;
    if (MeasureBottom(&dc, text, r, &bottom) && bottom - r.top < r.Height())
        r.top += (r.Height() - (bottom - r.top)) / 2;
    ::DrawTextW(dc.GetSafeHdc(), text.c_str(), static_cast<int>(text.size()), &r, kDrawFormat);
}

void CStaticQK_Text::OnSysColorChange()
{
    if (!m_bCustomBkColor)
        m_crBkColor = ::GetSysColor(COLOR_BTNFACE);
    CStatic::OnSysColorChange();
}
