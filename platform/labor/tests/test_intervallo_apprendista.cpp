// The apprenticeship interval in force at a date: the months elapsed from the start pick the
// interval, its last day follows the start's day of the month, past the last interval the
// apprenticeship is over, and a date or level without intervals finds none.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/descriptors/pag/tabco_voci.hpp"
#include "platform/labor/intervallo_apprendista.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/date_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace {

using namespace kal;
namespace ac = labor::accordi;
namespace tl = pds::tabcoliv;
namespace td = pds::tabco_dettaglio;
namespace tv = pds::tabco_voci;

constexpr int CONTRATTO = 37;
constexpr int LIVELLO_APPRENDISTI = 5;

using kal::testing::giorno;

// The level text is a fixed field of four characters padded with blanks, and the lookup by text
// has to supply the same padding.
std::string livello(char genere, int progressivo, const char* testo) {
    std::string r(ac::LUNGHEZZA_RECORD_TABCO, '\0');
    pds::setLettera(r.data(), tl::TL_TIPO, '2');
    pds::setIntero(r.data(), tl::TL_CONTRATTO, CONTRATTO);
    pds::setLettera(r.data(), tl::TL_VARIANTE, 'C');
    pds::setLettera(r.data(), tl::TL_GENERE, genere);
    pds::setIntero(r.data(), tl::TL_PROGRESSIVO, progressivo);
    pds::setTesto(r.data(), tl::TL_LIVELLO, testo);
    return r;
}

// The interval number is written twice, once in the key part of the record and once among the
// interval's own values. The months are the length of this interval alone, not a running total:
// three intervals of 12 cover 36 months.
std::string intervallo(int progressivo, int numero, int mesi, int percentuale) {
    std::string r(ac::LUNGHEZZA_RECORD_TABCO, '\0');
    pds::setLettera(r.data(), td::TD_TIPO, '1');
    pds::setIntero(r.data(), td::TD_CONTRATTO, CONTRATTO);
    pds::setLettera(r.data(), td::TD_VARIANTE, 'C');
    pds::setLettera(r.data(), td::TD_GENERE, 'A');
    pds::setIntero(r.data(), td::TD_PROGRESSIVO, progressivo);
    pds::setIntero(r.data(), td::TD_NUMERO, numero);
    pds::setIntero(r.data(), tv::TV_INT_NUMERO, numero);
    pds::setIntero(r.data(), tv::TV_INT_MESI, mesi);
    pds::setDec(r.data(), tv::TV_INT_PERCENTUALE, core::Dec::daIntero(percentuale));
    return r;
}

// Holds an apprenticeship begun on 15 March 2024 at a level with three intervals, together with
// the request that reads it. Each test changes only the date, the start, the level or the folder
// before calling the service.
class IntervalloApprendista : public ::testing::Test {
  protected:
    IntervalloApprendista() {
        radice.cartellaDati("/usr/pag/base");
        kal::testing::creaArchivio("tabcoliv", "/usr/pag/base/tabcoliv");
        kal::testing::aggiungiRecord("/usr/pag/base/tabcoliv",
                                     livello('A', LIVELLO_APPRENDISTI, "2   "));
        kal::testing::aggiungiRecord("/usr/pag/base/tabcoliv", livello('A', 6, "3   "));
        // Three years of apprenticeship at 70, 80 and 90 per cent, stored out of order; an
        // interval of another level after them.
        kal::testing::creaArchivio("tabcoint", "/usr/pag/base/tabcoint");
        for (const std::string& r :
             {intervallo(LIVELLO_APPRENDISTI, 2, 12, 80),
              intervallo(LIVELLO_APPRENDISTI, 1, 12, 70),
              intervallo(LIVELLO_APPRENDISTI, 3, 12, 90), intervallo(7, 1, 6, 50)})
            kal::testing::aggiungiRecord("/usr/pag/base/tabcoint", r);
        // The request is initialised first and completed afterwards, so the level set below is not
        // lost.
        ac::sbImpostaStruttura_ArchTabcoW32(&s.Richiesta, "/usr/pag/base", '1', CONTRATTO, 'C',
                                            'A');
        // A non-zero number names the level directly; the test on the level text sets it to 0 so
        // that the text is used instead.
        s.Richiesta.Progressivo = LIVELLO_APPRENDISTI;
        s.InizioApprendistato = giorno(2024, 3, 15);
        s.TipoRiferimento = 2;
    }

    kal::testing::RadiceTemporanea radice{false};
    ac::StrutturaIntervalloApprendista s{};
    char letto[ac::LUNGHEZZA_INTERVALLO_APPRENDISTA] = {};
    // The starting value is neither of the two answers, so a 0 or a 1 found here was written by
    // the call.
    int32_t trovato = -1;
};

// On 14 March 2025 only 11 months are complete, so the first interval still holds; one day later
// 12 are complete and the second begins. On 1 January 2027 there are 33, which is past 24 and
// short of 36. Each end is the start plus the months accumulated so far, less one day.
TEST_F(IntervalloApprendista, IntervalloInVigoreAllaData) {
    struct Caso {
        int32_t data;
        int numero;
        int32_t fine;
        int percentuale;
    } casi[] = {
        {giorno(2024, 3, 15), 1, giorno(2025, 3, 14), 70},  // the first day
        {giorno(2025, 3, 14), 1, giorno(2025, 3, 14), 70},  // the twelfth month not complete
        {giorno(2025, 3, 15), 2, giorno(2026, 3, 14), 80},  // the anniversary opens the second
        {giorno(2027, 1, 1), 3, giorno(2027, 3, 14), 90},
        {giorno(2027, 3, 15), tv::TV_INT_CONCLUSO, giorno(2027, 3, 14), 0},  // all run out
    };
    for (const Caso& c : casi) {
        s.DataRiferimento = c.data;
        // The return value 1 says that the reading was carried out, not that an interval was
        // found: that is told by the last argument. An apprenticeship that has run out still
        // counts as found, with the closing number, a zero percentage and the end of its last
        // interval.
        EXPECT_EQ(ac::sbLeggiIntervalloApprendistaW32(&s, letto, &trovato), 1);
        EXPECT_EQ(trovato, 1);
        EXPECT_EQ(pds::intero(letto, tv::TV_INT_NUMERO), c.numero) << c.data;
        EXPECT_EQ(pds::data(letto, tv::TV_INT_FINE), c.fine) << c.data;
        // The end date is given twice, in the interval record and in the request structure, and
        // the two have to agree.
        EXPECT_EQ(s.FineIntervallo, c.fine) << c.data;
        EXPECT_EQ(pds::intero(letto, tv::TV_INT_PROGRESSIVO), LIVELLO_APPRENDISTI);
        EXPECT_EQ(pds::dec(letto, tv::TV_INT_PERCENTUALE), core::Dec::daIntero(c.percentuale))
            << c.data;
    }
}

TEST_F(IntervalloApprendista, InizioAFineMeseSiCompletaIlPrimoDelMeseDopo) {
    // Started on 31 January: February has no 31st, so the first month is complete on 1 March.
    s.InizioApprendistato = giorno(2024, 1, 31);
    s.DataRiferimento = giorno(2024, 2, 29);
    ASSERT_EQ(ac::sbLeggiIntervalloApprendistaW32(&s, letto, &trovato), 1);
    EXPECT_EQ(pds::intero(letto, tv::TV_INT_NUMERO), 1);
    // Twelve months from 31 January 2024 lead to 31 January 2025, so the last day is the 30th, and
    // the date tested next is the first of the second interval.
    EXPECT_EQ(s.FineIntervallo, giorno(2025, 1, 30));
    s.DataRiferimento = giorno(2025, 1, 31);
    ASSERT_EQ(ac::sbLeggiIntervalloApprendistaW32(&s, letto, &trovato), 1);
    EXPECT_EQ(pds::intero(letto, tv::TV_INT_NUMERO), 2);
}

TEST_F(IntervalloApprendista, LivelloDalTestoDellAnagrafica) {
    s.Richiesta.Progressivo = 0;
    // The text is copied for its fixed length, without a terminator. It matches level 5, and on 1
    // June 2025 14 months are complete, which falls in the second interval.
    std::memcpy(s.Richiesta.TestoLivello, "2   ", ac::LUNGHEZZA_TESTO_LIVELLO);
    s.DataRiferimento = giorno(2025, 6, 1);
    ASSERT_EQ(ac::sbLeggiIntervalloApprendistaW32(&s, letto, &trovato), 1);
    EXPECT_EQ(trovato, 1);
    EXPECT_EQ(pds::intero(letto, tv::TV_INT_NUMERO), 2);
}

TEST_F(IntervalloApprendista, NessunIntervallo) {
    struct Caso {
        const char* perche;
        int progressivo;
        int32_t inizio;
        int32_t data;
    } casi[] = {
        {"date before the start", LIVELLO_APPRENDISTI, giorno(2024, 3, 15), giorno(2024, 3, 14)},
        {"no start", LIVELLO_APPRENDISTI, 0, giorno(2024, 6, 1)},
        {"level without intervals", 6, giorno(2024, 3, 15), giorno(2024, 6, 1)},
    };
    // The record and the end date are filled with other values before each call, so the zeros
    // expected afterwards show that a failed search clears them and leaves nothing of an earlier
    // result. Level 6 is present in the levels archive but has no intervals, so it ends like a
    // missing start.
    for (const Caso& c : casi) {
        s.Richiesta.Progressivo = c.progressivo;
        s.InizioApprendistato = c.inizio;
        s.DataRiferimento = c.data;
        std::memset(letto, 'x', sizeof letto);
        s.FineIntervallo = 99;
        EXPECT_EQ(ac::sbLeggiIntervalloApprendistaW32(&s, letto, &trovato), 1) << c.perche;
        EXPECT_EQ(trovato, 0) << c.perche;
        EXPECT_EQ(s.FineIntervallo, 0) << c.perche;
        EXPECT_EQ(pds::intero(letto, tv::TV_INT_NUMERO), 0) << c.perche;
    }
}

TEST_F(IntervalloApprendista, ArchivioAssente) {
    radice.cartellaDati("/usr/pag/altra");
    // The new folder exists but holds no archives. This is answered with a code of its own, unlike
    // a search that finds nothing, which answers 1; the found flag is set to 0 in both cases.
    std::strcpy(s.Richiesta.Cartella, "/usr/pag/altra");
    s.DataRiferimento = giorno(2025, 6, 1);
    EXPECT_EQ(ac::sbLeggiIntervalloApprendistaW32(&s, letto, &trovato), ac::TABCO_ARCHIVIO_ASSENTE);
    EXPECT_EQ(trovato, 0);
}

}  // namespace
