#include "archive_objects/fatture_elettroniche/file_xml.hpp"

#include <fmt/format.h>

#include <filesystem>

#include "archive_objects/base/codici_clienti_fornitori.hpp"
#include "archive_objects/base/convertitore.hpp"
#include "archive_objects/base/file_system.hpp"
#include "archive_objects/fatture_elettroniche/codici_fatture_elettroniche.hpp"
#include "platform/descriptors/uniarc01/file_xml.hpp"

namespace kal::archivi {

namespace {

constexpr int ID_FILE_XML = 28;
constexpr int32_t SEZIONE_NOTIFICHE = 2;
constexpr int ERRORE_CODICE_USATO = 140;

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

std::string cUniBusXmlFil::GetPathFolderXml() {
    return Env()->GetPathFolderAzienda(MODULO_CONTABILITA, CodiceAzienda()) + "/FattureXML";
}
std::string cUniBusXmlFil::GetPathFolderXmlAnno(int32_t anno) {
    return GetPathFolderXml() + "/" + std::to_string(anno);
}
std::string cUniBusXmlFil::GetPathFolderXmlClienteFornotire(int32_t anno, int32_t tipoCliFor) {
    if (tipoCliFor == 0 || anno <= 0) return {};
    return GetPathFolderXmlAnno(anno) + (tipoCliFor == 1 ? "/Attive" : "/Passive");
}

void cUniBusXmlFil::CreaPathFolderXmlClienteFornitore(int32_t anno, int32_t tipoCliFor) {
    if (tipoCliFor == 0 || anno <= 0) return;
    const FileSystemObject& fs = *Env()->GetFileSystemObject();
    for (const std::string& cartella : {GetPathFolderXml(), GetPathFolderXmlAnno(anno),
                                        GetPathFolderXmlClienteFornotire(anno, tipoCliFor)}) {
        if (!fs.FolderExists(cartella) && !fs.CreateFolder(cartella))
            throw ErroreArchivio(ERR_DATI_NON_VALIDI, "Cartella non creata: " + cartella);
    }
}

int32_t cUniBusXmlFil::GetNextProgressivoXml() {
    const std::string testoMembro = membro(".GetNextProgressivoXml()");
    int32_t esito = 1;
    try {
        UsoArchivio uso(*this, 0, true);
        if (!uso.aperto()) {
            Error()->Trace().push_back(testoMembro);
            return -1;
        }
        auto& r = record();
        // Past every row of kind "A": the row before is the highest progressive.
        SetKey0(TipoRecordFile(), cUniEnv01::MAX_LONG, cUniEnv01::MAX_STRING(60),
                cUniEnv01::MAX_INT);
        const int stato = r.Requery();
        int mossa = 1;
        if (stato < 0) {
            segnalaArchivio(".GetNextProgressivoXml()", true, "<Requery>");
            return -1;
        }
        if (stato == 0) {
            if (FldTipoRecord() == TipoRecordFile()) return -1;
            mossa = r.MovePrevious();
            if (mossa < 0) segnalaArchivio(".GetNextProgressivoXml()", true, "<MovePrevious>");
        } else {
            mossa = r.MoveLast();
            if (mossa < 0) segnalaArchivio(".GetNextProgressivoXml()", true, "<MoveLast>");
        }
        if (mossa < 0) return -1;
        if (mossa == 0 && FldTipoRecord() == TipoRecordFile()) esito = FldProgressivoXml() + 1;
    } catch (...) {
        Error()->AddError(testoMembro);
    }
    return esito;
}

bool cUniBusXmlFil::chiave0Occupata() {
    toolbox::AISRecord altro(pds::uniarc01::file_xml::tracciato);
    altro.ImpostaBuffer(record().Buffer());
    altro.ImpostaNumeroArchivio(Archivio()->Handle());
    const int chiave = Archivio()->IndexKey();
    Archivio()->ImpostaIndexKey(0);
    const bool occupata = altro.Refresh() == 0;
    Archivio()->ImpostaIndexKey(chiave);
    return occupata;
}

int cUniBusXmlFil::SaveProgressivo() {
    int stato = 0;
    try {
        auto& r = record();
        stato = r.Save(2);
        // Only a taken progressive moves on, up to the last one: a clash on another key would
        // otherwise number for ever.
        while (stato == 1 && r.ErroreIsam() == ERRORE_CODICE_USATO && chiave0Occupata() &&
               FldProgressivoXml() < cUniEnv01::MAX_LONG) {
            ImpostaFldProgressivoXml(FldProgressivoXml() + 1);
            stato = r.Save(2);
        }
        if (stato < 0) segnalaArchivio(".SaveProgressivo()", true, "<Record.Save (Append Mode)>");
    } catch (...) {
        Error()->AddError(membro(".SaveProgressivo()"));
    }
    return stato;
}

void cUniBusXmlFil::CopyFileXML(const std::string& percorsoFile, int32_t anno, int32_t tipoCliFor) {
    try {
        const std::string cartella = GetPathFolderXmlClienteFornotire(anno, tipoCliFor);
        const std::string nome = std::filesystem::path(percorsoFile).filename().string();
        // Only into a side folder of the tree, under the file's own plain name.
        if (cartella.empty() || !nomeFileSemplice(nome) ||
            !Env()->GetFileSystemObject()->CopyFile(percorsoFile, cartella + "/" + nome, true))
            throw ErroreArchivio(ERR_DATI_NON_VALIDI, "File XML non copiato: " + percorsoFile);
    } catch (...) {
        Error()->AddError(membro(".CopyFileXML()"));
    }
}

void cUniBusXmlFil::DeleteFileXML(int32_t anno, int32_t tipoCliFor, const std::string& nomeFile) {
    try {
        const std::string cartella = GetPathFolderXmlClienteFornotire(anno, tipoCliFor);
        // A name that is not a plain file name would lead out of the folder: nothing is deleted.
        if (cartella.empty() || !nomeFileSemplice(nomeFile))
            throw ErroreArchivio(ERR_DATI_NON_VALIDI, "Nome di file XML non valido: " + nomeFile);
        const FileSystemObject& fs = *Env()->GetFileSystemObject();
        for (const std::string& percorso :
             {cartella + "/" + nomeFile, cartella + "/" + nomeFile + ".p7m"}) {
            if (fs.FileExists(percorso) && !fs.DeleteFile(percorso, false))
                throw ErroreArchivio(ERR_DATI_NON_VALIDI, "File XML non cancellato: " + percorso);
        }
    } catch (...) {
        Error()->AddError(membro(".DeleteFileXML()"));
    }
}

int cUniBusXmlFil::ExistFileXML(const std::string& nomeFile, bool, bool) {
    const std::string testoMembro = membro(".ExistFileXML()");
    int esito = 1;
    try {
        const std::string nome = nomeFile.empty() ? FldNomeXml() : nomeFile;
        {
            UsoArchivio uso(*this, 1, true);
            if (!uso.aperto()) {
                esito = -1;
            } else {
                SetKey1(TipoRecordFile(), nome, 0, "", 0);
                const int stato = record().Requery();
                if (stato == 0 && maiuscolo(FldNomeXml()) == maiuscolo(nome)) {
                    esito = 0;
                } else if (stato < 0) {
                    segnalaArchivio(".ExistFileXML()", true, "<Requery>");
                    esito = -1;
                }
            }
        }
        if (esito == -1) Error()->Trace().push_back(testoMembro);
    } catch (...) {
        Error()->AddError(testoMembro);
    }
    return esito;
}

}  // namespace kal::archivi
