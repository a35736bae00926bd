// Partial pay and the month's additional payslips: the RETPAR percentage kept in step with the
// companion record, the items of methods 1 and 2, the CONMAR item of the contract, and the
// letters of the employee's additional payslips of the month.

#include <gtest/gtest.h>

#include <string>

#include "payslip_engine/causali/retribuzione_parziale.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/mensilita_tfr/mensilita_aggiuntive.hpp"
#include "payslip_engine/regole_comuni/righe_causali.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace f = prova::rcb;
namespace sb = pds::sbuste;
using testing::dec;
using testing::importo;

// The starting point is a payslip that qualifies: sign 'S', method 1, base pay 1,500, monthly pay
// 2,300 and 50 % in the companion record. There is no RETPAR row yet, so a test that adds none
// works from the companion record, and a test changes only what it is about.
class RetribuzioneParziale : public ::testing::Test {
  protected:
    RetribuzioneParziale() {
        env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
        valoriModulo().flagValuta = 1;
        // The context holds a bare pointer into the fixture's string, so the string must not be
        // resized or reassigned while a test runs.
        ctx->datiSBuste = sbuste.data();
        prova::scriviDefinizioni(
            {prova::definizione(10, "RETPAR"), prova::definizione(11, "IMPPAR"),
             prova::definizione(12, "FERPAR"), prova::definizione(13, "MENPAR"),
             prova::definizione(14, "TFRPAR"), prova::definizione(15, "MMGFER"),
             prova::definizione(16, "MMGINP"), prova::definizione(40, "CONMAR")});
        // The contract table exists but is empty, so a CONMAR item can only come from a record the
        // test adds itself.
        testing::creaArchivio("tabco", "/usr/pag/base/tabco");
        pds::setLettera(ctx->datiNuovoConguaglio, pds::abuste::AB_NC_LETTERA_121, 'S');
        pds::setLettera(ctx->datiSupplementariDipendente,
                        pds::dipa::DA_METODO_RETRIBUZIONE_PARZIALE, '1');
        char* b = ctx.busta();
        pds::setDec(b, bu::BU_PAGA_BASE, dec("1500"));
        pds::setDec(b, bu::BU_RETRIBUZIONE_MENSILE, dec("2300"));
        pds::setDec(sbuste.data(), sb::SB_PERCENTUALE_RETRIBUZIONE_PARZIALE, dec("50"));
    }
    ~RetribuzioneParziale() override { valoriModulo().flagValuta = 0; }

    // The row of the personalisation, or null.
    const char* rigaDi(const char* personalizzazione) {
        // A negative row number means that no row carries the name. It is turned into null so that
        // it is never used as an index.
        const int n = fnTrovaRigaPersonalizzazione(ctx.get(), personalizzazione);
        return n < 0 ? nullptr : riga(ctx.get(), n);
    }
    // A missing row reads "assente", which keeps it apart from a row that is present with amount
    // 0.00.
    std::string importoDi(const char* personalizzazione) {
        const char* r = rigaDi(personalizzazione);
        return r == nullptr ? "assente" : importo(r, f::RCB_IMPORTO);
    }

    testing::RadiceTemporanea radice;
    prova::Contesto ctx;
    std::string sbuste = std::string(4096, '\0');
};

// The return value is 0 here as in the tests that do insert rows, so only the unchanged grid shows
// that the payslip was skipped.
TEST_F(RetribuzioneParziale, BustaSenzaSegnoNonToccata) {
    pds::setLettera(ctx->datiNuovoConguaglio, pds::abuste::AB_NC_LETTERA_121, 'N');
    const std::string prima = prova::griglia(ctx.get());
    EXPECT_EQ(sbValorizzaCausaliRetribuzioneParziale(ctx.get()), 0);
    EXPECT_EQ(prova::griglia(ctx.get()), prima);
}

TEST_F(RetribuzioneParziale, PercentualeRipresaDalRecordCompagnoEVociDelMetodo1) {
    // No RETPAR row: the 50 % comes back from the companion record and the row is made again.
    EXPECT_EQ(sbValorizzaCausaliRetribuzioneParziale(ctx.get()), 0);
    EXPECT_EQ(importoDi("RETPAR"), "50.00");
    // 1,500 x 100 / 2,300 x 50 / 100; the severance share is the percentage / 13.5.
    EXPECT_EQ(importoDi("IMPPAR"), "32.61");
    // 50 / 13.5 = 3.7037, rounded to 3.70.
    EXPECT_EQ(importoDi("TFRPAR"), "3.70");
    // FERPAR is worked out from the MMGFER row, and there is none on this payslip, so the item is
    // left out and not inserted with zero.
    EXPECT_EQ(importoDi("FERPAR"), "assente");
    EXPECT_EQ(importoDi("MENPAR"), "assente");
}

// When a RETPAR row exists it wins over the companion record: its 40 replaces the stored 50, and
// the other items are worked out from 40. The percentage is read from the unit amount of the row,
// the only value set here.
TEST_F(RetribuzioneParziale, RigaRetparAggiornaIlRecordCompagnoEFerieDalMese) {
    prova::riga(ctx.get(), 0, 'C', 10, "RETPAR");
    pds::setDec(riga(ctx.get(), 0), f::RCB_IMPORTO_UNITARIO, dec("40"));
    prova::riga(ctx.get(), 1, 'C', 15, "MMGFER");
    pds::setDec(riga(ctx.get(), 1), f::RCB_IMPORTO_UNITARIO, dec("230"));
    EXPECT_EQ(sbValorizzaCausaliRetribuzioneParziale(ctx.get()), 0);
    EXPECT_EQ(importo(sbuste.data(), sb::SB_PERCENTUALE_RETRIBUZIONE_PARZIALE), "40.00");
    // 230 x 100 / 2,300 x 40 / 100.
    EXPECT_EQ(importoDi("FERPAR"), "4.00");
    // 40 / 13.5 = 2.963, rounded to 2.96.
    EXPECT_EQ(importoDi("TFRPAR"), "2.96");
}

TEST_F(RetribuzioneParziale, VoceConmarDelContratto) {
    pds::setIntero(ctx->anagraficaDipendente, pds::dip::DIP_TABELLA_MINIMI, 7);
    pds::setDec(ctx.busta(), bu::BU_GG_ORE_MINIMALE, dec("20"));
    pds::Record m(pds::tabco::tracciato);
    m.setTesto(pds::tabco::TC_TIPO, "4");
    m.setIntero(pds::tabco::TC_CONTRATTO_NUMERO, 7);
    m.setTesto(pds::tabco::TC_LIVELLO, "M");
    pds::setDec(m.dati(), pds::tabco::TC_IMPORTO_CONMAR, dec("1000"));
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabco", m.immagine()), 0);
    EXPECT_EQ(sbValorizzaCausaliRetribuzioneParziale(ctx.get()), 0);
    const char* r = rigaDi("CONMAR");
    // A fatal check, because the lines below read through the pointer.
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(importo(r, f::RCB_ORE), "20.00");
    EXPECT_EQ(importo(r, f::RCB_IMPORTO_UNITARIO), "50.00");
    EXPECT_EQ(importo(r, f::RCB_IMPORTO), "1000.00");
    EXPECT_EQ(pds::lettera(r, f::RCB_BLOCCATA), 1);
}

TEST_F(RetribuzioneParziale, Metodo2SulleBasiDelContesto) {
    pds::setLettera(ctx->datiSupplementariDipendente, pds::dipa::DA_METODO_RETRIBUZIONE_PARZIALE,
                    '2');
    // A monthly-pays item entered by hand: its base is zero, so the row is left as it stands.
    prova::riga(ctx.get(), 0, 'C', 13, "MENPAR");
    pds::setDec(riga(ctx.get(), 0), f::RCB_IMPORTO, dec("80"));
    // Method 2 multiplies the percentage by bases already in the context, stored as seven-byte
    // decimals, and does not use the 1,500 and 2,300 of the payslip. The base for MENPAR is not
    // set, which is why its row must keep the 80.00 typed in.
    dec("1800").salva(ctx->retribuzioneParziale.basePaga, 7);
    dec("240").salva(ctx->retribuzioneParziale.baseFerie, 7);
    dec("125.93").salva(ctx->retribuzioneParziale.baseTFR, 7);
    EXPECT_EQ(sbValorizzaCausaliRetribuzioneParziale(ctx.get()), 0);
    // 50 x 1,800.00 / 100 = 900.00; 50 x 240.00 / 100 = 120.00; 50 x 125.93 / 100 = 62.965,
    // rounded to the cent 62.97.
    EXPECT_EQ(importoDi("IMPPAR"), "900.00");
    EXPECT_EQ(importoDi("FERPAR"), "120.00");
    EXPECT_EQ(importoDi("TFRPAR"), "62.97");
    EXPECT_EQ(importoDi("MENPAR"), "80.00");
    // Row 0 was already taken by MENPAR, so the RETPAR row is made again in another row, with the
    // percentage of the companion record.
    EXPECT_EQ(importoDi("RETPAR"), "50.00");
}

// The function writes five letters in the context, one position for each kind of additional
// payslip. The first part runs before the archive exists, the second on six stored payslips of
// which two count.
TEST_F(RetribuzioneParziale, BusteAggiuntiveDelMese) {
    {
        testing::PromptScriptato prompt;
        prompt.tolleraDiagnostiche();
        prompt.atteso(base::GenereMessaggio::Errore, "buste");
        // The X's show that the letters are blanked even when the archive cannot be opened;
        // otherwise those of an earlier payslip would stay in the context. The missing archive is
        // reported but the result is still 0.
        std::memset(ctx->mensilita.bustaAggiuntiva, 'X', 5);
        EXPECT_EQ(fnTipiBusteAggiuntiveMese(ctx.get()), 0);
        EXPECT_EQ(std::string(ctx->mensilita.bustaAggiuntiva, 5), "     ");
    }
    // The scripted prompt has gone out of scope here, so the second part runs without an expected
    // error.
    testing::creaArchivio("buste", "/usr/pag/0001/buste");
    struct Busta {
        int dipendente, mese;
        char genere;
        int numero;
        char lettera;
    };
    // Employee 12, March: a 13th payslip and one that pays no additional month; other
    // employees' and months' payslips and the base payslip do not count.
    for (const Busta& d :
         {Busta{12, 3, 'B', 0, 'N'}, Busta{12, 3, 'A', 0, 'T'}, Busta{12, 3, 'A', 1, 'N'},
          Busta{12, 4, 'A', 0, 'Q'}, Busta{13, 3, 'A', 0, 'D'}, Busta{12, 2, 'A', 0, 'S'}}) {
        pds::Record r(bu::tracciato);
        r.setTesto(bu::BU_TIPO, "B");
        r.setIntero(bu::BU_ANNO, 2024);
        r.setIntero(bu::BU_DIPENDENTE, d.dipendente);
        r.setIntero(bu::BU_MESE, d.mese);
        pds::setLettera(r.dati(), bu::BU_GENERE, d.genere);
        r.setIntero(bu::BU_NUMERO, d.numero);
        pds::setLettera(r.dati(), bu::BU_SOTTOGENERE, d.lettera);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", r.immagine()), 0);
    }
    EXPECT_EQ(fnTipiBusteAggiuntiveMese(ctx.get()), 0);
    // The position depends on the letter and not on the payslip number: the payslip with number 1
    // and letter N lands in the fifth place, not the second. The blanks between show that Q, D and
    // S, of another month or employee, were left out.
    EXPECT_EQ(std::string(ctx->mensilita.bustaAggiuntiva, 5), "T   N");
}

}  // namespace
}  // namespace kal::payslip
