// The attendance sheet of March 2024 brought into the payslip of a clerk on a five-day week of
// 8 hours (timetable 5, calendar 5): worked days, a day of holidays on Friday 8, sickness on
// Tuesday 12 and Wednesday 13; the day quantities the preparation sets from it; the sheet that
// ends the employment on the 20th; the hand-over to the attendance program when the month has no
// summary; the quantities of daily items and of the six-day week; the merge of the entries.

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "payslip_engine/calendario/calendario_evento.hpp"
#include "payslip_engine/calendario/calendario_lavoro.hpp"
#include "payslip_engine/contesto/archivi_lavoro.hpp"
#include "payslip_engine/contesto/cigsol_busta.hpp"
#include "payslip_engine/contesto/righe_busta.hpp"
#include "payslip_engine/eventi/causali_eventi_presenze.hpp"
#include "payslip_engine/interfaccia/importa_presenze.hpp"
#include "payslip_engine/interfaccia/presenze_busta.hpp"
#include "payslip_engine/presenze/causali_eventi_presenze.hpp"
#include "payslip_engine/presenze/giorni_periodo_presenze.hpp"
#include "payslip_engine/presenze/giorni_settimana_presenze.hpp"
#include "payslip_engine/presenze/presenze_busta.hpp"
#include "payslip_engine/presenze/valorizza_causali_presenze.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/calenda.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/descriptors/pag/orari.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/descriptors/pag/ripres.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/isam.hpp"
#include "testing/date_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/eventi_prova.hpp"
#include "testing/presenze_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace dip = pds::dip;
namespace ev = pds::eventi;
namespace orr = pds::orari;
namespace pr = pds::pres;
namespace rp = pds::ripres;
using core::Dec;
using testing::dec;
using testing::evento;
using testing::nomeGiorno;

constexpr int DIPENDENTE = 12;
constexpr int ORARIO = 5;
// Event codes of the sheet and the pay items they produce.
constexpr int FERIE = 1, MALATTIA = 2, PERMESSO = 3, VISITA = 4;
constexpr int VOCE_FERIE = 310, VOCE_PERMESSO = 320, VOCE_VISITA = 330;

// One day of March 2024: 8 hours on a weekday, rest at the weekend; `codice` puts `oreEvento` on
// an event, beside `oreLavorate` worked.
std::string giorno(int g, int codice = 0, const char* oreEvento = "8",
                   const char* oreLavorate = "0") {
    const std::string nome = nomeGiorno(2024, 3, g);
    const bool riposo = nome == "SAB" || nome == "DOM";
    std::string r = kal::testing::giornoPresenze(2024, 3, g, DIPENDENTE);
    pds::setLettera(r, pr::PR_FESTIVO, riposo ? 'S' : 'N');
    pds::setDec(r, pr::PR_ORE, riposo ? Dec{} : dec(codice != 0 ? oreLavorate : "8"));
    if (codice != 0) {
        pds::setIntero(r, pr::PR_EVENTO, codice, 0);
        pds::setDec(r, pr::PR_ORE_EVENTO, dec(oreEvento), 0);
    }
    return r;
}

const VoceEventoMese* voce(CalcoloBustaContext* ctx, int evento) {
    for (const VoceEventoMese& v : ctx->presenzeMese.voci)
        if (v.evento == evento) return &v;
    return nullptr;
}

std::string quantita(const VoceEventoMese* v) {
    return v == nullptr ? "-" : Dec::carica(v->quantita, 7).testo(3);
}

class PresenzeBusta : public ::testing::Test {
  protected:
    void SetUp() override {
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        prova::scriviDefinizioni({prova::definizione(VOCE_FERIE, "FERGOD", '+', 'G'),
                                  prova::definizione(VOCE_PERMESSO, "PERGOD", '+', 'H'),
                                  prova::definizione(VOCE_VISITA, "VISITA", '+', 'G')});
        for (const char* a : {"eventi", "orari", "calenda", "tabco"})
            testing::creaArchivio(a, std::string("/usr/pag/base/") + a);
        for (const char* a : {"pres", "ripres", "buste"})
            testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        for (const std::string& e :
             {evento(FERIE, "FER", 'A', VOCE_FERIE), evento(MALATTIA, "MAL", 'A', 0),
              evento(PERMESSO, "PER", 'A', VOCE_PERMESSO), evento(VISITA, "VIS", 'A', VOCE_VISITA)})
            ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/eventi", e), 0);

        char calendario[768];
        ASSERT_EQ(fnCreaCalendarioStandard(2024, 1, 0, 0, calendario), 0);
        pds::setIntero(calendario, pds::calenda::CA_CODICE, ORARIO);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/calenda", std::string(calendario, 768)),
                  0);
        std::string orario(static_cast<std::size_t>(orr::tracciato.lunghezza), '\0');
        pds::setLettera(orario, orr::OR_TIPO, 'A');
        pds::setIntero(orario, orr::OR_CODICE, ORARIO);
        pds::setIntero(orario, orr::OR_CALENDARIO, ORARIO);
        pds::setDec(orario, orr::OR_ORE_EXTRA, dec("8"));
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/orari", orario), 0);
        std::string contratto(static_cast<std::size_t>(pds::tabco::tracciato.lunghezza), '\0');
        pds::setLettera(contratto, pds::tabco::TC_TIPO, '1');
        pds::setTesto(contratto, pds::tabco::TC_CONTRATTO, "CM");
        pds::setLettera(contratto, pds::tabco::TC_LIVELLO, '4');
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabco", contratto), 0);

        char* a = ctx_->anagraficaDipendente;
        pds::recordVuoto(dip::tracciato, a);
        pds::setIntero(a, dip::DIP_NUMERO, DIPENDENTE);
        pds::setIntero(a, dip::DIP_CODICE_ORARIO, ORARIO);
        pds::setData(a, dip::DIP_DATA_ASSUNZIONE, core::numeroGiorno(2019, 9, 2));
        pds::setTesto(a, dip::DIP_CONTRATTO, "CM");
        pds::setLettera(a, dip::DIP_LIVELLO, '4');
        pds::setLettera(ctx_->recordDitta, pds::ditte::DT_CONTRIBUTI_ENTI_BASE_PROPRIA, 'S');
        pds::setIntero(ctx_->recordDitta, pds::ditte::DT_DITTA, 1);
        ctx_->gestionePresenze = 1;
        pds::setData(ctx_.busta(), bu::BU_DATA, core::numeroGiorno(2024, 3, 31));
        std::memcpy(ctx_->codiceProgramma, "pagbus02", 9);
    }
    void TearDown() override { env::impostaCartellaCorrente(""); }

    // The month's summary (computed with timetable 5) and the sheet; `modifiche` changes days
    // (an empty record leaves the day out).
    void foglio(const std::vector<std::pair<int, std::string>>& modifiche = {}) {
        std::string s(static_cast<std::size_t>(rp::tracciato.lunghezza), '\0');
        pds::setLettera(s, rp::RP_TIPO, 'R');
        pds::setIntero(s, rp::RP_ANNO, 2024);
        pds::setIntero(s, rp::RP_MESE, 3);
        pds::setIntero(s, rp::RP_DIPENDENTE, DIPENDENTE);
        pds::setIntero(s, rp::RP_CODICE_ORARIO, ORARIO);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/ripres", s), 0);
        for (int g = 1; g <= 31; ++g) {
            std::string r = giorno(g);
            for (const auto& [n, m] : modifiche)
                if (n == g) r = m;
            if (r.empty()) continue;  // a day the sheet lacks
            ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/pres", r), 0);
        }
    }
    // The March sheet of the examples: holidays on Friday 8, sickness on the 12th and 13th.
    void foglioDiMarzo(std::vector<std::pair<int, std::string>> altre = {}) {
        altre.push_back({8, giorno(8, FERIE)});
        altre.push_back({12, giorno(12, MALATTIA)});
        altre.push_back({13, giorno(13, MALATTIA)});
        foglio(altre);
    }
    int importa(char* fine, int* contati) {
        int conteggio = -1;
        Dec oreGiorno;
        std::vector<char> calendario(768, '\0');
        *fine = ' ';
        return fnImportaPresenzeInBusta(ctx_.get(), &conteggio, contati, fine, calendario.data(), 0,
                                        &oreGiorno, ctx_->altriDatiBusta, nullptr, nullptr);
    }

    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
};

TEST_F(PresenzeBusta, IlFoglioDiMarzoEntraNellaBusta) {
    foglioDiMarzo();
    testing::PromptScriptato prompt;
    char fine = ' ';
    int contati = 0;
    ASSERT_EQ(importa(&fine, &contati), 1);
    const char* b = ctx_.busta();
    // 21 weekdays, of which 18 worked at 8 hours; every Saturday counts; the 26 days that are not
    // Sundays without hours.
    EXPECT_EQ(pds::dec(b, bu::BU_ORE_LAVORATE).testo(2), "144.00");
    EXPECT_EQ(pds::intero(b, bu::BU_GIORNI), 18);
    EXPECT_EQ(pds::intero(b, bu::BU_SETTIMANE), 5);
    EXPECT_EQ(contati, 26);
    EXPECT_EQ(fine, ' ');
    EXPECT_EQ(ctx_->presenzeMese.giorniLavorativi, 21);
    EXPECT_EQ(ctx_->presenzeMese.giorniRiposo, 10);
    EXPECT_EQ(ctx_->presenzeMese.meseParziale, 0);
    EXPECT_EQ(pds::data(b, bu::BU_PERIODO_INIZIO), core::numeroGiorno(2024, 3, 1));
    EXPECT_EQ(pds::data(b, bu::BU_PERIODO_FINE), core::numeroGiorno(2024, 3, 31));
    EXPECT_EQ(pds::lettera(b, bu::BU_ASPI_FINE_RAPPORTO), 'N');
    EXPECT_EQ(pds::data(b, bu::BU_DATA_CESSAZIONE), 0);
    // The holiday day is a daily item: 8 hours of an 8-hour day are one day. The sickness has no
    // item of its own (its statement values it): one entry per day, hours as entered, counted in
    // the hours of the classified events.
    const VoceEventoMese* ferie = voce(ctx_.get(), FERIE);
    ASSERT_NE(ferie, nullptr);
    EXPECT_EQ(ferie->causale, VOCE_FERIE);
    EXPECT_EQ(quantita(ferie), "1.000");
    EXPECT_EQ(Dec::carica(ferie->oreGrezze, 7).testo(2), "8.00");
    const VoceEventoMese* malattia = voce(ctx_.get(), MALATTIA);
    ASSERT_NE(malattia, nullptr);
    EXPECT_EQ(malattia->causale, 0);
    EXPECT_EQ(quantita(malattia), "8.000");
    EXPECT_EQ(Dec::carica(ctx_->presenzeMese.oreGrezzeTotali, 7).testo(2), "16.00");
    int causale = 0;
    std::string letto(static_cast<std::size_t>(ev::tracciato.lunghezza), '\0');
    EXPECT_EQ(
        fnClassificaEventoCausale(ctx_.get(), MALATTIA, &causale, 1, letto.data(), nullptr, 0),
        CLASSE_PRESENZA_MALATTIA);
    EXPECT_EQ(fnClassificaEventoCausale(ctx_.get(), FERIE, &causale, 1, letto.data(), nullptr, 0),
              CLASSE_PRESENZA_ORDINARIA);
    EXPECT_EQ(causale, VOCE_FERIE);
    // The two sickness days become one entry of 16 hours.
    sbAccorpaEventiMese(ctx_.get());
    EXPECT_EQ(quantita(voce(ctx_.get(), MALATTIA)), "16.000");
    EXPECT_EQ(quantita(voce(ctx_.get(), FERIE)), "1.000");
    EXPECT_TRUE(prompt.esaurito());
}

TEST_F(PresenzeBusta, QuantitaDelMeseDalFoglio) {
    foglioDiMarzo();
    testing::PromptScriptato prompt;
    ASSERT_EQ(sbGestionePresenzeBusta(ctx_.get(), ctx_->altriDatiBusta, nullptr, nullptr), 1);
    const char* b = ctx_.busta();
    // A whole month: the calendar's paid days of March, the accrual of a month worked through,
    // the 31 calendar days of the period.
    EXPECT_EQ(pds::dec(b, bu::BU_GG_ORE_RETRIBUITE).testo(2), "26.00");
    EXPECT_EQ(pds::dec(b, bu::BU_GG_ORE_TFR).testo(2), "26.00");
    EXPECT_EQ(pds::intero(b, bu::BU_NUMERO_POSIZIONE), 31);
    EXPECT_EQ(pds::intero(b, bu::BU_GIORNI), 18);
    EXPECT_TRUE(prompt.esaurito());
}

TEST_F(PresenzeBusta, FineRapportoNelFoglio) {
    // The employment ends on Wednesday 20 (resignation, type '1'): the seven scheduled working
    // days after it are outside the employment.
    std::string ultimo = giorno(20);
    pds::setLettera(ultimo, pr::PR_GIORNO_RIFERIMENTO, 'S');
    pds::setLettera(ultimo, pr::PR_TIPO_CESSAZIONE, '1');
    foglioDiMarzo({{20, ultimo}});
    // The end-of-employment code looks at the qualification table.
    testing::creaArchivio("tabqu", "/usr/pag/base/tabqu");
    testing::PromptScriptato prompt;
    char fine = ' ';
    int contati = 0;
    ASSERT_EQ(importa(&fine, &contati), 1);
    const char* b = ctx_.busta();
    EXPECT_EQ(fine, 'S');
    EXPECT_EQ(pds::data(b, bu::BU_DATA_CESSAZIONE), core::numeroGiorno(2024, 3, 20));
    EXPECT_EQ(pds::lettera(b, bu::BU_TIPO_FINE_RAPPORTO), '1');
    EXPECT_EQ(pds::lettera(b, bu::BU_CONGUAGLIO_CESSAZIONE), 'S');
    EXPECT_EQ(pds::lettera(b, bu::BU_CONGUAGLIO_FISCALE), 'C');
    EXPECT_EQ(pds::data(b, bu::BU_PERIODO_FINE), core::numeroGiorno(2024, 3, 20));
    EXPECT_EQ(pds::intero(ctx_->datiNuovoConguaglio, ab::AB_NC_GIORNI_FUORI_RAPPORTO), 7);
    // Worked: 1, 4-7, 11, 14-15, 18-20 (8 hours each).
    EXPECT_EQ(pds::intero(b, bu::BU_GIORNI), 11);
    EXPECT_EQ(pds::dec(b, bu::BU_ORE_LAVORATE).testo(2), "88.00");
}

TEST_F(PresenzeBusta, SenzaRiepilogoIlFoglioVaRicalcolato) {
    // No summary for the month: the attendance program computes the sheet (host command).
    testing::PromptScriptato prompt;
    prompt.tolleraDiagnostiche();
    char fine = ' ';
    int contati = 0;
    EXPECT_EQ(importa(&fine, &contati), -99);
    EXPECT_EQ(sbGestionePresenzeBusta(ctx_.get(), ctx_->altriDatiBusta, nullptr, nullptr), -99);
}

TEST_F(PresenzeBusta, QuantitaDelleVoci) {
    struct Caso {
        const char* nome;
        int evento;
        const char* ore;
        const char* lavorate;  // hours worked beside the event
        bool seiGiorni;        // the event is brought to a six-day week, for a domestic worker
        const char* quantita;
    };
    const Caso casi[] = {
        // A daily item of 4 hours on a day of 8 timetable hours (4 worked) is half a day.
        {"giornaliera", VISITA, "4", "4", false, "0.500"},
        // A day's hours never exceed the timetable's: 6 worked and 4 of the event count as 8.
        {"giornaliera oltre l'orario", VISITA, "4", "6", false, "0.500"},
        // An hourly item keeps its hours; on a six-day week, the week of Thursday 14 counts its
        // five weekdays (the Saturday is a calendar rest day without hours): 8 x 6 / 5.
        {"oraria", PERMESSO, "8", "0", false, "8.000"},
        {"sei giorni", PERMESSO, "8", "0", true, "9.600"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        for (const char* a :
             {"/usr/pag/base/eventi", "/usr/pag/0001/pres", "/usr/pag/0001/ripres"}) {
            isam::rilasciaArchivio(a);
            testing::creaArchivio(a + std::string(a).rfind('/') + 1, a);
        }
        std::string e =
            evento(c.evento, "XXX", 'A', c.evento == VISITA ? VOCE_VISITA : VOCE_PERMESSO);
        if (c.seiGiorni) pds::setLettera(e, ev::EV_SETTIMANA_SEI_GIORNI, 'S');
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/eventi", e), 0);
        pds::setLettera(ctx_->anagraficaDipendente, dip::DIP_LAVORATORE_DOMESTICO,
                        c.seiGiorni ? 'S' : ' ');
        foglio({{14, giorno(14, c.evento, c.ore, c.lavorate)}});
        testing::PromptScriptato prompt;
        char fine = ' ';
        int contati = 0;
        ASSERT_EQ(importa(&fine, &contati), 1);
        EXPECT_TRUE(prompt.esaurito());
        EXPECT_EQ(quantita(voce(ctx_.get(), c.evento)), c.quantita);
    }
}

TEST_F(PresenzeBusta, SettimanaDiSeiGiorniDiUnaLavoratriceDomestica) {
    // A domestic worker on a five-day sheet: her holidays (a daily item, flagged for the six-day
    // week) count as days of a six-day week, so each day of holiday of a week whose sheet counts
    // W days is 6 / W days.
    constexpr int REPERIBILITA = 7;
    struct Caso {
        const char* nome;
        int assuntaIl;  // hiring day in March 2024, 0 = hired long before
        std::vector<std::pair<int, std::string>> giorni;
        int evento;
        const char* quantita;       // of the event's first entry
        const char* dopoAccorpate;  // after the month's entries are merged
    };
    const Caso casi[] = {
        // Holidays Tuesday 19 and Wednesday 20: the week 18-24 counts Monday to Friday (5), the
        // Saturday is a calendar rest day without hours. 1 x 6 / 5 = 1.200 a day, 2.400 together.
        {"due giorni su cinque", 0, {{19, giorno(19, FERIE)}, {20, giorno(20, FERIE)}}, FERIE,
         "1.200", "2.400"},
        // Friday 22 is missing from the sheet: the calendar marks it a working day, so it counts.
        {"giorno senza foglio", 0,
         {{19, giorno(19, FERIE)}, {20, giorno(20, FERIE)}, {22, std::string()}}, FERIE, "1.200",
         "2.400"},
        // Hired on Wednesday 20: the week of the holiday on Thursday 21 starts on the 20th and
        // counts 20, 21 and 22: 1 x 6 / 3.
        {"assunta il mercoledi'", 20, {{21, giorno(21, FERIE)}}, FERIE, "2.000", "2.000"},
        // Hired on Saturday 23, four hours of Sunday standby (not an absence): no day of the week
        // counts, the hours stay as they are.
        {"settimana senza giorni", 23, {{24, giorno(24, REPERIBILITA, "4")}}, REPERIBILITA,
         "4.000", "4.000"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        for (const char* a :
             {"/usr/pag/base/eventi", "/usr/pag/0001/pres", "/usr/pag/0001/ripres"}) {
            isam::rilasciaArchivio(a);
            testing::creaArchivio(a + std::string(a).rfind('/') + 1, a);
        }
        std::string ferie = evento(FERIE, "FER", 'A', VOCE_FERIE);
        pds::setLettera(ferie, ev::EV_SETTIMANA_SEI_GIORNI, 'S');
        std::string reperibilita = evento(REPERIBILITA, "REP", 'A', VOCE_PERMESSO);
        pds::setLettera(reperibilita, ev::EV_GENERE, ' ');
        pds::setLettera(reperibilita, ev::EV_SETTIMANA_SEI_GIORNI, 'S');
        for (const std::string& e : {ferie, reperibilita})
            ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/eventi", e), 0);
        char* a = ctx_->anagraficaDipendente;
        pds::setLettera(a, dip::DIP_LAVORATORE_DOMESTICO, 'S');
        pds::setData(a, dip::DIP_DATA_ASSUNZIONE,
                     c.assuntaIl > 0 ? core::numeroGiorno(2024, 3, c.assuntaIl)
                                     : core::numeroGiorno(2019, 9, 2));
        foglio(c.giorni);
        testing::PromptScriptato prompt;
        char fine = ' ';
        int contati = 0;
        ASSERT_EQ(importa(&fine, &contati), 1);
        EXPECT_TRUE(prompt.esaurito());
        EXPECT_EQ(quantita(voce(ctx_.get(), c.evento)), c.quantita);
        sbAccorpaEventiMese(ctx_.get());
        EXPECT_EQ(quantita(voce(ctx_.get(), c.evento)), c.dopoAccorpate);
    }
}

TEST_F(PresenzeBusta, OreEGiorniDiUnGiornoDelFoglio) {
    // Events that count like an absence ('S' at 122 with "T "), a standby that does not, and a
    // holiday.
    constexpr int TRASFERTA = 8, REPERIBILITA = 9, FESTA = 10;
    std::string trasferta = evento(TRASFERTA, "TRA", 'A', 0);
    pds::setLettera(trasferta, ev::EV_GENERE, ' ');
    pds::setLettera(trasferta, ev::EV_122, 'S');
    pds::setTesto(trasferta, ev::EV_47, "T ");
    std::string reperibilita = evento(REPERIBILITA, "REP", 'A', 0);
    pds::setLettera(reperibilita, ev::EV_GENERE, ' ');
    for (const std::string& e : {trasferta, reperibilita, evento(FESTA, "FES", 'A', 0)})
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/eventi", e), 0);
    std::string festaDomenica = giorno(10, FESTA);
    pds::setTesto(festaDomenica, pr::PR_MARCA_EVENTO, "FES", 0);
    foglio({{4, giorno(4, PERMESSO, "4", "4")},
            {5, giorno(5, REPERIBILITA)},
            {6, giorno(6, TRASFERTA)},
            {10, festaDomenica},
            {24, std::string()},
            {29, std::string()}});
    std::string marche(LUNGHEZZA_GIORNI_CALENDARIO, ' ');
    const int primo = fnLeggiGiornoCalendario(ctx_.get(), marche.data(), 2024, 3) + 1;
    ASSERT_EQ(primo, 30);
    struct Caso {
        const char* nome;
        int giorno;
        bool conMarche;
        int calendarioConSabati;  // the context's answer: does the calendar have 'S' days
        int esito;
        const char* ore;
        int giorni;
    };
    const Caso casi[] = {
        {"ore e assenza", 4, true, 1, 1, "8.00", 1},
        {"evento che non e' assenza", 5, true, 1, 1, "0.00", 0},
        {"evento come un'assenza", 6, true, 1, 1, "8.00", 1},
        {"festa di domenica", 10, true, 1, 1, "0.00", 0},
        // Saturday 9 without hours: a rest day of a calendar with 'S' days, else the timetable's
        // eight hours.
        {"sabato di riposo", 9, true, 1, 1, "0.00", 0},
        {"sabato lavorativo", 9, true, 0, 1, "8.00", 1},
        // Friday 29 (Good Friday, a working day) is missing from the sheet: a day without hours
        // by its calendar mark; without marks nothing.
        {"giorno senza foglio", 29, true, 1, 0, "0.00", 1},
        {"giorno senza foglio ne' marche", 29, false, 1, 0, "0.00", 0},
        // Sunday 24 is missing too: its mark is a rest day.
        {"domenica senza foglio", 24, true, 1, 0, "0.00", 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        ctx_->calendarioConGiorniS = c.calendarioConSabati;
        Dec ore = dec("1");
        int giorni = 1;
        const std::string_view m = c.conMarche ? std::string_view(marche) : std::string_view();
        testing::PromptScriptato prompt;
        EXPECT_EQ(fnGiorniEventoDaPresenze(ctx_.get(), ctx_.busta(), &ore, &giorni,
                                           core::numeroGiorno(2024, 3, c.giorno),
                                           ctx_->anagraficaDipendente, m, primo + c.giorno - 1,
                                           nullptr, 0),
                  c.esito);
        // The day adds to what the totals already hold.
        EXPECT_EQ((ore - dec("1")).testo(2), c.ore);
        EXPECT_EQ(giorni - 1, c.giorni);
        EXPECT_TRUE(prompt.esaurito());
    }
}

TEST_F(PresenzeBusta, GiorniDellaSettimanaDelFoglio) {
    // The March sheet: 8 hours a weekday, sickness on the 12th and 13th, no sheet for February.
    foglioDiMarzo();
    std::string marche(LUNGHEZZA_GIORNI_CALENDARIO, ' ');
    const int primo = fnLeggiGiornoCalendario(ctx_.get(), marche.data(), 2024, 3) + 1;
    struct Caso {
        const char* nome;
        int giorno;
        int assuntaIl;     // hiring day in March, 0 = long before
        int cessazioneIl;  // the payslip's end of employment in March, 0 = none
        int riposoCiclo;   // a day marked 'W' (a holiday on a rest day of the cycle), 0 = none
        const char* ore;
        int giorni;
    };
    const Caso casi[] = {
        // Monday 11 to Sunday 17: five weekdays, the two sickness days among them.
        {"settimana intera", 13, 0, 0, 0, "40.00", 5},
        {"dal lunedi'", 11, 0, 0, 0, "40.00", 5},
        // Hired on Tuesday 19: the week of Wednesday 20 starts on the 19th.
        {"assunta il martedi'", 20, 19, 0, 0, "32.00", 4},
        // The employment ends on Thursday 21: the week of Tuesday 19 stops there.
        {"cessata il giovedi'", 19, 0, 21, 0, "32.00", 4},
        {"giorno segnato W", 13, 0, 0, 15, "32.00", 4},
        // Friday 1: Monday 26 to Thursday 29 February are working days of the calendar that the
        // March sheet does not hold; they count without hours.
        {"a cavallo del mese", 1, 0, 0, 0, "8.00", 5},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        pds::setData(ctx_->anagraficaDipendente, dip::DIP_DATA_ASSUNZIONE,
                     c.assuntaIl > 0 ? core::numeroGiorno(2024, 3, c.assuntaIl)
                                     : core::numeroGiorno(2019, 9, 2));
        pds::setData(ctx_.busta(), bu::BU_DATA_CESSAZIONE,
                     c.cessazioneIl > 0 ? core::numeroGiorno(2024, 3, c.cessazioneIl) : 0);
        std::string m = marche;
        if (c.riposoCiclo > 0) m[static_cast<std::size_t>(primo + c.riposoCiclo - 1)] = 'W';
        const std::string r = giorno(c.giorno);
        Dec ore = dec("3");
        int giorni = 9;
        testing::PromptScriptato prompt;
        sbGiorniEventoSettimanaDaPresenze(ctx_.get(), r.data(), &ore, &giorni, m,
                                          primo + c.giorno - 1);
        EXPECT_EQ(ore.testo(2), c.ore);
        EXPECT_EQ(giorni, c.giorni);
        EXPECT_TRUE(prompt.esaurito());
    }
}

TEST_F(PresenzeBusta, AccorpamentoDelleVociDatate) {
    // Dated entries of one item merge when they follow one another or only rest days lie between
    // them (Friday 8 and Monday 11); a weekday worked in between keeps them apart (Wednesday 13).
    auto voceDatata = [&](int evento, int causale, int g) {
        for (VoceEventoMese& v : ctx_->presenzeMese.voci)
            if (v.evento == 0) {
                v.evento = evento;
                v.causale = causale;
                v.primaData = v.ultimaData = core::numeroGiorno(2024, 3, g);
                Dec::daIntero(1).salva(v.quantita, 7);
                Dec::daIntero(8).salva(v.oreGrezze, 7);
                return;
            }
    };
    foglio();
    for (VoceEventoMese& v : ctx_->presenzeMese.voci)
        v = VoceEventoMese{};
    voceDatata(FERIE, VOCE_FERIE, 8);
    voceDatata(FERIE, VOCE_FERIE, 11);
    voceDatata(FERIE, VOCE_FERIE, 12);
    voceDatata(FERIE, VOCE_FERIE, 14);
    sbAccorpaEventiMese(ctx_.get());
    const VoceEventoMese* v = ctx_->presenzeMese.voci;
    EXPECT_EQ(v[0].causale, VOCE_FERIE);
    EXPECT_EQ(quantita(&v[0]), "3.000");
    EXPECT_EQ(v[0].ultimaData, core::numeroGiorno(2024, 3, 12));
    EXPECT_EQ(quantita(&v[1]), "1.000");
    EXPECT_EQ(v[1].primaData, core::numeroGiorno(2024, 3, 14));
    EXPECT_EQ(v[2].evento, 0);
}

TEST_F(PresenzeBusta, ClasseDegliEventiPerIGiorniNonMaturati) {
    constexpr int ASPETTATIVA = 5, RIPOSO = 6;
    std::string aspettativa = evento(ASPETTATIVA, "ASP", 'A', 0);
    pds::setLettera(aspettativa, ev::EV_ASSENZA_NON_MATURATA, 'N');
    pds::setTesto(aspettativa, ev::EV_47, "As");
    std::string riposo = evento(RIPOSO, "RIP", 'A', 0);
    pds::setLettera(riposo, ev::EV_GENERE, ' ');
    for (const std::string& e : {aspettativa, riposo})
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/eventi", e), 0);
    struct Caso {
        const char* nome;
        int evento;
        char segnato;  // master 1831
        int classe;
        const char* assenza;
        const char* presenza;
    };
    const Caso casi[] = {
        {"malattia coperta", MALATTIA, 'S', 1, "0.00", "0.00"},
        {"malattia di un altro", MALATTIA, ' ', 0, "0.00", "8.00"},
        {"aspettativa", ASPETTATIVA, ' ', 2, "8.00", "0.00"},
        {"aspettativa di un segnato", ASPETTATIVA, 'S', 0, "0.00", "8.00"},
        {"non un'assenza", RIPOSO, ' ', 0, "0.00", "0.00"},
        {"evento assente", 99, ' ', 0, "0.00", "0.00"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        pds::setLettera(ctx_->anagraficaDipendente, dip::DIP_1831, c.segnato);
        const std::string r = giorno(14, c.evento);
        Dec assenza, presenza;
        testing::PromptScriptato prompt;
        prompt.tolleraDiagnostiche();
        if (c.evento == 99) prompt.atteso(base::GenereMessaggio::Errore, "99");
        EXPECT_EQ(fnClassificaEventoPresenza(ctx_->anagraficaDipendente, r.data(), 0, &assenza,
                                             &presenza),
                  c.classe);
        EXPECT_EQ(assenza.testo(2), c.assenza);
        EXPECT_EQ(presenza.testo(2), c.presenza);
    }
}

}  // namespace
}  // namespace kal::payslip

namespace kal::payslip {
namespace {

// Daytime overtime on the sheet: 2 hours beside the 8 worked on Tuesday 5 March and 3 hours on
// Saturday 9. The import takes them as overtime entries coded by kind and day class (-100
// weekday, -101 Saturday) with the slot hours and the day, for the overtime transfer to price.
TEST_F(PresenzeBusta, StraordinarioDelFoglio) {
    constexpr int STRAORDINARIO = 6;
    std::string e = evento(STRAORDINARIO, "STR", 'P', 0);
    pds::setTesto(e, ev::EV_CLASSE_STRAORDINARIO, "STD");
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/eventi", e), 0);
    foglio({{5, giorno(5, STRAORDINARIO, "2", "8")}, {9, giorno(9, STRAORDINARIO, "3")}});
    testing::PromptScriptato prompt;
    char fine = ' ';
    int contati = 0;
    ASSERT_EQ(importa(&fine, &contati), 1);
    std::vector<std::pair<int, std::string>> voci;
    for (const VoceEventoMese& v : ctx_->presenzeMese.voci)
        if (v.evento == STRAORDINARIO)
            voci.push_back({v.causale, quantita(&v) + " " +
                                           std::to_string(core::dataDaNumero(v.primaData).giorno)});
    const std::vector<std::pair<int, std::string>> attese = {{-100, "2.000 5"}, {-101, "3.000 9"}};
    EXPECT_EQ(voci, attese);
    EXPECT_TRUE(prompt.esaurito());
}

}  // namespace
}  // namespace kal::payslip

namespace kal::payslip {
namespace {

namespace rcb = pds::riga_causale_busta;
namespace tc = pds::tabco;

// The summary exists but no day of the payslip's period is on the sheet: the sheet was computed
// for another period, and the attendance program computes it again (the host's answer, -99).
TEST_F(PresenzeBusta, FoglioSenzaGiorniNelPeriodoVaRicalcolato) {
    struct Caso {
        const char* nome;
        int assuntaIl;     // hiring day in March 2024, 0 = hired long before
        int ultimoGiorno;  // the sheet holds days 1 to this one
    };
    const Caso casi[] = {
        {"nessun giorno nel foglio", 0, 0},
        // Hired on Monday 25: the sheet stops on Friday 22, before the employment began.
        {"giorni solo prima dell'assunzione", 25, 22},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        for (const char* a : {"/usr/pag/0001/pres", "/usr/pag/0001/ripres"}) {
            isam::rilasciaArchivio(a);
            testing::creaArchivio(a + std::string(a).rfind('/') + 1, a);
        }
        pds::setData(ctx_->anagraficaDipendente, dip::DIP_DATA_ASSUNZIONE,
                     c.assuntaIl > 0 ? core::numeroGiorno(2024, 3, c.assuntaIl)
                                     : core::numeroGiorno(2019, 9, 2));
        pds::setData(ctx_.busta(), bu::BU_PERIODO_INIZIO, 0);
        pds::setData(ctx_.busta(), bu::BU_PERIODO_FINE, 0);
        std::vector<std::pair<int, std::string>> mancanti;
        for (int g = c.ultimoGiorno + 1; g <= 31; ++g)
            mancanti.push_back({g, std::string()});
        foglio(mancanti);
        testing::PromptScriptato prompt;
        prompt.tolleraDiagnostiche();
        char fine = ' ';
        int contati = 0;
        EXPECT_EQ(importa(&fine, &contati), -99);
    }
}

// Working and rest days of the sheet, counted by the timetable's kind of day.
TEST_F(PresenzeBusta, GiorniDiLavoroEDiRiposoDelFoglio) {
    // March 2024: 21 weekdays ('N'), 10 Saturdays and Sundays ('S'); Tuesday 19 is missing.
    foglio({{19, std::string()}});
    struct Caso {
        const char* nome;
        int primo, ultimo;
        int tutti;
    };
    const Caso casi[] = {
        {"il fine settimana", 9, 10, 1},
        // Friday 8 to Monday 11: a weekday breaks the run.
        {"dal venerdi' al lunedi'", 8, 11, 0},
        // Only the missing Tuesday: no day has a record.
        {"un giorno che manca", 19, 19, 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        testing::PromptScriptato prompt;
        EXPECT_EQ(fnGiorniPresenzeTuttiRiposo(DIPENDENTE, c.primo, c.ultimo, 3, 2024), c.tutti);
    }
    struct Periodo {
        const char* nome;
        int inizio, fine;  // the payslip's period in March
        int numero;        // payslip number
        int decorrenza;    // master's start of the further hours in March, 0 = none
        int lavorativi, riposo;
    };
    const Periodo periodi[] = {
        // The whole month less Tuesday 19: 20 working days and 10 rest days.
        {"mese intero", 1, 31, 0, 0, 20, 10},
        // A second payslip from Saturday 16 to Sunday 31: 9 working days (18-22 less the 19th,
        // 25-29) and 6 rest days (16-17, 23-24, 30-31).
        {"seconda busta dal 16", 16, 31, 1, 0, 9, 6},
        // The further hours start on Monday 25: 5 working days and 2 rest days.
        {"dalla decorrenza", 1, 31, 0, 25, 5, 2},
    };
    for (const Periodo& c : periodi) {
        SCOPED_TRACE(c.nome);
        char* b = ctx_.busta();
        pds::setData(b, bu::BU_PERIODO_INIZIO, core::numeroGiorno(2024, 3, c.inizio));
        pds::setData(b, bu::BU_PERIODO_FINE, core::numeroGiorno(2024, 3, c.fine));
        pds::setIntero(b, bu::BU_NUMERO, c.numero);
        pds::setData(ctx_->anagraficaDipendente, dip::DIP_DECORRENZA_ORE_ULTERIORI,
                     c.decorrenza > 0 ? core::numeroGiorno(2024, 3, c.decorrenza) : 0);
        int lavorativi = -1, riposo = -1;
        testing::PromptScriptato prompt;
        sbContaGiorniPresenzePeriodo(ctx_.get(), b, &lavorativi, &riposo, c.decorrenza > 0);
        EXPECT_EQ(lavorativi, c.lavorativi);
        EXPECT_EQ(riposo, c.riposo);
    }
    pds::setIntero(ctx_.busta(), bu::BU_NUMERO, 0);
}

// The six-day week: a monthly employee (pay mode 3, proportioned) whose monthly divisor is at
// least 22 days, not paid by own monthly hours; with a calendar that has 'S' days as well.
TEST_F(PresenzeBusta, SettimanaDiSeiGiorni) {
    struct Caso {
        const char* nome;
        char modo;             // master 170
        char riproporzione;    // master 664
        const char* divisore;  // master 650
        const char* codice;    // pay code of the qualification
        int calendarioS;
        int seiGiorni, conCalendario;
    };
    const Caso casi[] = {
        {"divisore 26", '3', 'S', "26", "I1", 1, 1, 1},
        {"divisore 26, calendario senza sabati liberi", '3', 'S', "26", "I1", 0, 1, 0},
        {"divisore 22", '3', 'S', "22", "I1", 1, 1, 1},
        // 173 hours over 8 a day: the five-day week's divisor.
        {"divisore 21,67", '3', 'S', "21.67", "I1", 1, 0, 0},
        {"paga giornaliera", '2', 'S', "26", "I1", 1, 0, 0},
        {"senza riproporzione", '3', 'N', "26", "I1", 1, 0, 0},
        {"part-time a ore proprie", '3', 'S', "26", "O2", 1, 0, 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        char* a = ctx_->anagraficaDipendente;
        pds::setLettera(a, dip::DIP_CLASSE_ORARIO, c.modo);
        pds::setLettera(a, dip::DIP_MODO_RIPROPORZIONE, c.riproporzione);
        pds::setDec(a, dip::DIP_ORE_MENSILI, dec(c.divisore));
        pds::setDec(a, dip::DIP_ORE_MENSILI_PROPRIE, dec("104"));
        std::memcpy(ctx_->tabelle.codiceRetribuzioneQualifica, c.codice, 2);
        ctx_->calendarioConGiorniS = c.calendarioS;
        EXPECT_EQ(fnOrarioSeiGiorniDivisore22(ctx_.get()), c.seiGiorni);
        EXPECT_EQ(fnOrarioSeiGiorniConCalendario(ctx_.get()), c.conCalendario);
    }
}

// A holiday on the sheet (the patron saint's day, Tuesday 19 March 2024, or a Saturday or
// Sunday holiday) for a worker paid by the hour (pay mode 1, 8 hours a day): the holiday slot's
// item takes the contract's provision for the kind of day, one holiday day times its hours,
// and becomes the payslip's row of the item.
TEST_F(PresenzeBusta, FestivoDelFoglioDiventaLaSuaRiga) {
    constexpr int FESTA = 10, VOCE_FESTIVO = 350;
    prova::scriviDefinizioni({prova::definizione(VOCE_FESTIVO, "FESLAV", '+', 'H')});
    char cigsol[260] = {};
    ASSERT_GT(fnNuovaCig_SetPathArc(0, cigsol), 0);
    std::filesystem::create_directories(std::filesystem::path(cigsol).parent_path());
    testing::creaArchivio("cigsol", cigsol);
    struct Caso {
        const char* nome;
        int giorno;
        const char* lavorate;       // hours worked beside the holiday
        const char* oreFesta;       // the holiday slot's hours
        const char* previsioni[3];  // weekday, Saturday, Sunday (contract 1927, 1934, 1941)
        int calendarioS;
        const char* quantita;
    };
    const Caso casi[] = {
        // Worked 6 hours on the holiday: the weekday provision of 8 hours, 8 x 1 day.
        {"festivo infrasettimanale lavorato", 19, "6", "6", {"8", "4", "0"}, 1, "8.000"},
        // A Saturday holiday of 4 hours: the Saturday provision of 6 2/3 hours.
        {"festivo di sabato", 23, "0", "4", {"8", "6.66667", "0"}, 1, "6.667"},
        // No Sunday provision: the slot's own 5 hours.
        {"festivo di domenica senza previsione", 24, "0", "5", {"8", "4", "0"}, 1, "5.000"},
        // A provision above the 8 hours of a day, with a calendar of free Saturdays, is brought
        // back to the day's hours; without free Saturdays it stands.
        {"previsione oltre l'orario", 19, "8", "8", {"10", "0", "0"}, 1, "8.000"},
        {"previsione oltre l'orario senza sabati liberi",
         19,
         "8",
         "8",
         {"10", "0", "0"},
         0,
         "10.000"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        for (const char* a : {"/usr/pag/base/eventi", "/usr/pag/base/tabco", "/usr/pag/0001/pres",
                              "/usr/pag/0001/ripres"}) {
            isam::rilasciaArchivio(a);
            testing::creaArchivio(a + std::string(a).rfind('/') + 1, a);
        }
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/eventi",
                                          evento(FESTA, "FES", ' ', VOCE_FESTIVO)),
                  0);
        std::string contratto(static_cast<std::size_t>(tc::tracciato.lunghezza), '\0');
        pds::setLettera(contratto, tc::TC_TIPO, '1');
        pds::setTesto(contratto, tc::TC_CONTRATTO, "CM");
        pds::setLettera(contratto, tc::TC_LIVELLO, '4');
        for (int k = 0; k < 3; ++k)
            pds::setDec(contratto, tc::TC_FESTIVITA_QUANTITA, dec(c.previsioni[k]), k);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabco", contratto), 0);
        char* a = ctx_->anagraficaDipendente;
        pds::setLettera(a, dip::DIP_CLASSE_ORARIO, '1');
        pds::setDec(a, dip::DIP_ORE_GIORNALIERE, dec("8"));
        ctx_->calendarioConGiorniS = c.calendarioS;
        std::string festa = giorno(c.giorno, FESTA, c.oreFesta, c.lavorate);
        pds::setDec(festa, pr::PR_ORE, dec(c.lavorate));
        pds::setTesto(festa, pr::PR_MARCA_EVENTO, "FES", 0);
        foglio({{c.giorno, festa}});
        testing::PromptScriptato prompt;
        char fine = ' ';
        int contati = 0;
        ASSERT_EQ(importa(&fine, &contati), 1);
        EXPECT_EQ(quantita(voce(ctx_.get(), FESTA)), c.quantita);
        int righe = 0;
        ASSERT_EQ(fnGeneraCausaliDaEventiMese(ctx_.get(), ctx_.busta(), &righe), 0);
        ASSERT_EQ(righe, 1);
        EXPECT_EQ(codiceRiga(ctx_.get(), 0), VOCE_FESTIVO);
        EXPECT_EQ(pds::dec(riga(ctx_.get(), 0), rcb::RCB_ORE).testo(3), c.quantita);
        EXPECT_EQ(pds::lettera(riga(ctx_.get(), 0), rcb::RCB_TIPO), 'C');
        EXPECT_TRUE(prompt.esaurito());
    }
}

// Overtime into compensatory rest: nothing for an employee without the conversion; an overtime
// item whose contract lacks the hours bank is told once and keeps its row; a contract whose
// elements give no rule of conversion leaves the row as it is.
TEST_F(PresenzeBusta, StraordinarioARiposo) {
    constexpr int VOCE_LASTR = 420;
    const pds::Record lastr = prova::definizione(VOCE_LASTR, "LASTR1", '+', 'H');
    char* a = ctx_->anagraficaDipendente;
    char ore[7] = {};
    dec("2").salva(ore, 7);
    int righe = 1;
    {
        pds::setLettera(a, dip::DIP_AVVISO_RIPOSO_COMPENSATIVO, ' ');
        testing::PromptScriptato prompt;
        EXPECT_EQ(sbStraordinarioARiposo(ctx_.get(), &righe, 6, lastr.dati(), ore), 0);
        EXPECT_TRUE(prompt.esaurito());
    }
    {
        // The fixture's contract has no hours-bank elements.
        pds::setLettera(a, dip::DIP_AVVISO_RIPOSO_COMPENSATIVO, 'S');
        testing::PromptScriptato prompt;
        prompt.atteso(base::GenereMessaggio::Avviso, "applicazione della Banca ore.");
        EXPECT_EQ(sbStraordinarioARiposo(ctx_.get(), &righe, 6, lastr.dati(), ore), 0);
        EXPECT_EQ(sbStraordinarioARiposo(ctx_.get(), &righe, 6, lastr.dati(), ore), 0);
        EXPECT_TRUE(prompt.esaurito());
    }
    {
        // A bank percentage without its kind is no rule: nothing is converted.
        isam::rilasciaArchivio("/usr/pag/base/tabco");
        testing::creaArchivio("tabco", "/usr/pag/base/tabco");
        std::string contratto(static_cast<std::size_t>(tc::tracciato.lunghezza), '\0');
        pds::setLettera(contratto, tc::TC_TIPO, '1');
        pds::setTesto(contratto, tc::TC_CONTRATTO, "CM");
        pds::setLettera(contratto, tc::TC_LIVELLO, '4');
        pds::setDec(contratto, tc::TC_PERCENTUALE_BANCA_ORE, dec("50"));
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabco", contratto), 0);
        sbAzzeraRigaCausale(ctx_->righeCausali[0], 0);
        scriviParola(riga(ctx_.get(), 0), rcb::RCB_CODICE, VOCE_LASTR);
        pds::setTesto(riga(ctx_.get(), 0), rcb::RCB_PERSONALIZZAZIONE, "LASTR1");
        pds::setDec(riga(ctx_.get(), 0), rcb::RCB_ORE, dec("2"));
        testing::PromptScriptato prompt;
        EXPECT_EQ(sbStraordinarioARiposo(ctx_.get(), &righe, 6, lastr.dati(), ore), 0);
        EXPECT_TRUE(prompt.esaurito());
        EXPECT_EQ(pds::dec(riga(ctx_.get(), 0), rcb::RCB_ORE).testo(2), "2.00");
        EXPECT_EQ(codiceRiga(ctx_.get(), 1), 0);
    }
    EXPECT_EQ(righe, 1);
}

// The attendance's overtime row under the contract's yearly franchise of 100 hours, converted by
// the hours bank into the accrued-rest row (STFIG):
//   95 done, row 10: 95 + 10 = 105 passes 100, the row keeps 100 - 95 = 5 paid hours and a new
//     STFIG row takes 105 - 100 = 5 hours of rest;
//   100 done, row 8: the franchise is reached, the whole row is rest: the overtime row becomes
//     the STFIG row of 8 hours;
//   100 done, row 8, a STFIG row of 4 hours already typed: that row takes 4 + 8 = 12 hours and
//     the wholly converted overtime row goes;
//   50 done, row 8: 58 within the franchise, nothing converted, the row keeps its 8 hours.
TEST_F(PresenzeBusta, StraordinarioConvertitoNeiRiposiMaturati) {
    constexpr int VOCE_LASTR = 420;
    constexpr int VOCE_STFIG = 430;
    const pds::Record lastr = prova::definizione(VOCE_LASTR, "LASTR1", '+', 'H');
    prova::scriviDefinizioni({lastr, prova::definizione(VOCE_STFIG, "STFIG", '+', 'H')});
    isam::rilasciaArchivio("/usr/pag/base/tabco");
    testing::creaArchivio("tabco", "/usr/pag/base/tabco");
    std::string contratto(static_cast<std::size_t>(tc::tracciato.lunghezza), '\0');
    pds::setLettera(contratto, tc::TC_TIPO, '1');
    pds::setTesto(contratto, tc::TC_CONTRATTO, "CM");
    pds::setLettera(contratto, tc::TC_LIVELLO, '4');
    pds::setDec(contratto, tc::TC_ELEMENTO_BANCA_ORE, dec("100"));
    pds::setLettera(contratto, tc::TC_REGOLA_BANCA_ORE, 'F');
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabco", contratto), 0);
    pds::setLettera(ctx_->anagraficaDipendente, dip::DIP_AVVISO_RIPOSO_COMPENSATIVO, 'S');
    struct Riga {
        int codice;
        const char* ore;
    };
    struct Caso {
        const char* anno;      // the year's overtime so far
        const char* ore;       // the overtime row's hours
        const char* maturati;  // a STFIG row typed before the overtime row; null: none
        const char* testo;     // the text shown; null: none
        std::vector<Riga> attese;
    };
    const std::vector<Caso> casi = {
        {"95",
         "10",
         nullptr,
         "svolte 95.000 ore di straordinario. Confermando",
         {{VOCE_LASTR, "5.00"}, {VOCE_STFIG, "5.00"}}},
        {"100",
         "8",
         nullptr,
         "la franchigia quindi, \xe8 stata raggiunta.",
         {{VOCE_STFIG, "8.00"}}},
        {"100", "8", "4", "la franchigia quindi, \xe8 stata raggiunta.", {{VOCE_STFIG, "12.00"}}},
        {"50", "8", nullptr, nullptr, {{VOCE_LASTR, "8.00"}}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.anno) + " + " + c.ore);
        for (int k = 0; k < 3; ++k)
            sbAzzeraRigaCausale(ctx_->righeCausali[0], k);
        dec(c.anno).salva(ctx_->progressivi.imponibiliAnno[5], 7);
        int righe = 0;
        const auto scrivi = [&](int codice, const char* personalizzazione, const char* ore) {
            char* r = riga(ctx_.get(), righe++);
            scriviParola(r, rcb::RCB_CODICE, codice);
            pds::setLettera(r, rcb::RCB_TIPO, 'C');
            pds::setTesto(r, rcb::RCB_PERSONALIZZAZIONE, personalizzazione);
            pds::setDec(r, rcb::RCB_ORE, dec(ore));
        };
        if (c.maturati != nullptr) scrivi(VOCE_STFIG, "STFIG", c.maturati);
        scrivi(VOCE_LASTR, "LASTR1", c.ore);
        char grezze[7] = {};
        dec(c.ore).salva(grezze, 7);
        testing::PromptScriptato prompt;
        if (c.testo != nullptr) prompt.atteso(base::GenereMessaggio::Avviso, c.testo);
        EXPECT_EQ(sbStraordinarioARiposo(ctx_.get(), &righe, 6, lastr.dati(), grezze), 0);
        EXPECT_TRUE(prompt.esaurito());
        ASSERT_EQ(righe, static_cast<int>(c.attese.size()));
        for (int k = 0; k < righe; ++k) {
            EXPECT_EQ(codiceRiga(ctx_.get(), k), c.attese[k].codice);
            EXPECT_EQ(pds::dec(riga(ctx_.get(), k), rcb::RCB_ORE).testo(2), c.attese[k].ore);
            EXPECT_EQ(pds::lettera(riga(ctx_.get(), k), rcb::RCB_TIPO), 'C');
        }
        EXPECT_EQ(codiceRiga(ctx_.get(), righe), 0);
        const bool stfig = c.attese.back().codice == VOCE_STFIG;
        if (stfig) {
            EXPECT_EQ(
                pds::testo(riga(ctx_.get(), righe - 1), rcb::RCB_PERSONALIZZAZIONE).substr(0, 5),
                "STFIG");
        }
    }
}

}  // namespace
}  // namespace kal::payslip
