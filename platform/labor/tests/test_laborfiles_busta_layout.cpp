// The blank layouts of the payslip records and of the payslip's work archives: each numbered
// layout of "pagbus02" and "pagbus03" is the empty record of its archive, the payslip's with its
// amounts at zero where the archive's other records keep texts.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/tracciato.hpp"
#include "platform/labor/svc4.hpp"

namespace {

using namespace kal;
namespace svc4 = labor::svc4;

namespace bu = pds::buste;

const pds::Campo* const IMPORTI_SU_TESTI[] = {&bu::BU_GG_ORE_TFR,
                                              &bu::BU_IMPONIBILE_INPS_NETTO_CE,
                                              &bu::BU_RITENUTA_ALIQUOTA_SCAGLIONE,
                                              &bu::BU_DIVISORE_DOMICILIO,
                                              &bu::BU_NETTO_LIRE,
                                              &bu::BU_ARROTONDAMENTO_NETTO,
                                              &bu::BU_CREDITO_DA_RESTITUIRE};

void azzeraImportiBusta(char* record) {
    for (const pds::Campo* c : IMPORTI_SU_TESTI)
        pds::setDec(record, *c, core::Dec{});
}

std::vector<char> vuotoDi(const char* archivio, int lunghezza) {
    const pds::Tracciato* tracciato = pds::trovaTracciato(archivio);
    EXPECT_NE(tracciato, nullptr) << archivio;
    std::vector<char> atteso(static_cast<std::size_t>(lunghezza), '\0');
    if (tracciato == nullptr) return atteso;
    std::vector<char> vuoto(static_cast<std::size_t>(tracciato->lunghezza));
    pds::recordVuoto(*tracciato, vuoto.data());
    std::copy_n(vuoto.begin(), std::min<std::size_t>(vuoto.size(), atteso.size()), atteso.begin());
    return atteso;
}

TEST(LayoutBusta, OgniLayoutNumeratoEIlRecordVuotoDelSuoArchivio) {
    struct Caso {
        const char* descrittore;
        int layout;
        const char* archivio;
        int lunghezza;  // of the caller's buffer
    } casi[] = {
        {"pagbus02", 0, "buste", 3000},  // past the record: zeroed
        {"pagbus02", 24, "abuste", 3000},  {"pagbus02", 27, "abuste", 2048},
        {"pagbus02", 25, "evcig", 2048},   {"PAGBUS02", 35, "feper", 256},
        {"pagbus03", 1, "evcigbs", 2048},  {"pagbus03", 4, "busanfp", 1024},
        {"pagbus03", 7, "busconfs", 1024}, {"pagbus03", 9, "buscausa", 2048},
        {"pagbus03", 10, "busres30", 100},  // cut at the buffer's end
        {"pagbus02", 1, "cbuste", 2100},    // the pay-item record, as its writer clears it
    };
    for (const Caso& c : casi) {
        std::vector<char> record(static_cast<std::size_t>(c.lunghezza) + 1, 'x');
        ASSERT_EQ(svc4::fnLAVAzzeraBufferConLimiteExW32(c.descrittore, record.data(), c.lunghezza,
                                                        c.layout),
                  0)
            << c.descrittore << " " << c.layout;
        EXPECT_EQ(record.back(), 'x') << "written past the buffer: " << c.layout;
        record.pop_back();
        std::vector<char> atteso = vuotoDi(c.archivio, c.lunghezza);
        if (c.layout == 0) azzeraImportiBusta(atteso.data());
        EXPECT_EQ(record, atteso) << c.descrittore << " " << c.layout;
    }
}

// The payslip's empty form keeps at zero the amounts whose bytes the statement and supplement
// records of the archive use for texts, which the archive's own empty form blanks.
TEST(LayoutBusta, LaBustaVuotaHaAZeroGliImportiSuiTestiDegliAltriRecord) {
    std::vector<char> busta(3000, 'x');
    ASSERT_EQ(svc4::fnLAVAzzeraBufferConLimiteExW32("pagbus02", busta.data(), 3000, 0), 0);
    std::vector<char> archivio(static_cast<std::size_t>(pds::buste::tracciato.lunghezza));
    pds::recordVuoto(pds::buste::tracciato, archivio.data());
    for (const pds::Campo* c : IMPORTI_SU_TESTI) {
        EXPECT_EQ(pds::dec(busta.data(), *c), core::Dec{}) << c->nome;
        EXPECT_NE(pds::dec(archivio.data(), *c), core::Dec{}) << c->nome;
    }
    EXPECT_EQ(pds::testo(archivio.data(), pds::buste::BU_CHIAVE_COLLEGATA), std::string(10, ' '));
}

TEST(LayoutBusta, LayoutODescrittoreSconosciutoNonScriveNulla) {
    struct Caso {
        const char* descrittore;
        int layout;
    } casi[] = {{"pagbus02", 2}, {"pagbus03", 0}, {"pagbus04", 1}, {"pagbus0", 1}, {nullptr, 1}};
    for (const Caso& c : casi) {
        std::vector<char> record(64, 'x');
        EXPECT_EQ(svc4::fnLAVAzzeraBufferConLimiteExW32(c.descrittore, record.data(), 64, c.layout),
                  1);
        EXPECT_EQ(record, std::vector<char>(64, 'x'));
    }
    EXPECT_EQ(svc4::fnLAVAzzeraBufferConLimiteExW32("pagbus03", nullptr, 64, 1), 1);
    char uno[1] = {'x'};
    EXPECT_EQ(svc4::fnLAVAzzeraBufferConLimiteExW32("pagbus03", uno, 0, 1), 1);
    EXPECT_EQ(uno[0], 'x');
}

}  // namespace
