// The new payslip's own steps: the operation kinds mode 0 takes, a kind that matches none
// refused before anything runs, the search for an 'L' recovery of the year and the TEMP copy of
// the payslip's building sites. The new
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
#include "platform/descriptors/pag/recbus.hpp"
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

// The search for a recovery of kind 'L' in force in the payslip's year up to its month: one of
// February found from an April payslip; one of May (after the payslip's month), one settled and
// one of another kind are not.
TEST(NuovaBusta, RecuperoLNeiMesiDellAnno) {
    namespace rb = pds::recbus;
    testing::RadiceTemporanea radice;
    prova::Contesto ctx;
    std::strcpy(ctx->codiceDittaTesto, "   1");
    char* b = ctx.busta();
    pds::setIntero(b, bu::BU_ANNO, 2024);
    pds::setIntero(b, bu::BU_MESE, 4);
    const int dipendente = pds::intero(b, bu::BU_DIPENDENTE);
    ArgomentiPasso a;
    int risposta = 7;
    // A company without the recoveries archive has none.
    EXPECT_TRUE(passoEsisteRecuperoLMesiAnno(ctx.get(), a, risposta));
    EXPECT_EQ(risposta, 0);
    testing::creaArchivio("recbus", "/usr/pag/0001/recbus");
    auto recupero = [dipendente](int mese, int progressivo, char tipo, char inCorso) {
        std::string r(static_cast<std::size_t>(rb::tracciato.lunghezza), ' ');
        pds::setLettera(r, rb::RB_TIPO, 'A');
        pds::setIntero(r, rb::RB_DIPENDENTE, dipendente);
        pds::setIntero(r, rb::RB_ANNO, 2024);
        pds::setIntero(r, rb::RB_MESE, mese);
        pds::setLettera(r, rb::RB_GENERE, 'B');
        pds::setIntero(r, rb::RB_NUMERO, 0);
        pds::setIntero(r, rb::RB_PROGRESSIVO, progressivo);
        pds::setLettera(r, rb::RB_IN_CORSO, inCorso);
        pds::setLettera(r, rb::RB_TIPO_RECUPERO, tipo);
        EXPECT_EQ(testing::aggiungiRecord("/usr/pag/0001/recbus", r), 0);
    };
    recupero(1, 1, 'A', 'S');
    recupero(3, 1, 'L', ' ');
    recupero(5, 1, 'L', 'S');
    EXPECT_EQ(fnEsisteRecuperoLMesiAnno(ctx.get()), 0);
    recupero(2, 1, 'A', 'S');
    recupero(2, 2, 'L', 'S');
    EXPECT_TRUE(passoEsisteRecuperoLMesiAnno(ctx.get(), a, risposta));
    EXPECT_EQ(risposta, 1);
    // From a January payslip February is not looked at.
    pds::setIntero(b, bu::BU_MESE, 1);
    EXPECT_EQ(fnEsisteRecuperoLMesiAnno(ctx.get()), 0);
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
