// CDialogTemplate::SetFont: only the font fields change, in both layouts.
#include <afxpriv.h>
#include <gtest/gtest.h>

#include "window_templates.h"

namespace {

// Checks CDialogTemplate by comparing bytes: a template is written, its font is set, and the
// detached memory must equal a second template written from scratch with the new font. Plain
// builds the DLGTEMPLATE layout and Extended the DLGTEMPLATEEX one, both through
// zz::TemplateWriter, so a shifted item or a lost field shows as a difference. The other tests
// read the font back and cover an empty object and a null face.
const DWORD kStyle = WS_POPUP | WS_CAPTION | DS_MODALFRAME;

// Reads straight through the handle, which works only for fixed global memory, where handle and
// address are the same value.
std::vector<BYTE> Bytes(HGLOBAL h, size_t n)
{
    const BYTE* p = static_cast<const BYTE*>(h);
    return std::vector<BYTE>(p, p + n);
}

// The expected template: the same writer with the new font.
zz::TemplateWriter Plain(const char* face, WORD points)
{
    zz::TemplateWriter w;
    w.Header(kStyle, 2, "Caption", face, points);
    // Three extra bytes make this item 33 bytes long, so the next one starts after three bytes of
    // padding.
    w.Button(IDOK, BS_DEFPUSHBUTTON, "OK", 3);  // creation data survives too
    w.Button(7, 0, "Seven");
    return w;
}

// DLGTEMPLATEEX with the given font fields.
zz::TemplateWriter Extended(const char* face, WORD points, WORD weight = FW_BOLD, BYTE italic = 1,
                            BYTE charset = SYMBOL_CHARSET)
{
    zz::TemplateWriter w;
    w.Word(1); w.Word(0xFFFF);
    w.Dword(0x1234);                               // help id
    w.Dword(WS_EX_DLGMODALFRAME);
    w.Dword(kStyle | (face ? DS_SETFONT : 0));
    w.Word(1);
    w.Word(1); w.Word(2); w.Word(100); w.Word(50);
    w.Word(0xFFFF); w.Word(3);                     // menu ordinal
    w.Text("ZzClass");
    w.Text("Extended");
    if (face) {
        w.Word(points); w.Word(weight); w.bytes.push_back(italic); w.bytes.push_back(charset);
        w.Text(face);
    }
    w.Align();
    w.Dword(99); w.Dword(0); w.Dword(WS_CHILD | WS_VISIBLE);
    w.Word(5); w.Word(6); w.Word(40); w.Word(12);
    w.Dword(1234);
    w.Text("BUTTON");
    w.Word(0xFFFF); w.Word(77);                    // text ordinal
    w.Word(2); w.bytes.push_back(0xEE); w.bytes.push_back(0xDD);
    return w;
}

TEST(DialogTemplate, SetFontReplacesOnlyTheFont)
{
    struct Case {
        zz::TemplateWriter before, after;
    };
    // In the plain layout the padding before the items changes with the font: the header ends at
    // byte 68 with MS Sans Serif, but at 58 with Segoe UI and 38 without a font, which both need
    // two bytes more.
    const Case cases[] = {
        {Plain("MS Sans Serif", 8), Plain("Segoe UI", 9)},
        {Plain(nullptr, 0), Plain("Segoe UI", 9)},
        {Extended("MS Shell Dlg", 8), Extended("Segoe UI", 9)},
        // Without a font before: normal weight, upright, default charset.
        {Extended(nullptr, 0), Extended("Segoe UI", 9, FW_NORMAL, 0, DEFAULT_CHARSET)},
    };
    for (const Case& c : cases) {
        CDialogTemplate t(c.before.Get());
        EXPECT_EQ(c.before.bytes.size(), t.m_dwTemplateSize);
        ASSERT_TRUE(t.SetFont("Segoe UI", 9));
        EXPECT_TRUE(t.HasFont());
        ASSERT_EQ(c.after.bytes.size(), t.m_dwTemplateSize);
        // Detach hands the block over, so the test has to free it.
        const HGLOBAL h = t.Detach();
        EXPECT_EQ(static_cast<const void*>(h), GlobalLock(h));  // fixed memory
        EXPECT_EQ(c.after.bytes, Bytes(h, c.after.bytes.size()));
        EXPECT_EQ(nullptr, t.m_hTemplate);
        GlobalFree(h);
    }
}

TEST(DialogTemplate, GetFontReadsBack)
{
    // The writer is a temporary that dies with this statement, so t needs its own copy of the
    // bytes.
    CDialogTemplate t(Extended(nullptr, 0).Get());
    ASSERT_TRUE(t.SetFont("Segoe UI", 9));
    CString face;
    WORD points = 0;
    ASSERT_TRUE(CDialogTemplate::GetFont(static_cast<const DLGTEMPLATE*>(t.m_hTemplate), face, points));
    EXPECT_STREQ("Segoe UI", face);
    EXPECT_EQ(9, points);
}

TEST(DialogTemplate, NothingToEdit)
{
    CDialogTemplate empty;
    EXPECT_FALSE(empty.SetFont("Segoe UI", 9));
    EXPECT_EQ(nullptr, empty.Detach());
    CDialogTemplate t(Plain("MS Sans Serif", 8).Get());
    EXPECT_FALSE(t.SetFont(NULL, 9));
}

}  // namespace
