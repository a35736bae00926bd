// The productivity pay already taxed at 10 % on a clerk's payslips of the year before his May
// payslip (December for 2008): each payslip's detaxed amount, started again after a tax adjustment
// payslip.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "payslip_engine/imposta/importo_detassato_anno.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/isam.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace dt = pds::ditte;
using core::Dec;
using testing::dec;

constexpr int DIPENDENTE = 12;

struct Busta {
    int anno, mese;
    char genere;
    char conguaglio;  // 'C' the tax adjustment payslip
    const char* detassato;
};

class ImportoDetassatoAnno : public ::testing::Test {
  protected:
    ImportoDetassatoAnno() { env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001")); }
    ~ImportoDetassatoAnno() override { env::impostaCartellaCorrente(""); }

    void archivi(const std::vector<Busta>& buste) {
        for (const char* a : {"buste", "abuste"}) {
            const std::string percorso = std::string("/usr/pag/0001/") + a;
            isam::rilasciaArchivio(percorso.c_str());
            testing::creaArchivio(a, percorso);
        }
        for (const Busta& b : buste) {
            pds::Record p(bu::tracciato);
            p.setTesto(bu::BU_TIPO, "B");
            p.setIntero(bu::BU_ANNO, b.anno);
            p.setIntero(bu::BU_DIPENDENTE, DIPENDENTE);
            p.setIntero(bu::BU_MESE, b.mese);
            pds::setLettera(p.dati(), bu::BU_GENERE, b.genere);
            p.setIntero(bu::BU_NUMERO, 0);
            pds::setLettera(p.dati(), bu::BU_CONGUAGLIO_FISCALE, b.conguaglio);
            ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", p.immagine()), 0);
            pds::Record d(ab::tracciato);
            prova::copiaChiave(d.dati(), p.dati(), 'D');
            pds::setDec(d.dati(), ab::AB_IMPONIBILE_IRPEF_L208, dec(b.detassato));
            ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/abuste", d.immagine()), 0);
        }
    }

    testing::RadiceTemporanea radice;
};

TEST_F(ImportoDetassatoAnno, TotaleDelleBustePrecedenti) {
    const std::vector<Busta> anno2024 = {{2024, 1, 'B', ' ', "500.00"},
                                         {2024, 2, 'B', 'C', "300.00"},
                                         {2024, 3, 'B', ' ', "400.00"},
                                         {2024, 4, 'A', ' ', "200.00"}};
    struct Caso {
        const char* perche;
        std::vector<Busta> buste;
        int anno;
        char aggiuntive;     // company: the adjustment looked for in the additional payslips
        char conguaglio2;    // the May payslip's second adjustment letter
        const char* totale;  // starting from 50.00 given by the caller
        int mese = 5;        // the month of the payslip the total is for
    };
    const Caso casi[] = {
        // The February adjustment restarts the total: March 400 + April's additional 200.
        {"dopo il conguaglio", anno2024, 2024, ' ', ' ', "600.00"},
        // The additional payslip is left to the adjustment: March 400 only.
        {"aggiuntiva esclusa", anno2024, 2024, 'S', '2', "400.00"},
        // Without an adjustment payslip the caller's amount stays under the year's: 50 + 100 + 250.
        {"nessun conguaglio",
         {{2024, 1, 'B', ' ', "100.00"}, {2024, 3, 'B', ' ', "250.00"}},
         2024,
         ' ',
         ' ',
         "400.00"},
        // The substitute tax began in July 2008: on the December payslip June's amount does not
        // count.
        {"luglio 2008",
         {{2008, 6, 'B', ' ', "100.00"}, {2008, 7, 'B', ' ', "250.00"}},
         2008,
         ' ',
         ' ',
         "300.00",
         12},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.perche);
        archivi(c.buste);
        pds::Record ditta(dt::tracciato);
        pds::setLettera(ditta.dati(), dt::DT_CONGUAGLIO_AGGIUNTIVE, c.aggiuntive);
        pds::Record busta(bu::tracciato);
        busta.setTesto(bu::BU_TIPO, "B");
        busta.setIntero(bu::BU_ANNO, c.anno);
        busta.setIntero(bu::BU_DIPENDENTE, DIPENDENTE);
        busta.setIntero(bu::BU_MESE, c.mese);
        busta.setTesto(bu::BU_GENERE, "B");
        pds::setLettera(busta.dati(), bu::BU_LETTERA_CONGUAGLIO_2, c.conguaglio2);
        char totale[7];
        dec("50.00").salva(totale, 7);
        EXPECT_GE(fnImportoDetassatoBusteAnno(ditta.dati(), busta.dati(), totale), 0);
        EXPECT_EQ(Dec::carica(totale, 7).testo(), dec(c.totale).testo());
    }
}

}  // namespace
}  // namespace kal::payslip
