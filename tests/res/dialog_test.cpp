// Dialog 133 as compiled into the program and as the dialog manager creates it.
#include <windows.h>
#include <gtest/gtest.h>
#include <algorithm>
#include <string>

#include "res_support.h"
#include "resource.h"

namespace {

// Checks one dialog resource twice against the same table: first its raw template bytes, read
// through TemplateReader, then the windows that the dialog manager creates from it. Each read
// moves the reader on, so fields have to be taken in exactly their stored order, header first. The
// window tests convert the table's dialog units to pixels with the created dialog itself and allow
// for the controls that resize themselves.
const WORD kButtonOrdinal = 0x0080;
const WORD kStaticOrdinal = 0x0082;

// How the created control's rectangle follows the template's.
enum class Sizing {
    Template,  // exactly the template's rectangle
    Image,     // a bitmap static takes its bitmap's size, whatever the template says
    Edge,      // an etched line grows to hold its edge, from the same top-left corner
};

// The dialog manager gives every control of a DLGTEMPLATE WS_EX_NOPARENTNOTIFY,
// and an etched static takes WS_EX_STATICEDGE for its edge.
const DWORD kCreatedExStyle = WS_EX_NOPARENTNOTIFY;
const DWORD kEtchedExStyle = WS_EX_NOPARENTNOTIFY | WS_EX_STATICEDGE;

// One row serves both tests. The template test uses the class ordinal and the raw units, the
// window test the class name, the created extended style and the sizing; id, text and style must
// hold in both. The rectangle is in dialog units, as position and size, not as corners.
struct ExpectedControl {
    WORD id;
    WORD classOrdinal;
    const char* className;
    const char* text;  // null: the control shows bitmap IDB_PICTURE
    short x, y, cx, cy;
    DWORD style;
    DWORD createdExStyle;
    Sizing sizing;
};

// Template order, which is also the tab order and the order of the child windows.
const ExpectedControl kControls[] = {
    {IDC_OWNER_DRAWN_TASK, kButtonOrdinal, "Button", "&Owner Drawn\nTask Button", 35, 42, 220, 35, 0x5001210B,
     kCreatedExStyle, Sizing::Template},
    {IDC_CUSTOM_DRAWN_TASK, kButtonOrdinal, "Button", "&Custom Drawn\nTask Button", 35, 79, 220, 35, 0x50012100,
     kCreatedExStyle, Sizing::Template},
    {IDC_SHOW_SHADOWS, kButtonOrdinal, "Button", "Show Shadows", 15, 144, 73, 10, 0x50010003, kCreatedExStyle,
     Sizing::Template},
    {IDCANCEL, kButtonOrdinal, "Button", "Cancel", 200, 142, 50, 14, 0x50010000, kCreatedExStyle, Sizing::Template},
    {IDC_SEPARATOR, kStaticOrdinal, "Static", "", 1, 132, 269, 1, 0x50000010, kEtchedExStyle, Sizing::Edge},
    {IDC_INSTRUCTION, kStaticOrdinal, "Static", "You need to decide something here...", 39, 11, 230, 15, 0x50000200,
     kCreatedExStyle, Sizing::Template},
    {IDC_PICTURE, kStaticOrdinal, "Static", nullptr, 8, 8, 20, 20, 0x5000000E, kCreatedExStyle, Sizing::Image},
    {IDC_QUESTION, kStaticOrdinal, "Static", "So what do you want to do?", 41, 26, 228, 12, 0x50000200,
     kCreatedExStyle, Sizing::Template},
};
static_assert(sizeof kControls / sizeof kControls[0] == 8, "dialog 133 has eight controls");

// The flags add up in the order named: 0x80000000, 0x00C00000, 0x00080000, 0x80 and 0x40.
const DWORD kDialogStyle = 0x80C800C0;  // WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT
const char kCaption[] = "ZezuriZI_Task Demo Dialog";
const char kFace[] = "MS Sans Serif";
const WORD kPointSize = 8;
const RECT kDialogUnits = {0, 0, 270, 165};

// A name or ordinal field of a dialog template.
struct NameOrOrdinal {
    // Tells which of the two fields below was read; the other keeps its zero or empty default.
    bool isOrdinal;
    WORD ordinal;
    std::string name;  // ASCII names only
};

// Reads a DLGTEMPLATE and its items in order, word by word.
class TemplateReader {
public:
    // Keeps pointers into the caller's data and copies nothing, so the data must outlive the
    // reader.
    TemplateReader(const BYTE* data, DWORD size) : m_start(data), m_p(data), m_end(data + size) {}

    // Once set, this stays set, so a test can read everything and ask a single time at the end.
    bool Overrun() const { return m_overrun; }
    WORD Word()
    {
        // The low byte is fetched in a statement of its own because the operands of | have no set
        // order of evaluation. The bytes 0B 21 give 0x210B.
        const WORD low = Byte();
        return static_cast<WORD>(low | Byte() << 8);
    }
    DWORD DWord()
    {
        // The low word comes first, again in its own statement: 0x210B followed by 0x5001 gives
        // 0x5001210B.
        const DWORD low = Word();
        return low | static_cast<DWORD>(Word()) << 16;
    }
    short Short() { return static_cast<short>(Word()); }
    void AlignToDWord()
    {
        // Alignment counts from the start of the template, not from the memory address: offset 38
        // moves to 40, while 40 stays. Reaching the end here does not count as an overrun.
        while ((m_p - m_start) % 4 && m_p < m_end)
            ++m_p;
    }
    NameOrOrdinal Name()
    {
        NameOrOrdinal n = {false, 0, std::string()};
        // The first word decides the form: 0xFFFF announces an ordinal in the next word, zero is
        // an empty name, and anything else is already the first character.
        WORD w = Word();
        if (w == 0xFFFF) {
            n.isOrdinal = true;
            n.ordinal = Word();
            return n;
        }
        // The overrun check ends a string whose terminator is missing. A character beyond ASCII
        // becomes a question mark, so it can't pass for an expected letter.
        for (; w && !Overrun(); w = Word())
            n.name += w < 0x80 ? static_cast<char>(w) : '?';
        return n;
    }

private:
    BYTE Byte()
    {
        // Past the end, reads yield zero and raise the flag instead of touching memory outside the
        // resource.
        if (m_p == m_end) {
            m_overrun = true;
            return 0;
        }
        return *m_p++;
    }

    const BYTE* m_start;
    const BYTE* m_p;
    const BYTE* m_end;
    bool m_overrun = false;
};

struct TemplateHeader {
    DWORD style, exStyle;
    WORD count;
    short x, y, cx, cy;
    NameOrOrdinal menu, cls, caption;
    WORD pointSize;
    std::string face;
};

TemplateHeader ReadHeader(TemplateReader& r)
{
    TemplateHeader h = {};
    h.style = r.DWord();
    h.exStyle = r.DWord();
    h.count = r.Word();
    h.x = r.Short();
    h.y = r.Short();
    h.cx = r.Short();
    h.cy = r.Short();
    h.menu = r.Name();
    h.cls = r.Name();
    h.caption = r.Name();
    // The font fields exist only with this style bit. Reading them without it would swallow the
    // start of the first item.
    if (h.style & DS_SETFONT) {
        h.pointSize = r.Word();
        h.face = r.Name().name;
    }
    return h;
}

class DialogTemplate : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_raw = FindRaw(RT_DIALOG, IDD_TASKBUTTON_DEMO);
        // A fatal failure here keeps the test body from running, so the tests can use the data
        // without checking it again.
        ASSERT_TRUE(m_raw.data);
    }

    RawResource m_raw = {};
};

TEST_F(DialogTemplate, HeaderIsAsDesigned)
{
    TemplateReader r(m_raw.data, m_raw.size);
    const TemplateHeader h = ReadHeader(r);
    EXPECT_EQ(kDialogStyle, h.style);
    EXPECT_EQ(0u, h.exStyle);
    EXPECT_EQ(8, h.count);
    EXPECT_EQ(kDialogUnits.left, h.x);
    EXPECT_EQ(kDialogUnits.top, h.y);
    EXPECT_EQ(kDialogUnits.right - kDialogUnits.left, h.cx);
    EXPECT_EQ(kDialogUnits.bottom - kDialogUnits.top, h.cy);
    EXPECT_TRUE(!h.menu.isOrdinal && h.menu.name.empty()) << "no menu";
    EXPECT_TRUE(!h.cls.isOrdinal && h.cls.name.empty()) << "the standard dialog class";
    EXPECT_EQ(kCaption, h.caption.name);
    EXPECT_EQ(kPointSize, h.pointSize);
    EXPECT_EQ(kFace, h.face);
    EXPECT_FALSE(r.Overrun());
}

TEST_F(DialogTemplate, ItemsMatchTable)
{
    TemplateReader r(m_raw.data, m_raw.size);
    // The header has to be read even though only its count matters here: its strings vary in
    // length, so this is how the reader reaches the first item.
    ASSERT_EQ(8, ReadHeader(r).count);
    for (const ExpectedControl& c : kControls) {
        SCOPED_TRACE(c.id);
        // Items start on DWORD boundaries. The Cancel item takes 38 bytes, for example, so two
        // bytes of padding follow it.
        r.AlignToDWord();
        EXPECT_EQ(c.style, r.DWord());
        EXPECT_EQ(0u, r.DWord()) << "extended style";
        EXPECT_EQ(c.x, r.Short());
        EXPECT_EQ(c.y, r.Short());
        EXPECT_EQ(c.cx, r.Short());
        EXPECT_EQ(c.cy, r.Short());
        EXPECT_EQ(c.id, r.Word());
        // Declarators in one declaration are initialised from left to right, so the class is read
        // before the text, as stored.
        const NameOrOrdinal cls = r.Name(), text = r.Name();
        EXPECT_TRUE(cls.isOrdinal);
        EXPECT_EQ(c.classOrdinal, cls.ordinal);
        if (c.text) {
            EXPECT_FALSE(text.isOrdinal);
            EXPECT_EQ(c.text, text.name);
        } else {
            EXPECT_TRUE(text.isOrdinal);
            EXPECT_EQ(IDB_PICTURE, text.ordinal);
        }
        // This also consumes the item's last word; without it the next item would be read from the
        // wrong offset.
        EXPECT_EQ(0, r.Word()) << "creation data";
    }
    EXPECT_FALSE(r.Overrun());
}

INT_PTR CALLBACK PlainDialogProc(HWND, UINT message, WPARAM, LPARAM)
{
    // TRUE for WM_INITDIALOG lets the system set the default focus; FALSE for the rest leaves each
    // message to the default handling.
    return message == WM_INITDIALOG;
}

RECT ToPixels(HWND dialog, const RECT& units)
{
    // The size of a dialog unit depends on the dialog's font, so the conversion needs the created
    // window and can't use fixed factors.
    RECT r = units;
    MapDialogRect(dialog, &r);
    return r;
}

// The window rectangle of a child, in its dialog's client coordinates.
RECT ChildRect(HWND child)
{
    RECT r;
    GetWindowRect(child, &r);
    // The count of 2 treats the rectangle as two points, its top-left and bottom-right corners.
    MapWindowPoints(HWND_DESKTOP, GetParent(child), reinterpret_cast<POINT*>(&r), 2);
    return r;
}

std::string WindowText(HWND w)
{
    char text[256] = "";
    GetWindowTextA(w, text, sizeof text);
    return text;
}

void ExpectRect(const RECT& expected, const RECT& actual)
{
    EXPECT_EQ(expected.left, actual.left);
    EXPECT_EQ(expected.top, actual.top);
    EXPECT_EQ(expected.right, actual.right);
    EXPECT_EQ(expected.bottom, actual.bottom);
}

// Takes the expected rectangle by value, because it is adjusted to the control's sizing before the
// final comparison.
void ExpectPlacement(const ExpectedControl& c, RECT expected, const RECT& actual)
{
    switch (c.sizing) {
    case Sizing::Template:
        break;
    case Sizing::Image:
        expected.right = expected.left + 32;
        expected.bottom = expected.top + 32;
        break;
    case Sizing::Edge:
        // Two pixels at most: one edge line on each side.
        EXPECT_LE(actual.right - expected.right, 2);
        EXPECT_LE(actual.bottom - expected.bottom, 2);
        // Growth is accepted only after the limit above was checked. With an expected right edge
        // of 400, an actual 402 passes, 403 breaks the limit, and 399 fails the comparison below
        // because the maximum stays 400.
        expected.right = std::max(expected.right, actual.right);
        expected.bottom = std::max(expected.bottom, actual.bottom);
        break;
    }
    ExpectRect(expected, actual);
}

// Dialog 133 created from the resource, with no code of its own behind it;
// the template has no WS_VISIBLE, so it stays hidden.
class Dialog133 : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dialog = CreateDialogParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_TASKBUTTON_DEMO), nullptr,
                                      PlainDialogProc, 0);
        ASSERT_TRUE(m_dialog);
    }
    void TearDown() override
    {
        // TearDown also runs when SetUp failed, and then there is no window to destroy.
        if (m_dialog)
            DestroyWindow(m_dialog);
    }

    HWND m_dialog = nullptr;
};

TEST_F(Dialog133, CaptionFontStyleAndSize)
{
    EXPECT_EQ(kCaption, WindowText(m_dialog));
    // The dialog manager adds the 3D look and sibling clipping; the modal frame
    // brings its extended styles, and a dialog is a control parent.
    EXPECT_EQ(kDialogStyle | DS_3DLOOK | WS_CLIPSIBLINGS, static_cast<DWORD>(GetWindowLongA(m_dialog, GWL_STYLE)));
    EXPECT_EQ(static_cast<DWORD>(WS_EX_DLGMODALFRAME | WS_EX_WINDOWEDGE | WS_EX_CONTROLPARENT),
              static_cast<DWORD>(GetWindowLongA(m_dialog, GWL_EXSTYLE)));
    EXPECT_FALSE(IsWindowVisible(m_dialog));

    LOGFONTA font = {};
    ASSERT_TRUE(GetObjectA(reinterpret_cast<HFONT>(SendMessageA(m_dialog, WM_GETFONT, 0, 0)), sizeof font, &font));
    EXPECT_STREQ(kFace, font.lfFaceName);
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    // A negative height asks for character height without internal leading. At 96 dpi, 8 points
    // are 10.67 pixels, which MulDiv rounds to 11, so -11 is expected.
    EXPECT_EQ(-MulDiv(kPointSize, dpi, 72), font.lfHeight);

    RECT client;
    GetClientRect(m_dialog, &client);
    // The template's size describes the client area; caption and frame come on top of it.
    ExpectRect(ToPixels(m_dialog, kDialogUnits), client);
}

TEST_F(Dialog133, ControlsAsInTable)
{
    HWND child = GetWindow(m_dialog, GW_CHILD);
    for (const ExpectedControl& c : kControls) {
        SCOPED_TRACE(c.id);
        ASSERT_TRUE(child) << "fewer child windows than controls";
        EXPECT_EQ(c.id, GetDlgCtrlID(child)) << "child windows follow the template order";
        // Steps on before the checks by id. The control is then looked up separately, so a child
        // in the wrong place fails the order check but is still compared with its own row.
        child = GetWindow(child, GW_HWNDNEXT);

        HWND control = GetDlgItem(m_dialog, c.id);
        ASSERT_TRUE(control);
        char cls[64] = "";
        GetClassNameA(control, cls, sizeof cls);
        EXPECT_EQ(0, lstrcmpiA(c.className, cls)) << cls;
        if (c.text) {
            EXPECT_EQ(c.text, WindowText(control));
        }
        EXPECT_EQ(c.style, static_cast<DWORD>(GetWindowLongA(control, GWL_STYLE)));
        EXPECT_EQ(c.createdExStyle, static_cast<DWORD>(GetWindowLongA(control, GWL_EXSTYLE)));
        // Position and size become corners first: 35, 42, 220, 35 turns into 35, 42, 255, 77,
        // still in dialog units.
        ExpectPlacement(c, ToPixels(m_dialog, RECT{c.x, c.y, c.x + c.cx, c.y + c.cy}), ChildRect(control));
    }
    EXPECT_FALSE(child) << "more child windows than controls";
}

TEST_F(Dialog133, PictureShowsBitmap131)
{
    HWND picture = GetDlgItem(m_dialog, IDC_PICTURE);
    // The message only reports the handle the control is using, so the test reads the bitmap and
    // does not delete it.
    HBITMAP shown = reinterpret_cast<HBITMAP>(SendMessageA(picture, STM_GETIMAGE, IMAGE_BITMAP, 0));
    ASSERT_TRUE(shown);
    BITMAP bm = {};
    ASSERT_TRUE(GetObjectA(shown, sizeof bm, &bm));
    EXPECT_EQ(32, bm.bmWidth);
    EXPECT_EQ(32, bm.bmHeight);

    EXPECT_EQ(RGB(204, 153, 0), BitmapDC(shown).Pixel(0, 0));
}

}  // namespace
