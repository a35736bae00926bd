// The leave-of-absence event of the attendance sheet over days of a month: the first "Ao" or
// "Ar" slot of each day, the last day found winning.

#include <gtest/gtest.h>

#include <string>

#include "payslip_engine/eventi/evento_aspettativa_presenze.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace pr = pds::pres;
namespace ev = pds::eventi;

class EventoAspettativa : public ::testing::Test {
  protected:
    void SetUp() override {
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        testing::creaArchivio("pres", "/usr/pag/0001/pres");
        testing::creaArchivio("eventi", "/usr/pag/base/eventi");
        // 10 unpaid leave ("Ao"), 20 a holiday taken, 30 leave for a public office ("Ar").
        for (const auto& [codice, genere] :
             {std::pair{10, "Ao"}, std::pair{20, "Fe"}, std::pair{30, "Ar"}}) {
            std::string e(static_cast<std::size_t>(ev::tracciato.lunghezza), '\0');
            pds::setLettera(e.data(), ev::EV_TIPO, 'A');
            pds::setIntero(e.data(), ev::EV_CODICE, codice);
            pds::setTesto(e.data(), ev::EV_47, genere);
            ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/eventi", e), 0);
        }
        giorno(3, {20, 10});
        giorno(5, {20, 0, 30});
        giorno(8, {20});
    }
    void TearDown() override { env::impostaCartellaCorrente(""); }

    void giorno(int g, std::initializer_list<int> eventi) {
        std::string r(static_cast<std::size_t>(pr::tracciato.lunghezza), '\0');
        pds::setLettera(r.data(), pr::PR_TIPO, 'A');
        pds::setIntero(r.data(), pr::PR_ANNO, 2024);
        pds::setIntero(r.data(), pr::PR_MESE, 5);
        pds::setIntero(r.data(), pr::PR_GIORNO, g);
        pds::setIntero(r.data(), pr::PR_DIPENDENTE, 12);
        int s = 0;
        for (int e : eventi)
            pds::setIntero(r.data(), pr::PR_EVENTO, e, s++);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/pres", r), 0);
    }

    testing::RadiceTemporanea radice_;
};

TEST_F(EventoAspettativa, UltimoGiornoConAoOAr) {
    struct Caso {
        int dipendente, dal, al;
        int evento;
        char tipo;
    };
    for (const Caso& k : {Caso{12, 1, 31, 30, 'T'}, Caso{12, 1, 4, 10, 'S'},
                          Caso{12, 6, 31, 0, '?'}, Caso{13, 1, 31, 0, '?'}}) {
        SCOPED_TRACE(k.dal * 100 + k.al);
        char tipo = '?';
        EXPECT_EQ(fnEventoAoArDaPresenze(k.dipendente, core::numeroGiorno(2024, 5, k.dal),
                                         core::numeroGiorno(2024, 5, k.al), &tipo),
                  k.evento);
        EXPECT_EQ(tipo, k.tipo);
    }
    // The days looked at stay within the month of the first date.
    char tipo = '?';
    EXPECT_EQ(fnEventoAoArDaPresenze(12, core::numeroGiorno(2024, 4, 28),
                                     core::numeroGiorno(2024, 5, 31), &tipo),
              0);
}

TEST_F(EventoAspettativa, FoglioIlleggibile) {
    env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0002"));
    // A period without its dates (a company without attendance cleared them), or ending before it
    // starts, looks at no sheet: nothing is told and the mark stays.
    for (const auto& [dal, al] :
         {std::pair{0, 0}, std::pair{core::numeroGiorno(2024, 5, 1), 0},
          std::pair{core::numeroGiorno(2024, 5, 9), core::numeroGiorno(2024, 5, 8)}}) {
        SCOPED_TRACE(std::to_string(dal) + "-" + std::to_string(al));
        testing::PromptScriptato muto;
        char tipo = 'N';
        EXPECT_EQ(fnEventoAoArDaPresenze(12, dal, al, &tipo), 0);
        EXPECT_EQ(tipo, 'N');
        EXPECT_TRUE(muto.esaurito());
    }
    testing::PromptScriptato prompt;
    prompt.atteso(base::GenereMessaggio::Errore, "in apertura archivio: pres");
    char tipo = '?';
    EXPECT_EQ(fnEventoAoArDaPresenze(12, core::numeroGiorno(2024, 5, 1),
                                     core::numeroGiorno(2024, 5, 31), &tipo),
              0);
    EXPECT_TRUE(prompt.esaurito());
}

}  // namespace
}  // namespace kal::payslip
