// The contributions of a payslip relieved by a Covid suspension of the worker, declared under the
// code of the payslip's INPS position.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/tests/chiave_busta_prova.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/posting/covid_sospensione.hpp"
#include "filing_engine/posting/posta_dm10.hpp"
#include "filing_engine/posting/sospensione_covid_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/lav/tele_da.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipc.hpp"
#include "platform/descriptors/pag/rbuste.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using core::Dec;
using namespace prova;

// Runs sbPostaSospensioneCovid on a temporary archive tree and reads back from tele_da the amount
// it posted under CV01. The fixture's constructor prepares the code, the INPS position, two
// payroll items, the payslip and the parameters. Each test then adds the employee record and the
// payslip's items, with further archive data where the case needs it, and only afterwards calls
// esegui(). Results are seen in two places: the archive, through importoCovid(), and the mtele
// buffer, where the procedure leaves its mark.
constexpr const char* POSIZIONE = "1234567890";
constexpr const char* LAVORATORE = "RSSMRA80A01H501U";
constexpr int DIPENDENTE = 7;

// Writes in place through a raw pointer, so the buffer must already have the full record length; i
// selects the occurrence of a repeated field.
void salvaDec(char* r, const pds::Campo& campo, const char* valore, int i = 0) {
    pds::setDec(r, campo, testing::dec(valore), i);
}

// Employee 7 of March 2024, position 1 of the company with the Covid code "CV01" (section 5).
class SospensioneCovidBusta : public ::testing::Test {
  protected:
    // The order matters: folders come before archives and archives before records. The company
    // folder is set before the first labor::files call, which receives no path of its own.
    SospensioneCovidBusta() {
        for (const char* c : {"/usr/lav/0001", "/usr/pag/base", "/usr/pag/0001", "/usr/lav/base"})
            radice.cartellaDati(c);
        for (const char* a : {"tele_da", "tele_ril", "mtele"})
            creaDaModello(a);
        for (const char* a : {"codm10", "causa", "inps"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/base/") + a);
        for (const char* a : {"dip", "dipc", "abuste", "cbuste", "rbuste"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        std::string r(512, ' ');
        namespace cdm = pds::codm10;
        // The position record below carries this same code in IN_CODICE_COVID, and importoCovid()
        // looks for it in the posted records.
        pds::setTesto(r.data(), cdm::CDM_CODICE, "CV01");
        for (const pds::Campo* c :
             {&cdm::CDM_FLAG_LAVORATORI, &cdm::CDM_FLAG_IMPONIBILE, &cdm::CDM_FLAG_IMPORTO})
            pds::setTesto(r.data(), *c, "X");
        pds::setIntero(r.data(), cdm::CDM_SEZIONE, 5);
        kal::testing::aggiungiRecord("/usr/pag/base/codm10", r);
        std::string posizione = testing::CostruttoreRecord("inps")
                                    .testo("IN_TIPO", "A")
                                    .intero("IN_DITTA", AZIENDA)
                                    .intero("IN_NUMERO", 1)
                                    .testo("IN_CODICE", POSIZIONE)
                                    .testo("IN_CODICE_COVID", "CV01")
                                    .dati();
        // These four adjoining two-byte integers are written by byte offset and not through a
        // descriptor, so a change in the inps layout has to be followed here by hand.
        for (auto [offset, valore] :
             {std::pair{177, 2024}, std::pair{179, 1}, std::pair{181, 2024}, std::pair{183, 12}})
            core::salvaInt16(posizione.data() + offset, static_cast<int16_t>(valore));
        kal::testing::aggiungiRecord("/usr/pag/base/inps", posizione);
        // Item 501 "INPSOS", item 502 "ALTSOS" of kind '3'.
        for (auto [codice, classe, tipo] : {std::tuple{501, "INPSOS", ' '}, {502, "ALTSOS", '3'}}) {
            // The class separates the two items: with 30 on 501 and 5 on 502, the first test
            // expects only the 30 of INPSOS under CV01.
            std::string c = testing::CostruttoreRecord("causa")
                                .intero("CA_CODICE", codice)
                                .testo("CA_CLASSE", classe)
                                .dati();
            pds::setLettera(c, pds::causa::CA_CATEGORIA, tipo);
            kal::testing::aggiungiRecord("/usr/pag/base/causa", c);
        }
        // A constructor cannot use the ASSERT macros, which return from the function, so a failure
        // here is recorded and the setup goes on.
        EXPECT_EQ(fnCambiaCartellaAzienda(AZIENDA, "pag"), 0);
        // The payslip is never added to a buste archive. It lives in this buffer, which supplies
        // the key for the dependent records and is handed to the procedure by esegui().
        busta = testing::CostruttoreRecord("buste")
                    .testo("BU_TIPO", "B")
                    .intero("BU_ANNO", 2024)
                    .intero("BU_DIPENDENTE", DIPENDENTE)
                    .intero("BU_MESE", 3)
                    .testo("BU_GENERE", "B")
                    .dati();
        // The two amounts serve different tests: 70 is the contribution posted when no suspension
        // item is found, and 10 is what gets subtracted from the R data (50 - 10 = 40).
        salvaDec(busta.data(), pds::buste::BU_RITENUTE_INPS, "70");
        salvaDec(busta.data(), pds::buste::BU_BASE_SOLIDARIETA, "10");
        std::vector<char> altri(2048, 0);
        labor::files::fnLAVAccessoAltriDatiBustaW32(busta.data(), altri.data(),
                                                    labor::files::MODO_SCRIVI, 0);
        par = parametri(2024, 3);
        pds::setIntero(par.data(), pds::parametri::PAR_DIPENDENTE, DIPENDENTE);
        pds::setIntero(par.data(), pds::parametri::PAR_LAVORO_3, 1);
        mtele = recordTele("mtele", "DC", 2024, 3, POSIZIONE, LAVORATORE);
        // This array is global and outlives the fixture, so it is blanked to keep one test's marks
        // from reaching the next.
        std::memset(IndicatoriSezioniLavoratore, ' ', sizeof IndicatoriSezioniLavoratore);
    }

    // The suspension date of 1 March 2024 is written whatever the flag, so the tests with 'S' and
    // 'N' differ in the flag alone and not in the date.
    static void dipendente(char flag) {
        std::string d = testing::CostruttoreRecord("dip")
                            .testo("DIP_TIPO", "A")
                            .intero("DIP_NUMERO", DIPENDENTE)
                            .intero("DIP_ANNO", 2024)
                            .dati();
        *pds::posto(d.data(), pds::dip::DIP_SOSPENSIONE_COVID) = flag;
        pds::setData(d.data(), pds::dip::DIP_DATA_SOSPENSIONE, core::numeroGiorno(2024, 3, 1));
        kal::testing::aggiungiRecord("/usr/pag/0001/dip", d);
    }
    // Puts the whole list in a single cbuste record, the n-th pair filling the n-th occurrence of
    // code and amount. Call it once per test, since another call would add a second record with
    // the same payslip key.
    void voci(std::initializer_list<std::pair<int, const char*>> elenco) const {
        std::string c = testing::CostruttoreRecord("cbuste").testo("CB_TIPO", "C").dati();
        prova::copiaChiaveBusta(c, pds::cbuste::CB_ANNO, busta);
        int i = 0;
        for (auto [codice, importo] : elenco) {
            pds::setIntero(c.data(), pds::cbuste::CB_CODICE, codice, i);
            salvaDec(c.data(), pds::cbuste::CB_IMPORTO, importo, i);
            ++i;
        }
        kal::testing::aggiungiRecord("/usr/pag/0001/cbuste", c);
    }
    // The amount posted under "CV01" (at 35 of section 5 records), 0 when none.
    static Dec importoCovid() {
        // Scans the archive from its first record and stops at the first match, so a second CV01
        // record would not show up in the result.
        isam::ArchivioAperto a("/usr/lav/0001/tele_da", 'r', 'm');
        std::string r(static_cast<std::size_t>(a.lunghezzaRecord()), '\0');
        for (int rc = a.leggiPrimo(r); rc == 0; rc = a.leggiSuccessivo(r))
            if (pds::inizia(r.data(), pds::tele_da::DA_CODICE_RT, "CV01"))
                return pds::dec(r.data(), pds::tele_da::DA_IMPORTO_RT);
        return Dec{};
    }
    // The procedure works on the fixture's own mtele buffer, which is why a test can read the
    // suspension mark from it afterwards.
    void esegui() { sbPostaSospensioneCovid(par.data(), mtele.data(), busta.data(), nullptr, 1); }

    testing::RadiceTemporanea radice{true};
    testing::PromptScriptato prompt;
    std::string busta, par, mtele;
};

// Item 501 gives the posted 30, while the 5 of item 502 stays out of the amount. The category '3'
// of 502 shows in the mark instead, which the next test, having no such item, expects to be unset.
TEST_F(SospensioneCovidBusta, VociDiSospensioneEMarcaDelTipo3) {
    dipendente('S');
    voci({{501, "30"}, {502, "5"}});
    esegui();
    EXPECT_EQ(importoCovid().testo(2), "30.00");
    EXPECT_EQ(pds::lettera(mtele, pds::mtele::MT_SOSPENSIONE_TROVATA), 'X');
}

// Code 999 has no causa record, so the payslip has an item but none that counts as a suspension.
// With the year marked as suspended in dipc, the amount falls back to the payslip's whole INPS
// contribution, 70.
TEST_F(SospensioneCovidBusta, SenzaVociIlContributoDellAnnoSospeso) {
    dipendente('S');
    voci({{999, "30"}});
    std::vector<char> supplementari(2048, 0);
    pds::setLettera(supplementari, pds::dipc::DC_SOSPESO, 'X');
    // These data are keyed by year and employee, not by payslip, so the mark holds for all of
    // 2024.
    labor::files::fnLAVAccessoDatiSupplementariDipcDipendentiW32(
        supplementari.data(), 2024, DIPENDENTE, labor::files::MODO_SCRIVI, 0);
    esegui();
    EXPECT_EQ(importoCovid().testo(2), "70.00");
    EXPECT_NE(pds::lettera(mtele, pds::mtele::MT_SOSPENSIONE_TROVATA), 'X');
}

// With flag 'N' the 30 of item 501 is ignored and the amount comes from the R data. Code 2 sits in
// the second occurrence, behind code 7, so the search must go past the first one.
TEST_F(SospensioneCovidBusta, DatiRDelCodice2AncheSenzaSospensione) {
    dipendente('N');
    voci({{501, "30"}});
    std::vector<char> r(2048, 0);
    pds::setIntero(r.data(), pds::rbuste::RB_CODICE_ELEMENTO, 7, 0);
    pds::setIntero(r.data(), pds::rbuste::RB_CODICE_ELEMENTO, 2, 1);
    salvaDec(r.data(), pds::rbuste::RB_IMPORTO_ELEMENTO, "50", 1);
    labor::files::fnLAVAccessoDatiArchivioRBusteW32(busta.data(), r.data(),
                                                    labor::files::MODO_SCRIVI, 0);
    esegui();
    EXPECT_EQ(importoCovid().testo(2), "40.00");  // 50 less the payslip's 10 at 803
}

// Same flag and item as the test before, but rbuste stays empty. A zero from importoCovid() means
// either no CV01 record or one with a zero amount; the check does not tell them apart.
TEST_F(SospensioneCovidBusta, NullaSenzaSospensioneNeDatiR) {
    dipendente('N');
    voci({{501, "30"}});
    esegui();
    EXPECT_TRUE(importoCovid().zero());
}

}  // namespace
}  // namespace kal::filing
