// The 2007 flat refunds in the collaborator's payslip: 150.00 for a collaborator whose net tax
// of 2006 was zero, on December 2007's base payslip (or January 2008's), once, after the
// operator agrees.

#include <gtest/gtest.h>

#include <string>

#include "collab_payslip/causali/rimborsi_forfetari_2007_sub.hpp"
#include "collab_payslip/causali/tests/preparazione_prova.hpp"
#include "collab_payslip/contesto/contesto_sub.hpp"
#include "collab_payslip/contesto/tests/tabelle_prova_sub.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/home/tracciato_host_busta.hpp"
#include "platform/descriptors/pag/dipd.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/descriptors/sub/contratt.hpp"
#include "platform/descriptors/sub/dip.hpp"
#include "platform/descriptors/sub/numerica.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"

namespace kal::collab {
namespace {

namespace sb = pds::sub_buste;
namespace sd = pds::sub_dip;
namespace ns = pds::sub_numerica;
namespace co = pds::contratt;
namespace rcb = pds::riga_causale_busta;
using base::GenereMessaggio;
using pds::host_busta::leggiParola;
using testing::dec;

constexpr int COLLABORATORE = 12;
constexpr int RIMFOD = 450;

class RimborsiForfetari2007 : public prova::PreparazioneVoci {
  protected:
    void SetUp() override {
        PreparazioneVoci::SetUp();
        testing::creaArchivio("contratt", "/usr/sub/0001/contratt");
        prova::definizioneVoceNetto(RIMFOD, "RIMBORSO FORFETARIO", "RIMFOD", "-");
        // Luca Ferri's collaboration ran from March 2006 to February 2008.
        pds::Record c(co::tracciato);
        c.setTesto(co::CO_TIPO, "A");
        c.setIntero(co::CO_ANNO, 2006);
        c.setIntero(co::CO_COLLABORATORE, COLLABORATORE);
        c.setIntero(co::CO_NUMERO, 1);
        c.setData(co::CO_DATA_INIZIO, core::numeroGiorno(2006, 3, 1));
        c.setData(co::CO_DATA_FINE, core::numeroGiorno(2008, 2, 29));
        ASSERT_EQ(testing::aggiungiRecord("/usr/sub/0001/contratt", c.immagine()), 0);
        for (const int anno : {2006, 2007, 2008}) {
            pds::Record a(sd::tracciato);
            a.setTesto(sd::SD_TIPO, "A");
            a.setIntero(sd::SD_CODICE, COLLABORATORE);
            a.setIntero(sd::SD_ANNO, anno);
            a.setTesto(sd::SD_COGNOME, "FERRI");
            a.setTesto(sd::SD_NOME, "LUCA");
            a.setTesto(sd::SD_CODICE_FISCALE, "FRRLCU80A01F205N");
            a.setTesto(sd::SD_DETRAZIONI_GIORNI, "S");
            a.setTesto(sd::SD_DETRAZIONI_FAMILIARI, "N");
            a.setDec(sd::SD_ALTRI_REDDITI, dec("1000"));
            ASSERT_EQ(testing::aggiungiRecord("/usr/sub/0001/dip", a.immagine()), 0);
            pds::Record altri(pds::dipd::tracciato);
            altri.setIntero(pds::dipd::DD_ANNO, anno);
            altri.setIntero(pds::dipd::DD_DIPENDENTE, COLLABORATORE);
            ASSERT_EQ(testing::aggiungiRecord("/usr/sub/0001/dipd", altri.immagine()), 0);
        }
    }

    // The 2006 numeric sheet: the income of the year and the tax withheld.
    static void scheda2006(const char* reddito, const char* irpef, const char* conguaglio) {
        std::string n(LUNGHEZZA_RECORD, '\0');
        pds::setDec(n.data(), ns::NS_REDDITO_ANNO, dec(reddito));
        pds::setDec(n.data(), ns::NS_RITENUTE_IRPEF, dec(irpef));
        pds::setDec(n.data(), ns::NS_RITENUTE_IRPEF_CONGUAGLIO, dec(conguaglio));
        ASSERT_EQ(
            labor::files::fnLAVAccessoNumericaDipendentiW32(n.data(), 2006, COLLABORATORE, 3, 1),
            0);
    }
    void busta(int anno, int mese) {
        char* b = ctx_->busta;
        std::fill(busta_.begin(), busta_.end(), '\0');
        pds::setTesto(b, sb::SB_TIPO, "B");
        pds::setIntero(b, sb::SB_ANNO, anno);
        pds::setIntero(b, sb::SB_COLLABORATORE, COLLABORATORE);
        pds::setIntero(b, sb::SB_MESE, mese);
        pds::setTesto(b, sb::SB_GENERE, "B");
        for (auto& r : ctx_->righe)
            std::fill(std::begin(r), std::end(r), '\0');
    }
};

// 2006 income 8,000.00 (within 50,000.00 with the other 1,000.00), no tax withheld: December 2007
// asks, and on a yes pays 150.00 through "RIMFOD"; on a no nothing.
TEST_F(RimborsiForfetari2007, DicembreDopoLaDomanda) {
    scheda2006("8000", "0", "0");
    busta(2007, 12);
    prompt_.atteso(GenereMessaggio::Domanda, "decreto legge 1^ ottobre 2007 n.159", 0);
    sbRimborsiForfetari2007Sub(ctx_.get(), ctx_->busta);
    EXPECT_EQ(primaRiga(), "450 150.00");
    busta(2007, 12);
    prompt_.atteso(GenereMessaggio::Domanda, "decreto legge 1^ ottobre 2007 n.159", 1);
    sbRimborsiForfetari2007Sub(ctx_.get(), ctx_->busta);
    EXPECT_EQ(primaRiga(), "");
    EXPECT_TRUE(prompt_.esaurito());
}

// No question and no refund: 2006 income of 49,500.00 with the other 1,000.00 above the limit;
// tax withheld at the 2006 adjustment; tax withheld with no income on the sheet; a November
// payslip; a January 2008 payslip after December's refund.
TEST_F(RimborsiForfetari2007, QuandoNonSpetta) {
    struct Caso {
        const char *reddito, *irpef, *conguaglio;
        int anno, mese;
    } casi[] = {{"49500", "0", "0", 2007, 12},
                {"8000", "0", "120", 2007, 12},
                {"0", "300", "0", 2007, 12},
                {"8000", "0", "0", 2007, 11}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.reddito);
        scheda2006(c.reddito, c.irpef, c.conguaglio);
        busta(c.anno, c.mese);
        sbRimborsiForfetari2007Sub(ctx_.get(), ctx_->busta);
        EXPECT_EQ(primaRiga(), "");
    }
    scheda2006("8000", "0", "0");
    prova::bustaRegistrata(2007, COLLABORATORE, 12, 0, false, RIMFOD, "150");
    busta(2008, 1);
    sbRimborsiForfetari2007Sub(ctx_.get(), ctx_->busta);
    EXPECT_EQ(primaRiga(), "");
    EXPECT_TRUE(prompt_.esaurito());
}

}  // namespace
}  // namespace kal::collab
