#include "archive_objects/tabelle_generali/messaggi_opzionali.hpp"

#include <fmt/format.h>

#include "archive_objects/base/oggetti_esterni.hpp"
#include "platform/descriptors/uniarc01/tabelle_generali.hpp"

namespace kal::archivi {

namespace {

constexpr int ID_MSGOPZ = 25;

}  // namespace

cUniBusMsgOpz::cUniBusMsgOpz()
    : IUniBusArchivio({"cUniBusMsgOpz", ID_MSGOPZ, pds::uniarc01::messaggi_opzionali::LAYOUT}) {}

std::string cUniBusMsgOpz::GetMacro(int indice) const {
    static const char* const NOMI[] = {"UNIMSGOLAVORO",  "UNIMSGOUTENTE", "UNIMSGOCODICE",
                                       "UNIMSGODESCR",   "UNIMSGOTIPO",   "UNIMSGODATADEL",
                                       "UNIMSGODATARIPR"};
    return indice >= 0 && indice < 7 ? NOMI[indice] : "";
}

std::vector<int> cUniBusMsgOpz::campiChiave(int chiave) const {
    if (chiave == 0) return {0, 1, 2};
    if (chiave == 1) return {0, 1, 3};
    return {};
}

std::string cUniBusMsgOpz::GetDescrizioneLavoro(int32_t& lavoro) {
    try {
        if (lavoro == 0) lavoro = FldLavoro();
        switch (lavoro) {
            case 1:
                return "Gestione Corrispettivi";
            case 2:
                return "Prima Nota";
            case 4:
                return "Comunicazione Fatture Emesse/Ricevute - Ripresa dati";
            case 6:
                return "Operazioni contabili mensili";
            case 7:
                return "Documenti (Parcellazione)";
            case 8:
                return "Riconciliazione bancaria";
            default:
                return {};
        }
    } catch (...) {
        Error()->AddError(membro(".GetDescrizioneLavoro"));
        return {};
    }
}

std::string cUniBusMsgOpz::GetDescrizioneLavoro() {
    int32_t lavoro = 0;
    return GetDescrizioneLavoro(lavoro);
}

int cUniBusMsgOpz::ReadIdMessaggio(int32_t lavoro, int32_t codice, const std::string& utente,
                                   bool bloccato, bool riposiziona) {
    const std::string testoMembro = membro(".ReadIdMessaggio()");
    int esito = 1;
    try {
        UsoArchivio uso(*this, 0, true);
        if (!uso.aperto()) {
            esito = -1;
        } else {
            const std::string chi =
                utente.empty() ? std::to_string(shellUtilita().UtenteCorrente()) : utente;
            SetKey0(lavoro, chi, codice);
            esito = Read(bloccato, riposiziona);
        }
    } catch (...) {
        Error()->AddError(testoMembro);
        return esito;
    }
    if (esito == -1) Error()->Trace().push_back(testoMembro);
    return esito;
}

void cUniBusMsgOpz::SetKey0(int32_t lavoro, const std::string& utente, int32_t codice, bool f) {
    SetKey(0, {lavoro, testo(utente), codice}, f);
}
void cUniBusMsgOpz::SetKey1(int32_t lavoro, const std::string& utente, const std::string& d,
                            bool f) {
    SetKey(1, {lavoro, testo(utente), testo(d)}, f);
}
int cUniBusMsgOpz::FilterKey0(int32_t lavoro, const std::string& utente, int32_t codice) {
    return FilterKey(0, {lavoro, testo(utente), codice});
}
int cUniBusMsgOpz::FilterKey1(int32_t lavoro, const std::string& utente, const std::string& d) {
    return FilterKey(1, {lavoro, testo(utente), testo(d)});
}

std::string cUniBusMsgOpz::GetItemKey(int32_t codice) {
    try {
        return fmt::format("K|{}", codice != 0 ? codice : FldCodice());
    } catch (...) {
        Error()->AddError(membro(".GetItemKey()"));
        return {};
    }
}

}  // namespace kal::archivi
