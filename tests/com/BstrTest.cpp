// BSTRs: counted in UTF-16 units, zero units inside allowed, null the empty text.

#include "platform/com/Bstr.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Bstr, CountsUtf16UnitsAndKeepsZerosInside)
{
    OLECHAR const text[] = u"ab\0c\U0001F600";
    BSTR b = SysAllocStringLen(text, 6);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(SysStringLen(b), 6u);
    EXPECT_EQ(std::u16string(b, 6), std::u16string(text, 6));
    EXPECT_EQ(b[6], 0);
    SysFreeString(b);

    BSTR bisNull = SysAllocString(text);
    EXPECT_EQ(SysStringLen(bisNull), 2u);
    SysFreeString(bisNull);
}

TEST(Bstr, NullIsTheEmptyText)
{
    EXPECT_EQ(SysAllocString(nullptr), nullptr);
    EXPECT_EQ(SysStringLen(nullptr), 0u);
    SysFreeString(nullptr);
    BSTR leer = SysAllocStringLen(nullptr, 0);
    ASSERT_NE(leer, nullptr);
    EXPECT_EQ(SysStringLen(leer), 0u);
    EXPECT_EQ(leer[0], 0);
    SysFreeString(leer);
    // Without a source the units are zero.
    BSTR nullen = SysAllocStringLen(nullptr, 3);
    EXPECT_EQ(std::u16string(nullen, 4), std::u16string(4, u'\0'));
    SysFreeString(nullen);
    // A length that no block can hold gives none.
    EXPECT_EQ(SysAllocStringLen(nullptr, 0xFFFFFFFFu), nullptr);
}

} // namespace
