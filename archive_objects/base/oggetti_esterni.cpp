#include "archive_objects/base/oggetti_esterni.hpp"

#include <cstdio>

namespace kal::archivi {

namespace {

CreaWebLog& makerWebLog() {
    static CreaWebLog c;
    return c;
}
CreaAzienda& makerAzienda() {
    static CreaAzienda c;
    return c;
}

[[noreturn]] void nonInstallato(std::string_view progId) {
    throw ErroreArchivio(
        ERR_DATI_NON_VALIDI,
        "Impossibile creare l'oggetto " + std::string(progId) + ": la libreria non e' installata");
}

CreaTabellaPaesi& makerPaesi() {
    static CreaTabellaPaesi c;
    return c;
}
CreaArchivioCodici& makerCodici() {
    static CreaArchivioCodici c;
    return c;
}
CreaControlloCodiceABarre& makerBarcode() {
    static CreaControlloCodiceABarre c;
    return c;
}

CreaPianoDeiConti& makerPiano() {
    static CreaPianoDeiConti c;
    return c;
}

CreaShellUtilita& makerShell() {
    static CreaShellUtilita c;
    return c;
}
std::unique_ptr<ShellUtilita>& istanzaShell() {
    static std::unique_ptr<ShellUtilita> s;
    return s;
}

}  // namespace

void impostaCreaShellUtilita(CreaShellUtilita crea) {
    makerShell() = std::move(crea);
    istanzaShell().reset();
}

ShellUtilita& shellUtilita() {
    if (!istanzaShell()) {
        if (makerShell()) istanzaShell() = makerShell()();
        if (!istanzaShell()) nonInstallato("ShellUtilita");
    }
    return *istanzaShell();
}

void impostaCreaPianoDeiConti(CreaPianoDeiConti crea) {
    makerPiano() = std::move(crea);
}
std::unique_ptr<PianoDeiConti> creaPianoDeiConti() {
    auto o = makerPiano() ? makerPiano()() : nullptr;
    if (!o) nonInstallato(PROGID_PIANO_CONTI);
    return o;
}

void impostaCreaTabellaPaesi(CreaTabellaPaesi crea) {
    makerPaesi() = std::move(crea);
}
void impostaCreaArchivioCodici(CreaArchivioCodici crea) {
    makerCodici() = std::move(crea);
}
void impostaCreaControlloCodiceABarre(CreaControlloCodiceABarre crea) {
    makerBarcode() = std::move(crea);
}

std::unique_ptr<TabellaPaesi> creaTabellaPaesi(std::string_view progId) {
    auto o = makerPaesi() ? makerPaesi()(progId) : nullptr;
    if (!o) nonInstallato(progId);
    return o;
}
std::unique_ptr<ArchivioCodici> creaArchivioCodici(std::string_view progId) {
    auto o = makerCodici() ? makerCodici()(progId) : nullptr;
    if (!o) nonInstallato(progId);
    return o;
}
std::unique_ptr<ControlloCodiceABarre> creaControlloCodiceABarre() {
    auto o = makerBarcode() ? makerBarcode()() : nullptr;
    if (!o) nonInstallato(PROGID_BARCODE);
    return o;
}

void impostaCreaWebLog(CreaWebLog crea) {
    makerWebLog() = std::move(crea);
}
void impostaCreaAzienda(CreaAzienda crea) {
    makerAzienda() = std::move(crea);
}

std::unique_ptr<WebLogNominativi> creaWebLog() {
    if (!makerWebLog()) nonInstallato(PROGID_WEBLOG);
    auto o = makerWebLog()();
    if (!o) nonInstallato(PROGID_WEBLOG);
    return o;
}

std::unique_ptr<AziendaContabile> creaAzienda() {
    if (!makerAzienda()) nonInstallato(PROGID_AZIENDA);
    auto o = makerAzienda()();
    if (!o) nonInstallato(PROGID_AZIENDA);
    return o;
}

namespace {

CoefficienteRedditivita& routineCoefficiente() {
    static CoefficienteRedditivita r;
    return r;
}

}  // namespace

void impostaCoefficienteRedditivita(CoefficienteRedditivita routine) {
    routineCoefficiente() = std::move(routine);
}
int WfnGetCoefficienteRedditivita(std::string& codiceAttivita, std::string& buffer) {
    if (!routineCoefficiente()) nonInstallato(NOME_COEFFICIENTE_REDDITIVITA);
    return routineCoefficiente()(codiceAttivita, buffer);
}

namespace {

struct RoutineCollegamentiIva {
    CodiciCollegamentoIva codici;
    RighiCollegamentoIva righi;
};
RoutineCollegamentiIva& routineCollegamenti() {
    static RoutineCollegamentiIva r;
    return r;
}

// The log without a window: what it is given goes to the standard error.
class LogMessaggiSenzaFinestra : public LogMessaggi {
  public:
    void ImpostaModalita(int32_t) override {}
    void ImpostaSoloTastoOK(bool) override {}
    void Aggiungi(int32_t livello, const std::string& testo, const std::string&) override {
        voci_.push_back(std::to_string(livello) + " " + testo);
    }
    bool Mostra() override {
        for (const std::string& v : voci_)
            std::fprintf(stderr, "%s\n", v.c_str());
        return true;
    }

  private:
    std::vector<std::string> voci_;
};
CreaLogMessaggi& makerLog() {
    static CreaLogMessaggi c;
    return c;
}

}  // namespace

void impostaCollegamentiIva(CodiciCollegamentoIva codici, RighiCollegamentoIva righi) {
    routineCollegamenti() = {std::move(codici), std::move(righi)};
}
int WfnGetCodiciCollegamentoIVA(int32_t anno, std::string& buffer) {
    if (!routineCollegamenti().codici) nonInstallato(NOME_CODICI_COLLEGAMENTO_IVA);
    return routineCollegamenti().codici(anno, buffer);
}
int WfnGetRighiCollegamentoIVA(int32_t anno, const std::string& codice, std::string& buffer) {
    if (!routineCollegamenti().righi) nonInstallato(NOME_RIGHI_COLLEGAMENTO_IVA);
    return routineCollegamenti().righi(anno, codice, buffer);
}

void impostaCreaLogMessaggi(CreaLogMessaggi crea) {
    makerLog() = std::move(crea);
}
std::unique_ptr<LogMessaggi> creaLogMessaggi() {
    if (makerLog())
        if (auto log = makerLog()()) return log;
    return std::make_unique<LogMessaggiSenzaFinestra>();
}

namespace {

CreaArchivioMovimentiIva& makerMovimentiIva() {
    static CreaArchivioMovimentiIva c;
    return c;
}

}  // namespace

void impostaCreaArchivioMovimentiIva(CreaArchivioMovimentiIva crea) {
    makerMovimentiIva() = std::move(crea);
}
std::unique_ptr<ArchivioMovimentiIva> creaArchivioMovimentiIva(std::string_view progId) {
    auto o = makerMovimentiIva() ? makerMovimentiIva()(progId) : nullptr;
    if (!o) nonInstallato(progId);
    return o;
}

namespace {

CreaSelettoreCodiciIva& makerSelettoreIva() {
    static CreaSelettoreCodiciIva c;
    return c;
}

}  // namespace

void impostaCreaSelettoreCodiciIva(CreaSelettoreCodiciIva crea) {
    makerSelettoreIva() = std::move(crea);
}
std::unique_ptr<SelettoreCodiciIva> creaSelettoreCodiciIva() {
    auto o = makerSelettoreIva() ? makerSelettoreIva()() : nullptr;
    if (!o) nonInstallato(PROGID_SELETTORE_CODICI_IVA);
    return o;
}

namespace {

CreaOggettoContabileGruppoIva& makerContabileGruppoIva() {
    static CreaOggettoContabileGruppoIva c;
    return c;
}

}  // namespace

void impostaCreaOggettoContabileGruppoIva(CreaOggettoContabileGruppoIva crea) {
    makerContabileGruppoIva() = std::move(crea);
}
std::unique_ptr<OggettoContabileGruppoIva> creaOggettoContabileGruppoIva(std::string_view progId) {
    auto o = makerContabileGruppoIva() ? makerContabileGruppoIva()(progId) : nullptr;
    if (!o) nonInstallato(progId);
    return o;
}

namespace {

CreaRegistroAnagrafiche& makerRegistro() {
    static CreaRegistroAnagrafiche c;
    return c;
}

}  // namespace

void impostaCreaRegistroAnagrafiche(CreaRegistroAnagrafiche crea) {
    makerRegistro() = std::move(crea);
}
std::unique_ptr<RegistroAnagrafiche> creaRegistroAnagrafiche() {
    auto o = makerRegistro() ? makerRegistro()() : nullptr;
    if (!o) nonInstallato(PROGID_REGISTRO_ANAGRAFICHE);
    return o;
}

namespace {

CreaCollegamentiPrimaNota& makerCollegamenti() {
    static CreaCollegamentiPrimaNota crea;
    return crea;
}

}  // namespace

void impostaCreaCollegamentiPrimaNota(CreaCollegamentiPrimaNota crea) {
    makerCollegamenti() = std::move(crea);
}
std::unique_ptr<CollegamentiPrimaNota> creaCollegamentiPrimaNota() {
    return makerCollegamenti() ? makerCollegamenti()() : nullptr;
}

namespace {

CreaRegistrazioniPrimaNota& makerRegistrazioni() {
    static CreaRegistrazioniPrimaNota crea;
    return crea;
}

}  // namespace

void impostaCreaRegistrazioniPrimaNota(CreaRegistrazioniPrimaNota crea) {
    makerRegistrazioni() = std::move(crea);
}
std::unique_ptr<RegistrazioniPrimaNota> creaRegistrazioniPrimaNota() {
    if (!makerRegistrazioni()) nonInstallato(PROGID_REGISTRAZIONI_PRIMA_NOTA);
    return makerRegistrazioni()();
}

namespace {

// The maker of one kind of outside companion, installed by the program that has its library.
template <class T>
std::function<std::unique_ptr<T>()>& makerCompagno() {
    static std::function<std::unique_ptr<T>()> crea;
    return crea;
}

template <class T>
std::unique_ptr<T> creaCompagno(std::string_view progId) {
    auto o = makerCompagno<T>() ? makerCompagno<T>()() : nullptr;
    if (!o) nonInstallato(progId);
    return o;
}

}  // namespace

void impostaCreaContiCorrentiSoggetti(CreaContiCorrentiSoggetti crea) {
    makerCompagno<ContiCorrentiSoggetti>() = std::move(crea);
}
std::unique_ptr<ContiCorrentiSoggetti> creaContiCorrentiSoggetti() {
    return creaCompagno<ContiCorrentiSoggetti>(PROGID_CONTI_CORRENTI_SOGGETTI);
}

void impostaCreaClientiParcellazione(CreaClientiParcellazione crea) {
    makerCompagno<ClientiParcellazione>() = std::move(crea);
}
std::unique_ptr<ClientiParcellazione> creaClientiParcellazione() {
    return creaCompagno<ClientiParcellazione>(PROGID_CLIENTI_PARCELLAZIONE);
}

void impostaCreaContiPianoDeiConti(CreaContiPianoDeiConti crea) {
    makerCompagno<ContiPianoDeiConti>() = std::move(crea);
}
std::unique_ptr<ContiPianoDeiConti> creaContiPianoDeiConti() {
    return creaCompagno<ContiPianoDeiConti>(PROGID_CONTI_PIANO_DEI_CONTI);
}

void impostaCreaFlussiFinanziari(CreaFlussiFinanziari crea) {
    makerCompagno<FlussiFinanziari>() = std::move(crea);
}
std::unique_ptr<FlussiFinanziari> creaFlussiFinanziari() {
    return creaCompagno<FlussiFinanziari>(PROGID_FLUSSI_FINANZIARI);
}

}  // namespace kal::archivi
