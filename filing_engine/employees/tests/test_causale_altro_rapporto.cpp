// An item already paid in the month under another employment of the same worker.

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "filing_engine/archives/tests/chiave_busta_prova.hpp"
#include "filing_engine/employees/causale_altro_rapporto.hpp"
#include "filing_engine/employees/tests/test_anagrafica_supporto.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"

namespace kal::filing {
namespace {

using prova_anagrafica::FixturePaghe;

// Tests the search for an item already paid in the same month under another employment of the same
// worker. The fixture stores three employees, two of whom share a worker code. Each case then
// writes employee 5's own payslip and a second one, and asks whether the second already holds the
// item. Worker code, hiring date, qualification and item list decide the answer.
constexpr int CAUSALE = 777;

class CausaleAltroRapporto : public FixturePaghe {
  protected:
    void SetUp() override {
        // This override replaces the base SetUp, so the base preparation has to be called by hand,
        // before the archives are added.
        FixturePaghe::SetUp();
        for (const char* a : {"dip", "dipa"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        // Employees 5 and 6 are the same worker; 7 is another one.
        const std::tuple<int, const char*, int> dipendenti[] = {
            {5, "RSSMRA80A01H501U", 10}, {6, "RSSMRA80A01H501U", 1}, {7, "VRDLGU70B02F205V", 1}};
        for (const auto& [numero, codice, giorno] : dipendenti) {
            auto d = testing::CostruttoreRecord("dip")
                         .testo("DIP_TIPO", "A")
                         .intero("DIP_NUMERO", numero)
                         .intero("DIP_ANNO", 2024)
                         .testo("DIP_CODICE_LAVORATORE", codice)
                         .data("DIP_DATA_ASSUNZIONE", 2024, 3, giorno)
                         .dati();
            // Employee 5, hired on 10 March, is the one each case asks about, so his record is
            // kept for the context.
            if (numero == 5) dipendente_ = d;
            kal::testing::aggiungiRecord("/usr/pag/0001/dip", d);
            kal::testing::aggiungiRecord("/usr/pag/0001/dipa", testing::CostruttoreRecord("dipa")
                                                                   .testo("DA_TIPO", "A")
                                                                   .intero("DA_NUMERO", numero)
                                                                   .intero("DA_ANNO", 2024)
                                                                   .dati());
        }
    }

    // A March 2024 payslip with its new-adjustment data and its items.
    std::string bustaDi(int dipendente, int numero, int giornoData, int qualifica,
                        std::vector<int> causali) {
        // Writes the payslip, its adjustment data and its items under one shared key. giornoData
        // is the day in March 2024 put in the payslip as hiring date, and it need not match the
        // employee record.
        const std::string b = busta(2024, dipendente, 3, 'B', numero)
                                  .intero("BU_QUALIFICA", qualifica)
                                  .testo("BU_PART_TIME", "F")
                                  .data("BU_DATA_ASSUNZIONE", 2024, 3, giornoData)
                                  .dati();
        kal::testing::aggiungiRecord("/usr/pag/0001/buste", b);
        std::string nc(2048, ' ');
        pds::setTesto(nc.data(), pds::abuste::AB_TIPO, "E");
        prova::copiaChiaveBusta(nc, pds::abuste::AB_ANNO, b);
        kal::testing::aggiungiRecord("/usr/pag/0001/abuste", nc);
        // Zero filling leaves the item positions after the given ones at code 0.
        std::string voci(2048, '\0');
        pds::setTesto(voci.data(), pds::cbuste::CB_TIPO, "C");
        prova::copiaChiaveBusta(voci, pds::cbuste::CB_ANNO, b);
        for (std::size_t i = 0; i < causali.size(); ++i)
            pds::setIntero(voci.data(), pds::cbuste::CB_CODICE, causali[i], static_cast<int>(i));
        kal::testing::aggiungiRecord("/usr/pag/0001/cbuste", voci);
        return b;
    }

    std::string dipendente_;
};

// The limit on the date depends on whose payslip it is. With the hiring on the 10th, another
// employee number counts from the 11th and not on the 10th, while a second payslip of employee 5
// counts on the 10th and not on the 9th.
TEST_F(CausaleAltroRapporto, PagataSottoAltroNumero) {
    struct Caso {
        const char* nome;
        int dipendente, numero, giornoData, qualifica;
        std::vector<int> causali;
        int esito;
    } casi[] = {
        {"other employment, later date", 6, 0, 11, 1, {CAUSALE}, 1},
        {"other employment, date of the hiring", 6, 0, 10, 1, {CAUSALE}, 0},
        {"other employment without the item", 6, 0, 11, 1, {CAUSALE + 1}, 0},
        {"other employment, other declaration", 6, 0, 11, 2, {CAUSALE}, 0},
        {"another worker", 7, 0, 11, 1, {CAUSALE}, 0},
        {"own second payslip, date of the hiring", 5, 1, 10, 1, {CAUSALE}, 1},
        {"own second payslip before the hiring", 5, 1, 9, 1, {CAUSALE}, 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // The payslip archives are created anew for each case; the match left by the first case
        // would otherwise turn later expected zeros into ones. The employees stay as SetUp wrote
        // them.
        for (const char* a : {"buste", "cbuste", "abuste"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        // This payslip holds the item too, yet several cases expect 0, so it must not count as a
        // match for itself. The context keeps a pointer into it, so it has to outlive the call.
        const std::string propria = bustaDi(5, 0, 10, 1, {CAUSALE});
        bustaDi(c.dipendente, c.numero, c.giornoData, c.qualifica, c.causali);
        ContestoAltroRapporto contesto;
        contesto.azienda = 1;
        contesto.busta = propria.data();
        contesto.dipendente = dipendente_.data();
        contesto.codiceCausale = CAUSALE;
        EXPECT_EQ(fnItemInAltroRapporto(&contesto), c.esito);
    }
}

}  // namespace
}  // namespace kal::filing
