// Enter in a dialog of the framework, under real keys: a focused push button
// is pressed, as Windows' dialog manager does; with the focus on anything
// else Enter means the default id, or IDOK when there is none. The template
// has no default push button.
#include <afxwin.h>
#include <gtest/gtest.h>

#include <vector>

#include "../app/input_script.h"

namespace {

const char kTitle[] = "Enter dialog";

// Records every command; the push buttons end it with their ids.
class CEnterDialog : public CDialog {
public:
    struct Command {
        UINT nId, nCode;
    };
    std::vector<Command> m_commands;
    int m_nDefId = 0;

    CEnterDialog() : CDialog(102) {}

protected:
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        if (m_nDefId)
            SendMessage(DM_SETDEFID, m_nDefId);
        return TRUE;
    }
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        m_commands.push_back({LOWORD(wParam), HIWORD(wParam)});
        return CDialog::OnCommand(wParam, lParam);
    }
    afx_msg void OnFirst() { EndDialog(1001); }
    afx_msg void OnSecond() { EndDialog(1002); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CEnterDialog, CDialog)
    ON_BN_CLICKED(1001, OnFirst)
    ON_BN_CLICKED(1002, OnSecond)
END_MESSAGE_MAP()

struct EnterCase {
    const char* pszWhere;
    int nTabs;  // from the first tab stop, which has the focus at the start
    int nDefId;
    UINT nResult;
};

TEST(DialogEnter, PressesTheFocusedPushButtonElseTheDefault)
{
    const EnterCase cases[] = {
        {"the first push button", 0, 0, 1001},
        {"the second push button", 1, 0, 1002},
        {"the check box", 2, 0, IDOK},
        {"Cancel", 4, 0, IDCANCEL},
        {"a push button while another is the default", 0, 1002, 1001},
        {"the check box while a push button is the default", 2, 1002, 1002},
    };
    for (const EnterCase& c : cases) {
        SCOPED_TRACE(c.pszWhere);
        CEnterDialog dlg;
        dlg.m_nDefId = c.nDefId;
        std::vector<WORD> keys(c.nTabs, VK_TAB);
        keys.push_back(VK_RETURN);
        zz::InputScript script(zz::InputScript::TypeInto(kTitle, keys));
        EXPECT_EQ(c.nResult, static_cast<UINT>(dlg.DoModal()));
        EXPECT_TRUE(script.Finished());
        // One command, the click of the button Enter stands for.
        ASSERT_EQ(1u, dlg.m_commands.size());
        EXPECT_EQ(c.nResult, dlg.m_commands[0].nId);
        EXPECT_EQ(static_cast<UINT>(BN_CLICKED), dlg.m_commands[0].nCode);
    }
}

}  // namespace
