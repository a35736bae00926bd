// The rate of the indemnities taxed like the TFR: the item's own rate, the average rate of a TFR
// liquidation of the same employment (this year, else the year before), the employee's rate of
// the C data, the tax year's first-bracket rate; and the withholding at it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/mensilita_tfr/aliquota_tfr.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/base/detraz.hpp"
#include "platform/descriptors/pag/dipc.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/isam.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/decimali_salvati_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace dz = pds::detraz;
using testing::dec;
using testing::decimaleSalvato;

constexpr int DIPENDENTE = 12;

// A clerk hired on 1 March 2021, whose March 2024 payslip pays a notice indemnity; the income-tax
// table of 2024 opens with the 23 % bracket.
class AliquotaTFR : public ::testing::Test {
  protected:
    AliquotaTFR() {
        env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
        valoriModulo().flagValuta = 1;
        testing::creaArchivio("buste", "/usr/pag/0001/buste");
        testing::creaArchivio("dipc", "/usr/pag/0001/dipc");
        testing::creaArchivio("detraz", "/usr/base/detraz");
        pds::Record t(dz::tracciato);
        t.setTesto(dz::DZ_TIPO, "I");
        t.setIntero(dz::DZ_ANNO, 2024);
        pds::setDec(t.dati(), dz::DZ_ALIQUOTA, dec("23"), 0);
        pds::setDec(t.dati(), dz::DZ_ALIQUOTA, dec("35"), 1);
        EXPECT_EQ(testing::aggiungiRecord("/usr/base/detraz", t.immagine()), 0);
        pds::setLettera(ctx.busta(), bu::BU_TIPO, 'B');
        pds::setData(ctx.busta(), bu::BU_DATA_ASSUNZIONE, core::numeroGiorno(2021, 3, 1));
        pds::setIntero(ctx.busta(), bu::BU_ANNO_FISCALE, 2024);
    }
    ~AliquotaTFR() override { valoriModulo().flagValuta = 0; }

    // A stored TFR liquidation of the employee.
    void liquidazione(int anno, int mese, int assuntoAnno, const char* aliquota) {
        std::vector<char> b(ctx.busta(), ctx.busta() + bu::tracciato.lunghezza);
        pds::setIntero(b.data(), bu::BU_ANNO, anno);
        pds::setIntero(b.data(), bu::BU_MESE, mese);
        pds::setLettera(b.data(), bu::BU_GENERE, 'L');
        pds::setData(b.data(), bu::BU_DATA_ASSUNZIONE_CIL, core::numeroGiorno(assuntoAnno, 3, 1));
        pds::setDec(b.data(), bu::BU_ALIQUOTA_MEDIA_TFR_CIL, dec(aliquota));
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", std::string(b.data(), b.size())),
                  0);
    }
    void datiC(const char* aliquota) {
        std::string r(labor::files::LUNGHEZZA_RECORD_DIPC, ' ');
        pds::setLettera(r, pds::dipc::DC_TIPO, 'A');
        pds::setIntero(r, pds::dipc::DC_NUMERO, DIPENDENTE);
        pds::setIntero(r, pds::dipc::DC_ANNO, 2024);
        pds::setDec(r.data(), pds::dipc::DC_ALIQUOTA_TFR, dec(aliquota));
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/dipc", r), 0);
    }
    std::string aliquota(char codice, const char* aliquotaRiga = "0") {
        char a[7] = {};
        sbAliquotaTFR(ctx.busta(), 2024, DIPENDENTE, 2024, codice,
                      decimaleSalvato(aliquotaRiga).data(), a);
        return core::Dec::carica(a, 7).testo(2);
    }

    testing::RadiceTemporanea radice;
    prova::Contesto ctx;
};

TEST_F(AliquotaTFR, DaDoveVieneLAliquota) {
    // Nothing on file: the first bracket of the tax year.
    EXPECT_EQ(aliquota('1'), "23.00");
    // The employee's own rate of the C data.
    datiC("24.50");
    EXPECT_EQ(aliquota('1'), "24.50");
    // A liquidation of an earlier employment (hired in 2015) does not count; one of this
    // employment last year does, and one of this year comes before it.
    liquidazione(2024, 1, 2015, "29.10");
    EXPECT_EQ(aliquota('1'), "24.50");
    liquidazione(2023, 6, 2021, "26.54");
    EXPECT_EQ(aliquota('1'), "26.54");
    liquidazione(2024, 2, 2021, "27.02");
    EXPECT_EQ(aliquota('1'), "27.02");
    // Subjection '6': the item's own rate.
    EXPECT_EQ(aliquota('6', "30"), "30.00");
    // Without the tax year's table and anything on file the rate is 0.
    EXPECT_EQ(
        [&] {
            char a[7] = {};
            sbAliquotaTFR(ctx.busta(), 2024, DIPENDENTE + 1, 2023, '1', decimaleSalvato("0").data(),
                          a);
            return core::Dec::carica(a, 7).testo(2);
        }(),
        "0.00");
}

TEST_F(AliquotaTFR, RitenutaSullIndennitaDiPreavviso) {
    // 1,500.00 of notice at the liquidation's 26.54 %: 398.10.
    liquidazione(2024, 2, 2021, "26.54");
    char ritenuta[7] = {};
    sbRitenutaAltraIndennita(ritenuta, ctx.busta(), 2024, DIPENDENTE, 2024,
                             decimaleSalvato("1500").data(), '1', decimaleSalvato("0").data());
    EXPECT_EQ(core::Dec::carica(ritenuta, 7).testo(2), "398.10");
    // 1,234.57 at the first bracket's 23 % of an employee without liquidation: 283.95.
    sbRitenutaAltraIndennita(ritenuta, ctx.busta(), 2024, DIPENDENTE + 1, 2024,
                             decimaleSalvato("1234.57").data(), '1', decimaleSalvato("0").data());
    EXPECT_EQ(core::Dec::carica(ritenuta, 7).testo(2), "283.95");
}

}  // namespace
}  // namespace kal::payslip
