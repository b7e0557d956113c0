// The drop-down part of a split button (CZezuriZI2_Menu with the type
// BS_SPLITBUTTON or BS_DEFSPLITBUTTON): what BCM_SETSPLITINFO sets and
// BCM_GETSPLITINFO answers, where the part lies, and how it is drawn.
#pragma once
#include <afxwin.h>
#include <commctrl.h>
#include <uxtheme.h>

class CSplitPart
{
public:
    // The common controls' defaults: the down-arrow glyph, stretched, as wide
    // as a menu check mark.
    CSplitPart();

    // BCM_SETSPLITINFO and BCM_GETSPLITINFO: only the fields the mask names.
    void Set(const BUTTON_SPLITINFO& info);
    void Get(BUTTON_SPLITINFO* pInfo) const;

    // BCSS_NOSPLIT: the whole button is the drop-down part.
    BOOL IsWhole() const { return (m_uStyle & BCSS_NOSPLIT) != 0; }
    // The part within the client rectangle: at the right edge, or the left
    // one with BCSS_ALIGNLEFT; all of it with BCSS_NOSPLIT.
    CRect Rect(const CRect& rcClient) const;
    int Width() const { return m_size.cx; }
    // The label's rectangle narrowed to leave the part free.
    void NarrowLabel(const CRect& rcClient, CRect* prcText) const;

    // Draws the part over a face drawn without it: pressed while bPushed,
    // the line that splits it off inside rcContent (the face's border left
    // out), and its image where it shows one. hTheme NULL: the classic look.
    void Draw(CDC* pDC, HTHEME hTheme, const CRect& rcClient, const CRect& rcContent, BOOL bPushed) const;
    // Without an image the part shows the menu button's arrow, here. The
    // glyph's character names a symbol of a font that not every system
    // has, so every glyph is drawn as that arrow.
    BOOL ShowsArrow() const { return !(m_uStyle & BCSS_IMAGE); }
    CRect ArrowRect(const CRect& rcClient) const;

private:
    // The width when none is set: an image's width and a margin, or the
    // glyph's.
    int DefaultWidth() const;

    HIMAGELIST m_himl;  // BCSS_IMAGE: the image list; otherwise the glyph's character
    UINT m_uStyle;      // BCSS_*
    SIZE m_size;        // cx the part's width, in pixels
};
