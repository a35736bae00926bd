// The separate taxation of a notice indemnity (PREAV) of 1,000.00 at a TFR rate of 23 %, with the
// employee's 9.19 % INPS withholding taken off its taxable base, part of it given back at the
// reduced rate, or the part above the month's contribution ceiling charged at 9.19 %.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/imposta/tassazione_altre_indennita_tfr.hpp"
#include "payslip_engine/interfaccia/KalPayslipEngine.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dinps.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace sb = pds::sbuste;
namespace f = prova::rcb;
using testing::dec;
using testing::importo;

TEST(TassazioneAltreIndennitaTFR, PreavvisoTassatoSeparatamente) {
    testing::RadiceTemporanea radice;
    env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
    valoriModulo().flagValuta = 1;
    testing::creaArchivio("buste", "/usr/pag/0001/buste");
    testing::creaArchivio("dinps", "/usr/pag/base/dinps");
    pds::Record t(pds::dinps::tracciato);
    t.setTesto(pds::dinps::DI_TIPO, "A");
    t.setIntero(pds::dinps::DI_ANNO, 2024);
    pds::setDec(t.dati(), pds::dinps::DI_COPPIA_B, dec("5000"), 0);
    pds::setDec(t.dati(), pds::dinps::DI_ALIQUOTA_BUSTA, dec("9.19"));
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/dinps", t.immagine()), 0);

    struct Caso {
        const char* nome;
        char previdenziale;       // the row's contribution subjection
        const char* ridotta;      // payslip 1412: base at the reduced rate
        const char* datiInps;     // payslip 370: the month's contribution limit in use
        const char* imponibile;   // the month's INPS base
        const char* baseTassata;  // SBuste 234 after the step
        const char* ritenuta;     // SBuste 241
    };
    // 1,000.00 less 91.90: 908.10 at 23 % is 208.86. The reduced-rate base gives the 91.90 back:
    // 1,000.00 taxed, 230.00. With 4,600.00 of base the month's ceiling of 5,000.00 is passed by
    // 600.00, charged 55.14: 852.96 taxed, 196.18. A row outside contributions is taxed whole.
    for (const Caso& c : {
             Caso{"soggetta", '1', "0", "0", "4600", "0.00", "208.86"},
             Caso{"aliquota ridotta", '1', "2000", "0", "4600", "91.90", "230.00"},
             Caso{"oltre il massimale", '1', "0", "1", "4600", "-55.14", "196.18"},
             Caso{"non soggetta", '0', "0", "1", "4600", "0.00", "230.00"},
         }) {
        SCOPED_TRACE(c.nome);
        prova::Contesto ctx;
        std::vector<char> sbuste(4096, '\0');
        ctx->datiSBuste = sbuste.data();
        pds::setLettera(sbuste.data(), sb::SB_STATO_ALTRE_INDENNITA_TFR, 'S');
        dec("9.19").salva(ctx->valutazione.aliquotaContributiva, 7);
        dec("0").salva(ctx->valutazione.riduzioneAliquotaContributiva, 7);
        char* b = ctx.busta();
        pds::setIntero(b, bu::BU_ANNO_FISCALE, 2024);
        pds::setDec(b, bu::BU_ECCEDENZA_MASSIMALE_VOCI, dec(c.ridotta));
        pds::setDec(b, bu::BU_IMPORTO_DATI_INPS, dec(c.datiInps));
        pds::setDec(b, bu::BU_IMPONIBILE_CONTRIBUTI, dec(c.imponibile));
        prova::riga(ctx.get(), 0, 'C', 1, "PAGBAS");
        prova::riga(ctx.get(), 1, 'C', 700, "PREAV ");
        char* r = ctx->righeCausali[1];
        pds::setDec(r, f::RCB_IMPORTO, dec("1000"));
        pds::setLettera(r, f::RCB_CODICE_PREVIDENZIALE, c.previdenziale);
        pds::setLettera(r, f::RCB_CODICE_FISCALE, '6');
        pds::setDec(r, f::RCB_PERCENTUALE_FISCALE, dec("23"));
        sbTassazioneAltreIndennitaTFR(ctx.get());
        EXPECT_EQ(importo(sbuste.data(), sb::SB_IMPONIBILE_ALTRE_INDENNITA_TFR), c.baseTassata);
        EXPECT_EQ(importo(sbuste.data(), sb::SB_RITENUTA_ALTRE_INDENNITA_TFR), c.ritenuta);
    }
    valoriModulo().flagValuta = 0;
}

}  // namespace
}  // namespace kal::payslip

namespace kal::payslip {
namespace {

// A stored March 2024 payslip of a leaver whose separately taxed indemnities (the TFR advance
// RITTFR of 3,000.00 and, in the second case, the notice pay PREAV of 1,000.00 subject to the
// 9.19 % INPS withholding: 908.10 taxed) stand at the TFR rate of 23 %; their taxable base and
// withholding move onto the TFR record once.
class AltreIndennitaTFRSuRecordTFR : public ::testing::Test {
  protected:
    AltreIndennitaTFRSuRecordTFR() : busta_(pds::buste::tracciato), tfr_(4096, '\0') {
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        for (const char* a : {"abuste", "cbuste"})
            testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        auto indennita = [](int codice, const char* nome, char previdenziale) {
            pds::Record d = prova::definizione(codice, nome, '+', 'M');
            pds::setLettera(d.dati(), pds::causa::CA_CODICE_FISCALE, '6');
            pds::setLettera(d.dati(), pds::causa::CA_ASSOGGETTAMENTO, previdenziale);
            return d;
        };
        prova::scriviDefinizioni({indennita(60, "PREAV ", '1'), indennita(61, "RITTFR", '0')});
        char* b = busta_.dati();
        busta_.setTesto(bu::BU_TIPO, "B");
        busta_.setIntero(bu::BU_ANNO, 2024);
        busta_.setIntero(bu::BU_DIPENDENTE, 12);
        busta_.setIntero(bu::BU_MESE, 3);
        busta_.setTesto(bu::BU_GENERE, "B");
        pds::setDec(b, bu::BU_ALIQUOTA, dec("9.19"));
        pds::setDec(b, bu::BU_1504, dec("23"));
        std::vector<char> e(DIMENSIONE_RECORD, '\0');
        EXPECT_EQ(labor::files::fnLAVAccessoDatiNuovoConguaglioW32(b, e.data(), 3, 0), 0);
    }
    ~AltreIndennitaTFRSuRecordTFR() override { env::impostaCartellaCorrente(""); }

    void voci(std::vector<std::pair<int, const char*>> righe, const char* imponibile,
              const char* ritenuta) {
        namespace cb = pds::cbuste;
        pds::Record c(cb::tracciato);
        c.setTesto(cb::CB_TIPO, "C");
        c.setIntero(cb::CB_ANNO, 2024);
        c.setIntero(cb::CB_DIPENDENTE, 12);
        c.setIntero(cb::CB_MESE, 3);
        c.setTesto(cb::CB_GENERE, "B");
        for (std::size_t i = 0; i < righe.size(); ++i) {
            pds::setIntero(c.dati(), cb::CB_CODICE, righe[i].first, static_cast<int>(i));
            pds::setDec(c.dati(), cb::CB_IMPORTO, dec(righe[i].second), static_cast<int>(i));
        }
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/cbuste", c.immagine()), 0);
        pds::setDec(busta_.dati(), bu::BU_IMPONIBILE_IRPEF_ASSOGGETTAMENTO_6, dec(imponibile));
        pds::setDec(busta_.dati(), bu::BU_IMPOSTA_ULTERIORE, dec(ritenuta));
    }
    std::string tfr() {
        return importo(tfr_.data(), sb::SB_IMPONIBILE_ALTRE_INDENNITA_TFR) + " " +
               importo(tfr_.data(), sb::SB_RITENUTA_ALTRE_INDENNITA_TFR) + " " +
               importo(tfr_.data(), sb::SB_BASE_INPS_ALTRE_INDENNITA_TFR) + " " +
               std::string(1, pds::lettera(tfr_.data(), sb::SB_STATO_ALTRE_INDENNITA_TFR));
    }
    std::string busta() {
        return importo(busta_.dati(), bu::BU_IMPONIBILE_IRPEF_ASSOGGETTAMENTO_6) + " " +
               importo(busta_.dati(), bu::BU_IMPOSTA_ULTERIORE);
    }

    testing::RadiceTemporanea radice_;
    pds::Record busta_;
    std::vector<char> tfr_;
};

TEST_F(AltreIndennitaTFRSuRecordTFR, SoloAnticipoTFR) {
    voci({{61, "3000"}}, "3000", "690");
    pds::setLettera(tfr_.data(), sb::SB_STATO_ALTRE_INDENNITA_TFR, ' ');
    // Through the export, under its name.
    using Routine = void (*)(char*, char*);
    const auto esportata = reinterpret_cast<Routine>(
        trovaEsportazione("sbAdeguaCampiImponibileERitenuteAltreIndennitaTFR_W32"));
    ASSERT_NE(esportata, nullptr);
    esportata(busta_.dati(), tfr_.data());
    EXPECT_EQ(tfr(), "3000.00 690.00 0.00 S");
    EXPECT_EQ(busta(), "0.00 0.00");
    // Once only: a second transfer finds the record adjusted.
    pds::setDec(busta_.dati(), bu::BU_IMPONIBILE_IRPEF_ASSOGGETTAMENTO_6, dec("3000"));
    sbAdeguaCampiImponibileERitenuteAltreIndennitaTFREsportato(busta_.dati(), tfr_.data());
    EXPECT_EQ(tfr(), "3000.00 690.00 0.00 S");
}

TEST_F(AltreIndennitaTFRSuRecordTFR, PreavvisoEAnticipoTFR) {
    // 3,908.10 taxed with 898.86 withheld on the payslip: the notice pay adds its 908.10 and its
    // 1,000.00 of contribution base; the advance moves its own 3,000.00 and 690.00, and the
    // payslip keeps the notice pay's 908.10 and 208.86.
    voci({{60, "1000"}, {61, "3000"}}, "3908.10", "898.86");
    sbAdeguaCampiImponibileERitenuteAltreIndennitaTFREsportato(busta_.dati(), tfr_.data());
    EXPECT_EQ(tfr(), "3908.10 690.00 1000.00 S");
    EXPECT_EQ(busta(), "908.10 208.86");
}

TEST_F(AltreIndennitaTFRSuRecordTFR, SenzaVociNienteSiSposta) {
    // The payslip's pay-item record is missing: the record is only marked as looked at.
    sbAdeguaCampiImponibileERitenuteAltreIndennitaTFREsportato(busta_.dati(), tfr_.data());
    EXPECT_EQ(tfr(), "0.00 0.00 0.00 N");
}

}  // namespace
}  // namespace kal::payslip
