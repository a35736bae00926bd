#include "platform/core/cp1252.hpp"

#include <gtest/gtest.h>

#include <string>

using namespace kal::core;

namespace {

TEST(Cp1252, CharactersConvertBothWays) {
    struct Caso {
        std::string cp1252;
        std::string utf8;
    } casi[] = {
        {"Busta paga", "Busta paga"},
        {"\x80", "\xE2\x82\xAC"},                  // euro sign
        {"\x8A\x9A", "\xC5\xA0\xC5\xA1"},          // S and s caron
        {"\x9F", "\xC5\xB8"},                      // Y diaeresis
        {"\x96\x97", "\xE2\x80\x93\xE2\x80\x94"},  // en and em dash
        {"\x92", "\xE2\x80\x99"},                  // right quotation mark
        {"\xE8\xC0", "\xC3\xA8\xC3\x80"},          // e grave, A grave
        {"\xA0", "\xC2\xA0"},                      // no-break space
        {"\xFF", "\xC3\xBF"},
        {"\x81\x8D\x8F\x90\x9D", "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D"},  // undefined bytes
        {std::string("a\0b", 3), std::string("a\0b", 3)},
    };
    for (const auto& c : casi) {
        EXPECT_EQ(cp1252AUtf8(c.cp1252), c.utf8) << c.cp1252;
        EXPECT_EQ(utf8ACp1252(c.utf8), c.cp1252) << c.cp1252;
    }
}

TEST(Cp1252, EveryByteSurvivesTheRoundTrip) {
    std::string tutti;
    for (int b = 0; b < 256; ++b)
        tutti += static_cast<char>(b);
    EXPECT_EQ(utf8ACp1252(cp1252AUtf8(tutti)), tutti);
}

TEST(Cp1252, WhatTheCodePageCannotHoldBecomesTheSubstitute) {
    struct Caso {
        std::string utf8;
        std::string atteso;
    } casi[] = {
        {"\xE6\x97\xA5", "?"},      // a CJK ideograph
        {"\xF0\x9F\x98\x80", "?"},  // an emoji, four bytes
        {"a\xFF"
         "b",
         "a?b"},                // a byte that never starts a sequence
        {"a\xC3", "a?"},        // a sequence cut short
        {"\xC3(", "?("},        // a lead byte without its continuation
        {"\xC4\x80", "?"},      // A macron: not in the code page
        {"\xC1\x81", "?"},      // an overlong "A" is not a letter
        {"\xE0\x80\xAF", "?"},  // an overlong "/" is not a separator
        {"\xED\xA0\x80", "?"},  // a surrogate half
    };
    for (const auto& c : casi)
        EXPECT_EQ(utf8ACp1252(c.utf8), c.atteso) << c.utf8;
    EXPECT_EQ(utf8ACp1252("\xE6\x97\xA5", '_'), "_");
}

}  // namespace
