// The figures of the contributions window of an open payslip: the year's L.335/95 ceiling and the
// additional IVS contribution already charged, on a manager's December 2024 payslip.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "payslip_engine/contributi/finestra_contributi.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/numerica.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace nu = pds::numerica;
using testing::dec;
using testing::importo;

// A stored payslip of 2024 of employee 12 with its additional contribution of the month.
void bustaArchiviata(int mese, char genere, const char* aggiuntivo) {
    pds::Record b(bu::tracciato);
    b.setTesto(bu::BU_TIPO, "B");
    b.setIntero(bu::BU_ANNO, 2024);
    b.setIntero(bu::BU_DIPENDENTE, 12);
    b.setIntero(bu::BU_MESE, mese);
    b.setTesto(bu::BU_GENERE, std::string(1, genere));
    b.setDec(bu::BU_CONTRIBUTO_AGGIUNTIVO_MESE, dec(aggiuntivo));
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", b.immagine()), 0);
}

void figuraCaricata(CalcoloBustaContext* ctx, std::string_view nome, const char* valore) {
    for (int k = 0; k < nu::NUMERO_PROGRESSIVI; ++k)
        if (nu::NU_PROGRESSIVI[k].nome == nome)
            dec(valore).salva(ctx->testata.progressivi.scheda[k], 7);
}

// A manager paid 9,000.00 a month in 2024 is 4,416.00 above the monthly band of 4,584.00 and owes
// 1 % of it, 44.16, every month. His numeric card carries January to September (9 x 44.16 =
// 397.44) and October (44.16) in its two amounts; November's payslip is not posted on it yet
// (44.16), and a severance payslip of November is no part of the figure. On his December payslip
// the window shows the ceiling of 119,650.00, the card's 44.16 and, as charged in the year,
// 397.44 + 44.16 + 44.16 = 485.76. A severance payslip holds its fund amount in the same bytes:
// the window writes nothing on it.
TEST(FinestraContributi, MassimaleEContributoAggiuntivoGiaTrattenuto) {
    struct Caso {
        char genere;
        const char* massimale;
        const char* trattenuto;
        const char* scheda;
    };
    for (const Caso& c :
         {Caso{'B', "119650.00", "485.76", "44.16"}, Caso{'A', "119650.00", "485.76", "44.16"},
          Caso{'L', "0.00", nullptr, "0.00"}}) {
        SCOPED_TRACE(c.genere);
        testing::RadiceTemporanea radice;
        env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
        for (const char* a : {"buste", "dip"})
            testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        std::vector<char> scheda(2048, '\0');
        pds::setDec(scheda.data(), nu::NU_CONTRIBUTO_AGGIUNTIVO, dec("397.44"));
        pds::setDec(scheda.data(), nu::NU_CONTRIBUTO_AGGIUNTIVO_2, dec("44.16"));
        ASSERT_EQ(labor::files::fnLAVAccessoNumericaDipendentiW32(scheda.data(), 2024, 12,
                                                                  labor::files::MODO_SCRIVI, 1),
                  0);
        bustaArchiviata(11, 'B', "44.16");
        bustaArchiviata(11, 'L', "99.99");

        prova::Contesto ctx;
        pds::setIntero(ctx->anagraficaDipendente, pds::dip::DIP_ANNO, 2024);
        pds::setIntero(ctx->anagraficaDipendente, pds::dip::DIP_NUMERO, 12);
        figuraCaricata(ctx.get(), "NU_PROGRESSIVO_1414", "119650");
        figuraCaricata(ctx.get(), "NU_PROGRESSIVO_1421", "44.16");
        char* b = ctx.busta();
        pds::setIntero(b, bu::BU_MESE, 12);
        pds::setLettera(b, bu::BU_GENERE, c.genere);
        pds::setDec(b, bu::BU_FONDO_1981, dec("40.00"));

        EXPECT_EQ(fnApriFinestraContributiBusta(ctx.get()), 0);
        EXPECT_EQ(importo(b, bu::BU_FISCALE_2021), c.massimale);
        EXPECT_EQ(importo(b, bu::BU_FISCALE_2014), c.scheda);
        if (c.trattenuto != nullptr)
            EXPECT_EQ(importo(b, bu::BU_CONTRIBUTO_AGGIUNTIVO_TRATTENUTO), c.trattenuto);
        else
            EXPECT_EQ(importo(b, bu::BU_FONDO_1981), "40.00");
        env::impostaCartellaCorrente("");
    }
}

}  // namespace
}  // namespace kal::payslip
