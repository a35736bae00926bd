// The new payslip's own refusals: the operation kinds mode 0 takes, a kind that matches none
// refused before anything runs, and the steps not built yet, each refusing by its name. The new
// payslip worked on the sample company is in apps/busta_mese/tests/test_nuova_busta_immissione.cpp.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "payslip_engine/contesto/archivi_lavoro.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/tracciato_host_busta.hpp"
#include "payslip_engine/interfaccia/gestione_cantieri.hpp"
#include "payslip_engine/interfaccia/nuova_busta.hpp"
#include "payslip_engine/interfaccia/passi_nuova_busta.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buscant.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
using base::GenereMessaggio;

// The kinds of mode 0: three letters for the immissions, four for the rebuilds and the deletion,
// "DIP" alone only when a NUL follows it.
TEST(NuovaBusta, TipiDiOperazioneAmmessi) {
    struct Caso {
        std::string tipo;
        bool ammesso;
    };
    const Caso casi[] = {
        {"IMM", true},   {"IMMX", true},  {"BIM", true},  {"DIP1", true},
        {"DIP2", true},  {"DIP3", true},  {"CANC", true}, {std::string("DIP\0", 4), true},
        {"DIPX", false}, {"DIP4", false}, {"CAN", false}, {"XYZ", false},
        {"IM", false},   {"imm", false},  {"", false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.tipo);
        char tipo[host::LUNGHEZZA_TIPO_OPERAZIONE] = {};
        std::memcpy(tipo, c.tipo.data(), c.tipo.size());
        EXPECT_EQ(fnTipoOperazioneNuovaBusta(tipo), c.ammesso);
    }
}

// A kind that matches none, reaching mode 0 all the same, is refused with the only message of
// the operation (no step runs, so nothing else is said) and the payslip is not completed.
TEST(NuovaBusta, TipoNonPrevistoRifiutatoPrimaDiOgniPasso) {
    testing::RadiceTemporanea radice;
    prova::Contesto ctx;
    std::memcpy(ctx->tipoOperazione, "XYZ", 3);
    std::vector<char> buffer(host::DIMENSIONE_BUFFER_1, '\0');
    testing::PromptScriptato prompt;
    prompt.tolleraDiagnostiche();
    prompt.atteso(GenereMessaggio::Errore, "Tipo di operazione della nuova busta non previsto");
    EXPECT_EQ(fnGestioneNuovaBusta(ctx.get(), buffer.data()), 1);
    EXPECT_TRUE(prompt.esaurito());
    // The immission would have taken the employee of the master.
    EXPECT_EQ(pds::intero(ctx.busta(), bu::BU_DIPENDENTE), 12);
}

// The search for a recovery of kind 'L' and the re-copy of the building sites are not built yet:
// each refuses, naming the routine that is missing, and leaves the answer as it was.
class PassoNonCostruito {
  public:
    explicit PassoNonCostruito(const std::string& nome) {
        prompt_.atteso(GenereMessaggio::Errore,
                       "Calcolo della busta interrotto: il passo " + nome +
                           " non e' ancora disponibile");
    }
    ~PassoNonCostruito() {
        EXPECT_TRUE(prompt_.esaurito());
        EXPECT_EQ(risposta, 7);
    }
    PassoNonCostruito(const PassoNonCostruito&) = delete;
    PassoNonCostruito& operator=(const PassoNonCostruito&) = delete;

    prova::Contesto ctx;
    ArgomentiPasso a;
    int risposta = 7;

  private:
    testing::PromptScriptato prompt_;
};

TEST(NuovaBusta, PassiNonCostruitiRifiutanoConIlLoroNome) {
    {
        PassoNonCostruito p("fnEsisteRecuperoLMesiAnno");
        EXPECT_FALSE(passoEsisteRecuperoLMesiAnno(p.ctx.get(), p.a, p.risposta));
    }
}

// A payslip recomputed where the site management is active: the TEMP copy of its sites starts
// again from the company's records of that payslip, whatever an earlier run left there.
TEST(NuovaBusta, CantieriDellaBustaRicopiatiInTemp) {
    namespace bc = pds::buscant;
    testing::RadiceTemporanea radice;
    env::impostaImpostazione("GestioneCantieri", "2024");
    prova::Contesto ctx;
    std::strcpy(ctx->codiceDittaTesto, "   1");
    char* b = ctx.busta();
    pds::setLettera(b, bu::BU_TIPO, 'B');
    pds::setIntero(b, bu::BU_ANNO, 2024);
    pds::setIntero(b, bu::BU_MESE, 3);
    pds::setLettera(b, bu::BU_GENERE, 'B');
    char proprio[LUNGHEZZA_PERCORSO], temp[LUNGHEZZA_PERCORSO];
    ASSERT_GT(GestioneCantieri_fnSetPathArcW32(1, proprio), 0);
    ASSERT_GT(GestioneCantieri_fnSetPathArcW32(0, temp), 0);
    testing::creaArchivio("buscant", proprio);
    testing::creaArchivio("buscant", temp);
    auto sito = [b](int cantiere, const char* ore) {
        std::string r(static_cast<std::size_t>(bc::tracciato.lunghezza), '\0');
        std::memcpy(r.data(), b, 10);  // the payslip's key, kind 'B'
        pds::setIntero(r, bc::BC_CANTIERE, cantiere);
        pds::setDec(r, bc::BC_ORE, core::Dec::daTesto(ore).value());
        return r;
    };
    ASSERT_EQ(testing::aggiungiRecord(proprio, sito(10, "120")), 0);
    ASSERT_EQ(testing::aggiungiRecord(proprio, sito(11, "48")), 0);
    ASSERT_EQ(testing::aggiungiRecord(temp, sito(12, "8")), 0);
    ArgomentiPasso a;
    int risposta = 7;
    EXPECT_TRUE(passoCantieriBusta(ctx.get(), a, risposta));
    std::vector<std::string> siti;
    isam::ArchivioAperto t(temp, 'r', 'm');
    std::vector<char> r(static_cast<std::size_t>(bc::tracciato.lunghezza), '\0');
    for (int rc = t.leggiPrimo(r); rc == 0; rc = t.leggiSuccessivo(r))
        siti.push_back(std::to_string(pds::intero(r.data(), bc::BC_CANTIERE)) + " " +
                       pds::dec(r.data(), bc::BC_ORE).testo(2));
    EXPECT_EQ(siti, (std::vector<std::string>{"10 120.00", "11 48.00"}));
    env::impostaImpostazione("GestioneCantieri", "");
}

}  // namespace
}  // namespace kal::payslip
