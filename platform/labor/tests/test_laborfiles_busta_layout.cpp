// The blank layouts of the payslip records and of the payslip's work archives: each numbered
// layout of "pagbus02" and "pagbus03" is the empty record of its archive.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/descriptors/tracciato.hpp"
#include "platform/labor/svc4.hpp"

namespace {

using namespace kal;
namespace svc4 = labor::svc4;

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
    };
    for (const Caso& c : casi) {
        std::vector<char> record(static_cast<std::size_t>(c.lunghezza) + 1, 'x');
        ASSERT_EQ(svc4::fnLAVAzzeraBufferConLimiteExW32(c.descrittore, record.data(), c.lunghezza,
                                                        c.layout),
                  0)
            << c.descrittore << " " << c.layout;
        EXPECT_EQ(record.back(), 'x') << "written past the buffer: " << c.layout;
        record.pop_back();
        EXPECT_EQ(record, vuotoDi(c.archivio, c.lunghezza)) << c.descrittore << " " << c.layout;
    }
}

TEST(LayoutBusta, LayoutODescrittoreSconosciutoNonScriveNulla) {
    struct Caso {
        const char* descrittore;
        int layout;
    } casi[] = {{"pagbus02", 1}, {"pagbus03", 0}, {"pagbus04", 1}, {"pagbus0", 1}, {nullptr, 1}};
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
