// The payslips of one kind of an employee's month by number, read by one walk: the neighbours
// under the archive's key (the employee before and after, the other kind of the same month, the
// next month) are never counted, a gap in the numbers is passed over, the number left out is not
// counted, and a number past the month's last is not counted either.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "payslip_engine/contesto/buste_numerate_mese.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;

struct Archiviata {
    int dipendente, mese;
    char genere;
    int numero;
};

pds::Record busta(const Archiviata& a) {
    pds::Record b(bu::tracciato);
    b.setTesto(bu::BU_TIPO, "B");
    b.setIntero(bu::BU_ANNO, 2024);
    b.setIntero(bu::BU_DIPENDENTE, a.dipendente);
    b.setIntero(bu::BU_MESE, a.mese);
    b.setTesto(bu::BU_GENERE, std::string(1, a.genere));
    b.setIntero(bu::BU_NUMERO, a.numero);
    // The record read back is told by its number in the net field.
    pds::setDec(b.dati(), bu::BU_NETTO_EURO, core::Dec::daIntero(a.numero));
    return b;
}

TEST(BusteNumerateMese, UnaCamminataSoloSulleBusteDelMeseEDelGenere) {
    testing::RadiceTemporanea radice;
    env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
    testing::creaArchivio("buste", "/usr/pag/0001/buste");
    const Archiviata archiviate[] = {
        {11, 3, 'B', 9}, {12, 2, 'B', 4}, {12, 3, 'A', 0},  {12, 3, 'A', 7}, {12, 3, 'B', 0},
        {12, 3, 'B', 2}, {12, 3, 'B', 5}, {12, 3, 'B', 99}, {12, 4, 'B', 0}, {13, 3, 'B', 1},
    };
    for (const Archiviata& a : archiviate)
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", busta(a).immagine()), 0);

    struct Caso {
        int mese;
        char genere;
        int escluso;
        int conteggio, massimo;
    };
    const Caso casi[] = {
        {3, 'B', -1, 3, 5},  // 0, 2 and 5; 99 is past the month's last number (98)
        {3, 'B', 5, 2, 2},   // the payslip computed again is left out
        {3, 'B', 0, 2, 5},  {3, 'A', -1, 2, 7},  // the other kind of the same month
        {5, 'B', -1, 0, 0},                      // a month without payslips
    };
    isam::ArchivioAperto buste("buste", 'r', 'm');
    ASSERT_TRUE(buste);
    for (const Caso& c : casi) {
        const pds::Record chiave = busta({12, c.mese, c.genere, 0});
        std::vector<char> ultima(static_cast<std::size_t>(buste.lunghezzaRecord()), '\0');
        const BusteNumerateMese t =
            fnBusteNumerateMese(buste, chiave.immagine(), 98, c.escluso, ultima);
        const std::string caso =
            std::to_string(c.mese) + c.genere + " senza " + std::to_string(c.escluso);
        EXPECT_EQ(t.conteggio, c.conteggio) << caso;
        EXPECT_EQ(t.massimo, c.massimo) << caso;
        if (c.conteggio == 0) {
            EXPECT_EQ(ultima, std::vector<char>(ultima.size(), '\0')) << caso;
        } else {
            EXPECT_EQ(pds::intero(ultima.data(), bu::BU_NUMERO), c.massimo) << caso;
            EXPECT_EQ(pds::dec(ultima.data(), bu::BU_NETTO_EURO), core::Dec::daIntero(c.massimo))
                << caso;
        }
    }
    env::impostaCartellaCorrente("");
}

}  // namespace
}  // namespace kal::payslip
