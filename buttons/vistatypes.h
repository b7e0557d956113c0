// The button types that programs written for the common controls 6 give
// their buttons: the command links (BS_COMMANDLINK, BS_DEFCOMMANDLINK) that
// CZezuriZI2_Task takes, and the split buttons (BS_SPLITBUTTON,
// BS_DEFSPLITBUTTON) that CZezuriZI2_Menu takes. Each pair is a family: the
// dialog manager moves the default between its members with BM_SETSTYLE,
// asking for BS_PUSHBUTTON or BS_DEFPUSHBUTTON as for any push button.
#pragma once
#include <windows.h>

class CZezuriZI2;

BOOL IsCommandLinkType(DWORD dwStyle);
BOOL IsSplitType(DWORD dwStyle);
// The type is the DEF member of either family.
BOOL HasDefaultType(DWORD dwStyle);

// For a window of either family: m_bDefault as its type says (a DEF type is
// the default from creation on). Other windows keep theirs.
void TakeDefaultFromType(CZezuriZI2& button);

// WM_GETDLGCODE for a window of either family, from nBaseCode, the push
// button's answer: a push button to the dialog manager whether enabled or
// not, the default one as its type says, still asking for Enter where
// nBaseCode does. Other windows answer nBaseCode.
UINT FamilyDlgCode(const CZezuriZI2& button, UINT nBaseCode);

// BM_SETSTYLE for a window of either family: the type becomes the family's
// default or plain member as wParam asks, the rest of the style stays, and
// the look changes as for a push button. FALSE, and nothing done, for a
// window of neither family.
BOOL SetFamilyStyle(CZezuriZI2& button, WPARAM wParam);

// What f answers, with the last error left as it was before. The system's
// button leaves it alone where the framework clears it (its look-up of the
// current message reads thread-local storage, which sets it to 0).
template <class F>
auto KeepingLastError(F f) -> decltype(f())
{
    const DWORD dwError = ::GetLastError();
    const auto result = f();
    ::SetLastError(dwError);
    return result;
}
