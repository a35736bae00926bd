// The year-end adjustment check of a payslip entered after the one that carries the adjustment:
// a payslip already on the numeric sheet refuses the entry, one registered as not recalculable
// only informs (when the host sent no adjustment code), one that would give up its adjustment
// stops the entry while that move is not available.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "payslip_engine/conguaglio_fine_anno.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/descriptors/home/chiave_lavoro_busta.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/bustece.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace klb = pds::chiave_lavoro_busta;
using base::GenereMessaggio;

const std::string CARTELLA = "/usr/pag/0005/";

// Describes a record that accompanies the payslip in another archive: the archive's name, its
// layout and the letter that opens the key.
struct Compagno {
    const char* nome;
    const pds::Tracciato* tracciato;
    char lettera;
};
// The archive abuste appears twice because it holds two records for each payslip, letters 'D' and
// 'E'; that makes four records in three archives.
const Compagno COMPAGNI[] = {{"abuste", &pds::abuste::tracciato, 'D'},
                             {"abuste", &pds::abuste::tracciato, 'E'},
                             {"sbuste", &pds::sbuste::tracciato, 'S'},
                             {"bustece", &pds::bustece::tracciato, 'F'}};

// A December 2024 record of employee 21's base payslip `numero`.
std::string record(const pds::Tracciato& t, char lettera, int numero) {
    // The same key fields are used for every layout passed in, because payslip and companion
    // records begin with a common key. Only the letter tells apart two records of one payslip in
    // the same archive.
    pds::Record r(t);
    pds::setLettera(r.dati(), klb::KLB_LETTERA, lettera);
    pds::setIntero(r.dati(), klb::KLB_ANNO, 2024);
    pds::setIntero(r.dati(), klb::KLB_DIPENDENTE, 21);
    pds::setIntero(r.dati(), klb::KLB_MESE, 12);
    pds::setLettera(r.dati(), klb::KLB_GENERE, 'B');
    pds::setIntero(r.dati(), klb::KLB_NUMERO, numero);
    return r.immagine();
}

TEST(ConguaglioFineAnno, UnaBustaInseritaDopoQuellaColConguaglio) {
    struct Caso {
        const char* nome;
        char aggiornata;     // the earlier payslip's numeric-sheet mark
        char ricalcolabile;  // its byte 106
        char previdenziale;  // the host's contribution-adjustment mark
        char fiscale;        // the host's tax-adjustment mark
        int esito;
        const char* messaggio;  // nullptr: none
        GenereMessaggio genere;
    };
    // Cases are paired so that one mark explains the difference. In the first two, the host's
    // contribution mark 'S' takes the tax adjustment out of the message. In the third and fourth,
    // the tax code 'C' silences the notice about a payslip that cannot be recalculated. A result
    // of 1 stops the entry and 0 lets it go on.
    const Caso casi[] = {
        {"fiscale aggiornata", 'S', 'S', ' ', 'C', 1,
         "conguaglio fiscale e conguaglio previdenziale di fine anno già aggiornata",
         GenereMessaggio::Avviso},
        {"previdenziale aggiornata", 'S', 'S', 'S', 'C', 1,
         "conguaglio previdenziale di fine anno già aggiornata", GenereMessaggio::Avviso},
        {"non ricalcolabile senza codice", ' ', 'N', ' ', ' ', 0,
         "conguaglio fiscale e previdenziale di fine anno. La busta precedente è stata registrata "
         "come busta non ricalcolabile",
         GenereMessaggio::Avviso},
        {"non ricalcolabile col codice", ' ', 'N', ' ', 'C', 0, nullptr, GenereMessaggio::Avviso},
        {"ricalcolabile", ' ', 'S', ' ', 'C', 1, "sbRimuoviConguaglioBustaPrecedente",
         GenereMessaggio::Errore},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // Every case gets its own root and archives, so the earlier payslip of one case is not
        // found by the next.
        testing::RadiceTemporanea radice;
        env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0005"));
        for (const char* a : {"buste", "abuste", "sbuste", "bustece"})
            testing::creaArchivio(a, CARTELLA + a);
        // Number 0 is the payslip that carries the adjustment; the mark 'C' set below is what
        // makes it the one to check against.
        std::string precedente = record(bu::tracciato, 'B', 0);
        pds::setLettera(precedente.data(), bu::BU_CONGUAGLIO_FISCALE, 'C');
        pds::setLettera(precedente.data(), bu::BU_AGGIORNA_SCHEDA, c.aggiornata);
        pds::setLettera(precedente.data(), bu::BU_106, c.ricalcolabile);
        ASSERT_EQ(testing::aggiungiRecord(CARTELLA + "buste", precedente), 0);
        // The companions share the key of payslip 0, so the earlier payslip is complete in all its
        // archives.
        for (const Compagno& k : COMPAGNI)
            ASSERT_EQ(
                testing::aggiungiRecord(CARTELLA + k.nome, record(*k.tracciato, k.lettera, 0)), 0);

        prova::Contesto ctx;
        // The new payslip has number 1, which places it after the earlier one of the same month.
        // It exists only in the context and is not added to the archive, as during an entry still
        // in progress.
        const std::string nuova = record(bu::tracciato, 'B', 1);
        std::memcpy(ctx.busta(), nuova.data(), nuova.size());
        // These marks stand for what the host sends, and are separate from the adjustment mark
        // stored in the earlier payslip.
        ctx->segnoConguaglioFiscale = c.fiscale;
        ctx->segnoConguaglioPrevidenziale = c.previdenziale;
        ctx->terzoSegnoConguaglio = ' ';
        testing::PromptScriptato prompt;
        // The case without a message scripts nothing, as it expects the check to pass silently.
        if (c.messaggio != nullptr) prompt.atteso(c.genere, c.messaggio);
        EXPECT_EQ(fnControllaBustaConConguaglioFineAnno(ctx.get(), ctx->datiNuovoConguaglio,
                                                        ctx->altriDatiBusta),
                  c.esito);
        // The returned value alone would not show a missing notice, since the third and fourth
        // cases both give 0; this checks that the scripted message did appear.
        EXPECT_TRUE(prompt.esaurito());
        // The folder is reset inside the loop, before this case's temporary root goes out of
        // scope.
        env::impostaCartellaCorrente("");
    }
}

}  // namespace
}  // namespace kal::payslip
