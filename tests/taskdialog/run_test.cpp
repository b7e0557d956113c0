// The default task dialog running modally: the real dialog, driven by real
// messages from inside its own loop, ends with the id its input asks for.
#include <afxwin.h>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "../app/input_script.h"
#include "modal_script.h"
#include "resource.h"
#include "taskdialogqk.h"

namespace {

// This one text is both the caption given to the dialog and the caption the key script is told to
// type into, so the two must stay equal. Keep it under 64 characters, the buffer ShowsTheTemplate
// reads it back into.
const char kTitle[] = "ZezuriZI CTaskDialogQK Demo";

int RunDefaultDialog()
{
    CTaskDialogQK dlg(nullptr, nullptr, kTitle, "instruction", "content", TDCBF_YES_BUTTON | TDCBF_NO_BUTTON,
                      MAKEINTRESOURCE(IDB_PICTURE));
    return static_cast<int>(dlg.DoModal());
}

int RunDefaultDialog(std::function<void(HWND)> action)
{
    // The script must exist before the modal call, which returns only when the dialog has ended;
    // the action itself has to cause that end.
    zz::ModalScript script(std::move(action));
    const int result = RunDefaultDialog();
    EXPECT_TRUE(script.Finished()) << "the steps did not all run";
    return result;
}

// BM_CLICK is sent, not posted, so the button has handled the click by the time this returns.
void Click(HWND dlg, int id) { SendMessageA(GetDlgItem(dlg, id), BM_CLICK, 0, 0); }

struct RunCase {
    const char* name;
    std::function<void(HWND)> action;
    int result;
};

class TaskDialogRun : public ::testing::TestWithParam<RunCase> {};

TEST_P(TaskDialogRun, EndsWith)
{
    EXPECT_EQ(GetParam().result, RunDefaultDialog(GetParam().action));
}

INSTANTIATE_TEST_SUITE_P(
    Input, TaskDialogRun,
    ::testing::Values(
        RunCase{"Escape",
                [](HWND dlg) {
                    // Keys are posted so that they pass through the modal loop, where dialog keys
                    // are translated; a sent WM_KEYDOWN would go straight to the control. In the
                    // key-up, 0xC0000001 is a repeat count of 1 plus the previous-state and
                    // transition bits.
                    PostMessageA(zz::ModalScript::KeyTarget(dlg), WM_KEYDOWN, VK_ESCAPE, 1);
                    PostMessageA(zz::ModalScript::KeyTarget(dlg), WM_KEYUP, VK_ESCAPE, 0xC0000001);
                },
                IDCANCEL},
        RunCase{"CloseBox", [](HWND dlg) { PostMessageA(dlg, WM_SYSCOMMAND, SC_CLOSE, 0); }, IDCANCEL},
        RunCase{"Yes", [](HWND dlg) { Click(dlg, IDYES); }, IDYES},
        RunCase{"No", [](HWND dlg) { Click(dlg, IDNO); }, IDNO},
        RunCase{"Command3", [](HWND dlg) { PostMessageA(dlg, WM_COMMAND, 3, 0); }, 3},
        RunCase{"Command5", [](HWND dlg) { PostMessageA(dlg, WM_COMMAND, 5, 0); }, 5}),
    [](const ::testing::TestParamInfo<RunCase>& info) { return std::string(info.param.name); });

// Real keys: Enter presses the push button that has the focus, Yes when the
// dialog opens and No after a Tab, as on Windows; the template has no
// default push button.
TEST(TaskDialogRun, EnterPressesTheFocusedButton)
{
    const struct {
        std::vector<WORD> keys;
        int result;
    } cases[] = {{{VK_RETURN}, IDYES}, {{VK_TAB, VK_RETURN}, IDNO}};
    for (const auto& c : cases) {
        // Built before the dialog exists, since RunDefaultDialog blocks until the typed keys have
        // closed it.
        zz::InputScript script(zz::InputScript::TypeInto(kTitle, c.keys));
        EXPECT_EQ(c.result, RunDefaultDialog()) << c.keys.size() << " keys";
        EXPECT_TRUE(script.Finished());
    }
}

TEST(TaskDialogRun, ShowsTheTemplate)
{
    HWND seen = nullptr;
    char caption[64] = {};
    bool yes = false, no = false, picture = false;
    RunDefaultDialog([&](HWND dlg) {
        seen = dlg;
        GetWindowTextA(dlg, caption, sizeof caption);
        yes = IsWindowVisible(GetDlgItem(dlg, IDYES)) != FALSE;
        no = IsWindowVisible(GetDlgItem(dlg, IDNO)) != FALSE;
        picture = SendDlgItemMessageA(dlg, 254, STM_GETIMAGE, IMAGE_BITMAP, 0) != 0;
        // The click ends the dialog, so whatever is read from its controls has to be read before
        // this line.
        Click(dlg, IDNO);
    });
    // Stays null if the step did not run, and the comparisons below would then have nothing to
    // judge.
    ASSERT_NE(nullptr, seen);
    EXPECT_STREQ(kTitle, caption);
    EXPECT_TRUE(yes);
    EXPECT_TRUE(no);
    EXPECT_TRUE(picture);
}

}  // namespace
