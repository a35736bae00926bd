// The pay of a contract level from the agreement's tables: an apprentice of the metalworkers'
// level C3 hired on 15 March 2024, whose apprenticeship runs in three yearly steps at 80, 90 and
// 100 per cent of the level's pay, and the fixed monthly elements of the ordinary and the
// apprentices' level.

#include <gtest/gtest.h>

#include <string>

#include "payslip_engine/testata/paga_livello_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/descriptors/pag/tabco_voci.hpp"
#include "platform/labor/apprendista_esteso.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/date_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace ac = labor::accordi;
namespace tc = pds::tabco;
namespace tl = pds::tabcoliv;
namespace td = pds::tabco_dettaglio;
namespace tv = pds::tabco_voci;
namespace di = pds::dip;

// The contract number and variant are written both into the table rows and into the contract
// record passed to the functions. The two sides have to agree, or the rows no longer belong to the
// contract under test.
constexpr int CONTRATTO = 1;
constexpr char VARIANTE = '5';
// Both kinds of level carry the same progressive number, so the kind letter, 'N' or 'A', is what
// keeps their rows apart. The constructor writes C3_APPRENDISTI into both records of tabcoliv, so
// the two values have to stay equal.
constexpr int C3_IMPIEGATI = 5;
constexpr int C3_APPRENDISTI = 5;

using testing::giorno;

// Every byte starts at zero, so a field that is not set afterwards holds null bytes and not
// blanks.
std::string record() {
    return std::string(ac::LUNGHEZZA_RECORD_TABCO, '\0');
}

// Builds the key shared by the rows of tabcoper, tabcoint and tabcocau: contract, variant, kind of
// level, the level's progressive number and the row's number within it. The caller fills the
// remaining fields on the returned copy. A change here moves the rows of all three archives at
// once.
std::string chiave(char genere, int progressivo, int numero) {
    std::string r = record();
    pds::setLettera(r.data(), td::TD_TIPO, '1');
    pds::setIntero(r.data(), td::TD_CONTRATTO, CONTRATTO);
    pds::setLettera(r.data(), td::TD_VARIANTE, VARIANTE);
    pds::setLettera(r.data(), td::TD_GENERE, genere);
    pds::setIntero(r.data(), td::TD_PROGRESSIVO, progressivo);
    pds::setIntero(r.data(), td::TD_NUMERO, numero);
    return r;
}

// The constructor lays out the tables, so each test starts from its own copy of them. The contract
// and employee records stay in memory and are handed to the functions directly.
class PagaLivelloBusta : public ::testing::Test {
  protected:
    PagaLivelloBusta() {
        radice.cartellaDati("/usr/pag/base");
        testing::creaArchivio("tabcoliv", "/usr/pag/base/tabcoliv");
        for (char genere : {'N', 'A'}) {
            std::string l = record();
            pds::setLettera(l.data(), tl::TL_TIPO, '2');
            pds::setIntero(l.data(), tl::TL_CONTRATTO, CONTRATTO);
            pds::setLettera(l.data(), tl::TL_VARIANTE, VARIANTE);
            pds::setLettera(l.data(), tl::TL_GENERE, genere);
            pds::setIntero(l.data(), tl::TL_PROGRESSIVO, C3_APPRENDISTI);
            // The level code is filled with blanks to four characters. The employee record and the
            // calls for the fixed elements use the same padded text.
            pds::setTesto(l.data(), tl::TL_LIVELLO, "C3  ");
            testing::aggiungiRecord("/usr/pag/base/tabcoliv", l);
        }
        // The level's minimum pay from June 2023 and from June 2024.
        testing::creaArchivio("tabcoper", "/usr/pag/base/tabcoper");
        // The row number starts again at 1 for each group of rows; the increment before use gives
        // 1, 2 and so on in the order of the list.
        int numero = 0;
        for (const auto& [inizio, minimo] :
             {std::pair{giorno(2023, 6, 1), "1993.04"}, std::pair{giorno(2024, 6, 1), "2130.56"}}) {
            std::string p = chiave('A', C3_APPRENDISTI, ++numero);
            pds::setData(p.data(), tv::TV_PER_DATA, inizio);
            pds::setDec(p.data(), tv::TV_PER_PAGA_BASE, testing::dec(minimo));
            testing::aggiungiRecord("/usr/pag/base/tabcoper", p);
        }
        testing::creaArchivio("tabcoint", "/usr/pag/base/tabcoint");
        numero = 0;
        for (int percentuale : {80, 90, 100}) {
            std::string i = chiave('A', C3_APPRENDISTI, ++numero);
            // The interval's number is stored in the key and again in this field. The interval
            // test reads this one back to tell which row it was given.
            pds::setIntero(i.data(), tv::TV_INT_NUMERO, numero);
            pds::setIntero(i.data(), tv::TV_INT_MESI, 12);
            pds::setDec(i.data(), tv::TV_INT_PERCENTUALE, core::Dec::daIntero(percentuale));
            testing::aggiungiRecord("/usr/pag/base/tabcoint", i);
        }
        // The items: the ordinary level's EDR (header) and a per-day allowance (body row); the
        // apprentices' EDR for every step and a tool allowance of 50.00 from the second step on,
        // at the step's percentage.
        testing::creaArchivio("tabcocau", "/usr/pag/base/tabcocau");
        const struct {
            int codice;
            char tipo;
            const char* importo;
        } ordinarie[] = {{120, 'T', "10.33"}, {310, 'C', "15.00"}};
        numero = 0;
        for (const auto& v : ordinarie) {
            std::string c = chiave('N', C3_IMPIEGATI, ++numero);
            pds::setIntero(c.data(), tv::TV_CAU_CAUSALE, v.codice);
            pds::setLettera(c.data(), tv::TV_CAU_TIPO_RIGA, v.tipo);
            // Ordinary rows keep their amount in TV_CAU_SECONDO_IMPORTO, while the apprentices'
            // rows below use the TV_CAA fields, though both go into tabcocau.
            pds::setDec(c.data(), tv::TV_CAU_SECONDO_IMPORTO, testing::dec(v.importo));
            testing::aggiungiRecord("/usr/pag/base/tabcocau", c);
        }
        const struct {
            int codice;
            const char* importo;
            char percentuale;
            // Selector 0 makes a row count at every step; another value ties it to the interval
            // with that number. Intervals are numbered from 1 and the places passed by the tests
            // from 0, so selector 2 answers to place 1.
            int selettore;
        } apprendisti[] = {{120, "10.33", ' ', 0}, {125, "50.00", 'P', 2}, {125, "50.00", 'P', 3}};
        numero = 0;
        for (const auto& v : apprendisti) {
            std::string c = chiave('A', C3_APPRENDISTI, ++numero);
            pds::setIntero(c.data(), tv::TV_CAA_CAUSALE, v.codice);
            pds::setLettera(c.data(), tv::TV_CAA_TIPO_RIGA, 'T');
            pds::setDec(c.data(), tv::TV_CAA_IMPORTO, testing::dec(v.importo));
            pds::setLettera(c.data(), tv::TV_CAA_PERCENTUALE, v.percentuale);
            pds::setIntero(c.data(), tv::TV_CAA_SELETTORE, v.selettore);
            testing::aggiungiRecord("/usr/pag/base/tabcocau", c);
        }
        pds::setLettera(contratto.data(), tc::TC_TIPO, '1');
        pds::setIntero(contratto.data(), tc::TC_CONTRATTO_NUMERO, CONTRATTO);
        pds::setLettera(contratto.data(), tc::TC_LIVELLO, VARIANTE);
        pds::setData(anagrafica.data(), di::DIP_DATA_ASSUNZIONE, giorno(2024, 3, 15));
        pds::setTesto(anagrafica.data(), di::DIP_LIVELLO_QUALIFICA, "C3  ");
    }

    testing::RadiceTemporanea radice{false};
    std::string contratto = record();
    std::string anagrafica = std::string(2048, '\0');
};

// The date picks the minimum and the place picks the percentage, each on its own. On 31 March 2024
// the worker is in his first year, yet place 1 gives 1993.04 x 90 % = 1793.736. On 31 July the
// newer minimum applies: 2130.56 x 90 % = 1917.504. With the extended flag at 0 the percentage is
// left out.
TEST_F(PagaLivelloBusta, PagaApprendistaPerPassoDiProgressione) {
    struct Caso {
        int32_t data;
        int esteso;
        int passo;
        int esito;
        const char* paga;
    } casi[] = {
        {giorno(2024, 3, 31), 0, 0, ac::PAGA_LIVELLO_TROVATA, "1993.04"},   // the level's pay
        {giorno(2024, 3, 31), 1, 0, ac::PAGA_LIVELLO_TROVATA, "1594.432"},  // first year, 80 %
        {giorno(2024, 3, 31), 1, 1, ac::PAGA_LIVELLO_TROVATA, "1793.736"},  // second year, 90 %
        {giorno(2024, 7, 31), 1, 1, ac::PAGA_LIVELLO_TROVATA, "1917.504"},  // June 2024 minimum
        {giorno(2024, 3, 31), 1, 2, ac::PAGA_LIVELLO_TROVATA, "1993.04"},   // third year, 100 %
        {giorno(2024, 3, 31), 1, 3, ac::PAGA_LIVELLO_ASSENTE, "0"},         // no fourth step
        {giorno(2023, 5, 31), 1, 0, ac::PAGA_LIVELLO_ASSENTE, "0"},  // before the first period
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::to_string(c.data) + " passo " + std::to_string(c.passo));
        // The buffers start with undefined content, so the zeros expected in the two absent cases
        // have to be written by the function itself.
        char primo[7], secondo[7];
        EXPECT_EQ(fnPagaLivelloApprendista(nullptr, nullptr, nullptr, nullptr, nullptr,
                                           anagrafica.data(), contratto.data(), c.data, 2, c.passo,
                                           c.esteso, primo, secondo),
                  c.esito);
        EXPECT_EQ(core::Dec::carica(primo, 7), testing::dec(c.paga));
        EXPECT_TRUE(core::Dec::carica(secondo, 7).zero());
    }
}

TEST_F(PagaLivelloBusta, IntervalloPerPostoFinisceDallInizioApprendistato) {
    ac::StrutturaIntervalloApprendista s{};
    ac::sbImpostaStruttura_ArchTabcoW32(&s.Richiesta, "/usr/pag/base", '1', CONTRATTO, VARIANTE,
                                        'A');
    s.Richiesta.Progressivo = C3_APPRENDISTI;
    // Twelve months from this date end on 14 March 2025 and twelve more on 14 March 2026, the day
    // before the anniversary.
    s.InizioApprendistato = giorno(2024, 3, 15);
    char letto[ac::LUNGHEZZA_INTERVALLO_APPRENDISTA];
    int32_t trovato = 0;
    // Place 1 asks for the second interval. The reference date is still zero at this point, so the
    // place alone decides the row.
    ASSERT_EQ(ac::sbLeggiIntervalloApprendistaExtW32(&s, letto, &trovato, 1), 1);
    ASSERT_EQ(trovato, 1);
    EXPECT_EQ(pds::intero(letto, tv::TV_INT_NUMERO), 2);
    EXPECT_EQ(s.FineIntervallo, giorno(2026, 3, 14));
    // A negative place asks for the interval in force at the date: the first in March 2024.
    s.DataRiferimento = giorno(2024, 3, 31);
    ASSERT_EQ(ac::sbLeggiIntervalloApprendistaExtW32(&s, letto, &trovato, -1), 1);
    EXPECT_EQ(pds::intero(letto, tv::TV_INT_NUMERO), 1);
}

TEST_F(PagaLivelloBusta, ElementiFissiDelLivello) {
    // One buffer serves all the calls. It holds 10.33 when the unknown level is asked for, so the
    // zero found afterwards shows that a failed search clears it.
    char elementi[7];
    EXPECT_EQ(sbElementiTabellaContrattuale(0, "C3  ", contratto.data(), elementi), 1);
    EXPECT_EQ(core::Dec::carica(elementi, 7), testing::dec("10.33"));  // the body row is left out
    EXPECT_EQ(sbElementiTabellaContrattuale(0, "Z9  ", contratto.data(), elementi), 0);
    EXPECT_TRUE(core::Dec::carica(elementi, 7).zero());
    struct Caso {
        int passo;
        const char* elementi;
    } casi[] = {{0, "10.33"}, {1, "55.33"}, {2, "60.33"}, {-1, "10.33"}};
    // Place 0 takes only the row with selector 0, 10.33. Place 1 adds 90 % of 50.00, 10.33 + 45.00
    // = 55.33, and place 2 the whole 50.00, 60.33. Place -1 gives the amount of the first step,
    // the one in force on 31 March 2024.
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.passo);
        EXPECT_EQ(sbElementiTabellaApprendista(anagrafica.data(), contratto.data(),
                                               giorno(2024, 3, 31), c.passo, elementi),
                  1);
        EXPECT_EQ(core::Dec::carica(elementi, 7), testing::dec(c.elementi));
    }
}

}  // namespace
}  // namespace kal::payslip
