#include "archive_objects/pagamenti_banche/conti_correnti.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <variant>

#include "archive_objects/base/convertitore.hpp"
#include "archive_objects/base/viste_adattatori.hpp"
#include "archive_objects/pagamenti_banche/codici_conti_correnti.hpp"
#include "archive_objects/pagamenti_banche/iban.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/descriptors/uniarc01/unitcc.hpp"

namespace kal::archivi {

namespace {

constexpr int ID_ARCHIVIO_UNITCC = 37;

constexpr const char* kCampi[] = {
    "UNITCCTIPOREC",  "UNITCCPROGRESS",  "UNITCCCODUNICA",  "UNITCCCODBANCA",  "UNITCCCONTOCORR",
    "UNITCCCODCIN",   "UNITCCCHECKDIGI", "UNITCCCODPAESE",  "UNITCCCODCUC",    "UNITCCCODSIA",
    "UNITCCINTEST",   "UNITCCPREDEFINI", "UNITCCDISMESSO",  "UNITCCFIRMAEMIT", "UNITCCPRINTFIN",
    "UNITCCNUMAUTOR", "UNITCCDATAAUTOR", "UNITCCTIPOESITO", "UNITCCINSMAIBAN", "UNITCCPREIBAN",
    "UNITCCCODBBAN",  "UNITCCTPTRRIBA",  "UNITCCTPINCRID",  "UNITCCIDCREDIT",  "UNITCCFORMTBON",
    "UNITCCFORMTRID", "UNITCCDESCBANCA", "UNITCCCODABI",    "UNITCCCODCAB",    "UNITCCBANINDIR",
    "UNITCCBANCAP",   "UNITCCBANPROV",   "UNITCCBANDIPEND", "UNITCCBANLUOGO",
};
constexpr int TIPOREC = 0, PROGRESS = 1, CODUNICA = 2;

// The part right-aligned in `larghezza` characters with every blank, added or inner, written as
// a zero; a longer part is kept whole.
std::string allineaConZeri(const std::string& parte, std::size_t larghezza) {
    std::string r =
        parte.size() < larghezza ? std::string(larghezza - parte.size(), ' ') + parte : parte;
    std::replace(r.begin(), r.end(), ' ', '0');
    return r;
}

bool paeseItaliano(const std::string& paese) {
    return paese.empty() || paese == "IT";
}

void mostraDismesso(const std::string& testo) {
    base::Messaggio m;
    m.genere = base::GenereMessaggio::Errore;
    m.testo = testo;
    m.titolo = "Attenzione!";
    base::servizioMessaggi().mostra(m);
}

}  // namespace

cUniBusUNITCC::cUniBusUNITCC()
    : IUniBusArchivio({"cUniBusUNITCC", ID_ARCHIVIO_UNITCC, pds::uniarc01::unitcc::LAYOUT}) {}

cUniBusUNITCC::~cUniBusUNITCC() = default;

std::string cUniBusUNITCC::GetMacro(int indice) const {
    return indice >= 0 && indice < static_cast<int>(std::size(kCampi)) ? kCampi[indice] : "";
}

std::vector<int> cUniBusUNITCC::campiChiave(int chiave) const {
    if (chiave == 0) return {TIPOREC, CODUNICA, PROGRESS};
    return {};
}

std::string cUniBusUNITCC::testoCampo(std::string_view nome) {
    const Valore v = valore(nome);
    if (const auto* t = std::get_if<std::string>(&v)) return *t;
    return testoValore(v);
}

std::string cUniBusUNITCC::codiceCampo(std::string_view nome) {
    return std::string(campo(nome).Testo());
}

int32_t cUniBusUNITCC::numeroCampo(std::string_view nome) {
    const Valore v = valore(nome);
    const auto* n = std::get_if<int32_t>(&v);
    return n != nullptr ? *n : 0;
}

void cUniBusUNITCC::scriviCodice(std::string_view nome, const std::string& codice) {
    scrivi(nome, testo(codice));
}

int32_t cUniBusUNITCC::FldOpzioneRichiestaEsito() {
    return fnEnumOpzioneRichiestaEsitoFromValue(codiceCampo("UNITCCTIPOESITO"));
}
void cUniBusUNITCC::ImpostaFldOpzioneRichiestaEsito(int32_t v) {
    scriviCodice("UNITCCTIPOESITO", fnValueOpzioneRichiestaEsitoFromEnum(v));
}
int32_t cUniBusUNITCC::FldTipoTracciatoRIBA() {
    return fnEnumTipoTracciatoRIBAFromValue(codiceCampo("UNITCCTPTRRIBA"));
}
void cUniBusUNITCC::ImpostaFldTipoTracciatoRIBA(int32_t v) {
    scriviCodice("UNITCCTPTRRIBA", fnValueTipoTracciatoRIBAFromEnum(v));
}
int32_t cUniBusUNITCC::FldTipoIncassoRID() {
    return fnEnumTipoIncassoRIDFromValue(codiceCampo("UNITCCTPINCRID"));
}
void cUniBusUNITCC::ImpostaFldTipoIncassoRID(int32_t v) {
    scriviCodice("UNITCCTPINCRID", fnValueTipoIncassoRIDFromEnum(v));
}
int32_t cUniBusUNITCC::FldFormatoFileBonifico() {
    return fnEnumFormatoFileFromValue(codiceCampo("UNITCCFORMTBON"));
}
void cUniBusUNITCC::ImpostaFldFormatoFileBonifico(int32_t v) {
    // "No format" is kept as zero bytes: a blank is the CBI format's code.
    scriviCodiceScelta("UNITCCFORMTBON", fnValueFormatoBonificoFromEnum(v));
}
int32_t cUniBusUNITCC::FldFormatoFileRID() {
    return fnEnumFormatoFileFromValue(codiceCampo("UNITCCFORMTRID"));
}
void cUniBusUNITCC::ImpostaFldFormatoFileRID(int32_t v) {
    scriviCodiceScelta("UNITCCFORMTRID", fnValueFormatoRidFromEnum(v));
}

namespace {

// Builds a code-and-text list from the values 1 to `quanti`: `codice` gives the stored code,
// `testo` the entry's text.
template <class Codice, class Testo>
std::string listaCodici(int32_t quanti, Codice codice, Testo testo,
                        cUniBusUNITCC::ListaCodici* voci) {
    cUniBusUNITCC::ListaCodici nuove;
    std::string risultato;
    for (int32_t valore = 1; valore <= quanti; ++valore) {
        const std::string chiave = codice(valore);
        const std::string t = testo(valore, chiave);
        nuove.emplace_back(chiave, t);
        risultato += t + ";" + chiave + "|";
    }
    if (voci != nullptr) *voci = std::move(nuove);
    return risultato;
}

}  // namespace

std::string cUniBusUNITCC::GetValoriDescOpzioneRichiestaEsito(ListaCodici* voci) {
    return listaCodici(
        3, fnValueOpzioneRichiestaEsitoFromEnum,
        [](int32_t v, const std::string& c) {
            return c + " - " + fnDescrizioneOpzioneRichiestaEsito(v);
        },
        voci);
}
std::string cUniBusUNITCC::GetValoriDescTipoTracciatoRIBA(ListaCodici* voci) {
    return listaCodici(
        2, fnValueTipoTracciatoRIBAFromEnum,
        [](int32_t v, const std::string&) {
            return std::to_string(v) + " - " + fnDescrizioneTipoTracciatoRIBA(v);
        },
        voci);
}
std::string cUniBusUNITCC::GetValoriDescTipoIncassoRID(ListaCodici* voci) {
    return listaCodici(
        3, fnValueTipoIncassoRIDFromEnum,
        [](int32_t v, const std::string&) {
            return std::to_string(v) + " - " + fnDescrizioneTipoIncassoRID(v);
        },
        voci);
}
std::string cUniBusUNITCC::GetValoriDescFormatoFileBonifico(ListaCodici* voci) {
    return listaCodici(
        3, fnValueFormatoBonificoFromEnum,
        [](int32_t v, const std::string&) {
            return std::to_string(v) + " - " + fnDescrizioneFormatoBonifico(v);
        },
        voci);
}
std::string cUniBusUNITCC::GetValoriDescFormatoFileRID(ListaCodici* voci) {
    return listaCodici(
        3, fnValueFormatoRidFromEnum,
        [](int32_t v, const std::string&) {
            return std::to_string(v) + " - " + fnDescrizioneFormatoRid(v);
        },
        voci);
}

std::string cUniBusUNITCC::GetDescrizioneFormatoDisposizione(int32_t formato, bool maiuscole,
                                                             bool abbreviata) {
    if (formato == -1) formato = FldFormatoFileBonifico();
    return fnDescrizioneFormatoBonifico(formato, maiuscole, abbreviata);
}

std::string cUniBusUNITCC::GetDescrizioneFormatoFileElettronicoRID(int32_t formato, bool maiuscole,
                                                                   bool abbreviata) {
    if (formato == -1) formato = FldFormatoFileRID();
    return fnDescrizioneFormatoRid(formato, maiuscole, abbreviata);
}

std::string cUniBusUNITCC::GetItemKey(const std::string& tipoRecord, int32_t progressivo) {
    try {
        if (!tipoRecord.empty()) return "K|" + tipoRecord + "|" + std::to_string(progressivo);
        return "K|" + FldTipoRecord() + "|" + std::to_string(FldProgressivo());
    } catch (...) {
        Error()->AddError(membro(".GetItemKey()"));
        return {};
    }
}

std::string cUniBusUNITCC::GetItemKey_N(const std::string& tipoRecord,
                                        const std::string& codiceUnica, int32_t progressivo) {
    try {
        if (!tipoRecord.empty())
            return "K|" + tipoRecord + "|" + codiceUnica + "|" + std::to_string(progressivo);
        return IUniBusArchivio::GetItemKey();
    } catch (...) {
        Error()->AddError(membro(".GetItemKey_N()"));
        return {};
    }
}

int32_t cUniBusUNITCC::GetNextProgressivo() {
    try {
        mostraDismesso("Metodo " + membro(".GetNextProgressivo()") + " dismesso.");
    } catch (...) {
        Error()->AddError(membro(".GetNextProgressivo()"));
    }
    return 0;
}

void cUniBusUNITCC::SetKey0_N(const std::string& tipoRecord, int32_t codiceUnica,
                              int32_t progressivo, bool filtro) {
    SetKey(0, {testo(tipoRecord), codiceUnica, progressivo}, filtro);
}

void cUniBusUNITCC::SetKey0(const std::string&, int32_t, bool) {
    try {
        mostraDismesso("Metodo SetKey0() dismesso.");
    } catch (...) {
        Error()->AddError(membro(".SetKey0()"));
    }
}

void cUniBusUNITCC::SetKey1(const std::string&, int32_t, int32_t, bool) {
    try {
        mostraDismesso("Metodo SetKey1() dismesso.");
    } catch (...) {
        Error()->AddError(membro(".SetKey1()"));
    }
}

void cUniBusUNITCC::scriviDefault() {
    ImpostaFldTipoRecord(TipoRecord());
    // Codes outside their tables read as 0 and are replaced too.
    if (FldOpzioneRichiestaEsito() == 0) ImpostaFldOpzioneRichiestaEsito(1);
    if (FldTipoTracciatoRIBA() == 0) ImpostaFldTipoTracciatoRIBA(2);
    if (FldTipoIncassoRID() == 0) ImpostaFldTipoIncassoRID(1);
}

int cUniBusUNITCC::Save(int modo) {
    try {
        if (!FldInserimentoManualeIBAN()) {
            ImpostaFldPrefissoIBAN("");
            ImpostaFldCodiceBBAN("");
        }
    } catch (...) {
        Error()->AddError(membro(fmt::format(".Save({})", modo)));
        return -1;
    }
    return IUniBusArchivio::Save(modo);
}

std::string cUniBusUNITCC::testoRecordAvanzamento() {
    return FldTipoRecord() + " " + std::to_string(FldProgressivo());
}

std::string cUniBusUNITCC::nomeVista(int tipoVista) const {
    if (tipoVista == 1) return "UniTCCV2";
    if (tipoVista == 2) return "UniTCCV3";
    return {};
}

int cUniBusUNITCC::Vista(int tipoVista, bool syncBuffer, std::string* bufferScelto,
                         const std::string& nome, const std::string& percorso, int chiave) {
    constexpr int kListaConChiusi = 3, kLista = 4;
    if (tipoVista == kListaConChiusi || tipoVista == kLista)
        return VistaExt(tipoVista, syncBuffer, bufferScelto, percorso, chiave);
    return IUniBusArchivio::Vista(tipoVista, syncBuffer, bufferScelto, nome, percorso, chiave);
}

int cUniBusUNITCC::VistaExt(int tipoVista, bool syncBuffer, std::string* bufferScelto,
                            const std::string& percorso, int chiave) {
    try {
        cUniVistaExt vista;
        vista.ImpostaError(Env()->Error());
        vista.ImpostaTipoVistaExt(tipoVista == 3 ? 2 : 1);
        vista.ImpostaBuffer(bufferScelto != nullptr && !bufferScelto->empty() ? *bufferScelto
                                                                              : record().Buffer());
        if (!percorso.empty())
            vista.ImpostaPathNameArc(percorso);
        else
            vista.ImpostaCodiceAzienda(-1);
        vista.ImpostaKeyArc(static_cast<int16_t>(chiave));
        const int32_t esito = vista.Vista();
        if (esito != 0) return esito;
        if (syncBuffer) record().ImpostaBuffer(vista.Buffer());
        if (bufferScelto != nullptr) *bufferScelto = vista.Buffer();
        return 0;
    } catch (...) {
        Error()->AddError(membro(".VistaExt()"));
        return -1;
    }
}

void cUniBusUNITCC::chiudiAusiliari() {
    if (banche_) {
        banche_->ImpostaOttimizzaCicli(false);
        banche_->CloseArchivio();
    }
    if (controllo_) {
        controllo_->ImpostaOttimizzaCicli(false);
        controllo_->CloseArchivio();
    }
}

int cUniBusUNITCC::ReadContoCorrente(int32_t codiceUnica, int32_t progressivo, bool bloccato,
                                     bool riposiziona) {
    const std::string testoMembro = membro(".ReadContoCorrente()");
    int esito = 1;
    try {
        UsoArchivio uso(*this, 0, true);
        if (!uso.aperto()) {
            Error()->Trace().push_back(testoMembro);
            return -1;
        }
        SetKey0_N(TipoRecord(), codiceUnica, progressivo, false);
        esito = Read(bloccato, riposiziona);
        if (esito == -1) Error()->Trace().push_back(testoMembro);
        return esito;
    } catch (...) {
        Error()->AddError(testoMembro);
        return esito;
    }
}

int32_t cUniBusUNITCC::GetNextProgressivo_N(int32_t codiceUnica) {
    const std::string testoMembro = membro(".GetNextProgressivo_N()");
    int32_t esito = 1;
    try {
        UsoArchivio uso(*this, 0, true);
        if (!uso.aperto()) {
            Error()->Trace().push_back(testoMembro);
            return -1;
        }
        SetKey0_N(TipoRecord(), codiceUnica, cUniEnv01::MAX_LONG, false);
        auto& r = record();
        const int stato = r.Requery();
        if (stato < 0) {
            segnalaArchivio(".GetNextProgressivo_N()", true, "<Requery>");
            return -1;
        }
        const int mosso = stato == 0 ? r.MovePrevious() : r.MoveLast();
        if (mosso < 0) {
            segnalaArchivio(".GetNextProgressivo_N()", true, "<MovePrevious>");
            esito = -1;
        } else if (mosso == 0 && FldTipoRecord() == TipoRecord() &&
                   FldCodiceUnica() == codiceUnica) {
            esito = FldProgressivo() + 1;
        }
        return esito;
    } catch (...) {
        Error()->AddError(testoMembro);
        return esito;
    }
}

int cUniBusUNITCC::GetContoCorrentePredefinito(int32_t codiceUnica, bool, bool) {
    const std::string testo = ".GetContoCorrentePredefinito";
    int esito = 1;
    try {
        contiValidi_ = 0;
        UsoArchivio uso(*this, 0, true);
        if (!uso.aperto()) {
            Error()->Trace().push_back(membro(testo));
            return -1;
        }
        SetKey0_N(TipoRecord(), codiceUnica, 0, false);
        auto& r = record();
        int stato = r.Requery();
        if (stato < 0) {
            segnalaArchivio(testo, true, "Requery");
            return -1;
        }
        std::string primoAperto;
        bool trovato = false;
        while (stato == 0) {
            if (FldTipoRecord() != TipoRecord() || FldCodiceUnica() != codiceUnica) break;
            // A closed account is passed over even when it is marked as the default.
            if (!FldDismesso()) {
                ++contiValidi_;
                if (!trovato) {
                    primoAperto = r.Buffer();
                    trovato = true;
                }
                if (FldPredefinito()) {
                    esito = 0;
                    break;
                }
            }
            stato = r.MoveNext();
            if (stato < 0) {
                segnalaArchivio(testo, true, "MoveNext");
                return -1;
            }
        }
        if (esito == 1 && trovato) {
            r.ImpostaBuffer(primoAperto);
            esito = 0;
        }
        return esito;
    } catch (...) {
        Error()->AddError(membro(testo));
        return esito;
    }
}

std::string cUniBusUNITCC::GetPrefissoIBAN(std::string paese, std::string checkDigit) {
    try {
        if (paese.empty()) {
            paese = FldCodicePaese();
            checkDigit = FldCodiceCheckDigit();
        }
        return allineaConZeri(paese, 2) + allineaConZeri(checkDigit, 2);
    } catch (...) {
        Error()->AddError(membro(".GetPrefissoIBAN()"));
        return {};
    }
}

std::string cUniBusUNITCC::GetBBAN(std::string paese, std::string cin, std::string abi,
                                   std::string cab, std::string conto) {
    try {
        if (paese.empty()) {
            paese = FldCodicePaese();
            cin = FldCodiceCIN();
            abi = FldCodiceABI();
            cab = FldCodiceCAB();
            conto = FldContoCorrente();
        }
        constexpr std::size_t kContoItaliano = 12, kContoEstero = 19;
        const std::string parteConto =
            paeseItaliano(paese) ? allineaConZeri(conto.substr(0, kContoItaliano), kContoItaliano)
                                 : allineaConZeri(conto, kContoEstero);
        return allineaConZeri(cin, 1) + allineaConZeri(abi, 5) + allineaConZeri(cab, 5) +
               parteConto;
    } catch (...) {
        Error()->AddError(membro(".GetBBAN()"));
        return {};
    }
}

std::string cUniBusUNITCC::GetIBAN(const std::string& paese, const std::string& checkDigit,
                                   const std::string& cin, const std::string& abi,
                                   const std::string& cab, const std::string& conto) {
    try {
        if (paese.empty() && FldInserimentoManualeIBAN())
            return FldPrefissoIBAN() + FldCodiceBBAN();
        const std::string prefisso = GetPrefissoIBAN(paese, checkDigit);
        const std::string bban = GetBBAN(paese, cin, abi, cab, conto);
        if (paese.empty()) {
            ImpostaFldPrefissoIBAN(prefisso);
            ImpostaFldCodiceBBAN(bban);
        }
        return prefisso + bban;
    } catch (...) {
        Error()->AddError(membro(".GetIBAN()"));
        return {};
    }
}

bool cUniBusUNITCC::VerificaIBAN() {
    try {
        if (FldInserimentoManualeIBAN()) return true;
        const std::string paese = FldCodicePaese();
        const std::string conto = FldContoCorrente();
        const std::string iban = FldPrefissoIBAN() + FldCodiceBBAN();
        const bool italiano = paese.empty() || maiuscolo(paese) == "IT";
        constexpr std::size_t kContoItaliano = 12;
        if (!italiano || conto.size() > kContoItaliano || FldCodiceCheckDigit().empty() ||
            FldCodiceCIN().empty() || FldCodiceABI().empty() || FldCodiceCAB().empty() ||
            conto.empty() || iban.empty())
            return false;
        return fnControllaIBAN(iban, FldCodiceCheckDigit(), FldCodiceCIN(), FldCodiceABI(),
                               FldCodiceCAB(), conto, true) == 1;
    } catch (const std::exception& e) {
        throw ErroreArchivio(ERR_ARCHIVIO, membro(".VerificaIBAN") + ": " + e.what());
    }
}

std::string cUniBusUNITCC::RicostruisciIBAN() {
    try {
        const std::string iban = fnCalcolaIBAN(FldCodiceABI(), FldCodiceCAB(), FldContoCorrente());
        if (!iban.empty()) {
            ImpostaFldPrefissoIBAN(iban.substr(0, 4));
            ImpostaFldCodiceBBAN(iban.substr(4));
            ImpostaFldCodicePaese(iban.substr(0, 2));
            ImpostaFldCodiceCheckDigit(iban.substr(2, 2));
            ImpostaFldCodiceCIN(iban.substr(4, 1));
        }
        return iban;
    } catch (const std::exception& e) {
        throw ErroreArchivio(ERR_ARCHIVIO, membro(".RicostruisciIBAN") + ": " + e.what());
    }
}

void cUniBusUNITCC::controlli(int operazione) {
    if (operazione != 0) return;
    const auto manca = [this](const char* campo, const char* etichetta, int livello) {
        AddMessage(campo, std::string("Non \xe8 stato indicato il campo ") + etichetta, livello);
    };
    if (FldProgressivo() == 0) manca("UNITCCPROGRESS", "<Codice>", 2);
    if (FldCodiceBanca() == 0) manca("UNITCCCODBANCA", "<Codice Banca>", 2);
    if (FldCodicePaese().empty()) manca("UNITCCCODPAESE", "<Codice Paese>", 1);
    if (FldCodiceCIN().empty()) manca("UNITCCCODCIN", "<Codice CIN>", 1);
    if (FldCodiceCheckDigit().empty()) manca("UNITCCCHECKDIGI", "<Check Digit>", 1);
    if (FldContoCorrente().empty()) manca("UNITCCCONTOCORR", "<Conto Corrente>", 1);
    constexpr std::size_t kContoItaliano = 12;
    if (paeseItaliano(FldCodicePaese()) && FldContoCorrente().size() > kContoItaliano)
        AddMessage("UNITCCCODPAESE",
                   "Se non \xe8 stato indicato alcun paese o \xe8 stato indicato il paese \"IT\", "
                   "non \xe8 possibile inserire un conto corrente superiore a 12 cifre.",
                   2);
    if (!VerificaIBAN()) AddMessage("UNITCCCONTOCORR", "Il codice IBAN non \xe8 corretto.", 1);
    if (FldInserimentoManualeIBAN() && FldPrefissoIBAN().empty() && FldCodiceBBAN().empty())
        manca("UNITCCPREIBAN", "<IBAN>", 1);
    VerificaContoCorrente();
}

int cUniBusUNITCC::esitoValidita() const {
    return 0;
}

bool cUniBusUNITCC::InitIstance(int tipo) {
    std::string passo;
    try {
        IUniBusArchivio* ausiliario = nullptr;
        if (tipo == 1) {
            passo = "Creazione istanza <KalArchiveObjects.cUniBusBANCHE>";
            if (!banche_) {
                banche_ = std::make_unique<cUniBusBANCHE>();
                banche_->ImpostaError(Env()->Error());
                banche_->Progress()->ImpostaVisible(false);
            }
            ausiliario = banche_.get();
        } else {
            passo = "Creazione istanza <KalArchiveObjects.cUniBusUNITCC>";
            if (!controllo_) {
                controllo_ = std::make_unique<cUniBusUNITCC>();
                controllo_->ImpostaError(Env()->Error());
                controllo_->Progress()->ImpostaVisible(false);
            }
            ausiliario = controllo_.get();
        }
        if (OttimizzaCicli()) ausiliario->ImpostaOttimizzaCicli(true);
        return true;
    } catch (...) {
        Error()->AddError(membro(".InitIstance()"), passo);
        return false;
    }
}

int cUniBusUNITCC::caricaContiSoggetto() {
    controllo_->SetKey0_N(controllo_->TipoRecord(), FldCodiceUnica(), 0, false);
    controllo_->SetKey0_N(controllo_->TipoRecord(), FldCodiceUnica(), cUniEnv01::MAX_LONG, true);
    return controllo_->Load({}, true, true, false, false);
}

int cUniBusUNITCC::VerificaContoCorrente() {
    try {
        if (!InitIstance(2)) return -1;
        UsoArchivio uso(*controllo_, 0, true);
        if (!uso.aperto()) return -1;
        const int caricati = caricaContiSoggetto();
        if (caricati == 0) {
            bool cuc = false, sia = false, doppio = false;
            for (const auto& item : *controllo_->Items()) {
                controllo_->ImpostaItem(item);
                controllo_->DatiCompleti(2);
                if (controllo_->FldCodiceABI() != FldCodiceABI() ||
                    controllo_->FldCodiceCAB() != FldCodiceCAB() ||
                    controllo_->FldProgressivo() == FldProgressivo())
                    continue;
                if (!FldCodiceCUC().empty() && !cuc &&
                    controllo_->FldCodiceCUC() != FldCodiceCUC()) {
                    AddMessage("UNITCCCODCUC",
                               "E' gi\xe0 presente un conto corrente per la stessa banca, avente "
                               "codice CUC diverso.",
                               1);
                    cuc = true;
                }
                if (!FldCodiceSIA().empty() && !sia &&
                    controllo_->FldCodiceSIA() != FldCodiceSIA()) {
                    AddMessage("UNITCCCODSIA",
                               "E' gi\xe0 presente un conto corrente per la stessa banca, avente "
                               "codice SIA diverso.",
                               1);
                    sia = true;
                }
                if (controllo_->FldContoCorrente() == FldContoCorrente() && !doppio &&
                    GetIBAN() == controllo_->GetIBAN()) {
                    AddMessage("UNITCCCONTOCORR", "Conto corrente gi\xe0 inserito.", 1);
                    doppio = true;
                }
                if (cuc && sia && doppio) break;
            }
        }
        return caricati == -1 ? -1 : 1;
    } catch (const std::exception& e) {
        throw ErroreArchivio(ERR_ARCHIVIO, membro(".VerificaContoCorrente") + ": " + e.what());
    }
}

int cUniBusUNITCC::DatiCompleti(int32_t daCompletare, int32_t* completati) {
    int esito = 1;
    try {
        int32_t fatti = 0;
        if ((daCompletare & 3) != 0) {
            const int banca = CompletaDatiBanca();
            if (banca == -1) return -1;
            if (banca == 0) {
                esito = 0;
                fatti |= 2;
            }
        }
        if ((daCompletare & 4) != 0) {
            const int codici = CompletaDatiBancaCUCSIA();
            if (codici == -1) esito = -1;
            if (codici == 0) {
                esito = 0;
                fatti |= 4;
            }
        }
        if (completati != nullptr) *completati |= fatti;
        return esito;
    } catch (...) {
        Error()->AddError(membro(".DatiCompleti()"));
        return esito;
    }
}

int cUniBusUNITCC::CompletaDatiBanca() {
    int esito = 1;
    try {
        for (const char* c :
             {"UNITCCDESCBANCA", "UNITCCCODABI", "UNITCCCODCAB", "UNITCCBANCAP", "UNITCCBANDIPEND",
              "UNITCCBANINDIR", "UNITCCBANLUOGO", "UNITCCBANPROV"})
            scriviTesto(c, "");
        if (FldCodiceBanca() == 0) return 1;
        if (!InitIstance(1)) {
            esito = -1;
        } else {
            UsoArchivio uso(*banche_, 0, true);
            if (!uso.aperto()) {
                esito = -1;
            } else {
                banche_->SetKey0(FldCodiceBanca());
                const int letto = banche_->Read(false, false);
                if (letto < 0) {
                    esito = -1;
                } else if (letto == 0) {
                    ImpostaFldDescrizioneBanca(banche_->FldDenominazione());
                    ImpostaFldCodiceABI(banche_->FldCodiceABI());
                    ImpostaFldCodiceCAB(banche_->FldCodiceCAB());
                    ImpostaFldBancaCAP(banche_->FldCap());
                    ImpostaFldBancaDipendenza(banche_->FldDipendenza());
                    ImpostaFldBancaIndirizzo(banche_->FldIndirizzo());
                    ImpostaFldBancaLuogo(banche_->FldLuogo());
                    ImpostaFldBancaProvincia(banche_->FldProvincia());
                    esito = 0;
                }
            }
        }
        if (esito == -1) Error()->Trace().push_back(membro(".CompletaDatiBanca"));
        return esito;
    } catch (...) {
        Error()->AddError(membro(".CompletaDatiBanca"));
        return esito;
    }
}

int cUniBusUNITCC::GetDatiCUC_SIA(std::string& cuc, std::string& sia) {
    const std::string testoMembro = membro(".GetDatiCUC_SIA");
    if (!InitIstance(2)) throw ErroreArchivio(ERR_ARCHIVIO, testoMembro);
    cuc.clear();
    sia.clear();
    if (FldCodiceABI().empty() || FldCodiceCAB().empty()) return 1;
    UsoArchivio uso(*controllo_, 0, true);
    if (!uso.aperto()) return -1;
    const int caricati = caricaContiSoggetto();
    if (caricati == -1) throw ErroreArchivio(ERR_ARCHIVIO, testoMembro);
    if (caricati != 0) return 1;
    for (const auto& item : *controllo_->Items()) {
        controllo_->ImpostaItem(item);
        controllo_->DatiCompleti(2);
        if (controllo_->FldCodiceABI() == FldCodiceABI() &&
            controllo_->FldCodiceCAB() == FldCodiceCAB() &&
            controllo_->FldProgressivo() != FldProgressivo()) {
            cuc = controllo_->FldCodiceCUC();
            sia = controllo_->FldCodiceSIA();
            return 0;
        }
    }
    return 1;
}

int cUniBusUNITCC::CompletaDatiBancaCUCSIA() {
    int esito = 1;
    try {
        std::string cuc, sia;
        const int trovati = GetDatiCUC_SIA(cuc, sia);
        if (trovati == 0) {
            ImpostaFldCodiceCUC(cuc);
            ImpostaFldCodiceSIA(sia);
            esito = 0;
        } else if (trovati < 0) {
            esito = -1;
        }
        return esito;
    } catch (...) {
        Error()->AddError(membro(".CompletaDatiBancaCUCSIA()"));
        return 1;
    }
}

}  // namespace kal::archivi
