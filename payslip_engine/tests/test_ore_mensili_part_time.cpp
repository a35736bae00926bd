// The working-time figures of March 2024 in the new-adjustment data of a clerk's payslip on the
// metalworking contract (40 hours a week, 173 a month): the pay kind, the divisor, the weekly
// hours, the part-time percentage, the monthly pays and the working hours of the calendar; the
// tables that cannot be read and the attendance sheet the engine does not read yet.

#include <gtest/gtest.h>

#include <string>

#include "payslip_engine/calendario_lavoro.hpp"
#include "payslip_engine/ore_mensili_part_time.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/descriptors/pag/calenda.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/orari.hpp"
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
        pds::setLettera(dip, di::DIP_1452, 'S');
        pds::setLettera(dip, di::DIP_TIPO_PART_TIME, 'I');
        pds::setLettera(dip, di::DIP_TIPO_ORARIO, 'O');
        pds::setDec(dip, di::DIP_305, dec(ore));
        pds::setDec(dip, di::DIP_PERCENTUALE_PART_TIME, dec(percentuale));
    }

    // The tables as set, the calendar of 2024 of the kind, the payslip's daily hours; the answer.
    int calcola(int tipoCalendario, const char* oreGiorno) {
        testing::creaArchivio("tabco", "/usr/pag/base/tabco");
        EXPECT_EQ(testing::aggiungiRecord("/usr/pag/base/tabco", contratto.immagine()), 0);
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
            pds::setLettera(ctx->anagraficaDipendente, di::DIP_1452, ' ');
            pds::setDec(ctx->anagraficaDipendente, di::DIP_305, dec("0"));
        }
        EXPECT_EQ(calcola(c.calendario, c.oreGiorno), 0);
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
        EXPECT_EQ(calcola(CALENDARIO_SEI_GIORNI, "6.66667"), 0);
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

TEST_F(OreMensiliPartTime, FoglioPresenzeNonAncoraLettoFermaLaBusta) {
    partTime("50", "86.5");
    pds::setLettera(ctx->recordDitta, dt::DT_1024, 'S');
    testing::PromptScriptato prompt;
    prompt.tolleraDiagnostiche();
    prompt.atteso(base::GenereMessaggio::Errore, "fnArrotondaQuantitaCig");
    EXPECT_EQ(calcola(CALENDARIO_SEI_GIORNI, "3.33333"), ORE_PART_TIME_NON_DISPONIBILE);
    EXPECT_TRUE(prompt.esaurito());
    EXPECT_EQ(e(ab::AB_NC_ORE), "0.00");
}

// A vertical part-timer of a company that keeps attendance sheets, on a weekly cycle that works
// Monday to Wednesday (the cycle's first day is Friday 1 March): the five-day calendar's 21
// working days of March 2024 stay the month's working days, her days are the 12 Mondays,
// Tuesdays and Wednesdays, so the month's share is 100 x 12 x 8 / (21 x 40/5) = 57.14 (the
// calendar alone gives 21 days, 100). The working hours then wait for the sheet's days.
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
    pds::setLettera(ctx->recordDitta, dt::DT_424, 'S');
    ctx->gestionePresenze = 1;
    testing::PromptScriptato prompt;
    prompt.tolleraDiagnostiche();
    prompt.atteso(base::GenereMessaggio::Errore, "fnArrotondaQuantitaCig");
    EXPECT_EQ(calcola(CALENDARIO_CINQUE_GIORNI, "8"), ORE_PART_TIME_NON_DISPONIBILE);
    EXPECT_TRUE(prompt.esaurito());
    EXPECT_EQ(e(ab::AB_NC_SECONDA_PERCENTUALE), "57.14");
    EXPECT_EQ(e(ab::AB_NC_PERCENTUALE_PART_TIME), "60.00");

    // A company whose sheets are kept by the other option leaves the calendar as it is.
    pds::setLettera(ctx->recordDitta, dt::DT_424, 'N');
    pds::setLettera(ctx->recordDitta, dt::DT_1024, 'S');
    prompt.atteso(base::GenereMessaggio::Errore, "fnArrotondaQuantitaCig");
    EXPECT_EQ(calcola(CALENDARIO_CINQUE_GIORNI, "8"), ORE_PART_TIME_NON_DISPONIBILE);
    EXPECT_EQ(e(ab::AB_NC_SECONDA_PERCENTUALE), "100.00");
}

}  // namespace
}  // namespace kal::payslip
