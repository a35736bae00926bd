// The causals the companies of the accounting side keep among their preferred ones, and the
// presets a company's selection of chart-of-accounts schemes makes.

#include <exception>
#include <string>

#include "archive_objects/causali/causali.hpp"
#include "archive_objects/causali/personalizzazioni_causali.hpp"
#include "platform/descriptors/uniarc01/causali.hpp"

namespace kal::archivi {

namespace {

// The maker sits in a function-local static, built on first use, so code that runs during static
// initialisation elsewhere can already install one. The reference lets the setter below replace it
// in place.
CreaArchivioPresetAzienda& creatorePreset() {
    static CreaArchivioPresetAzienda crea;
    return crea;
}

// Kept the same way as the preset maker, as a separate slot: either library can be installed
// without the other.
CreaArchivioSchemiPianoConti& creatoreSchemi() {
    static CreaArchivioSchemiPianoConti crea;
    return crea;
}

// A new object of an installed maker; raises when the library is not installed.
template <typename Oggetto, typename Crea>
std::unique_ptr<Oggetto> crea(const Crea& creatore, std::string_view progId) {
    // An empty maker and a maker that returns null end alike: the pointer stays null and the check
    // below raises, so callers never get a null object.
    std::unique_ptr<Oggetto> oggetto;
    if (creatore) oggetto = creatore();
    if (!oggetto)
        throw ErroreArchivio(ERR_ARCHIVIO,
                             "l'oggetto " + std::string(progId) + " non \xe8 installato");
    return oggetto;
}

// The run names do double duty: corsa passes one to Progress()->Run and altraCorsa compares
// against the same text to pick the job. The load names play that part between Load and the OnLoad
// handlers.
constexpr const char* CORSA_SCHEMI = "cUniBusCAUSAB.AggiornaSchema";
constexpr const char* LOAD_SCHEMA = "cUniBusCAUSAB.LoadSchema";
constexpr const char* LOAD_AZZERA_SCHEMA = "cUniBusCAUSAB.DeletePredefinitiSchema";
// The kind of scheme the presets and the scheme rows are about.
constexpr int TIPO_SCHEMA = 2;

constexpr const char* CORSA_CAUSALI_AZIENDE = "cUniBusCAUSAB.Load_Cau_Azie";
// Passed to the preset archive's Load in fnElaboraPreferiti and matched in
// m_oLinkObjCntPre_OnLoad; if the two differed, the records would go by unrecorded.
constexpr const char* LOAD_PREFERITI = "cUniBusCAUSAB.Load_Causa";
// The parts of the preset archive's key 0 after the record kind.
constexpr int PARTI_CHIAVE_PRESET = 5;

}  // namespace

// Takes effect for objects made afterwards: an object of this class that already has its preset
// companion keeps it, since preparaPreset makes it once.
void impostaCreaArchivioPresetAzienda(CreaArchivioPresetAzienda crea) {
    creatorePreset() = std::move(crea);
}

void impostaCreaArchivioSchemiPianoConti(CreaArchivioSchemiPianoConti crea) {
    creatoreSchemi() = std::move(crea);
}

// Hands the load notices of a companion's link object to the class's handler.
class cUniBusCAUSAB::AscoltatorePreset : public AscoltatoreLink {
  public:
    using Gestore = void (cUniBusCAUSAB::*)(const std::string&, int&);
    // The handler is a member function pointer, so one listener class serves both companions: the
    // preset archive and the scheme archive each get an instance with its own handler.
    AscoltatorePreset(cUniBusCAUSAB& causali, Gestore gestore)
        : causali_(causali), gestore_(gestore) {}
    // The action goes on by reference, so a -1 set by the handler gets back to the load that
    // raised the notice. The last text is not used.
    void OnLoad(const std::string& idLoad, int& azione, std::string&) override {
        (causali_.*gestore_)(idLoad, azione);
    }

  private:
    // A plain reference: the listener is kept by the very object it points to and has no use
    // beyond it.
    cUniBusCAUSAB& causali_;
    Gestore gestore_;
};

// Makes the preset archive on first need and does nothing on later calls. It shares this object's
// Error and Progress, so what the companion reports lands in the same place as the errors of the
// run itself.
void cUniBusCAUSAB::preparaPreset() {
    if (!preset_) {
        preset_ = crea<ArchivioPresetAzienda>(creatorePreset(), PROGID_PRESET_AZIENDA);
        preset_->ImpostaError(Error());
        preset_->ImpostaProgress(Progress());
        ascoltatorePreset_ =
            std::make_unique<AscoltatorePreset>(*this, &cUniBusCAUSAB::m_oLinkObjCntPre_OnLoad);
        preset_->LinkObject()->Aggiungi(*ascoltatorePreset_);
    }
}

// The counterpart of preparaPreset for the scheme archive; its load notices go to
// m_oLinkObjPdcSch_OnLoad, which gathers the causals into causaliSchemi_.
void cUniBusCAUSAB::preparaSchemi() {
    if (!schemi_) {
        schemi_ = crea<ArchivioSchemiPianoConti>(creatoreSchemi(), PROGID_SCHEMI_PIANO_CONTI);
        schemi_->ImpostaError(Error());
        schemi_->ImpostaProgress(Progress());
        ascoltatoreSchemi_ =
            std::make_unique<AscoltatorePreset>(*this, &cUniBusCAUSAB::m_oLinkObjPdcSch_OnLoad);
        schemi_->LinkObject()->Aggiungi(*ascoltatoreSchemi_);
    }
}

// Here, where the companions' classes are complete.
cUniBusCAUSAB::cUniBusCAUSAB()
    : IUniBusArchivio({"cUniBusCAUSAB", ID_CAUSALI_BLINDATE, pds::uniarc01::causali::LAYOUT}) {}

cUniBusCAUSAB::~cUniBusCAUSAB() = default;

// The receiving end of corsa's progress branch: it recognises the run text, does the matching job
// and leaves the result in Progress, where corsa reads it. A text that is neither of the two is
// ignored.
void cUniBusCAUSAB::altraCorsa(const std::string& testo) {
    if (testo == CORSA_CAUSALI_AZIENDE) Progress()->ImpostaResult(fnElaboraCausali());
    if (testo == CORSA_SCHEMI) Progress()->ImpostaResult(fnAggiornaSchemi());
}

// Does a job in one of two ways. With a visible progress of its own, the job is started by name
// through Run and its answer comes back through Result; otherwise the member function is called
// directly. A negative answer is then recorded as an archive error under the public method's name.
int cUniBusCAUSAB::corsa(const char* testoCorsa, int (cUniBusCAUSAB::*lavoro)(),
                         std::string_view testoMembro) {
    int esito = 1;
    try {
        if (progressProprio() && Progress()->Visible()) {
            // Cleared first so that a result left by an earlier run cannot be taken for this
            // one's. If the run sets none, value_or below gives 1.
            Progress()->ImpostaResult(std::nullopt);
            Progress()->Run(testoCorsa);
            esito = Progress()->Result().value_or(1);
        } else {
            esito = (this->*lavoro)();
        }
        if (esito < 0) Error()->AddIsamError(membro(testoMembro), 0, "", "", "", ERR_ARCHIVIO);
    } catch (...) {
        Error()->AddError(membro(testoMembro));
    }
    return esito;
}

int cUniBusCAUSAB::LoadCausaliMovimentate() {
    return corsa(CORSA_CAUSALI_AZIENDE, &cUniBusCAUSAB::fnElaboraCausali,
                 ".LoadCausaliMovimentate()");
}

// Opens the company registry, loads its companies and, for each, has fnElaboraPreferiti read the
// preferred causals. The pairs are not returned: the load handler puts them in aziende_ and
// causaliAziende_.
int cUniBusCAUSAB::fnElaboraCausali() {
    int esito = 1;
    try {
        preparaPreset();
        if (!anagraficheAziende_) {
            anagraficheAziende_ = creaArchivioMovimentiIva(PROGID_AZIENDE_CONTABILITA);
            anagraficheAziende_->ImpostaError(Error());
            anagraficheAziende_->ImpostaProgress(Progress());
        }
        // Fresh maps rather than cleared ones: whoever still shares the maps of an earlier run
        // keeps them unchanged.
        aziende_ = std::make_shared<Movimentati>();
        causaliAziende_ = std::make_shared<Movimentati>();
        // A record that failed in an earlier run does not fail this one.
        erroreOnLoad_ = false;
        auto& aziende = *anagraficheAziende_;
        // The registry may be open already and is then used as it is. The second IsArchivioClosed
        // tells whether opening worked; a failure turns the result to -1, which skips the loading
        // but still reaches the closing below.
        try {
            if (aziende.IsArchivioClosed()) aziende.OpenArchivio();
            if (aziende.IsArchivioClosed()) {
                Error()->Trace().push_back(membro(".fnApriArchiviElaboraCausali"));
                esito = -1;
            }
        } catch (...) {
            Error()->AddError(membro(".fnApriArchiviElaboraCausali"));
            esito = -1;
        }
        if (esito != -1) {
            const std::string tipo = aziende.TipoRecordAzienda();
            // The two keys bound the range: false sets the lower end, true the upper. With the
            // code empty at one end and MAX_INT at the other, the range takes in the codes of this
            // one record kind.
            aziende.SetKey0({testo(tipo), Valore{}}, false);
            aziende.SetKey0({testo(tipo), int32_t{cUniEnv01::MAX_INT}}, true);
            esito = aziende.Load("LoadAziende", true);
            if (esito != -1) {
                // The companies are walked from the loaded buffers. ImpostaItem makes one the
                // current record, and it must stay current during fnElaboraPreferiti, because the
                // preset handler reads the company code from this same registry object.
                for (const std::string& buffer : aziende.BufferItems()) {
                    aziende.ImpostaItem(buffer);
                    const int32_t codice = aziende.FldCodice();
                    Progress()->SetText(2,
                                        std::to_string(codice) + " " + aziende.FldRagioneSociale());
                    // erroreOnLoad_ is cleared once per run, not per company, so after a record
                    // has failed this gives -1 for that company and for each one after it.
                    esito = fnElaboraPreferiti(codice);
                }
            }
        }
        // Closing comes after success and failure alike, in a try of its own: an error here is
        // recorded but leaves the result already reached as it is.
        try {
            aziende.CloseArchivio();
            preset_->CloseArchivio();
        } catch (...) {
            Error()->AddError(membro(".sbChiudiArchiviElaboraCausali"));
        }
        if (esito == -1) Error()->Trace().push_back(membro(".fnElaboraCausali"));
    } catch (...) {
        Error()->AddError(membro(".fnElaboraCausali"));
        esito = -1;
    }
    return esito;
}

// Reads one company's preferred causals. The result starts at -1 and changes only if the archive
// opens, so a company whose preset archive cannot be opened counts as failed.
int cUniBusCAUSAB::fnElaboraPreferiti(int32_t azienda) {
    int esito = -1;
    try {
        auto& preset = *preset_;
        // The archive is opened for one company code at a time, so one still open for another
        // company is closed before the code changes. A negative handle means not open.
        if (preset.CodiceAzienda() != azienda) preset.CloseArchivio();
        if (preset.Handle() < 0) {
            preset.ImpostaCodiceAzienda(azienda);
            preset.OpenArchivio(1, 1, 0);
        }
        if (preset.Handle() >= 0) {
            const std::string tipo = preset.TipoRecordPreferitiCausale();
            std::vector<Valore> inizio{testo(tipo)};
            std::vector<Valore> fine{testo(tipo)};
            // Fills the five key parts after the record kind, empty in the lower key and MAX_INT
            // in the upper, so the range spans the whole kind.
            for (int k = 0; k < PARTI_CHIAVE_PRESET; ++k) {
                inizio.emplace_back();
                fine.emplace_back(int32_t{cUniEnv01::MAX_INT});
            }
            preset.SetKey0(inizio, false);
            preset.SetKey0(fine, true);
            // The rows are handled during this call, one notice at a time, and the handler uses
            // the current preset record; nothing is read from the loaded rows afterwards.
            const int caricati = preset.Load(LOAD_PREFERITI, false);
            preset.CloseArchivio();
            // The handler swallows its exceptions and raises erroreOnLoad_ instead, so the flag is
            // checked besides the count.
            esito = erroreOnLoad_ || caricati == -1 ? -1 : 1;
        }
    } catch (...) {
        Error()->AddError(membro(".fnElaboraPreferiti"));
        esito = -1;
    }
    if (esito == -1) Error()->Trace().push_back(membro(".fnElaboraPreferiti"));
    return esito;
}

// Serves two loads of the preset archive, told apart by name: the clearing of the preset causals
// in fnAggiornaSchemi, and the reading of the preferred ones in fnElaboraPreferiti. Notices of
// other loads are passed over.
void cUniBusCAUSAB::m_oLinkObjCntPre_OnLoad(const std::string& idLoad, int& azione) {
    try {
        if (idLoad == LOAD_AZZERA_SCHEMA) {
            const int32_t causale = preset_->FldCodiceCausale();
            Progress()->SetText(3, "Causale : " + std::to_string(causale));
            // Records whose causal is at or above FirstCodiceUtente() survive the clearing. A
            // delete that fails is passed back as -1 in the action.
            if (causale < FirstCodiceUtente() && preset_->Delete() == -1) azione = -1;
            return;
        }
        if (idLoad != LOAD_PREFERITI) return;
        const int32_t causale = preset_->FldCodiceCausale();
        // Records without a positive causal code name no causal and are not recorded.
        if (causale <= 0) return;
        const int32_t azienda = anagraficheAziende_->FldCodice();
        // The pair is kept both ways, so either side can be looked up: company 3 preferring causal
        // 120 is added as 3 with 120 here and as 120 with 3 below.
        sbAggiungi(*aziende_, azienda, causale);
        sbAggiungi(*causaliAziende_, causale, azienda);
    } catch (const std::exception& e) {
        // When an error is on record already, only this method's name is added to the trace;
        // otherwise the exception's text becomes a new error. Either way the exception stops here
        // and does not pass through the archive's load.
        if (Error()->ErrorCount() != 0)
            Error()->Trace().push_back(membro(".m_oLinkObjCntPre_OnLoad"));
        else
            Error()->AddIsamError(membro(".m_oLinkObjCntPre_OnLoad"), 0, e.what(), "", "",
                                  ERR_ARCHIVIO);
        erroreOnLoad_ = true;
        azione = -1;
    }
}

// Collects the causal of each scheme row loaded. causaliSchemi_ must hold a value by then, which
// fnAggiornaSchemi sees to before it loads.
void cUniBusCAUSAB::m_oLinkObjPdcSch_OnLoad(const std::string& idLoad, int&) {
    if (idLoad != LOAD_SCHEMA) return;
    const int32_t causale = schemi_->FldCausale();
    Progress()->SetText(3, "Causale: " + std::to_string(causale));
    causaliSchemi_->insert(causale);
}

int cUniBusCAUSAB::AggiornaVisualizzazioneSchemi(int32_t codiceAzienda,
                                                 const std::vector<int32_t>& schemi,
                                                 bool preservaSelezionePrecedente) {
    ImpostaCodiceAzienda(codiceAzienda);
    // The jobs corsa starts take no arguments, and one may be started by name through altraCorsa,
    // so the selection travels in this member. It has to be set before corsa is called.
    argomentiSchemi_ = {schemi, preservaSelezionePrecedente};
    return corsa(CORSA_SCHEMI, &cUniBusCAUSAB::fnAggiornaSchemi,
                 ".AggiornaVisualizzazioneSchemi()");
}

// A preset record with a causal's code marks that causal as left out for the company; one with a
// scheme's code marks a scheme as selected. The run clears old records if asked, works out which
// causals to leave out or show again, stores the selection and then turns to the preferred
// causals. It gives 1, 0 or, on failure, -1.
int cUniBusCAUSAB::fnAggiornaSchemi() {
    const std::string testoMembro = membro(".AggiornaVisualizzazioneSchemiInternal()");
    int esito = 1;
    bool fallito = false;
    try {
        const std::vector<int32_t>& selezione = argomentiSchemi_.schemi;
        if (!causaliSchemi_) causaliSchemi_.emplace();
        preparaPreset();
        preparaSchemi();
        auto& preset = *preset_;
        auto& schemi = *schemi_;
        // The record every preset-causal record written here starts from.
        preset.SetDefault(true);
        const std::string predefinite = preset.TipoRecordPredefinitiCausali();
        preset.ImpostaFldTipoRecord(predefinite);
        // The defaults plus the record kind, kept as a buffer. It is put back before each save, so
        // that no field of the record read or saved before carries over into the next.
        const std::string modello = preset.Buffer();
        // Every causal, once for the object's items.
        if (Items()->Count() == 0) {
            if (OpenArchivio(1, 1, 0) >= 0) {
                SetKey0(0, false);
                SetKey0(cUniEnv01::MAX_INT, true);
                if (Load({}, true, true, false, false) == -1) fallito = true;
            } else {
                fallito = true;
            }
            CloseArchivio();
        }
        // A key of the preset archive: the record kind and the parts given, the rest empty or,
        // for an upper bound, at their highest.
        const auto chiave = [](const std::string& tipo, std::vector<Valore> parti, bool limite) {
            // The result has six parts, the kind and five more. With parts {0, 120} and an upper
            // bound it is kind, 0, 120 and three times MAX_INT; with five parts given nothing is
            // filled in and the key names a single record.
            std::vector<Valore> valori{testo(tipo)};
            for (auto& p : parti)
                valori.push_back(std::move(p));
            while (valori.size() < 1 + PARTI_CHIAVE_PRESET) {
                if (limite)
                    valori.emplace_back(int32_t{cUniEnv01::MAX_INT});
                else
                    valori.emplace_back();
            }
            return valori;
        };
        const auto leggiECancella = [&preset] {
            // Read gives 0 when the record is there and 1 when it is not. A missing record is
            // nothing to delete, so the 1 is handed on and callers treat only -1 as a failure.
            int stato = preset.Read();
            if (stato == 0) stato = preset.Delete();
            return stato;
        };
        preset.ImpostaCodiceAzienda(CodiceAzienda());
        preset.OpenArchivio(3, 1, 0);
        if (preset.Handle() < 0) {
            Error()->Trace().push_back(testoMembro);
            return -1;
        }
        // The scheme archive may already be in use by someone else. If so, it stays open and its
        // current index is remembered, to be put back at the end; both branches leave key 2 active
        // for the SetKey2 calls below.
        const bool apertoQui = schemi.IsArchivioClosed();
        int chiavePrecedente = -1;
        if (apertoQui) {
            schemi.OpenArchivio(1, 1, 2);
        } else {
            chiavePrecedente = schemi.IndexKey();
            schemi.ImpostaIndexKey(2);
        }
        if (!fallito && schemi.Handle() >= 0) {
            // Without preservation the whole range of preset records is loaded and the handler
            // deletes them one by one. This must come before ExistSchemi, whose answer depends on
            // what is left.
            if (!argomentiSchemi_.preserva) {
                preset.SetKey0(chiave(predefinite, {}, false), false);
                preset.SetKey0(chiave(predefinite, {}, true), true);
                if (preset.Load(LOAD_AZZERA_SCHEMA, false) == -1) {
                    Error()->Trace().push_back(membro(".AzzeraSelezioneSchemaInternal()"));
                    fallito = true;
                }
            }
            // An empty selection skips this part and the saving of schemes, so without
            // preservation the call amounts to a clearing.
            if (!fallito && !selezione.empty()) {
                if (causaliSchemi_->empty()) {
                    const std::string tipoSchema = schemi.TipoRecordSchema(TIPO_SCHEMA);
                    for (int32_t schema : selezione) {
                        // The range stays within one scheme. Its last part runs from 1 to MAX_INT,
                        // so rows with 0 there are not loaded.
                        schemi.SetKey2({testo(tipoSchema), int32_t{0}, schema, int32_t{1}}, false);
                        schemi.SetKey2(
                            {testo(tipoSchema), int32_t{0}, schema, int32_t{cUniEnv01::MAX_INT}},
                            true);
                        const int caricati = schemi.Load(LOAD_SCHEMA);
                        // One scheme whose load gives 0 makes the whole run answer 0 instead of 1,
                        // whatever the others give; it is not a failure and the loop goes on.
                        if (caricati == 0) esito = 0;
                        if (caricati == -1) {
                            fallito = true;
                            break;
                        }
                    }
                }
                const int esistenti = fallito ? -1 : preset.ExistSchemi(TIPO_SCHEMA);
                if (esistenti == -1) fallito = true;
                // The two branches work in opposite directions. If schemes remain selected, the
                // new ones add to them: a causal 120 left out so far and named by a new scheme
                // loses its record and shows again. If none remain, records are written for the
                // causals no scheme names.
                if (!fallito && esistenti == 0) {
                    // Schemes selected already: the causals the schemes name are shown again.
                    for (int32_t causale : *causaliSchemi_) {
                        preset.SetKey0(chiave(predefinite, {causale, 0, 0, 0, 0}, false), false);
                        if (leggiECancella() == -1) {
                            fallito = true;
                            break;
                        }
                    }
                } else if (!fallito) {
                    // The causals below 1000 that no selected scheme names are left out.
                    for (const auto& item : *Items()) {
                        ImpostaItem(item);
                        const int32_t causale = FldCodice();
                        // Causals from FirstCodiceUtente() up are never left out by a scheme
                        // selection.
                        if (causale >= FirstCodiceUtente()) continue;
                        Progress()->SetText(
                            3, "Causale: " + std::to_string(causale) + " - " + FldDescrizione());
                        if (causaliSchemi_->contains(causale)) continue;
                        preset.SetKey0(chiave(predefinite, {causale, 0, 0, 0, 0}, false), false);
                        // Only a key that is not there yet gets a record, so a causal already left
                        // out is not written twice.
                        if (preset.Read() != 1) continue;
                        preset.ImpostaBuffer(modello);
                        preset.ImpostaFldCodiceCausale(causale);
                        if (preset.Save() == -1) {
                            fallito = true;
                            break;
                        }
                    }
                }
            }
            if (!fallito) {
                // Stores the selection itself, one record per scheme. These are the records that
                // ExistSchemi looks for in a later run.
                for (int32_t schema : selezione) {
                    preset.ImpostaBuffer(modello);
                    preset.ImpostaFldCodiceSchema(schema);
                    if (preset.Save() == -1) {
                        fallito = true;
                        break;
                    }
                }
            }
        } else {
            fallito = true;
        }
        // The failures flagged above do not return early, so the scheme archive still gets here:
        // closed if this run opened it, unless OttimizzaCicli() keeps it open for further calls,
        // or given back its former index.
        if (apertoQui && !OttimizzaCicli()) schemi.CloseArchivio();
        if (!apertoQui) schemi.ImpostaIndexKey(chiavePrecedente);
        // The company's preferred causals are never left out.
        if (!selezione.empty()) {
            const std::string preferite = preset.TipoRecordPreferitiCausale();
            // The archive was opened on key 0, where the causal comes first after the kind. Key 1
            // is made active here for the keys set below, with which leggiECancella reads too.
            preset.ImpostaIndexKey(1);
            preset.SetKey1(chiave(preferite, {0}, false), false);
            preset.SetKey1(chiave(preferite, {0}, true), true);
            if (preset.Load({}, true) == 0) {
                for (const std::string& buffer : preset.BufferItems()) {
                    preset.ImpostaItem(buffer);
                    const int32_t causale = preset.FldCodiceCausale();
                    // In key 1 the causal is the second part after a 0, unlike key 0 above, where
                    // it was the first: {0, causale} here against {causale, 0, 0, 0, 0} there.
                    preset.SetKey1(chiave(predefinite, {0, causale}, false), false);
                    if (leggiECancella() == -1) {
                        fallito = true;
                        break;
                    }
                }
            }
        }
        preset.CloseArchivio();
    } catch (...) {
        Error()->AddError(testoMembro);
        fallito = true;
    }
    // A failure outweighs the 0 a scheme may have left in esito.
    if (fallito) {
        Error()->Trace().push_back(testoMembro);
        return -1;
    }
    return esito;
}

}  // namespace kal::archivi
