// The amounts of the productivity substitute tax before the ceiling: a detaxable amount net of
// the employee's INPS on it, and a daily-valued amount brought to the time worked.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/contributi/ritenute_inps_importo.hpp"
#include "payslip_engine/imposta/tassazione_produttivita.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/descriptors/pag/tabae.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace di = pds::dip;
using testing::dec;

class ImportiDetassabili : public ::testing::Test {
  protected:
    void SetUp() override {
        valoriModulo().flagValuta = 1;
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        testing::creaArchivio("tabae", "/usr/pag/base/tabae");
        // Sector 7 pays one body besides INPS, in its first slot.
        pds::Record settore(pds::tabae::tracciato);
        settore.setTesto(pds::tabae::TB_TIPO, "A");
        settore.setIntero(pds::tabae::TB_SETTORE, 7);
        pds::setTesto(settore.dati(), pds::tabae::TB_CODICE_ENTE, "0012", 0);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabae", settore.immagine()), 0);
        pds::setDec(ctx_.busta(), bu::BU_ALIQUOTA, dec("9.19"));
        ctx_->datiSBuste = sbuste_.data();
    }
    void TearDown() override {
        valoriModulo().flagValuta = 0;
        env::impostaCartellaCorrente("");
    }
    // The amount net of the withholding.
    std::string netto(const char* lordo, char modo) {
        char a[7];
        dec(lordo).salva(a, 7);
        sbRitenuteINPSImporto(-1, modo, a, nullptr, pds::posto(ctx_.busta(), bu::BU_ALIQUOTA),
                              ctx_.get(), ctx_->altriDatiBusta);
        return core::Dec::carica(a, 7).testo(2);
    }

    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
    std::vector<char> sbuste_ = std::vector<char>(2048, '\0');
};

// A productivity bonus of 500.00 to a clerk at 9.19 %: 45.95 withheld, 454.05 left; with the 2024
// IVS cut of 6 % the withholding is 45.95 - 30.00 = 15.95 (484.05 left). A body of the sector
// charging 20.00 on a base of 2,000.00 (1 %) adds 5.00. An amount not subject to INPS keeps only
// the body's share; a sector whose table is missing leaves the amount as it came.
TEST_F(ImportiDetassabili, RitenuteINPSSullImporto) {
    EXPECT_EQ(netto("500", '1'), "454.05");
    EXPECT_EQ(netto("500", '0'), "500.00");
    pds::setDec(sbuste_.data(), pds::sbuste::SB_ALIQUOTA_TAGLIO_CUNEO, dec("6"));
    EXPECT_EQ(netto("500", '1'), "484.05");

    pds::setIntero(ctx_.busta(), bu::BU_SETTORE, 7);
    pds::setDec(ctx_->altriDatiBusta, ab::AB_IMPONIBILI_ENTI, dec("2000"), 0);
    pds::setDec(ctx_->altriDatiBusta, ab::AB_CONTRIBUTI_ENTI_1, dec("20"), 0);
    // The second slot's figures count only once the sector names its body.
    pds::setDec(ctx_->altriDatiBusta, ab::AB_IMPONIBILI_ENTI, dec("2000"), 1);
    pds::setDec(ctx_->altriDatiBusta, ab::AB_CONTRIBUTI_ENTI_1, dec("40"), 1);
    EXPECT_EQ(netto("500", '1'), "479.05");
    EXPECT_EQ(netto("500", '0'), "495.00");
    pds::setIntero(ctx_.busta(), bu::BU_SETTORE, 8);
    EXPECT_EQ(netto("500", '1'), "500.00");
}

// 520.00 of a daily-valued item (26 days a month, 173 hours) brought to the time worked of the
// payslip: 150 hours, 22 days worked, 13 days paid, by the pay type and the day-count flag.
TEST_F(ImportiDetassabili, ProporzioneAlTempoLavorato) {
    char* a = ctx_->anagraficaDipendente;
    pds::setDec(a, di::DIP_ORE_MENSILI, dec("26"));
    pds::setDec(a, di::DIP_ORE_TEMPO_PIENO, dec("173"));
    pds::setData(a, di::DIP_DATA_ASSUNZIONE, 0);
    char* b = ctx_.busta();
    pds::setDec(b, bu::BU_ORE_LAVORATE, dec("150"));
    pds::setIntero(b, bu::BU_GIORNI, 22);
    pds::setDec(b, bu::BU_GG_ORE_RETRIBUITE, dec("13"));
    struct Caso {
        const char* nome;
        char tipoPaga, giorniMese;
        const char* importo;
        const char* atteso;
    } casi[] = {
        {"a ore: 346.00 / 173 x 150", '1', ' ', "346", "300.00"},
        {"a giorni: 520.00 / 26 x 22", '2', ' ', "520", "440.00"},
        {"mensile: i giorni lavorati", '3', 'N', "520", "440.00"},
        {"mensile: i giorni retribuiti", '3', 'R', "520", "260.00"},
        {"mensile a giorni interi sotto il divisore", '3', 'S', "520", "440.00"},
        {"mensile, altro segno", '3', 'X', "520", "520.00"},
        {"altro tipo di paga", '4', ' ', "520", "520.00"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        pds::setLettera(a, di::DIP_CLASSE_ORARIO, c.tipoPaga);
        pds::setLettera(a, di::DIP_MODO_RIPROPORZIONE, c.giorniMese);
        char v[7];
        dec(c.importo).salva(v, 7);
        EXPECT_EQ(fnProporzionaGiorniLavorati(13, ctx_.get(), b, v, 0), 0);
        EXPECT_EQ(core::Dec::carica(v, 7).testo(2), c.atteso);
    }
    // The whole month paid: the flag 'S' leaves the amount whole.
    pds::setLettera(a, di::DIP_CLASSE_ORARIO, '3');
    pds::setLettera(a, di::DIP_MODO_RIPROPORZIONE, 'S');
    pds::setDec(b, bu::BU_GG_ORE_RETRIBUITE, dec("26"));
    char v[7];
    dec("520").salva(v, 7);
    fnProporzionaGiorniLavorati(13, ctx_.get(), b, v, 0);
    EXPECT_EQ(core::Dec::carica(v, 7).testo(2), "520.00");

    // A fixed-amount employee (80 hours a month) takes 346.00 / 173 x 80 = 160.00; in his month of
    // hiring the 40 hours paid, 80.00.
    pds::setDec(a, di::DIP_ORE_MENSILI_PROPRIE, dec("80"));
    pds::setLettera(a, di::DIP_FLAG_PART_TIME, 'S');
    pds::setDec(b, bu::BU_GG_ORE_RETRIBUITE, dec("40"));
    dec("346").salva(v, 7);
    fnProporzionaGiorniLavorati(13, ctx_.get(), b, v, 0);
    EXPECT_EQ(core::Dec::carica(v, 7).testo(2), "160.00");
    pds::setData(a, di::DIP_DATA_ASSUNZIONE, core::numeroGiorno(2024, 3, 18));
    dec("346").salva(v, 7);
    fnProporzionaGiorniLavorati(13, ctx_.get(), b, v, 0);
    EXPECT_EQ(core::Dec::carica(v, 7).testo(2), "80.00");

    // A master without the daily divisor leaves the amount as it is.
    pds::setLettera(a, di::DIP_FLAG_PART_TIME, 'N');
    pds::setDec(a, di::DIP_ORE_MENSILI_PROPRIE, dec("0"));
    pds::setDec(a, di::DIP_ORE_MENSILI, dec("0"));
    pds::setLettera(a, di::DIP_MODO_RIPROPORZIONE, 'N');
    dec("520").salva(v, 7);
    fnProporzionaGiorniLavorati(13, ctx_.get(), b, v, 0);
    EXPECT_EQ(core::Dec::carica(v, 7).testo(2), "520.00");

    // From a stored payslip: a fixed-amount payslip at 50 % part time takes half.
    pds::setLettera(b, bu::BU_PART_TIME, 'P');
    pds::setDec(b, bu::BU_PERCENTUALE_PART_TIME, dec("50"));
    dec("520").salva(v, 7);
    fnProporzionaGiorniLavorati(13, ctx_.get(), b, v, 1);
    EXPECT_EQ(core::Dec::carica(v, 7).testo(2), "260.00");
}

}  // namespace
}  // namespace kal::payslip
