// The PTA event of a worker with a "BONUSP" pay item: the lost pay of the period, the weeks the
// period closes marked in his tele_r record, the marked days of his daily calendar; and the bonus
// items totalled into his tele_p record.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "filing_engine/archives/accesso_lavoratore.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/calendar/date_finestra.hpp"
#include "filing_engine/employees/evento_pta.hpp"
#include "filing_engine/employees/totale_causali_bonus.hpp"
#include "filing_engine/posting/posta_dm10.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_cg.hpp"
#include "platform/descriptors/lav/tele_p.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/tabcae.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/labor/svc4.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/date_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using core::Dec;
using namespace prova;
using kal::testing::dec;
namespace bu = pds::buste;
namespace cb = pds::cbuste;
namespace cg = pds::tele_cg;
namespace dp = pds::dip;
namespace da = pds::dipa;
namespace dt = pds::ditte;
namespace tp = pds::tele_p;
namespace tr = pds::tele_r;

constexpr const char* POSIZIONE = "1234567890";
constexpr const char* LAVORATORE = "RSSMRA80A01H501U";
// Size of the buffer given to the tele_r preparation and access calls; teleRVuoto passes the same
// number as the limit, so buffer and limit have to change together.
constexpr int LUNGHEZZA_TELE_R = 4096;

using testing::giorno;

// The lost pay of one payslip's period.
struct CasoPerso {
    // Becomes the suffix of the generated test name, so it must be unique and hold just letters,
    // digits or underscores.
    const char* nome;
    // Monthly pay of the payslip as decimal text. It counts while baseSupplementare is zero.
    const char* baseBusta;
    // Monthly base of the supplementary record. When it is not zero it replaces the payslip's:
    // with 9999 on the payslip and 6200 here, the result is 6200.00.
    const char* baseSupplementare;
    // Company option for the extra twelfth. It has effect together with flag13: 'S' here and 'N'
    // there leaves 3720 unchanged.
    char opzione13;
    char flag13;
    // End date of the arrangement, 0 for none. It shortens the paid days when it falls inside the
    // payslip's period.
    int32_t fineRapporto;
    // Percentage taken off the pay. If it is not zero it wins over the ratio of the two hour
    // fields: with 20 here and hours of 20 on 40, the cut is 20 % (2480.00) and not 50 %
    // (1550.00).
    const char* percentuale628;
    // Hours divided by divisore657 to get the percentage to take off when percentuale628 is zero.
    const char* ore305;
    const char* divisore657;
    // Expected amount as text with two decimals. The comparison is between strings, so "3100"
    // would not match "3100.00".
    const char* atteso;
};

// Calls the amount calculation directly on records built in memory, so no archive or temporary
// folder is needed here.
class RetribuzionePersaPTA : public ::testing::TestWithParam<CasoPerso> {};

// The period is fixed to the 31 days of January 2025, so a case without an end date inside it
// gives back the full monthly figure after supplements and reductions.
TEST_P(RetribuzionePersaPTA, Importo) {
    const CasoPerso& c = GetParam();
    std::string azienda(2048, ' '), dipendente(2048, '\0'), supplementari(2048, '\0'),
        busta(2048, '\0');
    *pds::posto(azienda.data(), dt::DT_TREDICESIMA) = c.opzione13;
    *pds::posto(dipendente.data(), dp::DIP_TREDICESIMA) = c.flag13;
    pds::setDec(busta.data(), bu::BU_RETRIBUZIONE_MENSILE, dec(c.baseBusta));
    pds::setDec(supplementari.data(), da::DA_BASE_MENSILE, dec(c.baseSupplementare));
    pds::setData(supplementari.data(), da::DA_FINE_RAPPORTO, c.fineRapporto);
    pds::setData(busta.data(), bu::BU_PERIODO_INIZIO, giorno(2025, 1, 1));
    pds::setData(busta.data(), bu::BU_PERIODO_FINE, giorno(2025, 1, 31));
    pds::setDec(dipendente.data(), dp::DIP_PERCENTUALE_PART_TIME, dec(c.percentuale628));
    pds::setDec(dipendente.data(), dp::DIP_ORE_MENSILI_PROPRIE, dec(c.ore305));
    pds::setDec(dipendente.data(), dp::DIP_ORE_TEMPO_PIENO, dec(c.divisore657));
    // The amount comes back as a seven-byte decimal field and not as text; Dec::carica must be
    // given the same length to read it.
    char importo[7];
    sbImportoRetribuzionePersaPTA(azienda.data(), dipendente.data(), supplementari.data(),
                                  busta.data(), importo);
    EXPECT_EQ(Dec::carica(importo, 7).testo(2), c.atteso);
}

// The bases divide evenly by 31, which keeps rounding out of the results: 3100 is 100 a day, 6200
// is 200. For the extra twelfth, 3720 / 12 = 310, and 3720 + 310 = 4030, or 130 a day.
INSTANTIATE_TEST_SUITE_P(
    Casi, RetribuzionePersaPTA,
    ::testing::Values(
        // 3,100 over the 31 days of January.
        CasoPerso{"MeseIntero", "3100", "0", 'N', 'N', 0, "0", "0", "0", "3100.00"},
        CasoPerso{"BaseSupplementare", "9999", "6200", 'N', 'N', 0, "0", "0", "0", "6200.00"},
        // One twelfth more with the company option and the employee flag both 'S'.
        CasoPerso{"Tredicesima", "3720", "0", 'S', 'S', 0, "0", "0", "0", "4030.00"},
        CasoPerso{"TredicesimaSenzaFlag", "3720", "0", 'S', 'N', 0, "0", "0", "0", "3720.00"},
        // The arrangement ends on the 10th: ten days.
        CasoPerso{"FineRapporto10", "3100", "0", 'N', 'N', giorno(2025, 1, 10), "0", "0", "0",
                  "1000.00"},
        // An end in another month leaves the whole period.
        CasoPerso{"FineAltroMese", "3100", "0", 'N', 'N', giorno(2025, 3, 10), "0", "0", "0",
                  "3100.00"},
        CasoPerso{"Percentuale628", "3100", "0", 'N', 'N', 0, "20", "20", "40", "2480.00"},
        // 20 x 100 / 40 = 50 %.
        CasoPerso{"Percentuale305Su657", "3100", "0", 'N', 'N', 0, "0", "20", "40", "1550.00"},
        // Without the divisor the percentage is 0 instead of a division by zero.
        CasoPerso{"DivisoreNullo", "3100", "0", 'N', 'N', 0, "0", "20", "0", "3100.00"}),
    [](const ::testing::TestParamInfo<CasoPerso>& i) { return std::string(i.param.nome); });

// A worker of company 1 with payslips in the current folder and a tele_r record of January 2025.
class EventoPTA : public ::testing::Test {
  protected:
    // Leaves a state in which PTA applies, apart from the payslip, which is still only in memory.
    // Tests change the fields they need and then call registraBusta, which stores the payslip as
    // it is at that moment.
    EventoPTA() {
        for (const char* c : {"/usr/lav/0001", "/usr/pag/base", "/usr/lav/base"})
            radice.cartellaDati(c);
        // The archives start empty. tele_r serves the week tests, while tele_cg and tele_p serve
        // the derived fixtures for the calendar and the bonus totals.
        for (const char* a : {"tele_r", "tele_cg", "tele_p"})
            kal::testing::creaArchivio(a, std::string("/usr/lav/0001/") + a);
        for (const char* a : {"buste", "cbuste"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        kal::testing::creaArchivio("causa", "/usr/pag/base/causa");
        env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
        // Three pay item classes tell the rules apart: 501 brings PTA, 502 counts for the bonus
        // total but brings no PTA, and 503 counts for neither. The first entry spells out
        // std::pair because the list's element type is deduced from it.
        for (auto [codice, classe] : {std::pair{501, "BONUSP"}, {502, "BONU13"}, {503, "PAGA  "}}) {
            std::string c(2048, ' ');
            pds::setIntero(c.data(), pds::causa::CA_CODICE, codice);
            pds::setTesto(c.data(), pds::causa::CA_CLASSE, classe);
            EXPECT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/causa", c), 0);
        }
        // Type, year, employee, month and kind identify the payslip; registraBusta copies these
        // values, except the type, into the pay item record so that the two belong together.
        pds::setTesto(busta.data(), bu::BU_TIPO, "B");
        pds::setIntero(busta.data(), bu::BU_ANNO, 2025);
        pds::setIntero(busta.data(), bu::BU_DIPENDENTE, 7);
        pds::setIntero(busta.data(), bu::BU_MESE, 1);
        pds::setTesto(busta.data(), bu::BU_GENERE, "B");
        pds::setDec(busta.data(), bu::BU_RETRIBUZIONE_MENSILE, dec("3100"));
        // The period runs from 1 to 14 January, 14 days of a 31-day month. It ends on a Tuesday,
        // so its last week is closed by the period's end and not by a Saturday.
        pds::setData(busta.data(), bu::BU_PERIODO_INIZIO, giorno(2025, 1, 1));  // a Wednesday
        pds::setData(busta.data(), bu::BU_PERIODO_FINE, giorno(2025, 1, 14));
        // An end date well after the period lets PTA apply without cutting any of its days. A zero
        // here would switch PTA off.
        pds::setData(supplementari.data(), da::DA_FINE_RAPPORTO, giorno(2025, 12, 31));
        // The calendar needs both this flag and the category set below; the excluded cases change
        // one at a time to show it.
        pds::setTesto(dipendente.data(), dp::DIP_SPETTACOLO, "S");
        pds::setTesto(dipendente.data(), dp::DIP_CATEGORIA, "SC");
        // The employee record starts out filled with blanks, which are not a number, so the
        // decimals used by the pay calculation get an explicit zero. Zero also means that no
        // percentage is taken off.
        for (const pds::Campo* campo : {&dp::DIP_ORE_MENSILI_PROPRIE,
                                        &dp::DIP_PERCENTUALE_PART_TIME, &dp::DIP_ORE_TEMPO_PIENO})
            pds::setDec(dipendente.data(), *campo, dec("0"));
        // The indicators are a global array shared with the other tests of the same program, so
        // they are copied before being cleared.
        std::copy(std::begin(IndicatoriSezioniLavoratore), std::end(IndicatoriSezioniLavoratore),
                  std::begin(indicatoriSalvati));
        // With blanks at the start, an 'S' found after a call was set by that call, and a blank
        // shows that the call left the indicator alone.
        std::fill(std::begin(IndicatoriSezioniLavoratore), std::end(IndicatoriSezioniLavoratore),
                  ' ');
    }
    // The run-wide indicators are left as the other tests found them.
    ~EventoPTA() override {
        // Done in the destructor so that the indicators are restored even when a fatal assertion
        // ends the test early.
        std::copy(std::begin(indicatoriSalvati), std::end(indicatoriSalvati),
                  std::begin(IndicatoriSezioniLavoratore));
    }
    // The payslip in the archive, with pay item `codice` of `importo`.
    void registraBusta(int codice, const char* importo = "100") {
        // The stored copy is taken now: later changes to busta reach the functions as an argument
        // but not the archive. A failed assertion here ends this helper and not the calling test.
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/buste", busta), 0);
        std::string c(2048, '\0');
        pds::setTesto(c.data(), cb::CB_TIPO, "C");
        pds::setIntero(c.data(), cb::CB_ANNO, pds::intero(busta.data(), bu::BU_ANNO));
        pds::setIntero(c.data(), cb::CB_DIPENDENTE, pds::intero(busta.data(), bu::BU_DIPENDENTE));
        pds::setIntero(c.data(), cb::CB_MESE, pds::intero(busta.data(), bu::BU_MESE));
        pds::setTesto(c.data(), cb::CB_GENERE, pds::testo(busta.data(), bu::BU_GENERE));
        pds::setIntero(c.data(), cb::CB_NUMERO, pds::intero(busta.data(), bu::BU_NUMERO));
        pds::setIntero(c.data(), cb::CB_CODICE, codice);
        pds::setDec(c.data(), cb::CB_IMPORTO, dec(importo));
        // The same pay item is kept in memory too, because pta() passes it as an argument.
        // calendario() has no such argument.
        voci = c;
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/cbuste", c), 0);
    }
    // Both writing and reading start from a buffer prepared by the library call, so fields a test
    // does not set have the same empty content on both sides.
    std::vector<char> teleRVuoto() {
        std::vector<char> r(LUNGHEZZA_TELE_R, '\0');
        labor::svc4::fnLAVAzzeraBufferConLimiteW32(r.data(), LUNGHEZZA_TELE_R, 5);
        return r;
    }
    // The key comes from mtele, the same record pta() receives, so the function under test and the
    // helpers address the same worker. The type letter selects the current month's record ('C') or
    // the previous month's ('P').
    void scriviTeleR(std::vector<char>& r, char tipo) {
        ASSERT_EQ(fnAccessoRecordTeleR(AZIENDA, mtele.data(), r.data(), tipo, ACCESSO_SCRIVI), 0);
    }
    std::vector<char> leggiTeleR(char tipo) {
        std::vector<char> r = teleRVuoto();
        // EXPECT is used because the ASSERT macros work only in functions returning void. If the
        // read fails, the test is marked as failed and goes on with the buffer as it then stands.
        EXPECT_EQ(fnAccessoRecordTeleR(AZIENDA, mtele.data(), r.data(), tipo, ACCESSO_LEGGI), 0);
        return r;
    }
    // The week groups as "week status codes;" up to the first empty one.
    static std::string settimane(const std::vector<char>& r) {
        std::string esito;
        // A tele_r record holds six week groups, filled from the first. The loop ends at week
        // number 0, so a group placed after a gap would not appear in the text.
        for (int n = 0; n < 6; ++n) {
            const int numero = pds::intero(r.data(), tr::TR_SETTIMANA_NUMERO, n);
            if (numero == 0) break;
            // Six characters make room for two three-letter codes. A week with PTA alone reads "1
            // 2 PTA   ;": week 1, status 2, first code PTA, second code blank.
            esito += std::to_string(numero) + " " +
                     std::string(pds::testo(r.data(), tr::TR_SETTIMANA_TIPO, n)) + " " +
                     std::string(pds::posto(r.data(), tr::TR_SETTIMANA_EVENTI, n), 6) + ";";
        }
        return esito;
    }
    // The arguments are the fixture's own records, so a test sets its case by changing those
    // fields before the call.
    void pta() {
        sbImpostaEventoPTA_TeleR(par.data(), azienda.data(), -1, mtele.data(), dipendente.data(),
                                 supplementari.data(), busta.data(), altri.data(), voci.data());
    }

    // Declared first, so it is constructed before the other members and destroyed after them; the
    // constructor needs it to create the folders.
    kal::testing::RadiceTemporanea radice{true};
    kal::testing::PromptScriptato prompt;
    std::string par = parametri(2025, 1);
    std::string mtele = recordTele("mtele", "DC", 2025, 1, POSIZIONE, LAVORATORE);
    std::string azienda = std::string(2048, ' ');
    std::string dipendente = std::string(2048, ' ');
    std::string supplementari = std::string(2048, '\0');
    std::string busta = std::string(2048, '\0');
    std::string altri = std::string(2048, ' ');
    std::string voci = std::string(2048, '\0');
    char indicatoriSalvati[NUMERO_INDICATORI_LAVORATORE] = {};
};

// The current month's record exists but is empty, so the week groups and the month's event list
// are filled from their first positions.
TEST_F(EventoPTA, LeSettimaneChiuseDalPeriodoPortanoPTA) {
    registraBusta(501);
    std::vector<char> r = teleRVuoto();
    scriviTeleR(r, 'C');
    pta();
    const std::vector<char> letto = leggiTeleR('C');
    // Saturday 4, Saturday 11 and Tuesday 14 (the period's end) close weeks 1, 2 and 3.
    EXPECT_EQ(settimane(letto), "1 2 PTA   ;2 2 PTA   ;3 2 PTA   ;");
    EXPECT_EQ(pds::testo(letto.data(), tr::TR_EVENTO_CODICE), "PTA");
    // 100 a day of January over 14 days.
    EXPECT_EQ(kal::testing::importo(letto.data(), tr::TR_EVENTO_IMPORTO), "1400.00");
    // The indicator constants are numbered 40 higher than the positions in the array, hence the
    // subtraction.
    EXPECT_EQ(IndicatoriSezioniLavoratore[INDICATORE_PTA_RECORD_C - 40], 'S');
}

// Three situations in one record: week 1 already has an event and takes PTA as its second code,
// week 2 has status '0' and is left as it is, and week 3 is missing and is added. The unmarked
// week does not lower the amount, which stays at 14 days of 100.
TEST_F(EventoPTA, GruppoConStatoZeroNonSegnatoEElencoDelMeseSi) {
    registraBusta(501);
    std::vector<char> r = teleRVuoto();
    pds::setIntero(r.data(), tr::TR_SETTIMANA_NUMERO, 1);
    *pds::posto(r.data(), tr::TR_SETTIMANA_TIPO) = 'X';
    // Copies just three bytes, leaving the second code of the group as the preparation call left
    // it, ready for PTA.
    std::memcpy(pds::posto(r.data(), tr::TR_SETTIMANA_EVENTI), "MAL", 3);
    pds::setIntero(r.data(), tr::TR_SETTIMANA_NUMERO, 2, 1);
    *pds::posto(r.data(), tr::TR_SETTIMANA_TIPO, 1) = '0';
    // The month's list also starts with MAL, so PTA and its amount must go to the second position,
    // index 1.
    pds::setTesto(r.data(), tr::TR_EVENTO_CODICE, "MAL");
    scriviTeleR(r, 'C');
    pta();
    const std::vector<char> letto = leggiTeleR('C');
    EXPECT_EQ(settimane(letto), "1 2 MALPTA;2 0       ;3 2 PTA   ;");
    EXPECT_EQ(std::string(pds::testo(letto.data(), tr::TR_EVENTO_CODICE)) +
                  std::string(pds::testo(letto.data(), tr::TR_EVENTO_CODICE, 1)),
              "MALPTA");
    EXPECT_EQ(kal::testing::importo(letto.data(), tr::TR_EVENTO_IMPORTO, 1), "1400.00");
}

// The payslip has the 501 item, so the missing end date alone keeps PTA out of both the weeks and
// the month's list.
TEST_F(EventoPTA, SenzaFineRapportoNessunPTAMaRecordRiscritto) {
    registraBusta(501);
    pds::setData(supplementari.data(), da::DA_FINE_RAPPORTO, 0);
    std::vector<char> r = teleRVuoto();
    scriviTeleR(r, 'C');
    pta();
    const std::vector<char> letto = leggiTeleR('C');
    EXPECT_EQ(settimane(letto), "");
    EXPECT_EQ(pds::testo(letto.data(), tr::TR_EVENTO_CODICE), "   ");
}

// Class "BONU13" shares its first four letters with "BONUSP" but does not bring PTA. No tele_r
// record is written beforehand, so the empty archive shows that the call did not create one.
TEST_F(EventoPTA, SenzaVoceBonusPNienteScritto) {
    registraBusta(502);
    pta();
    EXPECT_TRUE(tutti("/usr/lav/0001/tele_r").empty());
}

TEST_F(EventoPTA, PeriodoDelMesePrecedenteVaNelRecordP) {
    // Only the period moves to December; the payslip's year and month fields stay at January 2025.
    // The period's dates therefore decide that the 'P' record is used. They must be set before
    // registraBusta stores the payslip.
    pds::setData(busta.data(), bu::BU_PERIODO_INIZIO, giorno(2024, 12, 30));
    pds::setData(busta.data(), bu::BU_PERIODO_FINE, giorno(2024, 12, 31));
    registraBusta(501);
    std::vector<char> r = teleRVuoto();
    scriviTeleR(r, 'P');
    pta();
    // Tuesday 31 December, the period's and the month's last day, closes week 53 of 2024.
    EXPECT_EQ(settimane(leggiTeleR('P')), "53 2 PTA   ;");
    EXPECT_EQ(IndicatoriSezioniLavoratore[INDICATORE_PTA_RECORD_P - 40], 'S');
    EXPECT_EQ(IndicatoriSezioniLavoratore[INDICATORE_PTA_RECORD_C - 40], ' ');
}

// The fund percentage takes the place of the extra twelfth. Code 5 gives 3100 + 310 = 3410, or 110
// a day, and 1540 for 14 days. Code 6 has no table record and adds nothing.
TEST_F(EventoPTA, CassaEdileAlPostoDeiRatei) {
    kal::testing::creaArchivio("tabcae", "/usr/pag/base/tabcae");
    std::string cassa(2048, ' ');
    pds::setTesto(cassa.data(), pds::tabcae::TCE_TIPO, "2");
    pds::setIntero(cassa.data(), pds::tabcae::TCE_CODICE, 5);
    pds::setDec(cassa.data(), pds::tabcae::TCE_40, dec("10"));
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/tabcae", cassa), 0);
    // Both flags would normally add a twelfth. They are set so that 1400.00 for code 6 proves that
    // a fund code drops the twelfth even when its table record is not found.
    pds::setTesto(azienda.data(), dt::DT_TREDICESIMA, "S");
    pds::setTesto(dipendente.data(), dp::DIP_TREDICESIMA, "S");
    char importo[7];
    // 3,100 and 10 % of it over the 31 days of January, 14 days: no twelfth with a fund code.
    for (auto [codice, atteso] : {std::pair{5, "1540.00"}, {6, "1400.00"}}) {
        pds::setIntero(busta.data(), bu::BU_CODICE_CASSA_EDILE, codice);
        sbImportoRetribuzionePersaPTA(azienda.data(), dipendente.data(), supplementari.data(),
                                      busta.data(), importo);
        EXPECT_EQ(Dec::carica(importo, 7).testo(2), atteso) << codice;
    }
}

// The daily calendar: which days get "PTA", under which conditions.
class EventoPTACalendario : public EventoPTA {
  protected:
    // Prepares the daily table with entries for two days, 2 and 3 January, while the other days
    // stay as cleared. The archives and the payslip come from the base fixture, whose constructor
    // runs first.
    EventoPTACalendario() : giorni(VOCI_GIORNI_LAVORABILI) {
        sbAzzeraGiorniLavorabili(giorni.data(), VOCI_GIORNI_LAVORABILI);
        chiave = recordTele("tele_r", "RC", 2025, 1, POSIZIONE, LAVORATORE);
        // The table begins before the month, so this offset is added to a day number: base + 2 is
        // 2 January. It is computed while par is still January 2025; a test that replaces par
        // later does not move the entries.
        const int base = fnGiorniDaInizioPeriodo(par.data(), 1, 2025);
        giorni[base + 2].secondo = 'S';
        giorni[base + 2].oreTotali = *Dec::daTesto("1.5");
        giorni[base + 3].secondo = 'S';
        giorni[base + 3].oreTotali = *Dec::daTesto("2");
    }
    // Unlike pta(), this passes no pay item record, so registraBusta has to put the item in the
    // archive first.
    void calendario() {
        sbImpostaEventoPTA_TeleCG(giorni.data(), par.data(), azienda.data(), dipendente.data(),
                                  supplementari.data(), busta.data(), altri.data(), chiave.data());
    }
    // Each day record as "kind day slot codes/hours of the first slot status;".
    static std::string giorniScritti() {
        // Records are listed in the order tutti returns them, and the expected texts depend on it.
        // Hours are shown for the first slot only, even when the others hold a code.
        std::string esito;
        for (const std::string& r : tutti("/usr/lav/0001/tele_cg"))
            esito += std::string(pds::testo(r.data(), cg::TCGTR_PER)) +
                     std::to_string(pds::intero(r.data(), cg::TCGGIORNO)) + " " +
                     std::string(pds::testo(r.data(), cg::TCGEVE1COD)) +
                     std::string(pds::testo(r.data(), cg::TCGEVE2COD)) +
                     std::string(pds::testo(r.data(), cg::TCGEVE3COD)) + "/" +
                     kal::testing::importo(r.data(), cg::TCGEVE1ORE) + " " +
                     std::string(pds::testo(r.data(), cg::TCGTIPCOP)) + ";";
        return esito;
    }
    std::vector<GiornoLavorabile> giorni;
    std::string chiave;
};

// Day 2 has no record and gets a new one with PTA in the first slot. Day 3 already has two events:
// PTA is not added, not even in the free third slot, but the status still changes from X to 2.
TEST_F(EventoPTACalendario, GiorniSegnatiEGiornoConDueSlotOccupati) {
    registraBusta(501);
    std::string occupato(256, ' ');
    labor::svc4::fnLAVAzzeraBufferConLimiteW32(occupato.data(), 256, 15);
    pds::setTesto(occupato.data(), cg::TCGTR_PER, "AC");
    const char* k = chiave.data();
    // Month, year, position, worker and both progressive numbers are copied from the key, so the
    // prepared record is the one the calendar finds for day 3.
    pds::setIntero(occupato.data(), cg::TCGMESE, pds::intero(k, tr::TR_MESE));
    pds::setIntero(occupato.data(), cg::TCGANNO, pds::intero(k, tr::TR_ANNO));
    pds::setTesto(occupato.data(), cg::TCGMATRINPS, pds::testo(k, tr::TR_POSIZIONE));
    pds::setTesto(occupato.data(), cg::TCGCFDIP, pds::testo(k, tr::TR_LAVORATORE));
    pds::setIntero(occupato.data(), cg::TCGNUMELE, pds::intero(k, tr::TR_PROGRESSIVO));
    pds::setIntero(occupato.data(), cg::TCGDATRET, pds::intero(k, tr::TR_PROGRESSIVO_2));
    pds::setIntero(occupato.data(), cg::TCGGIORNO, 3);
    pds::setTesto(occupato.data(), cg::TCGEVE1COD, "MAL");
    pds::setTesto(occupato.data(), cg::TCGEVE2COD, "CIG");
    pds::setTesto(occupato.data(), cg::TCGTIPCOP, "X");
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/lav/0001/tele_cg", occupato), 0);
    calendario();
    // The 1.5 hours of day 2 are stored as hundredths, hence 150.00. Day 3 shows 0.00 because its
    // 2 hours are not written when PTA gets no slot.
    EXPECT_EQ(giorniScritti(), "AC2 PTA      /150.00 2;AC3 MALCIG   /0.00 2;");
}

// Each case breaks one condition and keeps the others valid, so an empty calendar can be traced to
// that condition.
struct CasoEscluso {
    const char* nome;
    // Year of the run parameters alone; the payslip and the daily table stay in January 2025.
    int anno;
    const char* categoria;
    char spettacolo;
    int32_t fineRapporto;
};

// WithParamInterface adds the parameter without a second ::testing::Test base, which TestWithParam
// would bring in beside the one inherited from the fixture.
class EventoPTACalendarioEscluso : public EventoPTACalendario,
                                   public ::testing::WithParamInterface<CasoEscluso> {};

TEST_P(EventoPTACalendarioEscluso, NessunGiornoScritto) {
    const CasoEscluso& c = GetParam();
    // The 501 item is registered so that the exclusion comes from the case and not from a missing
    // bonus item.
    registraBusta(501);
    par = parametri(c.anno, 1);
    pds::setTesto(dipendente.data(), dp::DIP_CATEGORIA, c.categoria);
    *pds::posto(dipendente.data(), dp::DIP_SPETTACOLO) = c.spettacolo;
    pds::setData(supplementari.data(), da::DA_FINE_RAPPORTO, c.fineRapporto);
    calendario();
    EXPECT_EQ(giorniScritti(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Casi, EventoPTACalendarioEscluso,
    ::testing::Values(CasoEscluso{"SenzaFineRapporto", 2025, "SC", 'S', 0},
                      CasoEscluso{"FinePrimaDelPeriodo", 2025, "SC", 'S', giorno(2024, 12, 31)},
                      CasoEscluso{"Anno2014", 2014, "SC", 'S', giorno(2025, 12, 31)},
                      CasoEscluso{"CategoriaNonSpettacolo", 2025, "XX", 'S', giorno(2025, 12, 31)},
                      CasoEscluso{"SenzaFlagSpettacolo", 2025, "SC", 'N', giorno(2025, 12, 31)}),
    [](const ::testing::TestParamInfo<CasoEscluso>& i) { return std::string(i.param.nome); });

// All the other conditions for the calendar hold here, so the item's class alone keeps the marked
// days from being written.
TEST_F(EventoPTACalendario, SenzaVoceBonusPNessunGiorno) {
    registraBusta(502);
    calendario();
    EXPECT_EQ(giorniScritti(), "");
}

// The bonus totals.
class TotaleCausaliBonus : public EventoPTA {
  protected:
    // Puts three items in positions 0, 1 and 2 of one record. The first two add up to 100 + 50.50
    // = 150.50; the 999 of item 503 would show at once if it were counted by mistake.
    void vociBonus() {
        for (auto [i, codice, importo] :
             {std::tuple{0, 501, "100"}, {1, 502, "50.50"}, {2, 503, "999"}}) {
            pds::setIntero(voci.data(), cb::CB_CODICE, codice, i);
            pds::setDec(voci.data(), cb::CB_IMPORTO, dec(importo), i);
        }
        pds::setTesto(supplementari.data(), da::DA_TESTO_BONUS, "TESTO BONUS 01 ");
    }
    // The current month's record, type "PC", which the function receives as work in progress.
    std::string teleP = recordTele("tele_p", "PC", 2025, 1, POSIZIONE, LAVORATORE);
};

TEST_F(TotaleCausaliBonus, NelRecordInLavoro) {
    vociBonus();
    // A starting total of 10 shows that the bonuses are added and do not replace it: 10 + 150.50 =
    // 160.50. The record is changed in memory only, so the archive is still empty afterwards.
    pds::setDec(teleP.data(), tp::TP_TOTALE_BONUS, dec("10"));
    EXPECT_EQ(sbTotaleCausaliBonus(teleP.data(), par.data(), azienda.data(), supplementari.data(),
                                   voci.data()),
              BONUS_RECORD_CORRENTE);
    EXPECT_EQ(kal::testing::importo(teleP.data(), tp::TP_TOTALE_BONUS), "160.50");
    EXPECT_EQ(pds::testo(teleP.data(), tp::TP_TESTO_BONUS), "TESTO BONUS 01 ");
    EXPECT_TRUE(tutti("/usr/lav/0001/tele_p").empty());
}

TEST_F(TotaleCausaliBonus, ConOpzione569NelRecordPScritto) {
    vociBonus();
    // This option sends the total to a "PP" record, which the function writes to the archive
    // itself. The "PC" record in memory keeps a zero total, so the bonus is not declared in both.
    pds::setTesto(azienda.data(), dt::DT_ORARIO_CALCOLATO, "S");
    EXPECT_EQ(sbTotaleCausaliBonus(teleP.data(), par.data(), azienda.data(), supplementari.data(),
                                   voci.data()),
              BONUS_RECORD_PRECEDENTE);
    const std::vector<std::string> scritti = tutti("/usr/lav/0001/tele_p");
    ASSERT_EQ(scritti.size(), 1u);
    EXPECT_EQ(pds::testo(scritti[0].data(), tp::TP_TIPO), "PP");
    EXPECT_EQ(kal::testing::importo(scritti[0].data(), tp::TP_TOTALE_BONUS), "150.50");
    EXPECT_EQ(pds::testo(scritti[0].data(), tp::TP_186), "N");
    // A second payslip adds to the same record.
    EXPECT_EQ(sbTotaleCausaliBonus(teleP.data(), par.data(), azienda.data(), supplementari.data(),
                                   voci.data()),
              BONUS_RECORD_PRECEDENTE);
    EXPECT_EQ(kal::testing::importo(tutti("/usr/lav/0001/tele_p")[0].data(), tp::TP_TOTALE_BONUS),
              "301.00");
    EXPECT_TRUE(pds::dec(teleP.data(), tp::TP_TOTALE_BONUS).zero());
}

// The only item has a class outside the bonus ones, so the result is BONUS_NESSUNO and the total
// stays at zero despite the 999.
TEST_F(TotaleCausaliBonus, SenzaVociBonusNiente) {
    pds::setIntero(voci.data(), cb::CB_CODICE, 503);
    pds::setDec(voci.data(), cb::CB_IMPORTO, dec("999"));
    EXPECT_EQ(sbTotaleCausaliBonus(teleP.data(), par.data(), azienda.data(), supplementari.data(),
                                   voci.data()),
              BONUS_NESSUNO);
    EXPECT_TRUE(pds::dec(teleP.data(), tp::TP_TOTALE_BONUS).zero());
}

}  // namespace
}  // namespace kal::filing
