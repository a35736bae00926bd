// The solidarity-fund days of the half-years: the CIGFI items of the employee's payslips whose
// event is a fund event (type 10) of a bilateral solidarity fund count the days of their period
// left without deductions, less the unpaid-leave days of the attendance sheet when the company
// subtracts them; September's periods go to the second half-year.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "payslip_engine/contesto/archivi_lavoro.hpp"
#include "payslip_engine/contesto/ev_cig_busta.hpp"
#include "payslip_engine/contributi/fondo_solidarieta_semestri.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/evcigbs.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/descriptors/pag/fonsol.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/isam.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace cb = pds::cbuste;
namespace dt = pds::ditte;
namespace eb = pds::evcigbs;
namespace fs = pds::fonsol;
namespace pr = pds::pres;

constexpr int CIGFI = 620;
constexpr int CIGFI_2 = 621;
constexpr int CIGOR = 601;
constexpr int FONDO = 10018;
constexpr int ASPETTATIVA = 30;
constexpr int DIPENDENTE = 12;

class GiorniFondoSolidarieta : public ::testing::Test {
  protected:
    void SetUp() override {
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        prova::scriviDefinizioni({prova::definizione(CIGFI, "CIGFI"),
                                  prova::definizione(CIGFI_2, "CIGFI"),
                                  prova::definizione(CIGOR, "CIGOR")});
        testing::creaArchivio("buste", "/usr/pag/0001/buste");
        testing::creaArchivio("cbuste", "/usr/pag/0001/cbuste");
        ASSERT_GT(fnPathArchivioEvCigBs(1, evcigbs_), 0);
        ASSERT_EQ(fnCreaArchivioEvCigBs(evcigbs_), 1);
        fondo("FSBA - Fondo bilaterale artigianato");
        pds::recordVuoto(dt::tracciato, ditta_.data());
        pds::setIntero(ditta_.data(), dt::DT_DITTA, 1);
        pds::setIntero(ditta_.data(), dt::DT_FONDO_SOLIDARIETA, FONDO);
    }
    void TearDown() override { env::impostaCartellaCorrente(""); }

    static void ricrea(const char* layout, const std::string& percorso) {
        isam::rilasciaArchivio(env::percorsoReale(percorso).c_str());
        testing::creaArchivio(layout, percorso);
    }
    void fondo(const std::string& descrizione) {
        ricrea("fonsol", "/usr/pag/base/fonsol");
        pds::Record f(fs::tracciato);
        f.setTesto(fs::FS_TIPO, "F");
        f.setIntero(fs::FS_CODICE, FONDO);
        f.setTesto(fs::FS_DESCRIZIONE, descrizione);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/fonsol", f.immagine()), 0);
    }

    // The stored base payslip of `mese` 2020: its period, its deduction days, its items and the
    // CIG kind of each item's event link.
    std::string busta(int mese, int giorniDetrazione, const std::vector<std::pair<int, int>>& voci,
                      int dipendente = DIPENDENTE) {
        pds::Record b(bu::tracciato);
        b.setTesto(bu::BU_TIPO, "B");
        b.setIntero(bu::BU_ANNO, 2020);
        b.setIntero(bu::BU_DIPENDENTE, dipendente);
        b.setIntero(bu::BU_MESE, mese);
        b.setTesto(bu::BU_GENERE, "B");
        pds::setData(b.dati(), bu::BU_PERIODO_INIZIO, core::numeroGiorno(2020, mese, 1));
        pds::setData(b.dati(), bu::BU_PERIODO_FINE,
                     core::numeroGiorno(2020, mese, core::giorniNelMese(2020, mese)));
        pds::setIntero(b.dati(), bu::BU_GIORNI_DETRAZIONE, giorniDetrazione);
        EXPECT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", b.immagine()), 0);
        std::string causali = b.immagine();
        causali.resize(static_cast<std::size_t>(cb::tracciato.lunghezza), '\0');
        pds::setLettera(causali.data(), cb::CB_TIPO, 'C');
        int i = 0;
        for (const auto& [codice, tipoCig] : voci) {
            pds::setIntero(causali.data(), cb::CB_CODICE, codice, i);
            std::vector<char> legame(DIMENSIONE_RECORD, '\0');
            sbChiaveEvCigBs(b.dati(), legame.data());
            pds::setIntero(legame.data(), eb::EB_TIPO_CIG, tipoCig);
            pds::setIntero(legame.data(), eb::EB_PROGRESSIVO, ++i);
            pds::setIntero(legame.data(), eb::EB_EVENTO, i);
            pds::setIntero(legame.data(), eb::EB_CAUSALE, codice);
            EXPECT_EQ(fnScriviRecordEvCigBs(evcigbs_, legame.data()), 0);
        }
        EXPECT_EQ(testing::aggiungiRecord("/usr/pag/0001/cbuste", causali), 0);
        return b.immagine();
    }

    // Unpaid leave on the attendance sheet on the given days of April 2020, with the hours of the
    // day.
    void aspettativa(const std::vector<int>& giorni, const char* ore = "0",
                     int dipendente = DIPENDENTE) {
        ricrea("eventi", "/usr/pag/base/eventi");
        pds::Record e(pds::eventi::tracciato);
        e.setTesto(pds::eventi::EV_TIPO, "A");
        e.setIntero(pds::eventi::EV_CODICE, ASPETTATIVA);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/eventi", e.immagine()), 0);
        ricrea("pres", "/usr/pag/0001/pres");
        for (const int g : giorni) {
            pds::Record p(pr::tracciato);
            p.setTesto(pr::PR_TIPO, "A");
            p.setIntero(pr::PR_ANNO, 2020);
            p.setIntero(pr::PR_MESE, 4);
            p.setIntero(pr::PR_GIORNO, g);
            p.setIntero(pr::PR_DIPENDENTE, dipendente);
            pds::setDec(p.dati(), pr::PR_ORE, testing::dec(ore));
            pds::setIntero(p.dati(), pr::PR_EVENTO, ASPETTATIVA, 0);
            pds::setTesto(p.dati(), pr::PR_MARCA_EVENTO, "ASP", 0);
            ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/pres", p.immagine()), 0);
        }
    }

    testing::RadiceTemporanea radice_{true};
    std::vector<char> ditta_ = std::vector<char>(2048, '\0');
    char evcigbs_[LUNGHEZZA_PERCORSO] = {};
};

// One item of an April payslip with 10 deduction days over its 30: 20 fund days, when the item
// is a CIGFI of a type-10 event and the fund is a bilateral solidarity fund.
TEST_F(GiorniFondoSolidarieta, GiorniDiUnaVoce) {
    struct Caso {
        const char* nome;
        int mese, giorniDetrazione, causale, tipoCig;
        const char* descrizioneFondo;
        char sottraeAssenze;
        bool conSecondo;
        int risposta, primo, secondo;
    } casi[] = {
        {"FSBA, aprile", 4, 10, CIGFI, 10, "FSBA - Fondo artigianato", ' ', true, 1, 20, 0},
        {"descrizione in minuscolo", 4, 10, CIGFI, 10, "fondo fsba", ' ', true, 1, 20, 0},
        {"evento di CIG ordinaria", 4, 10, CIGFI, 1, "FSBA", ' ', true, 0, 0, 0},
        {"voce CIGOR", 4, 10, CIGOR, 10, "FSBA", ' ', true, 0, 0, 0},
        {"fondo non bilaterale", 4, 10, CIGFI, 10, "FIS - Integrazione salariale", ' ', true, 1, 0,
         0},
        {"settembre: secondo semestre", 9, 0, CIGFI, 10, "FSBA", ' ', true, 1, 0, 30},
        {"settembre senza secondo totale", 9, 0, CIGFI, 10, "FSBA", ' ', false, 1, 0, 0},
        {"piu' giorni di detrazione del periodo", 4, 31, CIGFI, 10, "FSBA", ' ', true, 1, 0, 0},
        // Three days of unpaid leave on the sheet of a company that subtracts them.
        {"aspettativa sottratta", 4, 10, CIGFI, 10, "FSBA", 'S', true, 1, 17, 0},
        {"aspettativa non sottratta", 4, 10, CIGFI, 10, "FSBA", ' ', true, 1, 20, 0},
    };
    int dipendente = DIPENDENTE;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        ++dipendente;
        fondo(c.descrizioneFondo);
        aspettativa({6, 7, 8}, "0", dipendente);
        pds::setLettera(ditta_.data(), dt::DT_CONTRIBUTI_ENTI_BASE_PROPRIA, c.sottraeAssenze);
        const std::string b =
            busta(c.mese, c.giorniDetrazione, {{c.causale, c.tipoCig}}, dipendente);
        int primo = 0, secondo = 0;
        EXPECT_EQ(fnGiorniFondoSolidarietaCausale(ditta_.data(), b.data(), c.causale, &primo,
                                                  c.conSecondo ? &secondo : nullptr, 0),
                  c.risposta);
        EXPECT_EQ(primo, c.primo);
        EXPECT_EQ(secondo, c.secondo);
    }
}

// Only the days with no hours and an "ASP" event of the event table count as unpaid leave.
TEST_F(GiorniFondoSolidarieta, GiorniDiAspettativa) {
    const std::string b = busta(4, 10, {});
    aspettativa({6, 7, 8});
    EXPECT_EQ(fnGiorniAssenzaASP(b.data()), 3);
    aspettativa({6, 7}, "4");
    EXPECT_EQ(fnGiorniAssenzaASP(b.data()), 0);
}

// The walk over the year's payslips: April's first CIGFI of a fund event counts once (its second
// CIGFI is not looked at), September goes to the second half-year, and a walk that ends in June
// leaves September out.
TEST_F(GiorniFondoSolidarieta, SemestriDellAnno) {
    busta(4, 10, {{CIGOR, 1}, {CIGFI, 10}, {CIGFI_2, 10}});
    busta(5, 31, {});
    const std::string settembre = busta(9, 0, {{CIGFI, 10}});
    int primo = 0, secondo = 0;
    EXPECT_EQ(fnGiorniFondoSolidarietaSemestri(ditta_.data(), settembre.data(), DIPENDENTE, 2020, 1,
                                               12, &primo, &secondo, 0),
              3);
    EXPECT_EQ(primo, 20);
    EXPECT_EQ(secondo, 30);
    primo = secondo = 0;
    fnGiorniFondoSolidarietaSemestri(ditta_.data(), settembre.data(), DIPENDENTE, 2020, 1, 6,
                                     &primo, &secondo, 0);
    EXPECT_EQ(primo, 20);
    EXPECT_EQ(secondo, 0);
}

}  // namespace
}  // namespace kal::payslip
