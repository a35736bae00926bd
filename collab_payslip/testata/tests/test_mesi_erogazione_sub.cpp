// The temporary calendar of a year, its holiday test, the month's contribution days of a
// collaborator's payslip with INPS's 26-day convention, and the orders by cost centre of the
// collaborators' payslip archive, each through the engine's export table.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "collab_payslip/interfaccia/KalCollabPayslip.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/calenda.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/descriptors/sub/calendario_contributi.hpp"
#include "platform/descriptors/sub/contratt.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/lettura_archivi_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::collab {
namespace {

namespace cal = pds::calenda;
namespace sb = pds::sub_buste;
namespace cc = pds::sub_calendario_contributi;
namespace gl = pds::sub_giorni_lavorati;
namespace co = pds::contratt;
using core::numeroGiorno;

constexpr int COLLABORATORE = 7;
constexpr int LUNGHEZZA_CALENDARIO = 682;

template <class Fn>
Fn esportata(const char* nome) {
    return reinterpret_cast<Fn>(trovaEsportazione(nome));
}

using CreaCalendario = void (*)(char*, const char*);
using GiornoFestivo = int32_t (*)(int32_t, const char*, const int16_t*);
using CalcolaGiorni = int32_t (*)(char*, char*, const char*);
using LeggiGiorni = int32_t (*)(const char*, const char*);
using AggiungiIndici = int32_t (*)(int32_t);

std::vector<char> calendarioTemporaneo(int anno) {
    // The bytes past the record stay untouched.
    std::vector<char> r(LUNGHEZZA_CALENDARIO + 4, '?');
    const int16_t a = static_cast<int16_t>(anno);
    char campo[2];
    std::memcpy(campo, &a, sizeof campo);
    esportata<CreaCalendario>("sbCreaCalendarioTemporaneoW32")(r.data(), campo);
    return r;
}

std::string griglia(const std::vector<char>& r, int mese) {
    return std::string(pds::testo(r.data(), cal::CA_GRIGLIA, mese - 1));
}

// 2024 starts on a Monday: January's row has no leading empty cell and opens with New Year's
// Day; Epiphany falls on a Saturday and is a holiday all the same. 22 working days (23 weekdays
// less 1 January), two holidays, four Saturdays.
TEST(CalendarioTemporaneo, GrigliaEContatoriDelMese) {
    const std::vector<char> r = calendarioTemporaneo(2024);
    EXPECT_EQ(pds::intero(r.data(), cal::CA_CODICE), 1);
    EXPECT_EQ(pds::intero(r.data(), cal::CA_ANNO), 2024);
    EXPECT_EQ(std::string(r.data() + 4, 30), std::string(30, '\0'));
    EXPECT_EQ(std::string(r.end() - 4, r.end()), "????");
    EXPECT_EQ(griglia(r, 1), "FLLLLFDLLLLLSDLLLLLSDLLLLLSDLLLNNNNNNNNNNN");
    EXPECT_EQ(pds::intero(r.data(), cal::CA_LAVORATIVI, 0), 22);
    EXPECT_EQ(pds::intero(r.data(), cal::CA_GIORNI_STANDARD, 0), 26);
    EXPECT_EQ(pds::intero(r.data(), cal::CA_FESTIVI, 0), 2);
    EXPECT_EQ(pds::intero(r.data(), cal::CA_4_NOVEMBRE, 0), 0);
    EXPECT_EQ(pds::intero(r.data(), cal::CA_GIORNI_R, 0), 0);
    EXPECT_EQ(pds::intero(r.data(), cal::CA_SABATI, 0), 4);
    // Easter 2024 is 31 March: Easter Monday 1 April. 1 November 2024 is a Friday, the 4th a
    // Monday; 1 December a Sunday, 8 December a Sunday holiday.
    EXPECT_EQ(griglia(r, 4).substr(0, 7), "FLLLLSD");
    EXPECT_EQ(griglia(r, 11).substr(0, 8), "NNNNFSDC");
    EXPECT_EQ(pds::intero(r.data(), cal::CA_4_NOVEMBRE, 10), 1);
    EXPECT_EQ(griglia(r, 12).substr(0, 14), "NNNNNNDLLLLLSE");
}

// February 2027 starts on a Monday and fills exactly four weeks. In 2011 the 17 March was a
// holiday and 4 November a working day, and Easter Monday fell on 25 April: one holiday.
TEST(CalendarioTemporaneo, MesiParticolari) {
    const std::vector<char> r2027 = calendarioTemporaneo(2027);
    EXPECT_EQ(griglia(r2027, 2),
              std::string("LLLLLSD") + "LLLLLSD" + "LLLLLSD" + "LLLLLSD" + std::string(14, 'N'));
    EXPECT_EQ(pds::intero(r2027.data(), cal::CA_LAVORATIVI, 1), 20);
    const std::vector<char> r2011 = calendarioTemporaneo(2011);
    // 1 March 2011 is a Tuesday: the 17th is the fourth cell of the third week.
    EXPECT_EQ(griglia(r2011, 3)[1 + 16], 'F');
    EXPECT_EQ(griglia(r2011, 11)[1 + 3], 'L');
    EXPECT_EQ(pds::intero(r2011.data(), cal::CA_4_NOVEMBRE, 10), 0);
    // 1 April 2011 is a Friday; the 25th a Monday.
    EXPECT_EQ(griglia(r2011, 4)[4 + 24], 'F');
    EXPECT_EQ(pds::intero(r2011.data(), cal::CA_FESTIVI, 3), 1);
}

// Only a holiday on a weekday answers 1: 2 June 2024 is a Sunday ('E'), 4 November a 'C' day.
TEST(CalendarioTemporaneo, GiornoFestivo) {
    const std::vector<char> r = calendarioTemporaneo(2024);
    const auto festivo = esportata<GiornoFestivo>("fnIsGiornoFestivoW32");
    struct Caso {
        int giorno;
        int16_t mese;
        int atteso;
    };
    for (const Caso& c : {Caso{1, 1, 1}, Caso{6, 1, 1}, Caso{7, 1, 0}, Caso{2, 1, 0},
                          Caso{25, 4, 1}, Caso{1, 4, 1}, Caso{2, 6, 0}, Caso{4, 11, 0},
                          Caso{26, 12, 1}, Caso{30, 2, 0}, Caso{0, 1, 0}, Caso{1, 13, 0}}) {
        SCOPED_TRACE(std::to_string(c.giorno) + "/" + std::to_string(c.mese));
        EXPECT_EQ(festivo(c.giorno, r.data(), &c.mese), c.atteso);
    }
}

class GiorniContributi : public ::testing::Test {
  protected:
    void SetUp() override {
        prompt_.tolleraDiagnostiche();
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/sub/0001"));
        pds::setTesto(busta_.data(), sb::SB_TIPO, "B");
        pds::setIntero(busta_.data(), sb::SB_ANNO, 2024);
        pds::setIntero(busta_.data(), sb::SB_COLLABORATORE, COLLABORATORE);
        pds::setIntero(busta_.data(), sb::SB_MESE, 3);
        pds::setTesto(busta_.data(), sb::SB_GENERE, "B");
        pds::setIntero(busta_.data(), sb::SB_ANNO_CONTRATTO, 2024);
        pds::setIntero(busta_.data(), sb::SB_GIORNI_CONTRIBUTIVI, 99);
        periodo(numeroGiorno(2024, 3, 1), numeroGiorno(2024, 3, 31));
        // Monday to Friday worked.
        for (int g = 0; g < 7; ++g)
            pds::setLettera(lavorati_.data(), gl::GL_GIORNO_LAVORATO, g < 5 ? 'S' : 'N', g);
    }
    void TearDown() override { env::impostaCartellaCorrente(""); }

    void periodo(int32_t da, int32_t a, int mese = 3) {
        pds::setIntero(busta_.data(), sb::SB_MESE, mese);
        pds::setData(busta_.data(), sb::SB_DATA_INIZIO, da);
        pds::setData(busta_.data(), sb::SB_DATA_FINE, a);
    }
    int calcola() {
        return esportata<CalcolaGiorni>("fnCalcolaGGContribuitiW32")(
            busta_.data(), calendario_.data(), lavorati_.data());
    }
    int leggi() {
        return esportata<LeggiGiorni>("fnLeggiGGContribuitiW32")(busta_.data(), calendario_.data());
    }
    int giorni() const { return pds::intero(busta_.data(), sb::SB_GIORNI_CONTRIBUTIVI); }
    std::string giorniCalendario() const {
        return std::string(pds::testo(calendario_.data(), cc::CC_GIORNI_CALENDARIO));
    }
    std::string contributi() const {
        return std::string(pds::testo(calendario_.data(), cc::CC_GIORNI_CONTRIBUITI));
    }

    testing::PromptScriptato prompt_;
    testing::RadiceTemporanea radice_;
    std::vector<char> busta_ = std::vector<char>(2048, '\0');
    std::vector<char> calendario_ = std::vector<char>(2048, '\0');
    std::vector<char> lavorati_ = std::vector<char>(2048, '\0');
};

// March 2024 (1st a Friday): 21 weekdays and five Saturdays, 26 days; Sundays do not count.
// February 2024: 21 weekdays and four Saturdays, 25 days, a whole month: 26. January 2024: 23
// weekdays (New Year's Day counted as a holiday of the period) and four Saturdays (Epiphany among
// them), 27 days: 26. A period from 3 to 31 March keeps its 24 days.
TEST_F(GiorniContributi, MeseInteroVentiseiGiorni) {
    ASSERT_EQ(calcola(), 1);
    EXPECT_EQ(giorni(), 26);
    EXPECT_EQ(giorniCalendario(), "SNNSSSSSNNSSSSSNNSSSSSNNSSSSSNN");
    EXPECT_EQ(contributi(), "XX0XXXXXX0XXXXXX0XXXXXX0XXXXXX0");
    EXPECT_EQ(leggi(), 26);

    periodo(numeroGiorno(2024, 2, 1), numeroGiorno(2024, 2, 29), 2);
    ASSERT_EQ(calcola(), 1);
    EXPECT_EQ(giorni(), 26);
    EXPECT_EQ(contributi(), "XXX0XXXXXX0XXXXXX0XXXXXX0XXXX  ");
    EXPECT_EQ(giorniCalendario().substr(29), "NN");
    EXPECT_EQ(leggi(), 26);

    periodo(numeroGiorno(2024, 1, 1), numeroGiorno(2024, 1, 31), 1);
    ASSERT_EQ(calcola(), 1);
    EXPECT_EQ(giorni(), 26);
    EXPECT_EQ(giorniCalendario().substr(0, 7), "NSSSSNN");
    EXPECT_EQ(contributi().substr(0, 7), "XXXXXX0");

    periodo(numeroGiorno(2024, 3, 3), numeroGiorno(2024, 3, 31));
    ASSERT_EQ(calcola(), 1);
    EXPECT_EQ(giorni(), 24);
    EXPECT_EQ(contributi().substr(0, 10), "000XXXXXX0");
    EXPECT_EQ(leggi(), 24);
}

// A suspension from 11 to 15 March takes its five weekdays off and the whole month is no longer
// promoted: 21. The end of the collaboration on 15 March ends the period: 1-2, 4-9, 11-15 March,
// 13 days. A contract that starts on 11 March starts the period then: 15 weekdays and three
// Saturdays, 18.
TEST_F(GiorniContributi, SospensioniFineEContratto) {
    pds::setData(calendario_.data(), cc::CC_INIZIO_SOSPENSIONE, numeroGiorno(2024, 3, 11), 3);
    pds::setData(calendario_.data(), cc::CC_FINE_SOSPENSIONE, numeroGiorno(2024, 3, 15), 3);
    // A period with one date only does not count.
    pds::setData(calendario_.data(), cc::CC_INIZIO_SOSPENSIONE, numeroGiorno(2024, 3, 18), 4);
    ASSERT_EQ(calcola(), 1);
    EXPECT_EQ(giorni(), 21);
    EXPECT_EQ(contributi().substr(10, 7), "00000X0");
    EXPECT_EQ(leggi(), 21);
    calendario_.assign(2048, '\0');

    pds::setTesto(busta_.data(), sb::SB_FINE_COLLABORAZIONE, "S");
    pds::setData(busta_.data(), sb::SB_DATA_CESSAZIONE, numeroGiorno(2024, 3, 15));
    ASSERT_EQ(calcola(), 1);
    EXPECT_EQ(giorni(), 13);
    pds::setTesto(busta_.data(), sb::SB_FINE_COLLABORAZIONE, "N");

    testing::creaArchivio("contratt", "/usr/sub/0001/contratt");
    pds::Record c(co::tracciato);
    c.setTesto(co::CO_TIPO, "A");
    c.setIntero(co::CO_ANNO, 2024);
    c.setIntero(co::CO_COLLABORATORE, COLLABORATORE);
    c.setIntero(co::CO_NUMERO, 1);
    c.setData(co::CO_DATA_INIZIO, numeroGiorno(2024, 3, 11));
    ASSERT_EQ(testing::aggiungiRecord("/usr/sub/0001/contratt", c.immagine()), 0);
    pds::setIntero(busta_.data(), sb::SB_NUMERO_CONTRATTO, 1);
    ASSERT_EQ(calcola(), 1);
    EXPECT_EQ(giorni(), 18);
}

// Without a period end nothing is counted and the payslip keeps its days; a calendar handed over
// with 28 contribution days reads 26.
TEST_F(GiorniContributi, PeriodoIncompletoECalendarioGiaFatto) {
    pds::setData(busta_.data(), sb::SB_DATA_FINE, 0);
    EXPECT_EQ(calcola(), 0);
    EXPECT_EQ(giorni(), 99);
    periodo(numeroGiorno(2024, 3, 4), numeroGiorno(2024, 3, 29));
    pds::setTesto(calendario_.data(), cc::CC_GIORNI_CONTRIBUITI, std::string(28, 'X') + "000");
    EXPECT_EQ(leggi(), 26);
    EXPECT_EQ(esportata<CalcolaGiorni>("fnCalcolaGGContribuitiW32")(busta_.data(), nullptr,
                                                                    lavorati_.data()),
              0);
}

// The orders by month and by collaborator, each then by cost centre, are added once; a company
// without a payslip archive has nothing to add.
TEST(IndiciBusteCollaboratori, AggiuntiUnaVolta) {
    testing::PromptScriptato prompt;
    prompt.tolleraDiagnostiche();
    testing::RadiceTemporanea radice;
    testing::creaArchivio("sub_buste", "/usr/sub/0001/buste");
    const auto aggiungi = esportata<AggiungiIndici>("fnBuste_AggiungiIndice11e12_W32");
    const auto chiavi = [] { return testing::contaChiavi("/usr/sub/0001/buste"); };
    ASSERT_EQ(chiavi(), 1);
    EXPECT_EQ(aggiungi(1), 0);
    EXPECT_EQ(chiavi(), 3);
    EXPECT_EQ(aggiungi(1), 0);
    EXPECT_EQ(chiavi(), 3);
    EXPECT_EQ(aggiungi(7), 0);
    // Two payslips of March by cost centre: the order by month lists centre 2 before centre 5.
    for (const auto& [collaboratore, centro] : {std::pair{3, 5}, std::pair{4, 2}}) {
        pds::Record b(sb::tracciato);
        b.setTesto(sb::SB_TIPO, "B");
        b.setIntero(sb::SB_ANNO, 2024);
        b.setIntero(sb::SB_COLLABORATORE, collaboratore);
        b.setIntero(sb::SB_MESE, 3);
        b.setTesto(sb::SB_GENERE, "B");
        b.setIntero(sb::SB_CODICE_RIFERIMENTO_1, centro);
        ASSERT_EQ(testing::aggiungiRecord("/usr/sub/0001/buste", b.immagine()), 0);
    }
    isam::ArchivioAperto buste("/usr/sub/0001/buste", 'r', 'm');
    ASSERT_TRUE(buste);
    ASSERT_EQ(buste.selezionaChiave(1), 0);
    pds::Record inizio(sb::tracciato);
    inizio.setTesto(sb::SB_TIPO, "B");
    inizio.setIntero(sb::SB_ANNO, 2024);
    inizio.setIntero(sb::SB_MESE, 3);
    std::string r = inizio.immagine();
    std::vector<int> ordine;
    for (int rc = buste.leggiDaChiave(r); rc == 0; rc = buste.leggiSuccessivo(r))
        ordine.push_back(pds::intero(r.data(), sb::SB_COLLABORATORE));
    EXPECT_EQ(ordine, (std::vector<int>{4, 3}));
}

}  // namespace
}  // namespace kal::collab
