// Button labels come from the application's string table when it has an
// entry for the button's id, and texts given as ids are loaded from it.
#include <afxwin.h>
#include <gtest/gtest.h>

#include "template_probe.h"

namespace {

const UINT kInstructionString = 300;  // see strings_test.rc

TEST(TaskDialogStrings, StringTableEntryReplacesTheLabel)
{
    zz::TemplateProbe dlg(nullptr, nullptr, "t", "i", "c", TDCBF_YES_BUTTON | TDCBF_NO_BUTTON, nullptr);
    zz::TemplateHeader h;
    std::vector<zz::TemplateItem> items;
    ASSERT_TRUE(dlg.Read(&h, &items));
    EXPECT_EQ(L"&Ja, bitte", items[0].title);
    EXPECT_EQ(L"&No", items[1].title) << "no entry 7: the built-in label";
}

TEST(TaskDialogStrings, TextsGivenAsIds)
{
    zz::TemplateProbe dlg(nullptr, nullptr, MAKEINTRESOURCE(kInstructionString),
                          MAKEINTRESOURCE(kInstructionString), MAKEINTRESOURCE(999), 0, nullptr);
    zz::TemplateHeader h;
    std::vector<zz::TemplateItem> items;
    ASSERT_TRUE(dlg.Read(&h, &items));
    EXPECT_EQ(L"Loaded from the table", h.title);
    EXPECT_EQ(L"Loaded from the table", items[2].title);
    EXPECT_EQ(L" ", items[3].title) << "an id with no entry is an empty text";
}

}  // namespace
