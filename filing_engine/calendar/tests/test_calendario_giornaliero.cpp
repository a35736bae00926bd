// The worker's daily calendar in tele_cg: the slot predicates, the empty month, the coverage
// test and the copy into the previous month.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/calendar/calendario_giornaliero.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/lav/tele_cg.hpp"
#include "platform/descriptors/lav/unicig_r.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/isam/isam.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

namespace cg = pds::tele_cg;

// Data path of company 1, the only tele_cg the fixture creates. Tests that need a missing archive
// switch to company 2, whose folder would be /usr/lav/0002.
constexpr const char* TELE_CG = "/usr/lav/0001/tele_cg";
constexpr const char* CF = "RSSMRA80A01H501U";

// A day record with the codes of its three slots ("" for a free slot).
std::string giornoConCodici(std::vector<std::string> codici) {
    std::string g = prova::recordTele("tele_cg", "AC", 2024, 4, "1234567890", CF, 1, 1);
    // The index k is passed on as the occurrence of TCGEVECOD to write, so list position equals
    // slot number. An empty string skips the write but still uses up its slot: {"", "MAL"} leaves
    // slot 0 free and puts MAL in slot 1. Pass at most three codes, since the day has three slots.
    for (std::size_t k = 0; k < codici.size(); ++k)
        if (!codici[k].empty())
            pds::setTesto(g.data(), cg::TCGEVECOD, codici[k], static_cast<int>(k));
    return g;
}

TEST(GiorniTeleCg, PredicatiDegliSlot) {
    struct Caso {
        std::vector<std::string> codici;
        const char* codice;
        int haCodice, haEventi, posizione;
    };
    // The expected position is the first slot, scanning from 0, that is either free or already
    // holds the code. {"CIG"} gives 1, the first free slot after CIG; {"", "MAL"} gives 0 even
    // though MAL sits in slot 1; three other codes give 3, one past the last slot. A caller must
    // therefore check for 3 before using the result as an index.
    const Caso casi[] = {
        {{}, "MAL", 0, 0, 0},
        {{"MAL"}, "MAL", 1, 1, 0},
        {{"CIG"}, "MAL", 0, 1, 1},
        {{"", "MAL"}, "MAL", 1, 1, 0},  // the free slot 0 comes first
        {{"CIG", "FER", "MAL"}, "MAL", 1, 1, 2},
        {{"CIG", "FER", "ASO"}, "MAL", 0, 1, 3},  // no room for a fourth event
    };
    for (const Caso& c : casi) {
        const std::string g = giornoConCodici(c.codici);
        // All rows share the same three checks, so the trace adds the row's codes to a failure
        // message to show which one broke.
        SCOPED_TRACE(::testing::PrintToString(c.codici));
        EXPECT_EQ(fnGiornoTeleCgHaCodice(g.data(), c.codice), c.haCodice);
        EXPECT_EQ(fnGiornoTeleCgHaEventi(g.data()), c.haEventi);
        EXPECT_EQ(fnPosizioneEventoGiorno(g.data(), c.codice), c.posizione);
    }
}

class CalendarioGiornaliero : public ::testing::Test {
  protected:
    // GoogleTest builds a new fixture object for each test, so each starts with an empty archive.
    // The member radice already exists when this body runs, and the data folder is set up before
    // the archive is created in it.
    CalendarioGiornaliero() {
        radice.cartellaDati("/usr/lav/0001");
        kal::testing::creaArchivio("tele_cg", TELE_CG);
    }

    // The worker's pay-data key record (tele_r "RC", element 1, pay-data 1).
    static std::string chiave(const char* tipo = "RC", int mese = 4, int anno = 2024,
                              const char* posizione = "1234567890", int datiRetributivi = 1) {
        // The string is returned by value. Callers take .data() inside the call's own argument
        // list, where the temporary lives until the call ends; keeping that pointer for later
        // would leave it dangling, so tests that need the key longer store the string first.
        return prova::recordTele("tele_r", tipo, anno, mese, posizione, CF, 1, datiRetributivi);
    }
    // Reads the whole archive again on each call and returns copies, so changing an element does
    // not touch the archive until it is written back, and a list taken before a write does not
    // show it.
    static std::vector<std::string> giorni() { return prova::tutti(TELE_CG); }
    // The run parameters of April 2024 for company 2, which has no tele_cg.
    static std::string senzaArchivio() {
        std::string p = prova::parametri(2024, 4);
        // Only the company number changes; year and month stay valid, so the missing archive is
        // the one condition under test.
        pds::setIntero(p.data(), pds::parametri::PAR_AZIENDA, 2);
        return p;
    }
    static int giorno(const std::string& r) { return pds::intero(r.data(), cg::TCGGIORNO); }

    kal::testing::RadiceTemporanea radice;
    kal::testing::PromptScriptato prompt;
};

TEST_F(CalendarioGiornaliero, MeseVuotoUnGiornoPerGiornoDelMese) {
    const std::string p = prova::parametri(2024, 2);
    fnCreaCalendarioMeseVuoto(p.data(), chiave("RC", 2).data());
    const auto tutti = giorni();
    ASSERT_EQ(tutti.size(), 29u);  // February of a leap year
    const std::string& primo = tutti.front();
    EXPECT_EQ(primo.size(), 256u);
    EXPECT_EQ(pds::testo(primo.data(), cg::TCGTR_PER), "AC");
    // The element's key bytes, from the month to the pay-data number, are the key record's.
    const std::string k = chiave("RC", 2);
    // The tele_cg field descriptors are applied to a tele_r record too, which works because both
    // layouts share these key offsets. The field name is streamed so that a failure tells which
    // one differs.
    for (const pds::Campo* c : {&cg::TCGMESE, &cg::TCGANNO, &cg::TCGMATRINPS, &cg::TCGCFDIP,
                                &cg::TCGNUMELE, &cg::TCGDATRET})
        EXPECT_EQ(pds::testo(primo.data(), *c), pds::testo(k.data(), *c)) << c->nome;
    EXPECT_EQ(giorno(primo), 1);
    EXPECT_EQ(pds::intero(primo.data(), cg::TCGANNORIF), 2024);
    EXPECT_EQ(pds::intero(primo.data(), cg::TCGMESERIF), 2);
    // Text fields come back at full width: the eight characters of the name are padded with two
    // blanks to ten. The same holds for the free event code below, which is three blanks and not
    // an empty string.
    EXPECT_EQ(pds::testo(primo.data(), cg::TCGNOMEGIORNO), "Giovedi'  ");  // 1 February 2024
    EXPECT_EQ(pds::testo(primo.data(), cg::TCGLAV), "N");
    EXPECT_EQ(pds::testo(primo.data(), cg::TCGTIPCOP), "0");
    EXPECT_EQ(pds::testo(primo.data(), cg::TCGEVE1COD), "   ");
    EXPECT_EQ(giorno(tutti.back()), 29);
}

TEST_F(CalendarioGiornaliero, MeseVuotoSenzaArchivioNonScriveNulla) {
    const std::string p = senzaArchivio();
    fnCreaCalendarioMeseVuoto(p.data(), chiave().data());
    // Checks company 1's archive, to prove that the month was not written there instead. The
    // missing archive is passed over without a message, unlike in the coverage test and the copy,
    // which report it.
    EXPECT_TRUE(giorni().empty());
    EXPECT_TRUE(prompt.mostrati().empty());
}

TEST_F(CalendarioGiornaliero, LetturaDelGiornoPerFamigliaEChiave) {
    const std::string p = prova::parametri(2024, 4);
    fnCreaCalendarioMeseVuoto(p.data(), chiave().data());
    const int fd = isam::isamoo(TELE_CG, 'r', 'm');
    std::string g(256, '\0');
    // The stored days are of type "AC". Family 'A' with an "RC" key finds them, while family 'U'
    // or an "RP" key must miss, so both the family argument and the key's own type take part in
    // the lookup.
    EXPECT_EQ(fnLeggiRecordGiornoTeleCg(fd, g.data(), chiave().data(), 12, 'A'), 0);
    EXPECT_EQ(giorno(g), 12);
    EXPECT_NE(fnLeggiRecordGiornoTeleCg(fd, g.data(), chiave().data(), 12, 'U'), 0);
    EXPECT_NE(fnLeggiRecordGiornoTeleCg(fd, g.data(), chiave("RP").data(), 12, 'A'), 0);
    isam::isamcl(fd);
}

TEST_F(CalendarioGiornaliero, CoperturaDelCalendarioAC) {
    const std::string p = prova::parametri(2024, 4);
    fnCreaCalendarioMeseVuoto(p.data(), chiave().data());
    // The empty month is written with coverage kind "0" on each day, which counts as no coverage.
    EXPECT_EQ(fnCalendarioAcConCopertura(p.data(), chiave().data()), 0);
    // A covered day of another pay-data element does not count.
    std::string altro = giorni()[3];
    // The pay-data number belongs to the key, so changing it makes a separate record that can be
    // added beside the original day 4.
    pds::setIntero(altro.data(), cg::TCGDATRET, 2);
    pds::setTesto(altro.data(), cg::TCGTIPCOP, "X");
    prova::aggiungi(TELE_CG, altro);
    EXPECT_EQ(fnCalendarioAcConCopertura(p.data(), chiave().data()), 0);
    // Each pass rewrites the same day 6, replacing the kind left by the pass before, so just one
    // kind is present at each check. Only a non-key field changes, which lets the rewrite land on
    // the existing record.
    for (char tipo : {'1', '2', 'X'}) {
        std::string g = giorni()[5];
        pds::setTesto(g.data(), cg::TCGTIPCOP, std::string(1, tipo));
        const int fd = isam::isamoo(TELE_CG, 'u', 'm');
        isam::isamrw(fd, g.data());
        isam::isamcl(fd);
        EXPECT_EQ(fnCalendarioAcConCopertura(p.data(), chiave().data()), 1) << tipo;
    }
}

TEST_F(CalendarioGiornaliero, CoperturaSenzaArchivioLoDice) {
    // The expected message has to be scripted before the call that shows it. The return value 0 is
    // the same as for a month without coverage, so only the message tells the two cases apart.
    prompt.atteso(base::GenereMessaggio::Errore, "in apertura archivio");
    const std::string p = senzaArchivio();
    EXPECT_EQ(fnCalendarioAcConCopertura(p.data(), chiave().data()), 0);
    EXPECT_TRUE(prompt.esaurito());
}

class CopiaMesePrecedente : public CalendarioGiornaliero {
  protected:
    CopiaMesePrecedente() {
        // March's days of the worker, as the declaration of March left them.
        const std::string p = prova::parametri(2024, 3);
        // The base constructor has already created the archive, so these 31 "AC" days are the
        // source that each copy reads.
        fnCreaCalendarioMeseVuoto(p.data(), chiave("RC", 3).data());
        // The record starts zero-filled, with neither a hiring nor a termination date; a test sets
        // just the date it needs through data().
        busta.assign(pds::buste::tracciato.lunghezza, '\0');
    }
    // The "AP" days of April's element at position "9999999999", pay-data 2.
    std::vector<std::string> copiati() const {
        std::vector<std::string> esito;
        // Only the two type characters are compared. That is enough here because the source days
        // are "AC", so the "AP" records come from the copy alone.
        for (const std::string& r : giorni())
            if (r.substr(0, 2) == "AP") esito.push_back(r);
        return esito;
    }
    int copia(const char* conBusta) {
        // The destination key differs from the source in month, position and pay-data number, so a
        // key field wrongly kept from March would show up. conBusta may be null, which copies
        // without any employment dates.
        return fnCopiaCalendarioMesePrecedente(1, 4, 2024, chiave("RC", 3).data(),
                                               chiave("RC", 4, 2024, "9999999999", 2).data(), 1,
                                               conBusta);
    }
    void data(const pds::Campo& campo, int anno, int mese, int g) {
        pds::setData(busta.data(), campo, core::numeroGiorno(anno, mese, g));
    }
    std::string busta;
};

TEST_F(CopiaMesePrecedente, OgniGiornoNellaChiaveDiDestinazione) {
    EXPECT_EQ(copia(nullptr), 0);
    const auto p = copiati();
    // The count follows March, the month copied, and not April, which has 30 days.
    ASSERT_EQ(p.size(), 31u);
    EXPECT_EQ(pds::intero(p[0].data(), cg::TCGMESE), 4);
    EXPECT_EQ(pds::intero(p[0].data(), cg::TCGANNO), 2024);
    EXPECT_EQ(pds::testo(p[0].data(), cg::TCGMATRINPS), "9999999999");
    EXPECT_EQ(pds::testo(p[0].data(), cg::TCGCFDIP), CF);
    EXPECT_EQ(pds::intero(p[0].data(), cg::TCGDATRET), 2);
    // The calendar day stays March's.
    EXPECT_EQ(pds::intero(p[0].data(), cg::TCGMESERIF), 3);
}

TEST_F(CopiaMesePrecedente, FineRapportoFermaLaCopia) {
    data(pds::buste::BU_DATA_CESSAZIONE, 2024, 3, 10);
    EXPECT_EQ(copia(busta.data()), 0);
    const auto p = copiati();
    // The termination day itself is still copied: 10 March gives days 1 to 10, and 11 to 31 are
    // left out.
    ASSERT_EQ(p.size(), 10u);
    EXPECT_EQ(giorno(p.back()), 10);
}

TEST_F(CopiaMesePrecedente, GiornoGiaPresenteConservatoSalvoAssunzioneNelMese) {
    EXPECT_EQ(copia(nullptr), 0);
    // The user marked 5 March as worked in April's previous-month calendar.
    std::string quinto = copiati()[4];
    // The source days hold "N", so an "S" after the next copy proves the day was kept and an "N"
    // proves it was overwritten.
    pds::setTesto(quinto.data(), cg::TCGLAV, "S");
    const int fd = isam::isamoo(TELE_CG, 'u', 'm');
    isam::isamrw(fd, quinto.data());
    isam::isamcl(fd);
    EXPECT_EQ(copia(busta.data()), 0);
    EXPECT_EQ(pds::testo(copiati()[4].data(), cg::TCGLAV), "S");
    // Hired in March: the copy replaces it.
    data(pds::buste::BU_DATA_ASSUNZIONE, 2024, 3, 1);
    EXPECT_EQ(copia(busta.data()), 0);
    EXPECT_EQ(pds::testo(copiati()[4].data(), cg::TCGLAV), "N");
    // Replacing rewrites the days in place; a count above 31 would mean that duplicates were
    // added.
    EXPECT_EQ(copiati().size(), 31u);
}

TEST_F(CopiaMesePrecedente, ArchivioMancante) {
    prompt.atteso(base::GenereMessaggio::Errore, "in apertura archivio: tele_cg");
    EXPECT_EQ(fnCopiaCalendarioMesePrecedente(2, 4, 2024, chiave("RC", 3).data(), chiave().data(),
                                              1, nullptr),
              1);
    EXPECT_TRUE(prompt.esaurito());
}

// A CIG event record of the worker's key with its number, identifier kind and identifier.
std::string eventoCig(int numero, char tipo, const std::string& identificativo) {
    // The number goes in as the last argument of recordTele, the place that holds the day in a day
    // record, and is read back through TECPROREC.
    std::string e = prova::recordTele("tele_cg", "BC", 2024, 4, "1234567890", CF, 1, 1, numero);
    pds::setTesto(e.data(), cg::TECTIPO, std::string(1, tipo));
    pds::setTesto(e.data(), cg::TECIDENT, identificativo);
    return e;
}

TEST_F(CalendarioGiornaliero, NumeroDelProssimoEventoCig) {
    EXPECT_EQ(fnProssimoProgressivoEventoCig(eventoCig(0, 'A', "X").data(), TELE_CG), 1);
    // The gap is deliberate: the next number is the highest plus one, 5 + 1 = 6, and neither the
    // first free number, 3, nor the count plus one, 4. Counting the other worker's event 9 would
    // give 10.
    for (int n : {1, 2, 5})
        prova::aggiungi(TELE_CG, eventoCig(n, 'A', std::to_string(n)));
    // Another worker's event does not count.
    std::string altro = eventoCig(9, 'A', "9");
    pds::setTesto(altro.data(), cg::TECCFDIP, "BNCLGU80A01H501A");
    prova::aggiungi(TELE_CG, altro);
    EXPECT_EQ(fnProssimoProgressivoEventoCig(eventoCig(0, 'A', "X").data(), TELE_CG), 6);
    // A failed open returns -1 after showing the message, which keeps it distinct from 1, the
    // answer for an archive without events.
    prompt.atteso(base::GenereMessaggio::Errore, "in apertura archivio");
    EXPECT_EQ(
        fnProssimoProgressivoEventoCig(eventoCig(0, 'A', "X").data(), "/usr/lav/0002/tele_cg"), -1);
}

TEST_F(CalendarioGiornaliero, EventoCigGiaRegistrato) {
    std::string registrato = eventoCig(3, 'T', "TICKET01");
    pds::setTesto(registrato.data(), cg::TECPAGDIR, "S");
    prova::aggiungi(TELE_CG, registrato);
    // The search record carries number 0 while the stored one has 3, so the match rests on the
    // kind and identifier and not on the number. On a hit the caller's buffer receives the stored
    // event, which is why the number and TECPAGDIR are read from cercato afterwards.
    std::string cercato = eventoCig(0, 'T', "TICKET01");
    EXPECT_EQ(fnCercaEventoCigTeleCg(cercato.data(), TELE_CG), 1);
    EXPECT_EQ(pds::intero(cercato.data(), cg::TECPROREC), 3);
    EXPECT_EQ(pds::testo(cercato.data(), cg::TECPAGDIR), "S");
    std::string altroTipo = eventoCig(0, 'A', "TICKET01");
    EXPECT_EQ(fnCercaEventoCigTeleCg(altroTipo.data(), TELE_CG), 0);
}

TEST_F(CalendarioGiornaliero, EventoUniemensCigToltoDaiGiorni) {
    // 'U' days 1 to 5 of the element; the event's identifier stands twice on day 3.
    const std::string id = "EVENTO0000000001";
    for (int g = 1; g <= 5; ++g) {
        std::string giorno = prova::recordTele("tele_cg", "UC", 2024, 4, "1234567890", CF, 1, 1, g);
        pds::setTesto(giorno.data(), cg::TCGEVE1COD, "CGO");
        pds::setTesto(giorno.data(), cg::TCGEVE1ID, id);
        pds::setTesto(giorno.data(), cg::TCGLAV, "N");
        // Day 3 holds the identifier under two codes, to show that one call empties only the first
        // matching slot of a day.
        if (g == 3) {
            pds::setTesto(giorno.data(), cg::TCGEVE2COD, "CGS");
            pds::setTesto(giorno.data(), cg::TCGEVE2ID, id);
        }
        prova::aggiungi(TELE_CG, giorno);
    }
    // The UniEmens-CIG record of the element: the days' key, the event's identifier and dates.
    std::string elemento(pds::unicig_r::tracciato.lunghezza, '\0');
    // Copies the bytes that precede the day field, since the UniEmens-CIG record begins with the
    // same key as the days. The temporary source string lives until the end of this statement.
    std::memcpy(elemento.data(),
                prova::recordTele("tele_cg", "UC", 2024, 4, "1234567890", CF, 1, 1).data(),
                cg::TCGGIORNO.offset);
    pds::setTesto(elemento.data(), pds::unicig_r::TUCIDENT, id);
    pds::setData(elemento.data(), pds::unicig_r::TUCDATAIN, core::numeroGiorno(2024, 4, 2));
    pds::setData(elemento.data(), pds::unicig_r::TUCDATAFINE, core::numeroGiorno(2024, 4, 3));
    EXPECT_EQ(UniemensCig_fnCancellaEventoDaCalendarioGiornaliero(1, elemento.data()), 0);
    const auto tutti = giorni();
    ASSERT_EQ(tutti.size(), 5u);
    std::string codici;
    for (const std::string& g : tutti)
        codici += std::string(pds::testo(g.data(), cg::TCGEVE1COD)) + "/" +
                  std::string(pds::testo(g.data(), cg::TCGEVE2COD)) + ";";
    // One "first/second;" pair per day, in day order. Days 1, 4 and 5 lie outside 2 to 3 April and
    // keep CGO; day 2 is emptied; day 3 loses CGO but keeps CGS in its second slot, which is not
    // moved up.
    EXPECT_EQ(codici, "CGO/   ;   /   ;   /CGS;CGO/   ;CGO/   ;");
    // The identifier is blanked together with its code, to the full 16 characters, while the
    // worked flag checked next stays as it was.
    EXPECT_EQ(pds::testo(tutti[1].data(), cg::TCGEVE1ID), std::string(16, ' '));
    EXPECT_EQ(pds::testo(tutti[1].data(), cg::TCGLAV), "N");
    // From the 25th to the 3rd of the next month no day of the month matches.
    pds::setData(elemento.data(), pds::unicig_r::TUCDATAIN, core::numeroGiorno(2024, 4, 25));
    pds::setData(elemento.data(), pds::unicig_r::TUCDATAFINE, core::numeroGiorno(2024, 5, 3));
    EXPECT_EQ(UniemensCig_fnCancellaEventoDaCalendarioGiornaliero(1, elemento.data()), 0);
    EXPECT_EQ(pds::testo(giorni()[0].data(), cg::TCGEVE1COD), "CGO");
    // Company 2 has no archive, yet the result is still 0, so a 0 does not tell a caller that an
    // event was removed.
    EXPECT_EQ(UniemensCig_fnCancellaEventoDaCalendarioGiornaliero(2, elemento.data()), 0);
}

}  // namespace
}  // namespace kal::filing
