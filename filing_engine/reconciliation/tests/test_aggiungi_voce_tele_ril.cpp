// Adding a company-level amount to the reconciliation records of a month: even shares among the
// records holding the code, else one free slot in each record, the remainder to the last.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/reconciliation/aggiungi_voce_tele_ril.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_ril.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/isam/isam.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using core::Dec;
using Voci = std::vector<std::pair<const char*, const char*>>;

// Runs fnAggiungiVoceTeleRil against a small tele_ril archive and compares what the archive holds
// afterwards. The fixture creates the folders, an empty tele_ril and a codm10 with the known
// codes; record() then writes the starting records, aggiungi() makes the call and stato() turns
// the resulting archive into one line of text. The expected strings therefore show side, code,
// amount and slot order together, with the records separated by bars. The archives on disk are the
// only state these helpers share, so the starting records must be written before the call.
constexpr const char* TELE_RIL = "/usr/lav/0001/tele_ril";
constexpr int ANNO = 2021;
constexpr int MESE = 5;
namespace ril = pds::tele_ril;
namespace cdm = pds::codm10;

class AggiungiVoceTeleRil : public ::testing::Test {
  protected:
    testing::RadiceTemporanea radice{false};

    void SetUp() override {
        // Only company 1 gets a folder; the missing-archive test relies on company 2 having none.
        for (const char* c : {"/usr/lav/0001", "/usr/pag/0001", "/usr/pag/base"})
            radice.cartellaDati(c);
        testing::creaArchivio("tele_ril", TELE_RIL);
        testing::creaArchivio("codm10", "/usr/pag/base/codm10");
        // The type letter stored here is what sends N970 to the credit items and M050 to the debit
        // items. X999 is left out on purpose, for the test of an unknown code, and "11  " needs
        // its two blanks because item codes are four characters long.
        for (auto [codice, tipo] : {std::pair{"N970", 'C'}, {"M050", 'D'}, {"11  ", 'C'}}) {
            std::string r(cdm::tracciato.lunghezza, ' ');
            pds::setTesto(r.data(), cdm::CDM_CODICE, codice);
            *pds::posto(r.data(), cdm::CDM_TIPO) = tipo;
            pds::setIntero(r.data(), cdm::CDM_SEZIONE, 9);
            testing::aggiungiRecord("/usr/pag/base/codm10", r);
        }
    }

    // A record of the month for `dipendente` with the credit items given (element numbers 0).
    static void record(int dipendente, const Voci& voci) {
        std::string r(ril::tracciato.lunghezza, '\0');
        // The number of slots comes from the credit code field, and the same index serves the
        // debit codes, so both sides start free.
        for (int i = 0; i < ril::RIL_CODICE.ripetizioni; ++i) {
            pds::setTesto(r.data(), ril::RIL_CODICE_DEBITO, "", i);
            pds::setTesto(r.data(), ril::RIL_CODICE, "", i);
        }
        pds::setTesto(r.data(), ril::RIL_TIPO, "A");
        pds::setIntero(r.data(), ril::RIL_ANNO, ANNO);
        pds::setIntero(r.data(), ril::RIL_MESE, MESE);
        // The employee number is the only field set here that differs between two records of the
        // same month.
        pds::setIntero(r.data(), ril::RIL_DIPENDENTE, dipendente);
        int i = 0;
        for (auto [codice, importo] : voci) {
            // Items fill the slots from 0 upwards with no gap, so the first free slot is the one
            // right after the last item given.
            pds::setTesto(r.data(), ril::RIL_CODICE, codice, i);
            pds::setDec(r.data(), ril::RIL_IMPORTO, kal::testing::dec(importo), i);
            ++i;
        }
        testing::aggiungiRecord(TELE_RIL, r);
    }

    // "D"/"C", code and amount of every item, a record per "|".
    static std::string stato() {
        // Debit items come before credit items within a record, whatever the order in which they
        // were added, so an expected string must list the "D" items first.
        std::string esito;
        for (const std::string& r : prova::tutti(TELE_RIL)) {
            for (auto [lato, codici, importi] :
                 {std::tuple{"D", &ril::RIL_CODICE_DEBITO, &ril::RIL_IMPORTO_DEBITO},
                  std::tuple{"C", &ril::RIL_CODICE, &ril::RIL_IMPORTO}})
                for (int i = 0; i < codici->ripetizioni; ++i) {
                    std::string codice(pds::testo(r.data(), *codici, i));
                    // A slot counts as free with four blanks or with four NUL bytes; both are
                    // skipped, so the expected strings don't depend on how a free slot was filled.
                    if (codice == "    " || codice == std::string(4, '\0')) continue;
                    // The variation codes carry the byte 255 as third character, shown as '#' to
                    // keep the expected text printable: "11", 255, blank becomes "11# ". The cast
                    // is needed because a signed char would hold -1 and never equal 255.
                    if (static_cast<unsigned char>(codice[2]) == 255) codice[2] = '#';
                    esito +=
                        lato + codice + " " + kal::testing::importo(r.data(), *importi, i) + ";";
                }
            esito += "|";
        }
        return esito;
    }

    // Returns the result of the function unchanged. A null `elemento` means that no element number
    // is given. The packed amount is a temporary that lives until the call has returned, so its
    // data() pointer is good for the call but must not be kept.
    static int aggiungi(const char* codice, const char* importo, const int* elemento = nullptr) {
        return fnAggiungiVoceTeleRil(prova::AZIENDA, ANNO, MESE, "1234567890", 255, codice,
                                     prova::dec7(importo).data(), elemento);
    }
};

// Shares are rounded to cents and the last record takes what is left. 100 over three records gives
// 33.33, 33.33 and 33.34. 30.01 over the two records holding N970 is 15.005 each, rounded up to
// 15.01 for the first (10 + 15.01 = 25.01), which leaves 15.00 for the last (20 + 15.00 = 35.00);
// the record with only C002 is untouched. For the variations the cause after the code decides the
// side, so AUMMAS lands in debit although codm10 lists "11  " as credit.
TEST_F(AggiungiVoceTeleRil, RipartizioneSuiRecordDelMese) {
    struct Caso {
        const char* nome;
        std::vector<Voci> records;
        const char* codice;
        const char* importo;
        const char* atteso;
    } casi[] = {
        {"in parti uguali in uno slot libero",
         {{{"C002", "1"}}, {}, {}},
         "N970",
         "100",
         "CC002 1.00;CN970 33.33;|CN970 33.33;|CN970 33.34;|"},
        {"solo ai record che hanno la voce",
         {{{"N970", "10"}}, {{"C002", "5"}}, {{"N970", "20"}}},
         "N970",
         "30.01",
         "CN970 25.01;|CC002 5.00;|CN970 35.00;|"},
        {"lato del codice", {{}}, "M050", "12", "DM050 12.00;|"},
        {"variazione: il marcatore e il lato dalla causale",
         {{}},
         "11   AUMMAS",
         "7",
         "D11#  7.00;|"},
        {"variazione a credito", {{}}, "11   FERIE", "7", "C11#  7.00;|"},
        {"mese senza record: uno nuovo", {}, "N970", "80", "CN970 80.00;|"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // Creating the archive again empties it, so the records of the previous case don't take a
        // share in this one.
        testing::creaArchivio("tele_ril", TELE_RIL);
        for (std::size_t k = 0; k < c.records.size(); ++k)
            record(static_cast<int>(k) + 1, c.records[k]);
        EXPECT_EQ(aggiungi(c.codice, c.importo), 0);
        EXPECT_EQ(stato(), c.atteso);
    }
}

// An unknown code is reported to the user but returns 0, not -1: callers see it as nothing to do,
// and the existing item keeps its amount.
TEST_F(AggiungiVoceTeleRil, CodiceAssenteDalleTabelleNienteDaFare) {
    record(1, {{"N970", "10"}});
    testing::PromptScriptato prompt;
    // The expected message has to be scripted before the call that raises it.
    prompt.atteso(base::GenereMessaggio::Errore, "<X999> non presente in archivio");
    EXPECT_EQ(aggiungi("X999", "50"), 0);
    EXPECT_EQ(stato(), "CN970 10.00;|");
}

// An item is identified by code and element number together. The existing N970 has element 0, so
// adding 5 with element 3 doesn't raise it to 15 but opens a second N970 item in the next slot.
TEST_F(AggiungiVoceTeleRil, ElementoDistingueLaVoce) {
    record(1, {{"N970", "10"}});
    const int elemento = 3;
    ASSERT_EQ(aggiungi("N970", "5", &elemento), 0);
    EXPECT_EQ(stato(), "CN970 10.00;CN970 5.00;|");
    const std::string r = prova::tutti(TELE_RIL)[0];
    // Index 1 is the slot just filled; stato() doesn't show element numbers, so the record is read
    // directly.
    EXPECT_EQ(pds::intero(r.data(), ril::RIL_ELEMENTO, 1), 3);
}

// An archive that does not open is a failure, -1, unlike the unknown code, which gives 0.
TEST_F(AggiungiVoceTeleRil, ArchivioMancanteSegnalato) {
    testing::PromptScriptato prompt;
    prompt.atteso(base::GenereMessaggio::Errore, "in apertura archivio: tele_ril");
    // Called directly because aggiungi() always passes the company whose archive exists.
    EXPECT_EQ(fnAggiungiVoceTeleRil(2, ANNO, MESE, "1234567890", 255, "N970",
                                    prova::dec7("1").data(), nullptr),
              -1);
}

}  // namespace
}  // namespace kal::filing
