// The L.335/95 ceiling: who is subject to it, and the ceiling figures of the numeric card that
// the final recalculation writes into a December base payslip (not a November one) of a worker
// under the ceiling.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "payslip_engine/contributi/massimale_l335.hpp"
#include "payslip_engine/interfaccia/ricalcolo_finale.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/numerica.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace di = pds::dip;

// Blank entertainment flag is enough to be subject, whatever the other two fields hold in these
// rows. With 'S' the answer depends on both the worker type and the category: '5' with SP, SE or
// SF gives 1, while SP without the '5', or '5' with DI, gives 0.
TEST(MassimaleL335, LavoratoriSoggetti) {
    struct Caso {
        char spettacolo;  // master 1856
        char tipo;        // new-adjustment worker type
        const char* categoria;
        int atteso;
    };
    const Caso casi[] = {
        {' ', ' ', "  ", 1}, {'S', ' ', "SP", 0}, {'S', '5', "SP", 1},
        {'S', '5', "SE", 1}, {'S', '5', "SF", 1}, {'S', '5', "DI", 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(1, c.spettacolo) + c.tipo + c.categoria);
        // A new context for each row keeps one row's flag, type or category from reaching the
        // next.
        prova::Contesto ctx;
        pds::setLettera(ctx->anagraficaDipendente, di::DIP_SPETTACOLO, c.spettacolo);
        pds::setLettera(ctx->datiNuovoConguaglio, ab::AB_TIPO_LAVORATORE, c.tipo);
        pds::setTesto(ctx->altriDatiBusta, ab::AB_CATEGORIA, c.categoria);
        EXPECT_EQ(fnSoggettoMassimaleL335(ctx.get()), c.atteso);
    }
}

// The card's ceiling of 119,650.00 for 2024 and the contribution figure of 318.40 as the header
// load took them; the additional contribution charged in the year from the card as it stands at
// the recalculation, 397.44 + 44.16 = 441.60 (no earlier payslip of the year is left unposted).
TEST(MassimaleL335, FigureDellaBustaDiDicembre) {
    // Expected figures are compared as text with two decimals, so a figure that was not written
    // must read as "0.00".
    struct Caso {
        int mese;
        char spettacolo;
        const char* massimale;
        const char* contributo;
        const char* trattenuto;
    };
    // The second and third rows each change one thing from the first, the month or the
    // entertainment flag, and either change alone must leave all three figures at zero.
    const Caso casi[] = {
        {12, ' ', "119650.00", "318.40", "441.60"},
        {11, ' ', "0.00", "0.00", "0.00"},
        {12, 'S', "0.00", "0.00", "0.00"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.mese);
        testing::RadiceTemporanea radice{true};
        env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
        for (const char* a : {"tabqu", "tabco", "calenda"})
            testing::creaArchivio(a, std::string("/usr/pag/base/") + a);
        testing::creaArchivio("dip", "/usr/pag/0001/dip");
        std::vector<char> scheda(2048, '\0');
        pds::setDec(scheda.data(), pds::numerica::NU_CONTRIBUTO_AGGIUNTIVO, testing::dec("397.44"));
        // The yearly contribution is split over two card fields so that the expected 441.60 only
        // comes out if both are read; the first alone would give 397.44.
        pds::setDec(scheda.data(), pds::numerica::NU_CONTRIBUTO_AGGIUNTIVO_2,
                    testing::dec("44.16"));
        // The card has to be in the archive before the recalculation runs, because the
        // contribution charged in the year is read from there and not from the header load. The
        // 2024 and 12 passed here are the same values that go into DIP_ANNO and DIP_NUMERO below.
        ASSERT_EQ(labor::files::fnLAVAccessoNumericaDipendentiW32(scheda.data(), 2024, 12,
                                                                  labor::files::MODO_SCRIVI, 1),
                  0);
        prova::Contesto ctx;
        char* a = ctx->anagraficaDipendente;
        // The record is blanked first and filled afterwards; the other way round the employee's
        // number, year and flags would be lost.
        pds::recordVuoto(di::tracciato, a);
        pds::setIntero(a, di::DIP_NUMERO, 12);
        pds::setIntero(a, di::DIP_ANNO, 2024);
        pds::setLettera(a, di::DIP_SPETTACOLO, c.spettacolo);
        pds::setLettera(a, di::DIP_LAVORO_DOMICILIO, 'S');
        std::vector<char> altri(2048, '\0');
        pds::recordVuoto(ab::tracciato, altri.data());
        pds::recordVuoto(ab::tracciato, ctx->datiNuovoConguaglio);
        char* b = ctx.busta();
        pds::setIntero(b, bu::BU_ANNO, 2024);
        pds::setIntero(b, bu::BU_MESE, c.mese);
        pds::setLettera(b, bu::BU_GENERE, 'B');
        pds::setLettera(b, bu::BU_FLAG_CALCOLO, 'N');
        // The slots are found by name, so the test does not depend on their position in the card.
        // The same index k serves the name table and the header's array of 7-byte decimals, which
        // must therefore stay in the same order.
        for (int k = 0; k < pds::numerica::NUMERO_PROGRESSIVI; ++k) {
            const std::string_view nome = pds::numerica::NU_PROGRESSIVI[k].nome;
            if (nome == "NU_PROGRESSIVO_1414")
                testing::dec("119650").salva(ctx->testata.progressivi.scheda[k], 7);
            if (nome == "NU_PROGRESSIVO_1421")
                testing::dec("318.40").salva(ctx->testata.progressivi.scheda[k], 7);
        }
        ASSERT_EQ(sbRicalcoloFinaleBusta(ctx.get(), altri.data(), 2), 0);
        // The ceiling comes from the slot of NU_PROGRESSIVO_1414 and the contribution below it
        // from that of NU_PROGRESSIVO_1421, both filled above in every row; the zeros of the
        // November and entertainment rows thus show that the recalculation held them back, not
        // that the data was absent.
        EXPECT_EQ(testing::importo(b, bu::BU_FISCALE_2021), c.massimale);
        EXPECT_EQ(testing::importo(b, bu::BU_FISCALE_2014), c.contributo);
        EXPECT_EQ(testing::importo(b, bu::BU_CONTRIBUTO_AGGIUNTIVO_TRATTENUTO), c.trattenuto);
        env::impostaCartellaCorrente("");
    }
}

}  // namespace
}  // namespace kal::payslip
