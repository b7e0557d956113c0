// The messages of the command-link and split-button types, sent to the
// system's Button of that type and to ours ("CZezuriZI2_Task" for command
// links, "CZezuriZI2_Menu" for split buttons): each case must leave the same
// answers (return values, GetLastError, what comes back through the
// arguments) and the same messages to the button and its parent.
// The sequences leave out WM_TIMER: our buttons run a 50 ms timer of their
// own, which the system's button has not.
#include <windows.h>
#include <commctrl.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

// What a case leaves: the answers it wrote down and the messages recorded.
struct Trace {
    std::string answers;
    std::string messages;
};

Trace* g_pTrace = nullptr;
HWND g_hButton = nullptr;

void Note(const char* pszFormat, ...)
{
    char sz[256];
    va_list args;
    va_start(args, pszFormat);
    vsnprintf(sz, sizeof sz, pszFormat, args);
    va_end(args);
    if (g_pTrace)
        g_pTrace->answers += std::string(sz) + "; ";
}

std::string Narrow(const wchar_t* psz, size_t n)
{
    std::string s;
    char sz[8];
    for (size_t i = 0; i < n; ++i) {
        if (psz[i] >= 32 && psz[i] < 127) {
            s += static_cast<char>(psz[i]);
        } else {
            snprintf(sz, sizeof sz, "\\u%04x", psz[i]);
            s += sz;
        }
    }
    return s;
}

// The message names a sequence shows; any other message shows as a number.
std::string NameOf(UINT msg, WPARAM wParam, LPARAM lParam)
{
    char sz[64];
    switch (msg) {
    case WM_NOTIFY: {
        const NMHDR* p = reinterpret_cast<const NMHDR*>(lParam);
        if (p->code == BCN_DROPDOWN) {
            const NMBCDROPDOWN* pd = reinterpret_cast<const NMBCDROPDOWN*>(lParam);
            snprintf(sz, sizeof sz, "WM_NOTIFY(BCN_DROPDOWN id=%u self=%d rc=%ld,%ld,%ld,%ld)",
                     static_cast<unsigned>(p->idFrom), p->hwndFrom == g_hButton, pd->rcButton.left,
                     pd->rcButton.top, pd->rcButton.right, pd->rcButton.bottom);
        } else {
            snprintf(sz, sizeof sz, "WM_NOTIFY(%d)", static_cast<int>(p->code));
        }
        return sz;
    }
    case WM_COMMAND:
        snprintf(sz, sizeof sz, "WM_COMMAND(%u,%u)", LOWORD(wParam), HIWORD(wParam));
        return sz;
    case BCM_SETDROPDOWNSTATE:
        snprintf(sz, sizeof sz, "BCM_SETDROPDOWNSTATE(%d)", static_cast<int>(wParam));
        return sz;
    case WM_STYLECHANGING:
        return "WM_STYLECHANGING";
    case WM_STYLECHANGED:
        return "WM_STYLECHANGED";
    case WM_GETTEXT:
        return "WM_GETTEXT";
    case WM_GETTEXTLENGTH:
        return "WM_GETTEXTLENGTH";
    case WM_GETDLGCODE:
        return "WM_GETDLGCODE";
    case WM_SETFOCUS:
        return "WM_SETFOCUS";
    case WM_KILLFOCUS:
        return "WM_KILLFOCUS";
    case WM_CAPTURECHANGED:
        return "WM_CAPTURECHANGED";
    default:
        snprintf(sz, sizeof sz, "0x%04x", msg);
        return sz;
    }
}

void Record(const char* pszWho, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (!g_pTrace || msg == WM_TIMER)
        return;
    g_pTrace->messages += std::string(pszWho) + NameOf(msg, wParam, lParam) + " ";
}

WNDPROC g_pfnButtonProc = nullptr;

LRESULT CALLBACK RecordButton(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    Record("", msg, wParam, lParam);
    return CallWindowProcA(g_pfnButtonProc, hwnd, msg, wParam, lParam);
}

LRESULT CALLBACK ParentProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_NOTIFY || msg == WM_COMMAND)
        Record("parent:", msg, wParam, lParam);
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

// One case: what it does to a button of the type, writing its answers down
// with Note.
struct Case {
    const char* name;
    std::function<void(HWND)> run;
};

// ---- answers ----

void Answer(const char* pszWhat, LRESULT lr)
{
    Note("%s=%ld err=%lu", pszWhat, static_cast<long>(lr), GetLastError());
}

LRESULT Send(HWND h, UINT msg, WPARAM wParam, LPARAM lParam)
{
    SetLastError(0xDEAD);
    return SendMessageW(h, msg, wParam, lParam);
}

void GetNote(HWND h, DWORD cch, bool bNullBuffer = false, bool bNullSize = false)
{
    wchar_t buf[64];
    for (wchar_t& c : buf)
        c = L'#';
    DWORD n = cch;
    const LRESULT lr = Send(h, BCM_GETNOTE, bNullSize ? 0 : reinterpret_cast<WPARAM>(&n),
                            bNullBuffer ? 0 : reinterpret_cast<LPARAM>(buf));
    const DWORD err = GetLastError();
    size_t shown = 0;
    while (shown < 64 && buf[shown] != L'#')
        ++shown;
    Note("GETNOTE(%lu%s%s)=%ld err=%lu n=%lu buf='%s'", cch, bNullBuffer ? ",nobuf" : "", bNullSize ? ",nosize" : "",
         static_cast<long>(lr), err, n, Narrow(buf, shown).c_str());
}

void SetNote(HWND h, const wchar_t* psz, bool bAnsiSend = false)
{
    SetLastError(0xDEAD);
    const LRESULT lr = bAnsiSend ? SendMessageA(h, BCM_SETNOTE, 0, reinterpret_cast<LPARAM>(psz))
                                 : SendMessageW(h, BCM_SETNOTE, 0, reinterpret_cast<LPARAM>(psz));
    Answer("SETNOTE", lr);
}

void NoteLength(HWND h) { Answer("GETNOTELENGTH", Send(h, BCM_GETNOTELENGTH, 0, 0)); }

void DlgCode(HWND h) { Answer("GETDLGCODE", Send(h, WM_GETDLGCODE, 0, 0)); }

void Style(HWND h) { Note("type=0x%lx", GetWindowLongA(h, GWL_STYLE) & 0x0F); }

void SetStyle(HWND h, WPARAM style, LPARAM redraw)
{
    Answer("BM_SETSTYLE", Send(h, BM_SETSTYLE, style, redraw));
    Style(h);
    DlgCode(h);
}

void Text(HWND h)
{
    char sz[64] = "";
    GetWindowTextA(h, sz, sizeof sz);
    Note("text='%s'", sz);
}

const Case kCommandLinkCases[] = {
    {"NoNoteYet", [](HWND h) {
         NoteLength(h);
         GetNote(h, 10);
         GetNote(h, 0);
     }},
    {"NoteRoundTrip", [](HWND h) {
         SetNote(h, L"note text");
         NoteLength(h);
         GetNote(h, 64);
         GetNote(h, 10);
         Text(h);
     }},
    {"BufferTooShort", [](HWND h) {
         SetNote(h, L"note text");
         GetNote(h, 9);
         GetNote(h, 4);
         GetNote(h, 1);
         GetNote(h, 0);
     }},
    {"MissingArguments", [](HWND h) {
         SetNote(h, L"abc");
         GetNote(h, 10, true);
         GetNote(h, 0, true);
         GetNote(h, 10, false, true);
     }},
    {"NullAndEmptyNotes", [](HWND h) {
         SetNote(h, L"abc");
         SetNote(h, nullptr);
         NoteLength(h);
         GetNote(h, 10);
         GetNote(h, 0);
         SetNote(h, L"");
         NoteLength(h);
         GetNote(h, 1);
     }},
    {"NoteOutsideTheAnsiCodePage", [](HWND h) {
         SetNote(h, L"A\u00df\u03a9\U0001F600z");
         NoteLength(h);
         GetNote(h, 64);
         SetNote(h, L"\u4e2d\u6587", true);
         GetNote(h, 64);
         Text(h);
     }},
    {"NoteWithLineBreaks", [](HWND h) {
         SetNote(h, L"one\ntwo");
         NoteLength(h);
         GetNote(h, 64);
         Text(h);
     }},
    {"Shield", [](HWND h) {
         Answer("SETSHIELD", Send(h, BCM_SETSHIELD, 0, TRUE));
         Answer("SETSHIELD", Send(h, BCM_SETSHIELD, 0, FALSE));
     }},
    {"DefaultFromCreation", [](HWND h) {
         Style(h);
         DlgCode(h);
     }},
    {"SetStyleKeepsTheFamily", [](HWND h) {
         SetStyle(h, BS_DEFPUSHBUTTON, TRUE);
         SetStyle(h, BS_PUSHBUTTON, FALSE);
         SetStyle(h, BS_PUSHBUTTON, FALSE);
         SetStyle(h, BS_DEFCOMMANDLINK, FALSE);
         SetStyle(h, BS_COMMANDLINK, TRUE);
     }},
    {"IdealSizeWithoutSize", [](HWND h) { Answer("GETIDEALSIZE", Send(h, BCM_GETIDEALSIZE, 0, 0)); }},
};

class Conformance : public ::testing::Test
{
protected:
    void SetUp() override
    {
        WNDCLASSA wc = {};
        wc.lpfnWndProc = ParentProc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = "ZzConformanceParent";
        RegisterClassA(&wc);
        m_hParent = CreateWindowExA(0, wc.lpszClassName, "", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200, nullptr, nullptr,
                                    wc.hInstance, nullptr);
        ASSERT_NE(nullptr, m_hParent);
    }
    void TearDown() override { DestroyWindow(m_hParent); }

    // The case run on a fresh window of the class and type.
    Trace Run(const char* pszClass, DWORD dwType, const Case& c)
    {
        Trace trace;
        g_hButton = CreateWindowExA(0, pszClass, "&Title", WS_CHILD | WS_VISIBLE | WS_TABSTOP | dwType, 10, 10, 200,
                                    50, m_hParent, reinterpret_cast<HMENU>(42), GetModuleHandleA(nullptr), nullptr);
        EXPECT_NE(nullptr, g_hButton) << pszClass;
        if (!g_hButton)
            return trace;
        g_pfnButtonProc = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrA(g_hButton, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(RecordButton)));
        g_pTrace = &trace;
        c.run(g_hButton);
        g_pTrace = nullptr;
        DestroyWindow(g_hButton);
        g_hButton = nullptr;
        return trace;
    }

    void Compare(const char* pszOurs, DWORD dwType, const Case* pCases, size_t nCases)
    {
        for (size_t i = 0; i < nCases; ++i) {
            SCOPED_TRACE(std::string(pCases[i].name) + " type " + std::to_string(dwType));
            const Trace system = Run("Button", dwType, pCases[i]);
            const Trace ours = Run(pszOurs, dwType, pCases[i]);
            EXPECT_EQ(system.answers, ours.answers);
            EXPECT_EQ(system.messages, ours.messages);
        }
    }

    HWND m_hParent = nullptr;
};

TEST_F(Conformance, CommandLinks)
{
    for (DWORD dwType : {BS_COMMANDLINK, BS_DEFCOMMANDLINK})
        Compare("CZezuriZI2_Task", dwType, kCommandLinkCases, sizeof kCommandLinkCases / sizeof kCommandLinkCases[0]);
}

}  // namespace
