/*
 * Exercises several independent services of the labour area: reading company codes from a
 * selection file, the euro flag by year, empty record layouts, the calculation log, the company
 * panel of calculation dates and the text shown on a window label. Tests that touch files work
 * under a temporary root and then check both the answer and what was left on disk. The log, the
 * current day and the handles live outside the test objects, so the tests start the log afresh,
 * put the day back and release the handle.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <array>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/base/date.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/handle.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/pannello.hpp"
#include "platform/descriptors/tracciato.hpp"
#include "platform/isam/errori.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/commonsvc1.hpp"
#include "platform/labor/finestra_testo.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc1.hpp"
#include "platform/labor/svc4.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace {

using namespace kal;

TEST(SelezioneDitte, VoceDelFileDiSelezione) {
    kal::testing::RadiceTemporanea radice;
    const std::string percorso = radice.home() + "/ditte.sel";
    // The temporary stream is destroyed at the end of this statement, so the file is written and
    // closed before it is read. The entries are counted from 0 after empty lines are skipped: 12,
    // 1, 7, then the two invalid ones. An invalid entry answers 0 but keeps its place in the
    // count.
    std::ofstream(percorso) << "  12 \r\n\n0001\n7\nabc\n12345\n";
    struct Caso {
        int operazione, indice, atteso;
    } casi[] = {
        {2, 0, 12}, {2, 1, 1},  {2, 2, 7},  // blanks, CR and empty lines are not entries
        {2, 3, 0},                          // not a code
        {2, 4, 0},                          // too long for a company code
        {2, 5, 0},  {2, -1, 0},             // past the end, negative index
        {1, 0, 0},                          // another operation
    };
    for (const Caso& c : casi)
        EXPECT_EQ(labor::svc1::fnGestDittaW32(c.operazione, c.indice, percorso.c_str()), c.atteso)
            << "operation " << c.operazione << " index " << c.indice;
    EXPECT_EQ(labor::svc1::fnGestDittaW32(2, 0, (radice.home() + "/manca.sel").c_str()), 0);
}

TEST(GestioneEuroLire, EuroDal2002) {
    // 2001 and 2002 stand on either side of the change. The flag starts at a value that is neither
    // answer, so it has to be written in both cases, including when the result is 0.
    for (auto [anno, atteso] : {std::pair{1999, 0}, {2001, 0}, {2002, 1}, {2024, 1}}) {
        int flag = -7;
        EXPECT_EQ(labor::svc4::fnSettaGestioneEuro_LireW32(1, anno, &flag), atteso) << anno;
        EXPECT_EQ(flag, atteso) << anno;
    }
}

// The empty form of layout 5 (tele_r) as the catalogue gives it, for comparison.
std::vector<char> vuotoDi(int layout) {
    // The layout number has to be in the catalogue, because the description found is used at once
    // for the record length.
    const pds::Tracciato* t = pds::trovaLayout(layout);
    std::vector<char> r(t->lunghezza);
    pds::recordVuoto(*t, r.data());
    return r;
}

TEST(LayoutVuoti, RiempieSenzaSuperareIlLimite) {
    const std::vector<char> teleR = vuotoDi(5);
    const int lunghezza = static_cast<int>(teleR.size());
    // The limits are the record length exactly, a fixed 100 and 32 bytes more than the record. The
    // buffer extends past the limit in the first two, so a write beyond it would show.
    struct Caso {
        int dimensioneBuffer, limite;
    } casi[] = {
        {lunghezza + 32, lunghezza}, {lunghezza + 32, 100}, {lunghezza + 32, lunghezza + 32}};
    for (const Caso& c : casi) {
        std::vector<char> buffer(c.dimensioneBuffer, '#');
        ASSERT_EQ(labor::svc4::fnLAVAzzeraBufferConLimiteW32(buffer.data(), c.limite, 5), 0);
        // The buffer falls into three zones: the empty form up to the shorter of limit and record,
        // zeros from there to the limit, and untouched bytes after it. With a limit 32 above the
        // record length, those 32 bytes have to be zero.
        const int copiati = std::min(c.limite, lunghezza);
        EXPECT_TRUE(std::equal(buffer.begin(), buffer.begin() + copiati, teleR.begin()))
            << "limit " << c.limite;
        for (int i = copiati; i < c.limite; ++i)
            ASSERT_EQ(buffer[i], 0) << "byte " << i;
        for (int i = c.limite; i < c.dimensioneBuffer; ++i)
            ASSERT_EQ(buffer[i], '#') << "byte " << i << " past the limit " << c.limite;
    }
}

// An unknown layout, a limit of zero, a null buffer, and a descriptor name that is null or does
// not suit the layout are all refused. The buffer is checked once at the end, so none of the calls
// may have written even part of a record.
TEST(LayoutVuoti, Errori) {
    std::array<char, 16> buffer;
    buffer.fill('#');
    EXPECT_NE(labor::svc4::fnLAVAzzeraBufferConLimiteW32(buffer.data(), 16, 9999), 0);
    EXPECT_NE(labor::svc4::fnLAVAzzeraBufferConLimiteW32(buffer.data(), 0, 5), 0);
    EXPECT_NE(labor::svc4::fnLAVAzzeraBufferConLimiteW32(nullptr, 16, 5), 0);
    EXPECT_NE(labor::svc4::fnLAVAzzeraBufferConLimiteExW32("pagbus02", buffer.data(), 16, 5), 0);
    EXPECT_NE(labor::svc4::fnLAVAzzeraBufferConLimiteExW32(nullptr, buffer.data(), 16, 5), 0);
    for (char c : buffer)
        EXPECT_EQ(c, '#');
}

TEST(LayoutVuoti, DescrittoreDelleDichiarazioni) {
    const std::vector<char> atteso = vuotoDi(34);
    std::vector<char> buffer(4096, '#');
    // The comparison reads as many bytes as the record has, so the buffer and the limit must be at
    // least that long.
    ASSERT_EQ(labor::svc4::fnLAVAzzeraBufferConLimiteExW32("LAVMENTE", buffer.data(), 4096, 34), 0);
    EXPECT_TRUE(std::equal(buffer.begin(), buffer.begin() + atteso.size(), atteso.begin()));
}

TEST(LogDelCalcolo, RaccoglieMostraEScriveIlFile) {
    kal::testing::RadiceTemporanea radice;
    kal::testing::PromptScriptato prompt;
    using labor::commonsvc1::KalLog;
    // The notes are kept between calls, so the log is emptied first, otherwise notes from earlier
    // work in the same process would be counted.
    labor::commonsvc1::KalLog_Init();
    EXPECT_EQ(labor::commonsvc1::KalLog_Show(0), 0);  // nothing noted: nothing shown

    KalLog(0, 0, 0, 32, "prima nota", "");
    // The note is given in a single-byte encoding, where e0 is an accented a. The message shows
    // the same byte, while the file holds c3 a0, its UTF-8 form.
    KalLog(0, 0, 0, 4, "seconda nota: quantit\xe0", "");
    // The expected message is set before the call that shows it. On screen the notes are separated
    // by an empty line, whereas in the file each simply ends its own line.
    prompt.atteso(base::GenereMessaggio::Avviso, "prima nota\n\nseconda nota: quantit\xe0");
    EXPECT_EQ(labor::commonsvc1::KalLog_Show(0), 2);
    EXPECT_TRUE(prompt.esaurito());

    std::ifstream file(radice.home() + "/kal_log.txt");
    std::string contenuto((std::istreambuf_iterator<char>(file)), {});
    // The file holds the notes as a person reads them, in UTF-8.
    EXPECT_EQ(contenuto, "prima nota\nseconda nota: quantit\xc3\xa0\n");

    labor::commonsvc1::KalLog_Init();  // a new run forgets the notes and the file
    EXPECT_EQ(labor::commonsvc1::KalLog_Show(0), 0);
    std::ifstream vuoto(radice.home() + "/kal_log.txt");
    // A missing file also reads as an empty text, so this holds whether the new run deletes the
    // file or only empties it.
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(vuoto)), {}), "");
}

TEST(PannelloAzienda, RegistraLaDataDiCalcoloDeiMesi) {
    kal::testing::RadiceTemporanea radice;
    radice.cartellaDati("/usr/lav/0003");
    const int32_t giorno1 = core::numeroGiorno(2024, 3, 10),
                  giorno2 = core::numeroGiorno(2024, 4, 2);
    base::impostaGiornoCorrente(giorno1);
    // The first call records February and March on the first day, the second records March again
    // on the second day. February must therefore keep the first date and March take the later one,
    // with one record per letter, year and month.
    ASSERT_EQ(labor::files::fnPannelloAzienda_ScriviDataCalcoloW32("A", 3, 2024, 2, 3), 0);
    base::impostaGiornoCorrente(giorno2);
    ASSERT_EQ(labor::files::fnPannelloAzienda_ScriviDataCalcoloW32("A", 3, 2024, 3, 3), 0);
    ASSERT_EQ(labor::files::fnPannelloAzienda_ScriviDataCalcoloW32("B", 3, 2024, 1, 1), 0);
    // The current day is shared by the whole process, so it is reset before the checks and does
    // not carry over into other tests.
    base::impostaGiornoCorrente(0);

    const int fd = isam::isamoo("/usr/lav/0003/pannello", 'r', 'm');
    ASSERT_GE(fd, 0);
    struct Caso {
        char lettera;
        int mese;
        int32_t data;  // 0: no record
    } casi[] = {{'A', 2, giorno1}, {'A', 3, giorno2}, {'B', 1, giorno2}, {'A', 1, 0}, {'B', 3, 0}};
    for (const Caso& c : casi) {
        // The record is filled with the key alone, letter, year and month, and the search
        // completes it with the stored date. The cases with date 0 check that a range writes
        // nothing outside its months and that the two letters stay apart.
        std::array<char, 64> record{};
        namespace pn = pds::pannello;
        *pds::posto(record.data(), pn::PN_SEZIONE) = c.lettera;
        pds::setIntero(record.data(), pn::PN_ANNO, 2024);
        pds::setIntero(record.data(), pn::PN_MESE, c.mese);
        const int esito = isam::isamrk(fd, record.data(), 0);
        if (c.data == 0) {
            EXPECT_NE(esito, 0) << c.lettera << c.mese;
        } else {
            ASSERT_EQ(esito, 0) << c.lettera << c.mese;
            EXPECT_EQ(pds::data(record.data(), pds::pannello::PN_DATA_CALCOLO), c.data)
                << c.lettera << c.mese;
        }
    }
    isam::isamcl(fd);
}

TEST(PannelloAzienda, ArgomentiNonValidi) {
    kal::testing::RadiceTemporanea radice;
    radice.cartellaDati("/usr/lav/0003");
    struct Caso {
        // Each case breaks one condition: a letter other than A or B, no letter, no company, a
        // month below 1, a range that runs backwards and a month above 12.
        const char* lettera;
        int ditta, da, a;
    } casi[] = {{"C", 3, 1, 1}, {nullptr, 3, 1, 1}, {"A", 0, 1, 1},
                {"A", 3, 0, 1}, {"A", 3, 5, 4},     {"A", 3, 1, 13}};
    for (const Caso& c : casi)
        EXPECT_EQ(labor::files::fnPannelloAzienda_ScriviDataCalcoloW32(c.lettera, c.ditta, 2024,
                                                                       c.da, c.a),
                  1);
    // A company without a folder of the labour area.
    EXPECT_EQ(labor::files::fnPannelloAzienda_ScriviDataCalcoloW32("A", 8, 2024, 1, 1), 1);
}

// A panel left by a first build cut short (no description beside no record) is built again by
// the next date recorded; a panel holding dates whose description cannot be read never is.
TEST(PannelloAzienda, PannelloDiUnaCostruzioneInterrottaRifattoQuelloConDateMai) {
    kal::testing::RadiceTemporanea radice;
    const std::string cartella = radice.cartellaDati("/usr/lav/0003");
    const char* nome = "/usr/lav/0003/pannello";
    const std::string idx = cartella + "/pannello.idx";
    // The archive is released before its description is replaced, so that the next opening reads
    // the new content and not what was held from the earlier one.
    auto sidecar = [&](const std::string& c) {
        ASSERT_EQ(isam::rilasciaArchivio(nome), 0);
        std::ofstream(idx, std::ios::binary | std::ios::trunc) << c;
    };
    // This first date builds the panel, which provides a valid description to keep for the end.
    // Cancelling the date then leaves a panel without records, and emptying the description gives
    // the state of a build cut short.
    ASSERT_EQ(labor::files::fnPannelloAzienda_ScriviDataCalcoloW32("A", 3, 2024, 2, 2), 0);
    std::ifstream f(idx, std::ios::binary);
    const std::string descrizione((std::istreambuf_iterator<char>(f)), {});
    ASSERT_EQ(labor::files::fnPannelloAzienda_CancellaDataCalcoloW32("A", 3, 2024, 2, 2), 0);
    sidecar("");
    ASSERT_EQ(isam::isamoo(nome, 'r', 'm'), -1);
    EXPECT_EQ(isam::get_iserrno(), isam::EINDICE);
    EXPECT_EQ(labor::files::fnPannelloAzienda_ScriviDataCalcoloW32("A", 3, 2024, 3, 3), 0);
    // The description is emptied again, but the panel now holds the March record. Building it anew
    // would lose that date, so the April date has to be refused with 1.
    sidecar("");
    EXPECT_EQ(labor::files::fnPannelloAzienda_ScriviDataCalcoloW32("A", 3, 2024, 4, 4), 1);
    // Putting back the description saved from the first build makes the panel readable again,
    // which allows its records to be counted.
    sidecar(descrizione);
    const int fd = isam::isamoo(nome, 'r', 'm');
    ASSERT_GE(fd, 0) << isam::get_iserrno();
    EXPECT_EQ(isam::get_numrecords(fd), 1);  // March, as before the refused date
    isam::isamcl(fd);
}

// Records each text it is given. The text arrives as a view, so it is copied into a string that
// outlives the call.
struct EtichettaRegistrata : labor::FinestraTesto {
    std::vector<std::string> testi;
    void impostaTesto(std::string_view t) override { testi.emplace_back(t); }
};

TEST(FinestraTesto, TestoSullEtichettaDelHandle) {
    EtichettaRegistrata etichetta;
    // The label is registered under its base type, the one the service works with. Only the first
    // call reaches it: handle 0, an unregistered number and the handle after its release are all
    // ignored, leaving one text, delivered unchanged with its bars.
    const uint32_t handle = core::registraHandle<labor::FinestraTesto>(&etichetta);
    labor::sbImpostaTestoFinestra(handle, "Calcolo ...| |");
    labor::sbImpostaTestoFinestra(0, "nessuna");
    labor::sbImpostaTestoFinestra(handle + 1000, "sconosciuta");
    core::rilasciaHandle(handle);
    labor::sbImpostaTestoFinestra(handle, "rilasciata");
    EXPECT_EQ(etichetta.testi, std::vector<std::string>{"Calcolo ...| |"});
}

}  // namespace
