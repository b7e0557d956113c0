// The link static of the task dialog's texts: its markup, drawing and
// measures by the control itself on a plain host window, then the links of
// TaskDialogIndirectQK's content compared with the system's
// TaskDialogIndirect, by script and by real input.
#include <afxwin.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../app/input_script.h"
#include "dib.h"
#include "handle_probe.h"
#include "indirect_compare.h"
#include "staticqk_link.h"
#include "staticqk_text.h"

namespace {

using namespace zz;

const COLORREF kHostText = RGB(10, 20, 30);
const COLORREF kHostBack = RGB(250, 250, 240);
const double kContentScale = 1.2;

// --- the host window --------------------------------------------------------

// A window that answers WM_CTLCOLORSTATIC as the task dialog's lower area
// does and keeps every link notification it is sent.
class Host {
public:
    Host()
        : m_brush(CreateSolidBrush(kHostBack)),
          m_hwnd(CreateWindowExW(0, RegisterHost(), L"host", WS_POPUP | WS_VISIBLE, 0, 0, 500, 400, nullptr, nullptr,
                                 GetModuleHandleW(nullptr), this))
    {
    }
    ~Host()
    {
        DestroyWindow(m_hwnd);
        DeleteObject(m_brush);
    }
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    HWND AddStatic(int x, int y, int cx, int cy)
    {
        return CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE, x, y, cx, cy, m_hwnd, nullptr,
                               GetModuleHandleW(nullptr), nullptr);
    }
    HWND Hwnd() const { return m_hwnd; }

    std::vector<std::pair<int, std::wstring>> clicks;  // link, href

private:
    static const wchar_t* RegisterHost()
    {
        static const wchar_t* const name = [] {
            WNDCLASSW wc = {};
            wc.lpfnWndProc = Proc;
            wc.hInstance = GetModuleHandleW(nullptr);
            wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH));
            wc.lpszClassName = L"LinkTestHost";
            RegisterClassW(&wc);
            return wc.lpszClassName;
        }();
        return name;
    }

    static LRESULT CALLBACK Proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
    {
        if (msg == WM_NCCREATE)
            SetWindowLongPtrW(hwnd, GWLP_USERDATA,
                              reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams));
        Host* self = reinterpret_cast<Host*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
        if (msg == WM_CTLCOLORSTATIC && self) {
            SetTextColor(reinterpret_cast<HDC>(wParam), kHostText);
            SetBkMode(reinterpret_cast<HDC>(wParam), TRANSPARENT);
            return reinterpret_cast<LRESULT>(self->m_brush);
        }
        if (msg == WM_NOTIFY && self) {
            const NMSTATICQKLINK* p = reinterpret_cast<const NMSTATICQKLINK*>(lParam);
            if (p->hdr.code == NM_CLICK)
                self->clicks.push_back({p->iLink, p->pszHref});
            return 0;
        }
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    }

    HBRUSH m_brush;
    HWND m_hwnd;
};

// Stores a text as the task dialog stores it: UTF-16, past the window's
// procedure.
void StoreText(HWND h, const std::wstring& str)
{
    DefWindowProcW(h, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(str.c_str()));
}

// What the control draws through WM_PRINTCLIENT, as the pixels of its client
// area.
std::unique_ptr<zz::Dib> Render(HWND h)
{
    RECT rc;
    GetClientRect(h, &rc);
    auto dib = std::make_unique<zz::Dib>(rc.right, rc.bottom, RGB(0, 0, 0));
    SendMessageW(h, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dib->Dc()), PRF_CLIENT);
    return dib;
}

// What the screen shows of a window's client area.
std::unique_ptr<zz::Dib> Screen(HWND h)
{
    RedrawWindow(h, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    RECT rc;
    GetClientRect(h, &rc);
    auto dib = std::make_unique<zz::Dib>(rc.right, rc.bottom, RGB(0, 0, 0));
    HDC dc = GetDC(h);
    BitBlt(dib->Dc(), 0, 0, rc.right, rc.bottom, dc, 0, 0, SRCCOPY);
    ReleaseDC(h, dc);
    return dib;
}

bool IsLinkColour(COLORREF c) { return c == LinkTextColor(); }

bool Between(int v, int a, int b) { return v >= std::min(a, b) - 1 && v <= std::max(a, b) + 1; }

// A pixel of a link's glyphs, smoothed onto the host's background or not.
bool IsLinkInk(COLORREF c)
{
    const COLORREF l = LinkTextColor();
    return Between(GetRValue(c), GetRValue(l), GetRValue(kHostBack)) &&
           Between(GetGValue(c), GetGValue(l), GetGValue(kHostBack)) &&
           Between(GetBValue(c), GetBValue(l), GetBValue(kHostBack));
}

// The runs of the link colour long enough to be underlines, top to bottom
// and left to right: one for each line of each link.
std::vector<RECT> UnderlineRows(const zz::Dib& dib)
{
    std::vector<RECT> rows;
    for (int y = 0; y < dib.Height(); ++y)
        for (int x = 0; x < dib.Width(); ++x) {
            const int x0 = x;
            while (x < dib.Width() && IsLinkColour(dib.Pixel(x, y)))
                ++x;
            if (x - x0 > 12)
                rows.push_back(RECT{x0, y, x, y + 1});
        }
    return rows;
}

// A text static of the content's look, and a link static beside it of the
// same size, both with the content's font.
struct Pair {
    explicit Pair(int cx = 260, int cy = 90)
        : hText(host.AddStatic(10, 10, cx, cy)), hLink(host.AddStatic(10, 200, cx, cy))
    {
        text.SubclassWindow(hText);
        link.SubclassWindow(hLink);
        text.SetFontScale(kContentScale);
        link.SetFontScale(kContentScale);
    }
    Host host;
    HWND hText;
    HWND hLink;
    CStaticQK_Text text;
    CStaticQK_Link link;
};

// --- the markup, as drawn and as its links --------------------------------

struct MarkupCase {
    const wchar_t* pszMarkup;
    // What a text static shows of it (an '&' doubled for DrawText).
    const char* pszShown;
    std::vector<std::wstring> hrefs;
    // Where Wine's link control finds other links: their hrefs.
    std::optional<std::vector<std::wstring>> wine = std::nullopt;
};

std::vector<std::wstring> g_systemHrefs;

BOOL CALLBACK FindSystemLinks(HWND h, LPARAM)
{
    wchar_t szClass[32] = L"";
    GetClassNameW(h, szClass, 32);
    if (lstrcmpiW(szClass, L"SysLink") != 0)
        return TRUE;
    LITEM item = {};
    item.mask = LIF_ITEMINDEX | LIF_URL;
    for (item.iLink = 0; SendMessageW(h, LM_GETITEM, 0, reinterpret_cast<LPARAM>(&item)); ++item.iLink)
        g_systemHrefs.push_back(item.szUrl);
    return FALSE;
}

// The hrefs of the links that the system's task dialog finds in a content
// text, as its link control answers for them.
std::vector<std::wstring> SystemHrefs(IndirectFn system, const wchar_t* pszContent)
{
    TASKDIALOGCONFIG config = {};
    config.cbSize = sizeof config;
    config.pszContent = pszContent;
    config.dwFlags = TDF_ENABLE_HYPERLINKS;
    g_systemHrefs.clear();
    RunThrough(system, config, [](HWND h, UINT n, WPARAM, Recording&) -> HRESULT {
        if (n == TDN_CREATED) {
            EnumChildWindows(h, FindSystemLinks, 0);
            PostMessageW(h, TDM_CLICK_BUTTON, IDOK, 0);
        }
        return S_OK;
    });
    return g_systemHrefs;
}

// As the system's link control reads its markup, where Wine shows it (its
// task dialog's links): which tags make links, and the hrefs they give,
// compared with Wine's where comctl32 6 has it.
const MarkupCase kMarkup[] = {
    {L"No links at all, in a text long enough to wrap over a few lines of the control.",
     "No links at all, in a text long enough to wrap over a few lines of the control.", {}},
    {L"Breaks\r\nof\nlines  and   blanks    at    a    line's    end    wrapped", "Breaks\r\nof\nlines  and   blanks    at    a    line's    end    wrapped", {}},
    {L"  Leading blanks, then a <a href=\"wrap\">link long enough to be wrapped onto the next line</a> of text.",
     "  Leading blanks, then a link long enough to be wrapped onto the next line of text.", {L"wrap"}},
    {L"Empty\n\nline, <a href=\"a\">one</a><a href=\"b\">two</a> side by side", "Empty\n\nline, onetwo side by side", {L"a", L"b"}},
    {L"Averyveryverylongwordthatfillsmorethanawholelineofthecontrol and more", "Averyveryverylongwordthatfillsmorethanawholelineofthecontrol and more", {}},
    {L"See <a href=\"first\">the first link</a> and <a href=\"second\">the second</a>.",
     "See the first link and the second.", {L"first", L"second"}},
    {L"<A HREF=\"UP\">capitals</A> work", "capitals work", {L"UP"}},
    {L"<a>no href</a> gives an empty one", "no href gives an empty one", {L""}},
    {L"<a href=\"\">empty</a> href", "empty href", {L""}},
    // Wine's link control takes no single quotes.
    {L"<a href='single'>single quotes</a>", "single quotes", {L"single"}, std::vector<std::wstring>()},
    {L"<a href=\"x\" id=\"i\">with an id</a>", "with an id", {L"x"}},
    {L"<a id=\"only\">an id alone</a>", "an id alone", {L""}},
    {L"<a href=\"1\" href=\"2\">the last href</a>", "the last href", {L"2"}},
    {L"<a href=\"x>y\">a closing bracket</a> in it", "a closing bracket in it", {L"x>y"}},
    {L"Ampersands &amp; & <a href=\"a&amp;b\">stay</a>", "Ampersands &&amp; && stay", {L"a&amp;b"}},
    {L"<a href=\"x\">one <a href=\"y\">nested</a> two</a>", "one <a href=\"y\">nested two</a>", {L"x"}},
    {L"</a> stray <a href=\"s\">then one</a>", "</a> stray then one", {L"s"}},
    {L"<a href=\"x\"></a>empty link text", "empty link text", {}},
    {L"<a href=\"x\">unclosed", "<a href=\"x\">unclosed", {}},
    // Wine's link control takes the second too here, though not when no
    // blank parts the two, nor when the unclosed one stands alone.
    {L"<a href=\"x\">one</a> <a href=\"y\">unclosed", "one <a href=\"y\">unclosed", {L"x"}, std::vector<std::wstring>{L"x", L"y"}},
    {L"<a href=\"x\">one</a><a href=\"y\">unclosed", "one<a href=\"y\">unclosed", {L"x"}},
    {L"<a href=noquotes>t</a>", "<a href=noquotes>t</a>", {}},
    {L"<a href=\"unended>t</a>", "<a href=\"unended>t</a>", {}},
    {L"<a  href=\"x\">two blanks</a>", "<a  href=\"x\">two blanks</a>", {}},
    {L"<a href = \"x\">t</a>", "<a href = \"x\">t</a>", {}},
    {L"<a href=\"x\" >t</a>", "<a href=\"x\" >t</a>", {}},
    {L"<a href=\"x\"id=\"y\">t</a>", "<a href=\"x\"id=\"y\">t</a>", {}},
    {L"<a href=\"x\" target=\"y\">t</a>", "<a href=\"x\" target=\"y\">t</a>", {}},
    {L"<ahref=\"x\">t</a>", "<ahref=\"x\">t</a>", {}},
    {L"<a\thref=\"x\">t</a>", "<a\thref=\"x\">t</a>", {}},
    {L"<a href=\"x\">t</a >", "<a href=\"x\">t</a >", {}},
    {L"<b>bold</b>", "<b>bold</b>", {}},
};

class Markup : public ::testing::TestWithParam<MarkupCase> {};

// Outside its links the control draws exactly what the text static draws of
// the text without the markup; over them it draws the link colour alone.
TEST_P(Markup, DrawsTheTextAndFindsTheLinks)
{
    const MarkupCase& c = GetParam();
    Pair pair;
    SetWindowTextA(pair.hText, c.pszShown);
    StoreText(pair.hLink, c.pszMarkup);
    ASSERT_EQ(static_cast<int>(c.hrefs.size()), pair.link.GetLinkCount());
    for (size_t i = 0; i < c.hrefs.size(); ++i)
        EXPECT_EQ(c.hrefs[i], pair.link.GetLinkHref(static_cast<int>(i))) << i;
    EXPECT_EQ(!c.hrefs.empty(), (GetWindowLongW(pair.hLink, GWL_STYLE) & WS_TABSTOP) != 0);
    if (IndirectFn system = SystemFunction()) {
        EXPECT_EQ(c.wine ? *c.wine : c.hrefs, SystemHrefs(system, c.pszMarkup))
            << "the system's";
    }

    const auto text = Screen(pair.hText);
    const auto link = Screen(pair.hLink);
    int nInk = 0, nLinkColour = 0, nOther = 0;
    for (int y = 0; y < text->Height(); ++y)
        for (int x = 0; x < text->Width(); ++x) {
            const COLORREF t = text->Pixel(x, y), l = link->Pixel(x, y);
            nInk += t != kHostBack;
            nLinkColour += IsLinkColour(l);
            // Where the text static has ink the link's glyphs have some.
            nOther += l != t && !(IsLinkInk(l) && (t == kHostBack || l != kHostBack));
        }
    EXPECT_GT(nInk, 0);
    EXPECT_EQ(0, nOther);
    EXPECT_EQ(!c.hrefs.empty(), nLinkColour > 0);
    // WM_PRINTCLIENT draws the same.
    const auto printed = Render(pair.hLink);
    int nPrintedOther = 0;
    for (int y = 0; y < text->Height(); ++y)
        for (int x = 0; x < text->Width(); ++x)
            nPrintedOther += printed->Pixel(x, y) != link->Pixel(x, y);
    EXPECT_EQ(0, nPrintedOther);
}

INSTANTIATE_TEST_SUITE_P(Cases, Markup, ::testing::ValuesIn(kMarkup));

// --- odd texts ---------------------------------------------------------------

// Texts at the edges of the markup, and past the control's room: each is
// parsed, drawn, measured, cut and clicked without harm, and the paints leave
// no GDI object behind.
TEST(OddTexts, AreDrawnMeasuredAndCutSafely)
{
    std::wstring many, unclosed, unquoted;
    for (int i = 0; i < 3000; ++i)
        many += L"word <a href=\"" + std::to_wstring(i) + L"\">link</a> ";
    // Tags that never end, each of which would send a naive parse to the end.
    for (int i = 0; i < 20000; ++i) {
        unclosed += L"<a>";
        unquoted += L"<a href=\"";
    }
    const std::wstring kTexts[] = {
        L"", L"<", L"<a", L"<a ", L"<a href=", L"<a href=\"", L"<a href=\"x\"", L"<a>", L"</a>", L"<a></a>",
        L"<a>\xD800</a>\xDC00 lone halves", L"\U0001F600<a href=\"\U0001F600\">\U0001F600</a>\U0001F600",
        L"\n\n\r\r\n", L"   ", std::wstring(20000, L'x'), unclosed, unquoted, many,
    };
    Host host;
    HWND h = host.AddStatic(0, 0, 120, 40);
    CStaticQK_Link link;
    link.SubclassWindow(h);
    // The first paint makes the font, which stays.
    Screen(h);
    const LONG nFree = zz::GdiHandlesFree();
    for (const std::wstring& text : kTexts) {
        StoreText(h, text);
        Screen(h);
        EXPECT_EQ(L"", link.GetLinkHref(-1));
        EXPECT_EQ(L"", link.GetLinkHref(link.GetLinkCount()));
        link.CutTextToHeight(nullptr, 3);
        link.CutTextToHeight(nullptr, -5);
        Screen(h);
        link.FitHeightToText(nullptr, nullptr);
        SendMessageW(h, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
        SendMessageW(h, WM_LBUTTONUP, 0, MAKELPARAM(-40, 70000));
        SendMessageW(h, WM_KEYDOWN, VK_RETURN, 1);
        SendMessageW(h, WM_GETDLGCODE, 0, 0);
        SetWindowPos(h, nullptr, 0, 0, 120, 40, SWP_NOMOVE | SWP_NOZORDER);
    }
    EXPECT_EQ(3000, link.GetLinkCount());
    EXPECT_GE(zz::GdiHandlesFree(), nFree);
}

// The control's measures, of the text without its markup: it grows to the
// height the text static grows to, and a cut keeps the links before it.
TEST(OddTexts, MeasuresAsTheTextStatic)
{
    Pair pair(200, 20);
    SetWindowTextA(pair.hText, "Some words, then a link that runs on, and more words after it that fill lines.");
    StoreText(pair.hLink, L"Some words, then <a href=\"x\">a link that runs on</a>, and more words after it that fill lines.");
    RECT rcOld = {};
    const int nGrowth = pair.text.FitHeightToText(nullptr, nullptr);
    EXPECT_GT(nGrowth, 0);
    EXPECT_EQ(nGrowth, pair.link.FitHeightToText(nullptr, &rcOld));
    EXPECT_EQ(20, rcOld.bottom - rcOld.top);
    EXPECT_EQ(0, pair.link.FitHeightToText(nullptr, nullptr));

    EXPECT_TRUE(pair.text.CutTextToHeight(nullptr, 20));
    EXPECT_TRUE(pair.link.CutTextToHeight(nullptr, 20));
    EXPECT_EQ(1, pair.link.GetLinkCount());
    const auto text = Screen(pair.hText);
    const auto link = Screen(pair.hLink);
    int nOther = 0;
    for (int y = 0; y < text->Height(); ++y)
        for (int x = 0; x < text->Width(); ++x)
            nOther += link->Pixel(x, y) != text->Pixel(x, y) && !IsLinkInk(link->Pixel(x, y));
    EXPECT_EQ(0, nOther) << "the same cut, with its ellipsis";
    EXPECT_FALSE(UnderlineRows(*link).empty());
}

// --- input on the control ----------------------------------------------------

// The ticks a step has waited.
int g_ticks;

// Runs the steps of real input while this thread's messages are pumped;
// false when they did not finish within a few seconds.
bool RunSteps(std::vector<zz::InputScript::Step> steps)
{
    zz::InputScript script(std::move(steps));
    const DWORD dwEnd = GetTickCount() + 6000;
    while (!script.Finished() && GetTickCount() < dwEnd) {
        MSG msg;
        if (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        } else {
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
        }
    }
    return script.Finished();
}

const wchar_t kWrapped[] = L"Go to <a href=\"far\">a link long enough to be wrapped over two lines</a> now.";

// Every piece of a link wrapped over two lines is hit by a real click, and
// the text beside it is not; the click gives the link the focus.
TEST(LinkInput, ClicksHitEveryPieceOfAWrappedLink)
{
    Host host;
    HWND h = host.AddStatic(20, 20, 200, 60);
    CStaticQK_Link link;
    link.SubclassWindow(h);
    link.SetFontScale(kContentScale);
    StoreText(h, kWrapped);
    SetForegroundWindow(host.Hwnd());
    const std::vector<RECT> rows = UnderlineRows(*Screen(h));
    ASSERT_EQ(2u, rows.size());
    const auto clickAt = [h](int x, int y) {
        return [h, x, y] {
            POINT pt = {x, y - 2};
            ClientToScreen(h, &pt);
            zz::InputScript::Click(pt);
            return true;
        };
    };
    const auto clicked = [&host](size_t n) { return [&host, n] { return host.clicks.size() == n; }; };
    EXPECT_TRUE(RunSteps({clickAt((rows[0].left + rows[0].right) / 2, rows[0].top), clicked(1),
                          clickAt((rows[1].left + rows[1].right) / 2, rows[1].top), clicked(2),
                          clickAt(rows[1].right + 12, rows[1].top), clickAt(rows[0].left - 12, rows[0].top)}));
    RunSteps({[] { return ++g_ticks > 10; }});
    ASSERT_EQ(2u, host.clicks.size());
    for (const auto& c : host.clicks) {
        EXPECT_EQ(0, c.first);
        EXPECT_EQ(L"far", c.second);
    }
    EXPECT_EQ(h, GetFocus());
}

// The focused link shows the focus rectangle, which goes with the focus.
// (Wine keeps no hidden-focus state: WM_QUERYUISTATE answers 0 whatever
// WM_UPDATEUISTATE or WM_CHANGEUISTATE asked.)
TEST(LinkInput, FocusRectangleFollowsTheFocus)
{
    Host host;
    HWND h = host.AddStatic(20, 20, 200, 60);
    HWND other = CreateWindowExW(0, L"BUTTON", L"other", WS_CHILD | WS_VISIBLE, 20, 100, 80, 24, host.Hwnd(), nullptr,
                                 nullptr, nullptr);
    CStaticQK_Link link;
    link.SubclassWindow(h);
    StoreText(h, kWrapped);
    SetForegroundWindow(host.Hwnd());
    SetFocus(other);
    const auto unfocused = Screen(h);
    SetFocus(h);
    const auto focused = Screen(h);
    const auto differ = [](const zz::Dib& a, const zz::Dib& b) {
        int n = 0;
        for (int y = 0; y < a.Height(); ++y)
            for (int x = 0; x < a.Width(); ++x)
                n += a.Pixel(x, y) != b.Pixel(x, y);
        return n;
    };
    EXPECT_GT(differ(*unfocused, *focused), 40);
    SetFocus(other);
    EXPECT_EQ(0, differ(*unfocused, *Screen(h)));
}

// The keys the control takes from a focused link: Tab and Shift+Tab move
// among the links and stop at the ends, Enter and Space press the focused
// one, a held key presses it once.
TEST(LinkInput, KeysMoveAndPress)
{
    Host host;
    HWND h = host.AddStatic(20, 20, 300, 60);
    CStaticQK_Link link;
    link.SubclassWindow(h);
    StoreText(h, L"<a href=\"0\">zero</a> <a href=\"1\">one</a> <a href=\"2\">two</a>");
    SetForegroundWindow(host.Hwnd());
    SetFocus(h);
    MSG tab = {h, WM_KEYDOWN, VK_TAB, 0, 0, {0, 0}};
    const auto wantsTab = [&] { return SendMessageW(h, WM_GETDLGCODE, VK_TAB, reinterpret_cast<LPARAM>(&tab)); };
    const auto key = [h](WPARAM vk, LPARAM l = 1) { SendMessageW(h, WM_KEYDOWN, vk, l); };
    const LPARAM kRepeat = 0x40000001;
    EXPECT_EQ(DLGC_WANTTAB, wantsTab());
    key(VK_RETURN);
    key(VK_TAB);
    key(VK_SPACE);
    key(VK_SPACE, kRepeat);
    key(VK_TAB);
    EXPECT_EQ(0, wantsTab()) << "the last link lets Tab go";
    key(VK_TAB);
    key(VK_RETURN);
    key('A');
    std::vector<std::pair<int, std::wstring>> expected = {{0, L"0"}, {1, L"1"}, {2, L"2"}};
    EXPECT_EQ(expected, host.clicks);
    EXPECT_EQ(static_cast<LRESULT>(DLGC_WANTMESSAGE),
              SendMessageW(h, WM_GETDLGCODE, VK_RETURN, reinterpret_cast<LPARAM>(&(tab.wParam = VK_RETURN, tab))));
    EXPECT_EQ(0, SendMessageW(h, WM_GETDLGCODE, 0, 0));
}

// A text of no links keeps the static's ways: no tab stop, the mouse goes
// through to the parent, the dialog manager's answer.
TEST(LinkInput, WithoutLinksItIsAPlainStatic)
{
    Host host;
    HWND h = host.AddStatic(20, 20, 300, 60);
    StoreText(h, L"<b>no</b> links");
    const LRESULT dlgcode = SendMessageW(h, WM_GETDLGCODE, 0, 0);
    CStaticQK_Link link;
    link.SubclassWindow(h);
    EXPECT_EQ(0, GetWindowLongW(h, GWL_STYLE) & WS_TABSTOP);
    EXPECT_EQ(HTTRANSPARENT, SendMessageW(h, WM_NCHITTEST, 0, MAKELPARAM(30, 30)));
    EXPECT_EQ(dlgcode, SendMessageW(h, WM_GETDLGCODE, 0, 0));
    // A text set through the window's procedure is read at once.
    SetWindowTextW(h, L"<a href=\"now\">now</a> one");
    EXPECT_NE(0, GetWindowLongW(h, GWL_STYLE) & WS_TABSTOP);
    EXPECT_EQ(HTCLIENT, SendMessageW(h, WM_NCHITTEST, 0, MAKELPARAM(30, 30)));
    StoreText(h, L"none again");
    EXPECT_EQ(0, link.GetLinkCount());
    EXPECT_EQ(0, GetWindowLongW(h, GWL_STYLE) & WS_TABSTOP);
}

// --- TaskDialogIndirect: the links of the content --------------------------

const wchar_t kTwoLinks[] = L"See <a href=\"first\">the first</a> or <a href=\"s\u00e9cond \u4e2d\U0001F600\">the second</a> link.";

// The next tab stop after the focused control, as Tab would choose it.
void NextControl(HWND h, bool bBackward = false) { SendMessageW(h, WM_NEXTDLGCTL, bBackward, FALSE); }

HRESULT EndAfterLink(HWND h, UINT n)
{
    if (n == TDN_HYPERLINK_CLICKED)
        PostMessageW(h, TDM_CLICK_BUTTON, IDOK, 0);
    return S_OK;
}

struct LinkCase {
    const char* name;
    DWORD dwFlags;
    Script script;
    const char* expected;
    // Where Wine's function differs on purpose: what it records instead.
    const char* system = nullptr;
    const wchar_t* pszContent = kTwoLinks;
    const wchar_t* pszFooter = nullptr;
    const wchar_t* pszExpanded = nullptr;
};

HRESULT EnterOnFirst(HWND h, UINT n, WPARAM, Recording&)
{
    if (n == TDN_CREATED) {
        NextControl(h);
        PostKey(VK_RETURN);
    }
    return EndAfterLink(h, n);
}

const LinkCase kLinkCases[] = {
    // Tab from the only button comes round to the content's first link.
    {"EnterOnTheFirstLink", TDF_ENABLE_HYPERLINKS, EnterOnFirst,
     "constructed created focus=1 def=1 link=first button=1 destroyed | hr=0 button=1 radio=0 verification=0"},
    // Wine's link control takes Enter alone.
    {"SpaceOnTheFirstLink", TDF_ENABLE_HYPERLINKS,
     [](HWND h, UINT n, WPARAM, Recording&) -> HRESULT {
         if (n == TDN_CREATED) {
             NextControl(h);
             PostKey(VK_SPACE);
         }
         return EndAfterLink(h, n);
     },
     "constructed created focus=1 def=1 link=first button=1 destroyed | hr=0 button=1 radio=0 verification=0",
     "constructed created focus=1 def=1 destroyed | hr=0 button=4242 radio=0 verification=0"},
    {"NoHrefGivesAnEmptyOne", TDF_ENABLE_HYPERLINKS, EnterOnFirst,
     "constructed created focus=1 def=1 link= button=1 destroyed | hr=0 button=1 radio=0 verification=0", nullptr,
     L"Before <a>no href</a> after"},
    // Wine's link control takes no single quotes: the tag is text.
    {"SingleQuotes", TDF_ENABLE_HYPERLINKS, EnterOnFirst,
     "constructed created focus=1 def=1 link=q button=1 destroyed | hr=0 button=1 radio=0 verification=0",
     "constructed created focus=1 def=1 destroyed | hr=0 button=4242 radio=0 verification=0", L"<a href='q'>quoted</a>"},
    {"TabWithinTheText", TDF_ENABLE_HYPERLINKS,
     [](HWND h, UINT n, WPARAM, Recording&) -> HRESULT {
         if (n == TDN_CREATED) {
             NextControl(h);
             PostKey(VK_TAB);
             PostKey(VK_RETURN);
         }
         return EndAfterLink(h, n);
     },
     "constructed created focus=1 def=1 link=s\xc3\xa9" "cond \xe4\xb8\xad\xf0\x9f\x98\x80 button=1 destroyed | hr=0 button=1 radio=0 verification=0"},
    // Past the last link Tab leaves the text, for the button. Wine's link
    // control keeps Tab and goes round to its first link: the keyboard could
    // never leave it.
    {"TabPastTheLastLink", TDF_ENABLE_HYPERLINKS,
     [](HWND h, UINT n, WPARAM, Recording& r) -> HRESULT {
         if (n == TDN_CREATED) {
             NextControl(h);
             PostKey(VK_TAB);
             PostKey(VK_TAB);
             PostKey(VK_RETURN);
         }
         if (n == TDN_BUTTON_CLICKED)
             Add(r.log, "focus=%ld", GetDlgCtrlID(GetFocus()));
         return EndAfterLink(h, n);
     },
     "constructed created focus=1 def=1 button=1 focus=1 destroyed | hr=0 button=1 radio=0 verification=0",
     "constructed created focus=1 def=1 link=first button=1 focus=0 destroyed | hr=0 button=1 radio=0 verification=0"},
    // Without the flag the text is no tab stop: Tab stays on the button.
    {"NoLinksWithoutTheFlag", 0,
     [](HWND h, UINT n, WPARAM, Recording& r) -> HRESULT {
         if (n == TDN_CREATED) {
             NextControl(h);
             Add(r.log, "focus=%ld", GetDlgCtrlID(GetFocus()));
             PostKey(VK_RETURN);
         }
         return EndAfterLink(h, n);
     },
     "constructed created focus=1 def=1 focus=1 button=1 destroyed | hr=0 button=1 radio=0 verification=0"},
    // The footer and the expanded information take links as the content
    // does; past the button, Tab reaches the footer's.
    {"EnterOnAFooterLink", TDF_ENABLE_HYPERLINKS, EnterOnFirst,
     "constructed created focus=1 def=1 link=foot button=1 destroyed | hr=0 button=1 radio=0 verification=0", nullptr,
     L"No link here", L"Read the <a href=\"foot\">notes</a>"},
    // Opened below the footer: two steps from the button (the expander
    // first in ours, the content in Wine's, whose texts are all tab stops).
    {"EnterOnAnExpandedLink", TDF_ENABLE_HYPERLINKS | TDF_EXPANDED_BY_DEFAULT | TDF_EXPAND_FOOTER_AREA,
     [](HWND h, UINT n, WPARAM, Recording&) -> HRESULT {
         if (n == TDN_CREATED) {
             NextControl(h);
             NextControl(h);
             PostKey(VK_RETURN);
         }
         return EndAfterLink(h, n);
     },
     "constructed created focus=1 def=1 link=more button=1 destroyed | hr=0 button=1 radio=0 verification=0", nullptr,
     L"No link here", nullptr, L"See <a href=\"more\">more</a>"},
};

class Links : public ::testing::TestWithParam<LinkCase> {};

TEST_P(Links, RecordTheSystemsSequence)
{
    TASKDIALOGCONFIG config = {};
    config.cbSize = sizeof config;
    config.pszWindowTitle = L"Links";
    config.pszContent = GetParam().pszContent;
    config.pszFooter = GetParam().pszFooter;
    config.pszExpandedInformation = GetParam().pszExpanded;
    config.dwFlags = GetParam().dwFlags;
    if (IndirectFn system = SystemFunction()) {
        const char* pszSystem = GetParam().system ? GetParam().system : GetParam().expected;
        EXPECT_EQ(pszSystem, RunThrough(system, config, GetParam().script)) << "the system's function";
    }
    EXPECT_EQ(GetParam().expected, RunThrough(OurFunction, config, GetParam().script));
}

INSTANTIATE_TEST_SUITE_P(Cases, Links, ::testing::ValuesIn(kLinkCases),
                         [](const ::testing::TestParamInfo<LinkCase>& info) { return std::string(info.param.name); });

// The href comes to the callback whole, however long; Wine's link control
// keeps no more of it than its item holds.
TEST(Links, LongHrefComesWhole)
{
    const std::wstring href(5000, L'h');
    const std::wstring content = L"<a href=\"" + href + L"\">long</a>";
    TASKDIALOGCONFIG config = {};
    config.cbSize = sizeof config;
    config.pszContent = content.c_str();
    config.dwFlags = TDF_ENABLE_HYPERLINKS;
    const std::string expected = "constructed created focus=1 def=1 link=" + std::string(5000, 'h') +
                                 " button=1 destroyed | hr=0 button=1 radio=0 verification=0";
    EXPECT_EQ(expected, RunThrough(OurFunction, config, EnterOnFirst));
    if (IndirectFn system = SystemFunction()) {
        const std::string log = RunThrough(system, config, EnterOnFirst);
        EXPECT_EQ("constructed created focus=1 def=1 link=" + std::string(L_MAX_URL_LENGTH - 1, 'h') +
                      " button=1 destroyed | hr=0 button=1 radio=0 verification=0",
                  log);
    }
}

RECT g_contentRect;
RECT g_dialogRect;

// The content's size and the dialog's, from the running dialog: the content
// is the window that shows the structure's text.
HRESULT RecordSizes(HWND h, UINT n, WPARAM, Recording&)
{
    if (n != TDN_CREATED)
        return S_OK;
    GetWindowRect(h, &g_dialogRect);
    g_contentRect = RECT{};
    for (HWND c = GetWindow(h, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
        if (GetWindowTextLengthW(c) > 100)
            GetWindowRect(c, &g_contentRect);
    PostMessageW(h, TDM_CLICK_BUTTON, IDOK, 0);
    return S_OK;
}

// The dialog grows for the content's text without its markup, as much as
// for that text plain, and a text too long for the screen is cut to the same
// room.
TEST(Links, DialogGrowsForTheTextAsDrawn)
{
    std::wstring paragraph = L"A sentence of some words with a <a href=\"x\">link in it</a> and more words after. ";
    std::wstring plain = L"A sentence of some words with a link in it and more words after. ";
    for (int nRepeat : {4, 300}) {
        std::wstring markup, text;
        for (int i = 0; i < nRepeat; ++i) {
            markup += paragraph;
            text += plain;
        }
        TASKDIALOGCONFIG config = {};
        config.cbSize = sizeof config;
        config.pszMainInstruction = L"Instruction";
        config.pszContent = text.c_str();
        RunThrough(OurFunction, config, RecordSizes);
        const RECT rcPlainContent = g_contentRect, rcPlainDialog = g_dialogRect;
        config.pszContent = markup.c_str();
        config.dwFlags = TDF_ENABLE_HYPERLINKS;
        RunThrough(OurFunction, config, RecordSizes);
        EXPECT_EQ(rcPlainContent.bottom - rcPlainContent.top, g_contentRect.bottom - g_contentRect.top) << nRepeat;
        EXPECT_EQ(rcPlainContent.right - rcPlainContent.left, g_contentRect.right - g_contentRect.left) << nRepeat;
        EXPECT_EQ(rcPlainDialog.bottom - rcPlainDialog.top, g_dialogRect.bottom - g_dialogRect.top) << nRepeat;
        EXPECT_GT(g_contentRect.bottom - g_contentRect.top, 40) << nRepeat;
    }
}

// The dialog with links in its content, the second focused, for a person
// to look at after the run.
TEST(Links, SavesAPicture)
{
    TASKDIALOGCONFIG config = {};
    config.cbSize = sizeof config;
    config.pszWindowTitle = L"Task dialog";
    config.pszMainInstruction = L"The update could not be installed";
    config.pszContent = L"The server did not answer. See <a href=\"status\">the service's status</a> or "
                        L"<a href=\"help\">the help on updates</a>, then try again.";
    config.pszMainIcon = TD_ERROR_ICON;
    config.dwCommonButtons = TDCBF_RETRY_BUTTON | TDCBF_CANCEL_BUTTON;
    config.dwFlags = TDF_ENABLE_HYPERLINKS;
    g_shot = Shot{"hyperlinks", IDOK, nullptr, false};
    RunThrough(OurFunction, config, [](HWND h, UINT n, WPARAM, Recording&) -> HRESULT {
        if (n == TDN_CREATED) {
            NextControl(h, true);
            PostKey(VK_TAB);
            StartShot(h);
        }
        return S_OK;
    });
    EXPECT_TRUE(g_shot.bSaved);
}

// --- real input --------------------------------------------------------------

const char kByHand[] = "Links by hand";
HWND g_dialog;

// What the input steps saw, added to the log after the run.
std::string g_seen;

// The underlines of the dialog's links, above its button (whose frame may
// have the link colour too).
std::vector<RECT> DialogUnderlines()
{
    RECT rcButton;
    GetWindowRect(GetDlgItem(g_dialog, IDOK), &rcButton);
    MapWindowPoints(nullptr, g_dialog, reinterpret_cast<POINT*>(&rcButton), 2);
    std::vector<RECT> runs = UnderlineRows(*Screen(g_dialog));
    runs.erase(std::remove_if(runs.begin(), runs.end(), [&](const RECT& rc) { return rc.top >= rcButton.top; }),
               runs.end());
    return runs;
}

// The dialog, once it is in front and its content shows its links.
bool DialogShown()
{
    g_dialog = zz::InputScript::FindDialog(kByHand);
    return g_dialog && GetForegroundWindow() == g_dialog && DialogUnderlines().size() == 2;
}

// A screen point on the dialog's nLink + 1st link, dx pixels right of its
// left end.
POINT OnLink(int nLink, int dx)
{
    const RECT rc = DialogUnderlines().at(nLink);
    POINT pt = {rc.left + dx, rc.top - 2};
    ClientToScreen(g_dialog, &pt);
    return pt;
}

bool Key(WORD vk)
{
    zz::InputScript::Key(vk);
    return true;
}

struct InputCase {
    const char* name;
    std::vector<zz::InputScript::Step> steps;  // after the dialog shows
    const char* expected;
    const char* system = nullptr;  // where Wine's function differs on purpose
};

std::vector<InputCase> InputCases()
{
    const char* const kFirst = "constructed created focus=1 def=1 link=first button=1 destroyed | hr=0 button=1 radio=0 verification=0";
    const char* const kSecond = "constructed created focus=1 def=1 link=s\xc3\xa9" "cond \xe4\xb8\xad\xf0\x9f\x98\x80 button=1 destroyed | hr=0 button=1 radio=0 verification=0";
    return {
        {"ClickTheSecondLink", {[] { zz::InputScript::Click(OnLink(1, 8)); return true; }}, kSecond},
        {"TabThenEnter", {[] { return Key(VK_TAB); }, [] { return Key(VK_RETURN); }}, kFirst},
        // Shift+Tab comes to the last link; Wine's link control takes the
        // focus at its first link whichever way it comes.
        {"ShiftTabThenEnter", {[] { zz::InputScript::Chord({VK_SHIFT, VK_TAB}); return true; }, [] { return Key(VK_RETURN); }}, kSecond, kFirst},
        {"TabTabThenEnter", {[] { return Key(VK_TAB); }, [] { return Key(VK_TAB); }, [] { return Key(VK_RETURN); }}, kSecond},
        // Text beside a link is no link: the button keeps the focus.
        {"ClickBesideTheLinks",
         {[] {
              zz::InputScript::Click(OnLink(0, -8));
              return true;
          },
          [] { return Key(VK_RETURN); }},
         "constructed created focus=1 def=1 button=1 destroyed | hr=0 button=1 radio=0 verification=0"},
        // The pointer over a link is a hand; Wine's link control leaves the
        // arrow.
        {"HandOverALink",
         {[] {
              zz::InputScript::MoveTo(OnLink(0, 8));
              return true;
          },
          [] { return ++g_ticks > 5; },
          [] {
              g_seen = GetCursor() == LoadCursor(nullptr, IDC_HAND) ? " hand" : " arrow";
              return Key(VK_RETURN);
          }},
         "constructed created focus=1 def=1 button=1 destroyed | hr=0 button=1 radio=0 verification=0 hand",
         "constructed created focus=1 def=1 button=1 destroyed | hr=0 button=1 radio=0 verification=0 arrow"},
    };
}

class ByHand : public ::testing::TestWithParam<InputCase> {};

TEST_P(ByHand, RecordsTheSystemsSequence)
{
    TASKDIALOGCONFIG config = {};
    config.cbSize = sizeof config;
    config.pszWindowTitle = L"Links by hand";
    config.pszContent = kTwoLinks;
    config.dwFlags = TDF_ENABLE_HYPERLINKS;
    for (IndirectFn fn : {SystemFunction(), OurFunction}) {
        if (!fn)
            continue;
        std::vector<zz::InputScript::Step> steps = {DialogShown};
        steps.insert(steps.end(), GetParam().steps.begin(), GetParam().steps.end());
        g_seen.clear();
        g_ticks = 0;
        zz::InputScript script(steps);
        const std::string log =
            RunThrough(fn, config, [](HWND h, UINT n, WPARAM, Recording&) { return EndAfterLink(h, n); }) + g_seen;
        const bool bOurs = fn == OurFunction;
        EXPECT_TRUE(script.Finished()) << (bOurs ? "ours" : "the system's");
        EXPECT_EQ(!bOurs && GetParam().system ? GetParam().system : GetParam().expected, log) << (bOurs ? "ours" : "the system's");
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ByHand, ::testing::ValuesIn(InputCases()),
                         [](const ::testing::TestParamInfo<InputCase>& info) { return std::string(info.param.name); });

}  // namespace
