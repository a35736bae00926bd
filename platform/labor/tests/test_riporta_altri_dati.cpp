// The payslip carried onto its other-data record before the record is written.

#include <gtest/gtest.h>

#include <string>

#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/riporta_altri_dati.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/radice_temporanea.hpp"

namespace {

using namespace kal;
namespace lf = labor::files;
using kal::testing::CostruttoreRecord;

std::string busta(int mese, const char* genere, int numero) {
    return CostruttoreRecord("buste")
        .testo("BU_TIPO", "B")
        .intero("BU_ANNO", 2024)
        .intero("BU_DIPENDENTE", 7)
        .intero("BU_MESE", mese)
        .testo("BU_GENERE", genere)
        .intero("BU_NUMERO", numero)
        .dati();
}

TEST(RiportaAltriDati, IlRecordVieneArchiviatoSottoLaBustaCheLoRiceve) {
    kal::testing::RadiceTemporanea radice(true);
    radice.cartellaDati("/usr/pag/0001");
    kal::testing::creaArchivio("abuste", "/usr/pag/0001/abuste");

    // A record filled from another payslip: its key is replaced, its data kept.
    std::string altriDati(lf::LUNGHEZZA_RECORD_BUSTA, ' ');
    const std::string precedente = busta(2, "A", 1);
    altriDati.replace(0, 10, precedente, 0, 10);
    altriDati[0] = 'E';
    pds::setIntero(altriDati.data(), pds::abuste::AB_CONTRATTO_AZIENDA, 41);
    const std::string corrente = busta(3, "B", 2);
    ASSERT_EQ(lf::fnLAVRiportaAltriDatiW32(corrente.data(), altriDati.data()), 0);
    EXPECT_EQ(altriDati[0], 'D');
    EXPECT_EQ(altriDati.compare(1, 9, corrente, 1, 9), 0);
    EXPECT_EQ(pds::intero(altriDati.data(), pds::abuste::AB_CONTRATTO_AZIENDA), 41);

    ASSERT_EQ(
        lf::fnLAVAccessoAltriDatiBustaWithPathNameW32(corrente.data(), altriDati.data(), 3, 1, 0),
        0);
    std::string letto(lf::LUNGHEZZA_RECORD_BUSTA, '\0');
    ASSERT_EQ(lf::fnLAVAccessoAltriDatiBustaWithPathNameW32(corrente.data(), letto.data(), 1, 1, 0),
              0);
    EXPECT_EQ(pds::intero(letto.data(), pds::abuste::AB_CONTRATTO_AZIENDA), 41);
    EXPECT_NE(
        lf::fnLAVAccessoAltriDatiBustaWithPathNameW32(precedente.data(), letto.data(), 1, 1, 0), 0)
        << "nothing is filed under the payslip the record came from";

    EXPECT_EQ(lf::fnLAVRiportaAltriDatiW32(nullptr, altriDati.data()), -1);
    EXPECT_EQ(lf::fnLAVRiportaAltriDatiW32(corrente.data(), nullptr), -1);
}

}  // namespace
