#include "archive_objects/base/oggetti_esterni.hpp"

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

}  // namespace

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

}  // namespace kal::archivi
