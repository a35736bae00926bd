// The deferred items of sections 10124 and 10140: gathered by the posting engine in the run's
// "telrvtmp", replayed into the workers' declarations after the person loop, with the tele_r
// marks of the replayed sections and the parameters restored.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "filing_engine/archives/accesso_lavoratore.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/employees/tele_rv_temporaneo.hpp"
#include "filing_engine/posting/posta_dm10.hpp"
#include "filing_engine/posting/voce_dm10.hpp"
#include "filing_engine/run/parametri_mensilizzazione.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/lav/tele_rv.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using core::Dec;
using namespace prova;

constexpr const char* POSIZIONE = "1234567890";
constexpr const char* LAVORATORE = "RSSMRA80A01H501U";
constexpr const char* SENZA_DENUNCIA = "VRDLGU70B02F205V";

class TeleRVTemporaneo : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* c : {"/usr/lav/0001", "/usr/pag/base", "/usr/lav/base"})
            radice.cartellaDati(c);
        for (const char* a : {"tele_rv", "tele_r", "tele_ril", "tsub_ril", "mtele"})
            creaDaModello(a);
        kal::testing::creaArchivio("codm10", "/usr/pag/base/codm10");
        for (auto [codice, sezione] : {std::pair{"RID1", 124}, {"INC1", 140}}) {
            std::string r(512, ' ');
            namespace cd = pds::codm10;
            pds::setTesto(r.data(), cd::CDM_CODICE, codice);
            pds::setTesto(r.data(), cd::CDM_FLAG_LAVORATORI, "X");
            pds::setTesto(r.data(), cd::CDM_UNITA, " ");
            pds::setTesto(r.data(), cd::CDM_FLAG_IMPONIBILE, "X");
            pds::setTesto(r.data(), cd::CDM_FLAG_IMPORTO, "X");
            pds::setIntero(r.data(), cd::CDM_SEZIONE, sezione);
            ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/codm10", r), 0);
        }
        ASSERT_EQ(fnCreaArchivioTempTeleRV("telrvtmp"), 0);
        ASSERT_EQ(aggiungi("/usr/lav/0001/mtele", mtele), 0);
        std::vector<char> r(2048, ' ');
        ASSERT_EQ(fnAccessoRecordTeleR(AZIENDA, mtele.data(), r.data(), 'C', ACCESSO_SCRIVI), 0);
        pds::setIntero(par.data(), pds::parametri::PAR_DIPENDENTE, 5);
        pds::setIntero(par.data(), pds::parametri::PAR_LAVORO_3, 2);
    }
    // An item gathered during the person loop, with the parameters of its employee.
    void differita(int sezione, const char* codice, const char* importo,
                   const char* lavoratore = LAVORATORE, int dipendente = 7) {
        std::string p = par;
        pds::setIntero(p.data(), pds::parametri::PAR_DIPENDENTE, dipendente);
        const std::string chiave = recordTele("mtele", "DC", 2024, 3, POSIZIONE, lavoratore);
        auto v = std::make_unique<VoceDM10>();
        sbInizializzaVoceDM10(v.get(), p.data(), chiave.data());
        std::memcpy(v->Codice, codice, 4);
        std::memcpy(v->Testo, "RDX1", 4);
        v->Sezione = sezione;
        dec7(importo).copy(v->Importo, 7);
        ASSERT_GE(fnPostaVoceDM10(v.get()), 0);
    }
    // The workers' items of the declaration as "kind code amount;".
    static std::string voci() {
        std::string esito;
        for (const std::string& r : tutti("/usr/lav/0001/tele_rv")) {
            namespace rv = pds::tele_rv;
            if (pds::inizia(r.data(), rv::RV_TIPO, "O"))
                esito += "O " + std::string(pds::testo(r.data(), rv::RV_CODICE_O)) + " " +
                         pds::dec(r.data(), rv::RV_IMPORTO_O).testo(2) + ";";
            if (pds::inizia(r.data(), rv::RV_TIPO, "V"))
                esito += "V " + std::string(pds::testo(r.data(), rv::RV_CODICE_V)) + " " +
                         pds::dec(r.data(), rv::RV_IMPORTO_V).testo(2) + "/" +
                         pds::dec(r.data(), rv::RV_IMPORTO_V_2).testo(2) + ";";
        }
        return esito;
    }
    std::string teleR() const {
        std::vector<char> r(2048, '\0');
        EXPECT_EQ(fnAccessoRecordTeleR(AZIENDA, mtele.data(), r.data(), 'C', ACCESSO_LEGGI), 0);
        return std::string(r.data(), r.size());
    }

    kal::testing::RadiceTemporanea radice{true};
    kal::testing::PromptScriptato prompt;
    std::string par = parametri(2024, 3);
    std::string mtele = recordTele("mtele", "DC", 2024, 3, POSIZIONE, LAVORATORE);
};

TEST_F(TeleRVTemporaneo, LeVociRestanoInAttesaFinoAlRiporto) {
    differita(10124, "RID1", "25.00");
    differita(10140, "INC1", "100.00");
    differita(10140, "INC1", "-40.00");
    EXPECT_EQ(tutti(radice.home() + "/telrvtmp").size(), 2u);
    EXPECT_EQ(voci(), "");

    sbRiportaVociTeleRVTemp(par.data());
    // The 10140 entry of 100.00/40.00 posts +100.00 and -40.00 under its code.
    EXPECT_EQ(voci(), "O RID1 25.00;V INC1 100.00/40.00;");
    const std::string r = teleR();
    namespace tr = pds::tele_r;
    for (const pds::Campo* c : {&tr::TR_INDICATORE_SEZIONE_124, &tr::TR_INDICATORE_SEZIONE_124_2,
                                &tr::TR_INDICATORE_SEZIONE_140, &tr::TR_INDICATORE_SEZIONE_140_2})
        EXPECT_TRUE(pds::inizia(r.data(), *c, "S")) << c->nome;
    // The parameters are those of before the replay.
    EXPECT_EQ(pds::intero(par.data(), pds::parametri::PAR_DIPENDENTE), 5);
    EXPECT_EQ(pds::intero(par.data(), pds::parametri::PAR_LAVORO_3), 2);
}

TEST_F(TeleRVTemporaneo, SenzaDenunciaOSenzaTeleRLaVoceSiSalta) {
    differita(10124, "RID1", "10.00", SENZA_DENUNCIA);
    sbRiportaVociTeleRVTemp(par.data());
    EXPECT_EQ(voci(), "");
    const std::string r = teleR();
    EXPECT_FALSE(pds::inizia(r.data(), pds::tele_r::TR_INDICATORE_SEZIONE_124, "S"));
}

// A second run starts from an empty archive: the template is copied over the old one.
TEST_F(TeleRVTemporaneo, UnNuovoArchivioParteVuoto) {
    differita(10124, "RID1", "10.00");
    ASSERT_EQ(tutti(radice.home() + "/telrvtmp").size(), 1u);
    EXPECT_EQ(fnCreaArchivioTempTeleRV("telrvtmp"), 0);
    EXPECT_TRUE(tutti(radice.home() + "/telrvtmp").empty());
    sbRiportaVociTeleRVTemp(par.data());
    EXPECT_EQ(voci(), "");
}

}  // namespace
}  // namespace kal::filing
