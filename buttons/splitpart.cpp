#include "splitpart.h"

#include <vsstyle.h>

#include <algorithm>

#include "themeapi.h"

namespace {

// Marlett's down arrow, the glyph of the common controls' split button.
const HIMAGELIST kDefaultGlyph = reinterpret_cast<HIMAGELIST>(static_cast<ULONG_PTR>('6'));
// The margin an image of the part gets, pixels, beside its width.
const int kImageMargin = 4;
// The menu button's arrow: 8 pixels wide, 4 rows high.
const int kArrowWidth = 8;
const int kArrowHalfHeight = 2;
// The classic face's border, which the pressed part keeps, pixels.
const int kClassicBorder = 2;

}  // namespace

CSplitPart::CSplitPart() : m_himl(kDefaultGlyph), m_uStyle(BCSS_STRETCH)
{
    m_size.cx = DefaultWidth();
    m_size.cy = 0;
}

// A glyph or an image resets the size; the style then set wins over the
// image bit that the glyph and image masks set; a width of zero or less is
// the default one, the height is kept as given.
void CSplitPart::Set(const BUTTON_SPLITINFO& info)
{
    if (info.mask & (BCSIF_GLYPH | BCSIF_IMAGE)) {
        m_uStyle &= ~BCSS_IMAGE;
        if (!(info.mask & BCSIF_GLYPH))
            m_uStyle |= BCSS_IMAGE;
        m_himl = info.himlGlyph;
        m_size.cx = m_size.cy = 0;
    }
    if (info.mask & BCSIF_STYLE)
        m_uStyle = info.uSplitStyle;
    if (info.mask & BCSIF_SIZE)
        m_size = info.size;
    if (m_size.cx <= 0)
        m_size.cx = DefaultWidth();
}

void CSplitPart::Get(BUTTON_SPLITINFO* pInfo) const
{
    if (pInfo->mask & (BCSIF_GLYPH | BCSIF_IMAGE))
        pInfo->himlGlyph = m_himl;
    if (pInfo->mask & BCSIF_STYLE)
        pInfo->uSplitStyle = m_uStyle;
    if (pInfo->mask & BCSIF_SIZE)
        pInfo->size = m_size;
}

int CSplitPart::DefaultWidth() const
{
    if (!(m_uStyle & BCSS_IMAGE))
        return ::GetSystemMetrics(SM_CYMENUCHECK);
    int cx = 0;
    int cy = 0;
    if (!m_himl || !::ImageList_GetIconSize(m_himl, &cx, &cy))
        cx = 0;
    return cx + kImageMargin;
}

CRect CSplitPart::Rect(const CRect& rcClient) const
{
    CRect rc = rcClient;
    if (IsWhole())
        return rc;
    if (m_uStyle & BCSS_ALIGNLEFT)
        rc.right = std::min(rc.right, rc.left + m_size.cx);
    else
        rc.left = std::max(rc.left, rc.right - m_size.cx);
    return rc;
}

void CSplitPart::NarrowLabel(const CRect& rcClient, CRect* prcText) const
{
    const CRect rcPart = Rect(rcClient);
    if (m_uStyle & BCSS_ALIGNLEFT)
        prcText->left = std::max(prcText->left, rcPart.right);
    else
        prcText->right = std::min(prcText->right, rcPart.left);
}

CRect CSplitPart::ArrowRect(const CRect& rcClient) const
{
    const CRect rcPart = Rect(rcClient);
    const int x = rcPart.left + (rcPart.Width() - kArrowWidth) / 2;
    const int y = rcPart.top + rcPart.Height() / 2 - kArrowHalfHeight;
    return CRect(x, y, x + kArrowWidth, y + 2 * kArrowHalfHeight);
}

void CSplitPart::Draw(CDC* pDC, HTHEME hTheme, const CRect& rcClient, const CRect& rcContent, BOOL bPushed) const
{
    const CRect rcPart = Rect(rcClient);
    if (bPushed) {
        if (hTheme) {
            g_themeApi.DrawThemeBackground(hTheme, pDC->m_hDC, BP_PUSHBUTTON, PBS_PRESSED, &rcClient, &rcPart);
        } else {
            CRect rcSunken = rcPart;
            rcSunken.DeflateRect(kClassicBorder, kClassicBorder);
            pDC->Draw3dRect(&rcSunken, ::GetSysColor(COLOR_BTNSHADOW), ::GetSysColor(COLOR_BTNHIGHLIGHT));
        }
    }
    // An etched line on the part's inner edge.
    const int x = (m_uStyle & BCSS_ALIGNLEFT) ? rcPart.right - 2 : rcPart.left;
    pDC->FillSolidRect(x, rcContent.top, 1, rcContent.Height(), ::GetSysColor(COLOR_BTNSHADOW));
    pDC->FillSolidRect(x + 1, rcContent.top, 1, rcContent.Height(), ::GetSysColor(COLOR_BTNHIGHLIGHT));
    if (ShowsArrow() || !m_himl)
        return;
    int cx = 0;
    int cy = 0;
    if (::ImageList_GetIconSize(m_himl, &cx, &cy))
        ::ImageList_Draw(m_himl, 0, pDC->m_hDC, rcPart.left + (rcPart.Width() - cx) / 2,
                         rcPart.top + (rcPart.Height() - cy) / 2, ILD_TRANSPARENT);
}
