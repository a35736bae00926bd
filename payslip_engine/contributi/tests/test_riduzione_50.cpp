// The 50 % reduction of the employee's contributions over the period of his F data, from October
// 2022 (item 10510, months compared, the whole base inside the period, the start month
// proportioned by the days left out), and the capping of the IVS reduction item 10465 at the
// contributions left once item 10510 is taken off.

#include <gtest/gtest.h>

#include <string>

#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/contributi/riduzione_50.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipf.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace rcb = pds::riga_causale_busta;
using testing::dec;

constexpr int DIPENDENTE = 12;

class Riduzione50 : public ::testing::Test {
  protected:
    Riduzione50() : sBuste_(4096, '\0') {
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        valoriModulo().flagValuta = 1;
        prova::scriviDefinizioni({prova::definizione(1, "PAGBAS", '+', 'M'),
                                  prova::definizione(10465, "      ", '+', 'M'),
                                  prova::definizione(10510, "      ", '+', 'M')});
        testing::creaArchivio("dipf", "/usr/pag/0001/dipf");
        testing::creaArchivio("tabae", "/usr/pag/base/tabae");
        testing::creaArchivio("tabqu", "/usr/pag/base/tabqu");
        pds::setIntero(ctx_->recordDitta, pds::ditte::DT_DITTA, 1);
        pds::setIntero(ctx_->anagraficaDipendente, pds::dip::DIP_NUMERO, DIPENDENTE);
        pds::setIntero(ctx_->anagraficaDipendente, pds::dip::DIP_ANNO, 2022);
        pds::setIntero(ctx_.busta(), bu::BU_DIPENDENTE, DIPENDENTE);
        pds::setDec(ctx_.busta(), bu::BU_ALIQUOTA, dec("9.19"));
        ctx_->datiSBuste = sBuste_.data();
        prova::riga(ctx_.get(), 0, 'T', 1, "PAGBAS");
    }
    ~Riduzione50() override { valoriModulo().flagValuta = 0; }
    void periodoRiduzione(int32_t dal, int32_t al) {
        pds::Record f(pds::dipf::tracciato);
        f.setTesto(pds::dipf::DF_TIPO, "A");
        f.setIntero(pds::dipf::DF_NUMERO, DIPENDENTE);
        f.setIntero(pds::dipf::DF_ANNO, 2022);
        pds::setData(f.dati(), pds::dipf::DF_DATA_ELAM, dal);
        pds::setData(f.dati(), pds::dipf::DF_DATA_FINE, al);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/dipf", f.immagine()), 0);
    }
    void busta(int mese, const char* imponibile) {
        char* b = ctx_.busta();
        pds::setIntero(b, bu::BU_ANNO, 2022);
        pds::setIntero(b, bu::BU_MESE, mese);
        pds::setData(b, bu::BU_PERIODO_INIZIO, core::numeroGiorno(2022, mese, 1));
        pds::setData(b, bu::BU_PERIODO_FINE, core::numeroGiorno(2022, mese, 30));
        pds::setDec(b, bu::BU_IMPONIBILE_PREVIDENZIALE, dec(imponibile));
        pds::setDec(b, bu::BU_IMPONIBILE_PREVIDENZIALE_NON_ARROTONDATO, dec(imponibile));
        pds::setDec(b, bu::BU_IMPONIBILE_CONTRIBUTI, dec(imponibile));
        pds::setDec(b, bu::BU_GG_ORE_RETRIBUITE, dec("26"));
    }
    std::string voce(int codice) {
        for (int n = 0; n < riga_causale::NUMERO_RIGHE && codiceRiga(ctx_.get(), n) != 0; ++n)
            if (codiceRiga(ctx_.get(), n) == codice)
                return testing::importo(riga(ctx_.get(), n), rcb::RCB_IMPORTO);
        return "";
    }
    std::string riduzione() {
        char x[7] = {};
        sbRiduzione50Mese(ctx_.get(), ctx_->recordDitta, ctx_->anagraficaDipendente, ctx_.busta(),
                          ctx_->altriDatiBusta, x);
        return core::Dec::carica(x, 7).testo(2);
    }

    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
    std::vector<char> sBuste_;
};

TEST_F(Riduzione50, DaOttobre2022NeiMesiDelPeriodo) {
    // Period from 20 October 2022 to 31 March 2023; the employee's rate 9.19 halved to 4.595.
    periodoRiduzione(core::numeroGiorno(2022, 10, 20), core::numeroGiorno(2023, 3, 31));
    struct Caso {
        int mese;
        int giorniEsclusi;  // days of the month left out in the S data
        const char* riduzione;
    } casi[] = {
        {9, 0, "0.00"},     // before October 2022: nothing
        {10, 0, "91.90"},   // the start month counts by months: 2,000 x 4.595 %
        {10, 13, "45.95"},  // 13 of its 26 paid days left out: half the base
        {11, 0, "91.90"},   // a month inside the period takes the whole base
    };
    for (const Caso& c : casi) {
        busta(c.mese, "2000");
        pds::setIntero(sBuste_.data(), pds::sbuste::SB_GIORNI_ESCLUSI_RIDUZIONE, c.giorniEsclusi);
        EXPECT_EQ(riduzione(), c.riduzione) << c.mese << " " << c.giorniEsclusi;
        EXPECT_EQ(voce(10510), c.riduzione == std::string("0.00") ? "" : c.riduzione) << c.mese;
    }
}

TEST_F(Riduzione50, Causale10465ACapienzaDeiContributi) {
    // Base 100.00 at 9.19 %: 9.19 of contributions; item 10510 takes some of them.
    struct Caso {
        const char* riduzione10510;
        const char* riduzione10465;
        const char* atteso;  // blank: the item is removed
    } casi[] = {
        {"4.19", "8.00", "5.00"},  // capacity 5.00: the item is capped
        {"1.00", "8.00", "8.00"},  // capacity 8.19: the item stands
        {"9.19", "8.00", ""},      // no capacity left: the item goes
    };
    for (const Caso& c : casi) {
        for (int n = 1; n < 3; ++n)
            sbAzzeraRigaCausale(&ctx_->righeCausali[0][0], n);
        busta(3, "100");
        prova::riga(ctx_.get(), 1, 'C', 10465);
        pds::setDec(riga(ctx_.get(), 1), rcb::RCB_IMPORTO, dec(c.riduzione10465));
        prova::riga(ctx_.get(), 2, 'C', 10510);
        pds::setDec(riga(ctx_.get(), 2), rcb::RCB_IMPORTO, dec(c.riduzione10510));
        sbRiduzioneACapienza(ctx_.get(), ctx_->anagraficaDipendente, ctx_.busta(),
                             ctx_->datiNuovoConguaglio);
        EXPECT_EQ(voce(10465), c.atteso) << c.riduzione10510;
    }
    // Without item 10510 and without a supplementary relief the item is not touched.
    for (int n = 1; n < 3; ++n)
        sbAzzeraRigaCausale(&ctx_->righeCausali[0][0], n);
    prova::riga(ctx_.get(), 1, 'C', 10465);
    pds::setDec(riga(ctx_.get(), 1), rcb::RCB_IMPORTO, dec("20"));
    sbRiduzioneACapienza(ctx_.get(), ctx_->anagraficaDipendente, ctx_.busta(),
                         ctx_->datiNuovoConguaglio);
    EXPECT_EQ(voce(10465), "20.00");
}

}  // namespace
}  // namespace kal::payslip
