// The absence events of an entertainment worker's month (from the pay items, the event payslips
// and the calendar) and the pieces of the detail rows: relief codes of the recoveries, waiting
// and holiday days, the relief cap, the accrual period of an additional pay and the event rows.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/calendar/calendario_dipendente.hpp"
#include "filing_engine/declarants/eventi_assenza_enpals.hpp"
#include "filing_engine/declarants/righe_dettaglio_enpals.hpp"
#include "filing_engine/declarants/sport_spettacolo_tabella.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/tabella_spettacolo.hpp"
#include "platform/descriptors/lav/exenpdet.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/assenza.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/tabae.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/descriptors/tracciato.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/date_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using core::Dec;
using prova::dec7;
using namespace enpals;
using kal::testing::dec;
using kal::testing::importo;
namespace ab = pds::abuste;
namespace as = pds::assenza;
namespace bu = pds::buste;
namespace ca = pds::causa;
namespace cb = pds::cbuste;
namespace dip = pds::dip;
namespace dt = pds::ditte;
namespace vs = pds::tabella_spettacolo;

constexpr const char* POSIZIONE = "1234567890";
constexpr const char* LAVORATORE = "RSSMRA80A01H501U";
constexpr const char* EXENPDET = "/usr/lav/0001/exenpdet";
constexpr int SETTORE = 5;
constexpr int ENTE = 2;  // the sector's body "0001"
constexpr int DIPENDENTE = 5;
// Timetable code in the master; calendario() stores a timetable under it that points to calendar
// 1.
constexpr int ORARIO = 10;
// Item codes of the definitions.
enum : int {
    // Codes start at 1 because a zero code ends the list of items.
    MALATTIA = 1,
    CARENZA,
    DONAZIONE,
    ALLATTAMENTO,
    PROVA,
    ORDINARIA,
    RECUPERO,
    MCARENZA,
    FERIE,
    QUATTORDICESIMA,
    QUATTORDICESIMA_ORE,
    TREDICESIMA
};

// For the seven-byte decimals that the functions hand back in raw buffers. Ask for three decimals
// where two would hide a digit, as with 2.500 days.
std::string testo(const char* campo, int decimali = 2) {
    return Dec::carica(campo, 7).testo(decimali);
}

using testing::giorno;

// One entertainment worker's March 2024: tables, company, master, payslip, items and an event
// table. The tests fill items or event payslips, let the functions collect them into the event
// table or write detail rows, then check the table or the archive. Calendar and timetable are
// stored only when a test calls calendario().
class EventiRigheEnpals : public ::testing::Test {
  protected:
    EventiRigheEnpals() {
        radice.cartellaDati("/usr/lav/0001");
        radice.cartellaDati("/usr/pag/base");
        radice.cartellaDati("/usr/pag/0001");
        radice.cartellaDati("/usr/sub/base");
        prova::creaDaModello("exenpdet");
        // Only the sector and the item definitions are filled below. The others are there to be
        // opened, and stay empty unless calendario() or bustaEvento() adds a record.
        for (const char* a : {"tabae", "causa", "tabco", "calenda", "orari", "ditte"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/base/") + a);
        // The collaborators' own definitions stay empty, which is why the collaborator's search
        // for a recovery finds none.
        kal::testing::creaArchivio("causa", "/usr/sub/base/causa");
        for (const char* a : {"infor", "buste", "dip"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        std::string settore(2048, ' ');
        pds::setTesto(settore.data(), pds::tabae::TB_TIPO, "A");
        pds::setIntero(settore.data(), pds::tabae::TB_SETTORE, SETTORE);
        // Body "0001" sits at occurrence 2 of the sector's list. Collecting for ENTE matches it,
        // while ENTE + 1 points to an occurrence without that code.
        pds::setTesto(settore.data(), pds::tabae::TB_CODICE_ENTE_MAPPATO, "0001", ENTE);
        kal::testing::aggiungiRecord("/usr/pag/base/tabae", settore);
        // The class decides what an item becomes, for example an "IM" event or rehearsal. The unit
        // tells how to read its quantity: "G" as days, "H" as hours to divide by the daily hours,
        // "M" as months.
        for (auto [codice, classe, unita, flag93] : {std::tuple{MALATTIA, "ITMLDT", "G", "1"},
                                                     {CARENZA, "CAREN ", "G", "1"},
                                                     {DONAZIONE, "DOSAN ", "H", "1"},
                                                     {ALLATTAMENTO, "ALCIN ", "H", "0"},
                                                     {PROVA, "PROVA1", "H", "1"},
                                                     {ORDINARIA, "ORDIN ", "H", "1"},
                                                     {RECUPERO, "SPREC3", "G", "1"},
                                                     {MCARENZA, "MCAREN", "H", "1"},
                                                     {FERIE, "FERSO ", "G", "1"},
                                                     {QUATTORDICESIMA, "QUATT ", "M", "1"},
                                                     {QUATTORDICESIMA_ORE, "QUATTP", "H", "1"},
                                                     {TREDICESIMA, "TREDI ", "M", "1"}}) {
            std::string definizione = kal::testing::CostruttoreRecord("causa")
                                          .intero("CA_CODICE", codice)
                                          .testo("CA_CLASSE", classe)
                                          .testo("CA_UNITA", unita)
                                          .dati();
            pds::setTesto(definizione.data(), ca::CA_ASSOGGETTATA, flag93);
            // Comes back as the class of the rehearsal totals.
            pds::setTesto(definizione.data(), ca::CA_CATEGORIA, "R");
            kal::testing::aggiungiRecord("/usr/pag/base/causa", definizione);
        }
        pds::setTesto(azienda.data(), dt::DT_TIPO, "A");
        // The company number selects the archive folder: 1 reads /usr/pag/0001, and the last test
        // sets 2 to reach a folder that is not there.
        pds::setIntero(azienda.data(), dt::DT_DITTA, 1);
        pds::setIntero(dipendente.data(), dip::DIP_NUMERO, DIPENDENTE);
        pds::setIntero(dipendente.data(), dip::DIP_TABELLA_CASSA_EDILE, 1);  // sickness in days
        pds::setIntero(dipendente.data(), dip::DIP_CODICE_ORARIO, ORARIO);
        pds::setTesto(busta.data(), bu::BU_GENERE, "B");
        pds::setIntero(busta.data(), bu::BU_ANNO, 2024);
        pds::setIntero(busta.data(), bu::BU_DIPENDENTE, DIPENDENTE);
        pds::setIntero(busta.data(), bu::BU_MESE, 3);
        pds::setIntero(busta.data(), bu::BU_SETTORE, SETTORE);
        // Copied into each collected event, where the first test looks for it.
        pds::setIntero(busta.data(), bu::BU_QUALIFICA, 44);
        // Divides the hours of items and event payslips: 16 hours are 2 days.
        pds::setDec(busta.data(), bu::BU_ORE_GIORNALIERE, dec("8"));
        // Marks the entries as free; collecting puts an event into a free entry.
        sbAzzeraTabellaImportiSpettacolo(tabella.data(), NUMERO_VOCI_SPETTACOLO);
    }

    // Fills position i of the payslip's parallel arrays. Use positions from 0 without gaps, since
    // the functions stop at the first zero code.
    void voce(int i, int codice, const char* importo, const char* quantita,
              const char* percentuale = "0", int32_t dal = 0, int32_t al = 0) {
        pds::setIntero(voci.data(), cb::CB_CODICE, codice, i);
        pds::setDec(voci.data(), cb::CB_IMPORTO, dec(importo), i);
        pds::setDec(voci.data(), cb::CB_QUANTITA, dec(quantita), i);
        pds::setDec(voci.data(), cb::CB_PERCENTUALE, dec(percentuale), i);
        pds::setData(voci.data(), cb::CB_DATA_INIZIO, dal, i);
        pds::setData(voci.data(), cb::CB_DATA_FINE, al, i);
    }

    // An event payslip of the worker's month: kind, absence kind, period, amounts.
    void bustaEvento(int numero, char genere, char assenza, int32_t dal, int32_t al,
                     const char* importo, const char* importo574 = "0") {
        std::string e(2048, '\0');
        pds::setTesto(e.data(), bu::BU_TIPO, "B");
        pds::setIntero(e.data(), bu::BU_ANNO, 2024);
        pds::setIntero(e.data(), bu::BU_DIPENDENTE, DIPENDENTE);
        pds::setIntero(e.data(), bu::BU_MESE, 3);
        *pds::posto(e.data(), bu::BU_GENERE) = genere;
        pds::setIntero(e.data(), bu::BU_NUMERO, numero);
        pds::setData(e.data(), as::AS_INIZIO, dal);
        pds::setData(e.data(), as::AS_FINE, al);
        *pds::posto(e.data(), as::AS_TIPO_ASSENZA) = assenza;
        pds::setIntero(e.data(), as::AS_MESE_EVENTO, 3);
        pds::setIntero(e.data(), as::AS_ANNO_EVENTO, 2024);
        // This field is a quantity in the sickness test: 20 hours there become 2.5 days. The
        // amount paid is the next field, whose 75 becomes the event's taxable.
        pds::setDec(e.data(), as::AS_IMPORTI, kal::testing::dec(importo));
        pds::setDec(e.data(), as::AS_IMPORTO, kal::testing::dec(importo574));
        // A failure here leaves only the helper, not the test that called it.
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/buste", e), 0);
    }

    // The five-day calendar 1 of 2024 reached through the weekly timetable of the master.
    void calendario() {
        std::vector<char> c(LUNGHEZZA_CALENDARIO, 0);
        sbCreaCalendarioPredefinito(2024, 1, 0, 0, c.data());
        // The first two bytes hold the calendar's number, the 1 that the timetable refers to.
        core::salvaInt16(c.data(), 1);
        kal::testing::aggiungiRecord("/usr/pag/base/calenda", std::string(c.begin(), c.end()));
        kal::testing::CostruttoreRecord orario("orari");
        orario.testo("OR_TIPO", "A").intero("OR_CODICE", ORARIO).intero("OR_CALENDARIO", 1);
        // Five days of 8 hours; the remaining two keep no hours and so are not working days.
        for (int k = 0; k < 5; ++k)
            orario.decimale("OR_ORE_GIORNO", "8", k);
        kal::testing::aggiungiRecord("/usr/pag/base/orari", orario.dati());
        kal::testing::aggiungiRecord("/usr/pag/base/ditte",
                                     kal::testing::CostruttoreRecord("ditte")
                                         .testo("DT_TIPO", "A")
                                         .intero("DT_DITTA", 1)
                                         .testo("DT_CONTRIBUTI_ENTI_BASE_PROPRIA", "S")
                                         .dati());
    }

    const char* riga(int i) const { return tabella.data() + i * LUNGHEZZA_VOCE_SPETTACOLO; }
    char* riga(int i) { return tabella.data() + i * LUNGHEZZA_VOCE_SPETTACOLO; }
    // The code, an amount and a date or integer of entry `i` of the event table.
    std::string_view codiceVoce(int i) const {
        // The view points into the table, so it must be compared before the table changes.
        return pds::testo(tabella.data(), vs::VS_CODICE, i);
    }
    std::string importoVoce(int i, const pds::Campo& campo, int decimali = 2) const {
        return pds::dec(tabella.data(), campo, i).testo(decimali);
    }
    int interoVoce(int i, const pds::Campo& campo) const {
        return pds::intero(tabella.data(), campo, i);
    }

    testing::RadiceTemporanea radice{true};
    testing::PromptScriptato prompt;
    std::string tabella = std::string(NUMERO_VOCI_SPETTACOLO * LUNGHEZZA_VOCE_SPETTACOLO, ' ');
    std::string chiave = prova::recordTele("mtele", "DC", 2024, 3, POSIZIONE, LAVORATORE);
    std::string parametri = prova::parametri(2024, 3);
    std::string azienda = std::string(2048, ' ');
    std::string dipendente = std::string(2048, ' ');
    std::string busta = std::string(2048, '\0');
    std::string altriDati = std::string(2048, '\0');
    // Zeros mean an empty list: the first code is already the one that ends it.
    std::string voci = std::string(2048, '\0');
};

// Of seven items four become events. The waiting period at 100 percent and the ordinary pay give
// none, and the rehearsal goes to its own totals.
TEST_F(EventiRigheEnpals, EventiDalleVociDelloSlot) {
    const int32_t dal = giorno(2024, 3, 4), al = giorno(2024, 3, 8);
    voce(0, MALATTIA, "300", "2");
    voce(1, CARENZA, "70", "1", "100", dal, al);  // at 100 percent: no event
    voce(2, CARENZA, "50", "1", "50", dal, al);   // at 50 percent: an event of its dates
    // 8 hours make 1 day. The event takes the date of the donation but not its 90, so its taxable
    // is zero.
    voce(3, DONAZIONE, "90", "8", "0", giorno(2024, 3, 12), giorno(2024, 3, 12));
    voce(4, ALLATTAMENTO, "40", "16", "0", dal, al);  // flag 93 "0": days without amount
    // 16 hours at 8 a day: the rehearsal totals become 120 and 2 days.
    voce(5, PROVA, "120", "16");
    voce(6, ORDINARIA, "999", "8");
    // Kept to prove that counting the rehearsal hours does not alter the items.
    const std::string prima = voci;
    ProveEnpals prove;
    ASSERT_EQ(fnRaccogliEventiDaVoci(azienda.data(), dipendente.data(), busta.data(), voci.data(),
                                     ENTE, &prove, tabella.data(), chiave.data()),
              1);
    EXPECT_EQ(voci, prima);  // the rehearsal hours stay as the payslip has them
    EXPECT_EQ(prove.importo, Dec::daIntero(120));
    EXPECT_EQ(prove.giorni, Dec::daIntero(2));
    EXPECT_TRUE(prove.contano);
    EXPECT_EQ(prove.classe, 'R');
    const struct {
        const char* codice;
        const char* imponibile;
        const char* quantita;
        int32_t inizio;
    } attese[] = {{"IM", "300.00", "2.00", 0},
                  {"IM", "50.00", "1.00", 0},  // its own row, dates not taken
                  {"DS", "0.00", "1.00", giorno(2024, 3, 12)},
                  {"AC", "0.00", "2.00", dal}};
    // Month and qualification are not in the items; they come from the payslip and are the same
    // for the four events.
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(codiceVoce(i), attese[i].codice);
        EXPECT_EQ(importoVoce(i, vs::VS_IMPORTO), attese[i].imponibile);
        EXPECT_EQ(importoVoce(i, vs::VS_QUANTITA), attese[i].quantita);
        EXPECT_EQ(interoVoce(i, vs::VS_INIZIO), attese[i].inizio);
        EXPECT_EQ(interoVoce(i, vs::VS_MESE), 3);
        EXPECT_EQ(interoVoce(i, vs::VS_CODICE_TABQU), 44);
    }
    // The entry after the four events is still free, so the other items left nothing behind.
    EXPECT_EQ(fnIsVoceSpettacoloLibera(riga(4)), 1);

    // Another body of the sector, or no sector, collects nothing.
    sbAzzeraTabellaImportiSpettacolo(tabella.data(), NUMERO_VOCI_SPETTACOLO);
    EXPECT_EQ(fnRaccogliEventiDaVoci(azienda.data(), dipendente.data(), busta.data(), voci.data(),
                                     ENTE + 1, &prove, tabella.data(), chiave.data()),
              0);
    EXPECT_EQ(fnIsVoceSpettacoloLibera(riga(0)), 1);
    // The rehearsal totals are reset at the start of a call: the 2 days of the first one are gone
    // although nothing was collected.
    EXPECT_TRUE(prove.giorni.zero());
}

// With no free entry the event is dropped, and no used entry is overwritten to make room.
TEST_F(EventiRigheEnpals, TabellaPienaScartaLEvento) {
    for (int i = 0; i < NUMERO_VOCI_SPETTACOLO; ++i)
        pds::setTesto(tabella.data(), vs::VS_CODICE, "AB", i);
    voce(0, MALATTIA, "300", "2");
    // The rehearsal totals are optional; a null pointer leaves them out.
    fnRaccogliEventiDaVoci(azienda.data(), dipendente.data(), busta.data(), voci.data(), ENTE,
                           nullptr, tabella.data(), chiave.data());
    for (int i = 0; i < NUMERO_VOCI_SPETTACOLO; ++i)
        EXPECT_EQ(codiceVoce(i), "AB") << i;
}

// Kind 'M' with absence '1' becomes "IM", kind 'N' with absence '3' becomes "AF". Unlike the
// events from sickness items, these take the start and end dates of their payslip.
TEST_F(EventiRigheEnpals, EventiDelleBusteDiMalattia) {
    // Sickness in hours: 20 hours at 8 a day are 2.5 days.
    pds::setIntero(dipendente.data(), dip::DIP_TABELLA_CASSA_EDILE, 0);
    pds::setTesto(dipendente.data(), dip::DIP_CLASSE_ORARIO, "1");
    bustaEvento(1, 'M', '1', giorno(2024, 3, 11), giorno(2024, 3, 13), "20");
    // 8 hours at 8 a day are the 1 day checked below.
    bustaEvento(2, 'N', '3', giorno(2024, 3, 20), giorno(2024, 3, 20), "8", "75");  // "AF" paid
    sbRaccogliEventiMalattia(azienda.data(), dipendente.data(), busta.data(), tabella.data(),
                             chiave.data());
    EXPECT_EQ(codiceVoce(0), "IM");
    // Three decimals, so that the half day is seen exactly.
    EXPECT_EQ(importoVoce(0, vs::VS_QUANTITA, 3), "2.500");
    EXPECT_EQ(interoVoce(0, vs::VS_INIZIO), giorno(2024, 3, 11));
    EXPECT_EQ(interoVoce(0, vs::VS_FINE), giorno(2024, 3, 13));
    EXPECT_EQ(codiceVoce(1), "AF");
    EXPECT_EQ(importoVoce(1, vs::VS_IMPORTO), "75.00");
    EXPECT_EQ(importoVoce(1, vs::VS_QUANTITA), "1.00");
}

// The event payslip has no quantity, so its days are counted on the calendar. The period touches
// two months, and the working days of both have to be added: 2 in February and 1 in March.
TEST_F(EventiRigheEnpals, GiorniDiCalendarioSuDueMesi) {
    // Has to be stored before the events are collected, because it is the source of their days.
    calendario();
    // Maternity without amounts from Wednesday 28 February to Sunday 3 March: 28, 29 February
    // and Friday 1 March are working days of the five-day week.
    bustaEvento(1, 'M', '2', giorno(2024, 2, 28), giorno(2024, 3, 3), "0");
    sbRaccogliEventiMalattia(azienda.data(), dipendente.data(), busta.data(), tabella.data(),
                             chiave.data());
    EXPECT_EQ(codiceVoce(0), "MT");
    EXPECT_EQ(importoVoce(0, vs::VS_QUANTITA), "3.00");
    EXPECT_EQ(interoVoce(0, vs::VS_INIZIO), giorno(2024, 2, 28));

    std::string evento(2048, '\0');
    pds::setIntero(evento.data(), as::AS_MESE_EVENTO, 3);
    pds::setIntero(evento.data(), as::AS_ANNO_EVENTO, 2024);
    char giorni[64];
    // The third argument counts months back from the event's month: 1 from March is February 2024,
    // and the result is its number of days, 29 in a leap year.
    EXPECT_EQ(fnGiorniCalendarioMese(azienda.data(), evento.data(), 1, giorni, DIPENDENTE), 29);
    // Day n of the month is at index n - 1.
    EXPECT_EQ(giorni[28 - 1], giorni[29 - 1]);  // Wednesday and Thursday alike
    // Seven months back from March 2024 is August 2023, and the only calendar stored is that of
    // 2024. The negative result must not be used as a number of days.
    EXPECT_EQ(fnGiorniCalendarioMese(azienda.data(), evento.data(), 7, giorni, DIPENDENTE), -2);
}

// The search goes past the ordinary item to the recovery behind it; position in the list does not
// matter as long as no zero code comes first.
TEST_F(EventiRigheEnpals, CodiceAgevolazioneDelRecupero) {
    voce(0, ORDINARIA, "999", "8");
    voce(1, RECUPERO, "-35.5", "0");
    // Two characters without a terminator, so the length is given when the string is built.
    char codice[2];
    char importo[7];
    ASSERT_EQ(fnCodiceAgevolazioneSprec(busta.data(), voci.data(), codice, importo), 1);
    EXPECT_EQ(std::string(codice, 2), "4A");
    // The recovery is a negative item, but the relief is handed back as a positive amount.
    EXPECT_EQ(testo(importo), "35.50");
    // The collaborators' definitions know no recovery item.
    EXPECT_EQ(fnCodiceAgevolazioneSprecCollaboratore(busta.data(), voci.data(), codice, importo),
              0);
    voce(0, 0, "0", "0");  // a zero code ends the list
    EXPECT_EQ(fnCodiceAgevolazioneSprec(busta.data(), voci.data(), codice, importo), 0);
}

// The waiting days are 16 / 8 + 8 / 8 = 3; the item at 50 percent is left out because it already
// counts as an event. The holiday is in days and is taken as it is.
TEST_F(EventiRigheEnpals, GiorniDiCarenzaEFerieELimiteAgevolazione) {
    voce(0, MCARENZA, "0", "16", "0");   // no percentage: 2 days
    voce(1, MCARENZA, "0", "8", "100");  // 100 percent: 1 day
    voce(2, MCARENZA, "0", "8", "50");   // an event, not a waiting day
    voce(3, FERIE, "0", "3");
    char totale[7];
    sbGiorniCarenza(busta.data(), voci.data(), totale);
    EXPECT_EQ(testo(totale), "3.00");
    // The buffer still holds the 3 waiting days. The result is 3 and not 6, so the function sets
    // the total and does not add to it.
    sbGiorniFerie(busta.data(), voci.data(), totale);
    EXPECT_EQ(testo(totale), "3.00");

    // The employee's contributions B and C, then the collaborator's.
    for (int j = 0; j < 3; ++j) {
        pds::setDec(altriDati.data(), ab::AB_CONTRIBUTO_B, dec("10"), j);
        pds::setDec(altriDati.data(), ab::AB_CONTRIBUTO_C, dec("10"), j);
        pds::setDec(altriDati.data(), ab::AB_CONTRIBUTO_B_COLLABORATORE, dec("1"), j);
        pds::setDec(altriDati.data(), ab::AB_CONTRIBUTO_C_COLLABORATORE, dec("1"), j);
    }
    // 45 lies under the ceiling and stays; 75 is cut to 60, or to 6 when measured against the
    // collaborator's contributions.
    const struct {
        const char* agevolazione;
        bool collaboratore;
        const char* atteso;
    } casi[] = {{"45", false, "45.00"}, {"75", false, "60.00"}, {"75", true, "6.00"}};
    for (const auto& c : casi) {
        // The functions cut the amount in place, so each case needs its own copy.
        std::string a = dec7(c.agevolazione);
        if (c.collaboratore)
            sbLimitaAgevolazioneCollaboratore(altriDati.data(), a.data());
        else
            sbLimitaAgevolazione(altriDati.data(), a.data());
        EXPECT_EQ(testo(a.data()), c.atteso) << c.agevolazione << " " << c.collaboratore;
    }
}

// Accrual ends in June, so for a March 2024 payslip the year runs from 1 July 2023 to 30 June
// 2024. One month of the item is worth the master's 26 days.
TEST_F(EventiRigheEnpals, PeriodoEGiorniDellaQuattordicesima) {
    pds::setIntero(azienda.data(), dt::DT_FINE_MATURAZIONE_14, 6);
    pds::setDec(dipendente.data(), dip::DIP_ORE_MENSILI, dec("26"));
    pds::setDec(dipendente.data(), dip::DIP_ORE_TEMPO_PIENO, dec("2080"));
    std::string definizione(2048, ' ');
    pds::setTesto(definizione.data(), ca::CA_CLASSE, "QUATT ");
    pds::setTesto(definizione.data(), ca::CA_UNITA, "M");
    std::string r(2048, '\0');
    EXPECT_EQ(fnPeriodoMensilitaAggiuntiva(azienda.data(), dipendente.data(), busta.data(),
                                           definizione.data(), Dec::daIntero(1), r.data()),
              26);
    EXPECT_EQ(pds::intero(r.data(), ex::EXE_GIORNI), 26);
    EXPECT_EQ(pds::intero(r.data(), ex::EXE_INIZIO), giorno(2023, 7, 1));
    EXPECT_EQ(pds::intero(r.data(), ex::EXE_FINE), giorno(2024, 6, 30));
    // Hired later: the period starts at the hiring; 173.333 hours of 2,080 a year are 26 days.
    pds::setData(busta.data(), bu::BU_DATA_ASSUNZIONE, giorno(2023, 10, 2));
    pds::setTesto(definizione.data(), ca::CA_UNITA, "H");
    // With 26 days a month, a year is 312 days for 2,080 hours, or 0.15 days an hour: 173.334 *
    // 0.15 = 26.0001, just over the whole number.
    EXPECT_EQ(fnPeriodoMensilitaAggiuntiva(azienda.data(), dipendente.data(), busta.data(),
                                           definizione.data(), *Dec::daTesto("173.334"), r.data()),
              26);
    EXPECT_EQ(pds::intero(r.data(), ex::EXE_INIZIO), giorno(2023, 10, 2));
    // The function returns the days of this call but adds them to the row: 26 + 26 = 52, since the
    // same row was used for both.
    EXPECT_EQ(pds::intero(r.data(), ex::EXE_GIORNI), 52);
    // An ordinary item is no additional pay: the answer is -1, not a number of days.
    pds::setTesto(definizione.data(), ca::CA_CLASSE, "ORDIN ");
    EXPECT_EQ(fnPeriodoMensilitaAggiuntiva(azienda.data(), dipendente.data(), busta.data(),
                                           definizione.data(), Dec::daIntero(1), r.data()),
              -1);
}

// 1 needs a stored payslip of the same worker and month with the sickness flag. Nothing stored, or
// another month, gives 0; the last test shows -1 for an archive that cannot be opened.
TEST_F(EventiRigheEnpals, BustaConEventiDiMalattia) {
    EXPECT_EQ(fnBustaConEventiMalattia(azienda.data(), busta.data()), 0);
    // The stored copy gets the record type and the flag, while the fixture's payslip, which has
    // neither, serves only to tell which month to look for.
    std::string b = busta;
    pds::setTesto(b.data(), bu::BU_TIPO, "B");
    pds::setTesto(b.data(), bu::BU_MALATTIA, "S");
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/buste", b), 0);
    EXPECT_EQ(fnBustaConEventiMalattia(azienda.data(), busta.data()), 1);
    pds::setIntero(busta.data(), bu::BU_MESE, 4);  // another month
    EXPECT_EQ(fnBustaConEventiMalattia(azienda.data(), busta.data()), 0);
}

// The event takes its share out of the ordinary row instead of adding to the month. 250 of 1,000
// is a quarter, so a quarter of each contribution and of the relief moves too: 100 splits into 75
// and 25, 50 into 37.50 and 12.50. The two rows together still give the original amounts.
TEST_F(EventiRigheEnpals, RigheDegliEventi) {
    const pds::Tracciato* t = pds::trovaTracciato("exenpdet");
    std::string modello(static_cast<std::size_t>(t->lunghezza), '\0');
    pds::recordVuoto(*t, modello.data());
    // The ordinary row of March: 1,000 taxable, contributions 100, 50, 10 and relief 20.
    std::string ordinaria = kal::testing::CostruttoreRecord("exenpdet")
                                .intero("EXE_ANNO", 2024)
                                .intero("EXE_MESE", 3)
                                .testo("EXE_POSIZIONE", "123456789 ")
                                .testo("EXE_LAVORATORE", LAVORATORE)
                                .intero("EXE_PROGRESSIVO", 1)
                                .intero("EXE_PROGRESSIVO_2", 1)
                                .testo("EXE_CODICE", "RN")
                                .testo("EXE_TIPO_CONTRIBUZIONE", "1")
                                .testo("EXE_CODICE_37", "XY")
                                .testo("EXE_CODICE_AGEVOLAZIONE", "2A")
                                .intero("EXE_QUALIFICA", 12)
                                .intero("EXE_MESE_BUSTA", 3)
                                .decimale("EXE_IMPONIBILE", "1000")
                                .decimale("EXE_CONBASE", "100")
                                .decimale("EXE_CONAGG", "50")
                                .decimale("EXE_CONSOL", "10")
                                .decimale("EXE_AGEVOLAZIONE", "20")
                                .dati();
    // Must be in the archive before the events are written, since their amounts are split off from
    // it. It holds nine characters of the position and a blank, while the key record has ten, and
    // it is found all the same.
    ASSERT_EQ(kal::testing::aggiungiRecord(EXENPDET, ordinaria), 0);

    char* eventi = tabella.data();
    pds::setTesto(eventi, vs::VS_CODICE, "IM");
    // Contribution type is left blank here; the "1" in the event row comes from the ordinary row.
    pds::setTesto(eventi, vs::VS_TIPO_CONTRIBUZIONE, " ");
    // The same month as the ordinary row, the one whose amounts are to be split.
    pds::setIntero(eventi, vs::VS_MESE, 3);
    pds::setDec(eventi, vs::VS_IMPORTO, Dec::daIntero(250));
    pds::setDec(eventi, vs::VS_QUANTITA, *Dec::daTesto("2.5"));
    pds::setData(eventi, vs::VS_INIZIO, giorno(2024, 3, 4));
    pds::setData(eventi, vs::VS_FINE, giorno(2024, 3, 6));
    sbScriviDettagliEventi(parametri.data(), azienda.data(), dipendente.data(), chiave.data(),
                           modello.data(), tabella.data());

    const auto righe = prova::tutti(EXENPDET);
    ASSERT_EQ(righe.size(), 2u);
    const char* rn = righe[0].data();
    const char* im = righe[1].data();
    EXPECT_EQ(std::string(pds::testo(rn, ex::EXE_CODICE)), "RN");
    EXPECT_EQ(std::string(pds::testo(im, ex::EXE_CODICE)), "IM");
    EXPECT_EQ(pds::intero(im, ex::EXE_PROGRESSIVO_2), 2);
    // Only whole days are written: 2.5 becomes 2.
    EXPECT_EQ(pds::intero(im, ex::EXE_GIORNI), 2);
    const struct {
        const pds::Campo& campo;
        const char *ordinario, *evento;
    } importi[] = {{ex::EXE_IMPONIBILE, "750.00", "250.00"},
                   {ex::EXE_CONBASE, "75.00", "25.00"},
                   {ex::EXE_CONAGG, "37.50", "12.50"},
                   {ex::EXE_CONSOL, "7.50", "2.50"},
                   {ex::EXE_AGEVOLAZIONE, "15.00", "5.00"}};
    for (const auto& c : importi) {
        EXPECT_EQ(importo(rn, c.campo), c.ordinario) << c.campo.nome;
        EXPECT_EQ(importo(im, c.campo), c.evento) << c.campo.nome;
    }
    // These codes are not in the event entry. They are taken over from the ordinary row, so that
    // both rows describe the same position.
    EXPECT_EQ(pds::testo(im, ex::EXE_CODICE_37), "XY");
    EXPECT_EQ(pds::testo(im, ex::EXE_CODICE_AGEVOLAZIONE), "2A");
    EXPECT_EQ(pds::testo(im, ex::EXE_TIPO_CONTRIBUZIONE), "1");
    EXPECT_EQ(pds::intero(im, ex::EXE_QUALIFICA), 12);
    EXPECT_EQ(pds::intero(im, ex::EXE_MESE_BUSTA), 3);
    EXPECT_EQ(pds::intero(im, ex::EXE_INIZIO), giorno(2024, 3, 4));
    // Once written, the entry is freed, so a later call does not write the event again.
    EXPECT_EQ(fnIsVoceSpettacoloLibera(riga(0)), 1);
}

// An empty detail record, sized and filled from the layout description, for the functions to start
// their rows from.
std::string modelloDettaglio() {
    const pds::Tracciato* t = pds::trovaTracciato("exenpdet");
    std::string modello(static_cast<std::size_t>(t->lunghezza), '\0');
    pds::recordVuoto(*t, modello.data());
    return modello;
}

// The 13th month pay gets a row of its own. Its 100 are a tenth of the slot's 1,000, so of the
// contribution 60 + 40 = 100 it takes 10 and leaves 90 to the ordinary row. Ordinary pay is then
// 900 from the first slot plus 500 from the second, 1,400.
TEST_F(EventiRigheEnpals, RigaDelloSlotConTredicesima) {
    pds::setTesto(dipendente.data(), dip::DIP_TIPO_RETRIBUZIONE, "RN");
    pds::setTesto(dipendente.data(), dip::DIP_CODICE_AGEVOLAZIONE, "AB ");
    pds::setDec(dipendente.data(), dip::DIP_ORE_MENSILI, dec("26"));
    // Accrual ending in December gives the 13th the whole calendar year 2024.
    pds::setIntero(azienda.data(), dt::DT_FINE_MATURAZIONE_13, 12);
    pds::setIntero(busta.data(), bu::BU_GIORNI, 20);
    pds::setDec(busta.data(), bu::BU_TRATPENS, dec("50"));
    pds::setData(busta.data(), bu::BU_PERIODO_INIZIO, giorno(2024, 3, 1));
    pds::setData(busta.data(), bu::BU_PERIODO_FINE, giorno(2024, 3, 31));
    pds::setDec(altriDati.data(), ab::AB_CONTRIBUTI_ENTI_1, dec("1"));
    pds::setDec(altriDati.data(), ab::AB_IMPONIBILI_ENTI, dec("1000"));
    pds::setDec(altriDati.data(), ab::AB_IMPONIBILE_PARTE, dec("1000"));
    pds::setDec(altriDati.data(), ab::AB_CONTRIBUTO_B, dec("60"));
    pds::setDec(altriDati.data(), ab::AB_CONTRIBUTO_C, dec("40"));
    voce(0, ORDINARIA, "900", "160");
    voce(1, TREDICESIMA, "100", "1");
    const std::string modello = modelloDettaglio();
    // Slot 0, with the flag that lets the row take the payslip's days and pension amount.
    sbScriviDettaglioEnpalsDipendente(parametri.data(), azienda.data(), dipendente.data(),
                                      busta.data(), altriDati.data(), voci.data(), 0, chiave.data(),
                                      modello.data(), 1, tabella.data());
    // the 13th moved out of the slot
    EXPECT_EQ(importo(altriDati.data(), ab::AB_IMPONIBILI_ENTI), "900.00");
    // A second slot of the same position adds its pay into the same row, without days.
    for (int k = 0; k < 3; ++k)
        std::memset(pds::posto(altriDati.data(), ab::AB_IMPONIBILE_PARTE, k), 0,
                    ab::AB_IMPONIBILE_PARTE.lunghezza);
    // The second slot lies at index 1 of the same arrays. Its contribution parts were cleared
    // above, so it adds pay but no contributions.
    pds::setDec(altriDati.data(), ab::AB_CONTRIBUTI_ENTI_1, dec("1"), 1);
    pds::setDec(altriDati.data(), ab::AB_IMPONIBILI_ENTI, dec("500"), 1);
    // Ends the list after the ordinary item; with the 13th still there the second call would meet
    // it again.
    voce(1, 0, "0", "0");
    sbScriviDettaglioEnpalsDipendente(parametri.data(), azienda.data(), dipendente.data(),
                                      busta.data(), altriDati.data(), voci.data(), 1, chiave.data(),
                                      modello.data(), 0, tabella.data());
    const auto righe = prova::tutti(EXENPDET);
    ASSERT_EQ(righe.size(), 2u);
    const char* rn = righe[0].data();
    const char* tr = righe[1].data();
    EXPECT_EQ(std::string(pds::testo(rn, ex::EXE_CODICE)), "RN");
    // Still 20 and not 40: the second call passes 0 for the days flag. The pension amount below
    // stays at 50 for the same reason.
    EXPECT_EQ(pds::intero(rn, ex::EXE_GIORNI), 20);
    EXPECT_EQ(importo(rn, ex::EXE_TRATPENS), "50.00");
    EXPECT_EQ(importo(rn, ex::EXE_IMPONIBILE), "1400.00");
    EXPECT_EQ(importo(rn, ex::EXE_CONBASE), "90.00");
    // The master holds three characters, the row keeps the first two.
    EXPECT_EQ(pds::testo(rn, ex::EXE_CODICE_AGEVOLAZIONE), "AB");
    EXPECT_EQ(pds::intero(rn, ex::EXE_INIZIO), giorno(2024, 3, 1));
    EXPECT_EQ(std::string(pds::testo(tr, ex::EXE_CODICE)), "TR");
    EXPECT_EQ(pds::intero(tr, ex::EXE_PROGRESSIVO_2), 2);
    EXPECT_EQ(importo(tr, ex::EXE_IMPONIBILE), "100.00");
    EXPECT_EQ(importo(tr, ex::EXE_CONBASE), "10.00");
    // The item's quantity of one month at the master's 26 days, unrelated to the 20 days of the
    // payslip.
    EXPECT_EQ(pds::intero(tr, ex::EXE_GIORNI), 26);
    EXPECT_EQ(pds::intero(tr, ex::EXE_MESE_BUSTA), 3);
    EXPECT_EQ(pds::intero(tr, ex::EXE_INIZIO), giorno(2024, 1, 1));
    EXPECT_EQ(pds::intero(tr, ex::EXE_FINE), giorno(2024, 12, 31));
}

// The three parts are 60 + 40 = 100, 20 + 10 = 30 and 5 + 5 = 10. The relief of 120 first uses up
// the 100, then takes 20 from the second part, and the third stays whole.
TEST_F(EventiRigheEnpals, AgevolazioneOltreIlContributoBase) {
    pds::setTesto(busta.data(), bu::BU_GENERE, "A");
    // a separate payslip of an unknown sub-kind: no pay code
    pds::setTesto(busta.data(), bu::BU_SOTTOGENERE, "X");
    pds::setDec(altriDati.data(), ab::AB_CONTRIBUTI_ENTI_1, dec("1"));
    pds::setDec(altriDati.data(), ab::AB_IMPONIBILI_ENTI, dec("1000"));
    const char* parti[][3] = {{"1000", "60", "40"}, {"1000", "20", "10"}, {"1000", "5", "5"}};
    // The three parts rest on the same taxable of 1,000, which is why the row shows 1,000 and not
    // 3,000.
    for (int k = 0; k < 3; ++k) {
        pds::setDec(altriDati.data(), ab::AB_IMPONIBILE_PARTE, dec(parti[k][0]), k);
        pds::setDec(altriDati.data(), ab::AB_CONTRIBUTO_B, dec(parti[k][1]), k);
        pds::setDec(altriDati.data(), ab::AB_CONTRIBUTO_C, dec(parti[k][2]), k);
    }
    pds::setDec(altriDati.data(), ab::AB_IMPORTO_RECUPERO_L701, dec("120"));
    const std::string modello = modelloDettaglio();
    sbScriviDettaglioEnpalsDipendente(parametri.data(), azienda.data(), dipendente.data(),
                                      busta.data(), altriDati.data(), voci.data(), 0, chiave.data(),
                                      modello.data(), 1, tabella.data());
    const auto righe = prova::tutti(EXENPDET);
    ASSERT_EQ(righe.size(), 1u);
    const char* r = righe[0].data();
    EXPECT_EQ(std::string(pds::testo(r, ex::EXE_CODICE)), "  ");
    EXPECT_EQ(importo(r, ex::EXE_CONBASE), "0.00");
    EXPECT_EQ(importo(r, ex::EXE_CONAGG), "10.00");  // 30 less the 20 beyond the base part's 100
    EXPECT_EQ(importo(r, ex::EXE_CONSOL), "10.00");
    // The relief is written in full, although it was spread over two contributions.
    EXPECT_EQ(importo(r, ex::EXE_AGEVOLAZIONE), "120.00");
    EXPECT_EQ(importo(r, ex::EXE_IMPONIBILE), "1000.00");
}

// The collaborator's figures come from fields of their own. Base part 50 + 30 = 80 against a
// relief of 90: the base goes to zero and the missing 10 come off the second part's 20.
TEST_F(EventiRigheEnpals, RigaDelCollaboratore) {
    std::string collaboratore(2048, ' ');
    pds::setTesto(collaboratore.data(), dip::DIP_TIPO_RETRIBUZIONE, "CO");
    pds::setTesto(collaboratore.data(), dip::DIP_CONTRATTO, "Q1");
    pds::setTesto(collaboratore.data(), dip::DIP_CODICE_AGEVOLAZIONE, "   ");
    pds::setData(collaboratore.data(), dip::DIP_DATA_ASSUNZIONE, 0);
    // The relationship ends before the payslip's period does, so this date becomes the end of the
    // row.
    pds::setData(collaboratore.data(), dip::DIP_DATA_CESSAZIONE, giorno(2024, 3, 20));
    // The collaborator's payslip: its days and period, starting before the declaration month.
    pds::setIntero(busta.data(), pds::sub_buste::SB_GIORNI, 10);
    pds::setData(busta.data(), pds::sub_buste::SB_DATA_INIZIO, giorno(2024, 2, 15));
    pds::setData(busta.data(), pds::sub_buste::SB_DATA_FINE, giorno(2024, 3, 31));
    pds::setDec(altriDati.data(), ab::AB_IMPONIBILI_ENTI, dec("800"));
    pds::setDec(altriDati.data(), ab::AB_IMPONIBILE_PARTE_COLLABORATORE, dec("800"));
    pds::setDec(altriDati.data(), ab::AB_CONTRIBUTO_B_COLLABORATORE, dec("50"));
    pds::setDec(altriDati.data(), ab::AB_CONTRIBUTO_C_COLLABORATORE, dec("30"));
    // beyond the base part's 80
    pds::setDec(altriDati.data(), ab::AB_IMPORTO_RECUPERO_L701, dec("90"));
    pds::setDec(altriDati.data(), ab::AB_IMPONIBILE_PARTE_COLLABORATORE, dec("800"), 1);
    pds::setDec(altriDati.data(), ab::AB_CONTRIBUTO_B_COLLABORATORE, dec("20"), 1);
    const std::string modello = modelloDettaglio();
    // The same call twice. The employee's second slot joined the existing row; here the second
    // call adds another one.
    for (int volta = 0; volta < 2; ++volta)
        sbScriviDettaglioEnpalsCollaboratore(parametri.data(), azienda.data(), collaboratore.data(),
                                             busta.data(), altriDati.data(), voci.data(), 0,
                                             chiave.data(), modello.data());
    const auto righe = prova::tutti(EXENPDET);
    ASSERT_EQ(righe.size(), 2u);  // every payslip its own row
    const char* r = righe[0].data();
    EXPECT_EQ(pds::intero(righe[1].data(), ex::EXE_PROGRESSIVO_2), 2);
    EXPECT_EQ(std::string(pds::testo(r, ex::EXE_CODICE)), "CO");
    EXPECT_EQ(pds::testo(r, ex::EXE_TIPO_CONTRIBUZIONE), "3");
    // The contract code is put into a field that other tests read as an integer, so the raw bytes
    // are compared.
    EXPECT_EQ(std::string(pds::posto(r, ex::EXE_QUALIFICA), ex::EXE_QUALIFICA.lunghezza), "Q1");
    EXPECT_EQ(pds::intero(r, ex::EXE_GIORNI), 10);
    EXPECT_EQ(importo(r, ex::EXE_IMPONIBILE), "800.00");
    EXPECT_EQ(importo(r, ex::EXE_CONBASE), "0.00");
    EXPECT_EQ(importo(r, ex::EXE_CONAGG), "10.00");  // 20 less the 10 beyond the base part
    EXPECT_EQ(importo(r, ex::EXE_AGEVOLAZIONE), "90.00");
    // The payslip starts on 15 February, but the row cannot begin before the declaration month.
    EXPECT_EQ(pds::intero(r, ex::EXE_INIZIO), giorno(2024, 3, 1));
    // The termination on 20 March comes before the payslip's 31 March and closes the period.
    EXPECT_EQ(pds::intero(r, ex::EXE_FINE), giorno(2024, 3, 20));
}

TEST_F(EventiRigheEnpals, ArchiviMancantiSegnalati) {
    // Another company has neither payslips nor detail rows: each failure is shown, nothing added.
    pds::setIntero(azienda.data(), dt::DT_DITTA, 2);
    // The expectations follow the order of the calls: collecting the events, checking for sickness
    // payslips, writing the event rows.
    prompt.atteso(base::GenereMessaggio::Errore, "in apertura archivio: /usr/pag/0002/buste")
        .atteso(base::GenereMessaggio::Errore, "in apertura archivio: /usr/pag/0002/buste")
        .atteso(base::GenereMessaggio::Errore, "in apertura archivio:");
    sbRaccogliEventiMalattia(azienda.data(), dipendente.data(), busta.data(), tabella.data(),
                             chiave.data());
    // -1 tells a failed opening apart from the 0 of a month without sickness payslips.
    EXPECT_EQ(fnBustaConEventiMalattia(azienda.data(), busta.data()), -1);
    // An event is needed here, otherwise the writing would have nothing to do and would not show
    // its failure.
    pds::setTesto(tabella.data(), vs::VS_CODICE, "IM");
    const std::string modello = modelloDettaglio();
    sbScriviDettagliEventi(parametri.data(), azienda.data(), dipendente.data(), chiave.data(),
                           modello.data(), tabella.data());
    // All three expected messages were shown, so none of the failures passed in silence.
    EXPECT_TRUE(prompt.esaurito());
    EXPECT_EQ(codiceVoce(0), "IM");  // the event stays for a later run
    // The failed collection added no event either: the entry after the one set by hand is free.
    EXPECT_EQ(fnIsVoceSpettacoloLibera(riga(1)), 1);
}

}  // namespace
}  // namespace kal::filing
