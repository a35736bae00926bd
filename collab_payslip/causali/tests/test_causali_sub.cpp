// The pay-item rows of a collaborator payslip: the table's compaction, the amounts of the first
// valuation pass and the fiscal and contribution subjection of a row, each on a context of its
// own with the rows and the payslip fields the case needs.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "collab_payslip/causali/assoggettamento_causale_sub.hpp"
#include "collab_payslip/causali/calcolo_causali_sub.hpp"
#include "collab_payslip/contesto/contesto_sub.hpp"
#include "collab_payslip/contesto/righe_sub.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/home/tracciato_host_busta.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/descriptors/sub/buste_lavoro.hpp"
#include "testing/decimali_prova.hpp"

namespace kal::collab {
namespace {

namespace sb = pds::sub_buste;
namespace rcb = pds::riga_causale_busta;
using pds::host_busta::leggiParola;
using pds::host_busta::scriviParola;
using testing::dec;

struct Contesto {
    std::unique_ptr<CalcoloBustaSubContext> ctx = std::make_unique<CalcoloBustaSubContext>();
    std::string busta = std::string(pds::sub_buste_lavoro::LUNGHEZZA_SLOT, '\0');
    std::string conguaglio = std::string(LUNGHEZZA_RECORD, '\0');
    Contesto() {
        ctx->busta = busta.data();
        ctx->datiConguaglio = conguaglio.data();
    }
    char* riga(int k, int codice, char tipo) {
        char* r = ctx->righe[k];
        scriviParola(r, rcb::RCB_CODICE, codice);
        pds::setLettera(r, rcb::RCB_TIPO, tipo);
        return r;
    }
    Dec campo(const pds::Campo& c, int k = 0) const { return pds::dec(busta.data(), c, k); }
};

// T1, C1, a free row, T2, C2 compact into T1, T2, C1, C2 followed by free rows.
TEST(CausaliSub, CompattazioneIntestazioniPrimaDelleVoci) {
    Contesto c;
    c.riga(0, 11, 'T');
    c.riga(1, 21, 'C');
    c.riga(3, 12, 'T');
    c.riga(4, 22, 'C');
    sbCompattaRigheCausaliSub(c.ctx.get());
    const int attesi[] = {11, 12, 21, 22, 0, 0};
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(leggiParola(c.ctx->righe[k], rcb::RCB_CODICE), attesi[k]) << k;
    EXPECT_EQ(fnRigheInUsoSub(c.ctx.get()), 4);
}

// The first pass's amount of a row by its quantity, percentage, unit amount, fixed mark and
// sign; the gross grows by the valued amount (every row shown in the gross, '0').
TEST(CausaliSub, ImportoDellaRigaAlPrimoPassaggio) {
    struct Caso {
        const char *quantita, *percentuale, *unitario;
        bool fissato;
        char segno;
        const char* personalizzazione;
        const char* atteso;
    } casi[] = {
        {"8", "0", "10", false, '+', "", "80"},         // 8 x 10.00
        {"8", "0", "10", false, '-', "", "-80"},        // negated
        {"2", "25", "100", true, '+', "", "50"},        // 2 x 100.00 / 100 x 25
        {"0", "0", "120", false, '+', "", "120"},       // the unit amount as it stands
        {"3", "50", "70", false, '+', "RECOM1", "70"},  // a recovery: the unit amount
        {"0", "10", "300", false, '+', "", "30"},       // 300.00 / 100 x 10
    };
    for (const Caso& k : casi) {
        Contesto c;
        char* r = c.riga(0, 31, 'C');
        pds::setLettera(r, rcb::RCB_TIPO_VALORIZZAZIONE, '0');
        pds::setLettera(r, rcb::RCB_TIPO_CALCOLO, 'S');
        pds::setLettera(r, rcb::RCB_CATEGORIA, '0');
        pds::setLettera(r, rcb::RCB_SEGNO, k.segno);
        pds::setTesto(r, rcb::RCB_PERSONALIZZAZIONE, k.personalizzazione);
        pds::setDec(r, rcb::RCB_ORE, dec(k.quantita));
        pds::setDec(r, rcb::RCB_PERCENTUALE, dec(k.percentuale));
        pds::setDec(r, rcb::RCB_IMPORTO_UNITARIO, dec(k.unitario));
        *pds::posto(r, rcb::RCB_BLOCCATA) = k.fissato ? 1 : 0;
        fnCalcolaCausaliBustaSub(c.ctx.get(), c.conguaglio.data(), 0);
        EXPECT_EQ(pds::dec(r, rcb::RCB_IMPORTO), dec(k.atteso)) << k.quantita << " " << k.unitario;
        EXPECT_EQ(c.campo(sb::SB_TOTALE_LORDO), dec(k.atteso)) << k.atteso;
    }
}

// The fiscal and contribution subjection of a row by its codes, with the totals it changes.
TEST(CausaliSub, AssoggettamentoFiscaleEPrevidenziale) {
    struct Caso {
        const char* motivo;
        char fiscale, previdenziale, unita, regime;
        const char *importo, *quantita, *percentuale, *limite;
        const char *imponibileFiscale, *esente, *esenteLimite, *imponibilePrev;
    } casi[] = {
        // '5' 40 % of 100.00 exempt: 40.00 exempt, 60.00 taxable.
        {"esente 40%", '5', '0', ' ', ' ', "100", "0", "40", "0", "60", "40", "0", "0"},
        // '3' 10.00 a unit for 3 units on 25.00: all exempt; on 40.00: 30.00 exempt, 10.00 taxable.
        {"per unita' sotto", '3', '0', 'G', ' ', "25", "3", "0", "10", "0", "25", "0", "0"},
        {"per unita' sopra", '3', '0', 'G', ' ', "40", "3", "0", "10", "10", "30", "0", "0"},
        // '9' exempt up to 258.23 a month: on 200.00 nothing; on 300.00 41.77 taxable.
        {"limite E sotto", '9', '0', 'M', 'E', "200", "0", "0", "258.23", "0", "0", "0", "0"},
        {"limite E sopra", '9', '0', 'M', 'E', "300", "0", "0", "258.23", "41.77", "0", "258.23",
         "0"},
        // '9' taxable up to 100.00 a month on 250.00: 100.00 taxable, 150.00 exempt.
        {"limite L", '9', '0', 'M', 'L', "250", "0", "0", "100", "100", "0", "150", "0"},
        // contribution '1': the whole amount; fiscal '1': the whole amount.
        {"imponibile pieno", '1', '1', ' ', ' ', "500", "0", "0", "0", "500", "0", "0", "500"},
        // contribution '2' on 300.00, 100.00 a unit for 1 unit: half (150.00) is taxable.
        {"meta'", '0', '2', 'G', ' ', "300", "1", "0", "100", "0", "0", "0", "150"},
        // codes '0': nothing.
        {"nessuno", '0', '0', ' ', ' ', "500", "0", "0", "0", "0", "0", "0", "0"},
    };
    for (const Caso& k : casi) {
        Contesto c;
        char* r = c.riga(0, 41, 'C');
        pds::setLettera(r, rcb::RCB_CODICE_FISCALE, k.fiscale);
        pds::setLettera(r, rcb::RCB_CODICE_PREVIDENZIALE, k.previdenziale);
        pds::setLettera(r, rcb::RCB_UNITA, k.unita);
        pds::setLettera(r, rcb::RCB_TIPO_LIMITE_FISCALE, k.regime);
        pds::setDec(r, rcb::RCB_IMPORTO, dec(k.importo));
        pds::setDec(r, rcb::RCB_ORE, dec(k.quantita));
        pds::setDec(r, rcb::RCB_PERCENTUALE_FISCALE, dec(k.percentuale));
        pds::setDec(r, rcb::RCB_LIMITE_FISCALE, dec(k.limite));
        pds::setDec(r, rcb::RCB_LIMITE_FISCALE_9, dec(k.limite));
        pds::setDec(r, rcb::RCB_LIMITE_PREVIDENZIALE, dec(k.limite));
        sbAssoggettamentoFiscaleCausaleSub(c.ctx.get(), 0);
        sbAssoggettamentoPrevidenzialeCausaleSub(c.ctx.get(), 0);
        EXPECT_EQ(c.campo(sb::SB_IMPONIBILE_FISCALE), dec(k.imponibileFiscale)) << k.motivo;
        EXPECT_EQ(c.campo(sb::SB_REDDITO_ESENTE), dec(k.esente)) << k.motivo;
        EXPECT_EQ(c.campo(sb::SB_ESENTE_LIMITE_FISCALE), dec(k.esenteLimite)) << k.motivo;
        EXPECT_EQ(c.campo(sb::SB_IMPONIBILE_ARROTONDATO), dec(k.imponibilePrev)) << k.motivo;
    }
}

// A "NOTAX" row subject to tax ('1') touches neither the taxable income nor the income without
// contributions.
TEST(CausaliSub, NoTaxFuoriDallImponibile) {
    Contesto c;
    char* r = c.riga(0, 51, 'C');
    pds::setTesto(r, rcb::RCB_PERSONALIZZAZIONE, "NOTAX");
    pds::setLettera(r, rcb::RCB_CODICE_FISCALE, '1');
    pds::setLettera(r, rcb::RCB_CODICE_PREVIDENZIALE, '0');
    pds::setDec(r, rcb::RCB_IMPORTO, dec("-80"));
    sbAssoggettamentoFiscaleCausaleSub(c.ctx.get(), 0);
    EXPECT_EQ(c.campo(sb::SB_IMPONIBILE_FISCALE), Dec{});
    EXPECT_EQ(c.campo(sb::SB_IMPONIBILE_SENZA_CONTRIBUTI), Dec{});
}

}  // namespace
}  // namespace kal::collab
