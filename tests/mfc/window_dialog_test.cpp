// Modal dialogs, scripted from inside: OnInitDialog posts the input that
// ends them, and the tests look at what DoModal answers.
#include <afxpriv.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "window_templates.h"

namespace {

enum class Script { None, Escape, Enter, CloseBox, ClickOther, EndWith42 };

// A dialog that ends itself: the test sets m_script before DoModal, OnInitDialog notes the caption
// and the owner's state and then plays the script. The recorded members stay readable after the
// run, when the window is gone.
class CScriptedDialog : public CDialog {
public:
    using CDialog::CDialog;
    Script m_script = Script::None;
    CString m_caption;
    BOOL m_bOwnerEnabled = TRUE;
    HWND m_hWndOwner = NULL;
    int m_nInits = 0;

    BOOL OnInitDialog() override
    {
        ++m_nInits;
        // The base call comes first because it does the first data exchange; the scripted ending
        // must follow it.
        CDialog::OnInitDialog();
        GetWindowText(m_caption);
        // The owner's state has to be sampled while the dialog is up, since DoModal enables the
        // owner again before it returns.
        if (m_hWndOwner)
            m_bOwnerEnabled = ::IsWindowEnabled(m_hWndOwner);
        // Keys are aimed at the OK button, a child, as real keyboard input would be. They are
        // posted, so the dialog's loop handles them after OnInitDialog has returned.
        const HWND hFocus = ::GetDlgItem(m_hWnd, IDOK);
        switch (m_script) {
        case Script::Escape:
            ::PostMessageA(hFocus, WM_KEYDOWN, VK_ESCAPE, 0);
            break;
        case Script::Enter:
            ::PostMessageA(hFocus, WM_KEYDOWN, VK_RETURN, 0);
            break;
        case Script::CloseBox:
            // This is the command that the close box in the title bar produces; the dialog has to
            // turn it into IDCANCEL.
            PostMessage(WM_SYSCOMMAND, SC_CLOSE, 0);
            break;
        // The button answers BM_CLICK by notifying its parent, and the message map takes that to
        // the OnOther of the class that owns the map.
        case Script::ClickOther:
            ::PostMessageA(::GetDlgItem(m_hWnd, 1001), BM_CLICK, 0, 0);
            break;
        case Script::EndWith42:
            // Ends the dialog before its loop has handled any input; DoModal must still answer 42.
            EndDialog(42);
            break;
        case Script::None:
            break;
        }
        // TRUE leaves it to the dialog manager to set the initial focus.
        return TRUE;
    }

protected:
    afx_msg void OnOther() { EndDialog(1001); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CScriptedDialog, CDialog)
    ON_BN_CLICKED(1001, OnOther)
END_MESSAGE_MAP()

struct ScriptCase {
    Script script;
    INT_PTR expected;
};

TEST(Dialog, ResourceDialogEndsAsScripted)
{
    const ScriptCase cases[] = {
        {Script::Escape, IDCANCEL}, {Script::Enter, IDOK}, {Script::CloseBox, IDCANCEL},
        {Script::ClickOther, 1001}, {Script::EndWith42, 42},
    };
    // Each case gets a new object, so captions and counters cannot carry over. The case's number
    // is printed on failure to tell which script went wrong.
    for (const ScriptCase& c : cases) {
        CScriptedDialog dlg(100);
        dlg.m_script = c.script;
        EXPECT_EQ(c.expected, dlg.DoModal()) << static_cast<int>(c.script);
        EXPECT_STREQ("Resource dialog", dlg.m_caption);
        EXPECT_EQ(nullptr, dlg.m_hWnd);
    }
}

TEST(Dialog, InMemoryTemplateEndsAsScripted)
{
    // The writer is declared outside the loop, so the template's memory stays valid through each
    // DoModal that uses it.
    const zz::TemplateWriter t = zz::OkCancelTemplate("Memory dialog");
    const ScriptCase cases[] = {{Script::Escape, IDCANCEL}, {Script::CloseBox, IDCANCEL}, {Script::EndWith42, 42}};
    for (const ScriptCase& c : cases) {
        CScriptedDialog dlg;
        // The default constructor names no template; this call supplies it and has to come before
        // DoModal.
        ASSERT_TRUE(dlg.InitModalIndirect(t.Get()));
        dlg.m_script = c.script;
        EXPECT_EQ(c.expected, dlg.DoModal());
        EXPECT_STREQ("Memory dialog", dlg.m_caption);
        // One run has to initialise once, also when the template comes from memory.
        EXPECT_EQ(1, dlg.m_nInits);
    }
}

TEST(Dialog, OwnerIsDisabledDuringTheRun)
{
    CWnd owner;
    ASSERT_TRUE(owner.CreateEx(0, NULL, "owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 100, 100, NULL, NULL));
    CScriptedDialog dlg(100, &owner);
    // Given to the dialog so that OnInitDialog can sample the owner from inside the run, where it
    // must be disabled.
    dlg.m_hWndOwner = owner.m_hWnd;
    dlg.m_script = Script::Escape;
    EXPECT_EQ(IDCANCEL, dlg.DoModal());
    EXPECT_FALSE(dlg.m_bOwnerEnabled);
    // The owner must be usable again once DoModal has returned.
    EXPECT_TRUE(owner.IsWindowEnabled());
    owner.DestroyWindow();
}

TEST(Dialog, MinusOneWhenItCannotBeCreated)
{
    // Four failures share the answer -1: resource 555, resource 101, an object without a template,
    // and one whose NULL template was refused. After the refusal the object is as empty as
    // noTemplate, so DoModal fails in the same way.
    CScriptedDialog missing(555);
    EXPECT_EQ(-1, missing.DoModal());
    CScriptedDialog broken(101);
    EXPECT_EQ(-1, broken.DoModal());
    EXPECT_EQ(nullptr, broken.m_hWnd);
    CScriptedDialog noTemplate;
    EXPECT_EQ(-1, noTemplate.DoModal());
    CScriptedDialog nullTemplate;
    EXPECT_FALSE(nullTemplate.InitModalIndirect(static_cast<LPCDLGTEMPLATE>(NULL)));
    EXPECT_EQ(-1, nullTemplate.DoModal());
}

// A second DoModal of the running dialog fails and leaves the run alone.
class CReenteredDialog : public CScriptedDialog {
public:
    // The posted click on button 1001 leads to this class's OnOther, which makes the nested call.
    CReenteredDialog() : CScriptedDialog(100) { m_script = Script::ClickOther; }
    INT_PTR m_nInner = 0;
    BOOL m_bAliveAfter = FALSE;

protected:
    afx_msg void OnOther()
    {
        // Runs inside the outer DoModal's loop. The inner call has to return -1 without a second
        // OnInitDialog, so m_nInits stays 1, and without destroying the window.
        m_nInner = DoModal();
        m_bAliveAfter = ::IsWindow(m_hWnd);
        // The outer run still works after the refused call, so this 42 becomes its answer.
        EndDialog(42);
    }
    DECLARE_MESSAGE_MAP()
};

// The same ID is mapped again here. The derived map is searched first, so this OnOther runs; the
// base's would end the dialog with 1001.
BEGIN_MESSAGE_MAP(CReenteredDialog, CScriptedDialog)
    ON_BN_CLICKED(1001, OnOther)
END_MESSAGE_MAP()

TEST(Dialog, SecondRunOfARunningDialogFails)
{
    CReenteredDialog dlg;
    EXPECT_EQ(42, dlg.DoModal());
    EXPECT_EQ(-1, dlg.m_nInner);
    EXPECT_TRUE(dlg.m_bAliveAfter);
    EXPECT_EQ(1, dlg.m_nInits);
    EXPECT_EQ(nullptr, dlg.m_hWnd);
}

// --- data exchange ---

class CBoundDialog : public CScriptedDialog {
public:
    // EndWith42 ends the dialog from within the base's OnInitDialog, so no input is needed. The
    // window lasts until creation has unwound, which lets the derived OnInitDialog go on using it.
    CBoundDialog() : CScriptedDialog(100) { m_script = Script::EndWith42; }
    CButton m_other;
    int m_nBindId = 1001;
    BOOL m_bSecond = FALSE;
    HWND m_hWndOther = NULL;

    BOOL OnInitDialog() override
    {
        CScriptedDialog::OnInitDialog();
        // CDialog::OnInitDialog has already done one exchange, so this is the second. DDX_Control
        // must accept that m_other is attached by now instead of subclassing the control again.
        m_bSecond = UpdateData(FALSE);
        m_hWndOther = ::GetDlgItem(m_hWnd, 1001);
        return TRUE;
    }
    // The control's ID is a member so that a test can point the exchange at a control that does
    // not exist.
    void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, m_nBindId, m_other); }
};

TEST(DataExchange, ControlIsBoundOnce)
{
    CBoundDialog dlg;
    EXPECT_EQ(42, dlg.DoModal());
    EXPECT_TRUE(dlg.m_bSecond);
    EXPECT_NE(nullptr, dlg.m_hWndOther);
    EXPECT_EQ(nullptr, dlg.m_other.m_hWnd);  // detached with its window

    // A control the dialog lacks fails the exchange, and the dialog with it.
    CBoundDialog missing;
    // No control has this ID, so the exchange fails during initialisation and DoModal answers -1
    // instead of the scripted 42.
    missing.m_nBindId = 4242;
    EXPECT_EQ(-1, missing.DoModal());
}

TEST(DataExchange, BoundObjectIsThePermanentOne)
{
    class CCheck : public CBoundDialog {
    public:
        CWnd* m_pFound = nullptr;
        BOOL OnInitDialog() override
        {
            CBoundDialog::OnInitDialog();
            // GetDlgItem looks the window up in the handle map, where the permanent m_other must
            // win over a new temporary wrapper. The base call has to come first, as it does the
            // binding.
            m_pFound = GetDlgItem(1001);
            return TRUE;
        }
    } dlg;
    EXPECT_EQ(42, dlg.DoModal());
    EXPECT_EQ(&dlg.m_other, dlg.m_pFound);
}

// --- the control-container hook ---

class CReplacingManager : public COccManager {
public:
    // Both pointers lead to locals of the test, which reads the results through them after handing
    // the manager over. The manager must therefore not be used once those locals are gone.
    int* m_pnCalls;
    HGLOBAL* m_phLast;
    CReplacingManager(int* pnCalls, HGLOBAL* phLast) : m_pnCalls(pnCalls), m_phLast(phLast) {}

    const DLGTEMPLATE* PreCreateDialog(_AFX_OCC_DIALOG_INFO* pInfo, const DLGTEMPLATE* pOrig) override
    {
        ++*m_pnCalls;
        // The base manager gets the first say, and its result is what the copy is made from.
        const DLGTEMPLATE* pBase = COccManager::PreCreateDialog(pInfo, pOrig);
        CDialogTemplate copy(pBase);
        if (!copy.SetFont("Tahoma", 11))
            return pBase;
        // Detach takes the memory away from the copy, whose destructor would otherwise free the
        // template on return.
        HGLOBAL h = copy.Detach();
        *m_phLast = h;
        // Storing the block here hands it to the creating code, which the test expects to free it.
        // Using the handle as an address holds for fixed global memory.
        pInfo->m_pNewTemplate = static_cast<DLGTEMPLATE*>(h);
        return pInfo->m_pNewTemplate;
    }
};

class CFontProbe : public CScriptedDialog {
public:
    using CScriptedDialog::CScriptedDialog;
    CString m_face;
    BOOL OnInitDialog() override
    {
        // The structure starts zeroed: if the dialog has no font set, GetObjectA fails and m_face
        // ends up empty instead of holding rubbish.
        LOGFONTA lf = {};
        GetObjectA(reinterpret_cast<HFONT>(SendMessage(WM_GETFONT)), sizeof lf, &lf);
        m_face = lf.lfFaceName;
        return CScriptedDialog::OnInitDialog();
    }
};

TEST(ControlContainer, EveryDialogGoesThroughTheManager)
{
    int nCalls = 0;
    HGLOBAL hLast = NULL;
    AfxEnableControlContainer(new CReplacingManager(&nCalls, &hLast));

    CFontProbe fromResource(100);
    fromResource.m_script = Script::EndWith42;
    EXPECT_EQ(42, fromResource.DoModal());
    EXPECT_STREQ("Tahoma", fromResource.m_face);
    EXPECT_EQ(1, nCalls);
    // A size of 0 means that the handle is no longer valid, so the replaced template was released.
    EXPECT_EQ(0u, GlobalSize(hLast));  // freed after the creation

    const zz::TemplateWriter t = zz::OkCancelTemplate("Memory dialog");
    CFontProbe fromMemory;
    fromMemory.InitModalIndirect(t.Get());
    fromMemory.m_script = Script::EndWith42;
    EXPECT_EQ(42, fromMemory.DoModal());
    EXPECT_STREQ("Tahoma", fromMemory.m_face);
    EXPECT_EQ(2, nCalls);

    // There is no modal run to end here, so the script stays None and the test destroys the window
    // itself. The third call shows that Create passes through the manager too.
    CFontProbe modeless(100);
    ASSERT_TRUE(modeless.Create(100));
    EXPECT_STREQ("Tahoma", modeless.m_face);
    EXPECT_EQ(3, nCalls);
    modeless.DestroyWindow();

    // Also takes the replacing manager out of use before nCalls and hLast, which it points to, go
    // out of scope. The count then stays at 3 and the template's own font shows.
    AfxEnableControlContainer(NULL);  // the default manager from here on
    CFontProbe plain(100);
    plain.m_script = Script::EndWith42;
    EXPECT_EQ(42, plain.DoModal());
    EXPECT_STREQ("MS Sans Serif", plain.m_face);
    EXPECT_EQ(3, nCalls);
}

}  // namespace
