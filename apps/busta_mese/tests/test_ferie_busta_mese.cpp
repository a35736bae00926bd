// The sample clerk's holidays and leave over the first quarter of 2024: each month's payslip,
// computed from his data and registered, accrues a twelfth of the year's entitlement his numeric
// card gives (160 hours of holidays, 104 hours of leave on the metalworking contract) and leaves
// one accrual movement of each kind in the company's ledger, however often it is computed.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "apps/busta_mese/busta_mese.hpp"
#include "apps/busta_mese/tests/supporto_front.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/feper.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "testing/radice_temporanea.hpp"
#include "tools/dati_esempio/installazione.hpp"

namespace {

using namespace kal;
namespace bu = pds::buste;
namespace fp = pds::feper;

// Computes and registers the clerk's payslip of the month; the engine's messages are kept out of
// the test's output.
int calcolaERegistra(int mese) {
    return app::prova::eseguiCatturando([mese] {
               app::RichiestaBusta r{1, 1, 2024, mese};
               // The sample stores March: the months before it get a new payslip, saved.
               r.operazione = mese == 3 ? "DIP2" : "IMM";
               r.salva = mese != 3;
               return app::calcolaBustaMese(r, stdout);
           })
        .esito;
}

// The ledger's rows of employee `dipendente`, one line each: kind, year/month, payslip number,
// code, sign, quantity, unit and origin.
std::vector<std::string> righeLibro(int dipendente) {
    std::vector<std::string> righe;
    isam::ArchivioAperto libro("/usr/pag/0001/feper", 'r', 'm');
    if (!libro) return {"libro illeggibile"};
    std::string r(static_cast<std::size_t>(fp::tracciato.lunghezza), '\0');
    for (int rc = libro.leggiPrimo(r); rc == 0; rc = libro.leggiSuccessivo(r)) {
        const char* f = r.data();
        if (pds::intero(f, fp::FP_DIPENDENTE) != dipendente) continue;
        char riga[96];
        std::snprintf(riga, sizeof riga, "%c %d/%d n%d %c%c %s %c %c",
                      pds::lettera(f, fp::FP_FAMIGLIA), pds::intero(f, fp::FP_ANNO),
                      pds::intero(f, fp::FP_MESE), pds::intero(f, fp::FP_NUMERO),
                      pds::lettera(f, fp::FP_CODICE_MOVIMENTO), pds::lettera(f, fp::FP_SEGNO),
                      pds::dec(f, fp::FP_QUANTITA).testo(5).c_str(), pds::lettera(f, fp::FP_UNITA),
                      pds::lettera(f, fp::FP_ORIGINE));
        righe.emplace_back(riga);
    }
    return righe;
}

TEST(FerieBustaMese, PrimoTrimestreMaturaUnDodicesimoAlMese) {
    kal::testing::RadiceTemporanea radice;
    ASSERT_EQ(strumenti::creaInstallazioneEsempio(radice.cartella() + "/campione"), 0);
    for (int mese = 1; mese <= 3; ++mese)
        ASSERT_EQ(calcolaERegistra(mese), 0) << mese;
    // March computed and registered once more: its movements are written again, not added.
    ASSERT_EQ(calcolaERegistra(3), 0);

    // 160 / 12 = 13.33333 hours of holidays and 104 / 12 = 8.66667 hours of leave a month.
    const std::vector<std::string> attese = {
        "F 2024/1 n0 5+ 13.33333 H A", "F 2024/2 n0 5+ 13.33333 H A", "F 2024/3 n0 5+ 13.33333 H A",
        "P 2024/1 n0 5+ 8.66667 H A",  "P 2024/2 n0 5+ 8.66667 H A",  "P 2024/3 n0 5+ 8.66667 H A"};
    EXPECT_EQ(righeLibro(1), attese);

    const std::string b = app::prova::bustaMemorizzata(1, 3);
    ASSERT_FALSE(b.empty());
    struct Atteso {
        const pds::Campo& campo;
        const char* quantita;
    };
    // Three twelfths: 3 x 13.33333 = 39.99999 and 3 x 8.66667 = 26.00001, nothing taken.
    for (const Atteso& a :
         {Atteso{bu::BU_RATEO_ANNUO_FERIE, "160.00000"},
          Atteso{bu::BU_RATEO_MENSILE_FERIE, "13.33333"}, Atteso{bu::BU_MATURATO_FERIE, "39.99999"},
          Atteso{bu::BU_GODUTO_ANNO_FERIE, "0.00000"}, Atteso{bu::BU_RESIDUO_FERIE, "39.99999"},
          Atteso{bu::BU_MATURATO_PERMESSI, "26.00001"},
          Atteso{bu::BU_RESIDUO_PERMESSI, "26.00001"}}) {
        SCOPED_TRACE(std::string(a.campo.nome));
        EXPECT_EQ(pds::dec(b.data(), a.campo).testo(5), a.quantita);
    }
}

}  // namespace
