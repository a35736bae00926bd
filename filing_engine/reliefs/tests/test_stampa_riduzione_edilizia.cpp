// The building-sector reduction arrears print with its own company loop: the label, the
// printer's initialisation, the companies without qualifying payslips and the work archive of the
// run, with the report's callbacks recorded.

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "filing_engine/archives/progresso.hpp"
#include "filing_engine/driver/stampe.hpp"
#include "filing_engine/reliefs/stampa_arretrati_l207.hpp"
#include "filing_engine/reliefs/stampa_riduzione_edilizia.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/handle.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/stampa_parametri.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

namespace sp = pds::stampa_parametri;

using Eventi = std::vector<std::string>;

// Plain function pointers carry no fixture, so the callbacks log into this shared list; it has to
// be emptied before each run whose events are compared.
Eventi eventi;
// One function is generated per slot number, so the text tells which callback ran and with what
// argument: slot 6 called with 0 gives "slot6:0".
template <int Slot>
int32_t registra(char**, int32_t n) {
    eventi.push_back("slot" + std::to_string(Slot) + ":" + std::to_string(n));
    return 0;
}
// A null data pointer is logged as "svuota" and a real one as "record", with the type behind it:
// null with type 96 gives "svuota96". The last argument is not logged.
int32_t registraRecord(char**, const char* dati, int32_t tipo, int32_t) {
    eventi.push_back((dati == nullptr ? "svuota" : "record") + std::to_string(tipo));
    return 0;
}
// The handles are registered on the addresses of these variables, not on the functions, so the
// pointers must outlive the handles; namespace scope ensures it.
CallbackStampa c1 = &registra<1>, c2 = &registra<2>, c3 = &registra<3>, c6 = &registra<6>;
CallbackRecordStampa c4 = &registraRecord;

// Copies each text on arrival, since a string_view may point at a buffer that is gone once the
// call returns.
struct Etichetta : EtichettaProgresso {
    Eventi testi;
    void impostaTesto(std::string_view t) override { testi.emplace_back(t); }
};

class StampaRiduzioneEdilizia : public ::testing::Test {
  protected:
    // The parameter record starts as zeros, so a field not set below, such as callback slot 5,
    // stays zero.
    StampaRiduzioneEdilizia() : stampa(LUNGHEZZA_STAMPA_PARAMETRI, '\0') {
        eventi.clear();
        for (const char* c : {"/usr/pag/0001", "/usr/pag/base"})
            radice.cartellaDati(c);
        // The company archives exist for company 1 alone. Company 2 gets a master record below but
        // no folder, and the second list of DitteSenzaArretrati depends on that.
        for (const char* a : {"dip", "buste", "abuste", "dipa"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        for (const char* a : {"ditte", "inps", "sgravi"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/base/") + a);
        for (int codice : {1, 2})
            kal::testing::aggiungiRecord("/usr/pag/base/ditte",
                                         testing::CostruttoreRecord("ditte")
                                             .testo("DT_TIPO", "A")
                                             .intero("DT_DITTA", codice)
                                             .testo("DT_RAGIONE_SOCIALE", "ALFA SRL")
                                             .dati());
        // The order counts: positions 0 to 3 are callbacks 1 to 4, position 4 is callback 6 and
        // position 5 is the label. The index arithmetic below and the destructor both use this
        // vector.
        handle = {core::registraHandle<CallbackStampa>(&c1),
                  core::registraHandle<CallbackStampa>(&c2),
                  core::registraHandle<CallbackStampa>(&c3),
                  core::registraHandle<CallbackRecordStampa>(&c4),
                  core::registraHandle<CallbackStampa>(&c6),
                  core::registraHandle<EtichettaProgresso>(&etichetta)};
        // Slot s takes the handle at s - 1; slot 6 is set apart because slot 5 is skipped, which
        // makes its handle number 4.
        for (int s : {1, 2, 3, 4})
            pds::setIntero(stampa.data(), sp::SP_CALLBACK,
                           static_cast<int32_t>(handle[static_cast<std::size_t>(s - 1)]), s);
        pds::setIntero(stampa.data(), sp::SP_CALLBACK, static_cast<int32_t>(handle[4]), 6);
        pds::setIntero(stampa.data(), sp::SP_FINESTRA, static_cast<int32_t>(handle[5]));
        pds::setTesto(stampa.data(), sp::SP_CODICE_LAVORO, "L207");
        pds::setTesto(stampa.data(), sp::SP_OPZIONI, "");
        // The options are a record nested inside the print parameters, so the year and month
        // offsets count from its start, not from the start of `stampa`.
        pds::setIntero(pds::posto(stampa.data(), sp::SP_OPZIONI), pds::parametri::PAR_ANNO, 2024);
        pds::setIntero(pds::posto(stampa.data(), sp::SP_OPZIONI), pds::parametri::PAR_MESE, 6);
        const std::string lista = radice.home() + "/ditte.sel";
        // copy() writes no terminator; the zeros the record was filled with end the path.
        lista.copy(pds::posto(stampa.data(), sp::SP_LISTA_DITTE), lista.size());
    }
    ~StampaRiduzioneEdilizia() override {
        // The body of a destructor runs before the members go, so the label still exists when its
        // handle is released.
        for (uint32_t h : handle)
            core::rilasciaHandle(h);
    }
    // Writes the list file and its count together so that they agree. Opening the stream replaces
    // the previous list, and leaving the function closes it, so the print reads a complete file.
    void seleziona(const std::vector<int>& codici) {
        std::ofstream lista(radice.home() + "/ditte.sel");
        for (int c : codici)
            lista << c << "\n";
        pds::setIntero(stampa.data(), sp::SP_NUMERO_DITTE, static_cast<int32_t>(codici.size()));
    }
    // Whatever lies directly in the home folder besides the company list is counted, so a work
    // archive left behind makes the result greater than 0.
    std::size_t fileInHome() const {
        std::size_t n = 0;
        for (const auto& f : std::filesystem::directory_iterator(radice.home()))
            if (f.path().filename() != "ditte.sel") ++n;
        return n;
    }

    // Declared first, so it is built before the other members and removed after them; the
    // constructor body needs it for its folders.
    testing::RadiceTemporanea radice{true};
    testing::PromptScriptato prompt;
    std::string stampa;
    Etichetta etichetta;
    std::vector<uint32_t> handle;
};

// A count of 0 only copies the print code and shows the blank label.
TEST_F(StampaRiduzioneEdilizia, NessunaDitta) {
    seleziona({});
    sbStampaArretratiRiduzioneEdiliziaL207W32(stampa.data());
    EXPECT_EQ(etichetta.testi, Eventi{" "});
    EXPECT_TRUE(eventi.empty());
    // The code was set only in the print parameters, so finding it in the options proves the copy
    // was made.
    EXPECT_EQ(std::string(pds::testo(pds::posto(stampa.data(), sp::SP_OPZIONI),
                                     pds::parametri::PAR_CODICE_STAMPA_L207)),
              "L207");
}

// A company without qualifying payslips prints nothing, not even the advance; the first company
// of the list without its folder never initialises the printer; no work archive is left.
TEST_F(StampaRiduzioneEdilizia, DitteSenzaArretrati) {
    // With {1} the printer is initialised through slot 6 and the type 96 record is then cleared.
    // With {2, 1} company 2 comes first and has no folder, so slot 6 stays silent even for company
    // 1, which still clears its record.
    struct Caso {
        std::vector<int> lista;
        Eventi attesi;
    } casi[] = {{{1}, {"slot6:0", "svuota96"}}, {{2, 1}, {"svuota96"}}};
    for (const Caso& c : casi) {
        eventi.clear();
        etichetta.testi.clear();
        seleziona(c.lista);
        // The returned number counts the whole list, including the company without a folder: 2 for
        // {2, 1}.
        EXPECT_EQ(fnStampaArretratiRiduzioneEdiliziaL207(
                      stampa.data(), pds::posto(stampa.data(), sp::SP_OPZIONI),
                      static_cast<int>(c.lista.size()), (radice.home() + "/ditte.sel").c_str(), 0),
                  static_cast<int>(c.lista.size()));
        EXPECT_EQ(eventi, c.attesi) << c.lista.front();
        // The options keep the code of the last company handled, which is 1 in both cases.
        EXPECT_EQ(
            pds::intero(pds::posto(stampa.data(), sp::SP_OPZIONI), pds::parametri::PAR_AZIENDA),
            c.lista.back());
        EXPECT_EQ(fileInHome(), 0u) << "the work archive goes after each company";
    }
    EXPECT_EQ(etichetta.testi.size(), 0u) << "the window handle given was 0";
    // Through the entry point the label shows the company.
    seleziona({1});
    sbStampaArretratiRiduzioneEdiliziaL207W32(stampa.data());
    ASSERT_EQ(etichetta.testi.size(), 2u);
    // The code is right-aligned in four places. The 28 characters compared end at the first blank
    // after the name, so the rest of the line is left unchecked.
    EXPECT_EQ(etichetta.testi[1].substr(0, 28), "Azienda    [   1] [ALFA SRL ");
}

}  // namespace
}  // namespace kal::filing
