// The 13th and 14th month shares the insurer's indemnity covers, from the month's injury
// statements of a commerce clerk (2,150.00 a month, so 2 x 2,150.00 / 360 = 11.94444 a day of the
// two additional months), the insurer paying 60 % for 20 days, worked by hand.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/mensilita_tfr/ratei_prospetto_infortunio.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/infor.hpp"
#include "platform/descriptors/pag/tabina.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/isam.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace di = pds::dip;
namespace inf = pds::infor;
using testing::dec;

constexpr int TABELLA_INAIL = 4;

TEST(RateiProspettoInfortunio, RateiCopertiDallIndennita) {
    struct Caso {
        const char* nome;
        char quattordicesima;    // the clerk receives the 14th
        char detrazione;         // the injury table deducts the accruals
        const char* indennita;   // the insurer's indemnity grossed up
        const char* importo574;  // a statement with this amount is left out
        const char* attesi;      // 13th and 14th totals to deduct
    };
    // Both pays: half the daily amount each, 5.97222 x 60 % x 20 = 71.6666 a pay. The grossed-up
    // indemnity of 900.00 over the integration of 300.00 leaves (900.00 - 300.00) / 100 = 6.00,
    // halved for each pay; an indemnity of 20,000.00 covers the accruals whole (143.3332 halved).
    // The 13th alone takes the whole daily amount: 143.3332.
    for (const Caso& c : {
             Caso{"entrambe", 'S', 'S', "900", "0", "3.00 3.00"},
             Caso{"indennita' piena", 'S', 'S', "20000", "0", "71.67 71.67"},
             Caso{"solo tredicesima", 'N', 'S', "20000", "0", "143.33 0.00"},
             Caso{"prospetto con importo", 'S', 'S', "900", "10", "0.00 0.00"},
             Caso{"tabella senza detrazione", 'S', 'N', "900", "0", "0.00 0.00"},
         }) {
        SCOPED_TRACE(c.nome);
        testing::RadiceTemporanea radice;
        env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
        valoriModulo().flagValuta = 1;
        testing::creaArchivio("tabina", "/usr/pag/base/tabina");
        pds::Record t(pds::tabina::tracciato);
        pds::setTesto(t.dati(), pds::tabina::TI_TIPO, "1");
        pds::setIntero(t.dati(), pds::tabina::TI_CODICE, TABELLA_INAIL);
        pds::setLettera(t.dati(), pds::tabina::TI_MENSILITA_IN_DETRAZIONE, c.detrazione);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabina", t.immagine()), 0);

        prova::Contesto ctx;
        char* b = ctx.busta();
        pds::setLettera(b, bu::BU_TIPO, 'B');
        pds::setLettera(b, bu::BU_INFORTUNIO, 'S');
        char* m = ctx->anagraficaDipendente;
        pds::setLettera(m, di::DIP_TREDICESIMA, 'S');
        pds::setLettera(m, di::DIP_QUATTORDICESIMA, c.quattordicesima);
        pds::setIntero(m, di::DIP_TABELLA_INFORTUNI, TABELLA_INAIL);

        testing::creaArchivio("infor", "/usr/pag/0001/infor");
        std::string p(static_cast<std::size_t>(inf::tracciato.lunghezza), '\0');
        pds::setLettera(p, inf::IF_TIPO, 'B');
        pds::setIntero(p, inf::IF_ANNO, 2024);
        pds::setIntero(p, inf::IF_DIPENDENTE, 12);
        pds::setIntero(p, inf::IF_MESE, 3);
        pds::setLettera(p, inf::IF_GENERE, 'I');
        pds::setIntero(p, inf::IF_NUMERO, 1);
        std::memcpy(pds::posto(p.data(), inf::IF_BUSTA_COLLEGATA), b, 10);
        pds::setDec(p, inf::IF_RATEO_MENSILITA, dec("11.94444"));
        pds::setDec(p, inf::IF_PERCENTUALE_PERIODO_EVENTO, dec("60"), 0);
        pds::setIntero(p, inf::IF_GIORNI_INDENNIZZABILI, 20, 0);
        pds::setDec(p, inf::IF_TOTALE_INTEGRAZIONE, dec("300"));
        pds::setDec(p, inf::IF_PERCENTUALE_LORDIZZAZIONE, dec("100"));
        pds::setDec(p, inf::IF_INDENNITA_LORDIZZATA, dec(c.indennita));
        pds::setDec(p, inf::IF_IMPORTO, dec(c.importo574));
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/infor", p), 0);

        char* a = ctx->altriDatiBusta;
        sbRateiProspettiInfortunio(ctx.get(), ctx->recordDitta, m, b, a);
        EXPECT_EQ(pds::dec(a, ab::AB_DETRAZIONE_RATEI, 0).testo(2) + " " +
                      pds::dec(a, ab::AB_DETRAZIONE_RATEI, 1).testo(2),
                  c.attesi);
        isam::rilasciaArchivio("/usr/pag/0001/infor");
        valoriModulo().flagValuta = 0;
        env::impostaCartellaCorrente("");
    }
}

}  // namespace
}  // namespace kal::payslip
