// The shared payslip helpers: the part-time and family letters of the employee, the classes of
// the absence events and of the pay items linked to them, and the copy of the worked days kept in
// the SBuste record.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "payslip_engine/contesto/servizi_busta.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace dip = pds::dip;
namespace ev = pds::eventi;

// Kept here, not testing::evento: these events also carry the kind (EV_47) and mark (EV_122)
// the payslip services read, blank unless given.
std::string evento(int codice, char genere, const char* classe, int causale = 0,
                   const char* tipo = "  ", char flag = ' ') {
    std::string r(ev::tracciato.lunghezza, '\0');
    pds::setLettera(r, ev::EV_TIPO, 'A');
    pds::setIntero(r, ev::EV_CODICE, codice);
    pds::setTesto(r, ev::EV_MARCA, classe);
    pds::setIntero(r, ev::EV_CAUSALE, causale);
    pds::setLettera(r, ev::EV_GENERE, genere);
    pds::setTesto(r, ev::EV_47, tipo);
    pds::setLettera(r, ev::EV_122, flag);
    return r;
}

class EventiBusta : public ::testing::Test {
  protected:
    EventiBusta() {
        env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
        testing::creaArchivio("eventi", ARCHIVIO_EVENTI);
        for (const std::string& r :
             {evento(1, 'A', "MAL", 10), evento(2, 'A', "FER", 11),
              evento(3, ' ', "XXX", 12, "T ", 'S'), evento(4, ' ', "XXX", 13, "T ", 'N'),
              evento(5, 'A', "INF", 14), evento(6, 'A', "CIG", 15), evento(7, 'A', "CIG", 16),
              evento(8, 'A', "CIG", 17), evento(9, 'A', "CIG", 18), evento(10, 'A', "PER", 19),
              evento(11, 'A', "MAL", 0), evento(12, 'A', "CIG", 99)})
            EXPECT_EQ(testing::aggiungiRecord(ARCHIVIO_EVENTI, r), 0);
        prova::scriviDefinizioni(
            {prova::definizione(10, "MALATT"), prova::definizione(11, "FERIE "),
             prova::definizione(12, "CONORD"), prova::definizione(13, "MCAREN"),
             prova::definizione(14, "INFORT"), prova::definizione(15, "CIGORD"),
             prova::definizione(16, "CIGSTR"), prova::definizione(17, "CIGDER"),
             prova::definizione(18, "CGSFIN"), prova::definizione(19, "HANDIC")});
    }
    testing::RadiceTemporanea radice;
};

TEST_F(EventiBusta, ClassiDegliEventiEDelleLoroCausali) {
    struct Caso {
        int codice;
        int equiparato, escluso, cig;
    };
    const Caso casi[] = {
        {1, 1, 0, 0},   // sickness counts as worked
        {2, 0, 0, 0},   // holidays do not
        {3, 1, 1, 0},   // a "T " event marked 'S'; its item begins with CONOR
        {4, 0, 1, 0},   // the same unmarked; MCAREN is left out of the count
        {5, 1, 0, 0},   // injury
        {6, 0, 0, 1},   // CIGO...
        {7, 0, 0, 2},   // CIGS...
        {8, 0, 0, 3},   // CIGDE...
        {9, 0, 0, -1},  // financed outside INPS
        {10, 0, 1, 0},  // HANDIC
        {11, 1, 0, 0},  // no linked item: no class, nothing left out
        {0, 0, 0, 0},   // no event
    };
    for (const Caso& c : casi) {
        char record[256] = {};
        EXPECT_EQ(fnEventoEquiparatoLavoro(c.codice, record), c.equiparato) << c.codice;
        if (c.codice != 0) {
            EXPECT_EQ(pds::intero(record, ev::EV_CODICE), c.codice);
        }
        EXPECT_EQ(fnEventoCausaleEsclusa(c.codice), c.escluso) << c.codice;
        EXPECT_EQ(fnTipoCigEvento(c.codice), c.cig) << c.codice;
    }
}

TEST_F(EventiBusta, EventoMancanteOCausaleMancante) {
    testing::PromptScriptato prompt;
    prompt
        .atteso(base::GenereMessaggio::Errore, "Cod. Evento <77> non e' piu' presente in archivio")
        .atteso(base::GenereMessaggio::Errore, "Cod. Evento <77> non e' piu' presente in archivio");
    EXPECT_EQ(fnEventoEquiparatoLavoro(77, nullptr), 0);
    EXPECT_EQ(fnTipoCigEvento(77), 0);
    // An event whose linked item does not exist has no class.
    EXPECT_EQ(fnTipoCigEvento(12), 0);
    EXPECT_TRUE(prompt.esaurito());
}

TEST(EventiBustaSenzaTabella, ErroreDiApertura) {
    testing::RadiceTemporanea radice;
    env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
    testing::PromptScriptato prompt;
    prompt.atteso(base::GenereMessaggio::Errore, "in apertura archivio: /usr/pag/base/eventi")
        .atteso(base::GenereMessaggio::Errore, "in apertura archivio pag\\base\\eventi");
    EXPECT_EQ(fnEventoEquiparatoLavoro(1, nullptr), 0);
    EXPECT_EQ(fnEventoCausaleEsclusa(1), 0);
    EXPECT_TRUE(prompt.esaurito());
}

TEST(SituazioneDipendente, PartTimeESituazioneFamiliare) {
    char anagrafica[2048] = {}, conguaglio[3000] = {}, qualifica[2048] = {};
    // The part-time kind: the new-adjustment record's unless blank.
    pds::setLettera(anagrafica, dip::DIP_TIPO_ORARIO, 'O');
    pds::setLettera(conguaglio, pds::abuste::AB_TIPO_PART_TIME, ' ');
    EXPECT_EQ(fnTipoPartTimeBusta(anagrafica, conguaglio), 'O');
    pds::setLettera(conguaglio, pds::abuste::AB_TIPO_PART_TIME, 'V');
    EXPECT_EQ(fnTipoPartTimeBusta(anagrafica, conguaglio), 'V');

    struct Caso {
        const char* codice;
        char flag;
        const char* ore;
        int partTime;
    };
    const Caso casi[] = {{"O2", ' ', "84", 1},
                         {"I2", ' ', "84", 1},
                         {"O1", 'S', "84", 1},
                         {"O1", ' ', "84", 0},
                         {"O2", 'S', "0", 0}};
    for (const Caso& c : casi) {
        pds::setTesto(qualifica, pds::tabqu::TQ_70, c.codice);
        pds::setLettera(anagrafica, dip::DIP_FLAG_PART_TIME, c.flag);
        pds::setDec(anagrafica, dip::DIP_ORE_MENSILI_PROPRIE, testing::dec(c.ore));
        EXPECT_EQ(fnIsPartTime(anagrafica, qualifica), c.partTime) << c.codice << c.flag << c.ore;
    }

    const struct {
        char b297, b1768, lettera;
    } famiglie[] = {{'S', 'S', 'S'}, {'N', 'S', 'D'}, {'N', 'N', 'I'}};
    for (const auto& f : famiglie) {
        pds::setLettera(anagrafica, dip::DIP_STAGIONALE, f.b297);
        pds::setLettera(anagrafica, dip::DIP_TEMPO_DETERMINATO, f.b1768);
        char lettera = '?';
        sbCodiceSituazioneFamiliareMaster(anagrafica, &lettera);
        EXPECT_EQ(lettera, f.lettera);
    }
}

// The worked days reach the SBuste record only on a base payslip whose employee asks for it.
TEST(GiorniSuRecordCompagno, SoloSuBustaBaseConOpzione) {
    namespace bu = pds::buste;
    namespace sb = pds::sbuste;
    struct Caso {
        char genere;
        int numero;
        char opzione;
        int attesi;
    };
    const Caso casi[] = {
        {'B', 0, 'S', 21}, {'B', 1, 'S', 21}, {'B', 0, 'N', 9}, {'B', 0, ' ', 9}, {'A', 0, 'S', 9}};
    for (const Caso& c : casi) {
        prova::Contesto ctx;
        std::vector<char> sbuste(sb::tracciato.lunghezza, '\0');
        ctx->datiSBuste = sbuste.data();
        pds::setIntero(sbuste.data(), sb::SB_GIORNI_LAVORATI, 9);
        pds::setLettera(ctx.busta(), bu::BU_GENERE, c.genere);
        pds::setIntero(ctx.busta(), bu::BU_NUMERO, c.numero);
        pds::setIntero(ctx.busta(), bu::BU_GIORNI, 21);
        pds::setLettera(ctx->datiSupplementariDipendente, pds::dipa::DA_COPIA_GIORNI_SBUSTE,
                        c.opzione);
        sbRiportaGiorniSuRecordCompagno(ctx.get());
        EXPECT_EQ(pds::intero(sbuste.data(), sb::SB_GIORNI_LAVORATI), c.attesi)
            << c.genere << c.numero << c.opzione;
        // The payslip itself is left as it was.
        EXPECT_EQ(pds::intero(ctx.busta(), bu::BU_GIORNI), 21);
    }
}

}  // namespace
}  // namespace kal::payslip
