// The working-time figures of March 2024 in the new-adjustment data of a clerk's payslip on the
// metalworking contract (40 hours a week, 173 a month): the pay kind, the divisor, the weekly
// hours, the part-time percentage, the monthly pays and the working hours of the calendar or of
// the attendance sheet; the tables that cannot be read.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "payslip_engine/calendario/calendario_lavoro.hpp"
#include "payslip_engine/calendario/ore_mensili_part_time.hpp"
#include "payslip_engine/contesto/log_calcoli.hpp"
#include "payslip_engine/mensilita_tfr/ore_mensili_part_time.hpp"
#include "payslip_engine/presenze/ore_mensili_part_time.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/calctrace/area_lavoro_log.hpp"
#include "platform/calctrace/modifica_log.hpp"
#include "platform/core/handle.hpp"
#include "platform/descriptors/pag/calenda.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/descriptors/pag/orari.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/descriptors/pag/tabe.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace di = pds::dip;
namespace dt = pds::ditte;
namespace tc = pds::tabco;
using testing::dec;
using testing::importo;

constexpr int CALENDARIO_SEI_GIORNI = 2;
constexpr int CALENDARIO_CINQUE_GIORNI = 1;

class OreMensiliPartTime : public ::testing::Test {
  protected:
    OreMensiliPartTime() {
        env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
        testing::creaArchivio("pres", "pres");
        pds::Record q(pds::tabqu::tracciato);
        q.setTesto(pds::tabqu::TQ_TIPO, "2");
        q.setIntero(pds::tabqu::TQ_CODICE, 1);
        q.setTesto(pds::tabqu::TQ_TIPO_LAVORATORE, "2");
        testing::creaArchivio("tabqu", "/usr/pag/base/tabqu");
        EXPECT_EQ(testing::aggiungiRecord("/usr/pag/base/tabqu", q.immagine()), 0);
        pds::Record cig(pds::tabe::tracciato);
        cig.setTesto(pds::tabe::TE_TIPO, "6");
        cig.setIntero(pds::tabe::TE_NUMERO, 1);
        testing::creaArchivio("tabe", "/usr/pag/base/tabe");
        EXPECT_EQ(testing::aggiungiRecord("/usr/pag/base/tabe", cig.immagine()), 0);
        contratto.setTesto(tc::TC_TIPO, "1");
        contratto.setTesto(tc::TC_CONTRATTO, "01");
        contratto.setTesto(tc::TC_LIVELLO, "5");
        contratto.setDec(tc::TC_ORE_SETTIMANALI, dec("40"));
        contratto.setDec(tc::TC_IMPORTO, dec("173"));
        // A clerk paid by the month on 26 days and 173 hours, with the 13th month.
        char* dip = ctx->anagraficaDipendente;
        pds::setLettera(dip, di::DIP_CLASSE_ORARIO, '3');
        pds::setDec(dip, di::DIP_ORE_MENSILI, dec("26"));
        pds::setDec(dip, di::DIP_ORE_TEMPO_PIENO, dec("173"));
        pds::setLettera(dip, di::DIP_TREDICESIMA, 'S');
        pds::setLettera(ctx->recordDitta, dt::DT_TREDICESIMA, 'S');
        char* busta = ctx.busta();
        pds::setIntero(busta, bu::BU_QUALIFICA, 1);
        pds::setTesto(busta, bu::BU_CONTRATTO, "01");
        pds::setTesto(busta, bu::BU_LIVELLO, "5");
        pds::setData(busta, bu::BU_PERIODO_INIZIO, core::numeroGiorno(2024, 3, 1));
        pds::setData(busta, bu::BU_PERIODO_FINE, core::numeroGiorno(2024, 3, 31));
    }

    // The part-time clerk at `percentuale` of full time (none: the share the hours give),
    // paid her fixed `ore` monthly hours.
    void partTime(const char* percentuale, const char* ore) {
        char* dip = ctx->anagraficaDipendente;
        pds::setLettera(dip, di::DIP_FLAG_PART_TIME, 'S');
        pds::setLettera(dip, di::DIP_TIPO_PART_TIME, 'I');
        pds::setLettera(dip, di::DIP_TIPO_ORARIO, 'O');
        pds::setDec(dip, di::DIP_ORE_MENSILI_PROPRIE, dec(ore));
        pds::setDec(dip, di::DIP_PERCENTUALE_PART_TIME, dec(percentuale));
    }

    // The tables as set, the calendar of 2024 of the kind, the payslip's daily hours; the answer.
    int calcola(int tipoCalendario, const char* oreGiorno) {
        testing::creaArchivio("tabco", "/usr/pag/base/tabco");
        EXPECT_EQ(testing::aggiungiRecord("/usr/pag/base/tabco", contratto.immagine()), 0);
        for (const pds::Record& r : altriContratti)
            EXPECT_EQ(testing::aggiungiRecord("/usr/pag/base/tabco", r.immagine()), 0);
        pds::Record calendario(pds::calenda::tracciato);
        EXPECT_EQ(fnCreaCalendarioStandard(2024, tipoCalendario, 0, 0, calendario.dati()), 0);
        calendario.setIntero(pds::calenda::CA_CODICE, 0);
        testing::creaArchivio("calenda", ARCHIVIO_CALENDA);
        EXPECT_EQ(testing::aggiungiRecord(ARCHIVIO_CALENDA, calendario.immagine()), 0);
        pds::setDec(ctx.busta(), bu::BU_ORE_GIORNALIERE, dec(oreGiorno));
        return sbCalcolaOreMensiliPartTime(ctx.get(), ctx->recordDitta, ctx->anagraficaDipendente,
                                           ctx.busta(), ctx->datiNuovoConguaglio);
    }
    std::string e(const pds::Campo& c) { return importo(ctx->datiNuovoConguaglio, c); }

    testing::RadiceTemporanea radice;
    prova::Contesto ctx;
    pds::Record contratto{tc::tracciato};
    std::vector<pds::Record> altriContratti;
};

TEST_F(OreMensiliPartTime, FigureDelMeseDiMarzo) {
    struct Caso {
        const char* perche;
        const char *percentuale, *oreFisse;  // no fixed hours: full time
        int calendario;
        const char* oreGiorno;
        char genere;
        const char *quotaPartTime, *oreLavorabili;
    };
    const Caso casi[] = {
        // 26 working days of a six-day week at a sixth of 20 hours.
        {"half time, six-day week", "50", "86.5", CALENDARIO_SEI_GIORNI, "3.33333", 'M', "50.00",
         "86.67"},
        // 21 days from Monday to Friday at 4 hours.
        {"half time, five-day week", "50", "86.5", CALENDARIO_CINQUE_GIORNI, "4", 'M', "50.00",
         "84.00"},
        {"no master percentage: 80 of 173 hours", "0", "80", CALENDARIO_CINQUE_GIORNI, "4", 'M',
         "46.24", "84.00"},
        {"full time, six-day week", nullptr, nullptr, CALENDARIO_SEI_GIORNI, "6.66667", 'M', "0.00",
         "173.33"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.perche);
        if (c.oreFisse != nullptr) {
            partTime(c.percentuale, c.oreFisse);
        } else {
            pds::setLettera(ctx->anagraficaDipendente, di::DIP_FLAG_PART_TIME, ' ');
            pds::setDec(ctx->anagraficaDipendente, di::DIP_ORE_MENSILI_PROPRIE, dec("0"));
        }
        EXPECT_EQ(calcola(c.calendario, c.oreGiorno), 1);
        EXPECT_EQ(pds::lettera(ctx->datiNuovoConguaglio, ab::AB_NC_TIPO_RETRIBUZIONE), c.genere);
        EXPECT_EQ(e(ab::AB_NC_DIVISORE_GIORNALIERO), "173.00");
        EXPECT_EQ(e(ab::AB_NC_ORE_CONTRATTO), "40.00");
        EXPECT_EQ(e(ab::AB_NC_PERCENTUALE_PART_TIME), c.quotaPartTime);
        EXPECT_EQ(pds::dec(ctx->datiNuovoConguaglio, ab::AB_NC_MENSILITA).testo(3), "13.000");
        EXPECT_EQ(e(ab::AB_NC_ORE), c.oreLavorabili);
        // A horizontal part-timer has no percentage of the month.
        EXPECT_EQ(e(ab::AB_NC_SECONDA_PERCENTUALE), "0.00");
    }
}

// The log counts the month's working hours day by day, each line naming its day's date: the 21
// days from Monday to Friday of March 2024 at 4 hours, from Friday the 1st to Friday the 29th.
TEST_F(OreMensiliPartTime, IlLogContaLeOreGiornoPerGiornoConLaData) {
    sbImpostaLogCalcoliBinding(ctx.get());
    calclog::cancella_log(fnLogCalcoliContesto(ctx.get()));
    partTime("50", "86.5");
    EXPECT_EQ(calcola(CALENDARIO_CINQUE_GIORNI, "4"), 1);
    auto* area = core::risolviHandle<calclog::AreaLavoroLog>(
        fnLogCalcoliContesto(ctx.get()).areaLavoro);
    ASSERT_NE(area, nullptr);
    std::vector<std::string> giorni;
    for (const auto& r : area->righe())
        if (r.testo.starts_with("& Ore lavorabili: ")) giorni.push_back(r.testo);
    ASSERT_EQ(giorni.size(), 21u);
    const struct {
        std::size_t giorno;  // the working day's place in the month
        const char* riga;
    } attese[] = {
        {0, "& Ore lavorabili: Ore lavorabili 0,00 + 01/03/2024 4,00 = 4,00"},
        {1, "& Ore lavorabili: Ore lavorabili 4,00 + 04/03/2024 4,00 = 8,00"},
        {6, "& Ore lavorabili: Ore lavorabili 24,00 + 11/03/2024 4,00 = 28,00"},
        {11, "& Ore lavorabili: Ore lavorabili 44,00 + 18/03/2024 4,00 = 48,00"},
        {16, "& Ore lavorabili: Ore lavorabili 64,00 + 25/03/2024 4,00 = 68,00"},
        {20, "& Ore lavorabili: Ore lavorabili 80,00 + 29/03/2024 4,00 = 84,00"},
    };
    for (const auto& a : attese) EXPECT_EQ(giorni[a.giorno], a.riga);
    calclog::cancella_log(fnLogCalcoliContesto(ctx.get()));
}

TEST_F(OreMensiliPartTime, OreSettimanaliEMensilitaDelContratto) {
    struct Caso {
        const char* perche;
        const char* oreSettimanali;
        const char* categoria;      // master 618
        const char* contribuzione;  // 'E' 228
        const char* oreTredicesima;
        const char* oreQuattordicesima;  // null: no 14th month
        const char *attese, *mensilita;
    };
    const Caso casi[] = {
        {"contract week", "40", "  ", "00", "0", nullptr, "40.00", "13.000"},
        {"a 50-hour week is capped", "50", "  ", "00", "0", nullptr, "48.00", "13.000"},
        {"category PT of the master has no week", "40", "PT", "00", "0", nullptr, "0.00", "13.000"},
        {"an intermittent contribution has no week", "40", "  ", "H0", "0", nullptr, "0.00",
         "13.000"},
        {"13th and 14th of 173 hours each on 173", "40", "  ", "00", "173", "173", "40.00",
         "14.000"},
        {"a 13th of 86.5 hours on 173", "40", "  ", "00", "86.5", nullptr, "40.00", "12.500"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.perche);
        contratto.setDec(tc::TC_ORE_SETTIMANALI, dec(c.oreSettimanali));
        contratto.setDec(tc::TC_MESI_TREDICESIMA, dec(c.oreTredicesima));
        const bool quattordicesima = c.oreQuattordicesima != nullptr;
        contratto.setDec(tc::TC_MESI_QUATTORDICESIMA,
                         dec(quattordicesima ? c.oreQuattordicesima : "0"));
        pds::setLettera(ctx->anagraficaDipendente, di::DIP_QUATTORDICESIMA,
                        quattordicesima ? 'S' : ' ');
        pds::setLettera(ctx->recordDitta, dt::DT_QUATTORDICESIMA, quattordicesima ? 'S' : ' ');
        pds::setTesto(ctx->anagraficaDipendente, di::DIP_CATEGORIA, c.categoria);
        pds::setTesto(ctx->datiNuovoConguaglio, ab::AB_TIPO_CONTRIBUZIONE, c.contribuzione);
        EXPECT_EQ(calcola(CALENDARIO_SEI_GIORNI, "6.66667"), 1);
        EXPECT_EQ(e(ab::AB_NC_ORE_CONTRATTO), c.attese);
        EXPECT_EQ(pds::dec(ctx->datiNuovoConguaglio, ab::AB_NC_MENSILITA).testo(3), c.mensilita);
    }
}

TEST_F(OreMensiliPartTime, TabelleMancantiLascianoIlRecordComeEra) {
    partTime("50", "86.5");
    // No contract of the payslip's level: the reader's answer, nothing written.
    contratto.setTesto(tc::TC_LIVELLO, "7");
    EXPECT_EQ(calcola(CALENDARIO_SEI_GIORNI, "3.33333"), 0);
    EXPECT_EQ(pds::lettera(ctx->datiNuovoConguaglio, ab::AB_NC_TIPO_RETRIBUZIONE), '\0');
    EXPECT_EQ(e(ab::AB_NC_ORE), "0.00");
    // Without the wage-supplement options the hours are not counted; the rest is filled.
    contratto.setTesto(tc::TC_LIVELLO, "5");
    testing::creaArchivio("tabe", "/usr/pag/base/tabe");
    EXPECT_EQ(calcola(CALENDARIO_SEI_GIORNI, "3.33333"), 1);
    EXPECT_EQ(e(ab::AB_NC_PERCENTUALE_PART_TIME), "50.00");
    EXPECT_EQ(e(ab::AB_NC_ORE), "0.00");
}

// The reference pay of the wage supplement comes with the month's hours: the full-time fixed pay of
// 2,150.00 over the 26 working days of a six-day March 2024, and for the half-timer paid her fixed
// 86.5 of 173 hours 2,150.00 / 173 x 86.5 = 1,075.00. The contracts' monthly record that carries
// the INPS minimum of 2024 (1,478.62 a month, 56.87 a day) raises neither: the clerk's pay is
// above it, and the half-timer paid a fixed amount is not measured on a monthly amount.
TEST_F(OreMensiliPartTime, RetribuzioneDiRiferimentoDelMese) {
    struct Caso {
        const char* perche;
        bool partTime, minimale;
        const char* attesa;
    };
    const Caso casi[] = {
        {"full time", false, false, "2150.00"},
        {"full time, INPS minimum table", false, true, "2150.00"},
        {"half time", true, false, "1075.00"},
        {"half time, INPS minimum table", true, true, "1075.00"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.perche);
        pds::Record minimale(tc::tracciato);
        minimale.setTesto(tc::TC_TIPO, "4");
        minimale.setIntero(tc::TC_CONTRATTO_NUMERO, 1);
        minimale.setTesto(tc::TC_LIVELLO, "M");
        minimale.setDec(tc::TC_MINIMO_MENSILE, dec("1478.62"));
        minimale.setDec(tc::TC_IMPORTO_ORARIO, dec("56.87"));
        altriContratti.assign(1, minimale);
        pds::setIntero(ctx->anagraficaDipendente, di::DIP_TABELLA_MINIMI, c.minimale ? 1 : 0);
        if (c.partTime) partTime("50", "86.5");
        pds::setDec(ctx.busta(), bu::BU_RETRIBUZIONE_MENSILE, dec("2150"));
        EXPECT_EQ(calcola(CALENDARIO_SEI_GIORNI, c.partTime ? "3.33333" : "6.66667"), 1);
        EXPECT_EQ(e(ab::AB_NC_RETRIBUZIONE_FISSA_CIG), c.attesa);
        EXPECT_EQ(e(ab::AB_NC_RETRIBUZIONE_TEORICA), c.attesa);
        EXPECT_EQ(e(ab::AB_NC_IMPORTO_1539), "0.00");
    }
}

// A building worker paid a fixed amount, part-time of kind 'I' (86.5 of 173 hours), whose building
// contract pays by the unit: his building pay is the unit amount times his 86.5 hours, and it
// replaces the reference pay 2,150.00 x 86.5 / 173 = 1,075.00 only when higher:
//   12.40 x 86.5 = 1,072.60, below: 1,075.00 stays;
//   12.50 x 86.5 = 1,081.25, above: the reference pay becomes 1,081.25.
TEST_F(OreMensiliPartTime, PagaEdileDelFissoAPezzo) {
    struct Caso {
        const char* unitario;
        const char* riferimento;
    };
    for (const Caso& c : {Caso{"12.40", "1075.00"}, Caso{"12.50", "1081.25"}}) {
        SCOPED_TRACE(c.unitario);
        partTime("50", "86.5");
        pds::Record edile(tc::tracciato);
        edile.setTesto(tc::TC_TIPO, "4");
        edile.setIntero(tc::TC_CONTRATTO_NUMERO, 3);
        edile.setTesto(tc::TC_LIVELLO, "M");
        edile.setDec(tc::TC_PAGA_ORARIA, dec(c.unitario));
        altriContratti.assign(1, edile);
        pds::setIntero(ctx->anagraficaDipendente, di::DIP_TABELLA_MINIMI, 3);
        pds::setDec(ctx.busta(), bu::BU_RETRIBUZIONE_MENSILE, dec("2150"));
        EXPECT_EQ(calcola(CALENDARIO_SEI_GIORNI, "3.33333"), 1);
        EXPECT_EQ(e(ab::AB_NC_ORE), "86.67");
        EXPECT_EQ(e(ab::AB_NC_RETRIBUZIONE_TEORICA), c.riferimento);
    }
}

// A part-timer at 30 % (12 of the contract's 40 hours a week, 51.90 a month) of a company that
// keeps attendance sheets, who works 4 hours on Mondays, Wednesdays and Fridays: her sheet of March
// 2024 has a record for every day, 4 hours on the 13 Mondays, Wednesdays and Fridays (Fridays 1,
// 8, 15, 22, 29; Mondays 4, 11, 18, 25; Wednesdays 6, 13, 20, 27), nothing on the other days.
class OreLavorabiliDaFoglio : public OreMensiliPartTime {
  protected:
    static constexpr int CIGO = 30, FESTIVITA = 40, FESTA = 41, VOCE_CIGO = 700, VOCE_FERSO = 710;

    OreLavorabiliDaFoglio() {
        partTime("30", "51.9");
        pds::setLettera(ctx->recordDitta, dt::DT_1024, 'S');
        pds::setIntero(ctx.busta(), bu::BU_DIPENDENTE, 12);
        pds::setDec(ctx.busta(), bu::BU_PAGA_GIORNALIERA, dec("39.99692"));
        prova::scriviDefinizioni(
            {prova::definizione(VOCE_CIGO, "CIGOR "), prova::definizione(VOCE_FERSO, "FERSO ")});
        testing::creaArchivio("eventi", "/usr/pag/base/eventi");
        evento(CIGO, "CIG", 'A', VOCE_CIGO);
        evento(FESTIVITA, "FES", ' ', VOCE_FERSO);
        // A public holiday, an absence without pay item.
        evento(FESTA, "FES", 'A', 0);
    }
    static void evento(int codice, const char* classe, char genere, int causale) {
        namespace ev = pds::eventi;
        pds::Record e(ev::tracciato);
        e.setTesto(ev::EV_TIPO, "A");
        e.setIntero(ev::EV_CODICE, codice);
        e.setTesto(ev::EV_MARCA, classe);
        pds::setLettera(e.dati(), ev::EV_GENERE, genere);
        e.setIntero(ev::EV_CAUSALE, causale);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/eventi", e.immagine()), 0);
    }
    // An event of the sheet: day, slot, event code, its hours (the day's work then is 0).
    struct Evento {
        int giorno, slot, codice;
        const char* ore;
    };
    void foglio(const std::vector<Evento>& eventi, const std::vector<int>& mancanti, int mese = 3) {
        namespace pr = pds::pres;
        testing::creaArchivio("pres", "pres");
        for (int g = 1; g <= core::giorniNelMese(2024, mese); ++g) {
            if (std::find(mancanti.begin(), mancanti.end(), g) != mancanti.end()) continue;
            const int settimana = core::giornoSettimana(core::numeroGiorno(2024, mese, g));
            pds::Record r(pr::tracciato);
            r.setTesto(pr::PR_TIPO, "A");
            r.setIntero(pr::PR_ANNO, 2024);
            r.setIntero(pr::PR_MESE, mese);
            r.setIntero(pr::PR_GIORNO, g);
            r.setIntero(pr::PR_DIPENDENTE, 12);
            const bool lavora = settimana == 1 || settimana == 3 || settimana == 5;
            pds::setLettera(r.dati(), pr::PR_FESTIVO, lavora ? 'N' : 'S');
            pds::setDec(r.dati(), pr::PR_ORE, dec(lavora ? "4" : "0"));
            for (const Evento& e : eventi) {
                if (e.giorno != g) continue;
                pds::setDec(r.dati(), pr::PR_ORE, dec("0"));
                pds::setIntero(r.dati(), pr::PR_EVENTO, e.codice, e.slot);
                pds::setDec(r.dati(), pr::PR_ORE_EVENTO, dec(e.ore), e.slot);
                pds::setTesto(r.dati(), pr::PR_MARCA_EVENTO, e.codice == CIGO ? "CIG" : "FES",
                              e.slot);
            }
            ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/pres", r.immagine()), 0);
        }
    }
};

TEST_F(OreLavorabiliDaFoglio, OreDelMeseDaiGiorniDelFoglio) {
    struct Caso {
        const char* perche;
        const char* percentuale;  // of the master
        std::vector<Evento> eventi;
        std::vector<int> mancanti;
        const char* ore;
    };
    const Caso casi[] = {
        // 13 days x 4 hours.
        {"the days worked", "30", {}, {}, "52.00"},
        // A day missing from the sheet counts no hours: 12 x 4.
        {"Friday 29 missing", "30", {}, {29}, "48.00"},
        // The two Wednesdays under ordinary CIG are absences that count: still 52, of which 8
        // under CIG, above the four weeks' minimum of 40 x 4 x 30 % = 48.
        {"two days of CIG", "30", {{13, 0, CIGO, "4"}, {20, 0, CIGO, "4"}}, {}, "52.00"},
        // At 50 % on the master the minimum of a month under CIG is 40 x 4 x 50 % = 80.
        {"CIG month below four weeks", "50", {{13, 0, CIGO, "4"}, {20, 0, CIGO, "4"}}, {}, "80.00"},
        // Without CIG no minimum applies.
        {"no CIG, no minimum", "50", {}, {}, "52.00"},
        // An ex-holiday entered alone on Monday 18 counts its 4 hours as the day's.
        {"ex-holiday", "30", {{18, 0, FESTIVITA, "4"}}, {}, "52.00"},
        // An ex-holiday beside a CIG event of the day's second slot is not counted: the CIG
        // event counts the day once.
        {"ex-holiday in a CIG suspension",
         "30",
         {{18, 0, FESTIVITA, "4"}, {18, 1, CIGO, "4"}},
         {},
         "52.00"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.perche);
        pds::setDec(ctx->anagraficaDipendente, di::DIP_PERCENTUALE_PART_TIME, dec(c.percentuale));
        foglio(c.eventi, c.mancanti);
        EXPECT_EQ(calcola(CALENDARIO_CINQUE_GIORNI, "4"), 1);
        EXPECT_EQ(e(ab::AB_NC_ORE), c.ore);
        // March 2024 has no holiday on a Saturday or a Sunday: no rest day.
        EXPECT_EQ(pds::intero(ctx.busta(), bu::BU_FESTIVITA_DOMENICA), 0);
    }
}

// The ex-holiday of a monthly employee paid a fixed amount and counted by calendar days (664
// 'S') is not a working day of the month's count: 12 x 4.
TEST_F(OreLavorabiliDaFoglio, FestivitaSoppressaDelMensileFisso) {
    pds::setLettera(ctx->anagraficaDipendente, di::DIP_MODO_RIPROPORZIONE, 'S');
    foglio({{18, 0, FESTIVITA, "4"}}, {});
    EXPECT_EQ(calcola(CALENDARIO_CINQUE_GIORNI, "4"), 1);
    EXPECT_EQ(e(ab::AB_NC_ORE), "48.00");
}

// The unlogged count of May 2024: 14 Mondays, Wednesdays and Fridays, one of them Labour Day
// (Wednesday 1 May) entered as a holiday of 4 hours. The holiday counts only when the
// wage-supplement options count the holidays: 14 x 4 = 56.00, else 13 x 4 = 52.00.
TEST_F(OreLavorabiliDaFoglio, FestivitaContataDalleOpzioni) {
    foglio({{1, 0, FESTA, "4"}}, {}, 5);
    ctx->meseRiferimento = 5;
    for (const auto& [flag, attese] : {std::pair{'S', "56.00"}, std::pair{'N', "52.00"}}) {
        SCOPED_TRACE(flag);
        pds::Record cig(pds::tabe::tracciato);
        cig.setTesto(pds::tabe::TE_TIPO, "6");
        cig.setIntero(pds::tabe::TE_NUMERO, 1);
        pds::setLettera(cig.dati(), pds::tabe::TE_FESTIVI_SENZA_ORE, flag);
        testing::creaArchivio("tabe", "/usr/pag/base/tabe");
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabe", cig.immagine()), 0);
        EXPECT_EQ(calcola(CALENDARIO_CINQUE_GIORNI, "4"), 1);
        pds::Record calendario(pds::calenda::tracciato);
        ASSERT_EQ(fnLeggiCalendarioAnnoMese(ctx.get(), calendario.dati(), 2024, 5), 0);
        char ore[7], riposi[7] = {};
        EXPECT_EQ(fnOreLavorabiliPeriodoCig(ctx.get(), calendario.dati(), ctx->recordDitta,
                                            ctx->anagraficaDipendente, ctx.busta(),
                                            ctx->datiNuovoConguaglio, ore, riposi, 1),
                  0);
        EXPECT_EQ(core::Dec::carica(ore, 7).testo(2), attese);
    }
}

// The unlogged count of the reference month June 2024: 12 days x 4 = 48.00, and the value of its
// rest day (Sunday 2 June, Republic Day, no hours) at the daily pay, 39.99692 rounded to 40.00;
// without the sheet's archive the count ends after clearing the hours.
TEST_F(OreLavorabiliDaFoglio, ValoreRiposiEFoglioMancante) {
    EXPECT_EQ(calcola(CALENDARIO_CINQUE_GIORNI, "4"), 1);
    foglio({}, {}, 6);
    ctx->meseRiferimento = 6;
    pds::Record calendario(pds::calenda::tracciato);
    ASSERT_EQ(fnLeggiCalendarioAnnoMese(ctx.get(), calendario.dati(), 2024, 6), 0);
    char ore[7], riposi[7] = {};
    dec("99").salva(ore, 7);
    EXPECT_EQ(fnOreLavorabiliPeriodoCig(ctx.get(), calendario.dati(), ctx->recordDitta,
                                        ctx->anagraficaDipendente, ctx.busta(),
                                        ctx->datiNuovoConguaglio, ore, riposi, 1),
              0);
    EXPECT_EQ(core::Dec::carica(ore, 7).testo(2), "48.00");
    EXPECT_EQ(core::Dec::carica(riposi, 7).testo(2), "40.00");
    std::filesystem::remove(env::percorsoReale("/usr/pag/0001/pres.dat"));
    dec("99").salva(ore, 7);
    EXPECT_EQ(fnOreLavorabiliPeriodoCig(ctx.get(), calendario.dati(), ctx->recordDitta,
                                        ctx->anagraficaDipendente, ctx.busta(),
                                        ctx->datiNuovoConguaglio, ore, riposi, 1),
              1);
    EXPECT_EQ(core::Dec::carica(ore, 7).testo(2), "0.00");
}

// A vertical part-timer of a company that keeps attendance sheets, on a weekly cycle that works
// Monday to Wednesday (the cycle's first day is Friday 1 March): the five-day calendar's 21
// working days of March 2024 stay the month's working days, her days are the 12 Mondays,
// Tuesdays and Wednesdays, so the month's share is 100 x 12 x 8 / (21 x 40/5) = 57.14 (the
// calendar alone gives 21 days, 100). Her sheet holds no day yet: no working hours.
TEST_F(OreMensiliPartTime, CalendarioCorrettoDalTurnoDelMese) {
    partTime("60", "103.8");
    char* dip = ctx->anagraficaDipendente;
    pds::setLettera(dip, di::DIP_TIPO_ORARIO, 'V');
    pds::setIntero(dip, di::DIP_CODICE_ORARIO, 5);
    pds::setIntero(dip, di::DIP_INIZIO_TURNO, 1, 2);
    pds::setIntero(ctx.busta(), bu::BU_DIPENDENTE, 12);
    namespace orr = pds::orari;
    testing::creaArchivio("orari", "/usr/pag/base/orari");
    pds::Record o(orr::tracciato);
    o.setTesto(orr::OR_TIPO, "A");
    o.setIntero(orr::OR_CODICE, 5);
    o.setIntero(orr::OR_LUNGHEZZA_TURNO, 7);
    // Friday, Saturday, Sunday, Monday, Tuesday, Wednesday, Thursday.
    for (int g = 0; g < 7; ++g)
        pds::setDec(o.dati(), orr::OR_ORE_GIORNO, g >= 3 && g <= 5 ? dec("8") : core::Dec{}, g);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/orari", o.immagine()), 0);
    pds::setLettera(ctx->recordDitta, dt::DT_CONTRIBUTI_ENTI_BASE_PROPRIA, 'S');
    ctx->gestionePresenze = 1;
    EXPECT_EQ(calcola(CALENDARIO_CINQUE_GIORNI, "8"), 1);
    EXPECT_EQ(e(ab::AB_NC_SECONDA_PERCENTUALE), "57.14");
    EXPECT_EQ(e(ab::AB_NC_ORE), "0.00");
    EXPECT_EQ(e(ab::AB_NC_PERCENTUALE_PART_TIME), "60.00");

    // A company whose sheets are kept by the other option leaves the calendar as it is.
    pds::setLettera(ctx->recordDitta, dt::DT_CONTRIBUTI_ENTI_BASE_PROPRIA, 'N');
    pds::setLettera(ctx->recordDitta, dt::DT_1024, 'S');
    EXPECT_EQ(calcola(CALENDARIO_CINQUE_GIORNI, "8"), 1);
    EXPECT_EQ(e(ab::AB_NC_SECONDA_PERCENTUALE), "100.00");
}

}  // namespace
}  // namespace kal::payslip
