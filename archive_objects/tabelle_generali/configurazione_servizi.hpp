#pragma once
// The accounts of the outside services (`cUniBusTABConf`), archive "TabConf" of the installation:
// web-service accounts (type "W") and document-archiving accounts (type "T"), each kind with its
// own layout. Passwords stay in the form the service library enciphers: the accessors move that
// form unchanged and only `DecriptPwd`/`DecriptPwdVarnel` hand the caller the clear text; the
// class never writes, logs or shows a clear password.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "archive_objects/base/archivio_base.hpp"

namespace kal::archivi {

// The deciphering entries of the services' library: the buffer holds the deciphered password in
// place. A program that has the library installs it; without it deciphering raises.
class DecifraturaPassword {
  public:
    virtual ~DecifraturaPassword() = default;
    // The web-service password, same length.
    virtual void CriptPwdW32(std::string& buffer, int modo) = 0;
    // The document-service password in a buffer of exactly `lunghezza` characters.
    virtual void CriptPwd_ExtW32(std::string& buffer, int modo, int lunghezza) = 0;
};
using CreaDecifraturaPassword = std::function<std::unique_ptr<DecifraturaPassword>()>;
void impostaCreaDecifraturaPassword(CreaDecifraturaPassword crea);

// Web service: 1 "1", 2 "2", 3 "3". Proxy configuration: 1 "N", 2 "A", 3 "M".
int32_t fnEnumServizioWebFromValue(const std::string& valore);
std::string fnValueServizioWebFromEnum(int32_t valore);
int32_t fnEnumConfigurazioneProxyFromValue(const std::string& valore);
std::string fnValueConfigurazioneProxyFromEnum(int32_t valore);

class cUniBusTABConf : public IUniBusArchivio {
  public:
    cUniBusTABConf();
    ~cUniBusTABConf() override;

    // 1 web-service accounts (layout 32), 2 document-service accounts (layout 35); another value
    // is kept and leaves both records as they are.
    void ImpostaTipo(int32_t tipo);
    int32_t Tipo() const { return tipo_; }
    std::string TipoRecord() const { return tipo_ == 1 ? "W" : tipo_ == 2 ? "T" : ""; }

    // The clear password of the web-service account in the record (empty when none stored).
    std::string DecriptPwd();
    // The clear password of the document-service account: 1 the API user's, 2 the portal's.
    std::string DecriptPwdVarnel(int32_t tipo);
    // The document-service account of a user of the management software: the lowest code up to
    // 32767 whose user is exactly `nomeUtente` (0, the account in the record), 1 none, -1 failure.
    int FindCredenzialiUtente(const std::string& nomeUtente);
    // The web-service account of that code.
    int ReadAccountWeb(int32_t codiceAccount, bool bloccato = false, bool riposiziona = false);
    // Checks nothing of its own: 0 with the messages cleared.
    int IsValid(int operazione = 0) override;

    void SetKey0(const std::string& tipoRecord, int32_t codice, bool filtro);
    void SetKey1(const std::string& tipoRecord, const std::string& descrizione, bool filtro);
    int FilterKey0(const std::string& tipoRecord, int32_t codice);
    int FilterKey1(const std::string& tipoRecord, const std::string& descrizione);
    std::string GetItemKey(const std::string& tipoRecord = {}, int32_t codice = 0);
    std::string GetValueConfigurazioneProxyFromEnum(int32_t valore) const {
        return fnValueConfigurazioneProxyFromEnum(valore);
    }

    std::string FldTipoRecord() { return testoDi("CAWTIPOREC"); }
    void ImpostaFldTipoRecord(const std::string& v) { scrivi("CAWTIPOREC", testo(v)); }
    int32_t FldCodice() { return std::get<int32_t>(valore("CAWCODICE")); }
    void ImpostaFldCodice(int32_t v) { scrivi("CAWCODICE", v); }
    std::string FldDescrizione() { return testoDi("CAWDESCR"); }
    void ImpostaFldDescrizione(const std::string& v) { scrivi("CAWDESCR", testo(v)); }
    std::string FldNomeUtente() { return testoDi("CAWNOMEUTENTE"); }
    void ImpostaFldNomeUtente(const std::string& v) { scrivi("CAWNOMEUTENTE", testo(v)); }
    // The stored, enciphered form both ways.
    std::string FldPassword() { return testoDi("CAWPASSWORD"); }
    void ImpostaFldPassword(const std::string& cifrata) { scrivi("CAWPASSWORD", testo(cifrata)); }
    int32_t FldConfigurazioneProxy() {
        return fnEnumConfigurazioneProxyFromValue(testoDi("CAWPROXY"));
    }
    void ImpostaFldConfigurazioneProxy(int32_t v) {
        scrivi("CAWPROXY", testo(fnValueConfigurazioneProxyFromEnum(v)));
    }
    int32_t FldServizioWeb() { return fnEnumServizioWebFromValue(testoDi("CAWSERVWEB")); }
    void ImpostaFldServizioWeb(int32_t v) {
        scrivi("CAWSERVWEB", testo(fnValueServizioWebFromEnum(v)));
    }
    std::string FldVarnelUtente(int32_t tipo) { return testoDi(campoUtente(tipo)); }
    void ImpostaFldVarnelUtente(int32_t tipo, const std::string& v) {
        scrivi(campoUtente(tipo), testo(v));
    }
    // The stored, enciphered form both ways.
    std::string FldVarnelPassword(int32_t tipo) { return testoDi(campoPassword(tipo)); }
    void ImpostaFldVarnelPassword(int32_t tipo, const std::string& cifrata) {
        scrivi(campoPassword(tipo), testo(cifrata));
    }
    std::string FldVarnelArchivio() { return testoDi("UCLARCHDOC"); }
    void ImpostaFldVarnelArchivio(const std::string& v) { scrivi("UCLARCHDOC", testo(v)); }
    std::string FldVarnelUtenteGestionale() { return testoDi("UCLUTENTEGEST"); }
    void ImpostaFldVarnelUtenteGestionale(const std::string& v) {
        scrivi("UCLUTENTEGEST", testo(v));
    }
    std::string FldVarnelURlEnterprise() { return testoDi("UCLURLSERVENT"); }
    void ImpostaFldVarnelURlEnterprise(const std::string& v) { scrivi("UCLURLSERVENT", testo(v)); }
    int32_t FldVarnelConfigurazioneProxy() {
        return fnEnumConfigurazioneProxyFromValue(testoDi("UCLCONFPROXY"));
    }
    void ImpostaFldVarnelConfigurazioneProxy(int32_t v) {
        scrivi("UCLCONFPROXY", testo(fnValueConfigurazioneProxyFromEnum(v)));
    }
    std::string FldVarnelCodiceUtente() { return testoDi("UCLCODUTENTE"); }
    void ImpostaFldVarnelCodiceUtente(const std::string& v) { scrivi("UCLCODUTENTE", testo(v)); }

  protected:
    std::string GetMacro(int indice) const override;
    std::vector<int> campiChiave(int chiave) const override;
    void scriviDefault() override { ImpostaFldTipoRecord(TipoRecord()); }
    std::string titoloCaricamento() const override { return "Caricamento Xxxxxxxx"; }
    std::string testoLettura() const override { return "Lettura Xxxxxxxx"; }
    std::string titoloElementi() const override { return "Caricamento Xxxxxxx "; }
    std::string testoElementi() const override { return "Load Xxxxxxx "; }
    std::string etichettaAvanzamento() const override { return "cUniBustabconf"; }
    std::string testoRecordAvanzamento() override;
    std::string nomeVista(int tipoVista) const override {
        return tipoVista == 0 ? "uniacwv0" : tipoVista == 1 ? "uniacwv1" : "";
    }
    bool verificaErroriSuArresto() const override { return false; }

  private:
    static std::string campoUtente(int32_t tipo) {
        return tipo == 1 ? "UCLUTENTEAPI" : tipo == 2 ? "UCLUTENTEPORT" : "";
    }
    static std::string campoPassword(int32_t tipo) {
        return tipo == 1 ? "UCLPWDAPI" : tipo == 2 ? "UCLPWDPORT" : "";
    }
    std::string testoDi(std::string_view nome) { return std::get<std::string>(valore(nome)); }
    DecifraturaPassword& decifratura();

    int32_t tipo_ = 1;
    std::unique_ptr<DecifraturaPassword> decifratura_;
};

}  // namespace kal::archivi
