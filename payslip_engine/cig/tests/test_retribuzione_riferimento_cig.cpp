// The wage-supplement reference pay of March 2024 of a full-time worker paid by the hour (10.50 an
// hour on 173 monthly hours, a fixed pay of 1,816.50) of a company that keeps attendance sheets:
// the month's fixed pay is brought to the hours of the sheet's working days, or, without a sheet,
// to the calendar's 21 working days of 8 hours.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "payslip_engine/calendario/calendario_lavoro.hpp"
#include "payslip_engine/cig/retribuzione_riferimento_cig.hpp"
#include "payslip_engine/mensilita_tfr/retribuzione_riferimento_cig.hpp"
#include "payslip_engine/presenze/ore_giorno_foglio_presenze.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/calenda.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/orari.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace di = pds::dip;
namespace pr = pds::pres;
using testing::dec;

constexpr int DIPENDENTE = 12;
constexpr int CALENDARIO_CINQUE_GIORNI = 1;
constexpr int CALENDARIO_SEI_GIORNI = 2;

class RetribuzioneRiferimentoCig : public ::testing::Test {
  protected:
    void SetUp() override {
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        testing::creaArchivio("pres", "/usr/pag/0001/pres");
        char* a = ctx_->anagraficaDipendente;
        pds::recordVuoto(di::tracciato, a);
        pds::setLettera(a, di::DIP_CLASSE_ORARIO, '1');
        pds::setDec(a, di::DIP_ORE_MENSILI, dec("26"));
        pds::setDec(a, di::DIP_ORE_TEMPO_PIENO, dec("173"));
        char* b = ctx_.busta();
        pds::setIntero(b, bu::BU_DIPENDENTE, DIPENDENTE);
        pds::setDec(b, bu::BU_RETRIBUZIONE_MENSILE, dec("1816.50"));
        pds::setDec(b, bu::BU_PAGA_ORARIA, dec("10.50"));
        pds::setDec(b, bu::BU_ORE_GIORNALIERE, dec("8"));
        pds::setData(b, bu::BU_PERIODO_INIZIO, core::numeroGiorno(2024, 3, 1));
        pds::setData(b, bu::BU_PERIODO_FINE, core::numeroGiorno(2024, 3, 31));
        calendario(CALENDARIO_CINQUE_GIORNI);
    }
    void TearDown() override { env::impostaCartellaCorrente(""); }

    void calendario(int tipo) {
        ASSERT_EQ(fnCreaCalendarioStandard(2024, tipo, 0, 0, calendario_.data()), 0);
        ctx_->tabelle.meseVistaCalendario = 3;
    }
    // The sheet: `ore` worked on each weekday from Monday to Friday (Saturdays and Sundays at 0),
    // but the days `diverse` (day, hours); `mancanti` have no record.
    void foglio(const char* ore, const std::vector<std::pair<int, const char*>>& diverse,
                const std::vector<int>& mancanti) {
        for (int g = 1; g <= 31; ++g) {
            if (std::find(mancanti.begin(), mancanti.end(), g) != mancanti.end()) continue;
            const bool feriale = core::giornoSettimana(core::numeroGiorno(2024, 3, g)) <= 5;
            pds::Record r(pr::tracciato);
            r.setTesto(pr::PR_TIPO, "A");
            r.setIntero(pr::PR_ANNO, 2024);
            r.setIntero(pr::PR_MESE, 3);
            r.setIntero(pr::PR_GIORNO, g);
            r.setIntero(pr::PR_DIPENDENTE, DIPENDENTE);
            pds::setLettera(r.dati(), pr::PR_FESTIVO, feriale ? 'N' : 'S');
            const char* h = feriale ? ore : "0";
            for (const auto& [giorno, oreGiorno] : diverse)
                if (giorno == g) h = oreGiorno;
            pds::setDec(r.dati(), pr::PR_ORE, dec(h));
            ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/pres", r.immagine()), 0);
        }
    }
    std::string riferimento() {
        EXPECT_EQ(sbRetribuzioneRiferimentoCig(ctx_.get(), calendario_.data(), ctx_->recordDitta,
                                               ctx_->anagraficaDipendente, ctx_.busta(),
                                               ctx_->datiNuovoConguaglio, 0),
                  0);
        EXPECT_EQ(pds::dec(ctx_->datiNuovoConguaglio, ab::AB_NC_RETRIBUZIONE_FISSA_CIG),
                  pds::dec(ctx_->datiNuovoConguaglio, ab::AB_NC_RETRIBUZIONE_TEORICA));
        return pds::dec(ctx_->datiNuovoConguaglio, ab::AB_NC_RETRIBUZIONE_TEORICA).testo(2);
    }

    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
    std::vector<char> calendario_ = std::vector<char>(768, '\0');
};

TEST_F(RetribuzioneRiferimentoCig, OreDelMeseDalFoglioPresenze) {
    struct Caso {
        const char* perche;
        char presenze;        // company byte 424
        const char* feriale;  // hours of each weekday of the sheet
        std::vector<std::pair<int, const char*>> diverse;
        std::vector<int> mancanti;
        const char* attesa;
    };
    const Caso casi[] = {
        // 1,816.50 / 173 x 168 = 10.50 x 168.
        {"no sheet: 21 calendar days of 8 hours", 'N', "8", {{15, "4"}}, {}, "1764.00"},
        // Friday 15 worked 4 hours: 164 hours, 10.50 x 164.
        {"the sheet's hours", 'S', "8", {{15, "4"}}, {}, "1722.00"},
        // Friday 15 missing from the sheet: 160 hours.
        {"a day missing from the sheet", 'S', "8", {}, {15}, "1680.00"},
        // A sheet that holds no hours: the calendar's days at the daily hours.
        {"a sheet without hours", 'S', "0", {}, {}, "1764.00"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.perche);
        testing::creaArchivio("pres", "/usr/pag/0001/pres");
        foglio(c.feriale, c.diverse, c.mancanti);
        pds::setLettera(ctx_->recordDitta, pds::ditte::DT_CONTRIBUTI_ENTI_BASE_PROPRIA, c.presenze);
        EXPECT_EQ(riferimento(), c.attesa);
    }
}

// A clerk paid by the month on 2,150.00 and counted on the conventional days of his calendar (664
// 'R'): the calendar's working days do not make the month's days, its conventional days do (26 in
// a generated calendar), so the whole month is 2,150.00 and the period from 1 to 15 March, 13 of
// the six-day calendar's working days, 2,150.00 / 26 x 13 = 1,075.00. A stored calendar of 22
// conventional days gives 2,150.00 / 26 x 22 = 1,819.23; when the calendar at hand is not of the
// payslip's year, the employee's record of that year is read.
TEST_F(RetribuzioneRiferimentoCig, MensileSuiGiorniConvenzionaliDelCalendario) {
    char* a = ctx_->anagraficaDipendente;
    pds::setLettera(a, di::DIP_CLASSE_ORARIO, '3');
    pds::setLettera(a, di::DIP_MODO_RIPROPORZIONE, 'R');
    pds::setDec(ctx_.busta(), bu::BU_RETRIBUZIONE_MENSILE, dec("2150"));
    testing::creaArchivio("calenda", ARCHIVIO_CALENDA);
    pds::Record archiviato(pds::calenda::tracciato);
    ASSERT_EQ(fnCreaCalendarioStandard(2024, CALENDARIO_SEI_GIORNI, 0, 0, archiviato.dati()), 0);
    archiviato.setIntero(pds::calenda::CA_CODICE, 0);
    archiviato.setIntero(pds::calenda::CA_GIORNI_STANDARD, 13, 2);
    ASSERT_EQ(testing::aggiungiRecord(ARCHIVIO_CALENDA, archiviato.immagine()), 0);
    struct Caso {
        const char* perche;
        int ultimoGiorno, convenzionali;  // 0: the generated calendar's own
        bool altroAnno;
        const char* attesa;
    };
    const Caso casi[] = {
        {"whole month", 31, 0, false, "2150.00"},
        {"period to the 15th", 15, 0, false, "1075.00"},
        {"22 conventional days", 31, 22, false, "1819.23"},
        {"the calendar of the payslip's year from the archive", 31, 0, true, "1075.00"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.perche);
        calendario(CALENDARIO_SEI_GIORNI);
        if (c.convenzionali != 0)
            pds::setIntero(calendario_.data(), pds::calenda::CA_GIORNI_STANDARD, c.convenzionali,
                           2);
        if (c.altroAnno) pds::setIntero(calendario_.data(), pds::calenda::CA_ANNO, 2023);
        pds::setData(ctx_.busta(), bu::BU_PERIODO_FINE,
                     core::numeroGiorno(2024, 3, c.ultimoGiorno));
        EXPECT_EQ(riferimento(), c.attesa);
    }
}

// The hours of one day of the sheet: the day's record; a Saturday without hours of a six-day
// calendar takes the timetable's Saturday hours (4) when the timetable has no cycle; a day the
// sheet does not hold gives none.
TEST_F(RetribuzioneRiferimentoCig, OreDiUnGiornoDelFoglio) {
    foglio("8", {{15, "6.5"}}, {20});
    testing::creaArchivio("calenda", ARCHIVIO_CALENDA);
    pds::Record sei(pds::calenda::tracciato);
    ASSERT_EQ(fnCreaCalendarioStandard(2024, CALENDARIO_SEI_GIORNI, 0, 0, sei.dati()), 0);
    ASSERT_EQ(testing::aggiungiRecord(ARCHIVIO_CALENDA, sei.immagine()), 0);
    namespace orr = pds::orari;
    testing::creaArchivio("orari", ARCHIVIO_ORARI);
    pds::Record o(orr::tracciato);
    o.setTesto(orr::OR_TIPO, "A");
    o.setIntero(orr::OR_CODICE, 0);
    o.setDec(orr::OR_ORE_EXTRA, dec("4"));
    ASSERT_EQ(testing::aggiungiRecord(ARCHIVIO_ORARI, o.immagine()), 0);
    struct Caso {
        int giorno, trovato;
        const char* ore;
    };
    const Caso casi[] = {
        {15, 1, "6.50"}, {14, 1, "8.00"}, {16, 1, "4.00"}, {17, 1, "0.00"}, {20, 0, "0.00"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.giorno);
        char ore[7];
        EXPECT_EQ(fnOreGiornoFoglioPresenze(ctx_.get(), ctx_.busta(), ore,
                                            core::numeroGiorno(2024, 3, c.giorno),
                                            ctx_->recordDitta, ctx_->anagraficaDipendente),
                  c.trovato);
        EXPECT_EQ(core::Dec::carica(ore, 7).testo(2), c.ore);
    }
}

// A building worker paid a fixed amount whose building contract 3 pays 12.40 an hour (hourly flag
// 'S'; contract 01 level 5 of 40 weekly hours): the building pay is his working days per week x
// 12.40 / 40 an hour, for his hours, and it raises a reference pay of 100.00:
//   kind 'I', 86.5 part-time hours: 6 days, 6 x 12.40 / 40 = 1.86 x 86.5        = 160.89
//   kind 'R', 120 hours of the last proportioning, 5 days given for the payslip:
//     5 x 12.40 / 40 = 1.55 x 120                                                = 186.00
//   the same with an ex-holiday day paid (FERSO, 1 day at 8 hours): 1.55 x 128    = 198.40
//   kind 'R', no days given, 4 days in the supplementary data: 1.24 x 120         = 148.80
//   kind 'R', no days given anywhere, a calendar without Saturdays off: 6 days    = 223.20
//   kind 'R', no days given anywhere, a calendar with Saturdays off: 5 days       = 186.00
//   the supplementary bytes holding a CF03 total (12,345.67) are not days: the six-day calendar
//   gives 6 days, as above                                                        = 223.20
// A contract without the hourly flag pays by the unit: none here, so nothing changes (100.00).
TEST_F(RetribuzioneRiferimentoCig, PagaEdileOrariaDelFisso) {
    namespace tc = pds::tabco;
    constexpr int FERSO = 710;
    struct Caso {
        const char* perche;
        char tipo;
        const char* giorniBusta;  // 'E' 279
        const char* giorniDati;   // supplementary data
        int calendario;
        bool exFestivita, flagOrario;
        const char* attesa;
    };
    const Caso casi[] = {
        {"part-time kind I", 'I', "0", "0", CALENDARIO_CINQUE_GIORNI, false, true, "160.89"},
        {"days of the payslip", 'R', "5", "0", CALENDARIO_CINQUE_GIORNI, false, true, "186.00"},
        {"ex-holiday paid", 'R', "5", "0", CALENDARIO_CINQUE_GIORNI, true, true, "198.40"},
        {"days of the data", 'R', "0", "4", CALENDARIO_CINQUE_GIORNI, false, true, "148.80"},
        {"six-day calendar", 'R', "0", "0", CALENDARIO_SEI_GIORNI, false, true, "223.20"},
        {"a CF03 total over the days", 'R', "0", "12345.67", CALENDARIO_SEI_GIORNI, false, true,
         "223.20"},
        {"five-day calendar", 'R', "0", "0", CALENDARIO_CINQUE_GIORNI, false, true, "186.00"},
        {"no hourly flag", 'R', "5", "0", CALENDARIO_CINQUE_GIORNI, false, false, "100.00"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.perche);
        prova::Contesto ctx;
        char* a = ctx->anagraficaDipendente;
        pds::recordVuoto(di::tracciato, a);
        pds::setLettera(a, di::DIP_CLASSE_ORARIO, '3');
        pds::setDec(a, di::DIP_ORE_TEMPO_PIENO, dec("173"));
        pds::setLettera(a, di::DIP_FLAG_PART_TIME, 'S');
        pds::setLettera(a, di::DIP_TIPO_PART_TIME, c.tipo);
        pds::setDec(a, di::DIP_ORE_MENSILI_PROPRIE, dec("86.5"));
        pds::setIntero(a, di::DIP_TABELLA_MINIMI, 3);
        pds::setDec(ctx->datiSupplementariDipendente, pds::dipa::DA_GIORNI_SETTIMANA,
                    dec(c.giorniDati));
        char* b = ctx.busta();
        pds::setLettera(b, bu::BU_GENERE, 'B');
        pds::setTesto(b, bu::BU_CONTRATTO, "01");
        pds::setTesto(b, bu::BU_LIVELLO, "5");
        pds::setDec(b, bu::BU_ORE_GIORNALIERE, dec("8"));
        pds::setData(b, bu::BU_PERIODO_INIZIO, core::numeroGiorno(2024, 3, 1));
        pds::setData(b, bu::BU_PERIODO_FINE, core::numeroGiorno(2024, 3, 31));
        pds::Record contratto(tc::tracciato);
        contratto.setTesto(tc::TC_TIPO, "1");
        contratto.setTesto(tc::TC_CONTRATTO, "01");
        contratto.setTesto(tc::TC_LIVELLO, "5");
        contratto.setDec(tc::TC_ORE_SETTIMANALI, dec("40"));
        pds::Record edile(tc::tracciato);
        edile.setTesto(tc::TC_TIPO, "4");
        edile.setIntero(tc::TC_CONTRATTO_NUMERO, 3);
        edile.setTesto(tc::TC_LIVELLO, "M");
        edile.setDec(tc::TC_IMPORTO_ORARIO, dec("12.40"));
        if (c.flagOrario) edile.setTesto(tc::TC_FLAG_ORARIO, "S");
        EXPECT_EQ(fnContrattoEdileConImportoOrario(edile.dati()), c.flagOrario ? 1 : 0);
        testing::creaArchivio("tabco", "/usr/pag/base/tabco");
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabco", contratto.immagine()), 0);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabco", edile.immagine()), 0);
        pds::Record calendarioAnno(pds::calenda::tracciato);
        ASSERT_EQ(fnCreaCalendarioStandard(2024, c.calendario, 0, 0, calendarioAnno.dati()), 0);
        calendarioAnno.setIntero(pds::calenda::CA_CODICE, 0);
        testing::creaArchivio("calenda", ARCHIVIO_CALENDA);
        ASSERT_EQ(testing::aggiungiRecord(ARCHIVIO_CALENDA, calendarioAnno.immagine()), 0);
        pds::Record ferso = prova::definizione(FERSO, "FERSO ", '+', 'G');
        pds::setLettera(ferso.dati(), pds::causa::CA_575, 'S');
        prova::scriviDefinizioni({ferso});
        if (c.exFestivita) {
            prova::riga(ctx.get(), 0, 'C', FERSO, "FERSO ");
            char* r = ctx->righeCausali[0];
            pds::setLettera(r, pds::riga_causale_busta::RCB_UNITA, 'G');
            pds::setDec(r, pds::riga_causale_busta::RCB_ORE, dec("1"));
            pds::setDec(r, pds::riga_causale_busta::RCB_IMPORTO, dec("85.00"));
        }
        char* l = ctx->datiNuovoConguaglio;
        pds::setDec(l, ab::AB_NC_RETRIBUZIONE_TEORICA, dec("100"));
        pds::setDec(l, ab::AB_NC_PAGA_ORARIA, dec(c.giorniBusta));
        pds::setDec(l, ab::AB_NC_MOLTIPLICATORE_RIPROPORZIONE, dec("120"));
        EXPECT_EQ(sbRetribuzioneRiferimentoEdili(ctx.get(), ctx->recordDitta, a, b, l), 1);
        EXPECT_EQ(pds::dec(l, ab::AB_NC_RETRIBUZIONE_TEORICA).testo(2), c.attesa);
    }
}

}  // namespace
}  // namespace kal::payslip
