// The building-sector reduction arrears lines: the line of a payslip in the work archive and the
// print of the archive by INPS position, with the report's callbacks recorded.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/driver/stampe.hpp"
#include "filing_engine/reliefs/stampa_arretrati_l207.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/handle.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/record_l207.hpp"
#include "platform/descriptors/home/riga_l207.hpp"
#include "platform/descriptors/home/stampa_parametri.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/campi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using Eventi = std::vector<std::string>;
namespace rl = pds::record_l207;
namespace rg = pds::riga_l207;
namespace sp = pds::stampa_parametri;
using prova::dec7;

// Name of the work archive under HOME. The creation, the line writer, the print and lavoro() must
// all be given this same name, or they would look at different files.
constexpr const char* NOME = "l207prova";

// The callbacks are plain functions with no context argument, so what they see has to go into
// namespace variables. The fixture's constructor empties both before each test.
Eventi eventi;
std::vector<std::string> righe;
// One instantiation per slot gives each callback its own address, so an event tells which slot was
// called: "slot2:3" is slot 2 called with argument 3.
template <int Slot>
int32_t registra(char**, int32_t n) {
    eventi.push_back("slot" + std::to_string(Slot) + ":" + std::to_string(n));
    return 0;
}
// A null data pointer is the request to clear the record type, logged as "svuota" and not added to
// righe. That keeps the indexes of righe equal to the order of the "record" events.
int32_t registraRecord(char**, const char* dati, int32_t tipo, int32_t lunghezza) {
    if (dati == nullptr) {
        eventi.push_back("svuota" + std::to_string(tipo));
        return 0;
    }
    eventi.push_back("record" + std::to_string(tipo));
    // Copied by length because a record may hold zero bytes, and copied at once so that a later
    // change to the caller's buffer cannot alter what was recorded.
    righe.emplace_back(dati, static_cast<std::size_t>(lunghezza));
    return 0;
}
// The handles are registered on the addresses of these variables, not on the functions themselves,
// so the variables must outlive every registration. Namespace scope ensures that.
CallbackStampa c1 = &registra<1>, c2 = &registra<2>, c3 = &registra<3>;
CallbackRecordStampa c4 = &registraRecord;

using testing::importo;

// Builds one company with two INPS positions and an empty work archive, so a test only adds lines
// with riga() and then reads them back with lavoro() or prints them with stampaArchivio().
class StampaArretratiL207 : public ::testing::Test {
  protected:
    StampaArretratiL207() : stampa(LUNGHEZZA_STAMPA_PARAMETRI, '\0') {
        eventi.clear();
        righe.clear();
        radice.cartellaDati("/usr/pag/base");
        kal::testing::creaArchivio("inps", "/usr/pag/base/inps");
        // Only the first pair spells out its type; the bare one after it takes the same type. The
        // numbers 1 and 2 are what riga() receives as position, and the codes are what the print
        // must show for them.
        for (auto [numero, matricola] : {std::pair{1, "1111111111"}, {2, "2222222222"}})
            kal::testing::aggiungiRecord("/usr/pag/base/inps", testing::CostruttoreRecord("inps")
                                                                   .testo("IN_TIPO", "A")
                                                                   .intero("IN_DITTA", 1)
                                                                   .intero("IN_NUMERO", numero)
                                                                   .testo("IN_CODICE", matricola)
                                                                   .dati());
        handle = {core::registraHandle<CallbackStampa>(&c1),
                  core::registraHandle<CallbackStampa>(&c2),
                  core::registraHandle<CallbackStampa>(&c3),
                  core::registraHandle<CallbackRecordStampa>(&c4)};
        // Slots count from 1 and the vector from 0, so slot s takes handle[s - 1]. The order of
        // registration above therefore decides which callback lands in which slot, with the record
        // callback in slot 4.
        for (int s : {1, 2, 3, 4})
            pds::setIntero(stampa.data(), sp::SP_CALLBACK,
                           static_cast<int32_t>(handle[static_cast<std::size_t>(s - 1)]), s);
        std::memset(opzioni, ' ', sizeof opzioni);
        pds::setTesto(opzioni, pds::parametri::PAR_CODICE_STAMPA_L207, "L207");
        // Type and number repeat those of the INPS records added above, so company and positions
        // belong together.
        pds::setTesto(azienda.data(), pds::ditte::DT_TIPO, "A");
        pds::setIntero(azienda.data(), pds::ditte::DT_DITTA, 1);
        pds::setTesto(azienda.data(), pds::ditte::DT_RAGIONE_SOCIALE, "BETA");
        contesto.stampa = stampa.data();
        contesto.nome = NOME;
        // Starts each test from an empty archive. A constructor cannot use the ASSERT macros,
        // which return from the function, hence EXPECT.
        EXPECT_EQ(fnCreaArchivioL207(NOME, LUNGHEZZA_RECORD_L207), 0);
    }
    ~StampaArretratiL207() override {
        for (uint32_t h : handle)
            core::rilasciaHandle(h);
    }
    // The line of a payslip of employee `dipendente` at INPS position `posizione`.
    void riga(int dipendente, int posizione, int mese, const char* imponibile,
              const char* aliquota = "11.50") {
        std::string b(2048, '\0');
        namespace bu = pds::buste;
        pds::setTesto(b.data(), bu::BU_TIPO, "B");
        pds::setIntero(b.data(), bu::BU_ANNO, 2024);
        pds::setIntero(b.data(), bu::BU_DIPENDENTE, dipendente);
        pds::setIntero(b.data(), bu::BU_MESE, mese);
        // placeholder
        pds::setTesto(b.data(), bu::BU_GENERE, "A");
        // Kind "A" and number 2 are part of what tells one payslip from another, and the print
        // joins them to the month: month 3 gives "Marzo A2".
        pds::setIntero(b.data(), bu::BU_NUMERO, 2);
        pds::setIntero(b.data(), bu::BU_POSIZIONE_INPS, posizione);
        std::string d(2048, ' ');
        pds::setTesto(d.data(), pds::dip::DIP_COGNOME, "ROSSI");
        pds::setTesto(d.data(), pds::dip::DIP_NOME, "MARIO");
        // The dec7 temporaries live until the end of this call, so their pointers are good only
        // while it runs.
        fnScriviRigaL207(contesto, d.data(), b.data(), dec7(imponibile).data(),
                         dec7(aliquota).data());
    }
    static std::vector<std::string> lavoro() {
        return prova::tutti(env::KalGetEnv32("HOME") + "/" + NOME);
    }
    void stampaArchivio() { fnStampaArchivioL207(stampa.data(), NOME, opzioni, azienda.data(), 0); }

    // Members are built in this order and destroyed in reverse, so the temporary root exists
    // before the constructor creates files in it and goes after the other members.
    testing::RadiceTemporanea radice{true};
    testing::PromptScriptato prompt;
    std::string stampa;
    std::vector<uint32_t> handle;
    char opzioni[1024];
    std::string azienda = std::string(2048, ' ');
    ContestoStampaL207 contesto;
};

// The reduction is the base at the rate in the currency's cents; a second line of the same
// payslip replaces the first; a centralised company puts every line under position 1.
TEST_F(StampaArretratiL207, RigaDellaBusta) {
    // Same employee, month, kind and number as the next call, so the 333.33 must be gone when the
    // archive is read.
    riga(7, 2, 3, "333.33");
    riga(7, 2, 3, "1000.00");
    contesto.accentramento = true;
    riga(8, 2, 3, "100.00");
    const auto r = lavoro();
    // Three calls leave two records. They come back by position and not in order of writing: the
    // line of employee 8, written last, is first because centralisation moved it from position 2
    // to 1.
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(pds::intero(r[0].data(), rl::RL_POSIZIONE), 1) << "centralised";
    EXPECT_EQ(pds::intero(r[0].data(), rl::RL_DIPENDENTE), 8);
    EXPECT_EQ(pds::intero(r[1].data(), rl::RL_POSIZIONE), 2);
    EXPECT_EQ(importo(r[1], rl::RL_IMPONIBILE), "1000.00");
    // 1000.00 at 11.50 % is 115.00.
    EXPECT_EQ(importo(r[1], rl::RL_RIDUZIONE), "115.00");
    EXPECT_EQ(std::string(pds::testo(r[1].data(), rl::RL_COGNOME).substr(0, 6)), "ROSSI ");
    EXPECT_EQ(pds::testo(r[1].data(), rl::RL_GENERE), "A");
    EXPECT_EQ(pds::intero(r[1].data(), rl::RL_NUMERO), 2);

    // Creating the archive again under the same name empties it, so the line written next is the
    // one at index 0.
    EXPECT_EQ(fnCreaArchivioL207(NOME, LUNGHEZZA_RECORD_L207), 0);
    contesto.accentramento = false;
    riga(7, 2, 3, "333.33");
    EXPECT_EQ(importo(lavoro()[0], rl::RL_RIDUZIONE), "38.33") << "38.33295 rounded to the cent";
}

// Without lines only the report's record is cleared: no section, no total, no advance.
TEST_F(StampaArretratiL207, ArchivioVuotoNonStampaNulla) {
    stampaArchivio();
    EXPECT_EQ(eventi, Eventi{"svuota96"});
}

// Two positions: a header for each, a line per payslip, the totals of each position; lines of
// position 0 print the header again.
TEST_F(StampaArretratiL207, StampaPerPosizione) {
    // Position 1 gets two payslips and position 2 one, so the print has to change position once
    // and total groups of different size.
    riga(7, 1, 3, "100.00");
    riga(8, 1, 3, "200.00");
    riga(7, 2, 4, "50.00");
    stampaArchivio();
    // Each record is sent before the sections that show it. Slot 1 prints the sections: 1 and 2
    // open the print, 3 is a payslip line, 4 the totals. The second position repeats section 2 but
    // not 1. Slot 2 follows each total, and slot 3 comes once at the end.
    EXPECT_EQ(eventi, (Eventi{"svuota96", "record96", "slot1:1", "slot1:2", "record96", "slot1:3",
                              "record96", "slot1:3", "record96", "slot1:4", "slot2:3", "record96",
                              "slot1:2", "record96", "slot1:3", "record96", "slot1:4", "slot2:3",
                              "slot3:0"}));
    // Fatal, as the indexes below depend on it: header, two lines and totals of position 1 are 0
    // to 3; header, line and totals of position 2 are 4 to 6.
    ASSERT_EQ(righe.size(), 7u);
    const std::string& prima = righe[1];
    EXPECT_EQ(pds::intero(prima.data(), rg::RG_AZIENDA), 1);
    EXPECT_EQ(std::string(pds::testo(prima.data(), rg::RG_NOME_AZIENDA).substr(0, 5)), "BETA ");
    EXPECT_EQ(std::string(pds::testo(prima.data(), rg::RG_MATRICOLA)), "1111111111");
    EXPECT_EQ(std::string(pds::testo(prima.data(), rg::RG_PERIODO)),
              "Marzo A2" + std::string(7, ' '));
    EXPECT_EQ(std::string(pds::testo(prima.data(), rg::RG_NOMINATIVO).substr(0, 12)),
              "ROSSI MARIO ");
    EXPECT_EQ(std::string(pds::testo(prima.data(), rg::RG_CODICE_STAMPA)), "L207");
    EXPECT_EQ(importo(righe[3], rg::RG_TOTALE_IMPONIBILE), "300.00") << "first position's totals";
    // The two lines give 11.50 and 23.00, together 34.50.
    EXPECT_EQ(importo(righe[3], rg::RG_TOTALE_RIDUZIONE), "34.50");
    EXPECT_EQ(std::string(pds::testo(righe[4].data(), rg::RG_MATRICOLA)), "2222222222");
    EXPECT_EQ(importo(righe[6], rg::RG_TOTALE_IMPONIBILE), "50.00") << "cleared for the new one";

    EXPECT_EQ(fnCreaArchivioL207(NOME, LUNGHEZZA_RECORD_L207), 0);
    // No INPS record has number 0. Both lines go under it to show what the print does when the
    // position never changes from zero.
    riga(7, 0, 3, "10.00");
    riga(8, 0, 3, "10.00");
    // Only the events are compared from here on, so righe still holds the records of the first
    // print.
    eventi.clear();
    stampaArchivio();
    // The second line brings sections 1 and 2 again although the position is the same, but no
    // totals come between the two: section 4 is printed once, after the last line.
    EXPECT_EQ(eventi, (Eventi{"svuota96", "record96", "slot1:1", "slot1:2", "record96", "slot1:3",
                              "record96", "slot1:1", "slot1:2", "record96", "slot1:3", "record96",
                              "slot1:4", "slot2:3", "slot3:0"}));
}

}  // namespace
}  // namespace kal::filing
