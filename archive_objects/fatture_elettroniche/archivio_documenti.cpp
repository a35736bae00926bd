#include "archive_objects/fatture_elettroniche/archivio_documenti.hpp"

#include "archive_objects/base/convertitore.hpp"
#include "archive_objects/fatture_elettroniche/codici_archivio_documenti.hpp"
#include "platform/descriptors/uniarc01/archivio_documenti.hpp"

namespace kal::archivi {

namespace {

constexpr int ID_ARCHIVIO_DOCUMENTI = 38;

}  // namespace

cUniBusARCDOC::cUniBusARCDOC()
    : IUniBusArchivio(
          {"cUniBusARCDOC", ID_ARCHIVIO_DOCUMENTI, pds::uniarc01::archivio_documenti::LAYOUT}) {
    ImpostaAnno(0);
}

std::string cUniBusARCDOC::GetPathArchivio(bool idx) {
    try {
        if (!pathArchivioImpostato().empty()) return pathArchivioImpostato();
        return Env()->GetPathArchivio(ID_ARCHIVIO_DOCUMENTI, idx, -1, AnnoArchiviazione());
    } catch (...) {
        Error()->AddError(membro(".GetPathArchivio()"));
        return {};
    }
}

std::string cUniBusARCDOC::GetMacro(int indice) const {
    static const char* const NOMI[] = {
        "ARCDOCTIPOR",     "ARCDOCPROGR",     "ARCDOCANNO",     "ARCDOCCODA",     "ARCDOCTIPODOC",
        "ARCDOCDATAARC",   "ARCDOCSTATO",     "ARCDOCCOMPLETO", "ARCDOCIDENTIF",  "ARCDOCMESE",
        "ARCDOCATTIVITA",  "ARCDOCFILIALE",   "ARCDOCCODNUMER", "ARCDOCDATAIN",   "ARCDOCDATAFIN",
        "ARCDOCANNOIMP",   "ARCDOCCODICESOG", "ARCDOCTRIM",     "ARCDOCTIPOLOG",  "ARCDOCPAGINA",
        "ARCDOCELEMPROGR", "ARCDOCQUAL",      "ARCDOCTIPOMOD",  "ARCDOCNOMEFILE", "ARCDOCFILEXML",
        "ARCDOCDATAD",     "ARCDOCNUMDOC",    "ARCDOCTDOCVN",   "ARCDOCNDOCVN",   "ARCDOCCOSSOGV",
        "ARCDOCIDSESSION", "ARCDOCARCHPDF_A", "ARCDOCANACF",    "ARCDOCANAPIVA",  "ARCDOCANADENOM",
        "ARDOCSOGCENS"};
    return indice >= 0 && indice < 36 ? NOMI[indice] : "";
}

std::vector<int> cUniBusARCDOC::campiChiave(int chiave) const {
    switch (chiave) {
        case 0:
            return {0, 1};
        case 1:
            return {0, 3, 4, 1};
        case 2:
            return {0, 4, 3, 1};
        case 3:
            return {0, 8, 1};
        case 4:
            return {0, 3, 23, 1};
        case 5:
            return {0, 4, 6, 3};
        default:
            return {};
    }
}

int32_t cUniBusARCDOC::FldTipoDocumento() {
    return fnEnumTipoDocumentoArcDocFromValue(testoDi("ARCDOCTIPODOC"));
}
void cUniBusARCDOC::ImpostaFldTipoDocumento(int32_t tipo) {
    scrivi("ARCDOCTIPODOC", testo(fnValueTipoDocumentoArcDocFromEnum(tipo)));
}
int32_t cUniBusARCDOC::FldStatoArchiviazione() {
    return fnEnumStatoArchiviazioneFromValue(testoDi("ARCDOCSTATO"));
}
void cUniBusARCDOC::ImpostaFldStatoArchiviazione(int32_t stato) {
    scrivi("ARCDOCSTATO", testo(fnValueStatoArchiviazioneFromEnum(stato)));
}

int32_t cUniBusARCDOC::GetEnumTipoDocumentoFromValue(const std::string& codice) const {
    return fnEnumTipoDocumentoArcDocFromValue(codice);
}
std::string cUniBusARCDOC::GetValueTipoDocumentoFromEnum(int32_t tipo) const {
    return fnValueTipoDocumentoArcDocFromEnum(tipo);
}
std::string cUniBusARCDOC::GetValueStatoArchiviazioneFromEnum(int32_t stato) const {
    return fnValueStatoArchiviazioneFromEnum(stato);
}

std::string cUniBusARCDOC::FldTipoDocumentoDescrizione(int32_t* tipo, bool, bool maiuscola) {
    int32_t t = tipo ? *tipo : 0;
    if (t == 0) {
        t = FldTipoDocumento();
        if (tipo) *tipo = t;
    }
    const std::string descrizione = fnDescrizioneTipoDocumentoArcDoc(t);
    return maiuscola ? maiuscolo(descrizione) : descrizione;
}

int32_t cUniBusARCDOC::FldLineaDocumento(int32_t tipo) {
    return fnLineaDocumentoArcDoc(tipo != 0 ? tipo : FldTipoDocumento());
}

void cUniBusARCDOC::SetKey0(const std::string& t, int32_t p, bool f) {
    SetKey(0, {testo(t), p}, f);
}
void cUniBusARCDOC::SetKey1(const std::string& t, int32_t s, const std::string& d, int32_t p,
                            bool f) {
    SetKey(1, {testo(t), s, testo(d), p}, f);
}
void cUniBusARCDOC::SetKey2(const std::string& t, const std::string& d, int32_t s, int32_t p,
                            bool f) {
    SetKey(2, {testo(t), testo(d), s, p}, f);
}
void cUniBusARCDOC::SetKey4(const std::string& t, int32_t s, const std::string& nome, int32_t p,
                            bool f) {
    SetKey(4, {testo(t), s, testo(nome), p}, f);
}
void cUniBusARCDOC::SetKey5(const std::string& t, const std::string& d, const std::string& stato,
                            int32_t s, bool f) {
    SetKey(5, {testo(t), testo(d), testo(stato), s}, f);
}

}  // namespace kal::archivi
