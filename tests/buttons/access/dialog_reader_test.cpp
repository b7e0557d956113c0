// A screen reader's view of the task dialogs: the demo's first dialog, whose
// decoration statics are read through the system's own objects, and a
// command link of TaskDialogIndirectQK, read by a reader of its own thread.
#include <afxwin.h>
#include <gtest/gtest.h>
#include <oleacc.h>

#include <string>
#include <thread>

#include "modal_script.h"
#include "resource.h"
#include "taskdialogindirectqk.h"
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

const int kLinkId = 101;

// What a reader on its own thread hears of the dialog's command link; the
// dialog's thread answers from its modal loop meanwhile.
struct LinkReading {
    std::thread reader;
    std::wstring strName, strDescription, strShortcut;
};

std::wstring Text(HRESULT (STDMETHODCALLTYPE IAccessible::*pfn)(VARIANT, BSTR*), IAccessible* p)
{
    VARIANT self;
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR bstr = NULL;
    (p->*pfn)(self, &bstr);
    const std::wstring s = bstr ? std::wstring(bstr, ::SysStringLen(bstr)) : std::wstring();
    ::SysFreeString(bstr);
    return s;
}

void ReadLink(HWND hDlg, LinkReading* pReading)
{
    ::CoInitializeEx(NULL, COINIT_MULTITHREADED);
    IAccessible* p = NULL;
    if (SUCCEEDED(::AccessibleObjectFromWindow(::GetDlgItem(hDlg, kLinkId), OBJID_CLIENT, IID_IAccessible,
                                               reinterpret_cast<void**>(&p)))) {
        pReading->strName = Text(&IAccessible::get_accName, p);
        pReading->strDescription = Text(&IAccessible::get_accDescription, p);
        pReading->strShortcut = Text(&IAccessible::get_accKeyboardShortcut, p);
        p->Release();
    }
    ::CoUninitialize();
    ::PostMessageW(hDlg, TDM_CLICK_BUTTON, IDCANCEL, 0);
}

HRESULT CALLBACK StartReader(HWND hDlg, UINT uNotification, WPARAM, LPARAM, LONG_PTR lpRefData)
{
    if (uNotification == TDN_CREATED) {
        LinkReading* pReading = reinterpret_cast<LinkReading*>(lpRefData);
        pReading->reader = std::thread(ReadLink, hDlg, pReading);
    }
    return S_OK;
}

// Greek and Cyrillic, outside the ANSI code page, which would turn them
// into '?'.
TEST(DialogReaderTest, ACommandLinkIsReadIntact)
{
    const TASKDIALOG_BUTTON link = {kLinkId, L"&\u0416\u0443\u043a \u03a9\n\u03a9\u03bc\u03ad\u03b3\u03b1 note"};
    LinkReading reading;
    TASKDIALOGCONFIG config = {};
    config.cbSize = sizeof config;
    config.pszMainInstruction = L"Readers";
    config.pButtons = &link;
    config.cButtons = 1;
    config.dwCommonButtons = TDCBF_CANCEL_BUTTON;
    config.dwFlags = TDF_USE_COMMAND_LINKS;
    config.pfCallback = StartReader;
    config.lpCallbackData = reinterpret_cast<LONG_PTR>(&reading);
    int nButton = 0;
    EXPECT_EQ(S_OK, TaskDialogIndirectQK(&config, &nButton, NULL, NULL));
    ASSERT_TRUE(reading.reader.joinable());
    reading.reader.join();
    EXPECT_EQ(IDCANCEL, nButton);
    EXPECT_EQ(L"\u0416\u0443\u043a \u03a9", reading.strName);
    EXPECT_EQ(L"\u03a9\u03bc\u03ad\u03b3\u03b1 note", reading.strDescription);
    EXPECT_EQ(L"Alt+\u0416", reading.strShortcut);
}

}  // namespace
