// The theoretical monthly pay of a March 2024 payslip and the days of the month it rests on. The
// 2024 calendar is a six-day week (26 working days in March, Sundays off) or a five-day week (21),
// 8 hours a day; the earlier years of the strip have no record and take the standard calendar of
// the same kind. The company works without timetables.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "payslip_engine/calendario_lavoro.hpp"
#include "payslip_engine/retribuzione_teorica.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/calenda.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/orari.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/isam.hpp"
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

constexpr int META = 30;  // an item liable to contributions for half its amount

class RetribuzioneTeorica : public ::testing::Test {
  protected:
    RetribuzioneTeorica() {
        env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
        pds::Record meta = prova::definizione(META, "VOCE  ", '+', 'M');
        pds::setLettera(meta.dati(), pds::causa::CA_ASSOGGETTAMENTO, '2');
        prova::scriviDefinizioni({meta});
        testing::creaArchivio("ditte", "/usr/pag/base/ditte");
        pds::Record ditta(pds::ditte::tracciato);
        ditta.setTesto(pds::ditte::DT_TIPO, "A");
        ditta.setIntero(pds::ditte::DT_DITTA, 1);
        ditta.setTesto(pds::ditte::DT_424, "N");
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
        pds::setLettera(anagrafica, di::DIP_232, 'N');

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
        pds::setLettera(anagrafica, di::DIP_664, c.modo);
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
    pds::setLettera(ditta, pds::ditte::DT_424, 'S');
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

}  // namespace
}  // namespace kal::payslip
