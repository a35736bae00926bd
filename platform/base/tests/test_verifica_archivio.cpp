/*
 * Runs KalCheck on real archives under a temporary root and reads them back to compare record
 * length, number of keys and contents. The fixture builds an archive of three 20-byte records with
 * one key on the first four bytes, and the tests set a template beside it that matches, differs or
 * is missing. The helpers use the record manager directly, so the outcome is not judged by the
 * code being tested.
 */
#include "platform/base/verifica_archivio.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/isam/isam.hpp"
#include "servizio_registrato.hpp"
#include "testing/radice_temporanea.hpp"

using namespace kal::base;
using namespace kal::base::prova;
namespace isam = kal::isam;

namespace {

// Start and length are in bytes from 0, so chiave(4, 10, 1) covers bytes 4 to 13 and allows
// duplicates; the default 0 makes the key unique.
isam::DescrizioneChiave chiave(int inizio, int lunghezza, int duplicati = 0) {
    isam::DescrizioneChiave d{};
    d.flag = static_cast<int16_t>(duplicati);
    d.numeroParti = 1;
    d.parti[0] = {0, static_cast<int16_t>(inizio), static_cast<int16_t>(lunghezza)};
    return d;
}

// A failed ASSERT leaves this helper alone, not the test that called it, which goes on with its
// next statement.
void costruisci(const char* percorso, int lunghezza, std::vector<isam::DescrizioneChiave> chiavi,
                const std::vector<std::string>& record = {}) {
    ASSERT_EQ(
        isam::ais_build(percorso, lunghezza, 0, chiavi.data(), static_cast<int>(chiavi.size()), 67),
        0)
        << percorso << ": " << isam::get_iserrno();
    int h = isam::isamoo(percorso, 'u', 'a');
    ASSERT_GE(h, 0) << percorso;
    for (const std::string& r : record) {
        std::string immagine = r;
        // isamwa receives no length, so the buffer must hold a full record; short texts are filled
        // with zero bytes.
        immagine.resize(static_cast<size_t>(lunghezza), '\0');
        ASSERT_EQ(isam::isamwa(h, immagine.data()), 0) << r;
    }
    isam::isamcl(h);
}

// The -1 values remain when the archive cannot be opened, which tells that case from an open
// archive with no records.
struct Stato {
    int lunghezza = -1;
    int chiavi = -1;
    std::vector<std::string> record;
};

Stato leggi(const char* percorso) {
    Stato s;
    int h = isam::isamoo(percorso, 'r', 'm');
    if (h < 0) return s;
    s.lunghezza = isam::GetRecSize(h);
    // Asking for key -1 returns the summary of the archive, whose first number is the count of
    // keys.
    int16_t info[34] = {};
    isam::ais_indexinfo(h, info, -1);
    s.chiavi = info[0];
    std::vector<char> buf(static_cast<size_t>(s.lunghezza));
    // Reading by the primary key fixes the order, which matters because the tests compare the
    // records position by position.
    isam::isamkey(h, 0);
    for (int e = isam::isamrf(h, buf.data(), 0); e == 0; e = isam::isamrn(h, buf.data(), 0)) {
        s.record.emplace_back(buf.data(), buf.size());
    }
    isam::isamcl(h);
    return s;
}

// Records are read back at full width, so the expected texts need the same trailing zero bytes.
std::string conZeri(std::string testo, size_t lunghezza) {
    testo.resize(lunghezza, '\0');
    return testo;
}

class VerificaArchivio : public ::testing::Test {
  protected:
    void SetUp() override {
        radice.cartellaDati("/usr/lav/0001");
        radice.cartellaDati("/usr/lav/idx");
        costruisci("/usr/lav/0001/domi", 20, {chiave(0, 4)},
                   {"0001ROSSI MARIO", "0002BIANCHI ANNA", "0003VERDI LUCA"});
    }
    kal::testing::RadiceTemporanea radice;
    ServizioRegistrato messaggi;
};

TEST_F(VerificaArchivio, ALongerRecordAndANewKeyKeepEveryRecord) {
    costruisci("/usr/lav/idx/domi", 30, {chiave(0, 4), chiave(4, 10, 1)});
    EXPECT_EQ(KalCheck("/usr/lav/0001/domi", "/usr/lav/idx/domi", 0, 0, 0, 0, 0), 0);
    Stato s = leggi("/usr/lav/0001/domi");
    EXPECT_EQ(s.lunghezza, 30);
    EXPECT_EQ(s.chiavi, 2);
    EXPECT_EQ(s.record, (std::vector<std::string>{conZeri("0001ROSSI MARIO", 30),
                                                  conZeri("0002BIANCHI ANNA", 30),
                                                  conZeri("0003VERDI LUCA", 30)}));
}

TEST_F(VerificaArchivio, AShorterRecordIsCut) {
    // Nine bytes keep the four of the key and the first five of the name: "0002BIANCHI ANNA"
    // becomes "0002BIANC".
    costruisci("/usr/lav/idx/domi", 9, {chiave(0, 4)});
    EXPECT_EQ(KalCheck("/usr/lav/0001/domi", "/usr/lav/idx/domi", 0, 0, 0, 0, 0), 0);
    Stato s = leggi("/usr/lav/0001/domi");
    EXPECT_EQ(s.lunghezza, 9);
    EXPECT_EQ(s.record, (std::vector<std::string>{"0001ROSSI", "0002BIANC", "0003VERDI"}));
}

TEST_F(VerificaArchivio, AnArchiveThatMatchesIsLeftAsItIs) {
    costruisci("/usr/lav/idx/domi", 20, {chiave(0, 4)});
    Stato prima = leggi("/usr/lav/0001/domi");
    EXPECT_EQ(KalCheck("/usr/lav/0001/domi", "/usr/lav/idx/domi", 0, 0, 0, 0, 0), 0);
    Stato dopo = leggi("/usr/lav/0001/domi");
    EXPECT_EQ(dopo.lunghezza, 20);
    EXPECT_EQ(dopo.record, prima.record);
}

TEST_F(VerificaArchivio, ARebuildThatCannotTakeEveryRecordLeavesTheArchiveWhole) {
    // A unique key on the first two characters refuses the second and third records.
    costruisci("/usr/lav/idx/domi", 30, {chiave(0, 2)});
    Stato prima = leggi("/usr/lav/0001/domi");
    // All three records start with "00", so the copy stops at the second one, after the new
    // archive has already taken the first.
    EXPECT_EQ(KalCheck("/usr/lav/0001/domi", "/usr/lav/idx/domi", 0, 0, 0, 0, 0), -1);
    messaggi.atteso(GenereMessaggio::Diagnostica, "KalCheck");
    Stato dopo = leggi("/usr/lav/0001/domi");
    EXPECT_EQ(dopo.lunghezza, 20);
    EXPECT_EQ(dopo.chiavi, 1);
    EXPECT_EQ(dopo.record, prima.record);
}

TEST_F(VerificaArchivio, AMissingArchiveOrTemplateIsAFailure) {
    EXPECT_EQ(KalCheck("/usr/lav/0001/domi", "/usr/lav/idx/manca", 0, 0, 0, 0, 0), -1);
    messaggi.atteso(GenereMessaggio::Diagnostica, "modello");
    // KalCheck reads the template first, so the template must exist here for the call to get as
    // far as the missing archive and report its opening.
    costruisci("/usr/lav/idx/ced", 20, {chiave(0, 4)});
    EXPECT_EQ(KalCheck("/usr/lav/0001/ced", "/usr/lav/idx/ced", 0, 0, 0, 0, 0), -1);
    messaggi.atteso(GenereMessaggio::Diagnostica, "apertura");
}

}  // namespace
