// The earlier employments of the year as the tax of the year takes them in: taxable amount and
// IRPEF withheld, the same-sheet employment kept apart, transfers and certification-only records
// left out.

#include <gtest/gtest.h>

#include <string>

#include "payslip_engine/imposta/imponibili_rapporti_precedenti.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipprec.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/labor/rapporti_precedenti.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace dp = pds::dipprec;
namespace di = pds::dip;
using core::Dec;
using testing::dec;

constexpr int DIPENDENTE = 12;

// An earlier employment of employee 12 in 2024.
struct Rapporto {
    const char* imponibile;
    const char* ritenute;
    char tipo = ' ';       // '4' its figures are on this company's sheet
    char passaggio = ' ';  // 'S' direct transfer
    char soloCud = ' ';    // 'S' kept for the certification only
};

class ImponibiliRapportiPrecedentiTest : public ::testing::Test {
  protected:
    void SetUp() override {
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        testing::creaArchivio("dipprec", "/usr/pag/0001/dipprec");
        pds::Record n(di::tracciato);
        numerica_ = n.immagine();
        pds::setLettera(numerica_.data(), di::DIP_TIPO, 'N');
        pds::setIntero(numerica_.data(), di::DIP_NUMERO, DIPENDENTE);
        pds::setIntero(numerica_.data(), di::DIP_ANNO, 2024);
        altri_.assign(2048, ' ');
    }
    void TearDown() override { env::impostaCartellaCorrente(""); }
    void aggiungi(int progressivo, const Rapporto& r, int anno = 2024) {
        pds::Record d(dp::tracciato);
        d.setTesto(dp::DPR_TIPO, "N");
        d.setIntero(dp::DPR_ANNO, anno);
        d.setIntero(dp::DPR_DIPENDENTE, DIPENDENTE);
        d.setIntero(dp::DPR_PROGRESSIVO, progressivo);
        d.setDec(dp::DPR_IMPONIBILE_FISCALE, dec(r.imponibile));
        d.setDec(dp::DPR_RITENUTE_IRPEF, dec(r.ritenute));
        d.setTesto(dp::DPR_TIPO_RAPPORTO, std::string(1, r.tipo));
        d.setTesto(dp::DPR_PASSAGGIO_DIRETTO, std::string(1, r.passaggio));
        d.setTesto(dp::DPR_SOLO_CERTIFICAZIONE, std::string(1, r.soloCud));
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/dipprec", d.immagine()), 0);
    }
    // "taxable tax / same-sheet taxable same-sheet tax", after the reading's result.
    std::string leggi(int* esito = nullptr, int ditta = 1) {
        char a[7], b[7], c[7], d[7];
        dec("99.99").salva(a, 7);
        dec("99.99").salva(b, 7);
        Dec{}.salva(c, 7);
        Dec{}.salva(d, 7);
        const int e =
            fnLeggiImponibiliDipPrec(numerica_.data(), ditta, altri_.data(), {a, b, c, d});
        if (esito != nullptr) *esito = e;
        auto t = [](const char* x) { return Dec::carica(x, 7).testo(2); };
        return t(a) + " " + t(b) + " / " + t(c) + " " + t(d);
    }
    testing::RadiceTemporanea radice_;
    std::string numerica_, altri_;
};

TEST_F(ImponibiliRapportiPrecedentiTest, TotaliDellAnnoDegliAltriRapporti) {
    // January-February at another employer (4,850.00 taxed, 1,012.40 withheld), a rehiring whose
    // figures are on this company's sheet (2,100.00, 410.30), a direct transfer and a record kept
    // for the certification only, which enter no figure; another year's employment neither.
    aggiungi(1, {"4850.00", "1012.40"});
    aggiungi(2, {"2100.00", "410.30", '4'});
    aggiungi(3, {"3600.00", "790.00", ' ', 'S'});
    aggiungi(4, {"1500.00", "320.00", ' ', ' ', 'S'});
    aggiungi(1, {"9000.00", "2100.00"}, 2023);
    int esito = 0;
    EXPECT_EQ(leggi(&esito), "4850.00 1422.70 / 2100.00 410.30");
    EXPECT_EQ(esito, 4);
    // Without the substitute tax on the payslip the same-sheet employment counts with the others.
    pds::setLettera(altri_.data(), pds::abuste::AB_RECUPERO_L, 'X');
    EXPECT_EQ(leggi(), "6950.00 1422.70 / 0.00 0.00");
}

TEST_F(ImponibiliRapportiPrecedentiTest, SenzaRapportiOArchivioTotaliAZero) {
    int esito = 0;
    EXPECT_EQ(leggi(&esito), "0.00 0.00 / 0.00 0.00");
    EXPECT_EQ(esito, 0);
    // A company without the archive: the totals are cleared and the failure is the result.
    radice_.cartellaDati("/usr/pag/0002");
    EXPECT_EQ(leggi(&esito, 2), "0.00 0.00 / 0.00 0.00");
    EXPECT_EQ(esito, labor::svc5::DIPPREC_ARCHIVIO_ASSENTE);
}

}  // namespace
}  // namespace kal::payslip
