// The year-end adjustment check of a payslip entered after the one that carries the adjustment:
// a payslip already on the numeric sheet refuses the entry, one registered as not recalculable
// only informs (when the host sent no adjustment code) and stays as stored, one that is
// recalculated gives up its adjustment and is stored without it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "payslip_engine/contesto/tracciato_host_busta.hpp"
#include "payslip_engine/imposta/conguaglio_fine_anno.hpp"
#include "payslip_engine/interfaccia/conguaglio_fine_anno.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/home/chiave_lavoro_busta.hpp"
#include "platform/descriptors/home/varbu.hpp"
#include "platform/descriptors/modelli.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/bustece.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/numerica.hpp"
#include "platform/descriptors/pag/rbuste.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/archivi_lavoro_busta.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace klb = pds::chiave_lavoro_busta;
using base::GenereMessaggio;

const std::string CARTELLA = "/usr/pag/0005/";

struct Compagno {
    const char* nome;
    const pds::Tracciato* tracciato;
    char lettera;
};
const Compagno COMPAGNI[] = {
    {"abuste", &pds::abuste::tracciato, 'D'},   {"abuste", &pds::abuste::tracciato, 'E'},
    {"sbuste", &pds::sbuste::tracciato, 'S'},   {"rbuste", &pds::rbuste::tracciato, 'R'},
    {"bustece", &pds::bustece::tracciato, 'F'}, {"cbuste", &pds::cbuste::tracciato, 'C'}};

// A December 2024 record of employee 21's base payslip `numero`.
std::string record(const pds::Tracciato& t, char lettera, int numero) {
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
    const Caso casi[] = {
        {"fiscale aggiornata", 'S', 'S', ' ', 'C', 1,
         "conguaglio fiscale e conguaglio previdenziale di fine anno gi\xe0 aggiornata",
         GenereMessaggio::Avviso},
        {"previdenziale aggiornata", 'S', 'S', 'S', 'C', 1,
         "conguaglio previdenziale di fine anno gi\xe0 aggiornata", GenereMessaggio::Avviso},
        {"non ricalcolabile senza codice", ' ', 'N', ' ', ' ', 0,
         "conguaglio fiscale e previdenziale di fine anno. La busta precedente \xe8 stata "
         "registrata "
         "come busta non ricalcolabile",
         GenereMessaggio::Avviso},
        {"non ricalcolabile col codice", ' ', 'N', ' ', 'C', 0, nullptr, GenereMessaggio::Avviso},
        {"ricalcolabile", ' ', 'S', ' ', 'C', 0,
         "conguaglio fiscale e conguaglio previdenziale di fine anno.\nProseguendo con "
         "l'inserimento della busta paga il conguaglio precedente verr\xe0 annullato.",
         GenereMessaggio::Avviso},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        testing::RadiceTemporanea radice;
        env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0005"));
        env::impostaImpostazione("HOME", radice.home());
        std::filesystem::create_directories(radice.home());
        ASSERT_EQ(pds::generaModello(radice.dati(), pds::varbu::tracciato), 0);
        // The TEMP work archives of the payslip being entered.
        const char* tmp = std::getenv("TMPDIR");
        const std::string tmpPrima = tmp != nullptr ? tmp : "";
        std::string temp = radice.cartella() + "/temp";
        std::filesystem::create_directories(temp);
        setenv("TMPDIR", temp.c_str(), 1);
        // The engine keeps them in a folder of the process inside TMPDIR.
        temp = labor::fnCartellaTemporaneaLavoro();
        temp.pop_back();
        for (const char* a : {"buscausa", "busanfp", "busres30"})
            testing::creaArchivio(a, temp + "/" + a);
        for (const char* a : {"buste", "abuste", "sbuste", "rbuste", "bustece", "cbuste", "dip"})
            testing::creaArchivio(a, CARTELLA + a);
        pds::Record scheda(pds::numerica::tracciato);
        pds::setLettera(scheda.dati(), pds::numerica::NU_TIPO, 'N');
        pds::setIntero(scheda.dati(), pds::numerica::NU_NUMERO, 21);
        pds::setIntero(scheda.dati(), pds::numerica::NU_ANNO, 2024);
        ASSERT_EQ(testing::aggiungiRecord(CARTELLA + "dip", scheda.immagine()), 0);
        std::string precedente = record(bu::tracciato, 'B', 0);
        pds::setLettera(precedente.data(), bu::BU_CONGUAGLIO_FISCALE, 'C');
        pds::setLettera(precedente.data(), bu::BU_LETTERA_CONGUAGLIO_2, 'C');
        // The adjustment's tax and the year's additional IVS contribution: 60,000.00 of base
        // over the 2024 band of 55,008.00 at 1 % is 49.92, 40.00 of it already charged.
        pds::setDec(precedente.data(), bu::BU_CONGUAGLIO_PORTATO, testing::dec("-312.40"));
        pds::setDec(precedente.data(), bu::BU_CONTRIBUTO_AGGIUNTIVO_ANNUO, testing::dec("49.92"));
        pds::setDec(precedente.data(), bu::BU_CONTRIBUTO_AGGIUNTIVO_TRATTENUTO,
                    testing::dec("40.00"));
        pds::setLettera(precedente.data(), bu::BU_AGGIORNA_SCHEDA, c.aggiornata);
        pds::setLettera(precedente.data(), bu::BU_FLAG_CALCOLO, c.ricalcolabile);
        ASSERT_EQ(testing::aggiungiRecord(CARTELLA + "buste", precedente), 0);
        for (const Compagno& k : COMPAGNI) {
            std::string r = record(*k.tracciato, k.lettera, 0);
            // Totals of the adjustment in its new-adjustment data and SBuste record.
            if (k.lettera == 'E') {
                pds::setDec(r.data(), pds::abuste::AB_NC_CONGUAGLIO_PORTATO,
                            testing::dec("-312.40"));
                pds::setDec(r.data(), pds::abuste::AB_NC_CONGUAGLIO_1958, testing::dec("18.75"), 5);
            }
            if (k.lettera == 'S')
                pds::setDec(r.data(), pds::sbuste::SB_DETRAZIONI_ONERI, testing::dec("27.00"), 3);
            ASSERT_EQ(testing::aggiungiRecord(CARTELLA + k.nome, r), 0);
        }

        prova::Contesto ctx;
        const std::string nuova = record(bu::tracciato, 'B', 1);
        std::memcpy(ctx.busta(), nuova.data(), nuova.size());
        ctx->segnoConguaglioFiscale = c.fiscale;
        ctx->segnoConguaglioPrevidenziale = c.previdenziale;
        ctx->terzoSegnoConguaglio = ' ';
        testing::PromptScriptato prompt;
        if (c.messaggio != nullptr) prompt.atteso(c.genere, c.messaggio);
        EXPECT_EQ(fnControllaBustaConConguaglioFineAnno(ctx.get(), ctx->datiNuovoConguaglio,
                                                        ctx->altriDatiBusta),
                  c.esito);
        EXPECT_TRUE(prompt.esaurito());
        // The earlier payslip as stored after the check.
        isam::ArchivioAperto buste(CARTELLA + "buste", 'r', 'm');
        ASSERT_TRUE(buste);
        std::string letta = record(bu::tracciato, 'B', 0);
        ASSERT_EQ(buste.leggiEsatto(std::span<char>(letta.data(), letta.size())), 0);
        const bool tolto = c.ricalcolabile == 'S' && c.aggiornata != 'S';
        EXPECT_EQ(pds::lettera(letta.data(), bu::BU_CONGUAGLIO_FISCALE), tolto ? ' ' : 'C');
        EXPECT_EQ(pds::lettera(letta.data(), bu::BU_LETTERA_CONGUAGLIO_2), tolto ? ' ' : 'C');
        EXPECT_EQ(pds::lettera(letta.data(), bu::BU_NON_ATTIVO), tolto ? 'N' : '\0');
        EXPECT_EQ(testing::importo(letta.data(), bu::BU_CONGUAGLIO_PORTATO),
                  tolto ? "0.00" : "-312.40");
        // A payslip without its adjustment keeps no additional contribution of the year.
        EXPECT_EQ(testing::importo(letta.data(), bu::BU_CONTRIBUTO_AGGIUNTIVO_ANNUO),
                  tolto ? "0.00" : "49.92");
        EXPECT_EQ(testing::importo(letta.data(), bu::BU_CONTRIBUTO_AGGIUNTIVO_TRATTENUTO),
                  tolto ? "0.00" : "40.00");
        // The payslip that gave its adjustment up can be undone from its variation copy, which
        // still carries the adjustment.
        if (tolto) {
            isam::ArchivioAperto varbu(radice.home() + "/varbu", 'r', 'm');
            ASSERT_TRUE(varbu);
            std::string copia(static_cast<std::size_t>(pds::varbu::tracciato.lunghezza), '\0');
            bool trovata = false;
            for (int rc = varbu.leggiPrimo(copia); rc == 0 && !trovata;
                 rc = varbu.leggiSuccessivo(copia))
                trovata = pds::lettera(copia.data(), pds::varbu::VB_TIPO) == 'B' &&
                          pds::lettera(copia.data(), bu::BU_CONGUAGLIO_FISCALE) == 'C';
            EXPECT_TRUE(trovata);
        }
        std::vector<char> nc(host::DIMENSIONE_SLOT), sb(host::DIMENSIONE_SBUSTE);
        ASSERT_EQ(labor::files::fnLAVAccessoDatiNuovoConguaglioW32(letta.data(), nc.data(), 1, 0),
                  0);
        ASSERT_EQ(labor::files::fnLAVAccessoDatiArchivioSBusteW32(letta.data(), sb.data(), 5, 0),
                  0);
        EXPECT_EQ(testing::importo(nc.data(), pds::abuste::AB_NC_CONGUAGLIO_PORTATO),
                  tolto ? "0.00" : "-312.40");
        EXPECT_EQ(testing::importo(nc.data(), pds::abuste::AB_NC_CONGUAGLIO_1958, 5),
                  tolto ? "0.00" : "18.75");
        EXPECT_EQ(testing::importo(sb.data(), pds::sbuste::SB_DETRAZIONI_ONERI, 3),
                  tolto ? "0.00" : "27.00");
        if (tmpPrima.empty())
            unsetenv("TMPDIR");
        else
            setenv("TMPDIR", tmpPrima.c_str(), 1);
        env::impostaImpostazione("HOME", "");
        env::impostaCartellaCorrente("");
    }
}

// The payslip carries the tax-adjustment mark in the company's adjustment month, December when the
// company names none; in other months the mark and the context's adjustment marks go.
TEST(ConguaglioFineAnno, MarcaDelConguaglioPerMese) {
    struct Caso {
        int meseDitta;
        int mese;
        char atteso;
    };
    for (const Caso& c : {Caso{0, 12, 'C'}, Caso{0, 11, ' '}, Caso{2, 2, 'C'}, Caso{2, 12, ' '}}) {
        SCOPED_TRACE(std::to_string(c.meseDitta) + "/" + std::to_string(c.mese));
        prova::Contesto ctx;
        pds::setIntero(ctx->recordDitta, pds::ditte::DT_MESE_CONGUAGLIO, c.meseDitta);
        pds::setIntero(ctx.busta(), bu::BU_MESE, c.mese);
        pds::setLettera(ctx.busta(), bu::BU_CONGUAGLIO_FISCALE, 'C');
        ctx->segnoConguaglioFiscale = 'C';
        testing::dec("-312.40").salva(ctx->importoConguaglio, 7);
        sbImpostaMarcaConguaglio(ctx.get());
        EXPECT_EQ(pds::lettera(ctx.busta(), bu::BU_CONGUAGLIO_FISCALE), c.atteso);
        EXPECT_EQ(ctx->segnoConguaglioFiscale, c.atteso);
        EXPECT_EQ(core::Dec::carica(ctx->importoConguaglio, 7).testo(2),
                  c.atteso == 'C' ? "-312.40" : "0.00");
    }
}

// The month's additional payslips of the company (employees 3 and 5, December 2024) against the
// adjustment mark, for the base payslip of employee 21.
TEST(ConguaglioFineAnno, AggiuntiveDelMeseColConguaglio) {
    struct Caso {
        const char* nome;
        std::vector<std::pair<int, char>> aggiuntive;  // employee, mark
        char genere;                                   // of the key asked about
        int atteso;
    };
    const Caso casi[] = {
        {"tutte col conguaglio", {{3, 'C'}, {5, 'C'}}, 'B', 0},
        {"una senza", {{3, 'C'}, {5, ' '}}, 'B', 1},
        {"nessuna", {}, 'B', 1},
        {"chiave di un'aggiuntiva", {{3, 'C'}}, 'A', 1},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        testing::RadiceTemporanea radice;
        env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0005"));
        testing::creaArchivio("buste", CARTELLA + "buste");
        for (auto [dipendente, segno] : c.aggiuntive) {
            std::string a = record(bu::tracciato, 'B', 0);
            pds::setIntero(a.data(), bu::BU_DIPENDENTE, dipendente);
            pds::setLettera(a.data(), bu::BU_GENERE, 'A');
            pds::setLettera(a.data(), bu::BU_CONGUAGLIO_FISCALE, segno);
            ASSERT_EQ(testing::aggiungiRecord(CARTELLA + "buste", a), 0);
        }
        // Another month's additional payslip without the mark takes no part.
        std::string novembre = record(bu::tracciato, 'B', 0);
        pds::setIntero(novembre.data(), bu::BU_MESE, 11);
        pds::setLettera(novembre.data(), bu::BU_GENERE, 'A');
        ASSERT_EQ(testing::aggiungiRecord(CARTELLA + "buste", novembre), 0);
        std::string chiave = record(bu::tracciato, 'B', 0);
        pds::setLettera(chiave.data(), bu::BU_GENERE, c.genere);
        EXPECT_EQ(fnControllaCassa_Competenza(chiave.data()), c.atteso);
        env::impostaCartellaCorrente("");
    }
    // Without the payslip archive the check answers -1 and says why.
    testing::RadiceTemporanea radice;
    env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0005"));
    testing::PromptScriptato prompt;
    prompt.atteso(GenereMessaggio::Errore, "in apertura archivio: buste");
    EXPECT_EQ(fnControllaCassa_Competenza(record(bu::tracciato, 'B', 0).data()), -1);
    EXPECT_TRUE(prompt.esaurito());
    env::impostaCartellaCorrente("");
}

}  // namespace
}  // namespace kal::payslip
