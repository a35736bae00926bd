// Totals over the declaration archives (with the removal of the company's small debit items)
// and the reset of the declared mark of a worker's CIG events.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/posting/totali_sezione.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/lav/tele_da.hpp"
#include "platform/descriptors/lav/tele_ril.hpp"
#include "platform/descriptors/lav/tele_rv.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/descriptors/pag/evcig.hpp"
#include "platform/isam/isam.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

namespace cdm = pds::codm10;
namespace da = pds::tele_da;
namespace ec = pds::evcig;

using core::Dec;

// Checks fnTotaleVociArchivioSezione, which adds up amounts at given record offsets, and the two
// functions that reset the declared mark of CIG events. TotaliSezione starts from empty archives:
// tests add records with voceAD() and voceRV(), and totale() makes the call and unpacks the sum.
// Summing can also delete records, so several tests read the archives again with records() instead
// of relying on the total alone. EventiCig stores five events that differ in employee, month or
// kind and checks by number which were reset.
constexpr int ANNO = 2024;
constexpr int MESE = 3;
constexpr const char* POSIZIONE = "1234567890";

// The string must already have the full record length, because the value is written in place and
// the string is not enlarged.
void salvaDec(std::string& r, const pds::Campo& campo, const char* valore, int i = 0) {
    pds::setDec(r.data(), campo, testing::dec(valore), i);
}

// Returns a copy of each record in reading order. A missing archive gives an empty list just like
// an empty one, so callers check the size before indexing.
std::vector<std::string> records(const char* percorso) {
    std::vector<std::string> esito;
    const int fd = isam::isamoo(percorso, 'r', 'm');
    if (fd < 0) return esito;
    std::string r(static_cast<std::size_t>(isam::GetRecSize(fd)), '\0');
    for (int rc = isam::isamrf(fd, r.data(), 0); rc == 0; rc = isam::isamrn(fd, r.data(), 0))
        esito.push_back(r);
    isam::isamcl(fd);
    return esito;
}

class TotaliSezione : public ::testing::Test {
  protected:
    TotaliSezione() {
        for (const char* c : {"/usr/lav/0001", "/usr/pag/0001", "/usr/pag/base"})
            radice.cartellaDati(c);
        for (const char* a : {"tele_da", "tele_rv", "tele_ril"})
            kal::testing::creaArchivio(a, std::string("/usr/lav/0001/") + a);
        kal::testing::creaArchivio("codm10", "/usr/pag/base/codm10");
        // AD01 has its small items removed; AD02 does not.
        for (auto [codice, segno] : {std::pair{"AD01", "XX"}, {"AD02", "X "}}) {
            std::string r(512, ' ');
            pds::setTesto(r.data(), cdm::CDM_CODICE, codice);
            // The marks at 133 and 134.
            pds::setTesto(r.data(), cdm::CDM_FLAG_IMPONIBILE, std::string_view(segno, 1));
            // Takes the second character of the pair: "XX" gives AD01 both marks, while "X "
            // leaves AD02 without the one on the amount. That difference alone decides whether
            // small items are removed.
            pds::setTesto(r.data(), cdm::CDM_FLAG_IMPORTO, std::string_view(segno + 1, 1));
            pds::setIntero(r.data(), cdm::CDM_SEZIONE, 9);
            kal::testing::aggiungiRecord("/usr/pag/base/codm10", r);
        }
    }

    // Base and amount get the same value, so the tests can recognise a record by its base. Items
    // with the same key need different progressivo values.
    static void voceAD(int progressivo, const char* codice, const char* importo) {
        std::string r = prova::recordTele("tele_da", "AD", ANNO, MESE, POSIZIONE, "", progressivo);
        pds::setTesto(r.data(), da::DA_CODICE_AD, codice);
        salvaDec(r, da::DA_BASE_AD, importo);
        salvaDec(r, da::DA_IMPORTO_AD, importo);
        kal::testing::aggiungiRecord("/usr/lav/0001/tele_da", r);
    }

    // The class goes into RV_DENOMINAZIONE, which modes 0 and 1 select on, and the amount into the
    // field at offset 285 that the tests sum.
    static void voceRV(const char* tipo, const char* lavoratore, int intero, int progressivo,
                       const char* classe, const char* importo) {
        std::string r = prova::recordTele("tele_rv", tipo, ANNO, MESE, POSIZIONE, lavoratore,
                                          intero, 0, progressivo);
        pds::setTesto(r.data(), pds::tele_rv::RV_DENOMINAZIONE, classe);
        salvaDec(r, pds::tele_rv::RV_285, importo);
        kal::testing::aggiungiRecord("/usr/lav/0001/tele_rv", r);
    }

    // The number of offsets is passed as the number of types, so tipi must hold one two-letter
    // type plus a blank for each offset: "QV AD " goes with {125, 92}.
    static std::string totale(const char* archivio, const char* tipi, std::vector<int32_t> offset,
                              char lettera = ' ', const char* lavoratore = nullptr, int primo = -1,
                              int modo = 2, int solaLettura = 0, int* esito = nullptr) {
        char somma[7];
        // The sum is a packed decimal of 7 bytes to which the function adds, so it has to start as
        // a valid zero and not as uninitialised bytes.
        Dec().salva(somma, 7);
        const int rc = fnTotaleVociArchivioSezione(
            archivio, static_cast<int>(offset.size()), tipi, offset.data(), prova::AZIENDA, lettera,
            ANNO, MESE, POSIZIONE, lavoratore, primo, -1, somma, modo, solaLettura);
        if (esito) *esito = rc;
        return Dec::carica(somma, 7).testo(2);
    }

    testing::RadiceTemporanea radice{false};
    testing::PromptScriptato prompt;
};

// The limit lies between 0.49 and 0.50: the first is removed and left out of the total, the second
// stays. The 0.20 of AD02 is smaller still but is kept, as its code lacks the second mark, so the
// total is 0.50 + 0.20 = 0.70.
TEST_F(TotaliSezione, PiccoleVociADRimosse) {
    voceAD(1, "AD01", "0.49");
    voceAD(2, "AD01", "0.50");
    voceAD(3, "AD02", "0.20");
    int esito = -1;
    EXPECT_EQ(totale("tele_da", "AD ", {92}, ' ', nullptr, -1, 2, 0, &esito), "0.70");
    EXPECT_EQ(esito, 0);
    // Reading the archive again shows that the record was really deleted and not merely skipped in
    // the sum.
    const auto rimasti = records("/usr/lav/0001/tele_da");
    ASSERT_EQ(rimasti.size(), 2u);
    for (const std::string& r : rimasti)
        EXPECT_NE(testing::importo(r.data(), da::DA_BASE_AD), "0.49");
    EXPECT_TRUE(prompt.mostrati().empty());
}

TEST_F(TotaliSezione, VoceADRimossaToltaDallaQuadratura) {
    // The reconciliation of the month holds the small item and another one.
    std::string ril(2048, '\0');
    namespace rl = pds::tele_ril;
    pds::setTesto(ril.data(), rl::RIL_TIPO, "A");
    pds::setIntero(ril.data(), rl::RIL_ANNO, ANNO);
    pds::setIntero(ril.data(), rl::RIL_MESE, MESE);
    pds::setIntero(ril.data(), rl::RIL_DIPENDENTE, 4);
    // The item to be removed comes first, so its removal leaves a gap that the following one has
    // to fill.
    pds::setTesto(ril.data(), rl::RIL_CODICE, "AD01", 0);
    pds::setTesto(ril.data(), rl::RIL_CODICE, "AD02", 1);
    salvaDec(ril, rl::RIL_IMPORTO, "0.49", 0);
    salvaDec(ril, rl::RIL_IMPORTO, "3", 1);
    kal::testing::aggiungiRecord("/usr/lav/0001/tele_ril", ril);
    voceAD(1, "AD01", "0.49");
    // The total is not used; the call is made for the removal it causes.
    totale("tele_da", "AD ", {92});
    const auto registrati = records("/usr/lav/0001/tele_ril");
    // Stops the test here if the record is gone, since the next lines index element 0.
    ASSERT_EQ(registrati.size(), 1u);
    // AD02 moves up to the first position together with its amount of 3, and the freed second
    // position is blank.
    EXPECT_EQ(pds::testo(registrati[0].data(), pds::tele_ril::RIL_CODICE, 0), "AD02");
    EXPECT_EQ(pds::testo(registrati[0].data(), pds::tele_ril::RIL_CODICE, 1), "    ");
    EXPECT_EQ(testing::importo(registrati[0].data(), pds::tele_ril::RIL_IMPORTO), "3.00");
    EXPECT_TRUE(prompt.mostrati().empty());
}

// With solaLettura at 1 the small item is both kept and counted: 0.49 + 0.50 = 0.99, where a
// normal call would give 0.50.
TEST_F(TotaliSezione, SolaLetturaNonRimuoveNulla) {
    voceAD(1, "AD01", "0.49");
    voceAD(2, "AD01", "0.50");
    EXPECT_EQ(totale("tele_da", "AD ", {92}, ' ', nullptr, -1, 2, 1), "0.99");
    EXPECT_EQ(records("/usr/lav/0001/tele_da").size(), 2u);
}

TEST_F(TotaliSezione, QVSegnatiEsclusi) {
    std::string qv = prova::recordTele("tele_da", "QV", ANNO, MESE, POSIZIONE, "", 1);
    salvaDec(qv, da::DA_IMPORTO_QV, "10");
    kal::testing::aggiungiRecord("/usr/lav/0001/tele_da", qv);
    qv = prova::recordTele("tele_da", "QV", ANNO, MESE, POSIZIONE, "", 2);
    salvaDec(qv, da::DA_IMPORTO_QV, "5");
    // This mark is what keeps the 5 out of the sum.
    pds::setLettera(qv, da::DA_QV_246, 'X');
    kal::testing::aggiungiRecord("/usr/lav/0001/tele_da", qv);
    // Two types in one call, each at its own offset; the total is added to what it held.
    voceAD(3, "AD02", "1");
    // 10 from the unmarked QV record at offset 125 plus 1 from the AD record at offset 92;
    // swapping the offsets would read the wrong fields.
    EXPECT_EQ(totale("tele_da", "QV AD ", {125, 92}), "11.00");
}

TEST_F(TotaliSezione, VociPerClasseLetteraLavoratoreEIntero) {
    // The four amounts are chosen so that each selection has its own sum, which shows at once
    // which records were taken.
    voceRV("AC", "LAVORATORE1     ", 1, 1, "AUMMAS", "10");
    voceRV("AC", "LAVORATORE1     ", 1, 2, "FERIE ", "20");
    voceRV("AC", "LAVORATORE1     ", 2, 1, "ROLXXX", "40");
    voceRV("AC", "LAVORATORE2     ", 1, 1, "AUMMAS", "100");
    struct Caso {
        const char* nome;
        char lettera;
        const char* lavoratore;
        int primo;
        int modo;
        const char* atteso;
    };
    // The letter replaces the X of "AX", so 'C' selects the AC records, all four giving 170. Mode
    // 0 takes 10 + 100, mode 1 takes 20 + 40. The first worker has 10 + 20 + 40 = 70, and with
    // first integer 1 only 10 + 20 = 30.
    const Caso casi[] = {
        {"tutti, lettera sostituita", 'C', nullptr, -1, 2, "170.00"},
        {"senza lettera: tipo AX assente", ' ', nullptr, -1, 2, "0.00"},
        {"modo 0: AUMMAS e MANMAS", 'C', nullptr, -1, 0, "110.00"},
        {"modo 1: ferie, ROL ...", 'C', nullptr, -1, 1, "60.00"},
        {"un lavoratore", 'C', "LAVORATORE1     ", -1, 2, "70.00"},
        {"un lavoratore, primo intero 1", 'C', "LAVORATORE1     ", 1, 2, "30.00"},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(totale("tele_rv", "AX ", {285}, c.lettera, c.lavoratore, c.primo, c.modo),
                  c.atteso)
            << c.nome;
}

TEST_F(TotaliSezione, ArchivioMancanteSegnalato) {
    // The message must be announced before the call that triggers it. The fixture does not create
    // tele_s, so opening it fails.
    prompt.atteso(base::GenereMessaggio::Errore, "in apertura archivio: /usr/lav/0001/tele_s");
    // Starts at 0 so that the expected 1 can only come from the function.
    int esito = 0;
    EXPECT_EQ(totale("tele_s", "AA ", {100}, ' ', nullptr, -1, 2, 0, &esito), "0.00");
    EXPECT_EQ(esito, 1);
    // Confirms that the announced message was actually shown, which the return code alone would
    // not prove.
    EXPECT_TRUE(prompt.esaurito());
}

// Employee 7 has events 1, 2 and 4 in March, of kinds 11, 5 and 12. Event 3 belongs to employee 8
// and event 5 to April, so neither may change. Event 3 lies between two that match, so a scan that
// stopped at the first foreign record would miss event 4.
class EventiCig : public ::testing::Test {
  protected:
    EventiCig() {
        radice.cartellaDati("/usr/pag/0001");
        fnCambiaCartellaAzienda(prova::AZIENDA, "pag");
        kal::testing::creaArchivio("evcig", "/usr/pag/0001/evcig");
        evento(1, 7, 3, 11);
        evento(2, 7, 3, 5);
        evento(3, 8, 3, 11);  // another employee: untouched, the scan goes on
        evento(4, 7, 3, 12);
        evento(5, 7, 4, 11);  // another month
        // The context supplies only year and month and the key only the employee; these are the
        // values that select the events.
        contesto.assign(512, ' ');
        pds::setIntero(contesto.data(), pds::parametri::PAR_ANNO, ANNO);
        pds::setIntero(contesto.data(), pds::parametri::PAR_MESE, MESE);
        chiave.assign(10, ' ');
        pds::setIntero(chiave.data(), pds::buste::BU_DIPENDENTE, 7);
    }
    static void evento(int numero, int dipendente, int mese, int tipo) {
        std::string r = testing::CostruttoreRecord("evcig").dati();
        // The event's number (0), employee (4), kind (8), month and year of the reset (230, 232).
        pds::setIntero(r.data(), ec::EC_ANNO, numero);
        pds::setIntero(r.data(), ec::EC_POSIZIONE, dipendente);
        pds::setIntero(r.data(), ec::EC_TIPO, tipo);
        pds::setIntero(r.data(), ec::EC_MESE_2, mese);
        pds::setIntero(r.data(), ec::EC_ANNO_2, ANNO);
        // Mark and reference both start filled, so a reset has to change both to be noticed.
        pds::setLettera(r, ec::EC_DICHIARATO, 'S');
        pds::setTesto(r.data(), ec::EC_RIFERIMENTO, "TICKET000000001");
        kal::testing::aggiungiRecord("/usr/pag/0001/evcig", r);
    }
    // The events reset, by their number.
    static std::string azzerati() {
        std::string esito;
        for (const std::string& r : records("/usr/pag/0001/evcig")) {
            // An event counts as reset only if the mark is 'N' and the 15 characters of the
            // reference are blank; clearing just one is not enough.
            const bool azzerato = pds::lettera(r, ec::EC_DICHIARATO) == 'N' &&
                                  pds::testo(r.data(), ec::EC_RIFERIMENTO) == std::string(15, ' ');
            // The numbers are joined without a separator, which stays readable only while they
            // have one digit: "124" means events 1, 2 and 4.
            if (azzerato) esito += std::to_string(pds::intero(r.data(), ec::EC_ANNO));
        }
        return esito;
    }
    testing::RadiceTemporanea radice{false};
    testing::PromptScriptato prompt;
    std::string contesto, chiave;
};

// The kind plays no part here, so event 2 of kind 5 is reset together with those of kinds 11 and
// 12.
TEST_F(EventiCig, TuttiGliEventiDelMese) {
    EXPECT_EQ(fnSegnaEventiCigNonDichiarati(contesto.data(), chiave.data()), 0);
    EXPECT_EQ(azzerati(), "124");
}

// Same data, but only kinds 11 and 12 are reset; event 2 of kind 5 keeps its mark and reference.
TEST_F(EventiCig, SoloNovembreDicembre) {
    EXPECT_EQ(fnSegnaEventiCigNonDichiaratiNovDic(contesto.data(), chiave.data()), 0);
    EXPECT_EQ(azzerati(), "14");
}

// Here evcig is never created, and the function must still return 0, unlike the totals, where an
// archive that cannot be opened gives 1 and a message.
TEST(EventiCigSenzaArchivio, NessunErrore) {
    testing::RadiceTemporanea radice{false};
    radice.cartellaDati("/usr/pag/0001");
    fnCambiaCartellaAzienda(prova::AZIENDA, "pag");
    std::string contesto(512, ' '), chiave(10, ' ');
    EXPECT_EQ(fnSegnaEventiCigNonDichiarati(contesto.data(), chiave.data()), 0);
}

}  // namespace
}  // namespace kal::filing
