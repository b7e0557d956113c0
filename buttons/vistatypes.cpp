/*
 * Matches the low four type bits of a button's style against a table of plain and default pairs
 * and derives the default state from the match. TakeDefaultFromType copies the type into
 * m_bDefault and SetFamilyStyle writes both, which keeps them in step, while FamilyDlgCode reads
 * the type alone.
 */
#include "vistatypes.h"

#include <commctrl.h>

#include "buttonbehaviour.h"
#include "zezurizi2.h"

namespace {

const DWORD kTypeMask = 0x0F;

struct Family
{
    DWORD dwPlain;
    DWORD dwDefault;
};

// The order matters: IsCommandLinkType and IsSplitType compare with the addresses of entries 0 and
// 1.
const Family kFamilies[] = {
    {BS_COMMANDLINK, BS_DEFCOMMANDLINK},
    {BS_SPLITBUTTON, BS_DEFSPLITBUTTON},
};

const Family* FamilyOf(DWORD dwStyle)
{
    for (const Family& family : kFamilies)
        if ((dwStyle & kTypeMask) == family.dwPlain || (dwStyle & kTypeMask) == family.dwDefault)
            return &family;
    return NULL;
}

// A family's DEF member is asked for by its own value as well as by
// BS_DEFPUSHBUTTON.
BOOL AsksForDefault(const Family& family, WPARAM wParam)
{
    // Masked so that further style bits do not matter: 0x5001000F gives 0x0F, BS_DEFCOMMANDLINK.
    const DWORD dwType = static_cast<DWORD>(wParam) & kTypeMask;
    return IsDefaultStyle(wParam) || dwType == family.dwDefault;
}

}  // namespace

BOOL IsCommandLinkType(DWORD dwStyle) { return FamilyOf(dwStyle) == &kFamilies[0]; }
BOOL IsSplitType(DWORD dwStyle) { return FamilyOf(dwStyle) == &kFamilies[1]; }

BOOL HasDefaultType(DWORD dwStyle)
{
    const Family* pFamily = FamilyOf(dwStyle);
    return pFamily && (dwStyle & kTypeMask) == pFamily->dwDefault;
}

void TakeDefaultFromType(CZezuriZI2& button)
{
    const DWORD dwStyle = button.GetStyle();
    if (FamilyOf(dwStyle))
        button.m_bDefault = HasDefaultType(dwStyle);
}

UINT FamilyDlgCode(const CZezuriZI2& button, UINT nBaseCode)
{
    const DWORD dwStyle = button.GetStyle();
    if (!FamilyOf(dwStyle))
        return nBaseCode;
    // Only DLGC_WANTALLKEYS survives from nBaseCode; TRUE stands in for the enabled state.
    return (nBaseCode & DLGC_WANTALLKEYS) | PushButtonDlgCode(TRUE, HasDefaultType(dwStyle));
}

BOOL SetFamilyStyle(CZezuriZI2& button, WPARAM wParam)
{
    const DWORD dwStyle = button.GetStyle();
    const Family* pFamily = FamilyOf(dwStyle);
    if (!pFamily)
        return FALSE;
    const BOOL bDefault = AsksForDefault(*pFamily, wParam);
    // Compared before m_bDefault is overwritten, so that an unchanged default asks for no repaint
    // here.
    if (bDefault != button.m_bDefault)
        button.Invalidate();
    button.m_bDefault = bDefault;
    // Set even when it stays, as the system's button does: the window sees
    // WM_STYLECHANGING and WM_STYLECHANGED at every BM_SETSTYLE.
    const DWORD dwType = bDefault ? pFamily->dwDefault : pFamily->dwPlain;
    ::SetWindowLongA(button.m_hWnd, GWL_STYLE, static_cast<LONG>((dwStyle & ~kTypeMask) | dwType));
    return TRUE;
}
