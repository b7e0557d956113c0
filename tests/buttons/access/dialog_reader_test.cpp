// A screen reader's view of the demo's first task dialog: its decoration
// statics are read through the system's own objects.
#include <afxwin.h>
#include <gtest/gtest.h>
#include <oleacc.h>

#include <string>

#include "modal_script.h"
#include "resource.h"
#include "taskdialogqk.h"

namespace {

// The name the system's client object of the child whose text is
// pszText tells; "(none)" when there is no such child.
std::string NameOfChild(HWND hDlg, const char* pszText)
{
    for (HWND h = ::GetWindow(hDlg, GW_CHILD); h; h = ::GetWindow(h, GW_HWNDNEXT)) {
        char szText[64] = {};
        ::GetWindowTextA(h, szText, sizeof szText);
        if (lstrcmpA(szText, pszText) != 0)
            continue;
        IAccessible* p = NULL;
        if (FAILED(::AccessibleObjectFromWindow(h, OBJID_CLIENT, IID_IAccessible, reinterpret_cast<void**>(&p))))
            return "(no object)";
        VARIANT self;
        self.vt = VT_I4;
        self.lVal = CHILDID_SELF;
        BSTR bstr = NULL;
        p->get_accName(self, &bstr);
        std::string s;
        for (UINT i = 0; bstr && i < ::SysStringLen(bstr); ++i)
            s += static_cast<char>(bstr[i]);
        ::SysFreeString(bstr);
        p->Release();
        return s;
    }
    return "(none)";
}

TEST(DialogReaderTest, TheInstructionAndContentAreReadAsTheyStand)
{
    CTaskDialogQK dlg(nullptr, nullptr, "ZezuriZI CTaskDialogQK Demo", "An instruction", "Some content",
                      TDCBF_YES_BUTTON | TDCBF_NO_BUTTON, MAKEINTRESOURCE(IDB_PICTURE));
    std::string strInstruction, strContent;
    zz::ModalScript script([&](HWND hDlg) {
        strInstruction = NameOfChild(hDlg, "An instruction");
        strContent = NameOfChild(hDlg, "Some content");
        ::PostMessageA(hDlg, WM_COMMAND, IDNO, 0);
    });
    EXPECT_EQ(IDNO, dlg.DoModal());
    EXPECT_TRUE(script.Finished()) << "the steps did not all run";
    EXPECT_EQ("An instruction", strInstruction);
    EXPECT_EQ("Some content", strContent);
}

}  // namespace
