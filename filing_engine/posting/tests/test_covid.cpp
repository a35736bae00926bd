// A worker's contributions during a Covid suspension: the suspension test of the employee record,
// the position's Covid code and the side posting of section 6 and 13 items.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/posting/codici_dm10.hpp"
#include "filing_engine/posting/covid_sospensione.hpp"
#include "filing_engine/posting/posta_dm10.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/lav/tele_da.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

namespace cdm = pds::codm10;

using core::Dec;
using namespace prova;

// The same text is the code of the position record and part of the worker's declaration key, so
// the lookups by code and by key meet on one position.
constexpr const char* POSIZIONE = "1234567890";
constexpr const char* LAVORATORE = "RSSMRA80A01H501U";

// Employee 7 of 2024 suspended from `sospeso` (a date) with the flag 470, position 1 of the
// company with the Covid code "CV01" valid in 2024, and the codes "SC06" (section 6, credit),
// "SD06" (section 6, debit with amounts) and "CV01" (section 5) in the code table.
class SospensioneCovid : public ::testing::Test {
  protected:
    // Prepares the archives and leaves the employee archive empty, because each test chooses the
    // suspension through dipendente(). The checks inside use EXPECT where a constructor cannot use
    // ASSERT, which returns from the function it stands in.
    SospensioneCovid() {
        for (const char* c : {"/usr/lav/0001", "/usr/pag/base", "/usr/pag/0001", "/usr/lav/base"})
            radice.cartellaDati(c);
        for (const char* a : {"tele_da", "tele_ril", "mtele"})
            creaDaModello(a);
        kal::testing::creaArchivio("codm10", "/usr/pag/base/codm10");
        aggiungiCodice("SC06", 6, ' ');
        aggiungiCodice("SD06", 6, 'D');
        aggiungiCodice("CV01", 5, ' ');
        kal::testing::creaArchivio("inps", "/usr/pag/base/inps");
        std::string posizione = testing::CostruttoreRecord("inps")
                                    .testo("IN_TIPO", "A")
                                    .intero("IN_DITTA", AZIENDA)
                                    .intero("IN_NUMERO", 1)
                                    .testo("IN_CODICE", POSIZIONE)
                                    .testo("IN_CODICE_COVID", "CV01")
                                    .dati();
        // Four 16-bit numbers written straight at their offsets: 2024, 1, 2024, 12. They are the
        // period from January to December 2024 in which the code is valid, so March 2024 finds it
        // and January 2025 does not.
        for (auto [offset, valore] :
             {std::pair{177, 2024}, std::pair{179, 1}, std::pair{181, 2024}, std::pair{183, 12}})
            core::salvaInt16(posizione.data() + offset, static_cast<int16_t>(valore));
        kal::testing::aggiungiRecord("/usr/pag/base/inps", posizione);
        kal::testing::creaArchivio("dip", "/usr/pag/0001/dip");
        EXPECT_EQ(fnCambiaCartellaAzienda(AZIENDA, "pag"), 0);
    }
    // The flag is global and outlives the fixture. Clearing it here keeps one test's posting state
    // from reaching the next.
    ~SospensioneCovid() override { PostingSospeso = 0; }

    // The section and type given here are the table's values. The tests later overwrite the
    // section and the amounts flag in their own posting, without touching the table.
    static void aggiungiCodice(const char* codice, int sezione, char tipo) {
        std::string r(512, ' ');
        pds::setTesto(r.data(), cdm::CDM_CODICE, codice);
        pds::setLettera(r, cdm::CDM_TIPO, tipo);
        for (const pds::Campo* c :
             {&cdm::CDM_FLAG_LAVORATORI, &cdm::CDM_FLAG_IMPONIBILE, &cdm::CDM_FLAG_IMPORTO})
            pds::setTesto(r.data(), *c, "X");
        pds::setIntero(r.data(), cdm::CDM_SEZIONE, sezione);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/codm10", r), 0) << codice;
    }
    // Adds a record without clearing the archive, so a test that changes the suspension must
    // create dip again first, or employee 7 would be there twice.
    static void dipendente(char flag, int annoSospensione, int meseSospensione) {
        std::string d = testing::CostruttoreRecord("dip")
                            .testo("DIP_TIPO", "A")
                            .intero("DIP_NUMERO", 7)
                            .intero("DIP_ANNO", 2024)
                            .dati();
        *pds::posto(d.data(), pds::dip::DIP_SOSPENSIONE_COVID) = flag;
        // Year 0 stands for no date and stores 0 directly. Otherwise the date is the first day of
        // the month given.
        pds::setData(
            d.data(), pds::dip::DIP_DATA_SOSPENSIONE,
            annoSospensione == 0 ? 0 : core::numeroGiorno(annoSospensione, meseSospensione, 1));
        kal::testing::aggiungiRecord("/usr/pag/0001/dip", d);
    }
    // A posting of the worker of employee 7, March 2024, position number 1.
    static VoceDM10 voce(const char* codice, const char* importo) {
        VoceDM10 v;
        // The whole structure starts at zero, so fields that the initialisation does not set have
        // a known value.
        std::memset(&v, 0, sizeof v);
        std::string par = parametri(2024, 3);
        // Employee 7 and position number 1 have to match the records in dip and inps. They are set
        // before the initialisation because it takes the parameters as input.
        pds::setIntero(par.data(), pds::parametri::PAR_DIPENDENTE, 7);
        pds::setIntero(par.data(), pds::parametri::PAR_LAVORO_3, 1);
        const std::string chiave = recordTele("mtele", "DC", 2024, 3, POSIZIONE, LAVORATORE);
        sbInizializzaVoceDM10(&v, par.data(), chiave.data());
        // Code and amount go in after the initialisation, so it cannot overwrite them. The code is
        // four bytes with no terminator, and the amount is a seven-byte decimal.
        std::memcpy(v.Codice, codice, 4);
        Dec::daTesto(importo)->salva(v.Importo, 7);
        return v;
    }
    // The amount of the tele_da record of `codice` (at 35 of section 5 records), 0 when none.
    // The postings of one test add up in it.
    static Dec importoTeleDA(const char* codice) {
        // Returns the amount of the first record whose code matches. Since the postings of a test
        // add up there, the value is a running total, and a caller that wants one posting has to
        // compare before and after.
        isam::ArchivioAperto a("/usr/lav/0001/tele_da", 'r', 'm');
        std::string r(static_cast<std::size_t>(a.lunghezzaRecord()), '\0');
        for (int rc = a.leggiPrimo(r); rc == 0; rc = a.leggiSuccessivo(r))
            if (pds::inizia(r.data(), pds::tele_da::DA_CODICE_RT, codice))
                return pds::dec(r.data(), pds::tele_da::DA_IMPORTO_RT);
        return Dec{};
    }

    testing::RadiceTemporanea radice{true};
    testing::PromptScriptato prompt;
};

TEST_F(SospensioneCovid, DipendenteSospesoDalMeseODopo) {
    // The month asked for is March 2024. The answer is 1 when the flag is 'S' and the date is not
    // before March, so both 3/2024 and 5/2024 give 1, while 2/2024 gives 0. A missing date or flag
    // also gives 0.
    struct Caso {
        const char* nome;
        char flag;
        int anno, mese, atteso;
    } casi[] = {
        {"suspended from the month", 'S', 2024, 3, 1},
        {"suspended from a later month", 'S', 2024, 5, 1},
        {"suspension date of an earlier month", 'S', 2024, 2, 0},
        {"no date", 'S', 0, 0, 0},
        {"flag not set", ' ', 2024, 3, 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        kal::testing::creaArchivio("dip", "/usr/pag/0001/dip");
        dipendente(c.flag, c.anno, c.mese);
        EXPECT_EQ(fnTestSospensioneCovidDipendente(FLAG_SOSPENSIONE_COVID, 2024, 3, 7, AZIENDA,
                                                   POSIZIONE),
                  c.atteso);
    }
    // Employee 8 has no record, and that counts as not suspended rather than as an error.
    EXPECT_EQ(
        fnTestSospensioneCovidDipendente(FLAG_SOSPENSIONE_COVID, 2024, 3, 8, AZIENDA, POSIZIONE),
        0);
}

TEST_F(SospensioneCovid, CodiceDellaPosizioneNelSuoPeriodo) {
    // Exactly four characters with no room for a terminator, so the comparison below passes the
    // length.
    char codice[4];
    EXPECT_EQ(fnCodiceCovidPosizione(parametri(2024, 3).data(), 1, codice), 1);
    EXPECT_EQ(std::string(codice, 4), "CV01");
    EXPECT_EQ(fnCodiceCovidPosizione(parametri(2025, 1).data(), 1, codice), 0);
    // Position 2 does not exist. The result is 0, the same as for a code outside its period.
    EXPECT_EQ(fnCodiceCovidPosizione(parametri(2024, 3).data(), 2, codice), 0);
}

TEST_F(SospensioneCovid, PostingLateraleDelleSezioni6) {
    struct Caso {
        const char* nome;
        const char* codice;
        char flagImporti;
        bool sospeso;
        const char* atteso;
    } casi[] = {
        {"credit code posts the amount", "SC06", 'X', true, "25"},
        {"debit code with amounts posts it negated", "SD06", 'X', true, "-25"},
        {"worker not suspended", "SC06", 'X', false, "0"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        kal::testing::creaArchivio("dip", "/usr/pag/0001/dip");
        dipendente(c.sospeso ? 'S' : ' ', 2024, 3);
        VoceDM10 v = voce(c.codice, "25");
        // Loads the code's row into the posting. The section and the flag are changed after this,
        // since they are the inputs the case wants to control.
        ASSERT_EQ(fnLeggiTabellaCodiceDM10(&v, v.RecordCodice), 1);
        v.Sezione = 6;
        pds::setLettera(v.RecordCodice, cdm::CDM_FLAG_IMPORTO, c.flagImporti);
        // The total before the call isolates this case's posting. It runs 0, 25, 0: the first case
        // adds 25, the debit code takes 25 away, and the last one leaves it unchanged.
        const Dec prima = importoTeleDA("CV01");
        // The return value says whether a side posting was made, 1 or 0, whatever the sign of the
        // amount.
        EXPECT_EQ(sbPostaVoceCovid(&v), c.sospeso ? 1 : 0);
        EXPECT_EQ(importoTeleDA("CV01") - prima, *Dec::daTesto(c.atteso));
    }
    // A debit code without amounts makes no side posting.
    VoceDM10 v = voce("SD06", "25");
    ASSERT_EQ(fnLeggiTabellaCodiceDM10(&v, v.RecordCodice), 1);
    v.Sezione = 6;
    pds::setLettera(v.RecordCodice, cdm::CDM_FLAG_IMPORTO, ' ');
    EXPECT_EQ(sbPostaVoceCovid(&v), 0);
}

TEST_F(SospensioneCovid, Sezione13SoloConLeFasceDellAzienda) {
    // The worker is suspended in all three cases, so the results depend on the company's settings
    // alone.
    dipendente('S', 2024, 3);
    kal::testing::creaArchivio("ditte", "/usr/pag/base/ditte");
    // Both settings are needed for section 13: the banded flag 'S' and a threshold above zero.
    // With 'S' and 1000 the side posting is made; taking away either one gives 0.
    struct Caso {
        const char* nome;
        char fasce;
        const char* soglia;
        int atteso;
    } casi[] = {{"banded rates with a threshold", 'S', "1000", 1},
                {"banded rates without thresholds", 'S', "0", 0},
                {"no banded rates", ' ', "1000", 0}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // Created again for each case, so that company 1 has a single record and the settings of
        // an earlier case are not read.
        kal::testing::creaArchivio("ditte", "/usr/pag/base/ditte");
        std::string ditta =
            testing::CostruttoreRecord("ditte").testo("DT_TIPO", "A").intero("DT_DITTA", 1).dati();
        pds::setLettera(ditta, pds::ditte::DT_FASCE_SEZIONE_13, c.fasce);
        pds::setDec(ditta.data(), pds::ditte::DT_SOGLIE_FASCE, *Dec::daTesto(c.soglia), 3);
        kal::testing::aggiungiRecord("/usr/pag/base/ditte", ditta);
        VoceDM10 v = voce("SC06", "10");
        ASSERT_EQ(fnLeggiTabellaCodiceDM10(&v, v.RecordCodice), 1);
        // The code belongs to section 6 in the table. Forcing 13 after the lookup lets the same
        // code exercise the company check.
        v.Sezione = 13;
        EXPECT_EQ(sbPostaVoceCovid(&v), c.atteso);
    }
}

}  // namespace
}  // namespace kal::filing
