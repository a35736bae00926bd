// The family unit for the allowance counted again from the family members of 2024, with children
// left out and without the recount the supplementary data ask for; the month in which a child
// counts for the deductions under the rule of March 2022 (21 or older); the months to the end of
// the year.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "payslip_engine/assegni/nucleo_familiare.hpp"
#include "payslip_engine/contesto/familiari_carico.hpp"
#include "payslip_engine/imposta/detrazioni_familiari.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/detrfam.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace df = pds::detrfam;
namespace di = pds::dip;
using testing::dec;

// A clerk of company 0001 (employee 12, family year 2024): married, three children of whom one
// no longer counts for the allowance and one not a dependant of the year, and his mother, who
// does not count for the allowance. His master holds 2 members and allowance table 5.
class NucleoFamiliare : public ::testing::Test {
  protected:
    void SetUp() override {
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        testing::creaArchivio("dip", "/usr/pag/0001/dip");
        testing::creaArchivio("detrfam", "/usr/pag/0001/detrfam");
        char* a = ctx_->anagraficaDipendente;
        pds::recordVuoto(di::tracciato, a);
        pds::setLettera(a, di::DIP_TIPO, 'A');
        pds::setIntero(a, di::DIP_NUMERO, 12);
        pds::setIntero(a, di::DIP_ANNO, 2024);
        pds::setIntero(a, di::DIP_NUMERO_FAMILIARI, 2);
        pds::setIntero(a, di::DIP_CODICE_ASSICURATIVO, 5);
        pds::setDec(a, di::DIP_REDDITO_FAMILIARE, dec("31500"));
        std::vector<char> copia(4096, '\0');
        std::copy(a, a + sizeof(ctx_->anagraficaDipendente), copia.begin());
        ASSERT_EQ(labor::files::fnLAVAccessoAnagraficaDipendentiW32(copia.data(), 2024, 12,
                                                                    labor::files::MODO_SCRIVI, 1),
                  0);
        // The master of the context has lost its counts since it was read.
        pds::setIntero(a, di::DIP_NUMERO_FAMILIARI, 0);
        pds::setIntero(a, di::DIP_CODICE_ASSICURATIVO, 0);
        struct Membro {
            char parentela;
            char stato;
            char assegni;
        } membri[] = {{'C', ' ', 'S'}, {'F', ' ', 'S'}, {'F', ' ', 'N'},
                      {'F', 'N', 'S'}, {'F', ' ', 'S'}, {'A', ' ', 'N'}};
        int progressivo = 0;
        for (const Membro& m : membri) {
            std::string r(static_cast<std::size_t>(df::tracciato.lunghezza), '\0');
            pds::setLettera(r.data(), df::DF_TIPO, 'A');
            pds::setIntero(r.data(), df::DF_ANNO, 2024);
            pds::setIntero(r.data(), df::DF_DIPENDENTE, 12);
            pds::setIntero(r.data(), df::DF_PROGRESSIVO, ++progressivo);
            pds::setLettera(r.data(), df::DF_PARENTELA, m.parentela);
            pds::setLettera(r.data(), df::DF_STATO, m.stato);
            pds::setLettera(r.data(), df::DF_A_CARICO_ASSEGNI, m.assegni);
            ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/detrfam", r), 0);
        }
    }

    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
};

// Employee, spouse and the two children who count: 4; one child left out: 3; more children left
// out than there are: the employee and the spouse. Without the recount the stored 2 stands.
TEST_F(NucleoFamiliare, ConteggioDelNucleo) {
    struct Caso {
        char ricalcolo;
        int figliEsclusi;
        int componenti;
    } casi[] = {{'S', 0, 4}, {'S', 1, 3}, {'S', 5, 2}, {'N', 0, 2}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.figliEsclusi);
        pds::setLettera(ctx_->datiSupplementariDipendente, pds::dipa::DA_RICALCOLO_NUCLEO_ASSEGNI,
                        c.ricalcolo);
        EXPECT_EQ(fnAggiornaNucleoFamiliare(ctx_.get(), c.figliEsclusi, 0), 1);
        const char* a = ctx_->anagraficaDipendente;
        EXPECT_EQ(pds::intero(a, di::DIP_NUMERO_FAMILIARI), c.componenti);
        EXPECT_EQ(pds::intero(a, di::DIP_CODICE_ASSICURATIVO), 5);
        EXPECT_EQ(pds::dec(a, di::DIP_REDDITO_FAMILIARE).testo(2), "31500.00");
        EXPECT_EQ(core::caricaInt16(pds::posto(ctx_.busta(), bu::BU_NUMERO_FAMILIARI)),
                  c.componenti);
        EXPECT_EQ(pds::intero(ctx_.busta(), bu::BU_CODICE_ASSICURATIVO), 5);
    }
}

// The confirmation asked of a host that is not there answers -1, and the counts as counted
// stand; an employee who cannot be read is left as he is.
TEST_F(NucleoFamiliare, ConfermaEDipendenteMancante) {
    pds::setLettera(ctx_->datiSupplementariDipendente, pds::dipa::DA_RICALCOLO_NUCLEO_ASSEGNI, 'S');
    EXPECT_EQ(fnAggiornaNucleoFamiliare(ctx_.get(), 0, 1), -1);
    EXPECT_EQ(pds::intero(ctx_->anagraficaDipendente, di::DIP_NUMERO_FAMILIARI), 4);
    pds::setIntero(ctx_->anagraficaDipendente, di::DIP_NUMERO, 13);
    EXPECT_EQ(fnAggiornaNucleoFamiliare(ctx_.get(), 0, 0), 0);
    EXPECT_EQ(pds::intero(ctx_->anagraficaDipendente, di::DIP_NUMERO_FAMILIARI), 4);
}

// A son born on 10 August 2003 turns 21 in August 2024. On the September payslip he counts from
// August on, not in July; on the March payslip not even in September, since he is not 21 in the
// payslip's month. His first flag alone keeps him out; with the second he counts again.
TEST(FiglioMaggiorenne, MeseDelVentunesimoAnno) {
    const int nascita = core::numeroGiorno(2003, 8, 10);
    struct Caso {
        int meseBusta;
        int mese;
        int data;
        char flag;
        char flag2;
        int conta;
        int compiuti21;
    } casi[] = {
        {9, 7, nascita, ' ', ' ', 0, 0},  {9, 8, nascita, ' ', ' ', 1, 1},
        {9, 12, nascita, ' ', ' ', 1, 1}, {3, 9, nascita, ' ', ' ', 0, 0},
        {9, 9, nascita, 'S', ' ', 0, 1},  {9, 9, nascita, 'S', 'S', 1, 1},
        {9, 9, 0, ' ', ' ', 0, 0},
    };
    std::vector<char> busta(static_cast<std::size_t>(bu::tracciato.lunghezza), '\0');
    pds::setIntero(busta.data(), bu::BU_ANNO, 2024);
    for (const Caso& c : casi) {
        SCOPED_TRACE(::testing::Message() << c.meseBusta << "/" << c.mese << " " << c.flag);
        pds::setIntero(busta.data(), bu::BU_MESE, c.meseBusta);
        int conta = -1;
        int compiuti = -1;
        EXPECT_EQ(fnFiglioMaggiorenneMese(busta.data(), 2024, c.mese, c.data, c.flag, c.flag2,
                                          &conta, &compiuti),
                  c.conta);
        EXPECT_EQ(conta, c.conta);
        EXPECT_EQ(compiuti, c.compiuti21);
    }
}

TEST(MesiAFineAnno, DallaDataADicembre) {
    struct Caso {
        int anno, mese, giorno, annoCalcolo, mesi;
    } casi[] = {{2024, 1, 1, 2024, 12},
                {2024, 3, 31, 2024, 10},
                {2024, 12, 1, 2024, 1},
                {2023, 6, 15, 2024, 12},
                {2025, 1, 1, 2024, 0}};
    for (const Caso& c : casi)
        EXPECT_EQ(fnMesiAFineAnno(core::numeroGiorno(c.anno, c.mese, c.giorno), c.annoCalcolo),
                  c.mesi)
            << c.anno << "-" << c.mese;
}

}  // namespace
}  // namespace kal::payslip
