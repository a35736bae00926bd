// The solidarity-fund share taken out of a worker's rate: from the sector element of the
// payslip's key pair, else from the dated qualification; only for a fund other than kind "11".

#include <gtest/gtest.h>

#include <string>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/tfr_funds/aliquota_fondo_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/fonsol.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

namespace lf = labor::files;
using core::Dec;
using prova::dec7;

// The employee, the year and the sector of the fixtures.
constexpr struct {
    // The employee used when a test names no other; the table of cases below numbers its own
    // employees from 11.
    int numero;
    int anno;
    int settore;
} DIPENDENTE{7, 2023, 95};

// Funds 10 (kind "  "), 11 (kind "11"); qualification 1 with a fund rate of 0.20 %; sector 95
// band 3 with a fund rate of 0.30 % from 2015.
class AliquotaFondoBusta : public ::testing::Test {
  protected:
    // The two rates on file differ on purpose, so the result shows its source: 9.19 - 0.30 = 8.89
    // comes from the sector element, 9.19 - 0.20 = 8.99 from the qualification.
    void SetUp() override {
        for (const char* c : {"/usr/pag/0001", "/usr/pag/base", "/usr/lav/0001"})
            radice.cartellaDati(c);
        ASSERT_EQ(fnCambiaCartellaAzienda(prova::AZIENDA, "pag"), 0);
        for (const char* a : {"buste", "abuste"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        // The archives fosoltip, ditte and inps get no record in these tests; they are only there
        // to be opened.
        for (const char* a : {"fonsol", "fosoltip", "ditte", "inps", "tabqu", "idsett"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/base/") + a);
        // The two funds differ in code and kind alone, so a different outcome between them can
        // only come from the kind.
        for (auto [codice, tipo] : {std::pair{10, "  "}, {11, "11"}}) {
            std::string f(2048, ' ');
            pds::setTesto(f.data(), pds::fonsol::FS_TIPO, "F");
            pds::setIntero(f.data(), pds::fonsol::FS_CODICE, codice);
            pds::setTesto(f.data(), pds::fonsol::FS_TIPO_FONDO, tipo);
            ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/fonsol", f), 0);
        }
        // Code 1 is the qualification that the payslips below carry; without this record the
        // fallback cases would have no rate to subtract.
        std::string qualifica = testing::CostruttoreRecord("tabqu")
                                    .testo("TQ_TIPO", "2")
                                    .intero("TQ_CODICE", 1)
                                    .testo("TQ_70", "  ")
                                    .decimale("TQ_ALIQUOTA_FONDO", "0.20")
                                    .dati();
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/tabqu", qualifica), 0);
        // This is the one element on file. It starts on 1 January 2015, before the payslips' date
        // of 31 May 2023, so it is in force for them, while sector 98 band 4 finds nothing.
        std::string elemento = testing::CostruttoreRecord("idsett")
                                   .testo("IS_TIPO", "D")
                                   .intero("IS_SETTORE", DIPENDENTE.settore)
                                   .intero("IS_FASCIA", 3)
                                   .intero("IS_ELEMENTO", 1)
                                   .data("IS_DECORRENZA", 2015, 1, 1)
                                   .decimale("IS_ALIQUOTA_CIGS_DIPENDENTE", "0.30")
                                   .dati();
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/idsett", elemento), 0);
    }

    // A payslip of May 2023 of the employee with its other data (fund code) and its
    // new-adjustment data (sector and band), filed in buste.
    static std::string busta(char genere, int fondo, int settore, int fascia,
                             int dipendente = DIPENDENTE.numero) {
        std::string b = testing::CostruttoreRecord("buste")
                            .testo("BU_TIPO", "B")
                            .intero("BU_ANNO", DIPENDENTE.anno)
                            .intero("BU_DIPENDENTE", dipendente)
                            .intero("BU_MESE", 5)
                            .testo("BU_GENERE", std::string(1, genere))
                            .intero("BU_NUMERO", 0)
                            .intero("BU_QUALIFICA", 1)
                            .data("BU_DATA", 2023, 5, 31)
                            .dati();
        // A fatal assertion needs a function that returns void; this one returns the payslip, so
        // the checks here are non-fatal and the test goes on after a failure.
        EXPECT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/buste", b), 0);
        // The fund code and the sector pair are written through two separate accesses, each from
        // its own zeroed buffer and both keyed by the payslip just built.
        std::string altri(2048, '\0');
        pds::setIntero(altri.data(), pds::abuste::AB_CODICE_FONDO, fondo);
        EXPECT_EQ(lf::fnLAVAccessoAltriDatiBustaW32(b.data(), altri.data(), lf::MODO_SCRIVI, 0), 0);
        std::string c(2048, '\0');
        pds::setIntero(c.data(), pds::abuste::AB_SETTORE, settore);
        pds::setIntero(c.data(), pds::abuste::AB_FASCIA, fascia);
        EXPECT_EQ(lf::fnLAVAccessoDatiNuovoConguaglioW32(b.data(), c.data(), lf::MODO_SCRIVI, 1),
                  0);
        return b;
    }

    // Starts from a rate of 9.19, which the tested function changes in place, and reads it back.
    // The company record holds nothing but its number, so no fund code is set in it.
    static Dec sottratta(const std::string& b) {
        std::string azienda(2048, '\0');
        pds::setIntero(azienda.data(), pds::ditte::DT_DITTA, prova::AZIENDA);
        std::string aliquota = dec7("9.19");
        sbSottraiAliquotaFondo(azienda.data(), b.data(), aliquota.data());
        return Dec::carica(aliquota.data(), 7);
    }

    // The test framework builds a new fixture for each test, so each one has its own root and sees
    // no payslips filed by another.
    testing::RadiceTemporanea radice{true};
};

// The cases pair a fund with a sector element, with no key pair, or with a pair that matches no
// element; the last two have a matching element and show that the fund's kind, or its absence,
// still leaves the rate whole.
TEST_F(AliquotaFondoBusta, QuotaDelFondoDalSettoreODallaQualifica) {
    struct Caso {
        const char* nome;
        char genere;
        int fondo, settore, fascia;
        const char* atteso;
    } casi[] = {
        {"sector element of the key pair", 'B', 10, 95, 3, "8.89"},
        {"dated qualification without a key pair", 'B', 10, 0, 0, "8.99"},
        {"qualification when no element is in force", 'A', 10, 98, 4, "8.99"},
        {"a fund of kind 11 keeps the rate", 'B', 11, 95, 3, "9.19"},
        {"no fund keeps the rate", 'B', 0, 95, 3, "9.19"},
    };
    int dipendente = 10;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // Each case files its payslip under a new employee, 11 to 15, so the records of one case
        // cannot answer for another.
        EXPECT_EQ(sottratta(busta(c.genere, c.fondo, c.settore, c.fascia, ++dipendente)),
                  *Dec::daTesto(c.atteso));
    }
}

// A termination payslip takes the fund and the rate of the employee's base payslip; a payslip
// of any other kind, or a termination payslip without a base one, keeps the rate.
TEST_F(AliquotaFondoBusta, BustaDiCessazioneDallaBustaBase) {
    // This payslip is never filed and has no fund, qualification or sector of its own, so any
    // share taken off must come from another payslip.
    std::string cessazione = testing::CostruttoreRecord("buste")
                                 .testo("BU_TIPO", "B")
                                 .intero("BU_ANNO", DIPENDENTE.anno)
                                 .intero("BU_DIPENDENTE", DIPENDENTE.numero)
                                 .intero("BU_MESE", 5)
                                 .testo("BU_GENERE", "L")
                                 .dati();
    EXPECT_EQ(sottratta(cessazione), *Dec::daTesto("9.19"));
    // Called for what it files, a base payslip of the same employee and month; the returned record
    // is not needed.
    busta('B', 10, 95, 3);
    EXPECT_EQ(sottratta(cessazione), *Dec::daTesto("8.89"));
    // Only the kind changes while the base payslip stays on file, which shows that the kind
    // decides whether it is looked up.
    pds::setTesto(cessazione.data(), pds::buste::BU_GENERE, "M");
    EXPECT_EQ(sottratta(cessazione), *Dec::daTesto("9.19"));
}

}  // namespace
}  // namespace kal::filing
