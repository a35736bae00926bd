// The building workers' fund: the contributions of an amount over the fund table's items, the
// amount raised by the fund and the accruals of an absence day.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "filing_engine/calendar/calendario_dipendente.hpp"
#include "filing_engine/calendar/contributi_cassa_edile.hpp"
#include "filing_engine/calendar/maggiorazione_cassa_edile.hpp"
#include "filing_engine/calendar/ratei_cassa_edile.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/tabcae.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/labor/tabella_cassa_edile.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/busta_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using core::Dec;
using kal::testing::CostruttoreRecord;
namespace tc = pds::tabcae;

// The employee, his calendar, the building fund, the company, the year and the qualification
// of the fixtures.
constexpr struct {
    int dipendente;
    int calendario;
    int fondo;
    int ditta;
    int anno;
    int qualifica;
} PROVA{7, 2, 3, 1, 2024, 12};
// Five codes of four characters, 20 in all. The employee's record and the items of fisso share
// this text, so those items match him, while an item naming "ALTRA" does not.
constexpr const char* CATEGORIE = "CAT1CAT2CAT3CAT4CAT5";

using testing::dec;

// One item of the fund table, by field number.
struct Voce {
    // The 2024 cases go by tipo alone. In the 2020 cases tipo governs the company's rate and
    // tipo22 the worker's, which is why some items there have tipo 'X' and tipo22 'P'.
    char tipo = ' ', tipo22 = ' ';
    // In the 2024 cases field 17 switches the item on, and an item with only field 18 gives 0.00.
    // In the 2020 cases field 17 goes with the company's rate and field 18 with the worker's.
    char abilita17 = '0', abilita18 = '0';
    const char* aliquota1 = "0";  // company rate (second part)
    const char* aliquota2 = "0";  // worker rate (first part)
    // Fields 29 and 30 stand in for aliquota1 and aliquota2 when scelta25 is '1' and the payslip's
    // mode calls for the alternative.
    const char* alternativa29 = "0";
    const char* alternativa30 = "0";
    char scelta25 = '0';
    char unita23 = ' ', unita24 = ' ';
    char tutti37 = '0';
    // Read by the old calculation in selector mode 1: a '0' in selettore4 makes the worker's part
    // look for the payslip's selected amounts instead of the amount passed in.
    char selettore3 = ' ', selettore4 = ' ';
    const char* categorie = "";
};

// Writes the item at index i, counted from 0, into the raw table record. Each field of Voce is
// stored, defaults included, so writing an index again replaces what these fields held before.
void scriviVoce(std::string& tabella, int i, const Voce& v) {
    auto posto = [&](int campo) { return labor::svc5::getSpzVersamentiTabCE_W32(i, campo); };
    // Padded first and cut afterwards, so text of any length gives exactly 25 characters: "ALTRA"
    // becomes itself and 20 blanks. Replacing 25 characters with 25 keeps the record's length, and
    // so the offsets of the other fields.
    const std::string categorie = std::string(v.categorie) + std::string(25, ' ');
    tabella.replace(posto(0), 25, categorie.substr(0, 25));
    // Rates and amounts are stored as 7-byte decimals, whereas the fields in the loop after this
    // one are single characters.
    for (auto [campo, valore] : {std::pair{1, v.aliquota1},
                                 {2, v.aliquota2},
                                 {29, v.alternativa29},
                                 {30, v.alternativa30}})
        dec(valore).salva(tabella.data() + posto(campo), 7);
    for (auto [campo, valore] : {std::pair{21, v.tipo},
                                 {22, v.tipo22},
                                 {17, v.abilita17},
                                 {18, v.abilita18},
                                 {25, v.scelta25},
                                 {23, v.unita23},
                                 {24, v.unita24},
                                 {37, v.tutti37},
                                 {3, v.selettore3},
                                 {4, v.selettore4}})
        tabella[posto(campo)] = valore;
}

// A percentage item of the worker's part (field 17 enabled): the worker's rate, and the
// company's when given.
Voce percentuale(const char* lavoratore, const char* azienda = "0") {
    // Type 'P' adds both rates: "2" and "3" on 1,000 give 50.00. The company's rate defaults to
    // "0", so that the worker's rate alone shows in the result.
    return {.tipo = 'P', .abilita17 = '1', .aliquota1 = azienda, .aliquota2 = lavoratore};
}

// The item with an alternative worker's rate (field 30), chosen by field 25.
Voce conAlternativa(Voce voce, const char* alternativa) {
    // Works on a copy, so the item passed in keeps its own settings. Only the worker's alternative
    // is set; the company's stays "0".
    voce.alternativa30 = alternativa;
    voce.scelta25 = '1';
    return voce;
}

// A fixed amount of the worker's part an hour ('H') or a day ('G'), for the categories named
// (the employee's own unless told).
Voce fisso(const char* importo, char unita, const char* categorie = CATEGORIE) {
    return {.tipo = 'F',
            .abilita17 = '1',
            .aliquota2 = importo,
            .unita23 = unita,
            .categorie = categorie};
}

// The item for every category, whatever categories it names (field 37).
Voce ogniCategoria(Voce voce) {
    voce.tutti37 = '1';
    return voce;
}

// Holds the company, employee, payslip and fund table records in memory, and the archives under a
// temporary root. The contributions take the fund table from memory through contributi();
// calendar, qualification and company element come from the archives, so a test must add those
// records before it calls.
class CassaEdile : public ::testing::Test {
  protected:
    CassaEdile() {
        radice_.cartellaDati("/usr/pag/base");
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        // Created empty. Apart from the calendar, added below, each test adds the records it
        // needs, and a missing one is itself a case: without a caeazi record the local item gives
        // nothing.
        for (const char* a : {"calenda", "tabcae", "tabqu", "caeazi"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/base/") + a);
        // June 2024 of the default calendar: 25 days, 200 theoretical hours of 8.
        std::string calendario(LUNGHEZZA_CALENDARIO, '\0');
        sbCreaCalendarioPredefinito(2024, PROVA.calendario, 0, 0, calendario.data());
        kal::testing::aggiungiRecord("/usr/pag/base/calenda", calendario);
        ditta_ = CostruttoreRecord("ditte").intero("DT_DITTA", PROVA.ditta).dati();
        pds::setTesto(ditta_.data(), pds::ditte::DT_CONTRIBUTI_ENTI_BASE_PROPRIA, "N");
        dipendente_ = CostruttoreRecord("dip")
                          .testo("DIP_TIPO", "A")
                          .intero("DIP_NUMERO", PROVA.dipendente)
                          .intero("DIP_ANNO", PROVA.anno)
                          .intero("DIP_CODICE_ORARIO", PROVA.calendario)
                          .decimale("DIP_ORE_GIORNALIERE", "8")
                          .testo("DIP_CATEGORIE_CASSA_EDILE", CATEGORIE)
                          .dati();
        // The threshold of 199 is just under the calendar's 200 theoretical hours, so mode '3'
        // counts as above it unless a test raises the threshold.
        tabella_ = CostruttoreRecord("tabcae")
                       .testo("TCE_TIPO", "2")
                       .intero("TCE_CODICE", PROVA.fondo)
                       .decimale("TCE_SOGLIA_ORE", "199")
                       .dati();
        busta(2024, ' ');
    }

    // Builds the payslip anew for month 6, so a qualification set earlier is lost; call
    // qualifica() after this. The year picks the calculation: 2020 exercises the old one, 2024 the
    // current one.
    void busta(int anno, char modo) {
        busta_ = kal::testing::busta(anno, PROVA.dipendente, 6, 'B', 0);
        pds::setIntero(busta_.data(), pds::buste::BU_CODICE_CASSA_EDILE, PROVA.fondo);
        pds::setTesto(busta_.data(), pds::buste::BU_MODO_CASSA_EDILE, std::string(1, modo));
    }

    // The payslip carries just the code; the class is found through the tabqu record with the same
    // code, so both have to be set.
    void qualifica(const char* classe) {
        pds::setIntero(busta_.data(), pds::buste::BU_QUALIFICA, PROVA.qualifica);
        kal::testing::aggiungiRecord("/usr/pag/base/tabqu",
                                     CostruttoreRecord("tabqu")
                                         .testo("TQ_TIPO", "2")
                                         .intero("TQ_CODICE", PROVA.qualifica)
                                         .testo("TQ_70", classe)
                                         .dati());
    }

    // Enables the territorial element for this company and this fund together, the pair of codes
    // that the local item depends on.
    void elementoAttivo() {
        kal::testing::aggiungiRecord("/usr/pag/base/caeazi", CostruttoreRecord("caeazi")
                                                                 .intero("CZ_DITTA", PROVA.ditta)
                                                                 .intero("CZ_TABELLA", PROVA.fondo)
                                                                 .testo("CZ_ATTIVO", "S")
                                                                 .dati());
    }

    // Runs the calculation on the fixed amounts 1,000, 160 hours and divisor 8, that is 160 / 8 =
    // 20 days. The result comes back as text with two decimals, and the return code through esito
    // when one is given.
    std::string contributi(char parte, int modoSelettore = 0, int* esito = nullptr) {
        char importo[7], ore[7], divisore[7], risultato[7];
        dec("1000").salva(importo, 7);
        dec("160").salva(ore, 7);
        dec("8").salva(divisore, 7);
        // Preset to 99 so that an expected "0.00" proves the function wrote a zero, and did not
        // merely leave the field alone.
        Dec::daIntero(99).salva(risultato, 7);
        const int rc = fnContributiCassaEdileImporto(
            ditta_.data(), dipendente_.data(), busta_.data(), tabella_.data(), importo, risultato,
            ore, divisore, parte, modoSelettore);
        if (esito != nullptr) *esito = rc;
        return Dec::carica(risultato, 7).testo(2);
    }

    // Declared first, so the temporary root is built before the records and destroyed after them.
    kal::testing::RadiceTemporanea radice_;
    std::string ditta_, dipendente_, busta_, tabella_;
};

// The contributions of 1,000 with 160 hours and a divisor of 8 (20 days), one case per rule.
TEST_F(CassaEdile, ContributiDelleVoci) {
    // An hourly 0.5 gives 0.5 x 160 = 80.00, doubled to 160.00 for part 'P'. A daily 10 gives 10 x
    // 20 = 200.00, and a daily 1 adds 20.00; had the first item turned the 160 hours into 20 days,
    // the second would add only 2.50. In mode 'X' the second item uses neither its 5 nor its 1 but
    // the 2 % loaded for the first, so 20.00 + 20.00 = 40.00.
    struct Caso {
        const char* nome;
        int anno;
        char modo;
        std::vector<Voce> voci;
        char parte;
        const char* atteso;
    } casi[] = {
        {"percentuale, parte del lavoratore", 2024, ' ', {percentuale("2")}, 'P', "20.00"},
        {"percentuale, le due parti", 2024, ' ', {percentuale("2", "3")}, 'R', "50.00"},
        {"parte non abilitata",
         2024,
         ' ',
         {{.tipo = 'P', .abilita18 = '1', .aliquota1 = "3", .aliquota2 = "2"}},
         'P',
         "0.00"},
        {"fisso orario della categoria, raddoppiato per P",
         2024,
         ' ',
         {fisso("0.5", 'H')},
         'P',
         "160.00"},
        {"fisso orario della categoria, parte R", 2024, ' ', {fisso("0.5", 'H')}, 'R', "80.00"},
        {"fisso giornaliero", 2024, ' ', {fisso("10", 'G')}, 'R', "200.00"},
        {"due voci giornaliere: le ore restano quelle date",
         2024,
         ' ',
         {fisso("10", 'G'), fisso("1", 'G')},
         'R',
         "220.00"},
        {"altra categoria", 2024, ' ', {fisso("0.5", 'H', "ALTRA")}, 'R', "0.00"},
        {"ogni categoria", 2024, ' ', {ogniCategoria(fisso("0.5", 'H', "ALTRA"))}, 'R', "80.00"},
        {"modo 2: l'aliquota alternativa",
         2024,
         '2',
         {conAlternativa(percentuale("2"), "4")},
         'P',
         "40.00"},
        {"modo 3 oltre la soglia: l'aliquota propria",
         2024,
         '3',
         {conAlternativa(percentuale("2"), "4")},
         'P',
         "20.00"},
        {"altro modo: l'aliquota presa prima",
         2024,
         'X',
         {percentuale("2"), conAlternativa(percentuale("5"), "1")},
         'P',
         "40.00"},
        {"vecchio calcolo: parte del lavoratore dal campo 18",
         2020,
         ' ',
         {{.tipo = 'X', .tipo22 = 'P', .abilita18 = '1', .aliquota2 = "2"}},
         'P',
         "20.00"},
        {"vecchio calcolo: tipo P della parte dell'azienda",
         2020,
         ' ',
         {percentuale("0", "3")},
         'P',
         "30.00"},
        {"vecchio calcolo: tipo G della parte dell'azienda per categoria",
         2020,
         ' ',
         {{.tipo = 'G',
           .abilita17 = '1',
           .aliquota1 = "1",
           .unita23 = 'H',
           .categorie = CATEGORIE}},
         'R',
         "160.00"},
        {"tipo L senza elemento territoriale",
         2024,
         ' ',
         {{.tipo = 'L', .abilita17 = '1', .aliquota2 = "0.5", .unita23 = 'H', .tutti37 = '1'}},
         'R',
         "0.00"},
    };
    for (const Caso& c : casi) {
        busta(c.anno, c.modo);
        // The table starts afresh for each case. Otherwise the second item of a two-item case
        // would remain and add its amount to the one-item cases that follow.
        tabella_ = CostruttoreRecord("tabcae")
                       .testo("TCE_TIPO", "2")
                       .intero("TCE_CODICE", PROVA.fondo)
                       .decimale("TCE_SOGLIA_ORE", "199")
                       .dati();
        for (std::size_t i = 0; i < c.voci.size(); ++i)
            scriviVoce(tabella_, static_cast<int>(i), c.voci[i]);
        int esito = -1;
        EXPECT_EQ(contributi(c.parte, 0, &esito), c.atteso) << c.nome;
        // A total of zero is still a completed calculation, so the cases expecting "0.00" must
        // return the same code as the others.
        EXPECT_EQ(esito, CONTRIBUTI_CASSA_EDILE_CALCOLATI) << c.nome;
    }
}

TEST_F(CassaEdile, SogliaOreRaggiuntaPrendeLAlternativa) {
    // 200 theoretical hours against a threshold of 200: not above it.
    busta(2024, '3');
    pds::setDec(tabella_.data(), tc::TCE_SOGLIA_ORE, dec("200"));
    scriviVoce(tabella_, 0,
               {.tipo = 'P',
                .abilita17 = '1',
                .aliquota1 = "1",
                .aliquota2 = "2",
                .alternativa29 = "3",
                .alternativa30 = "4",
                .scelta25 = '1'});
    // Both alternatives replace the item's own rates: 3 % + 4 % of 1,000 is 70.00, where the own
    // rates would give 10.00 + 20.00 = 30.00.
    EXPECT_EQ(contributi('P'), "70.00");
}

TEST_F(CassaEdile, ElementoTerritorialeEQualifica) {
    // On 1,000 with 160 hours the regional item is worth 10.00, the apprentices' 20.00 and the
    // local one 0.5 x 160 = 80.00. The amounts differ, so each total below tells which items were
    // counted.
    const Voce regionale{.tipo = 'R', .abilita17 = '1', .aliquota2 = "1"};
    const Voce apprendisti{.tipo = 'G', .abilita17 = '1', .aliquota2 = "2"};
    const Voce locale{
        .tipo = 'L', .abilita17 = '1', .aliquota2 = "0.5", .unita23 = 'H', .tutti37 = '1'};
    scriviVoce(tabella_, 0, regionale);
    scriviVoce(tabella_, 1, apprendisti);
    scriviVoce(tabella_, 2, locale);
    // Without a qualification the regional and apprentices' items count; the local one needs
    // the company's enabled element.
    EXPECT_EQ(contributi('R'), "30.00");
    // With class "B1" the apprentices' item drops out, and the regional one does too while the
    // company has no enabled element.
    qualifica("B1");
    EXPECT_EQ(contributi('R'), "0.00");
    // The steps build on each other: the qualification stays in place, so the enabled element
    // brings back the regional item and lets in the local one, but not the apprentices'.
    elementoAttivo();
    EXPECT_EQ(contributi('R'), "90.00") << "regional 10 + local 80, apprentices still out";
}

TEST_F(CassaEdile, VecchioCalcoloConImportiSelezionati) {
    busta(2020, ' ');
    // Item 0 is worth 2 % = 20.00 and item 1 is worth 10.00. They differ in their selector too:
    // only item 0 has '0' in field 4.
    scriviVoce(tabella_, 0,
               {.tipo = 'X', .tipo22 = 'P', .abilita18 = '1', .aliquota2 = "2", .selettore4 = '0'});
    scriviVoce(tabella_, 1, {.tipo = 'X', .tipo22 = 'P', .abilita18 = '1', .aliquota2 = "1"});
    int esito = -1;
    // Mode 0 takes the amount; mode 1 would take the payslip's selected amounts for item 0.
    EXPECT_EQ(contributi('P', 0, &esito), "30.00");
    EXPECT_EQ(esito, CONTRIBUTI_CASSA_EDILE_CALCOLATI);
    // Item 0 finds no selected amounts and adds nothing, while item 1, with a blank selector,
    // still uses the amount passed in. The return code reports the missing selection although a
    // partial total is given.
    EXPECT_EQ(contributi('P', 1, &esito), "10.00");
    EXPECT_EQ(esito, CONTRIBUTI_CASSA_EDILE_SENZA_SELEZIONE);
}

// Here the fund table is not passed in but found in the tabcae archive through the payslip's fund
// code. A change to tabella_ therefore counts only if made before the record is added.
class MaggiorazioneCassaEdile : public CassaEdile {
  protected:
    // The fund's two records: percentage 10 + 5, contributions counted; one item of 2 %.
    void tabelle(const char* aggiuntivaSecondo, char maggiorazione = 'S') {
        // Only item 0 is written, so an item a test has put at another index is stored along with
        // it.
        scriviVoce(tabella_, 0, {.tipo = 'P', .abilita17 = '1', .aliquota2 = "2"});
        pds::setLettera(tabella_, tc::TCE_MAGGIORAZIONE, maggiorazione);
        pds::setDec(tabella_.data(), tc::TCE_PERC_GRATIFICA, dec("10"));
        pds::setDec(tabella_.data(), tc::TCE_PERC_AGGIUNTIVA, dec("5"));
        kal::testing::aggiungiRecord("/usr/pag/base/tabcae", tabella_);
        kal::testing::aggiungiRecord("/usr/pag/base/tabcae",
                                     CostruttoreRecord("tabcae")
                                         .testo("TCE_TIPO", "3")
                                         .intero("TCE_CODICE", PROVA.fondo)
                                         .decimale("TCE3_PERC_AGGIUNTIVA", aggiuntivaSecondo)
                                         .dati());
    }

    // The function raises the amount in place, so campo is both input and result; when it
    // declines, the text returned is the starting amount.
    std::string maggiorato(const char* importo, int* esito = nullptr) {
        char campo[7];
        dec(importo).salva(campo, 7);
        const int rc = fnMaggiorazioneCassaEdile(ditta_.data(), busta_.data(), dipendente_.data(),
                                                 campo, nullptr, nullptr, 'P', 1);
        if (esito != nullptr) *esito = rc;
        return Dec::carica(campo, 7).testo(2);
    }
};

TEST_F(MaggiorazioneCassaEdile, PercentualeEContributi) {
    // In the first case 15 % of 1,000 is 150.00, and the 2 % contributions of 20.00 add 15 % of
    // themselves, 3.00, not the 20.00. In the second, 10 % + 4 % gives 1,140.00, and the
    // contributions add the same 3.00.
    struct Caso {
        const char* aggiuntivaSecondo;
        char maggiorazione;
        const char* atteso;
    } casi[] = {
        {"0", 'S', "1153.00"},  // 1,000 + 15 % + 20 x 15 %
        {"4", 'S', "1143.00"},  // the second record's percentage replaces the 5
        {"0", 'N', "1150.00"},  // the contributions do not count
    };
    for (const Caso& c : casi) {
        // The archive is created again for each case, because tabelle() adds both records every
        // time and would otherwise leave those of the previous case beside them.
        kal::testing::creaArchivio("tabcae", "/usr/pag/base/tabcae");
        tabelle(c.aggiuntivaSecondo, c.maggiorazione);
        int esito = -1;
        EXPECT_EQ(maggiorato("1000", &esito), c.atteso) << c.aggiuntivaSecondo << c.maggiorazione;
        EXPECT_EQ(esito, 0);
    }
}

TEST_F(MaggiorazioneCassaEdile, SenzaFondoOTabellaIncompleta) {
    int esito = -1;
    // Only the main record.
    kal::testing::aggiungiRecord("/usr/pag/base/tabcae", tabella_);
    // The fund needs its type "3" record as well as the main one. Without it the call returns 1
    // and the amount stays as it was.
    EXPECT_EQ(maggiorato("1000", &esito), "1000.00");
    EXPECT_EQ(esito, 1);
    // The main record is still in the archive, but fund code 0 means that the employee has no
    // fund, with the same outcome.
    pds::setIntero(busta_.data(), pds::buste::BU_CODICE_CASSA_EDILE, 0);
    EXPECT_EQ(maggiorato("1000", &esito), "1000.00");
    EXPECT_EQ(esito, 1);
}

TEST_F(MaggiorazioneCassaEdile, RateiDelLavoratoreEdile) {
    // A fixed hourly item adds nothing: the event's amounts come without hours.
    scriviVoce(tabella_, 1,
               {.tipo = 'F', .abilita17 = '1', .aliquota2 = "1", .unita23 = 'H', .tutti37 = '1'});
    // Comes after the fixed item, since this call stores tabella_ in the archive; an item written
    // later would not be seen.
    tabelle("0");
    char primo[7], secondo[7];
    dec("100").salva(primo, 7);
    dec("200").salva(secondo, 7);
    // Whatever the event's state and kinds.
    sbRateiEventoCassaEdile(dipendente_.data(), busta_.data(), ditta_.data(), 0, 0, '2', primo,
                            secondo);
    // Each amount is raised on its own: 100 + 15.00 + 15 % of the 2.00 contributions gives 115.30,
    // and 200 gives twice that. State '2' with no kind would leave the amounts unchanged for an
    // employee without a fund.
    EXPECT_EQ(Dec::carica(primo, 7).testo(2), "115.30");
    EXPECT_EQ(Dec::carica(secondo, 7).testo(2), "230.60");
}

TEST_F(CassaEdile, RateiDelleMensilitaAggiuntive) {
    // Without a building fund the accruals come from the additional months' pay, not from the
    // fund's percentages.
    pds::setIntero(busta_.data(), pds::buste::BU_CODICE_CASSA_EDILE, 0);
    // Each additional month adds a twelfth: 1200 / 12 = 100.00, so both give 1400.00 and one gives
    // 1300.00. This needs state '1' and exactly one kind bit over the low and high words together,
    // and that kind must carry accruals; otherwise the amount stays at 1200.00.
    struct Caso {
        char stato;
        uint32_t bassi, alti;
        bool tredicesima, quattordicesima;
        const char* atteso;
    } casi[] = {
        {'1', 0x20000, 0, true, true, "1400.00"},
        {'1', 0x4000000, 0, true, false, "1300.00"},
        {'1', 0, 2, false, true, "1300.00"},
        {'1', 0, 0, true, true, "1200.00"},                  // no kind
        {'1', 0x20000 | 0x40000, 0, true, true, "1200.00"},  // two kinds
        {'1', 0x20000, 1, true, true, "1200.00"},            // low and high
        {'1', 0x80000, 0, true, true, "1200.00"},            // a kind without accruals
        {'2', 0x20000, 0, true, true, "1200.00"},            // an event not paid
    };
    for (const Caso& c : casi) {
        // Company and employee get the same flag, so the cases hold whichever of the two records
        // decides.
        const char tredicesima = c.tredicesima ? 'S' : 'N';
        const char quattordicesima = c.quattordicesima ? 'S' : 'N';
        *pds::posto(ditta_.data(), pds::ditte::DT_TREDICESIMA) = tredicesima;
        *pds::posto(dipendente_.data(), pds::dip::DIP_TREDICESIMA) = tredicesima;
        *pds::posto(ditta_.data(), pds::ditte::DT_QUATTORDICESIMA) = quattordicesima;
        *pds::posto(dipendente_.data(), pds::dip::DIP_QUATTORDICESIMA) = quattordicesima;
        char primo[7], secondo[7];
        dec("1200").salva(primo, 7);
        dec("600").salva(secondo, 7);
        sbRateiEventoCassaEdile(dipendente_.data(), busta_.data(), ditta_.data(), c.bassi, c.alti,
                                c.stato, primo, secondo);
        EXPECT_EQ(Dec::carica(primo, 7).testo(2), c.atteso) << c.stato << " " << c.bassi;
        // The second amount starts as half of the first and must grow in the same proportion: 600
        // becomes 700.00 when 1200 becomes 1400.00. Adding it to itself compares exactly, with no
        // division to round.
        EXPECT_EQ(Dec::carica(secondo, 7) + Dec::carica(secondo, 7), Dec::carica(primo, 7));
    }
}

}  // namespace
}  // namespace kal::filing
