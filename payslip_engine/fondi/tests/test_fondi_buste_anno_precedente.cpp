// The previous year's payslips month by month for the recomputation of that year's adjustment:
// each month's taxable income (the base payslip's less December's fringe-benefit recovery, plus
// the additional payslips') and the contributions to bilateral bodies, the assistance fund and the
// managers' sector funds that stayed out of it.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/fondi/fondi_buste_anno_precedente.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/enbilbus.hpp"
#include "platform/descriptors/pag/tabae.hpp"
#include "platform/descriptors/pag/tabebi.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/descriptors/pag/tcoass.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/labor/enti_bilaterali.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/date_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace cb = pds::cbuste;
namespace en = pds::enbilbus;
namespace eb = pds::tabebi;
namespace ta = pds::tcoass;
namespace tb = pds::tabae;
namespace tq = pds::tabqu;
using testing::dec;

constexpr int DIPENDENTE = 12;
constexpr int FONDO_ASSISTENZA = 3;
constexpr int QUALIFICA_DIRIGENTE = 40;
constexpr int SETTORE = 12;

class FondiBusteAnnoPrecedente : public ::testing::Test {
  protected:
    void SetUp() override {
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        valoriModulo().flagValuta = 1;
        for (const char* a : {"buste", "abuste", "cbuste", "enbilbus"})
            testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        for (const char* a : {"tabebi", "tcoass", "tabqu", "tabae"})
            testing::creaArchivio(a, std::string("/usr/pag/base/") + a);
        pds::setIntero(ditta_.data(), pds::ditte::DT_DITTA, 1);
        // The payslip in work: January 2024, recomputing 2023.
        corrente_ = payslip(2024, 1, 'B', "1816.20");
    }
    void TearDown() override {
        valoriModulo().flagValuta = 0;
        env::impostaCartellaCorrente("");
    }

    std::vector<char> payslip(int anno, int mese, char genere, const char* imponibile,
                              bool datiBusta = true, int qualifica = 0) {
        std::vector<char> b(2048, '\0');
        pds::setTesto(b.data(), bu::BU_TIPO, "B");
        pds::setIntero(b.data(), bu::BU_ANNO, anno);
        pds::setIntero(b.data(), bu::BU_DIPENDENTE, DIPENDENTE);
        pds::setIntero(b.data(), bu::BU_MESE, mese);
        pds::setLettera(b.data(), bu::BU_GENERE, genere);
        pds::setData(b.data(), bu::BU_DATA, testing::giorno(anno, mese, 28));
        pds::setDec(b.data(), bu::BU_IMPONIBILE_IRPEF, dec(imponibile));
        pds::setIntero(b.data(), bu::BU_QUALIFICA, qualifica);
        pds::setIntero(b.data(), bu::BU_SETTORE, qualifica != 0 ? SETTORE : 0);
        EXPECT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", std::string(b.data(), 2048)), 0);
        if (datiBusta) {
            std::vector<char> nc(2048, '\0');
            EXPECT_EQ(labor::files::fnLAVAccessoDatiNuovoConguaglioW32(b.data(), nc.data(), 3, 0),
                      0);
            std::vector<char> ad(2048, '\0');
            EXPECT_EQ(labor::files::fnLAVAccessoAltriDatiBustaW32(b.data(), ad.data(), 3, 0), 0);
        }
        return b;
    }
    void riga(const std::vector<char>& b, int ente, const char* azienda, const char* dedotto) {
        std::string r(labor::bilaterali::LUNGHEZZA_RIGA_ENTE, '\0');
        std::copy_n(b.data(), 10, r.data());
        pds::setIntero(r, en::EN_DITTA, 1);
        pds::setIntero(r, en::EN_CODICE_ENTE, ente);
        pds::setDec(r, en::EN_TOTALE_AZIENDA, dec(azienda));
        pds::setDec(r, en::EN_TOTALE_DIPENDENTE, dec("4"));
        pds::setDec(r, en::EN_DEDOTTO_IRPEF, dec(dedotto));
        ASSERT_EQ(labor::bilaterali::fnScriviRigaENBILBUS_W32(1, r.data()), 0);
    }
    void ente(int codice, char versato, char dedotto) {
        std::string r(static_cast<std::size_t>(eb::tracciato.lunghezza), '\0');
        pds::setLettera(r, eb::EB_TIPO, 'E');
        pds::setIntero(r, eb::EB_CODICE, codice);
        pds::setLettera(r, eb::EB_AZIENDA_NEL_VERSATO, versato);
        pds::setLettera(r, eb::EB_AZIENDA_NEL_DEDOTTO, dedotto);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabebi", r), 0);
    }
    std::string totali() {
        char imponibile[7] = {};
        char contributi[7] = {};
        sbTotaleFondiBusteAnnoPrecedente(corrente_.data(), imponibile, contributi, ditta_.data());
        return Dec(imponibile) + " " + Dec(contributi);
    }
    static std::string Dec(const char* x) { return core::Dec::carica(x, 7).testo(2); }

    testing::RadiceTemporanea radice_;
    std::vector<char> ditta_ = std::vector<char>(2048, '\0');
    std::vector<char> corrente_;
};

// A clerk's 2023: twelve base payslips of 1,816.20 (2,000.00 less INPS 9.19 %) and December's
// 13th month of 1,816.20 on its own payslip; December's base payslip recovered a 50.00 fringe
// benefit (item 10525). Taxable: 13 x 1,816.20 - 50.00 = 23,560.60.
// Each base payslip has two bilateral rows: body 1, counted as paid, employer 10.00 and deducted
// 2.00; body 2, with no mark, employer 7.00 (left out) and deducted 1.00: 13.00 a payslip. July's
// new-adjustment data are missing: its rows are left out, its taxable income stays. December's
// assistance fund counts its company amount as deducted: 15.00 + employee 5.00.
//   contributions: 11 x 13.00 + 20.00 = 163.00.
// The 2024 payslip in work is not part of the year.
TEST_F(FondiBusteAnnoPrecedente, ImponibileEContributiMesePerMese) {
    ente(1, 'S', ' ');
    ente(2, ' ', ' ');
    std::string fondo(2048, '\0');
    pds::setLettera(fondo, ta::TA_TIPO, 'A');
    pds::setIntero(fondo, ta::TA_CODICE, FONDO_ASSISTENZA);
    pds::setLettera(fondo, ta::TA_AZIENDA_NEL_DEDOTTO, 'S');
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tcoass", fondo), 0);
    for (int mese = 1; mese <= 12; ++mese) {
        const std::vector<char> b = payslip(2023, mese, 'B', "1816.20", mese != 7);
        riga(b, 1, "10", "2");
        riga(b, 2, "7", "1");
        if (mese == 12) {
            std::vector<char> nc(2048, '\0');
            pds::setIntero(nc.data(), ab::AB_CHIAVE_TCOASS, FONDO_ASSISTENZA);
            pds::setDec(nc.data(), ab::AB_IMPONIBILE_ASSISTENZA, dec("15"));
            pds::setDec(nc.data(), ab::AB_ULTERIORE_ASSISTENZA, dec("5"));
            ASSERT_EQ(labor::files::fnLAVAccessoDatiNuovoConguaglioW32(b.data(), nc.data(), 3, 0),
                      0);
            std::string voci(static_cast<std::size_t>(cb::tracciato.lunghezza), '\0');
            std::copy_n(b.data(), 10, voci.data());
            pds::setLettera(voci, cb::CB_TIPO, 'C');
            pds::setIntero(voci, cb::CB_CODICE, 10525, 0);
            pds::setDec(voci, cb::CB_TARIFFA, dec("50"), 0);
            ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/cbuste", voci), 0);
        }
    }
    payslip(2023, 12, 'A', "1816.20");
    EXPECT_EQ(totali(), "23560.60 163.00");
}

// A manager's June 2023 payslip with two funds of the sector table: the first counts the company
// amount as paid (employee 48.00 + company 150.00); the second is marked as never deducted, so
// only the employee's 30.00 counts although its company amount (90.00) is marked as deducted.
// A qualification outside the managers' category takes none of them.
TEST_F(FondiBusteAnnoPrecedente, FondiDirigentiDellaTabellaSettore) {
    for (const char categoria : {'D', 'I'}) {
        SCOPED_TRACE(categoria);
        testing::creaArchivio("buste", "/usr/pag/0001/buste");
        testing::creaArchivio("abuste", "/usr/pag/0001/abuste");
        testing::creaArchivio("tabqu", "/usr/pag/base/tabqu");
        testing::creaArchivio("tabae", "/usr/pag/base/tabae");
        pds::Record q(tq::tracciato);
        q.setTesto(tq::TQ_TIPO, "2");
        q.setIntero(tq::TQ_CODICE, QUALIFICA_DIRIGENTE);
        pds::setData(q.dati(), tq::TQ_DATA_PERIODO, testing::giorno(2010, 1, 1));
        q.setTesto(tq::TQ_70, std::string(1, categoria) + "2");
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabqu", q.immagine()), 0);
        std::string s(static_cast<std::size_t>(tb::tracciato.lunghezza), '\0');
        pds::setLettera(s, tb::TB_TIPO, 'B');
        pds::setIntero(s, tb::TB_SETTORE, SETTORE);
        pds::setTesto(s, tb::TB_B_DESCRIZIONE_RITENUTA, "Fasi", 0);
        pds::setLettera(s, tb::TB_B_AZIENDA_NEL_VERSATO, 'S', 0);
        pds::setTesto(s, tb::TB_B_DESCRIZIONE_RITENUTA, "Fasdac", 1);
        pds::setLettera(s, tb::TB_B_MAI_DEDOTTO, 'S', 1);
        pds::setLettera(s, tb::TB_B_AZIENDA_NEL_DEDOTTO, 'S', 1);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabae", s), 0);
        const std::vector<char> b = payslip(2023, 6, 'B', "5000", true, QUALIFICA_DIRIGENTE);
        std::vector<char> ad(2048, '\0');
        pds::setDec(ad.data(), ab::AB_QUOTA_DIPENDENTE_FONDO_DIRIGENTI, dec("48"), 0);
        pds::setDec(ad.data(), ab::AB_IMPONIBILE_ALIQUOTA, dec("150"), 0);
        pds::setDec(ad.data(), ab::AB_QUOTA_DIPENDENTE_FONDO_DIRIGENTI, dec("30"), 1);
        pds::setDec(ad.data(), ab::AB_IMPONIBILE_ALIQUOTA, dec("90"), 1);
        ASSERT_EQ(labor::files::fnLAVAccessoAltriDatiBustaW32(b.data(), ad.data(), 3, 0), 0);
        EXPECT_EQ(totali(), categoria == 'D' ? "5000.00 228.00" : "5000.00 0.00");
    }
}

}  // namespace
}  // namespace kal::payslip
