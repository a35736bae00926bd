// The in-memory daily calendar of a worker's month: its layout, its clear, its load from and save
// to the company's tele_cg, the wage-supplement event test and the identifiers the calendar's
// "MV4"/"MV5" events give the worker's "L074"/"L075" rows.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "filing_desk/core/calendario_giornaliero.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/calendario_giornaliero.hpp"
#include "platform/descriptors/lav/tele_cg.hpp"
#include "platform/descriptors/lav/tele_rv_voce.hpp"
#include "platform/toolbox/ais_archivio.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/campo_record.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"
#include "testing/record_oggetto_prova.hpp"

namespace kal::desk {
namespace {

using base::GenereMessaggio;

constexpr const char* TELE_CG = "/usr/lav/0007/tele_cg";
constexpr const char* TELE_RV = "/usr/lav/0007/tele_rv";
constexpr const char* LAVORATORE = "RSSMRA80A01H501U";
constexpr const char* VICINO = "VRDLGU75B12F205B";

using testing::valore;

void imposta(toolbox::AISRecord& r, const std::string& campo, const std::string& v) {
    ASSERT_NE(r.Campo(campo), nullptr) << campo;
    ASSERT_TRUE(r.Campo(campo)->ImpostaValore(v)) << campo << " " << v;
}

// The worker's pay-data record of April 2024, element 1, pay-data record 1.
std::unique_ptr<toolbox::AISRecord> datiRetributivi(const char* lavoratore = LAVORATORE) {
    auto r = std::make_unique<toolbox::AISRecord>(*pds::trovaTracciato("tele_r"));
    imposta(*r, "TRTR_PER", "RC");
    r->Campo("TRANNO")->ImpostaIntero(2024);
    r->Campo("TRMESE")->ImpostaIntero(4);
    imposta(*r, "TRMATRINPS", "1234567890");
    imposta(*r, "TRCFDIP", lavoratore);
    r->Campo("TRNUMELE")->ImpostaIntero(1);
    r->Campo("TRDATRET")->ImpostaIntero(1);
    return r;
}

// A day record of tele_cg for the worker of April 2024.
testing::CostruttoreRecord giorno(const char* tipo, int g, const char* lavoratore = LAVORATORE) {
    testing::CostruttoreRecord c("tele_cg");
    c.testo("TCGTR_PER", tipo)
        .intero("TCGANNO", 2024)
        .intero("TCGMESE", 4)
        .testo("TCGMATRINPS", "1234567890")
        .testo("TCGCFDIP", lavoratore)
        .intero("TCGNUMELE", 1)
        .intero("TCGDATRET", 1)
        .intero("TCGGIORNO", g);
    return c;
}

std::unique_ptr<toolbox::AISRecord> calendarioVuoto(int16_t mese, int16_t anno) {
    auto c = std::make_unique<toolbox::AISRecord>();
    sbDefinisciRecordCalendarioGiornaliero(*c);
    sbAzzeraCalendarioGiornaliero(*c, mese, anno);
    return c;
}

// The day records stored for the worker, as (day, first event code).
std::vector<std::pair<int, std::string>> giorniRegistrati(const char* tipo) {
    toolbox::AISArchivio a;
    EXPECT_TRUE(a.OpenTable(TELE_CG, 1, 1));
    toolbox::AISRecord g(pds::tele_cg::tracciato);
    g.ImpostaNumeroArchivio(a.NumeroArchivio());
    std::vector<std::pair<int, std::string>> giorni;
    for (int s = g.Requery(); s == 0; s = g.MoveNext())
        if (valore(g, "TCGTR_PER") == tipo && valore(g, "TCGCFDIP") == LAVORATORE)
            giorni.emplace_back(static_cast<int>(g.Campo("TCGGIORNO")->Intero()),
                                valore(g, "TCGEVE1COD"));
    return giorni;
}

TEST(CalendarioGiornaliero, TracciatoDelMese) {
    namespace cal = pds::calendario_giornaliero;
    auto c = calendarioVuoto(4, 2024);
    EXPECT_EQ(c->Lunghezza(), 2639);
    EXPECT_EQ(c->NumeroCampi(), 498);
    // Day 7's second-event hours: 4 + 85 x 6 + 34.
    ASSERT_NE(c->Campo("R7EV2ORE"), nullptr);
    EXPECT_EQ(c->Campo("R7EV2ORE")->Offset(), 548);
    EXPECT_EQ(c->Campo("R7EV2ORE")->Offset(), pds::trovaCampo(cal::tracciato, "R7EV2ORE")->offset);
    EXPECT_EQ(c->Campo("R31EV3ID")->Offset() + c->Campo("R31EV3ID")->Lunghezza(), 2639);
    EXPECT_EQ(c->Campo(1)->Nome(), "MESERIF");
    EXPECT_EQ(c->Campo(2)->Nome(), "R1MOD");
    EXPECT_EQ(c->Campo(497)->Nome(), "R31EV3ID");
    // The clear: the month it describes, every day unchanged, empty and not worked.
    EXPECT_EQ(valore(*c, "ANNORIF"), "2024");
    EXPECT_EQ(valore(*c, "MESERIF"), "4");
    for (int d : {1, 15, 31})
        for (const char* s : {"MOD", "COMP", "LAV"})
            EXPECT_EQ(valore(*c, fnNomeCampoGiorno(d, s)), "N");
    EXPECT_EQ(valore(*c, "R9EV1COD"), "");
    EXPECT_TRUE(c->Campo("R9EV1ORE")->Vuoto());
}

TEST(CalendarioGiornaliero, CaricamentoDelLavoratoreEDelPeriodo) {
    testing::RadiceTemporanea radice;
    testing::creaArchivio("tele_cg", TELE_CG);
    // Day 2 worked; day 3 not worked with a sickness event of 8 hours; day 4 neither worked nor
    // with a first event, but with a coverage type and a second event; a neighbour's day 5, and
    // the previous month's day 6 of the same worker.
    ASSERT_EQ(testing::aggiungiRecord(
                  TELE_CG, giorno("AC", 2).testo("TCGLAV", "S").testo("TCGTIPCOP", "X").dati()),
              0);
    ASSERT_EQ(testing::aggiungiRecord(TELE_CG, giorno("AC", 3)
                                                   .testo("TCGLAV", "N")
                                                   .testo("TCGEVE1COD", "MAL")
                                                   .decimale("TCGEVE1ORE", "8")
                                                   .testo("TCGEVE1TIP", "D")
                                                   .testo("TCGEVE1ID", "ID-MAL-0003")
                                                   .dati()),
              0);
    ASSERT_EQ(testing::aggiungiRecord(TELE_CG, giorno("AC", 4)
                                                   .testo("TCGLAV", "N")
                                                   .testo("TCGTIPCOP", "2")
                                                   .testo("TCGEVE2COD", "CGO")
                                                   .decimale("TCGEVE2ORE", "4")
                                                   .dati()),
              0);
    ASSERT_EQ(testing::aggiungiRecord(TELE_CG, giorno("AC", 5, VICINO).testo("TCGLAV", "S").dati()),
              0);
    ASSERT_EQ(testing::aggiungiRecord(TELE_CG, giorno("AP", 6).testo("TCGLAV", "S").dati()), 0);

    auto c = calendarioVuoto(4, 2024);
    sbCaricaCalendarioGiornaliero(*c, 'C', 7, *datiRetributivi());
    EXPECT_EQ(valore(*c, "R2COMP"), "S");
    EXPECT_EQ(valore(*c, "R2LAV"), "S");
    EXPECT_EQ(valore(*c, "R2TIPCOP"), "X");
    EXPECT_EQ(valore(*c, "R3COMP"), "S");
    EXPECT_EQ(valore(*c, "R3EV1COD"), "MAL");
    EXPECT_EQ(c->Campo("R3EV1ORE")->Decimale(), core::Dec::daIntero(8));
    EXPECT_EQ(valore(*c, "R3EV1TIP"), "D");
    EXPECT_EQ(valore(*c, "R3EV1ID"), "ID-MAL-0003");
    // Not filled, but its coverage and events are copied all the same.
    EXPECT_EQ(valore(*c, "R4COMP"), "N");
    EXPECT_EQ(valore(*c, "R4TIPCOP"), "2");
    EXPECT_EQ(valore(*c, "R4EV2COD"), "CGO");
    // The neighbour's day and the previous month's day are not this calendar's.
    EXPECT_EQ(valore(*c, "R5COMP"), "N");
    EXPECT_EQ(valore(*c, "R6LAV"), "N");
    // A load never marks a day as changed.
    for (int d = 1; d <= 31; ++d)
        EXPECT_EQ(valore(*c, fnNomeCampoGiorno(d, "MOD")), "N");

    // The previous month: records keyed with the declaration month and period "P"; the calendar
    // describes March.
    auto p = calendarioVuoto(3, 2024);
    sbRicaricaCalendarioMesePrecedente(*p, 3, 2024, 7, *datiRetributivi());
    EXPECT_EQ(valore(*p, "MESERIF"), "3");
    EXPECT_EQ(valore(*p, "R6LAV"), "S");
    EXPECT_EQ(valore(*p, "R2LAV"), "N");
}

TEST(CalendarioGiornaliero, ArchivioCheNonSiApre) {
    testing::RadiceTemporanea radice;
    auto c = calendarioVuoto(4, 2024);
    imposta(*c, "R1MOD", "S");
    const std::string prima = c->Buffer();
    {
        testing::PromptScriptato prompt;
        prompt.atteso(GenereMessaggio::Errore, "Errore <2> in apertura archivio.");
        sbCaricaCalendarioGiornaliero(*c, 'C', 7, *datiRetributivi());
        prompt.atteso(GenereMessaggio::Errore, "Errore <2> in apertura archivio.");
        EXPECT_EQ(sbSalvaCalendarioGiornaliero(*c, 'C', 7, *datiRetributivi()), -1);
        EXPECT_TRUE(prompt.esaurito());
        EXPECT_EQ(prompt.mostrati().at(0).titolo, "Errore !!");
    }
    EXPECT_EQ(c->Buffer(), prima);
    // Where a missing archive means no calendar, nothing is shown for it.
    testing::PromptScriptato nessuno;
    EXPECT_EQ(fnCaricaCalendarioGiornalieroSeEsiste(*c, 'C', 7, *datiRetributivi()), 0);
    EXPECT_EQ(c->Buffer(), prima);
}

TEST(CalendarioGiornaliero, SalvataggioDeiSoliGiorniCambiati) {
    testing::RadiceTemporanea radice;
    testing::creaArchivio("tele_cg", TELE_CG);
    ASSERT_EQ(testing::aggiungiRecord(TELE_CG, giorno("AC", 1).testo("TCGLAV", "S").dati()), 0);
    ASSERT_EQ(testing::aggiungiRecord(
                  TELE_CG,
                  giorno("AC", 5).testo("TCGLAV", "S").testo("TCGNOMEGIORNO", "Venerdi'").dati()),
              0);
    // A day 31 left by an earlier calculation of April, and the neighbour's day 31.
    ASSERT_EQ(testing::aggiungiRecord(TELE_CG, giorno("AC", 31).testo("TCGLAV", "S").dati()), 0);
    ASSERT_EQ(
        testing::aggiungiRecord(TELE_CG, giorno("AC", 31, VICINO).testo("TCGLAV", "S").dati()), 0);

    auto c = calendarioVuoto(4, 2024);
    sbCaricaCalendarioGiornaliero(*c, 'C', 7, *datiRetributivi());
    // Day 5 becomes a day of ordinary wage supplement; day 31 is marked too, but April has none.
    imposta(*c, "R5MOD", "S");
    imposta(*c, "R5LAV", "N");
    imposta(*c, "R5EV1COD", "CGO");
    ASSERT_TRUE(c->Campo("R5EV1ORE")->ImpostaDecimale(core::Dec::daIntero(8)));
    imposta(*c, "R31MOD", "S");
    EXPECT_EQ(sbSalvaCalendarioGiornaliero(*c, 'C', 7, *datiRetributivi()), 0);

    const std::vector<std::pair<int, std::string>> attesi = {{1, ""}, {5, "CGO"}};
    EXPECT_EQ(giorniRegistrati("AC"), attesi);
    // The day record is built afresh: what the calendar does not hold is stored empty.
    auto dopo = calendarioVuoto(4, 2024);
    sbCaricaCalendarioGiornaliero(*dopo, 'C', 7, *datiRetributivi());
    EXPECT_EQ(dopo->Campo("R5EV1ORE")->Decimale(), core::Dec::daIntero(8));
    EXPECT_EQ(valore(*dopo, "R5LAV"), "N");
    {
        toolbox::AISArchivio a;
        ASSERT_TRUE(a.OpenTable(TELE_CG, 1, 1));
        toolbox::AISRecord g(pds::tele_cg::tracciato);
        g.ImpostaNumeroArchivio(a.NumeroArchivio());
        g.ImpostaBuffer(giorno("AC", 5).dati());
        ASSERT_EQ(g.Refresh(), 0);
        EXPECT_EQ(valore(g, "TCGNOMEGIORNO"), "");
        EXPECT_EQ(valore(g, "TCGANNORIF"), "2024");
        EXPECT_EQ(valore(g, "TCGMESERIF"), "4");
        // The neighbour's day 31 is his.
        g.ImpostaBuffer(giorno("AC", 31, VICINO).dati());
        EXPECT_EQ(g.Refresh(), 0);
    }
    // The marks stay: a second save writes the same day again.
    EXPECT_EQ(valore(*c, "R5MOD"), "S");
    EXPECT_EQ(sbSalvaCalendarioGiornaliero(*c, 'C', 7, *datiRetributivi()), 0);
    EXPECT_EQ(giorniRegistrati("AC"), attesi);
}

TEST(CalendarioGiornaliero, ScritturaFallitaSegnalata) {
    testing::RadiceTemporanea radice;
    testing::creaArchivio("tele_cg", TELE_CG);
    ASSERT_EQ(testing::aggiungiRecord(TELE_CG, giorno("AC", 5).testo("TCGLAV", "S").dati()), 0);
    // Another user holds day 5.
    toolbox::AISArchivio altro;
    ASSERT_TRUE(altro.OpenTable(TELE_CG, 3, 2, 0));
    toolbox::AISRecord tenuto(pds::tele_cg::tracciato);
    tenuto.ImpostaNumeroArchivio(altro.NumeroArchivio());
    tenuto.ImpostaBuffer(giorno("AC", 5).dati());
    ASSERT_EQ(tenuto.Refresh(true), 0);

    auto c = calendarioVuoto(4, 2024);
    for (int d : {5, 6}) {
        imposta(*c, fnNomeCampoGiorno(d, "MOD"), "S");
        imposta(*c, fnNomeCampoGiorno(d, "LAV"), "S");
    }
    testing::PromptScriptato prompt;
    prompt.atteso(GenereMessaggio::Errore, "Errore <141> in scrittura archivio <tele_cg>.");
    EXPECT_EQ(sbSalvaCalendarioGiornaliero(*c, 'C', 7, *datiRetributivi()), 1);
    EXPECT_TRUE(prompt.esaurito());
    // The other day went.
    altro.Chiudi();
    const std::vector<std::pair<int, std::string>> attesi = {{5, ""}, {6, ""}};
    EXPECT_EQ(giorniRegistrati("AC"), attesi);
}

TEST(CalendarioGiornaliero, PresenzaEventiCig) {
    struct Caso {
        const char* campo;
        const char* codice;
        bool cig;
    };
    const Caso casi[] = {
        {"R31EV3COD", "CGO", true}, {"R1EV1COD", "SLR", true},  {"R12EV2COD", "COR", true},
        {"R2EV1COD", "MV4", false}, {"R2EV1COD", "MAL", false}, {"R2EV1COD", "COD", false},
        {"R2EV1COD", "cgo", false},
    };
    for (const Caso& caso : casi) {
        auto c = calendarioVuoto(1, 2024);
        imposta(*c, caso.campo, caso.codice);
        EXPECT_EQ(fnPresenzaEventiCigCalendario(*c), caso.cig) << caso.campo << " " << caso.codice;
    }
    EXPECT_FALSE(fnPresenzaEventiCigCalendario(*calendarioVuoto(1, 2024)));
}

TEST(CalendarioGiornaliero, ElencoIdentificativi) {
    const std::vector<std::string> lista = {"X", "Y", "Z"};
    EXPECT_EQ(fnPosizioneInLista("Y", lista), 2);
    EXPECT_EQ(fnPosizioneInLista("W", lista), 0);
    std::vector<std::string> ids = {"X", "Y", "Z"};
    EXPECT_EQ(fnEscludiIdentificativiUsati(ids, {"Y", "X"}), 1);
    EXPECT_EQ(ids, std::vector<std::string>{"Z"});
    std::vector<std::string> molti;
    for (int i = 0; i < 40; ++i)
        molti.push_back("ID" + std::to_string(i));
    EXPECT_EQ(fnEscludiIdentificativiUsati(molti, {"ID3"}), 39);
}

class InfoAggiuntiveCig : public ::testing::Test {
  protected:
    InfoAggiuntiveCig() {
        testing::creaArchivio("tele_cg", TELE_CG);
        testing::creaArchivio("tele_rv", TELE_RV);
    }
    void evento(int g, const char* codice, const char* id, int slot = 1) {
        const std::string n = std::to_string(slot);
        ASSERT_EQ(testing::aggiungiRecord(TELE_CG, giorno("AC", g)
                                                       .testo("TCGEVE" + n + "COD", codice)
                                                       .testo("TCGEVE" + n + "ID", id)
                                                       .dati()),
                  0);
    }
    void riga(int progressivo, const char* codice, const char* id) {
        testing::CostruttoreRecord r(pds::tele_rv_voce::tracciato);
        r.testo("RVV_TIPO", "KC")
            .intero("RVV_ANNO", 2024)
            .intero("RVV_MESE", 4)
            .testo("RVV_POSIZIONE", "1234567890")
            .testo("RVV_LAVORATORE", LAVORATORE)
            .intero("RVV_PROGRESSIVO", 1)
            .intero("RVV_PROGRESSIVO_2", 1)
            .intero("RVV_PROGRESSIVO_3", progressivo)
            .testo("TRVKINFOCAUS", codice)
            .testo("TRVKINFOID", id);
        ASSERT_EQ(testing::aggiungiRecord(TELE_RV, r.dati()), 0);
    }
    // The identifiers of the rows in key order.
    std::vector<std::string> identificativi() {
        toolbox::AISArchivio a;
        EXPECT_TRUE(a.OpenTable(TELE_RV, 1, 1));
        toolbox::AISRecord r(pds::tele_rv_voce::tracciato);
        r.ImpostaNumeroArchivio(a.NumeroArchivio());
        std::vector<std::string> ids;
        for (int s = r.Requery(); s == 0; s = r.MoveNext())
            ids.push_back(valore(r, "TRVKINFOID"));
        return ids;
    }
    testing::RadiceTemporanea radice;
};

TEST_F(InfoAggiuntiveCig, IdentificativiLiberiAlleRigheSenza) {
    // X twice, then Y, all first events; an "MV4" as a second event is not collected; one MV5.
    evento(2, "MV4", "X");
    evento(3, "MV4", "X");
    evento(9, "MV4", "Y");
    evento(10, "MV4", "W", 2);
    evento(11, "MV5", "K");
    // Rows: one L074 already carrying X, two without identifier, an L075 without, an L074 last.
    riga(1, "L074", "X");
    riga(2, "L074", "");
    riga(3, "L075", "");
    riga(4, "L074", "");
    riga(5, "L099", "");
    sbAggiornaInfoAggiuntiveCig('C', 'C', 7, *datiRetributivi());
    // Y is the only MV4 identifier left: the first row without one gets it, the second stays.
    const std::vector<std::string> attesi = {"X", "Y", "K", "", ""};
    EXPECT_EQ(identificativi(), attesi);
}

TEST_F(InfoAggiuntiveCig, SenzaEventiNonApreTeleRv) {
    evento(2, "MAL", "");
    riga(1, "L074", "");
    // tele_rv held exclusively by another user would fail its open: it is not opened at all.
    std::filesystem::remove(radice.cartellaDati("/usr/lav/0007") + "/tele_rv.dat");
    std::filesystem::remove(radice.cartellaDati("/usr/lav/0007") + "/tele_rv.idx");
    testing::PromptScriptato nessuno;
    sbAggiornaInfoAggiuntiveCig('C', 'C', 7, *datiRetributivi());
    EXPECT_TRUE(nessuno.esaurito());
}

}  // namespace
}  // namespace kal::desk
