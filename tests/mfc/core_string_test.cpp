// CString, CStringArray and CWordArray: construction from pointers and
// resources, editing, buffers and formatting.
#include <afx.h>
#include <gmock/gmock.h>
#include <string>

namespace {

// Runs one table of string expressions through a single parameterised test, then covers in
// separate tests what a plain text result cannot show. A table row builds its CString inside a
// function, and the test compares the text, the length and the emptiness of the result. Several
// rows hand a string its own buffer, since the edit must not destroy the text it is still reading.
// Resource rows depend on the string table linked into the test program and on the module set as
// resource handle.
LPCTSTR ResourceId(UINT nID)
{
    // Packs the number into the pointer value itself. CString has to recognise such a value and
    // must not read through it.
    return MAKEINTRESOURCEA(nID);
}

// Joins the count answered by an edit to the edited text, so one row checks both. The string is
// taken by reference and read only in the body, after the edit in the other argument has finished;
// the order in which arguments are evaluated therefore does not matter.
CString Counted(int nCount, const CString& str)
{
    CString result;
    result.Format("%d:%s", nCount, static_cast<LPCTSTR>(str));
    return result;
}

struct StringCase
{
    const char* name;
    // A plain function pointer; the lambdas in the table convert to it because they capture
    // nothing.
    CString (*make)();
    const char* expected;
};

// String resources lie in blocks of 16, found as id / 16 + 1: id 17 is entry 1 of block 2, and 101
// is entry 5 of block 7, where 103 and 104 lie too. Replacement does not scan its own output: in
// "--a----b" the pair is found 3 times, and replacing "b" in "ab" by the string itself gives "aab"
// once. "abc" with its own tail appended gives "abcbc". Negative or oversized arguments to Mid,
// Left and Right are cut to the text.
const StringCase kStringCases[] = {
    { "null pointer", [] { return CString(static_cast<LPCTSTR>(NULL)); }, "" },
    { "empty literal", [] { return CString(""); }, "" },
    { "resource id", [] { return CString(ResourceId(101)); }, "Resource text" },
    { "resource id inside a later block", [] { return CString(ResourceId(17)); }, "Seventeen" },
    { "absent resource id", [] { return CString(ResourceId(104)); }, "" },
    { "empty resource entry", [] { return CString(ResourceId(103)); }, "" },
    { "assigned resource id", [] { CString s("old"); s = ResourceId(101); return s; }, "Resource text" },
    { "counted constructor", [] { return CString("abcdef", 3); }, "abc" },
    { "repeated character", [] { return CString('z', 3); }, "zzz" },

    { "trim left whitespace", [] { CString s(" \t\r\n ab "); s.TrimLeft(); return s; }, "ab " },
    { "trim right whitespace", [] { CString s(" ab \t\r\n"); s.TrimRight(); return s; }, " ab" },
    { "trim left character", [] { CString s("  x  "); s.TrimLeft(' '); return s; }, "x  " },
    { "trim right character", [] { CString s("  x  "); s.TrimRight(' '); return s; }, "  x" },
    { "trim everything", [] { CString s("   "); s.TrimLeft(' '); return s; }, "" },
    { "trim only that character", [] { CString s("\tx "); s.TrimRight('\t'); return s; }, "\tx " },

    { "replace characters", [] { CString s("a.b.c"); return Counted(s.Replace('.', '/'), s); }, "2:a/b/c" },
    { "replace growing", [] { CString s("aXbXc"); return Counted(s.Replace("X", "--"), s); }, "2:a--b--c" },
    { "replace shrinking", [] { CString s("--a----b"); return Counted(s.Replace("--", ""), s); }, "3:ab" },
    { "replace null new text", [] { CString s("a b"); return Counted(s.Replace(" ", NULL), s); }, "1:ab" },
    { "replace nothing found", [] { CString s("abc"); return Counted(s.Replace("x", "y"), s); }, "0:abc" },
    { "replace empty old text", [] { CString s("abc"); return Counted(s.Replace("", "y"), s); }, "0:abc" },
    { "replace with itself", [] { CString s("ab"); return Counted(s.Replace("b", s), s); }, "1:aab" },
    { "replace line feeds", [] { CString s("a\nb\n"); return Counted(s.Replace('\n', ' '), s); }, "2:a b " },

    { "buffer cut", [] { CString s("abcdef"); s.GetBufferSetLength(3); s.ReleaseBuffer(-1); return s; }, "abc" },
    { "buffer written", [] { CString s("old"); strcpy(s.GetBuffer(10), "written"); s.ReleaseBuffer(); return s; }, "written" },
    { "buffer release at length", [] { CString s("abcdef"); s.GetBuffer(0); s.ReleaseBuffer(2); return s; }, "ab" },
    { "buffer of an empty string", [] { CString s; s.GetBuffer(4)[0] = 'q'; s.GetBuffer(4)[1] = '\0'; s.ReleaseBuffer(); return s; }, "q" },
    { "buffer grown keeps text", [] { CString s("ab"); s.GetBufferSetLength(4); s.ReleaseBuffer(-1); return s; }, "ab" },

    { "format", [] { CString s; s.Format("%d-%s-%c", 42, "x", 'y'); return s; }, "42-x-y" },
    { "format with itself", [] { CString s("ab"); s.Format("%s|%s", static_cast<LPCTSTR>(s), static_cast<LPCTSTR>(s)); return s; }, "ab|ab" },
    { "format to empty", [] { CString s("old"); s.Format("%s", ""); return s; }, "" },

    { "mid", [] { return CString("abcdef").Mid(2, 3); }, "cde" },
    { "mid past the end", [] { return CString("abcdef").Mid(4, 100); }, "ef" },
    { "mid from before the start", [] { return CString("abcdef").Mid(-2, 2); }, "ab" },
    { "mid to the end", [] { return CString("abcdef").Mid(3); }, "def" },
    { "mid beyond", [] { return CString("abc").Mid(7); }, "" },
    { "left", [] { return CString("abcdef").Left(2); }, "ab" },
    { "left negative", [] { return CString("abcdef").Left(-1); }, "" },
    { "right", [] { return CString("abcdef").Right(2); }, "ef" },
    { "right too long", [] { return CString("abc").Right(9); }, "abc" },

    { "concatenation", [] { return CString("a") + CString("b") + "c" + 'd'; }, "abcd" },
    { "pointer first", [] { return "x" + CString("y"); }, "xy" },
    { "character first", [] { return 'x' + CString("y"); }, "xy" },
    { "append itself", [] { CString s("ab"); s += s; s += s; return s; }, "abababab" },
    { "append character", [] { CString s; s += 'a'; s += 'b'; return s; }, "ab" },
    { "append null", [] { CString s("a"); s += static_cast<LPCTSTR>(NULL); return s; }, "a" },
    { "append own tail", [] { CString s("abc"); s += static_cast<LPCTSTR>(s) + 1; return s; }, "abcbc" },
    { "assign own tail", [] { CString s("abc"); s = static_cast<LPCTSTR>(s) + 1; return s; }, "bc" },
    { "emptied", [] { CString s("abc"); s.Empty(); return s; }, "" },
};

class StringCases : public testing::TestWithParam<StringCase> { };

TEST_P(StringCases, GiveTheExpectedText)
{
    // The string is built here and not with the table, so resources and memory are first touched
    // while the test runs.
    CString s = GetParam().make();
    EXPECT_STREQ(GetParam().expected, static_cast<LPCTSTR>(s));
    // The stored length is compared with the terminator's position, which catches an edit that
    // updates only one of them.
    EXPECT_EQ(static_cast<int>(strlen(GetParam().expected)), s.GetLength());
    EXPECT_EQ(s.GetLength() == 0, !!s.IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(CString, StringCases, testing::ValuesIn(kStringCases),
    [](const testing::TestParamInfo<StringCase>& info) {
        // Test names may hold only letters, digits and underscores, so "resource id" becomes
        // "resource_id". Two row names that differ only in punctuation would collide.
        std::string name;
        for (const char* p = info.param.name; *p; ++p)
            name += isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return name;
    });

TEST(CString, LoadStringReportsWhetherTheEntryExists)
{
    // Starts with old text, so that the failed load below can show that it empties the string.
    CString s("keep");
    EXPECT_TRUE(s.LoadString(101));
    EXPECT_STREQ("Resource text", s);
    EXPECT_FALSE(s.LoadString(104));
    EXPECT_TRUE(s.IsEmpty());
    // An entry of length zero cannot be told from an absent one, so it counts as a failure too.
    EXPECT_FALSE(s.LoadString(103));
}

TEST(CString, LoadsALongEntryWhole)
{
    // The entry has 40 * 10 = 400 characters, more than a single buffer of 256 would hold.
    std::string expected;
    for (int i = 0; i < 40; ++i)
        expected += "0123456789";
    CString s(ResourceId(102));
    EXPECT_EQ(expected, static_cast<LPCTSTR>(s));
}

TEST(CString, StringsComeFromTheResourceHandle)
{
    EXPECT_EQ(::GetModuleHandleA(NULL), AfxGetResourceHandle());
    // This module is loaded in every Windows process and is not the test program, so id 17 must
    // give something else there.
    HINSTANCE hOther = ::GetModuleHandleA("kernel32.dll");
    AfxSetResourceHandle(hOther);
    EXPECT_EQ(hOther, AfxGetResourceHandle());
    EXPECT_STRNE("Seventeen", CString(ResourceId(17)));
    // NULL brings back the program's own module. The handle is shared by the process, so later
    // resource tests depend on this reset.
    AfxSetResourceHandle(NULL);
    EXPECT_EQ(::GetModuleHandleA(NULL), AfxGetResourceHandle());
}

TEST(CString, FormatsLongOutputWhole)
{
    // With the two brackets the result has 5002 characters, so the buffer has to follow the length
    // of the output.
    std::string text(5000, 'k');
    CString s;
    s.Format("<%s>", text.c_str());
    EXPECT_EQ("<" + text + ">", static_cast<LPCTSTR>(s));
}

TEST(CString, FindsCharactersAndSubstrings)
{
    CString s("abcabc");
    EXPECT_EQ(2, s.Find('c'));
    // The start position limits the search, but the answer still counts from the beginning of the
    // string.
    EXPECT_EQ(5, s.Find('c', 3));
    EXPECT_EQ(-1, s.Find('z'));
    // The terminator is not part of the text and is not found.
    EXPECT_EQ(-1, s.Find('\0'));
    EXPECT_EQ(1, s.Find("bc"));
    EXPECT_EQ(4, s.Find("bc", 2));
    // A start beyond the end finds nothing and does not read past the text.
    EXPECT_EQ(-1, s.Find("bc", 9));
    EXPECT_EQ(-1, s.Find(static_cast<LPCTSTR>(NULL)));
}

TEST(CString, IndexesAndCompares)
{
    CString s("abc");
    EXPECT_EQ('b', s[1]);
    // The index equal to the length reads the terminator.
    EXPECT_EQ('\0', s[3]);
    EXPECT_EQ('\0', s.GetAt(-1));
    s.SetAt(0, 'x');
    // A write outside the text is ignored, as the comparison below shows.
    s.SetAt(9, 'y');
    EXPECT_STREQ("xbc", s);

    EXPECT_TRUE(CString("abc") == "abc");
    EXPECT_TRUE("abc" == CString("abc"));
    EXPECT_TRUE(CString("abc") != CString("abd"));
    EXPECT_TRUE(CString("abc") < "abd");
    EXPECT_TRUE(CString("b") >= CString("a"));
    // A null pointer compares as an empty string.
    EXPECT_TRUE(CString() == static_cast<LPCTSTR>(NULL));
    EXPECT_EQ(0, CString("MiXed").CompareNoCase("mixed"));
}

TEST(CString, CopiesAreIndependent)
{
    CString a("one");
    CString b(a);
    b += "!";
    CString c;
    c = a;
    // Writing to one copy must not show in another, whether it was made by construction or by
    // assignment.
    c.SetAt(0, 'O');
    EXPECT_STREQ("one", a);
    EXPECT_STREQ("one!", b);
    EXPECT_STREQ("One", c);
}

TEST(CStringArray, AddsReadsAndResizes)
{
    CStringArray a;
    // Add answers the index of the new element.
    EXPECT_EQ(0, a.Add("zero"));
    EXPECT_EQ(1, a.Add(CString("one")));
    // The argument refers to an element of the array itself, so it has to survive the moves as the
    // storage grows. The loop brings the size to 2 + 100 = 102.
    for (int i = 0; i < 100; ++i)
        a.Add(a[0]);
    EXPECT_EQ(102, a.GetSize());
    EXPECT_STREQ("one", a.GetAt(1));
    EXPECT_STREQ("zero", a[101]);
    // Index 102 is one past the end and reads as an empty string.
    EXPECT_STREQ("", a.GetAt(102));
    a[1] = "uno";
    EXPECT_STREQ("uno", a.GetAt(1));

    a.SetSize(3);
    EXPECT_EQ(3, a.GetSize());
    EXPECT_STREQ("zero", a.GetAt(2));
    // Growing again adds empty strings; the elements cut off before do not return.
    a.SetSize(5);
    EXPECT_STREQ("", a.GetAt(4));
    a.RemoveAll();
    EXPECT_EQ(0, a.GetSize());
}

TEST(CWordArray, AddsReadsAndResizes)
{
    CWordArray a;
    EXPECT_EQ(0, a.Add(7));
    // The largest 16-bit value must come back as 0xFFFF and not as a negative number.
    EXPECT_EQ(1, a.Add(0xFFFF));
    EXPECT_EQ(0xFFFF, a[1]);
    // Reading past the end gives 0.
    EXPECT_EQ(0, a.GetAt(2));
    a[0] = 9;
    EXPECT_EQ(9, a.GetAt(0));
    // The new elements are zero.
    a.SetSize(4);
    EXPECT_EQ(4, a.GetSize());
    EXPECT_EQ(0, a.GetAt(3));
    a.RemoveAll();
    EXPECT_EQ(0, a.GetSize());
}

}  // namespace
