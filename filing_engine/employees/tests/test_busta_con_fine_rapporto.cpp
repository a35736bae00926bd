// The payslip walk's search for the first payslip with an end of employment.

#include <gtest/gtest.h>

#include <string>

#include "filing_engine/employees/busta_con_fine_rapporto.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/radice_temporanea.hpp"

#include "platform/descriptors/campi.hpp"
namespace kal::filing {
namespace {

// Tests the function that spots a payslip with an end date, first as the visitor of the payslip
// walk and then called directly. It returns 1 to let the walk go on and 2 to stop it, setting the
// caller's flag to 1 on a find. The walk passes one opaque pointer through, so a lambda unpacks
// it, counts the visit and forwards the flag.
std::string busta(int mese, int32_t cessazione) {
    std::string b = testing::CostruttoreRecord("buste")
                        .testo("BU_TIPO", "B")
                        .intero("BU_ANNO", 2021)
                        .intero("BU_DIPENDENTE", 5)
                        .intero("BU_MESE", mese)
                        .testo("BU_GENERE", "A")
                        .dati();
    pds::setData(b.data(), pds::buste::BU_DATA_CESSAZIONE, cessazione);
    return b;
}

TEST(TrovaBustaConFineRapporto, FermaAllaPrimaBustaCessata) {
    testing::RadiceTemporanea radice{false};
    radice.cartellaDati("/usr/pag/0001");
    testing::creaArchivio("buste", "/usr/pag/0001/buste");
    int visitate = 0;
    struct Dati {
        int trovata = 0;
        int* visitate;
    } dati{0, &visitate};
    // January has no end date and lets the walk go on; February has one and stops it. March is
    // never visited, hence two visits in the end.
    for (int mese : {1, 2, 3})
        testing::aggiungiRecord("/usr/pag/0001/buste", busta(mese, mese == 2 ? 738000 : 0));
    auto visitatore = [](char* b, void* d) {
        auto* dd = static_cast<Dati*>(d);
        ++*dd->visitate;
        return fnTrovaBustaConFineRapporto(b, &dd->trovata);
    };
    labor::files::fnLAVFunzioneStandardLetturaBusteExW32("/usr/pag/0001/buste", 2021, 1, 5, "AB", 0,
                                                         12, 32, 0, 0, visitatore, &dati);
    EXPECT_EQ(dati.trovata, 1);
    EXPECT_EQ(visitate, 2);
}

TEST(TrovaBustaConFineRapporto, SenzaDataProsegue) {
    std::string b = busta(1, 0);
    int trovata = 0;
    EXPECT_EQ(fnTrovaBustaConFineRapporto(b.data(), &trovata), 1);
    EXPECT_EQ(trovata, 0);
    // The flag is optional: with a null pointer the result alone still reports the find.
    b = busta(1, 738000);
    EXPECT_EQ(fnTrovaBustaConFineRapporto(b.data(), nullptr), 2);
}

}  // namespace
}  // namespace kal::filing
