// The header box "ASpI/NASpI fine rapporto": set from the kind and reason of the termination and
// the worker's contribution type, cleared for the reasons that never owe it, with the notices of
// the just-cause resignation and of the reasons that need the box cleared by hand.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "payslip_engine/testata/controllo_aspi_fine_rapporto.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/descriptors/record.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace dp = pds::dip;
using base::GenereMessaggio;

class ControlloAspi : public ::testing::Test {
  public:
    void SetUp() override {
        testing::creaArchivio("tabqu", "/usr/pag/base/tabqu");
        std::string q(static_cast<std::size_t>(pds::tabqu::tracciato.lunghezza), '\0');
        pds::setTesto(q, pds::tabqu::TQ_TIPO, "2");
        pds::setIntero(q, pds::tabqu::TQ_CODICE, 1);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabqu", q), 0);
        anagrafica_.setIntero(dp::DIP_QUALIFICA, 1);
    }
    char casella(const char* tipoCessazione, const char* motivo, const char* contribuzione) {
        busta_.setTesto(bu::BU_CATEGORIA, tipoCessazione);
        busta_.setTesto(bu::BU_MOTIVO_CESSAZIONE, motivo);
        busta_.setTesto(bu::BU_ASPI_FINE_RAPPORTO, "X");
        pds::setTesto(nc_.data(), pds::abuste::AB_TIPO_CONTRIBUZIONE, contribuzione);
        fnControllaASpIFineRapporto(anagrafica_.dati(), busta_.dati(), nc_.data());
        return pds::lettera(busta_.dati(), bu::BU_ASPI_FINE_RAPPORTO);
    }

    testing::RadiceTemporanea radice_;
    pds::Record anagrafica_{dp::tracciato};
    pds::Record busta_{bu::tracciato};
    std::vector<char> nc_ = std::vector<char>(2048, '\0');
};

TEST_F(ControlloAspi, CasellaDalTipoEDalMotivo) {
    struct Caso {
        const char* tipo;
        const char* motivo;
        const char* contribuzione;
        char attesa;
    } casi[] = {
        {"I", "2A", "00", 'S'},  // dismissal of an open-ended worker
        {"I", "2A", "53", 'N'},  // special scheme
        {"I", "2A", "H1", 'N'},  // intermittent
        {"I", "2A", "A0", 'N'},  // relief type, qualification not of kind '5'
        {"D", "2A", "G1", 'S'},  // fixed-term with the type that owes it
        {"D", "2A", "00", 'N'},
        {"I", "4 ", "00", 'N'},  // reasons that never owe it
        {"I", "1Z", "00", 'N'},
        {"X", "2A", "00", 'N'},  // another kind of termination
    };
    testing::PromptScriptato prompt;
    for (const Caso& c : casi)
        EXPECT_EQ(casella(c.tipo, c.motivo, c.contribuzione), c.attesa) << c.tipo << c.motivo
                                                                        << c.contribuzione;
    EXPECT_TRUE(prompt.esaurito());
}

TEST_F(ControlloAspi, ContrattoPubblicoEDatiDelDipendente) {
    testing::PromptScriptato prompt;
    anagrafica_.setTesto(dp::DIP_CATEGORIA, "PA");
    EXPECT_EQ(casella("I", "2A", "00"), 'N');
    anagrafica_.setTesto(dp::DIP_CATEGORIA, "  ");
    anagrafica_.setTesto(dp::DIP_GRUPPO_LAVORATORE, "2");
    EXPECT_EQ(casella("I", "2A", "00"), 'N');
    anagrafica_.setTesto(dp::DIP_GRUPPO_LAVORATORE, " ");
    // A blank kind follows the fixed-term rule when the master marks the worker so.
    anagrafica_.setTesto(dp::DIP_STAGIONALE, "S");
    EXPECT_EQ(casella(" ", "2A", "00"), 'N');
    EXPECT_EQ(casella(" ", "2A", "G0"), 'S');
}

TEST_F(ControlloAspi, AvvisiDelMotivo) {
    testing::PromptScriptato prompt;
    prompt.atteso(GenereMessaggio::Avviso, "dimissioni per giusta causa");
    EXPECT_EQ(casella("I", "1B", "00"), 'N');
    prompt.atteso(GenereMessaggio::Avviso, "Indicando 1G, la casella");
    EXPECT_EQ(casella("I", "1G", "00"), 'N');
    EXPECT_TRUE(prompt.esaurito());
}

TEST_F(ControlloAspi, QualificaAssente) {
    anagrafica_.setIntero(dp::DIP_QUALIFICA, 9);
    testing::PromptScriptato prompt;
    EXPECT_EQ(casella("I", "1B", "00"), 'N');
    EXPECT_TRUE(prompt.esaurito());
}

}  // namespace
}  // namespace kal::payslip
