// The saved option sets of a job's wizard ("<job>.opzioni": "[run|name]" lines, then
// "FIELD=value" lines) over a file of any bytes: every set applies without a crash, a set saved
// keeps the sets there were, and applied again gives back the values saved.

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "filing_desk/core/gestore_opzioni_wizard.hpp"
#include "fuzz/cartella_fuzz.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/campo_record.hpp"
#include "platform/toolbox/pds_descrittore.hpp"

namespace {

constexpr const char* PROPRIETARIO = "KalFilingDesk.cLavMenTe";

const std::filesystem::path& cartella() {
    return kal_fuzz::cartellaPrivata("opzioni_wizard");
}

using kal_fuzz::fallisci;

std::vector<std::string> valori(kal::toolbox::AISRecord& r) {
    std::vector<std::string> v;
    for (int i = 0; i < r.NumeroCampi(); ++i)
        v.push_back(r.Campo(i)->Valore());
    return v;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t dimensione) {
    {
        std::ofstream out(cartella() / (std::string(PROPRIETARIO) + ".opzioni"),
                          std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(dati), static_cast<std::streamsize>(dimensione));
    }
    kal::toolbox::PdsDescrittore pds;
    if (!pds.ApriDescrittore("lavmente")) fallisci("the options' descriptor does not open");
    auto record = pds.RecordVuoto(0);
    record->Campo("TMPSESS")->ImpostaValore("C");
    kal::desk::GestoreOpzioniWizard gestore;
    gestore.Proprietario(PROPRIETARIO);
    gestore.Cartella(cartella().string());
    gestore.CampoSessione("TMPSESS");
    for (const char* campo : {"TMPMESE", "TMPALMES", "TMPANNO", "TMPNOMES", "TMPNOMES1"})
        gestore.CampoNonSalvato(campo, true);

    const std::vector<std::string> prima = gestore.Insiemi(*record);
    for (size_t i = 0; i < prima.size() && i < 16; ++i) {
        if (!gestore.Carica(*record, prima[i])) fallisci("a set listed does not apply");
        if (gestore.InApplicazione()) fallisci("a set applied is still being applied");
    }
    // The run field keeps the sets apart: it stays the run's.
    record->Campo("TMPSESS")->ImpostaValore("C");
    const std::vector<std::string> salvati = valori(*record);
    const std::string nome = "prova fuzz";
    if (!gestore.Salva(*record, nome)) fallisci("a set cannot be saved");
    std::vector<std::string> attesi = prima;
    if (std::find(attesi.begin(), attesi.end(), nome) == attesi.end()) attesi.push_back(nome);
    if (gestore.Insiemi(*record) != attesi) fallisci("a save lost or added other sets");
    auto altro = pds.RecordVuoto(0);
    altro->Campo("TMPSESS")->ImpostaValore("C");
    if (!gestore.Carica(*altro, nome)) fallisci("a set saved does not apply");
    std::vector<std::string> applicati = valori(*altro);
    // The fields never saved keep their own values, and so do those whose value holds a line
    // break, which a line of the file cannot keep.
    for (int i = 0; i < altro->NumeroCampi(); ++i) {
        const std::string& n = altro->Campo(i)->Nome();
        const auto k = static_cast<size_t>(i);
        if (salvati[k].find_first_of("\r\n") != std::string::npos) applicati[k] = salvati[k];
        for (const char* escluso : {"TMPMESE", "TMPALMES", "TMPANNO", "TMPNOMES", "TMPNOMES1"})
            if (n == escluso) applicati[k] = salvati[k];
    }
    if (applicati != salvati) fallisci("a set saved applies other values");
    return 0;
}
