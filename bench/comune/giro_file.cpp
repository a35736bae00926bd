/*
 * Sets up a generated company with March 2024 computed, then runs its telematic file as often as
 * the caller asks. The constructor does the one-time work in a fixed order: sample data, monthly
 * computation, count of the declarations, wizard lists, sender. Each call of esegui then builds a
 * new options record and a new run object over the context, descriptor and wizard the constructor
 * kept. When the sample data cannot be made these three stay null, and esegui answers with an
 * empty path.
 */
#include "bench/comune/giro_file.hpp"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "filing_desk/file/c_invio_tele.hpp"
#include "filing_desk/file/controllo_schema_invio.hpp"
#include "filing_engine/driver/calcolo_mensilizzazione.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/lavdip.hpp"
#include "platform/descriptors/lav/lavditte.hpp"
#include "platform/descriptors/lav/lavmente.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/shell/cls_client_application.hpp"
#include "platform/toolbox/pds_descrittore.hpp"
#include "platform/ui/wizard_procedura.hpp"
#include "tools/dati_esempio/installazione.hpp"

namespace kal::bench {

namespace {

// Archive paths take it padded to four digits (1 gives /usr/lav/0001); the selection and wizard
// lists take it as a plain 1.
constexpr int DITTA = 1;
constexpr const char* LISTA_DITTE = "ditte_uniemens.lst";
constexpr const char* LISTA_LAVORATORI = "lavoratori_uniemens.lst";

// The report lines of the monthly computation are not kept.
void nessunaRiga(const char*, int) {}

// The sender of the company's file, from its labour-area record.
int mittenteDitta() {
    namespace ld = pds::lavditte;
    // Gives 0 both when the archive does not open and when no type A record of the company is
    // found; the first match wins.
    isam::ArchivioAperto archivio("/usr/lav/base/lavditte", 'r', 'm');
    if (!archivio) return 0;
    std::vector<char> r(static_cast<std::size_t>(archivio.lunghezzaRecord()), '\0');
    for (int rc = archivio.leggiPrimo(r); rc == 0; rc = archivio.leggiSuccessivo(r))
        if (pds::lettera(r, ld::LD_TIPO) == 'A' && pds::intero(r.data(), ld::LD_DITTA) == DITTA)
            return pds::intero(r.data(), ld::LD_CODICE_MITTENTE);
    return 0;
}

// The workers picked for the run: every card of the company's labour area (registry "dip",
// year 0), one number a line.
std::string lavoratoriDelleSchede() {
    namespace l = pds::lavdip;
    // Without the archive the list is empty, and the wizard's file of workers is then written with
    // nothing in it.
    isam::ArchivioAperto schede(fmt::format("/usr/lav/{:04d}/dip", DITTA), 'r', 'm');
    if (!schede) return {};
    std::vector<char> r(static_cast<std::size_t>(schede.lunghezzaRecord()), '\0');
    std::string elenco;
    for (int rc = schede.leggiPrimo(r); rc == 0; rc = schede.leggiSuccessivo(r))
        if (pds::lettera(r, l::LV_TIPO) == 'A' && pds::intero(r.data(), l::LV_ANNO) == 0)
            elenco += std::to_string(pds::intero(r.data(), l::LV_NUMERO)) + "\n";
    return elenco;
}

// The workers of the company that the month declares.
long denunceDelMese() {
    namespace mt = pds::mtele;
    isam::ArchivioAperto denunce(fmt::format("/usr/lav/{:04d}/mtele", DITTA), 'r', 'm');
    if (!denunce) return 0;
    std::vector<char> r(static_cast<std::size_t>(denunce.lunghezzaRecord()), '\0');
    long n = 0;
    // Year and month are written out here and must stay those the constructor computes, or the
    // count speaks of another month.
    for (int rc = denunce.leggiPrimo(r); rc == 0; rc = denunce.leggiSuccessivo(r))
        if (pds::inizia(r, mt::MTTR_PER, "DC") && pds::intero(r.data(), mt::MTANNO) == 2024 &&
            pds::intero(r.data(), mt::MTMESE) == 3)
            ++n;
    return n;
}

}  // namespace

Installazione::Installazione(int lavoratori) : lavoratori_(lavoratori) {
    const std::string radice = radice_.cartella() + "/campione";
    // This early return leaves the three pointers null; esegui tests pds_ before it starts.
    if (strumenti::creaInstallazioneEsempio(radice, lavoratori) != 0) return;
    // The monthly computation of March 2024 for the company, every section.
    namespace m = pds::lavmente;
    // The record starts as blanks, not zero bytes, so a field not set below reads as blank text.
    pds::Record par(m::tracciato,
                    std::string(static_cast<std::size_t>(m::tracciato.lunghezza), ' '));
    par.setTesto(m::TMPTIPCE, "D");
    par.setIntero(m::TMPANNO, 2024);
    par.setIntero(m::TMPMESE, 3);
    par.setIntero(m::TMPCODAZ, DITTA);
    const std::string selezione =
        env::percorsoReale(env::KalGetEnv32("HOME") + "/calcolo_bench.sel");
    // The unnamed stream is destroyed at the end of this statement, so the selection is flushed
    // and closed before the computation is handed its path.
    std::ofstream(selezione) << DITTA << "\n";
    int32_t contatore = 0;
    filing::fnCalcoloMensilizzazione(par.dati(), 1, selezione.c_str(), 0, "", 0, &contatore,
                                     &nessunaRiga, 0);
    denunce_ = denunceDelMese();
    contesto_ = std::make_unique<shell::ClsClientApplication>();
    pds_ = std::make_unique<toolbox::PdsDescrittore>();
    wizard_ = std::make_unique<ui::WizardProcedura>();
    pds_->ApriDescrittore("lavmente");
    std::error_code e;
    // An ofstream does not make missing folders, so the wizard's folder has to be there before the
    // two lists are written.
    std::filesystem::create_directories(contesto_->CartellaWizard(), e);
    std::ofstream(contesto_->CartellaWizard() + "/" + LISTA_DITTE) << DITTA << "\n";
    std::ofstream(contesto_->CartellaWizard() + "/" + LISTA_LAVORATORI) << lavoratoriDelleSchede();
    wizard_->FileAziende(2, LISTA_DITTE);
    wizard_->FileDipendenti(2, LISTA_LAVORATORI);
    mittente_ = mittenteDitta();
}

// The copy the straight-SQLite replay works on lies beside the installation's own root: it
// goes with the installation, whichever size comes next.
Installazione::~Installazione() {
    // The error code keeps a failed removal from throwing out of the destructor; a copy that was
    // never made is no error.
    std::error_code e;
    std::filesystem::remove_all(radice_.cartella() + ".limite", e);
}

// Runs the file run over the company; the saved file's path (empty when none was saved).
std::string Installazione::esegui() {
    if (pds_ == nullptr) return {};
    auto opzioni = pds_->RecordVuoto(0);
    opzioni->Campo("TMPANNO")->ImpostaIntero(2024);
    opzioni->Campo("TMPMESE")->ImpostaIntero(3);
    opzioni->Campo("TMPALMES")->ImpostaIntero(3);
    opzioni->Campo("TMPTIPCE")->ImpostaValore("T");
    opzioni->Campo("TMPQUAL")->ImpostaValore("01");
    opzioni->Campo("TMPINTES")->ImpostaValore("S");
    opzioni->Campo("TMPPROAZ")->ImpostaValore("TT");
    opzioni->Campo("TMPRINAI")->ImpostaIntero(mittente_);
    // Declared after the options record, so it is destroyed before the record it was given a
    // pointer to.
    desk::cInvioTele invio;
    invio.ClsChildApp(contesto_.get());
    invio.Pds(pds_.get());
    invio.RecOpzioni(opzioni.get());
    invio.Wizard(wizard_.get());
    const int esito = invio.InvioTelematico();
    if (esito != desk::InvioSalvato) return {};
    return invio.FileSalvato();
}

std::string Installazione::schema() const {
    return desk::fnPercorsoSchemaUniemens(contesto_->RadiceDati());
}

}  // namespace kal::bench
