// The arrears of the 50 % reduction of 2022: the months before October inside the reduction
// period are paid back on the November payslip as item 10511, one amount per month in the S data,
// from the payslips of this employment and of the one taken over by direct transfer; once paid,
// never again.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/contributi/arretrati_riduzione_50.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipf.hpp"
#include "platform/descriptors/pag/dipprec.hpp"
#include "platform/descriptors/pag/ditte.hpp"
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
namespace cb = pds::cbuste;
namespace dp = pds::dipprec;
namespace rcb = pds::riga_causale_busta;
using testing::dec;

constexpr int DIPENDENTE = 12;
constexpr int DIPENDENTE_ALTRA_DITTA = 30;
constexpr int ALTRA_DITTA = 2;

// An earlier payslip of 2022 as stored: kind, month, its base and withholding at the employee's
// 9.19 %, and its pay items with their amounts.
struct BustaArchiviata {
    int ditta;
    int dipendente;
    int mese;
    char genere;
    const char* imponibile;
    const char* ritenute;
    std::vector<std::pair<int, const char*>> causali;
};

class ArretratiRiduzione50 : public ::testing::Test {
  protected:
    ArretratiRiduzione50() : sBuste_(4096, '\0') {
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        valoriModulo().flagValuta = 1;
        prova::scriviDefinizioni({prova::definizione(10453, "      ", '-', 'M'),
                                  prova::definizione(10510, "      ", '+', 'M'),
                                  prova::definizione(10511, "      ", '+', 'M')});
        testing::creaArchivio("tabae", "/usr/pag/base/tabae");
        testing::creaArchivio("dipf", "/usr/pag/0001/dipf");
        for (int d : {1, ALTRA_DITTA})
            for (const char* a : {"buste", "abuste", "cbuste"}) {
                char p[40];
                std::snprintf(p, sizeof p, "/usr/pag/%04d/%s", d, a);
                testing::creaArchivio(a, p);
            }
        pds::setIntero(ctx_->recordDitta, pds::ditte::DT_DITTA, 1);
        pds::setIntero(ctx_->anagraficaDipendente, pds::dip::DIP_NUMERO, DIPENDENTE);
        pds::setIntero(ctx_->anagraficaDipendente, pds::dip::DIP_ANNO, 2022);
        ctx_->datiSBuste = sBuste_.data();
        // The reduction period of the F data: 1 February 2022 to 31 January 2023.
        pds::Record f(pds::dipf::tracciato);
        f.setTesto(pds::dipf::DF_TIPO, "A");
        f.setIntero(pds::dipf::DF_NUMERO, DIPENDENTE);
        f.setIntero(pds::dipf::DF_ANNO, 2022);
        pds::setData(f.dati(), pds::dipf::DF_DATA_ELAM, core::numeroGiorno(2022, 2, 1));
        pds::setData(f.dati(), pds::dipf::DF_DATA_FINE, core::numeroGiorno(2023, 1, 31));
        EXPECT_EQ(testing::aggiungiRecord("/usr/pag/0001/dipf", f.immagine()), 0);
    }
    ~ArretratiRiduzione50() override { valoriModulo().flagValuta = 0; }

    void archivia(const BustaArchiviata& a) {
        char percorso[40];
        std::snprintf(percorso, sizeof percorso, "/usr/pag/%04d/buste", a.ditta);
        pds::Record b(bu::tracciato);
        b.setTesto(bu::BU_TIPO, "B");
        b.setIntero(bu::BU_ANNO, 2022);
        b.setIntero(bu::BU_DIPENDENTE, a.dipendente);
        b.setIntero(bu::BU_MESE, a.mese);
        pds::setLettera(b.dati(), bu::BU_GENERE, a.genere);
        pds::setData(b.dati(), bu::BU_PERIODO_INIZIO, core::numeroGiorno(2022, a.mese, 1));
        pds::setDec(b.dati(), bu::BU_IMPONIBILE_PREVIDENZIALE, dec(a.imponibile));
        pds::setDec(b.dati(), bu::BU_IMPONIBILE_PREVIDENZIALE_NON_ARROTONDATO, dec(a.imponibile));
        pds::setDec(b.dati(), bu::BU_RITENUTE_INPS, dec(a.ritenute));
        pds::setDec(b.dati(), bu::BU_ALIQUOTA, dec("9.19"));
        ASSERT_EQ(testing::aggiungiRecord(percorso, b.immagine()), 0);
        std::vector<char> nc(4096, '\0');
        ASSERT_EQ(labor::files::fnLAVAccessoDatiNuovoConguaglioWithPathNameW32(b.dati(), nc.data(),
                                                                               3, a.ditta, 0),
                  0);
        if (a.causali.empty()) return;
        std::snprintf(percorso, sizeof percorso, "/usr/pag/%04d/cbuste", a.ditta);
        pds::Record c(cb::tracciato);
        c.setTesto(cb::CB_TIPO, "C");
        c.setIntero(cb::CB_ANNO, 2022);
        c.setIntero(cb::CB_DIPENDENTE, a.dipendente);
        c.setIntero(cb::CB_MESE, a.mese);
        pds::setLettera(c.dati(), cb::CB_GENERE, a.genere);
        for (std::size_t i = 0; i < a.causali.size(); ++i) {
            pds::setIntero(c.dati(), cb::CB_CODICE, a.causali[i].first, static_cast<int>(i));
            pds::setDec(c.dati(), cb::CB_IMPORTO, dec(a.causali[i].second), static_cast<int>(i));
        }
        ASSERT_EQ(testing::aggiungiRecord(percorso, c.immagine()), 0);
    }
    // The TFR payslip of 15 July 2022: 1,000.00 of pay items subject to contributions, at the
    // employee's 9.19 %.
    void bustaTFRLuglio() {
        pds::Record b(bu::tracciato);
        b.setTesto(bu::BU_TIPO, "B");
        b.setIntero(bu::BU_ANNO, 2022);
        b.setIntero(bu::BU_DIPENDENTE, DIPENDENTE);
        b.setIntero(bu::BU_MESE, 7);
        pds::setLettera(b.dati(), bu::BU_GENERE, 'L');
        pds::setData(b.dati(), bu::BU_PERIODO_INIZIO, core::numeroGiorno(2022, 7, 15));
        pds::setData(b.dati(), bu::BU_DATA_CIL, core::numeroGiorno(2022, 7, 15));
        pds::setDec(b.dati(), bu::BU_IMPONIBILE_PREVIDENZIALE_CAUSALI_L, dec("1000"));
        pds::setDec(b.dati(), bu::BU_ALIQUOTA_DIPENDENTE_L, dec("9.19"));
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", b.immagine()), 0);
    }
    // He came on 1 May 2022 from company 0002 by direct transfer, where he was employee 30.
    void passaggioDiretto() {
        testing::creaArchivio("dipprec", "/usr/pag/0001/dipprec");
        pds::Record p(dp::tracciato);
        p.setTesto(dp::DPR_TIPO, "N");
        p.setIntero(dp::DPR_ANNO, 2022);
        p.setIntero(dp::DPR_DIPENDENTE, DIPENDENTE);
        p.setIntero(dp::DPR_PROGRESSIVO, 1);
        p.setTesto(dp::DPR_PASSAGGIO_DIRETTO, "S");
        p.setIntero(dp::DPR_ALTRA_AZIENDA, ALTRA_DITTA);
        p.setIntero(dp::DPR_ALTRO_DIPENDENTE, DIPENDENTE_ALTRA_DITTA);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/dipprec", p.immagine()), 0);
    }
    // The year's payslips: March and April in the other company (April already reduced), May
    // with the relief item 10453 of 16.00, June with one of 100.00, July with its TFR payslip.
    void anno(const std::vector<std::pair<int, const char*>>& causaliAgosto = {}) {
        passaggioDiretto();
        archivia({ALTRA_DITTA, DIPENDENTE_ALTRA_DITTA, 3, 'B', "2000", "183.80", {}});
        archivia(
            {ALTRA_DITTA, DIPENDENTE_ALTRA_DITTA, 4, 'B', "2000", "91.90", {{10510, "91.90"}}});
        archivia({1, DIPENDENTE, 5, 'B', "2000", "183.80", {{10453, "16"}}});
        archivia({1, DIPENDENTE, 6, 'B', "2000", "183.80", {{10453, "100"}}});
        archivia({1, DIPENDENTE, 7, 'B', "2000", "183.80", {}});
        bustaTFRLuglio();
        archivia({1, DIPENDENTE, 8, 'B', "0", "0", causaliAgosto});
    }
    // The payslip in work: November 2022, of the kind given (number 0).
    void calcola(char genere, char soloAggiuntiva = ' ') {
        char* b = ctx_.busta();
        pds::setIntero(b, bu::BU_ANNO, 2022);
        pds::setIntero(b, bu::BU_MESE, 11);
        pds::setIntero(b, bu::BU_DIPENDENTE, DIPENDENTE);
        pds::setLettera(b, bu::BU_GENERE, genere);
        pds::setLettera(b, bu::BU_BASE_N, soloAggiuntiva);
        EXPECT_EQ(sbArretratiRiduzione50(ctx_.get(), ctx_->recordDitta, ctx_->anagraficaDipendente,
                                         b, ctx_->altriDatiBusta),
                  0);
    }
    std::string voce(int codice) {
        for (int n = 0; n < riga_causale::NUMERO_RIGHE && codiceRiga(ctx_.get(), n) != 0; ++n)
            if (codiceRiga(ctx_.get(), n) == codice)
                return testing::importo(riga(ctx_.get(), n), rcb::RCB_IMPORTO);
        return "";
    }
    std::string mese(int m) {
        return testing::importo(sBuste_.data(), pds::sbuste::SB_ARRETRATI_MESE, m - 1);
    }

    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
    std::vector<char> sBuste_;
};

TEST_F(ArretratiRiduzione50, MesePerMeseSullaBustaDiNovembre) {
    anno();
    calcola('B');
    // The employee's rate 9.19 halved: 4.595 %. On a base of 2,000.00 the month's reduction is
    // 2,000.00 x 4.595 % = 91.90.
    //   March (other company): 91.90;
    //   April: carries item 10510 already, nothing;
    //   May: relief 16.00, net deductions 183.80 - 16.00 = 167.80, above 91.90: 91.90;
    //   June: relief 100.00, net deductions 183.80 - 100.00 = 83.80, below 91.90: 83.80;
    //   July: 91.90 + its TFR payslip 1,000.00 x 4.595 % = 45.95: 137.85;
    //   August: no base, nothing; October is the month's own reduction, not walked.
    struct Caso {
        int mese;
        const char* importo;
    } casi[] = {{2, "0.00"},   {3, "91.90"}, {4, "0.00"},  {5, "91.90"}, {6, "83.80"},
                {7, "137.85"}, {8, "0.00"},  {10, "0.00"}, {11, "0.00"}};
    for (const Caso& c : casi)
        EXPECT_EQ(mese(c.mese), c.importo) << "mese " << c.mese;
    // 91.90 + 91.90 + 83.80 + 137.85 = 405.45.
    EXPECT_EQ(voce(10511), "405.45");
}

TEST_F(ArretratiRiduzione50, GiaPagatiNonSiPaganoDiNuovo) {
    // A walked payslip that carries item 10511 already: no item and no monthly amounts.
    anno({{10511, "120"}});
    prova::riga(ctx_.get(), 0, 'C', 10511);
    calcola('B');
    EXPECT_EQ(voce(10511), "");
    EXPECT_EQ(mese(3), "0.00");
}

TEST_F(ArretratiRiduzione50, GiaPagatiNelRapportoPrecedente) {
    // The earlier employment's payslip of August carries item 10511: nothing is paid here.
    anno();
    archivia({ALTRA_DITTA, DIPENDENTE_ALTRA_DITTA, 8, 'B', "0", "0", {{10511, "120"}}});
    calcola('B');
    EXPECT_EQ(voce(10511), "");
}

TEST_F(ArretratiRiduzione50, AggiuntivaDelMeseGiaPagatoSullaPrincipale) {
    anno();
    archivia({1, DIPENDENTE, 11, 'B', "2000", "91.90", {{10510, "91.90"}, {10511, "405.45"}}});
    calcola('A', 'N');
    EXPECT_EQ(voce(10511), "");
    EXPECT_EQ(mese(3), "0.00");
}

TEST_F(ArretratiRiduzione50, NeFuoriDal2022NeSuUnaBustaSecondaria) {
    anno();
    // An additional payslip that is not paid alone.
    calcola('A', ' ');
    EXPECT_EQ(voce(10511), "");
    // A 2023 payslip.
    pds::setIntero(ctx_.busta(), bu::BU_ANNO, 2023);
    pds::setIntero(ctx_.busta(), bu::BU_MESE, 1);
    pds::setLettera(ctx_.busta(), bu::BU_GENERE, 'B');
    EXPECT_EQ(sbArretratiRiduzione50(ctx_.get(), ctx_->recordDitta, ctx_->anagraficaDipendente,
                                     ctx_.busta(), ctx_->altriDatiBusta),
              0);
    EXPECT_EQ(voce(10511), "");
}

}  // namespace
}  // namespace kal::payslip
