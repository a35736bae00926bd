// The "CF03" recovery of a reference year: the pay items of the year that bear the treasury-fund
// contribution, the window of later payslips that makes it due, and the ceiling.

#include <gtest/gtest.h>

#include <string>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/tfr_funds/tesoreria_cf03.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/campi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using kal::testing::CostruttoreRecord;

using testing::impostaDecimale;

// Amounts are compared as text with two decimals, so an expected value has to be written "25.00"
// and not "25".
std::string testo(core::Dec d) {
    return d.testo(2);
}

// Builds a one-employee payroll in a temporary root. The three helpers append records to the
// archives: dipendente the employee, voce an item definition, busta a payslip with its two
// companion records. The calculation then receives the company and the employee as raw buffers.
// The records are tied together by employee number 7 and by the item code, which must be the same
// in voce and busta.
class RecuperoCF03 : public ::testing::Test {
  protected:
    void SetUp() override {
        radice_.cartellaDati("/usr/pag/0001");
        radice_.cartellaDati("/usr/pag/base");
        for (const char* a : {"dip", "buste", "cbuste", "abuste"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        kal::testing::creaArchivio("causa", "/usr/pag/base/causa");
        // A fatal failure here also keeps the test body from running, so no calculation starts
        // without the company's folder selected.
        ASSERT_EQ(fnCambiaCartellaAzienda(1, "pag"), 0);
        pds::setTesto(azienda_.data(), pds::ditte::DT_FONDO_TESORERIA, "S");
    }

    void dipendente(int anno, const char* massimale) {
        std::string d = CostruttoreRecord("dip")
                            .testo("DIP_TIPO", "A")
                            .intero("DIP_NUMERO", 7)
                            .intero("DIP_ANNO", anno)
                            .dati();
        impostaDecimale(d, pds::dip::DIP_MASSIMALE_CF03, massimale);
        pds::setTesto(d.data(), pds::dip::DIP_TESORERIA, "S");
        kal::testing::aggiungiRecord("/usr/pag/0001/dip", d);
        // The calculation takes the employee from this copy, so dipendente must run before it;
        // until then corrente_ is empty.
        corrente_ = d;
    }
    // With kind 'A' the item's amount is expected in importiTipoA; with quota '0' the item is left
    // out of the totals.
    void voce(int codice, char genere, char quota) {
        const std::string c = CostruttoreRecord("causa")
                                  .testo("CA_TIPO", " ")
                                  .intero("CA_CODICE", codice)
                                  .testo("CA_GENERE_ASSOGGETTAMENTO", std::string(1, genere))
                                  .testo("CA_ASSOGGETTATA", std::string(1, quota))
                                  .dati();
        kal::testing::aggiungiRecord("/usr/pag/base/causa", c);
    }
    // A base payslip with its pay items (code, amount) and other data (with the recovery amount).
    void busta(int anno, int mese, const char* contributo, const char* imponibile,
               std::vector<std::pair<int, const char*>> voci, const char* recupero = "0") {
        std::string b = CostruttoreRecord("buste")
                            .testo("BU_TIPO", "B")
                            .intero("BU_ANNO", anno)
                            .intero("BU_DIPENDENTE", 7)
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
        // The letter is set after the key copy, so the copy can't overwrite it.
        pds::setTesto(c.data(), pds::cbuste::CB_TIPO, "C");
        // Item i fills occurrence i of both the code and the amount; the shared index is what
        // pairs them. An empty list still produces a record, without items.
        for (std::size_t i = 0; i < voci.size(); ++i) {
            const int k = static_cast<int>(i);
            pds::setIntero(c.data(), pds::cbuste::CB_CODICE, voci[i].first, k);
            impostaDecimale(c, pds::cbuste::CB_IMPORTO, voci[i].second, k);
        }
        kal::testing::aggiungiRecord("/usr/pag/0001/cbuste", c);
        std::string a = CostruttoreRecord("abuste").dati();
        a.replace(0, 10, b, 0, 10);
        pds::setTesto(a.data(), pds::abuste::AB_TIPO, "D");
        impostaDecimale(a, pds::abuste::AB_RECUPERO_CF03_1, recupero);
        kal::testing::aggiungiRecord("/usr/pag/0001/abuste", a);
    }

    // Declared first, so it is destroyed last and the folders outlive the other members.
    kal::testing::RadiceTemporanea radice_{true};
    kal::testing::PromptScriptato prompt_;
    std::string azienda_ = std::string(2048, ' ');
    std::string corrente_;
};

// March 2022 bears 50 of fund contribution on 2,000 of pay: a rate of 2.50 % on its selected
// items. The recovery is due when a payslip of September to December 2023 says so.
TEST_F(RecuperoCF03, VociDellAnnoFinestraEMassimale) {
    struct Caso {
        const char* descrizione;
        // The ceiling limits the pay on which the recovery is computed; "0" is expected to give no
        // recovery at all, not an unlimited one.
        const char* massimale;
        // Decides whether the October 2023 payslip carries a recovery amount of 1 or 0.
        bool finestra;
        char quota;  // byte 93 of the item's definition
        // The items before the ceiling is applied: with a ceiling of 500 it stays 1000.00.
        const char* totaleVoci;
        // The rate is 50 / 2000 = 2.50 %, so 1000 of items give 25.00. With a ceiling of 500 only
        // half of them count: 25.00 x 500 / 1000 = 12.50.
        const char* recupero;
    } casi[] = {
        {"recovery due", "5000", true, '1', "1000.00", "25.00"},
        {"items above the ceiling are scaled", "500", true, '1', "1000.00", "12.50"},
        {"no later payslip asks for it", "5000", false, '1', "0.00", "0.00"},
        {"no ceiling", "0", true, '1', "0.00", "0.00"},
        {"item outside the severance pay", "5000", true, '0', "0.00", "0.00"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.descrizione);
        // Every row appends the same employee, item and payslip keys, so the archives are created
        // again before each one.
        for (const char* a : {"dip", "buste", "cbuste", "abuste"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        kal::testing::creaArchivio("causa", "/usr/pag/base/causa");
        dipendente(2022, c.massimale);
        voce(7, 'A', c.quota);
        busta(2022, 3, "50", "2000", {{7, "1000"}});
        // The later payslip is present in every row and only its amount changes, so the row
        // without recovery tests the amount and not a missing record.
        busta(2023, 10, "0", "0", {}, c.finestra ? "1" : "0");
        RiepilogoCF03 r;
        sbCalcolaRiepilogoCF03(nullptr, azienda_.data(), corrente_.data(), 2022, &r);
        EXPECT_EQ(testo(r.totaleVoci), c.totaleVoci);
        EXPECT_EQ(testo(r.totaleDaRecuperare), c.recupero);
        // The monthly details are checked only in the rows that expect a recovery.
        if (std::string(c.recupero) != "0.00") {
            // Months count from zero, so index 2 is March. The value holds for the 500 ceiling
            // too, because the monthly amount is not scaled.
            EXPECT_EQ(testo(r.importiTipoA[2]), "1000.00");
            EXPECT_EQ(testo(r.aliquote[2]), "2.50");
            EXPECT_EQ(r.numeroBuste[2], 1);
            EXPECT_TRUE(r.recuperoAttivo);
        }
    }
}

}  // namespace
}  // namespace kal::filing
