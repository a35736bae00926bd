#include "platform/descriptors/record.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"

using namespace kal;
using pds::Campo;
using pds::TipoCampo;

namespace {

constexpr Campo kTesto{"X_TESTO", 0, 4, TipoCampo::Testo, 0};
constexpr Campo kIntero{"X_INTERO", 4, 2, TipoCampo::Intero, 0};
constexpr Campo kLong{"X_LONG", 6, 4, TipoCampo::Long, 0};
constexpr Campo kDec{"X_DEC", 10, 7, TipoCampo::Decimale, 5};
constexpr Campo kData{"X_DATA", 17, 4, TipoCampo::Data, 0};
constexpr Campo kSlot{"X_SLOT", 21, 2, TipoCampo::Intero, 0, "", 3, 2};
constexpr Campo kCampi[] = {kTesto, kIntero, kLong, kDec, kData, kSlot};
constexpr pds::Tracciato kTracciato{"prova", 27, kCampi, {}, 0, ""};
static_assert(pds::tracciatoValido(kTracciato));

// A field of another layout that lies past this record's end.
constexpr Campo kOltre{"X_OLTRE", 25, 7, TipoCampo::Decimale, 5};

TEST(Record, ValuesLoadBackAsStoredAndTheEmptyRecordReadsAsNothing) {
    pds::Record r(kTracciato);
    EXPECT_EQ(r.testo(kTesto), "    ");
    EXPECT_EQ(r.intero(kIntero), 0);
    EXPECT_TRUE(r.dec(kDec).zero());
    EXPECT_EQ(r.data(kData), 0);

    ASSERT_TRUE(r.setTesto(kTesto, "AB"));
    ASSERT_TRUE(r.setIntero(kIntero, -2));
    ASSERT_TRUE(r.setIntero(kLong, 70000));
    ASSERT_TRUE(r.setDec(kDec, *core::Dec::daTesto("-1234.56789")));
    ASSERT_TRUE(r.setData(kData, 45000));
    ASSERT_TRUE(r.setIntero(kSlot, 7, 2));
    EXPECT_EQ(r.testo(kTesto), "AB  ");
    EXPECT_EQ(r.testoSenzaSpazi(kTesto), "AB");
    EXPECT_EQ(r.intero(kIntero), -2);
    EXPECT_EQ(r.intero(kLong), 70000);
    EXPECT_EQ(r.dec(kDec).testo(5), "-1234.56789");
    EXPECT_EQ(r.data(kData), 45000);
    EXPECT_EQ(r.intero(kSlot, 2), 7);
    EXPECT_EQ(r.intero(kSlot, 0), 0);
}

TEST(Record, RefusesWhatDoesNotFitAndNeverTouchesBytesPastTheRecord) {
    pds::Record r(kTracciato);
    const std::string prima = r.immagine();
    EXPECT_FALSE(r.setTesto(kTesto, "ABCDE"));
    EXPECT_FALSE(r.setIntero(kIntero, 40000));
    EXPECT_FALSE(r.setIntero(kTesto, 1)) << "a text field is not an integer";
    EXPECT_FALSE(r.setDec(kIntero, core::Dec::daIntero(1)));
    EXPECT_FALSE(r.setIntero(kSlot, 1, 3)) << "the slot table has three occurrences";
    EXPECT_FALSE(r.setDec(kOltre, core::Dec::daIntero(1)));
    EXPECT_TRUE(r.dec(kOltre).zero());
    EXPECT_EQ(r.immagine(), prima);
}

TEST(Record, ReadsAPayslipImageThroughTheCatalogue) {
    pds::Record r(pds::buste::tracciato, std::string("B\x07\xE8\x00\x01\x00\x03", 7));
    EXPECT_EQ(r.lunghezza(), 2048);
    EXPECT_EQ(r.testo(pds::buste::BU_TIPO), "B");
    EXPECT_EQ(r.intero(pds::buste::BU_ANNO), 2024);
    EXPECT_EQ(r.intero(pds::buste::BU_DIPENDENTE), 1);
    EXPECT_EQ(r.intero(pds::buste::BU_MESE), 3);
}

// The accessors over an image the caller holds: the same bytes whether the image is a pointer or
// a container, each field at its own width, a letter field by itself, and key parts that take
// the field's place and kind.
TEST(CampiImmagine, ContainerAndPointerReachTheSameBytesAtEachFieldsWidth) {
    std::string r(27, '\0');
    pds::setTesto(r, kTesto, "AB");
    pds::setLettera(r, kTesto, 'Z');
    pds::setIntero(r, kIntero, -2);
    pds::setIntero(r, kLong, 70000);
    pds::setDec(r, kDec, *core::Dec::daTesto("12.5"));
    pds::setData(r, kData, 45000);
    pds::setIntero(r, kSlot, 9, 1);
    const char* p = r.data();
    EXPECT_EQ(pds::testo(p, kTesto), "ZB  ");
    EXPECT_EQ(pds::lettera(r, kTesto), 'Z');
    EXPECT_EQ(pds::intero(p, kIntero), -2);
    EXPECT_EQ(r.substr(4, 2), std::string("\xFF\xFE", 2)) << "2 bytes, big-endian";
    EXPECT_EQ(pds::intero(r, kLong), 70000) << "a long field is read on 4 bytes";
    EXPECT_EQ(pds::dec(std::string_view(r), kDec).testo(2), "12.50");
    EXPECT_EQ(pds::data(r, kData), 45000);
    EXPECT_EQ(pds::intero(r, kSlot, 1), 9);
    EXPECT_EQ(pds::posto(r, kSlot, 2) - r.data(), 25);
    EXPECT_EQ(r.size(), 27u);

    constexpr isam::ParteChiave testo = pds::parteChiave(kTesto);
    constexpr isam::ParteChiave data = pds::parteChiave(kData);
    constexpr isam::ParteChiave comeTesto = pds::parteChiave(kIntero, isam::PARTE_CARATTERI);
    EXPECT_EQ((std::array{testo.tipo, testo.inizio, testo.lunghezza}),
              (std::array<int16_t, 3>{isam::PARTE_CARATTERI, 0, 4}));
    EXPECT_EQ((std::array{data.tipo, data.inizio, data.lunghezza}),
              (std::array<int16_t, 3>{isam::PARTE_LUNGO, 17, 4}));
    EXPECT_EQ((std::array{comeTesto.tipo, comeTesto.inizio, comeTesto.lunghezza}),
              (std::array<int16_t, 3>{isam::PARTE_CARATTERI, 4, 2}));
    EXPECT_EQ(pds::parteChiave(kSlot, 2).inizio, 25);
}

}  // namespace
