// The subsidised part-time bonus on the accrued additional pays: the employer's IVS rate on the
// 13th's accrual not yet paid, the restart of the count after the company's month, and the
// payslips that leave the bonus rows alone or remove them.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/contributi/bonus_part_time_mensilita.hpp"
#include "payslip_engine/regole_comuni/righe_causali.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/dipd.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace da = pds::dipa;
namespace dd = pds::dipd;
namespace di = pds::dip;
namespace dt = pds::ditte;
namespace f = prova::rcb;
namespace tc = pds::tabco;
using testing::dec;
using testing::importo;

// A part-timer on the subsidised scheme from January 2024 to June 2025, reference pay 1,200.00 a
// month, total IVS rate 33.00 %, with eleven months of the 13th accrued and 600.00 of it on the
// December payslip.
class BonusPartTimeMensilita : public ::testing::Test {
  protected:
    BonusPartTimeMensilita() {
        env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
        valoriModulo().flagValuta = 1;
        char* d = ctx->recordDitta;
        pds::setLettera(d, dt::DT_TREDICESIMA, 'S');
        pds::setIntero(d, dt::DT_FINE_MATURAZIONE_13, 12);
        char* a = ctx->anagraficaDipendente;
        pds::setLettera(a, di::DIP_TREDICESIMA, 'S');
        pds::setLettera(a, di::DIP_TREDICESIMA_2, '1');
        char* s = ctx->datiSupplementariDipendente;
        pds::setLettera(s, da::DA_VARIAZIONE_PART_TIME, 'S');
        pds::setIntero(s, da::DA_MESE_VARIAZIONE, 1);
        pds::setIntero(s, da::DA_ANNO_VARIAZIONE, 2024);
        pds::setData(s, da::DA_FINE_RAPPORTO, core::numeroGiorno(2025, 6, 30));
        pds::setDec(s, da::DA_BASE_MENSILE, dec("1200"));
        pds::setDec(s, da::DA_ALIQUOTA_IVS, dec("33"));
        char* b = ctx.busta();
        pds::setIntero(b, bu::BU_MESE, 12);
        ctx->meseRiferimento = 12;
        pds::setIntero(b, bu::BU_CONTRATTO_NUMERO, 7);
        pds::setLettera(b, bu::BU_LIVELLO, '3');
        pds::setDec(b, bu::BU_ALIQUOTA, dec("9.19"));
        testing::creaArchivio("tabco", "/usr/pag/base/tabco");
        pds::Record c(tc::tracciato);
        c.setTesto(tc::TC_TIPO, "1");
        c.setIntero(tc::TC_CONTRATTO_NUMERO, 7);
        c.setTesto(tc::TC_LIVELLO, "3");
        EXPECT_EQ(testing::aggiungiRecord("/usr/pag/base/tabco", c.immagine()), 0);
        testing::creaArchivio("dipd", "/usr/pag/0001/dipd");
        pds::Record r(dd::tracciato);
        r.setIntero(dd::DD_ANNO, 2024);
        r.setIntero(dd::DD_DIPENDENTE, 12);
        pds::setIntero(r.dati(), dd::DD_MESI_RATEI_PART_TIME, 4, 0);
        pds::setIntero(r.dati(), dd::DD_MESI_RATEI_TEMPO_PIENO, 7, 0);
        EXPECT_EQ(testing::aggiungiRecord("/usr/pag/0001/dipd", r.immagine()), 0);
        prova::scriviDefinizioni({prova::definizione(51, "TREDIP", '+', 'H'),
                                  prova::definizione(95, "BONU13", '+', 'M')});
    }
    ~BonusPartTimeMensilita() override { valoriModulo().flagValuta = 0; }

    void righe() {
        for (int n = 0; n < RIGHE_CONTESTO; ++n)
            sbAzzeraRigaCausale(&ctx->righeCausali[0][0], n);
        prova::riga(ctx.get(), 0, 'C', 51, "TREDIP");
        pds::setDec(riga(ctx.get(), 0), f::RCB_IMPORTO, dec("600"));
        // A bonus row of an earlier calculation.
        prova::riga(ctx.get(), 1, 'C', 95, "BONU13");
        pds::setDec(riga(ctx.get(), 1), f::RCB_IMPORTO, dec("1"));
    }
    std::string bonus() {
        const int n = fnTrovaRigaPersonalizzazione(ctx.get(), "BONU13");
        return n < 0 ? "assente" : importo(riga(ctx.get(), n), f::RCB_IMPORTO);
    }

    testing::RadiceTemporanea radice;
    prova::Contesto ctx;
};

TEST_F(BonusPartTimeMensilita, BonusSullaTredicesima) {
    struct Caso {
        const char* nome;
        const char* aliquotaDipendente;
        int meseDitta;  // the company's month of the 13th
        char genere, lettera;
        bool periodo;
        const char* atteso;
    };
    // Twelve months of 100.00 less the 600.00 paid: 600.00 at 33.00 - 9.19 = 23.81 % is 142.86.
    for (const Caso& c :
         {Caso{"dicembre", "9.19", 12, 'B', ' ', true, "142.86"},
          Caso{"aliquota 9,49 come 9,19", "9.49", 12, 'B', ' ', true, "142.86"},
          Caso{"conteggio ripartito dopo novembre", "9.19", 11, 'B', ' ', true, "assente"},
          Caso{"busta aggiuntiva senza mensilita'", "9.19", 12, 'A', 'N', true, "1.00"},
          Caso{"fuori periodo", "9.19", 12, 'B', ' ', false, "assente"}}) {
        SCOPED_TRACE(c.nome);
        righe();
        pds::setIntero(ctx->recordDitta, dt::DT_FINE_MATURAZIONE_13, c.meseDitta);
        pds::setDec(ctx.busta(), bu::BU_ALIQUOTA, dec(c.aliquotaDipendente));
        pds::setLettera(ctx.busta(), bu::BU_GENERE, c.genere);
        pds::setLettera(ctx.busta(), bu::BU_SOTTOGENERE, c.lettera);
        pds::setLettera(ctx->datiSupplementariDipendente, da::DA_VARIAZIONE_PART_TIME,
                        c.periodo ? 'S' : 'N');
        EXPECT_EQ(fnRateiMensilitaAggiuntiveInBusta(
                      ctx.get(), ctx->recordDitta, ctx->anagraficaDipendente,
                      ctx->datiSupplementariDipendente, ctx.busta(), ctx->datiNuovoConguaglio),
                  0);
        EXPECT_EQ(bonus(), std::string(c.atteso));
    }
}

}  // namespace
}  // namespace kal::payslip
