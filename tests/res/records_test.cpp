// The version record and the manifest.
#include <windows.h>
#include <commctrl.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "res_support.h"

namespace {

// Checks the version resource and the manifest of the running test program against fixed values.
// ReadVersionInfo returns the whole version block, or an empty vector on any failure, and both
// version tests assert that it is not empty before they query it. VerQueryValueA hands back
// pointers into that block, so the vector has to stay alive while they are used. The manifest test
// searches the raw text from FindRaw, then creates a real button to see the effect.
std::vector<BYTE> ReadVersionInfo()
{
    char path[MAX_PATH] = "";
    GetModuleFileNameA(nullptr, path, sizeof path);
    DWORD handle = 0;
    const DWORD size = GetFileVersionInfoSizeA(path, &handle);
    std::vector<BYTE> info(size);
    // A size of 0 skips the read. A failed read would leave a full-sized vector of zeroes, so it
    // is cleared to give callers one sign of failure.
    if (!size || !GetFileVersionInfoA(path, 0, size, info.data()))
        info.clear();
    return info;
}

TEST(VersionRecord, FixedPartNamesVersion1001OfAnApplication)
{
    std::vector<BYTE> info = ReadVersionInfo();
    ASSERT_FALSE(info.empty());
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueA(info.data(), "\\", reinterpret_cast<void**>(&fixed), &length));
    ASSERT_EQ(sizeof *fixed, length);
    EXPECT_EQ(0xFEEF04BDu, fixed->dwSignature);
    EXPECT_EQ(0x00010000u, fixed->dwFileVersionMS);
    EXPECT_EQ(0x00000001u, fixed->dwFileVersionLS);
    EXPECT_EQ(0x00010000u, fixed->dwProductVersionMS);
    EXPECT_EQ(0x00000001u, fixed->dwProductVersionLS);
    EXPECT_EQ(static_cast<DWORD>(VFT_APP), fixed->dwFileType);
}

struct VersionString {
    const char* name;
    const char* value;
};

const VersionString kStrings[] = {
    {"CompanyName", "ZezuriZI"},
    {"ProductName", "ZezuriZI"},
    {"FileDescription", "ZezuriZI CTaskDialogQK Demo"},
    {"OriginalFilename", "ZezuriZIDemo.exe"},
    {"FileVersion", "1.0.0.1"},
    {"ProductVersion", "1.0.0.1"},
};
// A row dropped from the table stops the build instead of quietly shortening the loop below.
static_assert(sizeof kStrings / sizeof kStrings[0] == 6, "six version strings");

TEST(VersionRecord, StringsUnderItsOwnTranslation)
{
    std::vector<BYTE> info = ReadVersionInfo();
    ASSERT_FALSE(info.empty());
    WORD* translation = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueA(info.data(), "\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translation),
                               &length));
    // Four bytes are exactly one pair of WORDs, language then code page; a second translation
    // would make it 8.
    ASSERT_EQ(4u, length);
    EXPECT_EQ(0x0409, translation[0]) << "US English";
    EXPECT_EQ(1252, translation[1]) << "the ANSI code page";
    char block[64];
    // The string block is named by the pair in hex, padded to four digits each: 0x0409 and 1252
    // (0x04E4) give \StringFileInfo\040904e4\, 25 characters.
    wsprintfA(block, "\\StringFileInfo\\%04x%04x\\", translation[0], translation[1]);
    for (const VersionString& s : kStrings) {
        SCOPED_TRACE(s.name);
        char* value = nullptr;
        ASSERT_TRUE(VerQueryValueA(info.data(), (std::string(block) + s.name).c_str(),
                                   reinterpret_cast<void**>(&value), &length));
        EXPECT_STREQ(s.value, value);
    }
}

TEST(Manifest, AsksForCommonControlsVersion6)
{
    const RawResource raw = FindRaw(RT_MANIFEST, 1);
    ASSERT_TRUE(raw.data) << "the process manifest is resource 1";
    const std::string text(reinterpret_cast<const char*>(raw.data), raw.size);
    EXPECT_NE(std::string::npos, text.find("name=\"Microsoft.Windows.Common-Controls\""));
    EXPECT_NE(std::string::npos, text.find("version=\"6.0.0.0\""));

    // And the system honours it: only version 6 of the buttons knows command links and their notes.
    HWND link = CreateWindowA("Button", "Link", WS_POPUP | BS_COMMANDLINK, 0, 0, 200, 40, nullptr, nullptr,
                              GetModuleHandleA(nullptr), nullptr);
    ASSERT_TRUE(link);
    // The note is a wide string even for a window made with the ANSI call, hence SendMessageW.
    EXPECT_TRUE(SendMessageW(link, BCM_SETNOTE, 0, reinterpret_cast<LPARAM>(L"note")));
    DestroyWindow(link);
}

}  // namespace
