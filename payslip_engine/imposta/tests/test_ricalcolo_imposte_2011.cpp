// The productivity pay detaxed in January and February 2011, taxed again as ordinary income in
// the July payslip of a company that pairs July with August: what ordinary taxation would have
// charged beyond the 10 % substitute tax goes into the other data, the two periods together
// detaxing at most 6,000.00.
//
// Employee 12 of company 0001, INPS at 9.19 %; each month a taxable base of 2,000.00, tax due
// 340.00 (gross 490.00 on the 2011 monthly bands, less the work deduction of 150.00).
// January: productivity bonus 1,000.00, net of INPS 908.10, substitute tax 90.81.
// February: bonus 6,000.00, net 5,448.60, cut to what January left: 6,000.00 - 908.10 = 5,091.90,
// substitute tax 509.19.
// Monthly bands of 2011: 1,250.00 at 23 %, 1,083.33 at 27 %, 2,250.00 at 38 %, 1,666.67 at 41 %,
// the rest at 43 %.
// January: 2,908.10 over the bands = 287.50 + 292.4991 + 218.4126 = 798.4117; less 150.00 and
// 340.00 = 308.4117; less 90.81 = 217.6017, rounded 217.60.
// February: 7,091.90 = 287.50 + 292.4991 + 855.00 + 683.3347 + 841.90 x 43 % (362.017) =
// 2,480.3508; less 150.00 and 340.00 = 1,990.3508; less 509.19 = 1,481.1608, rounded 1,481.16.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/imposta/ricalcolo_imposte_2011.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/base/tdetass.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/busta_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"
#include "testing/voci_busta_prova.hpp"

namespace kal::payslip {
namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace ca = pds::causa;
namespace cb = pds::cbuste;
namespace dt = pds::ditte;
namespace lf = labor::files;
using core::Dec;
using testing::dec;

constexpr int PREMIO = 980;

class Ricalcolo2011 : public ::testing::Test {
  protected:
    void SetUp() override {
        env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
        valoriModulo().flagValuta = 1;
        for (const char* a : {"buste", "abuste", "cbuste", "sbuste"})
            testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        pds::Record premio = prova::definizione(PREMIO, "PREMIO", '+', 'M');
        pds::setLettera(premio.dati(), ca::CA_ASSOGGETTATA, '1');
        prova::scriviDefinizioni({premio});
        testing::creaArchivio("tdetass", "/usr/base/tdetass");
        pds::Record aliquota(pds::tdetass::tracciato);
        aliquota.setIntero(pds::tdetass::TD_ANNO, 2011);
        aliquota.setDec(pds::tdetass::TD_ALIQUOTA, dec("10"));
        ASSERT_EQ(testing::aggiungiRecord("/usr/base/tdetass", aliquota.immagine()), 0);
        // The company's productivity items.
        testing::creaArchivio("ditte", "/usr/pag/base/ditte");
        pds::Record b(dt::tracciato);
        b.setTesto(dt::DT_TIPO, "B");
        b.setIntero(dt::DT_DITTA, 1);
        b.setIntero(dt::DT_B_CAUSALI_PRODUTTIVITA, PREMIO, 0);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/ditte", b.immagine()), 0);
        for (const auto& [mese, premioMese] : {std::pair{1, "1000.00"}, std::pair{2, "6000.00"}})
            bustaMese(mese, premioMese);

        char* d = ctx->recordDitta;
        pds::setIntero(d, dt::DT_DITTA, 1);
        pds::setIntero(d, dt::DT_ULTIMO_MESE_RICALCOLO_2011, 2);
        pds::setIntero(d, dt::DT_MESE_ABBINATO_2011, 8);
        pds::setLettera(d, dt::DT_COPPIE_MESI_2011, '1');
        pds::setIntero(d, dt::DT_MESE_CONGUAGLIO, 12);
        const char* larghezze[] = {"1250.00", "1083.33", "2250.00", "1666.67", "9999999.00"};
        const char* aliquote[] = {"23", "27", "38", "41", "43"};
        for (int i = 0; i < 5; ++i) {
            dec(larghezze[i]).salva(ctx->fiscali.ampiezzaFasce[i], 7);
            dec(aliquote[i]).salva(ctx->fiscali.aliquotaFasce[i], 7);
        }
        std::memcpy(ctx.busta(), testing::busta(2011, 12, 7, 'B', 0).data(), 2048);
    }
    void TearDown() override {
        valoriModulo().flagValuta = 0;
        env::impostaCartellaCorrente("");
    }

    // A base payslip of 2011 with its companions and the productivity bonus.
    void bustaMese(int mese, const char* premio) {
        std::string b = testing::busta(2011, 12, mese, 'B', 0);
        pds::setDec(b.data(), bu::BU_ALIQUOTA, dec("9.19"));
        pds::setDec(b.data(), bu::BU_IMPONIBILE_IRPEF, dec("2000.00"));
        pds::setDec(b.data(), bu::BU_IMPOSTA_LORDA, dec("490.00"));
        pds::setDec(b.data(), bu::BU_IMPOSTA_DOVUTA, dec("340.00"));
        pds::setDec(b.data(), bu::BU_DETRAZIONE_LAVORO_DIPENDENTE, dec("150.00"));
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", b), 0);
        std::string c = testing::vociDellaBusta(b);
        pds::setIntero(c.data(), cb::CB_CODICE, PREMIO, 0);
        pds::setLettera(c.data(), cb::CB_SEGNO, 'C', 0);
        pds::setDec(c.data(), cb::CB_IMPORTO, dec(premio), 0);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/cbuste", c), 0);
        std::vector<char> altri(2048, '\0'), conguaglio(2048, '\0'), sbuste(4096, '\0');
        ASSERT_EQ(lf::fnLAVAccessoAltriDatiBustaW32(b.data(), altri.data(), 3, 0), 0);
        ASSERT_EQ(lf::fnLAVAccessoDatiNuovoConguaglioW32(b.data(), conguaglio.data(), 3, 0), 0);
        ASSERT_EQ(lf::fnLAVAccessoDatiArchivioSBusteW32(b.data(), sbuste.data(), 7, 0), 0);
    }

    std::vector<std::string> campi() {
        std::vector<std::string> v;
        for (const pds::Campo* c :
             {&ab::AB_IMPONIBILE_SOSTITUTIVA_RIPRESO_1, &ab::AB_IMPONIBILE_SOSTITUTIVA_RIPRESO_2,
              &ab::AB_IMPOSTA_SOSTITUTIVA_RIFIUTATA_1, &ab::AB_IMPOSTA_SOSTITUTIVA_RIFIUTATA_2,
              &ab::AB_RITENUTA_1998, &ab::AB_RITENUTA_2005})
            v.push_back(pds::dec(ctx->altriDatiBusta, *c).testo());
        return v;
    }

    testing::RadiceTemporanea radice;
    prova::Contesto ctx;
};

TEST_F(Ricalcolo2011, DifferenzaDiImpostaDeiDuePeriodi) {
    sbRicalcoloImposte2011(ctx.get(), ctx->recordDitta, ctx->anagraficaDipendente, ctx.busta(),
                           ctx->altriDatiBusta);
    EXPECT_EQ(campi(), (std::vector<std::string>{dec("908.10").testo(), dec("5091.90").testo(),
                                                 dec("90.81").testo(), dec("509.19").testo(),
                                                 dec("217.60").testo(), dec("1481.16").testo()}));
}

// In February the employee took ordinary taxation on his productivity pay: that payslip adds
// nothing, and January's period is worked as before.
TEST_F(Ricalcolo2011, TassazioneOrdinariaScelta) {
    std::string febbraio = testing::busta(2011, 12, 2, 'B', 0);
    std::vector<char> altri(2048, '\0');
    ASSERT_EQ(lf::fnLAVAccessoAltriDatiBustaW32(febbraio.data(), altri.data(), 1, 0), 0);
    pds::setLettera(altri.data(), ab::AB_TASSAZIONE_ORDINARIA, 'S');
    ASSERT_EQ(lf::fnLAVAccessoAltriDatiBustaW32(febbraio.data(), altri.data(), 3, 0), 0);
    sbRicalcoloImposte2011(ctx.get(), ctx->recordDitta, ctx->anagraficaDipendente, ctx.busta(),
                           ctx->altriDatiBusta);
    const std::string zero = Dec{}.testo();
    EXPECT_EQ(campi(), (std::vector<std::string>{dec("908.10").testo(), zero, dec("90.81").testo(),
                                                 zero, dec("217.60").testo(), zero}));
}

// The fields are cleared and stay so outside the month pairs of the company (July with
// September), for an additional payslip, and for another year.
TEST_F(Ricalcolo2011, FuoriDalleCoppieDiMesiNulla) {
    const std::vector<std::string> zero(6, Dec{}.testo());
    struct Caso {
        const char* nome;
        int abbinato, anno;
        char genere;
    };
    for (const Caso& c :
         {Caso{"July with September", 9, 2011, 'B'}, Caso{"additional payslip", 8, 2011, 'A'},
          Caso{"the year 2012", 8, 2012, 'B'}}) {
        SCOPED_TRACE(c.nome);
        pds::setIntero(ctx->recordDitta, dt::DT_MESE_ABBINATO_2011, c.abbinato);
        pds::setIntero(ctx.busta(), bu::BU_ANNO, c.anno);
        pds::setLettera(ctx.busta(), bu::BU_GENERE, c.genere);
        dec("1.00").salva(pds::posto(ctx->altriDatiBusta, ab::AB_RITENUTA_1998), 7);
        sbRicalcoloImposte2011(ctx.get(), ctx->recordDitta, ctx->anagraficaDipendente, ctx.busta(),
                               ctx->altriDatiBusta);
        EXPECT_EQ(campi(), zero);
    }
}

}  // namespace
}  // namespace kal::payslip
