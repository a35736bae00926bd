// The small tests on the worker-month records that the editor and the file builder share.

#include <gtest/gtest.h>

#include "filing_desk/core/predicati_denuncia.hpp"
#include "filing_desk/editor/routine_editor.hpp"
#include "filing_engine/driver/esportazioni.hpp"
#include "platform/descriptors/tracciato.hpp"
#include "platform/toolbox/ais_record.hpp"

namespace kal::desk {
namespace {

// Checks small lookups on worker and pay records against tables of inputs and expected results.
// The record tests build one record from its layout and rewrite the same field case by case, so
// each expectation rests on the value set just before it. The sport and show test also needs
// shared state, the editor's routine table, which it installs first and withdraws at the end.
TEST(PredicatiDenuncia, TrimestreDelMese) {
    const std::pair<int16_t, int16_t> casi[] = {{0, 0}, {1, 1}, {3, 1},  {4, 2}, {6, 2},
                                                {7, 3}, {9, 3}, {10, 4}, {12, 4}};
    for (const auto& [mese, trimestre] : casi)
        EXPECT_EQ(fnTrimestreDelMese(mese), trimestre) << mese;
}

TEST(PredicatiDenuncia, TipoESportSpettacoloDelLavoratore) {
    editor::RoutineEditor routine;
    routine.fnTipoLavoratoreSportSpettacoloW32 = &fnTipoLavoratoreSportSpettacoloW32;
    editor::impostaRoutineEditor(&routine);
    toolbox::AISRecord r(*pds::trovaLayout(4));
    EXPECT_EQ(fnTipoRecordMTele(r), "");
    EXPECT_FALSE(fnIsLavoratoreSportSpettacolo(nullptr));
    r.Campo("MTTR_PER")->ImpostaValore("DC");
    // Two letters go into the field and only "D" is expected back; that type alone does not yet
    // make a sport or show worker.
    EXPECT_EQ(fnTipoRecordMTele(r), "D");
    EXPECT_FALSE(fnIsLavoratoreSportSpettacolo(&r));
    for (const char* segno : {"D", "C"}) {
        r.Campo("MT_SPORTIVO_SPETTACOLO")->ImpostaValore(segno);
        EXPECT_TRUE(fnIsLavoratoreSportSpettacolo(&r)) << segno;
    }
    // The table is a local of this test, so it is withdrawn before it goes out of scope.
    editor::impostaRoutineEditor(nullptr);
}

TEST(PredicatiDenuncia, ManodoperaEPartTimeAgricoli) {
    toolbox::AISRecord lavoratore(*pds::trovaLayout(26));
    toolbox::AISRecord paga(*pds::trovaTracciato("exdmag"));
    const std::vector<std::string> valori = {"OTD", "OTI"};
    struct Caso {
        const char* tipoManodopera;
        bool tempoIndeterminato;
        const char* valore;
    };
    // Type "1" picks the first value of the list and "2" the second; "3" and blank pick none.
    for (const Caso& c : {Caso{"1", false, "OTD"}, Caso{"2", true, "OTI"}, Caso{"3", false, ""},
                          Caso{"", false, ""}}) {
        lavoratore.Campo("DMAGD_TIPMAN")->ImpostaValore(c.tipoManodopera);
        EXPECT_EQ(fnIsOperaioTempoIndeterminato(lavoratore), c.tempoIndeterminato)
            << c.tipoManodopera;
        EXPECT_EQ(fnValorePerTipoManodopera(lavoratore, valori), c.valore) << c.tipoManodopera;
    }
    lavoratore.Campo("DMAGD_TIPMAN")->ImpostaValore("1");
    // With one value in the list even type "1", which gave "OTD" above, yields an empty text.
    EXPECT_EQ(fnValorePerTipoManodopera(lavoratore, {"OTD"}), "");
    for (const auto& [codice, agevolato] : {std::pair{"1", true}, std::pair{"2", true},
                                            std::pair{"3", false}, std::pair{"", false}}) {
        paga.Campo("DMAGR_PARTTIME")->ImpostaValore(codice);
        EXPECT_EQ(fnIsPartTimeAgevolato(paga), agevolato) << codice;
    }
}

}  // namespace
}  // namespace kal::desk
