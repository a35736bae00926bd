// The header of an agricultural worker's declaration: the kind of labour required, and the CIDA
// code and the kind of labour open only while a new record is inserted.

#include <gtest/gtest.h>

#include "filing_desk/editor/c_validate.hpp"
#include "filing_desk/editor/sezioni/tests/supporto_sezioni.hpp"
#include "filing_desk/editor/sezioni/uc_ex_dmag_denunce.hpp"
#include "platform/ui/kal_combo.hpp"
#include "platform/ui/kal_input.hpp"

namespace kal::desk::editor {
namespace {

class DenunciaExDmag : public ::testing::Test {
  protected:
    void SetUp() override {
        // The agricultural worker's layout of the month record.
        mtele = a.vuoto(26);
        mtele->Campo("MTTR_PER")->ImpostaValore("MC");
        mtele->Campo("MTANNO")->ImpostaIntero(2024);
        mtele->Campo("MTMESE")->ImpostaIntero(3);
        mtele->Campo("MTMATRINPS")->ImpostaValore(prova::POSIZIONE);
        mtele->Campo("MTCFDIP")->ImpostaValore(prova::CF);
        mtele->Campo("DMAGD_TIPDIC")->ImpostaValore("P");
    }
    prova::Ambiente a;
    std::unique_ptr<toolbox::AISRecord> mtele;
};

TEST_F(DenunciaExDmag, TipoManodoperaObbligatorio) {
    struct Caso {
        const char* manodopera;
        std::vector<std::pair<int, std::string>> attesi;
    };
    const Caso casi[] = {{"", {{2, "Tipo manodopera: campo obbligatorio"}}}, {"1", {}}, {"2", {}}};
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.manodopera);
        mtele->Campo("DMAGD_TIPMAN")->ImpostaValore(k.manodopera);
        ucExDmagDenunce s;
        a.ospita(s, *mtele, 0);
        cValidate v;
        EXPECT_EQ(s.IUCGest_Validate(v), k.attesi.empty());
        std::vector<std::pair<int, std::string>> log;
        for (const auto& m : v.Log().messaggi())
            log.emplace_back(m.livello, m.testo);
        EXPECT_EQ(log, k.attesi);
        EXPECT_EQ(v.ctl(), k.attesi.empty() ? nullptr : static_cast<QWidget*>(s.KalCombo(1)));
    }
}

TEST_F(DenunciaExDmag, CidaEManodoperaApertiSoloInInserimento) {
    for (const int imVar : {0, 1, -1}) {
        SCOPED_TRACE(imVar);
        ucExDmagDenunce s;
        a.ospita(s, *mtele, imVar);
        EXPECT_EQ(s.KalCombo(1)->isEnabled(), imVar == 0);
        EXPECT_EQ(s.KalInput(1)->isEnabled(), imVar == 0);
        EXPECT_TRUE(s.KalCombo(0)->isEnabled());
        EXPECT_TRUE(s.KalInput(2)->isEnabled());
        EXPECT_FALSE(mtele->IsChanged());
    }
}

}  // namespace
}  // namespace kal::desk::editor
