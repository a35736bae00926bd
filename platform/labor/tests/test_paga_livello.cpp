// The contractual pay of a level at a date: the latest period begun by the date, the level named
// by its text when no progressive is given, the apprentices' own levels, and the failures that
// give no pay.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/descriptors/pag/tabco_voci.hpp"
#include "platform/labor/paga_livello.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace {

using namespace kal;
namespace ac = labor::accordi;
namespace tl = pds::tabcoliv;
namespace td = pds::tabco_dettaglio;
namespace tv = pds::tabco_voci;

// The stored records and the request share this number; a difference between them would make each
// search fail.
constexpr int CONTRATTO = 12337;

// Adds one level to tabcoliv. The genre is part of what identifies it, so 'N' and 'A' can both
// hold progressive 3 with the text "C3". The function returns void because gtest's ASSERT macros
// need that.
void livello(char genere, int progressivo, const char* testo) {
    std::string r(ac::LUNGHEZZA_RECORD_TABCO, '\0');
    pds::setLettera(r.data(), tl::TL_TIPO, '2');
    pds::setIntero(r.data(), tl::TL_CONTRATTO, CONTRATTO);
    pds::setLettera(r.data(), tl::TL_VARIANTE, '5');
    pds::setLettera(r.data(), tl::TL_GENERE, genere);
    pds::setIntero(r.data(), tl::TL_PROGRESSIVO, progressivo);
    pds::setTesto(r.data(), tl::TL_LIVELLO, testo);
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/tabcoliv", r), 0);
}

// Adds one pay period of a level to tabcoper. The number tells apart the periods of the same level
// and says nothing about their order in time, which comes from the starting date alone.
void periodo(char genere, int progressivo, int numero, int32_t dal, const char* paga,
             const char* contingenza) {
    std::string r(ac::LUNGHEZZA_RECORD_TABCO, '\0');
    pds::setLettera(r.data(), td::TD_TIPO, '1');
    pds::setIntero(r.data(), td::TD_CONTRATTO, CONTRATTO);
    pds::setLettera(r.data(), td::TD_VARIANTE, '5');
    pds::setLettera(r.data(), td::TD_GENERE, genere);
    pds::setIntero(r.data(), td::TD_PROGRESSIVO, progressivo);
    pds::setIntero(r.data(), td::TD_NUMERO, numero);
    pds::setData(r.data(), tv::TV_PER_DATA, dal);
    // The parsed value is dereferenced without a check, so the texts passed in must be valid
    // decimal numbers.
    pds::setDec(r.data(), tv::TV_PER_PAGA_BASE, *core::Dec::daTesto(paga));
    pds::setDec(r.data(), tv::TV_PER_CONTINGENZA, *core::Dec::daTesto(contingenza));
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/tabcoper", r), 0);
}

class PagaLivello : public ::testing::Test {
  protected:
    void SetUp() override {
        kal::testing::creaArchivio("tabcoliv", "/usr/pag/base/tabcoliv");
        kal::testing::creaArchivio("tabcoper", "/usr/pag/base/tabcoper");
        livello('N', 3, "C3");
        livello('N', 4, "D1");
        livello('A', 3, "C3");
        // The periods are stored out of date order on purpose.
        periodo('N', 3, 1, core::numeroGiorno(2024, 6, 1), "2130.56", "5.00");
        // Number 2 begins a year before number 1. A search that took the first or the last number
        // instead of the latest date reached would give the wrong pay in one of the cases below.
        periodo('N', 3, 2, core::numeroGiorno(2023, 6, 1), "1993.04", "4.00");
        periodo('N', 4, 1, core::numeroGiorno(2023, 6, 1), "2100.00", "0");
        periodo('A', 3, 1, core::numeroGiorno(2023, 6, 1), "1700.00", "0");
    }
    // Builds a request for the ordinary levels, genre 'N'. A progressive of 0 leaves the level to
    // be found by its text.
    ac::StrutturaPagaLivello richiesta(int progressivo, const char* testo, int32_t data) {
        ac::StrutturaPagaLivello s{};
        ac::sbImpostaStruttura_ArchTabcoW32(&s.Richiesta, "/usr/pag/base", '1', CONTRATTO, '5',
                                            'N');
        s.Richiesta.Progressivo = progressivo;
        // Four bytes are copied without a terminator, so the text must have at least four
        // characters; this is why the cases pad with blanks, as in "C3  ".
        std::memcpy(s.Richiesta.TestoLivello, testo, 4);
        s.DataRiferimento = data;
        return s;
    }
    kal::testing::RadiceTemporanea radice_;
};

// The parameter is a reference to an array of exactly seven bytes, so a field of another size does
// not compile and the length given to the decimal loader stays right.
std::string testo(const char (&campo)[7]) {
    return core::Dec::carica(campo, 7).testo(2);
}

TEST_F(PagaLivello, PeriodoInVigoreAllaData) {
    struct Caso {
        int progressivo;
        const char* livello;
        int32_t data;
        int esito;
        const char* paga;
        const char* contingenza;
    };
    // On 31/3/2024 level 3 has only the period of 1/6/2023 behind it, hence 1993.04; from 1/6/2024
    // the later one applies, hence 2130.56. A date before the first period and an unknown level
    // both give outcome 0 with zero amounts.
    const Caso casi[] = {
        {3, "    ", core::numeroGiorno(2024, 3, 31), 1, "1993.04", "4.00"},
        {3, "    ", core::numeroGiorno(2024, 6, 1), 1, "2130.56", "5.00"},   // first day
        {0, "C3  ", core::numeroGiorno(2024, 7, 31), 1, "2130.56", "5.00"},  // by the text
        {0, "D1  ", core::numeroGiorno(2024, 3, 31), 1, "2100.00", "0.00"},
        {3, "    ", core::numeroGiorno(2023, 5, 31), 0, "0.00", "0.00"},  // before any period
        {0, "B9  ", core::numeroGiorno(2024, 3, 31), 0, "0.00", "0.00"},  // no such level
    };
    for (const Caso& c : casi) {
        ac::StrutturaPagaLivello s = richiesta(c.progressivo, c.livello, c.data);
        // No case expects -9, so an outcome left unwritten by the call is noticed.
        int32_t esito = -9;
        ac::sbCalcolaPagaLivelloContrattualeW32(&s, 0, &esito);
        EXPECT_EQ(esito, c.esito) << c.livello << c.progressivo;
        EXPECT_EQ(testo(s.PagaBase), c.paga) << c.livello << c.progressivo;
        EXPECT_EQ(testo(s.Contingenza), c.contingenza);
    }
}

// The request still carries genre 'N', for which this date would give 1993.04. The result of
// 1700.00 shows that the apprentices' call looks among the 'A' levels by itself.
TEST_F(PagaLivello, ApprendistiHannoIPropriLivelli) {
    ac::StrutturaPagaLivello s = richiesta(3, "    ", core::numeroGiorno(2024, 3, 31));
    int32_t esito = 0;
    ac::sbCalcolaPagaLivelloApprendistaW32(&s, &esito);
    EXPECT_EQ(esito, 1);
    EXPECT_EQ(testo(s.PagaBase), "1700.00");
}

TEST_F(PagaLivello, LivelloDalProgressivoEArchiviMancanti) {
    ac::StrutturaArchTabco r;
    ac::sbImpostaStruttura_ArchTabcoW32(&r, "/usr/pag/base", '1', CONTRATTO, '5', 'N');
    std::string out(ac::LUNGHEZZA_RECORD_TABCO, '\0');
    // The return value tells whether the level was found, and the record goes into the caller's
    // buffer. The text reads back padded to four characters.
    EXPECT_EQ(ac::fnLetturaLivelloDaProgressivoW32(&r, 4, out.data()), 1);
    EXPECT_EQ(pds::testo(out.data(), tl::TL_LIVELLO), "D1  ");
    EXPECT_EQ(ac::fnLetturaLivelloDaProgressivoW32(&r, 9, out.data()), 0);

    // A period table of the wrong record length, or none at all: a failure and no pay.
    kal::testing::creaArchivio("inailvt", "/usr/pag/base/tabcoper");
    // Level 3 is still in tabcoliv, so the failure can only come from the replaced period table.
    ac::StrutturaPagaLivello s = richiesta(3, "    ", core::numeroGiorno(2024, 3, 31));
    int32_t esito = 0;
    ac::sbCalcolaPagaLivelloContrattualeW32(&s, 0, &esito);
    EXPECT_EQ(esito, ac::TABCO_RECORD_TRONCATO);
    EXPECT_EQ(testo(s.PagaBase), "0.00");
    // The same structure now points to a folder without archives, which must give a different code
    // from the wrong record length.
    ac::sbImpostaStruttura_ArchTabcoW32(&s.Richiesta, "/usr/pag/altrove", '1', CONTRATTO, '5', 'N');
    s.Richiesta.Progressivo = 3;
    ac::sbCalcolaPagaLivelloContrattualeW32(&s, 0, &esito);
    EXPECT_EQ(esito, ac::TABCO_ARCHIVIO_ASSENTE);
}

}  // namespace
