// The task dialog's in-memory template: the bytes it writes for given
// arguments, the writer's growth and alignment, and its failures.
#include <afxwin.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "resource.h"
#include "taskdialogindirectqk.h"
#include "taskdialogqk.h"
#include "template_probe.h"

namespace {

// Builds dialogs through TemplateProbe and compares the template their constructor writes, either
// as raw bytes or as decoded records. Button, icon and title variants run as parameterized tables.
// The writer's append functions are then called directly on a finished template to pin down
// growth, padding and refusals. The last group swaps the global allocation hooks for ones that
// refuse on demand: it sets the number of granted allocations first, builds and destroys a dialog,
// then looks for handles still live.
const char kDemoTitle[] = "ZezuriZI CTaskDialogQK Demo";
const char kDemoInstruction[] = "Your viewing the default behavior for CTaskDialogQK";
const char kDemoContent[] =
    "Most features of the Vista 'TaskDialog' function are available.  You can also derive from "
    "CTaskDialogQK to customize dialogs.\n\nWould you like to see a customized dialog with task buttons?";

// Widens char by char without a code page, which is right only for ASCII text such as the demo
// strings.
std::wstring Wide(const char* s) { return std::wstring(s, s + strlen(s)); }

TEST(TaskDialogTemplate, MinimalArgumentsGiveTheKnownBytes)
{
    // The header takes 22 bytes, the title " " 4, the point size 2 and the typeface 28, so the
    // first item starts at 56. The "&OK" button takes 22 + 8 + 2 = 32 bytes, and the separator and
    // two texts 28 each: 56 + 32 + 84 = 172.
    static const BYTE kExpected[172] = {
        0xC0, 0x00, 0xC8, 0x10, 0x01, 0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF2, 0x00,
        0x66, 0x00, 0x00, 0x00, 0x00, 0x00, 0x20, 0x00, 0x00, 0x00, 0x08, 0x00, 0x4D, 0x00, 0x53, 0x00,
        0x20, 0x00, 0x53, 0x00, 0x61, 0x00, 0x6E, 0x00, 0x73, 0x00, 0x20, 0x00, 0x53, 0x00, 0x65, 0x00,
        0x72, 0x00, 0x69, 0x00, 0x66, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x50, 0x00, 0x00, 0x00, 0x00,
        0xB4, 0x00, 0x51, 0x00, 0x32, 0x00, 0x0F, 0x00, 0x01, 0x00, 0xFF, 0xFF, 0x80, 0x00, 0x26, 0x00,
        0x4F, 0x00, 0x4B, 0x00, 0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x00, 0x40, 0x00, 0x00, 0x00, 0x00,
        0x00, 0x00, 0x49, 0x00, 0xF2, 0x00, 0x01, 0x00, 0xFF, 0x00, 0xFF, 0xFF, 0x82, 0x00, 0x20, 0x00,
        0x00, 0x00, 0x00, 0x00, 0x00, 0x02, 0x00, 0x50, 0x00, 0x00, 0x00, 0x00, 0x08, 0x00, 0x05, 0x00,
        0xE2, 0x00, 0x1C, 0x00, 0xFD, 0x00, 0xFF, 0xFF, 0x82, 0x00, 0x20, 0x00, 0x00, 0x00, 0x00, 0x00,
        0x00, 0x02, 0x00, 0x50, 0x00, 0x00, 0x00, 0x00, 0x08, 0x00, 0x2B, 0x00, 0xE2, 0x00, 0x14, 0x00,
        0xFC, 0x00, 0xFF, 0xFF, 0x82, 0x00, 0x20, 0x00, 0x00, 0x00, 0x00, 0x00,
    };
    zz::TemplateProbe dlg(nullptr, nullptr, "", nullptr, nullptr, 0, nullptr);
    ASSERT_EQ(172, dlg.Length());
    EXPECT_EQ(std::vector<BYTE>(kExpected, kExpected + 172), dlg.Copy());
    EXPECT_EQ(4096, dlg.Allocated());
    EXPECT_EQ(255, dlg.SeparatorID());
    // Everything past the written bytes stays zero.
    for (int i = dlg.Length(); i < dlg.Allocated(); ++i)
        ASSERT_EQ(0, dlg.Bytes()[i]) << "at " << i;
}

TEST(TaskDialogTemplate, DefaultDemoDialogRecords)
{
    zz::TemplateProbe dlg(nullptr, nullptr, kDemoTitle, kDemoInstruction, kDemoContent, 6,
                      MAKEINTRESOURCE(IDB_PICTURE));
    EXPECT_EQ(760, dlg.Length());
    zz::TemplateHeader h;
    std::vector<zz::TemplateItem> items;
    ASSERT_TRUE(dlg.Read(&h, &items));
    // The style includes DS_SETFONT (0x40), which tells Windows that a point size and typeface
    // follow the title.
    EXPECT_EQ(0x10C800C0u, h.style);
    EXPECT_EQ(Wide(kDemoTitle), h.title);
    EXPECT_EQ(8, h.pointSize);
    EXPECT_EQ(L"MS Sans Serif", h.typeface);
    EXPECT_EQ(242, h.cx);
    EXPECT_EQ(102, h.cy);
    // Must stop the test on any other count, because the loop below indexes the six-entry table by
    // item.
    ASSERT_EQ(6u, items.size());

    struct Expected {
        size_t offset;
        WORD id;
        WORD atom;
        DWORD style;
        short x, y, cx, cy;
    };
    // Offsets follow from the text lengths. The title's 27 characters and NUL take 56 bytes, so
    // the first item is at 22 + 56 + 2 + 28 = 108. The "&Yes" record takes 22 + 10 + 2 = 34 bytes
    // and ends at 142, which is padded to 144; "&No" needs 32 and ends at 176 with no padding.
    const Expected kRecords[] = {
        {108, 6, 0x80, 0x50010000, 124, 81, 50, 15},
        {144, 7, 0x80, 0x50010000, 180, 81, 50, 15},
        {176, 255, 0x82, 0x40000010, 0, 73, 242, 1},
        {204, 254, 0x82, 0x5000000E, 8, 8, 20, 20},
        {232, 253, 0x82, 0x50000200, 36, 5, 198, 28},
        {360, 252, 0x82, 0x50000200, 36, 43, 198, 20},
    };
    for (size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(i);
        const Expected& e = kRecords[i];
        EXPECT_EQ(e.offset, items[i].offset);
        EXPECT_EQ(e.id, items[i].id);
        EXPECT_EQ(e.atom, items[i].classAtom);
        EXPECT_EQ(e.style, items[i].style);
        EXPECT_EQ(e.x, items[i].x);
        EXPECT_EQ(e.y, items[i].y);
        EXPECT_EQ(e.cx, items[i].cx);
        EXPECT_EQ(e.cy, items[i].cy);
        EXPECT_EQ(0, items[i].extraBytes);
    }
    EXPECT_EQ(L"&Yes", items[0].title);
    EXPECT_EQ(L"&No", items[1].title);
    EXPECT_EQ(L" ", items[2].title);
    // The picture's title is a resource id, not text: 0xFFFF and the id take 4 bytes, so this
    // record is 28 bytes long, from 204 to 232.
    EXPECT_EQ(IDB_PICTURE, items[3].titleId);
    EXPECT_EQ(Wide(kDemoInstruction), items[4].title);
    EXPECT_EQ(Wide(kDemoContent), items[5].title);
}

struct ButtonCase {
    int nButtons;
    std::vector<WORD> ids;
    short cxDialog;
    // The leftmost button's x; it goes unchecked when ids is empty.
    short firstX;
};

class TaskDialogButtons : public ::testing::TestWithParam<ButtonCase> {};

TEST_P(TaskDialogButtons, RowAndDialogWidth)
{
    const ButtonCase& c = GetParam();
    zz::TemplateProbe dlg(nullptr, nullptr, "t", "i", "c", c.nButtons, nullptr);
    zz::TemplateHeader h;
    std::vector<zz::TemplateItem> items;
    ASSERT_TRUE(dlg.Read(&h, &items));
    EXPECT_EQ(c.cxDialog, h.cx);
    std::vector<WORD> ids;
    short x = c.firstX;
    for (const zz::TemplateItem& it : items) {
        // Class atom 0x80 marks a button, so the separator and texts are passed over.
        if (it.classAtom != 0x80)
            continue;
        ids.push_back(it.id);
        EXPECT_EQ(x, it.x) << "button " << it.id;
        EXPECT_EQ(81, it.y);
        // Each button is 50 units wide with a gap of 6.
        x = static_cast<short>(x + 56);
    }
    EXPECT_EQ(c.ids, ids);
    // The separator and the texts span the (possibly widened) dialog.
    EXPECT_EQ(c.cxDialog, items[ids.size()].cx);
    // With no icon, the text has a margin of 8 on each side.
    EXPECT_EQ(c.cxDialog - 16, items.back().cx);
}

// Up to four buttons fit in 242 units, the last ending 12 from the edge: 180 + 50 = 230. Five need
// 5 * 50 + 4 * 6 + 2 * 6 = 286 and six need 342, so the dialog widens and the margins are 6. No
// flags at all give an OK button, but 0x40 alone gives no button, and beside the OK flag it
// changes nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, TaskDialogButtons,
    ::testing::Values(ButtonCase{0, {1}, 242, 180}, ButtonCase{6, {6, 7}, 242, 124},
                      ButtonCase{0x0F, {1, 6, 7, 2}, 242, 12},
                      ButtonCase{0x3F, {1, 6, 7, 2, 4, 8}, 342, 6},
                      ButtonCase{0x1F, {1, 6, 7, 2, 4}, 286, 6}, ButtonCase{0x40, {}, 242, 242 - 6},
                      ButtonCase{0x41, {1}, 242, 180}));

TEST(TaskDialogTemplate, SixButtonsEndSixUnitsFromTheEdge)
{
    zz::TemplateProbe dlg(nullptr, nullptr, "t", "i", "c", 0x3F, nullptr);
    zz::TemplateHeader h;
    std::vector<zz::TemplateItem> items;
    ASSERT_TRUE(dlg.Read(&h, &items));
    // The sixth button starts at 6 + 5 * 56 = 286 and ends at 336.
    EXPECT_EQ(342 - 6, items[5].x + items[5].cx);
}

struct IconCase {
    // An integer id that the test passes in pointer form, as MAKEINTRESOURCE would.
    UINT_PTR icon;
    bool hasPicture;
    DWORD type;
    WORD id;
};

class TaskDialogIcons : public ::testing::TestWithParam<IconCase> {};

TEST_P(TaskDialogIcons, PictureItem)
{
    const IconCase& c = GetParam();
    zz::TemplateProbe dlg(nullptr, nullptr, "t", "i", "c", 0, reinterpret_cast<LPCTSTR>(c.icon));
    zz::TemplateHeader h;
    std::vector<zz::TemplateItem> items;
    ASSERT_TRUE(dlg.Read(&h, &items));
    const zz::TemplateItem* picture = nullptr;
    for (const zz::TemplateItem& it : items)
        if (it.id == 254)
            picture = &it;
    // Checked before the early return, so a missing picture passes only where the case expects
    // none.
    ASSERT_EQ(c.hasPicture, picture != nullptr);
    // The picture sits at x 8 and is 20 wide; another 8 of space puts the text at 36. Without a
    // picture the text moves left to 8.
    const short textX = c.hasPicture ? 36 : 8;
    EXPECT_EQ(textX, items.back().x);
    if (!picture)
        return;
    EXPECT_EQ(0x50000000u | c.type, picture->style);
    EXPECT_EQ(c.id, picture->titleId);
}

// Four of the high ids are replaced by ids from 32513 to 32516, while IDB_PICTURE and IDI_APP keep
// their own. The style tells the control whether its id names a bitmap or an icon. 0xFFFC, 4242
// and 0 add no item at all.
INSTANTIATE_TEST_SUITE_P(
    Cases, TaskDialogIcons,
    ::testing::Values(IconCase{0xFFFF, true, SS_ICON, 32515}, IconCase{0xFFFE, true, SS_ICON, 32513},
                      IconCase{0xFFFD, true, SS_ICON, 32516}, IconCase{0xFFF7, true, SS_ICON, 32514},
                      IconCase{0xFFFC, false, 0, 0}, IconCase{IDB_PICTURE, true, SS_BITMAP, IDB_PICTURE},
                      IconCase{IDI_APP, true, SS_ICON, IDI_APP}, IconCase{4242, false, 0, 0},
                      IconCase{0, false, 0, 0}));

TEST(TaskDialogTemplate, ANamedIconGivesNoPicture)
{
    zz::TemplateProbe dlg(nullptr, nullptr, "t", "i", "c", 0, "NOT_AN_ID");
    zz::TemplateHeader h;
    std::vector<zz::TemplateItem> items;
    ASSERT_TRUE(dlg.Read(&h, &items));
    // OK button, separator, instruction and content; a picture would be a fifth.
    EXPECT_EQ(4u, items.size());
}

TEST(TaskDialogTemplate, MissingTextsBecomeASpace)
{
    zz::TemplateProbe dlg(nullptr, nullptr, "", "", nullptr, 0, nullptr);
    zz::TemplateHeader h;
    std::vector<zz::TemplateItem> items;
    ASSERT_TRUE(dlg.Read(&h, &items));
    EXPECT_EQ(L" ", h.title);
    // Items 0 and 1 are the default OK button and the separator, so the instruction and content
    // are 2 and 3.
    EXPECT_EQ(L" ", items[2].title);
    EXPECT_EQ(L" ", items[3].title);
}

TEST(TaskDialogTemplate, NullTitleComesFromTheExecutable)
{
    zz::TemplateProbe dlg(nullptr, nullptr, nullptr, "i", "c", 0, nullptr);
    zz::TemplateHeader h;
    std::vector<zz::TemplateItem> items;
    ASSERT_TRUE(dlg.Read(&h, &items));
    // Ties the test to its executable's name: renaming the binary breaks this expectation.
    EXPECT_EQ(L"taskdialog_test", h.title);
}

// --- The title from a path ---

struct TitleCase {
    std::string path;
    std::string title;  // "(null)" when there is none
};

class TaskDialogTitle : public ::testing::TestWithParam<TitleCase> {};

TEST_P(TaskDialogTitle, FromPath)
{
    char buffer[256] = {};
    const std::string& path = GetParam().path;
    // Copies at most 256 characters and adds no NUL, so a long path fills the buffer completely
    // and the function has to make room for the terminator itself.
    const size_t n = path.copy(buffer, sizeof buffer);
    LPTSTR title = TaskDialogTitleFromPath(buffer, static_cast<int>(n));
    EXPECT_EQ(GetParam().title, title ? std::string(title) : std::string("(null)"));
    if (title) {
        // The result points into the caller's buffer, and its terminator must lie there too; it is
        // no separate string to free.
        EXPECT_GE(title, buffer);
        EXPECT_LT(title + strlen(title), buffer + sizeof buffer);
    }
}

// The title starts after the last backslash or colon and ends at the first dot after that, so the
// dot in "My.Tools" is ignored. An empty path gives null, but a path ending in a backslash gives
// an empty title. In the long case the directory takes 3 + 240 + 1 = 244 characters, which leaves
// 255 - 244 = 11 of the name before the NUL at index 255.
INSTANTIATE_TEST_SUITE_P(
    Cases, TaskDialogTitle,
    ::testing::Values(TitleCase{"D:\\Apps\\My.Tools\\demo.beta.exe", "demo"},
                      TitleCase{"demo.exe", "demo"}, TitleCase{"C:\\bin\\demo", "demo"},
                      TitleCase{"C:\\", ""}, TitleCase{"C:demo.exe", "demo"},
                      TitleCase{"", "(null)"},
                      TitleCase{"C:\\" + std::string(240, 'd') + "\\" + std::string(20, 'n') + ".exe",
                                std::string(255 - 244, 'n')},
                      TitleCase{std::string(300, 'x'), std::string(255, 'x')}));

// --- The writer ---

TEST(TaskDialogWriter, GrowsWhenARequestWouldFillTheBuffer)
{
    zz::TemplateProbe dlg(nullptr, nullptr, "", nullptr, nullptr, 0, nullptr);
    const std::vector<BYTE> before = dlg.Copy();
    const int free = dlg.Allocated() - dlg.Length();

    // 4096 - 172 leaves 3924 bytes, so this asks for 3922 and ends at 4094.
    ASSERT_NE(nullptr, dlg.AppendBytes(free - 2));
    EXPECT_EQ(4096, dlg.Allocated()) << "a request that leaves bytes free is served in place";
    EXPECT_EQ(4094, dlg.Length());

    // The end would be 4094 + 2 = 4096, exactly the allocated size. That already counts as too
    // little room, so the buffer grows although the bytes would fit.
    ASSERT_NE(nullptr, dlg.AppendBytes(2));
    EXPECT_EQ(4096 + 4096, dlg.Allocated()) << "the requested end plus 4096";
    EXPECT_EQ(4096, dlg.Length());
    EXPECT_TRUE(std::equal(before.begin(), before.end(), dlg.Bytes()));
    // Covers both the appended bytes and the new tail: growth has to carry over the old content
    // and leave the rest zero.
    for (int i = static_cast<int>(before.size()); i < dlg.Allocated(); ++i)
        ASSERT_EQ(0, dlg.Bytes()[i]) << "at " << i;
}

TEST(TaskDialogWriter, StringsOfNothingAreOneSpace)
{
    for (LPCTSTR s : {static_cast<LPCTSTR>(nullptr), "", " "}) {
        zz::TemplateProbe dlg(nullptr, nullptr, "", nullptr, nullptr, 0, nullptr);
        const int start = dlg.Length();
        dlg.AppendString(s);
        ASSERT_EQ(start + 4, dlg.Length());
        EXPECT_EQ(0, memcmp(dlg.Bytes() + start, "\x20\x00\x00\x00", 4));
    }
    zz::TemplateProbe dlg(nullptr, nullptr, "", nullptr, nullptr, 0, nullptr);
    const int start = dlg.Length();
    dlg.AppendString("MS Sans Serif");
    // 13 characters and the NUL, two bytes each.
    EXPECT_EQ(start + 28, dlg.Length());
}

TEST(TaskDialogWriter, ItemsStartOnDwordBoundaries)
{
    zz::TemplateProbe dlg(nullptr, nullptr, "", nullptr, nullptr, 0, nullptr);
    // The item count is the WORD at offset 8, after the two style DWORDs.
    const WORD before = *reinterpret_cast<const WORD*>(dlg.Bytes() + 8);
    dlg.AlignToDword();
    ASSERT_EQ(0, dlg.Length() % 4);

    const int first = dlg.Length();
    WORD* atom = dlg.AppendItem(0x82, 0, 0, 1, 2, 3, 4, 100);
    ASSERT_NE(nullptr, atom);
    // The returned pointer is to the class atom: 18 bytes of fixed fields and the 0xFFFF marker
    // come before it.
    EXPECT_EQ(dlg.Bytes() + first + 20, reinterpret_cast<BYTE*>(atom));
    dlg.AppendString("abc");  // 8 bytes with its NUL
    // The zero extra-data count that closes an item; AppendItem leaves the title and this word to
    // the caller. 22 + 8 + 2 = 32, already a multiple of 4.
    dlg.AppendBytes(2);
    EXPECT_EQ(first + 32, dlg.Length());

    const int second = dlg.Length();
    dlg.AppendItem(0x82, 0, 0, 1, 2, 3, 4, 101);
    EXPECT_EQ(first + 32, second) << "follows at once";
    dlg.AppendString("ab");  // 6 bytes
    dlg.AppendBytes(2);
    // 22 + 6 + 2 = 30: the item ends off a boundary and is not padded yet. The filler comes only
    // when the next item is appended.
    EXPECT_EQ(second + 30, dlg.Length());
    const int third = dlg.Length();
    dlg.AppendItem(0x82, 0, 0, 1, 2, 3, 4, 102);
    EXPECT_EQ(0, dlg.Bytes()[third]) << "one zero filler word";
    EXPECT_EQ(0, dlg.Bytes()[third + 1]);
    // The test passed style 0, so AppendItem adds WS_CHILD itself. The item proper begins after
    // the 2 filler bytes.
    EXPECT_EQ(static_cast<DWORD>(WS_CHILD), *reinterpret_cast<const DWORD*>(dlg.Bytes() + third + 2));
    EXPECT_EQ(third + 2 + 22, dlg.Length());
    // Each AppendItem also raises the count in the header, without which Windows would ignore the
    // new items.
    EXPECT_EQ(before + 3, *reinterpret_cast<const WORD*>(dlg.Bytes() + 8));
}

TEST(TaskDialogWriter, OddRequestsAreRefused)
{
    zz::TemplateProbe dlg(nullptr, nullptr, "", nullptr, nullptr, 0, nullptr);
    const int len = dlg.Length();
    EXPECT_EQ(nullptr, dlg.AppendBytes(-1));
    // Added to the current length this would overflow an int. A refused request must leave the
    // length unchanged.
    EXPECT_EQ(nullptr, dlg.AppendBytes(INT_MAX));
    EXPECT_EQ(len, dlg.Length());
}

TEST(TaskDialogWriter, ResourceDialogHasNoWriter)
{
    // The constructor taking a resource id builds no in-memory template, so the append functions
    // must cope with having no buffer.
    zz::TemplateProbe dlg(IDD_TASKBUTTON_DEMO, nullptr);
    EXPECT_EQ(nullptr, dlg.Bytes());
    EXPECT_EQ(nullptr, dlg.Handle());
    EXPECT_EQ(-1, dlg.SeparatorID());
    EXPECT_EQ(nullptr, dlg.AppendBytes(2));
    EXPECT_EQ(nullptr, dlg.AppendItem(0x80, 0, 0, 0, 0, 0, 0, 1));
    dlg.AppendString("x");
    dlg.AlignToDword();
    EXPECT_EQ(0, dlg.Length());
}

// --- Failing memory ---

class FailingMemory : public ::testing::Test {
protected:
    // How many more allocations succeed. SetUp does not reset it, so each test sets it before
    // building a dialog.
    static int s_nAllocsLeft;
    static int s_nRefused;
    // Handles allocated through the hook and not yet freed; empty means nothing leaked.
    static std::set<HGLOBAL> s_live;

    static HGLOBAL WINAPI Alloc(UINT flags, SIZE_T size)
    {
        // The count keeps falling below zero, so after the first refusal later calls are refused
        // too. With 1, the first call succeeds and the second fails.
        if (s_nAllocsLeft-- <= 0) {
            ++s_nRefused;
            return nullptr;
        }
        HGLOBAL h = GlobalAlloc(flags, size);
        s_live.insert(h);
        return h;
    }
    static HGLOBAL WINAPI Free(HGLOBAL h)
    {
        s_live.erase(h);
        return GlobalFree(h);
    }

    void SetUp() override
    {
        saved_ = g_taskDialogMemory;
        // The hooks are plain function pointers with no object to carry state, which is why the
        // counters are static. They must be in place before a dialog is constructed, since the
        // constructor already allocates.
        g_taskDialogMemory.pfnAlloc = Alloc;
        g_taskDialogMemory.pfnFree = Free;
        s_live.clear();
        s_nRefused = 0;
    }
    // The table is global, so it has to be put back or later tests would run on the counting
    // hooks.
    void TearDown() override { g_taskDialogMemory = saved_; }

    TaskDialogMemoryCalls saved_;
};
int FailingMemory::s_nAllocsLeft;
int FailingMemory::s_nRefused;
std::set<HGLOBAL> FailingMemory::s_live;

TEST_F(FailingMemory, AtTheStart)
{
    s_nAllocsLeft = 0;
    {
        zz::TemplateProbe dlg(nullptr, nullptr, "t", "i", "c", 6, nullptr);
        EXPECT_EQ(nullptr, dlg.Bytes());
        EXPECT_EQ(nullptr, dlg.Handle());
        EXPECT_EQ(-1, dlg.DoModal());
    }
    // Checked outside the inner block, after the dialog's destructor has run.
    EXPECT_TRUE(s_live.empty());
}

TEST_F(FailingMemory, DuringGrowth)
{
    // Grants the first 4096-byte buffer and refuses the growth.
    s_nAllocsLeft = 1;
    const std::string longContent(3000, 'x');  // 6000 bytes in UTF-16: must grow
    {
        zz::TemplateProbe dlg(nullptr, nullptr, "t", "i", longContent.c_str(), 6, nullptr);
        EXPECT_EQ(nullptr, dlg.Bytes());
        // The first buffer is given up as well, not kept half written.
        EXPECT_EQ(nullptr, dlg.Handle());
        EXPECT_EQ(nullptr, dlg.AppendBytes(2)) << "the writer stays dead";
        EXPECT_EQ(-1, dlg.DoModal());
    }
    EXPECT_TRUE(s_live.empty());
}

TEST_F(FailingMemory, GrowthThatSucceedsKeepsOneBuffer)
{
    s_nAllocsLeft = 100;
    const std::string longContent(30000, 'x');
    {
        zz::TemplateProbe dlg(nullptr, nullptr, "t", "i", longContent.c_str(), 6, nullptr);
        ASSERT_NE(nullptr, dlg.Bytes());
        // The outgrown buffer has been freed, leaving only its replacement.
        EXPECT_EQ(1u, s_live.size());
        zz::TemplateHeader h;
        std::vector<zz::TemplateItem> items;
        ASSERT_TRUE(dlg.Read(&h, &items));
        EXPECT_EQ(longContent.size(), items.back().title.size());
    }
    EXPECT_TRUE(s_live.empty());
}

// Title, instruction and content each long enough to grow the template: each
// allocation refused in turn (the first buffer, then the growth in each
// text) leaves the writer without a buffer and the dialog unrun, and no
// memory behind; the first count that refuses nothing writes it all.
TEST_F(FailingMemory, AtEveryGrowthPoint)
{
    const std::string text(3000, 'x');  // 6000 bytes in UTF-16: more than a growth step
    int nAllowed = 0;
    for (;; ++nAllowed) {
        s_nAllocsLeft = nAllowed;
        // Cleared each round, so a zero after construction means this round had all the memory it
        // asked for.
        s_nRefused = 0;
        {
            zz::TemplateProbe dlg(nullptr, nullptr, text.c_str(), text.c_str(), text.c_str(), 6, nullptr);
            if (s_nRefused == 0) {
                EXPECT_NE(nullptr, dlg.Bytes());
                break;
            }
            EXPECT_EQ(nullptr, dlg.Bytes()) << nAllowed;
            EXPECT_EQ(-1, dlg.DoModal()) << nAllowed;
        }
        EXPECT_TRUE(s_live.empty()) << nAllowed;
        // Bounds the loop should allocations never stop being refused.
        ASSERT_LT(nAllowed, 100);
    }
    // The title ends at 22 + 6002 = 6024, past the first 4096, and growth adds 4096 to that end:
    // 10120. The instruction ends at 12176, giving 16272, and the content ends at 18204, so each
    // text forces one more allocation.
    EXPECT_EQ(4, nAllowed) << "the first buffer and a growth in each text";
}

// The same through the API: each refusal answers E_OUTOFMEMORY and shows
// nothing; once nothing is refused the dialog runs (and is ended before it
// shows).
HRESULT CALLBACK EndAtOnce(HWND hwnd, UINT msg, WPARAM, LPARAM, LONG_PTR)
{
    // FromHandlePermanent returns the existing MFC object for the window, not a temporary wrapper,
    // so the cast to CDialog holds. IDCANCEL becomes the button the caller reads back.
    if (msg == TDN_CREATED)
        static_cast<CDialog*>(CWnd::FromHandlePermanent(hwnd))->EndDialog(IDCANCEL);
    return S_OK;
}

TEST_F(FailingMemory, ApiAtEveryGrowthPoint)
{
    const std::wstring text(3000, L'x');
    TASKDIALOGCONFIG config = {};
    config.cbSize = sizeof config;
    config.pszWindowTitle = text.c_str();
    config.pszMainInstruction = text.c_str();
    config.pszContent = text.c_str();
    config.pfCallback = EndAtOnce;
    int nAllowed = 0;
    for (;; ++nAllowed) {
        s_nAllocsLeft = nAllowed;
        s_nRefused = 0;
        // A value that no button has, so any write to it on failure shows.
        int nButton = -5;
        const HRESULT hr = TaskDialogIndirectQK(&config, &nButton, nullptr, nullptr);
        // The dialog lives only inside the call, so nothing may be live here in any round, the
        // successful one included.
        EXPECT_TRUE(s_live.empty()) << nAllowed;
        if (s_nRefused == 0) {
            EXPECT_EQ(S_OK, hr);
            EXPECT_EQ(IDCANCEL, nButton);
            break;
        }
        EXPECT_EQ(E_OUTOFMEMORY, hr) << nAllowed;
        EXPECT_EQ(-5, nButton) << nAllowed << ": untouched on failure";
        ASSERT_LT(nAllowed, 100);
    }
    // Only a lower bound, the first buffer and three growths; the exact number for this route is
    // left open.
    EXPECT_GE(nAllowed, 4);
}

}  // namespace
