// The family-allowance arrears work archive: selective deletion by letter, the clear-or-delete
// rule, and the search of an earlier payslip for the same period.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "payslip_engine/contesto/archivi_lavoro.hpp"
#include "payslip_engine/contesto/bus_anfp.hpp"
#include "payslip_engine/interfaccia/KalPayslipEngine.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/busanfp.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace ba = bus_anfp;

// Kept here, not the shared empty payslip: the ANF archive tests copy a blank-filled image.
std::string busta(int anno, int mese, char tipo, int numero, int dipendente = 5) {
    // Blanks, not zeros, fill the image, so a field that no test sets reads as spaces. The tipo
    // argument goes into BU_GENERE, while BU_TIPO is 'B' for each payslip built here.
    std::string b(3000, ' ');
    pds::setTesto(b.data(), pds::buste::BU_TIPO, "B");
    pds::setIntero(b.data(), pds::buste::BU_ANNO, anno);
    pds::setIntero(b.data(), pds::buste::BU_DIPENDENTE, dipendente);
    pds::setIntero(b.data(), pds::buste::BU_MESE, mese);
    *pds::posto(b.data(), pds::buste::BU_GENERE) = tipo;
    pds::setIntero(b.data(), pds::buste::BU_NUMERO, numero);
    return b;
}

// Googletest builds a new fixture object for each test, so the temporary root and the archive
// under it are not shared between tests. percorso_ is filled in SetUp and is the path that each
// archive call of the fixture takes.
class ArchivioAnfp : public ::testing::Test {
  protected:
    void SetUp() override {
        radice_.cartellaDati("/usr/pag/0001");
        // A fatal failure here or in the creation below makes googletest skip the test body, so no
        // test runs on an unset path.
        ASSERT_GT(fnPathArchivioBusAnfp(1, percorso_), 0);
        ASSERT_EQ(fnCreaArchivioBusAnfp(percorso_), 1);
    }
    // A record of the payslip for the period, with its letter and amounts.
    void scrivi(const std::string& b, int anno, int mese, char lettera = 'N',
                const char* importo23 = "0", const char* arretrato = "0") {
        // The reset runs before the key and the fields are written, so that it cannot undo them.
        // The key comes from the payslip b, which ties the record to it; the period is the
        // record's own and may lie in another year.
        std::vector<char> r(ba::LUNGHEZZA, '\0');
        ASSERT_EQ(fnAzzeraRecordBusAnfp(r.data()), 0);
        sbChiaveBusAnfp(b.data(), r.data());
        namespace an = pds::busanfp;
        pds::setIntero(r.data(), an::BA_ANNO_PERIODO, anno);
        pds::setIntero(r.data(), an::BA_MESE_PERIODO, mese);
        pds::setTesto(r.data(), an::BA_LETTERA, std::string(1, lettera));
        pds::setDec(r.data(), an::BA_IMPORTO_23, testing::dec(importo23));
        pds::setDec(r.data(), an::BA_ARRETRATO, testing::dec(arretrato), 2);
        // A failed ASSERT returns from scrivi only; the calling test goes on and shows the loss in
        // its own counts.
        ASSERT_EQ(fnScriviRecordLavoro(percorso_, r.data()), 0);
    }
    // With both trailing pointers null the scan serves as a count: the result is the number of
    // records under the key of b.
    int conta(const std::string& b) {
        return fnScorriRecordBusAnfp(percorso_, b.data(), nullptr, nullptr);
    }

    testing::RadiceTemporanea radice_{true};
    char percorso_[LUNGHEZZA_PERCORSO];
};

TEST_F(ArchivioAnfp, CancellazionePerLettera) {
    struct Caso {
        char lettera;
        int esito;
        int restano;
    };
    // A blank letter takes the records of either letter, 'S' takes one of the three, and 'X'
    // matches none. The result says whether something was deleted, not how many: the blank removes
    // three records and still gives 1.
    for (const Caso c : {Caso{' ', 1, 0}, Caso{'S', 1, 2}, Caso{'X', 0, 3}}) {
        SCOPED_TRACE(std::string("lettera [") + c.lettera + "]");
        // Creating the archive again empties it, so each letter starts from the same four records.
        ASSERT_EQ(fnCreaArchivioBusAnfp(percorso_), 1);
        // The two payslips differ in the number alone. The 'S' record of altra has the same period
        // and letter as one of b, so it survives only if the deletion compares the whole payslip
        // key.
        const std::string b = busta(2024, 2, 'B', 0), altra = busta(2024, 2, 'B', 1);
        scrivi(b, 2023, 10, 'S');
        scrivi(b, 2023, 11, 'N');
        scrivi(b, 2023, 12, 'N');
        scrivi(altra, 2023, 10, 'S');
        EXPECT_EQ(fnCancellaRecordBusAnfpTipo(percorso_, b.data(), c.lettera), c.esito);
        EXPECT_EQ(conta(b), c.restano);
        EXPECT_EQ(conta(altra), 1);
    }
}

TEST_F(ArchivioAnfp, AzzeraOCancella) {
    const std::string b = busta(2024, 2, 'B', 0);
    scrivi(b, 2023, 10, 'N', "0", "12.5");  // arrears only: deleted
    scrivi(b, 2023, 11, 'N', "3", "12.5");  // an amount at 23: kept, arrears cleared
    scrivi(b, 2023, 12, 'S', "0", "12.5");  // another letter: untouched
    EXPECT_EQ(fnAzzeraOCancellaBusAnfpBusta(percorso_, b.data(), 'N'), 0);
    std::vector<char> r(ba::LUNGHEZZA);
    EXPECT_EQ(fnLeggiRecordBusAnfp(percorso_, b.data(), 2023, 10, r.data()), 0);
    ASSERT_EQ(fnLeggiRecordBusAnfp(percorso_, b.data(), 2023, 11, r.data()), 1);
    // BA_IMPORTO_23 still holds 3 in this record and the check gives 0, so it does not look at
    // that amount. The December record, with its arrears of 12.5 left in place, gives 1.
    EXPECT_EQ(fnEsistonoImportiBusAnfp(r.data()), 0);
    EXPECT_EQ(pds::dec(r.data(), pds::busanfp::BA_IMPORTO_23), core::Dec::daIntero(3));
    ASSERT_EQ(fnLeggiRecordBusAnfp(percorso_, b.data(), 2023, 12, r.data()), 1);
    EXPECT_EQ(fnEsistonoImportiBusAnfp(r.data()), 1);
}

TEST_F(ArchivioAnfp, BustaPrecedentePerLoStessoPeriodo) {
    struct Caso {
        const char* nome;
        std::vector<std::string> buste;  // payslips holding a record for 12/2023
        std::string data;                // the payslip asking
        int esito;
        int meseTrovato;
        char tipoTrovato;
        int numeroTrovato;
    };
    // Earlier goes by month, then kind letter, then number. For February 'B' 1 that means January
    // 'B' 0 or February 'B' 0; for February 'B' 0 it means February 'A' 0. The asking payslip's
    // own record, higher numbers, later months and other employees do not count.
    const Caso casi[] = {
        {"mese precedente",
         {busta(2024, 1, 'B', 0), busta(2024, 2, 'B', 1)},
         busta(2024, 2, 'B', 1),
         1,
         1,
         'B',
         0},
        {"numero minore",
         {busta(2024, 2, 'B', 0), busta(2024, 2, 'B', 1)},
         busta(2024, 2, 'B', 1),
         1,
         2,
         'B',
         0},
        {"altro tipo",
         {busta(2024, 2, 'A', 0), busta(2024, 2, 'B', 0)},
         busta(2024, 2, 'B', 0),
         1,
         2,
         'A',
         0},
        {"solo la stessa e le seguenti",
         {busta(2024, 2, 'B', 1), busta(2024, 2, 'B', 2), busta(2024, 3, 'B', 0)},
         busta(2024, 2, 'B', 1),
         0,
         0,
         ' ',
         0},
        {"altro dipendente", {busta(2024, 1, 'B', 0, 4)}, busta(2024, 2, 'B', 0), 0, 0, ' ', 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        ASSERT_EQ(fnCreaArchivioBusAnfp(percorso_), 1);
        for (const std::string& b : c.buste)
            scrivi(b, 2023, 12);
        // In the case with only the same and later payslips, this January payslip is an earlier
        // one, so the expected 0 holds only if the search compares the period too.
        scrivi(busta(2024, 1, 'B', 0), 2023, 11);  // another period
        std::vector<char> r(ba::LUNGHEZZA, '\0');
        EXPECT_EQ(fnScorriRecordBusAnfpChiave(percorso_, c.data.data(), 2023, 12, r.data()),
                  c.esito);
        if (c.esito != 1) continue;
        EXPECT_EQ(pds::intero(r.data(), pds::busanfp::BA_MESE), c.meseTrovato);
        // The kind is read through the payslip's descriptor, which works only while the work
        // record keeps the kind at the same offset as the payslip.
        EXPECT_EQ(*pds::posto(r.data(), pds::buste::BU_GENERE), c.tipoTrovato);
        EXPECT_EQ(pds::intero(r.data(), pds::busanfp::BA_NUMERO), c.numeroTrovato);
    }
}

}  // namespace
}  // namespace kal::payslip

namespace kal::payslip {
namespace {

// The exports reach the same routines: the delete by letter through its exported name.
TEST_F(ArchivioAnfp, CancellazionePerLetteraDallEsportazione) {
    using Routine = int32_t (*)(const char*, const char*, int32_t);
    // The cast must match the exported signature exactly, since the compiler cannot check it: the
    // letter travels as an int32_t, not as a char.
    auto cancella = reinterpret_cast<Routine>(trovaEsportazione("ANFPerPrec_fnCancellaTuttiExW32"));
    ASSERT_NE(cancella, nullptr);
    ASSERT_EQ(fnCreaArchivioBusAnfp(percorso_), 1);
    const std::string b = busta(2024, 2, 'B', 0);
    scrivi(b, 2023, 10, 'S');
    scrivi(b, 2023, 11, 'N');
    EXPECT_EQ(cancella(percorso_, b.data(), 'S'), 1);
    EXPECT_EQ(conta(b), 1);
}

TEST(VisualizzazioneAnfp, NuovaDopoLaRelease14269) {
    // The release is compared from the main number down and must be later than 14.26.9. That
    // release itself gives 0, 14.27.0 gives 1 although its last number is lower, and 15.0.0 gives
    // 1 with both lower numbers at 0.
    struct Caso {
        int principale, secondaria, revisione;
        int attesa;
    } casi[] = {{14, 26, 9, 0}, {14, 27, 0, 1}, {15, 0, 0, 1}, {0, 0, 0, 0}};
    for (const Caso& c : casi) {
        std::string b = busta(2024, 2, 'B', 0);
        // The last argument picks the element of the repeated field: 0 main, 1 secondary, 2
        // revision. All three are set because the image starts out blank.
        pds::setIntero(b.data(), pds::buste::BU_RILASCIO, c.principale, 0);
        pds::setIntero(b.data(), pds::buste::BU_RILASCIO, c.secondaria, 1);
        pds::setIntero(b.data(), pds::buste::BU_RILASCIO, c.revisione, 2);
        EXPECT_EQ(fnNuovaVisualizzazioneAnfAttiva(b.data()), c.attesa)
            << c.principale << "." << c.secondaria << "." << c.revisione;
    }
    // A null payslip is accepted and counts as the old display.
    EXPECT_EQ(fnNuovaVisualizzazioneAnfAttiva(nullptr), 0);
}

}  // namespace
}  // namespace kal::payslip
