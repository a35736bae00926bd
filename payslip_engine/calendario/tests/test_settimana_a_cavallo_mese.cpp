// A domestic worker's six-day-week holiday on the last days of a month: the week around the day
// runs into the following month, whose working days the sheet of the month does not hold yet
// and which count by the calendar, as the days of the month before do at the start of a month.
// February and December 2024 of a worker on a five-day week of 8 hours (timetable and calendar
// 5; the calendar of 2025 holds December's month after).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "payslip_engine/calendario/calendario_evento.hpp"
#include "payslip_engine/calendario/calendario_lavoro.hpp"
#include "payslip_engine/interfaccia/importa_presenze.hpp"
#include "payslip_engine/presenze/presenze_busta.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/calenda.hpp"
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
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace dip = pds::dip;
namespace ev = pds::eventi;
namespace orr = pds::orari;
namespace pr = pds::pres;
namespace rp = pds::ripres;
using core::Dec;
using testing::dec;

constexpr int DIPENDENTE = 12, ORARIO = 5, FERIE = 1, VOCE_FERIE = 310;

// Day `g` of month `mese` of 2024: 8 hours on a weekday, rest at the weekend; `ferie` puts the
// day's 8 hours on the holiday event.
std::string giornoDelFoglio(int mese, int g, bool ferie) {
    const int settimana = core::giornoSettimana(core::numeroGiorno(2024, mese, g));
    const bool riposo = settimana >= 6;
    std::string r(static_cast<std::size_t>(pr::tracciato.lunghezza), '\0');
    pds::setLettera(r, pr::PR_TIPO, 'A');
    pds::setIntero(r, pr::PR_ANNO, 2024);
    pds::setIntero(r, pr::PR_MESE, mese);
    pds::setIntero(r, pr::PR_GIORNO, g);
    pds::setIntero(r, pr::PR_DIPENDENTE, DIPENDENTE);
    pds::setTesto(r, pr::PR_GIORNO_SETTIMANA, testing::nomeGiorno(2024, mese, g));
    pds::setLettera(r, pr::PR_FESTIVO, riposo ? 'S' : 'N');
    pds::setDec(r, pr::PR_ORE, riposo || ferie ? Dec{} : dec("8"));
    if (ferie) {
        pds::setIntero(r, pr::PR_EVENTO, FERIE, 0);
        pds::setDec(r, pr::PR_ORE_EVENTO, dec("8"), 0);
    }
    return r;
}

class SettimanaACavalloDelMese : public ::testing::Test {
  protected:
    void SetUp() override {
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        prova::scriviDefinizioni({prova::definizione(VOCE_FERIE, "FERGOD", '+', 'G')});
        for (const char* a : {"eventi", "orari", "calenda", "tabco"})
            testing::creaArchivio(a, std::string("/usr/pag/base/") + a);
        for (const char* a : {"pres", "ripres", "buste"})
            testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);

        // Holidays, a daily item brought to the six-day week.
        std::string ferie(static_cast<std::size_t>(ev::tracciato.lunghezza), '\0');
        pds::setLettera(ferie, ev::EV_TIPO, 'A');
        pds::setIntero(ferie, ev::EV_CODICE, FERIE);
        pds::setTesto(ferie, ev::EV_MARCA, "FER");
        pds::setLettera(ferie, ev::EV_GENERE, 'A');
        pds::setIntero(ferie, ev::EV_CAUSALE, VOCE_FERIE);
        pds::setLettera(ferie, ev::EV_SETTIMANA_SEI_GIORNI, 'S');
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/eventi", ferie), 0);

        calendari({2024, 2025});
        std::string orario(static_cast<std::size_t>(orr::tracciato.lunghezza), '\0');
        pds::setLettera(orario, orr::OR_TIPO, 'A');
        pds::setIntero(orario, orr::OR_CODICE, ORARIO);
        pds::setIntero(orario, orr::OR_CALENDARIO, ORARIO);
        pds::setDec(orario, orr::OR_ORE_EXTRA, dec("8"));
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/orari", orario), 0);
        std::string contratto(static_cast<std::size_t>(pds::tabco::tracciato.lunghezza), '\0');
        pds::setLettera(contratto, pds::tabco::TC_TIPO, '1');
        pds::setTesto(contratto, pds::tabco::TC_CONTRATTO, "LD");
        pds::setLettera(contratto, pds::tabco::TC_LIVELLO, 'B');
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabco", contratto), 0);

        char* a = ctx_->anagraficaDipendente;
        pds::recordVuoto(dip::tracciato, a);
        pds::setIntero(a, dip::DIP_NUMERO, DIPENDENTE);
        pds::setIntero(a, dip::DIP_CODICE_ORARIO, ORARIO);
        pds::setData(a, dip::DIP_DATA_ASSUNZIONE, core::numeroGiorno(2019, 9, 2));
        pds::setTesto(a, dip::DIP_CONTRATTO, "LD");
        pds::setLettera(a, dip::DIP_LIVELLO, 'B');
        pds::setLettera(a, dip::DIP_LAVORATORE_DOMESTICO, 'S');
        pds::setLettera(ctx_->recordDitta, pds::ditte::DT_CONTRIBUTI_ENTI_BASE_PROPRIA, 'S');
        pds::setIntero(ctx_->recordDitta, pds::ditte::DT_DITTA, 1);
        ctx_->gestionePresenze = 1;
        ctx_->annoRiferimento = 2024;
        std::memcpy(ctx_->codiceProgramma, "pagbus02", 9);
    }
    void TearDown() override { env::impostaCartellaCorrente(""); }

    // The calendar archive with the standard five-day calendar 5 of the years given.
    void calendari(std::initializer_list<int> anni) {
        isam::rilasciaArchivio("/usr/pag/base/calenda");
        testing::creaArchivio("calenda", "/usr/pag/base/calenda");
        for (int anno : anni) {
            char calendario[768];
            ASSERT_EQ(fnCreaCalendarioStandard(anno, 1, 0, 0, calendario), 0);
            pds::setIntero(calendario, pds::calenda::CA_CODICE, ORARIO);
            ASSERT_EQ(
                testing::aggiungiRecord("/usr/pag/base/calenda", std::string(calendario, 768)), 0);
        }
    }
    // The payslip of month `mese` of 2024, its summary and its sheet, with holidays on the days
    // given.
    void foglio(int mese, const std::vector<int>& ferie) {
        const int giorni = core::giorniNelMese(2024, mese);
        ctx_->meseRiferimento = mese;
        pds::setIntero(ctx_.busta(), bu::BU_MESE, mese);
        pds::setData(ctx_.busta(), bu::BU_DATA, core::numeroGiorno(2024, mese, giorni));
        pds::setData(ctx_.busta(), bu::BU_PERIODO_FINE, 0);  // set by the import from the month
        std::string s(static_cast<std::size_t>(rp::tracciato.lunghezza), '\0');
        pds::setLettera(s, rp::RP_TIPO, 'R');
        pds::setIntero(s, rp::RP_ANNO, 2024);
        pds::setIntero(s, rp::RP_MESE, mese);
        pds::setIntero(s, rp::RP_DIPENDENTE, DIPENDENTE);
        pds::setIntero(s, rp::RP_CODICE_ORARIO, ORARIO);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/ripres", s), 0);
        for (int g = 1; g <= giorni; ++g) {
            const bool f = std::find(ferie.begin(), ferie.end(), g) != ferie.end();
            ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/pres", giornoDelFoglio(mese, g, f)),
                      0);
        }
    }
    std::string quantitaFerie() {
        for (const VoceEventoMese& v : ctx_->presenzeMese.voci)
            if (v.evento == FERIE) return Dec::carica(v.quantita, 7).testo(3);
        return "-";
    }

    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
};

// Thursday 29 February: the week runs from Monday 26 February to Sunday 3 March and counts five
// days, Monday 26 to Thursday 29 from the sheet and Friday 1 March, a working day of the
// calendar; one day of holidays is 1 x 6 / 5 = 1.200 days, not 6 / 4 = 1.500. Wednesday 14
// February, a week inside the month, is 1.200 as well. Tuesday 31 December: the week runs to
// Sunday 5 January 2025 and counts Monday 30 and Tuesday 31 from the sheet and, by the calendar
// of 2025, Wednesday 1 January (a holiday), Thursday 2 and Friday 3: 1 x 6 / 5 = 1.200 (December's
// sheet alone would give 6 / 2 = 3.000; January of the 2024 calendar, 6 / 7).
TEST_F(SettimanaACavalloDelMese, LaSettimanaDellUltimoGiornoContaIGiorniDelMeseDopo) {
    struct Caso {
        int mese, giorno;
        const char* quantita;
    };
    for (const Caso& c : {Caso{2, 14, "1.200"}, Caso{2, 29, "1.200"}, Caso{12, 31, "1.200"}}) {
        SCOPED_TRACE(::testing::Message() << c.giorno << "/" << c.mese);
        for (const char* a : {"/usr/pag/0001/pres", "/usr/pag/0001/ripres"}) {
            isam::rilasciaArchivio(a);
            testing::creaArchivio(a + std::string(a).rfind('/') + 1, a);
        }
        foglio(c.mese, {c.giorno});
        testing::PromptScriptato prompt;
        int conteggio = -1, contati = 0;
        char fine = ' ';
        Dec oreGiorno;
        std::vector<char> calendario(768, '\0');
        ASSERT_EQ(
            fnImportaPresenzeInBusta(ctx_.get(), &conteggio, &contati, &fine, calendario.data(), 0,
                                     &oreGiorno, ctx_->altriDatiBusta, nullptr, nullptr),
            1);
        EXPECT_TRUE(prompt.esaurito());
        EXPECT_EQ(quantitaFerie(), c.quantita);
    }
}

// The three months' day letters: the month before from position 1, the month after the month's
// days; December's month after comes from the next year's calendar and stays blank without it.
TEST_F(SettimanaACavalloDelMese, GiorniDeiTreMesiDelCalendario) {
    struct Caso {
        int mese, precedente, posizione;
        const char* dopo;
    };
    // March 2024 starts on a Friday; January 2025 on Wednesday 1 (a holiday) and Monday 6 is
    // the Epiphany.
    for (const Caso& c :
         {Caso{2, 31, 31 + 29 + 1, "LSDLLLLLSD"}, Caso{12, 30, 30 + 31 + 1, "FLLSDFLLLL"}}) {
        SCOPED_TRACE(c.mese);
        std::string testo(LUNGHEZZA_GIORNI_TRE_MESI_CALENDARIO, '?');
        ASSERT_EQ(fnLeggiGiorniTreMesiCalendario(ctx_.get(), testo.data(), 2024, c.mese),
                  c.precedente);
        EXPECT_EQ(testo.substr(static_cast<std::size_t>(c.posizione), 10), c.dopo);
        // The month's last day, a Thursday and a Tuesday, just before.
        EXPECT_EQ(testo[static_cast<std::size_t>(c.posizione) - 1], 'L');
    }
    // The master of 2025 names timetable 6, whose calendar 6 works on Saturdays: December's
    // month after is read from it (Saturday 4 January 'L').
    testing::creaArchivio("dip", "/usr/pag/0001/dip");
    std::string anagrafica(static_cast<std::size_t>(dip::tracciato.lunghezza), '\0');
    pds::recordVuoto(dip::tracciato, anagrafica.data());
    pds::setLettera(anagrafica, dip::DIP_TIPO, 'A');
    pds::setIntero(anagrafica, dip::DIP_NUMERO, DIPENDENTE);
    pds::setIntero(anagrafica, dip::DIP_ANNO, 2025);
    pds::setIntero(anagrafica, dip::DIP_CODICE_ORARIO, 6);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/dip", anagrafica), 0);
    std::string orario(static_cast<std::size_t>(orr::tracciato.lunghezza), '\0');
    pds::setLettera(orario, orr::OR_TIPO, 'A');
    pds::setIntero(orario, orr::OR_CODICE, 6);
    pds::setIntero(orario, orr::OR_CALENDARIO, 6);
    pds::setDec(orario, orr::OR_ORE_EXTRA, dec("8"));
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/orari", orario), 0);
    char sabati[768];
    ASSERT_EQ(fnCreaCalendarioStandard(2025, 2, 0, 0, sabati), 0);
    pds::setIntero(sabati, pds::calenda::CA_CODICE, 6);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/calenda", std::string(sabati, 768)), 0);
    {
        std::string testo(LUNGHEZZA_GIORNI_TRE_MESI_CALENDARIO, '?');
        ASSERT_EQ(fnLeggiGiorniTreMesiCalendario(ctx_.get(), testo.data(), 2024, 12), 30);
        EXPECT_EQ(testo.substr(30 + 31 + 1, 10), "FLLLDFLLLL");
    }

    // Without the calendar of 2025 December's month after is blank, the year's days in place.
    calendari({2024});
    std::string testo(LUNGHEZZA_GIORNI_TRE_MESI_CALENDARIO, '?');
    ASSERT_EQ(fnLeggiGiorniTreMesiCalendario(ctx_.get(), testo.data(), 2024, 12), 30);
    EXPECT_EQ(testo.substr(30 + 1, 31), "DLLLLLSELLLLLSDLLLLLSDLLFFLSDLL");
    EXPECT_EQ(testo.substr(30 + 31 + 1),
              std::string(LUNGHEZZA_GIORNI_TRE_MESI_CALENDARIO - 62, ' '));
}

}  // namespace
}  // namespace kal::payslip
