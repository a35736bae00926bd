#include "archive_objects/fatture_elettroniche/file_xml.hpp"

#include <fmt/format.h>

#include "archive_objects/base/codici_clienti_fornitori.hpp"
#include "archive_objects/fatture_elettroniche/codici_fatture_elettroniche.hpp"
#include "platform/descriptors/uniarc01/file_xml.hpp"

namespace kal::archivi {

namespace {

constexpr int ID_FILE_XML = 28;
// The accounting module, whose company folder holds the register.
constexpr int32_t MODULO_CONTABILITA = 54;
constexpr int32_t SEZIONE_NOTIFICHE = 2;

struct Formato {
    const char* codice;
    int32_t valore;
};
constexpr Formato FORMATI[] = {{"FPA12", 1}, {"FPR12", 2}, {"FSM10", 3}};

}  // namespace

int32_t fnEnumFormatoTrasmissioneFromValue(const std::string& codice) {
    for (const auto& f : FORMATI)
        if (codice == f.codice) return f.valore;
    return 0;
}
std::string fnValueFormatoTrasmissioneFromEnum(int32_t valore) {
    for (const auto& f : FORMATI)
        if (valore == f.valore) return f.codice;
    return {};
}

cUniBusXmlFil::cUniBusXmlFil()
    : IUniBusArchivio({"cUniBusXmlFil", ID_FILE_XML, pds::uniarc01::file_xml::LAYOUT}) {}

std::string cUniBusXmlFil::TipoSezioneNotifiche() {
    return fnValueSezioneXmlFromEnum(SEZIONE_NOTIFICHE);
}

std::string cUniBusXmlFil::GetPathArchivio(bool idx) {
    try {
        if (!pathArchivioImpostato().empty()) return pathArchivioImpostato();
        if (idx) return Env()->GetPathArchivio(ID_FILE_XML, true);
        return Env()->GetPathFolderAzienda(MODULO_CONTABILITA, CodiceAzienda()) + "/" +
               Env()->GetNomeArchivio(ID_FILE_XML);
    } catch (...) {
        Error()->AddError(membro(".GetPathArchivio()"));
        return {};
    }
}

std::string cUniBusXmlFil::GetMacro(int indice) const {
    static const char* const NOMI[] = {
        "XMLFILTIPOREC",  "XMLFILPROGXML",  "XMLFILSEZXML",    "XMLFILNUMELEM",  "XMLFILNOMEXML",
        "XMLFILANNO",     "XMLFILTIPOCLFO", "XMLFILPROVEN",    "XMLFILNUMDOCUM", "XMLFILDATDOCUM",
        "XMLFILTOTDOC",   "XMLFILCODFISCF", "XMLFILPARIVACF",  "XMLFILRAGSOCCF", "XMLFILNOMECF",
        "XMLFILANNOREG",  "XMLFILNUMREG",   "XMLFILTIPOFIRMA", "XMLFILVERSIONE", "XMLFILFORMATO",
        "XMLFILFORMTRASM"};
    return indice >= 0 && indice < 21 ? NOMI[indice] : "";
}

std::vector<int> cUniBusXmlFil::campiChiave(int chiave) const {
    switch (chiave) {
        case 0:
            return {0, 1, 2, 3};
        case 1:
            return {0, 4, 1, 2, 3};
        case 2:
            return {0, 5, 6, 1, 2, 3};
        case 3:
            return {15, 16};
        default:
            return {};
    }
}

int32_t cUniBusXmlFil::FldSezioneXml() {
    return fnEnumSezioneXmlFromValue(testoDi("XMLFILSEZXML"));
}
void cUniBusXmlFil::ImpostaFldSezioneXml(int32_t v) {
    scrivi("XMLFILSEZXML", testo(fnValueSezioneXmlFromEnum(v)));
}
int32_t cUniBusXmlFil::FldTipoClienteFornitore() {
    return fnEnumTipoRecordCFFromValue(testoDi("XMLFILTIPOCLFO"));
}
void cUniBusXmlFil::ImpostaFldTipoClienteFornitore(int32_t v) {
    scrivi("XMLFILTIPOCLFO", testo(fnValueTipoRecordCFFromEnum(v, false)));
}
int32_t cUniBusXmlFil::FldTipoFirma() {
    return fnEnumTipoFirmaFromValue(intero("XMLFILTIPOFIRMA"));
}
void cUniBusXmlFil::ImpostaFldTipoFirma(int32_t v) {
    if (fnValueTipoFirmaFromEnum(v).empty())
        campo("XMLFILTIPOFIRMA").Svuota();
    else
        scrivi("XMLFILTIPOFIRMA", v);
}
int32_t cUniBusXmlFil::FldFormatoTrasmissione() {
    return fnEnumFormatoTrasmissioneFromValue(testoDi("XMLFILFORMTRASM"));
}
void cUniBusXmlFil::ImpostaFldFormatoTrasmissione(int32_t v) {
    scrivi("XMLFILFORMTRASM", testo(fnValueFormatoTrasmissioneFromEnum(v)));
}

void cUniBusXmlFil::SetKey0(const std::string& t, int32_t p, const std::string& s, int32_t n,
                            bool f) {
    SetKey(0, {testo(t), p, testo(s), n}, f);
}
void cUniBusXmlFil::SetKey1(const std::string& t, const std::string& nome, int32_t p,
                            const std::string& s, int32_t n, bool f) {
    SetKey(1, {testo(t), testo(nome), p, testo(s), n}, f);
}
void cUniBusXmlFil::SetKey2(const std::string& t, int32_t anno, const std::string& cf, int32_t p,
                            const std::string& s, int32_t n, bool f) {
    SetKey(2, {testo(t), anno, testo(cf), p, testo(s), n}, f);
}
void cUniBusXmlFil::SetKey3(int32_t anno, int32_t numero, bool f) {
    SetKey(3, {anno, numero}, f);
}

std::string cUniBusXmlFil::GetItemKey(const std::string& t, int32_t p, const std::string& s,
                                      int32_t n) {
    try {
        if (!t.empty()) return fmt::format("K|{}|{}|{}|{}", t, p, s, n);
        return fmt::format("K|{}|{}|{}|{}", FldTipoRecord(), FldProgressivoXml(),
                           testoDi("XMLFILSEZXML"), FldNumeroSezioneXml());
    } catch (...) {
        Error()->AddError(membro(".GetItemKey()"));
        return {};
    }
}

std::string cUniBusXmlFil::testoRecordAvanzamento() {
    return FldTipoRecord() + " " + std::to_string(FldProgressivoXml());
}

}  // namespace kal::archivi
