// The JSON bag: the state file's exact layout, the escapes, member order, and the reader's
// errors with their positions.

#include "update_agent/json_bag.hpp"
#include "update_agent/stato_aggiornamento.hpp"

#include <gtest/gtest.h>

namespace kal::update {
namespace {

TEST(JsonBag, ScritturaIndentataECompatta) {
    JsonBag b;
    b.Item("Nome", std::string("A\"B"));
    b.Item("Data", std::int32_t{2});
    auto moduli = b.AddNewArray("Modules");
    moduli->Aggiungi(true);
    moduli->Aggiungi(JsonNull{});
    b.AddNewObject("Contents");
    EXPECT_EQ(b.JSON(), "{\"Nome\":\"A\\\"B\",\"Data\":2,\"Modules\":[true,null],\"Contents\":{}}");
    b.Whitespace = true;
    EXPECT_EQ(b.JSON(),
              "{\r\n    \"Nome\":\"A\\\"B\",\r\n    \"Data\":2,\r\n    \"Modules\":[\r\n"
              "        true,\r\n        null\r\n    ],\r\n    \"Contents\":{}\r\n}");
    JsonBag vuoto;
    EXPECT_EQ(vuoto.JSON(), "{}");
    vuoto.IsArray(true);
    vuoto.Whitespace = true;
    EXPECT_EQ(vuoto.JSON(), "[]");
}

TEST(JsonBag, ValoriEEscape) {
    struct Caso {
        JsonValore valore;
        std::string atteso;
    };
    const std::vector<Caso> casi = {
        {true, "true"},
        {std::int16_t{-1}, "-1"},
        {JsonVuoto{}, "null"},
        {1.5, "1.5"},
        {std::string("a\nb"), "\"a\\nb\""},
        {std::string("gi\xc3\xa8"), "\"gi\xc3\xa8\""},      // U+00E8 as it is
        {std::string("\xef\xbb\xbfx"), "\"\\uFEFFx\""},     // U+FEFF escaped
        {std::string("\xef\xb8\x80"), "\"\xef\xb8\x80\""},  // U+FE00 is not in the set
        {std::string("a/b\x7f"), "\"a/b\\u007F\""},
        {std::string("\xf0\x9f\x98\x80"), "\"\\uD83D\\uDE00\""},  // each surrogate apart
    };
    for (const Caso& c : casi) {
        JsonBag b;
        b.IsArray(true);
        b.Aggiungi(c.valore);
        EXPECT_EQ(b.JSON(), "[" + c.atteso + "]") << c.atteso;
    }
    JsonBag b;
    b.Item("quando", JsonNonScrivibile{7});
    try {
        (void)b.JSON();
        FAIL() << "a date cannot be written";
    } catch (const ErroreJsonBag& e) {
        EXPECT_EQ(e.Numero(), 51);
        EXPECT_EQ(std::string(e.what()), "quando, unknown/unsupported type = 7");
    }
}

TEST(JsonBag, OrdineDeiMembri) {
    JsonBag b;
    b.Item("a", std::int32_t{1});
    b.Item("b", std::int32_t{2});
    b.Item("a", std::int32_t{3});
    b.Item("A", std::int32_t{4});
    EXPECT_EQ(b.JSON(), "{\"b\":2,\"a\":3,\"A\":4}");
    b.Remove("assente");
    EXPECT_EQ(b.Count(), 3);
    EXPECT_FALSE(b.Exists(1));
    b.Item("1", true);
    EXPECT_TRUE(b.Exists(1));
    JsonBag a;
    a.IsArray(true);
    a.Aggiungi(std::int32_t{1});
    a.Aggiungi(std::int32_t{2});
    a.Item(2, std::string("x"));
    EXPECT_EQ(a.JSON(), "[1,\"x\"]");
    a.Remove(2);
    EXPECT_EQ(a.JSON(), "[1]");
    EXPECT_FALSE(a.Exists("1"));
    EXPECT_THROW(a.IsArray(false), ErroreJsonBag);
}

TEST(JsonBag, Lettura) {
    JsonBag b;
    b.ImpostaJSON(" {\"a\":[1,,2,],\"b\":TRUE,\"c\":NuLL,\"d\":\"\\N\\U0041\"} coda ignorata");
    EXPECT_EQ(b.JSON(), "{\"a\":[1,2],\"b\":true,\"c\":null,\"d\":\"\\nA\"}");
    b.DecimalMode(true);
    b.ImpostaJSON("{\"x\":{\"y\":12.50}}");
    const auto& x = std::get<std::shared_ptr<JsonBag>>(b.Item("x"));
    EXPECT_TRUE(x->DecimalMode());
    EXPECT_EQ(std::get<JsonDecimale>(x->Item("y")).testo, "12.50");
    struct Caso {
        const char* testo;
        int numero;
        const char* messaggio;
    };
    const Caso casi[] = {
        {"[1,2", 13, "Ran off end of string while parsing a number"},
        {"{,}", 13, "Found \",\" before first item at character 2"},
        {"x", 13, "Expected either { or [ at character 1"},
        {"{\"a\" 1}", 13, "Expected : at character 6"},
        {"[1.2.3]", 13, "Second decimal point at character 5"},
        {"[-.5]", 13, "Digit expected at character 3"},
        {"[1e+-2]", 13, "Second exponent sign at character 5"},
        {"[1e]", 6, "Number overflow or parse error at character 2"},
        {"[\"\\q\"]", 13, "Bad string character escape at character 4"},
        {"[\"abc", 13, "Expected \" at character 6"},
        {"[?]", 13, "Bad value at character 2"},
    };
    for (const Caso& c : casi) {
        JsonBag l;
        try {
            l.ImpostaJSON(c.testo);
            ADD_FAILURE() << c.testo;
        } catch (const ErroreJsonBag& e) {
            EXPECT_EQ(e.Numero(), c.numero) << c.testo;
            EXPECT_EQ(std::string(e.what()), c.messaggio) << c.testo;
        }
    }
}

// A fresh state file: counters -1, empty texts, false flags, in the file's exact layout.
TEST(JsonBag, StatoAppenaCreato) {
    UpgSwResponse r;
    EXPECT_EQ(r.ToJson(),
              "{\r\n    \"vok_state\":{\r\n        \"ServiceAddress\":\"\",\r\n"
              "        \"CustomerCode\":0,\r\n        \"ProductCode\":\"\",\r\n"
              "        \"NumProduct\":\"\",\r\n        \"IsTestEnv\":false,\r\n"
              "        \"IsVokConsoleInstalled\":false,\r\n"
              "        \"IsDownloadInProgress\":false,\r\n        \"IsGlobalErrorState\":false,\r\n"
              "        \"ZoShareState\":0,\r\n        \"ZoShareFolder\":\"\",\r\n"
              "        \"ConnectionError\":\"\",\r\n        \"GlobalStateDescription\":\"\"\r\n"
              "    },\r\n    \"upgrade_state\":0,\r\n    \"upgrade_state_desc\":\"Nessuno\",\r\n"
              "    \"found\":-1,\r\n    \"imported\":-1,\r\n    \"last_error\":\"\",\r\n"
              "    \"publish_result\":-1\r\n}");
    r.UpgradeState = 42;
    EXPECT_NE(r.ToJson().find("\"upgrade_state_desc\":\"\""), std::string::npos);
}

}  // namespace
}  // namespace kal::update
