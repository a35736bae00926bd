// The parts of a worker's contribution base for a company exemption code: the M7XX items of
// tele_rv, the other exemption codes already in the worker's reconciliation, the marking of the
// reconciliation with the code, and the walk over the worker's declaration records of the month.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "filing_engine/archives/accesso_lavoratore.hpp"
#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/exemptions/base_contributiva_dipendente.hpp"
#include "filing_engine/exemptions/incentivi_tele_ril.hpp"
#include "filing_engine/posting/voci_tele_rv_nc.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_da.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/lav/tele_ril.hpp"
#include "platform/descriptors/lav/tele_rv.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/decimali_salvati_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using core::Dec;
using namespace prova;

// Runs the contribution-base routines against archives built under a temporary root, so the
// results come from records really stored and read back. The fixture constructor creates the
// archives and their lookup rows, ril builds a reconciliation record in memory, and mese stores a
// declaration record with the rows that belong to it. The first three tests call the totalling and
// marking routines one at a time; the last two drive sbAccumulaBaseDipendente and read its answer
// from the work record and from qualificato. Position, worker and employee number form the shared
// key: change one in a single place and the seeded records no longer match each other.
constexpr const char* POSIZIONE = "1234567890";
constexpr const char* LAVORATORE = "RSSMRA80A01H501U";
constexpr int DIPENDENTE = 7;

using testing::importoSalvato;

class BaseContributivaDipendente : public ::testing::Test {
  protected:
    // Folders are made before the archives placed in them, and the codm10 and inps rows are stored
    // before any test body runs.
    BaseContributivaDipendente() {
        for (const char* c : {"/usr/lav/0001", "/usr/pag/base", "/usr/lav/base", "/usr/pag/0001"})
            radice.cartellaDati(c);
        for (const char* a :
             {"tele_r", "tele_p", "tele_rv", "tele_s", "tele_ril", "mtele", "tele_r2"})
            creaDaModello(a);
        for (const char* a : {"codm10", "inps", "tabqu"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/base/") + a);
        // L553 and L906 are deducted from L238; M100 is not.
        for (auto [codice, deduce] :
             {std::pair{"L553", 'X'}, {"L906", 'X'}, {"M100", ' '}, {"L238", ' '}}) {
            // Starts from blanks, not null bytes, so each text field left unset reads as spaces.
            std::string r(512, ' ');
            pds::setTesto(r.data(), pds::codm10::CDM_CODICE, codice);
            // MarcaturaDellaRiconciliazione finds this class beside the code it marks, although
            // ril never writes a class itself.
            pds::setTesto(r.data(), pds::codm10::CDM_CLASSE, "C");
            // Byte 10 of the exclusions: L238 and L239.
            pds::setTesto(r.data(), pds::codm10::CDM_ESCLUSIONE, std::string(1, deduce), 10);
            pds::setIntero(r.data(), pds::codm10::CDM_SEZIONE, 10);
            kal::testing::aggiungiRecord("/usr/pag/base/codm10", r);
        }
        kal::testing::aggiungiRecord("/usr/pag/base/inps", testing::CostruttoreRecord("inps")
                                                               .testo("IN_TIPO", "A")
                                                               .intero("IN_DITTA", AZIENDA)
                                                               .intero("IN_NUMERO", 1)
                                                               .testo("IN_CODICE", POSIZIONE)
                                                               .dati());
        // EXPECT and not ASSERT, because GoogleTest's fatal assertions cannot be used in a
        // constructor. A failure here is therefore recorded, but the set-up and the test go on.
        EXPECT_EQ(fnCambiaCartellaAzienda(AZIENDA, "pag"), 0);
        for (const char* a : {"dip", "dipa", "dipc", "abuste", "buste"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
    }

    // A reconciliation record of March 2024 of the employee at position number 1, with slots of
    // the other block and of the debit block as (code, amount).
    static std::string ril(std::vector<std::pair<const char*, const char*>> altri,
                           std::vector<std::pair<const char*, const char*>> debito = {},
                           int parametro = 0) {
        std::string r(2048, '\0');
        namespace ril = pds::tele_ril;
        // The buffer is zeroed for its numbers and amounts, so the code slots have to be blanked
        // one by one. An unused slot then reads as four spaces, which is what SenzaBusteUtiliNulla
        // compares with. One index serves both blocks, so the debit block must have at least as
        // many slots as RIL_CODICE.
        for (int i = 0; i < ril::RIL_CODICE.ripetizioni; ++i) {
            pds::setTesto(r.data(), ril::RIL_CODICE_DEBITO, "", i);
            pds::setTesto(r.data(), ril::RIL_CODICE, "", i);
        }
        pds::setTesto(r.data(), ril::RIL_TIPO, "A");
        pds::setIntero(r.data(), ril::RIL_ANNO, 2024);
        pds::setIntero(r.data(), ril::RIL_MESE, 3);
        pds::setIntero(r.data(), ril::RIL_NUMERO_POSIZIONE, 1);
        // The only header field a caller can vary. The marking test uses 0 and 1 to store two
        // records for the same employee and month.
        pds::setIntero(r.data(), ril::RIL_PARAMETRO_1, parametro);
        pds::setIntero(r.data(), ril::RIL_DIPENDENTE, DIPENDENTE);
        // Pairs fill the slots from index 0 without gaps, so the first free slot is altri.size().
        // The caller must not pass more pairs than the block has slots; the longest list used here
        // has 40.
        for (std::size_t i = 0; i < altri.size(); ++i) {
            const int k = static_cast<int>(i);
            pds::setTesto(r.data(), ril::RIL_CODICE, altri[i].first, k);
            pds::setDec(r.data(), ril::RIL_IMPORTO, kal::testing::dec(altri[i].second), k);
        }
        for (std::size_t i = 0; i < debito.size(); ++i) {
            const int k = static_cast<int>(i);
            pds::setTesto(r.data(), ril::RIL_CODICE_DEBITO, debito[i].first, k);
            pds::setDec(r.data(), ril::RIL_IMPORTO_DEBITO, kal::testing::dec(debito[i].second), k);
        }
        return r;
    }

    // The worker's declaration record of March 2024 (`progressivo`) with its tele_r and tele_p,
    // and, unless already filed, the payslip `numero` of kind `genere` of the month.
    std::string mese(int progressivo, const char* contributi, char genere = 'B', int numero = 0,
                     bool conBusta = true) {
        using namespace labor::files;
        const std::string mtele =
            recordTele("mtele", "DC", 2024, 3, POSIZIONE, LAVORATORE, progressivo);
        EXPECT_EQ(kal::testing::aggiungiRecord("/usr/lav/0001/mtele", mtele), 0);
        std::string teleR(2252, '\0');
        // teleR is all null bytes at this point and nothing else here gives it a month, position
        // or worker, so this key-only call must come before the write below.
        fnAccessoRecordTeleR(AZIENDA, mtele.data(), teleR.data(), 'C', ACCESSO_SOLO_CHIAVE);
        pds::setDec(teleR.data(), pds::tele_r::TR_CONTRIBUTO, kal::testing::dec(contributi));
        EXPECT_EQ(fnAccessoRecordTeleR(AZIENDA, mtele.data(), teleR.data(), 'C', ACCESSO_SCRIVI),
                  0);
        // tele_p gets its key and no amounts: the record only has to exist beside the declaration
        // record.
        std::string teleP(2048, '\0');
        fnAccessoRecordTeleP(AZIENDA, mtele.data(), teleP.data(), 'C', ACCESSO_SOLO_CHIAVE);
        EXPECT_EQ(fnAccessoRecordTeleP(AZIENDA, mtele.data(), teleP.data(), 'C', ACCESSO_SCRIVI),
                  0);
        // Leaves the declaration, tele_r and tele_p in place without a payslip. RecordDelMese
        // needs this for its second record: with the same kind and number, a second call would
        // build the very payslip already stored.
        if (!conBusta) return mtele;
        const std::string busta = testing::CostruttoreRecord("buste")
                                      .testo("BU_TIPO", "B")
                                      .intero("BU_ANNO", 2024)
                                      .intero("BU_DIPENDENTE", DIPENDENTE)
                                      .intero("BU_MESE", 3)
                                      .testo("BU_GENERE", std::string(1, genere))
                                      .intero("BU_NUMERO", numero)
                                      .intero("BU_POSIZIONE_INPS", 1)
                                      .dati();
        EXPECT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/buste", busta), 0);
        // The payslip's data record is written too, all null bytes, so the payslip does not stand
        // in buste alone.
        std::string dati(2048, '\0');
        EXPECT_EQ(fnLAVAccessoDatiNuovoConguaglioW32(busta.data(), dati.data(), MODO_SCRIVI, 1), 0);
        return mtele;
    }

    // Members are constructed in this order and before the constructor body, so the temporary root
    // already exists when the body creates folders in it.
    kal::testing::RadiceTemporanea radice{true};
    kal::testing::PromptScriptato prompt;
};

// Each case stores one item of 10 and asks for the total of progressive 1. M7XX itself, M701 and
// M799 count; M700 and M7AB do not, so the tail must be the literal XX or a number above zero. The
// last case has a good code but progressive 2, and is left out for that reason.
TEST_F(BaseContributivaDipendente, VociM7XX) {
    struct Caso {
        const char* codice;
        int progressivo;
        bool conta;
    } const casi[] = {
        {"M7XX", 1, true},  {"M701", 1, true},  {"M799", 1, true},
        {"M700", 1, false}, {"M7AB", 1, false}, {"M701", 2, false},
    };
    for (const Caso& c : casi) {
        std::string r =
            recordTele("tele_rv", "NC", 2024, 3, POSIZIONE, LAVORATORE, c.progressivo, 4, 0);
        pds::setTesto(r.data(), pds::tele_rv::RV_CODICE_N, c.codice);
        pds::setDec(r.data(), pds::tele_rv::RV_IMPORTO_N, kal::testing::dec("10"));
        ASSERT_EQ(aggiungi("/usr/lav/0001/tele_rv", r), 0) << c.codice;
        char totale[7];
        // The total starts at 5 to show that the routine adds to what it is given: a counted item
        // gives 5 + 10 = 15.00, and an uncounted one leaves 5.00.
        Dec::daIntero(5).salva(totale, 7);
        EXPECT_EQ(fnTotaleVociTeleRV_NC(AZIENDA, 2024, 3, POSIZIONE, LAVORATORE, 1, 4, totale),
                  c.conta ? 1 : 0)
            << c.codice;
        EXPECT_EQ(importoSalvato(totale), c.conta ? "15.00" : "5.00") << c.codice;
        // The item is deleted before the next case; left in place, a counted one would add its 10
        // to the totals that follow.
        isam::ArchivioAperto a("/usr/lav/0001/tele_rv", 'u', 'm');
        a.cancella(r);
    }
}

// The two codes that count sit in different blocks, L553 with 10 among the others and L906 with 60
// in the debit block, so 10 + 60 = 70.00 needs both blocks to be read.
TEST_F(BaseContributivaDipendente, AltriEsoneriDelLavoratore) {
    ASSERT_EQ(aggiungi("/usr/lav/0001/tele_ril",
                       ril({{"L553", "10"}, {"11  ", "20"}, {"L238", "30"}, {"M100", "40"}},
                           {{"10  ", "50"}, {"L906", "60"}, {"11  ", "70"}})),
              0);
    // Built in memory only and not stored in mtele: it just carries the month, position and worker
    // to the calls.
    const std::string mtele = recordTele("mtele", "DC", 2024, 3, POSIZIONE, LAVORATORE, 1);
    char totale[7];
    Dec::daIntero(0).salva(totale, 7);
    EXPECT_EQ(fnTotaleAltriIncentiviTeleRil(AZIENDA, mtele.data(), DIPENDENTE, "L238", totale), 1);
    // L553 and L906: not the code itself, not the pseudo-codes, not a code L238 does not deduct.
    EXPECT_EQ(importoSalvato(totale), "70.00");
    // Employee 8 has no reconciliation, so nothing is found. The total is not reset before the
    // M100 call either, so the one check at the end covers both calls.
    Dec::daIntero(0).salva(totale, 7);
    EXPECT_EQ(fnTotaleAltriIncentiviTeleRil(AZIENDA, mtele.data(), 8, "L238", totale), 0);
    // A code without a deduction byte takes nothing.
    EXPECT_EQ(fnTotaleAltriIncentiviTeleRil(AZIENDA, mtele.data(), DIPENDENTE, "M100", totale), 0);
    EXPECT_EQ(importoSalvato(totale), "0.00");
}

// The first record has M100 in slot 0, so L238 must land in slot 1 with the amount 1.00. The
// second offers no free slot.
TEST_F(BaseContributivaDipendente, MarcaturaDellaRiconciliazione) {
    std::vector<std::pair<const char*, const char*>> pieno;
    for (int i = 0; i < 40; ++i)
        pieno.emplace_back("M100", "1");
    ASSERT_EQ(aggiungi("/usr/lav/0001/tele_ril", ril({{"M100", "5"}})), 0);
    // Same employee and month as the record above, told apart by parametro 1; it comes back as
    // dopo[1]. It is later compared as a whole string, so a change to any byte would show, not
    // just one in the code slots.
    ASSERT_EQ(aggiungi("/usr/lav/0001/tele_ril", ril(pieno, {}, 1)), 0);
    EXPECT_EQ(
        fnMarcaCodiceTeleRil(AZIENDA, 2024, 3, POSIZIONE, DIPENDENTE, "L238", dec7("1").data()), 1);
    const std::vector<std::string> dopo = tutti("/usr/lav/0001/tele_ril");
    ASSERT_EQ(dopo.size(), 2u);
    EXPECT_EQ(pds::testo(dopo[0].data(), pds::tele_ril::RIL_CODICE, 1), "L238");
    EXPECT_EQ(kal::testing::importo(dopo[0].data(), pds::tele_ril::RIL_IMPORTO, 1), "1.00");
    EXPECT_EQ(pds::testo(dopo[0].data(), pds::tele_ril::RIL_CLASSE, 1), "C");
    // A record with every slot taken is rewritten unchanged.
    EXPECT_EQ(dopo[1], ril(pieno, {}, 1));
}

// Two declaration records, 1000 and 500, share one payslip: the second is stored with conBusta
// false. The expected base is 1000 + 500 = 1500.00, so a record is not dropped for lacking a
// payslip of its own, and the payslip does not make the first record count twice.
TEST_F(BaseContributivaDipendente, RecordDelMese) {
    mese(1, "1000");
    mese(2, "500", 'B', 0, false);
    std::string dipendente = testing::CostruttoreRecord("dip")
                                 .testo("DIP_TIPO", "A")
                                 .intero("DIP_NUMERO", DIPENDENTE)
                                 .intero("DIP_ANNO", 2024)
                                 .testo("DIP_CODICE_LAVORATORE", LAVORATORE)
                                 .dati();
    std::string lavoro(2048, '\0');
    std::string dati(2048, ' ');
    std::string azienda(2048, '\0');
    const std::string par = parametri(2024, 3);
    // The key stops at the position, with an empty worker and progressive 0. The worker's code is
    // supplied by the dipendente record instead.
    const std::string chiave = recordTele("mtele", "DC", 2024, 3, POSIZIONE, "", 0);
    int qualificato = 0;
    sbAccumulaBaseDipendente(par.data(), azienda.data(), chiave.data(), dipendente.data(),
                             dati.data(), lavoro.data(), "L238", &qualificato);
    // Each of the two declaration records brings its own contributions.
    EXPECT_EQ(kal::testing::importo(lavoro.data(), pds::tele_da::TDADETCONTOT), "1500.00");
    EXPECT_EQ(qualificato, 1);
}

// The month has contributions of 1000 and a payslip, but the payslip is of kind M instead of B.
// That alone must keep the base at 0.00 and leave qualificato at 0.
TEST_F(BaseContributivaDipendente, SenzaBusteUtiliNulla) {
    mese(1, "1000", 'M');
    // Slot 1 is free here, exactly where the marking test sees L238 arrive, so blanks in it at the
    // end mean that no marking took place.
    ASSERT_EQ(aggiungi("/usr/lav/0001/tele_ril", ril({{"M100", "5"}})), 0);
    std::string dipendente = testing::CostruttoreRecord("dip")
                                 .testo("DIP_TIPO", "A")
                                 .intero("DIP_NUMERO", DIPENDENTE)
                                 .intero("DIP_ANNO", 2024)
                                 .testo("DIP_CODICE_LAVORATORE", LAVORATORE)
                                 .dati();
    std::string lavoro(2048, '\0'), dati(2048, ' '), azienda(2048, '\0');
    const std::string par = parametri(2024, 3);
    const std::string chiave = recordTele("mtele", "DC", 2024, 3, POSIZIONE, "", 0);
    int qualificato = 0;
    sbAccumulaBaseDipendente(par.data(), azienda.data(), chiave.data(), dipendente.data(),
                             dati.data(), lavoro.data(), "L238", &qualificato);
    EXPECT_EQ(kal::testing::importo(lavoro.data(), pds::tele_da::TDADETCONTOT), "0.00");
    EXPECT_EQ(qualificato, 0);
    // The worker's reconciliation is not marked.
    EXPECT_EQ(pds::testo(tutti("/usr/lav/0001/tele_ril")[0].data(), pds::tele_ril::RIL_CODICE, 1),
              "    ");
}

}  // namespace
}  // namespace kal::filing
