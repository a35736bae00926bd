// The exemption codes declared with the payslip's qualification: nothing without the
// qualification, the code with the amount otherwise, and for a worker suspended for Covid the
// amount again, negated, under the INPS position's code.

#include <string>
#include <vector>

#include "filing_engine/exemptions/codice_con_qualifica.hpp"
#include "filing_engine/posting/covid_sospensione.hpp"
#include "filing_engine/posting/tests/test_voci_datate_supporto.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"

namespace kal::filing {
namespace {

using prova::dec7;

// Posts an amount through one of three routines and compares the items it leaves, read back as
// text such as "M472 3/2024 12.50". SetUp adds the codes and an inps archive to the base fixture
// and builds the payslip in memory; dipendente and posizioneCovid store the records a test needs
// and must run before posta. The payslip's qualification decides whether anything is posted, and
// the employee's suspension together with the position's Covid code brings the second, negated
// item.
class CodiceConQualifica : public prova::VociDatate {
  protected:
    void SetUp() override {
        VociDatate::SetUp();
        codici({"M431", "M472", "M543", "CV01"});
        // Stays empty unless a test calls posizioneCovid.
        kal::testing::creaArchivio("inps", "/usr/pag/base/inps");
        busta_ = testing::CostruttoreRecord("buste")
                     .testo("BU_TIPO", "B")
                     .intero("BU_ANNO", 2024)
                     .intero("BU_DIPENDENTE", prova::DIPENDENTE_DATATO)
                     .intero("BU_MESE", 3)
                     .testo("BU_GENERE", "B")
                     .intero("BU_QUALIFICA", prova::QUALIFICA_DATATA)
                     .intero("BU_POSIZIONE_INPS", 1)
                     .dati();
    }
    // The employee record of 2024, suspended for Covid from March when `sospeso`.
    static void dipendente(bool sospeso) {
        // The suspension date is written in both cases; only the S or N flag differs.
        std::string d = testing::CostruttoreRecord("dip")
                            .testo("DIP_TIPO", "A")
                            .intero("DIP_NUMERO", prova::DIPENDENTE_DATATO)
                            .intero("DIP_ANNO", 2024)
                            .testo("DIP_SOSPENSIONE_COVID", sospeso ? "S" : "N")
                            .data("DIP_DATA_SOSPENSIONE", 2024, 3, 1)
                            .dati();
        // A fatal assertion in a helper ends the helper alone, not the test that called it.
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/dip", d), 0);
    }
    // Position 1 of the company with the Covid code "CV01" for 2024.
    static void posizioneCovid() {
        // Number 1 matches the payslip's BU_POSIZIONE_INPS, and the window from January to
        // December 2024 contains the March posting.
        std::string p = testing::CostruttoreRecord("inps")
                            .testo("IN_TIPO", "A")
                            .intero("IN_DITTA", prova::AZIENDA)
                            .intero("IN_NUMERO", 1)
                            .testo("IN_CODICE", prova::POSIZIONE_DATATA)
                            .testo("IN_CODICE_COVID", "CV01")
                            .intero("IN_ESENZIONE_ANNO_DAL", 2024)
                            .intero("IN_ESENZIONE_MESE_DAL", 1)
                            .intero("IN_ESENZIONE_ANNO_AL", 2024)
                            .intero("IN_ESENZIONE_MESE_AL", 12)
                            .dati();
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/inps", p), 0);
    }
    // M472 and M543 have routines that know their code, while the general routine is handed
    // "M431". Any value of quale other than 472 and 543 takes the general route.
    int posta(int quale, const char* importo) {
        const std::string par = prova::parametri(2024, 3);
        const std::string m = mtele(2024, 3);
        const std::string i = dec7(importo);
        switch (quale) {
            case 472:
                return fnPostaM472(par.data(), m.data(), busta_.data(), nullptr, i.data());
            case 543:
                return fnPostaM543(par.data(), m.data(), busta_.data(), nullptr, i.data());
            default:
                return fnPostaCodiceConQualifica(par.data(), m.data(), busta_.data(), nullptr,
                                                 "M431", i.data());
        }
    }
    std::string busta_;
};

TEST_F(CodiceConQualifica, CodiceDellaRoutine) {
    dipendente(false);
    struct Caso {
        int quale;
        std::vector<std::string> voci;
    } casi[] = {
        {431, {"M431 3/2024 12.50"}},
        {472, {"M472 3/2024 12.50"}},
        {543, {"M543 3/2024 12.50"}},
    };
    for (const Caso& c : casi) {
        // Clears the items of the previous case, so each comparison sees one posting.
        azzeraPostati();
        EXPECT_EQ(posta(c.quale, "12.50"), 0) << c.quale;
        EXPECT_EQ(postati(), c.voci) << c.quale;
    }
}

TEST_F(CodiceConQualifica, SenzaQualificaNienteEIlRisultatoDellaLettura) {
    dipendente(false);
    // Replaces the qualification set by SetUp. The call answers 0 just as a successful posting
    // does, so only the empty list shows that nothing was written.
    pds::setIntero(busta_.data(), pds::buste::BU_QUALIFICA, 99);
    EXPECT_EQ(posta(431, "12.50"), 0);
    EXPECT_TRUE(postati().empty());
}

TEST_F(CodiceConQualifica, LavoratoreSospesoPerCovid) {
    dipendente(true);
    posizioneCovid();
    // Here the answer is above 0, unlike the plain postings. The list below also fixes the order:
    // the code first, then the same 12.50 with its sign reversed under CV01.
    EXPECT_GT(posta(472, "12.50"), 0) << "the result of the Covid posting";
    EXPECT_EQ(postati(), (std::vector<std::string>{"M472 3/2024 12.50", "CV01 3/2024 -12.50"}));
}

}  // namespace
}  // namespace kal::filing
