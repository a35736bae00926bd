// The CF03 payment-detail print: the workers printed, their record of the year and the order of
// the report's callbacks, recorded.

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/driver/stampe.hpp"
#include "filing_engine/tfr_funds/stampa_cf03.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/core/handle.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/stampa_parametri.hpp"
#include "platform/descriptors/lav/lavdip.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/stampa_cf03.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/campi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using kal::testing::CostruttoreRecord;
using Eventi = std::vector<std::string>;

// Each code is written to the payroll record and to the declaration's record of the same worker,
// and the tests recognise the printed worker by it.
constexpr const char* CF_SETTE = "SETTEMARIO000007";
constexpr const char* CF_OTTO = "OTTOLUIGI0000008";

namespace rc = pds::stampa_cf03;
namespace sp = pds::stampa_parametri;

using testing::importo;
using testing::impostaDecimale;

// The year of the records.
constexpr struct { int anno; } PERIODO{2022};

// The callbacks are plain functions without a context of their own, so they log into globals.
// These survive from one test to the next, and the fixture's constructor empties them.
Eventi eventi;
// Only calls that carry data add an entry here, so the positions differ from those in eventi: the
// first record is the second event when a flush comes before it.
std::vector<std::string> consegnati;
int32_t slot0(char**, int32_t) {
    eventi.push_back("aree");
    return 0;
}
// The number passed by the report becomes part of the event, so "sezione1" and "sezione2" check
// the argument as well as the order.
int32_t slot1(char**, int32_t n) {
    eventi.push_back("sezione" + std::to_string(n));
    return 0;
}
int32_t slot2(char**, int32_t n) {
    eventi.push_back("parte" + std::to_string(n));
    return 0;
}
int32_t slot3(char**, int32_t) {
    eventi.push_back("avanza");
    return 0;
}
// Null data is logged as a flush of the given type and delivers nothing; any other call is logged
// as type and length, for example "record99:2048".
int32_t slot4(char**, const char* dati, int32_t tipo, int32_t lunghezza) {
    if (dati == nullptr) {
        eventi.push_back("svuota" + std::to_string(tipo));
        return 0;
    }
    eventi.push_back("record" + std::to_string(tipo) + ":" + std::to_string(lunghezza));
    // The bytes are copied because the tests read them after the print has returned. The explicit
    // length keeps zero bytes inside the record.
    consegnati.emplace_back(dati, static_cast<std::size_t>(lunghezza));
    return 0;
}
// Registration takes the address of a pointer and not the function itself, so the pointers are
// kept in variables at namespace scope, which stay valid as long as the handles.
CallbackStampa c0 = &slot0, c1 = &slot1, c2 = &slot2, c3 = &slot3;
CallbackRecordStampa c4 = &slot4;

// Prepares the archives, one item definition and the parameter block through which the print finds
// its callbacks. A test adds workers and payslips, may narrow the print to chosen workers, calls
// stampaDitta, and then reads its return value, the event log and the delivered records.
class StampaCF03 : public ::testing::Test {
  protected:
    StampaCF03() : stampa(LUNGHEZZA_STAMPA_PARAMETRI, '\0') {
        eventi.clear();
        consegnati.clear();
        for (const char* c : {"/usr/pag/0001", "/usr/pag/base", "/usr/lav/0001"})
            radice.cartellaDati(c);
        for (const char* a : {"dip", "buste", "cbuste", "abuste"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        kal::testing::creaArchivio("lavdip", "/usr/lav/0001/dip");
        kal::testing::creaArchivio("causa", "/usr/pag/base/causa");
        // An EXPECT, because the ASSERT macros return from the function and can't be used in a
        // constructor.
        EXPECT_EQ(fnCambiaCartellaAzienda(1, "pag"), 0);
        // The one item definition shared by the tests: code 7, kind 'A', quota '1'. Payslip items
        // must use code 7 to be counted.
        std::string c = CostruttoreRecord("causa")
                            .testo("CA_TIPO", " ")
                            .intero("CA_CODICE", 7)
                            .testo("CA_GENERE_ASSOGGETTAMENTO", "A")
                            .testo("CA_ASSOGGETTATA", "1")
                            .dati();
        kal::testing::aggiungiRecord("/usr/pag/base/causa", c);
        // The position in this list is the slot number: the loop below writes handle s into
        // occurrence s of SP_CALLBACK. Changing the order would connect the report to the wrong
        // callbacks.
        handle = {
            core::registraHandle<CallbackStampa>(&c0), core::registraHandle<CallbackStampa>(&c1),
            core::registraHandle<CallbackStampa>(&c2), core::registraHandle<CallbackStampa>(&c3),
            core::registraHandle<CallbackRecordStampa>(&c4)};
        for (int s = 0; s < 5; ++s)
            pds::setIntero(stampa.data(), sp::SP_CALLBACK,
                           static_cast<int32_t>(handle[static_cast<std::size_t>(s)]), s);
        // The options are a record nested in the parameter block, so the PAR_ fields are set from
        // the start of that area and not from the start of the block.
        pds::setIntero(pds::posto(stampa.data(), sp::SP_OPZIONI), pds::parametri::PAR_ANNO,
                       PERIODO.anno);
        pds::setIntero(pds::posto(stampa.data(), sp::SP_OPZIONI), pds::parametri::PAR_AZIENDA, 1);
        // With two companies the tests give no list of workers and the print goes through the
        // company's employees by itself; selezionaLavoratori sets this to 1.
        pds::setIntero(stampa.data(), sp::SP_NUMERO_DITTE, 2);
        pds::setTesto(stampa.data(), sp::SP_CODICE_LAVORO, "CF03");
        pds::setTesto(azienda.data(), pds::ditte::DT_RAGIONE_SOCIALE, "ALFA SRL");
    }
    // Handles are registered for each test, so they are released here and don't pile up over the
    // run.
    ~StampaCF03() override {
        for (uint32_t h : handle)
            core::rilasciaHandle(h);
    }

    // An employee of 2022 with his ceiling, in the payroll and in the declaration's archive.
    static void dipendente(int numero, const char* codiceFiscale, const char* cognome) {
        std::string d = CostruttoreRecord("dip")
                            .testo("DIP_TIPO", "A")
                            .intero("DIP_NUMERO", numero)
                            .intero("DIP_ANNO", PERIODO.anno)
                            .testo("DIP_COGNOME", cognome)
                            .testo("DIP_NOME", "MARIO")
                            .testo("DIP_CODICE_LAVORATORE", codiceFiscale)
                            .dati();
        // Well above the items used in these tests (1000 and 600), so the ceiling never reduces an
        // amount here.
        impostaDecimale(d, pds::dip::DIP_MASSIMALE_CF03, "5000");
        pds::setTesto(d.data(), pds::dip::DIP_TESORERIA, "S");
        kal::testing::aggiungiRecord("/usr/pag/0001/dip", d);
        // The worker's counterpart in the declaration's archive, with the same number and code. A
        // chosen worker who is not found there makes the print return -1.
        std::string l(2048, ' ');
        pds::setTesto(l.data(), pds::lavdip::LV_TIPO, "A");
        pds::setIntero(l.data(), pds::lavdip::LV_NUMERO, numero);
        // The record is filed under year 0, unlike the payroll one, which carries the year of the
        // print.
        pds::setIntero(l.data(), pds::lavdip::LV_ANNO, 0);
        pds::setTesto(l.data(), pds::lavdip::LV_CODICE_LAVORATORE, codiceFiscale);
        kal::testing::aggiungiRecord("/usr/lav/0001/dip", l);
    }
    // A base payslip with its pay items and other data (with the recovery amount).
    static void busta(int numero, int anno, int mese, const char* contributo,
                      const char* imponibile, std::vector<std::pair<int, const char*>> voci,
                      const char* recupero = "0") {
        std::string b = CostruttoreRecord("buste")
                            .testo("BU_TIPO", "B")
                            .intero("BU_ANNO", anno)
                            .intero("BU_DIPENDENTE", numero)
                            .intero("BU_MESE", mese)
                            .testo("BU_GENERE", "B")
                            .intero("BU_NUMERO", 0)
                            .dati();
        impostaDecimale(b, pds::buste::BU_CONTRIBUTO_FONDO, contributo);
        impostaDecimale(b, pds::buste::BU_IMPONIBILE_CONTRIBUTI, imponibile);
        kal::testing::aggiungiRecord("/usr/pag/0001/buste", b);
        std::string c = CostruttoreRecord("cbuste").dati();
        // The payslip's key, with the record's own letter.
        c.replace(0, 10, b, 0, 10);
        // Follows the key copy, so the record keeps its own letter.
        pds::setTesto(c.data(), pds::cbuste::CB_TIPO, "C");
        // Code and amount of an item share one occurrence index, which is what ties them together.
        for (std::size_t i = 0; i < voci.size(); ++i) {
            const int k = static_cast<int>(i);
            pds::setIntero(c.data(), pds::cbuste::CB_CODICE, voci[i].first, k);
            impostaDecimale(c, pds::cbuste::CB_IMPORTO, voci[i].second, k);
        }
        kal::testing::aggiungiRecord("/usr/pag/0001/cbuste", c);
        std::string a = CostruttoreRecord("abuste").dati();
        a.replace(0, 10, b, 0, 10);
        pds::setTesto(a.data(), pds::abuste::AB_TIPO, "D");
        // A value other than zero in a payslip late in the following year makes the recovery due;
        // the default leaves it not due.
        impostaDecimale(a, pds::abuste::AB_RECUPERO_CF03_1, recupero);
        kal::testing::aggiungiRecord("/usr/pag/0001/abuste", a);
    }
    // Worker 7: 1,000 of items in March 2022 at 2.50 %, the recovery due in October 2023.
    static void lavoratoreConRecupero() {
        dipendente(7, CF_SETTE, "SETTE");
        // The rate is 50 / 2000 = 2.50 %, so the 1000 of items give a contribution of 25.00.
        busta(7, 2022, 3, "50", "2000", {{7, "1000"}});
        busta(7, 2023, 10, "0", "0", {}, "1");
    }
    // Passes the choice as the print expects it: a text file with one code per line, its path and
    // the number of codes. Each call replaces the previous choice, because opening the file
    // truncates it.
    void selezionaLavoratori(const std::vector<int>& codici) {
        const std::string lista = radice.home() + "/dipendenti.sel";
        // Closed when the function returns, so the list is on disk before the print opens it.
        std::ofstream file(lista);
        for (int c : codici)
            file << c << "\n";
        // copy adds no terminator; the path ends correctly because the block was created
        // zero-filled and every call writes the same path.
        lista.copy(pds::posto(stampa.data(), sp::SP_LISTA_DIPENDENTI), lista.size());
        pds::setIntero(stampa.data(), sp::SP_NUMERO_DIPENDENTI,
                       static_cast<int32_t>(codici.size()));
        pds::setIntero(stampa.data(), sp::SP_NUMERO_DITTE, 1);
    }
    // The results seen in the tests are 1 when something was printed, 0 when there was nothing to
    // print and -1 when the company was stopped.
    int stampaDitta() {
        return fnStampaDettaglioVersamentoCF03Azienda(stampa.data(), azienda.data());
    }

    // Declared first, so the folders exist before the constructor's body uses them and are removed
    // after the other members.
    kal::testing::RadiceTemporanea radice{true};
    kal::testing::PromptScriptato prompt;
    std::string stampa, azienda = std::string(2048, ' ');
    // Kept so that the destructor can release what the constructor registered.
    std::vector<uint32_t> handle;
};

TEST_F(StampaCF03, IlLavoratoreConIlSuoAnno) {
    lavoratoreConRecupero();
    dipendente(8, CF_OTTO, "OTTO");  // no contribution in the year: not printed
    // One worker of two is printed, and that is enough for a result of 1.
    EXPECT_EQ(stampaDitta(), 1);
    // Three records go out before the "aree" call, and the worker's own record comes between the
    // first and the second section. Only one record appears there, which shows that worker 8 was
    // skipped.
    EXPECT_EQ(eventi, (Eventi{"svuota99", "record99:2048", "record99:2048", "record99:2048", "aree",
                              "sezione1", "record99:2048", "sezione2", "parte1", "avanza"}));
    // The first delivered record describes the company; the flush before it left nothing in
    // consegnati.
    const std::string& ditta = consegnati[0];
    EXPECT_EQ(pds::testo(ditta.data(), rc::R_CODICE_STAMPA), "CF03");
    EXPECT_EQ(pds::intero(ditta.data(), rc::R_AZIENDA), 1);
    EXPECT_EQ(pds::testo(ditta.data(), rc::R_NOME_AZIENDA).substr(0, 8), "ALFA SRL");
    // No record follows the worker's, so the last one delivered is his.
    const std::string& r = consegnati.back();
    EXPECT_EQ(pds::testo(r.data(), rc::R_NOME).substr(0, 11), "SETTE MARIO")
        << "the worker of the record";
    EXPECT_EQ(pds::testo(r.data(), rc::R_CODICE_FISCALE), CF_SETTE);
    EXPECT_EQ(pds::intero(r.data(), rc::R_ANNO), PERIODO.anno);
    EXPECT_EQ(importo(r, rc::R_IMPORTI_TIPO_A, 2), "1000.00") << "March, kind A";
    // Equal to the kind A amount, because the month has no items of another kind.
    EXPECT_EQ(importo(r, rc::R_IMPORTI_TOTALI, 2), "1000.00");
    EXPECT_EQ(importo(r, rc::R_ALIQUOTE_MEDIE, 2), "2.50") << "one payslip: its rate";
    EXPECT_EQ(importo(r, rc::R_ALIQUOTE_MEDIE, 3), "0.00") << "no payslip";
    // 1000.00 x 2.50 % = 25.00; the ceiling of 5000 leaves the 1000.00 base whole.
    EXPECT_EQ(importo(r, rc::R_CONTRIBUTI, 2), "25.00");
    EXPECT_EQ(importo(r, rc::R_IMPONIBILI, 2), "1000.00");
    // March is the only month with a contribution, so the total equals its 25.00.
    EXPECT_EQ(importo(r, rc::R_TOTALE_CONTRIBUTI), "25.00");
}

TEST_F(StampaCF03, NessunContributoNessunaStampa) {
    // An employee with a ceiling and the fund flag but no payslips, so no recovery can arise for
    // him.
    dipendente(8, CF_OTTO, "OTTO");
    EXPECT_EQ(stampaDitta(), 0);
    // Two records go out even when nothing is printed. The third one of a full print is absent, so
    // it depends on there being a worker to print.
    EXPECT_EQ(eventi, (Eventi{"svuota99", "record99:2048", "record99:2048"}))
        << "no slot 0, no sections and no closing part";
}

TEST_F(StampaCF03, ConUnaDittaILavoratoriScelti) {
    lavoratoreConRecupero();
    dipendente(8, CF_OTTO, "OTTO");
    // A different rate from worker 7's, so the two can't be confused: 30 / 1000 = 3 %, and 600 x 3
    // % = 18.00.
    busta(8, 2022, 5, "30", "1000", {{7, "600"}});
    busta(8, 2023, 11, "0", "0", {}, "1");
    // Worker 7 has a recovery due as well and is left out only by this choice.
    selezionaLavoratori({8});
    EXPECT_EQ(stampaDitta(), 1);
    // Read before the next print, because the log is emptied only by the constructor and further
    // calls would add to it.
    EXPECT_EQ(pds::testo(consegnati.back().data(), rc::R_CODICE_FISCALE), CF_OTTO);
    EXPECT_EQ(importo(consegnati.back(), rc::R_TOTALE_CONTRIBUTI), "18.00");
    // A chosen worker missing from the declaration's worker archive stops the company.
    selezionaLavoratori({9});
    EXPECT_EQ(stampaDitta(), -1);
    // Nobody chosen: nothing printed.
    selezionaLavoratori({});
    // An empty list means no worker and not all of them: both employees have a recovery due, yet
    // the result is 0.
    EXPECT_EQ(stampaDitta(), 0);
}

}  // namespace
}  // namespace kal::filing
