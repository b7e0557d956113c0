// The application object and the entry point.
#include <afxwin.h>
#include <gtest/gtest.h>

#include <string>

namespace {

// An application scripted by two flags: m_bInit is the answer of InitInstance, and m_bPostQuit
// makes the message loop end at once. The counters tell which stages AfxWinMain went through.
class CTestApp : public CWinApp {
public:
    BOOL m_bInit = FALSE;
    BOOL m_bPostQuit = FALSE;
    int m_nRuns = 0;
    int m_nExits = 0;

    BOOL InitInstance() override
    {
        // The quit message is queued before Run starts, so the loop finds it and returns 5 without
        // needing a window.
        if (m_bPostQuit)
            PostQuitMessage(5);
        return m_bInit;
    }
    int Run() override
    {
        ++m_nRuns;
        return CWinApp::Run();
    }
    int ExitInstance() override
    {
        ++m_nExits;
        // The added 100 proves that the exit code passed through here: 0 becomes 100 after a
        // failed init, and 5 becomes 105 after a run.
        return CWinApp::ExitInstance() + 100;
    }
};

TEST(App, EntryPointSkipsTheLoopWhenInitFails)
{
    CTestApp app;
    ASSERT_EQ(&app, AfxGetApp());
    const HINSTANCE hInst = GetModuleHandleA(NULL);
    EXPECT_EQ(100, AfxWinMain(hInst, NULL, const_cast<LPSTR>(""), SW_SHOW));
    EXPECT_EQ(0, app.m_nRuns);
    EXPECT_EQ(1, app.m_nExits);
    EXPECT_EQ(hInst, app.m_hInstance);
    EXPECT_EQ(hInst, AfxGetResourceHandle());

    app.m_bInit = TRUE;
    app.m_bPostQuit = TRUE;
    EXPECT_EQ(105, AfxWinMain(hInst, NULL, const_cast<LPSTR>(""), SW_SHOW));
    EXPECT_EQ(1, app.m_nRuns);
    EXPECT_EQ(2, app.m_nExits);
}

TEST(App, DefaultNameIsTheExecutables)
{
    CTestApp app;
    // The expected name is that of the test binary, so renaming the executable breaks this check
    // and the message box test below.
    EXPECT_STREQ("mfc_window_test", app.m_pszAppName);
    CWinApp named("Named");
    EXPECT_STREQ("Named", named.m_pszAppName);
    EXPECT_EQ(&app, AfxGetApp());  // the first one stays the application
}

// A message box's caption, read from inside its own loop.
std::string g_caption;

void CALLBACK CloseMessageBox(HWND, UINT, UINT_PTR idEvent, DWORD)
{
    // The timer can fire before the box is up: wait for a dialog-class window.
    const HWND hBox = GetActiveWindow();
    char cls[16] = "";
    // Returning early leaves the timer alive, so the check is repeated at the next tick.
    if (!hBox || !GetClassNameA(hBox, cls, sizeof cls) || lstrcmpA(cls, "#32770") != 0)
        return;
    // From here on the box is known to be up; ending the timer first keeps a later tick from
    // posting a second answer.
    KillTimer(NULL, idEvent);
    char text[64] = "";
    GetWindowTextA(hBox, text, sizeof text);
    g_caption = text;
    // This is the command a press of OK would send, so the box closes and MessageBox returns IDOK.
    // The caption is copied before that, while the window still exists.
    PostMessageA(hBox, WM_COMMAND, IDOK, 0);
}

TEST(App, MessageBoxWithoutCaptionShowsTheAppName)
{
    CTestApp app;
    CWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, NULL, "", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, NULL, NULL));
    // MessageBox blocks, so the timer has to be set beforehand; the box's own loop dispatches it.
    // Without a window the system picks the timer's ID, which the callback gets as idEvent.
    SetTimer(NULL, 0, 20, CloseMessageBox);
    EXPECT_EQ(IDOK, wnd.MessageBox("Hello"));
    EXPECT_EQ("mfc_window_test", g_caption);
    wnd.DestroyWindow();
}

TEST(App, MainWindowPointerDiesWithItsObject)
{
    CTestApp app;
    {
        // No window is ever created for this object, so it must be the CWnd destructor that clears
        // m_pMainWnd at the end of the scope.
        CWnd wnd;
        app.m_pMainWnd = &wnd;
        EXPECT_EQ(&wnd, AfxGetMainWnd());
    }
    EXPECT_EQ(nullptr, app.m_pMainWnd);
}

}  // namespace
