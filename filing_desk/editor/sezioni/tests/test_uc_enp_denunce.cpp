// The individual declaration of an entertainment worker: the worker shown from the month record
// and the sent flag kept as "S" or "N"; where the record comes from shown, never changed; the
// province of the place of work checked against the towns' provinces; the previous month's pay
// and the band's days one or the other.

#include <gtest/gtest.h>

#include "filing_desk/editor/c_validate.hpp"
#include "filing_desk/editor/sezioni/tests/supporto_sezioni.hpp"
#include "filing_desk/editor/sezioni/uc_enp_denunce.hpp"
#include "platform/descriptors/base/comuni.hpp"
#include "platform/ui/kal_check.hpp"
#include "platform/ui/kal_combo.hpp"
#include "platform/ui/kal_display.hpp"
#include "platform/ui/kal_input.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"

namespace kal::desk::editor {
namespace {

TEST(DenunciaIndividualeEnpals, LavoratoreMostratoEInviatoSN) {
    prova::Ambiente a;
    auto mtele = a.vuoto(23);
    for (const auto& [n, v] : {std::pair{"MTTR_PER", "EC"},
                               {"MTANNO", "2024"},
                               {"MTMESE", "3"},
                               {"MTMATRINPS", prova::POSIZIONE},
                               {"MTCFDIP", prova::CF},
                               {"MTCOGN", "ROSSI"},
                               {"MTNOME", "MARIO"},
                               {"END_INVIATO", "N"}})
        ASSERT_TRUE(mtele->Campo(n)->ImpostaValore(v)) << n;
    auto s = fnNuovaSezioneEnpDenunce();
    a.ospita(*s, *mtele);
    EXPECT_EQ(s->KalDisplay(6)->text().toStdString(), prova::CF);
    EXPECT_EQ(s->KalDisplay(7)->text().toStdString(), "ROSSI");
    EXPECT_FALSE(s->KalCheck(0)->isChecked());
    s->KalCheck(0)->click();
    EXPECT_EQ(mtele->Campo("END_INVIATO")->Valore(), "S");
    cValidate v;
    EXPECT_TRUE(s->IUCGest_Validate(v));
    EXPECT_TRUE(v.Log().messaggi().empty());
}

// The worker keyed in by hand ("Inserimento manuale") or built by the payroll ("Modulo paghe"):
// the origin is shown in a combo the user cannot open. The province of the place of work must be
// a province of the towns table (Roma "RM" is, "XX" is not); the previous month's pay and the
// band's days exclude each other; both faults are logged in that order, the focus on the
// province.
TEST(DenunciaIndividualeEnpals, ProvinciaEDatiDelMesePrecedente) {
    prova::Ambiente a;
    testing::creaArchivio("comuni", "/usr/base/comuni");
    testing::aggiungiRecord("/usr/base/comuni", testing::CostruttoreRecord("comuni")
                                                    .testo("CO_CODICE", "H501")
                                                    .testo("CO_NOME", "ROMA")
                                                    .testo("CO_PROVINCIA", "RM")
                                                    .dati());
    struct Caso {
        const char* provincia;
        const char* retribuzione;
        const char* giorni;
        std::vector<std::pair<int, std::string>> attesi;
        int fuoco;
    };
    const std::string alternativi =
        "Dati mese precedente: la compilazione dei campi \"Retribuzione\" e \"Giorni fascia\" "
        "\xE8 alternativa fra di loro";
    const Caso casi[] = {
        {"", "", "", {}, -1},
        {"RM", "1250.00", "", {}, -1},
        {"", "", "12", {}, -1},
        {"XX", "", "", {{2, "Provincia luogo lavoro: valore non valido"}}, 0},
        {"", "1250.00", "12", {{2, alternativi}}, 1},
        {"XX",
         "1250.00",
         "12",
         {{2, "Provincia luogo lavoro: valore non valido"}, {2, alternativi}},
         0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.provincia) + "/" + c.retribuzione + "/" + c.giorni);
        auto mtele = a.vuoto(23);
        mtele->Campo("MTTR_PER")->ImpostaValore("EC");
        mtele->Campo("END_MODULO")->ImpostaValore("P");
        mtele->Campo("END_PRAZI")->ImpostaValore(c.provincia);
        mtele->Campo("END_RETRPREC")->ImpostaValore(c.retribuzione);
        mtele->Campo("END_GGFASCIA")->ImpostaValore(c.giorni);
        auto s = fnNuovaSezioneEnpDenunce();
        a.ospita(*s, *mtele);
        EXPECT_FALSE(s->KalCombo(0)->isEnabled());
        EXPECT_EQ(s->KalCombo(0)->currentText().toStdString(), "Modulo paghe");
        EXPECT_FALSE(mtele->IsChanged());
        cValidate v;
        EXPECT_EQ(s->IUCGest_Validate(v), c.attesi.empty());
        std::vector<std::pair<int, std::string>> letti;
        for (const auto& m : v.Log().messaggi())
            letti.emplace_back(m.livello, m.testo);
        EXPECT_EQ(letti, c.attesi);
        if (c.fuoco >= 0) {
            EXPECT_EQ(v.ctl(), s->KalInput(c.fuoco));
        }
    }
}

}  // namespace
}  // namespace kal::desk::editor
