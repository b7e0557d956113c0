// The messages of the command-link and split-button types, sent to the
// system's Button of that type and to ours ("CZezuriZI2_Task" for command
// links, "CZezuriZI2_Menu" for split buttons): each case must leave the same
// answers (return values, GetLastError, what comes back through the
// arguments) and the same messages to the button and its parent.
// The sequences leave out:
// - WM_TIMER: our buttons run a 50 ms timer of their own, which the
//   system's button has not;
// - the paints and everything sent while one runs (the label, the UI state,
//   the parent's custom draw): ours repaint at once where the system's
//   repaints later, and the other way round; pixels are compared elsewhere;
// - BM_SETSTATE, with which the system's button keeps its own pushed look
//   at a mouse press (ours keeps it in a member).
// Input messages have no error to report: their GetLastError is that of
// whichever call the handler made last, so only their results are compared.
// Of BM_GETSTATE only the bits a program reads are compared: the system's
// also carries a mark of its own for a mouse press (0x40), and the hot bit
// follows the pointer.
#include <windows.h>
#include <commctrl.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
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
// Real image lists, 8 x 8 and 20 x 10, told apart from other handles in the
// answers.
HIMAGELIST g_himlProbe = nullptr;
HIMAGELIST g_himlWide = nullptr;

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

// How deep the button is in paints at the moment.
int g_nPainting = 0;

bool IsPaint(UINT msg) { return msg == WM_PAINT || msg == WM_NCPAINT || msg == WM_ERASEBKGND; }

void Record(const char* pszWho, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (!g_pTrace || msg == WM_TIMER || msg == BM_SETSTATE || IsPaint(msg) || g_nPainting > 0)
        return;
    g_pTrace->messages += std::string(pszWho) + NameOf(msg, wParam, lParam) + " ";
}

WNDPROC g_pfnButtonProc = nullptr;

LRESULT CALLBACK RecordButton(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    Record("", msg, wParam, lParam);
    g_nPainting += IsPaint(msg);
    const LRESULT lr = CallWindowProcA(g_pfnButtonProc, hwnd, msg, wParam, lParam);
    g_nPainting -= IsPaint(msg);
    return lr;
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

// f with nothing recorded: for a push button's messages, not those of the
// types compared here (the system's button may draw at once in them, not
// in a paint).
template <class F>
void Unrecorded(F f)
{
    Trace* pTrace = g_pTrace;
    g_pTrace = nullptr;
    f();
    g_pTrace = pTrace;
}

// ---- what both families share ----

// The type is kept as created, and a DEF type is the default, enabled or
// not.
void DefaultFromCreation(HWND h)
{
    Style(h);
    DlgCode(h);
    Unrecorded([h] { EnableWindow(h, FALSE); });
    DlgCode(h);
}

// The dialog manager asks for BS_PUSHBUTTON and BS_DEFPUSHBUTTON; a program
// may name the family's types.
std::function<void(HWND)> SetStyleKeepsTheFamily(DWORD dwPlain, DWORD dwDefault)
{
    return [=](HWND h) {
        SetStyle(h, BS_DEFPUSHBUTTON, TRUE);
        SetStyle(h, BS_PUSHBUTTON, FALSE);
        SetStyle(h, BS_PUSHBUTTON, FALSE);
        SetStyle(h, dwDefault, FALSE);
        SetStyle(h, dwPlain, TRUE);
    };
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
    {"DefaultFromCreation", DefaultFromCreation},
    {"SetStyleKeepsTheFamily", SetStyleKeepsTheFamily(BS_COMMANDLINK, BS_DEFCOMMANDLINK)},
    {"IdealSizeWithoutSize", [](HWND h) { Answer("GETIDEALSIZE", Send(h, BCM_GETIDEALSIZE, 0, 0)); }},
};

// ---- split buttons ----

std::string GlyphName(HIMAGELIST himl)
{
    HIMAGELIST himlMarker;
    memset(&himlMarker, 0x5A, sizeof himlMarker);
    if (himl == g_himlProbe)
        return "probe";
    if (himl == g_himlWide)
        return "wide";
    if (himl == himlMarker)
        return "unwritten";
    char sz[32];
    snprintf(sz, sizeof sz, "%#lx", static_cast<unsigned long>(reinterpret_cast<ULONG_PTR>(himl)));
    return sz;
}

// Every field of what BCM_GETSPLITINFO gives back for the mask, on a
// structure filled with markers first.
void GetSplitInfo(HWND h, UINT mask)
{
    BUTTON_SPLITINFO info;
    memset(&info, 0x5A, sizeof info);
    info.mask = mask;
    const LRESULT lr = Send(h, BCM_GETSPLITINFO, 0, reinterpret_cast<LPARAM>(&info));
    Note("GETSPLITINFO(%u)=%ld err=%lu mask=%u glyph=%s style=0x%x size=%ld,%ld", mask, static_cast<long>(lr),
         GetLastError(), info.mask, GlyphName(info.himlGlyph).c_str(), info.uSplitStyle, info.size.cx, info.size.cy);
}

void SetSplitInfo(HWND h, UINT mask, HIMAGELIST himl, UINT style, LONG cx, LONG cy)
{
    BUTTON_SPLITINFO info = {};
    info.mask = mask;
    info.himlGlyph = himl;
    info.uSplitStyle = style;
    info.size.cx = cx;
    info.size.cy = cy;
    Answer("SETSPLITINFO", Send(h, BCM_SETSPLITINFO, 0, reinterpret_cast<LPARAM>(&info)));
}

const UINT kAllSplitBits = BCSIF_GLYPH | BCSIF_IMAGE | BCSIF_STYLE | BCSIF_SIZE;

void State(HWND h)
{
    const LRESULT lState = SendMessageW(h, BM_GETSTATE, 0, 0);
    Note("state=0x%lx", static_cast<long>(lState & (BST_PUSHED | BST_FOCUS | BST_DROPDOWNPUSHED)));
}

void Input(HWND h, UINT msg, WPARAM wParam, LPARAM lParam)
{
    Note("input 0x%x=%ld", msg, static_cast<long>(SendMessageW(h, msg, wParam, lParam)));
}

void Mouse(HWND h, UINT msg, int x, int y) { Input(h, msg, msg == WM_LBUTTONUP ? 0 : MK_LBUTTON, MAKELPARAM(x, y)); }

void Key(HWND h, WPARAM key)
{
    Input(h, WM_KEYDOWN, key, 1);
    Input(h, WM_KEYUP, key, 0xC0000001);
}

// The label font of both buttons, and the label.
void Label(HWND h, const char* pszText)
{
    Unrecorded([&] {
        SendMessageW(h, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), 0);
        SetWindowTextA(h, pszText);
    });
}

void IdealSize(HWND h, LONG cx, LONG cy)
{
    SIZE size = {cx, cy};
    Answer("GETIDEALSIZE", Send(h, BCM_GETIDEALSIZE, 0, reinterpret_cast<LPARAM>(&size)));
    Note("size=%ld,%ld", size.cx, size.cy);
}

// A press and release at (x, y) of the 200 x 50 button.
void Click(HWND h, int x, int y)
{
    Mouse(h, WM_LBUTTONDOWN, x, y);
    State(h);
    Mouse(h, WM_LBUTTONUP, x, y);
    State(h);
}

const Case kSplitCases[] = {
    {"SplitInfoDefaults", [](HWND h) {
         GetSplitInfo(h, kAllSplitBits);
         GetSplitInfo(h, BCSIF_GLYPH);
         GetSplitInfo(h, BCSIF_IMAGE);
         GetSplitInfo(h, BCSIF_STYLE);
         GetSplitInfo(h, BCSIF_SIZE);
         GetSplitInfo(h, 0);
     }},
    {"SplitInfoWithoutStructure", [](HWND h) {
         Answer("SETSPLITINFO", Send(h, BCM_SETSPLITINFO, 0, 0));
         Answer("GETSPLITINFO", Send(h, BCM_GETSPLITINFO, 0, 0));
     }},
    {"SplitStyles", [](HWND h) {
         SetSplitInfo(h, BCSIF_STYLE, nullptr, BCSS_NOSPLIT, 0, 0);
         GetSplitInfo(h, kAllSplitBits);
         SetSplitInfo(h, BCSIF_STYLE, nullptr, BCSS_ALIGNLEFT | BCSS_STRETCH, 0, 0);
         GetSplitInfo(h, kAllSplitBits);
         SetSplitInfo(h, BCSIF_STYLE, nullptr, 0xFFFF, 0, 0);
         GetSplitInfo(h, kAllSplitBits);
         SetSplitInfo(h, BCSIF_STYLE, nullptr, 0, 0, 0);
         GetSplitInfo(h, kAllSplitBits);
     }},
    {"SplitSizes", [](HWND h) {
         SetSplitInfo(h, BCSIF_SIZE, nullptr, 0, 30, 12);
         GetSplitInfo(h, kAllSplitBits);
         SetSplitInfo(h, BCSIF_SIZE, nullptr, 0, 0, 7);
         GetSplitInfo(h, BCSIF_SIZE);
         SetSplitInfo(h, BCSIF_SIZE, nullptr, 0, 40, 0);
         GetSplitInfo(h, BCSIF_SIZE);
         SetSplitInfo(h, BCSIF_SIZE, nullptr, 0, -5, -6);
         GetSplitInfo(h, BCSIF_SIZE);
         SetSplitInfo(h, BCSIF_SIZE, nullptr, 0, 0, 0);
         GetSplitInfo(h, BCSIF_SIZE);
     }},
    {"GlyphAndImage", [](HWND h) {
         SetSplitInfo(h, BCSIF_SIZE, nullptr, 0, 30, 12);
         SetSplitInfo(h, BCSIF_IMAGE, g_himlProbe, 0, 0, 0);
         GetSplitInfo(h, kAllSplitBits);
         SetSplitInfo(h, BCSIF_GLYPH, g_himlProbe, 0, 0, 0);
         GetSplitInfo(h, kAllSplitBits);
         SetSplitInfo(h, BCSIF_GLYPH | BCSIF_IMAGE, g_himlProbe, 0, 0, 0);
         GetSplitInfo(h, kAllSplitBits);
         SetSplitInfo(h, BCSIF_IMAGE, g_himlWide, 0, 0, 0);
         GetSplitInfo(h, kAllSplitBits);
         SetSplitInfo(h, BCSIF_IMAGE | BCSIF_STYLE, g_himlProbe, BCSS_NOSPLIT, 0, 0);
         GetSplitInfo(h, kAllSplitBits);
         SetSplitInfo(h, BCSIF_IMAGE, nullptr, 0, 0, 0);
         GetSplitInfo(h, kAllSplitBits);
         SetSplitInfo(h, BCSIF_STYLE, nullptr, BCSS_IMAGE, 0, 0);
         GetSplitInfo(h, kAllSplitBits);
     }},
    {"DropDownState", [](HWND h) {
         State(h);
         Answer("SETDROPDOWNSTATE", Send(h, BCM_SETDROPDOWNSTATE, TRUE, 0));
         State(h);
         Answer("SETDROPDOWNSTATE", Send(h, BCM_SETDROPDOWNSTATE, 5, 0));
         State(h);
         Answer("SETDROPDOWNSTATE", Send(h, BCM_SETDROPDOWNSTATE, FALSE, 0));
         State(h);
     }},
    {"ClickOnTheMainPart", [](HWND h) { Click(h, 20, 25); }},
    {"ClickOnTheDropDownPart", [](HWND h) { Click(h, 195, 25); }},
    // The default part is as wide as a menu check mark, at the right edge.
    {"EdgeOfTheDropDownPart", [](HWND h) {
         const int x = 200 - GetSystemMetrics(SM_CYMENUCHECK);
         Click(h, x - 1, 25);
         Click(h, x, 25);
     }},
    {"DoubleClicks", [](HWND h) {
         for (int x : {20, 195}) {
             Mouse(h, WM_LBUTTONDBLCLK, x, 25);
             Mouse(h, WM_LBUTTONUP, x, 25);
         }
     }},
    {"AlignLeftMovesTheDropDownPart", [](HWND h) {
         SetSplitInfo(h, BCSIF_STYLE, nullptr, BCSS_ALIGNLEFT, 0, 0);
         const int x = GetSystemMetrics(SM_CYMENUCHECK);
         Click(h, x - 1, 25);
         Click(h, x, 25);
         Click(h, 195, 25);
     }},
    {"WiderDropDownPart", [](HWND h) {
         SetSplitInfo(h, BCSIF_SIZE, nullptr, 0, 60, 0);
         Click(h, 139, 25);
         Click(h, 140, 25);
     }},
    {"DownKeyDropsDown", [](HWND h) {
         SetFocus(h);
         Key(h, VK_DOWN);
         State(h);
     }},
    {"UpKeyDropsDown", [](HWND h) {
         SetFocus(h);
         Key(h, VK_UP);
     }},
    {"OtherKeysDoNot", [](HWND h) {
         SetFocus(h);
         for (WPARAM key : {VK_LEFT, VK_RIGHT, VK_F4})
             Key(h, key);
     }},
    {"DefaultFromCreation", DefaultFromCreation},
    {"SetStyleKeepsTheFamily", SetStyleKeepsTheFamily(BS_SPLITBUTTON, BS_DEFSPLITBUTTON)},
    {"IdealSizeFollowsTheLabel", [](HWND h) {
         for (const char* pszText : {"Title", "&A much longer title here"}) {
             Label(h, pszText);
             IdealSize(h, 0, 0);
             IdealSize(h, 0, 10);
             IdealSize(h, 0, -1);
         }
     }},
    {"IdealSizeFollowsThePart", [](HWND h) {
         Label(h, "Title");
         for (LONG cx : {20, 40}) {
             SetSplitInfo(h, BCSIF_SIZE, nullptr, 0, cx, 0);
             IdealSize(h, 0, 0);
         }
         SetSplitInfo(h, BCSIF_STYLE, nullptr, BCSS_NOSPLIT, 0, 0);
         IdealSize(h, 0, 0);
     }},
    {"IdealSizeForAWidth", [](HWND h) {
         Label(h, "A much longer title here");
         for (LONG cx : {50, 300, 10, -1})
             IdealSize(h, cx, 10);
     }},
    {"IdealSizeWithoutALabel", [](HWND h) {
         Label(h, "");
         IdealSize(h, 0, 0);
         IdealSize(h, 50, 10);
         Answer("GETIDEALSIZE", Send(h, BCM_GETIDEALSIZE, 0, 0));
     }},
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

TEST_F(Conformance, SplitButtons)
{
    g_himlProbe = ImageList_Create(8, 8, ILC_COLOR32, 1, 0);
    g_himlWide = ImageList_Create(20, 10, ILC_COLOR32, 1, 0);
    for (DWORD dwType : {BS_SPLITBUTTON, BS_DEFSPLITBUTTON})
        Compare("CZezuriZI2_Menu", dwType, kSplitCases, sizeof kSplitCases / sizeof kSplitCases[0]);
    ImageList_Destroy(g_himlProbe);
    ImageList_Destroy(g_himlWide);
    g_himlProbe = g_himlWide = nullptr;
}

// With BCSS_NOSPLIT the whole button is the drop-down part, as the common
// controls document it and as the menu button is without a split type:
// every press drops down. (Wine's Button clicks instead, so this is ours
// alone.)
TEST_F(Conformance, NoSplitDropsDownEverywhere)
{
    for (DWORD dwType : {BS_SPLITBUTTON, BS_DEFSPLITBUTTON}) {
        const Case noSplit = {"NoSplit", [](HWND h) {
                                  SetSplitInfo(h, BCSIF_STYLE, nullptr, BCSS_NOSPLIT, 0, 0);
                                  Click(h, 20, 25);
                                  Click(h, 195, 25);
                              }};
        const Trace ours = Run("CZezuriZI2_Menu", dwType, noSplit);
        const std::string dropDown = "BCM_SETDROPDOWNSTATE(1) parent:WM_NOTIFY(BCN_DROPDOWN id=42 self=1 "
                                     "rc=0,0,200,50) BCM_SETDROPDOWNSTATE(0) ";
        EXPECT_EQ("0x1607 0x0201 0x0281 WM_SETFOCUS " + dropDown + "0x00f2 0x0202 0x00f2 0x0201 " + dropDown +
                      "0x00f2 0x0202 0x00f2 ",
                  ours.messages);
        EXPECT_EQ("SETSPLITINFO=1 err=57005; input 0x201=0; state=0x8; input 0x202=0; state=0x8; input 0x201=0; "
                  "state=0x8; input 0x202=0; state=0x8; ",
                  ours.answers);
    }
}

}  // namespace
