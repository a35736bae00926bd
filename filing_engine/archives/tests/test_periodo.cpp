// Period, calendar, week-group and classification helpers of the declaration records.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "filing_engine/archives/classificazioni.hpp"
#include "filing_engine/archives/gruppi_evento.hpp"
#include "filing_engine/archives/periodo.hpp"
#include "filing_engine/archives/settimane_tele_r.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/calendar/calendario.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/tele_p.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "testing/date_prova.hpp"
#include "testing/decimali_prova.hpp"

namespace kal::filing {
namespace {

namespace mt = pds::mtele;
namespace tp = pds::tele_p;
namespace tr = pds::tele_r;
using kal::testing::importo;

using testing::dataSalvata;

TEST(Periodo, GiorniDelMese) {
    struct Caso {
        int mese, anno, giorni;
    };
    // Century years are leap only when divisible by 400, hence 28 days in 1900 and 29 in 2000.
    // Months outside 1 to 12 are not rejected but give 31.
    for (const Caso& c : {Caso{2, 1900, 28}, Caso{2, 2000, 29}, Caso{2, 2024, 29},
                          Caso{2, 2023, 28}, Caso{4, 2024, 30}, Caso{11, 2024, 30},
                          Caso{1, 2024, 31}, Caso{13, 2024, 31}, Caso{0, 2024, 31}})
        EXPECT_EQ(fnGiorniMese(c.mese, c.anno), c.giorni) << c.mese << "/" << c.anno;
}

TEST(Periodo, MesePrecedenteESuccessivo) {
    int m = 0, a = 0;
    sbMeseAnnoPrecedente(1, 2024, &m, &a);
    // Month and year are packed into one number so that a single check covers both: 12 * 10000 +
    // 2023 = 122023. In the last case December 2024 becomes 1 * 10000 + 2025 = 12025.
    EXPECT_EQ(m * 10000 + a, 122023);
    sbMeseAnnoPrecedente(7, 2024, &m, &a);
    EXPECT_EQ(m * 10000 + a, 62024);
    sbMeseSuccessivo(12, 2024, &m, &a);
    EXPECT_EQ(m * 10000 + a, 12025);
}

TEST(Periodo, ConfrontoConIlPeriodoDellaDenuncia) {
    const std::string p = prova::parametri(2024, 5);
    struct Caso {
        int mese, anno, relazione, atteso;
    };
    // The given month is compared with the declaration's May 2024, and 1 means that the relation
    // holds. The year weighs before the month: 1/2025 is later and 12/2023 earlier. An unknown
    // relation such as 7 gives 0 even for the same month.
    const Caso casi[] = {
        {5, 2024, PERIODO_UGUALE, 1},
        {4, 2024, PERIODO_UGUALE, 0},
        {4, 2024, PERIODO_PRECEDENTE, 1},
        {5, 2024, PERIODO_PRECEDENTE, 0},
        {5, 2024, PERIODO_NON_SUCCESSIVO, 1},
        {6, 2024, PERIODO_NON_SUCCESSIVO, 0},
        {5, 2024, PERIODO_SUCCESSIVO, 0},
        {1, 2025, PERIODO_SUCCESSIVO, 1},
        {5, 2024, PERIODO_NON_PRECEDENTE, 1},
        {12, 2023, PERIODO_NON_PRECEDENTE, 0},
        {5, 2024, 7, 0},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(fnConfrontaConPeriodoDenuncia(p.data(), c.mese, c.anno, c.relazione), c.atteso)
            << c.mese << "/" << c.anno << " relation " << c.relazione;
    // This one takes the year before the month, the reverse of fnConfrontaConPeriodoDenuncia;
    // swapped integers would still compile.
    EXPECT_EQ(fnPeriodoNonSuccessivo(p.data(), 2024, 5), 1);
    EXPECT_EQ(fnIsPeriodoDaMarzo2017(p.data()), 1);
    EXPECT_EQ(fnIsPeriodoDaMarzo2017(prova::parametri(2017, 2).data()), 0);
}

TEST(Periodo, MeseNelPeriodoEDate) {
    // Four zero bytes are the saved form of no date and leave that end of the period open.
    const std::string nessuna(4, '\0');
    // The bounds count by month and not by day: a period starting on 31 May still includes May.
    // With an open start even January 1900 is accepted.
    EXPECT_EQ(fnMeseNelPeriodo(5, 2024, dataSalvata(2024, 5, 31).data(), nessuna.data()), 1);
    EXPECT_EQ(fnMeseNelPeriodo(4, 2024, dataSalvata(2024, 5, 1).data(), nessuna.data()), 0);
    EXPECT_EQ(fnMeseNelPeriodo(1, 1900, nessuna.data(), dataSalvata(2024, 5, 1).data()), 1);
    EXPECT_EQ(fnMeseNelPeriodo(6, 2024, nessuna.data(), dataSalvata(2024, 5, 1).data()), 0);
    // A month of 0 leaves the month free, so the year alone decides. In the next case a year of 0
    // does not help, because June is not the date's May.
    EXPECT_EQ(fnDataInAnnoMese(dataSalvata(2024, 5, 3).data(), 2024, 0), 1);
    EXPECT_EQ(fnDataInAnnoMese(dataSalvata(2024, 5, 3).data(), 0, 6), 0);
    std::string d(4, '\0');
    // Takes day, month, year, whereas dataSalvata takes year, month, day.
    sbComponiData(29, 2, 2024, d.data());
    EXPECT_EQ(d, dataSalvata(2024, 2, 29));
    // The first bound belongs to the range: 29 February lies between itself and 1 March.
    EXPECT_EQ(
        fnDataCompresa(d.data(), dataSalvata(2024, 2, 29).data(), dataSalvata(2024, 3, 1).data()),
        1);
    EXPECT_EQ(
        fnDataCompresa(d.data(), dataSalvata(2024, 3, 1).data(), dataSalvata(2024, 3, 2).data()),
        0);
}

TEST(Calendario, NomeDelGiorno) {
    std::string d(4, '\0');
    // The name fills exactly the width passed, padded with blanks or cut: "Mercoledi'" takes all
    // 10 characters, and a width of 4 leaves "Dome". The checks therefore read by length and do
    // not look for a terminator.
    char nome[11] = {};
    // 2024-05-06 is a Monday, 2024-05-12 a Sunday.
    EXPECT_EQ(fnNomeGiornoSettimana(2024, 5, 6, d.data(), nome, 10), 1);
    EXPECT_EQ(std::string(nome, 10), "Lunedi'   ");
    EXPECT_EQ(d, dataSalvata(2024, 5, 6));
    EXPECT_EQ(fnNomeGiornoSettimana(2024, 5, 8, d.data(), nome, 10), 3);
    EXPECT_EQ(std::string(nome, 10), "Mercoledi'");
    EXPECT_EQ(fnNomeGiornoSettimana(2024, 5, 12, d.data(), nome, 4), 7);
    EXPECT_EQ(std::string(nome, 4), "Dome");
}

TEST(Calendario, SettimaneDomenicheEGiorniLavorativi) {
    struct Caso {
        const char* cosa;
        int risultato, atteso;
    };
    std::string inizio = dataSalvata(2024, 5, 12);  // Sunday
    const int unaSettimana =
        fnNumeroSettimaneDaDomenica(inizio.data(), dataSalvata(2024, 5, 18).data());
    // The start is rebuilt because the function writes to its first argument, moving it back to
    // the Sunday of its week.
    inizio = dataSalvata(2024, 5, 12);
    // A week that has only begun counts as a whole one: the 12th to the 19th is 8 days and gives
    // 2.
    const int dueSettimane =
        fnNumeroSettimaneDaDomenica(inizio.data(), dataSalvata(2024, 5, 19).data());
    std::string mercoledi = dataSalvata(2024, 5, 15);
    // Wednesday the 15th becomes Sunday the 12th, so up to the 18th it is one week. This must run
    // before the table below is built, since a row there compares the changed date.
    const int daMercoledi =
        fnNumeroSettimaneDaDomenica(mercoledi.data(), dataSalvata(2024, 5, 18).data());
    // One character for each day of the month, with day 1 at index 0.
    std::string calendario(31, ' ');
    std::string festivi = calendario;
    // Days 1 and 15, both Wednesdays, so neither is already left out as a Sunday.
    festivi[0] = festivi[14] = 'F';
    // May 2024 has its Sundays on the 5th, 12th, 19th and 26th. The whole month counts as 26
    // although 31 - 4 is 27, and holidays come off that 26, giving 24. Part of a month is counted
    // by day: the 2nd to the 8th is 7 - 1 = 6. The triple index is 3 * (n - 1) + 1, so 3 gives 7,
    // while 0 stays 0.
    const Caso casi[] = {
        {"Sunday to Saturday", unaSettimana, 1},
        {"Sunday to Sunday", dueSettimane, 2},
        {"Wednesday to Saturday", daMercoledi, 1},
        {"start moved to Sunday", mercoledi == dataSalvata(2024, 5, 12), 1},
        {"Sundays of May",
         fnNumeroDomenichePeriodo(dataSalvata(2024, 5, 1).data(), dataSalvata(2024, 5, 31).data()),
         4},
        {"no Sunday",
         fnNumeroDomenichePeriodo(dataSalvata(2024, 5, 6).data(), dataSalvata(2024, 5, 11).data()),
         0},
        {"whole month",
         fnGiorniLavorativiDaCalendario(calendario.data(), dataSalvata(2024, 5, 1).data(),
                                        dataSalvata(2024, 5, 31).data()),
         26},
        {"whole month, two holidays",
         fnGiorniLavorativiDaCalendario(festivi.data(), dataSalvata(2024, 5, 1).data(),
                                        dataSalvata(2024, 5, 31).data()),
         24},
        {"2nd to 8th, one Sunday",
         fnGiorniLavorativiDaCalendario(calendario.data(), dataSalvata(2024, 5, 2).data(),
                                        dataSalvata(2024, 5, 8).data()),
         6},
        {"14th to 16th, holiday 15th",
         fnGiorniLavorativiDaCalendario(festivi.data(), dataSalvata(2024, 5, 14).data(),
                                        dataSalvata(2024, 5, 16).data()),
         2},
        {"at most 26",
         fnGiorniLavorativiDaCalendario(calendario.data(), dataSalvata(2024, 5, 2).data(),
                                        dataSalvata(2024, 5, 31).data()),
         26},
        {"triple index 1", fnIndiceTerna(1), 1},
        {"triple index 3", fnIndiceTerna(3), 7},
        {"triple index 0", fnIndiceTerna(0), 0},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(c.risultato, c.atteso) << c.cosa;
}

// ---- week groups and event entries of tele_r ----

class SettimaneTeleR : public ::testing::Test {
  protected:
    // The record is filled with blanks, which would read as large numbers in an integer field, so
    // the week numbers are zeroed one by one.
    SettimaneTeleR() : record(2048, ' ') {
        for (int n = 0; n < NUMERO_SETTIMANE_TELE_R; ++n)
            core::salvaInt16(settimana(n), 0);
    }
    char* settimana(int n) { return pds::posto(record.data(), tr::TR_SETTIMANA_NUMERO, n); }
    // Returns a reference into the record's buffer, valid only as long as the string is not
    // resized.
    char& tipo(int n) { return *pds::posto(record.data(), tr::TR_SETTIMANA_TIPO, n); }
    void imposta(int n, int numero) {
        pds::setIntero(record.data(), tr::TR_SETTIMANA_NUMERO, numero, n);
        // The type is derived from the number, week 2 having 'c', so a test can tell whether the
        // rest of the group moved along with its number.
        tipo(n) = static_cast<char>('a' + numero);
    }
    // Joins the numbers without separators, which is unambiguous only while each has a single
    // digit.
    std::string numeri() {
        std::string s;
        for (int n = 0; n < NUMERO_SETTIMANE_TELE_R; ++n)
            s += std::to_string(pds::intero(record.data(), tr::TR_SETTIMANA_NUMERO, n));
        return s;
    }
    std::string record;
};

TEST_F(SettimaneTeleR, InserireETogliereUnaSettimana) {
    for (int n = 0; n < 4; ++n)
        imposta(n, n + 1);
    // From 1 2 3 4 0 0, an empty group opens at index 1 and the later ones move one place on; the
    // last group drops out, here an empty one. Removing index 1 moves them back and leaves an
    // empty group at the end.
    sbInserisciSettimana(record.data(), 1);
    EXPECT_EQ(numeri(), "102340");
    EXPECT_EQ(tipo(2), 'a' + 2);  // the whole group moves, not just its number
    sbTogliSettimana(record.data(), 1);
    EXPECT_EQ(numeri(), "123400");
    // Clearing empties the group where it stands and shifts nothing, unlike removal.
    sbAzzeraSettimana(record.data(), 0);
    EXPECT_EQ(numeri(), "023400");
    EXPECT_EQ(tipo(0), ' ');
    sbAzzeraSettimana(record.data(), 6);  // beyond the groups: nothing changes
    // The first byte after the six groups.
    EXPECT_EQ(*pds::posto(record.data(), tr::TR_EVENTO_CODICE), ' ');
}

TEST_F(SettimaneTeleR, CompattareICodiciEvento) {
    // Inside the lambda the parameter importo hides the function of the same name that the checks
    // below call.
    auto voce = [&](int i, const char* codice, long importo) {
        pds::setTesto(record.data(), tr::TR_EVENTO_CODICE, codice, i);
        // Zero bytes stand for no amount; the blanks the record was filled with are not a valid
        // decimal.
        std::memset(pds::posto(record.data(), tr::TR_EVENTO_IMPORTO, i), 0,
                    tr::TR_EVENTO_IMPORTO.lunghezza);
        if (importo)
            pds::setDec(record.data(), tr::TR_EVENTO_IMPORTO, core::Dec::daIntero(importo), i);
        // Each entry is tagged with its starting position plus 100, so its origin can be
        // recognised after the move.
        pds::setIntero(record.data(), tr::TR_EVENTO_NUMERO, i + 100, i);
    };
    // All entries are emptied first, because the search for codes covers the whole table and not
    // just the four filled below.
    for (int i = 0; i < NUMERO_CODICI_EVENTO; ++i)
        voce(i, "   ", 0);
    EXPECT_EQ(fnHaCodiciEventoSettimana(record.data()), 0);
    // An entry counts only when it has both a code and an amount. Entries 1 and 3 do, 0 and 2 do
    // not.
    voce(0, "AAA", 0);  // no amount
    voce(1, "BBB", 5);
    voce(2, "   ", 7);  // no code
    voce(3, "CCC", 9);
    EXPECT_EQ(fnHaCodiciEventoDa(record.data(), 1, 3), 1);
    EXPECT_EQ(fnHaCodiciEventoDa(record.data(), 4, 19), 0);
    sbCompattaCodiciEvento(record.data());
    std::string codici;
    for (int i = 0; i < 4; ++i)
        codici += pds::testo(record.data(), tr::TR_EVENTO_CODICE, i);
    // Complete entries move to the front in their own order, then the others follow in theirs: 1,
    // 3, 0, 2. Nothing is dropped, so the amount of 7 without a code is found at index 3.
    EXPECT_EQ(codici, "BBBCCCAAA   ");
    EXPECT_EQ(pds::intero(record.data(), tr::TR_EVENTO_NUMERO), 101);
    EXPECT_EQ(pds::intero(record.data(), tr::TR_EVENTO_NUMERO, 2), 100);
    EXPECT_EQ(importo(record.data(), tr::TR_EVENTO_IMPORTO), "5.00");
    EXPECT_EQ(importo(record.data(), tr::TR_EVENTO_IMPORTO, 3), "7.00");
}

TEST(GruppiEvento, AzzeraDateTieneCodiceEImporti) {
    std::string r(2048, '\0');
    pds::setIntero(r.data(), tp::TP_EVENTO_ANNO, 12, 1);                     // code of group 1
    pds::setDec(r.data(), tp::TP_EVENTO_IMPORTO_1, core::Dec::daIntero(5));  // amount of group 1
    pds::setData(r.data(), tp::TP_EVENTO_INIZIO_1, 45000);                // start date of group 1
    pds::setIntero(r.data(), tp::TP_EVENTO_CODICE_ORE_SPETTACOLO, 3, 1);  // last integer of group 1
    // Groups are numbered from 0 here, so the data set above belongs to the second one and the
    // first must still look empty.
    EXPECT_EQ(fnHaDatiGruppoEvento(r.data(), 0), 0);
    EXPECT_EQ(fnHaDatiGruppoEvento(r.data(), 1), 1);
    // Clears the dates and the closing integer but must leave code and amount alone;
    // sbAzzeraGruppiEvento below clears those as well.
    sbAzzeraDateGruppiEvento(r.data());
    EXPECT_EQ(pds::intero(r.data(), tp::TP_EVENTO_ANNO, 1), 12);
    EXPECT_EQ(importo(r.data(), tp::TP_EVENTO_IMPORTO_1), "5.00");
    EXPECT_EQ(pds::data(r.data(), tp::TP_EVENTO_INIZIO_1), 0);
    EXPECT_EQ(pds::intero(r.data(), tp::TP_EVENTO_CODICE_ORE_SPETTACOLO, 1), 0);
    sbAzzeraGruppiEvento(r.data());
    EXPECT_EQ(fnHaDatiGruppiEvento(r.data()), 0);
}

TEST(GruppiEvento, OffsetDegliImportiEvento) {
    int (*const funzioni[])(int) = {fnOffsetImportoEvento1, fnOffsetImportoEvento2,
                                    fnOffsetImportoEvento3, fnOffsetImportoEvento4,
                                    fnOffsetImportoEvento5, fnOffsetImportoEvento6};
    struct Caso {
        int indice;
        int offset[6];
    };
    // Groups run from 1 to 12 here, and an index outside that gives -1, which must not be used as
    // an offset. The first five amounts lie 7 bytes apart, as in 1511 + 4 * 7 = 1539, but the
    // sixth is elsewhere: 1757, and for group 12 2245 instead of 2238.
    const Caso casi[] = {
        {1, {1511, 1518, 1525, 1532, 1539, 1757}},
        {9, {40, 47, 54, 61, 68, 1905}},
        {12, {2203, 2210, 2217, 2224, 2231, 2245}},
        {0, {-1, -1, -1, -1, -1, -1}},
        {13, {-1, -1, -1, -1, -1, -1}},
    };
    for (const Caso& c : casi)
        for (int k = 0; k < 6; ++k)
            EXPECT_EQ(funzioni[k](c.indice), c.offset[k])
                << "group " << c.indice << " field " << k + 1;
}

// ---- classification checks ----

TEST(Classificazioni, CodiciACoppie) {
    struct Caso {
        const char* cosa;
        int risultato, atteso;
    };
    std::string mtele(2048, ' ');
    pds::setTesto(mtele.data(), mt::MT_SPORTIVO_SPETTACOLO, "C");
    // The code sits in the middle of other text, so the check must read just two characters from
    // offset 2 and not rely on a terminator.
    std::string cessazione = "xx3Ayy";
    const Caso casi[] = {
        {"SC", fnIsCategoriaSpettacoloSC_SR_SI_ST("SC"), 1},
        {"SY in first", fnIsCategoriaSpettacoloSC_SR_SI_ST("SY"), 0},
        {"SZ", fnIsCategoriaSpettacoloSY_SX_SZ("SZ"), 1},
        {"sport worker C", fnIsTipoLavoratoreSportSpettacolo(mtele.data()), 1},
        {"P8", fnIsTipoRetribuzioneRN_P1_P8("P8"), 1},
        {"P9", fnIsTipoRetribuzioneRN_P1_P8("P9"), 0},
        {"3A", fnIsCausaleCessazione1A_6A(cessazione.data(), 2), 1},
        {"7A", fnIsCausaleCessazione1A_6A("7A", 0), 0},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(c.risultato, c.atteso) << c.cosa;
    // The first element is the count of the values that follow, not a value itself: 4, 8 and 15
    // belong to the list, while 3 does not.
    const int elenco[] = {3, 4, 8, 15};
    EXPECT_EQ(fnValoreInElenco(elenco, 15), 1);
    EXPECT_EQ(fnValoreInElenco(elenco, 3), 0);
}

TEST(Classificazioni, CategoriaSpettacoloNonCompatibile) {
    struct Caso {
        const char* categoria;
        char tipo, tempo, durata;
        int numero;
        int atteso;
    };
    const Caso casi[] = {
        {"SR", '2', 'F', 'I', 91, 0},  {"SR", '2', 'F', 'I', 220, 1}, {"SC", '1', 'F', 'I', 91, 1},
        {"SC", '1', 'P', 'D', 5, 0},   {"SC", 'U', 'F', 'I', 5, 1},   {"SI", 'Q', 'M', 'S', 83, 0},
        {"ST", 'U', 'F', 'I', 473, 0}, {"SZ", 'U', 'X', 'I', 220, 1}, {"SY", '1', 'F', 'Z', 5, 1},
        {"SY", 'T', 'V', 'G', 91, 0},  {"XX", '?', '?', '?', 0, 0},
    };
    for (const Caso& c : casi) {
        // Both records are rebuilt for each row, so nothing carries over. The worker's holds
        // characters and starts blank, the other holds an integer and starts at zero.
        std::string lavoratore(2048, ' ');
        *pds::posto(lavoratore.data(), mt::MT_TIPO_LAVORATORE) = c.tipo;
        *pds::posto(lavoratore.data(), mt::MT_PART_TIME) = c.tempo;
        *pds::posto(lavoratore.data(), mt::MT_TEMPO_DETERMINATO) = c.durata;
        std::string costruzione(2048, '\0');
        pds::setIntero(costruzione.data(), tp::TP_QUALIFICA, c.numero);
        EXPECT_EQ(fnIsCategoriaSpettacoloNonCompatibile(lavoratore.data(), costruzione.data(),
                                                        c.categoria),
                  c.atteso)
            << c.categoria << " " << c.tipo << c.tempo << c.durata << " " << c.numero;
    }
    // Type 5 alone is not enough: the same record gives 1 with SE and 0 with SC.
    std::string quinto(2048, ' ');
    pds::setTesto(quinto.data(), mt::MT_TIPO_LAVORATORE, "5");
    EXPECT_EQ(fnIsQualifica5CategoriaSP_SE_SF(quinto.data(), "SE"), 1);
    EXPECT_EQ(fnIsQualifica5CategoriaSP_SE_SF(quinto.data(), "SC"), 0);
}

}  // namespace
}  // namespace kal::filing
