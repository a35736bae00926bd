// The periodic sickness and injury events of March 2024 for employee 12: the summary split at the
// border of a payslip that covers part of the month, and the month's events handed to the
// statement program; February's unpaid sickness offered for the March payslip.

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "payslip_engine/contesto/archivi_lavoro.hpp"
#include "payslip_engine/eventi/eventi_periodici_mese.hpp"
#include "payslip_engine/interfaccia/eventi_periodici_mese.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/modelli.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/descriptors/pag/prospetto_malattia.hpp"
#include "platform/descriptors/pag/ripres.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/date_prova.hpp"
#include "testing/eventi_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace rp = pds::ripres;

constexpr int DIPENDENTE = 12;
constexpr int MALATTIA = 2, FERIE = 1, INFORTUNIO = 6;

struct Periodico {
    int codice;
    int inizio;
    int32_t fine;
};

using testing::evento;
using testing::giorno;

class EventiPeriodiciMese : public ::testing::Test {
  protected:
    void SetUp() override {
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        testing::creaArchivio("eventi", "/usr/pag/base/eventi");
        for (const std::string& e : {evento(FERIE, "FER", 'A'), evento(MALATTIA, "MAL", 'A'),
                                     evento(INFORTUNIO, "INF", 'A')})
            ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/eventi", e), 0);
        // The company's payslip archives, where a payslip handed to its statement is registered.
        for (const char* a : {"ripres", "buste", "infor", "cbuste", "abuste", "rbuste", "sbuste",
                              "bustece", "buscausa"})
            testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        for (const char* a : {"tabqu", "calenda"})
            testing::creaArchivio(a, std::string("/usr/pag/base/") + a);
        ASSERT_EQ(pds::generaModelli(env::radiceDati()), 0);
        char percorso[LUNGHEZZA_PERCORSO];
        ASSERT_GT(fnPathArchivioBusCausa(0, percorso), 0);
        std::filesystem::create_directories(std::filesystem::path(percorso).parent_path());
        testing::creaArchivio("buscausa", percorso);
        ctx_->datiSBuste = sbuste_.data();
        ctx_->datiBusteCE = bustece_.data();
        ctx_->recordRBuste = rbuste_.data();
        pds::recordVuoto(pds::dip::tracciato, ctx_->anagraficaDipendente);
        pds::setIntero(ctx_->anagraficaDipendente, pds::dip::DIP_NUMERO, DIPENDENTE);
        char* b = ctx_.busta();
        pds::setData(b, bu::BU_DATA, giorno(2024, 3, 31));
        pds::setData(b, bu::BU_PERIODO_INIZIO, giorno(2024, 3, 1));
        pds::setData(b, bu::BU_PERIODO_FINE, giorno(2024, 3, 31));
        pds::setIntero(ctx_->recordDitta, pds::ditte::DT_DITTA, 1);
        ctx_->gestionePresenze = 1;
    }
    void TearDown() override { env::impostaCartellaCorrente(""); }

    void riepilogo(int mese, const std::vector<Periodico>& eventi) {
        std::string s(static_cast<std::size_t>(rp::tracciato.lunghezza), '\0');
        pds::setLettera(s, rp::RP_TIPO, 'R');
        pds::setIntero(s, rp::RP_ANNO, 2024);
        pds::setIntero(s, rp::RP_MESE, mese);
        pds::setIntero(s, rp::RP_DIPENDENTE, DIPENDENTE);
        for (std::size_t i = 0; i < eventi.size(); ++i) {
            const int k = static_cast<int>(i);
            pds::setIntero(s, rp::RP_EVP_INIZIO, eventi[i].inizio, k);
            pds::setData(s, rp::RP_EVP_FINE, eventi[i].fine, k);
            pds::setIntero(s, rp::RP_EVP_CODICE, eventi[i].codice, k);
        }
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/ripres", s), 0);
    }
    std::vector<Periodico> letti() {
        std::vector<char> r(static_cast<std::size_t>(rp::tracciato.lunghezza), '\0');
        fnLeggiRipresEventiPeriodo(ctx_.get(), DIPENDENTE, 2024, 3, r.data());
        std::vector<Periodico> v;
        for (int i = 0; i < rp::EVENTI_PERIODICI; ++i) {
            if (pds::intero(r.data(), rp::RP_EVP_INIZIO, i) == 0) break;
            v.push_back({pds::intero(r.data(), rp::RP_EVP_CODICE, i),
                         pds::intero(r.data(), rp::RP_EVP_INIZIO, i),
                         pds::data(r.data(), rp::RP_EVP_FINE, i)});
        }
        return v;
    }

    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
    std::vector<char> sbuste_ = std::vector<char>(host::DIMENSIONE_SBUSTE, '\0');
    std::vector<char> bustece_ = std::vector<char>(host::DIMENSIONE_BUSTECE, '\0');
    std::vector<char> rbuste_ = std::vector<char>(host::DIMENSIONE_RBUSTE, '\0');
};

std::string testo(const std::vector<Periodico>& v) {
    std::string t;
    for (const Periodico& p : v) {
        const core::DataCivile c = core::dataDaNumero(p.fine);
        t += std::to_string(p.codice) + ":" + std::to_string(p.inizio) + "-" +
             std::to_string(c.giorno) + "/" + std::to_string(c.mese) + " ";
    }
    return t;
}

TEST_F(EventiPeriodiciMese, LEventoCheAttraversaIlPeriodoVieneDiviso) {
    // Holidays 1-3; sickness from the 5th to the 20th; injury from the 25th to the 5th of April.
    riepilogo(3, {{FERIE, 1, giorno(2024, 3, 3)},
                  {MALATTIA, 5, giorno(2024, 3, 20)},
                  {INFORTUNIO, 25, giorno(2024, 4, 5)}});
    struct Caso {
        int numero;
        int inizio, fine;  // the payslip's period in March
        const char* atteso;
    };
    const Caso casi[] = {
        // The whole month: the summary as stored.
        {0, 1, 31, "1:1-3/3 2:5-20/3 6:25-5/4 "},
        // A second payslip from the 11th: the sickness is cut at the period's start.
        {1, 11, 31, "1:1-3/3 2:5-10/3 6:25-5/4 2:11-20/3 "},
        // A first payslip to the 15th: the sickness goes on after it in an entry of its own.
        {0, 1, 15, "1:1-3/3 2:5-15/3 6:25-5/4 2:16-20/3 "},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.atteso);
        pds::setIntero(ctx_.busta(), bu::BU_NUMERO, c.numero);
        pds::setData(ctx_.busta(), bu::BU_PERIODO_INIZIO, giorno(2024, 3, c.inizio));
        pds::setData(ctx_.busta(), bu::BU_PERIODO_FINE, giorno(2024, 3, c.fine));
        EXPECT_EQ(testo(letti()), c.atteso);
    }
}

TEST_F(EventiPeriodiciMese, LeMalattieDelMeseVannoAlProspetto) {
    // February's sicknesses were paid by no payslip: the March payslip offers each. March's
    // sickness from the 25th goes on into April. The operation is a variation, which starts no
    // program: the file holds the last event handed over.
    const std::string home = radice_.cartella() + "/home";
    std::filesystem::create_directories(home);
    setenv("KAL_HOME", home.c_str(), 1);
    ctx_->modoCalcolo = 1;
    auto file = [](const char* inizio, const char* fine, const char* prosegue, const char* indice,
                   const char* mese) {
        return std::string("00012202403") + "0000" + "00000" + "00" + "B" + " 1" + inizio + fine +
               prosegue + indice + "20240301" + "20240331" + mese + "   ";
    };
    struct Caso {
        const char* nome;
        std::vector<Periodico> febbraio;
        std::vector<int> risposte;  // to the offers of February's events: 0 yes
        bool conMarzo;
        std::string file;
    };
    const Caso casi[] = {
        {"rifiutata",
         {{MALATTIA, 12, giorno(2024, 2, 16)}},
         {1},
         true,
         file("20240325", "20240405", "P ", "00", "03")},
        {"accettata",
         {{MALATTIA, 12, giorno(2024, 2, 16)}},
         {0},
         false,
         file("20240212", "20240216", "U ", "00", "02")},
        // A sickness declined after one accepted is not handed over all the same.
        {"accettata e rifiutata",
         {{MALATTIA, 5, giorno(2024, 2, 7)}, {MALATTIA, 12, giorno(2024, 2, 16)}},
         {0, 1},
         false,
         file("20240205", "20240207", "U ", "00", "02")},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        testing::creaArchivio("ripres", "/usr/pag/0001/ripres");
        riepilogo(2, c.febbraio);
        if (c.conMarzo) riepilogo(3, {{MALATTIA, 25, giorno(2024, 4, 5)}});
        std::filesystem::remove(home + "/malpre.tmp");
        testing::PromptScriptato prompt;
        for (int risposta : c.risposte)
            prompt.atteso(base::GenereMessaggio::Domanda,
                          "Nel mese 2/2024 \xe8 stato riscontrato un evento di Malattia  non "
                          "indennizzato.",
                          risposta);
        EXPECT_EQ(sbCaricaEventiPeriodiciMese(ctx_.get(), ctx_->altriDatiBusta, sbuste_.data(),
                                              bustece_.data()),
                  0);
        EXPECT_TRUE(prompt.esaurito());
        std::ifstream letto(home + "/malpre.tmp", std::ios::binary);
        std::stringstream contenuto;
        contenuto << letto.rdbuf();
        EXPECT_EQ(contenuto.str(), c.file);
    }
    unsetenv("KAL_HOME");
}

TEST_F(EventiPeriodiciMese, LaMalattiaPagataCheProsegueNonFermaLaBusta) {
    // The sickness of 26-29 February, paid by February's payslip with its statement, goes on from
    // 1 to 10 March. Without an indemnity record no band can change: nothing is carried over,
    // the user is not asked again and the payslip goes on.
    const std::string home = radice_.cartella() + "/home";
    std::filesystem::create_directories(home);
    setenv("KAL_HOME", home.c_str(), 1);
    ctx_->modoCalcolo = 1;
    testing::creaArchivio("tabco", "/usr/pag/base/tabco");
    riepilogo(2, {{MALATTIA, 26, giorno(2024, 2, 29)}});
    riepilogo(3, {{MALATTIA, 1, giorno(2024, 3, 10)}});
    std::string b(static_cast<std::size_t>(bu::tracciato.lunghezza), '\0');
    pds::recordVuoto(bu::tracciato, b.data());
    pds::setLettera(b, bu::BU_TIPO, 'B');
    pds::setIntero(b, bu::BU_ANNO, 2024);
    pds::setIntero(b, bu::BU_DIPENDENTE, DIPENDENTE);
    pds::setIntero(b, bu::BU_MESE, 2);
    pds::setLettera(b, bu::BU_GENERE, 'B');
    pds::setIntero(b, bu::BU_NUMERO, 0);
    pds::setLettera(b, bu::BU_MALATTIA, 'S');
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", b), 0);
    namespace pm = pds::prospetto_malattia;
    std::string p(2048, '\0');
    pds::setLettera(p, pm::PM_TIPO, 'B');
    pds::setIntero(p, pm::PM_ANNO, 2024);
    pds::setIntero(p, pm::PM_DIPENDENTE, DIPENDENTE);
    pds::setIntero(p, pm::PM_MESE, 2);
    pds::setLettera(p, pm::PM_GENERE, 'M');
    std::memcpy(pds::posto(p.data(), pm::PM_BUSTA_COLLEGATA), pds::posto(b.data(), bu::BU_ANNO),
                pm::PM_BUSTA_COLLEGATA.lunghezza);
    pds::setData(p, pm::PM_INIZIO_EVENTO, giorno(2024, 2, 26));
    pds::setData(p, pm::PM_INIZIO_PERIODO, giorno(2024, 2, 26));
    pds::setData(p, pm::PM_FINE_PERIODO, giorno(2024, 2, 29));
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", p), 0);
    testing::PromptScriptato prompt;
    EXPECT_EQ(sbCaricaEventiPeriodiciMese(ctx_.get(), ctx_->altriDatiBusta, sbuste_.data(),
                                          bustece_.data()),
              0);
    EXPECT_TRUE(prompt.esaurito());
    unsetenv("KAL_HOME");
}

}  // namespace
}  // namespace kal::payslip
