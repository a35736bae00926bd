// The theoretical monthly pay of a March 2024 payslip and the days of the month it rests on. The
// 2024 calendar is a six-day week (26 working days in March, Sundays off) or a five-day week (21),
// 8 hours a day; the earlier years of the strip have no record and take the standard calendar of
// the same kind. The company works without timetables.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "payslip_engine/calendario/calendario_lavoro.hpp"
#include "payslip_engine/eventi/retribuzione_teorica.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/calenda.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/descriptors/pag/orari.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/descriptors/pag/tabcae.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/svc4.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace cb = pds::cbuste;
namespace di = pds::dip;
namespace par = pds::parametri;
using core::Dec;
using testing::dec;

constexpr int META = 30;  // a month's item liable to contributions for half its amount
// Further body items: overtime (liable, not a month's item), a month's item liable in full, one not
// liable, one liable less its rate.
constexpr int STRAORDINARIO = 34, MENSILE = 35, ESENTE = 36, NETTA = 37;

class RetribuzioneTeorica : public ::testing::Test {
  protected:
    RetribuzioneTeorica() {
        env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
        // The items of the month's pay are marked 'S' in their definition.
        auto voce = [](int codice, char regola, bool delMese) {
            pds::Record r = prova::definizione(codice, "VOCE  ", '+', 'M');
            pds::setLettera(r.dati(), pds::causa::CA_ASSOGGETTAMENTO, regola);
            if (delMese) pds::setLettera(r.dati(), pds::causa::CA_575, 'S');
            return r;
        };
        prova::scriviDefinizioni({voce(META, '2', true), voce(STRAORDINARIO, '1', false),
                                  voce(MENSILE, '1', true), voce(ESENTE, '0', true),
                                  voce(NETTA, '3', true)});
        testing::creaArchivio("ditte", "/usr/pag/base/ditte");
        pds::Record ditta(pds::ditte::tracciato);
        ditta.setTesto(pds::ditte::DT_TIPO, "A");
        ditta.setIntero(pds::ditte::DT_DITTA, 1);
        ditta.setTesto(pds::ditte::DT_CONTRIBUTI_ENTI_BASE_PROPRIA, "N");
        EXPECT_EQ(testing::aggiungiRecord("/usr/pag/base/ditte", ditta.immagine()), 0);
        std::memcpy(this->ditta, ditta.dati(), 2048);
        std::memset(periodo, 0, sizeof periodo);
        pds::setIntero(periodo, par::PAR_ANNO, 2024);
        pds::setIntero(periodo, par::PAR_MESE, 3);
        pds::setIntero(periodo, par::PAR_AZIENDA, 1);

        pds::recordVuoto(di::tracciato, anagrafica);
        pds::setIntero(anagrafica, di::DIP_NUMERO, 12);
        pds::setDec(anagrafica, di::DIP_ORE_GIORNALIERE, dec("8"));
        pds::setDec(anagrafica, di::DIP_ORE_MENSILI, dec("26"));
        pds::setDec(anagrafica, di::DIP_ORE_TEMPO_PIENO, dec("173"));
        pds::setLettera(anagrafica, di::DIP_TIPO_DIPENDENTE, 'N');

        pds::recordVuoto(bu::tracciato, busta);
        pds::setLettera(busta, bu::BU_TIPO, 'B');
        pds::setIntero(busta, bu::BU_ANNO, 2024);
        pds::setIntero(busta, bu::BU_MESE, 3);
        pds::setIntero(busta, bu::BU_DIPENDENTE, 12);
        pds::setLettera(busta, bu::BU_GENERE, 'B');
        pds::setData(busta, bu::BU_DATA, core::numeroGiorno(2024, 3, 31));
        periodoBusta(1, 31);
    }
    ~RetribuzioneTeorica() override { env::impostaCartellaCorrente(""); }

    // The 2024 calendar of the employee: kind 1 Saturdays off, kind 2 a six-day week.
    void calendario(int tipo) {
        isam::rilasciaArchivio("/usr/pag/base/calenda");
        testing::creaArchivio("calenda", "/usr/pag/base/calenda");
        char r[768];
        ASSERT_EQ(fnCreaCalendarioStandard(2024, tipo, 0, 0, r), 0);
        pds::setIntero(r, pds::calenda::CA_CODICE, 0);  // the employee's calendar code
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/calenda", std::string(r, 768)), 0);
    }
    void periodoBusta(int dal, int al) {
        pds::setData(busta, bu::BU_PERIODO_INIZIO, core::numeroGiorno(2024, 3, dal));
        pds::setData(busta, bu::BU_PERIODO_FINE, core::numeroGiorno(2024, 3, al));
    }

    testing::RadiceTemporanea radice;
    char ditta[2048];
    char periodo[512];
    char anagrafica[2048];
    char busta[2048];
};

// Working days and hours of March on the calendar, and those of the payslip's period when the
// employee was hired or left within the month.
TEST_F(RetribuzioneTeorica, GiorniDelMeseConAssunzioneOCessazione) {
    struct Caso {
        const char* perche;
        int tipoCalendario;
        int dal, al;
        char tipoOrario, modo;
        int giorni, giorniPeriodo;
        const char* ore;
        const char* orePeriodo;
    };
    const Caso casi[] = {
        {"sei giorni, mese intero", 2, 1, 31, ' ', ' ', 26, 26, "208", "208"},
        {"assunto l'11", 2, 11, 31, ' ', ' ', 26, 18, "208", "144"},
        {"cinque giorni, cessato il 15", 1, 1, 15, ' ', ' ', 21, 11, "168", "88"},
        // A vertical part-timer who counts every calendar day.
        {"verticale su tutti i giorni", 1, 1, 15, '3', 'S', 31, 15, "248", "120"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.perche);
        calendario(c.tipoCalendario);
        periodoBusta(c.dal, c.al);
        pds::setLettera(anagrafica, di::DIP_CLASSE_ORARIO, c.tipoOrario);
        pds::setLettera(anagrafica, di::DIP_MODO_RIPROPORZIONE, c.modo);
        int giorni = -1, giorniPeriodo = -1;
        char ore[7], orePeriodo[7];
        sbGiorniOreMeseCalendario(periodo, ditta, anagrafica, busta, &giorni, &giorniPeriodo, ore,
                                  orePeriodo);
        EXPECT_EQ(giorni, c.giorni);
        EXPECT_EQ(giorniPeriodo, c.giorniPeriodo);
        EXPECT_EQ(Dec::carica(ore, 7).testo(), dec(c.ore).testo());
        EXPECT_EQ(Dec::carica(orePeriodo, 7).testo(), dec(c.orePeriodo).testo());
    }
}

// A company working with timetables: a weekly timetable of 8 hours Monday to Friday and 4 on
// Saturday turns the Saturdays off of a five-day calendar into working days (26 in March).
TEST_F(RetribuzioneTeorica, OrarioSettimanaleConSabatoLavorato) {
    calendario(1);
    for (const char* a : {"orari", "tabqu"})
        testing::creaArchivio(a, std::string("/usr/pag/base/") + a);
    pds::Record orario(pds::orari::tracciato);
    orario.setTesto(pds::orari::OR_TIPO, "A");
    orario.setIntero(pds::orari::OR_CODICE, 0);
    for (int g = 0; g < 6; ++g)
        pds::setDec(orario.dati(), pds::orari::OR_ORE_GIORNO, dec(g < 5 ? "8" : "4"), g);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/orari", orario.immagine()), 0);
    pds::setLettera(ditta, pds::ditte::DT_CONTRIBUTI_ENTI_BASE_PROPRIA, 'S');
    int giorni = -1, giorniPeriodo = -1;
    char ore[7], orePeriodo[7];
    sbGiorniOreMeseCalendario(periodo, ditta, anagrafica, busta, &giorni, &giorniPeriodo, ore,
                              orePeriodo);
    EXPECT_EQ(giorni, 26);
    EXPECT_EQ(giorniPeriodo, 26);
    EXPECT_EQ(Dec::carica(ore, 7).testo(), dec("208").testo());
}

// The strip covers the 72 months that end with the payslip's month: from April 2018 for March
// 2024, from January 2019 for December 2024.
TEST_F(RetribuzioneTeorica, PosizioneDelMeseNellaStriscia) {
    EXPECT_EQ(fnPosizioneMeseInStriscia(periodo, 4, 2018), 0);
    EXPECT_EQ(fnPosizioneMeseInStriscia(periodo, 3, 2018), -1);
    EXPECT_EQ(fnPosizioneMeseInStriscia(periodo, 3, 2024), 2161);
    pds::setIntero(periodo, par::PAR_MESE, 12);
    EXPECT_EQ(fnPosizioneMeseInStriscia(periodo, 1, 2019), 0);
    EXPECT_EQ(fnPosizioneMeseInStriscia(periodo, 12, 2018), -1);
    EXPECT_EQ(fnPosizioneMeseInStriscia(periodo, 12, 2024), 2161);
}

// The theoretical pay: the ordinary pay of the master's 26 days taken to the month's working
// days, to the payslip's period, or, paid by the hour, by the 173-hour divisor to the hours.
TEST_F(RetribuzioneTeorica, RetribuzioneMensileOrariaEPartTime) {
    struct Caso {
        const char* perche;
        int tipoCalendario;
        int dal;
        const char* ordinaria;
        char tipoOrario;
        char paga;            // 187: 'P' paid by the hour
        const char* ore1237;  // the payslip's hours
        char partTime;        // master 312: 'I' the payslip's own hours
        const char* meta;     // an item liable for half
        const char* teorica;
    };
    const Caso casi[] = {
        // 2,150.00 x 26 / 26.
        {"mensile, sei giorni", 2, 1, "2150.00", ' ', 'F', "0", ' ', nullptr, "2150"},
        // The month's 2,150.00, then its period: x 18 / 26 = 1,488.46154.
        {"mensile, assunto l'11", 2, 11, "2150.00", ' ', 'F', "0", ' ', nullptr, "1488.46154"},
        // A half-liable item of 100.00 adds 50.00.
        {"mensile con voce al 50%", 2, 1, "2150.00", ' ', 'F', "0", ' ', "100.00", "2200"},
        // 1,730.00 x 120 / 173 = 1,200.00.
        {"oraria sulle ore della busta", 2, 1, "1730.00", ' ', 'P', "120", 'I', nullptr, "1200"},
        // 1,730.00 x 208 (26 days x 8) / 173 = 2,080.00.
        {"oraria sulle ore del mese", 2, 1, "1730.00", ' ', 'P', "120", 'O', nullptr, "2080"},
        // Horizontal part-time on five days: 1,075.00 x 21 / 26 = 868.26923.
        {"part-time orizzontale", 1, 1, "1075.00", '1', 'F', "0", ' ', nullptr, "868.26923"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.perche);
        calendario(c.tipoCalendario);
        periodoBusta(c.dal, 31);
        pds::setDec(busta, bu::BU_RETRIBUZIONE_MENSILE, dec(c.ordinaria));
        pds::setLettera(busta, bu::BU_PART_TIME, c.paga);
        pds::setDec(busta, bu::BU_ORE, dec(c.ore1237));
        pds::setLettera(anagrafica, di::DIP_CLASSE_ORARIO, c.tipoOrario);
        pds::setLettera(anagrafica, di::DIP_TIPO_PART_TIME, c.partTime);
        pds::Record causali(cb::tracciato);
        if (c.meta != nullptr) {
            pds::setIntero(causali.dati(), cb::CB_CODICE, META, 0);
            pds::setLettera(causali.dati(), cb::CB_SEGNO, 'C', 0);
            pds::setDec(causali.dati(), cb::CB_IMPORTO, dec(c.meta), 0);
        }
        pds::Record uscita(pds::tele_r::tracciato);
        sbRetribuzioneTeoricaMensile(periodo, ditta, anagrafica, busta, uscita.dati(),
                                     causali.dati());
        EXPECT_EQ(pds::dec(uscita.dati(), pds::tele_r::TR_RETRIBUZIONE_TEORICA).testo(),
                  dec(c.teorica).testo());
    }
    // An employee whose hours are declared takes the payslip's contribution base.
    pds::setLettera(anagrafica, di::DIP_ORE_DICHIARATE, 'S');
    pds::setDec(busta, bu::BU_IMPONIBILE_CONTRIBUTI, dec("1432.10"));
    pds::Record uscita(pds::tele_r::tracciato);
    sbRetribuzioneTeoricaMensile(periodo, ditta, anagrafica, busta, uscita.dati(), nullptr);
    EXPECT_EQ(pds::dec(uscita.dati(), pds::tele_r::TR_RETRIBUZIONE_TEORICA).testo(),
              dec("1432.10").testo());
}

// The hours of a day on the sheet: those worked and those of its absences, but not a holiday
// slot whose item is of category '4' (Wednesday 6 March: 4 worked + 2 of leave = 6); a holiday
// slot of another item counts (Thursday 7 March: 4 + 4 = 8).
TEST_F(RetribuzioneTeorica, OreDelGiornoSenzaLaFestivitaDiCategoria4) {
    testing::creaArchivio("pres", "/usr/pag/0001/pres");
    testing::creaArchivio("eventi", "/usr/pag/base/eventi");
    constexpr int FESTA_4 = 21, PERMESSO = 22, FESTA = 23;
    constexpr int VOCE_FESTA_4 = 40, VOCE_PERMESSO = 41, VOCE_FESTA = 42;
    pds::Record festa4 = prova::definizione(VOCE_FESTA_4, "FESTIV", '+', 'H');
    pds::setLettera(festa4.dati(), pds::causa::CA_CATEGORIA, '4');
    prova::scriviDefinizioni({festa4, prova::definizione(VOCE_PERMESSO, "PERMES", '+', 'H'),
                              prova::definizione(VOCE_FESTA, "FESTIV", '+', 'H')});
    for (const auto& [codice, voce] :
         {std::pair{FESTA_4, VOCE_FESTA_4}, std::pair{PERMESSO, VOCE_PERMESSO},
          std::pair{FESTA, VOCE_FESTA}}) {
        pds::Record e(pds::eventi::tracciato);
        e.setTesto(pds::eventi::EV_TIPO, "A");
        e.setIntero(pds::eventi::EV_CODICE, codice);
        e.setTesto(pds::eventi::EV_GENERE, "A");
        e.setIntero(pds::eventi::EV_CAUSALE, voce);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/eventi", e.immagine()), 0);
    }
    struct Slot {
        int evento;
        const char* marca;
        const char* ore;
    };
    struct Caso {
        int giorno;
        std::vector<Slot> slot;
        const char* ore;
    };
    const Caso casi[] = {
        {6, {{FESTA_4, "FES", "4"}, {PERMESSO, "   ", "2"}}, "6"},
        {7, {{FESTA, "FES", "4"}}, "8"},
    };
    for (const Caso& c : casi) {
        pds::Record r(pds::pres::tracciato);
        r.setTesto(pds::pres::PR_TIPO, "A");
        r.setIntero(pds::pres::PR_ANNO, 2024);
        r.setIntero(pds::pres::PR_MESE, 3);
        r.setIntero(pds::pres::PR_GIORNO, c.giorno);
        r.setIntero(pds::pres::PR_DIPENDENTE, 12);
        pds::setDec(r.dati(), pds::pres::PR_ORE, dec("4"));
        for (std::size_t k = 0; k < c.slot.size(); ++k) {
            const int i = static_cast<int>(k);
            pds::setIntero(r.dati(), pds::pres::PR_EVENTO, c.slot[k].evento, i);
            pds::setTesto(r.dati(), pds::pres::PR_MARCA_EVENTO, c.slot[k].marca, i);
            pds::setDec(r.dati(), pds::pres::PR_ORE_EVENTO, dec(c.slot[k].ore), i);
        }
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/pres", r.immagine()), 0);
    }
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.giorno);
        char ore[7];
        EXPECT_EQ(fnOreGiornoPresenzeProspetto(busta, ore, core::numeroGiorno(2024, 3, c.giorno),
                                               periodo, ditta, anagrafica),
                  1);
        EXPECT_EQ(Dec::carica(ore, 7).testo(), dec(c.ore).testo());
    }
}

// Of the body items only those of the month's pay count, each as its liability rule takes it:
// 2,150.00 + 120.00 (in full) + 40.00 (not liable, in full) + 50.00 (half of 100.00) + 100.00
// (300.00 less 2.00 x 100) = 2,460.00; the 150.00 of overtime stays out.
TEST_F(RetribuzioneTeorica, SoloLeVociDellaRetribuzioneDelMese) {
    calendario(2);
    pds::setDec(busta, bu::BU_RETRIBUZIONE_MENSILE, dec("2150.00"));
    struct Voce {
        int codice;
        const char* importo;
        const char* tariffa;
        const char* quantita;
    };
    const Voce voci[] = {{STRAORDINARIO, "150.00", "15.00", "10"},
                         {MENSILE, "120.00", "0", "0"},
                         {ESENTE, "40.00", "0", "0"},
                         {META, "100.00", "0", "0"},
                         {NETTA, "300.00", "2.00", "100"}};
    pds::Record causali(cb::tracciato);
    int i = 0;
    for (const Voce& v : voci) {
        pds::setIntero(causali.dati(), cb::CB_CODICE, v.codice, i);
        pds::setLettera(causali.dati(), cb::CB_SEGNO, 'C', i);
        pds::setDec(causali.dati(), cb::CB_IMPORTO, dec(v.importo), i);
        pds::setDec(causali.dati(), cb::CB_TARIFFA, dec(v.tariffa), i);
        pds::setDec(causali.dati(), cb::CB_QUANTITA, dec(v.quantita), i);
        ++i;
    }
    pds::Record uscita(pds::tele_r::tracciato);
    sbRetribuzioneTeoricaMensile(periodo, ditta, anagrafica, busta, uscita.dati(), causali.dati());
    EXPECT_EQ(pds::dec(uscita.dati(), pds::tele_r::TR_RETRIBUZIONE_TEORICA).testo(),
              dec("2460").testo());
}

}  // namespace
}  // namespace kal::payslip

namespace kal::payslip {
namespace {

namespace tce = pds::tabcae;
constexpr int INDENNITA = 31;  // a heading item of the fund's kind '2'
constexpr int RETFIG_GIORNI = 32, RETFIG_ORE = 33;
constexpr const char* CATEGORIE = "OP  Q1  LIV1        ";

// A construction worker of fund table 5 paid by the hour: 12.00 an hour on the 173-hour divisor
// (2,076.00 a month: base 1,730.00 and allowance 346.00), 168 hours worked in March 2024 on a
// five-day calendar (21 days x 8 hours).
class RetribuzioneTeoricaEdile : public RetribuzioneTeorica {
  protected:
    RetribuzioneTeoricaEdile() {
        calendario(1);
        pds::Record indennita = prova::definizione(INDENNITA, "INDEDI", '+', 'M');
        pds::setLettera(indennita.dati(), pds::causa::CA_CLASSE_CASSA_EDILE, '2');
        prova::scriviDefinizioni({indennita, prova::definizione(RETFIG_GIORNI, "RETFIG", '+', 'G'),
                                  prova::definizione(RETFIG_ORE, "RETFIG", '+', 'H')});
        pds::setIntero(anagrafica, di::DIP_FONDO_EDILE, 5);
        pds::setTesto(anagrafica, di::DIP_CATEGORIE_CASSA_EDILE, CATEGORIE);
        pds::setLettera(anagrafica, di::DIP_TIPO_PART_TIME, 'I');
        pds::setLettera(busta, bu::BU_PART_TIME, 'P');
        pds::setDec(busta, bu::BU_ORE, dec("168"));
        pds::setDec(busta, bu::BU_RETRIBUZIONE_MENSILE, dec("2076.00"));
        pds::setDec(busta, bu::BU_IMPORTI_RETRIBUZIONE, dec("1730.00"), 0);
        pds::setDec(busta, bu::BU_IMPORTI_RETRIBUZIONE, dec("346.00"), 1);
        tabellaCassaEdile();
    }
    // The fund's table: 18.50 % of the elements for holidays and Christmas bonus, and its
    // contributions counted with fifteen per cent: 2.50 % (company) and 0.50 % (worker) of the
    // pay, and 0.10 an hour (company) for the worker's category.
    static void tabellaCassaEdile() {
        testing::creaArchivio("tabcae", "/usr/pag/base/tabcae");
        pds::Record t(tce::tracciato);
        t.setTesto(tce::TCE_TIPO, "2");
        t.setIntero(tce::TCE_CODICE, 5);
        pds::setLettera(t.dati(), tce::TCE_MAGGIORAZIONE, 'S');
        auto carattere = [&](const pds::Campo& riga, int primo, int campo, int voce, char c) {
            pds::setLettera(t.dati(), riga, c, (campo - primo) * tce::VOCI_VERSAMENTO + voce);
        };
        for (int v = 0; v < tce::VOCI_VERSAMENTO; ++v)
            pds::setLettera(t.dati(), tce::TCE_V25, '0', v);
        // Item 0: a percentage of the pay for both shares.
        carattere(tce::TCE_V12_20, 12, 17, 0, '1');
        carattere(tce::TCE_V12_20, 12, 18, 0, '1');
        carattere(tce::TCE_V21_24, 21, 21, 0, 'P');
        carattere(tce::TCE_V21_24, 21, 22, 0, 'P');
        pds::setDec(t.dati(), tce::TCE_V01, dec("2.50"), 0);
        pds::setDec(t.dati(), tce::TCE_V02, dec("0.50"), 0);
        // Item 1: so much an hour of the month for the category.
        pds::setTesto(t.dati(), tce::TCE_V00, CATEGORIE, 1);
        carattere(tce::TCE_V12_20, 12, 17, 1, '1');
        carattere(tce::TCE_V21_24, 21, 21, 1, 'F');
        carattere(tce::TCE_V21_24, 21, 23, 1, 'H');
        pds::setDec(t.dati(), tce::TCE_V01, dec("0.10"), 1);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabcae", t.immagine()), 0);
        pds::Record s(tce::tracciato);
        s.setTesto(tce::TCE_TIPO, "3");
        s.setIntero(tce::TCE_CODICE, 5);
        pds::setDec(s.dati(), tce::TCE3_PERC_AGGIUNTIVA, dec("18.50"));
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabcae", s.immagine()), 0);
    }
    static Dec valore(const char* d) { return Dec::carica(d, 7); }
};

// The paid hours of March: 21 working days x 8 = 168, less the notional-pay days or hours.
TEST_F(RetribuzioneTeoricaEdile, OreDelMeseMenoLeRigheRetfig) {
    struct Caso {
        const char* perche;
        int codice;  // 0: no RETFIG item
        const char* quantita;
        const char* ore;
    };
    const Caso casi[] = {
        {"senza RETFIG", 0, "0", "168"},
        {"RETFIG di 2 giorni", RETFIG_GIORNI, "2", "152"},
        {"RETFIG di 12 ore", RETFIG_ORE, "12", "156"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.perche);
        pds::Record causali(cb::tracciato);
        if (c.codice != 0) {
            pds::setIntero(causali.dati(), cb::CB_CODICE, c.codice, 0);
            pds::setLettera(causali.dati(), cb::CB_SEGNO, 'C', 0);
            pds::setDec(causali.dati(), cb::CB_QUANTITA, dec(c.quantita), 0);
        }
        char ore[7];
        EXPECT_EQ(sbOreMeseRetribuite(periodo, ditta, anagrafica, busta, causali.dati(), ore), 0);
        EXPECT_EQ(valore(ore).testo(), dec(c.ore).testo());
    }
}

// The theoretical pay of the construction worker: 12.00 x 168 = 2,016.00, plus
//   18.50 % of the kind-G elements: (2,076.00 + 86.50) x 168 / 173 = 2,100.00 -> 388.50;
//   15 % of the fund's contributions on the kind-A elements 2,076.00 x 168 / 173 = 2,016.00:
//   2.50 % 50.40 + 0.50 % 10.08 + 0.10 x 168 hours counted twice 33.60 = 94.08 -> 14.112;
// 2,016.00 + 388.50 + 14.112 = 2,418.612.
TEST_F(RetribuzioneTeoricaEdile, RetribuzioneConISupplementiDellaCassaEdile) {
    pds::Record causali(cb::tracciato);
    pds::setIntero(causali.dati(), cb::CB_CODICE, INDENNITA, 0);
    pds::setLettera(causali.dati(), cb::CB_SEGNO, 'T', 0);
    pds::setDec(causali.dati(), cb::CB_IMPORTO, dec("86.50"), 0);
    char g[7], a[7];
    sbSommaVociEdili(periodo, ditta, anagrafica, busta, causali.dati(), g, 'G');
    sbSommaVociEdili(periodo, ditta, anagrafica, busta, causali.dati(), a, 'A');
    EXPECT_EQ(valore(g).testo(), dec("2100").testo());
    EXPECT_EQ(valore(a).testo(), dec("2016").testo());
    std::vector<char> tabella(2048, '\0');
    ASSERT_EQ(
        labor::svc4::LeggiArchivioLire_Euro(5, 0, '2', "/usr/pag/base/tabcae", tabella.data(), 1),
        1);
    char contributi[7];
    sbContributiEdiliTeorici(periodo, ditta, anagrafica, busta, causali.dati(), tabella.data(), a,
                             contributi, 'P');
    EXPECT_EQ(valore(contributi).testo(), dec("94.08").testo());
    char supplementi[7], secondo[7] = {};
    sbSupplementiEdili(periodo, ditta, anagrafica, busta, causali.dati(), supplementi, secondo);
    EXPECT_EQ(valore(supplementi).testo(), dec("402.612").testo());
    pds::Record uscita(pds::tele_r::tracciato);
    sbRetribuzioneTeoricaMensile(periodo, ditta, anagrafica, busta, uscita.dati(), causali.dati());
    EXPECT_EQ(pds::dec(uscita.dati(), pds::tele_r::TR_RETRIBUZIONE_TEORICA).testo(),
              dec("2418.612").testo());
    // Without the fund's second record nothing is added.
    testing::creaArchivio("tabcae", "/usr/pag/base/tabcae");
    sbSupplementiEdili(periodo, ditta, anagrafica, busta, causali.dati(), supplementi, secondo);
    EXPECT_TRUE(valore(supplementi).zero());
}

}  // namespace
}  // namespace kal::payslip
