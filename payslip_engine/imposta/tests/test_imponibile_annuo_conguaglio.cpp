// The entry of the year-end and termination tax adjustment: a termination payslip of the
// deferred adjustment month goes to the double adjustment, the outputs of the year are cleared
// before they are gathered again, and a step that cannot be made stops the payslip saying so
// instead of leaving a year-end figure worked out in part.

#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/imposta/imponibile_annuo_conguaglio.hpp"
#include "payslip_engine/regole_comuni/righe_causali.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace dip = pds::dip;
namespace dt = pds::ditte;
namespace sb = pds::sbuste;
using base::GenereMessaggio;
using testing::dec;

TEST(ImponibileAnnuoConguaglio, IngressoEPassiNonDisponibili) {
    struct Caso {
        const char* nome;
        int mese;
        int meseDitta;        // the company's deferred adjustment month
        char cessazione;      // payslip 1920
        bool datiDipendente;  // the employee's records of 2024 are on file
        int esito;
        const char* messaggio;  // nullptr: none
        bool azzerati;          // the year's outputs were cleared
        char marca;             // payslip 2352 after the entry
        int altriRapporti;      // the other relations were looked for
        int modo = 0;           // calculation mode (5: the previous year's recomputation)
    };
    const Caso casi[] = {
        // The two adjustments clear the payslip's fiscal fields first, then the previous
        // year's run reads the employee's records of 2023 (none here).
        {"cessazione nel mese del conguaglio differito: i due conguagli", 2, 2, 'S', true, 1,
         "dell'anno 2023 (anagrafica, scheda numerica o dati supplementari) non si leggono", true,
         'S', 0},
        // The other positions and the month's payslips are taken; without the general table's
        // deductible limit the adjustment stops before its tax.
        {"dicembre: totali azzerati, la produttivita' dell'anno, poi il limite deducibile", 12, 0,
         ' ', true, 1, "non ha il record del limite deducibile dei contributi assistenziali", true,
         'N', 1},
        {"dati del dipendente illeggibili: busta fermata, nulla scritto", 12, 0, ' ', false, 1,
         "dell'anno 2024 (anagrafica, scheda numerica o dati supplementari) non si leggono", false,
         'N', 0},
        // The recomputation of 2023 in January 2024 loads that year's figures, walks its
        // payslips and takes their taxable income month by month; without the general table's
        // deductible limit it stops before its tax, as December does.
        {"ricalcolo dell'anno precedente", 1, 0, ' ', true, 1,
         "non ha il record del limite deducibile dei contributi assistenziali", true, 'N', 1, 5},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        testing::RadiceTemporanea radice;
        env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
        testing::creaArchivio("dip", "/usr/pag/0001/dip");
        testing::creaArchivio("dipa", "/usr/pag/0001/dipa");
        testing::creaArchivio("dipprec", "/usr/pag/0001/dipprec");
        testing::creaArchivio("buste", "/usr/pag/0001/buste");
        prova::Contesto ctx;
        std::snprintf(ctx->codiceDittaTesto, sizeof ctx->codiceDittaTesto, "%4d", 1);
        std::vector<char> sbuste(4096, '\0');
        ctx->datiSBuste = sbuste.data();
        char* b = ctx.busta();
        pds::setIntero(b, bu::BU_MESE, c.mese);
        pds::setIntero(b, bu::BU_DIPENDENTE, 12);
        pds::setLettera(b, bu::BU_CONGUAGLIO_FISCALE, 'C');
        pds::setLettera(b, bu::BU_CONGUAGLIO_CESSAZIONE, c.cessazione);
        pds::setIntero(ctx->recordDitta, dt::DT_MESE_CONGUAGLIO, c.meseDitta);
        // The master the header load left in the context.
        pds::setLettera(ctx->anagraficaDipendente, dip::DIP_CATEGORIA_LAVORATORE, 'I');
        ctx->tipoConguaglio = c.modo;
        for (int anno = c.modo == 5 ? 2023 : 2024; c.datiDipendente && anno <= 2024; ++anno) {
            std::vector<char> r(2048, '\0');
            pds::setLettera(r.data(), dip::DIP_CATEGORIA_LAVORATORE, 'I');
            pds::setTesto(r.data(), dip::DIP_CODICE_LAVORATORE, "RSSMRA80A01H501U");
            ASSERT_EQ(labor::files::fnLAVAccessoAnagraficaDipendentiW32(r.data(), anno, 12, 3, 0),
                      0);
            std::vector<char> n(2048, '\0');
            ASSERT_EQ(labor::files::fnLAVAccessoNumericaDipendentiW32(n.data(), anno, 12, 3, 0), 0);
            std::vector<char> s(2048, '\0');
            ASSERT_EQ(
                labor::files::fnLAVAccessoDatiSupplementariDipendentiW32(s.data(), anno, 12, 3, 0),
                0);
        }
        // What a previous calculation of the payslip left.
        char* nc = ctx->datiNuovoConguaglio;
        pds::setDec(nc, ab::AB_NC_IMPONIBILE_CONGUAGLIO, dec("27450.00"));
        pds::setDec(nc, ab::AB_NC_RITENUTE_ANNUE, dec("5120.00"));
        pds::setDec(nc, ab::AB_NC_RIDUZIONI_ANNUE, dec("80.00"));
        pds::setDec(sbuste.data(), sb::SB_IMPONIBILE_FISCALE_ANNO, dec("27450.00"));

        testing::PromptScriptato prompt;
        if (c.messaggio != nullptr) prompt.atteso(GenereMessaggio::Errore, c.messaggio);
        EXPECT_EQ(sbImponibileAnnuoConguaglio(ctx.get(), ctx->altriDatiBusta, sbuste.data()),
                  c.esito);
        EXPECT_TRUE(prompt.esaurito());
        EXPECT_EQ(pds::lettera(b, bu::BU_CREDITO_SENZA_RATE), c.marca);
        const char* atteso = c.azzerati ? "0" : "27450.00";
        EXPECT_EQ(pds::dec(nc, ab::AB_NC_IMPONIBILE_CONGUAGLIO), dec(atteso));
        EXPECT_EQ(pds::dec(sbuste.data(), sb::SB_IMPONIBILE_FISCALE_ANNO), dec(atteso));
        EXPECT_EQ(pds::dec(nc, ab::AB_NC_RITENUTE_ANNUE), dec(c.azzerati ? "0" : "5120.00"));
        // The reductions are the driver's to clear, not the double adjustment's.
        EXPECT_EQ(pds::dec(nc, ab::AB_NC_RIDUZIONI_ANNUE), dec(c.altriRapporti ? "0" : "80.00"));
        // The other relations of the person are looked for once the employee's data are read.
        EXPECT_EQ(ctx->imponibileAnnuo.altriRapportiVerificati, c.altriRapporti);
        if (c.altriRapporti) {
            EXPECT_EQ(pds::lettera(b, bu::BU_CATEGORIA_LAVORATORE), 'I');
        }
        env::impostaCartellaCorrente("");
    }
}

// The No Tax Area and No Tax Family items stay on a January payslip that does not end the
// employment; a December adjustment payslip loses them (and its No Tax modes say so) before the
// year is gathered.
TEST(ImponibileAnnuoConguaglio, RigheNoTaxSoloDoveRestano) {
    for (const int mese : {12, 1}) {
        SCOPED_TRACE(mese);
        testing::RadiceTemporanea radice;
        env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
        for (const char* a : {"dip", "dipa", "dipprec", "buste"})
            testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        prova::Contesto ctx;
        std::vector<char> sbuste(4096, '\0');
        ctx->datiSBuste = sbuste.data();
        char* b = ctx.busta();
        pds::setIntero(b, bu::BU_MESE, mese);
        pds::setLettera(b, bu::BU_CONGUAGLIO_FISCALE, 'C');
        pds::setLettera(b, bu::BU_MODO_NOTAX, 'S');
        pds::setLettera(b, bu::BU_MODO_FNOTAX, 'S');
        prova::riga(ctx.get(), 0, 'C', 100, "ORDINA");
        prova::riga(ctx.get(), 1, 'C', 981, "NOTAX ");
        prova::riga(ctx.get(), 2, 'C', 982, "FNOTAX");
        // Without the employee's records the year is not gathered; the items are settled first.
        testing::PromptScriptato prompt;
        prompt.atteso(GenereMessaggio::Errore, "non si leggono");
        EXPECT_EQ(sbImponibileAnnuoConguaglio(ctx.get(), ctx->altriDatiBusta, sbuste.data()), 1);
        const bool restano = mese == 1;
        EXPECT_EQ(fnTrovaRigaPersonalizzazione(ctx.get(), "NOTAX") >= 0, restano);
        EXPECT_EQ(fnTrovaRigaPersonalizzazione(ctx.get(), "FNOTAX") >= 0, restano);
        EXPECT_GE(fnTrovaRigaPersonalizzazione(ctx.get(), "ORDINA"), 0);
        EXPECT_EQ(pds::lettera(b, bu::BU_MODO_NOTAX), restano ? 'S' : 'N');
        EXPECT_EQ(pds::lettera(b, bu::BU_MODO_FNOTAX), restano ? 'S' : 'N');
        env::impostaCartellaCorrente("");
    }
}

}  // namespace
}  // namespace kal::payslip
