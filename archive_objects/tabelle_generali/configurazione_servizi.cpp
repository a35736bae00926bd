#include "archive_objects/tabelle_generali/configurazione_servizi.hpp"

#include <fmt/format.h>

#include "archive_objects/base/errore.hpp"
#include "platform/descriptors/uniarc01/tabelle_generali.hpp"

namespace kal::archivi {

namespace {

constexpr int ID_TABCONF = 36;
// The document-service passwords are deciphered in a buffer of this many characters.
constexpr int LUNGHEZZA_PASSWORD_ARCHIVIAZIONE = 50;
constexpr int MODO_DECIFRA = 2;

CreaDecifraturaPassword& makerDecifratura() {
    static CreaDecifraturaPassword c;
    return c;
}

std::string senzaSpazi(const std::string& t) {
    const auto inizio = t.find_first_not_of(' ');
    if (inizio == std::string::npos) return {};
    return t.substr(inizio, t.find_last_not_of(' ') - inizio + 1);
}

bool vuoto(const std::string& t) {
    return t.find_first_not_of(' ') == std::string::npos;
}

}  // namespace

void impostaCreaDecifraturaPassword(CreaDecifraturaPassword crea) {
    makerDecifratura() = std::move(crea);
}

int32_t fnEnumServizioWebFromValue(const std::string& valore) {
    return valore == "1" ? 1 : valore == "2" ? 2 : valore == "3" ? 3 : 0;
}
std::string fnValueServizioWebFromEnum(int32_t valore) {
    return valore >= 1 && valore <= 3 ? std::to_string(valore) : "";
}
int32_t fnEnumConfigurazioneProxyFromValue(const std::string& valore) {
    return valore == "N" ? 1 : valore == "A" ? 2 : valore == "M" ? 3 : 0;
}
std::string fnValueConfigurazioneProxyFromEnum(int32_t valore) {
    return valore == 1 ? "N" : valore == 2 ? "A" : valore == 3 ? "M" : "";
}

cUniBusTABConf::cUniBusTABConf()
    : IUniBusArchivio(
          {"cUniBusTABConf", ID_TABCONF, pds::uniarc01::configurazione_servizi::LAYOUT_WEB}) {}

cUniBusTABConf::~cUniBusTABConf() = default;

void cUniBusTABConf::ImpostaTipo(int32_t tipo) {
    tipo_ = tipo;
    if (tipo != 1 && tipo != 2) return;
    const int layout = tipo == 1 ? pds::uniarc01::configurazione_servizi::LAYOUT_WEB
                                 : pds::uniarc01::configurazione_servizi::LAYOUT_ARCHIVIAZIONE;
    auto r = Env()->LoadRecord(layout);
    auto f = Env()->LoadRecord(layout);
    if (!r || !f) throw ErroreArchivio(ERR_LAYOUT);
    impostaRecord(std::move(r), std::move(f));
    // Bound to the archive only by the next opening.
    Record()->ImpostaNumeroArchivio(-1);
}

std::string cUniBusTABConf::GetMacro(int indice) const {
    static const char* const NOMI[] = {"CAWTIPOREC", "CAWCODICE", "CAWDESCR"};
    return indice >= 0 && indice < 3 ? NOMI[indice] : "";
}

std::vector<int> cUniBusTABConf::campiChiave(int chiave) const {
    if (chiave == 0) return {0, 1};
    if (chiave == 1) return {0, 2};
    return {};
}

std::string cUniBusTABConf::testoRecordAvanzamento() {
    return fmt::format("{} {}", FldTipoRecord(), FldCodice());
}

DecifraturaPassword& cUniBusTABConf::decifratura() {
    if (!decifratura_) {
        if (!makerDecifratura())
            throw ErroreArchivio(ERR_DATI_NON_VALIDI,
                                 "La libreria di decifratura delle password dei servizi non e' "
                                 "installata");
        decifratura_ = makerDecifratura()();
    }
    return *decifratura_;
}

std::string cUniBusTABConf::DecriptPwd() {
    std::string buffer = FldPassword();
    if (vuoto(buffer)) return {};
    decifratura().CriptPwdW32(buffer, MODO_DECIFRA);
    return senzaSpazi(buffer);
}

std::string cUniBusTABConf::DecriptPwdVarnel(int32_t tipo) {
    std::string buffer = FldVarnelPassword(tipo);
    buffer.resize(LUNGHEZZA_PASSWORD_ARCHIVIAZIONE, ' ');
    if (!vuoto(buffer)) {
        decifratura().CriptPwd_ExtW32(buffer, MODO_DECIFRA, LUNGHEZZA_PASSWORD_ARCHIVIAZIONE);
        buffer.resize(LUNGHEZZA_PASSWORD_ARCHIVIAZIONE, ' ');
    }
    return senzaSpazi(buffer);
}

int cUniBusTABConf::FindCredenzialiUtente(const std::string& nomeUtente) {
    const std::string testoMembro = membro(".FindCredenzialiUtente()");
    int esito = 1;
    try {
        UsoArchivio uso(*this, 0, true);
        if (!uso.aperto()) {
            esito = -1;
        } else {
            SetKey0("T", 0, false);
            SetKey0("T", cUniEnv01::MAX_INT, true);
            const int caricati = Load("", true, true, false, false);
            if (caricati == -1) {
                esito = -1;
            } else if (caricati == 0) {
                for (std::size_t i = 0; i < static_cast<std::size_t>(Items()->Count()); ++i) {
                    ImpostaItem(Items()->Item(i));
                    if (FldVarnelUtenteGestionale() == nomeUtente) {
                        esito = 0;
                        break;
                    }
                }
            }
        }
    } catch (...) {
        Error()->AddError(testoMembro);
        return esito;
    }
    if (esito == -1) Error()->Trace().push_back(testoMembro);
    return esito;
}

int cUniBusTABConf::ReadAccountWeb(int32_t codiceAccount, bool bloccato, bool riposiziona) {
    const std::string testoMembro = membro(".ReadAccountWeb()");
    int esito = 1;
    try {
        UsoArchivio uso(*this, 0, true);
        if (!uso.aperto()) {
            esito = -1;
        } else {
            SetKey0("W", codiceAccount, false);
            esito = Read(bloccato, riposiziona);
        }
    } catch (...) {
        Error()->AddError(testoMembro);
        return esito;
    }
    if (esito == -1) Error()->Trace().push_back(testoMembro);
    return esito;
}

int cUniBusTABConf::IsValid(int operazione) {
    IUniBusArchivio::IsValid(operazione);
    Messages()->Clear();
    return 0;
}

void cUniBusTABConf::SetKey0(const std::string& t, int32_t codice, bool f) {
    SetKey(0, {testo(t), codice}, f);
}
void cUniBusTABConf::SetKey1(const std::string& t, const std::string& descrizione, bool f) {
    SetKey(1, {testo(t), testo(descrizione)}, f);
}
int cUniBusTABConf::FilterKey0(const std::string& t, int32_t codice) {
    return FilterKey(0, {testo(t), codice});
}
int cUniBusTABConf::FilterKey1(const std::string& t, const std::string& descrizione) {
    return FilterKey(1, {testo(t), testo(descrizione)});
}

std::string cUniBusTABConf::GetItemKey(const std::string& t, int32_t codice) {
    try {
        if (!t.empty()) return fmt::format("K|{}|{}", t, codice);
        return fmt::format("K|{}|{}", FldTipoRecord(), FldCodice());
    } catch (...) {
        Error()->AddError(membro(".GetItemKey()"));
        return {};
    }
}

}  // namespace kal::archivi
