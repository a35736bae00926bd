// The recovery of the separate management's rate of July 2017 (32.72 % raised to 33.23 %, INPS
// circular 122/2017) on the main September payslip, once the user agrees. Worked by hand: the
// base payslips paid in July at the old rate, June's 2,000.00 (paid on 10 July) and July's
// 3,000.00 (paid on 27 July): 5,000.00; August's 3,000.00 paid in August at the new rate does not
// count, nor June's 1,000.00 paid on 30 June. "DIFCOD" 5,000.00 x 0.51 % = 25.50 and, his contract
// having him bear his share, "DIFCOC" 5,000.00 x 0.17 % = 8.50.

#include <gtest/gtest.h>

#include <string>

#include "collab_payslip/causali/aliquote_2017_sub.hpp"
#include "collab_payslip/causali/tests/preparazione_prova.hpp"
#include "collab_payslip/contesto/contesto_sub.hpp"
#include "collab_payslip/contesto/righe_sub.hpp"
#include "collab_payslip/contesto/tests/tabelle_prova_sub.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/home/tracciato_host_busta.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/descriptors/sub/contratt.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"

namespace kal::collab {
namespace {

namespace sb = pds::sub_buste;
namespace co = pds::contratt;
namespace rcb = pds::riga_causale_busta;
using base::GenereMessaggio;
using testing::dec;

constexpr int COLLABORATORE = 7;

class RecuperoAliquota2017 : public prova::PreparazioneVoci {
  protected:
    void SetUp() override {
        PreparazioneVoci::SetUp();
        prova::definizioneVoceNetto(460, "DIFFERENZA CONTRIBUTO DIS-COLL", "DIFCOD", "-");
        prova::definizioneVoceNetto(461, "QUOTA COLLABORATORE DIS-COLL", "DIFCOC", "-");
        registrata(6, 0, "1000", "32.72", 2017, 6, 30);
        registrata(6, 1, "2000", "32.72", 2017, 7, 10);
        registrata(7, 0, "3000", "32.72", 2017, 7, 27);
        registrata(8, 0, "3000", "33.23", 2017, 8, 28);
        testing::creaArchivio("contratt", "/usr/sub/0001/contratt");
    }
    // A stored base payslip of 2017: month, number, contribution taxable, rate and payment date.
    static void registrata(int mese, int numero, const char* imponibile, const char* aliquota,
                           int anno, int meseP, int giorno) {
        pds::Record p(sb::tracciato);
        p.setTesto(sb::SB_TIPO, "B");
        p.setIntero(sb::SB_ANNO, 2017);
        p.setIntero(sb::SB_COLLABORATORE, COLLABORATORE);
        p.setIntero(sb::SB_MESE, mese);
        p.setTesto(sb::SB_GENERE, "B");
        p.setIntero(sb::SB_NUMERO, numero);
        p.setDec(sb::SB_IMPONIBILE_ARROTONDATO, dec(imponibile));
        p.setDec(sb::SB_ALIQUOTA_TOTALE, dec(aliquota));
        p.setData(sb::SB_DATA_PAGAMENTO, core::numeroGiorno(anno, meseP, giorno));
        ASSERT_EQ(testing::aggiungiRecord("/usr/sub/0001/buste", p.immagine()), 0);
    }
    // His contract 1 of 2017, bearing his share ('S') or not.
    static void contratto(char quota) {
        pds::Record c(co::tracciato);
        c.setTesto(co::CO_TIPO, "A");
        c.setIntero(co::CO_ANNO, 2017);
        c.setIntero(co::CO_COLLABORATORE, COLLABORATORE);
        c.setIntero(co::CO_NUMERO, 1);
        c.setTesto(co::CO_FLAG_228, std::string(1, quota));
        ASSERT_EQ(testing::aggiungiRecord("/usr/sub/0001/contratt", c.immagine()), 0);
    }
    // The September payslip (number `numero`) at rate `aliquota`, with the answer kept `risposta`.
    void settembre(const char* aliquota, char risposta = ' ', int numero = 0) {
        std::fill(busta_.begin(), busta_.end(), '\0');
        for (auto& r : ctx_->righe)
            std::fill(std::begin(r), std::end(r), '\0');
        char* b = ctx_->busta;
        pds::setTesto(b, sb::SB_TIPO, "B");
        pds::setIntero(b, sb::SB_ANNO, 2017);
        pds::setIntero(b, sb::SB_COLLABORATORE, COLLABORATORE);
        pds::setIntero(b, sb::SB_MESE, 9);
        pds::setTesto(b, sb::SB_GENERE, "B");
        pds::setIntero(b, sb::SB_NUMERO, numero);
        pds::setIntero(b, sb::SB_NUMERO_CONTRATTO, 1);
        pds::setIntero(b, sb::SB_ANNO_CONTRATTO, 2017);
        pds::setDec(b, sb::SB_ALIQUOTA_TOTALE, dec(aliquota));
        pds::setLettera(b, sb::SB_RECUPERO_ALIQUOTA_2017, risposta);
    }
    // The rows: "code unit-amount" each, in order.
    std::string righe() const {
        std::string testo;
        for (int k = 0; k < NUMERO_RIGHE; ++k) {
            const char* r = ctx_->righe[k];
            const int codice = pds::host_busta::leggiParola(r, rcb::RCB_CODICE);
            if (codice == 0) break;
            testo += (testo.empty() ? "" : " / ") + std::to_string(codice) + " " +
                     pds::dec(r, rcb::RCB_IMPORTO).testo(2);
        }
        return testo;
    }
    char risposta() const { return pds::lettera(ctx_->busta, sb::SB_RECUPERO_ALIQUOTA_2017); }
};

// Asked and agreed: both items ('-' amounts), the answer kept; a contract without his share
// gives only "DIFCOD"; a "no" gives nothing and is kept, and a kept answer asks no more.
TEST_F(RecuperoAliquota2017, SettembreDopoLaDomanda) {
    struct Caso {
        char quota, kept;
        int risposta;  // -1: not asked
        const char *righe, attesa;
    } casi[] = {{'S', ' ', 0, "460 -25.50 / 461 -8.50", 'S'},
                {'N', ' ', 0, "460 -25.50", 'S'},
                {'S', ' ', 1, "", 'N'},
                {'S', 'N', -1, "", 'N'},
                {'S', 'S', -1, "460 -25.50 / 461 -8.50", 'S'}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(1, c.quota) + c.kept + std::to_string(c.risposta));
        testing::creaArchivio("contratt", "/usr/sub/0001/contratt");
        contratto(c.quota);
        settembre("33.23", c.kept);
        if (c.risposta >= 0)
            prompt_.atteso(GenereMessaggio::Domanda, "circolare 122/2017", c.risposta);
        sbCatchUpAliquota2017Sub(ctx_.get());
        EXPECT_TRUE(prompt_.esaurito());
        EXPECT_EQ(righe(), c.righe);
        EXPECT_EQ(risposta(), c.attesa);
    }
}

// Nothing asked nor set: a September payslip still at the old rate, an additional number of
// September, and a collaborator with no July fee at the old rate.
TEST_F(RecuperoAliquota2017, QuandoNonSpetta) {
    contratto('S');
    settembre("32.72");
    sbCatchUpAliquota2017Sub(ctx_.get());
    settembre("33.23", ' ', 1);
    sbCatchUpAliquota2017Sub(ctx_.get());
    testing::creaArchivio("sub_buste", "/usr/sub/0001/buste");
    registrata(8, 0, "3000", "33.23", 2017, 8, 28);
    settembre("33.23");
    sbCatchUpAliquota2017Sub(ctx_.get());
    EXPECT_EQ(righe(), "");
    EXPECT_EQ(risposta(), ' ');
    EXPECT_TRUE(prompt_.esaurito());
}

}  // namespace
}  // namespace kal::collab
