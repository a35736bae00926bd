/*
 * Runs ValidaFileConSchema on small files written to temporary folders and checks two separate
 * answers: whether the schema could be used, and whether the file conforms to it. The first test
 * uses the inline schema, the second a missing and a broken one, the third the UniEMENS schema
 * from the source tree.
 */
#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "platform/xml/validazione_schema.hpp"
#include "supporto_test_xml.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::xml {
namespace {

using test::scriviFile;

// R needs an integer A, then an optional B in that order, so the cases can break the type and the
// order separately.
constexpr const char* Schema = R"(<?xml version="1.0"?>
<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema">
  <xs:element name="R"><xs:complexType><xs:sequence>
    <xs:element name="A" type="xs:int"/>
    <xs:element name="B" type="xs:string" minOccurs="0"/>
  </xs:sequence></xs:complexType></xs:element>
</xs:schema>)";

TEST(ValidazioneSchema, EsitiELuoghiDegliErrori) {
    testing::RadiceTemporanea radice;
    const std::string xsd = radice.cartella() + "/s.xsd";
    scriviFile(xsd, Schema);
    const struct {
        const char* caso;
        const char* testo;
        bool valido;
        int linea;  // of the first error
    } casi[] = {
        {"valido", "<R>\r\n  <A>3</A>\r\n  <B>x</B>\r\n</R>", true, 0},
        {"tipo sbagliato", "<R>\r\n  <A>tre</A>\r\n</R>", false, 2},
        {"ordine sbagliato", "<R>\r\n  <B>x</B>\r\n  <A>3</A>\r\n</R>", false, 2},
        {"non ben formato", "<R>\n<A>3</A>\n<B>", false, 3},
    };
    for (const auto& c : casi) {
        const std::string f = radice.cartella() + "/f.xml";
        scriviFile(f, c.testo);
        const EsitoValidazione e = ValidaFileConSchema(f, xsd);
        EXPECT_TRUE(e.schemaCaricato) << c.caso;
        EXPECT_EQ(e.valido, c.valido) << c.caso;
        if (!c.valido) {
            // Leaves the test when the list is empty, because the next check reads its first
            // entry.
            ASSERT_FALSE(e.errori.empty()) << c.caso;
            EXPECT_EQ(e.errori[0].linea, c.linea) << c.caso << ": " << e.errori[0].messaggio;
            EXPECT_FALSE(e.errori[0].messaggio.empty()) << c.caso;
        }
    }
}

TEST(ValidazioneSchema, SchemaAssenteONonValido) {
    testing::RadiceTemporanea radice;
    const std::string f = radice.cartella() + "/f.xml";
    scriviFile(f, "<R><A>1</A></R>");
    EXPECT_FALSE(ValidaFileConSchema(f, radice.cartella() + "/manca.xsd").schemaCaricato);
    const std::string rotto = radice.cartella() + "/rotto.xsd";
    // Well-formed XML but not a valid schema: a top-level xs:element must have a name.
    scriviFile(rotto,
               "<xs:schema xmlns:xs='http://www.w3.org/2001/XMLSchema'><xs:element/>"
               "</xs:schema>");
    const EsitoValidazione e = ValidaFileConSchema(f, rotto);
    EXPECT_FALSE(e.schemaCaricato);
    EXPECT_FALSE(e.valido);
    EXPECT_FALSE(e.errori.empty());
}

TEST(ValidazioneSchema, SchemaUniEmensSiCompila) {
    const char* origine = std::getenv("KAL_ORIGINE_SORGENTI");
    // Without the variable the path is relative to the working directory, which must then be the
    // source root.
    const std::filesystem::path xsd = std::filesystem::path(origine != nullptr ? origine : ".") /
                                      "schemas/uniemens/UniEMENSind.xsd";
    ASSERT_TRUE(std::filesystem::exists(xsd)) << xsd;
    testing::RadiceTemporanea radice;
    const std::string f = radice.cartella() + "/f.xml";
    scriviFile(f, "<DenunceMensili/>");
    const EsitoValidazione e = ValidaFileConSchema(f, xsd.string());
    EXPECT_TRUE(e.schemaCaricato);
    EXPECT_FALSE(e.valido);  // a declaration needs its sender and companies
}

}  // namespace
}  // namespace kal::xml
