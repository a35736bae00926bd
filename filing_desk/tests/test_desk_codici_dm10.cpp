// DM10 codes of a mapping: the table that holds the mapping, the check of a code, the read of a
// code's record and the F5 list that writes the chosen code into its field.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "filing_desk/core/codici_dm10.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/isam/campi.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/campo_record.hpp"
#include "platform/ui/vista_tabella.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/codici_dm10_prova.hpp"
#include "testing/radice_temporanea.hpp"

#include "platform/descriptors/campi.hpp"
namespace kal::desk {
namespace {

using testing::codiceDM10;

class ListaDM10 : public ui::PresentatoreVistaTabella {
  public:
    ListaDM10() { ui::impostaPresentatoreVistaTabella(this); }
    ~ListaDM10() override { ui::impostaPresentatoreVistaTabella(nullptr); }
    int mostra(const std::string&, const std::string&, const std::vector<ui::ColonnaVista>&,
               const std::vector<std::vector<std::string>>& r) override {
        righe = r;
        return static_cast<int>(r.size()) - 1;
    }
    std::vector<std::vector<std::string>> righe;
};

class CodiciDM10 : public ::testing::Test {
  protected:
    void SetUp() override {
        // The declaration's table holds mapping 5; the labour area's DM10 table 0 and 3.
        testing::creaArchivio("codm10", "/usr/lav/base/codtele");
        ASSERT_EQ(testing::aggiungiRecord("/usr/lav/base/codtele", codiceDM10("*T01", 5)), 0);
        ASSERT_EQ(testing::aggiungiRecord("/usr/lav/base/codtele", codiceDM10("*T02", 5)), 0);
        testing::creaArchivio("codm10", "/usr/lav/base/codm10");
        ASSERT_EQ(testing::aggiungiRecord("/usr/lav/base/codm10", codiceDM10("A001", 0)), 0);
        ASSERT_EQ(testing::aggiungiRecord("/usr/lav/base/codm10", codiceDM10("B003", 3)), 0);
        ASSERT_EQ(testing::aggiungiRecord("/usr/lav/base/codm10", codiceDM10("C004", 4)), 0);
    }
    testing::RadiceTemporanea radice;
};

TEST_F(CodiciDM10, ValidazionePerMappatura) {
    struct Caso {
        MappaturaDM10 mappatura;
        const char* codice;
        bool valido;
    };
    const Caso casi[] = {
        {{0, {}}, "A001", true},  {{0, {}}, "B003", true},     {{0, {}}, "Z999", false},
        {{3, {}}, "B003", true},  {{3, {}}, "A001", false},    {{5, {}}, "*T02", true},
        {{5, {}}, "B003", false}, {{0, {3, 4}}, "C004", true}, {{0, {3, 4}}, "A001", false},
        {{0, {5}}, "*T01", true},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(fnValidaCodiceDM10(c.mappatura, c.codice), c.valido)
            << c.mappatura.codice << " " << c.codice;
    EXPECT_EQ(fnTabellaMappaDM10({5, {}}), "/usr/lav/base/codtele");
    EXPECT_EQ(fnTabellaMappaDM10({3, {}}), "/usr/lav/base/codm10");
}

TEST_F(CodiciDM10, LetturaDelCodice) {
    std::string record;
    ASSERT_TRUE(fnLeggiCodiceDM10("*T01", record));
    EXPECT_EQ(record.substr(0, 4), "*T01");
    ASSERT_TRUE(fnLeggiCodiceDM10("B003", record));
    EXPECT_EQ(record.substr(0, 4), "B003");
    record = "prima";
    EXPECT_FALSE(fnLeggiCodiceDM10("*B003", record));
    EXPECT_EQ(record, "prima");
}

TEST_F(CodiciDM10, ListaDeiCodiciDellaMappatura) {
    toolbox::AISRecord record(10);
    ASSERT_TRUE(record.AggiungiCampo("CODICE", 0, 0, 4, 4, 0));
    ListaDM10 lista;
    sbVistaCodiciDM10({0, {3, 4}}, record, "CODICE");
    const std::vector<std::vector<std::string>> attese = {{"B003", "3"}, {"C004", "4"}};
    EXPECT_EQ(lista.righe, attese);
    EXPECT_EQ(record.Campo("CODICE")->Valore(), "C004");
}

}  // namespace
}  // namespace kal::desk
