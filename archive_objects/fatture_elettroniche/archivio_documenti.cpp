/*
 * Finds, numbers, creates and deletes the document records of yearly archives, and fills in their
 * subject's details from the registry. The year set on the object decides which archive a path
 * leads to, so it has to be set before opening. Look-ups follow one pattern: open under a key, set
 * the key's values, move, then check the record reached. The key setters depend on the field
 * positions given by campiChiave, which in turn index the names in GetMacro. Results are mostly 0
 * for done, 1 for nothing found and -1 for failure, with details left in Error().
 */
#include "archive_objects/fatture_elettroniche/archivio_documenti.hpp"

#include "archive_objects/base/convertitore.hpp"
#include "archive_objects/base/file_system.hpp"
#include "archive_objects/fatture_elettroniche/codici_archivio_documenti.hpp"
#include "platform/descriptors/uniarc01/archivio_documenti.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/identificativo_univoco.hpp"

namespace kal::archivi {

namespace {

constexpr int ID_ARCHIVIO_DOCUMENTI = 38;
// The years a subject's documents are looked for in, unless the caller says.
constexpr int32_t PRIMO_ANNO_ARCHIVI = 2020;
constexpr int32_t ULTIMO_ANNO_ARCHIVI = 2030;
// The name a subject the registry lacks is shown with.
constexpr std::string_view ANAGRAFICA_NON_TROVATA = "*** Anagrafica non trovata ***";
// These are bits of one mask, so 3 asks for both. Either one starts the completion, but the second
// alone turns on the cache of missing subjects.
constexpr int32_t DATI_ANAGRAFICA = 1;
constexpr int32_t DATI_ANAGRAFICA_MEMORIZZATI = 2;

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

// The position of a name is the field number that campiChiave uses, for example 4 for
// ARCDOCTIPODOC and 23 for ARCDOCNOMEFILE. A new name goes at the end, and the bound 36 below has
// to grow with it. The spelling must stay equal to the text the Fld accessors pass.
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

// Field numbers of each key, most significant first. The SetKey methods pass their values in this
// same order, so a change here needs the same change there. Key 5 is the one that does not end
// with, or contain, the progressive.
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

// Kind 0 means "use the record's own", so a caller passing a pointer to 0 also learns which kind
// was described. The second argument has no effect.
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
// With f false the values are the starting point of a search or the lower bound of a load; with f
// true they are the upper bound. DeleteAnagrafica calls it both ways to frame a range.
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

std::string cUniBusARCDOC::NewIdentificativoUnivoco() {
    // One character more than the identifier leaves room for the terminator, which the returned
    // string does not include.
    char testoGuid[labor::svc5::LUNGHEZZA_GUID + 1];
    if (labor::svc5::Create_Guid_W32(testoGuid) != 0) return {};
    return std::string(testoGuid, labor::svc5::LUNGHEZZA_GUID);
}

int cUniBusARCDOC::CreaArchivioAnno(int32_t anno) {
    int esito = 1;
    try {
        const int32_t a = anno == -1 ? AnnoArchiviazione() : anno;
        // The template path is asked for without a year, the target with one; both lack the
        // extension, which is added for each file.
        const std::string modello = Env()->GetPathArchivio(ID_ARCHIVIO_DOCUMENTI, true);
        const std::string annuale = Env()->GetPathArchivio(ID_ARCHIVIO_DOCUMENTI, false, -1, a);
        const FileSystemObject& fs = *Env()->GetFileSystemObject();
        // An existing year is never copied over. The result is 1 here as it is for a failed copy,
        // but only the failure adds an error.
        if (fs.FileExists(annuale + ".dat")) return 1;
        // The template's pending writes go into its files before they are copied.
        isam::rilasciaArchivio(modello.c_str());
        // The index goes first: if its copy fails, the throw comes before any .dat exists, and it
        // is the .dat that marks a year as present, here and in DeleteAnagraficaInArchivi.
        for (const char* estensione : {".idx", ".dat"})
            if (!fs.CopyFile(modello + estensione, annuale + estensione, false))
                throw ErroreArchivio(ERR_DATI_NON_VALIDI,
                                     "Archivio dell'anno non creato: " + annuale + estensione);
        esito = 0;
    } catch (...) {
        Error()->AddError(membro(".CreaArchivioAnno"));
    }
    return esito;
}

int cUniBusARCDOC::ReadDocumento(int32_t progressivo) {
    const std::string testoMembro = membro(".ReadDocumento()");
    int esito = 1;
    try {
        {
            // The inner block ends the use of the archive before the trace is written below.
            UsoArchivio uso(*this, 0, true);
            if (!uso.aperto()) {
                esito = -1;
            } else {
                SetKey0(TipoRecord(1), progressivo);
                esito = Read();
            }
        }
        if (esito == -1) Error()->Trace().push_back(testoMembro);
    } catch (...) {
        Error()->AddError(testoMembro);
    }
    return esito;
}

// Searches under key 4 and then compares the record reached, because a successful Requery may stop
// on the next higher key. If subject 7 has just "c.pdf" and "b.pdf" is asked for, the move can
// land on "c.pdf", and the comparison turns that into 1. The last argument is not used.
int cUniBusARCDOC::ExistDocument(int32_t codice, const std::string& nomeFile, bool) {
    const std::string testoMembro = membro(".ExistDocument");
    int esito = 1;
    try {
        {
            UsoArchivio uso(*this, 4, true);
            if (uso.aperto()) {
                // Progressive 0 comes before the numbers given out, which start at 1, so the
                // search begins ahead of the first document with that name.
                SetKey4(TipoRecord(1), codice, nomeFile, 0);
                const int stato = record().Requery();
                if (stato == 0)
                    esito = FldTipoRecord() == TipoRecord(1) && FldCodiceAnagrafica() == codice &&
                                    FldNomeFile() == nomeFile
                                ? 0
                                : 1;
                else if (stato == -1)
                    esito = -1;
            }
        }
        if (esito == -1) Error()->Trace().push_back(testoMembro);
    } catch (...) {
        Error()->AddError(testoMembro);
    }
    return esito;
}

int32_t cUniBusARCDOC::GetNextProgressivo(int32_t tipo) {
    const std::string testoMembro = membro(".GetNextProgressivo()");
    int32_t esito = 1;
    try {
        {
            UsoArchivio uso(*this, 0, true);
            if (!uso.aperto()) {
                esito = -1;
            } else {
                const std::string t = TipoRecord(tipo);
                // The highest possible progressive aims just past the last record of the type.
                SetKey0(t, cUniEnv01::MAX_LONG);
                auto& r = record();
                // If a record lies at or beyond that point, the one wanted is just before it;
                // otherwise it is the last of the archive. With progressives 1, 2 and 5 the move
                // reaches 5 and the result is 6, so gaps are not refilled. A record of another
                // type leaves the result at 1.
                const int mossa = r.Requery() == 0 ? r.MovePrevious() : r.MoveLast();
                if (mossa == 0 && FldTipoRecord() == t) esito = FldProgressivo() + 1;
            }
        }
        if (esito == -1) Error()->Trace().push_back(testoMembro);
    } catch (...) {
        Error()->AddError(testoMembro);
    }
    return esito;
}

int cUniBusARCDOC::DeleteAnagraficaInArchivi(int32_t codice, int32_t daAnno, int32_t aAnno) {
    int esito = 1;
    try {
        const int32_t primo = daAnno == -1 ? PRIMO_ANNO_ARCHIVI : daAnno;
        const int32_t ultimo = aAnno == -1 ? ULTIMO_ANNO_ARCHIVI : aAnno;
        const FileSystemObject& fs = *Env()->GetFileSystemObject();
        // Both end years are included. A skipped year leaves esito alone, while a later existing
        // year replaces it: 0 for 2021 followed by 1 for 2023 returns 1.
        for (int32_t anno = primo; anno <= ultimo; ++anno) {
            if (!fs.FileExists(Env()->GetPathArchivio(ID_ARCHIVIO_DOCUMENTI, false, -1, anno) +
                               ".dat"))
                continue;
            // DeleteAnagrafica opens the archive of the year held by the object and reads the
            // subject from codiceCancellazione_, so both are set before the call. The object stays
            // on the last year visited.
            ImpostaAnnoArchiviazione(anno);
            codiceCancellazione_ = codice;
            esito = DeleteAnagrafica();
            if (esito == -1) break;
        }
    } catch (...) {
        Error()->AddError(membro(".DeleteAnagraficaInArchivi"));
    }
    return esito;
}

// Loads the documents of one subject as a range of key 1, then deletes them one by one. It starts
// from -1 so that an archive that cannot be opened counts as a failure, and a load that finds
// nothing passes its own result on.
int cUniBusARCDOC::DeleteAnagrafica() {
    const std::string testoMembro = membro(".DeleteAnagrafica()");
    int esito = -1;
    try {
        {
            bool apertoQui = false;
            int chiavePrecedente = -1;
            if (IsArchivioClosed()) {
                apertoQui = OpenArchivio(3, 1, 1) >= 0;
            } else {
                // An archive the caller already had open stays open, and its current key is put
                // back at the end.
                chiavePrecedente = Archivio()->IndexKey();
                Archivio()->ImpostaIndexKey(1);
            }
            if (apertoQui || chiavePrecedente >= 0) {
                // Bounds left from an earlier search would otherwise narrow the range.
                ClearFilter();
                // The two calls frame one subject across its document kinds. For subject 12 the
                // range runs from ("A", 12, "", 0) to ("A", 12, highest text, highest number).
                SetKey1(TipoRecord(1), codiceCancellazione_, "", 0);
                SetKey1(TipoRecord(1), codiceCancellazione_, cUniEnv01::MAX_STRING(60),
                        cUniEnv01::MAX_LONG, true);
                esito = Load("", true, true, false, false);
                if (esito == 0) {
                    for (const auto& elemento : *Items()) {
                        // Delete works on the current record, so the loaded element has to become
                        // that record first.
                        ImpostaItem(elemento);
                        if (Delete() == -1) {
                            esito = -1;
                            break;
                        }
                    }
                }
            }
            // Closed again here: the next year is another archive.
            if (apertoQui)
                CloseArchivio();
            else if (chiavePrecedente >= 0)
                Archivio()->ImpostaIndexKey(chiavePrecedente);
        }
        if (esito == -1) Error()->Trace().push_back(testoMembro);
    } catch (...) {
        Error()->AddError(testoMembro);
    }
    return esito;
}

int cUniBusARCDOC::OpenArchivio(int modoApertura, int tipoBlocco, int chiave) {
    const int handle = IUniBusArchivio::OpenArchivio(modoApertura, tipoBlocco, chiave);
    // DeleteAnagrafica chooses between opening and reusing by IsArchivioClosed, so a failed open
    // must not look open. The pointer is tested because the failure may come before the archive
    // object exists.
    if (handle < 0 && Archivio() != nullptr) Archivio()->Chiudi();
    return handle;
}

int cUniBusARCDOC::IsValid(int operazione) {
    return IUniBusArchivio::IsValid(operazione);
}

std::string cUniBusARCDOC::GetItemKey(const std::string& tipo, int32_t progressivo) {
    try {
        if (!tipo.empty()) return "K|" + tipo + "|" + std::to_string(progressivo);
        // With an empty tipo the progressivo passed in is ignored too, and both parts come from
        // the record.
        return "K|" + FldTipoRecord() + "|" + std::to_string(FldProgressivo());
    } catch (...) {
        Error()->AddError(membro(".GetItemKey()"));
        return {};
    }
}

void cUniBusARCDOC::chiudiAusiliari() {
    if (registro_) {
        // The registry object itself is kept for reuse, whereas the cache is dropped and
        // InitIstance builds a new one.
        registro_->ImpostaOttimizzaCicli(false);
        registro_->CloseArchivio();
    }
    mancanti_.reset();
}

int cUniBusARCDOC::InitIstance(int tipo) {
    if (tipo != 0) return 0;
    // passo names the step under way, so that the error added in the catch tells which one failed.
    std::string passo = "Creazione istanza <" + std::string(PROGID_REGISTRO_ANAGRAFICHE) + ">";
    try {
        if (!registro_) {
            registro_ = creaRegistroAnagrafiche();
            // Errors raised by the registry are gathered in this object's own list.
            registro_->ImpostaError(Error());
        }
        passo = "Collection Codici UniAna";
        if (!mancanti_) mancanti_ = std::make_unique<std::map<std::string, std::string>>();
        // Repeated on each call, since chiudiAusiliari switches the setting off on a registry that
        // is then used again.
        if (OttimizzaCicli()) registro_->ImpostaOttimizzaCicli(true);
        return 0;
    } catch (...) {
        Error()->AddError(membro(".InitIstance()"), passo);
        return -1;
    }
}

// A request with neither bit returns 1 before any field is touched. Asking for 3 with the subject
// found returns 0 and adds 2 to datiCompletati; asking for 1 fills the fields but leaves
// datiCompletati unchanged.
int cUniBusARCDOC::DatiCompleti(int32_t datiDaCompletare, int32_t& datiCompletati) {
    int esito = 1;
    try {
        if ((datiDaCompletare & (DATI_ANAGRAFICA | DATI_ANAGRAFICA_MEMORIZZATI)) == 0) return 1;
        const int risposta = CompletaDatiUnica(datiDaCompletare, 0);
        esito = risposta < 0 ? -1 : risposta > 0 ? 1 : 0;
        if (esito == 0 && (datiDaCompletare & DATI_ANAGRAFICA_MEMORIZZATI) != 0)
            datiCompletati |= DATI_ANAGRAFICA_MEMORIZZATI;
    } catch (...) {
        Error()->AddError(membro(".DatiCompleti()"));
    }
    return esito;
}

int cUniBusARCDOC::CompletaDatiUnica(int32_t flag, int32_t codice) {
    int esito = 1;
    try {
        // Cleared before anything can fail, so that the details of a previous subject never remain
        // beside a new one.
        ImpostaFldAnagraficaCodiceFiscale("");
        ImpostaFldAnagraficaPartitaIVA("");
        ImpostaFldAnagraficaDenominazione("");
        // Code 0 stands for the subject of the current record; if that is 0 as well, there is
        // nobody to look up.
        const int32_t soggetto = codice != 0 ? codice : FldCodiceAnagrafica();
        if (soggetto == 0) return 1;
        if (InitIstance(0) != 0) return -1;
        const bool memorizza = (flag & DATI_ANAGRAFICA_MEMORIZZATI) != 0;
        std::string chiave, buffer;
        if (memorizza) {
            chiave = registro_->GetItemKey(registro_->TipoRecordAnagrafica(), soggetto);
            // A key that is not in the cache leaves the buffer empty, which leads to a real read
            // below.
            if (const auto i = mancanti_->find(chiave); i != mancanti_->end()) buffer = i->second;
        }
        int risposta;
        if (!buffer.empty()) {
            // The remembered record is put back into the registry object instead of reading the
            // archive again. Its name tells whether the subject was missing.
            registro_->ImpostaBuffer(buffer);
            risposta = registro_->FldRagioneSociale() == ANAGRAFICA_NON_TROVATA ? 1 : 0;
        } else {
            risposta = registro_->ReadAnagrafica(soggetto);
        }
        if (risposta == 0) {
            esito = 0;
            const std::string stampe = registro_->FldCodiceFiscaleStampe();
            // The tax code meant for prints has precedence, and the plain one fills in when it is
            // empty.
            ImpostaFldAnagraficaCodiceFiscale(stampe.empty() ? registro_->FldCodiceFiscale()
                                                             : stampe);
            ImpostaFldAnagraficaPartitaIVA(registro_->FldPartitaIva());
            ImpostaFldAnagraficaDenominazione(registro_->FldRagioneSociale() + " " +
                                              registro_->FldNome());
        } else if (risposta == 1) {
            // The marker is written into the registry's record before its buffer is stored, since
            // the test on the name above relies on finding it there. Without bit 2 the marker does
            // not reach this record, whose three fields stay empty.
            registro_->ImpostaFldRagioneSociale(std::string(ANAGRAFICA_NON_TROVATA));
            if (memorizza) {
                ImpostaFldAnagraficaDenominazione(std::string(ANAGRAFICA_NON_TROVATA));
                // For a subject that came from the cache this changes nothing, because emplace
                // keeps an entry already present.
                mancanti_->emplace(chiave, registro_->Buffer());
            }
        } else {
            esito = -1;
        }
    } catch (...) {
        Error()->AddError(membro(".CompletaDatiUnica()"));
    }
    return esito;
}

}  // namespace kal::archivi
